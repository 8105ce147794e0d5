#pragma once
// The contents of the question asked once per run before a list of more than 10 combinations is printed in full.

/// The largest number of combinations printed in full without asking.
inline constexpr int Combinations_Printed_without_Question = 10;

/// A drawing callback of Run_Query_Dialog: five lines of explanation from (x, *y) on.
void Draw_Many_Combinations_Hint(int area, int x, int* y, void* user_data);
