// Checks of the splice plate sets of a cover-plate splice: the plates against the beams they join, and the bolt
// distances against EN 1993-1-8 Table 3.3.

#include "connections/joint/splice_plates.h"

#include "base/text_format.h"
#include "connections/joint/joint_listing_text.h"
#include "host/sheets/message_box.h"
#include "report/text/paragraph_writer.h"
#include "report/text/validation_notes.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/fastener.h"
#include "standards/materials/fastener_resistance.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// Slack of the width and position comparisons, so that a plate exactly as wide as its limit passes
// in spite of rounding.
constexpr double Tolerance = 0.001;
// A bolt distance below this counts as not given.
constexpr double Distance_Given = 0.01;
constexpr int Plate_Full_Mask = PLATE_CHECK_THICKNESS | PLATE_CHECK_WIDTH | PLATE_CHECK_LENGTH | PLATE_CHECK_MATERIAL;
// Used for inner plates, whose length is copied from the outer plate before the check.
constexpr int Plate_Width_Thickness = PLATE_CHECK_THICKNESS | PLATE_CHECK_WIDTH;
/// The maxima of EN 1993-1-8 Table 3.3 are checked beside the minima.
constexpr bool Maximum_Check = true;

// What corners (c) and flanges (t) take from the beam height at top and bottom; parts that do not
// apply stay 0.
struct BEAM_ROOM
{
    double c_top = 0.0, c_bottom = 0.0;
    double t_top = 0.0, t_bottom = 0.0;
};

// With corners false the corner sizes stay 0, and a plate may reach up to the flange itself.
BEAM_ROOM Room_of(const STEEL_PROFILE& p, bool corners)
{
    BEAM_ROOM r;
    if (corners) {
        Get_Profile_Corner_Sizes(&p, &r.c_top, &r.c_bottom, nullptr, nullptr);
    }
    // A flat bar has no flanges.
    if (p.type != PROFILE_FLAT) {
        r.t_top = p.t_fo;
        r.t_bottom = p.t_fu;
    }
    return r;
}

// Checks a web plate against the straight web common to both beams, and derives the far edge
// distances and the face offset. Returns 1 for plate errors or a plate too wide.
int Find_Web_Set(SPLICE_PLATE_SET& set, const STEEL_PROFILE* L, const STEEL_PROFILE* R, double dz, double d,
                 const char* label, bool corners, SPLICE_PLATE_SET_FINDINGS& found)
{
    // A web set has no inner plate; the switch is cleared in the caller's set.
    set.Inner_Plate_Used = 0;
    int failed = Find_Plate_Errors(set.Outer_Plate, Plate_Full_Mask, label, found.Outer_Notes) != 0 ? 1 : 0;
    // Without both profiles only the plate itself can be checked; the derived edge distances then
    // stay at the 0 set by Find_Splice_Plate_Set.
    if (L == nullptr || R == nullptr) {
        return failed;
    }
    // The message texts continue the word with "asche", which gives Lasche for a flat bar and
    // Steglasche for other profiles.
    found.Plate_Word = L->type == PROFILE_FLAT ? "L" : "Stegl";
    const BEAM_ROOM l = Room_of(*L, corners), r = Room_of(*R, corners);
    // The room above and below the left beam's centroid line; the right beam lies dz lower.
    const double above_L = L->values.z_s - l.c_top - l.t_top;
    const double above_R = R->values.z_s - r.t_top - r.c_top - dz;
    const double below_L = L->h - l.c_bottom - l.t_bottom - L->values.z_s;
    const double below_R = dz - r.c_bottom + R->h - R->values.z_s - r.t_bottom;
    // The tighter beam governs above and below. Two beams with h = 300, z_s = 150 and 25 for
    // flange and corner, the right one 10 lower, leave 125 and 115 above, 125 and 135 below: A =
    // 115, B = 125, so the plate may be 240 wide.
    const double A = std::min(above_L, above_R), B = std::min(below_L, below_R);
    const double b_o = set.Outer_Plate.B;
    if (b_o > A + B + Tolerance) {
        found.Outer_Too_Wide = {true, b_o, A + B};
        failed = 1;
    }
    SPLICE_BOLT_GROUP* groups[] = {&set.Left_Bolts, &set.Right_Bolts};
    for (SPLICE_BOLT_GROUP* g : groups) {
        // What remains of the plate width beyond the last bolt: width 200, edge distance 40 and
        // three bolts at 60 leave 200 - 40 - 120 = 40.
        g->Edge_Distance_2 = b_o - g->Edge_Distance - (g->Bolts_per_Row - 1) * g->Cross_Pitch;
    }
    // d moves the plate down from the left beam's centroid line: b_o = 200 and d = 10 put its
    // edges 90 above and 110 below.
    const double top = b_o / 2.0 - d, bottom = b_o / 2.0 + d;
    // A plate narrow enough can still sit too high or too low. Both findings are listed but leave
    // the returned result as it is. The stored value is negative: A = 80 against 90 gives -10.
    if (above_L + Tolerance < top || above_R + Tolerance < top) {
        found.Too_High = {true, A - top};
    }
    if (below_L + Tolerance < bottom || below_R + Tolerance < bottom) {
        found.Too_Low = {true, B - bottom};
    }
    // The webs are centred on each other, so the step between their faces is half the difference
    // in thickness: 10 and 8 give 1.
    set.Outer_Face_Offset = (L->t_w - R->t_w) / 2.0;
    return failed;
}

