#pragma once
// Intersections in the slope form of lines.
//
// The line through A and B is y = m x + b with m = (B.y - A.y)/(B.x - A.x) when |A.x - B.x| is at least 1e-5;
// otherwise it is vertical, with the slope Vertical_Slope. Two lines are parallel when both are vertical or their
// slopes differ by less than 1e-5. Whether a point lies on a segment is decided at 5 decimals (8 for
// Intersect_Line_with_Segment) by Within_Segment_at_Decimals.

#include "geometry/points.h"

#include <initializer_list>
#include <span>

/// Decimals of the on-segment test of the slope-form routines.
constexpr int Segment_Decimals = 5;

/// A line in slope form, y = Slope x + Intercept; a vertical line has the slope Vertical_Slope.
struct SLOPE_LINE
{
    double Slope = 0.0;
    double Intercept = 0.0;
    bool Vertical = false;
};

/// The slope form of the line through A and B.
SLOPE_LINE Make_Slope_Line(double ax, double ay, double bx, double by);

/// The crossing of two lines in slope form, each with the abscissa of one of its points (the abscissa of a vertical
/// line); false, with x and y untouched, when they are parallel.
bool Cross_Slope_Lines(const SLOPE_LINE& first, double first_x, const SLOPE_LINE& second, double second_x, double& x,
                       double& y);

/// The point that stands for the end of the ray from P1 through P2: 1000 times the largest of 1000 and the given
/// coordinates (signed) away from P1, along the direction rule.
POINT_2D Calc_Ray_End(double x1, double y1, double x2, double y2, std::initializer_list<double> coordinates);

/// The crossing of the lines P1P2 and P3P4 in slope form: 0 found, 1 parallel (x = y = 0).
int Intersect_Lines_by_Slope(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                             double& x, double& y);

/// The crossing of the lines P1P2 and P3P4, written in any case (0, 0 when parallel); answers 1 when it lies within
/// both segments at 5 decimals, else 0.
int Intersect_Segments_by_Slope(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                                double& x, double& y);

/// Intersect_Segments_by_Slope for the ray from P1 through P2 against the segment P3P4. The ray is cut at a far point
/// 1000 times the largest of 1000 and the eight coordinates away from P1.
int Intersect_Ray_with_Segment(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                               double& x, double& y);

/// Answers of Intersect_Line_with_Segment.
enum LINE_SEGMENT_MEETING : int
{
    Line_Misses_Segment = 0,
    Line_Crosses_Segment = 1,
    Segment_on_Line = 2,
};

/// The crossing of the infinite line through line (x[0], y[0]) and (x[1], y[1]) with the segment: 1 when it lies
/// within the segment at 8 decimals (x, y hold it; also written for 0), 2 when the segment is parallel and its first
/// point lies on the line at 8 decimals, 0 otherwise (x = y = 0 when parallel).
int Intersect_Line_with_Segment(double& x, double& y, std::span<const double, 2> line_x,
                                std::span<const double, 2> line_y, std::span<const double, 2> segment_x,
                                std::span<const double, 2> segment_y);

/// The common range of two segments of equal slope. Each coordinate pair is put in ascending order on its own, so a
/// segment is taken as the rising diagonal of its bounding box: meant for slopes of 0 or more and axis-parallel
/// segments. Answers 1 with the common x range [xlo, xhi] and y range [ylo, yhi] when the slopes agree within 1e-5
/// and the ranges meet (a horizontal pair needs equal heights); else 0. Only the slopes are compared, not the lines.
int Overlap_Parallel_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                              double& xlo, double& ylo, double& xhi, double& yhi);
