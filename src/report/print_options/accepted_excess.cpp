/*
 * Judges a utilisation against 1 raised by a tolerance passed in per cent, and separately holds
 * one process-wide tolerance that a scope object sets and later restores. The judging functions
 * never read that stored value; a caller fetches it and passes it in.
 */
#include "report/print_options/accepted_excess.h"

#include "base/rounding.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Per_Cent = 100.0;
/// Below this a utilisation is a failure code: the check could not be made.
constexpr double Failure_Limit = -0.001;

} // namespace

double Accepted_Utilisation_Limit(double tolerance_percent)
{
    // A negative tolerance counts as 0, so it cannot lower the limit below 1; 5 per cent gives
    // 1.05.
    return 1.0 + std::max(tolerance_percent, 0.0) / Per_Cent;
}

bool Utilisation_Holds(double U, double tolerance_percent)
{
    return std::isfinite(U) && U >= Failure_Limit &&
           U <= Accepted_Utilisation_Limit(tolerance_percent) + Utilisation_Noise;
}

bool Held_by_Tolerance(double U, double tolerance_percent)
{
    return U > 1.0 + Utilisation_Noise && Utilisation_Holds(U, tolerance_percent);
}

namespace {

double Accepted_Excess_Percent = 0.0;

} // namespace

double Get_Accepted_Excess()
{
    return Accepted_Excess_Percent;
}

ACCEPTED_EXCESS_SCOPE::ACCEPTED_EXCESS_SCOPE(double tolerance_percent) : before_(Accepted_Excess_Percent)
{
    Accepted_Excess_Percent = tolerance_percent;
}

ACCEPTED_EXCESS_SCOPE::~ACCEPTED_EXCESS_SCOPE()
{
    Accepted_Excess_Percent = before_;
}
