#pragma once
// The text form of a STEEL_PROFILE inside the records of the position data (version 11). The reader takes every
// version from 0: old profile types are renumbered, old library profiles are read again from the library, and
// a library profile whose profile manager has gone becomes parametric.

#include "base/field_range.h"
#include "sections/profiles/steel_profile.h"

#include <cstdio>

inline constexpr int Profile_Record_Version = 11;
/// The largest dimension the profile page takes: its rows show "%6.1f" and hold 0 and above, mm. The reader refuses
/// a stored dimension beyond; the page holds its rows within it.
inline constexpr double Largest_Profile_Dimension = Largest_Tenths;
/// Most nodes or lines a stored editor section may hold.
inline constexpr int Profile_Record_Item_Limit = 100000;

extern int Manager_Available_Note_Shown;
extern int Manager_Missing_Note_Shown;

/// 0 on success, 1 on the first failed write or for a null file or profile.
int Write_Profile(std::FILE* file, const STEEL_PROFILE* profile);
/// 0 on success, 1 on the first failed read, a refused version, a count out of range, a kind, type or switch that
/// the profile page does not offer, a dimension (or an editor section's plate thickness, radius, width or height)
/// outside what the page takes (0 to 9999.9 mm), a negative area or second moment of an editor section, a value that
/// is not a finite number, or a null argument. Each value is checked as it is read: on a refusal the file stands
/// right behind it, and a value outside its page's range is noted with its field (Note_Refused_Field). A library
/// profile that the library knows takes the library's dimensions, and notes when the stored ones differed.
int Read_Profile(std::FILE* file, STEEL_PROFILE* profile);
/// Why the last Read_Profile refused a value, with the field and the value named ("Profil: h = 1e+20 mm liegt nicht
/// zwischen 0 und 9999.9 mm"), for callers that cannot name the line; empty after a read that refused none.
const char* Get_Profile_Read_Refusal();
