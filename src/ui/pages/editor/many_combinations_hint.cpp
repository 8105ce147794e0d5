/*
 * Writes five lines of German text into a view area at the x and the starting y its caller passes,
 * with the y going back as that of the last line drawn.
 */
#include "ui/pages/editor/many_combinations_hint.h"

#include "host/screen/colours.h"
#include "report/pictures/gui_colours.h"
#include "ui/toolkit/view_area.h"

namespace {

constexpr int Row_Step = 22;
constexpr int Text_Step = 18;

} // namespace

void Draw_Many_Combinations_Hint(int area, int x, int* y, void* /*user_data*/)
{
    const GUI_COLOUR_TABLE& look = GUI_Colour_Table;
    const int brown = Nearest_RGB_Color(128, 64, 0);
    const int top = *y;
    Add_Text_to_View_Area(area, x, top, "Es sind mehr als 10 Lastkollektive zu berechnen.", look.font_normal, brown, 0);
    Add_Text_to_View_Area(area, x, top + Row_Step, "Sollen wirklich alle Lastkollektive ausgedruckt werden ?",
                          look.font_heading, brown, 0);
    Add_Text_to_View_Area(area, x, top + 2 * Row_Step, "Wenn nicht, brechen Sie hier bitte ab und aktivieren in der",
                          look.font_normal, brown, 0);
    Add_Text_to_View_Area(area, x, top + 2 * Row_Step + Text_Step,
                          "'Ausdrucksteuerung' den Button für die tabellarische Ausgabe.", look.font_normal, brown, 0);
    // A start at 20 puts the lines at 20, 42, 64, 82 and 104; the third and fourth are one
    // sentence broken in two, hence the smaller step between them.
    const int last = top + 3 * Row_Step + Text_Step;
    Add_Text_to_View_Area(area, x, last, "Der Hinweis wird in dieser Sitzung nicht noch einmal angezeigt.",
                          look.font_small, look.grey, 0);
    *y = last;
}
