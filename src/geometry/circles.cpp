#include "geometry/circles.h"

#include <cmath>

namespace {

/// Squared lengths below this count as zero: concentric circles, touching circles.
constexpr double Least_Square = 1e-12;

} // namespace

int Intersect_Circles(double x1, double y1, double r1, double x2, double y2, double r2, int side, double& x, double& y)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    x = dx / 2.0;
    y = dy / 2.0;
    const double distance_squared = dx * dx + dy * dy;
    if (distance_squared < Least_Square) {
        return 1;
    }
    const double distance = std::sqrt(distance_squared);
    // a: from centre 1 to the chord; h: half the chord.
    const double a = (r1 * r1 - r2 * r2 + distance_squared) / (2.0 * distance);
    const double h_squared = r1 * r1 - a * a;
    if (h_squared < 0.0) {
        return 1;
    }
    const double foot_x = x1 + a * dx / distance;
    const double foot_y = y1 + a * dy / distance;
    if (h_squared < Least_Square) {
        x = foot_x;
        y = foot_y;
        return 0;
    }
    const double h = std::sqrt(h_squared);
    const double sign = side == Right_of_Centres ? 1.0 : -1.0;
    x = foot_x + sign * h * dy / distance;
    y = foot_y - sign * h * dx / distance;
    return 0;
}
