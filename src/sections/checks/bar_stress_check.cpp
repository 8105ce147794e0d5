#include "sections/checks/bar_stress_check.h"

#include "base/rounding.h"

#include <algorithm>
#include <cmath>

#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "sections/checks/section_class.h"
#include "sections/profiles/profile_check.h"
#include "sections/profiles/steel_profile.h"

int Stress_Check_Dump_Files = 0;
int Stress_Check_Dump_Number = 0;
int Stress_Check_Method_Flag = 0;
double Stress_Check_PLO_Parameter = 150.0;

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Sqrt_3 = 1.7320508075688772;
constexpr double kN_to_N = 1000.0;
constexpr double kNm_to_Nmm = 1e6;
constexpr double Flat_Shear_Factor = 1.5;        // τ_max = 1.5·V/A of a rectangle
constexpr double Round_Shear_Factor = 4.0 / 3.0; // τ_max = 4/3·V/A of a solid circle
constexpr double Print_Force = 0.001;
constexpr int Items_per_Line = 4;
constexpr double Tab_Position = 8.0; // cm
constexpr int Tab_Unit_cm = 2;

double Torsion_Modulus(const STEEL_PROFILE& p)
{
    if (p.type == PROFILE_FLAT) {
        double W_t = 0.0;
        Calc_Rectangle_Torsion_Values(p.t_w, p.h, &W_t);
        return W_t;
    }
    const double r = p.h / 2.0;
    return Pi / 2.0 * r * r * r;
}

void Write_Mark(std::FILE* file, double u)
{
    Write_OLI_Text(file, "  %s╬r", Utilisation_Comparison(u).c_str());
}

void Write_Force_Line(std::FILE* file, const STEEL_PROFILE& p, const MEMBER_FORCES& f)
{
    const bool round = p.type == PROFILE_ROUND_BAR;
    const char* y = round ? "" : "y";
    const char* z = round ? "" : "z";
    Write_OLI_Text(file, "%selastischer Spannungsnachweis für  ", OLI_Line_Prefix);
    int count = 0;
    const auto item = [&]() -> const char* {
        if (count > 0 && count % Items_per_Line == 0) {
            Write_OLI_Text(file, "\n%s  ", OLI_Line_Prefix);
            ++count;
            return "";
        }
        return count++ == 0 ? "" : ", ";
    };
    if (std::fabs(f.N) > Print_Force)
        Write_OLI_Text(file, "%sN╬\\Ed╬r = %.2lf kN", item(), f.N);
    if (std::fabs(f.M_y) > Print_Force)
        Write_OLI_Text(file, "%sM╬\\%s,Ed╬r = %.2lf kNm", item(), y, f.M_y);
    if (std::fabs(f.V_z) > Print_Force)
        Write_OLI_Text(file, "%sV╬\\%s,Ed╬r = %.2lf kN", item(), z, f.V_z);
    if (std::fabs(f.M_z) > Print_Force)
        Write_OLI_Text(file, "%sM╬\\%s,Ed╬r = %.2lf kNm", item(), z, f.M_z);
    if (std::fabs(f.V_y) > Print_Force)
        Write_OLI_Text(file, "%sV╬\\%s,Ed╬r = %.2lf kN", item(), y, f.V_y);
    if (std::fabs(f.T) > Print_Force)
        Write_OLI_Text(file, "%sT╬\\t,Ed╬r = %.2lf kNm", item(), f.T);
    Write_OLI_Text(file, "\n");
}

