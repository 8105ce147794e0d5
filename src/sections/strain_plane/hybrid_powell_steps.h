#pragma once
// Building blocks of the hybrid method: Householder QR of the Jacobian, the dogleg step on
// the packed triangular factor, and the Givens-rotation form of Broyden's rank-one update of
// the factors. Internal to the solver; square n x n systems only.
//
// Storage: full matrices are column-major with a leading dimension; the upper triangle R is
// packed row by row (row i holds R(i,i..n-1)).

/// Position of R(i, j), j >= i, in the row-wise packed upper triangle of an n x n matrix.
constexpr int Packed_Index(int n, int i, int j)
{
    return i * (2 * n - i + 1) / 2 + (j - i);
}

/// Householder QR without pivoting of the n x n matrix a (leading dimension lda). On return the
/// strict upper triangle of a holds R without its diagonal, which goes to rdiag; the lower trapezoid
/// holds the Householder vectors. col_norms receives the norms of the original columns.
void Factor_QR(int n, double* a, int lda, double* rdiag, double* col_norms);

/// Turns the Householder vectors left in q by Factor_QR into the orthogonal matrix Q itself
/// (n x n, leading dimension ldq). work is n doubles.
void Form_Q(int n, double* q, int ldq, double* work);

/// Powell's dogleg: the vector d that minimises ||qtb - R d|| within ||diag d|| <= delta along the
/// dogleg path between the Gauss-Newton point and the Cauchy point. work1, work2: n doubles each.
void Compute_Dogleg_Step(int n, const double* r, const double* diag, const double* qtb, double delta, double* d,
                         double* work1, double* work2);

/// Rank-one update of the packed triangle: finds rotations Q with (R^T + u v^T) Q lower triangular and
/// overwrites R. The rotations are returned encoded in v (first stage) and w (second stage) for
/// Apply_Update_Rotations. Returns true when the updated triangle has a zero diagonal element.
bool Update_Triangle_Rank_One(int n, double* r, const double* u, double* v, double* w);

/// Applies the rotations encoded by Update_Triangle_Rank_One to the m x n matrix a (leading
/// dimension lda) from the right.
void Apply_Update_Rotations(int m, int n, double* a, int lda, const double* v, const double* w);
