/*
 * Evaluates one force set against the plastic resistance of a section, choosing the rule by the
 * section kind. Circles and rectangles are solved here in closed form after turning the forces
 * into the principal axes, while flanged shapes go to the plate evaluation. Each evaluation starts
 * from a reset result and records its progress in stage bits, so a check that is exceeded early
 * leaves the later fields at their initial values. Effective_TSV_Utilisation reads those bits to
 * give one comparable number, on which the load factor search relies.
 */
#include "sections/checks/tsv_partial_forces.h"

#include "sections/checks/tsv_plate_sections.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Rotates the shear pair and the moment pair by the same angle; N, the torsion parts and the
// bimoment pass through unchanged. At alpha = pi/2 a V_z of 10 becomes V_y = -10.
TSV_FORCES Turn_TSV_Forces_to_Principal(const TSV_FORCES& F, double alpha)
{
    TSV_FORCES T = F;
    if (alpha != 0.0) {
        const double c = std::cos(alpha), s = std::sin(alpha);
        T.V_y = F.V_y * c - F.V_z * s;
        T.V_z = F.V_z * c + F.V_y * s;
        T.M_y = F.M_y * c - F.M_z * s;
        T.M_z = F.M_y * s + F.M_z * c;
    }
    return T;
}

// Gives the stress tau at which (tau_V / tau)² + 2 tau_T / tau = 1, so it scales linearly with the
// load. For b = 10, t = 1, A = 10, V = 100 and T = 71.25, tau_V is 10 and tau_T 7.5, which gives
// 7.5 + 12.5 = 20. A zero area or torsion term drops its part instead of dividing by zero.
double TSV_Plate_Shear_Stress(double V, double T, double b, double t, double A)
{
    const double tau_V = A != 0.0 ? V / A : 0.0;
    const double d = (2 * b - t) * t * t;
    const double tau_T = d != 0.0 ? 2 * std::fabs(T) / d : 0.0;
    return tau_T + std::sqrt(tau_V * tau_V + tau_T * tau_T);
}

