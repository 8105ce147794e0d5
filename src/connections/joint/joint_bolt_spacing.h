#pragma once
// The bolt spacing section of the joint data check: the end plates of the used sides against the edge distances
// and pitches of EN 1993-1-8 Table 3.3 and against the column flange.

#include "connections/joint/joint_record.h"

#include <cstdio>

namespace joint_detail {

/// 1 when a minimum distance is missed (with Bolt_Spacing_Check 1) or the bolts do not fit beside the column
/// flange; lines into `out`, boxes with `show`.
int Check_Joint_Bolt_Spacing(const JOINT_GEOMETRY& g, std::FILE* out, int detail, int show);

} // namespace joint_detail
