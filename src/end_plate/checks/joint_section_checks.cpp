#include "end_plate/checks/joint_section_checks.h"
#include "end_plate/checks/joint_section_steps.h"

#include "end_plate/checks/check_sections.h"
#include "end_plate/checks/single_bolt_checks.h"
#include "end_plate/model/end_plate.h"
#include "fire/steel_heating.h"
#include "report/text/paragraph_writer.h"
#include "report/text/point_group_forces.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "sections/checks/cross_section_check.h"
#include "sections/checks/section_class_check.h"
#include "sections/checks/standard_resistance.h"
#include "sections/profiles/current_section.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/steel_profile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

/// N to kN and N·mm to kNm for the checks that take those units.
constexpr double Kilo = 0.001;
constexpr double Kilonewton_Metre = 1e-6;
/// The c/t limits in the fire situation take 0.85 ε (EN 1993-1-2, 4.2.2).
constexpr double Fire_Epsilon_Factor = 0.85;

/// The ε of the webs' shear buckling limit 72ε/η (EN 1993-1-5, 5.1(2)): in fire the classification's 0.85
/// (235/f_y)^0.5 with f_y at 20 °C (EN 1993-1-2, 4.2.2), the one ε the list prints; 0 otherwise, where the section
/// checks take that of the beam's steel.
double Shear_Buckling_Epsilon(const END_PLATE& joint)
{
    if (joint.Design_Situation == SITUATION_PERSISTENT) {
        return 0.0;
    }
    return Fire_Epsilon_Factor * Calc_Epsilon(joint.Profile.steel.Fy, joint.Profile.steel.E, nullptr);
}

/// The steel whose thickness ranges give each plate of the beam its f_y for ε: in fire the steel at 20 °C
/// (EN 1993-1-2, 4.2.2), as the beam then carries the steel at temperature; null otherwise (the beam's own).
const STEEL_MATERIAL* Steel_by_Thickness(const END_PLATE& joint)
{
    return joint.Design_Situation == SITUATION_PERSISTENT ? nullptr : &joint.Profile.steel;
}

/// A joint temperature typed above the member's: the beam's section next to the plate is at the joint's temperature,
/// and is checked there. (D.3 lets the joint be cooler than the member, never the section beside it hotter.)
bool Section_at_Joint_Temperature(const END_PLATE& joint)
{
    constexpr double Temperature_Tolerance = 0.05; // °C: the list prints one decimal
    return joint.Design_Situation != SITUATION_PERSISTENT &&
           joint.Joint_Temperature > joint.Fire.steel_temperature + Temperature_Tolerance;
}

/// The steel of the beam's section in fire: the member's at its temperature, or at the joint's where that is hotter.
STEEL_MATERIAL Section_Steel_in_Fire(const END_PLATE& joint)
{
    if (!Section_at_Joint_Temperature(joint)) {
        return joint.Fire.steel_at_temperature;
    }
    return Calc_Steel_Terms_at(joint.Fire, joint.Joint_Temperature).heating.profile.steel;
}

/// The beam as the section checks see it: in the fire situation with the steel of the section at its temperature.
/// Prepared once and reused while neither the profile nor the fire data change (the checks of many combinations
/// then do not rebuild it).
const STEEL_PROFILE& Prepared_Beam(const END_PLATE& joint)
{
    static STEEL_PROFILE source, prepared;
    static int fire = -1;
    static STEEL_MATERIAL fire_steel;
    const int is_fire = joint.Design_Situation != SITUATION_PERSISTENT ? 1 : 0;
    const STEEL_MATERIAL section_steel = is_fire != 0 ? Section_Steel_in_Fire(joint) : joint.Fire.steel_at_temperature;
    const bool same = fire == is_fire && Compare_Profiles(&source, &joint.Profile) != 0 &&
                      (is_fire == 0 || Compare_Steel_Materials(&fire_steel, &section_steel) != 0);
    if (!same) {
        Copy_Profile(&joint.Profile, &source);
        Copy_Profile(&joint.Profile, &prepared);
        Copy_Steel_Material(&section_steel, &fire_steel);
        fire = is_fire;
        if (is_fire != 0) {
            Copy_Steel_Material(&section_steel, &prepared.steel);
            prepared.steel.User_Values = 1;
            Check_Steel_Material(&prepared.steel, Get_Max_Profile_Thickness(&prepared), nullptr, 0, "");
        }
    }
    return prepared;
}

