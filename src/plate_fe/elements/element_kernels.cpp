/*
 * Computes the sums from which element matrices are built, on packed upper triangles and small
 * column-major arrays. Packed places every access to a packed matrix, and the block routines write
 * only entries with row <= column, so that no off-diagonal entry is added twice. The dense
 * products reduce to Dot_Strided, where the stride selects a row or a column. The caller supplies
 * all storage, and sizes are not checked against it.
 */
#include "plate_fe/elements/element_kernels.h"

#include <cstddef>

namespace {

// Accepts the indices in either order: (1, 2) and (2, 1) both give 2 * 3 / 2 + 1 = 4. Callers can
// thus read a symmetric entry without sorting, but a writer visiting both orders would hit the
// same place twice.
constexpr std::size_t Packed(int i, int j)
{
    return i <= j ? std::size_t(j) * (j + 1) / 2 + i : std::size_t(i) * (i + 1) / 2 + j;
}

/// Adjugate of the dim x dim Jacobian (row-major) and its determinant.
double Adjugate(const double (&j)[3][3], int dim, double (&adj)[3][3])
{
    if (dim == 1) {
        // With 1 as the adjugate, dividing by the determinant gives 1/J, so the caller needs no
        // special case for one dimension.
        adj[0][0] = 1.0;
        return j[0][0];
    }
    if (dim == 2) {
        adj[0][0] = j[1][1];
        adj[0][1] = -j[0][1];
        adj[1][0] = -j[1][0];
        adj[1][1] = j[0][0];
        return j[0][0] * j[1][1] - j[0][1] * j[1][0];
    }
    adj[0][0] = j[1][1] * j[2][2] - j[1][2] * j[2][1];
    adj[0][1] = j[0][2] * j[2][1] - j[0][1] * j[2][2];
    adj[0][2] = j[0][1] * j[1][2] - j[0][2] * j[1][1];
    adj[1][0] = j[1][2] * j[2][0] - j[1][0] * j[2][2];
    adj[1][1] = j[0][0] * j[2][2] - j[0][2] * j[2][0];
    adj[1][2] = j[0][2] * j[1][0] - j[0][0] * j[1][2];
    adj[2][0] = j[1][0] * j[2][1] - j[1][1] * j[2][0];
    adj[2][1] = j[0][1] * j[2][0] - j[0][0] * j[2][1];
    adj[2][2] = j[0][0] * j[1][1] - j[0][1] * j[1][0];
    // Expands along the first row of j, using the first column of adj because the adjugate is the
    // transposed cofactor matrix.
    return j[0][0] * adj[0][0] + j[0][1] * adj[1][0] + j[0][2] * adj[2][0];
}

} // namespace

// y must not overlap x, since y(i) is written while later rows still read all of x. Mode 0 does
// not read y, so it may be uninitialised then.
void Multiply_Packed_Symmetric(const double* k, const double* x, double* y, int n, int mode)
{
    for (int i = 0; i < n; ++i) {
        double sum = 0.0;
        for (int j = 0; j < n; ++j) {
            sum += k[Packed(i, j)] * x[j];
        }
        y[i] = mode == 0 ? sum : (mode > 0 ? y[i] + sum : y[i] - sum);
    }
}

double Dot_Strided(const double* x, int incx, const double* y, int incy, int n)
{
    double sum = 0.0;
    for (int k = 0; k < n; ++k) {
        // The index is widened before the multiplication, so a large k times a stride does not
        // overflow int. For n <= 0 the sum is 0.
        sum += x[std::ptrdiff_t(k) * incx] * y[std::ptrdiff_t(k) * incy];
    }
    return sum;
}

void Multiply_Matrix_Vector(const double* a, const double* x, double* y, int m, int n)
{
    for (int i = 0; i < m; ++i) {
        // Row i starts at a + i and steps by m: row 1 of a 2 x 3 matrix is a[1], a[3], a[5].
        y[i] = Dot_Strided(a + i, m, x, 1, n);
    }
}

void Multiply_Transposed_Matrix_Vector(const double* a, const double* x, double* y, int m, int n)
{
    for (int j = 0; j < n; ++j) {
        y[j] = Dot_Strided(a + std::size_t(j) * m, 1, x, 1, m);
    }
}

void Multiply_Matrix_Transposed(const double* a, const double* b, double* p, int m, int k, int count_p)
{
    for (int q = 0; q < count_p; ++q) {
        for (int i = 0; i < m; ++i) {
            // B has count_p rows, so its row q starts at b + q with stride count_p, while row i of
            // A has stride m.
            p[std::size_t(q) * m + i] = Dot_Strided(a + i, m, b + q, count_p, k);
        }
    }
}

void Accumulate_Point_Products(std::span<const double> v, int m, std::span<const double> c, int points,
                               std::span<double> packed)
{
    // Clears the whole triangle first, 6 entries for m = 3, so old contents do not enter the sum.
    for (std::size_t e = 0; e < std::size_t(m) * (m + 1) / 2; ++e) {
        packed[e] = 0.0;
    }
    for (int p = 0; p < points; ++p) {
        const double* vp = v.data() + std::size_t(p) * m;
        for (int j = 0; j < m; ++j) {
            for (int i = 0; i <= j; ++i) {
                packed[Packed(i, j)] += c[p] * vp[i] * vp[j];
            }
        }
    }
}

