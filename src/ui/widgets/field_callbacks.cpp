// Change callbacks of number fields.

#include "ui/widgets/field_callbacks.h"

#include "standards/materials/partial_factors.h"

#include <algorithm>
#include <cmath>

namespace {

/// Applies the correction to the field's double; a field without a value (a null address) is left alone.
template <typename CORRECTION>
void Correct(std::intptr_t field, CORRECTION correction)
{
    if (auto* value = reinterpret_cast<double*>(field)) {
        *value = correction(*value);
    }
}

/// The record's value of a field's value.
double Stored(double shown, PAGE_UNITS units, double factor)
{
    switch (units) {
    case PAGE_UNITS::Record_Times:
        return shown / factor;
    case PAGE_UNITS::Record_Divided:
        return shown * factor;
    case PAGE_UNITS::Record:
        break;
    }
    return shown;
}

/// The field's value of a record's value.
double Shown(double stored, PAGE_UNITS units, double factor)
{
    switch (units) {
    case PAGE_UNITS::Record_Times:
        return stored * factor;
    case PAGE_UNITS::Record_Divided:
        return stored / factor;
    case PAGE_UNITS::Record:
        break;
    }
    return stored;
}

/// The field's value nearest to the record's limit whose stored value does not pass it: a conversion may round the
/// limit by a unit in the last place, the way out of the range. `inward` is the direction into the range.
double Field_Limit(double limit, double inward, PAGE_UNITS units, double factor)
{
    double shown = Shown(limit, units, factor);
    constexpr int Most_Steps = 8; // a product or quotient is off by at most a few units in the last place
    for (int step = 0; step < Most_Steps && (Stored(shown, units, factor) - limit) * inward < 0.0; ++step) {
        shown = std::nextafter(shown, inward * HUGE_VAL);
    }
    return shown;
}

} // namespace

double Hold_within_Field_Range(double value, const FIELD_RANGE& range, PAGE_UNITS units, double factor)
{
    const double least = Field_Limit(range.Minimum, 1.0, units, factor);
    const double largest = Field_Limit(range.Maximum, -1.0, units, factor);
    if (std::isnan(value)) {
        return least;
    }
    return std::clamp(value, least, largest);
}

void Clamp_Non_Negative(std::intptr_t field)
{
    Correct(field, [](double v) { return std::max(v, 0.0); });
}

void Clamp_Joint_Length(std::intptr_t field)
{
    Correct(field, [](double v) { return v > 0.0 && v <= Largest_Joint_Length ? v : 0.0; });
}

void Clamp_Partial_Factor(std::intptr_t field)
{
    Correct(field, [](double v) { return std::clamp(v, Least_User_Partial_Factor, Largest_User_Partial_Factor); });
}

void Clamp_at_Least_One(std::intptr_t field)
{
    Correct(field, [](double v) { return std::max(v, 1.0); });
}

void Clamp_Zero_to_One(std::intptr_t field)
{
    Correct(field, [](double v) { return std::clamp(v, 0.0, 1.0); });
}

void Make_Absolute(std::intptr_t field)
{
    Correct(field, [](double v) { return std::fabs(v); });
}
