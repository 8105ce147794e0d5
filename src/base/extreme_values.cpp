/*
 * Finds the extremes of an array in one pass: the four finders run the same Scan and return one
 * field of its record, which Get_Last_Extremes hands out until the next scan.
 */
#include "base/extreme_values.h"

namespace {

LAST_EXTREMES Last_Extremes;

const LAST_EXTREMES& Scan(int n, const double* values)
{
    Last_Extremes = LAST_EXTREMES{};
    for (int i = 0; values != nullptr && i < n; ++i) {
        // The first value is taken unconditionally, so a lone -2e100 still replaces the starting
        // -1e100.
        if (i == 0 || values[i] > Last_Extremes.largest) {
            Last_Extremes.largest = values[i];
            Last_Extremes.largest_index = i;
        }
        if (i == 0 || values[i] < Last_Extremes.smallest) {
            Last_Extremes.smallest = values[i];
            Last_Extremes.smallest_index = i;
        }
    }
    return Last_Extremes;
}

} // namespace

LAST_EXTREMES Get_Last_Extremes()
{
    return Last_Extremes;
}

double Find_Max_Value(int n, const double* values)
{
    return Scan(n, values).largest;
}

double Find_Min_Value(int n, const double* values)
{
    return Scan(n, values).smallest;
}

int Find_Max_Index(int n, const double* values)
{
    return Scan(n, values).largest_index;
}

int Find_Min_Index(int n, const double* values)
{
    return Scan(n, values).smallest_index;
}
