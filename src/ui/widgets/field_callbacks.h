#pragma once
// Change callbacks of number fields that keep a value within its physical range. The value passed is the address
// of the field's double (VIEW_CHANGE_FUNCTION).

#include <cstdint>

/// A value below 0 becomes 0 (lengths, thicknesses, durations, section factors).
void Clamp_Non_Negative(std::intptr_t field);
