#include "sections/thin_walled/stress_points.h"

#include "sections/thin_walled/result_values.h"
#include "sections/thin_walled/section_summary.h"

#include <cmath>

namespace {

/// The values of the calculated section the stress factors read: the summary input while results are stored
/// into the current section, else the section values block of the analysis.
const VIRE_PART_VALUES& Section_Values()
{
    return VIRE_Reading_Summary_Input ? VIRE_Summary_Input : VIRE_Outline_Blocks.section;
}

} // namespace

int Calc_Stress_Point_Stresses(const VIRE_STRESS_POINT* point, const VIRE_FORCES* forces, double out[3])
{
    if (out == nullptr) {
        return 0;
    }
    out[0] = out[1] = out[2] = 0.0;
    if (point == nullptr || forces == nullptr) {
        return 0;
    }
    const VIRE_STRESS_POINT& P = *point;
    const VIRE_FORCES& F = *forces;
    double sigma = 0.0;
    double tau = 0.0;
    if ((P.flags & Stress_Point_No_Normal) == 0) {
        sigma = P.sigma_N * F.N + P.sigma_My * F.M_y + P.sigma_Mz * F.M_z;
    }
    if ((P.flags & Stress_Point_No_Shear) == 0) {
        tau = P.tau_T * F.T + P.tau_Vy * F.V_y + P.tau_Vz * F.V_z;
    }
    if ((P.flags & Stress_Point_No_Warping) == 0) {
        sigma += P.sigma_B * F.B;
        tau += P.tau_Tw * F.T_w;
    }
    out[0] = sigma;
    out[1] = tau;
    // Equivalent stress of EN 1993-1-1 (6.1) without the transverse component.
    out[2] = std::sqrt(3.0 * tau * tau + sigma * sigma);
    return 1;
}

int Get_VIRE_Absolute_Point(int kind, double y, double z, double* y_abs, double* z_abs)
{
    double ry = y;
    double rz = z;
    if (kind == Point_from_Centroid) {
        ry += Section_Values().y_s;
        rz += Section_Values().z_s;
    } else if (kind == Point_from_Shear_Centre) {
        ry += VIRE_Outline_Blocks.reference.y_M;
        rz += VIRE_Outline_Blocks.reference.z_M;
    } else if (kind != Point_Absolute) {
        return 0;
    }
    if (y_abs != nullptr) {
        *y_abs = ry;
    }
    if (z_abs != nullptr) {
        *z_abs = rz;
    }
    return 1;
}

int Get_VIRE_Absolute_Angle(int kind, double angle, double* absolute)
{
    if (kind != 0 && kind != Angle_from_Principal_Axes) {
        return 0;
    }
    if (absolute != nullptr) {
        *absolute = kind == Angle_from_Principal_Axes ? angle + Section_Values().alpha : angle;
    }
    return 1;
}

int Calc_Unit_Normal_Stresses_at_Point(double y, double z, int force_point_kind, double y_F, double z_F, int axis_kind,
                                       double axis_angle, double out[3])
{
    if (out == nullptr) {
        return 0;
    }
    out[0] = out[1] = out[2] = 0.0;
    const VIRE_PART_VALUES& v = Section_Values();
    const double alpha = v.alpha;
    double fy = y_F - v.y_s;
    double fz = z_F - v.z_s;
    if (force_point_kind == Point_from_Centroid) {
        fy = y_F;
        fz = z_F;
    } else if (force_point_kind == Point_from_Shear_Centre) {
        fy = y_F + VIRE_Outline_Blocks.reference.y_M - v.y_s;
        fz = z_F + VIRE_Outline_Blocks.reference.z_M - v.z_s;
    }
    double u = y - v.y_s;
    double w = z - v.z_s;
    double u_F = fy;
    double v_F = fz;
    if (alpha != 0.0) {
        const double c = std::cos(alpha);
        const double s = std::sin(alpha);
        const double py = u;
        u = py * c + w * s;
        w = -py * s + w * c;
        u_F = fy * c + fz * s;
        v_F = -fy * s + fz * c;
    }
    // Principal coordinates (u, w = v); N acting at the force point carries its own moments.
    double sigma_My = v.I_u != 0.0 ? w / v.I_u : 0.0;
    double sigma_Mz = v.I_v != 0.0 ? -u / v.I_v : 0.0;
    double sigma_N = v.A != 0.0 ? 1.0 / v.A : 0.0;
    if (v.I_u != 0.0) {
        sigma_N -= v_F * w / v.I_u;
    }
    if (v.I_v != 0.0) {
        sigma_N -= u_F * u / v.I_v;
    }
    const double absolute = axis_kind == Angle_from_Principal_Axes ? axis_angle + alpha : axis_angle;
    const double relative = axis_kind == Angle_from_Principal_Axes ? axis_angle : axis_angle - alpha;
    if (relative != 0.0) {
        const double turn = alpha - absolute;
        const double c = std::cos(turn);
        const double s = std::sin(turn);
        const double my = sigma_My;
        sigma_My = my * c - sigma_Mz * s;
        sigma_Mz = sigma_Mz * c + my * s;
    }
    out[0] = sigma_N;
    out[1] = sigma_My;
    out[2] = sigma_Mz;
    return 1;
}
