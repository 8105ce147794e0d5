// The flange-and-web sections of the method of partial internal forces (see tsv_partial_forces.h): the forces
// shared out to the plates, each plate's yield strength reduced for its shear, each flange's normal force limited by
// its own bending, and the normal force and main moment against what the plates carry together.

#include "sections/checks/tsv_plate_sections.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

/// A flange lies within the web height when |2 e| is below this share of it.
constexpr double Within_Web_Share = 0.99999;

struct PLATE_VALUES
{
    bool Present = false;
    double A = 0, e_y = 0, e_z = 0, I_T = 0;
};

PLATE_VALUES Plate_Values(const TSV_PLATE& p, const TSV_SECTION& s)
{
    PLATE_VALUES v;
    v.Present = p.b > 0.0 && p.t > 0.0;
    v.A = v.Present ? p.b * p.t : 0.0;
    v.e_y = p.y - s.y_0;
    v.e_z = p.z - s.z_0;
    v.I_T = v.A * p.t * p.t / 3;
    return v;
}

/// Ratio of n to the limit on its side of the range [a, b] around 0.
double Ratio_Utilisation(double a, double n, double b)
{
    if (n < a) {
        return a < 0.0 ? n / a : TSV_Degenerate_Utilisation;
    }
    if (n <= b && n <= 0.0 && a < 0.0) {
        return n == 0.0 ? 0.0 : n / a;
    }
    return b > 0.0 ? n / b : TSV_Degenerate_Utilisation;
}

/// Limits of a flange's normal force under its own bending m = M_Sa / M_pl, eccentricity c to the web.
void Flange_Limits(double c, double m, double N_pl, double& N_min, double& N_max)
{
    const double k = 1 + c * c;
    N_min = m < 2 * c ? (c - std::sqrt(k + m)) * N_pl : -(std::sqrt(k - m) + c) * N_pl;
    N_max = -m < 2 * c ? (std::sqrt(k - m) - c) * N_pl : (std::sqrt(k + m) + c) * N_pl;
}

struct LIMIT_MOMENT_INPUT
{
    double N, P, h, e_o, e_u;
    double N_min_o, N_max_o, N_min_u, N_max_u;
};

/// Plastic moment lost by the web when it carries x: w(x) = (h/4)(x^2 - P^2)/P.
double Web_Term(const LIMIT_MOMENT_INPUT& in, double x)
{
    return in.P > 0.0 ? in.h / 4 * (x * x - in.P * in.P) / in.P : 0.0;
}

/// Candidates of a flange inside the web height: the web's stress block splits at the flange.
bool Add_Inner_Flange_Candidates(const LIMIT_MOMENT_INPUT& in, double e_in, double lower, double upper,
                                 double L_other_1, double L_other_2, double e_other, std::vector<double>& lows,
                                 std::vector<double>& highs)
{
    if (!(std::fabs(2 * e_in) < Within_Web_Share * in.h) || in.h <= 0.0) {
        return false;
    }
    const double a = 2 * e_in * in.P / in.h;
    for (const double L : {L_other_1, L_other_2}) {
        const double x_low = in.N - a - L;
        if (x_low >= lower && x_low <= upper) {
            lows.push_back(x_low * e_in + e_other * L + Web_Term(in, a));
        }
        const double x_high = in.N + a - L;
        if (x_high >= lower && x_high <= upper) {
            highs.push_back(x_high * e_in + e_other * L - Web_Term(in, a));
        }
    }
    return true;
}

void Limit_Moments(const LIMIT_MOMENT_INPUT& in, double& M_min, double& M_max)
{
    std::vector<double> lows, highs;
    const double N = in.N, P = in.P;
    const double S = in.N_max_o + in.N_min_u;
    if (S + P <= N) {
        lows.push_back((N - P - in.N_max_o) * in.e_u + in.e_o * in.N_max_o);
    } else if (S - P <= N) {
        lows.push_back(Web_Term(in, N - S) + in.e_u * in.N_min_u + in.e_o * in.N_max_o);
    } else {
        lows.push_back((N + P - in.N_min_u) * in.e_o + in.e_u * in.N_min_u);
    }
    const double S2 = in.N_min_o + in.N_max_u;
    if (S2 + P <= N) {
        highs.push_back((N - P - in.N_max_u) * in.e_o + in.e_u * in.N_max_u);
    } else if (S2 - P <= N) {
        highs.push_back(-Web_Term(in, N - S2) + in.e_o * in.N_min_o + in.e_u * in.N_max_u);
    } else {
        highs.push_back((N + P - in.N_min_o) * in.e_u + in.e_o * in.N_min_o);
    }
    const bool top_inside =
        Add_Inner_Flange_Candidates(in, in.e_o, in.N_min_o, in.N_max_o, in.N_min_u, in.N_max_u, in.e_u, lows, highs);
    const bool bottom_inside =
        Add_Inner_Flange_Candidates(in, in.e_u, in.N_min_u, in.N_max_u, in.N_min_o, in.N_max_o, in.e_o, lows, highs);
    if (top_inside || bottom_inside) {
        for (const double L_o : {in.N_min_o, in.N_max_o}) {
            for (const double L_u : {in.N_min_u, in.N_max_u}) {
                const double x = N - L_o - L_u;
                if (std::fabs(x) <= P) {
                    const double base = in.e_o * L_o + in.e_u * L_u;
                    lows.push_back(base + Web_Term(in, x));
                    highs.push_back(base - Web_Term(in, x));
                }
            }
        }
    }
    M_min = *std::min_element(lows.begin(), lows.end());
    M_max = *std::max_element(highs.begin(), highs.end());
}

