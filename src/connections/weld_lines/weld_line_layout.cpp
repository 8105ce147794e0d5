// Where the weld lines of each profile type lie: the face of every weld slot, its full length, how a shorter line
// is placed, the member thickness t2 beside it and which lines carry V_y and V_z in the conventional distribution.
// Profile coordinates: Y horizontal with the right-hand outer edge at Y = 0, Z downwards from the top edge.

#include "connections/weld_lines/weld_line_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Working set of one profile, in mm. The face lengths come from the profile's computed section
// values, so a profile whose values have not been filled gives lines of the wrong length even when
// h and b are right.
struct PROFILE_DIMENSIONS
{
    double h, t_w, b, t_f, b_u, t_fu;
    double L_w, L_f, L_fu; ///< flat face lengths of the web and of one top / bottom flange outstand
    double c1, c2, c3, c4; ///< corner sizes: top and bottom web root, top and bottom toe
};

PROFILE_DIMENSIONS Get_Dimensions(const STEEL_PROFILE& p)
{
    PROFILE_DIMENSIONS d{};
    d.h = p.h;
    d.t_w = p.t_w;
    d.b = p.b_o;
    d.t_f = p.t_fo;
    // A bottom flange without its own size takes the top one's, so every builder can read b_u,
    // t_fu and L_fu without asking whether the section is symmetric. Width, thickness and outstand
    // fall back separately.
    d.b_u = p.b_u > Not_Given_Length ? p.b_u : p.b_o;
    d.t_fu = p.t_fu > Not_Given_Length ? p.t_fu : p.t_fo;
    d.L_w = p.values.d_w;
    d.L_f = p.values.c_fo;
    d.L_fu = p.values.c_fu > Not_Given_Length ? p.values.c_fu : p.values.c_fo;
    Get_Profile_Corner_Sizes(&p, &d.c1, &d.c2, &d.c3, &d.c4);
    return d;
}

// Base of every rule: the slot starts out pointing at itself for its values and throat, and
// builders redirect these afterwards. The position is still missing here; the caller has to add it
// through Centred or From, or use Tip instead.
SLOT_RULE Face(int slot, int direction, double full, double t2, int area, bool main)
{
    SLOT_RULE r;
    r.slot = slot;
    r.value_slot = slot;
    r.throat_slot = slot;
    r.direction = direction;
    r.full_length = full;
    r.t2 = t2;
    r.area = area;
    r.main = main;
    r.across_is_z = direction == LINE_ALONG_Y;
    return r;
}

// Changes r in place and returns it. A line cut shorter than its full length keeps its middle at
// (Y, Z).
SLOT_RULE& Centred(SLOT_RULE& r, double Y, double Z)
{
    r.anchor = ANCHOR_CENTRED;
    r.Y = Y;
    r.Z = Z;
    return r;
}

// Anchors one end at (Y, Z), so a shorter line loses length at its far end only. With sense 1 it
// runs to growing coordinates, which is to the right along Y and downwards along Z. The returned
// reference lets callers set half_line in the same statement.
SLOT_RULE& From(SLOT_RULE& r, double Y, double Z, double sense)
{
    r.anchor = ANCHOR_FROM_POINT;
    r.Y = Y;
    r.Z = Z;
    r.sense = sense;
    return r;
}

/// A flange, leg or stem end face: starts at the given end of the reference line (its Y for a tip along z, its Z for
/// one along y; the fallback when the reference line is absent) and runs by sense.
SLOT_RULE Tip(int slot, int direction, double full, double t2, int ref_slot, bool ref_max_end, double Y, double Z,
              double sense)
{
    // AREA_NONE and main = false keep end faces out of the conventional shear areas and out of the
    // count that Get_Main_Line_Count gives.
    SLOT_RULE r = Face(slot, direction, full, t2, AREA_NONE, false);
    r.tip = true;
    r.across_is_z = false; // the directional check takes tips as lines along z
    r.anchor = ANCHOR_FROM_LINE_END;
    r.ref_slot = ref_slot;
    r.ref_max_end = ref_max_end;
    r.Y = Y;
    r.Z = Z;
    r.sense = sense;
    return r;
}

