/*
 * Finds the factor x on the reinforcement at which the limit load factor λ(x) just equals the
 * safety factor γ. Search_Required_Group_Factor solves the limit load at the largest factor, then
 * narrows a bracket between it and zero by secant steps. When the bracket's values are close
 * enough, it also tries to solve plane and factor together through Design_Residuals and the hybrid
 * solver. Bounds, Design_Safety_Factor and Limit_Solver_State are shared module state set before
 * that solve, so only one design can run at a time.
 */
#include "sections/strain_plane/reinforcement.h"

#include "sections/strain_plane/limit_load.h"
#include "sections/strain_plane/section_integrals.h"
#include "sections/strain_plane/section_response.h"
#include "sections/strain_plane/strain_plane.h"

#include <algorithm>
#include <cmath>

double Design_Safety_Factor = 1.0;

namespace {

constexpr double Gamma_Compression = 2.1; // failure without warning: steel strain <= 0
constexpr double Gamma_Tension = 1.75;    // steel strain above 3 mm/m
// Just above 3, so that a strain of 3 with rounding error still takes the sloped branch, which
// meets 1.75 there.
constexpr double Gamma_Strain_Limit = 3.000000000000001;
constexpr double Gamma_Slope = 0.11666666666666665; // (2.1 - 1.75) / 3 per mm/m
constexpr double Factor_Tolerance = 0.001;
constexpr double Min_Log_Argument = 1e-10;
constexpr double Utilisation_Step = 0.001;
constexpr double Factor_Step = 1.1; // forward difference in x of the simultaneous Jacobian
constexpr int Max_Search_Steps = 100;

struct DESIGN_BOUNDS
{
    double x_lo = 0.0, x_hi = 0.0, ln_lo = 0.0, ln_hi = 0.0;
};
DESIGN_BOUNDS Bounds;

// The solver's fourth unknown is ln x, which keeps the factor positive. A step outside the bounds
// is evaluated at the nearest bound.
double Clamped_Factor(double ln_x)
{
    return std::exp(std::clamp(ln_x, Bounds.ln_lo, Bounds.ln_hi));
}

// A positive gamma is used as given; zero or less asks for the value that belongs to the steel
// strain of this plane.
double Gamma_for(XMASQUE_SECTION* s, const STRAIN_PLANE& p, double gamma)
{
    double g = gamma;
    Get_Strain_Safety_Factor(s, &p, gamma, &g, nullptr);
    return g;
}

// The result is comparable with st.target only after reference point and scaling have been set for
// the current solve.
FORCE_VECTOR Forces_at(const STRAIN_PLANE& p, double x)
{
    FORCE_VECTOR R;
    Integrate_Strain_Plane_Forces(Limit_Solver_State.section, &p, x, &R);
    return Move_and_Scale(R);
}

double Ratio_Residual(const STRAIN_PLANE& p)
{
    double u[3];
    return Calc_Strain_Utilisation(Limit_Solver_State.section, &p, u) != 0 ? 1.0 - u[1] : 0.0;
}

STRAIN_PLANE Interpolate(const STRAIN_PLANE& a, const STRAIN_PLANE& b, double t)
{
    // Interpolates the curvature as a vector, because averaging angles fails where they wrap.
    // Curvatures of 2 at 0 and at π/2 with t = 0.5 give both components 1, hence alpha = π/4 and
    // kappa = 1.414.
    const double ky = (1.0 - t) * a.kappa * std::cos(a.alpha) + t * b.kappa * std::cos(b.alpha);
    const double kz = (1.0 - t) * a.kappa * std::sin(a.alpha) + t * b.kappa * std::sin(b.alpha);
    return {(ky == 0.0 && kz == 0.0) ? 0.0 : std::atan2(kz, ky), (1.0 - t) * a.eps0 + t * b.eps0, std::hypot(ky, kz),
            0.0};
}

/// The simultaneous solve on the strain plane and ln x; returns 1 when converged.
int Simultaneous_Solve(XMASQUE_SECTION* s, const FORCE_VECTOR& F, const DESIGN_PARAMETERS& d,
                       const EQUILIBRIUM_OPTIONS* options, const STRAIN_PLANE& start, double x_n,
                       REINFORCEMENT_DESIGN_RESULT& out)
{
    LIMIT_SOLVER_STATE& st = Limit_Solver_State;
    // The order matters from here on: the scaling reads the section, and the target needs both
    // reference point and scaling.
    st.section = s;
    st.group_factor = 1.0;
    Design_Safety_Factor = d.gamma;
    SECTION_INTEGRALS centroid;
    Calc_Section_Integrals(s, Select_All_Groups, Level_Area, &centroid);
    st.ref_y = centroid.y_c;
    st.ref_z = centroid.z_c;
    Set_Equilibrium_Scaling(&F);
    const FORCE_VECTOR target = Move_and_Scale(F);
    // The state points to a local variable, so the pointer is cleared again before the function
    // returns.
    st.target = &target;
    const EQUILIBRIUM_OPTIONS opt = options != nullptr ? *options : EQUILIBRIUM_OPTIONS{};
    st.tolerance_sq = opt.tolerance * opt.tolerance;

    double v[4];
    Plane_to_Variables(start, v, 3);
    v[3] = std::log(std::clamp(x_n, Bounds.x_lo, Bounds.x_hi));
    LIMIT_LOAD_RESULT& r = out.limit;
    r.status = Run_Hybrid_Solve(Design_Residuals, 4, v, opt.tolerance * 0.001, opt.max_iterations, &r.residual_norm,
                                &r.iterations);
    // Reports the clamped factor, the one the residuals actually used, not the raw unknown.
    out.group_factor = Clamped_Factor(v[3]);
    r.plane = Plane_from_Variables(v, 3);
    // Integrates once more without moving or scaling, because the load factor compares these
    // forces with the original F.
    Integrate_Strain_Plane_Forces(s, &r.plane, out.group_factor, &r.forces);
    r.load_factor = Calc_Load_Factor(F, r.forces, 3);
    st.section = nullptr;
    st.target = nullptr;
    return r.status == Solver_Converged ? 1 : 0;
}

int Limit_at(XMASQUE_SECTION* s, const FORCE_VECTOR& F, double x, const EQUILIBRIUM_OPTIONS* options,
             LIMIT_LOAD_RESULT& r, const STRAIN_PLANE* start)
{
    // A nearby plane is tried as the start first. If that fails, the search is repeated without
    // it, so a poor start alone does not end the design.
    if (start != nullptr) {
        r.plane = *start;
        if (Search_Strain_Plane_Limit_Load(s, &F, x, options, &r, Limit_Use_Start, 1.0) != 0) {
            return 1;
        }
    }
    return Search_Strain_Plane_Limit_Load(s, &F, x, options, &r, 0, 1.0);
}

// One end of the bracket: factor x, g = λ/γ - 1, and the limit state found there. Positive g means
// capacity to spare.
struct END
{
    double x;
    double g;
    LIMIT_LOAD_RESULT limit;
};

// The return value tells only whether the limit state converged. An insufficient section can
// therefore return 1, and callers have to read design_status as well.
int Finish(REINFORCEMENT_DESIGN_RESULT& out, const LIMIT_LOAD_RESULT& limit, double x, int status, int iterations)
{
    out.limit = limit;
    out.limit.iterations = iterations;
    out.group_factor = x;
    out.design_status = status;
    return out.limit.status == Solver_Converged ? 1 : 0;
}

int Lower_Bound_Case(XMASQUE_SECTION* s, const FORCE_VECTOR& F, const EQUILIBRIUM_OPTIONS* options, const END& upper,
                     double delta, int iterations, REINFORCEMENT_DESIGN_RESULT& out)
{
    // The bracket may have closed on a factor below the permitted minimum, so the state is solved
    // again at the minimum itself. If that fails, the upper end is reported.
    if (upper.x < Bounds.x_lo - delta) {
        LIMIT_LOAD_RESULT r;
        if (Limit_at(s, F, Bounds.x_lo, options, r, &upper.limit.plane) != 0) {
            return Finish(out, r, Bounds.x_lo, Design_Lower_Bound, iterations + r.iterations);
        }
    }
    return Finish(out, upper.limit, upper.x, Design_Lower_Bound, iterations);
}

} // namespace

