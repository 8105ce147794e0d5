#pragma once
// The column-side working values of the joint data check: the stiffener lines of the column at the beam flange
// lines, the intermediate stiffener distances, the mean length of the column web plate and the beam stiffener
// distance.

#include "connections/joint/joint_record.h"

#include <cstdio>

namespace joint_detail {

/// The flange line of a side: the centre of its upper (lower) flange at the column face, from the beam's top edge.
double Upper_Flange_Line(const JOINT_SIDE& s);
double Lower_Flange_Line(const JOINT_SIDE& s);
/// Sets the column stiffener lines, intermediate stiffener distances, the web plate length and the beam stiffener
/// distances of a joint with a column; the web plate line goes into `out` at detail above 1.
void Settle_Column_Positions(JOINT_GEOMETRY& g, std::FILE* out, int detail);

} // namespace joint_detail
