#include "end_plate/checks/joint_section_checks.h"

#include "connections/weld_lines/weld_line_check.h"
#include "end_plate/checks/check_sections.h"
#include "end_plate/checks/single_bolt_checks.h"
#include "end_plate/model/end_plate.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "sections/checks/cross_section_check.h"
#include "sections/checks/section_class_check.h"
#include "sections/checks/standard_resistance.h"
#include "sections/profiles/current_section.h"
#include "sections/profiles/steel_profile.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Negligible = 0.001;
/// N to kN and N·mm to kNm for the checks that take those units.
constexpr double Kilo = 0.001;
constexpr double Kilonewton_Metre = 1e-6;
/// The c/t limits in the fire situation take 0.85 ε (EN 1993-1-2, 4.2.2).
constexpr double Fire_Epsilon_Factor = 0.85;
/// A weld check that ran and reported more than this is overloaded, not impossible.
constexpr double Weld_Overload = 1.0 - 0.001;
/// Slots of the further weld numbers and of the fillets, zeroed for single welds and neglected short welds.
constexpr int First_Extra_Slot = 8;

/// The six forces of the combination (N, N·mm); in the fire situation the moments times κ1·κ2 when below 1.
struct JOINT_FORCES
{
    double N = 0.0, V_z = 0.0, M_y = 0.0, V_y = 0.0, M_z = 0.0, M_x = 0.0;
};

JOINT_FORCES Forces_of(const END_PLATE& joint, const LOAD_COMBINATION& c)
{
    JOINT_FORCES f{c.N, c.V_z, c.M_y, c.V_y, c.M_z, c.M_x};
    if (joint.Design_Situation != SITUATION_PERSISTENT) {
        const double kappa = joint.Fire.kappa_1 * joint.Fire.kappa_2;
        if (kappa < 1.0) {
            f.M_y *= kappa;
            f.M_z *= kappa;
        }
    }
    return f;
}

bool Has_Force(const JOINT_FORCES& f)
{
    for (const double x : {f.N, f.V_z, f.M_y, f.V_y, f.M_z, f.M_x}) {
        if (std::fabs(x) > Negligible) {
            return true;
        }
    }
    return false;
}

void Scale_Strengths(STEEL_MATERIAL& m, double k)
{
    m.Fy_Range1 *= k;
    m.Fu_Range1 *= k;
    m.Fy_Range2 *= k;
    m.Fu_Range2 *= k;
    m.Fy_Range3 *= k;
    m.Fu_Range3 *= k;
    m.User_Values = 1;
}

/// The beam as the section checks see it: in the fire situation with the steel of the member at its temperature.
/// Prepared once and reused while neither the profile nor the fire data change (the checks of many combinations
/// then do not rebuild it).
const STEEL_PROFILE& Prepared_Beam(const END_PLATE& joint)
{
    static STEEL_PROFILE source, prepared;
    static int fire = -1;
    static STEEL_MATERIAL fire_steel;
    const int is_fire = joint.Design_Situation != SITUATION_PERSISTENT ? 1 : 0;
    const bool same = fire == is_fire && Compare_Profiles(&source, &joint.Profile) != 0 &&
                      (is_fire == 0 || Compare_Steel_Materials(&fire_steel, &joint.Fire.steel_at_temperature) != 0);
    if (!same) {
        Copy_Profile(&joint.Profile, &source);
        Copy_Profile(&joint.Profile, &prepared);
        Copy_Steel_Material(&joint.Fire.steel_at_temperature, &fire_steel);
        fire = is_fire;
        if (is_fire != 0) {
            Copy_Steel_Material(&joint.Fire.steel_at_temperature, &prepared.steel);
            prepared.steel.User_Values = 1;
            Check_Steel_Material(&prepared.steel, Get_Max_Profile_Thickness(&prepared), nullptr, 0, "");
        }
    }
    return prepared;
}

