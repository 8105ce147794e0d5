#pragma once
// Registries of the values the input widgets changed while a sheet runs, per sheet nesting
// depth, so that redrawing a page never scales a value twice and confirming or closing the
// sheet puts every value back in its stored form:
// - scaled doubles are shown multiplied by a factor (display units) and divided back;
// - bridged ints are edited as a double and written back rounded half away from zero;
// - clamped doubles are kept within their limits while edited.
// At most 99 entries each. A registration that finds the registry full is refused, and the
// value is then shown unscaled (never left scaled); entries deeper than the deepest counted
// level are released with that level.

/// The nesting depth of the kit's sheets (0 while none runs).
int Sheet_Nesting_Depth();
void Set_Sheet_Nesting_Depth(int depth);

constexpr int Value_Registry_Capacity = 99;
constexpr int Deepest_Sheet_Level = 5;
/// Answer of Get_Bridged_Int for an int that is not registered.
constexpr int Unregistered_Int = -99999999;

/// Registers a double shown times `factor` at the current depth and scales it, unless it is
/// registered there already (or the registry is full): 1 when the value is in display units.
int Scale_Registered_Value(double* value, double factor);
/// The double edited in the int's place at the current depth; null when the registry is full.
/// A found entry first writes its double back into the int.
double* Bridge_Int_Field(int* value);
void Set_Bridged_Int(int* value, int new_value);
int Get_Bridged_Int(const int* value);
/// Registers limits for a double at the current depth (replacing earlier ones).
void Register_Clamped_Value(double* value, double minimum, double maximum);
/// Change callback of a clamped field: pulls the double into its limits; answers the
/// entry's index, or -1 when the double is not registered at the current depth.
int Clamp_Registered_Value(double* value);

/// Puts every value of a depth back in stored form and drops the entries; `keep_bridged`
/// writes the bridged ints but keeps their entries.
void Release_Sheet_Level_Values(int depth, bool keep_bridged);
/// Entries at a depth, for checks.
int Scaled_Value_Count(int depth);
int Bridged_Int_Count(int depth);
