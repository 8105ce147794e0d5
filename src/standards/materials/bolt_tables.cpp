/*
 * Looks up dimensions and strengths of bolts, rivets, pins and anchors in constant tables and
 * derives hole diameters and minimum distances from a FASTENER. An integer index picks the row, so
 * the tables must keep the order of the enums in the header. Outside a table the getters give the
 * caller's default, null, zero or an empty text, whereas the row functions for bolts fall back to
 * M20 or class 10.9. Head, nut and washer values pass through Get_Bolt_Set_Row, which chooses
 * between the normal and the high-strength set. The distance functions at the end build on
 * Get_Fastener_Hole_Diameter.
 */
#include "standards/materials/bolt_tables.h"

#include "standards/materials/fastener.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <numbers>

namespace {

// Indexed by BOLT_SIZE, so M14 and M18 stand at the end and the diameters do not rise throughout.
// From M12 on the last column is 1.5 d, for example 30 for M20, which makes a long slot 2.5 d = 50
// mm.
constexpr std::array<BOLT_SIZE_ROW, Bolt_Size_Count> Size_Rows = {{
    {5, 14.2, 1, 0, 0, 0},
    {6, 20.1, 1, 0, 0, 0},
    {8, 36.6, 1, 0, 0, 0},
    {10, 58, 1, 0, 0, 0},
    {12, 84.3, 1, 3, 4, 18},
    {16, 156.7, 2, 4, 6, 24},
    {20, 244.8, 2, 4, 6, 30},
    {22, 303.4, 2, 4, 6, 33},
    {24, 352.5, 2, 6, 8, 36},
    {27, 459.4, 3, 8, 10, 40.5},
    {30, 560.6, 3, 8, 10, 45},
    {36, 816.7, 3, 8, 10, 54},
    {14, 115.4, 1, 3, 4, 21},
    {18, 192.5, 2, 4, 6, 27},
}};

/// Normal sets. The widths across corners are the least of product grade B (ISO 4014) for the widths across flats
/// beside them; M10 and M12 once carried those of the wider heads s = 17 and 19 mm, above the hexagon's 2 s / √3.
constexpr std::array<BOLT_SET_ROW, Bolt_Size_Count> Normal_Sets = {{
    {8, 8.63, 1, 10, 3.5, 5.6},
    {10, 10.89, 1.6, 12, 4, 6.1},
    {13, 14.2, 1.6, 16, 5.3, 7.9},
    {16, 17.59, 2, 20, 6.4, 9.5},
    {18, 19.85, 2.5, 24, 7.5, 12.2},
    {24, 26.17, 3, 30, 10, 15.9},
    {30, 32.95, 3, 37, 12.5, 19},
    {34, 35.72, 3, 39, 14, 20.2},
    {36, 39.55, 4, 44, 15, 22.3},
    {41, 45.2, 4, 50, 17, 24.7},
    {46, 50.85, 4, 56, 18.7, 26.4},
    {55, 60.74, 5, 66, 22.5, 31.5},
    {22, 23.55, 2.5, 27, 8.8, 14.1},
    {27, 29.56, 3, 34, 11.5, 17.5},
}};

/// High-strength sets with large wrench size from M12 on; the rows below M12 are the normal sets.
constexpr std::array<BOLT_SET_ROW, Bolt_Size_Count> High_Strength_Sets = {{
    {8, 8.63, 1, 10, 3.5, 5.6},
    {10, 10.89, 1.6, 12, 4, 6.1},
    {13, 14.2, 1.6, 16, 5.3, 7.9},
    {16, 17.59, 2, 20, 6.4, 9.5},
    {22, 23.91, 3, 24, 7.5, 10.8},
    {27, 29.56, 4, 30, 10, 14.8},
    {32, 35.03, 4, 37, 12.5, 18},
    {36, 39.55, 4, 39, 14, 19.4},
    {41, 45.2, 4, 44, 15, 21.5},
    {46, 50.85, 5, 50, 17, 23.8},
    {50, 55.37, 5, 56, 18.7, 25.6},
    {60, 66.44, 6, 66, 22.5, 31},
    {24, 26.17, 3, 27, 8.8, 12.8},
    {30, 32.95, 4, 34, 11.5, 15.8},
}};

// Row order is that of BOLT_CLASS. For the classes 4.6 to 10.9, F_ub is 100 times the number
// before the point and F_yb is as many tenths of it as the digit after the point says: 8.8 gives
// 800 and 0.8 · 800 = 640.
constexpr std::array<BOLT_CLASS_ROW, Bolt_Class_Count> Class_Rows = {{
    {4.6, 240, 400, 25},
    {4.8, 320, 400, 14},
    {5.6, 300, 500, 20},
    {5.8, 400, 500, 10},
    {6.8, 480, 600, 8},
    {8.8, 640, 800, 12},
    {10.9, 900, 1000, 9},
    {50, 210, 500, 0},
    {70, 450, 700, 0},
    {80, 600, 800, 0},
}};

/// Elongation of stainless bolts: factor · d / L with 0.6, 0.4 and 0.3 for the classes 50, 70, 80.
constexpr double Stainless_Elongation_Factors[] = {0.6, 0.4, 0.3};
constexpr double Percent = 100.0;
// The stainless elongation divides by the length; a bolt no longer than this, or one of length 0,
// takes the default instead.
constexpr double Min_Bolt_Length = 0.001;
constexpr double Clearance_2mm = 2.0;

// Rivets and pins carry no elongation, so their third value stays 0; only the anchor rows fill it.
constexpr FASTENER_STEEL_ROW Rivet_Steels[] = {{205, 330, 0}, {225, 370, 0}};
constexpr FASTENER_STEEL_ROW Pin_Steels[] = {{340, 420, 0}, {350, 450, 0}};
/// B500A and B500B: f_yk 500, f_tk 525 N/mm², elongation ε_uk 25 and 50 per mille.
constexpr FASTENER_STEEL_ROW Anchor_Steels[] = {{500, 525, 25}, {500, 525, 50}};
constexpr const char* Rivet_Steel_Names[] = {"USt 36", "RSt 38"};
/// The second pin steel is stored blank-padded to 21 characters.
constexpr const char* Pin_Steel_Names[] = {"Festigkeitsklasse 4.8", "S235J2 + C450        "};
constexpr const char* Anchor_Steel_Names[] = {"B500A", "B500B"};

constexpr double Slip_Hole_Factors[] = {1.0, 0.85, 0.85, 0.76, 0.7, 0.63};
// Shares its index with Slip_Class_Letters. Index 4 breaks the falling order and has the letter C
// like index 2, so the letter alone does not tell 0.35 from 0.3.
constexpr double Slip_Factors[] = {0.5, 0.4, 0.3, 0.2, 0.35};
constexpr const char* Slip_Class_Letters[] = {"A", "B", "C", "D", "C"};

/// The sizes from M12 on have a high-strength set of their own.
bool Has_High_Strength_Set(int size)
{
    // Compares enum values, not diameters. This works because the sizes below M12 have the indices
    // 0 to 3, while M14 and M18 (12 and 13) lie above BOLT_M12 = 4.
    return size >= BOLT_M12;
}

// Reads one column of the set row; the member pointer lets the width, washer, head and nut getters
// share one range check.
double Set_Value(int size, double default_value, int high_strength, double BOLT_SET_ROW::*member)
{
    // This check has to come first: Get_Bolt_Set_Row would answer an unknown size with an M20 row
    // and the caller's default would be lost.
    if (!Is_Standard_Bolt_Size(size)) {
        return default_value;
    }
    return Get_Bolt_Set_Row(size, high_strength).*member;
}

// N is deduced from the array, so a table may grow without a change here. The pointer leads into
// static data and must not be released.
template <typename T, std::size_t N>
const T* Row_or_Null(const T (&rows)[N], int index)
{
    return index >= 0 && std::size_t(index) < N ? &rows[index] : nullptr;
}

// Same bound check as Row_or_Null, but with an empty text rather than null, so the name can be
// printed without a test.
template <std::size_t N>
const char* Name_or_Empty(const char* const (&names)[N], int index)
{
    return index >= 0 && std::size_t(index) < N ? names[index] : "";
}

} // namespace

