#pragma once
// The range that a page allows for a stored value, in the record's units, and the name the page shows for it. The
// record's reader refuses a value outside it; the page's field holds what is typed within it, from the same
// constant, so that nothing the editor saves is refused on loading.
//
// A largest value is what the page's field can show ("%6.1f": 9999.9) and is written as a decimal of at most six
// places: the records store reals with "%lf", so a value within the range is read back within it.

/// One stored real and the page's range for it.
struct FIELD_RANGE
{
    double Minimum;
    double Maximum;
    const char* Name;
    const char* Unit;
};

/// The largest values of the page's number fields, by their format.
inline constexpr double Largest_Tenths = 9999.9;      ///< "%6.1f"
inline constexpr double Largest_Hundredths = 999.99;  ///< "%6.2f"
inline constexpr double Largest_Thousandths = 99.999; ///< "%6.3f"
inline constexpr double Largest_Units = 999999.0;     ///< "%6.0f"
inline constexpr int Largest_Small_Count = 999;       ///< "%3.0f", counts

/// True for a value within the range (false for NaN).
constexpr bool Within_Field_Range(double value, const FIELD_RANGE& range)
{
    return value >= range.Minimum && value <= range.Maximum;
}
