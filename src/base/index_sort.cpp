#include "base/index_sort.h"

#include "base/counted_memory.h"
#include "base/rounding.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <type_traits>
#include <utility>

namespace {

constexpr double Equal_Tolerance = 0.00001;

/// A strict weak order of doubles: by value, NaNs after every number.
bool Less_Double(double a, double b)
{
    return !std::isnan(a) && (std::isnan(b) || a < b);
}

/// Ascending or descending by value; NaNs stay last either way.
bool Before(double a, double b, int ascending)
{
    if (ascending != 0) {
        return Less_Double(a, b);
    }
    return !std::isnan(a) && (std::isnan(b) || a > b);
}

template <typename VALUE>
void Sort_Index(int n, const VALUE* values, int* index, int ascending)
{
    if (n < 1 || values == nullptr || index == nullptr) {
        return;
    }
    std::iota(index, index + n, 0);
    std::stable_sort(index, index + n, [values, ascending](int a, int b) {
        if constexpr (std::is_floating_point_v<VALUE>) {
            return Before(values[a], values[b], ascending);
        } else {
            return ascending != 0 ? values[a] < values[b] : values[a] > values[b];
        }
    });
}

bool Equal_at_Decimals(double a, double b, int decimals)
{
    return Round_to_Decimals(std::fabs(a - b), decimals) == 0;
}

/// Orders the companions of one run of equal keys ascending.
void Order_Run_by_Companions(int* first, int* last, const double* companions)
{
    std::stable_sort(first, last, [companions](int a, int b) { return Less_Double(companions[a], companions[b]); });
}

/// The tie step: each run of neighbours equal at the decimals is ordered by its companions. The next run starts at
/// the last position of a reordered run (its new last key may join the following ones) or behind a single one.
void Order_Ties(int n, int* index, const double* keys, const double* companions, int decimals)
{
    int start = 0;
    while (start < n - 1) {
        int end = start;
        while (end + 1 < n && Equal_at_Decimals(keys[index[end]], keys[index[end + 1]], decimals)) {
            ++end;
        }
        if (end > start) {
            Order_Run_by_Companions(index + start, index + end + 1, companions);
            start = end;
        } else {
            ++start;
        }
    }
}

} // namespace

void Sort_Index_Ascending(const double* values, int* index, int n)
{
    Sort_Index(n, values, index, 1);
}

void Sort_Index_by_Doubles(int n, const double* values, int* index, int ascending)
{
    Sort_Index(n, values, index, ascending);
}

void Sort_Index_by_Ints(int n, const int* values, int* index, int ascending)
{
    Sort_Index(n, values, index, ascending);
}

void Sort_Doubles(int n, double* values, int ascending)
{
    if (n < 1 || values == nullptr) {
        return;
    }
    std::stable_sort(values, values + n, [ascending](double a, double b) { return Before(a, b, ascending); });
}

int Sort_Unique_Doubles(int n, double* values, int ascending, int decimals)
{
    if (n < 1 || values == nullptr) {
        return 0;
    }
    const std::size_t bytes = static_cast<std::size_t>(n) * sizeof(double);
    auto* sorted = static_cast<double*>(Alloc_Counted(bytes));
    std::memcpy(sorted, values, bytes);
    Sort_Doubles(n, sorted, ascending);
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        if (i == 0 || !Equal_at_Decimals(sorted[i], sorted[i - 1], decimals)) {
            values[kept++] = sorted[i];
        }
    }
    Free_Counted(sorted);
    return kept;
}

void Sort_Pairs_by_Key(int n, double* keys, int ascending, double* companions, int tie_flag, int decimals)
{
    if (n < 1 || keys == nullptr || companions == nullptr) {
        return;
    }
    const std::size_t bytes = static_cast<std::size_t>(n) * sizeof(double);
    auto* key_copy = static_cast<double*>(Alloc_Counted(bytes));
    auto* companion_copy = static_cast<double*>(Alloc_Counted(bytes));
    auto* index = static_cast<int*>(Alloc_Counted(static_cast<std::size_t>(n) * sizeof(int)));
    std::memcpy(key_copy, keys, bytes);
    std::memcpy(companion_copy, companions, bytes);
    Sort_Index(n, key_copy, index, ascending);
    if (tie_flag > 0 && n > 1) {
        Order_Ties(n, index, key_copy, companion_copy, decimals);
    }
    for (int i = 0; i < n; ++i) {
        keys[i] = key_copy[index[i]];
        companions[i] = companion_copy[index[i]];
    }
    Free_Counted(index);
    Free_Counted(companion_copy);
    Free_Counted(key_copy);
}

int Find_Extreme_Index(int n, const double* values, int want_largest)
{
    if (n < 2 || values == nullptr) {
        return 0;
    }
    int best = 0;
    for (int i = 1; i < n; ++i) {
        if (want_largest != 0 ? values[i] > values[best] : values[i] < values[best]) {
            best = i;
        }
    }
    return best;
}

void Swap_Double_Values(double* a, double* b)
{
    std::swap(*a, *b);
}

void Swap_Float_Values(float* a, float* b)
{
    std::swap(*a, *b);
}

int Compare_Doubles_with_Tolerance(double a, double b)
{
    const double difference = a - b;
    if (difference > -Equal_Tolerance && difference < Equal_Tolerance) {
        return 0;
    }
    return difference < 0 ? -1 : 1;
}
