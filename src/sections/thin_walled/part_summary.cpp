/*
 * Condenses a result item, its section values and its shear centre into one flat summary block,
 * deriving widths, radii of gyration, moduli and shear areas on the way. The fill steps share the
 * block as working storage: the area and principal moments written by Fill_Moments are read back
 * by the two steps after it. Divisions by areas, moments or ordinates that may vanish go through
 * guards that return a defined value.
 */
#include "sections/thin_walled/second_moments.h"

#include <algorithm>
#include <cmath>

namespace {

/// Areas up to this (cm2) count as zero for the radii of gyration.
constexpr double Small_Area = 0.001;

// The absolute value keeps the root real for a negative product moment. A value of 400 over A = 25
// gives 4; an area too small to count gives 0.
double Radius(double value, double A)
{
    const double inverse_A = std::fabs(A) > Small_Area ? 1.0 / A : 0.0;
    return std::sqrt(std::fabs(value * inverse_A));
}

// A zero divisor is returned as it is, so the result is 0 and not infinite. I_w = 1200 with an
// ordinate of -40 gives 30.
double Ratio_or_Divisor(double value, double divisor)
{
    return divisor != 0.0 ? std::fabs(value / divisor) : divisor;
}

// With no shear coefficient the full area stands: A = 50 gives 25 for a divisor of 2 and 50 for a
// divisor of 0.
double Area_or_A(double A, double divisor)
{
    return divisor != 0.0 ? A / divisor : A;
}

void Fill_Geometry(VIRE_SUMMARY_BLOCK& s, const VIRE_RESULT_ITEM& G, const VIRE_PART_VALUES& V)
{
    s.part_count = G.count;
    s.cell_count = G.cell_count;
    s.y_min = G.outline.y_min;
    s.y_max = G.outline.y_max;
    s.z_min = G.outline.z_min;
    s.z_max = G.outline.z_max;
    s.dy_min = V.dy_min;
    s.dy_max = V.dy_max;
    s.dz_min = V.dz_min;
    s.dz_max = V.dz_max;
    s.u_min = V.u_min;
    s.u_max = V.u_max;
    s.v_min = V.v_min;
    s.v_max = V.v_max;
    // The widths are differences of the extremes copied above, so they must come after them.
    s.width_y = s.y_max - s.y_min;
    s.width_z = s.z_max - s.z_min;
    s.width_u = s.u_max - s.u_min;
    s.width_v = s.v_max - s.v_min;
    s.t_min = G.range2_min;
    s.t_max = G.range2_max;
    s.outline_outer = G.u1;
    s.outline_cells = G.u2;
    s.outline_total = G.u1 + G.u2;
}

void Fill_Moments(VIRE_SUMMARY_BLOCK& s, const VIRE_PART_VALUES& V)
{
    s.A = V.A;
    s.y_s = V.y_s;
    s.z_s = V.z_s;
    s.alpha = V.alpha;
    s.Izz0 = V.Izz;
    s.Iyy0 = V.Iyy;
    s.Iyz0 = V.Iyz;
    s.I_y = V.I_y;
    s.I_z = V.I_z;
    s.I_yz = V.I_yz;
    s.i_Iy = Radius(s.I_y, s.A);
    s.i_Iz = Radius(s.I_z, s.A);
    s.i_Iyz = Radius(s.I_yz, s.A);
    // The moduli carry the sign of their extreme ordinate; only the magnitude is reported, and the
    // smaller one is chosen by magnitude too.
    s.W_y_top = std::fabs(V.W_y_max);
    s.W_y_bottom = std::fabs(V.W_y_min);
    s.W_z_right = std::fabs(V.W_z_max);
    s.W_z_left = std::fabs(V.W_z_min);
    s.W_y_smaller = std::min(std::fabs(V.W_y_min), std::fabs(V.W_y_max));
    s.W_z_smaller = std::min(std::fabs(V.W_z_min), std::fabs(V.W_z_max));
    s.I_u = V.I_u;
    s.I_v = V.I_v;
    s.I_p = V.I_u + V.I_v;
    s.W_u_top = std::fabs(V.W_u_max);
    s.W_u_bottom = std::fabs(V.W_u_min);
    s.W_v_right = std::fabs(V.W_v_max);
    s.W_v_left = std::fabs(V.W_v_min);
    s.W_u_smaller = std::min(std::fabs(V.W_u_min), std::fabs(V.W_u_max));
    s.W_v_smaller = std::min(std::fabs(V.W_v_min), std::fabs(V.W_v_max));
}

void Fill_Shear_Centre(VIRE_SUMMARY_BLOCK& s, const VIRE_PART_VALUES& V, const VIRE_SHEAR_CENTRE_VALUES& S)
{
    const double c = std::cos(V.alpha), sn = std::sin(V.alpha);
    s.y_M = S.y_M;
    s.z_M = S.z_M;
    s.dy_M = S.y_M - V.y_s;
    s.dz_M = S.z_M - V.z_s;
    // The offset from the centroid is turned into the principal axes, the same rotation as for the
    // static moments in the part pass.
    s.u_M = s.dy_M * c + s.dz_M * sn;
    s.v_M = -s.dy_M * sn + s.dz_M * c;
    // Polar moment about the shear centre by the parallel-axis rule: I_u + I_v = 500, A = 10, u_M
    // = 3 and v_M = 4 give 500 + 10 * 25 = 750.
    s.I_M = V.I_u + V.I_v + V.A * (s.u_M * s.u_M + s.v_M * s.v_M);
    s.i_u = Radius(s.I_u, s.A);
    s.i_v = Radius(s.I_v, s.A);
    s.i_p = Radius(s.I_p, s.A);
    s.I_w_plus = S.I_w_plus;
    s.I_w = S.I_w;
    s.i_w = s.I_M != 0.0 ? std::sqrt(std::fabs(S.I_w / s.I_M)) : 0.0;
    s.P_wz = S.P_wz;
    s.P_wy = S.P_wy;
    s.w_min = S.w_min;
    s.w_max = S.w_max;
    s.W_w_min = Ratio_or_Divisor(S.I_w, S.w_min);
    s.W_w_max = Ratio_or_Divisor(S.I_w, S.w_max);
    // Becomes 0 as soon as one of the two extreme ordinates is 0.
    s.W_w_smaller = std::min(s.W_w_min, s.W_w_max);
    s.i_M = std::fabs(s.A) > Small_Area ? std::sqrt(s.I_M / s.A) : 0.0;
    s.r_u_M = V.r_v - 2 * s.u_M;
    s.r_v_M = V.r_u - 2 * s.v_M;
    s.r_w = S.r_w;
}

void Fill_Torsion_and_Shear(VIRE_SUMMARY_BLOCK& s, const VIRE_RESULT_ITEM& G, double alpha)
{
    s.I_T = G.It_open + G.It_cells;
    s.It_open = G.It_open;
    s.It_cells = G.It_cells;
    s.K_yy = G.K_yy;
    s.K_zz = G.K_zz;
    s.K_yz = G.K_yz;
    s.A_Vy = Area_or_A(s.A, s.K_yy);
    s.A_Vz = Area_or_A(s.A, s.K_zz);
    const double c = std::cos(alpha), sn = std::sin(alpha);
    // Tensor rotation by alpha. At 90° K_uu takes K_zz and K_vv takes K_yy, and the sum of the two
    // is the same at every angle.
    s.K_uu = s.K_yy * c * c + s.K_zz * sn * sn + 2 * s.K_yz * sn * c;
    s.K_vv = s.K_yy * sn * sn + s.K_zz * c * c - 2 * s.K_yz * sn * c;
    s.A_Vu = Area_or_A(s.A, s.K_uu);
    s.A_Vv = Area_or_A(s.A, s.K_vv);
}

} // namespace

// The summary must not be null. It is zeroed first, so nothing from an earlier use survives, and
// the fill order below has to be kept.
int Fill_VIRE_Part_Summary(VIRE_SUMMARY_BLOCK* summary, const VIRE_RESULT_ITEM& item, const VIRE_PART_VALUES& values,
                           const VIRE_SHEAR_CENTRE_VALUES& centre)
{
    VIRE_SUMMARY_BLOCK& s = *summary;
    s = VIRE_SUMMARY_BLOCK{};
    Fill_Geometry(s, item, values);
    Fill_Moments(s, values);
    Fill_Shear_Centre(s, values, centre);
    Fill_Torsion_and_Shear(s, item, values.alpha);
    return 1;
}
