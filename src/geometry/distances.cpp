/*
 * Measures how far a point lies from a point, line or segment, and tests heights on a line. The
 * line distance inherits the vertical rule of Calc_Unit_Direction, while the segment distance uses
 * the raw coordinate differences.
 */
#include "geometry/distances.h"

#include "base/rounding.h"
#include "geometry/directions.h"
#include "geometry/points.h"

#include <cmath>

double Calc_Point_Distance(double x1, double y1, double x2, double y2)
{
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

double Calc_Point_Line_Distance(double px, double py, double x1, double y1, double x2, double y2)
{
    const POINT_2D u = Calc_Unit_Direction(x1, y1, x2, y2);
    return std::fabs(u.Y * (x2 - px) - u.X * (y2 - py));
}

double Calc_Point_Segment_Distance_Clamped(double px, double py, double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double length_squared = dx * dx + dy * dy;
    if (length_squared == 0.0) {
        return Calc_Point_Distance(px, py, x1, y1);
    }
    // The foot of the perpendicular as a fraction of the segment, 0 at P1 and 1 at P2. The
    // zero-length case has to be handled before this division.
    const double t = ((px - x1) * dx + (py - y1) * dy) / length_squared;
    if (t < 0.0) {
        return Calc_Point_Distance(px, py, x1, y1);
    }
    if (t > 1.0) {
        return Calc_Point_Distance(px, py, x2, y2);
    }
    return Calc_Point_Distance(px, py, x1 + t * dx, y1 + t * dy);
}

int Test_Point_on_Line_Rounded(double x1, double y1, double x2, double y2, double x, double y, int decimals)
{
    // This start value survives only when both points coincide.
    double height = y2;
    if (x2 != x1) {
        height = (y2 - y1) / (x2 - x1) * (x - x1) + y1;
    } else if (y2 != y1) {
        height = x >= 0.0 ? Infinite_Value : -Infinite_Value;
    }
    return Round_to_Decimals(std::fabs(height - y), decimals) == 0.0 ? 1 : 0;
}
