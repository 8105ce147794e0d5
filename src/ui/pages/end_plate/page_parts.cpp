/*
 * Places the building blocks of the end-plate pages and supplies the callbacks that correct a
 * field's value. A page passes a clamp to Add_Value_Row, which hands it to the pen together with
 * the address of the edited double. The clamps take such an address as an integer and change the
 * value in place. Their limits come from end_plate_field_ranges, apart from the bounds 0, 1, 20
 * and 100. No state is kept here between calls.
 */
#include "ui/pages/end_plate/page_parts.h"

#include "end_plate/model/end_plate_field_ranges.h"
#include "host/screen/fonts.h"
#include "report/pictures/gui_colours.h"
#include "sections/profiles/steel_profile.h"
#include "ui/widgets/field_callbacks.h"

#include <algorithm>
#include <cstdio>

namespace ranges = end_plate_field_ranges;

void Add_Value_Row(const FRAGMENT_PEN& pen, const VALUE_ROW_PLACE& place, int y, const char* label, const char* symbol,
                   const char* index, double* value, const char* format, const char* unit, int* flag,
                   VIEW_CHANGE_FUNCTION clamp, int colour)
{
    // A null or empty label places no text, and the unit below is treated alike; symbol and index
    // are passed on untested.
    if (label != nullptr && label[0] != 0) {
        pen.Text(place.Label_X, y, label, pen.Label());
    }
    pen.Symbol(place.Symbol_X, y, symbol, index);
    pen.Number(place.Field_X, y, value, format, flag, clamp, colour);
    if (unit != nullptr && unit[0] != 0) {
        pen.Text(place.Unit_X, y, unit, pen.Unit());
    }
}

int Label_Width(const char* text, int n, int font)
{
    pxSFnt(font);
    return Text_Width_of_Chars(text, n);
}

void Add_Read_Only_Number(const FRAGMENT_PEN& pen, int x, int y, double value, const char* format, int colour)
{
    constexpr int Field_Inset = 4; ///< px, where a field's text starts
    char text[40];
    std::snprintf(text, sizeof text, format, value);
    pen.Text(x + Field_Inset, y, text, pen.Or_Grey(colour));
}

void Add_Grey_Line(int area, int x1, int x2, int y)
{
    Add_Line_to_View_Area(area, x1, y, x2, y, GUI_Colour_Table.grey);
}

bool Is_Solid_or_Hollow_Profile(int type)
{
    return type == PROFILE_FLAT || type == PROFILE_ROUND_BAR || type == PROFILE_RHS || type == PROFILE_CHS;
}

namespace {
// The integer must be the address of a live double, since nothing is tested here.
double& Edited(std::intptr_t value)
{
    return *reinterpret_cast<double*>(value);
}
} // namespace

void Clamp_0_to_100(std::intptr_t value)
{
    constexpr double Whole = 100.0; ///< per cent
    Edited(value) = std::clamp(Edited(value), 0.0, Whole);
}

void Clamp_Bolt_Lines(std::intptr_t value)
{
    Clamp_to_Field_Range<ranges::Bolt_Lines_Range>(value);
}

void Clamp_Joint_Temperature(std::intptr_t value)
{
    constexpr double Ambient = 20.0; ///< °C, EN 1993-1-2
    // Only the lower bound is replaced, so 5 becomes 20, while the upper one follows the range
    // table.
    constexpr FIELD_RANGE Given_Temperature = {Ambient, ranges::Joint_Temperature_Range.Maximum, "", ""};
    if (value != 0) {
        Edited(value) = Hold_within_Field_Range(Edited(value), Given_Temperature);
    }
}

void Clamp_Circle_Bolts(std::intptr_t value)
{
    Clamp_to_Field_Range<ranges::Circle_Bolts_Range>(value);
}

// During editing the field holds kN/cm, so the limits are scaled by the same factor that
// Convert_Joint_to_Sheet_Units applies to the stiffness.
void Clamp_Spring_Stiffness(std::intptr_t value)
{
    Clamp_to_Field_Range<ranges::Spring_Range, PAGE_UNITS::Record_Times, ranges::Stiffness_Page_per_Record>(value);
}

void Clamp_Preload(std::intptr_t value)
{
    Clamp_to_Field_Range<ranges::Preload_Field_Range, PAGE_UNITS::Record_Times, ranges::Force_Page_per_Record>(value);
}

void Clamp_Bedding_Modulus(std::intptr_t value)
{
    Clamp_to_Field_Range<ranges::Bedding_Range>(value);
}

void Clamp_Edge_Strain(std::intptr_t value)
{
    Clamp_to_Field_Range<ranges::Edge_Strain_Range>(value);
}

void Clamp_Element_Count(std::intptr_t value)
{
    Clamp_at_Least_One(value);
    Clamp_to_Field_Range<ranges::Element_Count_Range>(value);
}

// The field is in per mille here, so the lower limit of 1 is a fraction of 0.001 in the record.
// The range is applied last and has the final word.
void Clamp_Tolerance(std::intptr_t value)
{
    Clamp_at_Least_One(value);
    Clamp_to_Field_Range<ranges::Tolerance_Range, PAGE_UNITS::Record_Times, ranges::Per_Mille_per_Fraction>(value);
}

void Clamp_Iterations(std::intptr_t value)
{
    Clamp_to_Field_Range<ranges::Iterations_Range>(value);
}
