/*
 * Holds the fixed tables of diameters and walls and translates between table indices, library
 * designations and list entries. Sizes are kept as display texts and compared as numbers, so
 * padding and trailing zeros do not matter. A wall index counts through the whole wall table,
 * while an index in range counts from the first wall of one diameter, which is also the order in
 * which its walls are added to a list.
 */
#include "sections/profiles/hollow_sections.h"

#include "host/sheets/prop_sheet.h"
#include "sections/profiles/profile_library.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Both wall indices are inclusive positions in Walls: 42.4 with 1 and 19 allows 1.2 to 10.0. They
// are used without a bounds check, so they must stay within 0 to 37 with the first not above the
// last.
constexpr HOLLOW_DIAMETER Series[Hollow_Diameter_Count] = {
    {"  10.2", 0, 7},   {"  13.5", 0, 10},  {"  16.0", 0, 11},  {"  17.2", 0, 12},  {"  19.0", 0, 13},
    {"  20.0", 0, 13},  {"  21.3", 0, 13},  {"  25.0", 0, 15},  {"  26.9", 0, 16},  {"  30.0", 0, 16},
    {"  31.8", 0, 17},  {"  33.7", 0, 17},  {"  38.0", 0, 18},  {"  42.4", 1, 19},  {"  44.5", 1, 20},
    {"  48.3", 1, 21},  {"  51.0", 1, 22},  {"  54.0", 1, 22},  {"  57.0", 1, 23},  {"  60.3", 1, 23},
    {"  63.5", 2, 23},  {"  70.0", 3, 24},  {"  73.0", 3, 24},  {"  76.1", 3, 25},  {"  82.5", 3, 26},
    {"  88.9", 3, 27},  {" 101.6", 5, 28},  {" 108.0", 5, 29},  {" 114.3", 5, 30},  {" 127.0", 5, 31},
    {" 133.0", 5, 31},  {" 139.7", 5, 32},  {" 152.4", 5, 33},  {" 159.0", 5, 33},  {" 168.3", 8, 34},
    {" 177.8", 8, 35},  {" 193.7", 8, 36},  {" 219.1", 9, 37},  {" 244.5", 9, 37},  {" 273.0", 9, 37},
    {" 298.5", 9, 37},  {" 323.9", 9, 37},  {" 355.6", 9, 37},  {" 406.4", 10, 37}, {" 457.0", 10, 37},
    {" 508.0", 10, 37}, {" 559.0", 12, 37}, {" 610.0", 12, 37}, {" 660.0", 12, 37}, {" 711.0", 12, 30},
    {" 762.0", 12, 31}, {" 813.0", 12, 32}, {" 864.0", 12, 32}, {" 914.0", 12, 32}, {"1016.0", 12, 32},
};

// Inserting or reordering a wall shifts the meaning of the index ranges in Series.
constexpr const char* Walls[Hollow_Wall_Count] = {
    " 1.0", " 1.2", " 1.4", " 1.6", " 1.8", " 2.0", " 2.3", " 2.6", " 2.9", " 3.2", " 3.6", " 4.0", " 4.5",
    " 5.0", " 5.6", " 6.3", " 7.1", " 8.0", " 8.8", "10.0", "11.0", "12.5", "14.2", "16.0", "17.5", "20.0",
    "22.2", "25.0", "28.0", "30.0", "32.0", "36.0", "40.0", "45.0", "50.0", "55.0", "60.0", "65.0",
};

/// Diameters and walls match within this (mm).
constexpr double Match_Tolerance = 0.01;
constexpr const char* Not_Found = " ??? ";

bool Same(double a, const char* text)
{
    // strtod skips the leading blanks of the texts. The tolerance absorbs single-precision
    // rounding of values such as 21.3, and stays far below the smallest step in the tables, 0.2
    // between walls.
    return std::fabs(a - std::strtod(text, nullptr)) < Match_Tolerance;
}

} // namespace

std::span<const HOLLOW_DIAMETER, Hollow_Diameter_Count> Hollow_Section_Series()
{
    return std::span<const HOLLOW_DIAMETER, Hollow_Diameter_Count>(Series);
}

std::span<const char* const, Hollow_Wall_Count> Hollow_Wall_Thicknesses()
{
    return std::span<const char* const, Hollow_Wall_Count>(Walls);
}

