/*
 * Finds the strain plane whose integrated forces balance a given load, by iterating on three or
 * four plane variables. A solve puts the section, group factor, tolerance and scaled target into
 * the shared Limit_Solver_State, where the residual function and the start plane read them, so
 * solves on that state must not overlap. One entry makes a single solve; the next tries that first
 * and, if it fails, restarts from shrunken copies of the limit plane for the same load direction.
 * The shortest entry wraps this with group factor 1 and the fine options.
 */
#include "sections/strain_plane/equilibrium.h"

#include "sections/strain_plane/limit_load.h"
#include "sections/strain_plane/section_integrals.h"
#include "sections/strain_plane/section_response.h"
#include "sections/strain_plane/section_update.h"
#include "sections/strain_plane/strain_plane.h"
#include "sections/strain_plane/strain_range.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Start_Strain = -0.0001;       // mm/m at the centroid: a slight compression
constexpr double Start_Curvature_Scale = 0.01; // mm/m over the root of the radius of gyration
constexpr double Min_Gyration = 0.0001;
constexpr double Fallback_Divisors[] = {8.0, 4.0, 2.0, 1.0};

// The tangent is stored by variable first, so fixing the variable and reading the four forces
// gives one column of the Jacobian.
FORCE_VECTOR Tangent_Column(const SECTION_RESPONSE& r, int variable)
{
    return {r.tangent[variable][Force_N], r.tangent[variable][Force_My], r.tangent[variable][Force_Mz],
            r.tangent[variable][Force_B]};
}

// Serves the value and Jacobian requests. A step request passes through untouched, so the dogleg
// step keeps its full length.
void Equilibrium_Residuals(int n, const double* x, double* fvec, double* fjac, int ldfjac, int& flag)
{
    LIMIT_SOLVER_STATE& st = Limit_Solver_State;
    const STRAIN_PLANE plane = Plane_from_Variables(x, n);
    if (flag == Residual_Values) {
        Count_Residual_Evaluation();
        FORCE_VECTOR R;
        if (Integrate_Strain_Plane_Forces(st.section, &plane, st.group_factor, &R) == 0) {
            std::fill(fvec, fvec + n, 0.0);
            return;
        }
        // The target went through the same Move_and_Scale, so both sides of the difference share
        // one reference point and one scale.
        const FORCE_VECTOR s = Move_and_Scale(R);
        for (int i = 0; i < n; ++i) {
            fvec[i] = Component(s, i) - Component(*st.target, i);
        }
        // Comparing squares saves the root. The negative flag makes the solver stop and keep the
        // point just evaluated, so the plane returned is the one that passed this test.
        if (Sum_of_Squares(fvec, n) <= st.tolerance_sq) {
            flag = -1; // converged
        }
    } else if (flag == Residual_Jacobian) {
        if (n == 3) {
            Count_Jacobian_Evaluation();
        }
        SECTION_RESPONSE r;
        const bool ok = Integrate_Strain_Plane_Response(st.section, &plane, st.group_factor, &r) != 0;
        for (int j = 0; j < n; ++j) {
            const FORCE_VECTOR column = Move_and_Scale(Tangent_Column(r, j));
            const double sign = j == 0 ? -1.0 : 1.0; // x1 = -eps0
            for (int i = 0; i < n; ++i) {
                // Column-major: equation i, variable j. A failed integration gives a zero matrix,
                // so the contents of r are not used.
                fjac[i + j * ldfjac] = ok ? sign * Component(column, i) : 0.0;
            }
        }
    }
}

// The target pointer refers to a local of Solve_Strain_Plane_Equilibrium and must be cleared
// before that function returns.
void Finish_Solve()
{
    Limit_Solver_State.section = nullptr;
    Limit_Solver_State.target = nullptr;
}

} // namespace

void Equilibrium_Residuals_3(int n, const double* x, double* fvec, double* fjac, int ldfjac, int& flag)
{
    Equilibrium_Residuals(n, x, fvec, fjac, ldfjac, flag);
}

