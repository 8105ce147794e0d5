/*
 * Compares annex reals by their absolute difference; arrays stop at the first mismatch, and n = 0
 * counts as equal.
 */
#include "standards/annex/nad_compare.h"

#include <cmath>

bool Same_NAD_Value(double a, double b)
{
    return std::fabs(a - b) <= NAD_Value_Tolerance;
}

bool Same_NAD_Values(const double* a, const double* b, int n)
{
    for (int i = 0; i < n; ++i) {
        if (!Same_NAD_Value(a[i], b[i])) {
            return false;
        }
    }
    return true;
}
