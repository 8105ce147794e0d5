#include "geometry/drawing_scale.h"

#include <algorithm>
#include <cmath>

namespace {

/// A room side below this sets no limit.
constexpr double Least_Room = 0.999;

/// A ratio that exceeds a whole number of percent by no more than 0.001 stays at that number.
constexpr double Ratio_Rounding = 0.999;

constexpr double Percent = 100.0;

/// Round scales: 1 to 5 stay, above that the next multiple of 5.
constexpr double Largest_Small_Step = 5.0;
constexpr double Round_Step = 5.0;

double Percent_of_Room(double size, double room)
{
    return room > Least_Room ? size / room * Percent : 0.0;
}

double Round_Scale_Step(double n)
{
    if (n <= Largest_Small_Step) {
        return n;
    }
    return std::ceil(n / Round_Step) * Round_Step;
}

} // namespace

double Choose_Drawing_Scale(double width, double height, double room_width, double room_height, bool exact)
{
    const double ratio = std::max(Percent_of_Room(width, room_width), Percent_of_Room(height, room_height));
    // Below 1 the drawing fits as it is: an empty drawing must not give an infinite factor.
    // Whole numbers are kept in a double: a tiny room must not overflow an int.
    double n = std::max(1.0, std::trunc(ratio + Ratio_Rounding));
    if (!exact) {
        n = Round_Scale_Step(n);
    }
    return Percent / n;
}
