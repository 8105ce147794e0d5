#include "plate_fe/solver/sparse_cholesky.h"

#include "plate_fe/solver/process_store.h"
#include "plate_fe/solver/skyline.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <mutex>

#include <cholmod.h>
#include <omp.h>

namespace {

/// CHOLMOD's settings for every analysis and factorisation: supernodal, METIS alone, postordered.
void Start_Cholmod(cholmod_common& common)
{
    cholmod_start(&common);
    common.print = 0; // a failed factor is answered by the skyline solver, not printed
    common.supernodal = CHOLMOD_SUPERNODAL;
    common.nmethods = 1;
    common.method[0].ordering = CHOLMOD_METIS;
    common.postorder = 1;
}

/// The ordering and symbolic factor of one pattern, and the layout of its permuted matrix: made once for the process
/// and only read after, by every run on the pattern.
struct SPARSE_ANALYSIS
{
    cholmod_common Common{}; ///< of the analysis's own allocations
    /// The symbolic factor of P K P' in the natural ordering.
    cholmod_factor* Symbolic = nullptr;
    /// The layout (pattern only) of the lower triangle of P K P', which the factor is of.
    cholmod_sparse* Layout = nullptr;
    /// The fill-reducing ordering: equation Ordering[k] is equation k of the matrix and of the factor.
    std::vector<int> Ordering;
    /// Where each entry of the pattern lies among the permuted matrix's values.
    std::vector<int> Place;

    SPARSE_ANALYSIS() { Start_Cholmod(Common); }
    ~SPARSE_ANALYSIS()
    {
        cholmod_free_factor(&Symbolic, &Common);
        cholmod_free_sparse(&Layout, &Common);
        cholmod_finish(&Common);
    }
    SPARSE_ANALYSIS(const SPARSE_ANALYSIS&) = delete;
    SPARSE_ANALYSIS& operator=(const SPARSE_ANALYSIS&) = delete;
};

} // namespace

/// One run's factor: its own copies of the shared analysis's symbolic factor and matrix, which each factorisation
/// fills with values.
struct SPARSE_CHOLESKY
{
    cholmod_common Common{};
    std::shared_ptr<const SPARSE_ANALYSIS> Analysis;
    cholmod_sparse* Matrix = nullptr;
    cholmod_factor* Factor = nullptr;
    bool Prepared = false; ///< the analysis was sought (and copied when found)

    SPARSE_CHOLESKY() { Start_Cholmod(Common); }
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

/// FNV-1a over the pattern: which pattern an analysis belongs to.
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

/// Which pattern an analysis is of.
struct PATTERN_KEY
{
    std::uint64_t Print = 0;
    std::size_t Equations = 0;
    std::size_t Entries = 0;
    bool operator==(const PATTERN_KEY&) const = default;
};

} // namespace

void Keep_Sparse_Analysis(SPARSE_CHOLESKY_STATE& state)
{
    // The analysis stays in the process's store; the run's factor and matrix values go.
    state = nullptr;
}

SPARSE_PATTERN Lay_Out_Sparse_Pattern(int equation_count, std::span<const std::array<int, 12>> element_equations)
{
    const std::size_t n = std::size_t(std::max(equation_count, 0));
    // The elements that hold each equation, by counting and filling.
    std::vector<int> first(n + 1, 0);
    for (const std::array<int, 12>& equations : element_equations) {
        for (const int a : equations) {
            if (a != NO_EQUATION) {
                ++first[std::size_t(a) + 1];
            }
        }
    }
    for (std::size_t j = 0; j < n; ++j) {
        first[j + 1] += first[j];
    }
    std::vector<int> holding(static_cast<std::size_t>(first[n]));
    std::vector<int> next(first.begin(), first.end() - 1);
    for (std::size_t e = 0; e < element_equations.size(); ++e) {
        for (const int a : element_equations[e]) {
            if (a != NO_EQUATION) {
                holding[std::size_t(next[std::size_t(a)]++)] = int(e);
            }
        }
    }
    // Each column's rows above the diagonal from the elements that hold it, each once (marked by its column), sorted.
    SPARSE_PATTERN pattern;
    pattern.Column_Start.assign(n + 1, 0);
    std::vector<int> marked_by(n, -1), offsets;
    for (std::size_t j = 0; j < n; ++j) {
        const int b = int(j);
        offsets.assign(1, 0);
        for (int h = first[j]; h < first[j + 1]; ++h) {
            for (const int a : element_equations[std::size_t(holding[std::size_t(h)])]) {
                if (a != NO_EQUATION && a < b && marked_by[std::size_t(a)] != b) {
                    marked_by[std::size_t(a)] = b;
                    offsets.push_back(b - a);
                }
            }
        }
        std::sort(offsets.begin(), offsets.end());
        pattern.Row_Offset.insert(pattern.Row_Offset.end(), offsets.begin(), offsets.end());
        pattern.Column_Start[j + 1] = std::int64_t(pattern.Row_Offset.size());
    }
    return pattern;
}

