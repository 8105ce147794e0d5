#pragma once
// Scalar routines shared by the design checks: interpolation on a segment and between two segments, sign with a dead
// band, rounding to a step, powers, the distance of two points, the roots of a normalised quadratic and Simpson's rule
// over equally spaced samples. No state; all values in the caller's units.

#include <span>

/// A value of the design checks whose magnitude is below this counts as zero: a force in N, a moment in N·mm, a
/// stress in N/mm², a length in mm, a utilisation or a strain. Far below what a check resolves or a list prints, far
/// above the rounding of the sums that produce it.
inline constexpr double Negligible_Value = 0.001;

/// Which coordinate Interpolate_between_Segments reads and which it writes.
enum class SEGMENT_PAIR_MODE
{
    Given_U = 1, ///< u is given, v is interpolated
    Given_V = 2, ///< v is given, u is interpolated
};

/// Linear interpolation at x on the segment (x1, y1)-(x2, y2); y is written in every case.
/// A segment with |x2 - x1| below 1e-6 gives the mean of y1 and y2 when x lies at x1, y1 + (x - x1) when the segment
/// is a single point away from x, and y = 0 with the answer 0 when it is vertical and x lies away from it.
/// Answers 1 when x lies between x1 and x2 (either order; an overshoot of up to 0.0001 |y| in the product
/// (x - x1)(x2 - x) is tolerated), else 0: outside the interval y is the linear extrapolation.
int Interpolate_on_Segment(double x1, double y1, double x2, double y2, double x, double& y);

/// The same routine under the name that the component method uses.
int Interpolate_on_Segment_Twin(double x1, double y1, double x2, double y2, double x, double& y);

/// Two segments stand at the parameters t1 and t2: segment 1 from (u1a, v1a) to (u1b, v1b), segment 2 from
/// (u2a, v2a) to (u2b, v2b). With Given_U the value v at u is taken on both segments and interpolated between them at
/// t; with Given_V the roles of u and v are exchanged. Answers the range flag of the interpolation at t, or 0 without
/// writing when the given value lies outside either segment (the interpolation at t writes 0 when it fails).
int Interpolate_between_Segments(double t1, double u1a, double u1b, double v1a, double v1b, double t2, double u2a,
                                 double u2b, double v2a, double v2b, double t, double& v, double& u,
                                 SEGMENT_PAIR_MODE mode);

/// -1, 0 or +1; values within 1e-6 of zero give 0.
double Sign_of(double x);

/// a rounded to a multiple of step (a step of 0 rounds to whole numbers). Magnitudes round up from a fractional part of
/// 4/9 of a step on, symmetric about zero: the rounding of the drawing code, not the half-up rule.
double Round_to_Step(double a, double step);

inline double Square_Value(double x)
{
    return x * x;
}

inline double Cube_Value(double x)
{
    return x * x * x;
}

/// The distance of (x1, y1) and (x2, y2).
double Calc_Distance(double x1, double y1, double x2, double y2);

/// Exchanges the two values.
void Swap_Doubles(double& a, double& b);

/// The roots of x^2 + p x + q = 0: answers 0 with x1 = -p/2 + sqrt(D) and x2 = -p/2 - sqrt(D) when
/// D = p^2/4 - q is not negative, else 1 with both roots 0.
int Solve_Quadratic(double p, double q, double& x1, double& x2);

/// The integral over [a, b] of a function given by the samples f, equally spaced from a to b (the first at a, the last
/// at b). Three or more samples: Simpson's rule, with the three-eighths rule over the last three intervals when their
/// number is odd, so the whole interval is integrated and cubics are exact. Two samples: the trapezoidal rule. One
/// sample: the sample itself. No sample or b equal to a: 0.
double Integrate_by_Simpson(double a, double b, std::span<const double> f);
