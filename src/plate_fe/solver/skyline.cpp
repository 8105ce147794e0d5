/*
 * Builds and solves a symmetric system in skyline storage, and does assembly and diagonal
 * stiffening for the band form too. Column heights gathered from the elements become diagonal
 * addresses; the caller then sizes Values, adds element matrices and supports, and solves.
 * Factorisation overwrites the matrix in place, so Multiply_Skyline and further assembly belong
 * before it, reduction and back-substitution after it. The two forms share one assembly loop and
 * one stiffening rule, and differ in the function that locates an entry.
 */
#include "plate_fe/solver/skyline.h"

#include <algorithm>
#include <cmath>

void Update_Column_Heights(std::vector<int>& heights, std::span<const int> equations)
{
    if (equations.empty()) {
        return;
    }
    const int smallest = *std::min_element(equations.begin(), equations.end());
    // Equations {3, 7, 5} have smallest 3, so column 7 must reach up at least 4 rows and column 5
    // at least 2.
    for (const int e : equations) {
        heights[e] = std::max(heights[e], e - smallest);
    }
}

int Calc_Diagonal_Addresses(std::span<int> heights, SKYLINE_MATRIX& matrix)
{
    const int n = int(heights.size());
    matrix.Equation_Count = n;
    matrix.Diagonal_Address.assign(n + 1, 0);
    int longest = 0;
    // Heights {0, 0, 2} become {0, 1, 2}, giving addresses {0, 1, 3, 6} and a return value of 3.
    for (int i = 0; i < n; ++i) {
        if (i > 0 && heights[i] == 0) {
            heights[i] = 1; // every column from the second on stores the entry above its diagonal
        }
        if (i == 0) {
            heights[0] = 0;
        }
        longest = std::max(longest, heights[i]);
        matrix.Diagonal_Address[i + 1] = matrix.Diagonal_Address[i] + heights[i] + 1;
    }
    matrix.Values.clear();
    return longest + 1;
}

namespace {

/// Adds a symmetric element matrix, upper triangle packed row by row, at position(row, column), row <= column.
template <class POSITION>
void Assemble_at(std::span<double> values, std::span<const double> row_packed, std::span<const int> equations,
                 POSITION&& position)
{
    const int nd = int(equations.size());
    int at = 0;
    for (int i = 0; i < nd; ++i) {
        // The packed index advances in the loop header, so a skipped pair still consumes its
        // entry.
        for (int j = i; j < nd; ++j, ++at) {
            const int ii = equations[i];
            const int jj = equations[j];
            if (ii == NO_EQUATION || jj == NO_EQUATION) {
                continue;
            }
            // Equation numbers need not ascend with the element's local order; swapping them to
            // row <= column keeps the target in the stored triangle.
            values[position(std::min(ii, jj), std::max(ii, jj))] += row_packed[at];
        }
    }
}

} // namespace

void Assemble_Element_Matrix(SKYLINE_MATRIX& matrix, std::span<const double> row_packed, std::span<const int> equations)
{
    // Values must already hold Stored_Count() words, since Calc_Diagonal_Addresses leaves it
    // empty.
    Assemble_at(matrix.Values, row_packed, equations,
                [&](int row, int column) { return std::size_t(matrix.Diagonal_Address[column] + column - row); });
}

void Assemble_Band_Element_Matrix(std::span<double> band, const BAND_LAYOUT& layout, std::span<const double> row_packed,
                                  std::span<const int> equations)
{
    Assemble_at(band, row_packed, equations, [&](int row, int column) { return layout.Position(row, column); });
}

void Apply_Diagonal_Supports(SKYLINE_MATRIX& matrix, std::span<const double> supports)
{
    const int n = std::min(matrix.Equation_Count, int(supports.size()));
    for (int i = 0; i < n; ++i) {
        if (supports[i] > 0.0) {
            matrix.Values[std::size_t(matrix.Diagonal_Address[i])] += supports[i];
        } else if (supports[i] < 0.0) {
            std::fill(matrix.Values.begin() + matrix.Diagonal_Address[i],
                      matrix.Values.begin() + matrix.Diagonal_Address[i + 1], 0.0);
            // The rest of row i lies in later columns, k - i places past their diagonals, and
            // exists just where the column reaches that high.
            for (int k = i + 1; k < n; ++k) {
                if (matrix.Height(k) >= k - i) {
                    matrix.Values[std::size_t(matrix.Diagonal_Address[k] + k - i)] = 0.0;
                }
            }
        }
    }
}

