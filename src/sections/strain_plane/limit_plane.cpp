/*
 * Solves for a strain plane whose resultant points along a load and whose utilisation equals a
 * target, then measures the load factor. Solve_Limit_Strain_Plane fills the global
 * Limit_Solver_State and Target_Utilisation, picks a start plane and passes the residual callback
 * to the hybrid solver, with three or four variables. The callback reads section, group factor and
 * basis from the globals, so they must be set before it runs and stay unchanged during the solve.
 * The first n − 1 equations concern the direction of the forces; the last one fixes the size of
 * the strains.
 */
#include "sections/strain_plane/limit_plane.h"

#include "sections/strain_plane/limit_parameter.h"
#include "sections/strain_plane/section_response.h"
#include "sections/strain_plane/section_update.h"
#include "sections/strain_plane/strain_plane.h"
#include "sections/strain_plane/strain_range.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Utilisation_Step = 0.001; // central differences of the utilisation
constexpr double Probe_Omega = 10.0;
constexpr int Max_Omega_Refinements = 10;

double Utilisation(XMASQUE_SECTION* s, const STRAIN_PLANE& p, bool& ok)
{
    double u[3] = {};
    ok = Calc_Strain_Utilisation(s, &p, u) != 0;
    return u[1];
}

// alpha stays as it is, because a factor changes the size of the curvature and not its axis; a
// negative factor shows in the sign of kappa.
STRAIN_PLANE Scaled_Plane(const STRAIN_PLANE& p, double f)
{
    return {p.alpha, p.eps0 * f, p.kappa * f, p.omega * f};
}

// Last equation of the system: 0.2 at utilisation 0.8 and target 1, negative beyond the target.
// The section comes from the shared state.
double Ratio_Residual(int n, const double* x)
{
    bool ok = false;
    const double u = Utilisation(Limit_Solver_State.section, Plane_from_Variables(x, n), ok);
    return ok ? Target_Utilisation - u : 0.0;
}

/// Direction of R over its first m components (3 or 4); a zero R points along ±N.
FORCE_VECTOR Unit_Resultant(const FORCE_VECTOR& R, int m, double eps0, double& length)
{
    FORCE_VECTOR r = R;
    if (m < 4) {
        r.B = 0.0;
    }
    length = Norm(r);
    if (length > 0.0) {
        return {r.N / length, r.My / length, r.Mz / length, r.B / length};
    }
    // Zero forces have no direction, so the strain supplies one: eps0 = −0.001 gives (−1, 0, 0,
    // 0). length stays 0, which tells the Jacobian not to divide by it.
    return {eps0 < 0.0 ? -1.0 : 1.0, 0.0, 0.0, 0.0};
}