// Settings that matter for a weld all round, where one throat serves a group of slots. The example
// record shows the use: it fills throats 0 to 4 only, and slots 5, 6 and 7 of its H section point
// to 0, 2 and 3.
void All_Round(SLOT_RULE& r, int throat_slot, bool checked, bool own_length, bool length_rules = false)
{
    r.throat_slot = throat_slot;
    r.checked_all_round = checked;
    r.own_length_all_round = own_length;
    r.length_rules_all_round = length_rules;
}

// The four faces of a solid bar, h high and t_w wide; whichever side is thinner is the member
// thickness for all of them.
void Flat_Bar(const PROFILE_DIMENSIONS& d, const WELD_LINE_CHECK& rec, std::vector<SLOT_RULE>& rules)
{
    const double t2 = std::min(d.h, d.t_w);
    const bool skip_y = rec.no_end_welds && d.t_w < d.h - Zero_Value;
    // The tolerance sits on opposite sides of the two tests so that a square bar does not lose
    // both pairs. For h = 100 and t_w = 10 the horizontal slots 0 and 3 drop out; for 50 × 50 only
    // the vertical slots 1 and 2 do.
    const bool skip_z = rec.no_end_welds && d.h - Zero_Value < d.t_w;
    SLOT_RULE r0 = Face(0, LINE_ALONG_Y, d.t_w, t2, AREA_Y, true);
    SLOT_RULE r3 = Face(3, LINE_ALONG_Y, d.t_w, t2, AREA_Y, true);
    SLOT_RULE r1 = Face(1, LINE_ALONG_Z, d.h, t2, AREA_Z, true);
    SLOT_RULE r2 = Face(2, LINE_ALONG_Z, d.h, t2, AREA_Z, true);
    Centred(r0, -d.t_w / 2.0, 0.0);
    Centred(r3, -d.t_w / 2.0, d.h);
    Centred(r1, 0.0, d.h / 2.0);
    Centred(r2, -d.t_w, d.h / 2.0);
    SLOT_RULE* all[] = {&r0, &r3, &r1, &r2};
    for (SLOT_RULE* r : all) {
        All_Round(*r, 0, r->slot == 0, false);
        // An excluded face stays in the list with its flag set, so the list has four rules in
        // either case.
        r->excluded = r->direction == LINE_ALONG_Y ? skip_y : skip_z;
        rules.push_back(*r);
    }
}

// The legs meet at the bottom right: slots 0 and 2 are the outer faces over the full b and h,
// slots 1 and 6 the flat inner faces, which begin c3 behind the rounded toes.
void Angle(const PROFILE_DIMENSIONS& d, std::vector<SLOT_RULE>& rules)
{
    SLOT_RULE r0 = Face(0, LINE_ALONG_Y, d.b, d.t_f, AREA_Y, true);
    SLOT_RULE r1 = Face(1, LINE_ALONG_Y, d.L_f, d.t_f, AREA_Y, true);
    SLOT_RULE r2 = Face(2, LINE_ALONG_Z, d.h, d.t_w, AREA_Z, true);
    SLOT_RULE r6 = Face(6, LINE_ALONG_Z, d.L_w, d.t_w, AREA_Z, true);
    Centred(r0, -d.b / 2.0, d.h);
    Centred(r1, -d.b + d.c3 + d.L_f / 2.0, d.h - d.t_f);
    Centred(r2, 0.0, d.h / 2.0);
    Centred(r6, -d.t_w, d.c3 + d.L_w / 2.0);
    // Sits at the left end of slot 0, its smaller Y, and climbs from the bottom edge. If slot 0 is
    // shortened, the tip moves in with its end; -b applies only without that line.
    SLOT_RULE r8 = Tip(8, LINE_ALONG_Z, d.t_f - d.c3, d.t_f, 0, false, -d.b, d.h, -1.0);
    SLOT_RULE r9 = Tip(9, LINE_ALONG_Y, d.t_w - d.c3, d.t_w, 2, false, 0.0, 0.0, -1.0);
    r9.across_is_z = true; // the leg end at the top lies along y
    All_Round(r0, 0, true, false);
    All_Round(r1, 0, false, false);
    All_Round(r8, 0, false, false);
    All_Round(r2, 2, true, false);
    All_Round(r6, 2, false, true);
    All_Round(r9, 2, false, false);
    rules.insert(rules.end(), {r0, r1, r8, r2, r6, r9});
}

