#include "geometry/polygon_location.h"
#include "geometry/polygon_overlap.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

const std::vector<double> Square_X{0, 4, 4, 0};
const std::vector<double> Square_Y{0, 0, 4, 4};

TEST(Locate_Point_in_Polygon, Inside_Outside_and_on_the_Outline)
{
    struct CASE
    {
        double px, py;
        int location;
    };
    const CASE cases[] = {
        {2, 1, Inside_Polygon}, {5, 5, Outside_Polygon},  {0, 0, On_Outline},           {2, 0, On_Outline},
        {4, 2.5, On_Outline},   {-1, 2, Outside_Polygon}, {2, 4.0001, Outside_Polygon}, {3.99, 3.99, Inside_Polygon},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(Locate_Point_in_Polygon(Square_X, Square_Y, c.px, c.py), c.location) << c.px << ", " << c.py;
    }
    EXPECT_EQ(Locate_Point_in_Polygon({}, {}, 1, 1), No_Polygon);
    EXPECT_EQ(Locate_Point_in_Polygon(std::vector<double>{0, 1}, std::vector<double>{0, 1}, 0.5, 0.5), Outside_Polygon);
    // The first ray from (1, 1) toward the far point (8, 8) runs through the corner (4, 4): a later ray decides.
    EXPECT_EQ(Locate_Point_in_Polygon(Square_X, Square_Y, 1, 1), Inside_Polygon);
    // A concave outline with negative coordinates.
    const std::vector<double> u_x{-6, 0, 0, -2, -2, -4, -4, -6};
    const std::vector<double> u_y{-4, -4, 0, 0, -3, -3, 0, 0};
    EXPECT_EQ(Locate_Point_in_Polygon(u_x, u_y, -3, -1), Outside_Polygon);
    EXPECT_EQ(Locate_Point_in_Polygon(u_x, u_y, -3, -3.5), Inside_Polygon);
    EXPECT_EQ(Locate_Point_in_Polygon(u_x, u_y, -1, -1), Inside_Polygon);
}

TEST(Calc_Outline_Length_inside_Polygon, Pieces_in_their_Order_along_the_Edge)
{
    EXPECT_NEAR(Calc_Outline_Length_inside_Polygon(std::vector<double>{1, 3, 3, 1}, std::vector<double>{1, 1, 3, 3},
                                                   std::vector<double>{0, 2, 2, 0}, std::vector<double>{0, 0, 2, 2}),
                2.0, 1e-12);
    // A U whose right arm comes first in its outline: an edge from the left arm into the right arm crosses the
    // outline at x = 1 and x = 4, which the outline meets in the other order.
    const std::vector<double> u_x{0, 6, 6, 4, 4, 1, 1, 0};
    const std::vector<double> u_y{0, 0, 4, 4, 1, 1, 4, 4};
    const std::vector<double> bar_x{0.5, 5, 5, 0.5};
    const std::vector<double> bar_y{1.5, 1.5, 2.5, 2.5};
    // Bottom and top edges: 0.5 + 1 each; the right edge lies in the right arm, the left edge in the left arm.
    EXPECT_NEAR(Calc_Outline_Length_inside_Polygon(bar_x, bar_y, u_x, u_y), 2 * 1.5 + 1 + 1, 1e-12);
    // The U's outline inside the bar: the inner arm edges at x = 1 and x = 4 across the bar's height.
    EXPECT_NEAR(Calc_Outline_Length_inside_Polygon(u_x, u_y, bar_x, bar_y), 2.0, 1e-12);
    // Outlines that share an edge count it; disjoint ones give 0; no points give 0.
    EXPECT_NEAR(Calc_Outline_Length_inside_Polygon(Square_X, Square_Y, std::vector<double>{4, 8, 8, 4}, Square_Y), 4.0,
                1e-12);
    EXPECT_EQ(Calc_Outline_Length_inside_Polygon(Square_X, Square_Y, std::vector<double>{5, 8, 8, 5}, Square_Y), 0.0);
    EXPECT_EQ(Calc_Outline_Length_inside_Polygon({}, {}, Square_X, Square_Y), 0.0);
}

