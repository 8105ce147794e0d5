/*
 * Checks the planar crossing routines against small figures solved by hand: lines, segments and
 * rays first, then overlaps of parallel segments, then outlines crossed or cut by a line. The
 * routines return an integer or enum answer and write coordinates through reference arguments, and
 * each test reuses the same output variables from call to call. A check on coordinates therefore
 * belongs to the latest call above it, so calls and checks must move together.
 */
#include "geometry/polyline_crossings.h"
#include "geometry/slope_form.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using PAIR = std::array<double, 2>;

TEST(Slope_Form, Line_and_Segment_Crossings)
{
    double x = -1;
    double y = -1;
    EXPECT_EQ(Intersect_Lines_by_Slope(0, 0, 1, 1, 0, 1, 1, 0, x, y), 0);
    EXPECT_DOUBLE_EQ(x, 0.5);
    EXPECT_DOUBLE_EQ(y, 0.5);
    // Equal slopes answer 1, and the 0.5 left in x and y by the call before must be overwritten
    // with 0.
    EXPECT_EQ(Intersect_Lines_by_Slope(0, 0, 1, 1, 0, 1, 1, 2, x, y), 1);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(Intersect_Lines_by_Slope(2, -5, 2, 5, 0, 0, 1, 1, x, y), 0); // vertical first line
    EXPECT_DOUBLE_EQ(x, 2.0);
    EXPECT_DOUBLE_EQ(y, 2.0);
    // The second line rises 1.000005 over a run of 1, only 5e-6 steeper than the first, which
    // already counts as parallel.
    EXPECT_EQ(Intersect_Lines_by_Slope(0, 0, 1, 1, 0, 1, 1, 2.000005, x, y), 1); // slopes within 1e-5

    // The answer has the opposite sense here: 1 is a hit, while Intersect_Lines_by_Slope returns 0
    // for a crossing.
    EXPECT_EQ(Intersect_Segments_by_Slope(0, 0, 1, 1, 0, 1, 1, 0, x, y), 1);
    EXPECT_EQ(Intersect_Segments_by_Slope(0, 0, 1, 0, 1.000004, -1, 1.000004, 1, x, y), 1); // at 5 decimals
    // 1.000004 rounds to the segment's end at 1.00000 and still hits; 1.00002 survives the
    // rounding and lies beyond the end.
    EXPECT_EQ(Intersect_Segments_by_Slope(0, 0, 1, 0, 1.00002, -1, 1.00002, 1, x, y), 0);
    EXPECT_DOUBLE_EQ(x, 1.00002); // written in any case

    EXPECT_EQ(Intersect_Ray_with_Segment(0, 0, 1, 0, 50, -1, 50, 1, x, y), 1);
    EXPECT_DOUBLE_EQ(x, 50.0);
    EXPECT_EQ(Intersect_Ray_with_Segment(0, 0, 1, 0, -50, -1, -50, 1, x, y), 0); // behind the start

    // A PAIR holds two x values or two y values, not one point: this line runs through (0, 0) and
    // (1, 0).
    const PAIR line_x{0, 1};
    const PAIR line_y{0, 0};
    EXPECT_EQ(Intersect_Line_with_Segment(x, y, line_x, line_y, PAIR{5, 5}, PAIR{-1, 1}), Line_Crosses_Segment);
    EXPECT_DOUBLE_EQ(x, 5.0);
    EXPECT_DOUBLE_EQ(y, 0.0);
    EXPECT_EQ(Intersect_Line_with_Segment(x, y, line_x, line_y, PAIR{3, 4}, PAIR{0, 0}), Segment_on_Line);
    EXPECT_EQ(Intersect_Line_with_Segment(x, y, line_x, line_y, PAIR{3, 4}, PAIR{1, 1}), Line_Misses_Segment);
    // Extended backwards, the segment from (5, 1) to (6, 2) would meet the line at (4, 0), so it
    // misses without being parallel.
    EXPECT_EQ(Intersect_Line_with_Segment(x, y, line_x, line_y, PAIR{5, 6}, PAIR{1, 2}), Line_Misses_Segment);
}

TEST(Overlap_Parallel_Segments, Common_Ranges)
{
    double xlo = 0, ylo = 0, xhi = 0, yhi = 0;
    EXPECT_EQ(Overlap_Parallel_Segments(0, 0, 4, 4, 2, 2, 6, 6, xlo, ylo, xhi, yhi), 1);
    EXPECT_EQ((std::array{xlo, ylo, xhi, yhi}), (std::array{2.0, 2.0, 4.0, 4.0}));
    EXPECT_EQ(Overlap_Parallel_Segments(0, 0, 1, 1, 2, 2, 3, 3, xlo, ylo, xhi, yhi), 0);
    // Falling segments are sorted into rising ones.
    EXPECT_EQ(Overlap_Parallel_Segments(0, 4, 4, 0, 2, 2, 6, -2, xlo, ylo, xhi, yhi), 1);
    // These are separate x and y ranges: the shared piece runs from (2, 2) to (4, 0), so (xlo,
    // ylo) = (2, 0) is not a point on it.
    EXPECT_EQ((std::array{xlo, ylo, xhi, yhi}), (std::array{2.0, 0.0, 4.0, 2.0}));
    EXPECT_EQ(Overlap_Parallel_Segments(0, 1, 5, 1, 3, 1, 9, 1, xlo, ylo, xhi, yhi), 1); // horizontal
    EXPECT_EQ((std::array{xlo, ylo, xhi, yhi}), (std::array{3.0, 1.0, 5.0, 1.0}));
    EXPECT_EQ(Overlap_Parallel_Segments(0, 1, 5, 1, 3, 2, 9, 2, xlo, ylo, xhi, yhi), 0); // other height
    EXPECT_EQ(Overlap_Parallel_Segments(0, 0, 1, 1, 0, 0, 1, 2, xlo, ylo, xhi, yhi), 0); // other slope
}