// Checks the outer plate of a flange and, where used, the inner plates beside the web, and derives
// the offsets between the faces of the two beams. Returns 1 for plate errors or a plate too wide.
int Find_Flange_Set(SPLICE_PLATE_SET& set, const STEEL_PROFILE* L, const STEEL_PROFILE* R, double dz, int position,
                    bool corners, SPLICE_PLATE_SET_FINDINGS& found)
{
    const bool top = position == SPLICE_TOP_FLANGE;
    int failed = Find_Plate_Errors(set.Outer_Plate, Plate_Full_Mask, "Außenlasche: ", found.Outer_Notes) != 0 ? 1 : 0;
    const double b_o = set.Outer_Plate.B;
    const bool profiles = L != nullptr && R != nullptr;
    if (profiles) {
        // The outer plate may be as wide as the narrower flange.
        const double limit = top ? std::min(L->b_o, R->b_o) : std::min(L->b_u, R->b_u);
        if (b_o > limit + Tolerance) {
            found.Outer_Too_Wide = {true, b_o, limit};
            failed = 1;
        }
    }
    const SPLICE_BOLT_GROUP& gl = set.Left_Bolts;
    const SPLICE_BOLT_GROUP& gr = set.Right_Bolts;
    // The width left between the innermost bolts on either side of the web when both groups are
    // equal: width 200 and one bolt each at edge distance 40 leave 120.
    set.Middle_Pitch_2 = b_o - (gl.Edge_Distance + gr.Edge_Distance + (gr.Bolts_per_Row - 1) * gr.Cross_Pitch +
                                (gl.Bolts_per_Row - 1) * gl.Cross_Pitch);
    if (profiles) {
        const double zl = L->values.z_s, zr = R->values.z_s;
        // Positive where the right beam's outer face lies further in than the left one's, at the
        // top as at the bottom. Centroid distances 150 and 140, heights 300 and 280 and dz = 0
        // give 10 at both flanges.
        set.Outer_Face_Offset = top ? zl - zr + dz : (zr - dz) + (L->h - R->h) - zl;
        const BEAM_ROOM l = Room_of(*L, corners), r = Room_of(*R, corners);
        // The same comparison for the inner faces: positive where the left beam's inner face lies
        // further in. With 150 and 140 as above and top flanges of 15 and 10 the top gives 5 + 140
        // - 150 = -5.
        set.Inner_Face_Offset =
            top ? (l.t_top - r.t_top) + (zr - dz) - zl : (zl - r.t_bottom) + dz + R->h + (l.t_bottom - zr) - L->h;
    }
    if (!set.Inner_Plate_Used) {
        return failed;
    }
    // Written to the caller's set: an inner plate takes the length of the outer one, whatever
    // length was given for it.
    set.Inner_Plate.L = set.Outer_Plate.L;
    if (Find_Plate_Errors(set.Inner_Plate, Plate_Width_Thickness, "Innenlasche: ", found.Inner_Notes) != 0) {
        failed = 1;
    }
    if (profiles) {
        // An inner plate lies beside the left beam's web and its corner.
        const BEAM_ROOM l = Room_of(*L, corners);
        // Half the outer plate width beside the web, less the corner: b_o = 200, t_w = 10 and a
        // corner of 15 leave 95 - 15 = 80.
        const double limit = (b_o - L->t_w) / 2.0 - (top ? l.c_top : l.c_bottom);
        if (set.Inner_Plate.B > limit + Tolerance) {
            found.Inner_Too_Wide = {true, set.Inner_Plate.B, limit};
            failed = 1;
        }
    }
    for (SPLICE_BOLT_GROUP* g : {&set.Left_Bolts, &set.Right_Bolts}) {
        // Measured on the inner plate, from the last bolt to its far edge. Without an inner plate
        // this distance stays 0.
        g->Edge_Distance_2 = set.Inner_Plate.B - ((g->Bolts_per_Row - 1) * g->Cross_Pitch + g->Edge_Distance);
    }
    return failed;
}

