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

} // namespace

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
