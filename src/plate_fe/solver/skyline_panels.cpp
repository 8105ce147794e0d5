// The panel form of the skyline factorisation. Columns are taken in panels of
// a width that grows with the matrix's largest column height; each panel is gathered into a dense buffer that spans the
// rows from the topmost stored entry of its columns down to its last diagonal. The rows above the panel's diagonal
// block are finished by one triangular solve against the unit triangle of the factor in those rows, the diagonal block
// by one matrix product, and the few columns inside the panel by the column rule. Every rule of the column form holds:
// a column whose diagonal is exactly zero when reached is left out (its stored values stay as they were), a multiplier
// of a zero pivot is zero, and the highest failed pivot is reported.

#include "plate_fe/solver/skyline.h"

#include <algorithm>
#include <cblas.h>

namespace {

/// Panel width and the column blocks of the diagonal-block update. Narrow profiles take narrow
/// panels: the update of the diagonal block grows with the width, the triangular solve with the
/// height. Measured against the band Cholesky of LAPACK on plate matrices.
struct PANEL_SHAPE
{
    int Width, Update_Block;
};
constexpr int WIDE_PROFILE_HEIGHT = 256;
constexpr PANEL_SHAPE NARROW_PANELS = {24, 4};
constexpr PANEL_SHAPE WIDE_PANELS = {64, 16};

struct PANEL_WORK
{
    std::vector<double> Panel;    ///< rows r0..j1-1 by the panel's columns, column-major
    std::vector<double> Triangle; ///< unit upper factor of rows r0..j0-1
    std::vector<double> Scaled;   ///< D^-1 U of the rows above the diagonal block
    std::vector<double> Inverse_Pivots;
    std::vector<int> First_Row; ///< per panel column: its first stored row, relative to r0
    int Update_Block = WIDE_PANELS.Update_Block;
};

int Top_Row(const SKYLINE_MATRIX& m, int column)
{
    return column - m.Height(column);
}

double Pivot(const SKYLINE_MATRIX& m, int column)
{
    return m.Values[std::size_t(m.Diagonal_Address[column])];
}

double Multiplier_Scale(double pivot)
{
    return pivot != 0.0 ? 1.0 / pivot : 0.0; // a zero pivot's multipliers are zero
}

/// A column whose diagonal is exactly zero is left out: it enters the panel as zeros.
void Gather_Panel(const SKYLINE_MATRIX& m, int r0, int j0, int j1, std::vector<double>& panel,
                  std::vector<char>& left_out)
{
    const int rows = j1 - r0;
    panel.assign(std::size_t(rows) * std::size_t(j1 - j0), 0.0);
    for (int j = j0; j < j1; ++j) {
        left_out[j - j0] = Pivot(m, j) == 0.0;
        if (left_out[j - j0]) {
            continue;
        }
        double* column = panel.data() + std::size_t(j - j0) * rows;
        const double* source = m.Values.data() + m.Diagonal_Address[j];
        for (int r = Top_Row(m, j); r <= j; ++r) {
            column[r - r0] = source[j - r];
        }
    }
}

/// The multipliers L(k,r), r0 <= k < r < j0, as a dense unit upper triangle. Columns with a zero
/// pivot contribute nothing: their row of U is discarded anyway.
void Gather_Triangle(const SKYLINE_MATRIX& m, int r0, int j0, std::vector<double>& triangle)
{
    const int rows = j0 - r0;
    triangle.resize(std::size_t(rows) * rows); // the part below the diagonal is never read
    for (int r = r0; r < j0; ++r) {
        double* column = triangle.data() + std::size_t(r - r0) * rows;
        const int top = Pivot(m, r) == 0.0 ? r : std::max(Top_Row(m, r), r0);
        std::fill(column, column + (top - r0), 0.0);
        const double* source = m.Values.data() + m.Diagonal_Address[r] + (r - top);
        for (int k = top; k < r; ++k) {
            column[k - r0] = *source--;
        }
    }
}

/// c -= a^T b on the upper block triangle of the width x width result only (the lower part
/// of a diagonal block is never read), in column blocks of update_block. first_row, when
/// given, holds for each column of b the first row that may be non-zero: the product skips
/// the rows above it.

void Reduce_Upper_Block_Triangle(const double* a, int lda, const double* b, int ldb, double* c, int ldc, int width,
                                 int depth, const int* first_row, int update_block)
{
    for (int c0 = 0; c0 < width; c0 += update_block) {
        const int columns = std::min(update_block, width - c0);
        const int d0 =
            first_row != nullptr ? std::min(*std::min_element(first_row + c0, first_row + c0 + columns), depth) : 0;
        if (d0 == depth) {
            continue;
        }
        cblas_dgemm(CblasColMajor, CblasTrans, CblasNoTrans, c0 + columns, columns, depth - d0, -1.0, a + d0, lda,
                    b + std::size_t(c0) * ldb + d0, ldb, 1.0, c + std::size_t(c0) * ldc, ldc);
    }
}

/// Rows of the triangular solve done by one small solve; the rows below reach it by a matrix
/// product, which runs far faster than the triangular kernel.
constexpr int SOLVE_BLOCK = 64;

/// x := T^-T x for a unit upper triangle T (n x n) and width right-hand sides whose column c
/// is zero above first_row[c] (and stays so).
void Solve_Unit_Upper_Transposed(const double* t, int ldt, int n, double* x, int ldx, int width, const int* first_row)
{
    for (int k0 = 0; k0 < n; k0 += SOLVE_BLOCK) {
        const int rows = std::min(SOLVE_BLOCK, n - k0);
        int columns = 0, d0 = k0;
        for (int c = 0; c < width; ++c) {
            if (first_row[c] < k0 + rows) {
                columns = c + 1;
                d0 = std::min(d0, first_row[c]);
            }
        }
        if (columns == 0) {
            continue;
        }
        if (k0 > d0) {
            cblas_dgemm(CblasColMajor, CblasTrans, CblasNoTrans, rows, columns, k0 - d0, -1.0,
                        t + std::size_t(k0) * ldt + d0, ldt, x + d0, ldx, 1.0, x + k0, ldx);
        }
        cblas_dtrsm(CblasColMajor, CblasLeft, CblasUpper, CblasTrans, CblasUnit, rows, columns, 1.0,
                    t + std::size_t(k0) * ldt + k0, ldt, x + k0, ldx);
    }
}

/// Rows above the diagonal block: U by the triangular solve, then L = D^-1 U, and the
/// diagonal block reduced by L^T U.
void Reduce_by_Earlier_Rows(const SKYLINE_MATRIX& m, int r0, int j0, int width, PANEL_WORK& work)
{
    const int above = j0 - r0;
    const int rows = above + width;
    Gather_Triangle(m, r0, j0, work.Triangle);
    double* panel = work.Panel.data();
    work.First_Row.resize(std::size_t(width));
    for (int c = 0; c < width; ++c) {
        work.First_Row[c] = Pivot(m, j0 + c) == 0.0 ? above : std::min(Top_Row(m, j0 + c) - r0, above);
    }
    Solve_Unit_Upper_Transposed(work.Triangle.data(), above, above, panel, rows, width, work.First_Row.data());
    work.Scaled.resize(std::size_t(above) * width);
    work.Inverse_Pivots.resize(std::size_t(above));
    for (int r = r0; r < j0; ++r) {
        work.Inverse_Pivots[r - r0] = Multiplier_Scale(Pivot(m, r));
    }
    for (int c = 0; c < width; ++c) {
        const double* from = panel + std::size_t(c) * rows;
        double* to = work.Scaled.data() + std::size_t(c) * above;
        for (int r = 0; r < above; ++r) {
            to[r] = from[r] * work.Inverse_Pivots[r];
        }
    }
    Reduce_Upper_Block_Triangle(work.Scaled.data(), above, panel, rows, panel + above, rows, width, above,
                                work.First_Row.data(), work.Update_Block);
    for (int c = 0; c < width; ++c) {
        std::copy_n(work.Scaled.data() + std::size_t(c) * above, above, panel + std::size_t(c) * rows);
    }
}

/// Columns up to this many are factorised by the column rule; wider blocks are split in two.
constexpr int COLUMN_RULE_WIDTH = 16;

/// The column rule on a dense block (column-major, leading dimension ld); returns the highest
/// failed equation (1-based) or 0.
int Factorize_by_Column_Rule(double* a, int ld, int n, const char* left_out, int first_equation, bool report)
{
    auto at = [&](int row, int column) -> double& { return a[std::size_t(column) * ld + row]; };
    int failed = 0;
    for (int c = 0; c < n; ++c) {
        if (left_out[c]) {
            continue;
        }
        for (int i = 1; i < c; ++i) {
            double sum = 0.0;
            for (int k = 0; k < i; ++k) {
                sum += at(k, i) * at(k, c);
            }
            at(i, c) -= sum;
        }
        double b = 0.0;
        for (int i = 0; i < c; ++i) {
            const double f = at(i, c) * Multiplier_Scale(at(i, i));
            b += f * at(i, c);
            at(i, c) = f;
        }
        at(c, c) -= b;
        if (report && at(c, c) <= SKYLINE_PIVOT_LIMIT) {
            failed = first_equation + c + 1;
        }
    }
    return failed;
}

/// LDL^T of a dense block in place by halves: the first half, then the coupling rows by a
/// triangular solve, the second half reduced by a matrix product, then the second half.
int Factorize_Dense_Block(double* a, int ld, int n, const char* left_out, int first_equation, bool report,
                          int update_block, std::vector<double>& scaled)
{
    if (n <= COLUMN_RULE_WIDTH) {
        return Factorize_by_Column_Rule(a, ld, n, left_out, first_equation, report);
    }
    const int n1 = (n / 2 + 7) / 8 * 8;
    const int n2 = n - n1;
    int failed = Factorize_Dense_Block(a, ld, n1, left_out, first_equation, report, update_block, scaled);
    double* u12 = a + std::size_t(n1) * ld;
    double* a22 = u12 + n1;
    cblas_dtrsm(CblasColMajor, CblasLeft, CblasUpper, CblasTrans, CblasUnit, n1, n2, 1.0, a, ld, u12, ld);
    scaled.resize(std::size_t(n1) * n2);
    for (int c = 0; c < n2; ++c) {
        for (int r = 0; r < n1; ++r) {
            scaled[std::size_t(c) * n1 + r] =
                u12[std::size_t(c) * ld + r] * Multiplier_Scale(a[std::size_t(r) * ld + r]);
        }
    }
    Reduce_Upper_Block_Triangle(scaled.data(), n1, u12, ld, a22, ld, n2, n1, nullptr, update_block);
    for (int c = 0; c < n2; ++c) {
        std::copy_n(scaled.data() + std::size_t(c) * n1, n1, u12 + std::size_t(c) * ld);
    }
    std::vector<double> inner;
    const int second =
        Factorize_Dense_Block(a22, ld, n2, left_out + n1, first_equation + n1, report, update_block, inner);
    return std::max(failed, second);
}

/// The diagonal block of the panel; returns the highest failed equation (1-based) or 0.
int Factorize_Diagonal_Block(int r0, int j0, int width, PANEL_WORK& work, const std::vector<char>& left_out,
                             bool report)
{
    const int above = j0 - r0;
    const int rows = above + width;
    return Factorize_Dense_Block(work.Panel.data() + above, rows, width, left_out.data(), j0, report, work.Update_Block,
                                 work.Scaled);
}

void Scatter_Panel(SKYLINE_MATRIX& m, int r0, int j0, int j1, const std::vector<double>& panel,
                   const std::vector<char>& left_out)
{
    const int rows = j1 - r0;
    for (int j = j0; j < j1; ++j) {
        if (left_out[j - j0]) {
            continue; // a left-out column keeps its stored values
        }
        const double* column = panel.data() + std::size_t(j - j0) * rows;
        double* target = m.Values.data() + m.Diagonal_Address[j];
        for (int r = Top_Row(m, j); r <= j; ++r) {
            target[j - r] = column[r - r0];
        }
    }
}

} // namespace

