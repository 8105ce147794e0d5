/*
 * Finds the factor by which a load can be multiplied before the strain utilisation of the section
 * reaches a target. Up to three stages run in turn, each only if the one before gave no accepted
 * answer: a direct solve, a solve over limit parameters, and a bracketing of the load factor
 * through repeated equilibrium solves. A failed stage may still supply the starting factor for the
 * bracketing. All stages work on a load multiplied by a common scale, so factors are multiplied by
 * that scale before they are returned.
 */
#include "sections/strain_plane/limit_load.h"

#include "sections/strain_plane/equilibrium.h"
#include "sections/strain_plane/limit_parameter.h"
#include "sections/strain_plane/section_response.h"
#include "sections/strain_plane/strain_plane.h"
#include "sections/strain_plane/strain_range.h"

#include <cmath>

namespace {

constexpr double Tiny_Load_Ratio = 0.001; // loads below this share of the resistances are scaled up
constexpr double Max_Load_Scale = 1e6;
// A failed solve may still suggest a starting factor if its residual is below this.
constexpr double Usable_Residual = 0.1;
constexpr double Parameter_Utilisation_Tolerance = 0.001;
constexpr int Max_Bracketing_Steps = 100;
constexpr double Close_Band = 3.0; // utilisation within 3 targets of the target: try the direct solve
constexpr double Bracket_Narrow = 0.01;

// One solved equilibrium. The lower side has a utilisation at or below the target, the upper side
// one above it.
struct BRACKET_SIDE
{
    bool present = false;
    double lambda = -1.0;
    double u = 0.0;
    double residual = 0.0;
    STRAIN_PLANE plane;
};

STRAIN_PLANE Scaled_Plane(const STRAIN_PLANE& p, double f)
{
    return {p.alpha, p.eps0 * f, p.kappa * f, p.omega * f};
}

/// Linear interpolation of two planes: eps0 and omega directly, curvature vectors as vectors.
STRAIN_PLANE Interpolate_Planes(const STRAIN_PLANE& a, const STRAIN_PLANE& b, double t)
{
    // Averaging the angles would be wrong for differing curvatures, so components are used: unit
    // curvatures at 0 and 90 degrees give, halfway, 45 degrees and 0.707. Equal and opposite ones
    // cancel, and the angle is then set to 0.
    const double ky = (1.0 - t) * a.kappa * std::cos(a.alpha) + t * b.kappa * std::cos(b.alpha);
    const double kz = (1.0 - t) * a.kappa * std::sin(a.alpha) + t * b.kappa * std::sin(b.alpha);
    STRAIN_PLANE p;
    p.alpha = (ky == 0.0 && kz == 0.0) ? 0.0 : std::atan2(kz, ky);
    p.kappa = std::hypot(ky, kz);
    p.eps0 = (1.0 - t) * a.eps0 + t * b.eps0;
    p.omega = (1.0 - t) * a.omega + t * b.omega;
    return p;
}

FORCE_VECTOR Times(const FORCE_VECTOR& F, double s)
{
    return {F.N * s, F.My * s, F.Mz * s, F.B * s};
}

// Shared inputs of the bracketing, plus the running iteration count. F is a reference, so the
// scaled load must outlive this object.
struct SEARCH
{
    XMASQUE_SECTION* section;
    const FORCE_VECTOR& F; ///< the scaled load F'
    double x;
    const EQUILIBRIUM_OPTIONS* options;
    FORCE_VECTOR ref;
    double y_r;
    double z_r;
    int flags;
    double target;
    double s; ///< load scale
    int iterations = 0;
};

/// The start of the equilibrium solve at lambda from the solutions found so far.
int Bracket_Start(const BRACKET_SIDE& lo, const BRACKET_SIDE& hi, double lambda, STRAIN_PLANE& start)
{
    // Between two solutions the plane is interpolated; from a single one it is scaled in
    // proportion to the load. A return of 0 means there is no start plane to use.
    if (lo.present && hi.present) {
        start = Interpolate_Planes(lo.plane, hi.plane, (lambda - lo.lambda) / (hi.lambda - lo.lambda));
        return Equilibrium_Use_Start;
    }
    if (lo.present) {
        start = Scaled_Plane(lo.plane, lambda / lo.lambda);
        return Equilibrium_Use_Start;
    }
    if (hi.present && hi.lambda > 0.0) {
        start = Scaled_Plane(hi.plane, lambda / hi.lambda);
        return Equilibrium_Use_Start;
    }
    return 0;
}

/// Next load factor of the bracketing; false when the bracket is narrow enough.
bool Next_Lambda(const BRACKET_SIDE& lo, const BRACKET_SIDE& hi, double target, double& lambda)
{
    if (!hi.present) {
        if (!lo.present || lo.u <= 0.0) {
            lambda *= 2.0;
            return true;
        }
        // Assumes utilisation grows in proportion to load: 0.25 at factor 1 with target 1 suggests
        // 4. If that would not increase lambda, a fixed 25 percent step keeps the search moving.
        const double next = lo.lambda * target / lo.u;
        lambda = next > lambda ? next : 1.25 * lambda;
        return true;
    }
    if (!lo.present) {
        const double next = hi.lambda * target / hi.u;
        lambda = next < lambda ? next : 0.75 * lambda;
        return true;
    }
    if (hi.lambda - lo.lambda < Bracket_Narrow * lo.lambda || target - lo.u < Bracket_Narrow * target) {
        return false;
    }
    // The upper utilisation is above the target and the lower is not, so the divisor is positive.
    // From 0.8 at factor 2 and 1.3 at factor 3, target 1 gives t = 0.4 and lambda = 2.4.
    const double t = (target - lo.u) / (hi.u - lo.u); // regula falsi on the utilisation
    lambda = t * hi.lambda + (1.0 - t) * lo.lambda;
    return true;
}

int Bracketing_Stage(SEARCH& search, double lambda, LIMIT_LOAD_RESULT& result)
{
    BRACKET_SIDE lo, hi;
    bool close = false;
    for (int step = 0; step < Max_Bracketing_Steps; ++step) {
        EQUILIBRIUM_RESULT eq;
        const int start_flags = Bracket_Start(lo, hi, lambda, eq.plane);
        const FORCE_VECTOR load = Times(search.F, lambda);
        const int found =
            Solve_Strain_Plane_Equilibrium(search.section, &load, search.x, search.options, &eq, start_flags);
        search.iterations += eq.iterations;
        if (found == 0) {
            // No equilibrium, so step back three quarters of the way to the lower solution, for
            // example from 4 to 2.5 when that lies at 2. The failed factor is not stored as an
            // upper side, as it has no utilisation.
            lambda = lo.present ? 0.75 * lo.lambda + 0.25 * lambda : 0.25 * lambda;
            continue;
        }
        double u[3];
        if (Calc_Strain_Utilisation(search.section, &eq.plane, u) != 0) {
            // Once set, close stays set, so each later step that finds an equilibrium retries the
            // direct solve from its newest plane.
            if (std::abs(search.target - u[1]) <= Close_Band * search.target) {
                close = true;
            }
            BRACKET_SIDE& side = u[1] <= search.target ? lo : hi;
            side = BRACKET_SIDE{true, lambda, u[1], eq.residual_norm, eq.plane};
        }
        if (close) {
            result.plane = eq.plane;
            if (Solve_Limit_Strain_Plane(search.section, &search.F, search.options, search.x, &search.ref, search.y_r,
                                         search.z_r, &result, search.flags | Limit_Use_Start, search.target) != 0 &&
                result.load_factor >= 0.0) {
                result.iterations += search.iterations;
                result.load_factor *= search.s;
                return 1;
            }
        }
        if (!Next_Lambda(lo, hi, search.target, lambda)) {
            break;
        }
    }
    result.iterations = search.iterations;
    if (!lo.present) {
        result.load_factor *= search.s;
        return 0;
    }
    // The lower solution never exceeds the target utilisation.
    result.plane = lo.plane;
    Integrate_Strain_Plane_Forces(search.section, &lo.plane, search.x, &result.forces);
    const double ff = Dot(search.F, search.F);
    // Projects the integrated forces onto the load direction, so small deviations across it do not
    // count: a load of 2 and a force of 5 along it give 2.5 before scaling. A zero load yields 0.
    result.load_factor = ff > 0.0 ? search.s * Dot(search.F, result.forces) / ff : 0.0;
    result.status = Solver_Converged;
    result.residual_norm = lo.residual;
    result.utilisation = lo.u;
    return 1;
}

} // namespace

