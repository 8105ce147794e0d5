#pragma once
// The bolt spacing section of the joint data check: the end plates of the used sides against the edge distances
// and pitches of EN 1993-1-8 Table 3.3 and against the column flange, the tension strap of a frame corner and the
// flange angles. The finder judges and prints nothing; the writer lists its record, and the boxes are shown apart.

#include "connections/joint/joint_bolt_spacing_findings.h"
#include "connections/joint/joint_record.h"

#include <cstdio>

namespace joint_detail {

/// The findings of every used side with an end plate or flange angles; empty with Bolt_Spacing_Check 0, in frame
/// corners of variant 2, in column heads and in cover-plate splices. Failed (with Bolt_Spacing_Check 1): a minimum
/// distance missed at the end plate, the strap or the angles, the bolts beside the column flange, the nut room of
/// angles; and in either mode the flanges and stiffeners across the end plate and the bolt rows at their height.
JOINT_BOLT_SPACING Find_Joint_Bolt_Spacing(const JOINT_GEOMETRY& g);
/// The lines of the findings: with two sides and detail above 0 each under its heading and closed by its ok mark.
void Write_Joint_Bolt_Spacing(const JOINT_BOLT_SPACING& spacing, std::FILE* list, int detail);
/// The message boxes of the findings, in their order.
void Show_Joint_Bolt_Spacing(const JOINT_BOLT_SPACING& spacing);

/// The section run once: the bolts of the three splice plate sets of a cover-plate splice (a bottom set equal to the
/// top one is tested through the top one), or Find_Joint_Bolt_Spacing with its lines and, with `show`, its boxes.
/// 1 when it found an error.
int Check_Joint_Bolt_Spacing(const JOINT_GEOMETRY& g, std::FILE* out, int detail, int show);

} // namespace joint_detail
