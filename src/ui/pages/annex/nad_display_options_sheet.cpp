/*
 * Lets the user choose between showing every rule and showing those of one program definition. The
 * radio buttons write straight into file-level variables, which are seeded from the stored choice
 * at the start of each run and handed back only after "ok". The event loop rebuilds the list after
 * a change there and ends on a button, the break key or an escape. The sheet's last position stays
 * in memory, so the next run opens where this one was closed.
 */
#include "ui/pages/annex/nad_display_options_sheet.h"

#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "host/screen/screen.h"
#include "host/sheets/prop_sheet.h"
#include "standards/annex/nad_program_definitions.h"
#include "ui/toolkit/view_area.h"

#include <algorithm>
#include <string>

namespace {

// Codes given to the escape areas and the break key; the loop switches on them when
// Edit_Prop_Sheet returns.
enum OPTIONS_CODE : int
{
    CODE_LIST = 1,
    CODE_BUTTONS = 2,
    CODE_BREAK_KEY = 9,
};
enum OPTIONS_BUTTON : int
{
    BUTTON_NONE = 0,
    BUTTON_CANCEL = 1,
    BUTTON_OK = 2,
};

constexpr int Half_Width = 160;
constexpr int Base_Height = 130;
constexpr int Definition_Row = 18;
/// The sheet takes the whole screen height when it would come this close to it.
constexpr int Screen_Margin = 59;
constexpr int Choice_Font = 266243;
constexpr int Name_Font = 0x11000;
constexpr const char* Button_Strip = "NAD\\Buttons.bmp";
constexpr int Hand_Cursor = 18;

bool Position_Known = false;
int Left_X = 0, Top_Y = 0;

/// The choice being edited: optimised for a program (1) or every rule (0), and which.
int Optimised = 0;
int Selected_Index = 0;

void Fill_List(int area)
{
    // Static because their addresses go to radio buttons that are still in use after this function
    // has returned.
    static int always = 1;
    static int optimised_only = 0;
    // Brings the activity word of the program rows in line with the mode, so the list must be
    // filled again whenever the mode changes.
    optimised_only = Optimised;
    const int black = Nearest_RGB_Color(0, 0, 0);
    const int grey = Nearest_RGB_Color(150, 150, 150);
    Clear_View_Area(area);
    Add_Radio_Button_to_View_Area(area, 30, 20, "alle Regeln darstellen", Choice_Font, black, 0, &Optimised, &always);
    Add_Radio_Button_to_View_Area(area, 30, 38, "Darstellung optimieren für", Choice_Font, black, 1, &Optimised,
                                  &always);
    for (int i = 0; i < Program_Definition_Count(); ++i) {
        const PROGRAM_DEFINITION& definition = *Program_Definition(i);
        const int y = 58 + Definition_Row * i;
        Add_Radio_Button_to_View_Area(area, 50, y, definition.Name.c_str(), Name_Font, black, i, &Selected_Index,
                                      &optimised_only);
        const std::string service = "(" + definition.Service + ")";
        // The service text stands at x 120, or behind a name that reaches further.
        constexpr int service_x = 120, gap = 6;
        // A name 90 pixels wide ends at 50 + 90 + 6 = 146, so the service moves there; one of 40
        // pixels gives 96 and the service stays at 120.
        const int behind_name = 50 + Text_Width_in_Font(definition.Name, Name_Font) + gap;
        Add_Text_to_View_Area(area, std::max(service_x, behind_name), y, service.c_str(), Name_Font, grey, 0);
    }
    Refresh_View_Area(area);
}

void Fill_Buttons(int area, int* pressed)
{
    static int active = 1;
    const int ground = Nearest_RGB_Color(255, 251, 240);
    Add_Bitmap_Button_to_View_Area(area, 240, 1, 20, 20, Button_Strip, 435, ground, Hand_Cursor, "abbrechen",
                                   BUTTON_CANCEL, pressed, &active);
    Add_Bitmap_Button_to_View_Area(area, 262, 1, 20, 21, Button_Strip, 458, ground, Hand_Cursor, "ok", BUTTON_OK,
                                   pressed, &active);
    Refresh_View_Area(area);
}

} // namespace