/// What τ of the bar is formed of, τ = k·V/A + T/W_t with k = 1.5 of a rectangle or 4/3 of a solid circle, with
/// the figures it takes (V the resultant of V_y and V_z), so that the printed τ can be recomputed.
void Write_Tau_Terms(std::FILE* file, const STEEL_PROFILE& p, const MEMBER_FORCES& f, double tau)
{
    constexpr double mm2_per_cm2 = 100.0, mm3_per_cm3 = 1000.0;
    const double A = p.values.A, W_t = Torsion_Modulus(p), V = std::hypot(f.V_y, f.V_z);
    if (!(A > 0.0) || tau < Print_Force)
        return;
    const bool round = p.type == PROFILE_ROUND_BAR;
    const bool torsion = W_t > 0.001 && std::fabs(f.T) > Print_Force;
    const char* x = OLI_Times_Sign;
    Write_OLI_Text(file, "%sÍ = %s%sV/A%s = %s %s %.2lf kN/%.2lf cm²", OLI_Line_Prefix, round ? "4/3" : "1.5", x,
                   torsion ? " + T/W╬\\t╬r" : "", round ? "4/3" : "1.5", x, V, A / mm2_per_cm2);
    if (torsion)
        Write_OLI_Text(file, " + %.2lf kNm/%.2lf cm·", std::fabs(f.T), W_t / mm3_per_cm3);
    Write_OLI_Text(file, " = %.2lf N/mm²\n", tau);
}

void Write_Bar_Report(std::FILE* file, const STEEL_PROFILE& p, const MEMBER_FORCES& f, const BAR_STRESS_RESULT& r,
                      int check_switch, int detail)
{
    if (detail >= 1)
        Write_Force_Line(file, p, f);
    if (detail >= 2) {
        Write_OLI_Text(file,
                       "%selastische Spannungen: min / max ╠╬\\x╬r = %.2lf / %.2lf N/mm², max Í = %.2lf N/mm²,  "
                       "max ╠╬\\v╬r = %.2lf N/mm²\n",
                       OLI_Line_Prefix, r.Sigma_min, r.Sigma_max, r.Tau, r.Sigma_v);
        Write_Tau_Terms(file, p, f, r.Tau);
        if (check_switch != 0)
            Write_OLI_Text(file, "%szul. Vergleichsspannung: ╠╬\\v,Rd╬r = %.1lf N/mm²\n", OLI_Line_Prefix, r.f_yd);
    }
    const double tab = Tab_Position;
    Set_OLI_Tabs(Tab_Unit_cm, nullptr, &tab, 1);
    Write_OLI_Text(file, "%s", OLI_Line_Prefix);
    if (detail >= 1)
        Write_OLI_Text(file, "Nachweis: ╬t");
    Write_OLI_Text(file, "╠╬\\v╬r = %.2lf N/mm²  %s  ╠╬\\v,Rd╬r = %.2lf N/mm²  ê  U%s = %.3lf  %s\n", r.Sigma_v,
                   Get_Compare_Sign_LE(static_cast<float>(r.Sigma_v), static_cast<float>(r.f_yd)), r.f_yd,
                   detail >= 2 ? "╬\\╠v╬r" : "", r.U, Utilisation_Comparison(r.U).c_str());
    if (r.U > 0.001 && r.U_ct > 0.001) {
        Write_OLI_Text(file, "%s%s", OLI_Line_Prefix, detail >= 1 ? "Ausnutzungen: Tragfähigkeit " : "");
        Write_OLI_Text(file, "U╬\\╠╬r = %.3lf", r.U);
        Write_Mark(file, r.U);
        Write_OLI_Text(file, ",  %sU╬\\c/t╬r = %.3lf", detail >= 1 ? "c/t-Verhältnis " : "", r.U_ct);
        Write_Mark(file, r.U_ct);
        if (detail >= 1)
            Write_OLI_Text(file, "  (bzgl. Querschnittsklasse 3)");
        Write_OLI_Text(file, "\n");
    }
    Clear_OLI_Tabs();
}

/// √(σ² + 3τ²) of one point (EN 1993-1-1, 6.2.1(5)).
double Von_Mises(double sigma, double tau)
{
    return std::sqrt(sigma * sigma + 3.0 * tau * tau);
}