void Equilibrium_Residuals_4(int n, const double* x, double* fvec, double* fjac, int ldfjac, int& flag)
{
    Equilibrium_Residuals(n, x, fvec, fjac, ldfjac, flag);
}

void Calc_Elastic_Start_Plane(const FORCE_VECTOR* F, STRAIN_PLANE* out)
{
    if (out == nullptr) {
        return;
    }
    XMASQUE_SECTION* s = Limit_Solver_State.section;
    STRAIN_PLANE p{0.0, Start_Strain, 0.0, 0.0};
    SECTION_INTEGRALS v;
    Calc_Section_Integrals(s, Select_All_Groups, Level_Second_Moments, &v);

    // The range starts reversed, so the first group sets both ends, and lo > hi afterwards means
    // that no group counted.
    double lo = No_Strain_Limit, hi = -No_Strain_Limit;
    for (const XMASQUE_GROUP* g : s != nullptr ? s->groups : std::vector<XMASQUE_GROUP*>{}) {
        if (g != nullptr && Get_Group_Material_Class(*g) != 0) {
            lo = std::min(lo, g->line->compiled.pre_strain_plane.eps0);
            hi = std::max(hi, g->line->compiled.pre_strain_plane.eps0);
        }
    }
    // Middle of the extreme pre-strains: 0 and 4 give 2, so eps0 starts at -2.0001.
    const double base = lo <= hi ? 0.5 * (lo + hi) : 0.0;
    p.eps0 = Start_Strain - base;

    const FORCE_VECTOR f = F != nullptr ? *F : FORCE_VECTOR{};
    // Moves the moments from the origin to the centroid: N = -100 with z_c = 0.2 and My = 0 gives
    // M_y = 20.
    const double M_y = f.My - f.N * v.z_c;
    const double M_z = f.Mz + f.N * v.y_c;
    const double phi = v.angle;
    // Only the ratio of k1 to k2 is used below, so the load sets the direction of the curvature
    // but not its size. An inertia that is not positive is replaced by a factor of 1 to avoid
    // dividing by zero.
    const double k1 = (M_z * std::sin(phi) + M_y * std::cos(phi)) * (v.I_1 > 0.0 ? 1.0 / v.I_1 : 1.0);
    const double k2 = (M_z * std::cos(phi) - M_y * std::sin(phi)) * (v.I_2 > 0.0 ? 1.0 / v.I_2 : 1.0);
    if (k1 != 0.0 || k2 != 0.0) {
        // In the principal frame k1 is the curvature along axis 2 (M1 = E I1 kappa_z') and -k2 the one
        // along axis 1 (M2 = -E I2 kappa_y'): the curvature vector is (-k2, k1).
        p.alpha = std::atan2(k1, -k2) + phi;
        // Inertias 0.003 and 0.004 with area 0.5 give r = 0.01 and kappa = 0.01 / 0.1 = 0.1.
        const double r = std::hypot(v.I_1, v.I_2) * (v.area > 0.0 ? 1.0 / v.area : 1.0);
        p.kappa = r >= Min_Gyration ? Start_Curvature_Scale / std::sqrt(r) : 1.0;
    }
    // eps0 applies at the origin, so the curvature's share at the centroid is taken off to keep
    // the strain chosen there: kappa 0.1, alpha 0 and y_c 0.5 lower eps0 by 0.05.
    p.eps0 -= p.kappa * (std::cos(p.alpha) * v.y_c + std::sin(p.alpha) * v.z_c);
    *out = p;
}

