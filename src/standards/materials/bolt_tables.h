#pragma once
// The static tables of standard bolt sizes with their normal and high-strength sets, the strength classes (EN 1993-1-8
// Table 3.1 and the stainless classes 50, 70, 80), the fastener materials, the slip-resistance factors of EN
// 1993-1-8 3.9, and accessors that read one table value and fall back to a given value for user sizes and user classes.
//
// The name functions return their own static buffer, overwritten by the next call of the same function.

enum BOLT_SIZE : int
{
    BOLT_M5 = 0,
    BOLT_M6 = 1,
    BOLT_M8 = 2,
    BOLT_M10 = 3,
    BOLT_M12 = 4,
    BOLT_M16 = 5,
    BOLT_M20 = 6,
    BOLT_M22 = 7,
    BOLT_M24 = 8,
    BOLT_M27 = 9,
    BOLT_M30 = 10,
    BOLT_M36 = 11,
    BOLT_M14 = 12,
    BOLT_M18 = 13,
};
inline constexpr int Bolt_Size_Count = 14;

enum BOLT_CLASS : int
{
    BOLT_CLASS_4_6 = 0,
    BOLT_CLASS_4_8 = 1,
    BOLT_CLASS_5_6 = 2,
    BOLT_CLASS_5_8 = 3,
    BOLT_CLASS_6_8 = 4,
    BOLT_CLASS_8_8 = 5,
    BOLT_CLASS_10_9 = 6,
    BOLT_CLASS_STAINLESS_50 = 7,
    BOLT_CLASS_STAINLESS_70 = 8,
    BOLT_CLASS_STAINLESS_80 = 9,
};
inline constexpr int Bolt_Class_Count = 10;

/// One standard size: lengths in mm, A_s in mm².
struct BOLT_SIZE_ROW
{
    double D;
    double A_s;
    double Clearance_Normal;   ///< Δd of a normal hole
    double Clearance_Oversize; ///< Δd of an oversize hole
    double Short_Slot_Extra;   ///< short slot length minus d
    double Long_Slot_Extra;    ///< long slot length minus d
};

/// Head, nut and washer dimensions of one bolt set (mm).
struct BOLT_SET_ROW
{
    double S;   ///< width across flats
    double E;   ///< width across corners
    double T_p; ///< washer thickness
    double D_p; ///< washer diameter
    double K;   ///< head height
    double M;   ///< nut height
};

struct BOLT_CLASS_ROW
{
    double Class_Value; ///< 4.6 .. 10.9, or 50, 70, 80 for stainless classes
    double F_yb;        ///< N/mm²
    double F_ub;        ///< N/mm²
    double Elongation;  ///< per cent; 0 for stainless classes, whose elongation depends on the bolt length
};

const BOLT_SIZE_ROW& Get_Bolt_Size_Row(int size); ///< size 0 .. Bolt_Size_Count - 1
const BOLT_SET_ROW& Get_Bolt_Set_Row(int size, int high_strength);
const BOLT_CLASS_ROW& Get_Bolt_Class_Row(int grade); ///< grade 0 .. Bolt_Class_Count - 1
inline bool Is_Standard_Bolt_Size(int size)
{
    return size >= 0 && size < Bolt_Size_Count;
}
inline bool Is_Standard_Bolt_Class(int grade)
{
    return grade >= 0 && grade < Bolt_Class_Count;
}
inline bool Is_Stainless_Bolt_Class(int grade)
{
    return grade >= BOLT_CLASS_STAINLESS_50 && grade <= BOLT_CLASS_STAINLESS_80;
}

/// "%.1lf" of the class for 0 to 6, "%.0lf" for 7 to 9; empty outside.
const char* Get_Bolt_Grade_Name(int grade);
/// "M%.0lf" of d; empty outside 0 to 13.
const char* Get_Bolt_Size_Name(int size);
/// The names of the rivet, pin and anchor materials 0 and 1; empty outside.
const char* Get_Rivet_Steel_Name(int material);
const char* Get_Pin_Steel_Name(int material);
const char* Get_Anchor_Steel_Name(int material);

/// Strengths of the rivet, pin and anchor materials 0 and 1 (N/mm²; the anchor elongation in per mille).
struct FASTENER_STEEL_ROW
{
    double F_y;
    double F_u;
    double Elongation;
};
/// Null outside 0 and 1.
const FASTENER_STEEL_ROW* Get_Rivet_Steel(int material);
const FASTENER_STEEL_ROW* Get_Pin_Steel(int material);
const FASTENER_STEEL_ROW* Get_Anchor_Steel(int material);

/// Table values; a size above 13 or a class above 9 (or negative) gives the default, the value of a user size or
/// user class.
double Get_Bolt_fyb(int grade, double default_value);
double Get_Bolt_fub(int grade, double default_value);
/// Classes 0 to 6: the table; stainless classes with L > 0.001 mm: 0.6, 0.4 or 0.3 times d/L · 100 (50, 70, 80);
/// otherwise the default.
double Get_Bolt_Elongation(int grade, double d, double length, double default_value);
/// 0 for a fitted bolt, else the oversize clearance, else 2 with the 2-mm flag, else the normal clearance.
double Get_Bolt_Clearance(int size, double default_value, int fitted, int clearance_2mm, int oversize);
/// d, or d + 1 with the flag (fitted bolts).
double Get_Bolt_Diameter(int size, double default_value, int plus_one);
/// π d² / 4 of that diameter.
double Get_Bolt_Shank_Area(int size, double default_value, int plus_one);
double Get_Bolt_Stress_Area(int size, double default_value);
/// The high-strength set when the flag is set and the size is M12 or larger, else the normal set.
double Get_Bolt_Width_Across_Flats(int size, double default_value, int high_strength);
double Get_Bolt_Width_Across_Corners(int size, double default_value, int high_strength);
/// e, but at most 2 s / √3, the width across the corners of a regular hexagon of width s across flats (mm).
double Limit_Width_Across_Corners(double s, double e);
double Get_Washer_Thickness(int size, double default_value, int high_strength);
double Get_Washer_Diameter(int size, double default_value, int high_strength);
double Get_Bolt_Head_Height(int size, double default_value, int high_strength);
double Get_Nut_Height(int size, double default_value, int high_strength);
/// 1 for M14 and M18 (indices 12 and 13).
int Is_Bolt_Size_M14_or_M18(int size);

/// k_s of EN 1993-1-8 Table 3.6 by hole type; 0 outside 0 .. 5.
double Get_Slip_Hole_Factor(int hole_type);
/// The slip factor μ of EN 1993-1-8 Table 3.7 by friction class index 0 .. 4, and its letter; 0 and "" outside.
double Get_Slip_Factor(int friction_class);
const char* Get_Slip_Class_Letter(int friction_class);

struct FASTENER;
/// Minimum distances of EN 1993-1-8 Table 3.3 (mm): 1.2 d0 for normal and oversize holes, 1.5 d0 for slots.
double Get_Min_End_Distance(const FASTENER& fastener);
double Get_Min_Edge_Distance(const FASTENER& fastener);
double Get_Min_Distance_1_2d0(const FASTENER& fastener);
double Get_Min_Pitch_p1(const FASTENER& fastener); ///< 2.2 d0
double Get_Min_Pitch_p2(const FASTENER& fastener); ///< 2.4 d0
/// d0 = d + Δd (Hole_Extra for an oversize hole, else Clearance); rivets: the hole of their plate.
double Get_Fastener_Hole_Diameter(const FASTENER& fastener);
