/*
 * Checks the plane geometry helpers against results that can be worked out by hand: frame
 * transforms, line and mean angles, reduction by whole turns, points along lines, projections and
 * distances. Several helpers overwrite the coordinates they are given, so later checks in a test
 * build on the state left by earlier calls. Exact comparisons stand where a value must be snapped
 * or free of rounding, tolerances where trigonometry or square roots enter.
 */
#include "geometry/directions.h"
#include "geometry/distances.h"
#include "geometry/point_transforms.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;

TEST(Point_Transforms, Local_and_Global_Frames)
{
    std::vector<double> x{1};
    std::vector<double> y{0};
    // With the frame turned by a quarter turn, the global x direction is the local negative y
    // direction, so (1, 0) becomes (0, -1).
    Transform_Points_to_Local(x, y, 0, 0, Pi / 2, 1);
    EXPECT_NEAR(x[0], 0.0, 1e-15);
    EXPECT_NEAR(y[0], -1.0, 1e-15);
    Transform_Points_to_Global(x, y, 0, 0, Pi / 2, 1);
    EXPECT_NEAR(x[0], 1.0, 1e-15);
    EXPECT_NEAR(y[0], 0.0, 1e-15);

    std::vector<double> px{3, -1.5, 7};
    std::vector<double> py{5, 2.25, -4};
    // The last argument scales the local coordinates: (3, 5) about the origin (2, 3) gives (1, 2),
    // doubled (2, 4).
    Transform_Points_to_Local(px, py, 2, 3, 0, 2);
    EXPECT_DOUBLE_EQ(px[0], 2.0);
    EXPECT_DOUBLE_EQ(py[0], 4.0);
    // Local then global with the same frame gives the points back.
    Transform_Points_to_Local(px, py, -1, 4, 0.7, 3);
    Transform_Points_to_Global(px, py, -1, 4, 0.7, 3);
    // Nested frames are undone in reverse order, the last one applied first.
    Transform_Points_to_Global(px, py, 2, 3, 0, 2);
    EXPECT_NEAR(px[1], -1.5, 1e-12);
    EXPECT_NEAR(py[1], 2.25, 1e-12);
    EXPECT_NEAR(px[2], 7.0, 1e-12);

    std::vector<double> rx{1.25, -1.25};
    std::vector<double> ry{2.5, -2.5};
    std::array<int, 2> ix{};
    std::array<int, 2> iy{};
    Transform_Points_to_Local_Rounded(rx, ry, 0, 0, 0, 1, ix, iy);
    EXPECT_EQ(ix, (std::array<int, 2>{1, -1}));
    EXPECT_EQ(iy, (std::array<int, 2>{3, -3})); // halves away from zero
}

TEST(Line_Angles, Direction_Rule_and_Full_Turn)
{
    // The angle runs from -π/2 to 3π/2: directions to the left continue past π/2, while those to
    // the lower right stay negative.
    EXPECT_DOUBLE_EQ(Calc_Line_Angle(0, 0, -1, -1), 5 * Pi / 4);
    EXPECT_DOUBLE_EQ(Calc_Line_Angle(0, 0, 1, -1), -Pi / 4);
    // A run of 1e-6 counts as vertical; the plain arc tangent would be about 1e-6 below π/2 and
    // fail this comparison. Two equal points give 3π/2 rather than an error.
    EXPECT_DOUBLE_EQ(Calc_Line_Angle(0, 0, 0.000001, 1), Pi / 2);
    EXPECT_DOUBLE_EQ(Calc_Line_Angle(0, 0, 0, 0), 3 * Pi / 2);
    EXPECT_DOUBLE_EQ(Calc_Line_Angle_Full(0, 0, 1, -1), 7 * Pi / 4);
    EXPECT_DOUBLE_EQ(Calc_Line_Angle_Full(0, 0, -1, 0.000001), Pi);
    EXPECT_DOUBLE_EQ(Calc_Line_Angle_Full(0, 0, 0, -2), 3 * Pi / 2);

    const POINT_2D down = Calc_Unit_Direction(0, 10, 0, 0);
    // Exactly zero is required; the cosine of a rounded 3π/2 would leave about 1e-16.
    EXPECT_EQ(down.X, 0.0);
    EXPECT_EQ(down.Y, -1.0);

    EXPECT_NEAR(Calc_Angle_between_Lines(0, 0, 1, 0, 0, 0, 1, 1), Pi / 4, 1e-15);
    // Only the directions count, not where the lines lie: (1, 0) against (-2, 0) is a half turn.
    EXPECT_NEAR(Calc_Angle_between_Lines(0, 0, 1, 0, 5, 5, 3, 5), Pi, 1e-15);
    EXPECT_NEAR(Calc_Angle_between_Lines(0, 0, 2, 2, 0, 0, 3, 3), 0.0, 1e-7);
}

