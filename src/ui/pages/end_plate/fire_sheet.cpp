// The fire page: the joint temperature, and the fire data of the beam through the fire page of the fire design.

#include "end_plate/model/end_plate.h"
#include "end_plate/model/value_refusals.h"
#include "fire/fire_design.h"
#include "fire/fire_reductions.h"
#include "fire/steel_heating.h"
#include "report/pictures/gui_colours.h"
#include "report/pictures/palette.h"
#include "ui/pages/end_plate/end_plate_pages.h"
#include "ui/pages/end_plate/page_parts.h"
#include "ui/pages/end_plate/sheet_values.h"
#include "ui/pages/fire/fire_page.h"
#include "ui/widgets/field_callbacks.h"

#include <algorithm>
#include <cstdint>

namespace {

/// The change callback of the ratio: held between the least ratio of EN 1993-1-2, D.3(4) and 1.
void Clamp_Joint_Temperature_Ratio(std::intptr_t field)
{
    double* ratio = reinterpret_cast<double*>(field);
    if (ratio != nullptr) {
        *ratio = std::clamp(*ratio, Least_Joint_Temperature_Ratio, 1.0);
    }
}

/// The joint temperature the ratio gives with the section temperature the page shows, as the check takes it: never
/// below the ambient temperature. The record's own value is the check's, which runs only in the fire situation.
double Joint_Temperature_Shown(const END_PLATE& r)
{
    return std::max(Sheet_Joint_Temperature_Ratio * r.Fire.steel_temperature, Fire_Ambient_Temperature);
}

void Joint_Temperature_Row(const FRAGMENT_PEN& pen, END_PLATE& r, int x, int y, int* flag)
{
    pen.Text(x, y, "Anschlusstemperatur", pen.Label());
    Add_Text_to_View_Area(pen.Area, x + 235, y, "\xB0 =", Font_Normal(), pen.Label(), Align_Right_End);
    if (Sheet_Ratio_Applies) {
        pen.Number(x + 250, y, &Sheet_Joint_Temperature_Ratio, "%6.3f", flag, Clamp_Joint_Temperature_Ratio,
                   GUI_Colour_Table.black);
        pen.Text(x + 315, y - 4, ".", pen.Label());
        pen.Text(x + 325, y, "T   =", pen.Label());
        pen.Note(x + 333, y + 2, "a", pen.Label());
        Add_Read_Only_Number(pen, x + 365, y, Joint_Temperature_Shown(r), "%6.1f", GUI_Colour_Table.blue);
        pen.Text(x + 430, y,
                 "\xF8"
                 "C",
                 pen.Unit());
    } else {
        pen.Number(x + 250, y, &r.Joint_Temperature, "%6.1f", flag, Clamp_Joint_Temperature, GUI_Colour_Table.black);
        pen.Text(x + 315, y,
                 "\xF8"
                 "C",
                 pen.Unit());
    }
}

/// The fire values that the geometry check refuses in the fire situation, said beside their fields in its words:
/// the beam's fire data that the fire validation finds refused, and a joint temperature below what EN 1993-1-2, D.3
/// allows or at which the bolts keep no strength. The record's fire is the page's, in calculation units; the
/// validation completes a copy of it, the record stays as typed.
void Say_Fire_Refusals(int area, const END_PLATE& r)
{
    FIRE_DESIGN_FINDINGS found;
    if (r.Design_Situation == SITUATION_FIRE) {
        FIRE_DESIGN completed = r.Fire;
        found = Find_Fire_Design_Errors(completed);
    }
    FIRE_DESIGN& page = Fire_Sheet_Copy;
    Say_Refused_Value(area, &page.fire_duration, found.No_Fire_Duration);
    Say_Refused_Value(area, &page.given_section_factor, found.No_Section_Factor);
    Say_Refused_Value(area, &page.given_shadow_factor, found.No_Shadow_Factor);
    Say_Refused_Value(area, &page.lambda_p, found.No_Conductivity);
    Say_Refused_Value(area, &page.c_p, found.No_Heat_Capacity);
    Say_Refused_Value(area, &page.protection_thickness, found.No_Protection_Thickness);
    if (Sheet_Ratio_Applies) {
        Say_Refused_Value(area, &Sheet_Joint_Temperature_Ratio,
                          Joint_Temperature_Refusal(r, Joint_Temperature_Shown(r), false));
    } else {
        Say_Refused_Value(area, &r.Joint_Temperature, Joint_Temperature_Refusal(r, r.Joint_Temperature, true));
    }
}

} // namespace

void Build_Fire_Sheet(END_PLATE* record, int area, int x, int* y, int row, int half, int w, int editable)
{
    END_PLATE& r = *record;
    Reset_Widget_States();
    const FRAGMENT_PEN pen = FRAGMENT_PEN::For(area, editable, GUI_Colour_Table.black);
    int* flag = Take_Enable_Flag(editable != 0);
    int yy = *y;
    pen.Heading(x, yy, "Parameter für die Nachweise im Brandfall", GUI_Colour_Table.black);
    if (r.Design_Situation == SITUATION_PERSISTENT) {
        pen.Heading(x + 300, yy, "aktuell nicht aktiviert", GUI_Colour_Table.red);
    }
    yy += row;
    pen.Check_Box(x + 20, yy,
                  "vereinfachte Berechnung der Anschlusstemperatur aus der Querschnittstemperatur des Trägers",
                  &Sheet_Ratio_Applies, flag);
    yy += row;
    // The joint's row shows the section temperature below it: it is laid once that temperature is computed.
    const int joint_row = yy;
    yy += row + 5;
    pen.Heading(x, yy, "Träger", GUI_Colour_Table.black);
    yy += row;
    Build_Fire_Page(&Fire_Sheet_Copy, area, x, &yy, row, half, w, editable);
    // The copy goes into the record at once, so that the section temperature shown is the current one.
    Store_Fire_Sheet_in_Record(&Fire_Sheet_Copy);
    Copy_Fire_Design(&Fire_Sheet_Copy, &r.Fire);
    Calc_Steel_Temperature(&r.Fire);
    Joint_Temperature_Row(pen, r, x, joint_row, flag);
    if (r.Fire.fire_curve >= 0) {
        yy += 5;
        const int blue = GUI_Colour_Table.blue;
        pen.Text(x, yy, "Querschnittstemperatur", blue);
        pen.Text(x + 220, yy, "T", blue);
        pen.Note(x + 228, yy + 2, "a", blue);
        Add_Read_Only_Number(pen, x + 250, yy, r.Fire.steel_temperature, "%6.1f", blue);
        pen.Text(x + 315, yy,
                 "\xF8"
                 "C",
                 blue);
        yy += row;
    }
    Say_Fire_Refusals(area, r);
    Copy_Fire_Design(&r.Fire, &Fire_Sheet_Copy);
    Fill_Fire_Sheet_from_Record(&Fire_Sheet_Copy);
    *y = yy;
}
