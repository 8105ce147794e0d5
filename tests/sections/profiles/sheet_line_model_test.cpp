// Sheet-line models of database profiles: their outlines enclose the section, and the analysed model agrees
// with the profile's own values.

#include "host/system/environment.h"
#include "sections/profiles/sheet_line_model.h"
#include "sections/thin_walled/thin_walled_section.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class SheetLineModel : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").string().c_str(), 1);
        Reset_Profile_Library_State();
    }
};

TEST_F(SheetLineModel, DatabaseShapesAnalyseToTheirRecords)
{
    struct CASE
    {
        const char* name;
        double width, height; // cm
    };
    const CASE cases[] = {{"IPE300", 15.0, 30.0},           {"UPN200", 7.5, 20.0},
                          {"L 150 X 100 X 10", 10.0, 15.0}, {"QR 60 x 60 x 4.0(w)", 6.0, 6.0},
                          {"R 88.9 x 5.0(w)", 8.89, 8.89},  {"T100", 10.0, 10.0}};
    for (const CASE& c : cases) {
        const DATABASE_PROFILE* record = Find_Database_Profile(c.name);
        ASSERT_NE(record, nullptr) << c.name;
        auto model = Build_Sheet_Line_Model_of_Profile(record);
        ASSERT_NE(model, nullptr) << c.name;
        Calc_Sheet_Line_Outlines(model.get());
        EXPECT_NEAR(model->y_max - model->y_min, c.width, 0.01) << c.name;
        EXPECT_NEAR(model->z_max - model->z_min, c.height, 0.01) << c.name;
        EXPECT_NEAR(Cur_VIRE_Section.values.A, record->values[LIB_A], 0.01 * record->values[LIB_A]) << c.name;
        for (const SHEET_LINE& line : model->lines)
            EXPECT_GE(line.outline_y.size(), 4u) << c.name;
    }
}

TEST_F(SheetLineModel, ModelsRefuseBadIndicesAndUnknownShapes)
{
    auto model = New_Sheet_Line_Model(2, 1);
    EXPECT_EQ(Set_Sheet_Line_Node(model.get(), 2, 0.0, 0.0), 0);
    EXPECT_EQ(Set_Sheet_Line(model.get(), 0, 0, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(model->nodes[0].connections, 0);
    EXPECT_EQ(Set_Sheet_Line(model.get(), 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 1);
    EXPECT_EQ(model->nodes[1].connections, 1);
    DATABASE_PROFILE round_bar;
    round_bar.shape = 'O';
    EXPECT_EQ(Build_Sheet_Line_Model_of_Profile(&round_bar), nullptr);
}

TEST(FourArcEllipse, JointLiesOnTheEllipse)
{
    double x = 0.0, z = 0.0;
    ASSERT_TRUE(Fit_Four_Arc_Ellipse(10.0, 5.0, &x, &z));
    EXPECT_GT(x, 0.0);
    EXPECT_LT(x, 5.0);
    EXPECT_NEAR(x * x / 25.0 + z * z / 100.0, 1.0, 1e-9);
    EXPECT_FALSE(Fit_Four_Arc_Ellipse(0.0, 5.0, &x, &z));
}

} // namespace

TEST_F(SheetLineModel, ParametricModelsHaveTheirOwnExtentsAndAreas)
{
    // Plate areas of the centre-line models (straight lines, no radii), against their closed forms.
    struct CASE
    {
        const char* shape;
        std::unique_ptr<SHEET_LINE_MODEL> model;
        double width, height, area;
    };
    CASE cases[] = {
        {"flat", Build_Sheet_Line_Model_Flat(10.0, 1.0), 1.0, 10.0, 10.0},
        {"angle", Build_Sheet_Line_Model_Angle(10.0, 8.0, 1.0, 1.0), 8.0, 10.0, 10.0 + 8.0 - 1.0},
        {"I unequal", Build_Sheet_Line_Model_I(20.0, 10.0, 16.0, 1.0, 1.5, 0.8), 16.0, 20.0,
         10.0 * 1.0 + 16.0 * 1.5 + 0.8 * (20.0 - 1.0 - 1.5)}, // the web between the flanges
        {"box", Build_Sheet_Line_Model_Box(20.0, 10.0, 1.0, 1.0), 10.0, 20.0, 2 * 9.0 * 1.0 + 2 * 19.0 * 1.0},
        {"tube", Build_Sheet_Line_Model_Tube(10.0, 10.0, 0.5), 10.0, 10.0, M_PI * 9.5 * 0.5},
    };
    for (CASE& c : cases) {
        ASSERT_NE(c.model, nullptr) << c.shape;
        Calc_Sheet_Line_Outlines(c.model.get());
        EXPECT_NEAR(c.model->y_max - c.model->y_min, c.width, 0.01) << c.shape;
        EXPECT_NEAR(c.model->z_max - c.model->z_min, c.height, 0.01) << c.shape;
        EXPECT_NEAR(Cur_VIRE_Section.values.A, c.area, 0.02 * c.area) << c.shape;
    }
}