const BOLT_SIZE_ROW& Get_Bolt_Size_Row(int size)
{
    // An index outside the table gives M20 instead of reading past the array.
    return Size_Rows[std::size_t(Is_Standard_Bolt_Size(size) ? size : BOLT_M20)];
}

const BOLT_SET_ROW& Get_Bolt_Set_Row(int size, int high_strength)
{
    const std::size_t row = std::size_t(Is_Standard_Bolt_Size(size) ? size : BOLT_M20);
    // M10 gives the normal row even with the flag set, as Has_High_Strength_Set is false for it;
    // for M12 the flag changes S from 18 to 22 mm.
    return high_strength != 0 && Has_High_Strength_Set(size) ? High_Strength_Sets[row] : Normal_Sets[row];
}

const BOLT_CLASS_ROW& Get_Bolt_Class_Row(int grade)
{
    return Class_Rows[std::size_t(Is_Standard_Bolt_Class(grade) ? grade : BOLT_CLASS_10_9)];
}

const char* Get_Bolt_Grade_Name(int grade)
{
    static char text[16];
    // Emptied first, so an unknown class does not show the text left by the previous call.
    text[0] = '\0';
    if (Is_Standard_Bolt_Class(grade)) {
        const double value = Class_Rows[std::size_t(grade)].Class_Value;
        // Stainless classes are whole numbers and print as "70"; the others need the decimal that
        // tells 4.6 from 4.8.
        std::snprintf(text, sizeof text, Is_Stainless_Bolt_Class(grade) ? "%.0lf" : "%.1lf", value);
    }
    return text;
}

