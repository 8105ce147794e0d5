#pragma once
// Preparing a welded lap joint for its resistance check: the detailing rules of slot and plug welds (EN 1993-1-8
// 4.3.5), the penetration depth of fillet welds, the throat of full-penetration butt welds, the weld and plate
// checks, and the effective length.

#include "connections/welds/welded_lap_joint.h"

#include <cstdio>

/// 1 when the weld or a plate fails its check or a slot or plug rule is violated, else 0. Changes the record: side,
/// force input and the axial loads of slot and plug welds, the penetration depth, Effective_Length and, through
/// Check_Weld, the angle, plug hole length and filler strength; the throat is restored on every exit.
int Validate_Welded_Lap_Joint(WELDED_LAP_JOINT* joint, std::FILE* list, int show_messages, int list_all);