void Write_Red_Line(std::FILE* list, const std::string& line)
{
    Write_OLI_Text(list, "%s %s\n", line.c_str(), Get_Red_Alarm_Mark());
}

/// The list line and the box of each finding of the outer plate, in the order of the list.
void Report_Outer_Plate(const SPLICE_PLATE_SET_FINDINGS& f, const auto& report)
{
    const char* label = f.Label.c_str();
    // The web texts name the plate by its word, the flange texts by the label. The return at the
    // end of this branch keeps a web finding from being reported a second time with the flange
    // text.
    if (f.Position == SPLICE_WEB) {
        const char* word = f.Plate_Word;
        if (f.Outer_Too_Wide.Found) {
            report(Format_Report_String("%sBreite der %sasche %.1lf mm > max b = %.1lf mm", OLI_Line_Prefix, word,
                                        f.Outer_Too_Wide.Width, f.Outer_Too_Wide.Limit),
                   Format_Report_String("%sasche zu breit !", word));
        }
        if (f.Too_High.Found) {
            report(Format_Report_String("%s%sasche zu weit oben (úz = %.1lf mm)", OLI_Line_Prefix, word, f.Too_High.Dz),
                   Format_Report_String("%sasche zu weit oben !", word));
        }
        if (f.Too_Low.Found) {
            report(Format_Report_String("%s%sasche zu weit unten (úz = %.1lf mm)", OLI_Line_Prefix, word, f.Too_Low.Dz),
                   Format_Report_String("%sasche zu weit unten !", word));
        }
        return;
    }
    if (f.Outer_Too_Wide.Found) {
        report(Format_Report_String("%s%sBreite der Außenlasche %.1lf mm > max b = %.1lf mm", OLI_Line_Prefix, label,
                                    f.Outer_Too_Wide.Width, f.Outer_Too_Wide.Limit),
               Format_Report_String("%sAußenlasche zu breit !", label));
    }
}

/// The list line and the box of an inner plate too wide.
void Report_Inner_Plate(const SPLICE_PLATE_SET_FINDINGS& f, const auto& report)
{
    if (f.Inner_Too_Wide.Found) {
        const char* label = f.Label.c_str();
        report(Format_Report_String("%s%sBreite der Innenlaschen %.1lf mm > max b = %.1lf mm", OLI_Line_Prefix, label,
                                    f.Inner_Too_Wide.Width, f.Inner_Too_Wide.Limit),
               Format_Report_String("%sInnenlasche zu breit !", label));
    }
}

