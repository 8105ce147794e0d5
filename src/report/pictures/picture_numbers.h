#pragma once
// Rounding of picture values.

#include <cmath>

/// x rounded to n decimals: floor(x * 10^n + 0.5) / 10^n.
inline double Round_Picture_Value(double x, int n)
{
    const double factor = std::pow(10.0, n);
    return std::floor(x * factor + 0.5) / factor;
}
