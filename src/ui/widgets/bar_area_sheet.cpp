/*
 * Runs a sheet with one count field for each of nine bar diameters and shows the areas beside
 * them. After the layout, a loop alternates between redrawing the areas from State.Counts and
 * waiting in Edit_Prop_Sheet, until a code for OK or breaking off arrives. State outlives the
 * call, so counts and sheet position are still there at the next opening. Areas are held in m² and
 * turned into cm² only for display.
 */
#include "ui/widgets/bar_area_sheet.h"

#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "host/screen/screen.h"
#include "host/sheets/prop_sheet.h"
#include "host/sheets/sheet_hooks.h"
#include "standards/materials/rebar_detailing.h"
#include "ui/toolkit/button_palettes.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr int Rows = 9; ///< the first nine standard diameters
constexpr int Sheet_Width = 218, Sheet_Height = 330;
constexpr int Row_Step = 25, First_Row = 52;
/// The line under the rows, and the total below it.
constexpr int Line_Row = First_Row + Rows * Row_Step - 14, Total_Row = Line_Row + 20;
constexpr int Label_X = 10, Field_X = 62, Area_X = 124, Area_Characters = 11;
constexpr int OK_From_Right = 95;
constexpr int Break_Code = 1, OK_Code = 2;
constexpr double Square_cm_per_m2 = 10000;
constexpr unsigned char Diameter_Sign = 0x8C, Sum_Sign = 0xB2;

// The count fields are bound to the addresses of Counts, so this object must exist as long as the
// sheet does. Centred tells whether X and Y already hold a position.
struct BAR_AREA_STATE
{
    bool Centred = false;
    int X = 0, Y = 0;
    double Counts[Rows] = {};
} State;

void Show_Area(int x, int y, double area)
{
    char text[32];
    std::snprintf(text, sizeof text, "%6.2f cm²", area * Square_cm_per_m2);
    // The field is cleared first, so that digits of the previous value do not remain under the new
    // text.
    Clear_Field_Background(x, y, Area_Characters);
    Draw_Text_by_State(x, y, text, FONT_FIXED, 1);
}

/// Shows every row's area and the total of the rounded row areas; answers the total.
double Show_Areas(int x1, int y1)
{
    double total = 0;
    for (int i = 0; i < Rows; ++i) {
        // Only whole bars count: an entry of 3.7 is taken as 3.
        const double area = Bar_Area(std::trunc(State.Counts[i]), Standard_Bar_Diameters[i]);
        total += area;
        Show_Area(x1 + Area_X, y1 + First_Row + i * Row_Step, area);
    }
    Show_Area(x1 + Area_X, y1 + Total_Row, total);
    pxFlsh();
    return total;
}

void Lay_Out_Sheet(int x1, int y1, int x2, int y2)
{
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Bew.fläche Stabstahl", 0, 60);
    for (int i = 0; i < Rows; ++i) {
        const int y = y1 + First_Row + i * Row_Step;
        char label[16];
        // The diameters are in metres, so 0.012 is shown as 12.
        std::snprintf(label, sizeof label, "%c%3.0f =", Diameter_Sign, Standard_Bar_Diameters[i] * 1000);
        Draw_Funny_Text_to_PS(x1 + Label_X, y, label, FONT_FIXED, 0);
        // The last argument runs from 10 to 18 and so stays clear of Break_Code and OK_Code.
        const int field = Add_Float_to_PS(x1 + Field_X, y - 15, 3, "%2.0f", &State.Counts[i], 10 + i);
        Add_SingleStep_to_Float(field, 1, 0, 99);
    }
    const int line_y = y1 + Line_Row;
    Draw_Funny_Line_to_PS(x1 + Label_X, line_y, x2 - Label_X, line_y);
    char sum[8];
    std::snprintf(sum, sizeof sum, "%c =", Sum_Sign);
    Draw_Funny_Text_to_PS(x1 + Label_X, y1 + Total_Row, sum, FONT_FIXED, 0);
    const int break_button = Add_Single_Button_to_PS(x1 + 8, y2 - 32, 1, Break_Code, 0, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(break_button, "abbrechen");
    const int ok = Add_Single_Button_to_PS(x2 - OK_From_Right, y2 - 32, 1, OK_Code, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(ok, "übernehmen");
    Set_Windows_Break_Button(Break_Code);
    Set_Windows_OK_Button(OK_Code);
    Move_Mouse_Cursor_to_Button_of_PS(break_button, 0, 0);
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
    Activate_Prop_Sheet();
}

} // namespace

double Run_Bar_Area_Sheet()
{
    if (!State.Centred) {
        // Only the first opening puts the sheet in the middle of the screen and sets the counts to
        // zero.
        State = {true, NPIXEL_X / 2, NPIXEL_Y / 2, {}};
    }
    int x1 = State.X - Sheet_Width / 2, y1 = State.Y - Sheet_Height / 2;
    // Both corners belong to the sheet, hence the 1 taken off: centred on 500, x runs from 391 to
    // 608, which is 218 pixels.
    int x2 = x1 + Sheet_Width - 1, y2 = y1 + Sheet_Height - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // The current buffer mode is asked for before the change, so it can be put back once the
    // layout is done.
    const int buffer = pxBuff(BUFFER_QUERY);
    pxBuff(BUFFER_HELD);
    Lay_Out_Sheet(x1, y1, x2, y2);
    pxBuff(buffer);
    // These offsets are read again on each pass, so the areas follow the displaced sheet. They are
    // added to the stored centre at the end, which makes the next opening start from there.
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    double result = -1;
    for (;;) {
        const double total = Show_Areas(x1 + dx, y1 + dy);
        const int code = Edit_Prop_Sheet();
        // Leaving here keeps the result at -1. Codes that match neither test just lead to another
        // redraw and another wait.
        if (code == Break_Code || code == Sheet_Escaped || code == No_Sheet) {
            break;
        }
        if (code == OK_Code) {
            result = total;
            break;
        }
    }
    Prop_Sheet_Displacement(nullptr, nullptr);
    State.X += dx;
    State.Y += dy;
    Undefine_Prop_Sheet();
    return result;
}
