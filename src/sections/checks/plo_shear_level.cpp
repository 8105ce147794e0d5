// The shear level of the plastic limit-stress method. The shear utilisation of each line grows with the load
// factor and reduces its yield strength, so the load factor f_σ(λ) of the normal stresses falls as the shear
// level λ rises; g(λ) = λ - f_σ(λ) is increasing and its root is the load factor at which shear and normal
// stresses reach the limit together. The root is bracketed by steps towards 1/u_max (where the most used line
// has lost its strength) and found by Brent's method (R. P. Brent, Algorithms for Minimization without
// Derivatives, 1973, ch. 4), each evaluation starting the engine from the strain state interpolated between
// the brackets.

#include <cmath>
#include <utility>

#include "geometry/brent_root.h"
#include "sections/checks/plo_steps.h"

namespace {

constexpr double Bracket_Step = 0.9; ///< share of the distance to 1/u_max taken by each bracketing step
constexpr int Bracket_Steps = 30;
constexpr int Brent_Iterations = 30;
constexpr double Argument_Share = 0.01; ///< Brent's argument tolerance tol/100
constexpr double Machine_Term = 1e-12;
constexpr double Shear_Share_of_Tolerance = 0.01;
constexpr double No_Normal_Part_Factor = 100.0;

struct POINT
{
    double lambda = 0.0;
    double g = 0.0;
    LIMIT_LOAD_RESULT limit;
};

/// Cartesian form (eps0, kappa_y, kappa_z, omega) of a strain plane, so that two planes can be interpolated.
struct CARTESIAN_PLANE
{
    double eps0, kappa_y, kappa_z, omega;
};

CARTESIAN_PLANE To_Cartesian(const STRAIN_PLANE& p)
{
    return {p.eps0, p.kappa * std::cos(p.alpha), p.kappa * std::sin(p.alpha), p.omega};
}

STRAIN_PLANE To_Polar(const CARTESIAN_PLANE& c)
{
    return {std::atan2(c.kappa_z, c.kappa_y), c.eps0, std::hypot(c.kappa_y, c.kappa_z), c.omega};
}

STRAIN_PLANE Interpolated_Plane(const POINT& lo, const POINT& hi, double lambda)
{
    const double w = hi.lambda > lo.lambda ? (lambda - lo.lambda) / (hi.lambda - lo.lambda) : 0.0;
    const CARTESIAN_PLANE a = To_Cartesian(lo.limit.plane), b = To_Cartesian(hi.limit.plane);
    return To_Polar({a.eps0 + w * (b.eps0 - a.eps0), a.kappa_y + w * (b.kappa_y - a.kappa_y),
                     a.kappa_z + w * (b.kappa_z - a.kappa_z), a.omega + w * (b.omega - a.omega)});
}

class SOLVER
{
  public:
    SOLVER(const PLO_LEVEL_CONTEXT& context, int& flags) : Context(context), Flags(flags) {}

    /// f_σ at the shear level λ, optionally started from a given strain state.
    bool Evaluate(double lambda, POINT& out, const STRAIN_PLANE* start = nullptr)
    {
        out.lambda = lambda;
        const PLO_LEVEL_CONTEXT& c = Context;
        if (start != nullptr) {
            out.limit = LIMIT_LOAD_RESULT{};
            out.limit.plane = *start;
            if (Calc_PLO_Limit_Load(c.Forces, c.Material, c.Options, lambda, c.With_Bimoment, c.Shear, &out.limit,
                                    c.Search_Flags | Limit_Use_Start, &Flags) != 0) {
                out.g = lambda - out.limit.load_factor;
                return true;
            }
        }
        out.limit = LIMIT_LOAD_RESULT{};
        if (Calc_PLO_Limit_Load(c.Forces, c.Material, c.Options, lambda, c.With_Bimoment, c.Shear, &out.limit,
                                c.Search_Flags, &Flags) == 0)
            return false;
        out.g = lambda - out.limit.load_factor;
        return true;
    }

    /// Evaluates inside the bracket and narrows it. False when the engine fails.
    bool Narrow(double lambda, POINT& lo, POINT& hi, POINT& point)
    {
        const STRAIN_PLANE start = Interpolated_Plane(lo, hi, lambda);
        if (!Evaluate(lambda, point, &start))
            return false;
        (point.g <= 0.0 ? lo : hi) = point;
        return true;
    }

