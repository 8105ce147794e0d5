/*
 * Checks in-place and copying polygon routines on small outlines whose results can be worked out
 * by hand. Outlines travel as two parallel coordinate arrays, and most cases build one, run a
 * routine on it and pass the result to a shared point-by-point comparison. Where a routine returns
 * a shorter count without shrinking the arrays, the test cuts the result to that count before
 * comparing.
 */
#include "geometry/outline_offsets.h"
#include "geometry/polygon_cleanup.h"
#include "geometry/polygon_shapes.h"
#include "geometry/section_values.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Point i is (X[i], Y[i]), so both vectors must have the same length.
struct OUTLINE
{
    std::vector<double> X;
    std::vector<double> Y;
};

// Compares index by index, so the starting point and the direction matter, not just the shape. The
// size assertion guards the loop's indexing; on a mismatch it leaves only this helper, and the
// calling test runs on.
void Expect_Outline(const OUTLINE& outline, const OUTLINE& expected, double tolerance = 1e-12)
{
    ASSERT_EQ(outline.X.size(), expected.X.size());
    for (std::size_t i = 0; i < expected.X.size(); ++i) {
        EXPECT_NEAR(outline.X[i], expected.X[i], tolerance) << "point " << i;
        EXPECT_NEAR(outline.Y[i], expected.Y[i], tolerance) << "point " << i;
    }
}

TEST(Polygon_Orientation, Reversal_and_Flipped_Copy)
{
    OUTLINE square{{0, 0, 1, 1}, {0, 1, 1, 0}}; // clockwise
    Make_Polygon_Clockwise(square.X, square.Y);
    Expect_Outline(square, {{0, 0, 1, 1}, {0, 1, 1, 0}});
    // The whole array is reversed, so the former last point (1, 0) becomes the first.
    Make_Polygon_Counterclockwise(square.X, square.Y);
    Expect_Outline(square, {{1, 1, 0, 0}, {0, 1, 1, 0}});
    OUTLINE line{{0, 1, 2}, {0, 1, 2}};
    // Collinear points enclose no area and so have no orientation to correct: the order stays as
    // it is.
    Set_Polygon_Orientation(line.X, line.Y, POLYGON_ORIENTATION::Counterclockwise);
    Expect_Outline(line, {{0, 1, 2}, {0, 1, 2}});

    OUTLINE flipped{std::vector<double>(3), std::vector<double>(3)};
    // Each y becomes 10 - y, which alone would mirror the outline and swap its orientation;
    // writing the points in reverse order keeps it counter-clockwise. The last source point (1, 1)
    // thus comes out first, as (1, 9).
    Copy_Points_Flipped_Y(std::vector<double>{0, 1, 1}, std::vector<double>{0, 0, 1}, 10, flipped.X, flipped.Y);
    Expect_Outline(flipped, {{1, 1, 0}, {9, 10, 10}});
}

TEST(Polygon_Making, Regular_Polygon_Rectangle_and_Box)
{
    OUTLINE square{std::vector<double>(4), std::vector<double>(4)};
    EXPECT_EQ(Make_Regular_Polygon(1, 0, 0, square.X, square.Y), 0);
    // A square with circumradius r has area 2r², and a circle of radius 1 has area pi, so r =
    // sqrt(pi / 2), about 1.253: the corners lie outside that circle.
    const double r = std::sqrt(std::numbers::pi / 2);
    Expect_Outline(square, {{r, 0, -r, 0}, {0, r, 0, -r}});
    // Every regular polygon has the area of its circle.
    for (int n : {3, 5, 12, 100}) {
        OUTLINE polygon{std::vector<double>(n), std::vector<double>(n)};
        Make_Regular_Polygon(2.5, 3, -1, polygon.X, polygon.Y);
        EXPECT_NEAR(Calc_Polygon_Area(polygon.X, polygon.Y), std::numbers::pi * 6.25, 1e-12) << n;
        const POINT_2D centroid = Get_Polygon_Centroid(polygon.X, polygon.Y);
        EXPECT_NEAR(centroid.X, 3.0, 1e-12);
        EXPECT_NEAR(centroid.Y, -1.0, 1e-12);
    }

    std::array<double, 4> x{};
    std::array<double, 4> y{};
    Make_Rectangle_Points(4, 2, 10, 20, x, y);
    EXPECT_EQ(x, (std::array<double, 4>{8, 12, 12, 8}));
    EXPECT_EQ(y, (std::array<double, 4>{19, 19, 21, 21}));

    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    Calc_Bounding_Box(x, y, xmin, ymin, xmax, ymax);
    EXPECT_EQ((std::array{xmin, ymin, xmax, ymax}), (std::array{8.0, 19.0, 12.0, 21.0}));
    // Without points the limits keep their start values, leaving a box whose minimum exceeds its
    // maximum.
    Calc_Bounding_Box({}, {}, xmin, ymin, xmax, ymax);
    EXPECT_EQ((std::array{xmin, ymin, xmax, ymax}), (std::array{1e100, 1e100, -1e100, -1e100}));
}

