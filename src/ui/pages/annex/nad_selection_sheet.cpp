/*
 * Lets the user pick the current annex from a scrollable list and start a separate editor for the
 * annexes. A click takes effect at once: a row's hot spot stores its index in Clicked_Row, and the
 * next Draw_NAD_List makes that annex current before it draws the rows afresh. OK therefore has
 * nothing left to store, while a break has to put back the name noted at the opening.
 * Load_NAD_List must run before the list is drawn and again after the editor, as the rows are read
 * from the loaded entries. Both ways out end in Activate_NAD.
 */
#include "ui/pages/annex/nad_selection_sheet.h"

#include "base/screen_tools.h"
#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/screen/screen.h"
#include "host/sheets/message_box.h"
#include "host/sheets/prop_sheet.h"
#include "host/system/environment.h"
#include "host/system/process.h"
#include "standards/annex/nad_list.h"
#include "ui/pages/annex/nad_flags.h"
#include "ui/toolkit/view_area.h"

#include <cstdint>
#include <string>

namespace {

/// The sheet's answers.
enum SELECTION_CODE : int
{
    CODE_LIST = 1,
    CODE_OK = 2,
    CODE_BREAK = 3,
    CODE_BUTTONS = 4,
};

/// The sheet is 289 pixels high and wide enough for the three buttons of this host along
/// its bottom line (each 92 pixels wide).
constexpr int Sheet_Half_Width = 160;
constexpr int Sheet_Half_Height = 145;
constexpr int Button_Row_Y = 261;
// Buttons 92 pixels wide at 12, 114 and 216 leave gaps of 10 and end at 308, which gives the same
// margin of 12 on the right of the sheet's 320 pixels.
constexpr int Break_X = 12, Help_X = 114, OK_X = 216;
constexpr int Row_Height = 25;
constexpr int First_Row_Y = 5;
constexpr int Name_X = 37;
constexpr int Name_Width_Limit = 180;
constexpr int Name_Font = 0x11000;
constexpr int Measure_Font = 0x1000;
/// The two built-in annexes lead the list and are named in their own blue.
constexpr int Built_In_Entries = 2;
constexpr const char* Button_Strip = "NAD\\Buttons.bmp";
constexpr const char* Editor_Program = "ZOD-Ider";
constexpr int Hand_Cursor = 18;

/// Where the user left the sheet, for the run; unset until it first closes.
bool Position_Known = false;
// Upper left corner for the next opening, with the user's dragging included.
int Left_X = 0, Top_Y = 0;

/// The row clicked since the list was last drawn (-1: none).
VALUE_WORD Clicked_Row = -1;

struct LIST_COLOURS
{
    int White, Dark_Red, Blue, Black;
};
// The colours are looked up on the first call, not at program start, and then kept for the run.
const LIST_COLOURS& List_Colours()
{
    static const LIST_COLOURS colours = {Nearest_RGB_Color(255, 255, 255), Nearest_RGB_Color(150, 0, 0),
                                         Nearest_RGB_Color(0, 100, 150), Nearest_RGB_Color(0, 0, 0)};
    return colours;
}

/// The name cut from its end with "..." until it fits the list's width.
std::string Fitted_Name(const std::string& name)
{
    std::string shown = name;
    std::string base = name;
    // "Bulgaria" would be tried as "Bulgari...", then "Bulgar..." and so on. The dots are part of
    // the measured text, and the loop ends at the latest when nothing but the dots is left.
    while (!base.empty() && Measure_Text_Width_in_Font(shown.c_str(), Measure_Font) > Name_Width_Limit) {
        base.pop_back();
        shown = base + "...";
    }
    return shown;
}

// Puts one row into the list area: frame, flag, name and hot spot. `index` must lie within the
// loaded list, as the entry is dereferenced unchecked.
void Add_Row(int area, int index, int y, bool current)
{
    const LIST_COLOURS& colours = List_Colours();
    const NAD_LIST_ENTRY& entry = *NAD_List_Entry(index);
    if (current) {
        constexpr int right = 240;
        // The box goes first so that the flag and the name added later lie on top of it. It covers
        // y - 1 to y + 23, 25 lines, so it ends right above the next row's box: 4 to 28 for the
        // first row, 29 to 53 for the second.
        Add_Filled_Box_to_View_Area(area, 2, y - 1, right, y + 23, colours.White);
        Add_Line_to_View_Area(area, 2, y - 1, right, y - 1, colours.Black);
        Add_Line_to_View_Area(area, 2, y + 23, right, y + 23, colours.Black);
        Add_Line_to_View_Area(area, 2, y - 1, 2, y + 23, colours.Black);
        Add_Line_to_View_Area(area, right, y - 1, right, y + 23, colours.Black);
    }
    // The id travels inside the pointer itself; Draw_NAD_List_Flag casts it back. No memory stands
    // behind it, so nothing has to outlive the list.
    Add_Drawing_Callback_to_View_Area(
        area, 5, y + 2, 220, y + 27, reinterpret_cast<void*>(static_cast<std::intptr_t>(entry.Id)), Draw_NAD_List_Flag);
    const int colour = index < Built_In_Entries ? colours.Blue : colours.Black;
    Add_Text_to_View_Area(area, Name_X, y + 14, Fitted_Name(entry.Name).c_str(), Name_Font, colour, 0);
    // A click writes `index` to Clicked_Row, which is why that variable lives outside the
    // functions.
    Add_Hot_Spot_to_View_Area(area, 2, y - 1, 220, y + 23, index, &Clicked_Row);
}

/// The row of text and the edit button above the list.
void Fill_Button_Row(int area, int* edit_pressed)
{
    // Static, since the view area holds on to these addresses beyond this call.
    static int inactive = 0, active = 1;
    const int ground = Nearest_RGB_Color(212, 208, 200);
    Add_Text_to_View_Area(area, 3, 13, "Auswahl:", Measure_Font, List_Colours().Black, 0);
    // The strip's first button has no cursor, hint or result variable and is tied to `inactive`;
    // the second one reports through `edit_pressed`.
    Add_Bitmap_Button_to_View_Area(area, 206, 6, 42, 8, Button_Strip, 577, ground, 0, nullptr, 0, nullptr, &inactive);
    Add_Bitmap_Button_to_View_Area(area, 251, 7, 9, 7, Button_Strip, 587, ground, Hand_Cursor,
                                   "Anwendungs-\ndokumente\nbearbeiten", 1, edit_pressed, &active);
    Refresh_View_Area(area);
}

/// Starts the annex editor on the current annex and waits until it ends.
void Run_Annex_Editor()
{
    const char* exec = NVOGetEnv("EXEC");
    // An unset and an empty EXEC are treated alike: either way no path to the editor can be
    // formed.
    if (!exec || !*exec) {
        Init_Message();
        Set_Message_Title("Installationsfehler");
        Fill_Message("Das EXEC-Verzeichnis");
        Fill_Message("ist nicht ermittelbar!");
        Draw_Message();
        return;
    }
    const std::string program = std::string(exec) + "/" + Editor_Program;
    if (Find_Host_Program(program).empty()) {
        // As for the other tools of the desktop: a missing editor is said, not passed over in silence.
        Init_Message();
        Set_Message_Title("Installationsproblem");
        Fill_Message("Das NVO-Werkzeug");
        Fill_Message((std::string("- ") + Editor_Program + " -").c_str());
        Fill_Message("ist nicht installiert!");
        Draw_Message();
        return;
    }
    // Kept as a string of its own so that the pointer in `arguments` stays valid during the call.
    const std::string current = Current_NAD_Name();
    const char* const arguments[] = {program.c_str(), current.c_str(), nullptr};
    NVOSpawnv(0, program.c_str(), arguments);
}

} // namespace

