/*
 * Turns a load into an ultimate strain state by a hybrid solve in two variables, the parameter and
 * the angle. Search_Limit_Parameter_Load scales the load and calls Solve_Limit_Parameter, which
 * fills the global Limit_Solver_State, takes a start pair from the caller or from
 * Calc_Limit_Start_Parameter and runs the solver. The solver calls back into the residual
 * functions, which receive only the variables and read section, group factor and target from that
 * state. The state must therefore be filled first, and a second solve must not start inside a
 * running one.
 */
#include "sections/strain_plane/limit_parameter.h"

#include "sections/strain_plane/limit_load.h"
#include "sections/strain_plane/limit_plane.h"
#include "sections/strain_plane/strain_plane.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Max_Parameter = 33.0;
constexpr double Balanced_Parameter = 16.0;
constexpr double Max_Start_Parameter = 20.0;
constexpr double Cosine_Accept = 0.5;
constexpr double Walk_Step = 0.5;
constexpr double Max_Angle_Step = 0.35; // rad per iteration
// Slightly above 1, so that a step already on the limit is not rescaled because of rounding in the
// squares.
constexpr double Step_Limit_Slack = 1.0000000000000002;

// A difference step with its reciprocal, which replaces the division in the quotients. The two
// must be changed together: 0.001 · 1000 = 1.
struct DIFFERENCE_STEPS
{
    double step;
    double factor;
};
constexpr DIFFERENCE_STEPS Direction_Steps{0.001, 1000.0};
constexpr DIFFERENCE_STEPS Angle_Steps{0.0001, 10000.0};

struct SAVED_SCALES
{
    double n, my, mz, b, y, z;
};

// Copies the scales and the reference point out of the shared state. Calc_Limit_Start_Parameter
// overwrites that point after a solve has already set it, so it brackets its work with this and
// Restore_Scales.
SAVED_SCALES Save_Scales()
{
    const LIMIT_SOLVER_STATE& st = Limit_Solver_State;
    return {st.scale_n, st.scale_my, st.scale_mz, st.scale_b, st.ref_y, st.ref_z};
}

void Restore_Scales(const SAVED_SCALES& s)
{
    LIMIT_SOLVER_STATE& st = Limit_Solver_State;
    st.scale_n = s.n, st.scale_my = s.my, st.scale_mz = s.mz, st.scale_b = s.b, st.ref_y = s.y, st.ref_z = s.z;
}

/// Cosine between the forces at (angle, parameter) and F over N, My and Mz.
double Cosine(XMASQUE_SECTION* s, const FORCE_VECTOR& F, double x, double angle, double parameter)
{
    const LIMIT_PARAMETER p{angle, parameter};
    FORCE_VECTOR R;
    // A state that cannot be integrated ranks as the worst direction, so the walk over the
    // parameter does not move to it.
    if (Integrate_Ultimate_Strain_Plane_Forces(s, &p, x, &R) == 0) {
        return -1.0;
    }
    const double rf = R.N * F.N + R.My * F.My + R.Mz * F.Mz;
    const double rr = std::sqrt(R.N * R.N + R.My * R.My + R.Mz * R.Mz);
    const double ff = std::sqrt(F.N * F.N + F.My * F.My + F.Mz * F.Mz);
    // A zero resultant or a zero load gives the cosine 0 instead of a division by zero.
    return rf * (rr > 0.0 ? 1.0 / rr : 0.0) * (ff > 0.0 ? 1.0 / ff : 0.0);
}

/// Bending stiffness of a probe state: (My, Mz) per unit of the curvature component.
void Probe(XMASQUE_SECTION* s, double x, double angle, double parameter, bool along_y, double& p1, double& p2)
{
    const LIMIT_PARAMETER lp{angle, parameter};
    STRAIN_PLANE plane;
    FORCE_VECTOR R;
    const double component = along_y ? std::cos(angle) : std::sin(angle);
    if (Get_Ultimate_Strain_Plane(s, &lp, &plane) == 0 || Integrate_Ultimate_Strain_Plane_Forces(s, &lp, x, &R) == 0 ||
        plane.kappa == 0.0 || component == 0.0) {
        // Without a usable probe a unit row stands in. If both probes fail, the matrix is the
        // identity and the start angle is simply atan2(mz, my).
        p1 = along_y ? 1.0 : 0.0;
        p2 = along_y ? 0.0 : 1.0;
        return;
    }
    const FORCE_VECTOR m = Move_to_Reference(R);
    // The component keeps its sign, so a probe at angle π (cosine −1) still gives the moments per
    // positive unit of curvature.
    p1 = m.My / (plane.kappa * component);
    p2 = m.Mz / (plane.kappa * component);
}