/// A flat bar h × t: the normal stress peaks at the corners, where no shear acts; the torsion stress at the middle of
/// the sides (taken there on every side at its largest value, T/W_t), where the bending about the other axis and the
/// shear of the force along that side act as well; the centre carries both shear forces and the axial force.
double Flat_Bar_Equivalent_Stress(const STEEL_PROFILE& p, const MEMBER_FORCES& f, double sigma_N)
{
    const double A = p.values.A;
    const double s_y = p.values.I_y > 0.0 ? kNm_to_Nmm * std::fabs(f.M_y) / p.values.I_y * p.h / 2.0 : 0.0;
    const double s_z = p.values.I_z > 0.0 ? kNm_to_Nmm * std::fabs(f.M_z) / p.values.I_z * p.t_w / 2.0 : 0.0;
    const double W_t = Torsion_Modulus(p);
    const double tau_T = W_t > 0.001 ? kNm_to_Nmm * std::fabs(f.T) / W_t : 0.0;
    const double tau_Vz = A > 0.0 ? Flat_Shear_Factor * kN_to_N * std::fabs(f.V_z) / A : 0.0; // at z = 0
    const double tau_Vy = A > 0.0 ? Flat_Shear_Factor * kN_to_N * std::fabs(f.V_y) / A : 0.0; // at y = 0
    const double n = std::fabs(sigma_N);
    return std::max({n + s_y + s_z, Von_Mises(n + s_z, tau_T + tau_Vz), Von_Mises(n + s_y, tau_T + tau_Vy),
                     Von_Mises(n, std::hypot(tau_Vy, tau_Vz))});
}

/// A round bar of radius R: every point of the surface carries the torsion stress T/W_t, the normal stress of the
/// axial force and the resultant moment there, and the shear stress of the resultant transverse force by its
/// distance d from the axis along the force, 4/3·V/A·(1 − d²/R²); the centre carries N/A and 4/3·V/A.
double Round_Bar_Equivalent_Stress(const STEEL_PROFILE& p, const MEMBER_FORCES& f, double sigma_N)
{
    constexpr int Surface_Points = 144;
    const double A = p.values.A, I = p.values.I_y, R = p.h / 2.0;
    const double W_t = Torsion_Modulus(p);
    const double tau_T = W_t > 0.001 ? kNm_to_Nmm * std::fabs(f.T) / W_t : 0.0;
    const double V = std::hypot(f.V_y, f.V_z);
    const double tau_V = A > 0.0 ? Round_Shear_Factor * kN_to_N * V / A : 0.0;
    const double v_y = V > 0.0 ? f.V_y / V : 0.0, v_z = V > 0.0 ? f.V_z / V : 0.0;
    double largest = Von_Mises(sigma_N, tau_V);
    for (int k = 0; k < Surface_Points; ++k) {
        const double angle = 2.0 * Pi * k / Surface_Points;
        const double y = R * std::cos(angle), z = R * std::sin(angle);
        const double sigma = sigma_N + (I > 0.0 ? kNm_to_Nmm * (f.M_y * z - f.M_z * y) / I : 0.0);
        const double d = R > 0.0 ? (y * v_y + z * v_z) / R : 0.0;
        largest = std::max(largest, Von_Mises(sigma, tau_T + tau_V * (1.0 - d * d)));
    }
    return largest;
}

double Equivalent_Stress(const STEEL_PROFILE& p, const MEMBER_FORCES& f, double sigma_N)
{
    return p.type == PROFILE_ROUND_BAR ? Round_Bar_Equivalent_Stress(p, f, sigma_N)
                                       : Flat_Bar_Equivalent_Stress(p, f, sigma_N);
}

} // namespace