/// The general check on the thin-walled section (EN 1993-1-1, 6.2.1 elastic, 6.2.2 to 6.2.10 plastic). A plastic
/// check that cannot be proved falls back to the elastic check of the same forces.
bool Check_General_Resistance(const END_PLATE& joint, const STEEL_PROFILE& beam, const JOINT_FORCES& f, int method,
                              COMBINATION_RESULT& result, std::FILE* list, int detail)
{
    CROSS_SECTION_SWITCHES switches;
    switches.gamma_M = joint.Gamma_Plate_Used;
    switches.fire_switch = joint.Design_Situation != SITUATION_PERSISTENT ? 1 : 0;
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
            Write_OLI_Text(list,
                           (word & Cross_Section_Grade_Unsupported) != 0
                               ? "%sFür diese Stahlgüte kann der Nachweis nicht geführt werden %s\n"
                               : "%sDer Nachweis kann nicht geführt werden %s\n",
                           OLI_Line_Prefix, Get_Red_Alarm_Mark());
            result.Section = Failed_Utilisation;
            return false;
        }
        if ((word & Stress_Word_Not_Proved) != 0) {
            result.Section = Failed_Utilisation;
            return false;
        }
        if (method == Stress_Method_Elastic || (word & Stress_Word_Plastic_Valid) != 0) {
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
                              std::FILE* list, int detail)
{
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
        const int checked =
            Check_Standard_Section_Resistance(&copy, joint.Gamma_Plate_Used, 0, fire, 1, f.N, f.M_y, f.M_z, f.V_y,
                                              f.V_z, f.M_x, 0.0, 0.0, nullptr, &U, nullptr, list, level);
        if (checked == Standard_Checked) {
            result.Section = Snap_Utilisation(U);
            return result.Section >= Part_Failure_Threshold;
        }
        Write_OLI_Text(list, "%sNachweis mit TSV:\n", OLI_Line_Prefix);
    }
    Invalidate_Section_Cache(); // see Check_Section_c_t
    return Check_General_Resistance(joint, beam, f, plastic ? Stress_Method_Extended : Stress_Method_Elastic, result,
                                    list, detail);
}