// Treats the moments as linear in two curvature components, u·(p11, p12) + v·(p21, p22) = (my,
// mz), with one row from each probe, and returns the direction of (u, v). With rows (2, 0) and (0,
// 1) and the load (4, 2), det = 2 and u = v = 2, so the angle is π/4, although the load itself
// lies at about 0.46 rad.
double Start_Angle(XMASQUE_SECTION* s, double x, double parameter, double my, double mz)
{
    double p11 = 0.0, p12 = 0.0, p21 = 0.0, p22 = 0.0;
    Probe(s, x, mz >= 0.0 ? Pi : 0.0, parameter, true, p11, p12);
    Probe(s, x, my >= 0.0 ? Pi / 2 : -Pi / 2, parameter, false, p21, p22);
    const double det = p11 * p22 - p12 * p21;
    if (det == 0.0) {
        return std::hypot(my, mz) > 0.0 ? std::atan2(mz, my) + Pi / 2 : 0.0;
    }
    const double u = (p22 * my - p21 * mz) / det;
    const double v = (p11 * mz - p12 * my) / det;
    return u == 0.0 && v == 0.0 ? 0.0 : std::atan2(v, u);
}

// Widest parameter step at the present parameter: 2 in the middle, less near the ends, where the
// distance d to 0 or 33 governs. At 31, d = 2 gives 1; at 32.5, d = 0.5 gives the floor of 0.5,
// which keeps the solver moving at the end itself.
double Step_Width(double parameter)
{
    if (parameter > 3.0 && parameter < 30.0) {
        return 2.0;
    }
    const double d = std::abs(parameter >= 30.0 ? Max_Parameter - parameter : parameter);
    if (d < 1.0) {
        return 0.5;
    }
    return d < 4.0 ? d / 2.0 : 2.0;
}

/// The step hook: the parameter moves at most the step width, the angle at most 0.35 rad.
void Limit_Step(const double* x, double* step)
{
    const double w = Step_Width(x[0]);
    const double size = (step[0] / w) * (step[0] / w) + (step[1] / Max_Angle_Step) * (step[1] / Max_Angle_Step);
    if (size > Step_Limit_Slack) {
        // One common divisor keeps the direction of the step and puts it on the ellipse with half
        // axes w and 0.35. With w = 2 the step (2, 0.35) has size 2 and becomes about (1.41,
        // 0.25).
        const double root = std::sqrt(size);
        step[0] /= root;
        step[1] /= root;
    }
}

using RESIDUAL_SET = bool (*)(double parameter, double angle, double r[2]);

bool Direction_Set(double parameter, double angle, double r[2])
{
    const LIMIT_SOLVER_STATE& st = Limit_Solver_State;
    Count_Residual_Evaluation();
    const LIMIT_PARAMETER p{angle, parameter};
    FORCE_VECTOR R;
    if (Integrate_Ultimate_Strain_Plane_Forces(st.section, &p, st.group_factor, &R) == 0) {
        r[0] = r[1] = 0.0;
        return false;
    }
    Calc_Direction_Residuals(&p, &R, r);
    return true;
}

bool Angle_Set(double parameter, double angle, double r[2])
{
    const LIMIT_SOLVER_STATE& st = Limit_Solver_State;
    Count_Residual_Evaluation();
    const LIMIT_PARAMETER p{angle, parameter};
    FORCE_VECTOR R;
    if (Integrate_Ultimate_Strain_Plane_Forces(st.section, &p, st.group_factor, &R) == 0) {
        r[0] = r[1] = 0.0;
        return false;
    }
    Calc_Angle_Residuals(&R, r);
    return true;
}

// Common body of the two callbacks. flag selects the residual values, the 2×2 Jacobian by
// differences or the limiting of a step; `set` supplies the residual pair at a trial point.
void Parameter_Residuals(RESIDUAL_SET set, DIFFERENCE_STEPS d, bool central_angle, const double* x, double* fvec,
                         double* fjac, int ldfjac, int& flag)
{
    LIMIT_SOLVER_STATE& st = Limit_Solver_State;
    if (st.basis_ready == 0) {
        Build_Residual_Basis(nullptr);
    }
    if (flag == Residual_Values) {
        set(x[0], x[1], fvec);
        // Compares squares with the squared tolerance; flag −1 tells the solver to stop here.
        if (Sum_of_Squares(fvec, 2) <= st.tolerance_sq) {
            flag = -1;
        }
    } else if (flag == Residual_Jacobian) {
        // Column-major block: i % 2 is the row, i / 2 the column. It is cleared first so that
        // entries stay zero, not stale, when an evaluation below fails.
        for (int i = 0; i < 4; ++i) {
            fjac[i % 2 + (i / 2) * ldfjac] = 0.0;
        }
        double r0[2], rp[2], ra[2], rb[2];
        if (!set(x[0], x[1], r0) || !set(x[0] - d.step, x[1], rp)) {
            return;
        }
        // Column of the parameter, a backward difference from x.
        fjac[0] = (r0[0] - rp[0]) * d.factor;
        fjac[1] = (r0[1] - rp[1]) * d.factor;
        // The central form needs two evaluations and spans two steps, hence the division by 2; the
        // forward form reuses r0 and needs one.
        if (central_angle) {
            if (!set(x[0], x[1] + d.step, ra) || !set(x[0], x[1] - d.step, rb)) {
                return;
            }
            fjac[ldfjac] = (ra[0] - rb[0]) * d.factor / 2.0;
            fjac[ldfjac + 1] = (ra[1] - rb[1]) * d.factor / 2.0;
        } else {
            if (!set(x[0], x[1] + d.step, ra)) {
                return;
            }
            fjac[ldfjac] = (ra[0] - r0[0]) * d.factor;
            fjac[ldfjac + 1] = (ra[1] - r0[1]) * d.factor;
        }
    } else if (flag == Residual_Step) {
        // For a step request fvec carries the proposed step, which is shortened in place.
        Limit_Step(x, fvec);
    }
}

} // namespace