/// The plate that stands for the connected beam part in the spacing rules: with both profiles the smaller thickness
/// and width of the two beams' flanges (at the web the smaller web thickness and twice the plate length), twice as
/// long as the outer plate, of the left beam's steel; without them the outer plate itself.
STEEL_PLATE Connected_Beam_Part(const SPLICE_PLATE_SET& set, const STEEL_PROFILE* L, const STEEL_PROFILE* R,
                                int position)
{
    // Starting from a copy of the outer plate keeps a usable part when a profile is missing, and
    // keeps the fields not replaced below.
    STEEL_PLATE part = set.Outer_Plate;
    if (L == nullptr || R == nullptr) {
        return part;
    }
    switch (position) {
    case SPLICE_TOP_FLANGE:
        part.T = std::min(L->t_fo, R->t_fo);
        part.B = std::min(L->b_o, R->b_o);
        break;
    case SPLICE_WEB:
        part.T = std::min(L->t_w, R->t_w);
        part.B = 2.0 * set.Outer_Plate.L;
        break;
    default:
        part.T = std::min(L->t_fu, R->t_fu);
        part.B = std::min(L->b_u, R->b_u);
        break;
    }
    part.L = 2.0 * set.Outer_Plate.L;
    part.Material = L->steel;
    return part;
}

// Collects all findings of one bolt group without writing anything, so that list and boxes can be
// made from the same result. already_failed only asks for a space before the heading; it does not
// enter this group's result.
SPLICE_GROUP_SPACING Find_Group_Spacing(const SPLICE_PLATE_SET& set, const SPLICE_BOLT_GROUP& g, const STEEL_PROFILE* L,
                                        const STEEL_PROFILE* R, int position, const char* beam, bool already_failed)
{
    SPLICE_GROUP_SPACING found;
    found.Beam = beam;
    // The rules take the fastener as its check completes it (hole clearance, d0).
    FASTENER fastener = g.Fastener;
    found.Fastener_Failed = Find_Fastener_Errors(fastener, found.Fastener_Notes) != 0 ? 1 : 0;
    found.Space_Before = already_failed || found.Fastener_Failed != 0;
    found.Missing[SPLICE_GIVEN_E1] = g.End_Distance < Distance_Given;
    // A pitch is required only where there is a second row or a second bolt to measure to; a
    // single row may leave it at 0.
    found.Missing[SPLICE_GIVEN_P1] = g.Rows > 1 && g.Pitch < Distance_Given;
    found.Missing[SPLICE_GIVEN_E2] = g.Edge_Distance < Distance_Given;
    found.Missing[SPLICE_GIVEN_P2] = g.Bolts_per_Row > 1 && g.Cross_Pitch < Distance_Given;

    const STEEL_PLATE part = Connected_Beam_Part(set, L, R, position);
    // The thinner of the splice plate and the beam part enters the spacing rules.
    const double t_min = std::min(set.Outer_Plate.T, part.T);
    // One of the two materials answering 1 is enough to set the flag for the pair.
    const int weathering = Is_Bolt_Size_M14_or_M18(set.Outer_Plate.Material.Grade_Index) == 1 ||
                                   Is_Bolt_Size_M14_or_M18(part.Material.Grade_Index) == 1
                               ? 1
                               : 0;
    const double w2 = position == SPLICE_WEB ? 0.0 : set.Middle_Pitch_2;
    // Takes the fastener by reference, so it must be used after Find_Fastener_Errors has completed
    // the local copy.
    const auto rule = [&](const char* label, double e, double p, int direction) {
        return joint_detail::SPACING_CALL{
            label, Fastener_Spacing_Terms(fastener, t_min, e, p, direction, weathering, Maximum_Check)};
    };
    // The first rule of each direction carries the label and the next ones leave it empty, as
    // continuation lines. The 0 passed for an edge distance or pitch stands for the one that the
    // rule does not have.
    found.Calls[SPLICE_RULE_E2_P2] = rule("vertikal:  ", g.Edge_Distance, g.Cross_Pitch, SPACING_ACROSS);
    found.Calls[SPLICE_RULE_E22_W2] = rule("", g.Edge_Distance_2, w2, SPACING_ACROSS);
    found.Calls[SPLICE_RULE_E1_P1] = rule("horizontal:", g.End_Distance, g.Pitch, SPACING_ALONG);
    // The middle pitch and the far distances here are derived by Find_Splice_Plate_Set and are not
    // input values; they must be up to date in the set.
    found.Calls[SPLICE_RULE_W1] = rule("", 0.0, set.Middle_Pitch_1, SPACING_ALONG);
    found.Calls[SPLICE_RULE_E11] = rule("", g.End_Distance_2, 0.0, SPACING_ALONG);
    for (const joint_detail::SPACING_CALL& call : found.Calls) {
        found.Found |= call.Terms.Result;
    }
    const bool missing = std::find(found.Missing.begin(), found.Missing.end(), true) != found.Missing.end();
    // The conditional binds weaker than ||, so the whole chain decides. A maximum exceeded does
    // not fail the group.
    found.Failed = found.Fastener_Failed != 0 || missing || (found.Found & SPACING_MINIMUM_MISSED) ? 1 : 0;
    return found;
}

