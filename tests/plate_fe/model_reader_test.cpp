// The model file's records and the parameters that follow from the model kind.

#include "plate_fe/model/fe_model.h"

#include "model_files.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

namespace {

TEST(ModelReader, RecordsCountsAndClampedElementCounts)
{
    test_support::SCRATCH_DIR dir;
    TEST_MODEL m;
    // 5 lies below the minimum of 10 and 900 above the maximum of 800, so both directions are
    // clamped, one at each end.
    m.Ndx = 5;
    m.Ndy = 900;
    m.Lines = {{1.0, 2.0, 3.0, 4.0, 0.5, 0.7, 1.2}};
    m.Anchors = {{5.0, 6.0, -1.0, 300.0, 0.8, 1.6, 20.0, 4.0}};
    m.Outline = " 1 /\n 1 4 /\n 2 /\n 10.0 10.0 8.0 0.0 /\n";
    const std::string name = dir.File("model.fin");
    // CRLF line ends are read alike.
    std::string text = m.Text();
    // The insertion moves the newline from at to at + 1, so the search resumes at at + 2. Starting
    // at at + 1 would find the same newline again and never end.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) {
        text.insert(at, "\r");
    }
    test_support::Write_File(name, text);
    FE_MODEL_FILE model;
    ASSERT_EQ(Read_FE_Model_File(name, model), MODEL_READ_OK);
    EXPECT_EQ(model.Ndx, 10);
    EXPECT_EQ(model.Ndy, 800); // the limit of a direction across the walls of a thick end plate
    ASSERT_EQ(model.Line_Loads.size(), 1u);
    // The only line uses nodes 0 and 1, so its end node leads to Load_Nodes[1], the point (3, 4).
    EXPECT_EQ(model.Line_Loads[0].End_Node, 1);
    EXPECT_EQ(model.Line_Loads[0].Q_End, 0.7);
    EXPECT_EQ(model.Load_Nodes[1].Y, 4.0);
    ASSERT_EQ(model.Anchors.size(), 1u);
    EXPECT_EQ(model.Anchors[0].Stiffness, -1.0);
    EXPECT_EQ(model.Anchors[0].Preload, 4.0);
    EXPECT_EQ(model.Outline.Count, 1);
    EXPECT_EQ(model.Outline.Reals[2], 8.0);
    EXPECT_EQ(model.Cutout.Count, 0);
    EXPECT_EQ(model.Max_Iterations, 50);
}

TEST(ModelReader, KindParametersAndTheToleranceRule)
{
    struct CASE
    {
        int Kind;
        double Tolerance, Expected;
    };
    // A tolerance of 0 selects the default of the kind: 0.005 for kind 2, 0.002 for kinds 1 and 3.
    // A given value is kept but raised to at least 1e-5, so 3e-6 becomes 1e-5 while 0.01 stays.
    for (const CASE& c :
         {CASE{2, 0.0, 0.005}, CASE{1, 0.0, 0.002}, CASE{3, 0.0, 0.002}, CASE{2, 3e-6, 1e-5}, CASE{2, 0.01, 0.01}}) {
        FE_MODEL_FILE model;
        model.Kind = c.Kind;
        model.Tolerance = c.Tolerance;
        model.Bedding = 10.0;
        const KIND_PARAMETERS p = Select_Kind_Parameters(model);
        EXPECT_DOUBLE_EQ(p.Tolerance, c.Expected) << c.Kind << " " << c.Tolerance;
    }
    FE_MODEL_FILE plate;
    // Kind is not set here, so the values below also depend on the kind a new FE_MODEL_FILE starts
    // with.
    plate.Bedding = 10.0;
    const KIND_PARAMETERS end_plate = Select_Kind_Parameters(plate);
    EXPECT_EQ(end_plate.Min_Iterations, 5);
    EXPECT_EQ(end_plate.Default_Stiffness, 2100.0);
    EXPECT_DOUBLE_EQ(end_plate.Initial_Bedding, 0.01);
    plate.Kind = MODEL_LINEAR;
    EXPECT_EQ(Select_Kind_Parameters(plate).Default_Stiffness, -1.0);
    EXPECT_EQ(Select_Kind_Parameters(plate).Nu, 0.2);
}

TEST(ModelReader, AShapeBlockThatStartsWithZeroHoldsNothing)
{
    test_support::SCRATCH_DIR dir;
    TEST_MODEL m;
    // The cutout follows the zero at once. A reader that expected more outline records would take
    // the cutout's lines for them and misread the rest.
    m.Outline = " 0 /\n";
    m.Cutout = " 1 /\n 1 4 /\n 1 /\n 0.0 0.0 5.0 5.0 /\n";
    const std::string name = dir.File("model.fin");
    test_support::Write_File(name, m.Text());
    FE_MODEL_FILE model;
    ASSERT_EQ(Read_FE_Model_File(name, model), MODEL_READ_OK);
    EXPECT_EQ(model.Outline.Count, 0);
    EXPECT_EQ(model.Cutout.Count, 1);
    // These two values come after both shape blocks, so they are right only if each block consumed
    // exactly its own records.
    EXPECT_EQ(model.Plastic_Switch, 0);
    EXPECT_EQ(model.F_y, 23.5);
}

TEST(ModelReader, ElementCountLimitsByKind)
{
    struct CASE
    {
        int Kind, Minimum, Maximum;
    };
    // The starting limits 1 and 999 show which side a kind touches: the first raises only the
    // minimum, the second sets both, and kind 3 changes neither.
    const CASE cases[] = {{ELEMENT_LIMITS_MINIMUM_ONLY, 10, 999}, {ELEMENT_LIMITS_END_PLATE, 10, 800}, {3, 1, 999}};
    for (const CASE& c : cases) {
        ELEMENT_COUNT_LIMITS limits{1, 999};
        Get_FE_Element_Count_Limits(limits, c.Kind);
        EXPECT_EQ(limits.Minimum, c.Minimum) << c.Kind;
        EXPECT_EQ(limits.Maximum, c.Maximum) << c.Kind;
        // Starts again from 1 and 999, because limits already holds the expected result and would
        // hide a call that does nothing.
        ELEMENT_COUNT_LIMITS by_value{1, 999};
        Get_FE_Element_Count_Limits_by_Value(&by_value, c.Kind);
        EXPECT_EQ(by_value.Minimum, c.Minimum) << c.Kind;
        EXPECT_EQ(by_value.Maximum, c.Maximum) << c.Kind;
    }
    Get_FE_Element_Count_Limits_by_Value(nullptr, ELEMENT_LIMITS_END_PLATE); // ignored
}

} // namespace