void Limit_Parameter_Residuals(int, const double* x, double* fvec, double* fjac, int ldfjac, int& flag)
{
    Parameter_Residuals(Direction_Set, Direction_Steps, true, x, fvec, fjac, ldfjac, flag);
}

void Limit_Parameter_Angle_Residuals(int, const double* x, double* fvec, double* fjac, int ldfjac, int& flag)
{
    Parameter_Residuals(Angle_Set, Angle_Steps, false, x, fvec, fjac, ldfjac, flag);
}

// Estimates the parameter from the ratio of axial force to moment and the angle from two probes at
// that parameter. If the forces there point too far from F, it walks along the parameter with the
// angle held. A zero load keeps the angle 0 and the parameter 16.
void Calc_Limit_Start_Parameter(XMASQUE_SECTION* section, const FORCE_VECTOR* F, double x, double y_r, double z_r,
                                LIMIT_PARAMETER* out)
{
    if (section == nullptr || F == nullptr || out == nullptr) {
        return;
    }
    const SAVED_SCALES saved = Save_Scales();
    Limit_Solver_State.ref_y = y_r;
    Limit_Solver_State.ref_z = z_r;
    const double my = F->My - z_r * F->N;
    const double mz = F->Mz + y_r * F->N;
    const double M = std::hypot(my, mz);
    LIMIT_PARAMETER p{0.0, Balanced_Parameter};
    if (F->N != 0.0 || M != 0.0) {
        // The inclination of the load between bending (0) and axial tension (+π/2).
        const double phi = std::atan2(F->N, M);
        // Pure bending gives 16 and pure compression 1. On the tension side the line reaches 20 at
        // φ = 2π/15 and is held there: N = M gives 16 + 7.5 = 23.5, cut to 20, while N = −M gives
        // 8.5.
        p.parameter = Balanced_Parameter + (30.0 / Pi) * phi;
        if (phi > 2.0 * Pi / 15.0) {
            p.parameter = Max_Start_Parameter;
        } else if (phi < -Pi / 2) {
            p.parameter = 1.0;
        }
        p.angle = Start_Angle(section, x, p.parameter, my, mz);
    }
    const double c = Cosine(section, *F, x, p.angle, p.parameter);
    // A cosine below 0.5 means that the forces are more than 60° away from the load.
    if (c < Cosine_Accept) {
        // The sign matters only for a tie between the two neighbours: compression then goes to the
        // lower parameter, tension to the higher one.
        const double s = F->N <= 0.0 ? -Walk_Step : Walk_Step;
        auto cosine_at = [&](double t) {
            return t >= 0.0 && t <= Max_Parameter ? Cosine(section, *F, x, p.angle, t) : -2.0;
        };
        const double c_plus = cosine_at(p.parameter + s);
        const double c_minus = cosine_at(p.parameter - s);
        const double step = c_plus >= c_minus ? s : -s;
        double best = std::max(c_plus, c_minus);
        if (best > c) {
            double t = p.parameter + step;
            // Climbs while the cosine strictly improves. The fixed step and the range 0 to 33
            // bound the number of passes.
            for (;;) {
                const double next = t + step;
                const double c_next = cosine_at(next);
                if (next < 0.0 || next > Max_Parameter || c_next <= best) {
                    break;
                }
                best = c_next;
                t = next;
            }
            p.parameter = t;
        }
    }
    *out = p;
    // Hands the caller's reference point back; the solve that called this still needs its own
    // settings.
    Restore_Scales(saved);
}

