#pragma once
// Change callbacks of number fields on the input pages (Set_Callback_of_Last_View_Item): each receives the address
// of the edited double as its value word and corrects the value in place, so that the page never holds a value that
// the record may not take.

#include <cstdint>

/// A value below 0 becomes 0 (lengths, thicknesses, counts given as numbers).
void Clamp_Non_Negative(std::intptr_t value_address);
/// A value below 1 becomes 1 (factors that may only enlarge).
void Clamp_at_Least_One(std::intptr_t value_address);
/// A value below 0 becomes 0, above 1 becomes 1 (shares and fractions).
void Clamp_Zero_to_One(std::intptr_t value_address);
/// A negative value becomes its absolute value (magnitudes whose sign the page does not use).
void Make_Absolute(std::intptr_t value_address);
