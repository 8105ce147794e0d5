#pragma once
// The verdict vocabulary of the output list: coloured result words, comparison signs and whole verdict lines.
//
// Every getter returns a text that stays valid until the same getter runs again; callers use it at once. In plain
// mode (Set_Plain_Result_Marks) the marks are empty; the colour mark-up and the proof texts are always given.

#include <cstdio>
#include <string>

/// The text at the start of most report lines (empty).
extern const char* OLI_Line_Prefix;
/// The raised multiplication dot.
extern const char* OLI_Times_Sign;
/// Index letters of forces and stresses parallel and perpendicular to an axis, and of slotted holes.
extern const char* OLI_Parallel_Sign;
extern const char* OLI_Perpendicular_Sign;
/// Set whenever a red not-ok or alarm mark is produced.
extern int OLI_Error_Printed;
/// Set by checks when they print a constructive condition of EN 1993-1-8 as not met; cleared when its note is
/// written. A printing flag only: a verdict takes the conditions from what the checks found, never from this.
extern int EC3_Condition_Pending;

void Set_Plain_Result_Marks(int plain);

const char* Get_Red_Colour_Markup();
const char* Get_Blue_Colour_Markup();
const char* Get_Purple_Colour_Markup();
const char* Get_Grey_Colour_Markup();
const char* Get_Colour_Reset_Markup();

const char* Get_Ok_Mark();
const char* Get_Not_Ok_Mark();
const char* Get_EC3_Condition_Mark();
const char* Get_Red_Alarm_Mark();
const char* Get_Purple_Alarm_Mark();
const char* Get_Purple_Ok_Mark();
const char* Get_Proof_Fulfilled_Text();
const char* Get_Capacity_Not_Ensured_Text();
const char* Get_Capacity_Undetermined_Text();

/// Coloured texts of at most 200 characters; a longer text gives the red not-ok mark.
inline constexpr int OLI_COLOURED_TEXT_LIMIT = 200;
const char* Format_Red_Alarm_Text(const char* text);
const char* Format_Purple_Text(const char* text);
const char* Format_Grey_Text(const char* text);

/// Signs with the tolerance 0.001: "<" or "=", and a red ">" where a <= b fails.
const char* Get_Less_Equal_Sign(double a, double b);
/// ">" or "=", and a red "<" where a >= b fails.
const char* Get_Greater_Equal_Sign(double a, double b);
/// Exact comparisons of single-precision values; equality gives the less-or-equal / greater-or-equal byte.
const char* Get_Compare_Sign_LE(float a, float b);
const char* Get_Compare_Sign_GE(float a, float b);

/// The comparison of a utilisation U = E_d / R_d with 1 in a check line, by the one rule of the verdict: U holds by
/// Utilisation_Holds with the accepted excess now set (report/print_options/accepted_excess.h), and sign, limit and
/// mark all follow that one value, as the checks store it (Judged_Utilisation of base/rounding.h): "0.734  <  1  ok",
/// "1.000  ≤  1  ok", within a tolerance of 5 % "1.049  ≤  1 + 5% Toleranz  ok", beyond it "1.051  >  1  nicht ok !!".
/// A failure code (below -0.001), NaN or infinity never holds.
///
/// "<" below 1, "≤" at 1 (within floating-point noise) and where the tolerance holds U, ">" above; "<" for a failure
/// code.
const char* Get_Utilisation_Sign(double U);
/// "1", or "1 + 5% Toleranz" where U lies above 1 and the accepted excess holds it.
const char* Get_Utilisation_Limit(double U);
/// The ok mark where U holds, else the not-ok mark.
const char* Get_Utilisation_Mark(double U);
/// Sign, limit and mark with two blanks between them: the tail that a check line prints after its figure.
std::string Utilisation_Comparison(double U);

void Write_OLI_Proof_Impossible_Line(std::FILE* file, const char* reference);
void Write_OLI_Calculation_Error_Line(std::FILE* file, const char* text);
void Write_OLI_Data_Check_Error_Line(std::FILE* file, const char* text);
void Write_OLI_Red_Message_Line(std::FILE* file, const char* text);
void Write_OLI_Ok_Line(std::FILE* file, const char* text);
void Write_OLI_Not_Calculated_Line(std::FILE* file, const char* label);
void Write_OLI_Purple_Warning_Line(std::FILE* file, const char* text);
/// The note on a pending EN 1993-1-8 condition, once per setting of EC3_Condition_Pending.
void Write_OLI_EC3_Condition_Note(std::FILE* file);
