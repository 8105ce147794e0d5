#pragma once
// Change callbacks of number fields that keep a value within its physical range. The value passed is the address
// of the field's double (VIEW_CHANGE_FUNCTION); each corrects the double in place.

#include <cstdint>

/// A value below 0 becomes 0 (lengths, thicknesses, durations, section factors).
void Clamp_Non_Negative(std::intptr_t field);
/// The longest length that a field of a joint takes, in mm: no plate, pitch or position of a joint comes near 10 m,
/// so a longer one is a typing slip (a value typed into the old one).
inline constexpr double Largest_Joint_Length = 10000.0;
/// A length of a joint: below 0 becomes 0; beyond Largest_Joint_Length it is refused to 0, so that the field keeps
/// the value that it had before the edit and says so.
void Clamp_Joint_Length(std::intptr_t field);
/// A value below 1 becomes 1 (counts, tolerances in per mille).
void Clamp_at_Least_One(std::intptr_t field);
/// Kept within Least_User_Partial_Factor .. Largest_User_Partial_Factor (a user's own partial factor γM).
void Clamp_Partial_Factor(std::intptr_t field);
/// Below 0 becomes 0, above 1 becomes 1 (factors and ratios).
void Clamp_Zero_to_One(std::intptr_t field);
/// A negative value becomes its absolute value. Each leaves a null address alone.
void Make_Absolute(std::intptr_t field);