TEST(Mean_Angles, Shorter_Arc)
{
    struct CASE
    {
        double a, b, mean;
    };
    // 350 and 10 average to 0 across the zero direction, not to 180. Whole turns drop out: -765 is
    // equivalent to -45, which with 45 gives 0.
    const CASE cases[] = {{350, 10, 0}, {10, 20, 15}, {-10, 30, 10}, {90, 270, 180}, {-720 - 45, 45, 0}};
    for (const CASE& c : cases) {
        EXPECT_NEAR(Calc_Mean_Angle_Degrees(c.a, c.b), c.mean, 1e-9) << c.a << ", " << c.b;
    }
    EXPECT_NEAR(Calc_Mean_Angle_Radians(-Pi / 6, Pi / 2), Pi / 6, 1e-12);
    EXPECT_NEAR(Normalize_Angle_Positive(-Pi / 2), 3 * Pi / 2, 1e-15);
    EXPECT_NEAR(Normalize_Angle_Positive(-7 * Pi / 2), Pi / 2, 1e-12);
    EXPECT_EQ(Normalize_Angle_Positive(-0.00001), -0.00001); // zero at 4 decimals
    // fmod changes nothing only below one turn, so this bounds the result. Doubles near 1e12 lie
    // about 1e-4 apart, hence the coarse tolerance.
    EXPECT_NEAR(std::fmod(Normalize_Angle_Positive(-1e12), 2 * Pi), Normalize_Angle_Positive(-1e12), 1e-3);
    EXPECT_EQ(Mirror_Value(3, 5), 7.0);
}

TEST(Angle_Reduction, Whole_Turns_Go_in_One_Step_Even_for_Huge_Angles)
{
    struct CASE
    {
        double a, turn, reduced;
    };
    // A whole multiple such as -720 must reduce to 0, not to 360.
    for (const CASE& c : {CASE{-Pi / 2, 2 * Pi, 3 * Pi / 2}, CASE{7.0, 2 * Pi, 7.0 - 2 * Pi}, CASE{-720.0, 360.0, 0.0},
                          CASE{725.0, 360.0, 5.0}, CASE{-1.0, 360.0, 359.0}, CASE{0.0, 360.0, 0.0}}) {
        EXPECT_NEAR(Reduce_by_Turns(c.a, c.turn), c.reduced, 1e-12) << c.a;
    }
    // Beyond about 1e16 a turn is below the spacing of the doubles: adding turns one by one never ends. In degrees
    // the exact remainders follow from integer arithmetic on the doubles' values (-1e20 = -100000000000000000000,
    // -1e308 = -2^971 · m with m odd: remainders 80 and 64; 1e13 + 0.5 leaves 280.5).
    for (const CASE& c : {CASE{-1e20, 360.0, 80.0}, CASE{-1e308, 360.0, 64.0}, CASE{1e13 + 0.5, 360.0, 280.5}}) {
        // Equality is exact: 1e20 leaves 280 after whole turns of 360, so -1e20 becomes 360 - 280
        // = 80.
        EXPECT_EQ(Reduce_by_Turns(c.a, c.turn), c.reduced) << c.a;
    }
    // In radians the remainder depends on how 2π is rounded, so only the range is checked.
    for (const double a : {1e300, -1e300, -1.7e306}) {
        const double r = Reduce_by_Turns(a, 2 * Pi);
        EXPECT_GE(r, 0.0) << a;
        EXPECT_LT(r, 2 * Pi) << a;
    }
    // Normalize_Angle_Positive raises negative angles only.
    for (const double a : {-1e300, -1.7e306, -1e20}) {
        const double r = Normalize_Angle_Positive(a);
        EXPECT_GE(r, 0.0) << a;
        EXPECT_LT(r, 2 * Pi) << a;
    }
    // Infinity and NaN have no remainder; they must come back as such and not hang the reduction.
    EXPECT_TRUE(std::isinf(Reduce_by_Turns(-INFINITY, 2 * Pi)));
    EXPECT_TRUE(std::isnan(Reduce_by_Turns(NAN, 2 * Pi)));
}

