/*
 * Rounds the difference of two values rather than the values themselves, so close numbers on
 * either side of a rounding boundary still compare equal.
 */
#include "geometry/decimal_compare.h"

#include "base/rounding.h"

#include <cmath>

bool Equal_at_Decimals(double a, double b, int decimals)
{
    return Round_to_Decimals(std::fabs(a - b), decimals) == 0.0;
}

bool Within_at_Decimals(double p, double a, double b, int decimals)
{
    const auto ordered = [p, decimals](double low, double high) {
        return Round_to_Decimals(low - p, decimals) <= 0.0 && Round_to_Decimals(p - high, decimals) <= 0.0;
    };
    // Both orders are tried so the ends may come unsorted: p = 3 with a = 5, b = 2 passes only as
    // ordered(b, a).
    return ordered(a, b) || ordered(b, a);
}

bool Within_Segment_at_Decimals(double px, double py, double x1, double y1, double x2, double y2, int decimals)
{
    return Within_at_Decimals(px, x1, x2, decimals) && Within_at_Decimals(py, y1, y2, decimals);
}

bool Same_Point_at_Decimals(double x1, double y1, double x2, double y2, int decimals)
{
    return Equal_at_Decimals(x1, x2, decimals) && Equal_at_Decimals(y1, y2, decimals);
}
