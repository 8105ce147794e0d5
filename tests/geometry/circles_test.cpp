#include "geometry/circles.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using PAIR = std::array<double, 2>;
constexpr double Pi = std::numbers::pi;

TEST(Circle_Crossings, Line_Segment_and_Ray)
{
    PAIR x{};
    PAIR y{};
    EXPECT_EQ(Intersect_Line_with_Circle(0, 0, 5, PAIR{-10, 10}, PAIR{3, 3}, x, y), 2);
    EXPECT_NEAR(x[0], -4, 1e-12);
    EXPECT_NEAR(y[0], 3, 1e-12);
    EXPECT_NEAR(x[1], 4, 1e-12);
    EXPECT_NEAR(y[1], 3, 1e-12);
    // Along the line's direction: from right to left.
    EXPECT_EQ(Intersect_Line_with_Circle(0, 0, 5, PAIR{10, -10}, PAIR{3, 3}, x, y), 2);
    EXPECT_NEAR(x[0], 4, 1e-12);
    EXPECT_EQ(Intersect_Line_with_Circle(0, 0, 5, PAIR{-10, 10}, PAIR{5, 5}, x, y), 1);
    EXPECT_NEAR(x[0], 0, 1e-12);
    EXPECT_NEAR(y[1], 5, 1e-12);
    x = {-7, -7};
    EXPECT_EQ(Intersect_Line_with_Circle(0, 0, 5, PAIR{-10, 10}, PAIR{6, 6}, x, y), 0);
    EXPECT_EQ(x[0], -7.0); // unchanged
    // A slanted line about a moved centre: x + y = 0 through the circle about (1, 1) of radius 2 sqrt 2.
    EXPECT_EQ(Intersect_Line_with_Circle(1, 1, 2 * std::sqrt(2.0), PAIR{-3, 3}, PAIR{3, -3}, x, y), 2);
    EXPECT_NEAR(std::hypot(x[0] - 1, y[0] - 1), 2 * std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(x[0] + y[0], 0.0, 1e-12);
    EXPECT_NEAR(x[0], -std::sqrt(3.0), 1e-12);

    EXPECT_EQ(Intersect_Segment_with_Circle(0, 0, 5, PAIR{0, 10}, PAIR{3, 3}, false, x, y), 1);
    EXPECT_NEAR(x[0], 4, 1e-12);
    EXPECT_EQ(x[1], 0.0);
    EXPECT_EQ(Intersect_Segment_with_Circle(0, 0, 5, PAIR{-4, 4}, PAIR{3, 3}, false, x, y), 0);
    EXPECT_EQ(Intersect_Segment_with_Circle_Ends(0, 0, 5, PAIR{-4, 4}, PAIR{3, 3}, x, y), 2);
    EXPECT_EQ(Intersect_Segment_with_Circle_Ends(0, 0, 5, PAIR{-4, 4}, PAIR{5, 5}, x, y), 0); // tangent
    EXPECT_EQ(Intersect_Ray_with_Circle(0, 0, 5, PAIR{0, 1}, PAIR{3, 3}, x, y), 1);
    EXPECT_NEAR(x[0], 4, 1e-9);
    EXPECT_EQ(Intersect_Ray_with_Circle(0, 0, 5, PAIR{-9, -8}, PAIR{3, 3}, x, y), 2);
}

TEST(Circle_Crossings, Polylines_and_Location)
{
    // A zigzag across the circle of radius 5: each of its six segments crosses the circle twice.
    const std::vector<double> x{-8, 8, -8, 8, -8, 8, -8};
    const std::vector<double> y{-3, -3, 0, 0, 3, 3, 4};
    std::vector<double> out_x;
    std::vector<double> out_y;
    EXPECT_EQ(Collect_Polyline_Circle_Points(x, y, 0, 0, 5, out_x, out_y), 12);
    for (std::size_t i = 0; i < out_x.size(); ++i) {
        EXPECT_NEAR(std::hypot(out_x[i], out_y[i]), 5.0, 1e-9);
    }
    std::array<double, 11> fixed_x{};
    std::array<double, 11> fixed_y{};
    EXPECT_EQ(Collect_Polyline_Circle_Points_Fixed(x, y, 0, 0, 5, fixed_x, fixed_y), 10);
    EXPECT_EQ(
        Collect_Polyline_Circle_Points(std::vector<double>{6, 7}, std::vector<double>{0, 0}, 0, 0, 5, out_x, out_y), 0);
    EXPECT_TRUE(out_x.empty());

    EXPECT_EQ(Locate_Point_vs_Circle(0, 0, 5, 3, 4), On_Circle);
    EXPECT_EQ(Locate_Point_vs_Circle(0, 0, 5, 1, 1), Inside_Circle);
    EXPECT_EQ(Locate_Point_vs_Circle(0, 0, 5, 6, 0), Outside_Circle);
    EXPECT_EQ(Locate_Point_vs_Circle(0, 0, 5, 5.000004, 0), On_Circle);
}

TEST(Calc_Circle_Overlap, Lens_Containment_and_Apart)
{
    double area = 0, depth = 0, chord = 0;
    EXPECT_EQ(Calc_Circle_Overlap(1, 1, 1, area, depth, chord), 1);
    EXPECT_NEAR(chord, std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(area, 2 * Pi / 3 - std::sqrt(3.0) / 2, 1e-12);
    EXPECT_NEAR(depth, 1.0, 1e-12);

    EXPECT_EQ(Calc_Circle_Overlap(1, 3, 0.5, area, depth, chord), 1);
    EXPECT_DOUBLE_EQ(area, Pi);
    EXPECT_DOUBLE_EQ(depth, 2.0);
    EXPECT_DOUBLE_EQ(chord, 2.0);
    // Inside the larger circle without holding its centre.
    EXPECT_EQ(Calc_Circle_Overlap(1, 3, 1, area, depth, chord), 1);
    EXPECT_DOUBLE_EQ(area, Pi);
    EXPECT_EQ(Calc_Circle_Overlap(3, 1, 1.5, area, depth, chord), 1);
    EXPECT_DOUBLE_EQ(area, Pi);

    EXPECT_EQ(Calc_Circle_Overlap(1, 1, 3, area, depth, chord), 0);
    EXPECT_EQ((std::array{area, depth, chord}), (std::array{0.0, 0.0, 0.0}));

    // Radii 5 and 3 with the centres 4 apart: the chord of length 6 passes through the smaller circle's centre, so
    // the lens is half the small circle plus the segment of the large one cut by that chord.
    const double big_segment = 25.0 / 2 * (2 * std::asin(0.6) - std::sin(2 * std::asin(0.6)));
    EXPECT_EQ(Calc_Circle_Overlap(5, 3, 4, area, depth, chord), 1);
    EXPECT_NEAR(chord, 6.0, 1e-12);
    EXPECT_NEAR(area, 9 * Pi / 2 + big_segment, 1e-9);
    EXPECT_NEAR(Calc_Circle_Overlap_Area(5, 3, 4), area, 1e-15);
    EXPECT_EQ(Calc_Circle_Overlap_Area(1, 1, 3), 0.0);

    // The lens area in closed form for lenses on either side of the smaller circle's centre.
    const auto lens = [](double r1, double r2, double d) {
        return r1 * r1 * std::acos((d * d + r1 * r1 - r2 * r2) / (2 * d * r1)) +
               r2 * r2 * std::acos((d * d + r2 * r2 - r1 * r1) / (2 * d * r2)) -
               std::sqrt((-d + r1 + r2) * (d + r1 - r2) * (d - r1 + r2) * (d + r1 + r2)) / 2;
    };
    for (const auto& [r1, r2, d] : {std::array{5.0, 3.0, 3.0}, {3.0, 5.0, 3.0}, {2.0, 1.5, 3.0}, {1.0, 1.0, 1.0}}) {
        EXPECT_NEAR(Calc_Circle_Overlap_Area(r1, r2, d), lens(r1, r2, d), 1e-12) << r1 << " " << r2 << " " << d;
    }
}

} // namespace