void Top_Flange(const PROFILE_DIMENSIONS& d, const WELD_LINE_CHECK& rec, double B, std::vector<SLOT_RULE>& rules)
{
    const bool split = rec.shear_method == SHEAR_N_M_CONFORM;
    const double axis = -B / 2.0;
    const bool mid = Is_Mid_Plane_Slot(rec, 0);
    // A butt weld in the plate's mid-plane lies half a flange thickness below the top edge; other
    // welds lie on the face itself.
    const double Z0 = mid ? d.t_f / 2.0 : 0.0;
    SLOT_RULE r0 = Face(0, LINE_ALONG_Y, split ? d.b / 2.0 : d.b, d.t_f, AREA_Y, true);
    // For the N/M-conform distribution the outer weld is cut at the web axis: slot 0 runs right
    // and slot 12 left, each b/2 long. Slot 12 is not a main line, so the count of main lines
    // stays the same.
    if (split) {
        From(r0, axis, Z0, 1.0).half_line = true;
    } else {
        Centred(r0, axis, Z0);
    }
    All_Round(r0, 0, true, false);
    rules.push_back(r0);
    if (split) {
        SLOT_RULE r12 = Face(12, LINE_ALONG_Y, d.b / 2.0, d.t_f, AREA_Y, false);
        From(r12, axis, Is_Mid_Plane_Slot(rec, 12) ? d.t_f / 2.0 : 0.0, -1.0).half_line = true;
        r12.halve_given_length = true;
        All_Round(r12, 0, true, false);
        rules.push_back(r12);
    }
    SLOT_RULE r1 = Face(1, LINE_ALONG_Y, d.L_f, d.t_f, AREA_Y, true);
    SLOT_RULE r5 = Face(5, LINE_ALONG_Y, d.L_f, d.t_f, AREA_Y, true);
    // The inner welds start where the web root ends and run outwards. With b = 300, t_w = 11, c1 =
    // 27 and L_f = 117.5, slot 1 starts at -150 + 5.5 + 27 = -117.5 and ends at the flange edge, Y
    // = 0; slot 5 mirrors it.
    From(r1, axis + d.t_w / 2.0 + d.c1, d.t_f, 1.0);
    From(r5, axis - d.t_w / 2.0 - d.c1, d.t_f, -1.0);
    All_Round(r1, 0, false, false);
    All_Round(r5, 0, false, true);
    SLOT_RULE r8 = Tip(8, LINE_ALONG_Z, d.t_f - d.c3, d.t_f, 0, true, axis + d.b / 2.0, 0.0, 1.0);
    // When the outer weld is split, slot 0 ends at the web axis on its left, so the left tip has
    // to refer to slot 12 to find the flange edge.
    SLOT_RULE r10 = Tip(10, LINE_ALONG_Z, d.t_f - d.c3, d.t_f, split ? 12 : 0, false, axis - d.b / 2.0, 0.0, 1.0);
    // The left tip is tied to the values of slot 8, so both tips of this flange go by one slot.
    r10.value_slot = 8;
    All_Round(r8, 0, false, false);
    All_Round(r10, 0, false, false);
    rules.insert(rules.end(), {r1, r5, r8, r10});
}

