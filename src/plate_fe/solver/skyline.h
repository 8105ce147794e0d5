#pragma once
// Symmetric stiffness matrix in active-column (skyline) storage and its LDL^T
// factorisation, after the active-column profile solver of Bathe and Wilson.
//
// Storage: column i (0-based) occupies Values[Diagonal_Address[i] .. Diagonal_Address[i+1]),
// first the diagonal K(i,i), then K(i-1,i), K(i-2,i), ... up to the topmost stored row.
// After Factorize_Skyline the diagonals hold D(i) and the entries above them the
// multipliers L(k,i) = U(k,i)/D(k).
//
// Three rules of this solver, kept by every form of the factorisation:
//  - a column whose diagonal is exactly 0 when it is reached is left out: it is not
//    reduced, its pivot is not tested, and its solution value comes out as 0;
//  - a pivot of 1e-15 or less (zero and negative included) counts as failed;
//  - a failed pivot does not stop the factorisation; the highest failed equation is reported.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

/// Pivots at or below this value count as failed.
inline constexpr double SKYLINE_PIVOT_LIMIT = 1e-15;

/// Marks a degree of freedom that has no equation (inactive node).
inline constexpr int NO_EQUATION = -1;

struct SKYLINE_MATRIX
{
    int Equation_Count = 0;
    std::vector<std::int64_t> Diagonal_Address; ///< Equation_Count + 1 entries
    std::vector<double> Values;

    std::int64_t Stored_Count() const { return Diagonal_Address.empty() ? 0 : Diagonal_Address.back(); }
    /// Number of stored entries above the diagonal of column i.
    int Height(int i) const { return int(Diagonal_Address[i + 1] - Diagonal_Address[i] - 1); }
};

/// Raises the column heights by one element's equation numbers (0-based, NO_EQUATION for none).
/// An element with an unnumbered degree of freedom takes no part; the caller skips it.
void Update_Column_Heights(std::vector<int>& heights, std::span<const int> equations);

/// Lays out the matrix from the column heights: every column from the second on stores at least
/// the entry above its diagonal (a height of 0 becomes 1). Values are left empty: the caller
/// obtains Stored_Count() words once it knows they fit.
/// Returns the largest column length (height + 1).
int Calc_Diagonal_Addresses(std::span<int> heights, SKYLINE_MATRIX& matrix);

/// Adds a symmetric element matrix, upper triangle packed row by row, into the matrix.
/// Degrees of freedom with NO_EQUATION are skipped.
void Assemble_Element_Matrix(SKYLINE_MATRIX& matrix, std::span<const double> row_packed,
                             std::span<const int> equations);

/// Positive support values are springs added to the diagonal; a negative value suppresses its
/// equation (row and column cleared, diagonal 0); zero does nothing.
void Apply_Diagonal_Supports(SKYLINE_MATRIX& matrix, std::span<const double> supports);

/// Sets OpenBLAS to one thread, once; the factorisations call it before their first kernel.
void Use_One_Blas_Thread();

/// LDL^T in place, in panels of columns with BLAS-3 kernels.
/// Returns the highest failed equation (1-based), 0 when every pivot passed or report is false.
int Factorize_Skyline(SKYLINE_MATRIX& matrix, bool report = true);

/// The same factorisation column by column (the reference form; slow for large systems).
int Factorize_Skyline_by_Columns(SKYLINE_MATRIX& matrix, bool report = true);

/// v := L^-1 v.
void Reduce_Skyline_Vector(const SKYLINE_MATRIX& matrix, std::span<double> v);

/// v := D^-1 v (a non-positive pivot multiplies instead, so a left-out equation gives 0), then v := L^-T v.
void Back_Substitute_Skyline(const SKYLINE_MATRIX& matrix, std::span<double> v);

/// Factorises (when factorise is true), then reduces and back-substitutes v in place whatever
/// the pivots. Returns the factorisation's failed equation (1-based) or 0.
int Solve_Skyline(SKYLINE_MATRIX& matrix, std::span<double> v, bool factorise = true);

/// The band form in which LAPACK's band Cholesky solves the matrix: the equations numbered backwards (equation j
/// becomes n-1-j) and stored as LAPACK's lower band of half-bandwidth kd, the largest column height. Entry (r, c),
/// c - kd <= r <= c, of the matrix lies at (n-1-c)(kd+1) + (c - r): the slot of a column holds its skyline column
/// (diagonal first, then upward), padded to kd + 1 words.
struct BAND_LAYOUT
{
    int Equation_Count = 0;
    int Half_Bandwidth = 0;

    std::size_t Slot(int column) const
    {
        return std::size_t(Equation_Count - 1 - column) * (std::size_t(Half_Bandwidth) + 1);
    }
    std::size_t Position(int row, int column) const { return Slot(column) + std::size_t(column - row); }
    std::size_t Stored_Count() const { return (std::size_t(Half_Bandwidth) + 1) * std::size_t(Equation_Count); }
};

/// The band form of the matrix's envelope.
BAND_LAYOUT Band_Layout(const SKYLINE_MATRIX& matrix);

/// Words a band copy of the matrix needs: Band_Layout(matrix).Stored_Count().
std::size_t Band_Stored_Count(const SKYLINE_MATRIX& matrix);

/// Solves K v = b by LAPACK's band Cholesky (dpbtrf and dpbtrs, lower form) on a matrix in band form, the fast road
/// of Solve_Skyline. Equations whose diagonal is exactly 0 are left out (their solution value is 0), as in the
/// column form. Returns true with v solved when every pivot of the Cholesky factor lies clearly above
/// SKYLINE_PIVOT_LIMIT. Otherwise (a failed pivot, or one near the limit) it returns false and leaves v as it was:
/// the caller builds the matrix again in skyline form and lets Solve_Skyline decide by its own rules. Either way
/// the band no longer holds the matrix.
bool Solve_Band_Cholesky(std::span<double> band, const BAND_LAYOUT& layout, std::span<double> v);

/// Solve_Band_Cholesky on a skyline matrix, turned into band form in place (its Values growing to
/// Band_Stored_Count() words); the matrix's values are then neither the matrix nor its LDL^T factor.
bool Solve_by_Band_Cholesky(SKYLINE_MATRIX& matrix, std::span<double> v);

/// Assemble_Element_Matrix on a matrix in band form.
void Assemble_Band_Element_Matrix(std::span<double> band, const BAND_LAYOUT& layout, std::span<const double> row_packed,
                                  std::span<const int> equations);

/// Check_Skyline_Diagonal on a matrix in band form.
void Check_Band_Diagonal(std::span<double> band, const BAND_LAYOUT& layout);

/// y := K x for the assembled (unfactorised) matrix.
void Multiply_Skyline(const SKYLINE_MATRIX& matrix, std::span<const double> x, std::span<double> y);

/// Stiffens near-zero diagonals before a factorisation: every diagonal whose magnitude is below
/// 1e-12 times the largest diagonal becomes 1e6 times the largest.
void Check_Skyline_Diagonal(SKYLINE_MATRIX& matrix);

/// The rule of Check_Skyline_Diagonal on diagonal(i), a reference to the diagonal of equation i, for any form.
template <class DIAGONAL>
void Stiffen_Small_Diagonals(int count, DIAGONAL&& diagonal)
{
    double largest = 0.0;
    for (int i = 0; i < count; ++i) {
        largest = std::max(largest, diagonal(i));
    }
    const double small = 1e-12 * largest;
    const double stiff = 1e6 * largest;
    for (int i = 0; i < count; ++i) {
        double& d = diagonal(i);
        if (std::fabs(d) < small) {
            d = stiff;
        }
    }
}