int Factorize_Skyline_by_Columns(SKYLINE_MATRIX& matrix, bool report)
{
    double* a = matrix.Values.data();
    const std::int64_t* maxa = matrix.Diagonal_Address.data();
    int failed = 0;
    for (int n = 0; n < matrix.Equation_Count; ++n) {
        // Column n is changed only in its own turn, so this tests the diagonal as assembled, not a
        // reduced pivot.
        if (a[maxa[n]] == 0.0) {
            continue; // left out of the system
        }
        const std::int64_t kl = maxa[n] + 1;
        const std::int64_t ku = maxa[n + 1] - 1;
        const std::int64_t kh = ku - kl;
        if (kh > 0) {
            // U(k,n) for the rows below the topmost, from the top down.
            std::int64_t klt = ku - 1;
            int ic = 1;
            // The topmost row has nothing to subtract, so the loop starts one below it. For n = 5
            // with height 3 (rows 2 to 4), kh is 2 and k starts at 3, where ic = 1 counts the
            // single entry above it.
            for (int k = n - int(kh); k < n; ++k, --klt, ++ic) {
                const int nd = int(maxa[k + 1] - maxa[k] - 1);
                if (nd > 0) {
                    const int count = std::min(ic, nd);
                    double sum = 0.0;
                    for (int l = 1; l <= count; ++l) {
                        sum += a[maxa[k] + l] * a[klt + l];
                    }
                    a[klt] -= sum;
                }
            }
        }
        // Division by the pivots waits until the whole column is reduced, because the sums above
        // pair finished multipliers of column k with undivided U values of column n. A height of 1
        // gives kh = 0 and needs just this step.
        if (kh >= 0) {
            double b = 0.0;
            int k = n - 1;
            for (std::int64_t kk = kl; kk <= ku; ++kk, --k) {
                const double d = a[maxa[k]];
                if (d != 0.0) {
                    const double f = a[kk] / d;
                    b += f * a[kk];
                    a[kk] = f;
                } else {
                    // Zeroing the multiplier also discards whatever the unreduced entries of a
                    // left-out column k put into this row.
                    a[kk] = 0.0;
                }
            }
            a[maxa[n]] -= b;
        }
        if (report && a[maxa[n]] <= SKYLINE_PIVOT_LIMIT) {
            failed = n + 1;
        }
    }
    return failed;
}

void Reduce_Skyline_Vector(const SKYLINE_MATRIX& matrix, std::span<double> v)
{
    const double* a = matrix.Values.data();
    const std::int64_t* maxa = matrix.Diagonal_Address.data();
    for (int n = 1; n < matrix.Equation_Count; ++n) {
        double sum = 0.0;
        int k = n - 1;
        for (std::int64_t kk = maxa[n] + 1; kk < maxa[n + 1]; ++kk, --k) {
            // A left-out column still holds unreduced entries, but the value they give v[n] is
            // multiplied by its zero pivot in Back_Substitute_Skyline, and its multipliers in
            // later columns are zero.
            sum += a[kk] * v[k];
        }
        v[n] -= sum;
    }
}

void Back_Substitute_Skyline(const SKYLINE_MATRIX& matrix, std::span<double> v)
{
    const double* a = matrix.Values.data();
    const std::int64_t* maxa = matrix.Diagonal_Address.data();
    for (int n = 0; n < matrix.Equation_Count; ++n) {
        const double d = a[maxa[n]];
        v[n] = d > 0.0 ? v[n] * (1.0 / d) : v[n] * d;
    }
    // Going from the last equation down, v[n] is final when its column is reached, so it can be
    // taken out of the rows above at once.
    for (int n = matrix.Equation_Count - 1; n >= 1; --n) {
        const double vn = v[n];
        int k = n - 1;
        for (std::int64_t kk = maxa[n] + 1; kk < maxa[n + 1]; ++kk, --k) {
            v[k] -= a[kk] * vn;
        }
    }
}

int Solve_Skyline(SKYLINE_MATRIX& matrix, std::span<double> v, bool factorise)
{
    // With factorise false the matrix must already hold its factor, and the returned 0 says
    // nothing about the earlier pivots.
    const int failed = factorise ? Factorize_Skyline(matrix, true) : 0;
    Reduce_Skyline_Vector(matrix, v);
    Back_Substitute_Skyline(matrix, v);
    return failed;
}

void Multiply_Skyline(const SKYLINE_MATRIX& matrix, std::span<const double> x, std::span<double> y)
{
    const double* a = matrix.Values.data();
    const std::int64_t* maxa = matrix.Diagonal_Address.data();
    // y is cleared before x is read, so the two must not overlap.
    std::fill(y.begin(), y.end(), 0.0);
    for (int i = 0; i < matrix.Equation_Count; ++i) {
        const double xi = x[i];
        double lower = 0.0;
        y[i] += a[maxa[i]] * xi;
        int k = i - 1;
        for (std::int64_t kk = maxa[i] + 1; kk < maxa[i + 1]; ++kk, --k) {
            y[k] += a[kk] * xi;    // upper part
            lower += a[kk] * x[k]; // mirrored lower part
        }
        y[i] += lower;
    }
}

void Check_Skyline_Diagonal(SKYLINE_MATRIX& matrix)
{
    // A zero diagonal counts as small if the largest is positive, so an equation suppressed by
    // Apply_Diagonal_Supports is no longer left out after this call.
    Stiffen_Small_Diagonals(matrix.Equation_Count,
                            [&](int i) -> double& { return matrix.Values[std::size_t(matrix.Diagonal_Address[i])]; });
}

void Check_Band_Diagonal(std::span<double> band, const BAND_LAYOUT& layout)
{
    // Slots run backwards: with 4 equations and half-bandwidth 2, the diagonal of equation 3 is at
    // 0 and that of equation 0 at 9.
    Stiffen_Small_Diagonals(layout.Equation_Count, [&](int i) -> double& { return band[layout.Slot(i)]; });
}