// Falls linearly between strains 0 and 3: a steel strain of 1.5 gives 2.1 - 0.175 = 1.925.
// Compressive strain makes the reduction negative and keeps 2.1.
double Strain_Safety_Factor(double steel_strain)
{
    if (steel_strain > Gamma_Strain_Limit) {
        return Gamma_Tension;
    }
    const double reduction = Gamma_Slope * steel_strain;
    return reduction < 0.0 ? Gamma_Compression : Gamma_Compression - reduction;
}

int Get_Strain_Safety_Factor(XMASQUE_SECTION* section, const STRAIN_PLANE* plane, double gamma, double* out_gamma,
                             STRAIN_RANGE* out_range)
{
    // On failure the given gamma is passed on. out_range is filled only when gamma has to be
    // derived from the strains.
    double g = gamma;
    int ok = 1;
    if (gamma <= 0.0) {
        if (section == nullptr || plane == nullptr) {
            ok = 0;
        } else {
            STRAIN_RANGE local;
            STRAIN_RANGE& range = out_range != nullptr ? *out_range : local;
            ok = Calc_Section_Strain_Range(section, plane, &range);
            if (ok != 0) {
                g = Strain_Safety_Factor(range.class2_max);
            }
        }
    }
    if (out_gamma != nullptr) {
        *out_gamma = g;
    }
    return ok;
}

