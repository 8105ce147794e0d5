#pragma once
// Small services on a profile as a section: the material code under which the cross-section library knows its
// steel, and the net area with bolt holes.

#include "sections/profiles/steel_profile.h"

/// Material codes of the cross-section library.
inline constexpr int Section_Material_Table_Base = 0x10000;    ///< + library id: a steel grade of the grade table
inline constexpr int Section_Material_User_Steel = 0x18000;    ///< | id: steel given by values
inline constexpr int Section_Material_User_DIN = 0x8000;       ///< | id: DIN steel given by values
inline constexpr int Section_Material_User_Aluminium = 0xFFFF; ///< aluminium given by values
inline constexpr int Section_Material_None = -1;

/// The ids under which steel values are registered as user grades of the library; -1 until the first one.
extern int Section_User_Grade_Id;
extern int Section_User_Grade_Id_2;

/// The library's material code of the steel grade, -1 when it has none.
int Get_Section_Material_Code(const STEEL_MATERIAL* material);
/// A structural steel whose strengths are the user's values rather than a grade of the list.
bool Steel_Given_by_Values(const STEEL_MATERIAL& material);
/// Area less n holes of diameter d through a plate of thickness t, mm². An angle with unequal legs counts as one
/// with two equal legs: its short leg (leg_flag set: the second) is taken for both.
double Calc_Net_Profile_Area(const STEEL_PROFILE* profile, int leg_flag, int n, double d, double t);
