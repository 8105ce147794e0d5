// The intermediate stiffeners and column ends of a joint, the tension plate of frame corners and column heads and
// the bolts of a tension strap.

#include "connections/joint/joint_tension_plate.h"

#include "connections/joint/joint_detailing_checks.h"
#include "connections/joint/joint_geometry_functions.h"
#include "exchange/family_switches.h"
#include "host/sheets/message_box.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <algorithm>

namespace joint_detail {
namespace {

constexpr double Length_Given = 0.1;
constexpr double Value_Given = 0.001;
/// A column-end distance up to this counts as not given (mm).
constexpr double Column_End_Given = 0.5;
/// The column-end distance that marks a welded column head of variant 1 (mm).
constexpr double Welded_Head_Column_End = 0.1;
// The length is left out because the plate search derives it from the profiles.
constexpr int Plate_Thickness_Width_Steel = PLATE_CHECK_THICKNESS | PLATE_CHECK_WIDTH | PLATE_CHECK_MATERIAL;

bool Side_Used(const JOINT_GEOMETRY& g, int side)
{
    // A side counts as used unless the selection names the other side alone.
    return side == 0 ? g.Side_Selection != JOINT_SIDES_1 : g.Side_Selection != JOINT_SIDES_0;
}

bool Corner_or_Head(const JOINT_GEOMETRY& g)
{
    return g.Joint_Kind == JOINT_FRAME_CORNER || g.Joint_Kind == JOINT_COLUMN_HEAD;
}

void Settle_Intermediate_Stiffener(JOINT_GEOMETRY& g, JOINT_SIDE& s)
{
    // Intermediate stiffeners need the single web plate; without it the entry is erased from the
    // record, not just ignored.
    if (!g.Single_Web_Plate) {
        s.Intermediate_Stiffener = 0;
    }
    // Reset first, so that each early return below leaves the stiffener inactive.
    s.Intermediate_Stiffener_Active = 0;
    if (g.Column_Stiffener_Count <= 0 || s.Intermediate_Stiffener <= 0) {
        return;
    }
    const STEEL_PROFILE& c = g.Column_Profile;
    const double h_w = c.h - c.t_fo - c.t_fu;
    const double cutout = g.Column_Stiffener_Cutout;
    double& l = s.Intermediate_Stiffener_Value_2;
    // A length that reaches into the cut-out zone is taken as the full clear depth: with h_w = 270
    // and a cut-out of 20 mm, 255 becomes 270 and 250 stays.
    if (l > h_w + Value_Given - cutout) {
        l = h_w;
    }
    // A stiffener shorter than the two cut-outs together has nothing left to join, so its length
    // becomes 0.
    if (l < 2.0 * cutout) {
        l = 0.0;
    }
    if (Is_Negligible_Thickness(s.Intermediate_Stiffener_Value_3)) {
        s.Intermediate_Stiffener = 0;
        return;
    }
    // The stiffener becomes active through its distance, and this applies to beam-to-column joints
    // and to variant 1 of corners and heads.
    const bool by_rows = g.Joint_Kind == JOINT_BEAM_TO_COLUMN || (Corner_or_Head(g) && g.Joint_Variant == 1);
    if (by_rows && s.Intermediate_Stiffener_Distance > Value_Given) {
        s.Intermediate_Stiffener_Active = 1;
    }
}

/// e1' of one side before the two sides are aligned.
double Side_Column_End(const JOINT_GEOMETRY& g, const JOINT_SIDE& s)
{
    const double e1 = s.Column_End_Distance, e_o = s.First_Row_Distance;
    const bool head = g.Joint_Kind == JOINT_COLUMN_HEAD;
    switch (s.Connection_Kind) {
    case CONNECTION_END_PLATE:
        if (g.Joint_Kind == JOINT_BEAM_TO_COLUMN) {
            // A given column end cannot lie below the first bolt row: 30 mm with the row at 50 mm
            // becomes 50 mm. Up to 0.5 mm it counts as not given and becomes 0.
            return e1 > Column_End_Given ? std::max(e1, e_o) : 0.0;
        }
        if (g.Joint_Variant == 1) {
            const double h_po = s.End_Plate_Overhang_Top;
            // In variant 1 the entered distance is not used; the end follows from the first row.
            // At a column head the overhang is deducted if the row lies beyond it: 120 − 20 = 100
            // mm.
            return head && e_o > h_po + Length_Given ? e_o - h_po : e_o;
        }
        return g.Joint_Kind == JOINT_FRAME_CORNER && g.Joint_Variant == 2 ? e_o : 0.0;
    case CONNECTION_WELDED:
        if (head) {
            // A marker value, not a measured distance, so it should not be rounded to zero.
            return g.Joint_Variant == 1 ? Welded_Head_Column_End : 0.0;
        }
        if (g.Joint_Kind == JOINT_FRAME_CORNER) {
            return 0.0;
        }
        return e1 < Length_Given ? 0.0 : e1;
    default:
        return e1;
    }
}

/// The side's top extension above the beam: the end-plate overhang, the leg of a flange angle.
double Top_Extension(const JOINT_SIDE& s)
{
    switch (s.Connection_Kind) {
    case CONNECTION_END_PLATE:
        return s.End_Plate_Overhang_Top;
    case CONNECTION_FLANGE_ANGLES:
        return s.Flange_Angle_Profile.b_o;
    default:
        return 0.0;
    }
}

/// Two-sided beam-to-column joints: the column end of side 1 follows from that of side 0, the height offset and
/// the first rows of both sides.
void Align_Column_Ends(JOINT_GEOMETRY& g)
{
    JOINT_SIDE& s0 = g.Side[0];
    JOINT_SIDE& s1 = g.Side[1];
    double& e0 = s0.Column_End_Distance;
    double& e1 = s1.Column_End_Distance;
    const double eo0 = s0.First_Row_Distance, eo1 = s1.First_Row_Distance, delta = g.Beam_Height_Offset;
    const double x0 = Top_Extension(s0), x1 = Top_Extension(s1);
    const bool welded_0 = s0.Connection_Kind == CONNECTION_WELDED, welded_1 = s1.Connection_Kind == CONNECTION_WELDED;
    if (e0 <= Value_Given) {
        e0 = e1 = 0.0;
    } else if (!welded_0 && !welded_1) {
        e0 = std::max(e0, eo0);
        // Converts the column end from side 0 to side 1 through the beam tops. With e0 = 100, x0 =
        // 20, eo0 = 60, x1 = 30, eo1 = 50 and delta = 10 the result is 70 − 40 + 50 + 10 = 90 mm.
        e1 = (e0 - x1) + (x0 - eo0) + eo1 + delta;
        if (e1 < eo1) {
            e1 = eo1;
            if (eo1 > Value_Given) {
                // Side 1 is held at its first row and the same relation is solved for e0. With e0
                // = eo0 = 60, x0 = 20, x1 = 90, eo1 = 50 and delta = 0 the first result is −20; e1
                // becomes 50 and e0 becomes 60 + 70 = 130 mm.
                e0 = (eo0 - delta) + (x1 - x0);
            }
            // Without a first row on side 1, or with the new e0 short of side 0's own first row,
            // the pair is given up.
            if (eo1 <= Value_Given || e0 < eo0) {
                e0 = e1 = 0.0;
            }
        }
    } else if (!welded_0) {
        e0 = std::max(e0, eo0);
        // Side 1 is welded and has neither row nor extension, so its distance runs to the beam
        // top: −60 + 100 + 20 = 60 mm for delta = 0, eo0 = 60, e0 = 100 and x0 = 20.
        e1 = (delta - eo0) + e0 + x0;
    } else {
        e1 = e0 + delta - (welded_1 ? 0.0 : x1);
        // The test comes before the first row is added, because it asks whether any column remains
        // above the connection of side 1. With e0 = 100, delta = 0, x1 = 30 and eo1 = 50 there
        // remain 70 mm, and e1 becomes 120 mm.
        if (e1 < Length_Given) {
            e0 = e1 = 0.0;
        } else if (!welded_1) {
            e1 += eo1;
        }
    }
}

const char* Plate_Word(const JOINT_GEOMETRY& g)
{
    // The word stem that the messages put before "blech".
    return g.Joint_Kind == JOINT_FRAME_CORNER ? "Zug" : "Stützenkopf";
}

/// One weld of the tension plate: a throat above the plate thickness counts as the thinner plate; more than
/// that is an error (EN 1993-1-8 4.5.2: the throat may not exceed the thickness joined).
int Check_Tension_Plate_Weld(const JOINT_GEOMETRY& g, double a, double t_z, double t_min, const char* subscript,
                             std::FILE* out, int show)
{
    // With t_z = 20 and t_min = 15, a throat of 20 counts as 15 and passes, 15 passes as well, and
    // 17 is an error.
    if (a > t_z - Value_Given) {
        a = t_min;
    }
    if (a <= t_min + Value_Given) {
        return 0;
    }
    if (out != nullptr) {
        Write_OLI_Text(out, "%sSchweißnaht am %sblech a╬\\%s╬r = %.1lf mm > Blechdicke min(t╬\\z╬r", OLI_Line_Prefix,
                       Plate_Word(g), subscript, a);
        // The column flange is named under the same condition under which the caller includes it
        // in t_min; the two must stay in step.
        if (g.Joint_Kind != JOINT_BEAM_SPLICE) {
            Write_OLI_Text(out, ", t╬\\c,fo╬r");
        }
        Write_OLI_Text(out, ", t╬\\b,fo╬r) = %.2lf mm %s\n", t_min, Get_Red_Alarm_Mark());
    }
    if (show) {
        PrintMessage("Schweißnaht am %sblech überprüfen!", Plate_Word(g));
    }
    return 1;
}

int Check_Welded_Side_Plate(const JOINT_GEOMETRY& g, const JOINT_SIDE& s, std::FILE* out, int show)
{
    JOINT_STIFFENING_PLATE plate;
    Get_T_Stub_Flange_Plate(g, 0, 0, &plate);
    // This checks a local copy, so nothing the plate check changes reaches the geometry. The
    // thickness is read afterwards and thus includes such changes.
    int failed = Check_Plate(&plate.Plate, out, show, Plate_Thickness_Width_Steel, "Zugblech: ");
    const double t_z = plate.Plate.T;
    // The thinnest part joined limits the weld: a plate of 20, a beam flange of 15 and a column
    // flange of 17 mm give 15 mm.
    double t_min = std::min(t_z, s.Beam_Profile.t_fo);
    if (g.Joint_Kind != JOINT_BEAM_SPLICE) {
        t_min = std::min(t_min, g.Column_Profile.t_fo);
    }
    failed |= Check_Tension_Plate_Weld(g, plate.Weld_Flange, t_z, t_min, "z,f", out, show);
    failed |= Check_Tension_Plate_Weld(g, plate.Weld_Web, t_z, t_min, "z,w", out, show);
    return failed;
}

/// The supplementary web plate of a beam takes the beam's steel for its thickness; its weld is limited to it.
void Settle_Beam_Web_Plate(JOINT_GEOMETRY& g, JOINT_SIDE& s)
{
    STEEL_PLATE& plate = s.Beam_Web_Plate;
    // Without a plate thickness the beam web stands in for it, both for the strength range and for
    // the weld limit.
    const double t_s = plate.T > Value_Given ? plate.T : s.Beam_Profile.t_w;
    Copy_Steel_Material_for_Thickness(&s.Beam_Profile.steel, &plate.Material, t_s);
    double& a_s = s.Beam_Web_Plate_Weld;
    // From this level on, the weld is capped at the thickness and the switch is set for the whole
    // joint. Below it, an entered weld is set to the web thickness if the switch is on and the
    // plate has no thickness.
    if (Program_Variant_Level >= 2) {
        g.Web_Plate_Weld_from_Thickness = 1;
        a_s = std::min(a_s, t_s);
    } else if (g.Web_Plate_Weld_from_Thickness && a_s > Value_Given && plate.T < Length_Given) {
        a_s = t_s;
    }
    if (s.Beam_Stiffener_Kind > 0) {
        plate.L = 0.0;
    }
}

} // namespace

// Each used side is settled by itself first, since the alignment of a two-sided joint works on
// those results. An unused side keeps its data.
void Settle_Column_Ends(JOINT_GEOMETRY& g)
{
    for (int side = 0; side < 2; ++side) {
        if (!Side_Used(g, side)) {
            continue;
        }
        JOINT_SIDE& s = g.Side[side];
        Settle_Intermediate_Stiffener(g, s);
        s.Column_End_Distance = Side_Column_End(g, s);
    }
    if (g.Joint_Kind == JOINT_BEAM_TO_COLUMN && g.Side_Selection == JOINT_SIDES_BOTH) {
        Align_Column_Ends(g);
    }
}

int Check_Tension_Plate(JOINT_GEOMETRY& g, std::FILE* out, int show)
{
    if (!Corner_or_Head(g)) {
        return 0;
    }
    const bool welded_head =
        g.Joint_Kind == JOINT_COLUMN_HEAD && g.Joint_Variant == 1 &&
        (g.Side[0].Connection_Kind == CONNECTION_WELDED || g.Side[1].Connection_Kind == CONNECTION_WELDED);
    // This precedes the loop because the plates of the sides are read from the geometry. With the
    // width cleared, the plate search falls back on the column's flange width for a flagged
    // tension plate.
    if (welded_head && g.Tension_Plate_Thickness > Length_Given) {
        g.Head_Plate_Effective = 0;
        g.Tension_Plate.T = g.Tension_Plate.B = 0.0;
    }
    int failed = 0;
    for (int side = 0; side < 2; ++side) {
        if (!Side_Used(g, side)) {
            continue;
        }
        JOINT_SIDE& s = g.Side[side];
        if (s.Connection_Kind == CONNECTION_WELDED) {
            failed |= Check_Welded_Side_Plate(g, s, out, show);
        }
        if (s.Beam_Web_Plate_Count > 0) {
            Settle_Beam_Web_Plate(g, s);
        }
    }
    return failed;
}

int Check_Strap_Bolts(JOINT_GEOMETRY& g, std::FILE* out, int show)
{
    if (g.Joint_Kind != JOINT_FRAME_CORNER) {
        return 0;
    }
    int failed = 0;
    if ((g.Joint_Variant == 1 || g.Joint_Variant == 2) && g.Tension_Strap) {
        failed |= Check_Fastener(&g.Strap_Fastener, out, show);
        // A fitted bolt has its shank in the shear plane, so the fastener option contradicts it
        // and is reported as an error; neither entry is changed.
        if (g.Strap_Fastener.Fitted_Bolt && g.Strap_Fastener_Option) {
            if (out != nullptr) {
                Write_OLI_Text(out, "%sBei Passschrauben liegt der Schaft in der Scherfuge %s\n", OLI_Line_Prefix,
                               Get_Red_Alarm_Mark());
            }
            if (show) {
                PrintMessage("Bei Passschrauben liegt der Schaft in der Scherfuge !");
            }
            failed = 1;
        }
    }
    // Independent of the strap: in variant 2 the diagonal of each used side is switched on or off
    // afresh, while other variants leave the flag as it is.
    if (g.Joint_Variant == 2) {
        for (int side = 0; side < 2; ++side) {
            if (!Side_Used(g, side)) {
                continue;
            }
            JOINT_SIDE& s = g.Side[side];
            const bool joined = s.Connection_Kind == CONNECTION_WELDED || s.Connection_Kind == CONNECTION_END_PLATE;
            s.Beam_Diagonal_Active = joined && s.Beam_Stiffener_Kind == BEAM_STIFFENER_DIAGONAL ? 1 : 0;
        }
    }
    return failed;
}

} // namespace joint_detail
