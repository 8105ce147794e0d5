#include "geometry/circles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

/// The area of the circular segment cut from a circle of radius r by a chord that subtends the angle alpha.
double Segment_Area(double r, double alpha)
{
    return r * r / 2.0 * (alpha - std::sin(alpha));
}

/// sin^2(alpha / 4): the height of the segment of a chord with the angle alpha, over the diameter.
double Square_of_Sine_Quarter(double alpha)
{
    const double s = std::sin(alpha / 4.0);
    return s * s;
}

} // namespace

int Calc_Circle_Overlap(double r1, double r2, double d, double& area, double& depth, double& chord)
{
    area = depth = chord = 0.0;
    if (r1 + r2 - d < 0.0) {
        return 0;
    }
    depth = r1 + r2 - d;
    // One circle inside the other, whether or not it holds the other's centre.
    if (r2 >= r1 + d || r1 >= r2 + d) {
        const double r = std::min(r1, r2);
        area = std::numbers::pi * r * r;
        depth = chord = 2.0 * r;
        return 1;
    }
    // The lens: chord k from Heron's formula for the triangle of the two centres and a crossing point.
    const double s = (r1 + r2 + d) / 2.0;
    const double k = 4.0 / d * std::sqrt(std::max(0.0, s * (s - r1) * (s - r2) * (s - d)));
    const double alpha_1 = 2.0 * std::asin(std::min(1.0, k / (2.0 * r1)));
    const double alpha_2 = 2.0 * std::asin(std::min(1.0, k / (2.0 * r2)));
    double area_1 = Segment_Area(r1, alpha_1);
    double area_2 = Segment_Area(r2, alpha_2);
    // Beyond the other circle's centre, the smaller circle contributes its larger segment.
    const double reach = std::sqrt(d * d + k * k / 4.0);
    if (r2 < r1 && reach < r1) {
        area_2 = std::numbers::pi * r2 * r2 - area_2;
        depth = 2.0 * r1 * Square_of_Sine_Quarter(alpha_1) + r2;
    } else if (r1 < r2 && reach < r2) {
        area_1 = std::numbers::pi * r1 * r1 - area_1;
        depth = 2.0 * r2 * Square_of_Sine_Quarter(alpha_2) + r1;
    }
    area = area_1 + area_2;
    chord = k;
    return 1;
}

double Calc_Circle_Overlap_Area(double r1, double r2, double d)
{
    double area = 0.0;
    double depth = 0.0;
    double chord = 0.0;
    Calc_Circle_Overlap(r1, r2, d, area, depth, chord);
    return area;
}
