#include "sections/strain_plane/hybrid_powell_steps.h"

#include "sections/strain_plane/hybrid_powell.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// Reference to element (i, j) of a column-major matrix.
double& At(double* a, int lda, int i, int j)
{
    return a[i + j * lda];
}

/// Norm of the column part a(from..n-1, j).
double Column_Norm(int n, double* a, int lda, int from, int j)
{
    return Scaled_Euclidean_Norm(n - from, &At(a, lda, from, j));
}

/// A plane rotation and its one-number encoding: |tau| <= 1 stores the sine, |tau| > 1 the
/// reciprocal cosine (G. W. Stewart's scheme), so that the rotation can be rebuilt later.
struct ROTATION
{
    double cos;
    double sin;
    double tau;
};

/// The rotation that zeroes `kill` against `keep`, computed without overflow.
ROTATION Make_Rotation(double keep, double kill)
{
    ROTATION g{};
    if (std::abs(keep) >= std::abs(kill)) {
        const double tan = kill / keep;
        g.cos = 0.5 / std::sqrt(0.25 + 0.25 * tan * tan);
        g.sin = g.cos * tan;
        g.tau = g.sin;
    } else {
        const double cotan = keep / kill;
        g.sin = 0.5 / std::sqrt(0.25 + 0.25 * cotan * cotan);
        g.cos = g.sin * cotan;
        g.tau = std::abs(g.cos) * std::numeric_limits<double>::max() > 1.0 ? 1.0 / g.cos : 1.0;
    }
    return g;
}

ROTATION Decode_Rotation(double tau)
{
    ROTATION g{};
    g.tau = tau;
    if (std::abs(tau) > 1.0) {
        g.cos = 1.0 / tau;
        g.sin = std::sqrt(1.0 - g.cos * g.cos);
    } else {
        g.sin = tau;
        g.cos = std::sqrt(1.0 - g.sin * g.sin);
    }
    return g;
}

/// Solves R d = qtb by back substitution; a zero pivot is replaced by the machine precision times the
/// largest element of its column (or by the machine precision itself).
void Solve_Gauss_Newton(int n, const double* r, const double* qtb, double* d)
{
    for (int j = n - 1; j >= 0; --j) {
        double sum = 0.0;
        for (int i = j + 1; i < n; ++i) {
            sum += r[Packed_Index(n, j, i)] * d[i];
        }
        double pivot = r[Packed_Index(n, j, j)];
        if (pivot == 0.0) {
            for (int i = 0; i <= j; ++i) {
                pivot = std::max(pivot, std::abs(r[Packed_Index(n, i, j)]));
            }
            pivot *= Hybrid_Machine_Precision;
            if (pivot == 0.0) {
                pivot = Hybrid_Machine_Precision;
            }
        }
        d[j] = (qtb[j] - sum) / pivot;
    }
}

} // namespace

void Factor_QR(int n, double* a, int lda, double* rdiag, double* col_norms)
{
    for (int j = 0; j < n; ++j) {
        col_norms[j] = Column_Norm(n, a, lda, 0, j);
    }
    for (int j = 0; j < n; ++j) {
        double norm = Column_Norm(n, a, lda, j, j);
        if (norm != 0.0) {
            // Householder vector v = a(j..,j)/norm + e_j, chosen to avoid cancellation.
            if (At(a, lda, j, j) < 0.0) {
                norm = -norm;
            }
            for (int i = j; i < n; ++i) {
                At(a, lda, i, j) /= norm;
            }
            At(a, lda, j, j) += 1.0;
            for (int k = j + 1; k < n; ++k) {
                double sum = 0.0;
                for (int i = j; i < n; ++i) {
                    sum += At(a, lda, i, j) * At(a, lda, i, k);
                }
                const double t = sum / At(a, lda, j, j);
                for (int i = j; i < n; ++i) {
                    At(a, lda, i, k) -= t * At(a, lda, i, j);
                }
            }
        }
        rdiag[j] = -norm;
    }
}

void Form_Q(int n, double* q, int ldq, double* work)
{
    for (int j = 1; j < n; ++j) {
        for (int i = 0; i < j; ++i) {
            At(q, ldq, i, j) = 0.0;
        }
    }
    // Accumulate the reflectors from the last to the first.
    for (int k = n - 1; k >= 0; --k) {
        for (int i = k; i < n; ++i) {
            work[i] = At(q, ldq, i, k);
            At(q, ldq, i, k) = 0.0;
        }
        At(q, ldq, k, k) = 1.0;
        if (work[k] == 0.0) {
            continue;
        }
        for (int j = k; j < n; ++j) {
            double sum = 0.0;
            for (int i = k; i < n; ++i) {
                sum += At(q, ldq, i, j) * work[i];
            }
            const double t = sum / work[k];
            for (int i = k; i < n; ++i) {
                At(q, ldq, i, j) -= t * work[i];
            }
        }
    }
}