void Design_Residuals(int n, const double* x, double* fvec, double* fjac, int ldfjac, int& flag)
{
    const LIMIT_SOLVER_STATE& st = Limit_Solver_State;
    const STRAIN_PLANE plane = Plane_from_Variables(x, 3);
    const double factor = Clamped_Factor(x[3]);
    if (flag == Residual_Values) {
        Count_Residual_Evaluation();
        const double gamma = Gamma_for(st.section, plane, Design_Safety_Factor);
        const FORCE_VECTOR R = Forces_at(plane, factor);
        for (int i = 0; i < 3; ++i) {
            // The safety factor multiplies the load side and is taken anew for each trial plane,
            // since the steel strain changes with it.
            fvec[i] = Component(R, i) - gamma * Component(*st.target, i);
        }
        fvec[3] = Ratio_Residual(plane);
        if (Sum_of_Squares(fvec, n) <= st.tolerance_sq) {
            // Ends the hybrid solve, and Run_Hybrid_Solve reports it as Solver_Converged.
            flag = -1;
        }
        return;
    }
    if (flag != Residual_Jacobian) {
        return;
    }
    Count_Jacobian_Evaluation();
    // The utilisation does not depend on the factor, so the last entry of the fourth row stays at
    // this zero. The force rows also stay zero if the response cannot be integrated.
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            fjac[i + j * ldfjac] = 0.0;
        }
    }
    SECTION_RESPONSE response;
    if (Integrate_Strain_Plane_Response(st.section, &plane, factor, &response) != 0) {
        for (int j = 0; j < 3; ++j) {
            // Moving and scaling are linear, so they apply to the derivatives just as to the
            // forces.
            const FORCE_VECTOR column = Move_and_Scale({response.tangent[j][Force_N], response.tangent[j][Force_My],
                                                        response.tangent[j][Force_Mz], response.tangent[j][Force_B]});
            for (int i = 0; i < 3; ++i) {
                // The first unknown is -eps0, hence the changed sign of its column. The matrix is
                // stored by columns, with the row index i running first.
                fjac[i + j * ldfjac] = (j == 0 ? -1.0 : 1.0) * Component(column, i);
            }
        }
        const FORCE_VECTOR up = Forces_at(plane, Factor_Step * factor);
        const FORCE_VECTOR at = Forces_at(plane, factor);
        const double x_c = std::clamp(factor, Bounds.x_lo, Bounds.x_hi);
        for (int i = 0; i < 3; ++i) {
            fjac[i + 3 * ldfjac] = (Component(up, i) - Component(at, i)) * 10.0 / (x_c * factor);
        }
    }
    for (int j = 0; j < 3; ++j) {
        double xp[4], xm[4];
        std::copy(x, x + 4, xp);
        std::copy(x, x + 4, xm);
        xp[j] += Utilisation_Step;
        xm[j] -= Utilisation_Step;
        // Central difference of the utilisation residual over ±0.001 in each plane variable.
        fjac[3 + j * ldfjac] =
            (Ratio_Residual(Plane_from_Variables(xp, 3)) - Ratio_Residual(Plane_from_Variables(xm, 3))) /
            (2.0 * Utilisation_Step);
    }
}

namespace {

/// Where the regula falsi stalls, plane and factor are solved together from the interpolated start; true with the
/// result when that converged.
bool Try_Simultaneous_Solve(XMASQUE_SECTION* section, const FORCE_VECTOR& F, const DESIGN_PARAMETERS& parameters,
                            const EQUILIBRIUM_OPTIONS* options, const STRAIN_PLANE& start, double x, int& iterations,
                            REINFORCEMENT_DESIGN_RESULT& result)
{
    REINFORCEMENT_DESIGN_RESULT simultaneous;
    const int solved = Simultaneous_Solve(section, F, parameters, options, start, x, simultaneous);
    // The effort counts toward the total even if this attempt fails; the result is written only
    // after convergence.
    iterations += simultaneous.limit.iterations;
    if (solved == 0) {
        return false;
    }
    simultaneous.design_status = Design_Found;
    simultaneous.limit.iterations = iterations;
    result = simultaneous;
    return true;
}

} // namespace