void I_Family(const PROFILE_DIMENSIONS& d, const WELD_LINE_CHECK& rec, std::vector<SLOT_RULE>& rules)
{
    // The wider flange touches Y = 0 and the narrower one is centred above or below it. With b =
    // 200 and b_u = 300 the axis is at -150, the bottom flange spans -300 to 0 and the top flange
    // -250 to -50.
    const double B = std::max(d.b, d.b_u);
    const double axis = -B / 2.0;
    const bool split = rec.shear_method == SHEAR_N_M_CONFORM;
    Top_Flange(d, rec, B, rules);
    SLOT_RULE r2 = Face(2, LINE_ALONG_Z, d.L_w, d.t_w, AREA_Z, true);
    SLOT_RULE r6 = Face(6, LINE_ALONG_Z, d.L_w, d.t_w, AREA_Z, true);
    // As a mid-plane butt weld, slot 2 moves from the right-hand web face onto the web axis. The
    // height is the middle of the flat web between the root fillets.
    Centred(r2, Is_Mid_Plane_Slot(rec, 2) ? axis : axis + d.t_w / 2.0, d.t_f + d.c1 + d.L_w / 2.0);
    Centred(r6, axis - d.t_w / 2.0, d.t_f + d.c1 + d.L_w / 2.0);
    All_Round(r2, 2, true, false);
    All_Round(r6, 2, false, true);
    const double Z3 = Is_Mid_Plane_Slot(rec, 3) ? d.h - d.t_fu / 2.0 : d.h;
    SLOT_RULE r3 = Face(3, LINE_ALONG_Y, split ? d.b_u / 2.0 : d.b_u, d.t_fu, AREA_Y, true);
    // Rules are listed so that a tip comes after the line it refers to, here and in the other
    // builders. Keep that order when adding a slot.
    rules.insert(rules.end(), {r2, r6});
    if (split) {
        From(r3, axis, Z3, 1.0).half_line = true;
    } else {
        Centred(r3, axis, Z3);
    }
    All_Round(r3, 3, true, false);
    rules.push_back(r3);
    if (split) {
        SLOT_RULE r13 = Face(13, LINE_ALONG_Y, d.b_u / 2.0, d.t_fu, AREA_Y, false);
        From(r13, axis, Is_Mid_Plane_Slot(rec, 13) ? d.h - d.t_fu / 2.0 : d.h, -1.0).half_line = true;
        r13.halve_given_length = true;
        All_Round(r13, 3, true, false);
        rules.push_back(r13);
    }
    SLOT_RULE r4 = Face(4, LINE_ALONG_Y, d.L_fu, d.t_fu, AREA_Y, true);
    SLOT_RULE r7 = Face(7, LINE_ALONG_Y, d.L_fu, d.t_fu, AREA_Y, true);
    From(r4, axis + d.t_w / 2.0 + d.c2, d.h - d.t_fu, 1.0);
    From(r7, axis - d.t_w / 2.0 - d.c2, d.h - d.t_fu, -1.0);
    All_Round(r4, 3, false, false);
    All_Round(r7, 3, false, true);
    // The bottom tips start at the lower edge and run upwards, the reverse of the top ones. As
    // there, the left one refers to the split half, slot 13, when there is one.
    SLOT_RULE r9 = Tip(9, LINE_ALONG_Z, d.t_fu - d.c4, d.t_fu, 3, true, axis + d.b_u / 2.0, d.h, -1.0);
    SLOT_RULE r11 = Tip(11, LINE_ALONG_Z, d.t_fu - d.c4, d.t_fu, split ? 13 : 3, false, axis - d.b_u / 2.0, d.h, -1.0);
    r11.value_slot = 9;
    All_Round(r9, 3, false, false);
    All_Round(r11, 3, false, false);
    rules.insert(rules.end(), {r4, r7, r9, r11});
}

