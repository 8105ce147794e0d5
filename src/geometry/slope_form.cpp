#include "geometry/slope_form.h"

#include "base/rounding.h"
#include "geometry/decimal_compare.h"
#include "geometry/directions.h"
#include "geometry/points.h"
#include "geometry/tolerances.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

/// Decimals of Intersect_Line_with_Segment.
constexpr int Line_Decimals = 8;

/// The ray of Intersect_Ray_with_Segment reaches this many times the largest coordinate (at least Least_Reach).
constexpr double Ray_Reach_Factor = 1000.0;
constexpr double Least_Reach = 1000.0;

/// The common range of [a1, a2] and [b1, b2], both ascending; false when they do not meet.
bool Common_Range(double a1, double a2, double b1, double b2, double& low, double& high)
{
    if (a1 < b1) {
        if (a2 < b1) {
            return false;
        }
        low = b1;
    } else {
        if (b2 < a1) {
            return false;
        }
        low = a1;
    }
    high = std::min(a2, b2);
    return true;
}

} // namespace

SLOPE_LINE Make_Slope_Line(double ax, double ay, double bx, double by)
{
    if (std::fabs(ax - bx) >= Slope_Tolerance) {
        const double m = (by - ay) / (bx - ax);
        return {m, ay - ax * m, false};
    }
    return {Vertical_Slope, ay - ax * Vertical_Slope, true};
}

/// The crossing of two lines in slope form; false when they are parallel.
bool Cross_Slope_Lines(const SLOPE_LINE& first, double first_x, const SLOPE_LINE& second, double second_x, double& x,
                       double& y)
{
    if ((first.Vertical && second.Vertical) || std::fabs(first.Slope - second.Slope) < Slope_Tolerance) {
        return false;
    }
    if (second.Vertical) {
        x = second_x;
        y = first.Slope * second_x + first.Intercept;
    } else if (first.Vertical) {
        x = first_x;
        y = second.Slope * first_x + second.Intercept;
    } else {
        x = (second.Intercept - first.Intercept) / (first.Slope - second.Slope);
        y = first.Slope * x + first.Intercept;
    }
    return true;
}

int Intersect_Lines_by_Slope(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                             double& x, double& y)
{
    if (!Cross_Slope_Lines(Make_Slope_Line(x1, y1, x2, y2), x1, Make_Slope_Line(x3, y3, x4, y4), x3, x, y)) {
        x = y = 0.0;
        return 1;
    }
    return 0;
}

int Intersect_Segments_by_Slope(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                                double& x, double& y)
{
    if (Intersect_Lines_by_Slope(x1, y1, x2, y2, x3, y3, x4, y4, x, y) != 0) {
        return 0;
    }
    return Within_Segment_at_Decimals(x, y, x1, y1, x2, y2, Segment_Decimals) &&
                   Within_Segment_at_Decimals(x, y, x3, y3, x4, y4, Segment_Decimals)
               ? 1
               : 0;
}

POINT_2D Calc_Ray_End(double x1, double y1, double x2, double y2, std::initializer_list<double> coordinates)
{
    const double largest = std::max(Least_Reach, std::max(coordinates));
    POINT_2D end;
    Calc_Point_along_Line(x1, y1, x2, y2, Ray_Reach_Factor * largest, false, end.X, end.Y);
    return end;
}

int Intersect_Ray_with_Segment(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                               double& x, double& y)
{
    const POINT_2D end = Calc_Ray_End(x1, y1, x2, y2, {x1, y1, x2, y2, x3, y3, x4, y4});
    return Intersect_Segments_by_Slope(x1, y1, end.X, end.Y, x3, y3, x4, y4, x, y);
}

int Intersect_Line_with_Segment(double& x, double& y, std::span<const double, 2> line_x,
                                std::span<const double, 2> line_y, std::span<const double, 2> segment_x,
                                std::span<const double, 2> segment_y)
{
    const SLOPE_LINE line = Make_Slope_Line(line_x[0], line_y[0], line_x[1], line_y[1]);
    const SLOPE_LINE segment = Make_Slope_Line(segment_x[0], segment_y[0], segment_x[1], segment_y[1]);
    if (!Cross_Slope_Lines(line, line_x[0], segment, segment_x[0], x, y)) {
        x = y = 0.0;
        const double a = Calc_Line_Angle(line_x[0], line_y[0], line_x[1], line_y[1]);
        const double offset = (segment_y[0] - line_y[1]) * std::cos(a) + (line_x[1] - segment_x[0]) * std::sin(a);
        return Round_to_Decimals(std::fabs(offset), Line_Decimals) == 0.0 ? Segment_on_Line : Line_Misses_Segment;
    }
    return Within_Segment_at_Decimals(x, y, segment_x[0], segment_y[0], segment_x[1], segment_y[1], Line_Decimals)
               ? Line_Crosses_Segment
               : Line_Misses_Segment;
}

int Overlap_Parallel_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                              double& xlo, double& ylo, double& xhi, double& yhi)
{
    if (x1 > x2) {
        std::swap(x1, x2);
    }
    if (y1 > y2) {
        std::swap(y1, y2);
    }
    if (x3 > x4) {
        std::swap(x3, x4);
    }
    if (y3 > y4) {
        std::swap(y3, y4);
    }
    const SLOPE_LINE first = Make_Slope_Line(x1, y1, x2, y2);
    const SLOPE_LINE second = Make_Slope_Line(x3, y3, x4, y4);
    if (std::fabs(first.Slope - second.Slope) >= Slope_Tolerance) {
        return 0;
    }
    if (!Common_Range(x1, x2, x3, x4, xlo, xhi)) {
        return 0;
    }
    if (std::fabs(first.Slope) >= Slope_Tolerance) {
        return Common_Range(y1, y2, y3, y4, ylo, yhi) ? 1 : 0;
    }
    if (y1 != y3) {
        return 0;
    }
    ylo = yhi = y1;
    return 1;
}
