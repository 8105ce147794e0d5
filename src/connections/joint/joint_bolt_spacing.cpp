// Bolt spacing of the end plates of a joint: EN 1993-1-8 Table 3.3 for the end plate and the column flange, and
// the room for the bolts beside the column flange. What is found here is listed by joint_bolt_spacing_list.cpp.

#include "connections/joint/joint_bolt_spacing.h"

#include "connections/joint/joint_bolt_distances.h"
#include "connections/joint/splice_plates.h"
#include "exchange/family_switches.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/fastener_resistance.h"

#include <algorithm>

namespace joint_detail {
namespace {

// Find_Joint_Bolt_Spacing goes through the two sides of a joint and gathers findings for end
// plates, tension straps and flange angles, without printing. Check_Joint_Bolt_Spacing then hands
// the result to the list and, on request, to the messages. Each side has one SIDE_SPACING, to
// which the finders append in call order, so the order of the calls is the order of the findings.
// Beam splices with cover plates take a path of their own through the splice plate checks and
// leave no findings here.
constexpr double Value_Given = 0.001;
/// Bolt_Spacing_Check: check and list every distance, or report the minimum distances only.
constexpr int Check_and_Report = 1;
constexpr int Minimum_Distances_Only = 2;
/// The maxima of EN 1993-1-8 Table 3.3 are checked beside the minima.
constexpr bool Maximum_Check = true;

// Each side is ruled out only by the selection that names the other one, so with JOINT_SIDES_BOTH
// both are used.
bool Side_Used(const JOINT_GEOMETRY& g, int side)
{
    return side == 0 ? g.Side_Selection != JOINT_SIDES_1 : g.Side_Selection != JOINT_SIDES_0;
}

/// Weathering steels (grade indices 12 and 13) have their own maximum distances.
bool Weathering(const STEEL_PLATE& a, const STEEL_MATERIAL& b)
{
    // One such part is enough, because the flag holds for the whole pair of plates.
    return Is_Bolt_Size_M14_or_M18(a.Material.Grade_Index) == 1 || Is_Bolt_Size_M14_or_M18(b.Grade_Index) == 1;
}

/// The calls of the spacing rules for one fastener and plate pair, gathered into the side's findings.
struct SPACING_RUN
{
    // The fastener and the side are references and must outlive the run; the callers keep both in
    // the joint or the result while the run is a local.
    const FASTENER& fastener;
    double t_min;
    int weathering;
    SIDE_SPACING& side;
    // Result bits of all calls so far, joined by OR; Summarise reads them after the last call.
    int found = 0;

