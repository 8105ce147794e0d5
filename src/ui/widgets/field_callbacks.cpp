// Change callbacks of number fields.

#include "ui/widgets/field_callbacks.h"

#include <algorithm>

void Clamp_Non_Negative(std::intptr_t field)
{
    double* number = reinterpret_cast<double*>(field);
    *number = std::max(*number, 0.0);
}