void Find_Hollow_Section_Name(int diameter_index, int wall_index, char* name)
{
    if (name == nullptr) {
        return;
    }
    // Written first so that each later return without a match leaves a terminated text in name.
    std::snprintf(name, Hollow_Name_Size, "%s", Not_Found);
    // The diameter is tested before it indexes Series; the short-circuit keeps a bad index from
    // reaching the table.
    if (diameter_index < 0 || diameter_index >= Hollow_Diameter_Count ||
        wall_index < Series[diameter_index].first_wall || wall_index > Series[diameter_index].last_wall) {
        return;
    }
    for (const LIBRARY_RECORD& record : Get_Library_Records()) {
        float diameter = 0, wall = 0;
        // Both numbers must be read, which skips records whose names have another form.
        if (std::sscanf(record.name.c_str(), "R%fX%f", &diameter, &wall) != 2) {
            continue;
        }
        if (Same(diameter, Series[diameter_index].text) && Same(wall, Walls[wall_index])) {
            std::snprintf(name, Hollow_Name_Size, "%s", record.name.c_str());
            return;
        }
    }
}

int Parse_Hollow_Section_Name(const char* name, int* diameter_index, int* index_in_range, int* wall_index)
{
    int diameter_found = -1, wall_found = -1, in_range = -1;
    int result = 0;
    if (name != nullptr && name[0] == 'R') {
        std::string text(name);
        text[0] = ' ';
        // With the letters blanked, the two numbers are separated by white space: R88.9X5.0 is
        // read as 88.9 and 5.0.
        std::replace(text.begin(), text.end(), 'X', ' ');
        float diameter = 0, wall = 0;
        if (std::sscanf(text.c_str(), "%f%f", &diameter, &wall) == 2) {
            for (int d = 0; d < Hollow_Diameter_Count && diameter_found < 0; ++d) {
                if (Same(diameter, Series[d].text)) {
                    diameter_found = d;
                }
            }
            const HOLLOW_DIAMETER* range = diameter_found >= 0 ? &Series[diameter_found] : nullptr;
            // Only walls allowed for the diameter are tried. R88.9X5.0 gives diameter 25, wall 13
            // and 10 in range, since that range starts at 3; R88.9X1.0 keeps diameter 25 but
            // returns 0.
            for (int w = range != nullptr ? range->first_wall : 0; range != nullptr && w <= range->last_wall; ++w) {
                if (Same(wall, Walls[w])) {
                    wall_found = w;
                    in_range = w - range->first_wall;
                    result = 1;
                    break;
                }
            }
        }
    }
    if (diameter_index != nullptr) {
        *diameter_index = diameter_found;
    }
    if (index_in_range != nullptr) {
        *index_in_range = in_range;
    }
    if (wall_index != nullptr) {
        *wall_index = wall_found;
    }
    return result;
}

void Clamp_Hollow_Section_Indices(int* diameter_index, int* wall_index, int* index_in_range)
{
    if (diameter_index == nullptr || wall_index == nullptr) {
        return;
    }
    *diameter_index = std::clamp(*diameter_index, 0, Hollow_Diameter_Count - 1);
    // The range comes from the diameter already clamped: diameter 60 and wall 5 become 54 and 12,
    // with 0 in range.
    const HOLLOW_DIAMETER& d = Series[*diameter_index];
    *wall_index = std::clamp(*wall_index, d.first_wall, d.last_wall);
    if (index_in_range != nullptr) {
        *index_in_range = *wall_index - d.first_wall;
    }
}

void Fill_Hollow_Diameter_List(int sheet, int control)
{
    for (const HOLLOW_DIAMETER& d : Series) {
        Fill_Stringlist_of_PS(sheet, control, d.text);
    }
}

void Fill_Hollow_Wall_List(int diameter_index, int sheet, int control)
{
    if (diameter_index < 0 || diameter_index >= Hollow_Diameter_Count) {
        return;
    }
    // The k-th text added, counted from 0, belongs to wall index first_wall + k.
    for (int w = Series[diameter_index].first_wall; w <= Series[diameter_index].last_wall; ++w) {
        Fill_Stringlist_of_PS(sheet, control, Walls[w]);
    }
}