int Run_NAD_Display_Options_Sheet()
{
    Scan_Program_Definitions();
    const int count = Program_Definition_Count();
    const int chosen = Selected_Program_Definition();
    // A negative index means that no program is chosen. With no definitions the sheet starts on
    // "alle Regeln darstellen", whatever index was stored.
    Optimised = count > 0 && chosen >= 0 ? 1 : 0;
    Selected_Index = chosen >= 0 ? chosen : 0;

    int height = Base_Height + Definition_Row * count;
    // On a screen 1080 pixels high the limit is 1021: 49 definitions need 1012 and keep that
    // height, 50 need 1030 and get the full 1080.
    if (height >= NPIXEL_Y - Screen_Margin) {
        height = NPIXEL_Y;
    }
    if (!Position_Known) {
        Left_X = NPIXEL_X / 2 - Half_Width;
        Top_Y = (NPIXEL_Y - height) / 2;
    }
    int x = Left_X, y = Top_Y, right = x + 2 * Half_Width - 1, bottom = y + height - 1;
    // Takes the corners by address, so everything placed below uses the values it leaves behind.
    Check_Prop_Sheet_Frames(&x, &y, &right, &bottom);
    Define_Prop_Sheet(x, y, right, bottom, 1, 0, "Darstellungsoptionen", 12, 1);
    int moved_x = 0, moved_y = 0;
    Prop_Sheet_Displacement(&moved_x, &moved_y);
    Set_Windows_Break_Button(CODE_BREAK_KEY);
    const int list_escape = Add_Escape_Area_to_PS(x + 10, y + 39, right - 30, bottom - 35, 1, CODE_LIST);
    Set_Escape_Area_to_MouseMoveEvent(list_escape, 1);
    const int list = Define_View_Area(x + 10, y + 39, right - 10, bottom - 35, 0, 1);
    const int buttons_escape = Add_Escape_Area_to_PS(x + 10, bottom - 29, right - 30, bottom - 5, 1, CODE_BUTTONS);
    Set_Escape_Area_to_MouseMoveEvent(buttons_escape, 1);
    const int buttons = Define_View_Area(x + 10, bottom - 28, right - 25, bottom - 7, 0, 0);
    Set_View_Area_Frame_Flag(buttons, 0);
    int pressed = BUTTON_NONE;
    Fill_List(list);
    Fill_Buttons(buttons, &pressed);
    Activate_Prop_Sheet();

    for (bool open = true; open;) {
        switch (Edit_Prop_Sheet()) {
        case CODE_LIST:
            // A nonzero answer means the list has to be rebuilt.
            if (Edit_View_Area(list)) {
                Fill_List(list); // the program names are editable only while optimising
            }
            break;
        case CODE_BUTTONS:
            Edit_View_Area(buttons);
            open = pressed == BUTTON_NONE;
            break;
        case CODE_BREAK_KEY:
        case Sheet_Escaped:
            open = false;
            break;
        default:
            break;
        }
    }
    Position_Known = true;
    Left_X = x + moved_x;
    Top_Y = y + moved_y;
    // Called with null after the displacement has been read and before the two locals that held it
    // go out of scope.
    Prop_Sheet_Displacement(nullptr, nullptr);
    Release_View_Area(list);
    Release_View_Area(buttons);
    Undefine_Prop_Sheet();
    // Cancel, break key and escape all end here, before anything is stored; the next run seeds the
    // edited variables afresh.
    if (pressed != BUTTON_OK) {
        return 0;
    }
    // -1 stands for every rule. The check on count keeps index 0 from being stored when the list
    // is empty but the second mode was picked.
    Set_NAD_Display_Options(Optimised && count > 0 ? Selected_Index : -1);
    return 1;
}
