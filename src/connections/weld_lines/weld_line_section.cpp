// Section values of the line cross-section and the elastic distribution of N, M_y, M_z (and with the methods 1 and
// 2 of V_y, V_z) to the single weld lines. Stresses follow sigma = N/A + M_y z / I_y - M_z y / I_z, generalised to
// the product moment I_yz for unsymmetric weld patterns.

#include "connections/weld_lines/weld_line_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

bool Is_Round(int type)
{
    return type == PROFILE_ROUND_BAR || type == PROFILE_CHS;
}

/// The rectangular hollow section is a closed ring only when all four sides are welded; the smallest throat governs
/// the shear flow (Bredt: tau = M_x / (2 A_m a)).
double Rectangular_Ring_Modulus(const WELD_LINE_CHECK& rec, const LINE_SECTION& s)
{
    constexpr int sides[] = {0, 1, 2, 3};
    double a_min = 0.0;
    for (int slot : sides) {
        const WELD_LINE& line = s.lines[slot];
        if (!line.present) {
            return 0.0;
        }
        a_min = a_min <= 0.0 ? line.a : std::min(a_min, line.a);
    }
    return 2.0 * rec.profile.b_o * rec.profile.h * a_min;
}

/// Largest weld number whose lines receive forces.
constexpr int Max_Distributed_Number = 12;

} // namespace

void Complete_Section_Values(const WELD_LINE_CHECK& rec, LINE_SECTION& s)
{
    const STEEL_PROFILE& p = rec.profile;
    if (Is_Round(p.type)) {
        return; // closed-form values of the ring
    }
    if (p.type == PROFILE_RHS) {
        s.W_wt = Rectangular_Ring_Modulus(rec, s);
    } else if (s.W_wt < Zero_Value && (rec.all_round != 0 || s.main_count >= Get_Main_Line_Count(p.type)) &&
               s.main_count > 0) {
        s.W_wt = 2.0 * p.values.A * s.a_min;
    }
    for (WELD_LINE& line : s.lines) {
        for (WELD_POINT& pt : line.points) {
            if (pt.Z < -Not_Given_Length || pt.Z > p.h + Not_Given_Length) {
                pt.Z = Unused_Point_Z;
            } else if (pt.Z < 0.0) {
                pt.Z = 0.0;
            } else if (pt.Z > p.h) {
                pt.Z = p.h;
            }
        }
    }
    if (s.A_w > Zero_Value) {
        const double y_w = s.y_w / s.A_w;
        const double z_w = s.z_w / s.A_w;
        s.I_wy -= z_w * z_w * s.A_w;
        s.I_wz -= y_w * y_w * s.A_w;
        s.I_wyz -= y_w * z_w * s.A_w;
        s.y_w = y_w;
        s.z_w = z_w;
    } else {
        s.y_w = s.z_w = 0.0;
    }
}

