#pragma once
// Brent's root finding (R. P. Brent, Algorithms for Minimization without Derivatives, 1973, chapter 4) as a
// stepper: the caller evaluates the function, which may be a whole check run, and decides when to stop; the bracket
// keeps the inverse quadratic interpolation, the secant and the bisection fallback.
//
//     BRENT_BRACKET s = Start_Brent_Bracket(a, f(a), b, f(b));   // f(a) and f(b) of opposite signs
//     for (...) {
//         const double xm = Order_Brent_Bracket(s);               // s.b is the best estimate
//         if (std::fabs(xm) <= tol || ...) break;
//         s.fb = f(Next_Brent_Argument(s, tol));
//     }

/// The bracket: b the best estimate, c the point across the root, a the previous b; d the last step, e the one
/// before it.
struct BRENT_BRACKET
{
    double a = 0.0, fa = 0.0;
    double b = 0.0, fb = 0.0;
    double c = 0.0, fc = 0.0;
    double d = 0.0, e = 0.0;
};

/// The bracket of [a, b] with its two function values.
BRENT_BRACKET Start_Brent_Bracket(double a, double fa, double b, double fb);
/// Keeps c across the root from b and makes b the point of the smaller |f|; answers the half-width (c − b)/2.
double Order_Brent_Bracket(BRENT_BRACKET& s);
/// The next argument, at least tol away from b: interpolated when that stays well inside the bracket, else the
/// bisection. a takes the old b; b is the new argument, whose value the caller stores in fb.
double Next_Brent_Argument(BRENT_BRACKET& s, double tol);
