// The fire tab's working copy between record units and sheet units, and the three choices that the record stores in
// another form.

#include "fire/fire_design.h"
#include "fire/fire_design_record.h"
#include "ui/pages/fire/fire_page.h"

#include "report/text/text_records.h"

#include <algorithm>

int Fire_Sheet_Compute_Temperature = 1;
int Fire_Sheet_Emissivity_Choice = FIRE_SHEET_UNTREATED;
int Fire_Sheet_Shadow_Choice = FIRE_SHEET_NO_SHADOW;

namespace {

using fire_field_ranges::Millimetres_per_Metre;
using fire_field_ranges::Seconds_per_Minute;

/// The shadow bit of each shadow choice, in the order of the choice list.
constexpr int Shadow_Bit_of_Choice[] = {0,           SHADOW_TOP,   SHADOW_BOTTOM,
                                        SHADOW_LEFT, SHADOW_RIGHT, SHADOW_PERIMETER_GIVEN};
constexpr int Shadow_Choice_Count = sizeof Shadow_Bit_of_Choice / sizeof Shadow_Bit_of_Choice[0];

/// The first shadowed side of the bits (top, bottom, left, right, given perimeter): the list shows one choice.
int Shadow_Choice_of_Bits(int bits)
{
    for (int choice = 1; choice < Shadow_Choice_Count; ++choice) {
        if (bits & Shadow_Bit_of_Choice[choice]) {
            return choice;
        }
    }
    return FIRE_SHEET_NO_SHADOW;
}

} // namespace

void Fill_Fire_Sheet_from_Record(FIRE_DESIGN* record)
{
    if (!record) {
        return;
    }
    Fire_Sheet_Compute_Temperature = record->fire_curve >= 0 ? 1 : 0;
    record->fire_curve = std::max(record->fire_curve, 0);
    record->fire_duration /= Seconds_per_Minute;
    record->given_section_factor *= Millimetres_per_Metre;
    Fire_Sheet_Shadow_Choice = Shadow_Choice_of_Bits(record->shadow_bits);
    switch (record->surface_kind) {
    case SURFACE_UNTREATED:
    case SURFACE_STAINLESS: // not offered on the sheet: shown, and stored back, as untreated steel
        Fire_Sheet_Emissivity_Choice = FIRE_SHEET_UNTREATED;
        break;
    case SURFACE_GALVANISED:
        Fire_Sheet_Emissivity_Choice = FIRE_SHEET_GALVANISED;
        break;
    case SURFACE_GIVEN:
        Fire_Sheet_Emissivity_Choice = FIRE_SHEET_EMISSIVITY_GIVEN;
        break;
    default:
        break;
    }
    Pad_String(record->material_name, sizeof record->material_name);
}

void Store_Fire_Sheet_in_Record(FIRE_DESIGN* record)
{
    if (!record) {
        return;
    }
    if (!Fire_Sheet_Compute_Temperature) {
        record->fire_curve = FIRE_TEMPERATURE_GIVEN;
    }
    record->fire_duration *= Seconds_per_Minute;
    record->given_section_factor /= Millimetres_per_Metre;
    const int shadow = Fire_Sheet_Shadow_Choice;
    record->shadow_bits = shadow > 0 && shadow < Shadow_Choice_Count ? Shadow_Bit_of_Choice[shadow] : 0;
    constexpr int Surface_of_Choice[] = {SURFACE_UNTREATED, SURFACE_GALVANISED, SURFACE_GIVEN};
    if (Fire_Sheet_Emissivity_Choice >= 0 && Fire_Sheet_Emissivity_Choice <= FIRE_SHEET_EMISSIVITY_GIVEN) {
        record->surface_kind = Surface_of_Choice[Fire_Sheet_Emissivity_Choice];
    }
    Trim_Blanks(record->material_name);
    Validate_Fire_Design(record, nullptr, 0, 0);
}
