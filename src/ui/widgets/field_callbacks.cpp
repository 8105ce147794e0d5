// Change callbacks of number fields.

#include "ui/widgets/field_callbacks.h"

#include <algorithm>
#include <cmath>

namespace {

double& Edited(std::intptr_t field)
{
    return *reinterpret_cast<double*>(field);
}

} // namespace

void Clamp_Non_Negative(std::intptr_t field)
{
    Edited(field) = std::max(Edited(field), 0.0);
}

void Clamp_at_Least_One(std::intptr_t field)
{
    Edited(field) = std::max(Edited(field), 1.0);
}

void Clamp_Zero_to_One(std::intptr_t field)
{
    Edited(field) = std::clamp(Edited(field), 0.0, 1.0);
}

void Make_Absolute(std::intptr_t field)
{
    Edited(field) = std::fabs(Edited(field));
}