void Use_One_Blas_Thread()
{
    static const bool once = [] {
        openblas_set_num_threads(1);
        return true;
    }();
    (void)once;
}

int Factorize_Skyline(SKYLINE_MATRIX& matrix, bool report)
{
    Use_One_Blas_Thread();
    int highest = 0;
    for (int j = 0; j < matrix.Equation_Count; ++j) {
        highest = std::max(highest, matrix.Height(j));
    }
    const PANEL_SHAPE shape = highest < WIDE_PROFILE_HEIGHT ? NARROW_PANELS : WIDE_PANELS;
    PANEL_WORK work;
    work.Update_Block = shape.Update_Block;
    std::vector<char> left_out(shape.Width);
    int failed = 0;
    for (int j0 = 0; j0 < matrix.Equation_Count; j0 += shape.Width) {
        const int j1 = std::min(matrix.Equation_Count, j0 + shape.Width);
        int r0 = j0;
        for (int j = j0; j < j1; ++j) {
            r0 = std::min(r0, Top_Row(matrix, j));
        }
        Gather_Panel(matrix, r0, j0, j1, work.Panel, left_out);
        if (r0 < j0) {
            Reduce_by_Earlier_Rows(matrix, r0, j0, j1 - j0, work);
        }
        const int panel_failed = Factorize_Diagonal_Block(r0, j0, j1 - j0, work, left_out, report);
        failed = std::max(failed, panel_failed);
        Scatter_Panel(matrix, r0, j0, j1, work.Panel, left_out);
    }
    return failed;
}
