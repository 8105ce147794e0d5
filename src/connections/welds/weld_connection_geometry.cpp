// The geometry check of a welded connection and the throat limits of butt welds.

#include "connections/welds/weld_connection_geometry.h"

#include "connections/welds/weld.h"
#include "exchange/family_switches.h"
#include "host/sheets/message_box.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "sections/profiles/profile_check.h"

#include <algorithm>
#include <initializer_list>

namespace {

/// Thicknesses up to this keep a fixed 3 mm off the limit of a partially penetrated butt weld, mm.
constexpr double Reduction_Step_Thickness = 15.0;
constexpr double Fixed_Reduction = 3.0;    ///< mm
constexpr double Relative_Reduction = 0.2; ///< of thicknesses above the step
/// Throats and lengths below this count as no weld, mm.
constexpr double No_Weld = 0.001;

constexpr int Plate_Mask_Own_Steel = PLATE_CHECK_MATERIAL | PLATE_CHECK_THICKNESS; ///< the plate's own steel too
constexpr int Plate_Mask_Common_Steel = PLATE_CHECK_THICKNESS;

bool Is_Butt(const WELD_CONNECTION_GEOMETRY& g)
{
    return g.weld_kind == CONNECTION_BUTT_WELD;
}

bool Has_Weld(const WELD_CONNECTION_GEOMETRY& g, int slot)
{
    return g.throats[slot] >= No_Weld && g.lengths[slot] >= No_Weld;
}

void Drop_Slots(WELD_CONNECTION_GEOMETRY& g, std::initializer_list<int> slots)
{
    for (const int slot : slots) {
        g.numbers[slot] = 0;
    }
}

void Refuse_Editor_Section(std::FILE* list, int show_box)
{
    if (show_box != 0) {
        PrintMessage("Bei Querschnitten, die mit K7-PRYM erzeugt wurden,\nkönnen die Schweißnähte nicht nachgewiesen "
                     "werden.");
    }
    if (list != nullptr) {
        Write_OLI_Text(list,
                       "%sBei Querschnitten, die mit K7-PRYM erzeugt wurden, können die Schweißnähte nicht "
                       "nachgewiesen werden %s",
                       OLI_Line_Prefix, Get_Red_Alarm_Mark());
    }
}

/// The bottom-flange all-round throat does not exist for these types: their welds take a_w1 and a_w2 only.
bool Has_No_Bottom_Flange_Throat(int type)
{
    switch (type) {
    case PROFILE_ANGLE:
    case PROFILE_C:
    case PROFILE_RHS:
    case PROFILE_TEE:
    case PROFILE_U:
    case PROFILE_Z:
    case PROFILE_HALF_I:
        return true;
    default:
        return false;
    }
}

void Refresh_Slots(WELD_CONNECTION_GEOMETRY& g)
{
    if (g.all_round == 0) {
        // the lengths entered for the slots stay; only the numbers and the count follow the profile
        double lengths[Weld_Slot_Count] = {};
        g.slot_count = std::max(Setup_Profile_Weld_Lines(&g.profile, lengths, g.numbers), 0);
        return;
    }
    if (Has_No_Bottom_Flange_Throat(g.profile.type)) {
        g.a_wfu = 0.0;
    }
    g.slot_count = std::max(Setup_Profile_Weld_Lines(&g.profile, g.lengths, g.numbers), 0);
}

/// Single welds that a type cannot carry: the flange tips and the split halves.
void Drop_Impossible_Single_Welds(WELD_CONNECTION_GEOMETRY& g)
{
    switch (g.profile.type) {
    case PROFILE_FLAT:
    case PROFILE_ANGLE:
    case PROFILE_C:
    case PROFILE_U:
    case PROFILE_Z:
        Drop_Slots(g, {8, 9});
        break;
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W:
        Drop_Slots(g, {8, 9, 10, 11, 12, 13});
        break;
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        Drop_Slots(g, {8, 9, 10, 12});
        break;
    case PROFILE_ROUND_BAR:
    case PROFILE_CHS:
        g.all_round = 1;
        break;
    default:
        break;
    }
}

/// The geometry being completed with the throat findings it records.
struct THROAT_WORK
{
    WELD_CONNECTION_GEOMETRY& g;
    CONNECTION_THROAT_FINDING* found;
};

void Limit_Throat(THROAT_WORK& w, int slot, double limit)
{
    w.g.throats[slot] = std::min(w.g.throats[slot], limit);
    w.found[slot].Rule = CONNECTION_THROAT_LIMITED;
    w.found[slot].Limit = limit;
}

/// A flange or web welded on one or both faces: each face is limited to its reduced thickness, or to half of it
/// when both faces carry welds.
void Limit_Element(THROAT_WORK& w, double t, bool both_faces, std::initializer_list<int> slots)
{
    const double r = Reduced_Butt_Weld_Thickness(t, w.g.skip_thickness_check);
    for (const int slot : slots) {
        Limit_Throat(w, slot, both_faces ? r / 2.0 : r);
    }
}

/// Partially penetrated butt welds: the throat of each face is limited by the plate element it lies on.
void Limit_Partial_Butt_Throats(THROAT_WORK& w)
{
    const WELD_CONNECTION_GEOMETRY& g = w.g;
    const STEEL_PROFILE& p = g.profile;
    const double h = p.h, tw = p.t_w, tf = p.t_fo;
    const int skip = g.skip_thickness_check;
    switch (p.type) {
    case PROFILE_RHS:
        for (const int slot : {0, 3}) {
            Limit_Throat(w, slot, tf);
        }
        for (const int slot : {1, 2}) {
            Limit_Throat(w, slot, tw);
        }
        return;
    case PROFILE_CHS:
        Limit_Throat(w, 0, tw);
        return;
    case PROFILE_ROUND_BAR:
        Limit_Throat(w, 0, Reduced_Butt_Weld_Thickness(h, skip) / 2.0);
        return;
    case PROFILE_FLAT:
        for (const int slot : {0, 3}) {
            Limit_Throat(w, slot, Reduced_Butt_Weld_Thickness(h, skip));
        }
        for (const int slot : {1, 2}) {
            Limit_Throat(w, slot, Reduced_Butt_Weld_Thickness(tw, skip));
        }
        return;
    case PROFILE_ANGLE:
        Limit_Element(w, tf, false, {0, 1});
        Limit_Element(w, tw, false, {2, 6});
        return;
    default:
        break;
    }
    const bool top_both = Has_Weld(g, 0) && (Has_Weld(g, 1) || Has_Weld(g, 5));
    const bool web_both = Has_Weld(g, 2) && Has_Weld(g, 6);
    const bool bottom_both = Has_Weld(g, 3) && (Has_Weld(g, 4) || Has_Weld(g, 7));
    const bool one_flange_steel = p.type == PROFILE_C || p.type == PROFILE_U || p.type == PROFILE_Z;
    const double tfu = one_flange_steel ? tf : p.t_fu;
    Limit_Element(w, tf, top_both, {0, 1, 5});
    Limit_Element(w, tw, web_both, {2, 6});
    Limit_Element(w, tfu, bottom_both, {3, 4, 7});
}

void Set_Throats(THROAT_WORK& w, std::initializer_list<int> slots, double a)
{
    for (const int slot : slots) {
        w.g.throats[slot] = a;
        w.found[slot].Rule = CONNECTION_THROAT_SET;
        w.found[slot].Limit = a;
    }
}

/// Fully penetrated butt welds: each welded face gets half the thickness of its plate element, so that the two
/// faces of an element together give its whole thickness (EN 1993-1-8 4.7.1).
void Set_Full_Butt_Throats(THROAT_WORK& w)
{
    WELD_CONNECTION_GEOMETRY& g = w.g;
    const STEEL_PROFILE& p = g.profile;
    const double h = p.h, tw = p.t_w, tf = p.t_fo, tfu = p.t_fu;
    for (int slot = 0; slot < Weld_Slot_Count; ++slot) {
        g.throats[slot] = 0.0;
        w.found[slot] = {CONNECTION_THROAT_SET, 0.0, w.found[slot].Given, 0.0};
    }
    switch (p.type) {
    case PROFILE_RHS:
        Set_Throats(w, {0, 3}, tf);
        Set_Throats(w, {1, 2}, tw);
        return;
    case PROFILE_CHS:
        Set_Throats(w, {0}, tw);
        return;
    case PROFILE_ROUND_BAR:
        Set_Throats(w, {0}, h / 2.0);
        return;
    case PROFILE_FLAT:
        // Every face of a flat bar h × t_w is fused through the thinner side: the long faces together give the
        // whole section, the short faces only the small squares at the ends.
        Set_Throats(w, {0, 1, 2, 3}, std::min(h, tw) / 2.0);
        return;
    case PROFILE_ANGLE:
        Set_Throats(w, {0, 1}, tf / 2.0);
        Set_Throats(w, {2, 6}, tw / 2.0);
        Drop_Slots(g, {8, 9});
        return;
    case PROFILE_C:
    case PROFILE_U:
    case PROFILE_Z:
        Set_Throats(w, {0, 1, 3, 4}, tf / 2.0);
        Set_Throats(w, {2, 6}, tw / 2.0);
        Drop_Slots(g, {8, 9});
        return;
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        Set_Throats(w, {0, 1, 5}, tf / 2.0);
        Set_Throats(w, {2, 6}, tw / 2.0);
        Drop_Slots(g, {8, 9, 10});
        return;
    default:
        Set_Throats(w, {0, 1, 5}, tf / 2.0);
        Set_Throats(w, {2, 6}, tw / 2.0);
        Set_Throats(w, {3, 4, 7}, tfu / 2.0);
        Drop_Slots(g, {8, 9, 10, 11});
        return;
    }
}

/// The slots and throats of a standard shape: refreshed from the profile, the welds it cannot carry dropped, the
/// butt-weld throats limited or set by the plate elements they lie on.
void Find_Slot_Throats(WELD_CONNECTION_GEOMETRY& g, WELD_CONNECTION_GEOMETRY_FINDINGS& f)
{
    Refresh_Slots(g);
    f.Slots_Refreshed = true;
    const bool butt = Is_Butt(g);
    if (g.all_round == 0 && (!butt || g.full_penetration == 0)) {
        Drop_Impossible_Single_Welds(g);
    }
    THROAT_WORK w{g, f.Throats};
    if (butt) {
        if (g.full_penetration == 0) {
            Limit_Partial_Butt_Throats(w);
        } else {
            Set_Full_Butt_Throats(w);
        }
    }
}

} // namespace

