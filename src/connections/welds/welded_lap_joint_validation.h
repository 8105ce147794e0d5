#pragma once
// Preparing a welded lap joint for its resistance check: the detailing rules of slot and plug welds (EN 1993-1-8
// 4.3.5), the penetration depth of fillet welds, the throat of full-penetration butt welds, the weld and plate
// checks, and the effective length.

#include "connections/welds/weld_check.h"
#include "connections/welds/welded_lap_joint.h"

#include <cstdio>

/// The throat that a full-penetration butt weld takes from its plates.
enum BUTT_THROAT_RULE : int
{
    BUTT_THROAT_KEPT = 0,             ///< no full-penetration butt weld
    BUTT_THROAT_OF_PLATE_2 = 1,       ///< across plate 2: t2, or t2/2 of each weld of a pair
    BUTT_THROAT_OF_THINNER_PLATE = 2, ///< in line: min(t1, t2)
};

/// The detailing rules of slot and plug welds (EN 1993-1-8 4.3.5).
enum HOLE_RULE : int
{
    HOLE_RULE_SLOT_WIDTH = 0,      ///< d ≥ 4 t
    HOLE_RULE_PLUG_DIAMETER = 1,   ///< d ≥ t + 8 mm
    HOLE_RULE_PLUG_AS_PLATE = 2,   ///< t ≤ 16 mm: a = t
    HOLE_RULE_PLUG_16_MM = 3,      ///< 16 mm < t ≤ 32 mm: a ≥ 16 mm
    HOLE_RULE_PLUG_HALF_PLATE = 4, ///< t > 32 mm: a ≥ t/2
};
struct WELD_HOLE_RULE
{
    HOLE_RULE Rule = HOLE_RULE_SLOT_WIDTH;
    double Value = 0.0, Limit = 0.0; ///< mm
    bool Violated = false;
};
inline constexpr int Max_Hole_Rules = 2;

/// What the validation of a welded lap joint found, rule by rule.
struct WELDED_LAP_JOINT_FINDINGS
{
    int Kind = WELD_FILLET;
    bool Axial_Ignored = false; ///< a slot or plug weld carries shear only: its N and M were dropped
    BUTT_THROAT_RULE Butt_Throat = BUTT_THROAT_KEPT;
    double Butt_Throat_Value = 0.0, Plate_2_T = 0.0; ///< mm
    bool Weld_and_Plates_Checked = false;            ///< not left to the caller
    WELD_FINDINGS Weld;
    STEEL_PLATE Plates_as_Given[2]; ///< before their check, whose own lines the writer gives
    bool Plate_Refused[2] = {};
    bool Stopped = false; ///< the weld or a plate failed: nothing else was checked
    WELD_HOLE_RULE Hole_Rules[Max_Hole_Rules];
    int Hole_Rule_Count = 0;
    EFFECTIVE_WELD_LENGTH Length;
    bool Length_Checked = false; ///< a fillet weld validated here: l_eff against 30 mm and 6 a
    WELD_LENGTH_FINDING Length_Finding;
    /// The weld or a plate failed, or a rule of slot and plug welds; the length limits only report.
    bool Failed() const;
};
/// Completes the record as Validate_Welded_Lap_Joint does and finds what its rules say; prints nothing.
WELDED_LAP_JOINT_FINDINGS Find_Welded_Lap_Joint_Errors(WELDED_LAP_JOINT& joint);
/// The lines of the findings in the list and, with show_messages, the message boxes of the errors; list_all lists
/// the rules that hold too.
void Write_Welded_Lap_Joint_Findings(const WELDED_LAP_JOINT_FINDINGS& findings, std::FILE* list, int show_messages,
                                     int list_all);

/// 1 when the weld or a plate fails its check or a slot or plug rule is violated, else 0. Changes the record: side,
/// force input and the axial loads of slot and plug welds, the penetration depth, Effective_Length and, through
/// Check_Weld, the angle, plug hole length and filler strength; the throat is restored on every exit. The findings
/// with their lines written.
int Validate_Welded_Lap_Joint(WELDED_LAP_JOINT* joint, std::FILE* list, int show_messages, int list_all);
