#pragma once
// Strided array routines of the solver: set every stride-th entry, combine two strided
// vectors by a mode, and move values between an element's dofs and a global vector.
// Positions are 0-based; the caller keeps every position the stride reaches inside the array.

#include <span>

/// Sets n entries start, start + stride, ... to value; nothing for n < 1 or stride < 1.
void Set_Int_Array(std::span<int> a, int start, int stride, int n, int value);

/// Sets n entries start, start + stride, ... to value; a negative stride runs downward from
/// start; nothing for n < 1 or a stride of 0.
void Set_Real_Array(std::span<double> a, int start, int stride, int n, double value);

/// How Combine_Real_Vectors joins t = alpha x(ix) with y(iy).
enum VECTOR_COMBINE_MODE
{
    COMBINE_COPY = 0,             ///< y := t
    COMBINE_SWAP = 1,             ///< y := t, x := the old y
    COMBINE_ADD = 2,              ///< y := y + t
    COMBINE_SUBTRACT = 4,         ///< y := y - t
    COMBINE_REVERSE_SUBTRACT = 8, ///< y := t - y
    COMBINE_RECIPROCAL = 16,      ///< y := alpha / x
};

/// Combines n pairs x(ix), y(iy), ix and iy stepping by incx and incy (both non-zero) from the
/// first entries x[0], y[0]. When the ranges overlap so that a forward walk would overwrite a
/// source entry before reading it, both are walked from their last entry backward. Any other
/// mode does nothing.
void Combine_Real_Vectors(double* x, int incx, double* y, int incy, int n, double alpha, int mode);

/// y := x over n entries (Combine_Real_Vectors with increments 1, alpha 1, mode COMBINE_COPY, so an overlapping copy
/// reads every entry before overwriting it); nothing when both start at the same entry.
void Copy_Real_Vector(double* x, double* y, int n);

/// Mode COMBINE_COPY gathers: local(i) := global(dofs(i)). Any other mode scatters:
/// global(dofs(i)) := op(local(i), global(dofs(i))) with the modes of Combine_Real_Vectors, alpha 1.
void Gather_Element_Vector(std::span<const int> dofs, std::span<double> local, std::span<double> global, int mode);

/// -1, 0 or +1.
constexpr int Sign_of_Int(int k)
{
    return (k > 0) - (k < 0);
}
