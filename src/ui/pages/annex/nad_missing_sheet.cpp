/*
 * Warns that one annex has been replaced by another, or that an annex could not be read, and leads
 * on to the annex selection when the user wants a different one. The warning sheet consists of a
 * view area with text and a picture button, plus an OK button on the sheet itself; a loop reads
 * codes from the sheet until one of them closes it. The position loader reaches both dialogs
 * through function pointers that are installed and removed here.
 */
#include "ui/pages/annex/nad_missing_sheet.h"

#include "host/screen/colours.h"
#include "host/screen/screen.h"
#include "host/sheets/message_box.h"
#include "host/sheets/prop_sheet.h"
#include "standards/annex/nad_position_data.h"
#include "ui/pages/annex/nad_selection_sheet.h"
#include "ui/toolkit/view_area.h"

#include <string>

namespace {

// Codes by which Edit_Prop_Sheet tells the loop what happened: something in the view area, or OK.
enum WARNING_CODE : int
{
    CODE_AREA = 1,
    CODE_OK = 2,
};

/// The text part of the sheet is 260 by 224 pixels; the band below holds its OK button.
constexpr int Sheet_Width = 260, Text_Height = 224, Button_Band = 36;
constexpr int Area_Left = 10, Area_Top = 40;
constexpr int Plain_Font = 266243;
constexpr int Name_Font = 69635;
constexpr const char* Button_Strip = "NAD\\Buttons.bmp";
constexpr int Choose_Source_X = 598;
constexpr int Hand_Cursor = 18;

/// Where the user left the sheet, for the run; unset until it first closes.
bool Position_Known = false;
int Left_X = 0, Top_Y = 0;

/// A name on a yellow band.
void Add_Name_Band(int area, int top, const char* name)
{
    const int yellow = Nearest_RGB_Color(232, 232, 0);
    Add_Filled_Box_to_View_Area(area, 10, top, 230, top + 15, yellow);
    Add_Text_to_View_Area(area, 14, top + 11, name, Name_Font, Nearest_RGB_Color(0, 0, 0), 0);
}

// Writes the warning with both names and places the button that leads to the selection. The button
// reports its press through `choose`, so that variable has to live until the view area is
// released.
void Fill_Area(int area, const char* requested, const char* current, int* choose)
{
    // Static because the view area is handed its address and is still in use after this function
    // has returned.
    static int active = 1;
    const int black = Nearest_RGB_Color(0, 0, 0);
    auto line = [&](int y, const char* text) { Add_Text_to_View_Area(area, 10, y, text, Plain_Font, black, 0); };
    line(20, "Das mit dem Programm verknüpfte NAD");
    Add_Name_Band(area, 27, requested);
    line(56, "kann nicht gefunden werden.");
    line(79, "Um die Stabilität des Programms zu");
    line(95, "gewährleisten, wird auf das NAD");
    Add_Name_Band(area, 102, current);
    line(131, "umgeschaltet. Wenn Sie dies");
    line(147, "nicht wünschen, wählen Sie");
    line(163, "bitte ein anderes NAD aus.");
    // Left out is the strip's ground.
    Add_Bitmap_Button_to_View_Area(area, 173, 124, 40, 41, Button_Strip, Choose_Source_X,
                                   Nearest_RGB_Color(212, 208, 200), Hand_Cursor, "Anwendungs-\ndokument\nauswählen", 1,
                                   choose, &active);
    Refresh_View_Area(area);
}

} // namespace

int Run_NAD_Missing_Sheet(const char* requested, const char* current)
{
    const int height = Text_Height + Button_Band;
    // The first showing is centred: on a screen of 1024 by 768 the sheet of 260 by 260 starts at
    // (382, 254). Later ones start where the last one was closed.
    if (!Position_Known) {
        Left_X = (NPIXEL_X - Sheet_Width) / 2;
        Top_Y = (NPIXEL_Y - height) / 2;
    }
    int x = Left_X, y = Top_Y, right = x + Sheet_Width - 1, bottom = y + height - 1;
    // The check may shift the four edges, so everything below is placed from x, y, right and
    // bottom, not from Left_X and Top_Y.
    Check_Prop_Sheet_Frames(&x, &y, &right, &bottom);
    Define_Prop_Sheet(x, y, right, bottom, 1, 0, "Warnung", 16, 1);
    int moved_x = 0, moved_y = 0;
    // Collects how far the user drags the sheet while it is open; the sum with x and y is
    // remembered at the end.
    Prop_Sheet_Displacement(&moved_x, &moved_y);
    Set_Windows_OK_Button(CODE_OK);
    const int text_bottom = y + Text_Height - 10;
    const int escape =
        Add_Escape_Area_to_PS(x + Area_Left, y + Area_Top, x + Sheet_Width - 10, text_bottom, 1, CODE_AREA);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    const int area = Define_View_Area(x + Area_Left, y + Area_Top, x + Sheet_Width - 10, text_bottom, 0, 0);
    Set_View_Area_Frame_Flag(area, 0);
    Add_Single_Button_to_PS(right - 10 - 92, bottom - 32, 1, CODE_OK, 0, SYMBOLIC_OK_RASTER, 0);
    int choose = 0;
    // A null name is shown as an empty band.
    Fill_Area(area, requested != nullptr ? requested : "", current != nullptr ? current : "", &choose);
    Activate_Prop_Sheet();

    for (bool open = true; open;) {
        switch (Edit_Prop_Sheet()) {
        case CODE_AREA:
            // A mouse event in the area is not enough to close the sheet; the button must also
            // have set `choose`.
            open = !(Edit_View_Area(area) && choose);
            break;
        case CODE_OK:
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
    // Takes back the addresses of moved_x and moved_y, which end with this function.
    Prop_Sheet_Displacement(nullptr, nullptr);
    Release_View_Area(area);
    Undefine_Prop_Sheet();
    // The selection opens after this sheet is released and undefined, so the two are never nested.
    return choose ? Run_NAD_Selection_Sheet() : 0;
}

// Neither text may be null, since both are put into a std::string. The reason comes without its
// full stop, which is added here.
int Ask_about_Unreadable_NAD(const char* name, const char* reason)
{
    Init_Message();
    Set_Message_Title("Nationaler Anhang");
    Fill_Message((std::string("Der nationale Anhang \"") + name + "\" konnte nicht gelesen werden:").c_str());
    Fill_Message((std::string(reason) + ".").c_str());
    Fill_Message("Ohne seine Werte gilt kein Nachweis.");
    Fill_Message("Einen anderen nationalen Anhang wählen?");
    return Answer_is_Yes(1) ? Run_NAD_Selection_Sheet() : 0;
}

void Install_NAD_Annex_Sheets()
{
    Install_Missing_NAD_Sheet(Run_NAD_Missing_Sheet);
    Install_Unreadable_NAD_Question(Ask_about_Unreadable_NAD);
}

void Remove_NAD_Annex_Sheets()
{
    Install_Missing_NAD_Sheet(nullptr);
    Install_Unreadable_NAD_Question(nullptr);
}
