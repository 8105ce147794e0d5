// The cross-section check driver: admission by method and profile, the closed form of flat and round bars, and
// the thin-walled path with the grade confirmation and the class check.

#include "sections/checks/cross_section_check.h"

#include <cmath>
#include <initializer_list>

#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "sections/checks/section_class_check.h"
#include "sections/checks/web_shear_buckling.h"
#include "sections/profiles/profile_section.h"
#include "sections/profiles/profile_section_values.h"
#include "sections/profiles/steel_profile.h"
#include "standards/materials/aluminium_grades.h"
#include "standards/materials/steel_grade_library.h"
#include "standards/materials/steel_grades.h"

namespace {

constexpr double Force_Noise = 0.01;    // kN
constexpr double Moment_Noise = 0.0001; // kNm
constexpr double Bimoment_Noise = 1e-6; // kNm²
constexpr double No_Force = 0.001;
constexpr double Grade_Tolerance = 1.0; // N/mm² between the profile's f_y and the grade table's
constexpr double Class_Check_Failed = -0.1;
constexpr double Class_Limit_Met = 1.0; // a c/t utilisation up to this meets the class (as the class check judges it)
constexpr double Report_Space = 0.3;    // cm

enum ADMISSION : int
{
    Admit_Thin_Walled,
    Admit_Thin_Walled_Warping_Note,
    Admit_Closed_Form,
    Refuse_Editor,
    Refuse_Plastic,
};

double Without_Noise(double v, double noise)
{
    return std::fabs(v) < noise ? 0.0 : v;
}

MEMBER_FORCES Remove_Noise(const MEMBER_FORCES& f)
{
    return MEMBER_FORCES{Without_Noise(f.N, Force_Noise),    Without_Noise(f.M_y, Moment_Noise),
                         Without_Noise(f.M_z, Moment_Noise), Without_Noise(f.V_y, Force_Noise),
                         Without_Noise(f.V_z, Force_Noise),  Without_Noise(f.T, Moment_Noise),
                         Without_Noise(f.M_w, Moment_Noise), Without_Noise(f.B, Bimoment_Noise)};
}

bool All_Zero(const MEMBER_FORCES& f)
{
    for (double v : {f.N, f.M_y, f.M_z, f.V_y, f.V_z, f.T, f.M_w, f.B}) {
        if (std::fabs(v) >= No_Force)
            return false;
    }
    return true;
}

/// Which path the method takes for the profile (flat and round bars, hollow sections and editor sections apart).
ADMISSION Admit(const STEEL_PROFILE& p, int method)
{
    if (p.kind == PROFILE_EDITOR)
        return method == Stress_Method_Partial_Forces ? Refuse_Editor : Admit_Thin_Walled;
    const bool bar = p.type == PROFILE_FLAT || p.type == PROFILE_ROUND_BAR;
    if (method == Stress_Method_Elastic) {
        if (bar)
            return Admit_Closed_Form;
        return p.type == PROFILE_CHS ? Admit_Thin_Walled_Warping_Note : Admit_Thin_Walled;
    }
    if (method == Stress_Method_Partial_Forces) {
        return p.type == PROFILE_FLAT || p.type == PROFILE_ROUND_BAR || p.type == PROFILE_CHS || p.type == PROFILE_RHS
                   ? Refuse_Plastic
                   : Admit_Thin_Walled;
    }
    if (bar && !(method == Stress_Method_Extended && p.type == PROFILE_FLAT))
        return Refuse_Plastic;
    return p.type == PROFILE_CHS || p.type == PROFILE_FLAT ? Admit_Thin_Walled_Warping_Note : Admit_Thin_Walled;
}

void Set(double* p, double v)
{
    if (p != nullptr)
        *p = v;
}

int Check_Closed_Form(STEEL_PROFILE* profile, const CROSS_SECTION_SWITCHES& s, const MEMBER_FORCES& f,
                      const STRESS_CHECK_OUT& out, std::FILE* list, int detail)
{
    BAR_STRESS_RESULT r;
    const int word = Check_Bar_Section_Stresses(profile, s.gamma_M, s.rule_switch, s.fire_switch, s.check_switch, f,
                                                out.U_ct != nullptr, &r, list, detail);
    Set(out.sigma_max, r.Sigma_max);
    Set(out.sigma_min, r.Sigma_min);
    Set(out.tau_max, r.Tau);
    Set(out.sigma_v, r.Sigma_v);
    Set(out.M_pl_N_Q, 0.0);
    Set(out.U_sigma, r.U);
    Set(out.U_ct, r.U_ct);
    Set(out.U_max, std::fmax(std::fmax(r.U, r.U_ct), 0.0));
    return word;
}

/// The f_y of the grade table for the material code; the section library checks with that value.
double Reference_Strength(const STEEL_PROFILE& p)
{
    const int code = Get_Section_Material_Code(&p.steel);
    if (p.steel.Kind == MATERIAL_STEEL)
        return Get_Steel_Grade_fy(code, Get_Max_Profile_Thickness(&p));
    return Get_Aluminium_Grade_f0(code);
}

/// Whether the grade list in force values the profile's steel at its thickest plate, and the section library's row
/// of the grade holds another f_y there: the later edition's list gives S355 above 40 mm 325 N/mm², the library's row
/// 335 N/mm² (EN 10025). The section library would check with its own value; the list's is the one in force.
bool List_Differs_from_Library(const STEEL_PROFILE& p)
{
    const STEEL_MATERIAL& steel = p.steel;
    if (steel.Kind != MATERIAL_STEEL || steel.User_Values != 0)
        return false;
    const double f_y_list = Get_Steel_List_Fy(0, steel.Grade_Index, 0.0, Get_Max_Profile_Thickness(&p));
    return f_y_list > 0.0 && std::fabs(f_y_list - steel.Fy) <= Grade_Tolerance &&
           std::fabs(Reference_Strength(p) - steel.Fy) > Grade_Tolerance;
}

/// In fire, ε takes f_y at 20 °C (EN 1993-1-2, 4.2.2), each part that of its thickness range, while the profile
/// carries the steel at its temperature.
void Take_Steel_at_20(const CROSS_SECTION_SWITCHES& s, SECTION_CLASS_OPTIONS& options)
{
    if (s.fire_switch == 0 || s.steel_20 == nullptr)
        return;
    options.fire_f_y_20 = s.steel_20->Fy;
    options.fire_E_20 = s.steel_20->E;
    options.steel_by_thickness = s.steel_20;
}

} // namespace

