/*
 * Stateless helpers that guard ordinary arithmetic against arguments without a usable result.
 */
#include "base/numeric_routines.h"

#include <cmath>

namespace {

constexpr int Bisection_Halvings = 100;
/// Count_Digits compares at this many decimals.
constexpr double Digit_Count_Scale = 1e8;

} // namespace

double Safe_Divide(double a, double b, int n)
{
    if (Round_to_Decimals(std::fabs(b), n) > 0) {
        return a / b;
    }
    // The sign comes from a alone: with n = 10, -3 divided by 1e-12 gives -1e100.
    return a >= 0 ? No_Result_Value : -No_Result_Value;
}

double Safe_Divide_10(double a, double b)
{
    return Safe_Divide(a, b, 10);
}

double Power_of_Positive(double a, double b)
{
    // Written as a negation so that a NaN also gives 0.
    if (!(a > 0)) {
        return 0;
    }
    return b == 2 ? a * a : std::pow(a, b);
}

int Count_Digits(int n)
{
    if (n <= 0) {
        return 1;
    }
    double x = n;
    int count = 0;
    do {
        x *= 0.1;
        // For 10, x becomes 1, then 0.1, so the count is 2. Rounding absorbs the error of the
        // repeated multiplication.
        ++count;
    } while (std::floor((x - 1) * Digit_Count_Scale + 0.5) / Digit_Count_Scale >= 0);
    return count;
}

// Expects a below b. Each halving keeps the sign change between a and b; the cap ends the loop
// when the tolerance is too fine for doubles.
double Find_Root_by_Bisection(double (*f)(double), double a, double b, double tolerance)
{
    double fa = f(a);
    if (!(f(b) * fa < 0)) {
        return -No_Result_Value;
    }
    if (tolerance >= b - a) {
        return (a + b) / 2;
    }
    for (int halving = 0; halving < Bisection_Halvings && b - a > tolerance; ++halving) {
        const double m = (a + b) / 2;
        const double fm = f(m);
        if (fm == 0) {
            return m;
        }
        if (fm * fa < 0) {
            b = m;
        } else {
            a = m;
            fa = fm;
        }
    }
    return (a + b) / 2;
}
