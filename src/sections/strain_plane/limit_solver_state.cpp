/*
 * Holds the one problem that the strain-plane solvers share and turns forces and strain planes
 * into the numbers the hybrid solver works with. A solver puts the section and the reference point
 * into Limit_Solver_State, then calls Set_Equilibrium_Scaling, and only then forms its target with
 * Move_and_Scale, since each step reads what the one before wrote. The residual helpers move and
 * scale a resultant through the same state, so it can be compared with that target.
 * Run_Hybrid_Solve supplies the work arrays and translates the status. As the state is
 * module-level, two solves must not overlap.
 */
#include "sections/strain_plane/limit_solver_state.h"

#include "sections/strain_plane/section_integrals.h"
#include "sections/strain_plane/section_response.h"
#include "sections/strain_plane/strain_plane.h"
#include "sections/strain_plane/strain_range.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

LIMIT_SOLVER_STATE Limit_Solver_State;
double Target_Utilisation = 1.0;
int Limit_Parameter_Mode = 1;
SOLVER_STATISTICS Solver_Statistics;

namespace {

constexpr int Max_Unknowns = 4;
constexpr double Parameter_Pure_Tension = 33.0;
constexpr double Parameter_Pure_Compression = 0.0;
constexpr double Parameter_Bending = 12.0; // an ultimate state of mainly bending
constexpr double Parameter_Balanced = 16.0;
constexpr double Probe_Omega = 10.0; // factor of the group strains of the bimoment probe
constexpr double Axial_Significance = 1e-6;
constexpr double Vanishing = 1e-12;

FORCE_VECTOR Unit_Axis(int i)
{
    FORCE_VECTOR e;
    Component(e, i) = 1.0;
    return e;
}

FORCE_VECTOR Scaled(const FORCE_VECTOR& a, double s)
{
    return {a.N * s, a.My * s, a.Mz * s, a.B * s};
}

FORCE_VECTOR Minus(const FORCE_VECTOR& a, const FORCE_VECTOR& b)
{
    return {a.N - b.N, a.My - b.My, a.Mz - b.Mz, a.B - b.B};
}

/// Orthonormalises v against the basis vectors before it; replaces a vanishing vector by `fallback`.
FORCE_VECTOR Orthonormal(FORCE_VECTOR v, const FORCE_VECTOR* before, int count, int fallback)
{
    for (int k = 0; k < count; ++k) {
        // Projects the already reduced v rather than the one passed in, which limits the rounding
        // error. The earlier vectors must have unit length, or a part along them would remain.
        v = Minus(v, Scaled(before[k], Dot(v, before[k])));
    }
    const double n = Norm(v);
    return n > Vanishing ? Scaled(v, 1.0 / n) : Unit_Axis(fallback);
}

} // namespace

void Reset_Solver_Statistics()
{
    Solver_Statistics.residual_evaluations = 0;
    Solver_Statistics.jacobian_evaluations = 0;
}

void Get_Solver_Statistics(int* residual_evaluations, int* jacobian_evaluations)
{
    if (residual_evaluations != nullptr) {
        *residual_evaluations = Solver_Statistics.residual_evaluations;
    }
    if (jacobian_evaluations != nullptr) {
        *jacobian_evaluations = Solver_Statistics.jacobian_evaluations;
    }
}

// Returns the earlier switch so that a caller can count one stretch of work and then restore it.
// The counters keep their values.
int Set_Solver_Statistics_Switch(int on)
{
    const int previous = Solver_Statistics.enabled;
    Solver_Statistics.enabled = on;
    return previous;
}

void Count_Residual_Evaluation()
{
    if (Solver_Statistics.enabled != 0) {
        ++Solver_Statistics.residual_evaluations;
    }
}

void Count_Jacobian_Evaluation()
{
    if (Solver_Statistics.enabled != 0) {
        ++Solver_Statistics.jacobian_evaluations;
    }
}

