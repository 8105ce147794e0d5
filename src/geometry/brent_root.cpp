/*
 * Advances a root search through one shared bracket, which must be ordered before each new
 * argument is chosen and is consistent again only once the caller has stored that argument's value
 * in fb.
 */
#include "geometry/brent_root.h"

#include <algorithm>
#include <cmath>

BRENT_BRACKET Start_Brent_Bracket(double a, double fa, double b, double fb)
{
    return {a, fa, b, fb, a, fa, b - a, b - a};
}

double Order_Brent_Bracket(BRENT_BRACKET& s)
{
    // The new b fell on c's side, so the root lies between it and the previous b, which becomes c.
    if ((s.fb > 0.0 && s.fc > 0.0) || (s.fb < 0.0 && s.fc < 0.0)) {
        s.c = s.a;
        s.fc = s.fa;
        s.d = s.e = s.b - s.a;
    }
    if (std::fabs(s.fc) < std::fabs(s.fb)) {
        s.a = s.b;
        s.b = s.c;
        s.c = s.a;
        s.fa = s.fb;
        s.fb = s.fc;
        s.fc = s.fa;
    }
    return 0.5 * (s.c - s.b);
}

double Next_Brent_Argument(BRENT_BRACKET& s, double tol)
{
    const double xm = 0.5 * (s.c - s.b);
    if (std::fabs(s.e) >= tol && std::fabs(s.fa) > std::fabs(s.fb)) {
        const double ratio = s.fb / s.fa;
        double p = 0.0, q = 0.0;
        if (s.a == s.c) {
            p = 2.0 * xm * ratio; // secant
            q = 1.0 - ratio;
        } else {
            const double qa = s.fa / s.fc, r = s.fb / s.fc; // inverse quadratic interpolation
            p = ratio * (2.0 * xm * qa * (qa - r) - (s.b - s.a) * (r - 1.0));
            q = (qa - 1.0) * (r - 1.0) * (ratio - 1.0);
        }
        // The step is −p/q, so the sign moves into q: a = c = 0, fa = −2, b = 1, fb = 1 give p =
        // 0.5, q = 1.5 and a step of −1/3.
        if (p > 0.0) {
            q = -q;
        }
        p = std::fabs(p);
        // Interpolate only when the step stays within three quarters of the bracket and shrinks fast enough.
        if (2.0 * p < std::min(3.0 * xm * q - std::fabs(tol * q), std::fabs(s.e * q))) {
            s.e = s.d;
            s.d = p / q;
        } else {
            s.d = s.e = xm; // bisection
        }
    } else {
        s.d = s.e = xm;
    }
    s.a = s.b;
    s.fa = s.fb;
    // A shorter step is stretched to tol towards c, so b cannot stall.
    s.b += std::fabs(s.d) > tol ? s.d : std::copysign(tol, xm);
    return s.b;
}