void Compute_Dogleg_Step(int n, const double* r, const double* diag, const double* qtb, double delta, double* d,
                         double* work1, double* work2)
{
    Solve_Gauss_Newton(n, r, qtb, d);
    for (int j = 0; j < n; ++j) {
        work1[j] = 0.0;
        work2[j] = diag[j] * d[j];
    }
    const double gauss_newton_norm = Scaled_Euclidean_Norm(n, work2);
    if (gauss_newton_norm <= delta) {
        return;
    }

    // Scaled steepest-descent direction D^-1 R^T qtb.
    for (int j = 0; j < n; ++j) {
        for (int i = j; i < n; ++i) {
            work1[i] += r[Packed_Index(n, j, i)] * qtb[j];
        }
        work1[j] /= diag[j];
    }
    const double gradient_norm = Scaled_Euclidean_Norm(n, work1);
    double cauchy_norm = 0.0; // length of the step to the minimum along the gradient
    double alpha = delta / gauss_newton_norm;
    if (gradient_norm != 0.0) {
        for (int j = 0; j < n; ++j) {
            work1[j] = (work1[j] / gradient_norm) / diag[j];
        }
        for (int j = 0; j < n; ++j) {
            double sum = 0.0;
            for (int i = j; i < n; ++i) {
                sum += r[Packed_Index(n, j, i)] * work1[i];
            }
            work2[j] = sum;
        }
        const double curvature = Scaled_Euclidean_Norm(n, work2);
        cauchy_norm = (gradient_norm / curvature) / curvature;
        alpha = 0.0;
        if (cauchy_norm < delta) {
            // The dogleg leg from the Cauchy point towards the Gauss-Newton point meets the trust region.
            const double b_norm = Scaled_Euclidean_Norm(n, qtb);
            const double q = delta / gauss_newton_norm;
            const double s = cauchy_norm / delta;
            double t = (b_norm / gradient_norm) * (b_norm / gauss_newton_norm) * s;
            t = t - q * s * s + std::sqrt((t - q) * (t - q) + (1.0 - q * q) * (1.0 - s * s));
            alpha = (q * (1.0 - s * s)) / t;
        }
    }
    const double gradient_part = (1.0 - alpha) * std::min(cauchy_norm, delta);
    for (int j = 0; j < n; ++j) {
        d[j] = gradient_part * work1[j] + alpha * d[j];
    }
}

bool Update_Triangle_Rank_One(int n, double* r, const double* u, double* v, double* w)
{
    // S = R^T is lower triangular; S(i, j) with i >= j is R(j, i).
    auto s = [n, r](int i, int j) -> double& { return r[Packed_Index(n, j, i)]; };
    const int last = n - 1;

    // Rotate v into a multiple of the last unit vector; this puts a spike into the last row of S,
    // collected in w.
    w[last] = s(last, last);
    for (int j = last - 1; j >= 0; --j) {
        w[j] = 0.0;
        if (v[j] == 0.0) {
            continue;
        }
        const ROTATION g = Make_Rotation(v[last], v[j]);
        v[last] = g.sin * v[j] + g.cos * v[last];
        v[j] = g.tau;
        for (int i = j; i < n; ++i) {
            const double t = g.cos * s(i, j) - g.sin * w[i];
            w[i] = g.sin * s(i, j) + g.cos * w[i];
            s(i, j) = t;
        }
    }
    for (int i = 0; i < n; ++i) {
        w[i] += v[last] * u[i];
    }

    // Eliminate the spike again column by column.
    bool singular = false;
    for (int j = 0; j < last; ++j) {
        if (w[j] != 0.0) {
            const ROTATION g = Make_Rotation(s(j, j), w[j]);
            for (int i = j; i < n; ++i) {
                const double t = g.cos * s(i, j) + g.sin * w[i];
                w[i] = -g.sin * s(i, j) + g.cos * w[i];
                s(i, j) = t;
            }
            w[j] = g.tau;
        }
        if (s(j, j) == 0.0) {
            singular = true;
        }
    }
    s(last, last) = w[last];
    return singular || s(last, last) == 0.0;
}

void Apply_Update_Rotations(int m, int n, double* a, int lda, const double* v, const double* w)
{
    const int last = n - 1;
    for (int j = last - 1; j >= 0; --j) {
        const ROTATION g = Decode_Rotation(v[j]);
        for (int i = 0; i < m; ++i) {
            const double t = g.cos * At(a, lda, i, j) - g.sin * At(a, lda, i, last);
            At(a, lda, i, last) = g.sin * At(a, lda, i, j) + g.cos * At(a, lda, i, last);
            At(a, lda, i, j) = t;
        }
    }
    for (int j = 0; j < last; ++j) {
        const ROTATION g = Decode_Rotation(w[j]);
        for (int i = 0; i < m; ++i) {
            const double t = g.cos * At(a, lda, i, j) + g.sin * At(a, lda, i, last);
            At(a, lda, i, last) = -g.sin * At(a, lda, i, j) + g.cos * At(a, lda, i, last);
            At(a, lda, i, j) = t;
        }
    }
}
