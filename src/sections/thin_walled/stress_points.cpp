/*
 * Works out the stresses that unit internal forces cause at a point of a calculated line and
 * combines them with actual forces afterwards. Calc_VIRE_Stress_Point makes the force point and
 * the pole absolute, takes the normal stresses from the section values, projects the point onto
 * its line and reads the shear and warping factors there. Calc_Stress_Point_Stresses then needs
 * nothing but that record and a set of forces, so one point serves many load cases. Centroid and
 * principal angle come from the block Section_Values picks, the shear centre from the reference
 * block.
 */
#include "sections/thin_walled/stress_points.h"

#include "sections/thin_walled/line_values.h"
#include "sections/thin_walled/result_values.h"
#include "sections/thin_walled/section_summary.h"
#include "sections/thin_walled/thin_walled_section.h"

#include <algorithm>

#include <cmath>

namespace {

/// The values of the calculated section the stress factors read: the summary input while results are stored
/// into the current section, else the section values block of the analysis.
const VIRE_PART_VALUES& Section_Values()
{
    return VIRE_Reading_Summary_Input ? VIRE_Summary_Input : VIRE_Outline_Blocks.section;
}

/// Stress mode of the line factors: flows divided by the thickness.
constexpr int Stress_Mode = 1;
constexpr int Ordinate_Mode = 0;

void Calc_Shear_Stresses(VIRE_STRESS_POINT& p, const VIRE_LINE* line)
{
    VIRE_SHEAR_FACTORS f{};
    Get_Line_Shear_Factors(line, &f, p.axis_kind, p.s, p.axis_angle, Stress_Mode);
    p.tau_Vy = f.f1;
    p.tau_Vz = f.f2;
    // St. Venant part linear across the plate, opposite on the two faces: t / I_T at the faces.
    double open = f.f4;
    // A given I_T takes effect only with its flag set and a positive value; the factor is then
    // rebuilt as 1 / (I_T f5), or 0 where that product is 0.
    const double given_IT = VIRE_Given_Values.I_T;
    if ((Cur_VIRE_Section.flags & VIRE_Flag_Torsion_Given) != 0 && given_IT > 0.0) {
        const double product = given_IT * f.f5;
        open = product != 0.0 ? 1.0 / product : 0.0;
    }
    // With open = 0.2 this runs from +0.2 at q = -1 through 0 at q = 0 to -0.2 at q = +1, so p.q
    // must already be set and limited.
    p.tau_T_open = -p.q * open;
    p.tau_T = f.f3 + p.tau_T_open;
}

// Reads the line factors twice because the mode decides what g1 means: the stress per unit
// bimoment in Stress_Mode, the warping ordinate in Ordinate_Mode. The ordinate is needed on its
// own so that a given I_w can replace the analysed one in omega / I_w.
void Calc_Warping_Stresses(VIRE_STRESS_POINT& p, const VIRE_LINE* line)
{
    VIRE_STRESS_FACTORS unit{};
    Get_Line_Stress_Factors(line, p.pole_kind, &unit, p.s, p.y_P, p.z_P, Stress_Mode);
    VIRE_STRESS_FACTORS ordinate{};
    Get_Line_Stress_Factors(line, p.pole_kind, &ordinate, p.s, p.y_P, p.z_P, Ordinate_Mode);
    p.omega = ordinate.g1;
    p.tau_Tw = unit.g4;
    const double given_Iw = VIRE_Given_Values.I_w;
    if ((Cur_VIRE_Section.flags & VIRE_Flag_Warping_Given) != 0 && given_Iw > 0.0) {
        p.sigma_B = p.omega / given_Iw;
    } else {
        p.sigma_B = unit.g1;
    }
}

} // namespace

