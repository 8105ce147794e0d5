/*
 * Scales two template bolt fields of the record in place. Nothing here marks which units the
 * record holds, so the caller must keep track.
 */
#include "end_plate/model/end_plate_units.h"

#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_field_ranges.h"

namespace {

/// N/mm to kN/cm: 1 N/mm = 10 N/cm = 0.01 kN/cm.
constexpr double Stiffness_to_Sheet = end_plate_field_ranges::Stiffness_Page_per_Record;
/// N to kN.
constexpr double Force_to_Sheet = end_plate_field_ranges::Force_Page_per_Record;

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
    // Dividing by the factor used on the way out restores the value: 500 N/mm became 5 kN/cm and
    // returns to 500.
    record->Template_Spring_Stiffness /= Stiffness_to_Sheet;
    record->Template_Preload /= Force_to_Sheet;
}