/// The red line and the box of a distance not given.
struct MISSING_TEXTS
{
    const char* Line;
    const char* Box;
};
// The order must follow the SPLICE_GIVEN_ indices, since one index picks both the missing flag and
// its texts. An entry left out would compile and leave null pointers.
constexpr std::array<MISSING_TEXTS, SPLICE_GIVEN_DISTANCES> Missing_Texts{{
    {"Schraubenabstand e╬\\1╬r = 0", "Schraubenabstand e1 = 0"},
    {"Schraubenabstand p╬\\1╬r = 0", "Schraubenabstand p1 = 0"},
    {"Schraubenabstand e╬\\2╬r = 0", "Schraubenabstand e2 = 0"},
    {"Schraubenabstand p╬\\2╬r = 0", "Schraubenabstand p2 = 0"},
}};

// Writes the findings of one group. The heading depends on detail; the red lines for missing
// distances and the closing remarks are written at any detail.
void Write_Group_Spacing(const SPLICE_BOLT_SPACING& spacing, const SPLICE_GROUP_SPACING& group, std::FILE* out,
                         int detail)
{
    Write_Validation_Notes(group.Fastener_Notes, out, 0);
    const bool print = detail > 0;
    if (print) {
        if (group.Space_Before) {
            Add_OLI_Vertical_Space(joint_detail::Listing_Indent_Step);
        }
        static constexpr const char* where[] = {" am Obergurt", " am Steg", " am Untergurt"};
        const bool flat_web = spacing.Position == SPLICE_WEB && spacing.Flat_Left_Beam;
        // The clamp keeps the position inside the three place names, which must stand in the order
        // of the position values. At the web of a flat bar the place is left out.
        Write_OLI_Text(out, "%s╬_%s%sSchraubenabstände%s\n", OLI_Line_Prefix, group.Beam != nullptr ? group.Beam : "",
                       group.Beam != nullptr ? " Träger: " : "",
                       flat_web ? "" : where[std::clamp(spacing.Position, 0, 2)]);
    }
    for (int i = 0; i < SPLICE_GIVEN_DISTANCES; ++i) {
        if (group.Missing[i]) {
            Write_OLI_Red_Message_Line(out, Missing_Texts[i].Line);
        }
    }
    for (const joint_detail::SPACING_CALL& call : group.Calls) {
        Write_Fastener_Spacing_Terms(call.Terms, call.Label, out, print);
    }
    // A maximum exceeded is given as advice, without the red mark that a missed minimum gets.
    if (group.Found & SPACING_MAXIMUM_EXCEEDED) {
        Write_OLI_Text(out, "%s╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion ",
                       OLI_Line_Prefix);
        Write_OLI_Text(out, "sowie zur Verhinderung lokalen Beulens eingehalten werden.\n");
    }
    if (group.Found & SPACING_MINIMUM_MISSED) {
        Write_OLI_Text(out, "%s╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden %s\n", OLI_Line_Prefix,
                       Get_Red_Alarm_Mark());
        Write_OLI_Text(out, "%sSchraubenabstände überprüfen %s\n", OLI_Line_Prefix, Get_Red_Alarm_Mark());
    }
}

} // namespace

