// The admission and preliminaries of the standard-section check: small forces, refused shapes, the c/t and class
// checks, the shear buckling of the web, warping torsion and the plastic resistances.

#include <algorithm>
#include <cmath>

#include "geometry/scalar_routines.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "sections/checks/cross_section_check.h"
#include "sections/checks/section_class.h"
#include "sections/checks/standard_resistance.h"
#include "sections/checks/web_shear_buckling.h"
#include "sections/profiles/current_section.h"
#include "sections/profiles/general_section_values.h"
#include "sections/profiles/profile_check.h"
#include "sections/profiles/steel_profile.h"
#include "standards/materials/steel_grades.h"

namespace {

// Forces below these are noise of the load combination and count as zero (N, N·mm, N·mm²).
constexpr double Small_Force_N = 10.0;
constexpr double Small_Moment_Nmm = 100.0;
constexpr double Small_Bimoment_Nmm2 = 1000.0;
constexpr double Shown_Class_Utilisation = 0.001; // a c/t check below this wrote no text that needs room after it
constexpr double Flange_Difference = 0.1;         // a non-I section with flanges differing by more than 10 % is refused
constexpr double Vertical_Space = 0.3;            // cm
constexpr double kN_per_N = 0.001;
constexpr double kNm_per_Nmm = 1e-6;

const char* Clause()
{
    return EC3_NAD_Version != 0 ? "8.2" : "6.2";
}

const char* Warping_Clause()
{
    return EC3_NAD_Version != 0 ? "8.2.7(7)" : "6.2.7(7)";
}

void Zero_Small_Forces(STANDARD_SECTION_FORCES& f)
{
    const auto cut = [](double& value, double limit) {
        if (std::fabs(value) < limit)
            value = 0.0;
    };
    cut(f.N, Small_Force_N);
    cut(f.M_y, Small_Moment_Nmm);
    cut(f.M_z, Small_Moment_Nmm);
    cut(f.V_y, Small_Force_N);
    cut(f.V_z, Small_Force_N);
    cut(f.T, Small_Moment_Nmm);
    cut(f.M_w, Small_Moment_Nmm);
    cut(f.B, Small_Bimoment_Nmm2);
}

bool All_Zero(const STANDARD_SECTION_FORCES& f)
{
    for (double v : {f.N, f.M_y, f.M_z, f.V_y, f.V_z, f.T, f.M_w, f.B}) {
        if (std::fabs(v) >= Negligible_Value)
            return false;
    }
    return true;
}

bool Is_I_Family(int type)
{
    return Match_Profile_Family(PROFILE_I, type) != 0;
}

bool Differ(double a, double b)
{
    return std::fabs(a - b) > Flange_Difference * std::max(a, b);
}

/// The refusal text of a shape the closed formulas do not cover, or null when admitted.
const char* Refusal_of(const STEEL_PROFILE& p)
{
    if (p.kind == PROFILE_EDITOR)
        return "%sK7-PRYM-Profil: Berechnung nicht möglich %s\n";
    const bool admitted_type =
        Is_I_Family(p.type) || p.type == PROFILE_RHS || p.type == PROFILE_CHS || p.type == PROFILE_FLAT;
    if (!admitted_type)
        return "%sBerechnung nach EC 3-1-1, %s für dieses Profil nicht möglich %s\n";
    if (!Is_I_Family(p.type) && (Differ(p.b_o, p.b_u) || Differ(p.t_fo, p.t_fu)))
        return "%sI-Profil mit ungleichen Flanschen: Berechnung nach EC 3-1-1, %s nicht möglich %s\n";
    return nullptr;
}

void Write_Refusal(std::FILE* file, int detail, const char* format, bool with_clause)
{
    if (file == nullptr || detail < 1)
        return;
    if (with_clause) {
        Write_OLI_Text(file, format, OLI_Line_Prefix, Clause(), Get_Red_Alarm_Mark());
    } else {
        Write_OLI_Text(file, "%sK7-PRYM-Profil: Berechnung nicht möglich %s\n", OLI_Line_Prefix, Get_Red_Alarm_Mark());
    }
}

void Write_Resultant_Line(std::FILE* file, const STANDARD_SECTION_FORCES& original, double V, double M)
{
    const bool both_v = original.V_y != 0.0 && original.V_z != 0.0;
    const bool both_m = original.M_y != 0.0 && original.M_z != 0.0;
    if (!both_v && !both_m)
        return;
    Write_OLI_Text(file, "%sKreis-Hohlprofil:  ", OLI_Line_Prefix);
    if (both_v)
        Write_OLI_Text(file, "V = (V╬\\y╬r²+V╬\\z╬r²)╬/1/2╬r = %.2lf kN", V * kN_per_N);
    if (both_v && both_m)
        Write_OLI_Text(file, ",  ");
    if (both_m)
        Write_OLI_Text(file, "M = (M╬\\y╬r²+M╬\\z╬r²)╬/1/2╬r = %.2lf kNm", M * kNm_per_Nmm);
    Write_OLI_Text(file, "\n");
}

/// Fills the plastic resistances (EN 1993-1-1, 6.2.3 to 6.2.6) after completing the plastic moduli.
void Fill_Plastic_Resistances(STEEL_PROFILE& p, double gamma, STANDARD_RESISTANCE_CHECK& c)
{
    Set_Plastic_Moduli_Flag(1);
    Check_Profile(&p, nullptr, 0, "");
    Set_Plastic_Moduli_Flag(0);
    c.Type = p.type;
    c.f_y = p.steel.Fy;
    c.Gamma = gamma;
    const double f_d = c.f_y / gamma;
    c.A = c.A_V = p.values.A;
    c.N_pl = c.N_Rd.Value = c.A * f_d;
    c.M_pl_y = c.M_y_Rd.Value = p.values.W_pl_y * f_d;
    c.M_pl_z = c.M_z_Rd.Value = p.values.W_pl_z * f_d;
    c.Tau_Rd = Calc_fy_over_gamma_sqrt3(c.f_y, gamma);
    c.A_vy = p.values.A_vy;
    c.A_vz = p.values.A_vz;
    c.V_pl_y = c.V_y_Rd.Value = c.A_vy * c.Tau_Rd;
    c.V_pl_z = c.V_z_Rd.Value = c.A_vz * c.Tau_Rd;
}

/// What the check writes to: the list, and whether it writes its texts at all (detail 1 and more).
struct CHECK_LIST
{
    std::FILE* file = nullptr;
    int detail = 0;
    bool header = false;
};

/// The c/t utilisation of the section's plates (EN 1993-1-1, 5.5), not for flat bars.
void Check_Plate_Slenderness(STEEL_PROFILE& profile, const STANDARD_SECTION_FORCES& f, double gamma, int rule_switch,
                             int fire_switch, const CHECK_LIST& out, double* U_max, double* U_ct)
{
    *U_ct = Calc_Profile_Class_Utilisation(&profile, Method_Elastic_Plastic, -f.N, -f.M_y, -f.M_z, gamma, rule_switch,
                                           fire_switch, out.file, out.detail);
    if (U_max != nullptr)
        *U_max = std::max(*U_max, *U_ct);
    if (out.file != nullptr && out.detail >= 2 && *U_ct > Shown_Class_Utilisation)
        Add_OLI_Vertical_Space(Vertical_Space);
}

/// A tube takes the resultants V = (V_y² + V_z²)^1/2 and M = (M_y² + M_z²)^1/2 about one axis.
void Take_Tube_Resultants(STANDARD_SECTION_FORCES& f, const CHECK_LIST& out)
{
    const STANDARD_SECTION_FORCES original = f;
    const double V_res = std::hypot(f.V_y, f.V_z);
    const double M_res = std::hypot(f.M_y, f.M_z);
    if (out.header)
        Write_Resultant_Line(out.file, original, V_res, M_res);
    f.V_z = V_res;
    f.M_y = M_res;
    f.V_y = 0.0;
    f.M_z = 0.0;
}

/// In fire the profile carries the steel at its temperature, while the class takes ε = 0.85 (235/f_y)^0.5 with each
/// part's f_y at 20 °C (EN 1993-1-2, 4.2.2): the class of the joint's c/t check, so that both judge alike.
bool Admit_Class_in_Fire(const STEEL_PROFILE& profile, const STANDARD_SECTION_FORCES& f, double gamma, int rule_switch,
                         const STEEL_MATERIAL& steel_20, std::FILE* text)
{
    CROSS_SECTION_SWITCHES switches;
    switches.gamma_M = gamma;
    switches.rule_switch = rule_switch;
    switches.fire_switch = 1;
    switches.steel_20 = &steel_20;
    const MEMBER_FORCES forces{kN_per_N * f.N,
                               kNm_per_Nmm * f.M_y,
                               kNm_per_Nmm * f.M_z,
                               kN_per_N * f.V_y,
                               kN_per_N * f.V_z,
                               kNm_per_Nmm * f.T,
                               0.0,
                               0.0};
    Invalidate_Section_Cache(); // the class check builds the thin-walled model of this profile afresh
    const int section_class = Get_Section_Class_under(profile, switches, forces);
    if (section_class >= 1 && section_class <= 2)
        return true;
    if (text != nullptr && section_class > 2)
        Write_OLI_Text(text, "%sQuerschnittsklasse %d > 2: kein plastischer Nachweis\n", OLI_Line_Prefix,
                       section_class);
    return false;
}

/// A plastic resistance needs a section of class 1 or 2 (EN 1993-1-1, 5.5.2 and 6.2.1(3)): false, with its text,
/// when the section's class under N and M exceeds 2.
bool Admit_Class(STEEL_PROFILE& profile, const STANDARD_SECTION_FORCES& f, double gamma, int rule_switch,
                 const STEEL_MATERIAL* fire_steel_20, const CHECK_LIST& out)
{
    std::FILE* text = out.header ? out.file : nullptr;
    if (f.N != 0.0 || f.M_y != 0.0 || f.M_z != 0.0) {
        if (fire_steel_20 != nullptr
                ? !Admit_Class_in_Fire(profile, f, gamma, rule_switch, *fire_steel_20, text)
                : Check_Profile_Class_for_Method(&profile, Method_Elastic_Plastic, -f.N, -f.M_y, -f.M_z, gamma,
                                                 rule_switch, 0, text, out.detail) != 0) {
            if (out.header)
                Write_OLI_Text(out.file, "%sNachweis nicht möglich %s\n", OLI_Line_Prefix, Get_Red_Alarm_Mark());
            return false;
        }
    }
    return true;
}

/// A web under shear is admitted when it does not buckle in shear (EN 1993-1-1, 6.2.6(6); EN 1993-1-5, 5.1(2)).
bool Admit_Web(const STEEL_PROFILE& profile, const STANDARD_SECTION_FORCES& f, const SECTION_SHEAR& given,
               const CHECK_LIST& out)
{
    std::FILE* text = out.header ? out.file : nullptr;
    SECTION_SHEAR shear = given;
    shear.V_y = std::fabs(f.V_y) > Small_Force_N;
    shear.V_z = std::fabs(f.V_z) > Small_Force_N;
    shear.Torsion = std::fabs(f.T) > Small_Moment_Nmm;
    return Check_Profile_Web_Shear_Buckling(profile, shear, text, out.detail) == 0;
}

/// An I section is admitted when its class allows the elastic-plastic check and its web does not buckle in shear.
bool Admit_I_Section(STEEL_PROFILE& profile, const STANDARD_SECTION_FORCES& f, double gamma, int rule_switch,
                     const STEEL_MATERIAL* fire_steel_20, const SECTION_SHEAR& shear, const CHECK_LIST& out)
{
    return Admit_Class(profile, f, gamma, rule_switch, fire_steel_20, out) && Admit_Web(profile, f, shear, out);
}

/// Warping torsion (EN 1993-1-1, 6.2.7(7)): left out for tubes and flat bars with a note, refused for the others.
bool Admit_Warping(int type, const STANDARD_SECTION_FORCES& f, const CHECK_LIST& out)
{
    const bool warping = std::fabs(f.M_w) > Small_Moment_Nmm || std::fabs(f.B) > Small_Bimoment_Nmm2;
    if (warping && (type == PROFILE_CHS || type == PROFILE_FLAT)) {
        if (out.header) {
            Write_OLI_Text(out.file,
                           type == PROFILE_CHS
                               ? "%sHohlprofil: Wölbkrafttorsion wird nach EC 3-1-1, %s nicht berücksichtigt.\n"
                               : "%sFlachstahl: Wölbkrafttorsion wird nach EC 3-1-1, %s nicht berücksichtigt.\n",
                           OLI_Line_Prefix, Warping_Clause());
        }
        return true;
    }
    if (f.M_w != 0.0 || f.B != 0.0) {
        if (out.header) {
            Write_OLI_Text(out.file, "%sWölbkrafttorsion: Nachweis nach EC 3-1-1, %s nicht möglich %s\n",
                           OLI_Line_Prefix, Clause(), Get_Red_Alarm_Mark());
        }
        return false;
    }
    return true;
}

} // namespace

