#pragma once
// The screw-in depth of a bolt in a threaded hole of a plate: whether bolt size, bolt class and plate steel are
// admissible, and whether the engaged length reaches the minimum (earlier edition: a formula in f_u and f_ub;
// later edition: the ratio L_t/d by steel class and bolt class). The minimum is a terms record formed by a pure
// function and printed by its writer.

#include "connections/bolts/bolted_lap_joint.h"

#include <cstdio>

/// The minimum screw-in depth of a bolt in a plate, and why it may not be admissible.
struct SCREW_IN_DEPTH_TERMS
{
    bool Later_Edition = false;
    double D = 0.0;               ///< bolt diameter, mm
    double F_u = 0.0, F_ub = 0.0; ///< N/mm² of plate and bolt
    /// Earlier edition: a plate stronger than the bolt (or without f_u) is not admitted.
    bool Strengths_Refused = false;
    /// Later edition: sizes outside M12 to M36, steels and bolt classes outside the table are not admitted.
    bool Size_Too_Small = false, Size_Too_Large = false;
    bool Steel_Refused = false, Class_Refused = false;
    bool Admissible = false;
    double Ratio = 0.0;   ///< L_t/d of the later edition
    double Minimum = 0.0; ///< mm: d 600/f_u (0.3 + 0.4 f_ub/500), or d L_t/d; -1 when not admissible
};
/// The terms of the minimum depth; it prints nothing.
SCREW_IN_DEPTH_TERMS Screw_In_Depth_Terms(const STEEL_PLATE& plate, const FASTENER& fastener, bool later_edition);
/// The reasons why the depth is not admissible (nothing without a list or when admissible).
void Write_Screw_In_Refusals(const SCREW_IN_DEPTH_TERMS& terms, std::FILE* list);

/// The check of the depth (the fastener's Thread_Length) against the minimum.
struct THREADED_HOLE_TERMS
{
    bool Applies = false; ///< not for pins
    SCREW_IN_DEPTH_TERMS Minimum;
    double Depth = 0.0;  ///< mm
    double Shown = 0.0;  ///< the minimum, or the depth when it is short of the minimum within 0.01 mm
    bool Failed = false; ///< too shallow, or not admissible
};
THREADED_HOLE_TERMS Threaded_Hole_Terms(const STEEL_PLATE& plate, const FASTENER& fastener, bool later_edition);
/// The refusals, or the line of the comparison at the detail level (nothing without a list or for pins).
void Write_Threaded_Hole_Terms(const THREADED_HOLE_TERMS& terms, std::FILE* list, int detail);

/// The entry points below take the annex edition in force and print their terms.

/// 1 when the depth (the fastener's Thread_Length) is too small or size, class or steel is not admissible, else 0.
/// Pins return 0 without text. Without a list only the result is computed.
int Check_Threaded_Hole_Engagement(const STEEL_PLATE& plate, const BOLTED_LAP_JOINT& joint, std::FILE* list,
                                   int detail);