void Limit_Plane_Residuals(int n, const double* x, double* fvec, double* fjac, int ldfjac, int& flag)
{
    LIMIT_SOLVER_STATE& st = Limit_Solver_State;
    // Step requests return with the step unchanged, so this solve sets no step limit, unlike the
    // parameter solve.
    if (flag != Residual_Values && flag != Residual_Jacobian) {
        return;
    }
    if (st.basis_ready == 0) {
        Build_Residual_Basis(nullptr);
    }
    const int m = n; // components of the direction: 3 without, 4 with group strains
    const STRAIN_PLANE plane = Plane_from_Variables(x, n);
    const FORCE_VECTOR* basis[3] = {&st.basis_1, &st.basis_2, &st.basis_3};
    // Three variables give two direction equations and four give three; basis_3 is used only in
    // the second case.
    const int directions = std::min(n - 1, 3); // the residuals along the basis; the last one is the ratio
    auto dot = [m](const FORCE_VECTOR& a, const FORCE_VECTOR& b) {
        return a.N * b.N + a.My * b.My + a.Mz * b.Mz + (m > 3 ? a.B * b.B : 0.0);
    };
    if (flag == Residual_Values) {
        Count_Residual_Evaluation();
        FORCE_VECTOR R{};
        Integrate_Strain_Plane_Forces(st.section, &plane, st.group_factor, &R);
        double length = 0.0;
        const FORCE_VECTOR r = Unit_Resultant(Move_to_Reference(R), m, plane.eps0, length);
        for (int k = 0; k < directions; ++k) {
            fvec[k] = dot(*basis[k], r);
        }
        fvec[n - 1] = Ratio_Residual(n, x);
        if (Sum_of_Squares(fvec, n) <= st.tolerance_sq) {
            flag = -1;
        }
        return;
    }
    Count_Jacobian_Evaluation();
    SECTION_RESPONSE response{};
    const bool ok = Integrate_Strain_Plane_Response(st.section, &plane, st.group_factor, &response) != 0;
    double length = 0.0;
    const FORCE_VECTOR r = Unit_Resultant(Move_to_Reference(response.forces), m, plane.eps0, length);
    for (int j = 0; j < n; ++j) {
        const FORCE_VECTOR T = Move_to_Reference({response.tangent[j][Force_N], response.tangent[j][Force_My],
                                                  response.tangent[j][Force_Mz], response.tangent[j][Force_B]});
        const double sign = j == 0 ? -1.0 : 1.0; // x1 = -eps0
        for (int k = 0; k < directions; ++k) {
            const double b_r = dot(*basis[k], r);
            // Derivative of b·R/|R|: the part of T along r only lengthens the resultant and is
            // taken out. With R = (2, 0, 0), T = (0, 4, 0) and b = (0, 1, 0) it is (4 − 0)/2 = 2.
            // A zero resultant gives 0.
            const double d = ok && length > 0.0 ? (dot(*basis[k], T) - b_r * dot(r, T)) / length : 0.0;
            fjac[k + j * ldfjac] = sign * d;
        }
        double xp[4], xm[4];
        std::copy(x, x + n, xp);
        std::copy(x, x + n, xm);
        xp[j] += Utilisation_Step;
        xm[j] -= Utilisation_Step;
        // Differenced directly in the solver variables, so the sign change for eps0 must not be
        // applied to this row.
        fjac[(n - 1) + j * ldfjac] =
            ok ? (Ratio_Residual(n, xp) - Ratio_Residual(n, xm)) / (2.0 * Utilisation_Step) : 0.0;
    }
}

/// Start value of ω: least-squares combination of the scaled start plane and a pure ω plane.
void Refine_Omega_Start(XMASQUE_SECTION* s, const FORCE_VECTOR& F, double x, STRAIN_PLANE& P)
{
    bool ok = false;
    STRAIN_PLANE W{0.0, 0.0, 0.0, F.B < 0.0 ? Probe_Omega : -Probe_Omega};
    const double uw = Utilisation(s, W, ok);
    if (ok && uw > 0.0) {
        // Brings the probe to the target utilisation by proportion: with target 1, a utilisation
        // of 4 at ω = −10 gives ω = −2.5.
        W.omega *= Target_Utilisation / uw;
    }
    FORCE_VECTOR R_W;
    Integrate_Strain_Plane_Forces(s, &W, x, &R_W);
    for (int k = 0; k < Max_Omega_Refinements; ++k) {
        const double u = Utilisation(s, P, ok);
        if (!ok || u <= 0.0) {
            return;
        }
        const STRAIN_PLANE P_s = Scaled_Plane(P, Target_Utilisation / u);
        FORCE_VECTOR R_P;
        Integrate_Strain_Plane_Forces(s, &P_s, x, &R_P);
        const double pp = Dot(R_P, R_P), ww = Dot(R_W, R_W), pw = Dot(R_P, R_W);
        const double fp = Dot(F, R_P), fw = Dot(F, R_W);
        const double det = pp * ww - pw * pw;
        // The two resultants are parallel and the combination is not unique; P keeps its last
        // value.
        if (det == 0.0) {
            return;
        }
        // Normal equations for the smallest |F − a·R_P − b·R_W|. With pp = 4, ww = 1, pw = 0, fp =
        // 8 and fw = 3, det = 4, a = 2 and b = 3.
        const double a = (fp * ww - fw * pw) / det;
        const double b = (pp * fw - pw * fp) / det;
        const STRAIN_PLANE pa = Scaled_Plane(P_s, a);
        const STRAIN_PLANE wb = Scaled_Plane(W, b);
        Add_Strain_Planes(&pa, &wb, &P);
        // The next pass combines the new plane with the scaled plane of this pass, so the pure ω
        // plane takes part only in the first one.
        W = P_s;
        R_W = R_P;
    }
}

} // namespace

// Projects R onto F, so a part of R across F does not count: F = (3, 4, 0) and R = (6, 8, 0) give
// 50/25 = 2.
double Calc_Load_Factor(const FORCE_VECTOR& F, const FORCE_VECTOR& R, int components)
{
    double fr = 0.0, ff = 0.0;
    for (int i = 0; i < components; ++i) {
        fr += Component(F, i) * Component(R, i);
        ff += Component(F, i) * Component(F, i);
    }
    // For a zero load both sides are 0, and the >= returns here before the division 0/0.
    if (std::abs(fr) >= Unbounded_Load_Factor * ff) {
        return Unbounded_Load_Factor;
    }
    return fr / ff;
}

