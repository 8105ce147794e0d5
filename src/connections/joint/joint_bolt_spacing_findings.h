#pragma once
// What the bolt spacing section of the joint data check finds at the end plates, tension straps and flange angles
// of a joint, in the order of the list: each distance with its limits and its judgement, and the notes. The finder
// (joint_bolt_spacing.h) fills it without printing; the writer prints it. Lengths mm.

#include "connections/joint/joint_detailing_checks.h"
#include "standards/materials/fastener_resistance.h"

#include <variant>
#include <vector>

namespace joint_detail {

/// The bolt axis beside the column flange, e'2 = (b_c + 2 e2 − b_p) / 2, leaves no edge distance (below 0.001 mm).
/// An error unless only the minimum distances are reported.
struct COLUMN_EDGE_FINDING
{
    double E2_Column = 0.0;
};
/// The bolt axis lies outside the edge of a beam flange, (b_f + 2 e2 − b_p) / 2 < 0: a note; the distances to the
/// welds of the beam are then not looked at.
struct BEAM_EDGE_FINDING
{
    double E2 = 0.0;
};
/// The washers reach into the column web or its web plates: e_wc < 0, a note.
struct COLUMN_WEB_FINDING
{
    double E_wc = 0.0;
    bool Web_Plates = false;
};

/// What a T-stub note advises for the tension zone.
enum T_STUB_ADVICE : int
{
    T_STUB_AS_L_STUB,     ///< the zone is computed as an L-stub with L_Stub_Fraction of the T-stub resistance
    T_STUB_NOT_VALID,     ///< annex edition 0: the validity of the method is not ensured
    T_STUB_L_STUB_NEEDED, ///< an L-stub may be needed
};
/// The T-stub model holds for a row beside the overhang row at 0 ≤ y ≤ 2x from the flange (x the overhang row's
/// distance): a note where it does not.
struct T_STUB_FINDING
{
    bool Lower = false; ///< the penultimate row at the lower flange, else the second row at the upper flange
    double X = 0.0, Y = 0.0;
    T_STUB_ADVICE Advice = T_STUB_NOT_VALID;
    double L_Stub_Fraction = 0.0;
};

/// One clear distance from a washer to a fillet weld of the beam; below −0.001 mm it is missed.
struct WELD_DISTANCE
{
    bool Missed = false;
    double E = 0.0;
};
/// The washers against the fillet welds of the upper and lower flange and of the web: a note and a box.
struct WELD_ROOM_FINDING
{
    WELD_DISTANCE Upper_Flange, Lower_Flange, Web;
};

/// The headings of the spacing tables, written only when every distance is listed.
enum SPACING_TABLE : int
{
    SPACING_TABLE_END_PLATE,
    SPACING_TABLE_COLUMN_EDGE,
    SPACING_TABLE_STRAP,
    SPACING_TABLE_COLUMN_LEG,
    SPACING_TABLE_BEAM_LEG,
};
struct SPACING_HEADING
{
    SPACING_TABLE Table = SPACING_TABLE_END_PLATE;
    bool Space_Before = false; ///< after the error of the column flange edge
};
/// One call of the rules of EN 1993-1-8 Table 3.3: the list's label (empty for a continuation) and the terms.
struct SPACING_CALL
{
    const char* Label = "";
    FASTENER_SPACING_TERMS Terms;
};
/// The summary of a set of calls: SPACING_MINIMUM_MISSED, SPACING_MAXIMUM_EXCEEDED of them all. A missed minimum is
/// an error unless only the minimum distances are reported.
struct SPACING_SUMMARY
{
    int Found = 0;
    bool Angles = false; ///< the texts of the angle legs, else those of the end plate
};

/// Two plates across the end plate (flanges, haunch flanges) closer than the upper one's thickness: an error.
struct STIFFENER_GAP_FINDING
{
    int Upper = 0; ///< the upper plate of the pair, from 1
    double Distance = 0.0, Thickness = 0.0;
};
/// No room for the nuts or washers of flange angles beside a member ("Stützenflansch", "Trägerflansch",
/// "Flanschwinkel"). An error unless only the minimum distances are reported.
struct ANGLE_ROOM_FINDING
{
    const char* Member = "";
};

using SPACING_FINDING = std::variant<COLUMN_EDGE_FINDING, BEAM_EDGE_FINDING, COLUMN_WEB_FINDING, T_STUB_FINDING,
                                     WELD_ROOM_FINDING, SPACING_HEADING, SPACING_CALL, SPACING_SUMMARY,
                                     STIFFENER_GAP_FINDING, STIFFENER_ROW_FINDING, ANGLE_ROOM_FINDING>;

/// The findings of one side with an end plate or flange angles.
struct SIDE_SPACING
{
    int Side = 0;
    std::vector<SPACING_FINDING> Findings;
    int Failed = 0;          ///< an error of the side
    bool No_Ok_Line = false; ///< a note that leaves the side without its ok mark
};

/// The bolt spacing of a joint. Empty when the section does not run.
struct JOINT_BOLT_SPACING
{
    bool Tables = false;       ///< Bolt_Spacing_Check 1: every distance listed under the headings of its table
    bool Minimum_Only = false; ///< Bolt_Spacing_Check 2: the minimum distances only, without errors and tables
    bool Two_Sided = false;    ///< each side under its own heading
    std::vector<SIDE_SPACING> Sides;
    int Failed = 0;
};

} // namespace joint_detail