TEST(Points_along_Lines, Distances_from_Either_End)
{
    double x = 0;
    double y = 0;
    // The line has length 5 and direction (0.6, 0.8), so 10 from the first point is (7, 9), beyond
    // the second. With true the distance counts from the second point, and -5 leads back to the
    // first.
    Calc_Point_along_Line(1, 1, 4, 5, 10, false, x, y);
    EXPECT_DOUBLE_EQ(x, 7.0);
    EXPECT_DOUBLE_EQ(y, 9.0);
    Calc_Point_along_Line(1, 1, 4, 5, -5, true, x, y);
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_DOUBLE_EQ(y, 1.0);
    // A negative distance is measured back from the end: 10 - 2 = 8. The return value 1 marks a
    // point off the segment, which is still calculated.
    EXPECT_EQ(Calc_Point_on_Segment_at_Distance(0, 0, 10, 0, -2, x, y), 0);
    EXPECT_DOUBLE_EQ(x, 8.0);
    EXPECT_EQ(Calc_Point_on_Segment_at_Distance(0, 0, 10, 0, 12, x, y), 1);
    EXPECT_DOUBLE_EQ(x, 12.0);

    double x1 = 0, y1 = 0, x2 = 10, y2 = 0;
    // A positive offset moves the segment to the left of its direction: up when it runs right,
    // towards positive x when it runs down.
    Offset_Segment(x1, y1, x2, y2, 1);
    EXPECT_EQ((std::array{x1, y1, x2, y2}), (std::array{0.0, 1.0, 10.0, 1.0}));
    x1 = 0, y1 = 10, x2 = 0, y2 = 0;
    Offset_Segment(x1, y1, x2, y2, 1);
    EXPECT_EQ((std::array{x1, y1, x2, y2}), (std::array{1.0, 10.0, 1.0, 0.0}));
}

TEST(Projections_and_Distances, Closed_Forms)
{
    // (3.8, 3.9) lies 3 from (2, 1.5) on 3x + 4y = 12 along the normal (3, 4)/5.
    std::vector<double> x{3.8};
    std::vector<double> y{3.9};
    Project_Points_onto_Line(x, y, 4, 0, 0, 3);
    EXPECT_NEAR(x[0], 2.0, 1e-12);
    EXPECT_NEAR(y[0], 1.5, 1e-12);
    EXPECT_NEAR(Calc_Point_Line_Distance(3.8, 3.9, 4, 0, 0, 3), 3.0, 1e-12);
    // The line is unbounded: the foot (2, 100) lies far outside the two points that define it.
    EXPECT_NEAR(Calc_Point_Line_Distance(-3, 100, 2, 0, 2, 1), 5.0, 1e-12);

    const std::vector<double> tx{0, 4, 4};
    const std::vector<double> ty{0, 0, 2};
    EXPECT_DOUBLE_EQ(Calc_Extent_in_Direction(tx, ty, 0), 4.0);
    EXPECT_NEAR(Calc_Extent_in_Direction(tx, ty, Pi / 2), 2.0, 1e-15);
    // The corners project to 0, 4/√2 and 6/√2; the extent is the largest less the smallest.
    EXPECT_NEAR(Calc_Extent_in_Direction(tx, ty, Pi / 4), 6 / std::sqrt(2.0), 1e-12);
    // No points give 2e100, not zero, so callers must not take the result for a length without
    // checking for an empty list.
    EXPECT_EQ(Calc_Extent_in_Direction({}, {}, 0), 2e100);

    EXPECT_DOUBLE_EQ(Calc_Point_Distance(1, 2, 4, 6), 5.0);
    EXPECT_DOUBLE_EQ(Calc_Point_Segment_Distance_Clamped(5, 3, 0, 0, 10, 0), 3.0);
    // Past an end the distance is to that end point: (3, 4) from (10, 0) gives 5.
    EXPECT_DOUBLE_EQ(Calc_Point_Segment_Distance_Clamped(13, 4, 0, 0, 10, 0), 5.0);
    EXPECT_DOUBLE_EQ(Calc_Point_Segment_Distance_Clamped(-3, -4, 0, 0, 10, 0), 5.0);
    // Close to an end but still beside the segment, the perpendicular counts; the distance to the
    // end point would be about 4e-8 larger.
    EXPECT_DOUBLE_EQ(Calc_Point_Segment_Distance_Clamped(0.0005, 3, 0, 0, 10, 0), 3.0);
    // A segment of zero length acts as a point.
    EXPECT_DOUBLE_EQ(Calc_Point_Segment_Distance_Clamped(4, 4, 1, 0, 1, 0), 5.0);

    // At 5 decimals 0.500004 rounds to 0.5 and lies on the line; at 6 it does not.
    EXPECT_EQ(Test_Point_on_Line_Rounded(0, 0, 1, 1, 0.5, 0.500004, 5), 1);
    EXPECT_EQ(Test_Point_on_Line_Rounded(0, 0, 1, 1, 0.5, 0.500004, 6), 0);
    EXPECT_EQ(Test_Point_on_Line_Rounded(2, 0, 2, 1, 2, 0.5, 5), 0); // vertical line
    EXPECT_EQ(Test_Point_on_Line_Rounded(2, 3, 2, 3, 9, 3, 5), 1);   // one point: its height
}

} // namespace