namespace {

/// Tubes and solid circles: the resultants of V and M, shear and torsion reducing the yield strength, then the
/// normal force and the moment by the closed interaction of the ring.
void Calc_Circle(const TSV_FORCES& given, double f_y, const TSV_SECTION& s, TSV_SECTION_RESULT& r)
{
    const double D = s.Web.b, t = s.Web.t;
    if (!(t > 0.0 && D > 0.0 && D > t)) {
        return;
    }
    const TSV_FORCES F = Turn_TSV_Forces_to_Principal(given, s.Alpha);
    r.Flags |= TSV_Circle | TSV_Web | TSV_Partial_Forces;
    const double V = std::hypot(F.V_z, F.V_y);
    // Moves the moments from the centroid to the reference point by adding N times the offset.
    const double M_y_r = F.M_y + (s.z_S - s.z_0) * F.N, M_z_r = F.M_z - (s.y_S - s.y_0) * F.N;
    const double M_r = std::hypot(M_z_r, M_y_r);
    r.V_s = V;
    r.T_w = F.T_p;
    r.N = F.N;
    r.M = r.M_y_s = M_r;
    const double R = D / 2, ri = R - t;
    const double Q2 = R * R - ri * ri, Q3 = R * R * R - ri * ri * ri;
    // Plastic shear: V over 2 (R^2 - r^2), torsion as a fully plastic ring.
    const double tau =
        (Q2 != 0.0 ? V * 0.5 / Q2 : 0.0) + (Q3 != 0.0 ? 3 / (2 * std::numbers::pi) * std::fabs(F.T_p) / Q3 : 0.0);
    r.U_tau = r.U_tau_s = f_y != 0.0 ? tau * std::numbers::sqrt3 / f_y : 0.0;
    // No stage bit is set yet, so the effective utilisation becomes U_tau. Leaving here also keeps
    // the root below from a negative argument.
    if (r.U_tau > 1.0) {
        return;
    }
    // A shear utilisation of 0.6 leaves 0.8 of the yield strength for N and M.
    const double rho = std::sqrt(1 - r.U_tau * r.U_tau);
    r.rho_s = rho;
    r.Flags |= TSV_Stage_Shear;
    const double N_pl = std::numbers::pi * f_y * Q2 * rho;
    r.N_min = r.N_min_s = -N_pl;
    r.N_max = r.N_max_s = N_pl;
    r.U_N = N_pl != 0.0 ? std::fabs(F.N) / N_pl : TSV_Degenerate_Utilisation;
    if (r.U_N > 1.0) {
        return;
    }
    const double M_pl = 4.0 / 3.0 * f_y * rho * Q3;
    // Bending capacity left beside N: at U_N = 0.5 it is sin(45°), about 0.707 of M_pl.
    const double M_red = M_pl * std::sin((1 - r.U_N) * std::numbers::pi / 2);
    r.M_min = r.M_min_s = -M_red;
    r.M_max = r.M_max_s = M_red;
    const double m = M_pl != 0.0 ? M_r / M_pl : TSV_Degenerate_Utilisation;
    // Inverse of that rule, an arcsine scaled to 0..1: m = 0.707 gives 0.5, and with U_N = 0.5 the
    // sum is exactly 1. Above m = 1 no arcsine exists and m itself is used.
    const double U_M = m > 1.0 ? m : 2 / std::numbers::pi * std::atan2(m, std::sqrt(1 - m * m));
    r.U_My = std::max(U_M + r.U_N, m);
    r.U = std::max({r.U_My, r.U_tau, r.U_N});
    r.Flags |= TSV_Complete | TSV_Stages;
}

/// Solid rectangles: n² + |m| = 1 about the strong and then the weak axis, with the shear by von Mises.
void Calc_Rectangle(const TSV_FORCES& given, double f_y, const TSV_SECTION& s, TSV_SECTION_RESULT& r)
{
    if (!(s.Web.b > 0.0 && s.Web.t > 0.0)) {
        return;
    }
    const TSV_FORCES F = Turn_TSV_Forces_to_Principal(given, s.Alpha);
    const double V = std::hypot(F.V_z, F.V_y);
    const double M_y_r = F.M_y + (s.z_S - s.z_0) * F.N, M_z_r = F.M_z - (s.y_S - s.y_0) * F.N;
    r.V_s = V;
    r.T_w = F.T_p;
    r.N = F.N;
    r.M = M_y_r;
    r.M_Sa_o = r.M_Sa_u = M_z_r;
    const bool upright = s.Web.b >= s.Web.t;
    const double b = std::max(s.Web.b, s.Web.t), t = std::min(s.Web.b, s.Web.t);
    const double M_1 = upright ? M_y_r : M_z_r, M_2 = upright ? M_z_r : M_y_r;
    const double A = b * t;
    r.U_tau = r.U_tau_s = f_y != 0.0 ? TSV_Plate_Shear_Stress(V, F.T_p, b, t, A) * std::numbers::sqrt3 / f_y : 0.0;
    // All stages are marked at once because nothing below stops early, even when a utilisation
    // exceeds 1.
    r.Flags |= TSV_Rectangle | TSV_Web | TSV_Complete | TSV_Partial_Forces | TSV_Stages;
    r.rho_s = 1.0;
    const double N_pl = f_y * A;
    r.N_min = r.N_min_s = -N_pl;
    r.N_max = r.N_max_s = N_pl;
    r.U_N = N_pl != 0.0 ? std::fabs(F.N) / N_pl : TSV_Degenerate_Utilisation;
    // n^2 + |m| = 1 about the strong axis, then the same with the weak axis, then von Mises with shear.
    const double u_1 = N_pl != 0.0 ? 2 * std::fabs(M_1) / (b * N_pl) : 0.0;
    // Positive root of the interaction, hence the reciprocal load factor for N and M_1. With U_N =
    // 0.6 and m = 0.64, u_1 is half of m, 0.32, and U_1 = 0.68 + 0.32 = 1.
    const double U_1 = std::hypot(r.U_N, u_1) + u_1;
    const double u_2 = N_pl != 0.0 ? 2 * std::fabs(M_2) / (t * N_pl) : 0.0;
    const double U_2 = std::hypot(U_1, u_2) + u_2;
    r.U = std::hypot(U_2, r.U_tau);
    r.U_My = upright ? U_1 : U_2;
    r.U_MS = upright ? U_2 : U_1;
}

} // namespace

int Calc_TSV_Partial_Forces(const TSV_FORCES* forces, const double* yield_pair, const TSV_SECTION* section,
                            TSV_SECTION_RESULT* result, int* search_flag)
{
    if (result == nullptr) {
        return 0;
    }
    *result = TSV_SECTION_RESULT{};
    if (search_flag != nullptr) {
        *search_flag = 1;
    }
    // Missing input counts as evaluated: the result keeps its initial values and U = 0.
    if (forces == nullptr || yield_pair == nullptr || section == nullptr) {
        return 1;
    }
    const double f_y = Design_Yield_Strength(yield_pair);
    result->f_y = f_y;
    result->tau_R = f_y / std::numbers::sqrt3;
    switch (section->Kind) {
    case TSV_Kind_Flange_and_Web:
    case TSV_Kind_Two_Flanges_and_Web:
        Calc_TSV_Plate_Sections(*forces, f_y, *section, *result);
        break;
    case TSV_Kind_Tube:
    case TSV_Kind_Solid_Circle:
        Calc_Circle(*forces, f_y, *section, *result);
        break;
    case TSV_Kind_Rectangle:
        Calc_Rectangle(*forces, f_y, *section, *result);
        // The rectangle's U grows in proportion to the load, so 1 / U is already the load factor
        // and a search would add nothing.
        if (search_flag != nullptr) {
            *search_flag = 0;
        }
        break;
    default:
        break;
    }
    return 1;
}

// A circle stopped by U_tau = 1.3 still has U = 0; this returns 1.3. Partial values not reached
// are -1, and the final 0 keeps them from making the answer negative.
double Effective_TSV_Utilisation(const TSV_SECTION_RESULT& r)
{
    if (r.U >= 0.0 && (r.Flags & TSV_Stages) == TSV_Stages) {
        return r.U;
    }
    return std::max({r.U_tau, r.U_MS, r.U_N, r.U_My, 0.0});
}
