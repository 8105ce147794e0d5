#include "plate_fe/solver/sparse_cholesky.h"

#include "plate_fe/solver/skyline.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <mutex>

#include <cholmod.h>
#include <omp.h>

struct SPARSE_CHOLESKY
{
    cholmod_common Common{};
    cholmod_sparse* Matrix = nullptr;
    cholmod_factor* Factor = nullptr;
    bool Analysed = false;
    std::uint64_t Pattern_Print = 0; ///< of the pattern analysed

    SPARSE_CHOLESKY()
    {
        cholmod_start(&Common);
        Common.print = 0; // a failed factor is answered by the skyline solver, not printed
        Common.supernodal = CHOLMOD_SUPERNODAL;
        Common.nmethods = 1;
        Common.method[0].ordering = CHOLMOD_METIS;
        Common.postorder = 1;
    }
    ~SPARSE_CHOLESKY()
    {
        cholmod_free_factor(&Factor, &Common);
        cholmod_free_sparse(&Matrix, &Common);
        cholmod_finish(&Common);
    }
    SPARSE_CHOLESKY(const SPARSE_CHOLESKY&) = delete;
    SPARSE_CHOLESKY& operator=(const SPARSE_CHOLESKY&) = delete;
};

namespace {

/// FNV-1a over the pattern: which pattern a kept analysis belongs to.
std::uint64_t Print_of(const SPARSE_PATTERN& pattern)
{
    std::uint64_t h = 14695981039346656037ull;
    auto add = [&h](const void* data, std::size_t bytes) {
        const unsigned char* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < bytes; ++i) {
            h = (h ^ p[i]) * 1099511628211ull;
        }
    };
    add(pattern.Column_Start.data(), pattern.Column_Start.size() * sizeof(std::int64_t));
    add(pattern.Row_Offset.data(), pattern.Row_Offset.size() * sizeof(int));
    return h;
}

/// The ordering and symbolic factor of the thread's last run, its numeric values dropped: the combinations of a joint
/// run on one mesh after another, and the next run on the same pattern takes it over (the same ordering as one found
/// anew). Each thread keeps its own, as runs may go on side by side.
SPARSE_CHOLESKY_STATE& Kept_Analysis()
{
    thread_local SPARSE_CHOLESKY_STATE kept;
    return kept;
}

} // namespace

void Keep_Sparse_Analysis(SPARSE_CHOLESKY_STATE& state)
{
    if (state == nullptr || state->Factor == nullptr) {
        return;
    }
    SPARSE_CHOLESKY& s = *state;
    cholmod_free_sparse(&s.Matrix, &s.Common);
    if (cholmod_change_factor(CHOLMOD_PATTERN, s.Factor->is_ll, s.Factor->is_super, 1, 1, s.Factor, &s.Common) == 0) {
        return; // not kept
    }
    Kept_Analysis() = std::move(state);
}

SPARSE_PATTERN Lay_Out_Sparse_Pattern(int equation_count, std::span<const std::array<int, 12>> element_equations)
{
    // The rows coupled with each column, gathered by the elements, then sorted and made unique.
    std::vector<std::vector<int>> rows(std::size_t(std::max(equation_count, 0)));
    for (int j = 0; j < equation_count; ++j) {
        rows[std::size_t(j)].push_back(0);
    }
    for (const std::array<int, 12>& equations : element_equations) {
        for (const int a : equations) {
            for (const int b : equations) {
                if (a != NO_EQUATION && b != NO_EQUATION && a < b) {
                    rows[std::size_t(b)].push_back(b - a);
                }
            }
        }
    }
    SPARSE_PATTERN pattern;
    pattern.Column_Start.assign(rows.size() + 1, 0);
    for (std::size_t j = 0; j < rows.size(); ++j) {
        std::vector<int>& r = rows[j];
        std::sort(r.begin(), r.end());
        r.erase(std::unique(r.begin(), r.end()), r.end());
        pattern.Row_Offset.insert(pattern.Row_Offset.end(), r.begin(), r.end());
        pattern.Column_Start[j + 1] = std::int64_t(pattern.Row_Offset.size());
        std::vector<int>().swap(r);
    }
    return pattern;
}