double Reduced_Butt_Weld_Thickness(double t, int skip_thickness_check)
{
    if (skip_thickness_check != 0) {
        return t;
    }
    return t <= Reduction_Step_Thickness ? t - Fixed_Reduction : t - Relative_Reduction * t;
}

WELD_CONNECTION_GEOMETRY_FINDINGS Find_Weld_Connection_Geometry(WELD_CONNECTION_GEOMETRY& g)
{
    WELD_CONNECTION_GEOMETRY_FINDINGS f;
    // Below variant 1 butt welds are always fully penetrated and editor sections are not weld-tested; from it on
    // editor sections of plain steel are tested point by point, sections of other materials cannot be.
    if (Program_Variant_Flag_1 < 1 && Is_Butt(g)) {
        g.full_penetration = 1;
    }
    f.Refused = Program_Variant_Flag_1 < 1 ? g.profile.kind == PROFILE_EDITOR
                                           : g.profile.kind == PROFILE_EDITOR && g.common_steel.Kind != MATERIAL_STEEL;
    if (f.Refused) {
        return f;
    }
    f.Plate_Error = Find_Plate_Errors(g.plate, g.common_material != 0 ? Plate_Mask_Common_Steel : Plate_Mask_Own_Steel,
                                      "", f.Plate_Notes) != 0;
    f.Profile_Checked = true;
    f.Profile = Find_Profile_Check(g.profile, "");
    if (g.own_filler_strength == 0) {
        g.f_u_FM = Get_Filler_Metal_Strength(0, g.filler_class, g.f_u_FM);
        f.Filler_from_Class = true;
    }
    for (int slot = 0; slot < Weld_Slot_Count; ++slot) {
        f.Throats[slot].Given = g.throats[slot];
    }
    if (g.profile.kind <= PROFILE_LIBRARY) {
        Find_Slot_Throats(g, f);
        for (double& a : g.throats) {
            a = std::max(a, 0.0);
        }
    }
    for (int slot = 0; slot < Weld_Slot_Count; ++slot) {
        f.Throats[slot].Throat = g.throats[slot];
    }
    return f;
}

void Write_Weld_Connection_Geometry_Findings(const WELD_CONNECTION_GEOMETRY_FINDINGS& f, std::FILE* list, int show_box)
{
    if (list == nullptr && show_box == 0) {
        return;
    }
    if (f.Refused) {
        Refuse_Editor_Section(list, show_box);
        return;
    }
    Write_Validation_Notes(f.Plate_Notes, list, show_box);
    if (f.Profile_Checked) {
        Write_Profile_Check(f.Profile, list, show_box);
    }
}

int Check_Weld_Connection_Geometry(WELD_CONNECTION_GEOMETRY* geometry, std::FILE* list, int show_box)
{
    if (geometry == nullptr) {
        return 1;
    }
    const WELD_CONNECTION_GEOMETRY_FINDINGS findings = Find_Weld_Connection_Geometry(*geometry);
    Write_Weld_Connection_Geometry_Findings(findings, list, show_box);
    return findings.Refused ? 1 : 0;
}
