/*
 * Independent formulas without shared state; only the two choosers build on another function,
 * Bar_Area, and walk the ascending table of standard diameters.
 */
#include "standards/materials/rebar_detailing.h"

#include "base/rounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Quarter_Pi = std::numbers::pi / 4;
constexpr double No_Result = 1e100;
constexpr double Least_Area = 1e-8;

} // namespace

double Bar_Area(double n, double d)
{
    return Round_to_Decimals(n * Quarter_Pi * d * d, 6);
}

double Bundle_Area(double n, double k, double d)
{
    // A negative k is taken as 0, since its root would be NaN.
    const double equivalent = std::sqrt(std::max(k, 0.0)) * d;
    return std::max(0.0, n * Quarter_Pi * equivalent * equivalent);
}

double Bar_Count_for_Area(double area, double d)
{
    // Rounds up to whole bars: 0.001 m² with d = 0.020 needs 3.18, so 4.
    return std::ceil(area / Quarter_Pi / (d * d));
}

double Bar_Count_for_Area_per_Leg(double area, double d, double legs, double present_area)
{
    return std::ceil((area - present_area) / Quarter_Pi / (d * d * std::fabs(legs)));
}

double Bar_Spacing_for_Area(double area_per_metre, double d)
{
    if (std::fabs(area_per_metre) < Least_Area) {
        return 0;
    }
    return Round_to_Decimals(Quarter_Pi * d * d / area_per_metre, 6);
}

double Bar_Spacing_Rounded(double area_per_metre, double d)
{
    if (std::fabs(area_per_metre) < Least_Area) {
        return 0;
    }
    const double cm = 100 * Quarter_Pi * d * d / area_per_metre;
    const double whole = std::floor(cm);
    // Keeps whole or half centimetres: 17.89 becomes 17.5 and 17.3 becomes 17. The limit just
    // under 0.5 stops a value such as 17.49999 from dropping to 17.
    return (whole + (cm - whole > 0.4999 ? 0.5 : 0.0)) / 100;
}

int Choose_Bar_Diameter(double area, double n, double factor)
{
    for (int i = 0; i < Standard_Bar_Diameter_Count; ++i) {
        // The difference is rounded to 1 mm², so a tiny shortfall still counts as covered.
        if (Round_to_Decimals(factor * Bar_Area(n, Standard_Bar_Diameters[i]) - area, 6) >= 0) {
            return i;
        }
    }
    return -1;
}

int Choose_Bar_Count_and_Diameter(double area, int n0, int i1, int i2, double factor, int* count, int* index)
{
    if (i1 > i2 || i1 < 0 || i2 >= Standard_Bar_Diameter_Count) {
        *count = n0;
        *index = -1;
        return n0; // no pair can be found
    }
    // Fewest bars come first, then the thinnest: 0.0002 m² from n0 = 2 gives two of 0.012, not
    // three of 0.010. The loop has no upper limit and ends because the area grows with n, which
    // needs a positive factor.
    for (int n = std::max(n0, 1);; ++n) {
        for (int i = i1; i <= i2; ++i) {
            if (area <= factor * Bar_Area(n, Standard_Bar_Diameters[i])) {
                *count = n;
                *index = i;
                return n;
            }
        }
    }
}

double Smaller_Standard_Diameter(double d)
{
    if (d <= Standard_Bar_Diameters[0]) {
        return -1;
    }
    for (int i = Standard_Bar_Diameter_Count - 1; i >= 0; --i) {
        // The margin makes a d equal to a table value, apart from rounding error, yield the next
        // smaller one: 0.020 gives 0.016.
        if (Standard_Bar_Diameters[i] < d - 1e-9) {
            return Standard_Bar_Diameters[i];
        }
    }
    return -1;
}

double Effective_Depth_Offset(double cover, double stirrup, int layers, double d)
{
    // One layer is measured to the bar centre, several to the inner edge of the outer layer.
    return layers < 2 ? cover + stirrup + d / 2 : cover + stirrup + d;
}

double Bar_Count_for_Length(double length, double spacing)
{
    return std::max(2.0, std::trunc(length / spacing + 1));
}

double Bar_Gaps_in_Width(double width, double cover, double clear_distance, double d)
{
    // Distance between the centres of the outer bars; 0.22 m at a pitch of 0.04 m gives 5 gaps,
    // hence 6 bars.
    const double room = width - d - 2 * cover;
    if (clear_distance + d > room) {
        return 0;
    }
    return std::trunc(room / (clear_distance + d));
}

double Chord_on_Circle(double n, double r)
{
    return n < 1 ? No_Result : 2 * r * std::sin(std::numbers::pi / n);
}

double Spacing_of_Bars(double n, double length)
{
    return n < 2 ? No_Result : length / (n - 1);
}

double Bars_on_Circle(double spacing, double r)
{
    // Chord_on_Circle solved for n and cut to whole bars; spacing must not exceed the diameter 2
    // r.
    return std::trunc(std::numbers::pi / std::asin(spacing / (2 * r)));
}