void Draw_NAD_List_Flag(int x1, int y1, int /*x2*/, int /*y2*/, void* user_data)
{
    Draw_NAD_Flag_of_Id(static_cast<int>(reinterpret_cast<std::intptr_t>(user_data)), x1, y1);
}

void Draw_NAD_List(int area)
{
    // The range check also covers -1, the state without a click; the name is then left as it was.
    if (Clicked_Row >= 0 && Clicked_Row < NAD_List_Count()) {
        Set_Current_NAD_Name(NAD_List_Entry(static_cast<int>(Clicked_Row))->Name.c_str());
    }
    // The click is used up here; otherwise the next redraw, for instance after the editor, would
    // select that row again.
    Clicked_Row = -1;
    Clear_View_Area(area);
    const std::string current = Current_NAD_Name();
    int current_bottom = First_Row_Y;
    for (int i = 0, y = First_Row_Y; i < NAD_List_Count(); ++i, y += Row_Height) {
        // Rows are compared by name, not by index, so the right one is found after the list has
        // been reloaded too.
        const bool is_current = NAD_List_Entry(i)->Name == current;
        Add_Row(area, i, y, is_current);
        if (is_current) {
            current_bottom = y + 23;
        }
    }
    constexpr int reach = 35, shown = 70;
    // Asks for 35 pixels on either side of the current row's lower edge. The fifth row starts at y
    // = 105 and ends at 128, so 93 to 163 is to be shown, which takes in the row and part of its
    // neighbour below.
    Scroll_View_Area_to_Show(area, 0, current_bottom + reach - shown, 100, current_bottom + reach);
    Refresh_View_Area(area);
}

