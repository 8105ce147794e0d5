#pragma once
// The welded connection of the beam to the end plate, as the family's connection program and the single-weld tab
// see it: a WELD_CONNECTION filled from the end-plate record.

#include "connections/welds/weld_connection.h"
#include "end_plate/model/end_plate.h"

/// Fills connection from the end plate (in calculation units): EN 1993 with the plate's edition and partial
/// factors, the check switches, the common steel, the beam profile, the end plate as the plate, the weld data and
/// the weld slots of the profile, per-slot throats of the single welds or one throat all round, the load cases when
/// the connection holds as many as the record has combinations, and the print options. The caller resets the
/// connection (Init_Weld_Connection) and allocates its load cases (Alloc_Weld_Load_Cases) first. 0, or 1 for a null
/// argument or an editor section under the family's variant 0.
int Map_to_Connection_Export(const END_PLATE* record, WELD_CONNECTION* connection);
