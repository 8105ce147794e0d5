#include "geometry/drawing_scale.h"
#include "geometry/scalar_routines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

struct SEGMENT_CASE
{
    double x1, y1, x2, y2, x;
    double y;
    int flag;
};

TEST(Interpolate_on_Segment, Values_and_Range_Flags)
{
    const SEGMENT_CASE cases[] = {
        {0, 0, 10, 5, 4, 2, 1},        // inside
        {0, 0, 10, 5, 12, 6, 0},       // extrapolated beyond the end
        {0, 0, 10, 5, 10.00001, 5, 1}, // overshoot within the tolerance of the flag
        {10, 5, 0, 0, 4, 2, 1},        // reversed segment
        {3, 1, 3, 5, 3, 3, 1},         // vertical segment at its abscissa: the mean
        {3, 1, 3, 5, 4, 0, 0},         // vertical segment away from it: no value
        {3, 2, 3, 2, 4, 3, 0},         // a single point away from x
    };
    for (const SEGMENT_CASE& c : cases) {
        double y = -99.0;
        EXPECT_EQ(Interpolate_on_Segment(c.x1, c.y1, c.x2, c.y2, c.x, y), c.flag) << "x = " << c.x;
        EXPECT_NEAR(y, c.y, 1e-4) << "x = " << c.x;
        double twin = -99.0;
        EXPECT_EQ(Interpolate_on_Segment_Twin(c.x1, c.y1, c.x2, c.y2, c.x, twin), c.flag);
        EXPECT_EQ(twin, y);
    }
}

TEST(Interpolate_between_Segments, Both_Directions_and_Outside)
{
    // At t = 0 the line v = u, at t = 10 the line v = 2u, both for u from 0 to 10.
    double v = -1.0;
    double u = 5.0;
    EXPECT_EQ(Interpolate_between_Segments(0, 0, 10, 0, 10, 10, 0, 10, 0, 20, 2.5, v, u, SEGMENT_PAIR_MODE::Given_U),
              1);
    EXPECT_DOUBLE_EQ(v, 5.0 + 0.25 * 5.0);

    v = 8.0;
    u = -1.0;
    EXPECT_EQ(Interpolate_between_Segments(0, 0, 10, 0, 10, 10, 0, 10, 0, 20, 5, v, u, SEGMENT_PAIR_MODE::Given_V), 1);
    EXPECT_DOUBLE_EQ(u, (8.0 + 4.0) / 2.0);

    v = -1.0;
    u = 11.0; // beyond both segments: nothing written
    EXPECT_EQ(Interpolate_between_Segments(0, 0, 10, 0, 10, 10, 0, 10, 0, 20, 5, v, u, SEGMENT_PAIR_MODE::Given_U), 0);
    EXPECT_EQ(v, -1.0);
}

TEST(Scalar_Routines, Sign_Rounding_Powers_and_Distance)
{
    EXPECT_EQ(Sign_of(5e-7), 0.0);
    EXPECT_EQ(Sign_of(-2e-6), -1.0);
    EXPECT_EQ(Sign_of(3.0), 1.0);

    EXPECT_EQ(Round_to_Step(7, 2), 8.0);
    EXPECT_EQ(Round_to_Step(2.45, 0), 3.0);
    EXPECT_EQ(Round_to_Step(2.44, 0), 2.0);
    EXPECT_EQ(Round_to_Step(-2.45, 0), -3.0);
    EXPECT_NEAR(Round_to_Step(0.73, 0.25), 0.75, 1e-12);

    EXPECT_EQ(Square_Value(-3.0), 9.0);
    EXPECT_EQ(Cube_Value(-3.0), -27.0);
    EXPECT_EQ(Calc_Distance(1, 2, 4, 6), 5.0);
    EXPECT_EQ(Calc_Distance(1, 2, 1, 2), 0.0);

    double a = 1.0;
    double b = 2.0;
    Swap_Doubles(a, b);
    EXPECT_EQ(a, 2.0);
    EXPECT_EQ(b, 1.0);
}

