#include "geometry/polygon_tests.h"

#include <gtest/gtest.h>

#include <cmath>

#include <vector>

namespace {

struct POINT_CASE
{
    double px, py;
    int inside;
};

TEST(Test_Point_in_Polygon, Unit_Square_in_Both_Orientations)
{
    const std::vector<double> ccw_x{0, 1, 1, 0};
    const std::vector<double> ccw_y{0, 0, 1, 1};
    const std::vector<double> cw_x{0, 0, 1, 1};
    const std::vector<double> cw_y{0, 1, 1, 0};
    const POINT_CASE cases[] = {
        {0.5, 0.5, 1},     {1.5, 0.5, 0}, {1 + 1e-7, 0.5, 1}, // within 1e-6 of the right edge
        {1.0005, 0.5, 0},                                     // tol does not widen a vertical edge
        {0.5, 0, 1},                                          // on the bottom edge
        {0.5, -0.0005, 1},                                    // within tol of a horizontal edge
        {0, 0, 1},         {1, 1, 1},     {-0.5, 0.5, 0},     {0.5, 1.5, 0},
    };
    for (const POINT_CASE& c : cases) {
        EXPECT_EQ(Test_Point_in_Polygon(ccw_x, ccw_y, c.px, c.py, 0.001), c.inside) << c.px << ", " << c.py;
        EXPECT_EQ(Test_Point_in_Polygon(cw_x, cw_y, c.px, c.py, 0.001), c.inside) << c.px << ", " << c.py;
    }
    EXPECT_EQ(Test_Point_in_Polygon({}, {}, 0, 0, 0.001), 0);
}

TEST(Test_Point_in_Polygon, Ray_through_a_Vertex_Counts_Once)
{
    // A diamond: a ray toward -x at the height of its side vertices (shifted by tol) passes through the left vertex,
    // where one edge ends and the next begins.
    const std::vector<double> x{0, 1, 0, -1};
    const std::vector<double> y{-1, 0, 1, 0};
    EXPECT_EQ(Test_Point_in_Polygon(x, y, 0.5, 0.0, 0.0), 1);
    EXPECT_EQ(Test_Point_in_Polygon(x, y, 0.5, 0.001, 0.001), 1);
    EXPECT_EQ(Test_Point_in_Polygon(x, y, 1.5, 0.0, 0.0), 0);
    EXPECT_EQ(Test_Point_in_Polygon(x, y, -1.5, 0.001, 0.001), 0);
    // The top vertex is on the outline for a zero tolerance too.
    EXPECT_EQ(Test_Point_in_Polygon(x, y, 0.0, 1.0, 0.0), 1);
    // A concave outline with a notch vertex at the ray's height.
    const std::vector<double> notch_x{0, 4, 4, 2, 0};
    const std::vector<double> notch_y{0, 0, 4, 2, 4};
    EXPECT_EQ(Test_Point_in_Polygon(notch_x, notch_y, 3, 2, 0.0), 1);
    EXPECT_EQ(Test_Point_in_Polygon(notch_x, notch_y, 2, 3, 0.0), 0);
    EXPECT_EQ(Test_Point_in_Polygon_Fixed(notch_x, notch_y, 2, 2.005), 1);
}

TEST(Calc_Polygon_Area_Centroid, Closed_Forms)
{
    const POLYGON_AREA_CENTROID square =
        Calc_Polygon_Area_Centroid(std::vector<double>{0, 1, 1, 0}, std::vector<double>{0, 0, 1, 1});
    EXPECT_DOUBLE_EQ(square.Area, 1.0);
    EXPECT_DOUBLE_EQ(square.Cx, 0.5);
    EXPECT_DOUBLE_EQ(square.Cy, 0.5);
    EXPECT_DOUBLE_EQ(square.Perimeter, 4.0);

    // The right triangle with legs 4 and 3, clockwise: area 6, centroid at a third of the legs, perimeter 12.
    const POLYGON_AREA_CENTROID triangle =
        Calc_Polygon_Area_Centroid(std::vector<double>{0, 0, 4}, std::vector<double>{0, 3, 0});
    EXPECT_DOUBLE_EQ(triangle.Area, 6.0);
    EXPECT_DOUBLE_EQ(triangle.Cx, 4.0 / 3.0);
    EXPECT_DOUBLE_EQ(triangle.Cy, 1.0);
    EXPECT_DOUBLE_EQ(triangle.Perimeter, 12.0);

    const POLYGON_AREA_CENTROID line =
        Calc_Polygon_Area_Centroid(std::vector<double>{0, 1, 2}, std::vector<double>{0, 1, 2});
    EXPECT_EQ(line.Area, 0.0);
    EXPECT_EQ(line.Cx, 0.0);
    EXPECT_EQ(line.Cy, 0.0);
    EXPECT_DOUBLE_EQ(line.Perimeter, 2.0 * std::sqrt(8.0));

    const POLYGON_AREA_CENTROID none = Calc_Polygon_Area_Centroid({}, {});
    EXPECT_EQ(none.Area, 0.0);
    EXPECT_EQ(none.Perimeter, 0.0);
}

} // namespace
