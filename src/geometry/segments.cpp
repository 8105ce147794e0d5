#include "geometry/segments.h"

#include "geometry/scalar_routines.h"
#include "geometry/tolerances.h"

#include <algorithm>
#include <cmath>

namespace {

/// A foot of the perpendicular within this of an end of the segment counts as at that end.
constexpr double End_Zone = 0.001;

/// Collinearity of a slanted line: the parameters along x and y must agree within tol / Parameter_Share.
constexpr double Parameter_Share = 100.0;

constexpr double Lowest_Parameter = -Geometry_Tolerance;
constexpr double Highest_Parameter = 1.0 + Geometry_Tolerance;

bool Parameter_on_Segment(double s)
{
    return s >= Lowest_Parameter && s <= Highest_Parameter;
}

bool Ranges_Overlap(double a1, double a2, double b1, double b2)
{
    const double low_a = std::min(a1, a2);
    const double high_a = std::max(a1, a2);
    const double low_b = std::min(b1, b2);
    const double high_b = std::max(b1, b2);
    return low_a + Geometry_Tolerance <= high_b && low_b + Geometry_Tolerance <= high_a;
}

/// The answer of a segment crossing from its parameters on segment 1 (s) and segment 2 (t).
int Crossing_from_Parameters(double s, double t)
{
    return Parameter_on_Segment(s) && Parameter_on_Segment(t) ? Segments_Cross : Segments_Cross_Outside;
}

/// The parameter answer of Intersect_Segments before the crossing point is written.
int Locate_Segment_Crossing(double x1, double y1, double x3, double y3, double d1x, double d1y, double d2x, double d2y,
                            double denominator)
{
    const bool vertical_1 = std::fabs(d1x) < Geometry_Tolerance;
    const bool vertical_2 = std::fabs(d2x) < Geometry_Tolerance;
    if (vertical_1 && vertical_2) {
        return Segments_Parallel;
    }
    if (vertical_1) {
        const double t = (x1 - x3) / d2x;
        if (std::fabs(d1y) > Geometry_Tolerance) {
            return Crossing_from_Parameters((d2y * t + y3 - y1) / d1y, t);
        }
        // Segment 1 is a single point.
        if (!Parameter_on_Segment(t)) {
            return Segments_Cross_Outside;
        }
        return std::fabs((y1 - y3) / d2y - t) > Geometry_Tolerance ? Segments_Parallel : Segments_Cross;
    }
    if (!vertical_2) {
        const double t = (d1y * (x3 - x1) - d1x * (y3 - y1)) / denominator;
        return Crossing_from_Parameters((d2x * t + x3 - x1) / d1x, t);
    }
    const double s = (x3 - x1) / d1x;
    if (std::fabs(d2y) <= Geometry_Tolerance) {
        // Segment 2 is a single point.
        if (!Parameter_on_Segment(s)) {
            return Segments_Cross_Outside;
        }
        return std::fabs((y3 - y1) / d1y - s) > Geometry_Tolerance ? Segments_Parallel : Segments_Cross;
    }
    return Crossing_from_Parameters(s, (y1 - y3 + d1y * s) / d2y);
}

} // namespace

int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double& x,
                    double& y)
{
    y = 0.0;
    const double d1x = x2 - x1;
    const double d1y = y2 - y1;
    const double d2x = x4 - x3;
    const double d2y = y4 - y3;
    const double denominator = d1x * d2y - d1y * d2x;
    if (std::fabs(denominator) < Geometry_Tolerance) {
        x = 0.0;
        return 1;
    }
    const double cross_2 = x3 * y4 - y3 * x4;
    const double cross_1 = x1 * y2 - y1 * x2;
    x = (cross_2 * d1x - cross_1 * d2x) / denominator;
    y = (cross_2 * d1y - cross_1 * d2y) / denominator;
    return 0;
}