void Channel(const PROFILE_DIMENSIONS& d, std::vector<SLOT_RULE>& rules)
{
    SLOT_RULE r0 = Face(0, LINE_ALONG_Y, d.b, d.t_f, AREA_Y, true);
    SLOT_RULE r1 = Face(1, LINE_ALONG_Y, d.L_f, d.t_f, AREA_Y, true);
    SLOT_RULE r2 = Face(2, LINE_ALONG_Z, d.h, d.t_w, AREA_Z, true);
    SLOT_RULE r6 = Face(6, LINE_ALONG_Z, d.L_w, d.t_w, AREA_Z, true);
    SLOT_RULE r3 = Face(3, LINE_ALONG_Y, d.b, d.t_f, AREA_Y, true);
    SLOT_RULE r4 = Face(4, LINE_ALONG_Y, d.L_f, d.t_f, AREA_Y, true);
    Centred(r0, -d.b / 2.0, 0.0);
    Centred(r1, -d.b + d.c3 + d.L_f / 2.0, d.t_f);
    Centred(r2, 0.0, d.h / 2.0);
    Centred(r6, -d.t_w, d.t_f + d.c1 + d.L_w / 2.0);
    Centred(r3, -d.b / 2.0, d.h);
    Centred(r4, -d.b + d.c3 + d.L_f / 2.0, d.h - d.t_f);
    // Starts at the inner end of the flat tip and runs up to the top edge; slot 9 does the same
    // downwards.
    SLOT_RULE r8 = Tip(8, LINE_ALONG_Z, d.t_f - d.c3, d.t_f, 0, false, -d.b, d.t_f - d.c3, -1.0);
    SLOT_RULE r9 = Tip(9, LINE_ALONG_Z, d.t_f - d.c3, d.t_f, 3, false, -d.b, d.h - d.t_f + d.c3, 1.0);
    All_Round(r0, 0, true, false);
    All_Round(r1, 0, false, false);
    All_Round(r8, 0, false, false);
    All_Round(r2, 2, true, false);
    All_Round(r6, 2, true, true, true);
    All_Round(r3, 0, true, false);
    All_Round(r4, 0, false, false);
    All_Round(r9, 0, false, false);
    rules.insert(rules.end(), {r0, r1, r8, r2, r6, r3, r4, r9});
}

void Rectangular_Hollow(const PROFILE_DIMENSIONS& d, const WELD_LINE_CHECK& rec, std::vector<SLOT_RULE>& rules)
{
    const double c = d.c1;
    // Without a weld all round only the flat side between the corners counts: b = 200 and c = 15
    // give 170 mm. All round, the line reaches into the corners and is 200 - 11.8 = 188.2 mm long.
    const double cut = rec.all_round ? std::numbers::pi / 4.0 * c : 2.0 * c;
    // A full-penetration butt weld is the walls themselves, not a weld round their faces: each wall's weld runs along
    // its mid-line, between the mid-planes of the walls beside it and round the corners' mid-line arcs (radius
    // c − t/2, a sharp corner below t/2), so that the four welds are the tube's own section (200 × 100 × 10, c = 15:
    // A = 5428 mm², where the outer lengths less π c/4 gave 5529 mm²; a box without corners counted them twice).
    const bool in_walls = rec.weld_kind == WELD_BUTT && rec.full_penetration != 0 && rec.check_mode >= 0;
    // Each end gives up r and gets back half of its corner's quarter arc, so two ends add one
    // quarter arc. For outer = 200, c = 15 and t_beside = 10 this is 200 - 30 + 15.7 = 185.7 mm.
    // With c = 0, r becomes 5 and the length 190 mm, from mid-plane to mid-plane.
    auto mid_line = [c](double outer, double t_beside) {
        const double r = std::max(c, t_beside / 2.0);
        return outer - 2.0 * r + std::numbers::pi / 2.0 * (r - t_beside / 2.0);
    };
    // The thickness passed is that of the adjoining walls, not of the wall itself: t_w for the
    // horizontal walls and t_f for the vertical ones.
    const double flange = in_walls ? mid_line(d.b, d.t_w) : d.b - cut;
    const double web = in_walls ? mid_line(d.h, d.t_f) : d.h - cut;
    SLOT_RULE r0 = Face(0, LINE_ALONG_Y, flange, d.t_f, AREA_Y, true);
    SLOT_RULE r3 = Face(3, LINE_ALONG_Y, flange, d.t_f, AREA_Y, true);
    SLOT_RULE r1 = Face(1, LINE_ALONG_Z, web, d.t_w, AREA_Z, true);
    SLOT_RULE r2 = Face(2, LINE_ALONG_Z, web, d.t_w, AREA_Z, true);
    Centred(r0, -d.b / 2.0, 0.0);
    Centred(r3, -d.b / 2.0, d.h);
    Centred(r1, 0.0, d.h / 2.0);
    Centred(r2, -d.b, d.h / 2.0);
    All_Round(r0, 0, true, false);
    All_Round(r3, 0, false, false);
    All_Round(r1, 1, false, false);
    All_Round(r2, 1, false, false);
    SLOT_RULE* all[] = {&r0, &r3, &r1, &r2};
    for (SLOT_RULE* r : all) {
        r->hollow = true;
        rules.push_back(*r);
    }
}

