#pragma once
// Distances of the bolts of an end plate to what surrounds them: the beam flange edge, the column web, the welds
// of the beam, the flanges and stiffeners across the plate, and the T-stub model's assumption on the second row.
// Lengths mm.

#include "connections/joint/joint_record.h"

#include <cstdio>

namespace joint_detail {

/// The findings of one side: an error counts into the data check; a note without ok line suppresses the side's
/// ok mark; bolts beyond the beam flange leave the distances to its welds without meaning.
struct BOLT_DISTANCE_FINDINGS
{
    int Error = 0;
    int No_Ok_Line = 0;
    int Beyond_Beam_Flange = 0;
};

/// The bolt axis against the beam flange edges (two bolts a row); a negative distance is a note, and the weld
/// distances are then not looked at.
void Check_Beam_Flange_Edge(const JOINT_SIDE& s, std::FILE* out, BOLT_DISTANCE_FINDINGS& found);
/// The room between the bolts and the column web (with its web plates); a note.
void Check_Column_Web_Room(const JOINT_GEOMETRY& g, const JOINT_SIDE& s, std::FILE* out, BOLT_DISTANCE_FINDINGS& found);
/// The T-stub model assumes the row beside the overhang row at most twice the overhang distance from the flange;
/// notes only.
void Write_T_Stub_Notes(const JOINT_GEOMETRY& g, const JOINT_SIDE& s, std::FILE* out);
/// The washers against the fillet welds of the beam flanges and web; a note.
void Check_Weld_Distances(const JOINT_SIDE& s, std::FILE* out, int show);
/// The flanges (and haunch flanges) across the end plate: their clear distances and the bolt rows at their height.
/// Errors only.
int Check_Flange_Distances(const JOINT_GEOMETRY& g, const JOINT_SIDE& s, std::FILE* out, int show);

} // namespace joint_detail