// Derives the distances that follow from the input, stores them in the set and checks the plates.
// Must run before Find_Splice_Bolt_Spacing, which reads these distances from the same set. Apart
// from the findings returned, the set itself is changed.
SPLICE_PLATE_SET_FINDINGS Find_Splice_Plate_Set(SPLICE_PLATE_SET* set, const STEEL_PROFILE* left,
                                                const STEEL_PROFILE* right, double dz, double d, double gap,
                                                int position, const char* label)
{
    SPLICE_PLATE_SET_FINDINGS found;
    found.Position = position;
    found.Label = label != nullptr ? label : "";
    if (set == nullptr) {
        return found;
    }
    SPLICE_PLATE_SET& s = *set;
    // Cleared before the early return below, so that an unused or incomplete set does not keep
    // distances from an earlier call.
    for (SPLICE_BOLT_GROUP* g : {&s.Left_Bolts, &s.Right_Bolts}) {
        g->End_Distance_2 = g->Edge_Distance_2 = 0.0;
    }
    s.Middle_Pitch_1 = s.Middle_Pitch_2 = s.Outer_Face_Offset = s.Inner_Face_Offset = 0.0;
    const SPLICE_BOLT_GROUP& l = s.Left_Bolts;
    const SPLICE_BOLT_GROUP& r = s.Right_Bolts;
    // Without an outer plate, or with a group that has no bolts, there is nothing to check, and no
    // finding is recorded.
    if (!s.Outer_Plate_Used || l.Rows == 0 || l.Bolts_per_Row == 0 || r.Rows == 0 || r.Bolts_per_Row == 0) {
        return found;
    }
    // Web plates with chamfered edges may reach into the beam corners, so these are not taken off
    // their room.
    const bool corners = !(position == SPLICE_WEB && s.Chamfered_Edges);
    // Along the force: the left group's rows and end distance, the right group's rows, and the middle pitch w1.
    const double L = (l.Rows - 1) * l.Pitch + l.End_Distance, R = (r.Rows - 1) * r.Pitch;
    // What lies between the two inner bolt rows: plate length 400, two rows at 70 and end distance
    // 40 on each side leave 400 - 40 - 110 - 70 = 180.
    s.Middle_Pitch_1 = s.Outer_Plate.L - r.End_Distance - L - R;
    // The plate length on one beam, with the gap between the beam ends taken off. With the numbers
    // above and a gap of 10 it is 195, each inner end distance is 195 - 110 = 85, and 85 + 10 + 85
    // gives the 180 again.
    const double half = (s.Outer_Plate.L - gap) / 2.0;
    s.Left_Bolts.End_Distance_2 = half - L;
    s.Right_Bolts.End_Distance_2 = half - r.End_Distance - R;
    found.Failed = position == SPLICE_WEB ? Find_Web_Set(s, left, right, dz, d, found.Label.c_str(), corners, found)
                                          : Find_Flange_Set(s, left, right, dz, position, corners, found);
    return found;
}

void Write_Splice_Plate_Set(const SPLICE_PLATE_SET_FINDINGS& found, std::FILE* list)
{
    if (list == nullptr) {
        return;
    }
    // The reporters hand over a list text and a box text; this callback keeps the first, the one
    // in Show_Splice_Plate_Set the second.
    const auto line = [list](const std::string& text, const std::string&) { Write_Red_Line(list, text); };
    Write_Validation_Notes(found.Outer_Notes, list, 0);
    Report_Outer_Plate(found, line);
    Write_Validation_Notes(found.Inner_Notes, list, 0);
    Report_Inner_Plate(found, line);
}

void Show_Splice_Plate_Set(const SPLICE_PLATE_SET_FINDINGS& found)
{
    const auto box = [](const std::string&, const std::string& text) { PrintMessage("%s", text.c_str()); };
    Write_Validation_Notes(found.Outer_Notes, nullptr, 1);
    Report_Outer_Plate(found, box);
    Write_Validation_Notes(found.Inner_Notes, nullptr, 1);
    Report_Inner_Plate(found, box);
}

