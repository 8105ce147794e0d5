#pragma once
// End and edge distances and pitches of a bolted lap joint against the limits of EN 1993-1-8 Table 3.3: minima are
// errors, maxima (corrosion and local buckling) warnings.

#include "connections/bolts/bolted_lap_joint.h"

#include <cstdio>

/// 1 when all distances are zero or a minimum is missed, else 0. After a prior error only the rule on all distances
/// zero applies. With Spacings_Unchecked nothing beyond that rule is checked.
int Check_Lap_Joint_Spacings(BOLTED_LAP_JOINT& joint, std::FILE* list, int show, int prior_error);
