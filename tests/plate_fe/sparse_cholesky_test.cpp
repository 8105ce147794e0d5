// The sparse Cholesky against CHOLMOD called as its manual shows: the ordering taken into the matrix must leave the
// factorisation's arithmetic as it was.

#include "plate_fe/solver/skyline.h"
#include "plate_fe/solver/sparse_cholesky.h"

#include <gtest/gtest.h>

#include <cholmod.h>

#include <cstring>
#include <random>
#include <set>
#include <thread>

namespace {

constexpr int DOFS = 3;

/// The equation lists of a plate of nx x ny elements, three equations a node, numbered node by node.
std::vector<std::array<int, 12>> Plate_Equations(int nx, int ny)
{
    std::vector<std::array<int, 12>> lists;
    const auto node = [ny](int i, int j) { return i * (ny + 1) + j; };
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < ny; ++j) {
            std::array<int, 12> eq{};
            const std::array<int, 4> corners{node(i, j), node(i + 1, j), node(i + 1, j + 1), node(i, j + 1)};
            for (int c = 0; c < 4; ++c) {
                for (int d = 0; d < DOFS; ++d) {
                    eq[std::size_t(DOFS * c + d)] = DOFS * corners[std::size_t(c)] + d;
                }
            }
            lists.push_back(eq);
        }
    }
    return lists;
}

/// Random couplings in [-1, 1] and a diagonal above the sum of their sizes: positive definite.
std::vector<double> Dominant_Values(const SPARSE_PATTERN& pattern, std::mt19937& random)
{
    std::uniform_real_distribution<double> coupling(-1.0, 1.0);
    const std::size_t n = pattern.Column_Start.size() - 1;
    std::vector<double> values(pattern.Row_Offset.size(), 0.0), sizes(n, 1.0);
    for (std::size_t j = 0; j < n; ++j) {
        for (std::int64_t k = pattern.Column_Start[j] + 1; k < pattern.Column_Start[j + 1]; ++k) {
            const double v = coupling(random);
            values[std::size_t(k)] = v;
            sizes[j] += std::fabs(v);
            sizes[j - std::size_t(pattern.Row_Offset[std::size_t(k)])] += std::fabs(v);
        }
    }
    for (std::size_t j = 0; j < n; ++j) {
        values[std::size_t(pattern.Column_Start[j])] = sizes[j];
    }
    return values;
}

/// The solution by CHOLMOD on the upper triangle with its own METIS ordering, supernodal, postordered.
std::vector<double> Solve_by_Cholmod_Alone(const SPARSE_PATTERN& pattern, const std::vector<double>& values,
                                           const std::vector<double>& rhs)
{
    Use_One_Blas_Thread(); // as the solver runs: the BLAS on more threads may round otherwise
    cholmod_common common;
    cholmod_start(&common);
    common.supernodal = CHOLMOD_SUPERNODAL;
    common.nmethods = 1;
    common.method[0].ordering = CHOLMOD_METIS;
    common.postorder = 1;
    const std::size_t n = pattern.Column_Start.size() - 1;
    cholmod_sparse* a = cholmod_allocate_sparse(n, n, values.size(), 0, 1, 1, CHOLMOD_REAL, &common);
    for (std::size_t j = 0; j <= n; ++j) {
        static_cast<int*>(a->p)[j] = int(pattern.Column_Start[j]);
    }
    for (std::size_t j = 0; j < n; ++j) {
        for (std::int64_t k = pattern.Column_Start[j]; k < pattern.Column_Start[j + 1]; ++k) {
            static_cast<int*>(a->i)[k] = int(j) - pattern.Row_Offset[std::size_t(k)];
        }
    }
    std::memcpy(a->x, values.data(), values.size() * sizeof(double));
    cholmod_factor* l = cholmod_analyze(a, &common);
    cholmod_factorize(a, l, &common);
    cholmod_dense* b = cholmod_allocate_dense(n, 1, n, CHOLMOD_REAL, &common);
    std::copy(rhs.begin(), rhs.end(), static_cast<double*>(b->x));
    cholmod_dense* x = cholmod_solve(CHOLMOD_A, l, b, &common);
    std::vector<double> solution(static_cast<double*>(x->x), static_cast<double*>(x->x) + n);
    cholmod_free_dense(&x, &common);
    cholmod_free_dense(&b, &common);
    cholmod_free_factor(&l, &common);
    cholmod_free_sparse(&a, &common);
    cholmod_finish(&common);
    return solution;
}

