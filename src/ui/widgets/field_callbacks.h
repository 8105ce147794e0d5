#pragma once
// Change callbacks of number fields that keep a value within its physical range. The value passed is the address
// of the field's double (VIEW_CHANGE_FUNCTION); each corrects the double in place.

#include "base/field_range.h"

#include <cstdint>

/// A value below 0 becomes 0: for a field whose record takes any value of 0 and above (the print scale). A field whose
/// record's reader has a largest value takes Clamp_to_Field_Range instead.
void Clamp_Non_Negative(std::intptr_t field);
/// The longest length that a field of a joint takes, in mm: what its "%6.1f" field shows and the records' readers
/// accept. No plate, pitch or position of a joint comes near 10 m, so a longer one is a typing slip (a value typed
/// into the old one).
inline constexpr double Largest_Joint_Length = Largest_Tenths;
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

/// How a page's field relates to the record's value: the same units, or shown in other units.
enum class PAGE_UNITS
{
    Record,         ///< the field holds the record's value
    Record_Times,   ///< the field shows record × Factor, stored back as field / Factor (kN/cm of N/mm, 1/m of 1/mm)
    Record_Divided, ///< the field shows record / Factor, stored back as field × Factor (min of s)
};

/// Holds value within the range its record's reader accepts, as the field shows it: below the least it becomes the
/// least, above the largest the largest. The limits in the field's units are those whose stored value, converted as
/// the page converts it, still lies within the range, so that the saved file is never refused on loading.
double Hold_within_Field_Range(double value, const FIELD_RANGE& range, PAGE_UNITS units = PAGE_UNITS::Record,
                               double factor = 1.0);

/// The change callback of a field that holds its value within Range of the record's reader (and a null address alone).
template <const FIELD_RANGE& Range, PAGE_UNITS Units = PAGE_UNITS::Record, double Factor = 1.0>
void Clamp_to_Field_Range(std::intptr_t field)
{
    if (auto* value = reinterpret_cast<double*>(field)) {
        *value = Hold_within_Field_Range(*value, Range, Units, Factor);
    }
}