void Find_Sparse_Places(const SPARSE_PATTERN& pattern, std::span<const int> equations, std::span<int> places)
{
    const int nd = int(equations.size());
    std::size_t at = 0;
    for (int i = 0; i < nd; ++i) {
        for (int j = i; j < nd; ++j, ++at) {
            const int ii = equations[i], jj = equations[j];
            if (ii == NO_EQUATION || jj == NO_EQUATION) {
                places[at] = NO_SPARSE_PLACE;
                continue;
            }
            const int row = std::min(ii, jj), column = std::max(ii, jj);
            const auto first = pattern.Row_Offset.begin() + pattern.Column_Start[std::size_t(column)];
            const auto last = pattern.Row_Offset.begin() + pattern.Column_Start[std::size_t(column) + 1];
            places[at] = int(std::lower_bound(first, last, column - row) - pattern.Row_Offset.begin());
        }
    }
}

void Assemble_Sparse_Element_Matrix(std::span<double> values, std::span<const double> row_packed,
                                    std::span<const int> places)
{
    for (std::size_t at = 0; at < places.size(); ++at) {
        if (places[at] != NO_SPARSE_PLACE) {
            values[std::size_t(places[at])] += row_packed[at];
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

/// The pattern in CHOLMOD's form for its ordering: the upper triangle (stype 1) by columns, each column's rows in the
/// kept order (descending), so not sorted; CHOLMOD's ordering accepts that.
cholmod_sparse* Make_Cholmod_Pattern(const SPARSE_PATTERN& pattern, cholmod_common& common)
{
    const std::size_t n = pattern.Column_Start.size() - 1;
    const std::size_t entries = pattern.Row_Offset.size();
    if (n > std::size_t(INT_MAX) || entries > std::size_t(INT_MAX)) {
        return nullptr;
    }
    cholmod_sparse* a = cholmod_allocate_sparse(n, n, entries, 0, 1, 1, CHOLMOD_PATTERN, &common);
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

/// The layout of the lower triangle of P K P' (stype -1, rows ascending in each column) and the place of each entry of
/// the pattern in it. This is the matrix that CHOLMOD otherwise forms by a permuted transpose at every factorisation,
/// entry for entry: given it with the natural ordering, the factorisation takes it as it stands.
cholmod_sparse* Make_Permuted_Matrix(const SPARSE_PATTERN& pattern, std::span<const int> ordering,
                                     std::vector<int>& place, cholmod_common& common)
{
    const std::size_t n = pattern.Column_Start.size() - 1;
    const std::size_t entries = pattern.Row_Offset.size();
    std::vector<int> position(n);
    for (std::size_t k = 0; k < n; ++k) {
        position[std::size_t(ordering[k])] = int(k);
    }
    // Entry e joins column min(a, b) at row max(a, b) of the new numbering; taken row by row, ascending, each
    // column's rows come out ascending.
    std::vector<int> row_start(n + 1, 0), column_start(n + 1, 0), by_row(entries), entry_column(entries);
    for (std::size_t j = 0; j < n; ++j) {
        for (std::int64_t e = pattern.Column_Start[j]; e < pattern.Column_Start[j + 1]; ++e) {
            const int a = position[j], b = position[j - std::size_t(pattern.Row_Offset[std::size_t(e)])];
            entry_column[std::size_t(e)] = std::min(a, b);
            ++row_start[std::size_t(std::max(a, b)) + 1];
            ++column_start[std::size_t(std::min(a, b)) + 1];
        }
    }
    for (std::size_t k = 0; k < n; ++k) {
        row_start[k + 1] += row_start[k];
        column_start[k + 1] += column_start[k];
    }
    std::vector<int> next = row_start;
    for (std::size_t j = 0; j < n; ++j) {
        for (std::int64_t e = pattern.Column_Start[j]; e < pattern.Column_Start[j + 1]; ++e) {
            const int a = position[j], b = position[j - std::size_t(pattern.Row_Offset[std::size_t(e)])];
            by_row[std::size_t(next[std::size_t(std::max(a, b))]++)] = int(e);
        }
    }
    cholmod_sparse* m = cholmod_allocate_sparse(n, n, entries, 1, 1, -1, CHOLMOD_PATTERN, &common);
    if (m == nullptr) {
        return nullptr;
    }
    std::copy(column_start.begin(), column_start.end(), static_cast<int*>(m->p));
    int* rows = static_cast<int*>(m->i);
    place.assign(entries, 0);
    next = column_start;
    for (std::size_t r = 0; r < n; ++r) {
        for (int k = row_start[r]; k < row_start[r + 1]; ++k) {
            const int e = by_row[std::size_t(k)];
            const int at = next[std::size_t(entry_column[std::size_t(e)])]++;
            rows[at] = int(r);
            place[std::size_t(e)] = at;
        }
    }
    return m;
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

/// Orders and analyses the pattern, then takes the ordering over into the matrix: the factor becomes that of P K P'
/// in the natural ordering, with the same supernodes and the same values. Null when it cannot be made.
std::shared_ptr<const SPARSE_ANALYSIS> Analyse(const SPARSE_PATTERN& pattern)
{
    auto analysis = std::make_shared<SPARSE_ANALYSIS>();
    SPARSE_ANALYSIS& a = *analysis;
    cholmod_sparse* upper = Make_Cholmod_Pattern(pattern, a.Common);
    if (upper == nullptr) {
        return nullptr;
    }
    {
        // METIS draws the random numbers of its ordering from one state for the whole process, seeded afresh at each
        // call: two orderings at once draw from each other's sequence, and their factors then round otherwise than
        // the same orderings found one after the other.
        static std::mutex ordering;
        const std::lock_guard one_ordering_at_a_time(ordering);
        a.Symbolic = cholmod_analyze(upper, &a.Common);
    }
    cholmod_free_sparse(&upper, &a.Common);
    if (a.Symbolic == nullptr || a.Common.status < CHOLMOD_OK) {
        return nullptr;
    }
    int* perm = static_cast<int*>(a.Symbolic->Perm);
    a.Ordering.assign(perm, perm + a.Symbolic->n);
    a.Layout = Make_Permuted_Matrix(pattern, a.Ordering, a.Place, a.Common);
    for (std::size_t k = 0; k < a.Symbolic->n; ++k) {
        perm[k] = int(k);
    }
    if (int* inverse = static_cast<int*>(a.Symbolic->IPerm); inverse != nullptr) {
        for (std::size_t k = 0; k < a.Symbolic->n; ++k) {
            inverse[k] = int(k);
        }
    }
    a.Symbolic->ordering = CHOLMOD_NATURAL;
    if (a.Layout == nullptr) {
        return nullptr;
    }
    return analysis;
}

/// The pattern's analysis from the process's store, or made and kept there: the combinations of a joint run on one
/// mesh side by side and one after another, and an analysis depends on the pattern alone (METIS is seeded afresh for
/// each ordering), so a kept one is the one that would be made. A joint's runs on the sparse road share one mesh (its
/// halved meshes, which runs start from, take the band road): the four kept serve a few joints calculated in turn.
std::shared_ptr<const SPARSE_ANALYSIS> Find_or_Make_Analysis(const SPARSE_PATTERN& pattern)
{
    constexpr std::size_t Kept_Patterns = 4;
    static PROCESS_STORE<PATTERN_KEY, SPARSE_ANALYSIS> store(Kept_Patterns);
    const PATTERN_KEY key{Print_of(pattern), pattern.Column_Start.size() - 1, pattern.Row_Offset.size()};
    return Find_or_Make(store, key, [&] { return Analyse(pattern); });
}

/// The run's own copies of the analysis's symbolic factor and of its matrix, to be filled with values.
bool Prepare(SPARSE_CHOLESKY& s, const SPARSE_PATTERN& pattern)
{
    s.Prepared = true;
    s.Analysis = Find_or_Make_Analysis(pattern);
    if (s.Analysis == nullptr) {
        return false;
    }
    const cholmod_sparse& layout = *s.Analysis->Layout;
    s.Factor = cholmod_copy_factor(s.Analysis->Symbolic, &s.Common);
    s.Matrix = cholmod_allocate_sparse(layout.nrow, layout.ncol, layout.nzmax, 1, 1, -1, CHOLMOD_REAL, &s.Common);
    if (s.Factor == nullptr || s.Matrix == nullptr) {
        return false;
    }
    std::memcpy(s.Matrix->p, layout.p, (layout.ncol + 1) * sizeof(int));
    std::memcpy(s.Matrix->i, layout.i, layout.nzmax * sizeof(int));
    return true;
}

bool Factorise(SPARSE_CHOLESKY& s, const SPARSE_PATTERN& pattern, std::span<const double> values)
{
    if (!s.Prepared && !Prepare(s, pattern)) {
        return false;
    }
    if (s.Factor == nullptr || s.Matrix == nullptr) {
        return false;
    }
    double* x = static_cast<double*>(s.Matrix->x);
    const std::vector<int>& place = s.Analysis->Place;
    for (std::size_t e = 0; e < values.size(); ++e) {
        x[place[e]] = values[e];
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
        state = std::make_shared<SPARSE_CHOLESKY>();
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
    std::vector<double> rhs(v.begin(), v.end());
    for (const int i : left_out) {
        rhs[std::size_t(i)] = 0.0;
    }
    double* bx = static_cast<double*>(b->x);
    for (std::size_t k = 0; k < n; ++k) {
        bx[k] = rhs[std::size_t(s.Analysis->Ordering[k])];
    }
    cholmod_dense* x = cholmod_solve(CHOLMOD_A, s.Factor, b, &s.Common);
    const bool solved = x != nullptr;
    if (solved) {
        const double* xx = static_cast<const double*>(x->x);
        for (std::size_t k = 0; k < n; ++k) {
            v[std::size_t(s.Analysis->Ordering[k])] = xx[k];
        }
    }
    cholmod_free_dense(&x, &s.Common);
    cholmod_free_dense(&b, &s.Common);
    return solved;
}

/// CHOLMOD's supernodal factorisation opens an OpenMP parallel region for the update of every supernode, and the
/// program keeps it on one thread (omp_set_max_active_levels(0) above). The OpenMP runtime still forms a team of one
/// for each region and ends it at a barrier that wakes its waiters by a system call, waiting or not: on a mesh of
/// 66 x 162 elements that took a third of each factorisation's time. This definition takes the place of the runtime's
/// entry for the whole program and runs the region's body on the calling thread, as a team of one runs it:
/// omp_get_num_threads() is 1 and omp_get_thread_num() 0 outside a team, which is all CHOLMOD's regions ask. No other
/// part of the program opens OpenMP regions; each caller's thread runs its own regions, so concurrent solves stay
/// apart.
extern "C" void GOMP_parallel(void (*body)(void*), void* data, unsigned /*threads*/, unsigned /*flags*/)
{
    body(data);
}