/// Why the section check could not be made: the steel grade, a library name the library does not hold (the check
/// builds the section from the library by its name), or no reason known.
void Write_Not_Checked_Line(const STEEL_PROFILE& beam, int word, std::FILE* list)
{
    if ((word & Cross_Section_Grade_Unsupported) != 0) {
        Write_OLI_Text(list, "%sFür diese Stahlgüte kann der Nachweis nicht geführt werden %s\n", OLI_Line_Prefix,
                       Get_Red_Alarm_Mark());
        return;
    }
    char name[Profile_Name_Size] = {};
    std::memcpy(name, beam.name, sizeof name - 1);
    Trim_Blanks(name);
    if (beam.kind == PROFILE_LIBRARY && Is_Missing_Library_Name(name)) {
        Write_OLI_Text(list,
                       "%sDer Nachweis kann nicht geführt werden: das Profil %s ist nicht in der Profilbibliothek "
                       "enthalten %s\n",
                       OLI_Line_Prefix, name, Get_Red_Alarm_Mark());
        return;
    }
    Write_OLI_Text(list, "%sDer Nachweis kann nicht geführt werden %s\n", OLI_Line_Prefix, Get_Red_Alarm_Mark());
}

/// The general check on the thin-walled section (EN 1993-1-1, 6.2.1 elastic, 6.2.2 to 6.2.10 plastic). A plastic
/// check that cannot be proved (a section above class 2 among them) falls back to the elastic check of the same
/// forces; elastic tells which of the two gave the result.
bool Check_General_Resistance(const END_PLATE& joint, const STEEL_PROFILE& beam, const JOINT_FORCES& f, int method,
                              COMBINATION_RESULT& result, std::FILE* list, int detail, bool& elastic)
{
    CROSS_SECTION_SWITCHES switches;
    switches.gamma_M = joint.Gamma_Plate_Used;
    switches.fire_switch = joint.Design_Situation != SITUATION_PERSISTENT ? 1 : 0;
    switches.shear_epsilon = Shear_Buckling_Epsilon(joint);
    switches.steel_20 = Steel_by_Thickness(joint);
    switches.check_switch = 1;
    const MEMBER_FORCES forces{Kilo * f.N,
                               Kilonewton_Metre * f.M_y,
                               Kilonewton_Metre * f.M_z,
                               Kilo * f.V_y,
                               Kilo * f.V_z,
                               Kilonewton_Metre * f.M_x,
                               0.0,
                               0.0};
    for (;;) {
        switches.method = method;
        STEEL_PROFILE copy;
        Copy_Profile(&beam, &copy);
        double U = 0.0;
        STRESS_CHECK_OUT out;
        out.U_max = &U;
        const int word = Check_Cross_Section_Resistance(&copy, switches, forces, out, list, std::min(detail, 1));
        if ((word & Stress_Word_Checked) == 0) {
            Write_Not_Checked_Line(beam, word, list);
            result.Section = Failed_Utilisation;
            return false;
        }
        if ((word & Stress_Word_Not_Proved) != 0) {
            result.Section = Failed_Utilisation;
            return false;
        }
        if (method == Stress_Method_Elastic || (word & Stress_Word_Plastic_Valid) != 0) {
            elastic = method == Stress_Method_Elastic;
            result.Section = Snap_Utilisation(U);
            return result.Section >= Part_Failure_Threshold;
        }
        Write_OLI_Text(list, "%sDer Querschnitt ist plastisch nicht nachweisbar %s\n", OLI_Line_Prefix,
                       Get_Red_Alarm_Mark());
        if (list != nullptr && detail >= 2) {
            Add_OLI_Vertical_Space(Check_Block_Space);
        }
        method = Stress_Method_Elastic;
    }
}