void Add_Isotropic_Block_Stiffness(std::span<const double> g, int components, int functions, int stride, int offset,
                                   double lambda, double mu, std::span<double> k)
{
    // Merges function and component into one index of G. With 2 components, at(0, 0, 1, 1) reads
    // (0, 3), which is g[6], and at(0, 1, 1, 0) reads (1, 2), which is g[4].
    const auto at = [&](int a, int ka, int b, int kb) { return g[Packed(a * components + ka, b * components + kb)]; };
    for (int a = 0; a < functions; ++a) {
        for (int b = 0; b < functions; ++b) {
            // Depends on the function pair alone, so it is summed once and then added to the
            // entries with equal components.
            double trace = 0.0;
            for (int m = 0; m < components; ++m) {
                trace += at(a, m, b, m);
            }
            for (int ka = 0; ka < components; ++ka) {
                for (int kb = 0; kb < components; ++kb) {
                    const int row = a * stride + offset + ka, column = b * stride + offset + kb;
                    if (row > column) {
                        continue; // the lower triangle follows by symmetry
                    }
                    // The mu term swaps the two components between the functions; using the lambda
                    // term's indices there would lose the shear coupling.
                    double value = lambda * at(a, ka, b, kb) + mu * at(a, kb, b, ka);
                    if (ka == kb) {
                        value += mu * trace;
                    }
                    k[Packed(row, column)] += value;
                }
            }
        }
    }
}

void Add_Scaled_Diagonal_Blocks(std::span<const double> m, int components, int functions, int stride, int offset,
                                double s, std::span<double> k)
{
    for (int a = 0; a < functions; ++a) {
        for (int b = 0; b < functions; ++b) {
            for (int c = 0; c < components; ++c) {
                const int row = a * stride + offset + c, column = b * stride + offset + c;
                // The pair (b, a) maps to the same packed place as (a, b); without this test every
                // entry between different functions would be added twice.
                if (row <= column) {
                    k[Packed(row, column)] += s * m[Packed(a, b)];
                }
            }
        }
    }
}

void Add_Coupled_Blocks(std::span<const double> m, int components, int functions, int stride, int offset,
                        std::span<const double> p, std::span<double> k)
{
    for (int a = 0; a < functions; ++a) {
        for (int b = 0; b < functions; ++b) {
            for (int i = 0; i < components; ++i) {
                for (int j = 0; j < components; ++j) {
                    const int row = a * stride + offset + i, column = b * stride + offset + j;
                    if (row <= column) {
                        // For a = b only the upper triangle of P is used, for a < b all of it. The
                        // stored half therefore stands for the full matrix only when P is
                        // symmetric.
                        k[Packed(row, column)] += m[Packed(a, b)] * p[std::size_t(j) * components + i];
                    }
                }
            }
        }
    }
}

void Add_Congruence_Transform(std::span<const double> k, std::span<const double> t, std::span<double> s, int m, int n,
                              int mode, std::span<double> scratch)
{
    for (int a = 0; a < n; ++a) {
        const double* column = t.data() + std::size_t(a) * m;
        // Forms K times column a of T once and reuses it for all i <= a. Neither scratch nor s may
        // overlap k or t, which later columns still read.
        Multiply_Packed_Symmetric(k.data(), column, scratch.data(), m, 0);
        for (int i = 0; i <= a; ++i) {
            const double value = Dot_Strided(t.data() + std::size_t(i) * m, 1, scratch.data(), 1, m);
            double& target = s[Packed(i, a)];
            target = mode == CONGRUENCE_SET ? value : (mode > 0 ? target + value : target - value);
        }
    }
}

int Calc_Jacobian_Derivatives(std::span<const double> coordinates, int dim, int n_geo, int n_field,
                              std::span<const double> geo_derivatives, std::span<const double> field_derivatives,
                              std::span<double> global, double& det)
{
    if (dim < 1 || dim > 3) {
        return 1;
    }
    double j[3][3] = {};
    for (int node = 0; node < n_geo; ++node) {
        for (int i = 0; i < dim; ++i) {
            for (int r = 0; r < dim; ++r) {
                // Builds J(i, r), the derivative of coordinate i by reference direction r, node by
                // node, which is why j starts at zero.
                j[i][r] += geo_derivatives[std::size_t(node) * dim + r] * coordinates[std::size_t(node) * dim + i];
            }
        }
    }
    double adj[3][3] = {};
    det = Adjugate(j, dim, adj);
    // Stops before the division when the map is collapsed or turned over. det then holds the
    // offending value and global is left untouched; on return 1 neither is written.
    if (det <= 0.0) {
        return 2;
    }
    for (int f = 0; f < n_field; ++f) {
        const double* d = field_derivatives.data() + std::size_t(f) * dim;
        for (int i = 0; i < dim; ++i) {
            double sum = 0.0;
            for (int r = 0; r < dim; ++r) {
                // The chain rule with adj / det as the inverse of J. In one dimension, nodes at 0
                // and 4 with derivatives -0.5 and 0.5 give det = 2, and the same field derivatives
                // become -0.25 and 0.25.
                sum += d[r] * adj[r][i];
            }
            global[std::size_t(f) * dim + i] = sum / det;
        }
    }
    return 0;
}