    // Takes an edge distance e and a spacing p; callers pass 0.0 for the one that does not occur
    // in the call. Each call leaves a finding, whether the rule is met or not.
    void Check(const char* label, double e, double p, int direction)
    {
        SPACING_CALL call{label, Fastener_Spacing_Terms(fastener, t_min, e, p, direction, weathering, Maximum_Check)};
        found |= call.Terms.Result;
        side.Findings.emplace_back(call);
    }
};

/// The summary of the calls; a missed minimum is an error unless only the minimum distances are reported.
void Summarise(const JOINT_GEOMETRY& g, int found, SIDE_SPACING& side, bool angles = false)
{
    side.Findings.emplace_back(SPACING_SUMMARY{found, angles});
    // A missed maximum is kept in the summary but does not fail the side.
    if ((found & SPACING_MINIMUM_MISSED) && g.Bolt_Spacing_Check != Minimum_Distances_Only) {
        side.Failed = 1;
    }
}

void Find_End_Plate(const JOINT_GEOMETRY& g, const JOINT_SIDE& s, SIDE_SPACING& side)
{
    // A beam splice has no column between its plates, so the column edge, the column web and the
    // column flange thickness stay out.
    const bool column_flange = g.Joint_Kind != JOINT_BEAM_SPLICE;
    const STEEL_PROFILE& column = g.Column_Profile;
    const double b_p = s.End_Plate.B, e2 = s.Bolt_Edge_Distance;
    const double w2 = s.Bolts_per_Row == 4 ? s.Inner_Bolt_Distance : 0.0;
    // The bolt axis beside the column flange: e'2 = (b_c + 2 e2 − b_p) / 2.
    const double e2_column = (column.b_u + 2.0 * e2 - b_p) / 2.0;
    bool column_edge_failed = false;
    // With a column flange of 200, e2 = 50 and a plate of 300 the result is (200 + 100 - 300) / 2
    // = 0: the bolt axis lies on the flange edge, which is already a finding. A plate of 240
    // leaves 30.
    if (column_flange && e2_column < Value_Given) {
        side.Findings.emplace_back(COLUMN_EDGE_FINDING{e2_column});
        column_edge_failed = g.Bolt_Spacing_Check != Minimum_Distances_Only;
    }
    // Bolts beyond the beam flange make the distances to its welds meaningless, so this must be
    // known before Find_Weld_Distances.
    const bool beyond_beam_flange = Find_Beam_Flange_Edge(s, side);
    if (column_flange) {
        Find_Column_Web_Room(g, s, side);
    }
    Find_T_Stub_Notes(g, s, side);
    if (!beyond_beam_flange) {
        Find_Weld_Distances(s, side);
    }
    // The limits depend on the thinner of the parts clamped together.
    const double t_min = column_flange ? std::min(s.End_Plate.T, column.t_fu) : s.End_Plate.T;
    SPACING_RUN run{s.Fastener, t_min, Weathering(s.End_Plate, column.steel) ? 1 : 0, side};
    side.Findings.emplace_back(SPACING_HEADING{SPACING_TABLE_END_PLATE, column_edge_failed});
    run.Check("horizontal:", e2, w2, SPACING_ACROSS);
    // The gauge between the innermost bolts: a plate of 300 with e2 = 40 and w2 = 60 leaves 100,
    // and with two bolts a row (w2 = 0) it leaves 220.
    run.Check("", 0.0, b_p - 2.0 * (e2 + w2), SPACING_ACROSS);
    run.Check("oben-unten:", s.First_Row_Distance, 0.0, SPACING_ALONG);
    run.Check("", s.Column_End_Distance, 0.0, SPACING_ALONG);
    // n rows have n - 1 pitches; the upper limit keeps the index inside the pitch array.
    for (int i = 0; i + 1 < std::min(s.Bolt_Row_Count, Joint_Max_Bolt_Rows); ++i) {
        run.Check("", 0.0, s.Row_Pitch[i], SPACING_ALONG);
    }
    run.Check("", s.Last_Row_Distance, 0.0, SPACING_ALONG);
    // A column edge distance of zero or less has its own finding above and gets no table row.
    if (column_flange && e2_column > Value_Given) {
        side.Findings.emplace_back(SPACING_HEADING{SPACING_TABLE_COLUMN_EDGE, false});
        run.Check("horizontal:", e2_column, 0.0, SPACING_ACROSS);
    }
    if (column_edge_failed) {
        side.Failed = 1;
    }
    Summarise(g, run.found, side);
    // In this mode a missed minimum is no failure, but the line saying that all is in order must
    // not appear either.
    if (g.Bolt_Spacing_Check == Minimum_Distances_Only && (run.found & SPACING_MINIMUM_MISSED)) {
        side.No_Ok_Line = true;
    }
    // Runs last and sets Failed by itself, even when only the minimum distances are reported.
    Find_Flange_Distances(g, s, side);
}

/// The bolts between a tension strap and the beam's upper flange (frame corners).
void Find_Strap_Spacing(const JOINT_GEOMETRY& g, const JOINT_SIDE& s, SIDE_SPACING& side)
{
    const STEEL_PROFILE& beam = s.Beam_Profile;
    // The strap is no plate of its own in the joint record, so one is put together here with the
    // column's steel for the thickness and weathering tests.
    STEEL_PLATE strap;
    strap.Material = g.Column_Profile.steel;
    strap.T = g.Tension_Plate_Thickness;
    strap.B = g.Strap_Width;
    const double t_min = std::min(strap.T, beam.t_fo);
    SPACING_RUN run{g.Strap_Fastener, t_min, Weathering(strap, beam.steel) ? 1 : 0, side};
    side.Findings.emplace_back(SPACING_HEADING{SPACING_TABLE_STRAP, false});
    run.Check("seitlich:", g.Strap_Edge_Distance, 0.0, SPACING_ACROSS);
    // Two bolts stand in a row: a strap of 200 with edge distances of 50 leaves 100 between them.
    run.Check("", 0.0, g.Strap_Width - 2.0 * g.Strap_Edge_Distance, SPACING_ACROSS);
    run.Check("längs:", g.Strap_End_Distance, 0.0, SPACING_ALONG);
    const int rows = std::clamp(g.Strap_Bolt_Rows, 0, Joint_Max_Bolt_Rows);
    for (int i = 0; rows > 1 && i + 1 < rows; ++i) {
        run.Check("", 0.0, g.Strap_Row_Pitch[i], SPACING_ALONG);
    }
    Summarise(g, run.found, side);
}

/// Room for a nut or washer: the larger of the washer and the mean nut width.
double Nut_Room(const FASTENER& f)
{
    return std::max(f.D_p, (f.S + f.E_corner) / 2.0);
}

// May be called several times for one side; each shortage gets its own finding with the name of
// the part.
void Find_Angle_Room(const JOINT_GEOMETRY& g, const char* member, SIDE_SPACING& side)
{
    side.Findings.emplace_back(ANGLE_ROOM_FINDING{member});
    if (g.Bolt_Spacing_Check != Minimum_Distances_Only) {
        side.Failed = 1;
    }
}

/// Flange angles: room for the nuts beside the flanges, then the spacing of both legs (EN 1993-1-8 Table 3.3).
void Find_Angle_Spacing(const JOINT_GEOMETRY& g, const JOINT_SIDE& s, SIDE_SPACING& side)
{
    const STEEL_PROFILE& angle = s.Flange_Angle_Profile;
    const STEEL_PROFILE& beam = s.Beam_Profile;
    const double b_a = s.Flange_Angle_Length, e2 = s.Bolt_Edge_Distance, e_o = s.First_Row_Distance;
    const double c1 = Nut_Room(s.Fastener), c2 = Nut_Room(s.Angle_Fastener);
    // The bolt axis needs half the nut room up to the flange edge. Flange 200, e2 = 40 and angle
    // length 220 give 30, enough for a room of 37 (18.5 needed).
    if ((g.Column_Profile.b_u + 2.0 * e2 - b_a) / 2.0 < c1 / 2.0) {
        Find_Angle_Room(g, "Stützenflansch", side);
    }
    if ((beam.b_o + 2.0 * e2 - b_a) / 2.0 < c2 / 2.0) {
        Find_Angle_Room(g, "Trägerflansch", side);
    }
    // Both legs share the side distance e2, so it must suit both fasteners; e_o belongs to the
    // column leg alone.
    if (e2 < c1 / 2.0 || e2 < c2 / 2.0 || e_o < c1 / 2.0) {
        Find_Angle_Room(g, "Flanschwinkel", side);
    }
    // Without bolt rows in the beam leg the check ends with the room findings: neither leg gets a
    // table, and there is no summary.
    if (s.Angle_Bolt_Rows <= 0) {
        return;
    }
    const double w2 = s.Bolts_per_Row == 4 ? s.Inner_Bolt_Distance : 0.0;
    STEEL_PLATE leg;
    leg.Material = angle.steel;
    leg.T = angle.t_w;
    leg.B = angle.h;
    const double t_min = std::min(leg.T, beam.t_fo);
    const int weathering = Weathering(leg, beam.steel) ? 1 : 0;
    SPACING_RUN column_leg{s.Fastener, t_min, weathering, side};
    side.Findings.emplace_back(SPACING_HEADING{SPACING_TABLE_COLUMN_LEG, false});
    column_leg.Check("horizontal:", e2, w2, SPACING_ACROSS);
    column_leg.Check("", 0.0, b_a - 2.0 * (e2 + w2), SPACING_ACROSS);
    column_leg.Check("oben-unten:", e_o, 0.0, SPACING_ALONG);
    // An end distance of zero means that there is none to check.
    if (s.Column_End_Distance > Value_Given) {
        column_leg.Check("", s.Column_End_Distance, 0.0, SPACING_ALONG);
    }
    // The rows of the upper and the lower angle face each other across the beam.
    column_leg.Check("", 0.0, 2.0 * (angle.b_o - e_o) + beam.h, SPACING_ALONG);
    SPACING_RUN beam_leg{s.Angle_Fastener, t_min, weathering, side};
    side.Findings.emplace_back(SPACING_HEADING{SPACING_TABLE_BEAM_LEG, false});
    if (Program_Variant_Level >= 2) {
        beam_leg.Check("quer zur Kraftrichtung:", e2, w2, SPACING_ACROSS);
        beam_leg.Check("", 0.0, b_a - 2.0 * (e2 + w2), SPACING_ACROSS);
    }
    beam_leg.Check("in Kraftrichtung:", s.Angle_First_Row_Distance, 0.0, SPACING_ALONG);
    beam_leg.Check("", 0.0, s.Angle_Row_Pitch, SPACING_ALONG);
    // Both legs end in one summary, so a missed minimum in either leg fails the side.
    Summarise(g, column_leg.found | beam_leg.found, side, true);
}

bool Spacing_Rules_Apply(const JOINT_GEOMETRY& g)
{
    // A setting of 0 switches the rules off; column heads and variant 2 of the frame corner are
    // left out whatever the setting.
    return g.Bolt_Spacing_Check > 0 && !(g.Joint_Kind == JOINT_FRAME_CORNER && g.Joint_Variant == 2) &&
           g.Joint_Kind != JOINT_COLUMN_HEAD;
}

bool Is_Cover_Plate_Splice(const JOINT_GEOMETRY& g)
{
    return g.Joint_Kind == JOINT_BEAM_SPLICE && g.Side[0].Connection_Kind == CONNECTION_SPLICE_PLATES;
}

} // namespace

JOINT_BOLT_SPACING Find_Joint_Bolt_Spacing(const JOINT_GEOMETRY& g)
{
    JOINT_BOLT_SPACING spacing;
    spacing.Tables = g.Bolt_Spacing_Check == Check_and_Report;
    spacing.Minimum_Only = g.Bolt_Spacing_Check == Minimum_Distances_Only;
    spacing.Two_Sided = g.Side_Selection == JOINT_SIDES_BOTH;
    // The three mode flags are already set at this point, so the result is usable for listing even
    // with no sides in it.
    if (!Spacing_Rules_Apply(g) || Is_Cover_Plate_Splice(g)) {
        return spacing;
    }
    for (int side = 0; side < 2; ++side) {
        const JOINT_SIDE& s = g.Side[side];
        const bool end_plate = s.Connection_Kind == CONNECTION_END_PLATE;
        if (!Side_Used(g, side) || (!end_plate && s.Connection_Kind != CONNECTION_FLANGE_ANGLES)) {
            // A skipped side gets no entry, so the position in Sides is not the side number;
            // found.Side carries that.
            continue;
        }
        // The reference is used only within this pass, before another side is appended.
        SIDE_SPACING& found = spacing.Sides.emplace_back();
        found.Side = side;
        if (end_plate) {
            Find_End_Plate(g, s, found);
            if (g.Joint_Kind == JOINT_FRAME_CORNER && g.Tension_Strap) {
                Find_Strap_Spacing(g, s, found);
            }
        } else {
            Find_Angle_Spacing(g, s, found);
        }
        spacing.Failed |= found.Failed;
    }
    return spacing;
}

int Check_Joint_Bolt_Spacing(const JOINT_GEOMETRY& g, std::FILE* out, int detail, int show)
{
    // The splice checks receive the list and the show flag themselves, so this path returns
    // without the findings and their writer.
    if (Spacing_Rules_Apply(g) && Is_Cover_Plate_Splice(g)) {
        const STEEL_PROFILE* left = &g.Side[0].Beam_Profile;
        const STEEL_PROFILE* right = &g.Side[1].Beam_Profile;
        int failed = Check_Splice_Bolt_Spacing(&g.Splice_Top_Flange, left, right, SPLICE_TOP_FLANGE, out, show, detail);
        failed |= Check_Splice_Bolt_Spacing(&g.Splice_Web, left, right, SPLICE_WEB, out, show, detail);
        // The bottom flange is checked separately only if its plates are not reported equal to
        // those of the top flange; otherwise the result of the top flange stands for both.
        if (Compare_Splice_Plate_Sets(&g.Splice_Top_Flange, &g.Splice_Bottom_Flange) != 1) {
            failed |= Check_Splice_Bolt_Spacing(&g.Splice_Bottom_Flange, left, right, SPLICE_BOTTOM_FLANGE, out, show,
                                                detail);
        }
        return failed;
    }
    const JOINT_BOLT_SPACING spacing = Find_Joint_Bolt_Spacing(g);
    Write_Joint_Bolt_Spacing(spacing, out, detail);
    if (show) {
        Show_Joint_Bolt_Spacing(spacing);
    }
    return spacing.Failed;
}

} // namespace joint_detail
