#pragma once
// Rules of the connection sides in the joint data check beyond the end plate's rows: the flange angles, the
// intermediate plate of welded splices and mitred corners, the haunch width, triangular ribs, the thermal
// separation layer and the welds of welded splices and mitred corners. Lengths mm, angles degrees.

#include "connections/joint/joint_record.h"

#include <cstdio>

namespace joint_detail {

/// Flange angles: their width and the gap against the leg thickness; 1 on an error.
int Check_Flange_Angle_Size(const JOINT_SIDE& s, std::FILE* out, int show);
/// Flange angles: the bolt rows must lie on the leg at the beam flange; 1 on an error.
int Check_Angle_Rows(const JOINT_SIDE& s, std::FILE* out, int show);
/// Welded side: sizes the intermediate plate of a beam splice, and of a mitred frame corner with its angle γ
/// (End_Plate_Angle). Silent.
void Settle_Intermediate_Plate(JOINT_GEOMETRY& g, JOINT_SIDE& s);
/// The mitre of a frame corner of variant 3: β of the joint line against the beam axis and γ = 90° − (α + β), in
/// radians.
struct MITRE_ANGLES
{
    double Beta = 0.0;
    double Gamma = 0.0;
};
MITRE_ANGLES Calc_Mitre_Angles(const JOINT_GEOMETRY& g, const JOINT_SIDE& s);
/// A haunch flange wider than `limit`; 1 on an error.
int Check_Haunch_Width(const JOINT_SIDE& s, double limit, std::FILE* out, int show);
/// The width of the column flange that faces the side: the lower flange for side 0, the upper for side 1.
double Facing_Column_Flange_Width(const JOINT_GEOMETRY& g, int side);
/// Triangular ribs: their length against the overhang and the free column end, the cut-out, the weld (raised to
/// 3 mm with a note that sets *note) and, with annex edition 1, the EN 1993-1-8 shape conditions. 1 on an error.
int Check_Ribs(JOINT_SIDE& s, std::FILE* out, int show, int* note);
/// The thermal separation layer of an end-plate side: its size (1200 × 1200 mm at most), its plate and its
/// thickness against the end plate. 1 on an error.
int Check_Separation_Layer(JOINT_SIDE& s, std::FILE* out, int show);
/// The welds of a welded beam splice and of a mitred frame corner; false for every other side (the general rule
/// applies there). The welds come in as fillet welds at right angles.
bool Settle_Splice_Welds(const JOINT_GEOMETRY& g, JOINT_SIDE& s);

} // namespace joint_detail
