// The mesh picture and the contour block drawn from the solver's own results.

#include "end_plate/fe_results/fe_mesh_plots.h"

#include "base/base_path.h"
#include "base/messages.h"
#include "end_plate/analysis/fe_result_files.h"
#include "end_plate/analysis/line_loads.h"
#include "end_plate/analysis/solver_front_end.h"
#include "fe_results_fixture.h"
#include "report/pictures/palette.h"
#include "sections/profiles/steel_profile.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

using fe_results_test::Count_of;

/// A solved 200 x 400 x 20 mm plate on a 10 x 20 mesh under a flat bar in tension, held by two bolts.
class FeMeshPlots : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        Init_Plot_Palette();
        Set_Base_Path(dir.File("Pos 9").c_str());
        bar.type = PROFILE_FLAT;
        bar.h = 200.0, bar.t_w = 20.0;
        bar.values.y_s = -10.0, bar.values.z_s = 100.0;
        Init_FE_Model(model, 2, 32, 32, 0, {});
        model.Analysis_Kind = FE_KIND_END_PLATE;
        model.Size_X = 20.0, model.Size_Y = 40.0, model.Thickness = 2.0, model.Modulus = 21000.0;
        model.Elements_X = 10, model.Elements_Y = 20;
        model.Bedding_Modulus = 1000.0;
        model.Max_Iterations = 100, model.Tolerance = 0.005;
        model.Anchors[0] = {10.0, 4.0, 10000.0, 0.0, 1.5, 1.5, -1.0, 0.0};
        model.Anchors[1] = {10.0, 36.0, 10000.0, 0.0, 1.5, 1.5, -1.0, 0.0};
        LINE_LOAD_SOURCE s;
        s.Profile = &bar;
        s.X_0 = 100.0, s.Y_0 = 200.0, s.N = 50e3;
        ASSERT_EQ(Build_FE_Line_Loads(s, model, loads, nullptr, 0, 0), LINE_LOADS_BUILT);
        solution = Solve_Plate(model, loads, {FE_Working_Base(1)});
        ASSERT_EQ(solution.Code, 0);
        Init_FE_Plot_Descriptor(&d);
        d.combination = 0;
        d.width = 6.0;
        d.height = 10.0;
    }
    void TearDown() override
    {
        Delete_FE_Files(1);
        Set_Base_Path(nullptr);
        Enable_Messages();
    }

    /// The element lines of the contour block: between the range line and the first " 0".
    static int Element_Lines(const std::string& text)
    {
        std::istringstream lines(text.substr(text.find("#SHOWCON")));
        std::string line;
        int n = 0, seen = 0;
        while (std::getline(lines, line)) {
            if (++seen <= 5)
                continue; // block word, two caption groups, size word, window, range
            if (line == " 0")
                break;
            n += line.rfind(" 4 ", 0) == 0;
        }
        return n;
    }

    test_support::SCRATCH_DIR dir;
    STEEL_PROFILE bar;
    FE_MODEL model;
    FE_LINE_LOADS loads;
    FE_SOLUTION solution;
    FE_PLOT_DESCRIPTOR d;
    report_test::LIST_CAPTURE list;
};

TEST_F(FeMeshPlots, MeshPictureNumbersEveryElement)
{
    ASSERT_EQ(Write_FE_Mesh_Plot(list.File(), solution, 8.0, 12.0, 5), 0);
    const std::string text = list.Take();
    EXPECT_NE(text.find("Elementierung"), std::string::npos);
    EXPECT_EQ(Count_of(text, "50 150 235 169"), 1); // the highlighted element
    EXPECT_EQ(Count_of(text, "«199»"), 1);          // numbered from 0
    EXPECT_EQ(Count_of(text, "«200»"), 0);
    EXPECT_NE(text.rfind("\n -1\n"), std::string::npos);
}

TEST_F(FeMeshPlots, ContourBlockListsTheElementsOfTheQuantity)
{
    d.quantity = Contour_Element_Moment;
    const double width = Write_FE_Contour_Block_Default(list.File(), {&solution, 1}, d);
    EXPECT_NEAR(width, 5.0, 1e-9); // the 20 x 40 cm mesh in a 6 x 10 cm box: 40 / 10 cm per cm
    const std::string text = list.Take();
    EXPECT_NE(text.find("#LOADNODES\n 231\n"), std::string::npos);
    EXPECT_EQ(Element_Lines(text), 200);

    // A corner node carries the value of its one element, an inner node the mean of its four.
    std::vector<double> node_value(231, -999.0);
    std::istringstream block(text.substr(text.find("#SHOWCON")));
    for (std::string line; std::getline(block, line);)
        if (line.rfind(" 4 ", 0) == 0) {
            std::istringstream cell(line.substr(3));
            int k = 0;
            double v = 0;
            while (cell >> k >> v)
                node_value[size_t(k)] = v;
        }
    const std::vector<FE_ELEMENT_DATA>& elements = solution.Raw_Elements;
    EXPECT_NEAR(node_value[0], elements[0].M, 0.006);
    const int inner = 5 * 21 + 10; // column 5, row 10: elements 5 * 20 + 9, 5 * 20 + 10 and those of column 4
    double mean = 0.0;
    for (const int e : {4 * 20 + 9, 4 * 20 + 10, 5 * 20 + 9, 5 * 20 + 10})
        mean += elements[size_t(e)].M / 4;
    EXPECT_NEAR(node_value[size_t(inner)], mean, 0.006);

    // The contact pressure shows only the elements with a pressed corner: fewer than all under tension.
    d.quantity = Contour_Element_Pressure;
    Write_FE_Contour_Block(list.File(), {&solution, 1}, d, 10.0, 3);
    const int pressed = Element_Lines(list.Take());
    EXPECT_GT(pressed, 0);
    EXPECT_LT(pressed, 200);
}

TEST_F(FeMeshPlots, CombinationsWithoutResultsWriteNothing)
{
    d.quantity = Contour_Element_Moment;
    FE_SOLUTION failed;
    failed.Code = FE_SINGULAR;
    const FE_SOLUTION both[] = {solution, failed};
    d.combination = -2; // the envelope of both
    EXPECT_EQ(Write_FE_Contour_Block_Default(list.File(), both, d), -1.0);
    d.combination = 2; // beyond the combinations solved
    EXPECT_EQ(Write_FE_Contour_Block_Default(list.File(), both, d), -1.0);
    EXPECT_EQ(list.Take(), "");
    EXPECT_EQ(Write_FE_Mesh_Plot(list.File(), failed, 8.0, 12.0, 5), 1);
}

} // namespace