void Tee(const PROFILE_DIMENSIONS& d, const WELD_LINE_CHECK& rec, std::vector<SLOT_RULE>& rules)
{
    const double axis = -d.b / 2.0;
    Top_Flange(d, rec, d.b, rules);
    SLOT_RULE r2 = Face(2, LINE_ALONG_Z, d.L_w, d.t_w, AREA_Z, true);
    SLOT_RULE r6 = Face(6, LINE_ALONG_Z, d.L_w, d.t_w, AREA_Z, true);
    Centred(r2, axis + d.t_w / 2.0, d.t_f + d.c1 + d.L_w / 2.0);
    Centred(r6, axis - d.t_w / 2.0, d.t_f + d.c1 + d.L_w / 2.0);
    All_Round(r2, 2, true, false);
    All_Round(r6, 2, false, true);
    // The stem end face at the bottom edge, always the full web thickness.
    SLOT_RULE r9 = Face(9, LINE_ALONG_Y, d.t_w, d.t_w, AREA_NONE, false);
    // Built with Face and a fixed point instead of Tip, so it does not move when the web welds are
    // shortened, and across_is_z stays true for this line along y.
    From(r9, axis + d.t_w / 2.0, d.h, -1.0);
    r9.tip = true;
    r9.fixed_length = true;
    All_Round(r9, 2, false, false);
    rules.insert(rules.end(), {r2, r6, r9});
}

