#include "ui/pages/end_plate/page_parts.h"

#include "host/screen/fonts.h"
#include "report/pictures/gui_colours.h"
#include "sections/profiles/steel_profile.h"

#include <algorithm>
#include <cstdio>

void Add_Value_Row(const FRAGMENT_PEN& pen, const VALUE_ROW_PLACE& place, int y, const char* label, const char* symbol,
                   const char* index, double* value, const char* format, const char* unit, int* flag,
                   VIEW_CHANGE_FUNCTION clamp, int colour)
{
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

void Clamp_0_to_20(std::intptr_t value)
{
    constexpr double Most_Bolts = 20.0; ///< bolt columns or rows of a regular arrangement
    Edited(value) = std::clamp(Edited(value), 0.0, Most_Bolts);
}

void Clamp_at_Least_20(std::intptr_t value)
{
    constexpr double Ambient = 20.0; ///< °C, EN 1993-1-2
    Edited(value) = std::max(Edited(value), Ambient);
}
