/*
 * Corrects an edited double in place: each callback turns its integer argument back into an
 * address through one helper, then overwrites the double with its bounded or absolute value.
 */
#include "ui/widgets/value_clamps.h"

#include <algorithm>
#include <cmath>

namespace {

double& Edited(std::intptr_t value)
{
    return *reinterpret_cast<double*>(value);
}

} // namespace

void Clamp_Non_Negative(std::intptr_t value)
{
    Edited(value) = std::max(Edited(value), 0.0);
}

void Clamp_at_Least_One(std::intptr_t value)
{
    Edited(value) = std::max(Edited(value), 1.0);
}

void Clamp_Zero_to_One(std::intptr_t value)
{
    Edited(value) = std::clamp(Edited(value), 0.0, 1.0);
}

void Make_Absolute(std::intptr_t value)
{
    Edited(value) = std::fabs(Edited(value));
}
