/*
 * Turns pairs of points into angles and unit vectors and brings angles into a common turn.
 * Calc_Unit_Direction takes its angle from Calc_Line_Angle with the same Slope_Tolerance test, so
 * the two agree on what is vertical, and the point-along-line functions build on that vector. The
 * mean and positive angles pass through Raise_by_Turns, whose sign test is rounded, so a result
 * may stay a hair below zero.
 */
#include "geometry/directions.h"

#include "base/rounding.h"
#include "geometry/tolerances.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Full_Turn_Degrees = 360.0;
constexpr double Half_Turn_Degrees = 180.0;
constexpr double Degrees_per_Radian = 180.0 / Pi;

/// Decimals of the sign tests on angles.
constexpr int Angle_Decimals_Radians = 4;
constexpr int Angle_Decimals_Degrees = 3;

/// a plus whole turns until Round_to_Decimals(a, decimals) is not negative. Far negative values are brought within a
/// turn of zero first (exactly, by std::fmod), so the loop ends for every finite value.
double Raise_by_Turns(double a, double turn, int decimals)
{
    // Adding turns never lifts minus infinity, so the loop below would not end for it.
    if (!std::isfinite(a)) {
        return a;
    }
    // std::fmod keeps the sign of a: -725 with a turn of 360 becomes -5, and the loop then adds
    // one turn to reach 355.
    if (a < -turn) {
        a = std::fmod(a, turn);
    }
    while (Round_to_Decimals(a, decimals) < 0.0) {
        a += turn;
    }
    return a;
}

} // namespace

POINT_2D Calc_Unit_Direction(double x1, double y1, double x2, double y2)
{
    if (std::fabs(x2 - x1) >= Slope_Tolerance) {
        const double a = Calc_Line_Angle(x1, y1, x2, y2);
        return {std::cos(a), std::sin(a)};
    }
    // Exact components for the vertical case; the cosine of a rounded pi/2 would leave a tiny X
    // instead of 0.
    return {0.0, y1 < y2 ? 1.0 : -1.0};
}

double Calc_Line_Angle(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    if (std::fabs(dx) >= Slope_Tolerance) {
        const double a = std::atan((y2 - y1) / dx);
        // std::atan covers only the right half plane. From (0, 0) to (-1, 1) it gives -pi/4, and
        // adding pi turns that into the true 3pi/4.
        return x2 < x1 ? a + Pi : a;
    }
    return y1 < y2 ? Pi / 2.0 : 3.0 * Pi / 2.0;
}

double Calc_Line_Angle_Full(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (std::fabs(dx) < Slope_Tolerance) {
        // The run is tested before the rise, so two equal points give 3pi/2 here and not 0.
        return dy <= 0.0 ? 3.0 * Pi / 2.0 : Pi / 2.0;
    }
    if (std::fabs(dy) < Slope_Tolerance) {
        return dx < 0.0 ? Pi : 0.0;
    }
    const double a = std::atan2(dy, dx);
    return a < 0.0 ? a + 2.0 * Pi : a;
}

double Calc_Angle_between_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
{
    const double d1x = x2 - x1;
    const double d1y = y2 - y1;
    const double d2x = x4 - x3;
    const double d2y = y4 - y3;
    const double lengths = std::sqrt((d1x * d1x + d1y * d1y) * (d2x * d2x + d2y * d2y));
    if (lengths == 0.0) {
        return 0.0;
    }
    // Rounding may carry |c| a little past 1.
    const double c = std::clamp((d1x * d2x + d1y * d2y) / lengths, -1.0, 1.0);
    // The root is never negative, which keeps the result within 0 to pi; a left turn and a right
    // turn of the same size give the same angle.
    return std::atan2(std::sqrt(1.0 - c * c), c);
}

double Calc_Mean_Angle_Degrees(double a, double b)
{
    a = Raise_by_Turns(a, Full_Turn_Degrees, Angle_Decimals_Degrees);
    b = Raise_by_Turns(b, Full_Turn_Degrees, Angle_Decimals_Degrees);
    const double low = std::min(a, b);
    const double high = std::max(a, b);
    double mean = (low + high) / 2.0;
    if (Round_to_Decimals(high - low - Half_Turn_Degrees, Angle_Decimals_Degrees) > 0.0) {
        // For 10 and 200 the plain mean is 105, but the gap of 190 exceeds a half turn, so it
        // becomes -75 and the last step raises it to 285. Opposite directions keep the plain mean:
        // 0 and 180 give 90.
        mean -= Half_Turn_Degrees; // the bisector of the shorter arc
    }
    return Raise_by_Turns(mean, Full_Turn_Degrees, Angle_Decimals_Degrees);
}

double Calc_Mean_Angle_Radians(double a, double b)
{
    return Calc_Mean_Angle_Degrees(a * Degrees_per_Radian, b * Degrees_per_Radian) / Degrees_per_Radian;
}

double Normalize_Angle_Positive(double a)
{
    return Raise_by_Turns(a, 2.0 * Pi, Angle_Decimals_Radians);
}

double Reduce_by_Turns(double a, double turn)
{
    if (!std::isfinite(a)) {
        return a;
    }
    double r = std::fmod(a, turn);
    if (r < 0.0) {
        r += turn;
    }
    return r < turn ? r : 0.0; // r + turn may round up to a whole turn
}

void Calc_Point_along_Line(double x1, double y1, double x2, double y2, double d, bool from_second, double& x, double& y)
{
    const POINT_2D u = Calc_Unit_Direction(x1, y1, x2, y2);
    x = (from_second ? x2 : x1) + d * u.X;
    y = (from_second ? y2 : y1) + d * u.Y;
}

int Calc_Point_on_Segment_at_Distance(double x1, double y1, double x2, double y2, double d, double& x, double& y)
{
    // A negative d measured from P2 steps back toward P1: on (0, 0) to (10, 0), d = 3 gives (3, 0)
    // and d = -3 gives (7, 0). With d = 0 the result is P2.
    Calc_Point_along_Line(x1, y1, x2, y2, d, d <= 0.0, x, y);
    return std::hypot(x2 - x1, y2 - y1) < std::fabs(d) ? 1 : 0;
}
