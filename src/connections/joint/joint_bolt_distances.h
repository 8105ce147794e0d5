#pragma once
// Distances of the bolts of an end plate to what surrounds them: the beam flange edge, the column web, the welds
// of the beam, the flanges and stiffeners across the plate, and the T-stub model's assumption on the second row.
// Each finder adds its findings to those of the side and prints nothing. Lengths mm.

#include "connections/joint/joint_bolt_spacing_findings.h"
#include "connections/joint/joint_record.h"

namespace joint_detail {

/// The bolt axis against the beam flange edges (two bolts a row); a negative distance is a note without ok line.
/// True when the bolts lie beyond a beam flange: the distances to its welds have then no meaning.
bool Find_Beam_Flange_Edge(const JOINT_SIDE& s, SIDE_SPACING& found);
/// The room between the bolts and the column web (with its web plates); a note without ok line.
void Find_Column_Web_Room(const JOINT_GEOMETRY& g, const JOINT_SIDE& s, SIDE_SPACING& found);
/// The T-stub model assumes the row beside the overhang row at most twice the overhang distance from the flange;
/// notes only.
void Find_T_Stub_Notes(const JOINT_GEOMETRY& g, const JOINT_SIDE& s, SIDE_SPACING& found);
/// The washers against the fillet welds of the beam flanges and web; a note.
void Find_Weld_Distances(const JOINT_SIDE& s, SIDE_SPACING& found);
/// The flanges (and haunch flanges) across the end plate: their clear distances and the bolt rows at their height.
/// Errors only.
void Find_Flange_Distances(const JOINT_GEOMETRY& g, const JOINT_SIDE& s, SIDE_SPACING& found);

} // namespace joint_detail