// Find, write and show in one call. The list is written even when show is 0, and the set receives
// its derived distances in either case.
int Check_Splice_Plate_Set(SPLICE_PLATE_SET* set, const STEEL_PROFILE* left, const STEEL_PROFILE* right, double dz,
                           double d, double gap, int position, std::FILE* list, int show, int detail, const char* label)
{
    (void)detail;
    const SPLICE_PLATE_SET_FINDINGS found = Find_Splice_Plate_Set(set, left, right, dz, d, gap, position, label);
    Write_Splice_Plate_Set(found, list);
    if (show) {
        Show_Splice_Plate_Set(found);
    }
    return found.Failed;
}

// Tests the bolt groups of a set whose derived distances are already filled in. An unused set
// gives no groups, so the functions that write and show it have nothing to go through.
SPLICE_BOLT_SPACING Find_Splice_Bolt_Spacing(const SPLICE_PLATE_SET* set, const STEEL_PROFILE* left,
                                             const STEEL_PROFILE* right, int position)
{
    SPLICE_BOLT_SPACING spacing;
    spacing.Position = position;
    spacing.Flat_Left_Beam = left != nullptr && left->type == PROFILE_FLAT;
    if (set == nullptr || !set->Outer_Plate_Used) {
        return spacing;
    }
    // Equal groups are tested once, under a heading that names no beam.
    const bool equal = Compare_Splice_Bolt_Groups(&set->Left_Bolts, &set->Right_Bolts) == 1;
    spacing.Groups.push_back(
        Find_Group_Spacing(*set, set->Left_Bolts, left, right, position, equal ? nullptr : "linker", false));
    spacing.Failed = spacing.Groups.back().Failed;
    if (!equal) {
        // The failure of the left group is passed on so that the right group's heading is set off
        // by a space.
        spacing.Groups.push_back(
            Find_Group_Spacing(*set, set->Right_Bolts, left, right, position, "rechter", spacing.Failed != 0));
        // Adds to the result of the left group instead of replacing it; one failed group fails the
        // splice.
        spacing.Failed |= spacing.Groups.back().Failed;
    }
    return spacing;
}

void Write_Splice_Bolt_Spacing(const SPLICE_BOLT_SPACING& spacing, std::FILE* list, int detail)
{
    if (list == nullptr) {
        return;
    }
    for (const SPLICE_GROUP_SPACING& group : spacing.Groups) {
        Write_Group_Spacing(spacing, group, list, detail);
    }
}

// Boxes appear for fastener errors, missing distances and missed minima. A maximum exceeded is
// left to the list.
void Show_Splice_Bolt_Spacing(const SPLICE_BOLT_SPACING& spacing)
{
    for (const SPLICE_GROUP_SPACING& group : spacing.Groups) {
        Write_Validation_Notes(group.Fastener_Notes, nullptr, 1);
        for (int i = 0; i < SPLICE_GIVEN_DISTANCES; ++i) {
            if (group.Missing[i]) {
                PrintMessage("%s", Missing_Texts[i].Box);
            }
        }
        if (group.Found & SPACING_MINIMUM_MISSED) {
            PrintMessage("Schraubenabstände überprüfen !");
        }
    }
}

// The list and the boxes come from one search, so they cannot disagree; the result does not depend
// on whether either is produced.
int Check_Splice_Bolt_Spacing(const SPLICE_PLATE_SET* set, const STEEL_PROFILE* left, const STEEL_PROFILE* right,
                              int position, std::FILE* list, int show, int detail)
{
    const SPLICE_BOLT_SPACING spacing = Find_Splice_Bolt_Spacing(set, left, right, position);
    Write_Splice_Bolt_Spacing(spacing, list, detail);
    if (show) {
        Show_Splice_Bolt_Spacing(spacing);
    }
    return spacing.Failed;
}