TEST(Calc_Polygon_Overlap_by_Grid, Sampled_Area_and_Extents)
{
    const std::vector<double> a_x{0, 2, 2, 0};
    const std::vector<double> a_y{0, 0, 2, 2};
    const std::vector<double> b_x{1, 3, 3, 1};
    const std::vector<double> b_y{1, 1, 3, 3};
    double area = 0;
    double width = 0;
    double height = 0;
    EXPECT_EQ(Calc_Polygon_Overlap_by_Grid(a_x, a_y, b_x, b_y, area, width, height), 1);
    // 34 by 34 cells of 0.03 have their centres in the unit square.
    EXPECT_NEAR(area, 34 * 34 * 0.03 * 0.03, 1e-12);
    EXPECT_NEAR(width, 33 * 0.03, 1e-12);
    EXPECT_NEAR(height, 33 * 0.03, 1e-12);
    EXPECT_NEAR(Calc_Polygon_Overlap_Area(a_x, a_y, b_x, b_y), 1.0, 0.05);

    // A wide box: 100 rows, 200 columns; a triangle inside a rectangle is sampled to about its area.
    const std::vector<double> wide_x{0, 30, 30, 0};
    const std::vector<double> wide_y{0, 0, 3, 3};
    EXPECT_NEAR(Calc_Polygon_Overlap_Area(wide_x, wide_y, std::vector<double>{0, 30, 0}, std::vector<double>{0, 0, 3}),
                45.0, 0.5);

    const std::vector<double> far_x{5, 6, 6, 5};
    EXPECT_EQ(Calc_Polygon_Overlap_by_Grid(a_x, a_y, far_x, a_y, area, width, height), 0);
    EXPECT_EQ(area, 0.0);
    EXPECT_EQ(width, -2e100);
    EXPECT_EQ(Calc_Polygon_Overlap_Area(a_x, a_y, far_x, a_y), 0.0);
    EXPECT_EQ(Calc_Polygon_Overlap_by_Grid({}, {}, a_x, a_y, area, width, height), 0);
}

TEST(Calc_Min_Outline_Distance, Open_and_Closed_Outlines)
{
    EXPECT_DOUBLE_EQ(Calc_Min_Outline_Distance(std::vector<double>{0, 4}, std::vector<double>{0, 0}, false,
                                               std::vector<double>{1, 3}, std::vector<double>{1, 2}, false),
                     1.0);
    // Crossing segments: the distance from an end point to the other segment, not 0.
    EXPECT_DOUBLE_EQ(Calc_Min_Outline_Distance(std::vector<double>{0, 2}, std::vector<double>{0, 2}, false,
                                               std::vector<double>{0, 2}, std::vector<double>{2, 0}, false),
                     std::sqrt(2.0));
    // The closing edge of the square counts only when the square is closed.
    const std::vector<double> px{-3};
    const std::vector<double> py{2};
    const std::vector<double> qx{-3, -3};
    const std::vector<double> qy{2, 3};
    EXPECT_DOUBLE_EQ(Calc_Min_Outline_Distance(Square_X, Square_Y, true, qx, qy, false), 3.0);
    EXPECT_DOUBLE_EQ(Calc_Min_Outline_Distance(Square_X, Square_Y, false, qx, qy, false), std::sqrt(10.0));
    EXPECT_DOUBLE_EQ(Calc_Min_Outline_Distance(px, py, false, Square_X, Square_Y, true), 3.0);
    EXPECT_DOUBLE_EQ(Calc_Min_Outline_Distance(px, py, false, Square_X, Square_Y, false), std::hypot(3.0, 2.0));
    EXPECT_EQ(Calc_Min_Outline_Distance(px, py, false, px, py, false), std::numeric_limits<double>::max());

    const std::array<POINT_2D, 2> first{POINT_2D{0, 0}, {4, 0}};
    const std::array<POINT_2D, 2> second{POINT_2D{1, 1}, {3, 2}};
    EXPECT_DOUBLE_EQ(Calc_Min_Distance_of_Point_Lists(first, false, second, false), 1.0);
}

} // namespace