const char* Get_Bolt_Size_Name(int size)
{
    static char text[16];
    text[0] = '\0';
    if (Is_Standard_Bolt_Size(size)) {
        std::snprintf(text, sizeof text, "M%.0lf", Size_Rows[std::size_t(size)].D);
    }
    return text;
}

const char* Get_Rivet_Steel_Name(int material)
{
    return Name_or_Empty(Rivet_Steel_Names, material);
}

const char* Get_Pin_Steel_Name(int material)
{
    return Name_or_Empty(Pin_Steel_Names, material);
}

const char* Get_Anchor_Steel_Name(int material)
{
    return Name_or_Empty(Anchor_Steel_Names, material);
}

const FASTENER_STEEL_ROW* Get_Rivet_Steel(int material)
{
    return Row_or_Null(Rivet_Steels, material);
}

const FASTENER_STEEL_ROW* Get_Pin_Steel(int material)
{
    return Row_or_Null(Pin_Steels, material);
}

const FASTENER_STEEL_ROW* Get_Anchor_Steel(int material)
{
    return Row_or_Null(Anchor_Steels, material);
}

double Get_Bolt_fyb(int grade, double default_value)
{
    return Is_Standard_Bolt_Class(grade) ? Class_Rows[std::size_t(grade)].F_yb : default_value;
}

double Get_Bolt_fub(int grade, double default_value)
{
    return Is_Standard_Bolt_Class(grade) ? Class_Rows[std::size_t(grade)].F_ub : default_value;
}

double Get_Bolt_Elongation(int grade, double d, double length, double default_value)
{
    // The classes 0 to 6 end here and ignore d and length.
    if (grade >= 0 && grade < BOLT_CLASS_STAINLESS_50) {
        return Class_Rows[std::size_t(grade)].Elongation;
    }
    if (Is_Stainless_Bolt_Class(grade) && length > Min_Bolt_Length) {
        // The subtraction turns the classes 7 to 9 into the factor index 0 to 2. Class 70 with d =
        // 20 and L = 80 mm gives 0.4 · 20 / 80 · 100 = 10 %.
        return Stainless_Elongation_Factors[grade - BOLT_CLASS_STAINLESS_50] * d / length * Percent;
    }
    return default_value;
}

double Get_Bolt_Clearance(int size, double default_value, int fitted, int clearance_2mm, int oversize)
{
    // The order of the tests sets the priority: a fitted bolt has no clearance even with a user
    // size, and oversize wins over the 2 mm flag. M12 gives 3 mm oversize, 2 mm with the flag and
    // 1 mm normally.
    if (fitted != 0) {
        return 0.0;
    }
    if (!Is_Standard_Bolt_Size(size)) {
        return default_value;
    }
    const BOLT_SIZE_ROW& row = Size_Rows[std::size_t(size)];
    if (oversize != 0) {
        return row.Clearance_Oversize;
    }
    return clearance_2mm != 0 ? Clearance_2mm : row.Clearance_Normal;
}

double Get_Bolt_Diameter(int size, double default_value, int plus_one)
{
    // A user size returns its default as given; the extra millimetre is not added to it even when
    // plus_one is set.
    if (!Is_Standard_Bolt_Size(size)) {
        return default_value;
    }
    // A fitted bolt's shank is 1 mm thicker than the nominal size.
    return Size_Rows[std::size_t(size)].D + (plus_one != 0 ? 1.0 : 0.0);
}

// The default is a diameter here, not an area: it passes through Get_Bolt_Diameter and is then
// squared. M20 gives 314.2 mm², with plus_one 21 mm and 346.4 mm².
double Get_Bolt_Shank_Area(int size, double default_value, int plus_one)
{
    const double d = Get_Bolt_Diameter(size, default_value, plus_one);
    return std::numbers::pi / 4.0 * d * d;
}

double Get_Bolt_Stress_Area(int size, double default_value)
{
    // Here the default is itself an area, unlike in Get_Bolt_Shank_Area.
    return Is_Standard_Bolt_Size(size) ? Size_Rows[std::size_t(size)].A_s : default_value;
}

double Get_Bolt_Width_Across_Flats(int size, double default_value, int high_strength)
{
    return Set_Value(size, default_value, high_strength, &BOLT_SET_ROW::S);
}

