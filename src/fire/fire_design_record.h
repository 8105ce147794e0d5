#pragma once
// The text form of a FIRE_DESIGN inside the position's data file (version 2), whitespace-separated:
//
//   version
//   profile record
//   fire curve, duration s, given section factor 1/mm, given exposed perimeter mm²/mm, steel density
//   protection, given k_sh, given box surface, d_p mm, protection material, λ_p, c_p, ρ_p, moisture %
//   protection material name, 40 characters with '~' for every blank
//   shadow bits, ambient temperature, time step s, steel temperature
//   κ_1, κ_2, given emissivity, surface kind (version 1 on; version 0 means a given emissivity)
//
// The results (steel at temperature, f_p,θ) are not stored. A negative version stands for a record without fire
// data and reads as the defaults of a new position.

#include "fire/fire_design.h"

#include <cstdio>

/// The longest fire duration a record may hold, s (one day): beyond it the time stepping would run for minutes and
/// its diagram would take gigabytes.
inline constexpr double Fire_Duration_Limit = 86400.0;

/// 0 on success, 1 on the first failed write or for a missing file or record.
int Write_Fire_Design(std::FILE* file, FIRE_DESIGN* record);
/// 0 on success; 1 on a failed read, a refused version, a number that is not finite, a duration outside
/// 0 .. Fire_Duration_Limit or a material name longer than Fire_Material_Name_Length. The record is then partly read.
int Read_Fire_Design(std::FILE* file, FIRE_DESIGN* record);
