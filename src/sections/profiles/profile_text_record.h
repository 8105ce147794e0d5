#pragma once
// The text form of a STEEL_PROFILE inside the records of the position data (version 11). The reader takes every
// version from 0: old profile types are renumbered, old library profiles are read again from the library, and
// a library profile whose profile manager has gone becomes parametric.

#include "sections/profiles/steel_profile.h"

#include <cstdio>

inline constexpr int Profile_Record_Version = 11;
/// Most nodes or lines a stored editor section may hold.
inline constexpr int Profile_Record_Item_Limit = 100000;

extern int Manager_Available_Note_Shown;
extern int Manager_Missing_Note_Shown;

/// 0 on success, 1 on the first failed write or for a null file or profile.
int Write_Profile(std::FILE* file, const STEEL_PROFILE* profile);
/// 0 on success, 1 on the first failed read, a refused version, a count out of range, a dimension outside what the
/// profile page takes (0 to 9999.9 mm) or an editor-section value that is not finite, or a null argument. A library
/// profile that the library knows takes the library's dimensions, and notes when the stored ones differed.
int Read_Profile(std::FILE* file, STEEL_PROFILE* profile);
/// Why the last Read_Profile refused a value, with the field named; empty after a read that refused none.
const char* Get_Profile_Read_Refusal();