TEST(Polygon_Reshaping, Scale_and_Widen_about_the_Centroid)
{
    OUTLINE triangle{{0, 6, 0}, {0, 0, 3}}; // centroid (2, 1)
    // Each point's offset from (2, 1) is doubled: (6, 0) is (4, -1) away and lands on (10, -1).
    // The area grows by the factor squared, from 9 to 36.
    EXPECT_EQ(Scale_Polygon_about_Centroid(triangle.X, triangle.Y, 2), 0);
    Expect_Outline(triangle, {{-2, 10, -2}, {-1, -1, 5}});
    EXPECT_NEAR(Calc_Polygon_Area(triangle.X, triangle.Y), 36.0, 1e-12);

    OUTLINE square{{0, 2, 2, 0}, {0, 0, 2, 2}};
    // Each coordinate moves 1 away from the centroid (1, 1), so the side grows by 2, from 2 to 4.
    EXPECT_EQ(Widen_Polygon_about_Centroid(square.X, square.Y, 1, 1), 0);
    Expect_Outline(square, {{-1, 3, 3, -1}, {-1, -1, 3, 3}});
    // Away from the origin, the direction of each shift must come from the centroid (11, 11), not
    // from the sign of the coordinate.
    OUTLINE moved{{10, 12, 12, 10}, {10, 10, 12, 12}};
    Widen_Polygon_about_Centroid(moved.X, moved.Y, 1, 1);
    Expect_Outline(moved, {{9, 13, 13, 9}, {9, 9, 13, 13}});
    OUTLINE diamond{{1, 0, -1, 0}, {0, 1, 0, -1}}; // points level with the centroid keep that coordinate
    Widen_Polygon_about_Centroid(diamond.X, diamond.Y, 1, 1);
    Expect_Outline(diamond, {{2, 0, -2, 0}, {0, 2, 0, -2}});
}

TEST(Offset_Polyline, Open_and_Closed)
{
    OUTLINE open{{0, 10, 10}, {0, 0, 10}};
    // Left of the first edge is up and left of the second is towards -x. The corner goes to where
    // the moved lines y = 1 and x = 9 meet, while the end points shift along the normal of their
    // single edge.
    Offset_Polyline(open.X, open.Y, false, 1);
    Expect_Outline(open, {{0, 9, 9}, {1, 1, 10}});

    OUTLINE square{{0, 10, 10, 0}, {0, 0, 10, 10}};
    Offset_Polyline(square.X, square.Y, true, 1);
    Expect_Outline(square, {{1, 9, 9, 1}, {1, 1, 9, 9}}); // to the left: inward for counter-clockwise order

    // The right triangle 3-4-5, clockwise, moved to the left by 1: outward, the incircle radius grows from 1 to 2.
    OUTLINE triangle{{0, 0, 4}, {0, 3, 0}};
    Offset_Polyline(triangle.X, triangle.Y, true, 1);
    Expect_Outline(triangle, {{-1, -1, 7}, {-1, 5, -1}});

    // A straight joint keeps the point on the moved line.
    OUTLINE straight{{0, 5, 10}, {0, 0, 0}};
    // A negative distance moves to the right, here down to y = -2.
    Offset_Polyline(straight.X, straight.Y, false, -2);
    Expect_Outline(straight, {{0, 5, 10}, {-2, -2, -2}});

    OUTLINE single{{1}, {1}};
    // One point has no edge to give a direction, so it stays put.
    Offset_Polyline(single.X, single.Y, false, 1);
    Expect_Outline(single, {{1}, {1}});
    OUTLINE long_line{std::vector<double>(100), std::vector<double>(100)};
    for (int i = 0; i < 100; ++i) {
        long_line.X[i] = i;
    }
    const OUTLINE original = long_line;
    // At 100 points the line comes back unmoved; a shift would show as y = 1. The zero tolerance
    // demands exact equality with the copy taken before the call.
    Offset_Polyline(long_line.X, long_line.Y, false, 1);
    Expect_Outline(long_line, original, 0.0);
}