int Run_NAD_Selection_Sheet()
{
    Load_NAD_List();
    // A copy of the name, not an index: the editor may change the list before a break needs it.
    const std::string opening_name = Current_NAD_Name();
    // The value answered here is handed back to pxBuff once the sheet has been built and
    // activated.
    const int buffering = pxBuff(-1);
    if (!Position_Known) {
        Left_X = NPIXEL_X / 2 - Sheet_Half_Width;
        Top_Y = NPIXEL_Y / 2 - Sheet_Half_Height;
    }
    int x = Left_X, y = Top_Y, right = x + 2 * Sheet_Half_Width - 1, bottom = y + 2 * Sheet_Half_Height - 1;
    // May move the edges, so buttons and areas are placed from the checked values.
    Check_Prop_Sheet_Frames(&x, &y, &right, &bottom);
    Define_Prop_Sheet(x, y, right, bottom, 1, 0, "Nationale Anwendungsdokumente", 16, 1);
    int moved_x = 0, moved_y = 0;
    // From here on the user's dragging is gathered in moved_x and moved_y, until the call with
    // nulls below detaches them.
    Prop_Sheet_Displacement(&moved_x, &moved_y);
    Add_Single_Button_to_PS(x + Break_X, y + Button_Row_Y, 1, CODE_BREAK, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x + OK_X, y + Button_Row_Y, 1, CODE_OK, 0, SYMBOLIC_OK_RASTER, 0);
    Add_Help_to_PS(x + Help_X, y + Button_Row_Y, 1, 0, 0, "NAD_SELECTION_SHEET");
    Add_Single_Button_to_PS(x + 237, y + 113, 0, CODE_BUTTONS, 0, SYMBOLIC_MORE_RASTER, 0);
    // Two view areas share the sheet, the list and the row above it. The escape area laid over
    // each has its own code, by which the loop knows which of them to edit.
    const int list = Define_View_Area(x + 12, y + 60, x + 275, bottom - 37, 0, 1);
    Add_Escape_Area_to_PS(x + 12, y + 60, x + 260, bottom - 37, 1, CODE_LIST);
    const int buttons = Define_View_Area(x + 12, y + 35, x + 275, y + 50, 0, 0);
    const int buttons_escape = Add_Escape_Area_to_PS(x + 12, y + 35, x + 275, y + 50, 1, CODE_BUTTONS);
    Set_Escape_Area_to_MouseMoveEvent(buttons_escape, 1);
    Set_View_Area_Background(buttons, GetNVOColor(Host_Background_Colour));
    Set_View_Area_Frame_Flag(buttons, 0);
    int edit_pressed = 0;
    Fill_Button_Row(buttons, &edit_pressed);
    Draw_NAD_List(list);
    Activate_Prop_Sheet();
    pxBuff(buffering);

    for (bool open = true; open;) {
        switch (Edit_Prop_Sheet()) {
        case CODE_LIST:
            if (Edit_View_Area(list)) {
                Draw_NAD_List(list);
            }
            break;
        case CODE_BUTTONS:
            if (Edit_View_Area(buttons) && edit_pressed) {
                // The editor can add, rename or remove annexes, so the list is loaded again before
                // it is redrawn.
                Run_Annex_Editor();
                Load_NAD_List();
                Draw_NAD_List(list);
            }
            // Cleared after every event in this area, so that one press starts the editor once.
            edit_pressed = 0;
            break;
        case CODE_OK:
            open = false;
            break;
        case CODE_BREAK:
        case Sheet_Escaped:
            // Escape counts as a break: clicks have already changed the current annex, and this
            // undoes them.
            Set_Current_NAD_Name(opening_name.c_str());
            open = false;
            break;
        default:
            break;
        }
    }
    Position_Known = true;
    Left_X = x + moved_x;
    Top_Y = y + moved_y;
    Prop_Sheet_Displacement(nullptr, nullptr);
    Release_View_Area(list);
    Release_View_Area(buttons);
    Undefine_Prop_Sheet();
    // Runs after a break as well, so annex files changed in the editor are read again even if the
    // choice stayed the same.
    return Activate_NAD();
}

int Choose_NAD()
{
    return Run_NAD_Selection_Sheet();
}
