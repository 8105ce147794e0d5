// Brent's stepper finds roots to the asked tolerance in few evaluations, from either side of the bracket.

#include "geometry/brent_root.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

struct FOUND
{
    double root;
    int evaluations;
};

// Drives the stepper as a caller must: order the bracket, test for convergence, then evaluate f at
// the proposed argument and store the value in s.fb before ordering again.
FOUND Solve(const std::function<double(double)>& f, double a, double b, double tol)
{
    BRENT_BRACKET s = Start_Brent_Bracket(a, f(a), b, f(b));
    // Both bracket ends have already cost one evaluation each.
    int evaluations = 2;
    // The cap ends a run that does not converge; its count of 100 then fails the limit of 20 in
    // the test.
    while (evaluations < 100) {
        const double xm = Order_Brent_Bracket(s);
        if (std::fabs(xm) <= tol || s.fb == 0.0)
            break;
        s.fb = f(Next_Brent_Argument(s, tol));
        ++evaluations;
    }
    return {s.b, evaluations};
}

TEST(BrentRoot, FindsRootsOfSmoothAndKinkedFunctions)
{
    // The kink case has its root exactly where the slope jumps from 1 to 10.
    const struct CASE
    {
        const char* name;
        std::function<double(double)> f;
        double a, b, root;
    } cases[] = {
        {"square root of 2", [](double x) { return x * x - 2.0; }, 0.0, 2.0, std::sqrt(2.0)},
        {"bracket given high to low", [](double x) { return x * x - 2.0; }, 2.0, 0.0, std::sqrt(2.0)},
        {"cosine fixed point", [](double x) { return std::cos(x) - x; }, 0.0, 1.0, 0.7390851332151607},
        {"kink", [](double x) { return x < 0.3 ? x - 0.3 : 10.0 * (x - 0.3); }, -1.0, 1.0, 0.3},
    };
    for (const CASE& c : cases) {
        const FOUND found = Solve(c.f, c.a, c.b, 1e-12);
        EXPECT_NEAR(found.root, c.root, 1e-11) << c.name;
        EXPECT_LE(found.evaluations, 20) << c.name; // bisection alone would take about 40
    }
}

} // namespace
