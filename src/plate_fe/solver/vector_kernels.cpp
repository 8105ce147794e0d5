/*
 * Pairs of doubles go through one switch on the mode, shared by the strided vector routine and the
 * element scatter, so a mode means the same in both. The strided routine first picks a walking
 * direction from the two addresses, then combines pair by pair. Nothing is kept between calls, and
 * ranges are checked by asserts only where the routine is given a span.
 */
#include "plate_fe/solver/vector_kernels.h"

#include <cassert>
#include <cstddef>
#include <cstdint>

void Set_Int_Array(std::span<int> a, int start, int stride, int n, int value)
{
    if (n < 1 || stride < 1) {
        return;
    }
    assert(start >= 0 && std::size_t(start) + std::size_t(stride) * std::size_t(n - 1) < a.size());
    for (int k = 0; k < n; ++k) {
        a[std::size_t(start) + std::size_t(k) * std::size_t(stride)] = value;
    }
}

void Set_Real_Array(std::span<double> a, int start, int stride, int n, double value)
{
    if (n < 1 || stride == 0) {
        return;
    }
    assert(start >= 0 && start + static_cast<long long>(stride) * (n - 1) >= 0 &&
           std::size_t(start + static_cast<long long>(stride) * (n - 1)) < a.size());
    // The position is signed and wide because it steps once past the last entry: start 4, stride
    // -2, n 3 writes 4, 2, 0 and leaves i at -2, unused.
    for (long long k = 0, i = start; k < n; ++k, i += stride) {
        a[std::size_t(i)] = value;
    }
}

namespace {

void Combine_Pair(double& x, double& y, double alpha, int mode)
{
    const double t = alpha * x;
    switch (mode) {
    case COMBINE_COPY:
        y = t;
        break;
    case COMBINE_SWAP: {
        // Alpha scales only the way from x to y: x = 2, y = 5, alpha = 3 gives y = 6, x = 5.
        const double old_y = y;
        y = t;
        x = old_y;
        break;
    }
    case COMBINE_ADD:
        y += t;
        break;
    case COMBINE_SUBTRACT:
        y -= t;
        break;
    case COMBINE_REVERSE_SUBTRACT:
        y = t - y;
        break;
    case COMBINE_RECIPROCAL:
        y = alpha / x;
        break;
    default:
        break;
    }
}

/// Byte position of p + inc, formed without stepping a pointer outside its array.
long long Position_after(const double* p, int inc)
{
    return static_cast<long long>(reinterpret_cast<std::uintptr_t>(p)) +
           static_cast<long long>(inc) * static_cast<long long>(sizeof(double));
}

} // namespace

void Combine_Real_Vectors(double* x, int incx, double* y, int incy, int n, double alpha, int mode)
{
    if (n < 1 || incx == 0 || incy == 0) {
        return;
    }
    // Backward when incx ((x + incx) - (y + incy)) < 0: the target runs ahead of the source in
    // the direction of travel, as in a copy of x(1..5) onto x(2..6).
    const long long gap = Position_after(x, incx) - Position_after(y, incy);
    // Copying five entries one place up gives a gap of -8 bytes, so the walk is backward.
    const bool backward = (incx > 0 && gap < 0) || (incx < 0 && gap > 0);
    for (int k = 0; k < n; ++k) {
        // Pairing is the same either way; only the order turns, 4, 3, 2, 1, 0 for n = 5.
        const std::ptrdiff_t step = backward ? n - 1 - k : k;
        Combine_Pair(x[step * incx], y[step * incy], alpha, mode);
    }
}

void Copy_Real_Vector(double* x, double* y, int n)
{
    if (x != y) {
        Combine_Real_Vectors(x, 1, y, 1, n, 1.0, COMBINE_COPY);
    }
}

void Gather_Element_Vector(std::span<const int> dofs, std::span<double> local, std::span<double> global, int mode)
{
    assert(local.size() >= dofs.size());
    for (std::size_t i = 0; i < dofs.size(); ++i) {
        // A reference, so scattering writes straight into the global vector, and a dof listed
        // twice accumulates under COMBINE_ADD.
        double& g = global[std::size_t(dofs[i])];
        if (mode == COMBINE_COPY) {
            local[i] = g;
        } else {
            Combine_Pair(local[i], g, 1.0, mode);
        }
    }
}