int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                       double& x, double& y)
{
    const double d1x = x2 - x1;
    const double d1y = y2 - y1;
    const double d2x = x4 - x3;
    const double d2y = y4 - y3;
    const double denominator = d1x * d2y - d1y * d2x;
    double cross_x = 0.0;
    double cross_y = 0.0;
    if (Intersect_Lines(x1, y1, x2, y2, x3, y3, x4, y4, cross_x, cross_y) != 0) {
        x = 0.0;
        y = 0.0;
        return Segments_Parallel;
    }
    const int answer = Locate_Segment_Crossing(x1, y1, x3, y3, d1x, d1y, d2x, d2y, denominator);
    x = answer == Segments_Cross_Outside ? 0.0 : cross_x;
    y = answer == Segments_Cross_Outside ? 0.0 : cross_y;
    return answer;
}

double Calc_Point_Segment_Distance(double x1, double y1, double x2, double y2, double px, double py)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double length_squared = dx * dx + dy * dy;
    if (length_squared != 0.0) {
        const double length = std::sqrt(length_squared);
        const double u = ((px - x1) * dx + (py - y1) * dy) / length_squared;
        const double foot_squared = u * u * length_squared;
        const bool foot_inside = foot_squared > End_Zone * End_Zone && std::sqrt(foot_squared) < length - End_Zone &&
                                 u > Lowest_Parameter && u < Highest_Parameter;
        if (foot_inside) {
            return std::fabs(dy * (px - x1) - dx * (py - y1)) / length;
        }
    }
    return std::min(Calc_Distance(x1, y1, px, py), Calc_Distance(x2, y2, px, py));
}

int Test_Point_on_Line(double x1, double y1, double x2, double y2, double x3, double y3, double tol)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const bool runs_in_x = std::fabs(dx) >= tol;
    const bool runs_in_y = std::fabs(dy) >= tol;
    if (runs_in_x && runs_in_y) {
        return std::fabs((x3 - x1) / dx - (y3 - y1) / dy) < tol / Parameter_Share ? 1 : 0;
    }
    if (runs_in_x) {
        return std::fabs(y3 - y1) < tol ? 1 : 0;
    }
    if (runs_in_y) {
        return std::fabs(x3 - x1) < tol ? 1 : 0;
    }
    return 0;
}

int Test_Point_inside_Segment(double x1, double y1, double x2, double y2, double x3, double y3, double tol)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double from_start = Calc_Distance(x1, y1, x3, y3);
    if (!(tol < from_start && from_start < Calc_Distance(x1, y1, x2, y2) - tol)) {
        return 0;
    }
    const double u = x3 - x1;
    const double v = y3 - y1;
    double s1 = 0.0;
    double s2 = 0.0;
    if (std::fabs(dx) < tol) {
        if (std::fabs(u) >= tol || std::fabs(dy) < tol) {
            return 0;
        }
        s1 = s2 = v / dy;
    } else {
        s1 = u / dx;
        if (std::fabs(dy) < tol) {
            if (std::fabs(v) >= tol) {
                return 0;
            }
            s2 = s1;
        } else {
            s2 = v / dy;
        }
    }
    const bool same_parameter = std::fabs(s1 - s2) < tol / Parameter_Share;
    return same_parameter && std::min(s1, s2) > Lowest_Parameter && std::max(s1, s2) < Highest_Parameter ? 1 : 0;
}

int Test_Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
{
    if (!Ranges_Overlap(x1, x2, x3, x4) || !Ranges_Overlap(y1, y2, y3, y4)) {
        return 0;
    }
    const double den = (x3 - x4) * (y2 - y1) - (x2 - x1) * (y3 - y4);
    if (std::fabs(den) < Geometry_Tolerance) {
        return 0;
    }
    const double a = (y3 - y4) * (x1 - x3) - (x3 - x4) * (y1 - y3);
    const double b = (y1 - y3) * (x2 - x1) - (y2 - y1) * (x1 - x3);
    if (den > 0.0) {
        return Geometry_Tolerance <= a && a <= den && Geometry_Tolerance <= b && b <= den ? 1 : 0;
    }
    return den <= a && a <= -Geometry_Tolerance && den <= b && b <= -Geometry_Tolerance ? 1 : 0;
}