void Limit_Plane_Residuals_3(int n, const double* x, double* fvec, double* fjac, int ldfjac, int& flag)
{
    Limit_Plane_Residuals(n, x, fvec, fjac, ldfjac, flag);
}

void Limit_Plane_Residuals_4(int n, const double* x, double* fvec, double* fjac, int ldfjac, int& flag)
{
    Limit_Plane_Residuals(n, x, fvec, fjac, ldfjac, flag);
}

int Solve_Limit_Strain_Plane(XMASQUE_SECTION* section, const FORCE_VECTOR* F, const EQUILIBRIUM_OPTIONS* options,
                             double x, const FORCE_VECTOR* ref, double y_r, double z_r, LIMIT_LOAD_RESULT* result,
                             int flags, double target)
{
    if (result == nullptr) {
        return 0;
    }
    result->status = Solver_Improper_Input;
    if (section == nullptr || F == nullptr || ref == nullptr) {
        return 0;
    }
    // Done before the group strain query, so that the number of variables follows the updated
    // section.
    Update_Strain_Plane_Section(section, 0);
    const int n = Has_Section_Group_Strains(section) != 0 ? 4 : 3;
    // The target is global and is read inside the callback; the old value is put back at the end
    // for other users.
    const double saved_target = Target_Utilisation;
    Target_Utilisation = target;
    const EQUILIBRIUM_OPTIONS opt = options != nullptr ? *options : EQUILIBRIUM_OPTIONS{};
    LIMIT_SOLVER_STATE& st = Limit_Solver_State;
    st.tolerance_sq = opt.tolerance * opt.tolerance;
    st.section = section;
    st.group_factor = x;
    st.basis_ready = 0;
    st.ref_y = y_r;
    st.ref_z = z_r;
    const double moment_ref = std::hypot(ref->My, ref->Mz);
    st.scale_n = ref->N > 0.0 ? 1.0 / ref->N : 1.0;
    st.scale_my = st.scale_mz = moment_ref > 0.0 ? 1.0 / moment_ref : 1.0;
    st.scale_b = ref->B > 0.0 ? 1.0 / ref->B : 1.0;

    if ((flags & Limit_Use_Start) == 0) {
        result->plane = STRAIN_PLANE{};
        LIMIT_PARAMETER start;
        Calc_Limit_Start_Parameter(section, F, x, y_r, z_r, &start);
        STRAIN_PLANE p;
        const bool have_start = Get_Ultimate_Strain_Plane(section, &start, &p) != 0;
        if (have_start) {
            // ω starts at zero; only a section with group strains under a load with B ≠ 0 gets a
            // better value below. Without a start pair the solve begins at the zero plane.
            p.omega = 0.0;
            result->plane = p;
        }
        if (n == 4 && have_start && F->B != 0.0) {
            Refine_Omega_Start(section, *F, x, result->plane);
        }
    }
    // The scales from the resistances hold only while the start plane is found; the solve itself
    // works with unscaled forces.
    st.scale_n = st.scale_my = st.scale_mz = st.scale_b = 1.0;
    const FORCE_VECTOR moved = Move_to_Reference(*F);
    // Points to a local variable and must be cleared before the function returns.
    st.target = &moved;

    double v[4] = {};
    Plane_to_Variables(result->plane, v, n);
    const NONLINEAR_RESIDUAL residual = n == 3 ? Limit_Plane_Residuals_3 : Limit_Plane_Residuals_4;
    result->status = Run_Hybrid_Solve(residual, n, v, opt.tolerance * 0.001, opt.max_iterations, &result->residual_norm,
                                      &result->iterations);
    result->plane = Plane_from_Variables(v, n);
    // Runs whether or not the solve converged, so plane, forces and load factor belong together,
    // but only the return value 1 marks a limit state.
    Integrate_Strain_Plane_Forces(section, &result->plane, x, &result->forces);
    result->load_factor = Calc_Load_Factor(*F, result->forces, Force_Components);
    result->utilisation = target;
    st.section = nullptr;
    st.target = nullptr;
    Target_Utilisation = saved_target;
    return result->status == Solver_Converged ? 1 : 0;
}