double Calc_Load_Scale(const FORCE_VECTOR& F, const FORCE_VECTOR& ref)
{
    const double size = Norm(F);
    const double m = Tiny_Load_Ratio * Norm(ref);
    if (size >= m) {
        return 1.0;
    }
    // With a reference norm of 1000 the threshold is 1, so a load of 0.1 is scaled by 10.
    // Comparing the product first means a zero load gets the cap without a division.
    return m < Max_Load_Scale * size ? m / size : Max_Load_Scale;
}

int Search_Strain_Plane_Limit_Load(XMASQUE_SECTION* section, const FORCE_VECTOR* F, double x,
                                   const EQUILIBRIUM_OPTIONS* options, LIMIT_LOAD_RESULT* result, int flags,
                                   double target)
{
    if (section == nullptr || F == nullptr || result == nullptr) {
        return 0;
    }
    // A negative factor marks that no result exists yet; the stages accept only factors of at
    // least zero.
    result->load_factor = -1.0;
    FORCE_VECTOR ref;
    double y_r = 0.0, z_r = 0.0;
    Calc_Reference_Resistances(section, F, x, &ref, &y_r, &z_r);
    const double s = Calc_Load_Scale(*F, ref);
    const FORCE_VECTOR scaled = Times(*F, s);
    SEARCH search{section, scaled, x, options, ref, y_r, z_r, flags, target, s};

    // Direct stage.
    const int direct = Solve_Limit_Strain_Plane(section, &scaled, options, x, &ref, y_r, z_r, result, flags, target);
    search.iterations = result->iterations;
    const double lambda_d = result->load_factor;
    if (direct != 0 && lambda_d >= 0.0) {
        result->load_factor = lambda_d * s;
        return 1;
    }
    double lambda0 = 1.0;
    double usable = Usable_Residual;
    if (direct == 0 && lambda_d > 0.0 && result->residual_norm < Usable_Residual) {
        // Half the unconverged factor is a cautious start for the bracketing. Lowering usable to
        // this residual lets the parameter stage replace the start only with a better one: factor
        // 3 with residual 0.02 gives 1.5, to be beaten below 0.02.
        lambda0 = lambda_d / 2.0;
        usable = result->residual_norm;
    }
    if ((flags & Limit_Direct_Only) != 0) {
        result->load_factor = lambda_d * s;
        result->iterations = search.iterations;
        return direct;
    }

    // Parameter stage.
    if ((flags & Limit_Skip_Parameter) == 0) {
        const double saved = Target_Utilisation;
        // The target reaches the parameter solve through this shared variable, so the old value is
        // put back right after the call.
        Target_Utilisation = target;
        LIMIT_PARAMETER_RESULT pr;
        // The start flag is removed because pr is fresh and holds no start values.
        const int solved = Solve_Limit_Parameter(section, &scaled, options, x, &ref, y_r, z_r, &pr,
                                                 flags & ~Limit_Parameter_Use_Start);
        Target_Utilisation = saved;
        search.iterations += pr.iterations;
        if (solved != 0 && pr.load_factor >= 0.0) {
            const LIMIT_PARAMETER pair{pr.angle, pr.parameter};
            STRAIN_PLANE plane;
            double u[3];
            // A converged pair counts only if the plane rebuilt from it really shows the expected
            // utilisation; otherwise the bracketing runs with the starting factor found earlier.
            if (Get_Ultimate_Strain_Plane(section, &pair, &plane) != 0 &&
                Calc_Strain_Utilisation(section, &plane, u) != 0 &&
                std::abs(u[1] - 1.0) <= Parameter_Utilisation_Tolerance) {
                result->plane = plane;
                result->forces = pr.forces;
                result->residual_norm = pr.residual_norm;
                result->iterations = search.iterations;
                result->load_factor = pr.load_factor * s;
                result->utilisation = u[1];
                result->status = Solver_Converged;
                return 1;
            }
        } else if (solved == 0 && pr.load_factor > 0.0 && pr.residual_norm < usable) {
            lambda0 = pr.load_factor / 2.0;
        }
    }
    return Bracketing_Stage(search, lambda0, *result);
}

int Search_Strain_Plane_Limit_Load_Checked(XMASQUE_SECTION* section, const FORCE_VECTOR* F, double x,
                                           const EQUILIBRIUM_OPTIONS* options, LIMIT_LOAD_RESULT* result, int flags)
{
    return Search_Strain_Plane_Limit_Load(section, F, x, options, result, flags, 1.0);
}
