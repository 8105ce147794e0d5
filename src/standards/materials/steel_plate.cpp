/*
 * Handles a plate as three dimensions in mm plus an embedded steel material, and leaves the
 * strength values to the material functions. A check first collects refused dimensions, then
 * values the material for the plate's thickness, so T must be set before the check runs. Findings
 * go into notes, which Check_Plate writes to the list and the message boxes once everything is
 * collected. The text record holds the dimensions followed by the material's own record, and a
 * plate that was read in needs a check before Fy and Fu are used, since these are not stored.
 */
#include "standards/materials/steel_plate.h"

#include "host/sheets/message_box.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/record_fields.h"

#include <cmath>

using namespace materials_detail;

namespace {

constexpr double Compare_Tolerance = 0.01;
/// Table strengths end at 80 mm; a little above counts as 80 mm.
constexpr double Table_Thickness_Limit = 80.0;
// Wider than the 0.001 mm of the material check: Check_Plate_Thickness_Limit pulls a thickness
// within this margin back to 80 mm, where the material check would refuse it.
constexpr double Table_Thickness_Tolerance = 0.1;

/// The words for a dimension below the least one, or an empty text.
std::string Too_Small(const char* what, double value)
{
    // A value equal to the minimum is accepted.
    if (!(value < Plate_Min_Dimension)) {
        return {};
    }
    char text[96];
    std::snprintf(text, sizeof text, "%s = %.1lf mm < %.1lf mm", what, value, Plate_Min_Dimension);
    return text;
}

/// One dimension error: a list line and a message box.
void Report_Refused(VALIDATION_NOTES& notes, const char* label, const std::string& text)
{
    notes.Add_Line(label + text, VALIDATION_NOT_OK, "  ");
    notes.Add_Box(label + text);
}

} // namespace

// Leaves the plate unchanged and fills a text for each refused dimension that the mask selects. A
// round plate has its diameter in B, so either the length or the width bit triggers that one test
// and L stays empty, which avoids reporting the diameter twice.
PLATE_DIMENSION_REFUSALS Refused_Plate_Dimensions(const STEEL_PLATE& plate, int mask)
{
    PLATE_DIMENSION_REFUSALS refused;
    if (mask & PLATE_CHECK_THICKNESS) {
        refused.T = Too_Small("Blechdicke t", plate.T);
    }
    if (mask & PLATE_CHECK_ROUND) {
        if (mask & (PLATE_CHECK_LENGTH | PLATE_CHECK_WIDTH)) {
            refused.B = Too_Small("Blechdurchmesser î", plate.B);
        }
    } else {
        if (mask & PLATE_CHECK_LENGTH) {
            refused.L = Too_Small("Blechlänge l", plate.L);
        }
        if (mask & PLATE_CHECK_WIDTH) {
            refused.B = Too_Small("Blechbreite b", plate.B);
        }
    }
    return refused;
}

void Reset_Plate(STEEL_PLATE* plate)
{
    if (plate == nullptr) {
        return;
    }
    Reset_Steel_Material(&plate->Material);
    plate->T = plate->B = plate->L = 0.0;
}

int Check_Plate(STEEL_PLATE* plate, std::FILE* list, int show_messages, int mask, const char* label)
{
    if (plate == nullptr) {
        return 0;
    }
    VALIDATION_NOTES notes;
    const int error = Find_Plate_Errors(*plate, mask, label, notes);
    Write_Validation_Notes(notes, list, show_messages);
    return error;
}

