// Sheet-line models of database profiles: their outlines enclose the section, and the analysed model agrees
// with the profile's own values.

#include "host/system/environment.h"
#include "sections/profiles/profile_thin_walled_model.h"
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

/// Sum of line length times thickness: the plate area of a centre-line model of straight lines.
double Centre_Line_Area(const SHEET_LINE_MODEL& m)
{
    double area = 0.0;
    for (const SHEET_LINE& line : m.lines) {
        const SHEET_NODE &a = m.nodes[line.a], &b = m.nodes[line.b];
        area += std::hypot(b.y - a.y, b.z - a.z) * line.t_a;
    }
    return area;
}

TEST_F(SheetLineModel, BoxesAndTroughsGrowByTheirOverhangs)
{
    // h = 20, b = 10, t = 1: a flange with an overhang u has its centre line b + 2u long, the webs run between the
    // flange centre lines. The trough: h = 10, b_o = b_u = 6 (upright webs), t = 1. The analysed area is the
    // section's own: the centre-line sum less the overlaps where a flange runs on past a web.
    struct CASE
    {
        const char* shape;
        std::unique_ptr<SHEET_LINE_MODEL> model;
        int nodes, lines;
        double width, centre_line_area, area;
    };
    CASE cases[] = {
        {"box u = 0", Build_Sheet_Line_Model_Box_Overhang(20, 10, 1, 1, 0), 4, 4, 10, 56, 56},
        {"box u = 0.001", Build_Sheet_Line_Model_Box_Overhang(20, 10, 1, 1, 0.001), 4, 4, 10, 56, 56},
        {"box u = 0.002", Build_Sheet_Line_Model_Box_Overhang(20, 10, 1, 1, 0.002), 8, 8, 10.004, 58.008, 56.008},
        {"box u = 2", Build_Sheet_Line_Model_Box_Overhang(20, 10, 1, 1, 2), 8, 8, 14, 2 * 14 + 2 * 19, 2 * 14 + 2 * 18},
        {"box top u = 2", Build_Sheet_Line_Model_Box_Two_Overhangs(20, 10, 10, 1, 1.5, 1, 2, 0), 6, 6, 14,
         14 + 9 * 1.5 + 2 * 18.75, 14 + 10 * 1.5 + 2 * 17.5},
        {"box bottom u = 3", Build_Sheet_Line_Model_Box_Two_Overhangs(20, 10, 10, 1, 1, 1, 0, 3), 6, 6, 16,
         9 + 16 + 2 * 19, 10 + 16 + 2 * 18},
        {"box both", Build_Sheet_Line_Model_Box_Two_Overhangs(20, 10, 10, 1, 1, 1, 2, 3), 8, 8, 16, 14 + 16 + 2 * 19,
         14 + 16 + 2 * 18},
        {"trough", Build_Sheet_Line_Model_Trough(10, 6, 6, 1, 1, 0, 0), 4, 3, 6, 2 * 9.5 + 5, 6 + 2 * 9},
        {"trough top u = 2", Build_Sheet_Line_Model_Trough(10, 6, 6, 1, 1, 2, 0), 6, 5, 10, 2 * 9.5 + 10, 10 + 2 * 9},
        // Bottom flanges of 3 from the webs' inner faces out, the webs between the top plate and the flanges.
        {"trough flanges u = 2", Build_Sheet_Line_Model_Trough(10, 6, 6, 1, 1, 0, 2), 6, 5, 10, 2 * 9 + 5 + 2 * 2.5,
         6 + 2 * 8 + 2 * 3},
        {"trough both", Build_Sheet_Line_Model_Trough(10, 6, 6, 1, 1, 2, 2), 8, 7, 10, 2 * 9 + 10 + 2 * 2.5,
         10 + 2 * 8 + 2 * 3},
    };
    for (CASE& c : cases) {
        ASSERT_NE(c.model, nullptr) << c.shape;
        EXPECT_EQ(c.model->nodes.size(), size_t(c.nodes)) << c.shape;
        EXPECT_EQ(c.model->lines.size(), size_t(c.lines)) << c.shape;
        for (const SHEET_NODE& node : c.model->nodes)
            EXPECT_GE(node.connections, 1) << c.shape; // every node carries a line
        EXPECT_NEAR(Centre_Line_Area(*c.model), c.centre_line_area, 1e-9) << c.shape;
        Calc_Sheet_Line_Outlines(c.model.get());
        EXPECT_NEAR(c.model->y_max - c.model->y_min, c.width, 1e-9) << c.shape;
        EXPECT_NEAR(Cur_VIRE_Section.values.A, c.area, 1e-6) << c.shape;
    }
    // Without overhangs the box is the plain one, node for node.
    auto plain = Build_Sheet_Line_Model_Box(20, 10, 1, 1), same = Build_Sheet_Line_Model_Box_Overhang(20, 10, 1, 1, 0);
    for (size_t i = 0; i < plain->nodes.size(); ++i) {
        EXPECT_DOUBLE_EQ(same->nodes[i].y, plain->nodes[i].y);
        EXPECT_DOUBLE_EQ(same->nodes[i].z, plain->nodes[i].z);
    }
}

