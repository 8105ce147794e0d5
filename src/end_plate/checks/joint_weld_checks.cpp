#include "end_plate/checks/joint_section_checks.h"
#include "end_plate/checks/joint_section_steps.h"

#include "connections/weld_lines/weld_line_check.h"
#include "end_plate/checks/single_bolt_checks.h"
#include "end_plate/model/end_plate.h"
#include "report/text/text_records.h"
#include "sections/profiles/steel_profile.h"
#include "standards/materials/steel_material.h"

#include <algorithm>

namespace {

/// A weld check that ran and reported more than this is overloaded, not impossible.
constexpr double Weld_Overload = 1.0 - 0.001;
/// Slots of the further weld numbers and of the fillets, zeroed for single welds and neglected short welds.
constexpr int First_Extra_Slot = 8;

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

/// A partial-penetration butt weld reaches into its plate element from the face it lies on (EN 1993-1-8, 4.7.2):
/// where both faces of the element are welded, the two penetrations meet at most in its middle, each t/2 deep, and
/// there the weld reaches through and resists as the plate. A throat typed deeper would count weld metal that the
/// element cannot hold (5.35 mm on each face of a 7.1 mm web is 10.7 mm of throat in it): it is taken as t/2. A
/// face welded alone keeps its throat; the constructive check bounds it by t - Δt.
void Limit_Partial_Butt_Throats(const STEEL_PROFILE& p, double a[Weld_Slot_Count])
{
    constexpr double Weld_Present = 0.1; // mm, a throat not above it is no weld
    double limited[Weld_Slot_Count];
    std::copy(a, a + Weld_Slot_Count, limited);
    for (int slot = 0; slot < Weld_Slot_Count; ++slot) {
        const PLATE_ELEMENT_FACES e = Get_Plate_Element_Faces(p, slot);
        const bool other_welded =
            std::any_of(e.other, e.other + e.other_count, [&](int other) { return a[other] > Weld_Present; });
        if (e.found && a[slot] > Weld_Present && other_welded) {
            limited[slot] = std::min(a[slot], 0.5 * e.t);
        }
    }
    std::copy(limited, limited + Weld_Slot_Count, a);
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
            // the throat typed for the weld of this line, kept per weld line as the page and the FE keep it
            throats[i] = i < Max_Single_Welds ? joint.Single_Weld_A[i] : 0.0;
        } else {
            throats[i] = joint.Weld.Throat;
        }
    }
    if (joint.Weld_Layout == WELD_ALL_ROUND && joint.Weld.Kind == WELD_BUTT && joint.Weld.Full_Penetration != 0) {
        Set_Through_Weld_Throats(p, throats);
    }
    if (joint.Weld.Kind == WELD_BUTT && joint.Weld.Full_Penetration == 0) {
        Limit_Partial_Butt_Throats(p, throats);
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
    rec.gamma_M0 = joint.Gamma_Plate_Used;
    Copy_Profile(&joint.Profile, &rec.profile);
    Copy_Plate(&joint.Plate, &rec.plate);
    const bool fire = joint.Design_Situation != SITUATION_PERSISTENT;
    rec.fire = fire ? 1 : 0;
    if (fire) {
        // EN 1993-1-2, D.2: the weld strength at the joint's temperature, k_w,θ. The strengths of fillet and
        // partial-penetration butt welds follow f_u (and f_u,FM below) alone; f_y only tells a high-strength steel,
        // a property of the grade that the fire does not change.
        Scale_Tensile_Strengths(rec.profile.steel, joint.Weld_Fire_Factor);
        Scale_Tensile_Strengths(rec.plate.Material, joint.Weld_Fire_Factor);
        Check_Steel_Material(&rec.profile.steel, Get_Max_Profile_Thickness(&rec.profile), nullptr, 0, "");
        Check_Steel_Material(&rec.plate.Material, rec.plate.T, nullptr, 0, "");
        if (joint.Weld.Kind == WELD_BUTT) {
            // A full-penetration butt weld resists as the weaker part joined, by the f_y of its thickness range:
            // k_y,θ f_y up to 700 °C (D.2(1)), k_w,θ f_y above (D.2(2)); so does a partial-penetration one whose
            // throats reach through the plate (EN 1993-1-8, 4.7.1). The ranges are scaled after the material check,
            // whose f_y stays that of 20 °C to tell a high-strength steel: a weld of high-strength plates keeps its
            // filler rule in fire.
            const double k = joint.Weld.Full_Penetration != 0 ? joint.Weld_Fire_Factor : joint.Butt_Weld_Fire_Factor;
            Scale_Yield_Strengths(rec.profile.steel, k);
            Scale_Yield_Strengths(rec.plate.Material, k);
        }
    }
    const bool all_round = joint.Weld_Layout == WELD_ALL_ROUND;
    const bool standard_profile = joint.Profile.kind == PROFILE_PARAMETRIC || joint.Profile.kind == PROFILE_LIBRARY;
    rec.opening_angle = 90.0;
    rec.weld_kind = joint.Weld.Kind;
    rec.full_penetration = joint.Weld.Full_Penetration;
    rec.no_end_welds = all_round && standard_profile ? joint.Neglect_Short_Welds : 0;
    rec.all_round = all_round ? 1 : 0;
    rec.skip_length_check = all_round || Single_Welds_Enabled <= 0 || joint.Weld_Layout != WELD_SINGLE_FILLETS ? 1 : 0;
    rec.edition = joint.Edition;
    if (rec.edition != EDITION_FIRST_GENERATION && joint.Weld.Use_Filler_Metal != 0) {
        rec.filler_strength = Get_Filler_Metal_Strength(joint.Weld.Filler_Strength_Given, joint.Weld.Filler_Metal,
                                                        joint.Weld.Filler_Strength);
        rec.filler_metal = joint.Weld.Filler_Strength_Given != 0 ? -1 : joint.Weld.Filler_Metal;
        if (fire) {
            rec.filler_strength *= joint.Weld_Fire_Factor; // k_w,θ on the filler metal too
        }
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

int Check_Welds_at_Joint(const END_PLATE& joint, const LOAD_COMBINATION& combination, COMBINATION_RESULT& result,
                         std::FILE* list, int full_detail)
{
    const JOINT_FORCES f = Forces_of(joint, combination);
    static WELD_LINE_CHECK rec; // large; one check at a time
    Set_Up_Weld_Check(joint, f, rec);
    Write_Mirrored_Beam_Note(joint, list);
    const OLI_PROPS& print = joint.Print_Options;
    const int checked =
        Check_Weld_Line_Section(&rec, list, full_detail, print.extra_info, print.sketches, print.intermediate_results);
    result.EC3_Conditions_Unmet = rec.conditions_unmet;
    result.Unmet_Throat = rec.unmet_throat;
    if (checked == 0 || rec.U_max > Weld_Overload) {
        result.Welds = rec.U_max;
        return 0;
    }
    // The check could not be made (no weld line, a constructive rule, the distribution): never a utilisation of 0.
    result.Welds = Failed_Utilisation;
    return checked;
}