// Integrates trial states: the axial limit state, a warping probe if the section has group
// strains, and bending about each axis. The applied magnitudes are the starting values, so a
// failed integration just leaves them standing. The axial state comes first because the moments of
// the later ones are taken about the point it yields.
void Calc_Reference_Resistances(XMASQUE_SECTION* section, const FORCE_VECTOR* F, double x, FORCE_VECTOR* ref,
                                double* y_r, double* z_r)
{
    if (section == nullptr || F == nullptr || ref == nullptr || y_r == nullptr || z_r == nullptr) {
        return;
    }
    LIMIT_SOLVER_STATE& st = Limit_Solver_State;
    // The reference point belongs to the caller's solve and is written back at the end, whatever
    // the trial integrations do to it.
    const double saved_y = st.ref_y, saved_z = st.ref_z;
    double ry = 0.0, rz = 0.0;
    FORCE_VECTOR r{std::abs(F->N), 0.0, 0.0, std::abs(F->B)};

    // The axial resistance and the point where it acts.
    const LIMIT_PARAMETER axial{0.0, F->N > 0.0 ? Parameter_Pure_Tension : Parameter_Pure_Compression};
    FORCE_VECTOR R;
    if (Integrate_Ultimate_Strain_Plane_Forces(section, &axial, x, &R) != 0) {
        // A negligible axial force would throw the point far away, so it then stays at the origin.
        // Otherwise the point is where the moments of R vanish: N = -2000 and My = -100 give rz =
        // 0.05, and My - rz N = 0.
        if (std::abs(R.N) > Axial_Significance * std::hypot(R.My, R.Mz)) {
            ry = -R.Mz / R.N;
            rz = R.My / R.N;
        }
        r.N = std::max(r.N, std::abs(R.N));
        r.B = std::max(r.B, std::abs(R.B));
    }
    if (Has_Section_Group_Strains(section) != 0) {
        STRAIN_PLANE w{0.0, 0.0, 0.0, F->B < 0.0 ? Probe_Omega : -Probe_Omega};
        double u[3];
        if (Calc_Strain_Utilisation(section, &w, u) != 0 && u[1] > 0.0) {
            // Brings the probe to full utilisation, taking utilisation as proportional to omega:
            // u[1] = 2.5 turns the magnitude 10 into 4.
            w.omega /= u[1];
        }
        if (Integrate_Strain_Plane_Forces(section, &w, x, &R) != 0) {
            r.B = std::max(r.B, std::abs(R.B));
        }
    }
    const double my = F->My - rz * F->N;
    const double mz = F->Mz + ry * F->N;
    r.My = std::abs(my);
    r.Mz = std::abs(mz);
    // The sign of the moved moment selects the sense of bending, because an unsymmetric section
    // resists the two senses differently.
    const LIMIT_PARAMETER about_y{my >= 0.0 ? std::numbers::pi / 2 : -std::numbers::pi / 2, Parameter_Bending};
    if (Integrate_Ultimate_Strain_Plane_Forces(section, &about_y, x, &R) != 0) {
        r.My = std::max(r.My, std::abs(R.My - rz * R.N));
    }
    const LIMIT_PARAMETER about_z{mz >= 0.0 ? std::numbers::pi : 0.0, Parameter_Bending};
    if (Integrate_Ultimate_Strain_Plane_Forces(section, &about_z, x, &R) != 0) {
        r.Mz = std::max(r.Mz, std::abs(R.Mz + ry * R.N));
    }
    *ref = r;
    *y_r = ry;
    *z_r = rz;
    st.ref_y = saved_y;
    st.ref_z = saved_z;
}

// Reads st.section, which must be set before the call. A null or zero target leaves all factors at
// 1, so nothing is divided by a zero energy.
void Set_Equilibrium_Scaling(const FORCE_VECTOR* F)
{
    LIMIT_SOLVER_STATE& st = Limit_Solver_State;
    st.scale_n = st.scale_my = st.scale_mz = st.scale_b = 1.0;
    if (F == nullptr) {
        return;
    }
    SECTION_INTEGRALS v;
    Calc_Section_Integrals(st.section, Select_All_Groups, Level_All, &v);
    // Each weight is the reciprocal of a stiffness measure, and a missing one counts as 1. For N =
    // 200 alone at the centroid of an area of 0.04, k_N = 25 and e = 1e6, so scale_n = 0.005 and
    // the scaled force is 1.
    const double k_N = v.area > 0.0 ? 1.0 / v.area : 1.0;
    const double I = std::hypot(v.I_1, v.I_2);
    const double k_M = I != 0.0 ? 1.0 / I : 1.0;
    const double k_B = v.I_gg > 0.0 ? 1.0 / v.I_gg : 1.0;
    // The moments are taken about the centroid, so the scaled target has unit norm only when the
    // reference point is the centroid too.
    const double my = F->My - v.z_c * F->N;
    const double mz = F->Mz + v.y_c * F->N;
    const double e = k_N * F->N * F->N + k_M * (my * my + mz * mz) + k_B * F->B * F->B;
    if (e > 0.0) {
        st.scale_n = std::sqrt(k_N / e);
        st.scale_my = st.scale_mz = std::sqrt(k_M / e);
        st.scale_b = std::sqrt(k_B / e);
    }
}

