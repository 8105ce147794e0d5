#pragma once
// The parameter lines of a FIRE_DESIGN that the output list prints under the fire check of a joint.

#include "fire/fire_design.h"

#include <cstdio>

/// Writes the fire exposure, surface, section factor or shadow, protection and the level of the check; at detail
/// 2 or more with density also the steel density and the ambient temperature. The result of the last write.
int Write_Fire_Parameters(const FIRE_DESIGN* design, std::FILE* list, int detail, int density);
