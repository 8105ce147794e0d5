// The fast road of the skyline solve: LAPACK's band Cholesky on the matrix's envelope.
//
// A skyline column j holds K(j,j), K(j-1,j), K(j-2,j), ... from its diagonal upward. Numbered backwards
// (equation j becomes n-1-j), these are the entries of column n-1-j of the reordered matrix from its diagonal
// downward: exactly a column of LAPACK's lower band storage. So the matrix becomes a band in place by moving each
// column to a slot of kd+1 words (zero-padded below its last row) and reversing the order of the slots, with no
// element-by-element gather. The reordered system has the same solution, and dpbtrf("L") with dpbtrs solves it.
//
// The rules of the column form carry over: an equation whose diagonal is exactly 0 is decoupled (its row and
// column cleared, its diagonal 1, its right-hand side 0), so its solution is 0. LAPACK stops at the first pivot
// that is not positive, and its pivots (those of the reordered matrix) differ from the column form's by rounding
// and order; a factor stands only when every pivot lies far above SKYLINE_PIVOT_LIMIT. Otherwise the column form
// decides which pivot failed.

#include "plate_fe/solver/skyline.h"

#include <algorithm>
#include <cstring>

extern "C" {
void dpbtrf_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, int* info,
             std::size_t uplo_length);
void dpbtrs_(const char* uplo, const int* n, const int* kd, const int* nrhs, const double* ab, const int* ldab,
             double* b, const int* ldb, int* info, std::size_t uplo_length);
}

namespace {

/// A Cholesky pivot l_jj² (the column form's D(j)) up to this many times SKYLINE_PIVOT_LIMIT is left to the column
/// form. Plate pivots are of the order of the element stiffness (far above 1), so the column form runs only for a
/// system that is singular or nearly so.
constexpr double PIVOT_MARGIN = 1e6;

int Largest_Height(const SKYLINE_MATRIX& m)
{
    int highest = 0;
    for (int j = 0; j < m.Equation_Count; ++j) {
        highest = std::max(highest, m.Height(j));
    }
    return highest;
}

/// Clears the row and column of every equation whose diagonal is exactly 0 and sets its diagonal to 1; returns them.
std::vector<int> Decouple_Zero_Diagonals(std::span<double> band, const BAND_LAYOUT& layout)
{
    std::vector<int> left_out;
    const int n = layout.Equation_Count, kd = layout.Half_Bandwidth;
    for (int i = 0; i < n; ++i) {
        double* slot = band.data() + layout.Slot(i);
        if (slot[0] != 0.0) {
            continue;
        }
        left_out.push_back(i);
        std::fill(slot + 1, slot + kd + 1, 0.0);
        for (int c = i + 1; c <= std::min(n - 1, i + kd); ++c) {
            band[layout.Position(i, c)] = 0.0;
        }
        slot[0] = 1.0;
    }
    return left_out;
}

/// The skyline columns into slots of kd + 1 words, in reverse order: lower band storage of the matrix numbered
/// backwards. Each column moves to a slot at or behind its place, so the columns are moved from the last one back.
void Turn_into_Reversed_Band(SKYLINE_MATRIX& m, int kd)
{
    const std::size_t n = std::size_t(m.Equation_Count);
    const std::size_t ld = std::size_t(kd) + 1;
    m.Values.resize(std::max(m.Values.size(), ld * n));
    double* a = m.Values.data();
    for (std::size_t j = n; j-- > 0;) {
        const std::size_t length = std::size_t(m.Height(int(j))) + 1;
        double* slot = a + j * ld;
        std::memmove(slot, a + m.Diagonal_Address[j], length * sizeof(double));
        std::fill(slot + length, slot + ld, 0.0);
    }
    for (std::size_t j = 0; j < n / 2; ++j) {
        std::swap_ranges(a + j * ld, a + (j + 1) * ld, a + (n - 1 - j) * ld);
    }
}

bool Pivots_Clear_of_Limit(std::span<const double> band, const BAND_LAYOUT& layout)
{
    for (int j = 0; j < layout.Equation_Count; ++j) {
        const double l = band[layout.Slot(j)];
        if (l * l <= PIVOT_MARGIN * SKYLINE_PIVOT_LIMIT) {
            return false;
        }
    }
    return true;
}

} // namespace

BAND_LAYOUT Band_Layout(const SKYLINE_MATRIX& matrix)
{
    return {matrix.Equation_Count, Largest_Height(matrix)};
}

std::size_t Band_Stored_Count(const SKYLINE_MATRIX& matrix)
{
    return Band_Layout(matrix).Stored_Count();
}

bool Solve_Band_Cholesky(std::span<double> band, const BAND_LAYOUT& layout, std::span<double> v)
{
    const int n = layout.Equation_Count, kd = layout.Half_Bandwidth, ld = kd + 1;
    if (n == 0) {
        return true;
    }
    Use_One_Blas_Thread();
    const std::vector<int> left_out = Decouple_Zero_Diagonals(band, layout);
    int info = 0;
    dpbtrf_("L", &n, &kd, band.data(), &ld, &info, 1);
    if (info != 0 || !Pivots_Clear_of_Limit(band, layout)) {
        return false;
    }
    std::vector<double> reversed(v.rbegin(), v.rend());
    for (const int i : left_out) {
        reversed[std::size_t(n - 1 - i)] = 0.0;
    }
    constexpr int ONE_RIGHT_HAND_SIDE = 1;
    dpbtrs_("L", &n, &kd, &ONE_RIGHT_HAND_SIDE, band.data(), &ld, reversed.data(), &n, &info, 1);
    std::copy(reversed.rbegin(), reversed.rend(), v.begin());
    return true;
}

bool Solve_by_Band_Cholesky(SKYLINE_MATRIX& matrix, std::span<double> v)
{
    const BAND_LAYOUT layout = Band_Layout(matrix);
    Turn_into_Reversed_Band(matrix, layout.Half_Bandwidth);
    return Solve_Band_Cholesky(std::span<double>(matrix.Values.data(), layout.Stored_Count()), layout, v);
}