int Get_Section_Class_under(const STEEL_PROFILE& profile, const CROSS_SECTION_SWITCHES& s, const MEMBER_FORCES& f)
{
    SECTION_CLASS_OPTIONS options;
    options.gamma_M0 = s.gamma_M;
    options.no_stress_rule = s.rule_switch;
    options.fire = s.fire_switch; // EN 1993-1-2, 4.2.2: 0.85 ε
    Take_Steel_at_20(s, options);
    const SECTION_FORCES forces{f.N, f.V_y, f.V_z, f.T, f.M_y, f.M_z, f.M_w, f.B};
    double U_2 = 0.0, U_3 = 0.0;
    options.allowed_class = 1;
    if (Check_Section_Class(&profile, options, forces, &U_2, nullptr, 0) != 0)
        return 0;
    if (U_2 <= Class_Limit_Met)
        return 2;
    options.allowed_class = 0;
    Check_Section_Class(&profile, options, forces, &U_3, nullptr, 0);
    return U_3 <= Class_Limit_Met ? 3 : 4;
}

namespace {

int Check_Thin_Walled(STEEL_PROFILE* profile, const CROSS_SECTION_SWITCHES& s, const MEMBER_FORCES& f,
                      const STRESS_CHECK_OUT& out, std::FILE* list, int detail)
{
    STEEL_MATERIAL& steel = profile->steel;
    if ((EC3_NAD_Version != 0 && Is_High_Strength_Steel(Grade_Yield_Strength(steel)) != 0 && steel.User_Values == 0) ||
        List_Differs_from_Library(*profile)) {
        // The high-strength rule takes the profile's own strengths for its thickest plate, not the grade table's;
        // so does a grade that the list in force values otherwise than the section library. Every plate then takes
        // the f_y of the thickest, which is on the safe side for the thinner ones.
        Check_Steel_Material(&steel, Get_Max_Profile_Thickness(profile), nullptr, 0, nullptr);
        steel.User_Values = 1;
    }
    const SECTION_DESCRIPTOR* descriptor =
        Build_Section_from_Profile(profile, s.method == Stress_Method_Elastic ? 1 : 0, 0);
    if (descriptor == nullptr)
        return 0;
    if (std::fabs(Reference_Strength(*profile) - steel.Fy) > Grade_Tolerance)
        return Cross_Section_Grade_Unsupported;
    STRESS_CHECK_OPTIONS options;
    options.Method = s.method;
    const int material = steel.Kind == MATERIAL_STEEL ? Stress_Material_Steel : Stress_Material_Aluminium;
    int word = Check_VIRE_Section_Stresses(material, descriptor, options, s.gamma_M, s.check_switch,
                                           profile->type == PROFILE_CHS ? 1 : 0, f, out, list, detail);
    // An editor section under plastic limit stresses counts as verified by what was checked, elastic or
    // plastic; a check that did not run is never marked valid, so the caller falls back to the elastic method.
    if (s.method == Stress_Method_Limit_Stresses && profile->kind == PROFILE_EDITOR &&
        (word & Stress_Word_Checked) != 0)
        word |= Stress_Word_Plastic_Valid;
    if (out.U_ct == nullptr)
        return word;
    if (list != nullptr && detail >= 2)
        Add_OLI_Vertical_Space(Report_Space);
    SECTION_CLASS_OPTIONS class_options;
    class_options.gamma_M0 = s.gamma_M;
    class_options.no_stress_rule = s.rule_switch;
    class_options.allowed_class = s.method;
    class_options.fire = s.fire_switch;
    Take_Steel_at_20(s, class_options);
    const SECTION_FORCES forces{f.N, f.V_y, f.V_z, f.T, f.M_y, f.M_z, f.M_w, f.B};
    if (Check_Section_Class(profile, class_options, forces, out.U_ct, list, detail) != 0 ||
        *out.U_ct < Class_Check_Failed) {
        word |= Stress_Word_Not_Proved;
    } else if (out.U_max != nullptr) {
        *out.U_max = std::fmax(*out.U_max, *out.U_ct);
    }
    return word;
}

/// The shear that the web's slenderness is judged under.
SECTION_SHEAR Shear_of(const MEMBER_FORCES& f, const CROSS_SECTION_SWITCHES& s)
{
    SECTION_SHEAR shear;
    shear.Epsilon = s.shear_epsilon;
    shear.Steel_by_Thickness = s.steel_20;
    shear.V_y = std::fabs(f.V_y) > No_Force;
    shear.V_z = std::fabs(f.V_z) > No_Force;
    shear.Torsion = std::fabs(f.T) > No_Force;
    return shear;
}

/// EN 1993-1-1, 6.2.7(7): the warping of hollow sections and bars is left out, with a note.
bool Warping_Left_Out(ADMISSION admission)
{
    return admission == Admit_Thin_Walled_Warping_Note || admission == Admit_Closed_Form;
}

CROSS_SECTION_ROAD Road_of(ADMISSION admission)
{
    switch (admission) {
    case Refuse_Editor:
        return CROSS_SECTION_REFUSED_EDITOR;
    case Refuse_Plastic:
        return CROSS_SECTION_REFUSED_PLASTIC;
    case Admit_Closed_Form:
        return CROSS_SECTION_CLOSED_FORM;
    default:
        return CROSS_SECTION_THIN_WALLED;
    }
}

const char* Warping_Shape_Name(const STEEL_PROFILE& p)
{
    return p.type == PROFILE_CHS ? "Hohlprofil" : (p.type == PROFILE_FLAT ? "Flachstahl" : "Rundstahl");
}

} // namespace

