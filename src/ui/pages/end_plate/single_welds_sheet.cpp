// The single-weld page: the throat of each single fillet weld w1 .. w20 between beam and plate, with a drawing of
// the numbered welds on the section.

#include "connections/welds/weld_connection.h"
#include "end_plate/model/connection_export.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/value_refusals.h"
#include "report/pictures/gui_colours.h"
#include "report/pictures/palette.h"
#include "ui/pages/end_plate/end_plate_pages.h"
#include "ui/pages/end_plate/page_parts.h"
#include "ui/pages/profiles/profile_sheet.h"
#include "ui/pages/weld_connection/weld_connection_drawing.h"
#include "ui/toolkit/view_area.h"
#include "ui/widgets/field_callbacks.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int Fields_per_Row = 3;
// Pixels from one field column to the next; the headings in Build_Single_Welds_Sheet use the same
// step to stand above the fields.
constexpr int Column_Step = 140;

/// The working connection of the drawing, kept for the run.
WELD_CONNECTION& Drawing_Connection(int combinations)
{
    // Static because the page hands the address of its geometry to the drawing callback, which has
    // to find it after the builder has returned.
    static WELD_CONNECTION connection;
    static bool initialised = false;
    if (!initialised) {
        Init_Weld_Connection(&connection);
        Alloc_Weld_Load_Cases(&connection, combinations);
        initialised = true;
    }
    return connection;
}

/// The first weld line of each weld number, in ascending numbers; -1 for numbers without a line.
int Line_of_Weld(const END_PLATE& r, int number)
{
    // The smaller of count and capacity bounds the search, so a larger count in the record does
    // not read past the arrays.
    for (int j = 0; j < std::min(r.Single_Weld_Count, Max_Single_Welds); ++j) {
        if (r.Single_Weld_Number[j] == number) {
            return j;
        }
    }
    return -1;
}

// Places one throat field for each weld number that has a line and returns the y of the last row
// used. The numbers are counted first, because a row may only be broken while more fields follow.
// Without welds y comes back unchanged.
int Weld_Fields(const FRAGMENT_PEN& pen, END_PLATE& r, int x, int y, int row)
{
    int* flag = Take_Enable_Flag(pen.Active && r.Weld_Layout == WELD_SINGLE_FILLETS);
    int column = x, k = 0;
    int total = 0;
    for (int w = 1; w <= Max_Single_Welds; ++w) {
        total += Line_of_Weld(r, w) >= 0;
    }
    for (int w = 1; w <= Max_Single_Welds; ++w) {
        const int j = Line_of_Weld(r, w);
        if (j < 0) {
            continue;
        }
        char index[8];
        std::snprintf(index, sizeof index, "w%d", w);
        // The unit at 145 reaches 5 px into the next column, which is free there because the label
        // is empty and the symbol starts at 45.
        Add_Value_Row(pen, {column, column + 45, column + 80, column + 145}, y, "", "a", index, &r.Single_Weld_A[j],
                      "%6.1f", "mm", flag, Clamp_Joint_Length, GUI_Colour_Table.black);
        Say_Refused_Value(pen.Area, &r.Single_Weld_A[j], Weld_Throat_Refusal(r, j));
        ++k;
        // With six fields the row breaks after the third but not after the sixth, so the result is
        // y + row and no empty row is added.
        if (k % Fields_per_Row == 0 && k < total) {
            column = x;
            y += row;
        } else {
            column += Column_Step;
        }
    }
    return y;
}

} // namespace

void Build_Single_Welds_Sheet(END_PLATE* record, int area, int x, int* y, int row, int half, int w, int editable)
{
    (void)half;
    END_PLATE& r = *record;
    Reset_Widget_States();
    const FRAGMENT_PEN pen = FRAGMENT_PEN::For(area, editable, GUI_Colour_Table.black);
    Take_Enable_Flag(editable != 0);
    int yy = *y;
    pen.Heading(x, yy, "Einzel-Kehlnähte zur Übertragung der Trägerlast", GUI_Colour_Table.black);
    if (!r.Check_Welds || r.Weld_Layout == WELD_ALL_ROUND) {
        pen.Heading(x + 350, yy, "aktuell nicht aktiviert", GUI_Colour_Table.red);
    }
    if (Is_Editor_Profile_Allowed() == 1) {
        pen.Note(x + 2, yy + 14, "nicht K7-PRYM-Profile", GUI_Colour_Table.brown_1);
    }
    yy += row + 5;
    const int y1 = yy;
    // One heading per column in use, at the same offset of 80 as the fields; two weld lines give
    // two headings.
    for (int k = 0; k < std::min(r.Single_Weld_Count, Fields_per_Row); ++k) {
        pen.Text(x + 80 + Column_Step * k, yy, "Dicke", pen.Label());
    }
    yy += row;
    const int last_row = Weld_Fields(pen, r, x, yy, row);

    // The connection is refilled at each build. The plate thickness is cleared after the export,
    // which could otherwise set it again, and before the preparation, which is to work without the
    // plate.
    WELD_CONNECTION& connection = Drawing_Connection(r.Combination_Count);
    Map_to_Connection_Export(&r, &connection);
    // The drawing shows the section and its welds without the plate.
    connection.geometry.plate.T = 0.0;
    Prepare_Weld_Connection_Drawing(&connection);
    constexpr int Largest_Picture = 250, Half_Width_Limit = 300;
    // The side of the square picture in px: w = 400 gives 150, w = 600 gives 250, and it stays at
    // 250 beyond that. A positive side needs w of at least 102.
    const int u = w / 2 <= Half_Width_Limit ? w / 2 - 50 : Largest_Picture;
    Set_Weld_Drawing_Scale(0, u, u, &connection.geometry);
    // The picture fills the right half, starting one row above the headings; the new *y lies below
    // both the fields and the picture, whichever ends lower.
    Add_Drawing_Callback_to_View_Area(area, x + w / 2 + 30, y1 - row, x + w / 2 + u + 30, y1 + u - row,
                                      &connection.geometry, Draw_Weld_Connection_Picture);
    *y = std::max(last_row + row, y1 + u + row);
}