TEST(SparseCholesky, SolvesAsCholmodWithItsOwnOrderingToTheBitAndKeepsItsAnalysisForTheNextValues)
{
    std::mt19937 random(7);
    const std::vector<std::array<int, 12>> lists = Plate_Equations(23, 17);
    const int equations = DOFS * 24 * 18;
    const SPARSE_PATTERN pattern = Lay_Out_Sparse_Pattern(equations, lists);
    std::uniform_real_distribution<double> load(-1.0, 1.0);
    SPARSE_CHOLESKY_STATE state;
    for (int round = 0; round < 2; ++round) { // the second round factors on the kept layout
        std::vector<double> values = Dominant_Values(pattern, random);
        std::vector<double> v(static_cast<std::size_t>(equations));
        for (double& x : v) {
            x = load(random);
        }
        const std::vector<double> expected = Solve_by_Cholmod_Alone(pattern, values, v);
        ASSERT_TRUE(Solve_Sparse_Cholesky(state, pattern, values, v));
        for (std::size_t k = 0; k < v.size(); ++k) {
            ASSERT_EQ(v[k], expected[k]) << "round " << round << ", equation " << k;
        }
        if (round == 0) {
            Keep_Sparse_Analysis(state);
            EXPECT_EQ(state, nullptr);
        }
    }
}

TEST(SparseCholesky, RunsOnOnePatternSideBySideShareOneAnalysisAndSolveAsCholmodAloneToTheBit)
{
    // Four runs ask at once for the analysis of a pattern that none has seen: one makes it, the others wait for it,
    // and each factors its own values on its own copy of the symbolic factor.
    constexpr int Runs = 4;
    const std::vector<std::array<int, 12>> lists = Plate_Equations(29, 13);
    const int equations = DOFS * 30 * 14;
    const SPARSE_PATTERN pattern = Lay_Out_Sparse_Pattern(equations, lists);
    std::vector<std::vector<double>> values(Runs), v(Runs), expected(Runs);
    std::mt19937 random(11);
    std::uniform_real_distribution<double> load(-1.0, 1.0);
    for (int r = 0; r < Runs; ++r) {
        values[r] = Dominant_Values(pattern, random);
        v[r].resize(std::size_t(equations));
        for (double& x : v[r]) {
            x = load(random);
        }
        expected[r] = Solve_by_Cholmod_Alone(pattern, values[r], v[r]);
    }
    std::vector<int> solved_to_the_bit(Runs, 0);
    {
        std::vector<std::jthread> runs;
        for (int r = 0; r < Runs; ++r) {
            runs.emplace_back([&, r] {
                for (int round = 0; round < 2; ++round) { // the second run on each thread finds the analysis kept
                    SPARSE_CHOLESKY_STATE state;
                    std::vector<double> own = values[r], x = v[r];
                    solved_to_the_bit[r] += Solve_Sparse_Cholesky(state, pattern, own, x) && x == expected[r] ? 1 : 0;
                    Keep_Sparse_Analysis(state);
                }
            });
        }
    }
    for (int r = 0; r < Runs; ++r) {
        EXPECT_EQ(solved_to_the_bit[r], 2) << "run " << r;
    }
}

TEST(SparseCholesky, ThePatternHoldsEveryCouplingOfTheElementsOnceAscendingFromTheDiagonal)
{
    // A plate of 5 x 4 elements with some equations suppressed and the elements of one corner left out.
    std::vector<std::array<int, 12>> lists = Plate_Equations(5, 4);
    for (std::array<int, 12>& eq : lists) {
        for (int& a : eq) {
            if (a % 7 == 3) {
                a = NO_EQUATION;
            }
        }
    }
    lists.erase(lists.begin(), lists.begin() + 2);
    const int equations = DOFS * 6 * 5;
    std::vector<std::set<int>> expected(std::size_t(equations), std::set<int>{0});
    for (const std::array<int, 12>& eq : lists) {
        for (const int a : eq) {
            for (const int b : eq) {
                if (a != NO_EQUATION && b != NO_EQUATION && a < b) {
                    expected[std::size_t(b)].insert(b - a);
                }
            }
        }
    }
    const SPARSE_PATTERN pattern = Lay_Out_Sparse_Pattern(equations, lists);
    ASSERT_EQ(pattern.Column_Start.size(), std::size_t(equations) + 1);
    for (std::size_t j = 0; j < expected.size(); ++j) {
        const std::vector<int> column(pattern.Row_Offset.begin() + pattern.Column_Start[j],
                                      pattern.Row_Offset.begin() + pattern.Column_Start[j + 1]);
        EXPECT_EQ(column, std::vector<int>(expected[j].begin(), expected[j].end())) << "column " << j;
    }
}

} // namespace