/// Every node of the model, in mm about the model's centre c, is a node of the profile's own thin-walled model
/// (cm, centred on y = 0), on one side or the other.
void Expect_Same_Centre_Lines(const SHEET_LINE_MODEL& m, const STEEL_PROFILE& p, const char* shape)
{
    Build_VIRE_Model_of_Profile(&p, 0);
    constexpr int Capacity = 40;
    int ids[Capacity];
    double y[Capacity], z[Capacity];
    const int n = Get_VIRE_Node_Arrays(ids, y, z, Capacity);
    ASSERT_EQ(n, int(m.nodes.size())) << shape;
    double c = 0.0;
    for (const SHEET_NODE& node : m.nodes)
        c += node.y / n;
    for (const SHEET_NODE& node : m.nodes) {
        int found = 0;
        for (int i = 0; i < n; ++i)
            found +=
                std::fabs(std::fabs(node.y - c) - std::fabs(10 * y[i])) < 1e-9 && std::fabs(node.z - 10 * z[i]) < 1e-9;
        EXPECT_GE(found, 1) << shape << " node at " << node.y << ", " << node.z;
    }
}

TEST(SheetLineBuilders, BoxTroughAndUnequalIFollowTheirProfileTypes)
{
    // z runs downward in both: the top flange (o) lies at t_fo / 2.
    STEEL_PROFILE i;
    Init_Profile(&i);
    i.type = PROFILE_I;
    i.h = 400, i.t_w = 10, i.b_o = 250, i.t_fo = 20, i.b_u = 180, i.t_fu = 15;
    Expect_Same_Centre_Lines(*Build_Sheet_Line_Model_I(400, 250, 180, 20, 15, 10), i, "I");
    STEEL_PROFILE box;
    Init_Profile(&box);
    box.type = PROFILE_BOX;
    box.h = 300, box.t_w = 11, box.b_o = 200, box.t_fo = 17, box.b_u = 180, box.t_fu = 13, box.u_o = 20, box.u_u = 25;
    Expect_Same_Centre_Lines(*Build_Sheet_Line_Model_Box_Two_Overhangs(300, 200, 180, 17, 13, 11, 20, 25), box, "box");
    STEEL_PROFILE trough;
    Init_Profile(&trough);
    trough.type = PROFILE_TROUGH;
    trough.h = 200, trough.t_w = 8, trough.b_o = 150, trough.t_fo = 10, trough.b_u = 250;
    Expect_Same_Centre_Lines(*Build_Sheet_Line_Model_Trough(200, 150, 250, 10, 8, 0, 0), trough, "trough");
}
