/*
 * Turns the internal forces of one load case into normal, shear and equivalent stresses at the
 * points of the shared Cur_Section_Work. The forces are first brought into the section's own axes,
 * then multiplied by the unit-force factors stored at each point, while the extremes are gathered
 * in the same pass. The points, their factors and the principal angle must therefore be in place
 * beforehand. The two transfer functions do not touch that state and work on the caller's values
 * in place.
 */
#include "sections/profiles/section_point_stresses.h"

#include "sections/checks/buckling_curve.h"
#include "sections/checks/section_forces.h"
#include "sections/profiles/current_section.h"
#include "sections/thin_walled/thin_walled_section.h"

#include <cmath>

namespace {

/// Below this principal angle (rad) a section counts as symmetric for the correction of axis type 4.
constexpr double Symmetric_Angle = 0.001;

/// Axis type 4: only M_y and V_z are given, about the y-z axes of an unsymmetric section; they are taken
/// into the principal axes with k = -I_yz / I_y.
void Correct_Unsymmetric(SECTION_FORCES& f, double c, double s)
{
    const VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    const double k = v.I_y != 0.0 ? -v.I_yz / v.I_y : 0.0;
    // The given pair is completed by M_z = k·M_y and V_y = -k·V_z and then turned by the principal
    // angle, so any incoming M_z and V_y are overwritten. With c = 0.8, s = 0.6 and k = 0.5, M_y =
    // 100 becomes M_y = 110 and M_z = -20.
    const double M_y = f.M_y, V_z = f.V_z;
    f.M_y = M_y * (c + k * s);
    f.M_z = M_y * (k * c - s);
    f.V_y = V_z * (s - k * c);
    f.V_z = V_z * (c + k * s);
}

void Track(SECTION_EXTREMES& e, double value, int i)
{
    // Point 0 has set min and max to one value, so no value can pass both tests. The strict
    // comparisons keep the first of several equal points.
    if (value < e.min) {
        e.min = value;
        e.min_point = i;
    } else if (value > e.max) {
        e.max = value;
        e.max_point = i;
    }
}

void Finish(SECTION_EXTREMES& e)
{
    // min = -12 and max = 8 give 12 at min_point; at equal magnitudes the point of the maximum is
    // taken.
    const bool lower = std::fabs(e.min) > std::fabs(e.max);
    e.abs_max = lower ? std::fabs(e.min) : std::fabs(e.max);
    e.abs_max_point = lower ? e.min_point : e.max_point;
}

void Rotate(double* a, double* b, double c, double s)
{
    // The second component still needs the old *a, so the new one waits in a local.
    const double first = c * *a + s * *b;
    *b = c * *b - s * *a;
    *a = first;
}

} // namespace

int Calc_Section_Point_Stresses(double N, double V_y, double V_z, double T, double M_y, double M_z, double T_w,
                                double B)
{
    CUR_SECTION_WORK& work = Cur_Section_Work;
    // Cleared ahead of the point test, so that a section without points does not keep the extremes
    // of the previous load case.
    work.sigma = work.tau = work.sigma_v = SECTION_EXTREMES{};
    if (work.point_count < 1) {
        return 0;
    }
    SECTION_FORCES f{N, V_y, V_z, T, M_y, M_z, T_w, B};
    const double c = work.cos_alpha, s = work.sin_alpha;
    if (Cur_Section_Axis_Type == Axis_y_z_Plane) {
        // Below the limit the forces stay as passed, M_z and V_y included.
        if (std::fabs(work.alpha) > Symmetric_Angle) {
            Correct_Unsymmetric(f, c, s);
        }
    } else {
        Transform_Forces_to_Section_Axes(&f, std::atan2(s, c), Cur_Section_Axis_Type);
    }
    work.V_u = f.V_y;
    work.V_v = f.V_z;
    work.T_t = f.T_t;
    work.T_w = f.T_w;
    for (int i = 0; i < work.point_count; ++i) {
        SECTION_POINT& p = work.points[i];
        p.sigma = f.N * p.s_N + f.M_y * p.s_Mu + f.M_z * p.s_Mv + f.B * p.s_B;
        p.tau = f.V_y * p.t_Vu + f.V_z * p.t_Vv + f.T_t * p.t_T + f.T_w * p.t_Tw;
        p.sigma_v = std::sqrt(p.sigma * p.sigma + 3.0 * p.tau * p.tau);
        // Point 0 seeds both ends: starting from zero would report a maximum of 0 for a section
        // compressed at every point.
        if (i == 0) {
            work.sigma.min = work.sigma.max = p.sigma;
            work.tau.min = work.tau.max = p.tau;
            work.sigma_v.min = work.sigma_v.max = p.sigma_v;
            continue;
        }
        Track(work.sigma, p.sigma, i);
        Track(work.tau, p.tau, i);
        Track(work.sigma_v, p.sigma_v, i);
    }
    Finish(work.sigma);
    Finish(work.tau);
    Finish(work.sigma_v);
    return 0;
}

int Calc_Section_Point_Stresses_without_Warping_Torsion(double N, double V_y, double V_z, double T, double M_y,
                                                        double M_z, double B)
{
    // The bimoment still adds its normal stresses; just the T_w share of tau drops out.
    return Calc_Section_Point_Stresses(N, V_y, V_z, T, M_y, M_z, 0.0, B);
}

int Move_Forces_to_Section_Axes(double y0, double z0, double omega0, double angle, double ys, double zs, double ym,
                                double zm, double* N, double* V_y, double* V_z, double* X, double* M_y, double* M_z,
                                double* T_t, double* B_m)
{
    (void)X;
    // The torsion takes the shear forces before they are turned, and the bimoment takes the
    // moments still referred to the load point. The shift of M_y and M_z to the centroid must
    // therefore follow it, and the rotation comes last. N = 100 with ys - y0 = 2 adds 200 to M_z.
    const double dy = ym - y0, dz = zm - z0;
    if (dy != 0.0) {
        *T_t -= *V_z * dy;
    }
    if (dz != 0.0) {
        *T_t += *V_y * dz;
    }
    *B_m = *B_m - *M_y * dy - *M_z * dz + *N * omega0;
    *M_z += *N * (ys - y0);
    *M_y -= *N * (zs - z0);
    if (angle != 0.0) {
        const double c = std::cos(angle), s = std::sin(angle);
        Rotate(M_y, M_z, c, s);
        Rotate(V_y, V_z, c, s);
    }
    return 0;
}

int Move_Forces_from_Section_Axes(double y0, double z0, double omega0, double angle, double ys, double zs, double ym,
                                  double zm, double* N, double* V_y, double* V_z, double* X, double* M_y, double* M_z,
                                  double* T_t, double* B_m)
{
    (void)X;
    // Undoes the forward steps in reverse: the rotation first, then the moments, then the bimoment
    // from the restored moments. It needs the same geometry arguments as the forward call.
    if (angle != 0.0) {
        const double c = std::cos(-angle), s = std::sin(-angle);
        Rotate(M_y, M_z, c, s);
        Rotate(V_y, V_z, c, s);
    }
    const double dy = ym - y0, dz = zm - z0;
    *M_z -= *N * (ys - y0);
    *M_y += *N * (zs - z0);
    *B_m = *B_m - *N * omega0 + *M_z * dz + *M_y * dy;
    if (dy != 0.0) {
        *T_t += *V_z * dy;
    }
    if (dz != 0.0) {
        *T_t -= *V_y * dz;
    }
    return 0;
}