/// The resistance of the section (EN 1993-1-1, 6.2): the closed formulas of the standard shapes for the plastic
/// check where they apply, else the check on the thin-walled section.
bool Check_Section_Resistance(const END_PLATE& joint, const JOINT_FORCES& f, COMBINATION_RESULT& result,
                              std::FILE* list, int detail, bool& elastic)
{
    elastic = joint.Section_Check_Plastic != 1;
    const int level = std::min(detail, 1);
    const int fire = joint.Design_Situation != SITUATION_PERSISTENT ? 1 : 0;
    const STEEL_PROFILE& beam = Prepared_Beam(joint);
    const bool plastic = joint.Section_Check_Plastic == 1;
    const bool standard = Single_Welds_Enabled > 0 && joint.Section_Check_Plastic > 0 &&
                          (joint.Profile.kind == PROFILE_PARAMETRIC || joint.Profile.kind == PROFILE_LIBRARY);
    if (standard) {
        STEEL_PROFILE copy;
        Copy_Profile(&beam, &copy);
        double U = 0.0;
        const int checked = Check_Standard_Section_Resistance(
            &copy, joint.Gamma_Plate_Used, 0, fire, 1, f.N, f.M_y, f.M_z, f.V_y, f.V_z, f.M_x, 0.0, 0.0, nullptr, &U,
            nullptr, list, level, Shear_Buckling_Epsilon(joint), Steel_by_Thickness(joint));
        if (checked == Standard_Checked) {
            result.Section = Snap_Utilisation(U);
            return result.Section >= Part_Failure_Threshold;
        }
        Write_OLI_Text(list, "%sNachweis mit TSV:\n", OLI_Line_Prefix);
    }
    Invalidate_Section_Cache(); // see Check_Section_c_t
    return Check_General_Resistance(joint, beam, f, plastic ? Stress_Method_Extended : Stress_Method_Elastic, result,
                                    list, detail, elastic);
}

/// The c/t check (EN 1993-1-1, 5.5): class 2 for the plastic, class 3 for the elastic check.
bool Check_Section_c_t(const END_PLATE& joint, const JOINT_FORCES& f, COMBINATION_RESULT& result, std::FILE* list,
                       int detail, bool elastic)
{
    if (list != nullptr && detail >= 2) {
        Add_OLI_Vertical_Space(Check_Block_Space);
    }
    SECTION_CLASS_OPTIONS options;
    options.gamma_M0 = joint.Partial_Factors.Gamma_M0;
    options.fire = joint.Design_Situation != SITUATION_PERSISTENT ? 1 : 0;
    options.fire_factor = options.fire != 0 ? Fire_Epsilon_Factor : 1.0;
    // ε takes f_y at 20 °C (EN 1993-1-2, 4.2.2), the beam the steel at its temperature.
    options.fire_f_y_20 = joint.Profile.steel.Fy;
    options.fire_E_20 = joint.Profile.steel.E;
    options.steel_by_thickness = &joint.Profile.steel;
    options.allowed_class = elastic ? 0 : 1;
    SECTION_FORCES forces;
    forces.N = Kilo * f.N;
    forces.V_y = Kilo * f.V_y;
    forces.V_z = Kilo * f.V_z;
    forces.T_t = Kilonewton_Metre * f.M_x;
    forces.M_y = Kilonewton_Metre * f.M_y;
    forces.M_z = Kilonewton_Metre * f.M_z;
    double U = 0.0;
    // The section values of a profile check rebuild the thin-walled model in place without telling the cache of
    // the current section, which would then hand on another section's model: build it afresh.
    Invalidate_Section_Cache();
    if (Check_Section_Class(&Prepared_Beam(joint), options, forces, &U, list, detail) != 0) {
        result.Section = Failed_Utilisation;
        return false;
    }
    result.Section_c_t = Snap_Utilisation(U);
    return result.Section_c_t >= Part_Failure_Threshold;
}

} // namespace

int Check_Beam_Section_at_Joint(const END_PLATE& joint, const LOAD_COMBINATION& combination, COMBINATION_RESULT& result,
                                std::FILE* list, int detail)
{
    const JOINT_FORCES f = Section_Forces_of(joint, combination);
    if (!Has_Force(f)) {
        if (list != nullptr && detail >= 1) {
            Add_OLI_Vertical_Space(Check_Block_Space);
        }
        return 0;
    }
    Write_Mirrored_Beam_Note(joint, list);
    if (list != nullptr && detail >= 1 && Section_at_Joint_Temperature(joint)) {
        Write_OLI_Text(list,
                       "%sTrägerquerschnitt bei der Anschlusstemperatur ░ = %.1lf °C > T╬\\a╬r = %.1lf °C: "
                       "f╬\\y,░╬r = %.2lf N/mm²\n",
                       OLI_Line_Prefix, joint.Joint_Temperature, joint.Fire.steel_temperature,
                       Prepared_Beam(joint).steel.Fy);
    }
    bool elastic = true;
    bool ok = Check_Section_Resistance(joint, f, result, list, detail, elastic);
    ok = Check_Section_c_t(joint, f, result, list, detail, elastic) && ok;
    if (list != nullptr && detail >= 1) {
        Add_OLI_Vertical_Space(Check_Block_Space);
    }
    return ok ? 0 : 1;
}
