// Section values of the line cross-section and the elastic distribution of N, M_y, M_z (and with the methods 1 and
// 2 of V_y, V_z) to the single weld lines. Stresses follow sigma = N/A + M_y z / I_y - M_z y / I_z, generalised to
// the product moment I_yz for unsymmetric weld patterns.

#include "connections/weld_lines/weld_line_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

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

// The forces come in kN and kNm, the lines take them in N and N·mm.
constexpr double N_per_kN = 1000.0;
constexpr double Nmm_per_kNm = 1e6;
constexpr double kN_per_N = 0.001;
constexpr double kNm_per_Nmm = 1e-6;

/// Centroid and second moments of one line about the centroid of the line cross-section (mm, mm⁴).
struct LINE_MOMENTS
{
    double y, z, I_y, I_z, I_yz;
};

/// What the distribution of the forces to the lines works with.
struct DISTRIBUTION
{
    double V_y = 0.0, V_z = 0.0; ///< the shear forces the lines take, kN
    /// 1 when the shear follows the shear flow of the whole section (the methods "konventionell" and
    /// "N/M-konform"), 0 when it follows the stiffnesses of the single lines, whose own moments then count alone.
    double k = 1.0;
    double D = 0.0;       ///< I_wy I_wz - I_wyz², mm⁸
    double sigma_N = 0.0; ///< N / A_w, N/mm²
    std::array<LINE_MOMENTS, Weld_Slot_Count> m{};
    double S_y = 0.0, S_z = 0.0, S_yz = 0.0; ///< sums of the line moments
};

/// Sums of the line forces, to prove that the lines take all the forces (N, N·mm).
struct FORCE_SUMS
{
    double N = 0.0, M_y = 0.0, M_z = 0.0, V_y = 0.0, V_z = 0.0;
};

bool Has_Forces(const LINE_FORCES& f, double V_y, double V_z)
{
    return std::fabs(f.N) > Zero_Value || std::fabs(f.M_y) > Zero_Value || std::fabs(f.M_z) > Zero_Value ||
           std::fabs(V_y) > Zero_Value || std::fabs(V_z) > Zero_Value;
}

void Sum_Line_Moments(const LINE_SECTION& s, DISTRIBUTION& d)
{
    for (int i = 0; i < Weld_Slot_Count; ++i) {
        const WELD_LINE& line = s.lines[i];
        if (!line.present) {
            continue;
        }
        LINE_MOMENTS& m = d.m[i];
        m.y = line.y - s.y_w;
        m.z = line.z - s.z_w;
        m.I_y = d.k * line.A * m.z * m.z + line.I_y0;
        m.I_z = d.k * line.A * m.y * m.y + line.I_z0;
        m.I_yz = d.k * line.A * m.y * m.z + line.I_yz0;
        d.S_y += m.I_y;
        d.S_z += m.I_z;
        d.S_yz += m.I_yz;
    }
}

/// N, M_y and M_z of a line from the normal stresses of the whole line cross-section, and with k = 1 its V_y, V_z
/// from the shear flow.
void Distribute_by_Section(const LINE_SECTION& s, const LINE_FORCES& f, const DISTRIBUTION& d, const LINE_MOMENTS& m,
                           WELD_LINE& L)
{
    const double D = d.D, y = m.y, z = m.z, V_y = d.V_y, V_z = d.V_z;
    L.N =
        L.A * (d.sigma_N + Nmm_per_kNm / D * ((z * s.I_wz - y * s.I_wyz) * f.M_y + (z * s.I_wyz - y * s.I_wy) * f.M_z));
    L.M_y = Nmm_per_kNm / D *
            ((s.I_wyz * L.I_y0 - L.I_yz0 * s.I_wy) * f.M_z + (s.I_wz * L.I_y0 - s.I_wyz * L.I_yz0) * f.M_y);
    L.M_z = Nmm_per_kNm / D *
            ((s.I_wyz * L.I_z0 - L.I_yz0 * s.I_wz) * f.M_y + (s.I_wy * L.I_z0 - s.I_wyz * L.I_yz0) * f.M_z);
    if (d.k > 0.0) {
        const double q = N_per_kN / D * L.A * ((z * s.I_wz - y * s.I_wyz) * V_z - (z * s.I_wyz - y * s.I_wy) * V_y);
        L.V_y =
            N_per_kN / D * (V_z * (L.I_yz0 * s.I_wz - s.I_wyz * L.I_z0) + V_y * (s.I_wy * L.I_z0 - s.I_wyz * L.I_yz0)) +
            q * y;
        L.V_z =
            N_per_kN / D * (V_y * (L.I_yz0 * s.I_wy - s.I_wyz * L.I_y0) + V_z * (s.I_wz * L.I_y0 - s.I_wyz * L.I_yz0)) +
            q * z;
    }
}

