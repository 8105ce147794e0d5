#pragma once
// The circular hollow sections of the selection lists: 55 outer diameters, each with its range of wall thicknesses
// out of 38, and their library designations "R" + diameter + "X" + wall (mm).

#include <span>

inline constexpr int Hollow_Diameter_Count = 55;
inline constexpr int Hollow_Wall_Count = 38;
/// Room of a designation found by Find_Hollow_Section_Name.
inline constexpr int Hollow_Name_Size = 17;

/// One outer diameter: its text (right-aligned to 6 characters, mm) and the first and last allowed wall index.
struct HOLLOW_DIAMETER
{
    const char* text;
    int first_wall, last_wall;
};

std::span<const HOLLOW_DIAMETER, Hollow_Diameter_Count> Hollow_Section_Series();
/// The wall thicknesses as texts of 4 characters, mm.
std::span<const char* const, Hollow_Wall_Count> Hollow_Wall_Thicknesses();

/// The library designation of the diameter and wall; " ??? " when either index is outside its range or the library
/// has no such section. name holds Hollow_Name_Size characters.
void Find_Hollow_Section_Name(int diameter_index, int wall_index, char* name);
/// The indices of a designation "R%fX%f": 1 when diameter and wall are in the series; 0 otherwise, with the
/// diameter index set when only the wall is missing. Unfound outputs are -1.
int Parse_Hollow_Section_Name(const char* name, int* diameter_index, int* index_in_range, int* wall_index);
/// Clamps the diameter to the series and the wall to the diameter's range; index_in_range the wall less the first.
void Clamp_Hollow_Section_Indices(int* diameter_index, int* wall_index, int* index_in_range);

/// Adds the 55 diameter texts, or the wall texts of one diameter's range, to a list of a property sheet.
void Fill_Hollow_Diameter_List(int sheet, int control);
void Fill_Hollow_Wall_List(int diameter_index, int sheet, int control);
