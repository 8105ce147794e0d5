#pragma once
// The check of a pin connection to EN 1993-1-8 3.13: the geometric requirements of the eye bars (Table 3.9), the
// pin in shear, eye bars and pin in bearing, the pin in bending and tension, and the interactions (Table 3.10), with
// the serviceability checks of a replaceable pin. The earlier edition makes one pass with one pin model, the later
// one a pass for each of four load situations (pin_forces.h). The check forms its terms first
// (pin_connection_terms.h) and then prints them.

#include "connections/bolts/bolted_lap_joint.h"

#include <cstdio>

/// Fills the result block (which the caller has cleared), U_max and Result_Flags (LAP_FAILED on an error,
/// LAP_PIN_GEOMETRY when a geometric requirement is missed). governing_situation (may be null) receives the index
/// of the situation that raised U_max last, -1 when none; 0 under the earlier edition. Takes the annex edition in
/// force.
void Check_Pin_Connection(BOLTED_LAP_JOINT* joint, int* governing_situation, std::FILE* list, int detail);