int Solve_Limit_Parameter(XMASQUE_SECTION* section, const FORCE_VECTOR* F, const EQUILIBRIUM_OPTIONS* options, double x,
                          const FORCE_VECTOR* ref, double y_r, double z_r, LIMIT_PARAMETER_RESULT* result, int flags)
{
    if (result == nullptr) {
        return 0;
    }
    // Set before the checks, so that an early return leaves a defined status.
    result->status = Solver_Improper_Input;
    if (section == nullptr || F == nullptr || ref == nullptr) {
        return 0;
    }
    const EQUILIBRIUM_OPTIONS opt = options != nullptr ? *options : EQUILIBRIUM_OPTIONS{};
    LIMIT_SOLVER_STATE& st = Limit_Solver_State;
    st.tolerance_sq = opt.tolerance * opt.tolerance;
    st.section = section;
    st.group_factor = x;
    st.ref_y = y_r;
    st.ref_z = z_r;
    st.angle_weight_n = st.angle_weight_m = 1.0;
    Limit_Parameter_Mode = 2;
    const double moment_ref = std::hypot(ref->My, ref->Mz);
    st.scale_n = ref->N > 0.0 ? 1.0 / ref->N : 1.0;
    // Both moments share one scale, so scaling does not turn the moment vector: ref moments 30 and
    // 40 give 1/50 for each.
    st.scale_my = st.scale_mz = moment_ref > 0.0 ? 1.0 / moment_ref : 1.0;
    st.scale_b = ref->B > 0.0 ? 1.0 / ref->B : 1.0;
    if ((flags & Limit_Parameter_Use_Start) == 0) {
        LIMIT_PARAMETER start;
        Calc_Limit_Start_Parameter(section, F, x, y_r, z_r, &start);
        result->angle = start.angle;
        result->parameter = start.parameter;
    }
    if (Limit_Parameter_Mode == 2) {
        st.scale_n = st.scale_my = st.scale_mz = st.scale_b = 1.0;
    } else {
        const double root = std::sqrt(st.scale_n * st.scale_n + std::abs(st.scale_my * st.scale_mz));
        st.angle_weight_n = st.scale_n / root;
        st.angle_weight_m = std::sqrt(std::abs(st.scale_my * st.scale_mz)) / root;
    }
    const FORCE_VECTOR target = Move_and_Scale(*F);
    // The state points to a local variable, so the pointer is valid only until this function
    // returns and is cleared below.
    st.target = &target;
    st.target_moment = std::hypot(target.My, target.Mz);

    // Solver order is parameter first, angle second, the reverse of LIMIT_PARAMETER.
    double v[2] = {result->parameter, result->angle};
    int total = 0;
    for (;;) {
        // Forces the first callback to build the residual basis for the present target instead of
        // using one from an earlier solve.
        st.basis_ready = 0;
        const NONLINEAR_RESIDUAL residual =
            Limit_Parameter_Mode == 2 ? Limit_Parameter_Residuals : Limit_Parameter_Angle_Residuals;
        int iterations = 0;
        // The solver's own tolerance is a thousand times tighter than the residual test in the
        // callback: 1e-6 there, 1e-9 here.
        result->status = Run_Hybrid_Solve(residual, 2, v, opt.tolerance * 0.001, opt.max_iterations,
                                          &result->residual_norm, &iterations);
        total += iterations;
        if (result->status == Solver_Converged || ++Limit_Parameter_Mode >= 3) {
            break;
        }
    }
    result->parameter = v[0];
    result->angle = Wrap_Angle(v[1]);
    const LIMIT_PARAMETER pair{result->angle, result->parameter};
    // Evaluated at the final pair even without convergence, so the return value must be checked
    // before the forces are used.
    Integrate_Ultimate_Strain_Plane_Forces(section, &pair, x, &result->forces);
    result->load_factor = Calc_Load_Factor(*F, result->forces, 3);
    result->iterations = total;
    st.section = nullptr;
    st.target = nullptr;
    return result->status == Solver_Converged ? 1 : 0;
}

int Search_Limit_Parameter_Load(XMASQUE_SECTION* section, const FORCE_VECTOR* F, double x,
                                const EQUILIBRIUM_OPTIONS* options, LIMIT_PARAMETER_RESULT* result, int flags)
{
    if (section == nullptr || F == nullptr || result == nullptr) {
        return 0;
    }
    FORCE_VECTOR ref;
    double y_r = 0.0, z_r = 0.0;
    Calc_Reference_Resistances(section, F, x, &ref, &y_r, &z_r);
    const double s = Calc_Load_Scale(*F, ref);
    const FORCE_VECTOR scaled{F->N * s, F->My * s, F->Mz * s, F->B * s};
    result->status = Solver_Improper_Input;
    const int ok = Solve_Limit_Parameter(section, &scaled, options, x, &ref, y_r, z_r, result, flags);
    // The solve measured the factor against s·F. For s = 1000 a factor of 2 on the scaled load is
    // 2000 on F itself.
    result->load_factor *= s;
    return ok;
}
