#pragma once
// The stiffener geometry of frame corners and column heads: the column stiffener lines of a frame corner of
// variant 1 with its diagonal, and the distance between the beam stiffeners (with the beam diagonal of variant 2).
// Lengths mm, angles in the record degrees.

#include "connections/joint/joint_record.h"

namespace joint_detail {

/// Column_Stiffener_Distance of a frame corner of variant 1 at the flange lines of its beam side, shortened by the
/// head plate or lengthened by a tension strap; with Column_Diagonal_Active also the diagonal's angle and length.
void Settle_Frame_Corner_Stiffener_Lines(JOINT_GEOMETRY& g);
/// The distance between the beam stiffeners of a side at the column flange centres; in frame corners of variant 2
/// with Beam_Diagonal_Active also the beam diagonal's angle and length.
void Settle_Beam_Stiffener_Distance(JOINT_GEOMETRY& g, int side);

} // namespace joint_detail