double Get_Bolt_Width_Across_Corners(int size, double default_value, int high_strength)
{
    if (!Is_Standard_Bolt_Size(size)) {
        return default_value;
    }
    // S and E must come from the same row, so this getter does not use Set_Value. A user default
    // has already been returned without the limit.
    const BOLT_SET_ROW& row = Get_Bolt_Set_Row(size, high_strength);
    return Limit_Width_Across_Corners(row.S, row.E);
}

double Limit_Width_Across_Corners(double s, double e)
{
    // A regular hexagon of width s across flats is 2 s / √3 across its corners; no real head is wider.
    const double hexagon = 2.0 * s / std::numbers::sqrt3;
    // With s = 24 the bound is 27.71 mm: e = 30 is cut to it, e = 26.17 stays. Without the test on
    // s, a width of 0 would force the result to 0.
    return s > 0.0 ? std::min(e, hexagon) : e;
}

double Get_Washer_Thickness(int size, double default_value, int high_strength)
{
    return Set_Value(size, default_value, high_strength, &BOLT_SET_ROW::T_p);
}

double Get_Washer_Diameter(int size, double default_value, int high_strength)
{
    return Set_Value(size, default_value, high_strength, &BOLT_SET_ROW::D_p);
}

double Get_Bolt_Head_Height(int size, double default_value, int high_strength)
{
    return Set_Value(size, default_value, high_strength, &BOLT_SET_ROW::K);
}

double Get_Nut_Height(int size, double default_value, int high_strength)
{
    return Set_Value(size, default_value, high_strength, &BOLT_SET_ROW::M);
}

int Is_Bolt_Size_M14_or_M18(int size)
{
    return size == BOLT_M14 || size == BOLT_M18 ? 1 : 0;
}

double Get_Slip_Hole_Factor(int hole_type)
{
    const double* factor = Row_or_Null(Slip_Hole_Factors, hole_type);
    return factor != nullptr ? *factor : 0.0;
}

double Get_Slip_Factor(int friction_class)
{
    const double* factor = Row_or_Null(Slip_Factors, friction_class);
    return factor != nullptr ? *factor : 0.0;
}

const char* Get_Slip_Class_Letter(int friction_class)
{
    return Name_or_Empty(Slip_Class_Letters, friction_class);
}

double Get_Fastener_Hole_Diameter(const FASTENER& fastener)
{
    // A rivet takes the value from its plate as it is; D, Hole_Type and the clearances have no
    // influence.
    if (fastener.Kind == FASTENER_RIVET) {
        return fastener.Plate.T;
    }
    // D = 20 with a clearance of 2 gives 22 mm; an oversize hole with Hole_Extra = 4 gives 24 mm.
    return fastener.D + (fastener.Hole_Type == HOLE_OVERSIZE ? fastener.Hole_Extra : fastener.Clearance);
}

namespace {

/// EN 1993-1-8 Table 3.3: e1, e2 at least 1.2 d0, 1.5 d0 for slotted holes; p1 2.2 d0, p2 2.4 d0.
constexpr double Min_Distance_Factor = 1.2;
constexpr double Min_Distance_Factor_Slot = 1.5;
constexpr double Min_Pitch_p1_Factor = 2.2;
constexpr double Min_Pitch_p2_Factor = 2.4;

bool Is_Slot(int hole_type)
{
    // Depends on the enum order: a hole type with a value above HOLE_OVERSIZE counts as slotted,
    // so a new round type must not be placed there.
    return hole_type > HOLE_OVERSIZE;
}

} // namespace

double Get_Min_End_Distance(const FASTENER& fastener)
{
    // For d0 = 22 mm the result is 26.4 mm, for a slot 33 mm.
    const double k = Is_Slot(fastener.Hole_Type) ? Min_Distance_Factor_Slot : Min_Distance_Factor;
    return k * Get_Fastener_Hole_Diameter(fastener);
}

double Get_Min_Edge_Distance(const FASTENER& fastener)
{
    return Get_Min_End_Distance(fastener);
}

double Get_Min_Distance_1_2d0(const FASTENER& fastener)
{
    // Keeps 1.2 d0 for slots too, where Get_Min_End_Distance changes to 1.5 d0.
    return Min_Distance_Factor * Get_Fastener_Hole_Diameter(fastener);
}

double Get_Min_Pitch_p1(const FASTENER& fastener)
{
    // The factor does not depend on the hole type: d0 = 22 mm gives 48.4 mm for round holes and
    // slots alike.
    return Min_Pitch_p1_Factor * Get_Fastener_Hole_Diameter(fastener);
}

double Get_Min_Pitch_p2(const FASTENER& fastener)
{
    return Min_Pitch_p2_Factor * Get_Fastener_Hole_Diameter(fastener);
}
