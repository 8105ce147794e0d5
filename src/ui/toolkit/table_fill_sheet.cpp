// The sheet "Tabellenspalte belegen": fills a table column with a start value and a step.

#include "host/screen/screen.h"
#include "host/sheets/prop_sheet.h"
#include "ui/toolkit/table_editor.h"

#include <cstdio>
#include <string>

namespace {

constexpr int Sheet_Width = 326, Sheet_Height = 238;
constexpr int Title_Font = 11;
constexpr int Label_Font = 4096, Note_Font = 4098;
constexpr int Help_Button_X = 117, OK_Button_X = 215;

enum FILL_CODE : int
{
    FILL_OK = 1,
    FILL_BREAK = 2,
    FILL_RANGE_CHOICE = 3,
    FILL_FIRST_ROW = 4,
    FILL_LAST_ROW = 5,
    FILL_START = 6,
    FILL_STEP = 7,
};

enum FILL_RANGE : int
{
    RANGE_WHOLE_COLUMN = 1,
    RANGE_ROWS = 2,
};

/// Where the user last left the sheet (its top-left corner); unset before the first use.
bool Placed = false;
int Last_X = 0, Last_Y = 0;

/// The width in characters that a format shows for 1.0.
int Shown_Width(const std::string& format)
{
    char text[64];
    std::snprintf(text, sizeof text, format.c_str(), 1.0);
    return static_cast<int>(std::string(text).size());
}

} // namespace

void Run_Fill_Column_Sheet()
{
    if (!Cur_Table_Editor || !Cur_Table_Column) {
        return;
    }
    TABLE_EDITOR& table = *Cur_Table_Editor;
    const TABLE_COLUMN column = *Cur_Table_Column;
    if (!Placed) {
        Last_X = NPIXEL_X / 2 - Sheet_Width / 2;
        Last_Y = NPIXEL_Y / 2 - Sheet_Height / 2;
        Placed = true;
    }
    int x1 = Last_X, y1 = Last_Y, x2 = Last_X + Sheet_Width, y2 = Last_Y + Sheet_Height;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    int range = RANGE_WHOLE_COLUMN;
    double first = 1, last = 1000, start = 1, step = 0;
    int dx = 0, dy = 0;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Tabellenspalte belegen", Title_Font, 1);
    Prop_Sheet_Displacement(&dx, &dy);
    const auto label = [&](int x, int y, const char* text, int font) {
        Add_Label_to_PS(x1 + x, y1 + y, text, font, 0);
    };
    label(21, 60, "anwenden auf", Label_Font);
    label(21, 104, "erste Zeile", Label_Font);
    label(168, 104, "letzte Zeile", Label_Font);
    label(21, 141, "Startwert", Label_Font);
    label(22, 153, "(für erste Zeile)", Note_Font);
    label(21, 173, "Inkrement", Label_Font);
    label(22, 185, "(Zuwachs für jede weitere Zeile)", Note_Font);
    Add_Radio_Button_to_PS(x1 + 110, y1 + 50, "gesamte Spalte", RANGE_WHOLE_COLUMN, &range, FILL_RANGE_CHOICE);
    Add_Radio_Button_to_PS(x1 + 110, y1 + 67, "Zeilenausschnitt", RANGE_ROWS, &range, FILL_RANGE_CHOICE);
    const int first_field = Add_Float_to_PS(x1 + 90, y1 + 91, 5, "%5.0f", &first, FILL_FIRST_ROW);
    const int last_field = Add_Float_to_PS(x1 + 237, y1 + 91, 5, "%5.0f", &last, FILL_LAST_ROW);
    Change_Activity_PS(first_field, -1);
    Change_Activity_PS(last_field, -1);
    const int width = Shown_Width(column.Format);
    Add_Float_to_PS(x1 + 197, y1 + 133, width, column.Format.c_str(), &start, FILL_START);
    Add_Float_to_PS(x1 + 197, y1 + 165, width, column.Format.c_str(), &step, FILL_STEP);
    const int break_button = Add_Single_Button_to_PS(x1 + 19, y1 + 210, 1, FILL_BREAK, 0, SYMBOLIC_BREAK_RASTER, 0);
    // Our buttons are wider (92 px) than the symbols they stand for: OK at 285 would reach past the sheet's right
    // edge and help at 152 would then overlap OK; so the three stand in a row across the sheet, 6 px apart.
    Add_Help_to_PS(x1 + Help_Button_X, y1 + 210, 1, 0, 0, "TABELLENSPALTE");
    Add_Single_Button_to_PS(x1 + OK_Button_X, y1 + 210, 1, FILL_OK, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_OK_Button(FILL_OK);
    Set_Windows_Break_Button(FILL_BREAK);
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
    Activate_Prop_Sheet();
    // The mouse rests on the break button: a click without looking changes no column.
    Move_Mouse_Cursor_to_Button_of_PS(break_button, 0, 0);
    int code = 0;
    do {
        code = Edit_Prop_Sheet();
        if (code == FILL_RANGE_CHOICE) {
            const int activity = range == RANGE_ROWS ? 1 : -1;
            Change_Activity_PS(first_field, activity);
            Change_Activity_PS(last_field, activity);
            code = FILL_FIRST_ROW;
        }
        if (code == FILL_FIRST_ROW && first > last) {
            last = first;
        }
        if (code == FILL_LAST_ROW && first > last) {
            first = last;
        }
        Redraw_Prop_Sheet();
    } while (code != FILL_OK && code != FILL_BREAK && code != Sheet_Escaped && code != No_Sheet);
    Last_X = x1 + dx;
    Last_Y = y1 + dy;
    Prop_Sheet_Displacement(nullptr, nullptr);
    Undefine_Prop_Sheet();
    if (code == FILL_OK) {
        Fill_Table_Column(table, column, range == RANGE_WHOLE_COLUMN, first, last, start, step);
    }
}