/// The c/t check (EN 1993-1-1, 5.5): class 2 for the plastic, class 3 for the elastic check.
bool Check_Section_c_t(const END_PLATE& joint, const JOINT_FORCES& f, COMBINATION_RESULT& result, std::FILE* list,
                       int detail)
{
    if (list != nullptr && detail >= 2) {
        Add_OLI_Vertical_Space(Check_Block_Space);
    }
    SECTION_CLASS_OPTIONS options;
    options.gamma_M0 = joint.Partial_Factors.Gamma_M0;
    options.fire = joint.Design_Situation != SITUATION_PERSISTENT ? 1 : 0;
    options.fire_factor = options.fire != 0 ? Fire_Epsilon_Factor : 1.0;
    options.allowed_class = joint.Section_Check_Plastic == 1 ? 1 : 0;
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

/// Throats of butt welds through the wall, by profile type, from the dimensions h, t_w, b_o, t_fo, b_u, t_fu.
void Set_Through_Weld_Throats(const STEEL_PROFILE& p, double a[Weld_Slot_Count])
{
    const double half_web = 0.5 * p.t_w, half_top = 0.5 * p.t_fo, half_bottom = 0.5 * p.t_fu;
    switch (p.type) {
    case PROFILE_FLAT:
        // Through the bar's thickness on every face (the long faces too, not half the bar's height).
        a[0] = a[1] = a[2] = a[3] = 0.5 * std::min(p.h, p.t_w);
        break;
    case PROFILE_ROUND_BAR:
        a[0] = 0.5 * p.h;
        break;
    case PROFILE_ANGLE:
        a[0] = a[1] = half_top;
        a[2] = a[6] = half_web;
        break;
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W:
        a[0] = a[1] = a[5] = half_top;
        a[2] = a[6] = half_web;
        a[3] = a[4] = a[7] = half_bottom;
        break;
    case PROFILE_C:
    case PROFILE_U:
    case PROFILE_Z:
        a[0] = a[1] = a[3] = a[4] = half_top;
        a[2] = a[6] = half_web;
        break;
    case PROFILE_RHS:
        a[0] = a[3] = p.t_fo;
        a[1] = a[2] = p.t_w;
        break;
    case PROFILE_CHS:
        a[0] = p.t_w;
        break;
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        a[0] = a[1] = a[5] = half_top;
        a[2] = a[6] = half_web;
        break;
    default:
        break;
    }
}

/// Slots that a profile type enters, and the further weld-number slots that get no throat or length.
struct SLOT_TABLE
{
    int lines[8];
    int line_count;
    int extra_first, extra_last; // -1 for none
};

SLOT_TABLE Slots_of(int type)
{
    switch (type) {
    case PROFILE_FLAT:
    case PROFILE_RHS:
        return {{0, 1, 2, 3}, 4, -1, -1};
    case PROFILE_ROUND_BAR:
    case PROFILE_CHS:
        return {{0}, 1, -1, -1};
    case PROFILE_ANGLE:
        return {{0, 1, 2, 6}, 4, 8, 9};
    case PROFILE_C:
    case PROFILE_U:
    case PROFILE_Z:
        return {{0, 1, 2, 3, 4, 6}, 6, 8, 9};
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W:
        return {{0, 1, 2, 3, 4, 5, 6, 7}, 8, 8, 11};
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        return {{0, 1, 2, 5, 6}, 5, 8, 10};
    default:
        return {{}, 0, -1, -1};
    }
}

void Enter_Weld_Lines(const END_PLATE& joint, WELD_LINE_CHECK& rec)
{
    const STEEL_PROFILE& p = joint.Profile;
    if (p.kind == PROFILE_EDITOR) {
        if (rec.weld_kind == WELD_BUTT && rec.full_penetration == 0) {
            rec.weld_kind = WELD_FILLET;
        }
        if (rec.weld_kind == WELD_FILLET) {
            rec.full_penetration = 0;
        }
        rec.throat[0] = joint.Weld.Throat;
        rec.directional_method = 0;
        return;
    }
    double lengths[Weld_Slot_Count] = {}, throats[Weld_Slot_Count] = {};
    int numbers[Weld_Slot_Count] = {};
    const int n = Setup_Profile_Weld_Lines(&p, lengths, numbers);
    for (int i = 0; i < std::clamp(n, 0, Weld_Slot_Count); ++i) {
        if (joint.Weld_Layout != WELD_ALL_ROUND) {
            const int w = numbers[i];
            throats[i] = w >= 1 && w <= Max_Single_Welds ? joint.Single_Weld_A[w - 1] : 0.0;
        } else {
            throats[i] = joint.Weld.Throat;
        }
    }
    if (joint.Weld_Layout == WELD_ALL_ROUND && joint.Weld.Kind == WELD_BUTT && joint.Weld.Full_Penetration != 0) {
        Set_Through_Weld_Throats(p, throats);
    }
    const SLOT_TABLE table = Slots_of(p.type);
    for (int k = 0; k < table.line_count; ++k) {
        const int slot = table.lines[k];
        rec.throat[slot] = throats[slot];
        rec.length[slot] = lengths[slot];
        rec.number[slot] = numbers[slot];
    }
    for (int slot = table.extra_first; slot >= 0 && slot <= table.extra_last; ++slot) {
        rec.number[slot] = numbers[slot];
        rec.throat[slot] = rec.length[slot] = 0.0;
    }
    if (joint.Weld_Layout != WELD_ALL_ROUND || joint.Neglect_Short_Welds != 0) {
        for (int slot = First_Extra_Slot; slot < Weld_Slot_Count; ++slot) {
            rec.throat[slot] = rec.length[slot] = 0.0;
        }
    }
}

void Set_Up_Weld_Check(const END_PLATE& joint, const JOINT_FORCES& f, WELD_LINE_CHECK& rec)
{
    Init_Weld_Line_Check(&rec);
    rec.gamma_M2 = joint.Gamma_Bolt_Used;
    Copy_Profile(&joint.Profile, &rec.profile);
    Copy_Plate(&joint.Plate, &rec.plate);
    if (joint.Design_Situation != SITUATION_PERSISTENT) {
        // EN 1993-1-2, D.2: the weld strength at the joint's temperature, k_w,θ.
        Scale_Strengths(rec.profile.steel, joint.Weld_Fire_Factor);
        Scale_Strengths(rec.plate.Material, joint.Weld_Fire_Factor);
        Check_Steel_Material(&rec.profile.steel, Get_Max_Profile_Thickness(&rec.profile), nullptr, 0, "");
        Check_Steel_Material(&rec.plate.Material, rec.plate.T, nullptr, 0, "");
    }
    const bool all_round = joint.Weld_Layout == WELD_ALL_ROUND;
    const bool standard_profile = joint.Profile.kind == PROFILE_PARAMETRIC || joint.Profile.kind == PROFILE_LIBRARY;
    rec.opening_angle = 90.0;
    rec.weld_kind = joint.Weld.Kind;
    rec.full_penetration = joint.Weld.Full_Penetration;
    rec.no_end_welds = all_round && standard_profile ? joint.Neglect_Short_Welds : 0;
    rec.all_round = all_round ? 1 : 0;
    rec.skip_length_check = all_round || Single_Welds_Enabled <= 0 || joint.Weld_Layout != WELD_SINGLE_FILLETS ? 1 : 0;
    if (EC3_NAD_Version != 0 && joint.Weld.Use_Filler_Metal != 0) {
        rec.filler_strength = Get_Filler_Metal_Strength(joint.Weld.Filler_Strength_Given, joint.Weld.Filler_Metal,
                                                        joint.Weld.Filler_Strength);
    }
    rec.contact_share = joint.Contact_Fraction;
    rec.check_mode = Weld_Check_Full;
    rec.directional_method = joint.Weld_Check_Simplified == 0 ? 1 : 0;
    rec.N = f.N;
    rec.M_y = f.M_y;
    rec.M_z = f.M_z;
    rec.V_y = f.V_y;
    rec.V_z = f.V_z;
    rec.M_x = f.M_x;
    Enter_Weld_Lines(joint, rec);
}

} // namespace