BAR_STRESS_RESULT Calc_Bar_Stresses(const STEEL_PROFILE& p, const MEMBER_FORCES& f, double gamma_M)
{
    BAR_STRESS_RESULT r;
    const double A = p.values.A;
    const bool round = p.type == PROFILE_ROUND_BAR;
    const double sigma_N = A > 0.0 ? kN_to_N * f.N / A : 0.0;
    double sigma_M = 0.0;
    if (round) {
        sigma_M = p.values.I_y > 0.0 ? kNm_to_Nmm * std::hypot(f.M_y, f.M_z) / p.values.I_y * p.h / 2.0 : 0.0;
    } else {
        if (p.values.I_y > 0.0)
            sigma_M += kNm_to_Nmm * std::fabs(f.M_y) / p.values.I_y * p.h / 2.0;
        if (p.values.I_z > 0.0)
            sigma_M += kNm_to_Nmm * std::fabs(f.M_z) / p.values.I_z * p.t_w / 2.0;
    }
    r.Sigma_max = sigma_N + sigma_M;
    r.Sigma_min = sigma_N - sigma_M;
    const double V = std::hypot(f.V_y, f.V_z);
    r.Tau = A > 0.0 ? (round ? Round_Shear_Factor : Flat_Shear_Factor) * kN_to_N * V / A : 0.0;
    const double W_t = Torsion_Modulus(p);
    if (W_t > 0.001)
        r.Tau += kNm_to_Nmm * std::fabs(f.T) / W_t;
    r.Sigma_v = Equivalent_Stress(p, f, sigma_N);
    r.f_yd = gamma_M > 0.0 ? p.steel.Fy / gamma_M : 0.0;
    r.U = r.f_yd > 0.0 ? r.Sigma_v / r.f_yd : 0.0;
    r.U = Judged_Utilisation(r.U);
    r.U_max = std::max(r.U, 0.0);
    return r;
}

int Check_Bar_Section_Stresses(STEEL_PROFILE* profile, double gamma_M, int rule_switch, int fire_switch,
                               int check_switch, const MEMBER_FORCES& forces, bool with_ct, BAR_STRESS_RESULT* result,
                               std::FILE* file, int detail)
{
    constexpr int Checked = 0x100;
    if (profile == nullptr)
        return 0;
    MEMBER_FORCES f = forces;
    if (profile->type == PROFILE_ROUND_BAR) {
        // A round bar carries the resultants; the report leaves the axis letters empty.
        f.M_y = std::hypot(f.M_y, f.M_z);
        f.M_z = 0.0;
        f.V_z = std::hypot(f.V_y, f.V_z);
        f.V_y = 0.0;
    }
    // The stresses from the forces as given: where the moment's extreme fibre and the shear force's axis lie
    // matters for the stresses that act together.
    BAR_STRESS_RESULT r = Calc_Bar_Stresses(*profile, forces, gamma_M);
    if (with_ct) {
        r.U_ct = Calc_Profile_Class_Utilisation(profile, Method_Elastic_Elastic, -kN_to_N * f.N, -kNm_to_Nmm * f.M_y,
                                                -kNm_to_Nmm * f.M_z, gamma_M, rule_switch, fire_switch, file, detail);
        r.U_ct = Judged_Utilisation(r.U_ct);
        r.U_max = std::max({r.U, r.U_ct, 0.0});
    }
    if (file != nullptr)
        Write_Bar_Report(file, *profile, f, r, check_switch, detail);
    if (result != nullptr)
        *result = r;
    return Checked;
}

void Set_Stress_Check_Dump_Files(int on)
{
    Stress_Check_Dump_Files = on;
}

void Set_Stress_Check_Dump_Number(int number)
{
    Stress_Check_Dump_Number = number;
}

const char* Get_Stress_Check_Dump_Suffix()
{
    static char suffix[16];
    std::snprintf(suffix, sizeof suffix, "_%d", Stress_Check_Dump_Number);
    return suffix;
}

void Set_Stress_Check_Method_Flag(int on)
{
    Stress_Check_Method_Flag = on;
}

void Set_Stress_Check_PLO_Parameter(double value)
{
    Stress_Check_PLO_Parameter = value;
}