  private:
    const PLO_LEVEL_CONTEXT& Context;
    int& Flags;
};

void Accept(const POINT& p, PLO_SHEAR_LEVEL& out)
{
    out.f_tau = p.lambda;
    out.Limit = p.limit;
}

/// Brent's method on [lo, hi] with g(lo) <= 0 < g(hi); then bisection to a bracket not wider than tol, whose
/// lower end is taken: there f_σ >= λ, so the load factor λ is on the safe side.
bool Find_Root(SOLVER& solver, POINT lo, POINT hi, double tol, PLO_SHEAR_LEVEL& out)
{
    const double x_tol = Argument_Share * tol;
    BRENT_BRACKET s = Start_Brent_Bracket(lo.lambda, lo.g, hi.lambda, hi.g);
    POINT point;
    for (int i = 0; i < Brent_Iterations; ++i) {
        const double xm = Order_Brent_Bracket(s);
        const double tol1 = 2.0 * Machine_Term * std::fabs(s.b) + 0.5 * x_tol;
        if (std::fabs(xm) <= tol1)
            break; // the interval has collapsed onto a bracket
        const double b = Next_Brent_Argument(s, tol1);
        if (!solver.Narrow(b, lo, hi, point))
            return false;
        s.fb = point.g;
        if (std::fabs(s.fb) <= tol) {
            Accept(point, out);
            return true;
        }
    }
    while (hi.lambda - lo.lambda > tol) {
        if (!solver.Narrow(0.5 * (lo.lambda + hi.lambda), lo, hi, point))
            return false;
        if (std::fabs(point.g) <= tol) {
            Accept(point, out);
            return true;
        }
    }
    Accept(lo, out);
    return true;
}

/// The fixed point λ = f_σ(λ), starting from the evaluation at λ = 0.
bool Iterate(SOLVER& solver, const POINT& zero, double u_max, double tol, PLO_SHEAR_LEVEL& out)
{
    const double lambda_max = 1.0 / u_max;
    double lambda = std::fmin(Bracket_Step * lambda_max, zero.limit.load_factor);
    if (lambda > 1.0)
        tol *= lambda;
    POINT lo = zero, point;
    for (int step = 0; step < Bracket_Steps; ++step) {
        if (!solver.Evaluate(lambda, point))
            return false;
        if (std::fabs(point.g) <= tol) {
            Accept(point, out);
            return true;
        }
        if (point.g > 0.0)
            return Find_Root(solver, lo, point, tol, out);
        lo = point;
        const double distance = Bracket_Step * (lambda_max - lambda);
        if (distance <= tol)
            break;
        lambda += distance;
    }
    // The section keeps its normal-stress reserve up to the shear limit of its most used line.
    Accept(lo, out);
    return true;
}

} // namespace

int Solve_PLO_Shear_Level(const PLO_LEVEL_CONTEXT& context, double u_max, double tol, bool no_iteration,
                          PLO_SHEAR_LEVEL& out)
{
    out = PLO_SHEAR_LEVEL{};
    int flags = 0;
    SOLVER solver(context, flags);
    const double tau_small = Shear_Share_of_Tolerance * tol;
    const double f_no_part = No_Normal_Part_Factor / tol;
    POINT point;
    if (no_iteration) {
        // One reduced section: the shear level 1/u_max drawn towards 1 from above, so that it stays on the
        // safe side of the applied shear.
        if (u_max >= tau_small) {
            double lambda = 1.0 / u_max;
            if (lambda > 1.0)
                lambda = (std::sqrt(lambda) - 1.0) * 0.5 + 1.0;
            if (solver.Evaluate(lambda, point) && point.limit.load_factor >= 1.0) {
                Accept(point, out);
                if ((flags & PLO_No_Normal_Part) != 0)
                    out.f_tau = 1.0 / u_max;
                out.Flags = flags | PLO_Not_Iterated;
                return 1;
            }
        } else if (solver.Evaluate(0.0, point)) {
            Accept(point, out);
            out.f_tau = f_no_part;
            out.Flags = flags | PLO_No_Shear | PLO_Not_Iterated;
            return 1;
        }
        flags = 0;
    }
    POINT zero;
    if (!solver.Evaluate(0.0, zero))
        return 0;
    Accept(zero, out);
    if ((flags & PLO_No_Normal_Part) != 0 || zero.limit.load_factor > f_no_part) {
        if (u_max >= tau_small) {
            out.f_tau = 1.0 / u_max;
            flags |= PLO_No_Normal_Part;
        } else {
            out.f_tau = f_no_part;
            flags |= PLO_No_Normal_Part | PLO_No_Shear;
        }
    } else if (u_max < tau_small) {
        out.f_tau = f_no_part;
        flags |= PLO_No_Shear;
    } else if (!Iterate(solver, zero, u_max, tol, out)) {
        return 0;
    }
    out.Flags = flags;
    return 1;
}