TEST(Solve_Quadratic, Real_and_Complex_Roots)
{
    double x1 = -1.0;
    double x2 = -1.0;
    EXPECT_EQ(Solve_Quadratic(-3, 2, x1, x2), 0);
    EXPECT_DOUBLE_EQ(x1, 2.0);
    EXPECT_DOUBLE_EQ(x2, 1.0);
    EXPECT_EQ(Solve_Quadratic(0, 1, x1, x2), 1);
    EXPECT_EQ(x1, 0.0);
    EXPECT_EQ(x2, 0.0);
}

std::vector<double> Samples(double a, double b, int n, double (*f)(double))
{
    std::vector<double> values(n);
    for (int i = 0; i < n; ++i) {
        values[i] = f(a + (b - a) * i / (n - 1));
    }
    return values;
}

TEST(Integrate_by_Simpson, Whole_Interval_for_Every_Sample_Count)
{
    // Cubics are integrated exactly by Simpson's rule and by the three-eighths rule: x^3 over [0, 2] is 4.
    const auto cube = [](double x) { return x * x * x; };
    for (int n = 3; n <= 8; ++n) {
        EXPECT_NEAR(Integrate_by_Simpson(0, 2, Samples(0, 2, n, cube)), 4.0, 1e-12) << n << " samples";
    }
    // x^2 at 0, 1, 2, 3: the last interval must not be dropped; the integral over [0, 3] is 9.
    EXPECT_NEAR(Integrate_by_Simpson(0, 3, std::vector<double>{0, 1, 4, 9}), 9.0, 1e-12);
    EXPECT_NEAR(Integrate_by_Simpson(0, 2, std::vector<double>{0, 1, 4}), 8.0 / 3.0, 1e-12);
    // Two samples: the trapezoid over the whole interval, exact for a line.
    EXPECT_NEAR(Integrate_by_Simpson(1, 3, std::vector<double>{2, 6}), 8.0, 1e-12);
    // sin over [0, pi] is 2, with an even and an odd number of intervals.
    const auto sine = [](double x) { return std::sin(x); };
    EXPECT_NEAR(Integrate_by_Simpson(0, std::numbers::pi, Samples(0, std::numbers::pi, 101, sine)), 2.0, 1e-7);
    EXPECT_NEAR(Integrate_by_Simpson(0, std::numbers::pi, Samples(0, std::numbers::pi, 100, sine)), 2.0, 1e-7);

    EXPECT_EQ(Integrate_by_Simpson(0, 2, std::vector<double>{7}), 7.0);
    EXPECT_EQ(Integrate_by_Simpson(0, 2, std::vector<double>{}), 0.0);
    EXPECT_EQ(Integrate_by_Simpson(2, 2, std::vector<double>{1, 2, 3}), 0.0);
}

TEST(Choose_Drawing_Scale, Exact_and_Round_Factors)
{
    EXPECT_DOUBLE_EQ(Choose_Drawing_Scale(300, 100, 15, 15, true), 0.05);
    EXPECT_DOUBLE_EQ(Choose_Drawing_Scale(300, 100, 15, 15, false), 0.05);
    // 7 percent of the room: exact 100/7, rounded to the step 10.
    EXPECT_DOUBLE_EQ(Choose_Drawing_Scale(1.05, 0.5, 15, 15, true), 100.0 / 7.0);
    EXPECT_DOUBLE_EQ(Choose_Drawing_Scale(1.05, 0.5, 15, 15, false), 10.0);
    EXPECT_DOUBLE_EQ(Choose_Drawing_Scale(0.45, 0.1, 15, 15, false), 100.0 / 3.0); // 3 percent stays 3
    EXPECT_DOUBLE_EQ(Choose_Drawing_Scale(3.15, 0.1, 15, 15, false), 4.0);         // 21 percent: step 25
    // The height decides; a room side below 0.999 sets no limit.
    EXPECT_DOUBLE_EQ(Choose_Drawing_Scale(10, 40, 100, 10, true), 100.0 / 400.0);
    EXPECT_DOUBLE_EQ(Choose_Drawing_Scale(10, 40, 100, 0.5, true), 10.0);
    // An empty drawing gets a finite factor.
    EXPECT_DOUBLE_EQ(Choose_Drawing_Scale(0, 0, 15, 15, true), 100.0);
    EXPECT_DOUBLE_EQ(Choose_Drawing_Scale(0, 0, 15, 15, false), 100.0);
}

} // namespace