// The first corner is not repeated at the end; the closed flag adds the edge from (0, 2) back to
// (0, 0).
const std::vector<double> Square_X{0, 2, 2, 0};
const std::vector<double> Square_Y{0, 0, 2, 2};

TEST(Polyline_Crossings, Line_Segment_and_Polyline)
{
    std::vector<double> out_x;
    std::vector<double> out_y;
    EXPECT_EQ(Collect_Polyline_Line_Points(Square_X, Square_Y, true, PAIR{1, 1}, PAIR{-5, 5}, out_x, out_y), 2);
    EXPECT_EQ(out_x, (std::vector<double>{1, 1}));
    EXPECT_EQ(out_y, (std::vector<double>{0, 2}));
    // Through two corners: only a repeat of the point just collected is dropped.
    EXPECT_EQ(Collect_Polyline_Line_Points(Square_X, Square_Y, true, PAIR{0, 2}, PAIR{0, 2}, out_x, out_y), 3);
    // Edge by edge the hits are (0, 0), (2, 2), (2, 2) again and (0, 0): the third is dropped, the
    // fourth stays because (2, 2) lies between. Left open, the square lacks the last edge and
    // gives 2.
    EXPECT_EQ(out_x, (std::vector<double>{0, 2, 0}));
    EXPECT_EQ(Collect_Polyline_Line_Points(Square_X, Square_Y, false, PAIR{0, 2}, PAIR{0, 2}, out_x, out_y), 2);
    EXPECT_EQ(Collect_Polyline_Line_Points(Square_X, Square_Y, true, PAIR{5, 5}, PAIR{0, 1}, out_x, out_y), 0);
    // A miss must also empty the vectors, which still held two points.
    EXPECT_TRUE(out_x.empty());

    // A zigzag of 12 teeth crosses the line y = 1 at 23 points; the fixed form stops at 10.
    std::vector<double> zig_x;
    std::vector<double> zig_y;
    for (int i = 0; i < 24; ++i) {
        zig_x.push_back(i);
        zig_y.push_back(i % 2 == 0 ? 0.0 : 2.0);
    }
    std::array<double, 10> fixed_x{};
    std::array<double, 10> fixed_y{};
    EXPECT_EQ(Collect_Polyline_Line_Points(zig_x, zig_y, false, PAIR{0, 1}, PAIR{1, 1}, out_x, out_y), 23);
    EXPECT_EQ(Collect_Polyline_Line_Points_Fixed(zig_x, zig_y, false, PAIR{0, 1}, PAIR{1, 1}, fixed_x, fixed_y), 10);
    // Tooth flank i crosses y = 1 at i + 0.5, so the tenth and last stored point is at 9.5.
    EXPECT_DOUBLE_EQ(fixed_x[9], 9.5);
    EXPECT_EQ(Collect_Polyline_Segment_Points_Fixed(zig_x, zig_y, false, 0, 1, 30, 1, fixed_x, fixed_y), 10);
    EXPECT_EQ(Collect_Polyline_Segment_Points(zig_x, zig_y, false, 0, 1, 4, 1, out_x, out_y), 4);
    EXPECT_EQ(out_x, (std::vector<double>{0.5, 1.5, 2.5, 3.5}));

    // The closed square against a segment through a corner: the corner's second copy is dropped.
    EXPECT_EQ(Collect_Polyline_Segment_Points(Square_X, Square_Y, true, -1, -1, 1, 1, out_x, out_y), 1);
    EXPECT_EQ(out_x, (std::vector<double>{0}));

    // Two squares overlapping in a unit square cross at (2, 1) and (1, 2).
    const std::vector<double> moved_x{1, 3, 3, 1};
    const std::vector<double> moved_y{1, 1, 3, 3};
    EXPECT_EQ(Collect_Polyline_Crossings(Square_X, Square_Y, true, moved_x, moved_y, true, out_x, out_y), 2);
    // The points come in the order of the first outline's edges: its right side, then its top.
    EXPECT_EQ(out_x, (std::vector<double>{2, 1}));
    EXPECT_EQ(out_y, (std::vector<double>{1, 2}));
}

TEST(Clip_Polygon_by_Line, Left_Part)
{
    std::vector<double> out_x;
    std::vector<double> out_y;
    int count = -1;
    // Left is meant looking from the line's first point to its second; this line points up, so the
    // part with x below 1 remains.
    EXPECT_EQ(Clip_Polygon_by_Line(Square_X, Square_Y, PAIR{1, 1}, PAIR{0, 1}, count, out_x, out_y), 1);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(out_x, (std::vector<double>{0, 1, 1, 0}));
    EXPECT_EQ(out_y, (std::vector<double>{0, 0, 2, 2}));
    // The polygon on the right of a line that misses it.
    EXPECT_EQ(Clip_Polygon_by_Line(Square_X, Square_Y, PAIR{-1, -1}, PAIR{0, 1}, count, out_x, out_y), 0);
    EXPECT_EQ(count, 0);
    // Wholly on the left: the polygon itself.
    EXPECT_EQ(Clip_Polygon_by_Line(Square_X, Square_Y, PAIR{5, 5}, PAIR{0, 1}, count, out_x, out_y), 0);
    // Both uncut cases return 0, so only the count tells a polygon kept whole (4) from one removed
    // (0).
    EXPECT_EQ(count, 4);
}

} // namespace