/// The plates of a flange-and-web section and their values about the reference point y_0, z_0.
struct PLATE_SECTION
{
    PLATE_VALUES top, bottom, web;
    double c_yz = 0;             ///< product term of the flanges that moves the bimoment to the reference point
    double y_bar = 0, z_bar = 0; ///< centroid of the plates
    double I_T = 0;              ///< sum of the plates' torsion constants
};

PLATE_SECTION Plate_Section(const TSV_SECTION& s)
{
    PLATE_SECTION p;
    p.top = Plate_Values(s.Top, s);
    p.bottom = Plate_Values(s.Bottom, s);
    p.web = Plate_Values(s.Web, s);
    const PLATE_VALUES &top = p.top, &bottom = p.bottom, &web = p.web;
    const double A = top.A + bottom.A + web.A;
    p.c_yz = A != 0.0 ? (top.A * top.e_y * (s.z_0 - s.Top.z) - bottom.A * bottom.e_y * bottom.e_z) / A : 0.0;
    p.y_bar = A != 0.0 ? (top.A * top.e_y + bottom.A * bottom.e_y + web.A * web.e_y) / A : 0.0;
    p.z_bar = A != 0.0 ? (top.A * top.e_z + bottom.A * bottom.e_z + web.A * web.e_z) / A : 0.0;
    p.I_T = top.I_T + bottom.I_T + web.I_T;
    return p;
}

/// The forces of the plates: the normal force and main moment for the web, the flange shear and flange bending
/// from V_y, M_z and the warping torsion (bimoment), and the St. Venant torsion by the plates' torsion constants.
void Share_Plate_Forces(const TSV_FORCES& F, const TSV_SECTION& s, const PLATE_SECTION& p, TSV_SECTION_RESULT& r)
{
    r.N = F.N;
    r.M = F.M_y + p.z_bar * F.N;
    r.M_y_s = F.M_y;
    const double M_z_c = F.M_z - p.y_bar * F.N;
    if (!p.top.Present) {
        r.V_u = F.V_y;
        r.M_Sa_u = M_z_c;
    } else if (!p.bottom.Present) {
        r.V_o = F.V_y;
        r.M_Sa_o = M_z_c;
    } else if (const double d = s.Bottom.z - s.Top.z; d != 0.0) {
        const double T_0 = F.T_w + F.V_z * (s.y_M - s.y_0) - F.V_y * (s.z_M - s.z_0);
        const double B_0 = F.B + p.c_yz * F.N + F.M_y * (s.y_M - s.y_0) + F.M_z * (s.z_M - s.z_0);
        r.V_o = (p.bottom.e_z * F.V_y + T_0) / d;
        r.V_u = -(p.top.e_z * F.V_y + T_0) / d;
        r.M_Sa_o = (p.bottom.e_z * M_z_c - B_0) / d;
        r.M_Sa_u = (B_0 - p.top.e_z * M_z_c) / d;
    }
    r.V_s = F.V_z;
    if (p.I_T > 0.0) {
        r.T_o = F.T_p * p.top.I_T / p.I_T;
        r.T_u = F.T_p * p.bottom.I_T / p.I_T;
        r.T_w = F.T_p * p.web.I_T / p.I_T;
    }
}

/// Utilisation of a plate in shear, tau / (f_y / sqrt 3) (von Mises).
double Plate_Shear_Utilisation(const PLATE_VALUES& v, const TSV_PLATE& p, double V, double T, double f_y)
{
    if (!v.Present || f_y == 0.0) {
        return 0.0;
    }
    return TSV_Plate_Shear_Stress(V, T, p.b, p.t, v.A) * std::numbers::sqrt3 / f_y;
}

/// Shear of the plates and the reduction factors rho = sqrt(1 - U_tau²) of their yield strength; false when a plate
/// fails in shear.
bool Check_Plate_Shear(double f_y, const TSV_SECTION& s, const PLATE_SECTION& p, TSV_SECTION_RESULT& r)
{
    r.U_tau_o = Plate_Shear_Utilisation(p.top, s.Top, r.V_o, r.T_o, f_y);
    r.U_tau_u = Plate_Shear_Utilisation(p.bottom, s.Bottom, r.V_u, r.T_u, f_y);
    r.U_tau_s = Plate_Shear_Utilisation(p.web, s.Web, r.V_s, r.T_w, f_y);
    r.U_tau = std::max({r.U_tau_o, r.U_tau_u, r.U_tau_s});
    if (r.U_tau > 1.0) {
        return false;
    }
    r.rho_o = std::sqrt(1 - r.U_tau_o * r.U_tau_o);
    r.rho_u = std::sqrt(1 - r.U_tau_u * r.U_tau_u);
    r.rho_s = std::sqrt(1 - r.U_tau_s * r.U_tau_s);
    r.Flags |= TSV_Stage_Shear;
    return true;
}

