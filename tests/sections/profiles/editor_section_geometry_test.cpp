// Editor sections as sheet-line models and in the line and polygon caches.

#include "sections/profiles/editor_section_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

/// An angle of two plates in cm: 10 cm along y (t = 1), 8 cm along z (t = 0.8), centroid at (6, 2); a third entry
/// of NEWLINES is no sheet line.
EDITOR_SECTION Angle_Section()
{
    EDITOR_SECTION s;
    s.kind = EDITOR_SECTION_THIN_WALLED;
    s.text = "OBJECT 1 0 1 \xAEWinkel\xAF\n"
             "NODES 3\n1 0 0\n2 10 0\n3 10 8\n"
             "LINES 2\n1 1 2 1\n2 2 3 0.8\n"
             "NEWLINES\n1 1 2 0 0 1 1 0 0 0.1 0.2 0.3 0.4 1 0 0\n7 2 3 0 0 0 0 0 1 0 0 0 0 1 0 0\n"
             "2 2 3 0 0 0.8 0.8 0 0 0 0 0 0 1 0 0\n -1\n"
             "VALUES\n.EY_ 6\n.EZ_ 2\n";
    return s;
}

TEST(EDITOR_SECTION_GEOMETRY, Sheet_lines_about_the_centroid)
{
    const EDITOR_SECTION s = Angle_Section();
    const auto model = Build_Sheet_Line_Model_of_Editor_Section(&s);
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->nodes.size(), 3U);
    ASSERT_EQ(model->lines.size(), 2U); // the entry of another line type is left out
    EXPECT_DOUBLE_EQ(model->nodes[0].y, -6.0);
    EXPECT_DOUBLE_EQ(model->nodes[2].z, 6.0);
    EXPECT_EQ(model->lines[1].a, 1);
    EXPECT_EQ(model->lines[1].b, 2);
    EXPECT_DOUBLE_EQ(model->lines[1].t_a, 0.8);
    // The radii r1 .. r4 of the file go to the left start, right start, left end and right end in the order
    // r1, r3, r2, r4.
    EXPECT_DOUBLE_EQ(model->lines[0].r_la, 0.1);
    EXPECT_DOUBLE_EQ(model->lines[0].r_lb, 0.3);
    EXPECT_DOUBLE_EQ(model->lines[0].r_ra, 0.2);
    EXPECT_DOUBLE_EQ(model->lines[0].r_rb, 0.4);
    EDITOR_SECTION empty;
    EXPECT_EQ(Build_Sheet_Line_Model_of_Editor_Section(&empty), nullptr);
    EXPECT_EQ(Build_Sheet_Line_Model_of_Editor_Section(nullptr), nullptr);
}

TEST(EDITOR_SECTION_GEOMETRY, Line_cache_corners_and_directions)
{
    const EDITOR_SECTION s = Angle_Section();
    const EDITOR_SECTION other = Angle_Section();
    ASSERT_EQ(Load_Editor_Line_Cache(&s), 2);
    EXPECT_EQ(Get_Editor_Line_Point_Count(&s, 1), 4);
    EXPECT_EQ(Get_Editor_Line_Point_Count(&other, 1), 0); // lines of its own, but not the cached section
    EXPECT_EQ(Get_Editor_Line_Point_Count(&s, 2), 0);
    double v[3] = {};
    ASSERT_EQ(Get_Editor_Line_Normal(&s, 0, 0, v), 1); // line 1 runs along +y: its normal is (0, -1)
    EXPECT_DOUBLE_EQ(v[1], 0.0);
    EXPECT_DOUBLE_EQ(v[2], -1.0);
    ASSERT_EQ(Get_Editor_Line_Normal(&s, 1, 3, v), 1); // -d of line 2, which runs along +z
    EXPECT_DOUBLE_EQ(v[2], -1.0);
    EXPECT_EQ(Get_Editor_Line_Normal(&s, 0, 5, v), 0);
    double p[3] = {};
    int flag = 0;
    ASSERT_EQ(Get_Editor_Line_Stress_Point(&s, 0, 2, &flag, p, v), 1); // end node, second side
    EXPECT_EQ(flag, 1);
    EXPECT_DOUBLE_EQ(p[1], 10.0 - 6.0);
    EXPECT_DOUBLE_EQ(p[2], 0.5 - 2.0);
    EXPECT_NEAR(std::hypot(v[1], v[2]), 1.0, 1e-12);
}

TEST(EDITOR_SECTION_GEOMETRY, Polygon_cache_arcs_and_corners)
{
    EDITOR_SECTION square;
    square.kind = EDITOR_SECTION_THICK_WALLED;
    // A square whose first edge carries a half circle (arc value 0.5); its third point lies on a straight run.
    square.text = "OBJECT 2 0 1\nPOLYS 0\n5\n1 0 0 0.5\n2 4 0 0\n3 4 2 0\n4 4 4 0\n5 0 4 0\n";
    ASSERT_EQ(Load_Editor_Polygon_Cache(&square), 1);
    EXPECT_EQ(Get_Editor_Polygon_Point_Count(&square, 0), 5 + 15); // max(3, trunc(5 π)) points on the arc
    int flag = 7;
    double p[3] = {}, v[3] = {};
    ASSERT_EQ(Get_Editor_Polygon_Corner(&square, 0, 15 + 2, &flag, p, v), 1); // (4, 2) on the straight edge
    EXPECT_DOUBLE_EQ(p[1], 4.0);
    EXPECT_DOUBLE_EQ(p[2], 2.0);
    EXPECT_EQ(flag, 0);
    ASSERT_EQ(Get_Editor_Polygon_Corner(&square, 0, 15 + 3, &flag, p, v), 1); // the corner (4, 4)
    EXPECT_NE(flag, 0);
    EXPECT_NEAR(std::fabs(v[1]), std::sqrt(0.5), 1e-12);
    // The arc points lie on the half circle over the first edge: radius 2 about (2, 0), on one side of the chord.
    for (int k = 1; k <= 15; ++k) {
        ASSERT_EQ(Get_Editor_Polygon_Corner(&square, 0, k, &flag, p, v), 1);
        EXPECT_NEAR(std::hypot(p[1] - 2.0, p[2]), 2.0, 1e-9) << k;
        EXPECT_GT(p[2], 0.0) << k; // left of the edge from (0, 0) to (4, 0): the side of its normal (−Δz, Δy)
    }
    double e[3] = {};
    ASSERT_EQ(Get_Editor_Polygon_Edge_Normal(&square, 0, 0, e), 1);
    EXPECT_EQ(Get_Editor_Polygon_Edge_Normal(&square, 0, 20, e), 0);

    EDITOR_SECTION many;
    many.kind = EDITOR_SECTION_THICK_WALLED;
    many.text = "OBJECT 2 0 1\nPOLYS 150\n";
    for (int k = 0; k < 100; ++k) {
        many.text += "3\n1 0 0 0\n2 1 0 0\n3 0 1 0\n";
    }
    EXPECT_EQ(Load_Editor_Polygon_Cache(&many), Max_Editor_Polygons);
}

} // namespace