int Find_Plate_Errors(STEEL_PLATE& plate, int mask, const char* label, VALIDATION_NOTES& notes)
{
    const char* text = label != nullptr ? label : "";
    int error = 0;
    // The diameter in B is copied to L before the tests, so a round plate leaves here with equal
    // sides whatever L held.
    if ((mask & PLATE_CHECK_ROUND) && (mask & (PLATE_CHECK_LENGTH | PLATE_CHECK_WIDTH))) {
        plate.L = plate.B;
    }
    const PLATE_DIMENSION_REFUSALS refused = Refused_Plate_Dimensions(plate, mask);
    for (const std::string* words : {&refused.T, &refused.L, &refused.B}) {
        if (!words->empty()) {
            Report_Refused(notes, text, *words);
            error = 1;
        }
    }
    if (mask & PLATE_CHECK_MATERIAL) {
        if (Find_Steel_Material_Errors(plate.Material, plate.T, text, notes) != 0) {
            error = 1;
        }
    } else {
        // The material is valued even when its check is not asked for, because this call also
        // fills Fy, Fu and the range strengths. Its errors land in discarded notes and do not
        // affect the result.
        VALIDATION_NOTES unshown;
        Find_Steel_Material_Errors(plate.Material, plate.T, text, unshown);
    }
    return error;
}

void Copy_Plate(const STEEL_PLATE* source, STEEL_PLATE* destination)
{
    if (destination == nullptr) {
        return;
    }
    // The reset comes before the source is read, so source and destination must be different
    // plates. With a null source the destination stays reset.
    Reset_Plate(destination);
    if (source != nullptr) {
        Copy_Steel_Material(&source->Material, &destination->Material);
        destination->T = source->T;
        destination->B = source->B;
        destination->L = source->L;
    }
}

int Compare_Plates(const STEEL_PLATE* a, const STEEL_PLATE* b)
{
    if (a == nullptr || b == nullptr) {
        return 0;
    }
    const bool same = std::fabs(a->T - b->T) <= Compare_Tolerance && std::fabs(a->B - b->B) <= Compare_Tolerance &&
                      std::fabs(a->L - b->L) <= Compare_Tolerance;
    // Materials are compared only once all three dimensions agree within 0.01 mm: 10.000 and
    // 10.005 count as equal, 10.00 and 10.02 do not.
    return same ? Compare_Steel_Materials(&a->Material, &b->Material) : 0;
}

int Write_Plate(std::FILE* stream, const STEEL_PLATE* plate)
{
    if (stream == nullptr || plate == nullptr) {
        return 1;
    }
    if (!Write_Fields(stream, " %d\n", Steel_Plate_Version) ||
        !Write_Fields(stream, " %lf %lf %lf\n", plate->T, plate->B, plate->L)) {
        return 1;
    }
    return Write_Steel_Material(stream, &plate->Material);
}

int Read_Plate(std::FILE* stream, STEEL_PLATE* plate)
{
    if (stream == nullptr || plate == nullptr) {
        return 1;
    }
    int version = 0;
    // The owner of the plate checks its dimensions against its page (the end plate's reader does).
    if (!Read_Record_Version(stream, version, Steel_Plate_Version) ||
        !Read_Named_Double_Field(stream, plate->T, "Blechdicke t") ||
        !Read_Named_Double_Field(stream, plate->B, "Blechbreite b") ||
        !Read_Named_Double_Field(stream, plate->L, "Blechlänge l")) {
        return 1;
    }
    return Read_Steel_Material(stream, &plate->Material);
}

// Run before the material check, this settles thicknesses around the table's end: 80.05 becomes
// 80.0 and returns 0, while 90.0 switches the material to user values and returns 1.
int Check_Plate_Thickness_Limit(STEEL_PLATE* plate, const char* label, int show_messages)
{
    if (plate == nullptr || plate->Material.User_Values != 0) {
        return 0;
    }
    if (plate->T > Table_Thickness_Limit + Table_Thickness_Tolerance) {
        if (show_messages) {
            PrintMessage("%sBlechdicke t = %.1lf mm > 80 mm -> Vorgabe der Stahlparameter notwendig",
                         label != nullptr ? label : "", plate->T);
        }
        // From here on the material check takes the range strengths as they stand instead of table
        // values, and a repeated call returns 0 without a second message.
        plate->Material.User_Values = 1;
        return 1;
    }
    if (plate->T > Table_Thickness_Limit) {
        plate->T = Table_Thickness_Limit;
    }
    return 0;
}