/// A flange under its own bending M_Sa: its utilisation and, when it holds, the limits of its normal force.
void Flange_Bending(const PLATE_VALUES& v, const TSV_PLATE& p, double f_y, double rho, double M_Sa, double& U_MS,
                    double& N_min, double& N_max)
{
    U_MS = 0.0;
    N_min = N_max = 0.0;
    if (!v.Present) {
        return;
    }
    const double c = p.b != 0.0 ? 2 * v.e_y / p.b : 0.0;
    const double N_pl = v.A * f_y * rho, M_pl = p.b * N_pl / 4;
    const double m = M_pl != 0.0 ? M_Sa / M_pl : 0.0;
    U_MS = std::fabs(m) / (1 + c * c);
    if (U_MS <= 1.0) {
        Flange_Limits(c, m, N_pl, N_min, N_max);
    }
}

/// Bending of both flanges and the limits of the plates' normal forces; false when a flange fails.
bool Check_Flange_Bending(double f_y, double N_pl_s, const TSV_SECTION& s, const PLATE_SECTION& p,
                          TSV_SECTION_RESULT& r)
{
    Flange_Bending(p.top, s.Top, f_y, r.rho_o, r.M_Sa_o, r.U_MS_o, r.N_min_o, r.N_max_o);
    Flange_Bending(p.bottom, s.Bottom, f_y, r.rho_u, r.M_Sa_u, r.U_MS_u, r.N_min_u, r.N_max_u);
    r.N_min_s = -N_pl_s;
    r.N_max_s = N_pl_s;
    r.U_MS = std::max(r.U_MS_o, r.U_MS_u);
    if (r.U_MS > 1.0) {
        return false;
    }
    r.Flags |= TSV_Stage_Flanges;
    return true;
}

/// The normal force against the sum of the plates' limits, measured from the middle of the range; false when it fails.
bool Check_Normal_Force(double N, double N_pl_s, TSV_SECTION_RESULT& r)
{
    r.N_min = r.N_min_o + r.N_min_u - N_pl_s;
    r.N_max = r.N_max_o + r.N_max_u + N_pl_s;
    const double N_0 = (r.N_min_o + r.N_min_u + r.N_max_o + r.N_max_u) / 2;
    r.U_N = Ratio_Utilisation(r.N_min - N_0, N - N_0, r.N_max - N_0);
    return !(r.U_N > 1.0);
}

/// The main moment against the limit moments at the normal force, and the utilisation of the whole section.
void Check_Main_Bending(const TSV_FORCES& F, double N_pl_s, const TSV_SECTION& s, const PLATE_SECTION& p,
                        TSV_SECTION_RESULT& r)
{
    const LIMIT_MOMENT_INPUT in{F.N,       N_pl_s,    s.Web.b,   p.top.e_z, p.bottom.e_z,
                                r.N_min_o, r.N_max_o, r.N_min_u, r.N_max_u};
    Limit_Moments(in, r.M_min, r.M_max);
    r.M_min_s = r.M_min - p.z_bar * F.N;
    r.M_max_s = r.M_max - p.z_bar * F.N;
    const double M_0 = (r.M_min_s + r.M_max_s) / 2;
    r.U_My = Ratio_Utilisation(r.M_min_s - M_0, r.M_y_s - M_0, r.M_max_s - M_0);
    r.U = std::max({r.U_N, r.U_My, r.U_MS, r.U_tau});
    r.Flags |= TSV_Complete | TSV_Partial_Forces | TSV_Stages;
}

} // namespace

void Calc_TSV_Plate_Sections(const TSV_FORCES& given, double f_y, const TSV_SECTION& s, TSV_SECTION_RESULT& r)
{
    const PLATE_SECTION p = Plate_Section(s);
    r.Flags |= (p.top.Present ? TSV_Top_Flange : 0) | (p.bottom.Present ? TSV_Bottom_Flange : 0) |
               (p.web.Present ? TSV_Web : 0);
    if (!p.web.Present || !(p.top.Present || p.bottom.Present)) {
        return;
    }
    r.Flags |= TSV_Partial_Forces;
    const TSV_FORCES F = Turn_TSV_Forces_to_Principal(given, s.Alpha);
    Share_Plate_Forces(F, s, p, r);
    if (!Check_Plate_Shear(f_y, s, p, r)) {
        return;
    }
    const double N_pl_s = p.web.A * f_y * r.rho_s;
    if (!Check_Flange_Bending(f_y, N_pl_s, s, p, r) || !Check_Normal_Force(F.N, N_pl_s, r)) {
        return;
    }
    Check_Main_Bending(F, N_pl_s, s, p, r);
}