int Distribute_Line_Forces(const WELD_LINE_CHECK& rec, const LINE_FORCES& f, LINE_SECTION& s)
{
    const bool with_shear = rec.shear_method != SHEAR_CONVENTIONAL;
    const double V_y = with_shear ? f.V_y : 0.0;
    const double V_z = with_shear ? f.V_z : 0.0;
    const bool any = std::fabs(f.N) > Zero_Value || std::fabs(f.M_y) > Zero_Value || std::fabs(f.M_z) > Zero_Value ||
                     std::fabs(V_y) > Zero_Value || std::fabs(V_z) > Zero_Value;
    if (Is_Round(rec.profile.type) || !any) {
        return 0;
    }
    const double k = rec.shear_method == SHEAR_BY_STIFFNESS ? 0.0 : 1.0;
    struct LINE_MOMENTS
    {
        double y, z, I_y, I_z, I_yz;
    };
    std::array<LINE_MOMENTS, Weld_Slot_Count> m{};
    double S_y = 0.0, S_z = 0.0, S_yz = 0.0;
    for (int i = 0; i < Weld_Slot_Count; ++i) {
        const WELD_LINE& line = s.lines[i];
        if (!line.present) {
            continue;
        }
        m[i].y = line.y - s.y_w;
        m[i].z = line.z - s.z_w;
        m[i].I_y = k * line.A * m[i].z * m[i].z + line.I_y0;
        m[i].I_z = k * line.A * m[i].y * m[i].y + line.I_z0;
        m[i].I_yz = k * line.A * m[i].y * m[i].z + line.I_yz0;
        S_y += m[i].I_y;
        S_z += m[i].I_z;
        S_yz += m[i].I_yz;
    }
    const double D = s.I_wy * s.I_wz - s.I_wyz * s.I_wyz;
    const double D_s = S_z * S_y - S_yz * S_yz;
    const double S_max = std::max(S_y, S_z);
    const double sigma_N = s.A_w > Zero_Value ? 1000.0 * f.N / s.A_w : 0.0;
    double sum_N = 0.0, sum_My = 0.0, sum_Mz = 0.0, sum_Vy = 0.0, sum_Vz = 0.0;
    for (int number = 1; number <= Max_Distributed_Number; ++number) {
        for (int i = 0; i < Weld_Slot_Count; ++i) {
            WELD_LINE& L = s.lines[i];
            if (!L.present || rec.number[i] != number) {
                continue;
            }
            const double y = m[i].y, z = m[i].z;
            L.N = L.M_y = L.M_z = L.V_y = L.V_z = 0.0;
            if (std::fabs(D) > Zero_Value) {
                L.N = L.A *
                      (sigma_N + 1e6 / D * ((z * s.I_wz - y * s.I_wyz) * f.M_y + (z * s.I_wyz - y * s.I_wy) * f.M_z));
                L.M_y = 1e6 / D *
                        ((s.I_wyz * L.I_y0 - L.I_yz0 * s.I_wy) * f.M_z + (s.I_wz * L.I_y0 - s.I_wyz * L.I_yz0) * f.M_y);
                L.M_z = 1e6 / D *
                        ((s.I_wyz * L.I_z0 - L.I_yz0 * s.I_wz) * f.M_y + (s.I_wy * L.I_z0 - s.I_wyz * L.I_yz0) * f.M_z);
                if (k > 0.0) {
                    const double q =
                        1000.0 / D * L.A * ((z * s.I_wz - y * s.I_wyz) * V_z - (z * s.I_wyz - y * s.I_wy) * V_y);
                    L.V_y = 1000.0 / D *
                                (V_z * (L.I_yz0 * s.I_wz - s.I_wyz * L.I_z0) +
                                 V_y * (s.I_wy * L.I_z0 - s.I_wyz * L.I_yz0)) +
                            q * y;
                    L.V_z = 1000.0 / D *
                                (V_y * (L.I_yz0 * s.I_wy - s.I_wyz * L.I_y0) +
                                 V_z * (s.I_wz * L.I_y0 - s.I_wyz * L.I_yz0)) +
                            q * z;
                }
            }
            if (k == 0.0) {
                if (std::fabs(D_s) > Zero_Value) {
                    L.V_y = 1000.0 / D_s *
                            ((m[i].I_yz * S_z - S_yz * m[i].I_z) * V_z + (S_y * m[i].I_z - m[i].I_yz * S_yz) * V_y);
                    L.V_z = 1000.0 / D_s *
                            ((m[i].I_yz * S_y - S_yz * m[i].I_y) * V_y + (S_z * m[i].I_y - m[i].I_yz * S_yz) * V_z);
                } else if (S_max > Zero_Value) {
                    const double r_z = m[i].I_z / S_max, r_y = m[i].I_y / S_max;
                    if (r_z > Zero_Value) {
                        L.V_y = 1000.0 * r_z * V_y;
                        L.V_z = 1000.0 * V_z * (r_y > Zero_Value ? r_y : r_z);
                    } else if (r_y > Zero_Value) {
                        L.V_y = 1000.0 * r_y * V_y;
                        L.V_z = 1000.0 * r_y * V_z;
                    }
                }
            }
            for (WELD_POINT& pt : L.points) {
                if (pt.Z <= -Zero_Value) {
                    continue;
                }
                double sigma = L.A > Zero_Value ? L.N / L.A : 0.0;
                if (L.I_y0 > Zero_Value) {
                    sigma += (pt.Z - (L.z + rec.profile.values.z_s)) * L.M_y / L.I_y0;
                }
                if (L.I_z0 > Zero_Value) {
                    sigma -= (pt.y - L.y) * L.M_z / L.I_z0;
                }
                pt.sigma_wx = sigma;
                pt.tau_wy = L.A > Zero_Value ? L.V_y / L.A : 0.0;
                pt.tau_wz = L.A > Zero_Value ? L.V_z / L.A : 0.0;
            }
            sum_N += L.N;
            sum_My += z * L.N + L.M_y;
            sum_Mz += -y * L.N + L.M_z;
            sum_Vy += L.V_y;
            sum_Vz += L.V_z;
        }
    }
    const bool forces_hold = std::fabs(sum_My * 1e-6 - f.M_y) <= Zero_Value &&
                             std::fabs(sum_N * 0.001 - f.N) <= Zero_Value &&
                             std::fabs(sum_Mz * 1e-6 - f.M_z) <= Zero_Value;
    const bool shear_holds =
        !with_shear || (std::fabs(sum_Vy * 0.001 - V_y) <= Zero_Value && std::fabs(sum_Vz * 0.001 - V_z) <= Zero_Value);
    return forces_hold && shear_holds ? 0 : 1;
}
