#pragma once
// The column-side sections of the joint data check that run around the connection sides: the intermediate
// stiffeners and column-end distances after the column check, the tension (head) plate of frame corners and column
// heads, and the tension-strap bolts and diagonal switches after the sides.

#include "connections/joint/joint_record.h"

#include <cstdio>

namespace joint_detail {

/// The intermediate stiffener of each used side (cut to the clear web height, dropped when too short or too thin)
/// and the column-end distance e1' of each side, aligned between the two sides of a two-sided joint. Corrects
/// silently.
void Settle_Column_Ends(JOINT_GEOMETRY& g);
/// Frame corners and column heads: the head plate of welded column heads, the T-stub flange plate of welded sides
/// and its welds (the throat may not exceed the thinner of the plates it joins), the beam web plates. 1 on an error.
int Check_Tension_Plate(JOINT_GEOMETRY& g, std::FILE* out, int show);
/// Frame corners with a tension strap: its bolts (a fitted bolt has its shank in the shear plane); variant 2 sets
/// the beam diagonal switches. 1 on an error.
int Check_Strap_Bolts(JOINT_GEOMETRY& g, std::FILE* out, int show);

} // namespace joint_detail
