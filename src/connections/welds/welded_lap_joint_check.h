#pragma once
// The check of one welded lap joint by its weld kind: both sides of a weld pair with an inclined plate, plug welds
// by their area, welding with a packing plate, and the maximum utilisation with the verdict. The entry of the weld
// resistances for the weld checks of welded connections and of the weld lines of a section.

#include "connections/welds/welded_lap_joint.h"

#include <cstdio>

/// 0 when the check ran (the maximum utilisation in U_Max, which may exceed 1); 1 on an input error (also an unknown
/// weld kind) or a failed resistance, with U_Max -1. show_messages goes to the validation; u_label is the index of
/// the utilisation symbol.
int Check_Welded_Lap_Joint(WELDED_LAP_JOINT* joint, std::FILE* list, int detail, int show_messages,
                           const char* u_label);