CROSS_SECTION_FINDINGS Find_Cross_Section_Road(const STEEL_PROFILE& profile, const CROSS_SECTION_SWITCHES& switches,
                                               const MEMBER_FORCES& given)
{
    CROSS_SECTION_FINDINGS found;
    found.Forces = Remove_Noise(given);
    MEMBER_FORCES& f = found.Forces;
    if (switches.check_switch != 0 && All_Zero(f)) {
        found.Road = CROSS_SECTION_FORCES_ZERO;
        return found;
    }
    const ADMISSION admission = Admit(profile, switches.method);
    found.Road = Road_of(admission);
    if (found.Road == CROSS_SECTION_REFUSED_EDITOR || found.Road == CROSS_SECTION_REFUSED_PLASTIC)
        return found;
    if (Warping_Left_Out(admission) && (f.M_w != 0.0 || f.B != 0.0)) {
        found.Warping_Dropped = true;
        f.M_w = 0.0;
        f.B = 0.0;
    }
    if (found.Road == CROSS_SECTION_CLOSED_FORM)
        return found;
    // EN 1993-1-5, 5.1(2): a web with h_w/t_w > 72ε/η under shear needs the shear buckling resistance of 5.2 and
    // 5.3, which no method here computes; whatever its stresses, such a section is not proved, on every method.
    if (Check_Profile_Web_Shear_Buckling(profile, Shear_of(f, switches), nullptr, 0) != 0) {
        found.Road = CROSS_SECTION_WEB_NOT_PROVED;
        return found;
    }
    if (switches.method != Stress_Method_Elastic) {
        // Checked, but not plastically: the caller proves the section elastically (class 3) or not at all.
        found.Section_Class = Get_Section_Class_under(profile, switches, f);
        if (found.Section_Class > 2)
            found.Road = CROSS_SECTION_CLASS_ABOVE_2;
    }
    return found;
}

