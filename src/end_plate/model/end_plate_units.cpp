#include "end_plate/model/end_plate_units.h"

#include "end_plate/model/end_plate.h"

namespace {

/// N/mm to kN/cm: 1 N/mm = 10 N/cm = 0.01 kN/cm.
constexpr double Stiffness_to_Sheet = 0.01;
/// N to kN.
constexpr double Force_to_Sheet = 0.001;

} // namespace

void Convert_End_Plate_to_Sheet_Units(END_PLATE* record)
{
    if (record == nullptr) {
        return;
    }
    record->Template_Spring_Stiffness *= Stiffness_to_Sheet;
    record->Template_Preload *= Force_to_Sheet;
}

void Convert_End_Plate_from_Sheet_Units(END_PLATE* record)
{
    if (record == nullptr) {
        return;
    }
    record->Template_Spring_Stiffness /= Stiffness_to_Sheet;
    record->Template_Preload /= Force_to_Sheet;
}