void Assemble_Sparse_Element_Matrix(const SPARSE_PATTERN& pattern, std::span<double> values,
                                    std::span<const double> row_packed, std::span<const int> equations)
{
    const int nd = int(equations.size());
    int at = 0;
    for (int i = 0; i < nd; ++i) {
        for (int j = i; j < nd; ++j, ++at) {
            const int ii = equations[i], jj = equations[j];
            if (ii == NO_EQUATION || jj == NO_EQUATION) {
                continue;
            }
            const int row = std::min(ii, jj), column = std::max(ii, jj);
            const auto first = pattern.Row_Offset.begin() + pattern.Column_Start[std::size_t(column)];
            const auto last = pattern.Row_Offset.begin() + pattern.Column_Start[std::size_t(column) + 1];
            const auto k = std::lower_bound(first, last, column - row);
            values[std::size_t(k - pattern.Row_Offset.begin())] += row_packed[at];
        }
    }
}

void Apply_Sparse_Supports(const SPARSE_PATTERN& pattern, std::span<double> values, std::span<const double> supports)
{
    const std::size_t n = std::min(pattern.Column_Start.size() - 1, supports.size());
    bool any_cleared = false;
    for (std::size_t i = 0; i < n; ++i) {
        if (supports[i] > 0.0) {
            values[std::size_t(pattern.Column_Start[i])] += supports[i];
        }
        any_cleared = any_cleared || supports[i] < 0.0;
    }
    if (!any_cleared) {
        return;
    }
    for (std::size_t j = 0; j < n; ++j) {
        for (std::int64_t k = pattern.Column_Start[j]; k < pattern.Column_Start[j + 1]; ++k) {
            const std::size_t row = j - std::size_t(pattern.Row_Offset[std::size_t(k)]);
            if (supports[j] < 0.0 || supports[row] < 0.0) {
                values[std::size_t(k)] = 0.0;
            }
        }
    }
}

void Check_Sparse_Diagonal(const SPARSE_PATTERN& pattern, std::span<double> values)
{
    Stiffen_Small_Diagonals(int(pattern.Column_Start.size()) - 1, [&](int i) -> double& {
        return values[std::size_t(pattern.Column_Start[std::size_t(i)])];
    });
}

