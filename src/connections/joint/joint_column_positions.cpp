// The column stiffener lines of a joint at the centres of the beam flanges, and the working values that follow
// from them.

#include "connections/joint/joint_column_positions.h"

#include "connections/joint/joint_corner_positions.h"
#include "connections/joint/joint_defaults.h"
#include "connections/joint/joint_geometry_functions.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <algorithm>
#include <cmath>

namespace joint_detail {
namespace {

// Derives the column's stiffener geometry from the flange lines of its beams and stores it in the
// joint record. Settle_Column_Positions clears the old results, then lets either the beam flanges
// or the frame corner routine set Column_Stiffener_Distance. The middle lines come from the same
// flange lines when both sides carry a beam. The intermediate stiffeners are fitted between these
// lines, so they must come after them, and the web plate length and beam stiffener distances close
// the run. A zero distance or middle line means that there is none.
constexpr double Degrees_to_Radians = 0.017453292519943295;
constexpr double Length_Given = 0.1;
constexpr double Plate_Length_Given = 0.001;
/// Stiffener lines closer than three stiffener thicknesses count as one (and intermediate stiffeners keep that
/// distance from them).
constexpr double Stiffener_Spacing_per_Thickness = 3.0;
constexpr int Detail_with_Plate_Length = 1;

// Tests for the opposite single side instead of for its own, so a joint with beams on both sides
// answers true for side 0 and for side 1.
bool Side_Used(const JOINT_GEOMETRY& g, int side)
{
    return side == 0 ? g.Side_Selection != JOINT_SIDES_1 : g.Side_Selection != JOINT_SIDES_0;
}

// The stored overhang counts only with an end plate; a value left in the record under another
// connection must not shift the flange line.
double Top_Overhang(const JOINT_SIDE& s)
{
    return s.Connection_Kind == CONNECTION_END_PLATE ? s.End_Plate_Overhang_Top : 0.0;
}

double Bottom_Overhang(const JOINT_SIDE& s)
{
    return s.Connection_Kind == CONNECTION_END_PLATE ? s.End_Plate_Overhang_Bottom : 0.0;
}

// Finds the two flange lines that lie between the outermost ones, measured from `top`. They matter
// when beams of unequal depth or height meet at the column.
void Middle_Lines(JOINT_GEOMETRY& g, double z_o0, double z_u0, double z_o1, double z_u1, double top)
{
    const double d_st = g.Column_Stiffener_Distance;
    if (d_st <= Length_Given || !g.Column_Stiffener_Full_Height || g.Column_Stiffener_Option == 0) {
        return;
    }
    // Without a stiffener thickness the mean flange thickness of side 1 stands in, so that the
    // spacing limit does not shrink to zero.
    const double t_st = g.Column_Stiffener.T > Length_Given
                            ? g.Column_Stiffener.T
                            : (g.Side[1].Beam_Profile.t_fo + g.Side[1].Beam_Profile.t_fu) / 2.0;
    const double limit = Stiffener_Spacing_per_Thickness * t_st;
    double m1 = std::max(z_o0, z_o1) - top, m2 = std::min(z_u0, z_u1) - top;
    // One beam may end above the start of the other, which puts m1 below m2; the intermediate
    // stiffener rules expect them in ascending order.
    if (m1 > m2) {
        std::swap(m1, m2);
    }
    // A line too near either outer stiffener merges with it and becomes 0. For t_st = 10 the limit
    // is 30, so with d_st = 290 a line at 290 is dropped and one at 100 stays.
    const auto clear = [&](double m) { return std::fabs(m) < limit || std::fabs(d_st - m) < limit ? 0.0 : m; };
    g.Column_Middle_Stiffener_1 = clear(m1);
    g.Column_Middle_Stiffener_2 = clear(m2);
    if (g.Joint_Kind == JOINT_COLUMN_HEAD && g.Joint_Variant == 1 && !Joint_Model_Legacy) {
        g.Column_Middle_Stiffener_1 = 0.0;
    }
}

// Both values run downwards from the top edge of the side's own beam; the height offset between
// the two beams is added later.
struct FLANGE_LINES
{
    double Upper = 0.0;
    double Lower = 0.0;
};

/// Column heads of variant 1: an end plate under an inclined (haunched) beam moves the lines by t_p tan α; an
/// effective head plate puts the upper line at the column flange of the head's slope.
FLANGE_LINES Column_Head_Lines(const JOINT_GEOMETRY& g, int side, FLANGE_LINES lines)
{
    const JOINT_SIDE& s = g.Side[side];
    const bool end_plate = s.Connection_Kind == CONNECTION_END_PLATE;
    if (end_plate) {
        const double t_p = s.End_Plate.T;
        const double alpha_b = s.Beam_Inclination * Degrees_to_Radians;
        // The upper flange follows the beam's slope, while under a haunch the lower line follows
        // the haunch flange; hence two angles.
        const double alpha_v = s.Beam_Haunched ? s.Haunch_Angle * Degrees_to_Radians : alpha_b;
        if (s.Beam_Inclined) {
            lines.Upper += t_p * std::tan(alpha_b);
        }
        if (s.Beam_Inclined || s.Beam_Haunched) {
            lines.Lower += t_p * std::tan(alpha_v);
        }
    }
    if (g.Head_Plate_Effective) {
        const double alpha_c = Calc_Column_Head_Angle(g, 0);
        const double x = end_plate && s.End_Plate_Overhang_Top > 0.0 ? -s.End_Plate_Overhang_Top : 0.0;
        // Replaces the upper line altogether, including the shift made above. The sides take
        // opposite signs of the slope and different column flanges.
        lines.Upper =
            side == 0 ? std::tan(alpha_c) * g.Column_Profile.t_fu + x : std::tan(-alpha_c) * g.Column_Profile.t_fo + x;
    }
    return lines;
}

FLANGE_LINES Side_Lines(const JOINT_GEOMETRY& g, int side)
{
    FLANGE_LINES lines{Upper_Flange_Line(g.Side[side]), Lower_Flange_Line(g.Side[side])};
    if (g.Joint_Kind == JOINT_COLUMN_HEAD && g.Joint_Variant == 1) {
        lines = Column_Head_Lines(g, side, lines);
    }
    return lines;
}

void Stiffener_Lines_from_Flanges(JOINT_GEOMETRY& g)
{
    const double delta = g.Beam_Height_Offset;
    const bool used_0 = Side_Used(g, 0), used_1 = Side_Used(g, 1);
    const FLANGE_LINES side_0 = Side_Lines(g, 0), side_1 = Side_Lines(g, 1);
    const double z_o0 = side_0.Upper, z_u0 = side_0.Lower;
    // Side 1 is shifted by the height offset into the coordinates of side 0; without it the
    // minimum and maximum below would compare lengths from different origins.
    const double z_o1 = delta + side_1.Upper, z_u1 = delta + side_1.Lower;
    if (used_0 && used_1) {
        const double top = std::min(z_o0, z_o1), bottom = std::max(z_u0, z_u1);
        g.Column_Stiffener_Distance = bottom - top;
        Middle_Lines(g, z_o0, z_u0, z_o1, z_u1, top);
    } else if (used_0) {
        g.Column_Stiffener_Distance = z_u0 - z_o0;
    } else {
        g.Column_Stiffener_Distance = z_u1 - z_o1;
    }
}

void Intermediate_Stiffener_Distances(JOINT_GEOMETRY& g)
{
    // Works on both slots and moves the stored distance in place. The first rule that matches
    // decides; middle lines or stiffener distances up to 0.1 mm count as absent.
    for (JOINT_SIDE& s : g.Side) {
        if (s.Intermediate_Stiffener <= 0) {
            continue;
        }
        const double t3 = Stiffener_Spacing_per_Thickness * s.Intermediate_Stiffener_Value_3;
        double& d = s.Intermediate_Stiffener_Distance;
        const double m1 = g.Column_Middle_Stiffener_1, m2 = g.Column_Middle_Stiffener_2;
        const double d_st = g.Column_Stiffener_Distance;
        if (d < t3) {
            // With a value of 10 the clearance t3 is 30: a distance of 12 becomes 30, one of 110
            // beside m1 = 100 becomes 130, and one of 275 with d_st = 290 and no middle lines
            // becomes 260.
            d = t3;
        } else if (m1 > Length_Given && std::fabs(d - m1) < t3) {
            d = m1 + t3;
        } else if (m2 > Length_Given && d > m2 - t3) {
            d = m2 - t3;
        } else if (d_st > Length_Given && d > d_st - t3) {
            d = d_st - t3;
        }
    }
}

void Web_Plate_Length(JOINT_GEOMETRY& g, std::FILE* out, int detail)
{
    if (g.Column_Web_Plate_Count <= 0) {
        return;
    }
    // Side_Selection can also stand for both sides, so it is clamped before it serves as an index
    // into the two sides.
    const int s = std::clamp(g.Side_Selection, 0, 1);
    const int flag = g.Joint_Kind == JOINT_FRAME_CORNER && g.Joint_Variant == 1 && g.Column_Slope_Formula_Switch
                         ? g.Side[s].Beam_Haunched
                         : 0;
    const double l_s = Calc_Web_Plate_Mean_Length(g, flag, 0, WEB_PLATE_OF_COLUMN);
    g.Column_Web_Plate_Mean_Length = l_s;
    // A given length is only ever raised to the mean length: 300 against 350 becomes 350, while
    // 400 stays. Without a given length the record keeps its value and the mean length is merely
    // reported.
    if (g.Column_Web_Plate.L >= Plate_Length_Given) {
        g.Column_Web_Plate.L = std::max(g.Column_Web_Plate.L, l_s);
    } else if (out != nullptr && detail > Detail_with_Plate_Length) {
        Write_OLI_Text(out, "%s(mittlere) Länge des Stegblechs l╬\\s╬r = %.1lf mm\n", OLI_Line_Prefix, l_s);
    }
}

} // namespace

double Upper_Flange_Line(const JOINT_SIDE& s)
{
    return Calc_Half_with_Offset(s.Equivalent_Profile.t_fo, Top_Overhang(s));
}

// Subtracts from the full depth of the equivalent profile, so the result shares its origin with
// Upper_Flange_Line and the two can be subtracted directly.
double Lower_Flange_Line(const JOINT_SIDE& s)
{
    return s.Equivalent_Profile.h - Calc_Half_with_Offset(s.Equivalent_Profile.t_fu, Bottom_Overhang(s));
}

void Settle_Column_Positions(JOINT_GEOMETRY& g, std::FILE* out, int detail)
{
    // Cleared first because several joint kinds and variants set none of these below, and results
    // of an earlier run would otherwise survive.
    g.Column_Diagonal_Active = 0;
    g.Column_Stiffener_Distance = 0.0;
    g.Column_Middle_Stiffener_1 = g.Column_Middle_Stiffener_2 = 0.0;
    // Side 0 can speak for a frame corner with its beam on side 1, since Normalise_Frame_Corner
    // mirrors the used side into the other slot.
    const int kind = g.Side[0].Connection_Kind;
    if (g.Joint_Kind == JOINT_FRAME_CORNER && g.Joint_Variant == 1 && g.Column_Stiffener_Count == 2 &&
        (kind == CONNECTION_WELDED || kind == CONNECTION_END_PLATE)) {
        // Must be set before Settle_Frame_Corner_Stiffener_Lines, which computes the diagonal only
        // when it finds this flag.
        g.Column_Diagonal_Active = 1;
    }
    const bool by_flanges =
        g.Joint_Kind == JOINT_BEAM_TO_COLUMN || (g.Joint_Kind == JOINT_COLUMN_HEAD && g.Joint_Variant == 1);
    if (by_flanges) {
        Stiffener_Lines_from_Flanges(g);
    } else if (g.Joint_Kind == JOINT_FRAME_CORNER && g.Joint_Variant == 1) {
        Settle_Frame_Corner_Stiffener_Lines(g);
    }
    Intermediate_Stiffener_Distances(g);
    Web_Plate_Length(g, out, detail);
    for (int side = 0; side < 2; ++side) {
        if (Side_Used(g, side)) {
            Settle_Beam_Stiffener_Distance(g, side);
        }
    }
}

} // namespace joint_detail