int Check_Standard_Section_Resistance(STEEL_PROFILE* profile, double gamma, int rule_switch, int fire_switch,
                                      int check_switch, double N, double M_y, double M_z, double V_y, double V_z,
                                      double T, double M_w, double B, double* U_max, double* U, double* U_ct,
                                      std::FILE* file, int detail, double shear_epsilon,
                                      const STEEL_MATERIAL* steel_by_thickness)
{
    for (double* out : {U_max, U, U_ct}) {
        if (out != nullptr)
            *out = 0.0;
    }
    if (profile == nullptr || gamma <= 0.0)
        return Standard_Not_Applicable;
    STANDARD_RESISTANCE_CHECK c;
    c.Forces = {N, M_y, M_z, V_y, V_z, T, M_w, B};
    Zero_Small_Forces(c.Forces);
    STANDARD_SECTION_FORCES& f = c.Forces;
    const CHECK_LIST out{file, detail, file != nullptr && detail >= 1};

    if (check_switch != 0 && All_Zero(f)) {
        if (out.header) {
            Write_OLI_Text(file, "%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n", OLI_Line_Prefix,
                           Get_Purple_Alarm_Mark());
        }
        return Standard_Checked;
    }
    if (const char* refusal = Refusal_of(*profile)) {
        Write_Refusal(file, detail, refusal, profile->kind != PROFILE_EDITOR);
        return Standard_Not_Applicable;
    }
    const int type = profile->type;
    if (check_switch != 0 && U_ct != nullptr && type != PROFILE_FLAT)
        Check_Plate_Slenderness(*profile, f, gamma, rule_switch, fire_switch, out, U_max, U_ct);
    if (type == PROFILE_CHS)
        Take_Tube_Resultants(f, out);
    c.Type = type;
    if (out.header)
        Write_Standard_Section_Header(file, c);
    SECTION_SHEAR shear;
    shear.Epsilon = shear_epsilon;
    shear.Steel_by_Thickness = steel_by_thickness;
    // In fire the class takes the steel at 20 °C (EN 1993-1-2, 4.2.2); null: the profile's own steel.
    const STEEL_MATERIAL* fire_steel_20 = fire_switch != 0 ? steel_by_thickness : nullptr;
    if (Is_I_Family(type) && !Admit_I_Section(*profile, f, gamma, rule_switch, fire_steel_20, shear, out))
        return Standard_Not_Applicable;
    // Hollow sections as well: a slender wall has no plastic resistance.
    if ((type == PROFILE_RHS || type == PROFILE_CHS) &&
        !Admit_Class(*profile, f, gamma, rule_switch, fire_steel_20, out))
        return Standard_Not_Applicable;
    // The two webs of a rectangular hollow section buckle in shear as those of an I section do.
    if (type == PROFILE_RHS && !Admit_Web(*profile, f, shear, out))
        return Standard_Not_Applicable;
    if (!Admit_Warping(type, f, out))
        return Standard_Not_Applicable;

    Fill_Plastic_Resistances(*profile, gamma, c);
    if (c.f_y <= 0.0)
        return Standard_Not_Applicable; // no yield strength: no resistance to check against
    if (out.header)
        Write_Standard_Section_Resistances(file, c, fire_switch);
    if (check_switch == 0)
        return Standard_Checked;

    Calc_Standard_Section_Utilisation(c, *profile);
    Write_Standard_Section_Chain(file, c, detail);
    if (U != nullptr)
        *U = c.U;
    if (U_max != nullptr)
        *U_max = std::max(*U_max, c.U);
    return Standard_Checked;
}
