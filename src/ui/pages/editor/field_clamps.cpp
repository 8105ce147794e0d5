/*
 * Corrects an edited number in place, through the address that the page passes as an integer.
 */
#include "ui/pages/editor/field_clamps.h"

#include <algorithm>
#include <cmath>

namespace {

// An address of 0 becomes a null pointer, at which the callers leave everything untouched.
double* Value_at(std::intptr_t value_address)
{
    return reinterpret_cast<double*>(value_address);
}

} // namespace

void Clamp_Non_Negative(std::intptr_t value_address)
{
    if (double* value = Value_at(value_address)) {
        *value = std::max(*value, 0.0);
    }
}

void Clamp_at_Least_One(std::intptr_t value_address)
{
    if (double* value = Value_at(value_address)) {
        *value = std::max(*value, 1.0);
    }
}

void Clamp_Zero_to_One(std::intptr_t value_address)
{
    // 1.7 becomes 1, -0.2 becomes 0, and 0.4 stays.
    if (double* value = Value_at(value_address)) {
        *value = std::clamp(*value, 0.0, 1.0);
    }
}

void Make_Absolute(std::intptr_t value_address)
{
    if (double* value = Value_at(value_address)) {
        *value = std::fabs(*value);
    }
}