int Check_Beam_Section_at_Joint(const END_PLATE& joint, const LOAD_COMBINATION& combination, COMBINATION_RESULT& result,
                                std::FILE* list, int detail)
{
    const JOINT_FORCES f = Forces_of(joint, combination);
    if (!Has_Force(f)) {
        if (list != nullptr && detail >= 1) {
            Add_OLI_Vertical_Space(Check_Block_Space);
        }
        return 0;
    }
    bool ok = Check_Section_Resistance(joint, f, result, list, detail);
    ok = Check_Section_c_t(joint, f, result, list, detail) && ok;
    if (list != nullptr && detail >= 1) {
        Add_OLI_Vertical_Space(Check_Block_Space);
    }
    return ok ? 0 : 1;
}

int Check_Welds_at_Joint(const END_PLATE& joint, const LOAD_COMBINATION& combination, COMBINATION_RESULT& result,
                         std::FILE* list, int full_detail)
{
    const JOINT_FORCES f = Forces_of(joint, combination);
    static WELD_LINE_CHECK rec; // large; one check at a time
    Set_Up_Weld_Check(joint, f, rec);
    const OLI_PROPS& print = joint.Print_Options;
    const int checked =
        Check_Weld_Line_Section(&rec, list, full_detail, print.extra_info, print.sketches, print.intermediate_results);
    if (checked == 0 || rec.U_max > Weld_Overload) {
        result.Welds = rec.U_max;
        return 0;
    }
    // The check could not be made (no weld line, a constructive rule, the distribution): never a utilisation of 0.
    result.Welds = Failed_Utilisation;
    return checked;
}
