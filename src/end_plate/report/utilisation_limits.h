#pragma once
// The thresholds by which the joint's output list reads the utilisations of its result records. A utilisation is
// a fraction (1.0 = fully used); 0 means the check was not made and a negative value (stored as -1.0) that it was
// not possible.

#include <cmath>

/// Below this a utilisation is a failure code: the check could not be made.
inline constexpr double Utilisation_Failure_Limit = -0.001;
/// Above this a utilisation counts as present: the check was made.
inline constexpr double Utilisation_Present_Limit = 0.001;
/// Above this a utilisation is exceeded: red in the table, "> 1  nicht ok" in the lines, and against the verdict.
/// Anything above 1.0 that reaches the list is over its resistance and must read as such everywhere (the checks
/// store a value just above 1 as 1.001, Judged_Utilisation of base/rounding.h, so that it never prints "1.000").
inline constexpr double Utilisation_Exceeded_Limit = 1.0;
/// Above this an overall utilisation counts as failed: the numbers are no longer meaningful.
inline constexpr double Utilisation_Overflow_Limit = 999.999;

/// 1 when the utilisation is a failure code, or NaN or infinite: such a value is no utilisation, and every
/// comparison with a limit would let a NaN pass.
inline bool Is_Failed_Utilisation(double u)
{
    return u < Utilisation_Failure_Limit || !std::isfinite(u);
}