int Search_Required_Group_Factor(XMASQUE_SECTION* section, const FORCE_VECTOR* F, const DESIGN_PARAMETERS* parameters,
                                 const EQUILIBRIUM_OPTIONS* options, REINFORCEMENT_DESIGN_RESULT* result)
{
    if (result == nullptr) {
        return 0;
    }
    result->limit.status = Solver_Improper_Input;
    if (section == nullptr || F == nullptr || parameters == nullptr) {
        return 0;
    }
    // Set before any solve, because the clamping and the lower-bound case read them. The upper
    // bound is never below the lower one, and the floor of the logarithm admits a minimum of 0.
    Bounds.x_lo = std::max(parameters->x_min, 0.0);
    Bounds.x_hi = std::max(Bounds.x_lo, parameters->x_max);
    Bounds.ln_lo = std::log(std::max(Bounds.x_lo, Min_Log_Argument));
    Bounds.ln_hi = std::log(std::max(Bounds.x_hi, Min_Log_Argument));
    const double gamma_given = parameters->gamma;

    END a{Bounds.x_hi, 0.0, {}};
    if (Search_Strain_Plane_Limit_Load(section, F, Bounds.x_hi, options, &a.limit, 0, 1.0) == 0) {
        Finish(*result, a.limit, Bounds.x_hi, Design_Search_Failed, 0);
        return 0;
    }
    int iterations = a.limit.iterations;
    const double g = a.limit.load_factor / Gamma_for(section, a.limit.plane, gamma_given);
    // If even the largest factor falls short, no smaller one is tried: λ = 1.7 with γ = 1.75 gives
    // 0.971.
    if (g < 1.0 - Factor_Tolerance) {
        return Finish(*result, a.limit, Bounds.x_hi, Design_Insufficient, iterations);
    }
    if (g <= 1.0 + Factor_Tolerance) {
        return Finish(*result, a.limit, Bounds.x_hi, Design_Found, iterations);
    }
    // Regula falsi (Illinois variant) on g(x) = λ(x)/γ(x) - 1 between x_hi and x = 0 (no capacity).
    a.g = g - 1.0;
    // At x = 0 the value -1 stands for a load factor of 0 and is not computed. With zero strain at
    // this end, interpolated starts are scaled-down versions of the plane at the other end.
    END b{0.0, -1.0, a.limit};
    b.limit.plane.eps0 = 0.0;
    b.limit.plane.kappa = 0.0;
    double g_prev = -1.0;
    double switch_threshold = 3.0;
    for (int step = 0; step < Max_Search_Steps; ++step) {
        const double lo = std::min(a.x, b.x), hi = std::max(a.x, b.x);
        // Acts as an absolute tolerance for small factors and a relative one for large: 0.001 at
        // lo = 0 and 0.01 at lo = 9.
        const double delta = (lo + 1.0) * Factor_Tolerance;
        // The larger factor is always the end with positive g, so reporting it gives enough
        // reinforcement.
        const END& upper = a.x >= b.x ? a : b;
        if (hi - lo <= delta) {
            return Finish(*result, upper.limit, upper.x, Design_Found, iterations);
        }
        if (hi <= Bounds.x_lo + delta) {
            return Lower_Bound_Case(section, *F, options, upper, delta, iterations, *result);
        }
        // Zero of the straight line between the ends: a at x = 4 with g = 1 and b at x = 0 with g
        // = -1 give t = 0.5 and x_n = 2.
        const double t = a.g / (a.g - b.g);
        const double x_n = t * b.x + (1.0 - t) * a.x;
        const STRAIN_PLANE start = Interpolate(a.limit.plane, b.limit.plane, t);
        if (std::abs(a.g - g_prev) < switch_threshold) {
            if (Try_Simultaneous_Solve(section, *F, *parameters, options, start, x_n, iterations, *result)) {
                return 1;
            }
            // After a failed attempt the values must lie closer together before the next one, so
            // the costly solve is not repeated at every step.
            switch_threshold /= 2.0;
        }
        END n{x_n, 0.0, {}};
        if (Limit_at(section, *F, x_n, options, n.limit, &start) == 0) {
            Finish(*result, n.limit, x_n, Design_Search_Failed, iterations);
            return 0;
        }
        iterations += n.limit.iterations;
        n.g = n.limit.load_factor / Gamma_for(section, n.limit.plane, gamma_given) - 1.0;
        if (std::abs(n.g) <= Factor_Tolerance) {
            return Finish(*result, n.limit, x_n, Design_Found, iterations);
        }
        // A sign change makes the old a the other end, which keeps the root between a and b; a
        // always takes the newest point.
        if (a.g * n.g < 0.0) {
            b = a;
            g_prev = a.g;
        } else {
            // Without a sign change b would stay put and slow the search, so its value is reduced.
            // Going on from x_n = 2 with n.g = 0.25, b.g becomes -0.75, and the next step lands at
            // 1.5.
            b.g = n.g / a.g >= 1.0 ? b.g / 2.0 : b.g * (1.0 - n.g / a.g);
        }
        a = n;
    }
    const END& upper = a.x >= b.x ? a : b;
    return Finish(*result, upper.limit, upper.x, Design_Found, iterations);
}