/// V_y, V_z of a line by its share of the sums of the line moments; when these are singular (all lines in one
/// direction), by its share of the larger sum.
void Distribute_Shear_by_Stiffness(const DISTRIBUTION& d, const LINE_MOMENTS& m, WELD_LINE& L)
{
    const double D_s = d.S_z * d.S_y - d.S_yz * d.S_yz;
    const double S_max = std::max(d.S_y, d.S_z);
    const double V_y = d.V_y, V_z = d.V_z;
    if (std::fabs(D_s) > Zero_Value) {
        L.V_y = N_per_kN / D_s * ((m.I_yz * d.S_z - d.S_yz * m.I_z) * V_z + (d.S_y * m.I_z - m.I_yz * d.S_yz) * V_y);
        L.V_z = N_per_kN / D_s * ((m.I_yz * d.S_y - d.S_yz * m.I_y) * V_y + (d.S_z * m.I_y - m.I_yz * d.S_yz) * V_z);
    } else if (S_max > Zero_Value) {
        const double r_z = m.I_z / S_max, r_y = m.I_y / S_max;
        if (r_z > Zero_Value) {
            L.V_y = N_per_kN * r_z * V_y;
            L.V_z = N_per_kN * V_z * (r_y > Zero_Value ? r_y : r_z);
        } else if (r_y > Zero_Value) {
            L.V_y = N_per_kN * r_y * V_y;
            L.V_z = N_per_kN * r_y * V_z;
        }
    }
}

/// The stresses at the end points of a line from its own forces (N/mm²); Z is measured from the top edge of the
/// profile, the line's centroid from the profile's centroid.
void Set_Point_Stresses(const WELD_LINE_CHECK& rec, WELD_LINE& L)
{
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
}

void Distribute_to_Line(const WELD_LINE_CHECK& rec, const LINE_FORCES& f, const LINE_SECTION& s, const DISTRIBUTION& d,
                        const LINE_MOMENTS& m, WELD_LINE& L)
{
    L.N = L.M_y = L.M_z = L.V_y = L.V_z = 0.0;
    if (std::fabs(d.D) > Zero_Value) {
        Distribute_by_Section(s, f, d, m, L);
    }
    if (d.k == 0.0) {
        Distribute_Shear_by_Stiffness(d, m, L);
    }
    Set_Point_Stresses(rec, L);
}

void Add_Line_Forces(FORCE_SUMS& sums, const LINE_MOMENTS& m, const WELD_LINE& L)
{
    sums.N += L.N;
    sums.M_y += m.z * L.N + L.M_y;
    sums.M_z += -m.y * L.N + L.M_z;
    sums.V_y += L.V_y;
    sums.V_z += L.V_z;
}

/// The lines together take the forces of the check.
bool Forces_Balance(const FORCE_SUMS& sums, const LINE_FORCES& f, bool with_shear, const DISTRIBUTION& d)
{
    const bool forces_hold = std::fabs(sums.M_y * kNm_per_Nmm - f.M_y) <= Zero_Value &&
                             std::fabs(sums.N * kN_per_N - f.N) <= Zero_Value &&
                             std::fabs(sums.M_z * kNm_per_Nmm - f.M_z) <= Zero_Value;
    const bool shear_holds = !with_shear || (std::fabs(sums.V_y * kN_per_N - d.V_y) <= Zero_Value &&
                                             std::fabs(sums.V_z * kN_per_N - d.V_z) <= Zero_Value);
    return forces_hold && shear_holds;
}

} // namespace

void Complete_Section_Values(const WELD_LINE_CHECK& rec, LINE_SECTION& s)
{
    const STEEL_PROFILE& p = rec.profile;
    if (Is_Round_Weld_Type(p.type)) {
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
    DISTRIBUTION d;
    d.V_y = with_shear ? f.V_y : 0.0;
    d.V_z = with_shear ? f.V_z : 0.0;
    if (Is_Round_Weld_Type(rec.profile.type) || !Has_Forces(f, d.V_y, d.V_z)) {
        return 0;
    }
    d.k = rec.shear_method == SHEAR_BY_STIFFNESS ? 0.0 : 1.0;
    Sum_Line_Moments(s, d);
    d.D = s.I_wy * s.I_wz - s.I_wyz * s.I_wyz;
    d.sigma_N = s.A_w > Zero_Value ? N_per_kN * f.N / s.A_w : 0.0;
    FORCE_SUMS sums;
    for (int number = 1; number <= Max_Distributed_Number; ++number) {
        for (int i = 0; i < Weld_Slot_Count; ++i) {
            WELD_LINE& L = s.lines[i];
            if (L.present && rec.number[i] == number) {
                Distribute_to_Line(rec, f, s, d, d.m[i], L);
                Add_Line_Forces(sums, d.m[i], L);
            }
        }
    }
    return Forces_Balance(sums, f, with_shear, d) ? 0 : 1;
}
