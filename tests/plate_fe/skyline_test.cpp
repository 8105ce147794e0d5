// The panel factorisation and the band Cholesky against the column form on skyline matrices with the solver's
// special rules: left-out zero diagonals, failed pivots, suppressed equations.

#include "plate_fe/solver/skyline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>

namespace {

/// A random symmetric skyline matrix with heights up to max_height, diagonally dominant.
SKYLINE_MATRIX Random_Matrix(int n, int max_height, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> height(0, max_height);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    std::vector<int> heights(n);
    for (int i = 0; i < n; ++i) {
        heights[i] = std::min(i, height(random));
    }
    SKYLINE_MATRIX m;
    Calc_Diagonal_Addresses(heights, m);
    m.Values.assign(std::size_t(m.Stored_Count()), 0.0);
    for (int i = 0; i < n; ++i) {
        m.Values[std::size_t(m.Diagonal_Address[i])] = 2.0 * max_height + 1.0;
        for (int k = 1; k <= m.Height(i); ++k) {
            m.Values[std::size_t(m.Diagonal_Address[i] + k)] = value(random);
        }
    }
    return m;
}

std::vector<double> Solve_Copy(SKYLINE_MATRIX m, bool panels, int& failed)
{
    std::vector<double> v(m.Equation_Count);
    for (int i = 0; i < m.Equation_Count; ++i) {
        v[i] = std::sin(0.1 * i) + 1.0;
    }
    failed = panels ? Factorize_Skyline(m) : Factorize_Skyline_by_Columns(m);
    Reduce_Skyline_Vector(m, v);
    Back_Substitute_Skyline(m, v);
    return v;
}

void Expect_Same_Solution(const SKYLINE_MATRIX& m)
{
    int failed_panels = 0, failed_columns = 0;
    const std::vector<double> a = Solve_Copy(m, true, failed_panels);
    const std::vector<double> b = Solve_Copy(m, false, failed_columns);
    EXPECT_EQ(failed_panels, failed_columns);
    for (int i = 0; i < m.Equation_Count; ++i) {
        ASSERT_NEAR(a[i], b[i], 1e-9 * (1.0 + std::fabs(b[i]))) << i;
    }
}

TEST(Skyline, PanelsAgreeWithColumnsOnVariableProfiles)
{
    for (const int n : {1, 7, 95, 96, 97, 300, 1000}) {
        for (const int h : {0, 3, 40, 250, 300}) {
            Expect_Same_Solution(Random_Matrix(n, h, unsigned(n * 31 + h)));
        }
    }
}

TEST(Skyline, LeftOutAndSuppressedEquationsGiveZeroAndFailedPivotsAreReported)
{
    SKYLINE_MATRIX m = Random_Matrix(400, 60, 7);
    // Zero diagonals (left out), and a suppressed equation.
    for (const int i : {0, 50, 95, 96, 211}) {
        m.Values[std::size_t(m.Diagonal_Address[i])] = 0.0;
    }
    std::vector<double> supports(400, 0.0);
    supports[300] = -1.0;
    Apply_Diagonal_Supports(m, supports);
    Expect_Same_Solution(m);
    int failed = 0;
    const std::vector<double> v = Solve_Copy(m, true, failed);
    EXPECT_EQ(failed, 0);
    for (const int i : {0, 50, 95, 96, 211, 300}) {
        EXPECT_EQ(v[i], 0.0) << i;
    }

    // Indefinite: pivots fail in equations 5 and 130; the highest is reported, the solve goes on.
    SKYLINE_MATRIX indefinite = Random_Matrix(200, 30, 9);
    for (const int i : {5, 130}) {
        indefinite.Values[std::size_t(indefinite.Diagonal_Address[i])] = -5.0;
    }
    Expect_Same_Solution(indefinite);
    Solve_Copy(indefinite, true, failed);
    EXPECT_EQ(failed, 131);
}

std::vector<double> Right_Hand_Side(int n)
{
    std::vector<double> v(n);
    for (int i = 0; i < n; ++i) {
        v[i] = std::sin(0.1 * i) + 1.0;
    }
    return v;
}

TEST(Skyline, BandCholeskySolvesAsTheColumnFormAndLeavesDoubtfulPivotsToIt)
{
    SKYLINE_MATRIX left_out = Random_Matrix(400, 60, 7);
    for (const int i : {0, 50, 399}) {
        left_out.Values[std::size_t(left_out.Diagonal_Address[i])] = 0.0;
    }
    std::vector<double> supports(400, 0.0);
    supports[300] = -1.0;
    Apply_Diagonal_Supports(left_out, supports);
    std::vector<SKYLINE_MATRIX> solvable{Random_Matrix(1, 0, 1), Random_Matrix(97, 3, 2), Random_Matrix(300, 250, 3),
                                         left_out};
    for (SKYLINE_MATRIX& m : solvable) {
        int failed = 0;
        const std::vector<double> expected = Solve_Copy(m, false, failed);
        ASSERT_EQ(failed, 0);
        std::vector<double> v = Right_Hand_Side(m.Equation_Count);
        ASSERT_TRUE(Solve_by_Band_Cholesky(m, v));
        for (int i = 0; i < m.Equation_Count; ++i) {
            ASSERT_NEAR(v[i], expected[i], 1e-12 * (1.0 + std::fabs(expected[i]))) << i;
        }
    }
    std::vector<double> v = Right_Hand_Side(400);
    Solve_by_Band_Cholesky(solvable.back() = left_out, v);
    for (const int i : {0, 50, 399, 300}) {
        EXPECT_EQ(v[i], 0.0) << i; // left out and suppressed
    }

    // A failed pivot (not positive, or at the limit) and one just above the limit are left to the column form,
    // with the right-hand side untouched.
    for (const double pivot : {-5.0, 1e-15, 1.1e-15}) {
        SKYLINE_MATRIX m = Random_Matrix(200, 30, 9);
        m.Values[std::size_t(m.Diagonal_Address[130])] = pivot;
        for (int k = 1; k <= m.Height(130); ++k) {
            m.Values[std::size_t(m.Diagonal_Address[130] + k)] = 0.0;
        }
        for (int k = 131; k < 200; ++k) {
            if (m.Height(k) >= k - 130) {
                m.Values[std::size_t(m.Diagonal_Address[k] + k - 130)] = 0.0;
            }
        }
        std::vector<double> v = Right_Hand_Side(200);
        EXPECT_FALSE(Solve_by_Band_Cholesky(m, v)) << pivot;
        EXPECT_EQ(v, Right_Hand_Side(200));
    }
}

TEST(Skyline, AnElementGoesToTheSamePlaceOfTheBandAsOfTheSkyline)
{
    // Three elements of 3 dofs each on 6 equations, one dof without equation.
    const std::vector<std::vector<int>> elements{{0, 2, 4}, {1, 3, NO_EQUATION}, {3, 4, 5}};
    std::vector<int> heights(6, 0);
    for (const auto& e : elements) {
        std::vector<int> numbered;
        std::copy_if(e.begin(), e.end(), std::back_inserter(numbered), [](int q) { return q != NO_EQUATION; });
        Update_Column_Heights(heights, numbered);
    }
    SKYLINE_MATRIX m;
    Calc_Diagonal_Addresses(heights, m);
    m.Values.assign(std::size_t(m.Stored_Count()), 0.0);
    const BAND_LAYOUT layout = Band_Layout(m);
    std::vector<double> band(layout.Stored_Count(), 0.0);
    const std::vector<double> packed{1, 2, 3, 4, 5, 6}; // upper triangle of a 3 x 3, row by row
    for (const auto& e : elements) {
        Assemble_Element_Matrix(m, packed, e);
        Assemble_Band_Element_Matrix(band, layout, packed, e);
    }
    double sum = 0.0;
    for (int c = 0; c < 6; ++c) {
        for (int k = 0; k <= m.Height(c); ++k) {
            const double skyline = m.Values[std::size_t(m.Diagonal_Address[c] + k)];
            EXPECT_EQ(band[layout.Position(c - k, c)], skyline) << c << " " << k;
            sum += skyline;
        }
    }
    EXPECT_EQ(sum,
              3 * 21 - 3 - 5 - 6); // the second element lost its third dof's row and column: S(1,3), S(2,3), S(3,3)
}

TEST(Skyline, PivotLimitAndSingleEquation)
{
    for (const auto& [pivot, failed] : {std::pair{1e-15, 1}, std::pair{1.1e-15, 0}}) {
        std::vector<int> heights{0};
        SKYLINE_MATRIX m;
        EXPECT_EQ(Calc_Diagonal_Addresses(heights, m), 1);
        EXPECT_EQ(m.Stored_Count(), 1);
        m.Values = {pivot};
        std::vector<double> v{2.0 * pivot};
        EXPECT_EQ(Solve_Skyline(m, v), failed);
        EXPECT_DOUBLE_EQ(v[0], 2.0);
    }
    // Heights of 0 become 1: a diagonal matrix of n equations stores 2n - 1 entries.
    std::vector<int> heights(5, 0);
    SKYLINE_MATRIX d;
    Calc_Diagonal_Addresses(heights, d);
    EXPECT_EQ(d.Stored_Count(), 9);
}

TEST(Skyline, ProductMirrorsTheUpperTriangle)
{
    const SKYLINE_MATRIX m = Random_Matrix(50, 10, 3);
    std::vector<double> x(50), y(50), e(50, 0.0), column(50);
    for (int i = 0; i < 50; ++i) {
        x[i] = 1.0 + i;
    }
    Multiply_Skyline(m, x, y);
    // Column by column with unit vectors: K symmetric, so e_j^T K x = (K e_j)^T x.
    for (int j = 0; j < 50; ++j) {
        e[j] = 1.0;
        Multiply_Skyline(m, e, column);
        double dot = 0.0;
        for (int i = 0; i < 50; ++i) {
            dot += column[i] * x[i];
        }
        EXPECT_NEAR(dot, y[j], 1e-12 * std::fabs(y[j]) + 1e-12);
        e[j] = 0.0;
    }
}

} // namespace