int Solve_Strain_Plane_Equilibrium(XMASQUE_SECTION* section, const FORCE_VECTOR* F, double x,
                                   const EQUILIBRIUM_OPTIONS* options, EQUILIBRIUM_RESULT* result, int flags)
{
    if (result == nullptr) {
        return 0;
    }
    result->status = Solver_Improper_Input;
    if (section == nullptr || F == nullptr) {
        return 0;
    }
    Update_Strain_Plane_Section(section, 0);
    const int n = Has_Section_Group_Strains(section) != 0 ? 4 : 3;
    const EQUILIBRIUM_OPTIONS opt = options != nullptr ? *options : EQUILIBRIUM_OPTIONS{};
    LIMIT_SOLVER_STATE& st = Limit_Solver_State;
    st.tolerance_sq = opt.tolerance * opt.tolerance;
    // Must be set before Calc_Elastic_Start_Plane, which takes its section from the state and not
    // from an argument.
    st.section = section;
    st.group_factor = x;

    SECTION_INTEGRALS centroid;
    Calc_Section_Integrals(section, Select_All_Groups, Level_Area, &centroid);
    st.ref_y = centroid.y_c;
    st.ref_z = centroid.z_c;
    Set_Equilibrium_Scaling(F);
    const FORCE_VECTOR target = Move_and_Scale(*F);
    st.target = &target;

    if ((flags & Equilibrium_Use_Start) == 0) {
        Calc_Elastic_Start_Plane(F, &result->plane);
    }
    double v[4] = {};
    Plane_to_Variables(result->plane, v, n);
    const NONLINEAR_RESIDUAL residual = n == 3 ? Equilibrium_Residuals_3 : Equilibrium_Residuals_4;
    result->status = Run_Hybrid_Solve(residual, n, v, opt.tolerance * 0.001, opt.max_iterations, &result->residual_norm,
                                      &result->iterations);
    // Written back on failure too, so the plane is a solution only when the function returns 1.
    result->plane = Plane_from_Variables(v, n);
    Finish_Solve();
    return result->status == Solver_Converged ? 1 : 0;
}

int Solve_Strain_Plane_for_Forces(XMASQUE_SECTION* section, const FORCE_VECTOR* F, double x,
                                  const EQUILIBRIUM_OPTIONS* options, EQUILIBRIUM_RESULT* result, int flags)
{
    if (result == nullptr) {
        return 0;
    }
    result->status = Solver_Improper_Input;
    if (section == nullptr || F == nullptr) {
        return 0;
    }
    if (Solve_Strain_Plane_Equilibrium(section, F, x, options, result, flags) != 0) {
        return 1;
    }
    if ((flags & Equilibrium_No_Fallback) != 0) {
        return 0;
    }
    int iterations = result->iterations;
    LIMIT_LOAD_RESULT limit;
    const int found = Search_Strain_Plane_Limit_Load(section, F, x, options, &limit, 0, 1.0);
    // Every solve overwrites result->iterations, so the total is kept in a local and written back
    // at the end.
    iterations += limit.iterations;
    result->iterations = iterations;
    // A limit factor of 0 means the section carries nothing of this load: there is no start to
    // scale from and no equilibrium to report.
    if (found == 0 || limit.load_factor == 0.0) {
        return 0;
    }
    int solved = 0;
    for (double t : Fallback_Divisors) {
        // With a limit factor of 2 the divisors give g = 0.0625, 0.125, 0.25 and 0.5, moving from
        // a nearly unstrained start up to the limit plane reduced to the given load. The angle
        // alpha is a direction and is not scaled.
        const double g = 1.0 / (limit.load_factor * t);
        result->plane =
            STRAIN_PLANE{limit.plane.alpha, limit.plane.eps0 * g, limit.plane.kappa * g, limit.plane.omega * g};
        Pre_Strain_Factor = g;
        solved = Solve_Strain_Plane_Equilibrium(section, F, x, options, result, Equilibrium_Use_Start);
        // Reset before the outcome is tested, so that leaving the loop early cannot carry g into
        // later calculations.
        Pre_Strain_Factor = 1.0;
        iterations += result->iterations;
        if (solved != 0) {
            break;
        }
    }
    result->iterations = iterations;
    return solved;
}

// A null out merely asks whether an equilibrium is found; on failure out keeps its old contents.
int Calc_Strain_Plane_for_Forces(XMASQUE_SECTION* section, const FORCE_VECTOR* F, STRAIN_PLANE* out)
{
    EQUILIBRIUM_RESULT result;
    if (Solve_Strain_Plane_for_Forces(section, F, 1.0, &Fine_Equilibrium_Options, &result, 0) == 0) {
        return 0;
    }
    if (out != nullptr) {
        *out = result.plane;
    }
    return 1;
}