void Write_Cross_Section_Road(const CROSS_SECTION_FINDINGS& found, const STEEL_PROFILE& profile,
                              const CROSS_SECTION_SWITCHES& switches, std::FILE* list, int detail)
{
    if (list == nullptr || detail < 1)
        return;
    switch (found.Road) {
    case CROSS_SECTION_FORCES_ZERO:
        Write_OLI_Text(list, "%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n", OLI_Line_Prefix,
                       Get_Purple_Alarm_Mark());
        return;
    case CROSS_SECTION_REFUSED_EDITOR:
        Write_OLI_Text(list, "%sK7-PRYM-Profil: Nachweis nicht möglich %s\n", OLI_Line_Prefix, Get_Red_Alarm_Mark());
        return;
    case CROSS_SECTION_REFUSED_PLASTIC:
        Write_OLI_Text(list, "%splastischer Nachweis für dieses Profil nicht möglich %s\n", OLI_Line_Prefix,
                       Get_Red_Alarm_Mark());
        return;
    default:
        break;
    }
    if (found.Warping_Dropped) {
        Write_OLI_Text(list, "%s%s: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht berücksichtigt.\n",
                       OLI_Line_Prefix, Warping_Shape_Name(profile));
    }
    if (found.Road == CROSS_SECTION_WEB_NOT_PROVED) {
        // The web's slenderness, then the refusal.
        Check_Profile_Web_Shear_Buckling(profile, Shear_of(found.Forces, switches), list, detail);
        Write_OLI_Text(list, "%sSchubbeulen des Stegs nach EN 1993-1-5 nicht nachgewiesen: Nachweis nicht möglich %s\n",
                       OLI_Line_Prefix, Get_Red_Alarm_Mark());
    } else if (found.Road == CROSS_SECTION_CLASS_ABOVE_2) {
        Write_OLI_Text(list, "%sQuerschnittsklasse %d > 2: kein plastischer Nachweis %s\n", OLI_Line_Prefix,
                       found.Section_Class, Get_Red_Alarm_Mark());
    }
}

int Check_Cross_Section_Resistance(STEEL_PROFILE* profile, const CROSS_SECTION_SWITCHES& switches,
                                   const MEMBER_FORCES& given, const STRESS_CHECK_OUT& out, std::FILE* list, int detail)
{
    if (profile == nullptr)
        return 0;
    const CROSS_SECTION_FINDINGS found = Find_Cross_Section_Road(*profile, switches, given);
    Write_Cross_Section_Road(found, *profile, switches, list, detail);
    switch (found.Road) {
    case CROSS_SECTION_CLOSED_FORM:
        return Check_Closed_Form(profile, switches, found.Forces, out, list, detail);
    case CROSS_SECTION_WEB_NOT_PROVED:
        return Stress_Word_Checked | Stress_Word_Not_Proved;
    case CROSS_SECTION_CLASS_ABOVE_2:
        return Stress_Word_Checked;
    case CROSS_SECTION_THIN_WALLED: {
        const int user_values = profile->steel.User_Values;
        const int word = Check_Thin_Walled(profile, switches, found.Forces, out, list, detail);
        profile->steel.User_Values = user_values;
        return word;
    }
    default:
        return 0;
    }
}
