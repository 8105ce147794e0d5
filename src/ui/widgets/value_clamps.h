#pragma once
// Change callbacks of number fields (Set_Callback_of_Last_View_Item): each receives the address of the edited
// double as its value and corrects the double in place.

#include <cstdint>

/// A value below 0 becomes 0.
void Clamp_Non_Negative(std::intptr_t value);
/// A value below 1 becomes 1.
void Clamp_at_Least_One(std::intptr_t value);
/// Below 0 becomes 0, above 1 becomes 1.
void Clamp_Zero_to_One(std::intptr_t value);
/// A negative value becomes its absolute value.
void Make_Absolute(std::intptr_t value);