void Build_Residual_Basis(const FORCE_VECTOR* F)
{
    LIMIT_SOLVER_STATE& st = Limit_Solver_State;
    const FORCE_VECTOR f = F != nullptr ? *F : (st.target != nullptr ? *st.target : FORCE_VECTOR{});
    const double length = Norm(f);
    const FORCE_VECTOR d = length > 0.0 ? Scaled(f, 1.0 / length) : Unit_Axis(Force_N);
    st.direction = d;

    // Leave out the axis along which the direction has its largest component.
    auto closeness = [&d](int i) { return 1.0 - Component(d, i) * Component(d, i); };
    // A unit vector of four components has one of at least 0.5 in magnitude. Dropping that axis
    // keeps the other three independent of d, so their projections span the space normal to it. A
    // load of pure N drops N and builds the basis from My, Mz and B.
    int left_out = Force_Mz;
    if (closeness(Force_B) <= closeness(left_out)) {
        left_out = Force_B;
    }
    for (int i : {Force_My, Force_N}) {
        if (closeness(i) < closeness(left_out)) {
            left_out = i;
        }
    }
    // These are the three remaining axes in ascending order, so each projected axis falls back to
    // itself.
    const int fallback[3] = {left_out == Force_N ? Force_My : Force_N,
                             left_out == Force_N || left_out == Force_My ? Force_Mz : Force_My,
                             left_out == Force_B ? Force_Mz : Force_B};
    FORCE_VECTOR basis[3] = {};
    int k = 0;
    for (int i = Force_N; i <= Force_B && k < 3; ++i) {
        if (i == left_out) {
            continue;
        }
        const FORCE_VECTOR projected = Minus(Unit_Axis(i), Scaled(d, Component(d, i)));
        basis[k] = Orthonormal(projected, basis, k, fallback[k]);
        ++k;
    }
    st.basis_1 = basis[0];
    st.basis_2 = basis[1];
    st.basis_3 = basis[2];
    st.basis_ready = 1;
}

FORCE_VECTOR Move_to_Reference(const FORCE_VECTOR& F)
{
    const LIMIT_SOLVER_STATE& st = Limit_Solver_State;
    return {F.N, F.My - st.ref_z * F.N, F.Mz + st.ref_y * F.N, F.B};
}

FORCE_VECTOR Move_and_Scale(const FORCE_VECTOR& F)
{
    const LIMIT_SOLVER_STATE& st = Limit_Solver_State;
    const FORCE_VECTOR m = Move_to_Reference(F);
    return {m.N * st.scale_n, m.My * st.scale_my, m.Mz * st.scale_mz, m.B * st.scale_b};
}

void Calc_Direction_Residuals(const LIMIT_PARAMETER* param, FORCE_VECTOR* R, double r[2])
{
    const LIMIT_SOLVER_STATE& st = Limit_Solver_State;
    *R = Move_to_Reference(*R);
    const double length = std::sqrt(R->N * R->N + R->My * R->My + R->Mz * R->Mz);
    FORCE_VECTOR u;
    if (length > 0.0) {
        u = {R->N / length, R->My / length, R->Mz / length, 0.0};
    } else {
        // A zero resultant has no direction, so the side of the limit parameter supplies one: 16
        // and above count as tension, lower values or a null parameter as compression.
        const bool tension = param != nullptr && param->parameter >= Parameter_Balanced;
        u = {tension ? 1.0 : -1.0, 0.0, 0.0, 0.0};
    }
    auto dot3 = [&u](const FORCE_VECTOR& b) { return u.N * b.N + u.My * b.My + u.Mz * b.Mz; };
    // Without a bimoment in the load, basis_1 and basis_2 have no B part, and both residuals
    // vanish when R lies along the load direction, in either sense.
    r[0] = dot3(st.basis_1);
    r[1] = dot3(st.basis_2);
}

