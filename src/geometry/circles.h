#pragma once
// Circles: the crossing of two circles, crossings of a circle with lines, segments, rays and polylines, the location
// of a point, and the overlap of two circles. A circle is its centre and radius.

#include <cstddef>
#include <span>
#include <vector>

/// Which of the two crossings of Intersect_Circles is wanted, seen along the direction from centre 1 to centre 2.
enum CIRCLE_SIDE : int
{
    Right_of_Centres = 0,
    Left_of_Centres = 1, ///< and every other value
};

/// A crossing of the circle (x1, y1, r1) with the circle (x2, y2, r2): answers 0 with the crossing on the given side
/// (the touching point of circles that touch), 1 when the circles do not meet or are concentric; then x and y hold
/// half the offset between the centres, (x2 - x1)/2 and (y2 - y1)/2.
int Intersect_Circles(double x1, double y1, double r1, double x2, double y2, double r2, int side, double& x, double& y);

// The routines below follow the slope-form conventions: points are compared at 5 decimals. Lines and segments are
// given as two-point arrays.

/// The crossings of the infinite line through line[0] and line[1] with the circle: 0 none (outputs unchanged), 1 the
/// line touches at 5 decimals (both outputs the touching point), 2 two points in the order of the line's direction.
int Intersect_Line_with_Circle(double cx, double cy, double r, std::span<const double, 2> line_x,
                               std::span<const double, 2> line_y, std::span<double, 2> out_x,
                               std::span<double, 2> out_y);

/// The crossings of the segment with the circle that lie within the segment at 5 decimals, written from the first
/// output on (unused outputs (0, 0)); a touching line gives none. Without ends_accepted a crossing at either end of
/// the segment cancels both. Answers the number written.
int Intersect_Segment_with_Circle(double cx, double cy, double r, std::span<const double, 2> segment_x,
                                  std::span<const double, 2> segment_y, bool ends_accepted, std::span<double, 2> out_x,
                                  std::span<double, 2> out_y);

/// Intersect_Segment_with_Circle with the ends accepted.
int Intersect_Segment_with_Circle_Ends(double cx, double cy, double r, std::span<const double, 2> segment_x,
                                       std::span<const double, 2> segment_y, std::span<double, 2> out_x,
                                       std::span<double, 2> out_y);

/// The crossings of the ray from the first point through the second with the circle (ends accepted); the ray is cut
/// 1000 times the largest of 1000 and the four coordinates away from its start.
int Intersect_Ray_with_Circle(double cx, double cy, double r, std::span<const double, 2> segment_x,
                              std::span<const double, 2> segment_y, std::span<double, 2> out_x,
                              std::span<double, 2> out_y);

/// The crossings of the open polyline's segments with the circle, ends accepted, in segment order.
int Collect_Polyline_Circle_Points(std::span<const double> x, std::span<const double> y, double cx, double cy, double r,
                                   std::vector<double>& out_x, std::vector<double>& out_y);

/// Points held by the caller's arrays of Collect_Polyline_Circle_Points_Fixed.
constexpr std::size_t Fixed_Circle_Capacity = 11;

/// As Collect_Polyline_Circle_Points into the caller's arrays, returning once 10 or more points are found after a
/// segment (so at most 11 are written).
int Collect_Polyline_Circle_Points_Fixed(std::span<const double> x, std::span<const double> y, double cx, double cy,
                                         double r, std::span<double, Fixed_Circle_Capacity> out_x,
                                         std::span<double, Fixed_Circle_Capacity> out_y);

/// Where a point lies against a circle, at 5 decimals of its distance from the circle line.
enum CIRCLE_LOCATION : int
{
    Outside_Circle = 0,
    Inside_Circle = 1,
    On_Circle = 2,
};

int Locate_Point_vs_Circle(double cx, double cy, double r, double x, double y);

/// The overlap (lens) of two circles of radii r1 and r2 whose centres lie d apart: its area, its depth along the line
/// of the centres and its chord. Answers 1 when the circles meet, else 0 with all three 0. A circle inside the other
/// gives its own area, and its diameter as depth and chord.
int Calc_Circle_Overlap(double r1, double r2, double d, double& area, double& depth, double& chord);

/// The area of Calc_Circle_Overlap; 0 when the circles do not meet.
double Calc_Circle_Overlap_Area(double r1, double r2, double d);
