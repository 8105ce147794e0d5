#pragma once
// Checks and normalises the input of one bolted lap joint before its check: fields a fastener kind does not use are
// fixed, the shear and tension categories are checked against the strength class and the preload, countersunk
// bolts, tapped holes, anchor embedment and the concrete thickness are checked, fastener and plates are validated,
// and end and edge distances and pitches are checked against EN 1993-1-8 Table 3.3.

#include "connections/bolts/bolted_lap_joint.h"

#include <cstdio>

/// 1 when the input has an error, else 0; maximum spacings and hints never count. list may be null; show also shows
/// each error in a message box. A null joint or a fastener kind outside the table returns 0 without effect. The
/// record is normalised in place; running it twice gives the same record.
int Validate_Bolted_Lap_Joint(BOLTED_LAP_JOINT* joint, std::FILE* list, int show);

/// The hole diameter d0 of the spacing rules (mm): the rivet hole, or d plus the clearance of the hole type.
double Lap_Joint_Hole_Diameter(const FASTENER& fastener);
