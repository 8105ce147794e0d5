#include "geometry/scalar_routines.h"

#include "geometry/tolerances.h"

#include <cmath>
#include <utility>

namespace {

/// Relative tolerance of the range flag: the product (x - x1)(x2 - x) may fall below zero by this share of |y|.
constexpr double Range_Overshoot = 0.0001;

/// Magnitudes whose fractional part of a step reaches 4/9 round up (the rounding of the drawing code).
constexpr double Step_Rounding_Offset = 5.0 / 9.0;

double Value_at_Given(double a1, double b1, double a2, double b2, double given, bool& inside)
{
    double value = 0.0;
    inside = Interpolate_on_Segment(a1, b1, a2, b2, given, value) != 0;
    return value;
}

/// Simpson's rule over the samples f[first] to f[first + m], m even, spacing h.
double Simpson_One_Third(std::span<const double> f, int first, int m, double h)
{
    double sum = f[first] + f[first + m];
    for (int i = 1; i < m; ++i) {
        sum += (i % 2 == 1 ? 4.0 : 2.0) * f[first + i];
    }
    return h * sum / 3.0;
}

/// The three-eighths rule over the samples f[first] to f[first + 3], spacing h.
double Simpson_Three_Eighths(std::span<const double> f, int first, double h)
{
    return 3.0 * h / 8.0 * (f[first] + 3.0 * f[first + 1] + 3.0 * f[first + 2] + f[first + 3]);
}

} // namespace

int Interpolate_on_Segment(double x1, double y1, double x2, double y2, double x, double& y)
{
    const double d = x - x1;
    if (std::fabs(x2 - x1) >= Geometry_Tolerance) {
        y = y1 + (y2 - y1) * d / (x2 - x1);
    } else if (std::fabs(d) < Geometry_Tolerance) {
        y = (y1 + y2) / 2.0;
    } else if (std::fabs(y2 - y1) < Geometry_Tolerance) {
        y = y1 + d;
    } else {
        y = 0.0;
        return 0;
    }
    return d * (x2 - x) >= -Range_Overshoot * std::fabs(y) ? 1 : 0;
}

int Interpolate_on_Segment_Twin(double x1, double y1, double x2, double y2, double x, double& y)
{
    return Interpolate_on_Segment(x1, y1, x2, y2, x, y);
}

int Interpolate_between_Segments(double t1, double u1a, double u1b, double v1a, double v1b, double t2, double u2a,
                                 double u2b, double v2a, double v2b, double t, double& v, double& u,
                                 SEGMENT_PAIR_MODE mode)
{
    bool inside_1 = false;
    bool inside_2 = false;
    if (mode == SEGMENT_PAIR_MODE::Given_U) {
        const double on_2 = Value_at_Given(u2a, v2a, u2b, v2b, u, inside_2);
        const double on_1 = Value_at_Given(u1a, v1a, u1b, v1b, u, inside_1);
        if (!inside_1 || !inside_2) {
            return 0;
        }
        return Interpolate_on_Segment(t1, on_1, t2, on_2, t, v);
    }
    const double on_2 = Value_at_Given(v2a, u2a, v2b, u2b, v, inside_2);
    const double on_1 = Value_at_Given(v1a, u1a, v1b, u1b, v, inside_1);
    if (!inside_1 || !inside_2) {
        return 0;
    }
    return Interpolate_on_Segment(t1, on_1, t2, on_2, t, u);
}

double Sign_of(double x)
{
    if (std::fabs(x) < Geometry_Tolerance) {
        return 0.0;
    }
    return x < 0.0 ? -1.0 : 1.0;
}

double Round_to_Step(double a, double step)
{
    const double q = step != 0.0 ? 1.0 / step : 1.0;
    const double r = std::trunc(q * std::fabs(a) + Step_Rounding_Offset) / q;
    return a < 0.0 ? -r : r;
}

double Calc_Distance(double x1, double y1, double x2, double y2)
{
    const double s = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    return s > 0.0 ? std::sqrt(s) : 0.0;
}

void Swap_Doubles(double& a, double& b)
{
    std::swap(a, b);
}

int Solve_Quadratic(double p, double q, double& x1, double& x2)
{
    x2 = 0.0;
    const double discriminant = p * p / 4.0 - q;
    if (discriminant < 0.0) {
        x1 = 0.0;
        return 1;
    }
    const double root = std::sqrt(discriminant);
    x1 = -p / 2.0 + root;
    x2 = -p / 2.0 - root;
    return 0;
}

double Integrate_by_Simpson(double a, double b, std::span<const double> f)
{
    const int n = static_cast<int>(f.size());
    if (b == a || n < 1) {
        return 0.0;
    }
    if (n == 1) {
        return f[0];
    }
    const int intervals = n - 1;
    const double h = (b - a) / intervals;
    if (intervals == 1) {
        return h * (f[0] + f[1]) / 2.0;
    }
    if (intervals % 2 == 0) {
        return Simpson_One_Third(f, 0, intervals, h);
    }
    // An odd number of intervals: Simpson's rule up to three intervals before b, the three-eighths rule over the rest.
    const int even_part = intervals - 3;
    const double head = even_part > 0 ? Simpson_One_Third(f, 0, even_part, h) : 0.0;
    return head + Simpson_Three_Eighths(f, even_part, h);
}