int Calc_VIRE_Stress_Point(int line_id, double y, double z, int flags, int force_point_kind, double y_F, double z_F,
                           int axis_kind, double axis_angle, int pole_kind, double y_P, double z_P,
                           VIRE_STRESS_POINT* out)
{
    const VIRE_LINE* line = Find_VIRE_Line(line_id);
    if (out == nullptr) {
        return 0;
    }
    VIRE_STRESS_POINT& p = *out;
    p = VIRE_STRESS_POINT{};
    p.flags = flags;
    p.line_id = line_id;
    p.y = y;
    p.z = z;
    p.force_point_kind = force_point_kind;
    p.axis_kind = axis_kind;
    p.pole_kind = pole_kind;
    p.y_F = y_F;
    p.z_F = z_F;
    p.axis_angle = axis_angle;
    p.y_P = y_P;
    p.z_P = z_P;
    p.y_F_abs = y_F;
    p.z_F_abs = z_F;
    p.y_P_abs = y_P;
    p.z_P_abs = z_P;
    // The return values can be ignored: the absolute fields were filled with the given coordinates
    // above, and an unknown kind leaves them so.
    Get_VIRE_Absolute_Point(force_point_kind, y_F, z_F, &p.y_F_abs, &p.z_F_abs);
    Get_VIRE_Absolute_Point(pole_kind, y_P, z_P, &p.y_P_abs, &p.z_P_abs);
    constexpr int No_Stresses = Stress_Point_No_Normal | Stress_Point_No_Shear | Stress_Point_No_Warping;
    // With all three groups switched off the call merely converts the reference points, so it
    // succeeds even for a line that does not exist.
    if ((flags & No_Stresses) == No_Stresses) {
        return 1;
    }
    if (line == nullptr || line->result_item == nullptr) {
        return 0;
    }
    // On an auxiliary line the normal stresses stay 0, while the shear and warping groups are
    // still worked out.
    if ((flags & Stress_Point_No_Normal) == 0 && line->result_item->kind != Result_Auxiliary_Line) {
        double unit[3];
        Calc_Unit_Normal_Stresses_at_Point(y, z, force_point_kind, y_F, z_F, axis_kind, axis_angle, unit);
        p.sigma_N = unit[0];
        p.sigma_My = unit[1];
        p.sigma_Mz = unit[2];
    }
    constexpr int No_Line_Stresses = Stress_Point_No_Shear | Stress_Point_No_Warping;
    if ((flags & No_Line_Stresses) == No_Line_Stresses) {
        return 1;
    }
    // The normal stresses need y and z alone; both groups below read p.s and p.q, so the
    // projection has to come first.
    Get_VIRE_Geometry_Local(y, z, &line->geometry, &p.s, &p.q);
    // A point outside the plate counts as lying on the nearer face.
    p.q = std::clamp(p.q, -1.0, 1.0);
    // Thickness varies linearly with s. For t_start = 1, t_end = 2 and s = 0.5 the doubled value
    // is 0.5 + 3 = 3.5, hence t = 1.75.
    const double twice_t = (1.0 - p.s) * line->t_start + (1.0 + p.s) * line->t_end;
    p.t = twice_t * 0.5;
    p.t_inverse = p.t != 0.0 ? 2.0 / twice_t : 0.0;
    if ((flags & Stress_Point_No_Shear) == 0) {
        Calc_Shear_Stresses(p, line);
    }
    if ((flags & Stress_Point_No_Warping) == 0) {
        Calc_Warping_Stresses(p, line);
    }
    return 1;
}

int Calc_Stress_Point_Stresses(const VIRE_STRESS_POINT* point, const VIRE_FORCES* forces, double out[3])
{
    if (out == nullptr) {
        return 0;
    }
    // Cleared before the inputs are checked, so a failing call leaves zeros and not the stresses
    // of an earlier one.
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
    // Worked out in locals and written at the end, so the outputs may be the caller's own y and z,
    // and an unknown kind returns before anything is written.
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
    // The force point is wanted relative to the centroid. An absolute point has the centroid
    // subtracted, as has a kind that is not known; one given from the centroid is used as it
    // stands.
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
    // Turns the point and the force point by alpha into the principal axes. The old u is kept in
    // py because the second row still needs it.
    if (alpha != 0.0) {
        const double c = std::cos(alpha);
        const double s = std::sin(alpha);
        const double py = u;
        u = py * c + w * s;
        w = -py * s + w * c;
        u_F = fy * c + fz * s;
        v_F = -fy * s + fz * c;
    }
    // Principal coordinates (u, w = v). N acting at the force point (u_F, v_F) carries the moments
    // M_y = N v_F and M_z = -N u_F about the centroid, which add N v_F v / I_u + N u_F u / I_v.
    double sigma_My = v.I_u != 0.0 ? w / v.I_u : 0.0;
    double sigma_Mz = v.I_v != 0.0 ? -u / v.I_v : 0.0;
    // For A = 10, I_u = 100, a point at w = 5 and a force at v_F = 2, u_F = 0, this gives 0.1 +
    // 2·5/100 = 0.2. A zero A, I_u or I_v drops its own term instead of dividing by 0.
    double sigma_N = v.A != 0.0 ? 1.0 / v.A : 0.0;
    if (v.I_u != 0.0) {
        sigma_N += v_F * w / v.I_u;
    }
    if (v.I_v != 0.0) {
        sigma_N += u_F * u / v.I_v;
    }
    const double absolute = axis_kind == Angle_from_Principal_Axes ? axis_angle + alpha : axis_angle;
    const double relative = axis_kind == Angle_from_Principal_Axes ? axis_angle : axis_angle - alpha;
    // A unit moment about a turned axis splits into cos and sin shares about the principal axes.
    // As turn = -relative, a quarter turn makes sigma_My the former sigma_Mz and sigma_Mz the
    // negative of the former sigma_My. sigma_N does not depend on the moment axes and is left
    // alone.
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
