#pragma once
// The section of the joint data check that works through the connection of one used beam side.

#include "connections/joint/joint_record.h"

#include <cstdio>

namespace joint_detail {

/// Profiles, the beam check, the end-plate length and bolt rows, the row tables, packing plate, welds, plates and
/// bolts of one side; 1 when an error was found.
int Check_Joint_Side(JOINT_GEOMETRY& g, int side, int just_read, std::FILE* out, int detail, int show);

} // namespace joint_detail