TEST(Offset_Polygon_by_Bisectors, Vertices_Move_Outward_along_their_Bisectors)
{
    // A rectangle: every corner moves diagonally by d, whichever the sign of d.
    for (double d : {0.5, -0.5}) {
        OUTLINE rectangle{{0, 4, 4, 0}, {0, 0, 2, 2}};
        EXPECT_EQ(Offset_Polygon_by_Bisectors(rectangle.X, rectangle.Y, d), 0);
        // The distance is measured along the diagonal, so each coordinate changes by 0.5 /
        // sqrt(2), about 0.354, and the edges move by that much rather than by 0.5.
        const double s = 0.5 / std::sqrt(2.0);
        Expect_Outline(rectangle, {{-s, 4 + s, 4 + s, -s}, {-s, -s, 2 + s, 2 + s}});
    }
    // The right triangle 3-4-5: each vertex moves by 1 away from the incentre (1, 1), along its bisector.
    OUTLINE triangle{{0, 4, 0}, {0, 0, 3}};
    EXPECT_EQ(Offset_Polygon_by_Bisectors(triangle.X, triangle.Y, 1), 0);
    const std::array<POINT_2D, 3> corners{POINT_2D{0, 0}, {4, 0}, {0, 3}};
    for (int i = 0; i < 3; ++i) {
        // The incentre lies on all three bisectors, so the direction from it to a corner is the
        // outward bisector there.
        const double ux = corners[i].X - 1;
        const double uy = corners[i].Y - 1;
        const double length = std::hypot(ux, uy);
        EXPECT_NEAR(triangle.X[i], corners[i].X + ux / length, 1e-12) << i;
        EXPECT_NEAR(triangle.Y[i], corners[i].Y + uy / length, 1e-12) << i;
    }
}

TEST(Polygon_Cleanup, Right_Turns_Repeats_and_Crossings)
{
    OUTLINE arrow{{0, 4, 4, 2, 0}, {0, 0, 4, 1, 4}};
    // Only the notch (2, 1) turns right. The return value is the number of points kept; the arrays
    // still hold five entries, so just the first four are compared.
    EXPECT_EQ(Remove_Right_Turn_Vertices(arrow.X, arrow.Y), 4);
    Expect_Outline({{arrow.X.begin(), arrow.X.begin() + 4}, {arrow.Y.begin(), arrow.Y.begin() + 4}},
                   {{0, 4, 4, 0}, {0, 0, 4, 4}});
    OUTLINE clockwise{{0, 0, 1}, {0, 1, 0}};
    // In clockwise order every vertex is a right turn; the result is 0, yet the points remain in
    // place.
    EXPECT_EQ(Remove_Right_Turn_Vertices(clockwise.X, clockwise.Y), 0);
    Expect_Outline(clockwise, {{0, 0, 1}, {0, 1, 0}}); // unchanged

    OUTLINE repeated{{0, 0, 1, 1, 0}, {0, 0, 0, 1, 0.000001}};
    // The second point repeats the first, and the last lies 0.000001 from the first, so the check
    // also wraps around the end.
    EXPECT_EQ(Remove_Repeated_Points(repeated.X, repeated.Y), 3);
    Expect_Outline({{repeated.X.begin(), repeated.X.begin() + 3}, {repeated.Y.begin(), repeated.Y.begin() + 3}},
                   {{0, 1, 1}, {0, 0, 1}});

    const std::vector<double> zig_x{0, 2, 2, 0};
    const std::vector<double> zig_y{0, 2, 0, 2};
    // The first and third segments cross at (1, 1); neighbours that merely share a point do not
    // count.
    EXPECT_EQ(Count_Segment_Crossings(zig_x, zig_y, false), 1);
    EXPECT_EQ(Count_Segment_Crossings(zig_x, zig_y, true), 1); // the closing edge meets only end points
    EXPECT_EQ(Count_Segment_Crossings(std::vector<double>{0, 1, 1, 0}, std::vector<double>{0, 0, 1, 1}, true), 0);
    // A five-pointed star drawn in one stroke crosses itself five times.
    std::vector<double> star_x;
    std::vector<double> star_y;
    // Steps of 144 degrees join every second corner of a pentagon. Each of the five edges crosses
    // the two it shares no corner with, and 5 * 2 / 2 = 5.
    for (int i = 0; i < 5; ++i) {
        star_x.push_back(std::cos(std::numbers::pi / 2 + i * 4 * std::numbers::pi / 5));
        star_y.push_back(std::sin(std::numbers::pi / 2 + i * 4 * std::numbers::pi / 5));
    }
    EXPECT_EQ(Count_Segment_Crossings(star_x, star_y, true), 5);
}

} // namespace