void Calc_Angle_Residuals(FORCE_VECTOR* R, double r[2])
{
    const LIMIT_SOLVER_STATE& st = Limit_Solver_State;
    *R = Move_and_Scale(*R);
    // R has been moved and scaled by now, so a caller that wants only the transformed forces may
    // pass a null r.
    if (r == nullptr || st.target == nullptr) {
        return;
    }
    const FORCE_VECTOR& t = *st.target;
    const double M_s = std::hypot(R->My, R->Mz);
    const double M_t = st.target_moment;
    // The atan2 of sine and cosine terms gives the difference of two angles without a jump at a
    // quadrant. Here it is the inclination of N against the moment length: t.N = 0, M_t = 1
    // against R->N = 1, M_s = 1 gives π/4 before weighting.
    r[0] = st.angle_weight_n * std::atan2(M_t * R->N - t.N * M_s, M_s * M_t + R->N * t.N);
    // Angle from the target's moment vector to that of R; a target along My and a resultant along
    // Mz give π/2.
    r[1] = st.angle_weight_m * std::atan2(t.My * R->Mz - R->My * t.Mz, t.Mz * R->Mz + R->My * t.My);
}

void Plane_to_Variables(const STRAIN_PLANE& p, double* x, int n)
{
    // Cartesian curvatures stay smooth at zero curvature, where the angle alpha is undefined. The
    // array needs at least three entries, and the sign of x[0] has to be matched in any Jacobian.
    x[0] = -p.eps0;
    x[1] = p.kappa * std::cos(p.alpha);
    x[2] = p.kappa * std::sin(p.alpha);
    if (n > 3) {
        x[3] = p.omega;
    }
}

STRAIN_PLANE Plane_from_Variables(const double* x, int n)
{
    STRAIN_PLANE p;
    p.alpha = (x[1] == 0.0 && x[2] == 0.0) ? 0.0 : Wrap_Angle(std::atan2(x[2], x[1]));
    // The curvature comes back non-negative: kappa = -2 at alpha = 0 returns as 2 with the
    // direction turned by π.
    p.kappa = std::hypot(x[1], x[2]);
    p.eps0 = -x[0];
    p.omega = n > 3 ? x[3] : 0.0;
    return p;
}

int Solver_Work_Length(int n)
{
    return Hybrid_Work_Length(n);
}

double Sum_of_Squares(const double* r, int n)
{
    double s = 0.0;
    for (int i = 0; i < n; ++i) {
        s += r[i] * r[i];
    }
    return s;
}

int Run_Hybrid_Solve(const NONLINEAR_RESIDUAL& residual, int n, double* x, double xtol, int max_iterations,
                     double* residual_norm, int* iterations)
{
    std::array<double, Max_Unknowns> fvec{};
    std::array<double, Max_Unknowns * Max_Unknowns> fjac{};
    // Room for n (n + 13) / 2 values at the largest n, which is 34 for four unknowns.
    std::array<double, Max_Unknowns*(Max_Unknowns + 13) / 2> work{};
    int info = 0;
    int count = 0;
    int limit = max_iterations;
    // Returns before any output is written, so the norm and the iteration count keep the caller's
    // values.
    if (n < 1 || n > Max_Unknowns) {
        return Solver_Improper_Input;
    }
    Solve_Nonlinear_Equations(residual, n, x, fvec.data(), fjac.data(), n, xtol, limit, info, work.data(),
                              Solver_Work_Length(n), count);
    if (residual_norm != nullptr) {
        *residual_norm = std::sqrt(Sum_of_Squares(fvec.data(), n));
    }
    if (iterations != nullptr) {
        *iterations = count;
    }
    // A residual function that sets its flag to -1 ends the solve with info = -1, which becomes 0,
    // Solver_Converged.
    return info + 1;
}
