#pragma once
// The sparse road of the plate solver for large meshes: the supernodal sparse Cholesky of CHOLMOD (SuiteSparse) with
// a METIS ordering. A node of the plate couples with its eight neighbours only, so the envelope that the band Cholesky
// factors fills up with entries that a nested-dissection ordering never creates: from about 25,000 equations on the
// sparse factor is both smaller and faster; below, the band's dense kernels are faster.
//
// The matrix lies in the kept form of the assembled matrix (MATRIX_STORE): column by column, each entry with its rows
// above the diagonal, the diagonal first. Its pattern is that of the element couplings, laid out once a mesh; the
// ordering and the symbolic factor are found once for it in the process and serve every factorisation on it. The
// ordering is then taken into CHOLMOD's copy of the matrix, which is laid out once as the lower triangle of P K P':
// each factorisation only puts the values into their places, where CHOLMOD would form that permuted transpose anew.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

/// Equations from which on a run factors by the sparse Cholesky: a whole elastic run took 1.41 times the band road's
/// time at 15,453 equations (50 x 100 elements), 0.96 at 21,513 (70 x 100), 0.60 at 30,603 (100 x 100), 0.76 at
/// 60,903 (100 x 200) and 0.30 at 121,203 (200 x 200).
inline constexpr int DEFAULT_SPARSE_CHOLESKY_EQUATIONS = 25000;

/// The pattern of the upper triangle: Column_Start (n + 1 entries) into Row_Offset, the rows above the diagonal of
/// each entry, ascending within a column from the diagonal (offset 0).
struct SPARSE_PATTERN
{
    std::vector<std::int64_t> Column_Start;
    std::vector<int> Row_Offset;
};

/// The pattern of every coupling of the elements' equations (each list 12 equation numbers, NO_EQUATION for none).
SPARSE_PATTERN Lay_Out_Sparse_Pattern(int equation_count, std::span<const std::array<int, 12>> element_equations);

/// The place of an entry whose equation is NO_EQUATION.
inline constexpr int NO_SPARSE_PLACE = -1;

/// Where each entry of a symmetric element matrix on these equations (upper triangle packed row by row) lies among
/// values laid out by the pattern: one place an entry, NO_SPARSE_PLACE where either equation is NO_EQUATION. Found
/// once a mesh, they make each assembly a gather-add without a search.
void Find_Sparse_Places(const SPARSE_PATTERN& pattern, std::span<const int> equations, std::span<int> places);

/// Adds a symmetric element matrix (upper triangle packed row by row) into values at its places.
void Assemble_Sparse_Element_Matrix(std::span<double> values, std::span<const double> row_packed,
                                    std::span<const int> places);

/// The supports onto the diagonal as Apply_Diagonal_Supports puts them on a skyline: a positive one is a spring, a
/// negative one clears its equation's row and column (diagonal 0).
void Apply_Sparse_Supports(const SPARSE_PATTERN& pattern, std::span<double> values, std::span<const double> supports);

/// Check_Skyline_Diagonal on values laid out by the pattern.
void Check_Sparse_Diagonal(const SPARSE_PATTERN& pattern, std::span<double> values);

/// CHOLMOD's workspace, the matrix in its form and the factor of one run (made by the first solve).
struct SPARSE_CHOLESKY;
using SPARSE_CHOLESKY_STATE = std::shared_ptr<SPARSE_CHOLESKY>;

/// Frees a run's factor and matrix. The ordering, the symbolic factor and the permuted matrix's layout of its pattern
/// stay in a store for the whole process (a few patterns), for every later run on the same pattern on any thread.
void Keep_Sparse_Analysis(SPARSE_CHOLESKY_STATE& state);

/// Solves K v = b in place, K given by its pattern and values (the diagonal with its supports). The first call of a
/// run takes the pattern's analysis from the process's store, where the first run on the pattern orders and analyses
/// it (a run asking for it meanwhile waits for that one); every call factorises anew. An equation whose diagonal is
/// exactly 0 is left out (its solution is 0), as in the band and column forms. Returns false, with v as it was, when
/// the factor cannot be formed or a pivot does not lie clearly above SKYLINE_PIVOT_LIMIT: the caller then lets the
/// skyline solver decide.
bool Solve_Sparse_Cholesky(SPARSE_CHOLESKY_STATE& state, const SPARSE_PATTERN& pattern, std::span<double> values,
                           std::span<double> v);
