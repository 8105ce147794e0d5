#pragma once
// Dense and packed matrix kernels of the plate elements. Dense matrices are column-major,
// A(i, j) at a[j m + i] for m rows; packed symmetric matrices hold the upper triangle column
// by column, (i, j) with i <= j at j (j + 1)/2 + i (0-based). Sums run in index order from 0.

#include <span>

/// y = K x, y += K x or y -= K x by the sign of mode, for a packed symmetric n x n matrix.
void Multiply_Packed_Symmetric(const double* k, const double* x, double* y, int n, int mode);

/// sum_k x[k incx] y[k incy] over n pairs.
double Dot_Strided(const double* x, int incx, const double* y, int incy, int n);

/// y(i) = sum_k A(i, k) x(k), A m x n.
void Multiply_Matrix_Vector(const double* a, const double* x, double* y, int m, int n);

/// y(j) = sum_i A(i, j) x(i), A m x n, j = 0..n-1.
void Multiply_Transposed_Matrix_Vector(const double* a, const double* x, double* y, int m, int n);

/// P(i, q) = sum_l A(i, l) B(q, l): A m x k, B p x k, P m x p.
void Multiply_Matrix_Transposed(const double* a, const double* b, double* p, int m, int k, int count_p);

/// M := sum_p c_p V_p V_p^T, packed m x m; V holds m values per point, point by point.
void Accumulate_Point_Products(std::span<const double> v, int m, std::span<const double> c, int points,
                               std::span<double> packed);

/// Adds the isotropic stiffness of a vector field with `components` components per field
/// function into K: G holds the packed integrals of the derivative products of n_f functions
/// (vector (a, k) = dN_a/dx_k at position a components + k). Entry ((a, k), (b, l)) is
/// lambda G((a,k),(b,l)) + mu G((a,l),(b,k)) + delta_kl mu sum_m G((a,m),(b,m)), written at
/// K(a stride + offset + k, b stride + offset + l), offset 0-based.
void Add_Isotropic_Block_Stiffness(std::span<const double> g, int components, int functions, int stride, int offset,
                                   double lambda, double mu, std::span<double> k);

/// K(a stride + offset + c, b stride + offset + c) += s M(a, b) for c = 0..components-1; M packed
/// n_f x n_f.
void Add_Scaled_Diagonal_Blocks(std::span<const double> m, int components, int functions, int stride, int offset,
                                double s, std::span<double> k);

/// K((a, i), (b, j)) += M(a, b) P(i, j), P a full components x components matrix (column-major).
void Add_Coupled_Blocks(std::span<const double> m, int components, int functions, int stride, int offset,
                        std::span<const double> p, std::span<double> k);

enum CONGRUENCE_MODE
{
    CONGRUENCE_SET = 0,      ///< S := T^T K T
    CONGRUENCE_ADD = 1,      ///< S += T^T K T (any positive mode)
    CONGRUENCE_SUBTRACT = -1 ///< S -= T^T K T (any negative mode)
};

/// S op= T^T K T with K packed m x m, T m x n (column-major), S packed n x n; scratch holds m values.
void Add_Congruence_Transform(std::span<const double> k, std::span<const double> t, std::span<double> s, int m, int n,
                              int mode, std::span<double> scratch);

/// Jacobian of the geometric map and the global derivatives of the field functions at a point.
/// geo_derivatives: per geometric node its dim reference derivatives; coordinates: per node
/// its dim coordinates; field_derivatives likewise per field function. J(i, j) = sum_k
/// dN_k/dxi_j x_k(i). On success det is det J and global holds, function by function, the dim
/// derivatives dN/dx_i = (sum_j dN/dxi_j adj(J)(j, i)) / det.
/// Returns 0, 1 for a dimension outside 1..3, 2 for det <= 0.
int Calc_Jacobian_Derivatives(std::span<const double> coordinates, int dim, int n_geo, int n_field,
                              std::span<const double> geo_derivatives, std::span<const double> field_derivatives,
                              std::span<double> global, double& det);
