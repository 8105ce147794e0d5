#include "base/interpolation.h"

#include "base/counted_memory.h"
#include "base/index_sort.h"
#include "base/rounding.h"

#include <cmath>

namespace {

/// Distances below this are no distances in tables.
constexpr double Table_Tolerance = 0.00001;
/// Sample xs equal at this many decimals count as one x.
constexpr int Sample_Decimals = 4;

/// The two rows (or columns) between which x lies, found in a sequence of count coordinates.
struct INTERVAL
{
    int first = 0;
    int second = 0;
};

template <typename COORDINATE>
INTERVAL Find_Interval(COORDINATE coordinate, int count, double x, int extrapolate)
{
    const bool ascending = coordinate(count - 1) > coordinate(0);
    const auto beyond = [ascending](double value, double bound) { return ascending ? value > bound : value < bound; };
    const int last = count - 1;
    int f = 0;
    while (f + 1 < last && beyond(x, coordinate(f + 1))) {
        ++f;
    }
    if (extrapolate == 0) {
        const double margin = ascending ? Table_Tolerance : -Table_Tolerance;
        if (beyond(x, coordinate(last) + margin)) {
            return {last, last};
        }
        if (beyond(coordinate(0) - margin, x)) {
            return {0, 0};
        }
    }
    return {f, f + 1};
}

/// The straight line through (x1, y1) and (x2, y2) at x, with the table rules for equal ys and equal xs.
double Interpolate_between(double x1, double y1, double x2, double y2, double x)
{
    if (std::fabs(y2 - y1) < Table_Tolerance) {
        return y1;
    }
    if (x1 != x2) {
        return y1 + (y2 - y1) / (x2 - x1) * (x - x1);
    }
    return x >= 0 ? No_Result_Value : -No_Result_Value;
}

} // namespace

double Interpolate_in_Table(const double* table, int rows, int stride, double x, int x_column, int y_column,
                            int extrapolate)
{
    if (table == nullptr || rows < 1) {
        return 0;
    }
    const auto at = [table, stride](int row, int column) { return table[static_cast<long>(row) * stride + column]; };
    if (rows == 1) {
        return at(0, y_column);
    }
    const INTERVAL interval =
        Find_Interval([&at, x_column](int row) { return at(row, x_column); }, rows, x, extrapolate);
    return Interpolate_between(at(interval.first, x_column), at(interval.first, y_column),
                               at(interval.second, x_column), at(interval.second, y_column), x);
}

double Interpolate_in_Table_2D(const double* table, int rows, int columns, double row_coordinate,
                               double column_coordinate, int extrapolate)
{
    if (table == nullptr || rows < 1 || columns < 1) {
        return 0;
    }
    const int stride = columns + 1;
    const double* value_rows = table + stride;
    const auto column_value = [&](int column) {
        return Interpolate_in_Table(value_rows, rows, stride, row_coordinate, 0, column + 1, extrapolate);
    };
    if (columns == 1) {
        return column_value(0);
    }
    const auto coordinate = [table](int column) { return table[column + 1]; };
    const INTERVAL interval = Find_Interval(coordinate, columns, column_coordinate, extrapolate);
    return Interpolate_between(coordinate(interval.first), column_value(interval.first), coordinate(interval.second),
                               column_value(interval.second), column_coordinate);
}

double Interpolate_Sorted_Samples(int n, const double* xs, const double* ys, double x)
{
    if (n < 1 || xs == nullptr || ys == nullptr) {
        return 0;
    }
    if (n == 1) {
        return ys[0];
    }
    auto* index = static_cast<int*>(Alloc_Counted(static_cast<std::size_t>(n) * sizeof(int)));
    Sort_Index_Ascending(xs, index, n);
    for (int i = 0; i + 1 < n; ++i) {
        if (Round_to_Decimals(std::fabs(xs[index[i]] - xs[index[i + 1]]), Sample_Decimals) == 0 &&
            index[i] > index[i + 1]) {
            std::swap(index[i], index[i + 1]);
        }
    }
    int first = 0;
    if (x > xs[index[0]]) {
        first = n - 2;
        for (int i = 0; i + 1 < n; ++i) {
            if (x >= xs[index[i]] && x <= xs[index[i + 1]]) {
                first = i;
                break;
            }
        }
    }
    const int a = index[first];
    const int b = index[first + 1];
    Free_Counted(index);
    if (xs[a] != xs[b]) {
        return ys[a] + (ys[b] - ys[a]) / (xs[b] - xs[a]) * (x - xs[a]);
    }
    if (ys[a] == ys[b]) {
        return ys[b];
    }
    return x >= 0 ? No_Result_Value : -No_Result_Value;
}