namespace {

/// A pivot l_jj² up to this many times SKYLINE_PIVOT_LIMIT is left to the skyline solver, as on the band road.
constexpr double PIVOT_MARGIN = 1e6;

/// The matrix in CHOLMOD's form: the upper triangle (stype 1) by columns, each column's rows in the kept order
/// (descending), so not sorted; CHOLMOD's ordering and factorisation accept that.
cholmod_sparse* Make_Cholmod_Matrix(const SPARSE_PATTERN& pattern, cholmod_common& common)
{
    const std::size_t n = pattern.Column_Start.size() - 1;
    const std::size_t entries = pattern.Row_Offset.size();
    if (n > std::size_t(INT_MAX) || entries > std::size_t(INT_MAX)) {
        return nullptr;
    }
    cholmod_sparse* a = cholmod_allocate_sparse(n, n, entries, 0, 1, 1, CHOLMOD_REAL, &common);
    if (a == nullptr) {
        return nullptr;
    }
    int* p = static_cast<int*>(a->p);
    int* rows = static_cast<int*>(a->i);
    for (std::size_t j = 0; j <= n; ++j) {
        p[j] = int(pattern.Column_Start[j]);
    }
    for (std::size_t j = 0; j < n; ++j) {
        for (std::int64_t k = pattern.Column_Start[j]; k < pattern.Column_Start[j + 1]; ++k) {
            rows[k] = int(j) - pattern.Row_Offset[std::size_t(k)];
        }
    }
    return a;
}

/// Clears the row and column of every equation whose diagonal is exactly 0 and sets its diagonal to 1; returns them.
std::vector<int> Decouple_Zero_Diagonals(const SPARSE_PATTERN& pattern, std::span<double> values)
{
    const std::size_t n = pattern.Column_Start.size() - 1;
    std::vector<int> left_out;
    std::vector<char> out(n, 0);
    for (std::size_t j = 0; j < n; ++j) {
        if (values[std::size_t(pattern.Column_Start[j])] == 0.0) {
            out[j] = 1;
            left_out.push_back(int(j));
        }
    }
    if (left_out.empty()) {
        return left_out;
    }
    for (std::size_t j = 0; j < n; ++j) {
        for (std::int64_t k = pattern.Column_Start[j]; k < pattern.Column_Start[j + 1]; ++k) {
            const std::size_t row = j - std::size_t(pattern.Row_Offset[std::size_t(k)]);
            if (out[j] != 0 || out[row] != 0) {
                values[std::size_t(k)] = row == j ? 1.0 : 0.0;
            }
        }
    }
    return left_out;
}

/// Every diagonal l_jj² of the supernodal factor lies clearly above the pivot limit.
bool Pivots_Clear_of_Limit(const cholmod_factor& factor)
{
    if (factor.is_super == 0 || factor.xtype != CHOLMOD_REAL) {
        return false;
    }
    const int* super = static_cast<const int*>(factor.super);
    const int* pi = static_cast<const int*>(factor.pi);
    const int* px = static_cast<const int*>(factor.px);
    const double* x = static_cast<const double*>(factor.x);
    for (std::size_t s = 0; s < factor.nsuper; ++s) {
        const int rows = pi[s + 1] - pi[s];
        for (int j = 0; j < super[s + 1] - super[s]; ++j) {
            const double l = x[std::size_t(px[s]) + std::size_t(j) * std::size_t(rows) + std::size_t(j)];
            if (l * l <= PIVOT_MARGIN * SKYLINE_PIVOT_LIMIT) {
                return false;
            }
        }
    }
    return true;
}

bool Factorise(SPARSE_CHOLESKY& s, const SPARSE_PATTERN& pattern, std::span<const double> values)
{
    if (s.Matrix == nullptr) {
        s.Matrix = Make_Cholmod_Matrix(pattern, s.Common);
        if (s.Matrix == nullptr) {
            return false;
        }
    }
    std::memcpy(s.Matrix->x, values.data(), values.size() * sizeof(double));
    if (!s.Analysed) {
        // METIS draws the random numbers of its ordering from one state for the whole process, seeded afresh at each
        // call: two orderings at once draw from each other's sequence, and their factors then round otherwise than
        // the same orderings found one after the other.
        static std::mutex ordering;
        const std::lock_guard one_ordering_at_a_time(ordering);
        s.Factor = cholmod_analyze(s.Matrix, &s.Common);
        s.Analysed = true;
    }
    if (s.Factor == nullptr || s.Common.status < CHOLMOD_OK) {
        return false;
    }
    const int factorised = cholmod_factorize(s.Matrix, s.Factor, &s.Common);
    return factorised != 0 && s.Common.status == CHOLMOD_OK && s.Factor->minor == s.Factor->n &&
           Pivots_Clear_of_Limit(*s.Factor);
}

} // namespace

bool Solve_Sparse_Cholesky(SPARSE_CHOLESKY_STATE& state, const SPARSE_PATTERN& pattern, std::span<double> values,
                           std::span<double> v)
{
    const std::size_t n = pattern.Column_Start.size() - 1;
    if (n == 0) {
        return true;
    }
    Use_One_Blas_Thread();
    // CHOLMOD asks for four threads in some loops of its supernodal factorisation whatever the number set, and their
    // waiting threads spin; with no active parallel level every loop runs on this one thread, as the BLAS under it.
    omp_set_max_active_levels(0);
    if (state == nullptr) {
        const std::uint64_t print = Print_of(pattern);
        SPARSE_CHOLESKY_STATE& kept = Kept_Analysis();
        if (kept != nullptr && kept->Pattern_Print == print) {
            state = std::move(kept);
        } else {
            kept = nullptr;
            state = std::make_shared<SPARSE_CHOLESKY>();
            state->Pattern_Print = print;
        }
    }
    SPARSE_CHOLESKY& s = *state;
    const std::vector<int> left_out = Decouple_Zero_Diagonals(pattern, values);
    if (!Factorise(s, pattern, values)) {
        return false;
    }
    cholmod_dense* b = cholmod_allocate_dense(n, 1, n, CHOLMOD_REAL, &s.Common);
    if (b == nullptr) {
        return false;
    }
    double* bx = static_cast<double*>(b->x);
    std::copy(v.begin(), v.end(), bx);
    for (const int i : left_out) {
        bx[i] = 0.0;
    }
    cholmod_dense* x = cholmod_solve(CHOLMOD_A, s.Factor, b, &s.Common);
    const bool solved = x != nullptr;
    if (solved) {
        const double* xx = static_cast<const double*>(x->x);
        std::copy(xx, xx + n, v.begin());
    }
    cholmod_free_dense(&x, &s.Common);
    cholmod_free_dense(&b, &s.Common);
    return solved;
}