// The top flange points right and the bottom one left, with the web centred at -b/2. Each outer
// flange face includes the web thickness. With b = 120 and t_w = 8, outer is 64: slot 0 spans -64
// to 0, slot 3 spans -120 to -56, and they overlap over the web.
void Zed(const PROFILE_DIMENSIONS& d, std::vector<SLOT_RULE>& rules)
{
    const double outer = (d.b + d.t_w) / 2.0;
    // Each web face is interrupted by one flange only. Slot 2, on the right, starts below the top
    // flange's root and runs to the bottom edge; slot 6, on the left, runs from the top edge and
    // stops above the bottom flange's root.
    const double web = d.h - d.t_f - d.c1;
    SLOT_RULE r0 = Face(0, LINE_ALONG_Y, outer, d.t_f, AREA_Y, true);
    SLOT_RULE r1 = Face(1, LINE_ALONG_Y, d.L_f, d.t_f, AREA_Y, true);
    SLOT_RULE r2 = Face(2, LINE_ALONG_Z, web, d.t_w, AREA_Z, true);
    SLOT_RULE r6 = Face(6, LINE_ALONG_Z, web, d.t_w, AREA_Z, true);
    SLOT_RULE r3 = Face(3, LINE_ALONG_Y, outer, d.t_f, AREA_Y, true);
    SLOT_RULE r4 = Face(4, LINE_ALONG_Y, d.L_f, d.t_f, AREA_Y, true);
    Centred(r0, -outer / 2.0, 0.0);
    Centred(r1, -d.c3 - d.L_f / 2.0, d.t_f);
    Centred(r2, -d.b / 2.0 + d.t_w / 2.0, d.t_f + d.c1 + web / 2.0);
    Centred(r6, -d.b / 2.0 - d.t_w / 2.0, web / 2.0);
    Centred(r3, -(3.0 * d.b - d.t_w) / 4.0, d.h);
    Centred(r4, -d.b + d.c3 + d.L_f / 2.0, d.h - d.t_f);
    SLOT_RULE r8 = Tip(8, LINE_ALONG_Z, d.t_f - d.c3, d.t_f, 0, true, 0.0, 0.0, 1.0);
    SLOT_RULE r9 = Tip(9, LINE_ALONG_Z, d.t_f - d.c3, d.t_f, 3, false, -d.b, d.h - d.t_f + d.c3, 1.0);
    All_Round(r0, 0, true, false);
    All_Round(r1, 0, false, false);
    All_Round(r8, 0, false, false);
    All_Round(r2, 2, true, false);
    All_Round(r6, 2, true, true, true);
    All_Round(r3, 0, true, false);
    All_Round(r4, 0, false, false);
    All_Round(r9, 0, false, false);
    rules.insert(rules.end(), {r0, r1, r8, r2, r6, r3, r4, r9});
}

} // namespace

// In line mode a full-penetration butt weld puts every slot in the mid-plane; otherwise the slot's
// own flag decides. The slot indexes butt_slot directly, so it must lie between 0 and
// Weld_Slot_Count - 1.
bool Is_Mid_Plane_Slot(const WELD_LINE_CHECK& rec, int slot)
{
    const bool in_line_butt = rec.check_mode < 0 && rec.weld_kind == WELD_BUTT && rec.full_penetration != 0;
    return in_line_butt || rec.butt_slot[slot] != 0;
}

// Has to agree with the number of rules that the type's builder marks as main: tips and the split
// halves 12 and 13 do not count. A main line added to a builder needs the same change here.
int Get_Main_Line_Count(int type)
{
    switch (type) {
    case PROFILE_FLAT:
    case PROFILE_ANGLE:
    case PROFILE_RHS:
        return 4;
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W:
        return 8;
    case PROFILE_C:
    case PROFILE_U:
    case PROFILE_Z:
        return 6;
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        return 5;
    default:
        return 0;
    }
}

// The rules depend on the record as it stands, including shear method, weld kind, check mode and
// no_end_welds, so they must be fetched again after any of these changes. Find_Weld_Line_Section,
// for example, sets no_end_welds for a full-penetration butt weld first, which excludes the short
// sides of a flat bar here.
std::vector<SLOT_RULE> Get_Slot_Rules(const WELD_LINE_CHECK& rec)
{
    std::vector<SLOT_RULE> rules;
    const PROFILE_DIMENSIONS d = Get_Dimensions(rec.profile);
    switch (rec.profile.type) {
    case PROFILE_FLAT:
        Flat_Bar(d, rec, rules);
        break;
    case PROFILE_ANGLE:
        Angle(d, rules);
        break;
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W:
        I_Family(d, rec, rules);
        break;
    case PROFILE_C:
    case PROFILE_U:
        Channel(d, rules);
        break;
    case PROFILE_RHS:
        Rectangular_Hollow(d, rec, rules);
        break;
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        Tee(d, rec, rules);
        break;
    case PROFILE_Z:
        Zed(d, rules);
        break;
    // Types without straight weld slots, such as the round bar and the tube, give an empty list,
    // matching their main line count of 0.
    default:
        break;
    }
    return rules;
}
