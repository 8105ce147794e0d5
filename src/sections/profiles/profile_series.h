#pragma once
// The profile series of the selection lists: the library designations of one family of shapes each, in the order
// of the lists (up the sizes), indexed by the series number that a section descriptor stores.

#include <string>
#include <vector>

inline constexpr int Profile_Series_Count = 14;

/// Series numbers.
enum PROFILE_SERIES_INDEX : int
{
    Series_None = 0,
    Series_Half_I = 1,
    Series_C = 2,
    Series_DIL = 3,
    Series_H = 4, ///< HD, HE, HX
    Series_I = 5, ///< I, IPE, IPN
    Series_Angle = 6,
    Series_M = 7,
    Series_Hollow = 8, ///< square and rectangular hollow sections
    Series_S = 9,
    Series_Tee = 10,
    Series_U = 11,
    Series_W = 12,
    Series_Z = 13,
};

struct PROFILE_SERIES
{
    std::vector<std::string> names;
};

/// The 14 series from the profile library (empty rows without a library).
const std::vector<PROFILE_SERIES>& Profile_Series_Table();

/// The index of a designation in a series, −1 when the series does not hold it.
int Find_Series_Item(int series, const char* name);
