/*
 * Runs two modal dialogs on the host's property sheets: the choice at the end of an edit, and a
 * general query whose contents come from a drawing callback. Both go the same way: fix the centre,
 * work out the frame, let the host check it, define the sheet with its buttons and view area, then
 * redraw and wait in a loop until a button or the closing of the sheet ends it. Close_Dialog
 * undoes the set-up and stores how far the user moved the sheet, so the next call opens there.
 */
#include "ui/pages/editor/shell_dialogs.h"

#include "host/screen/drawing.h"
#include "host/screen/screen.h"
#include "host/sheets/prop_sheet.h"
#include "host/sheets/sheet_model.h"
#include "report/pictures/gui_colours.h"
#include "ui/toolkit/view_area.h"

#include <algorithm>

namespace {

/// Codes of the dialogs' buttons and of their view area.
enum DIALOG_CODE : int
{
    CODE_BREAK = 1,
    CODE_OK = 2,
    CODE_VIEW = 20,
};

constexpr int Scroll_Bar_Width = 17;
/// Room the host's sheet frame, title and button row take beside and around the view area.
constexpr int Side_Margin = 20;
// The view area starts 40 below the sheet's top, and the button row lies 36 above its lower edge,
// which leaves 8 pixels between the two.
constexpr int Title_and_Buttons_Height = 85;
constexpr int View_Left = 10;
constexpr int View_Top = 40;
constexpr int Button_Row_from_Bottom = 36;
constexpr int Button_Inset = 10;
/// A dialog taller than the screen less this keeps its buttons on the screen by scrolling.
constexpr int Screen_Reserve = 104;

/// The centre a dialog last had, moved with the sheet by the user; the screen's centre at first.
struct DIALOG_PLACE
{
    int X = -1, Y = -1;
    // Has to run before the centre is used. The screen size is read here and not at program start,
    // and a centre that has become negative is put back to the middle of the screen.
    void Start()
    {
        if (X < 0 || Y < 0) {
            X = NPIXEL_X / 2;
            Y = NPIXEL_Y / 2;
        }
    }
};

DIALOG_PLACE End_Dialog_Place;
DIALOG_PLACE Query_Dialog_Place;

/// The buttons along the bottom: break on the left, OK on the right, help between them; each kept inside the sheet
/// by its own width.
void Add_Buttons(const DIALOG_FRAME& frame, bool with_ok, const char* help_topic, bool mouse_on_ok)
{
    const int y = frame.Y2 - Button_Row_from_Bottom;
    const int break_button =
        Add_Single_Button_to_PS(frame.X1 + Button_Inset, y, 1, CODE_BREAK, 0, SYMBOLIC_BREAK_RASTER, 0);
    Set_Windows_Break_Button(CODE_BREAK);
    int ok_button = 0;
    if (with_ok) {
        // The host places a button by its left edge, so the label's width must be known to make
        // the right edge end 10 pixels inside the sheet.
        const int width = sheets::Button_Width(SYMBOLIC_OK_RASTER, sheets::Button_Label(SYMBOLIC_OK_RASTER));
        ok_button = Add_Single_Button_to_PS(frame.X2 - Button_Inset - width, y, 1, CODE_OK, 0, SYMBOLIC_OK_RASTER, 0);
        Set_Windows_OK_Button(CODE_OK);
    }
    if (help_topic != nullptr && help_topic[0] != '\0') {
        const int width = sheets::Button_Width(SYMBOLIC_HELP_RASTER, sheets::Button_Label(SYMBOLIC_HELP_RASTER));
        Add_Help_to_PS((frame.X1 + frame.X2 - width) / 2, y, 1, 0, 0, help_topic);
    }
    // The mouse goes to OK only if that was asked for and the button exists; in the other cases it
    // rests on break, the choice that changes nothing.
    Move_Mouse_Cursor_to_Button_of_PS(mouse_on_ok && ok_button > 0 ? ok_button : break_button, 0, 0);
}

/// The view area over its escape area, answering CODE_VIEW.
int Add_Dialog_View(const DIALOG_FRAME& frame, int width, int height, int bar)
{
    const int x1 = frame.X1 + View_Left;
    const int y1 = frame.Y1 + View_Top;
    // The escape area makes Edit_Prop_Sheet return CODE_VIEW, upon which the dialog loops hand
    // control to Edit_View_Area. Its handle is needed only here; callers get the handle of the
    // view area.
    const int area_handle = Add_Escape_Area_to_PS(x1, y1, x1 + width, y1 + height, 1, CODE_VIEW);
    Set_Escape_Area_to_MouseMoveEvent(area_handle, 1);
    return Define_View_Area(x1, y1, x1 + width + bar, y1 + height, 0, bar > 0 ? 1 : 0);
}

/// Draws the sheet at once, without holding the drawing back for a later flush.
void Activate_Unbuffered()
{
    // The previous mode is put back afterwards, so a caller that was buffering its drawing goes on
    // doing so.
    const int previous = pxBuff(BUFFER_DIRECT);
    Activate_Prop_Sheet();
    pxBuff(previous);
}

void Close_Dialog(DIALOG_PLACE& place, int area, int dx, int dy)
{
    place.X += dx;
    place.Y += dy;
    // The host was given the addresses of the dialog's local dx and dy; they are withdrawn here,
    // before the dialog function returns and those variables cease to exist.
    Prop_Sheet_Displacement(nullptr, nullptr);
    Release_View_Area(area);
    Undefine_Prop_Sheet();
}

// The host may alter the frame, so the centre is taken from the result. The 1 makes up for the
// inclusive right edge: 100 to 359 gives 230, the centre Dialog_Frame started from. Without it the
// sheet would creep by a pixel at each opening.
void Remember_Checked_Frame(DIALOG_PLACE& place, DIALOG_FRAME& frame)
{
    Check_Prop_Sheet_Frames(&frame.X1, &frame.Y1, &frame.X2, &frame.Y2);
    place.X = (frame.X1 + frame.X2 + 1) / 2;
    place.Y = (frame.Y1 + frame.Y2 + 1) / 2;
}

void Draw_End_of_Edit_Items(int area, int* choice)
{
    const GUI_COLOUR_TABLE& look = GUI_Colour_Table;
    Clear_View_Area(area);
    Add_Text_to_View_Area(area, 20, 20, "Bearbeitungszustand", look.font_heading, look.black, 0);
    Add_Radio_Button_to_View_Area(area, 40, 38, "speichern und beenden", look.font_normal, look.black, END_EDIT_SAVE,
                                  choice, nullptr);
    Add_Radio_Button_to_View_Area(area, 40, 56, "beenden ohne zu speichern", look.font_normal, look.black,
                                  END_EDIT_WITHOUT_SAVE, choice, nullptr);
    Refresh_View_Area(area);
}

} // namespace

// Both corners belong to the sheet, hence the -1: a view of 240 without a bar gives a sheet 260
// pixels wide, from 100 to 359 around a centre of 230.
DIALOG_FRAME Dialog_Frame(int centre_x, int centre_y, int view_width, int bar, int top_offset, int sheet_height)
{
    DIALOG_FRAME frame;
    frame.X1 = centre_x - (view_width + bar + Side_Margin) / 2;
    frame.X2 = frame.X1 + view_width + bar + Side_Margin - 1;
    frame.Y1 = centre_y + top_offset;
    frame.Y2 = frame.Y1 + sheet_height - 1;
    return frame;
}

END_DIALOG_LAYOUT End_of_Edit_Layout(int screen_width, int screen_height)
{
    constexpr int Natural_View_Height = 70;
    constexpr int Natural_Sheet_Height = 155;
    constexpr int Natural_Top_Offset = -77;
    constexpr int Widest_Sheet = 280;
    constexpr int Frame_Width = 40;
    constexpr int Frame_Width_with_Bar = 57;
    constexpr int Screen_Frame = 20;
    constexpr int Scroll_View_Reserve = 105;
    END_DIALOG_LAYOUT layout;
    layout.View_Height = Natural_View_Height;
    layout.Sheet_Height = Natural_Sheet_Height;
    layout.Top_Offset = Natural_Top_Offset;
    layout.View_Width = std::min(screen_width, Widest_Sheet) - Frame_Width;
    // Reached only on screens of 174 pixels or less. At 170 the sheet becomes 150 high with an
    // offset of -75 and a view of 65. The view is narrower by the bar's 17 pixels, so the sheet's
    // width stays the same.
    if (Natural_View_Height >= screen_height - Screen_Reserve) {
        layout.Bar = Scroll_Bar_Width;
        layout.Sheet_Height = screen_height - Screen_Frame;
        layout.View_Width = std::min(screen_width, Widest_Sheet) - Frame_Width_with_Bar;
        layout.Top_Offset = -(screen_height - Screen_Frame) / 2;
        layout.View_Height = screen_height - Scroll_View_Reserve;
    }
    return layout;
}

int Run_End_of_Edit_Dialog()
{
    End_Dialog_Place.Start();
    const END_DIALOG_LAYOUT layout = End_of_Edit_Layout(NPIXEL_X, NPIXEL_Y);
    DIALOG_FRAME frame = Dialog_Frame(End_Dialog_Place.X, End_Dialog_Place.Y, layout.View_Width, layout.Bar,
                                      layout.Top_Offset, layout.Sheet_Height);
    Remember_Checked_Frame(End_Dialog_Place, frame);
    Define_Prop_Sheet(frame.X1, frame.Y1, frame.X2, frame.Y2, 1, 1, "BEARBEITUNG BEENDEN", 10, 1);
    Add_Buttons(frame, true, nullptr, true);
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
    const int area = Add_Dialog_View(frame, layout.View_Width, layout.View_Height, layout.Bar);
    // No choice is made for the user: Enter alone goes back to the edit, which loses nothing and writes no file.
    int choice = END_EDIT_BREAK;
    int dx = 0, dy = 0;
    Activate_Unbuffered();
    Prop_Sheet_Displacement(&dx, &dy);
    // Kept apart from choice, which the radio buttons write to directly: leaving by break after
    // marking an entry must not return that entry.
    int answer = END_EDIT_BREAK;
    for (;;) {
        Draw_End_of_Edit_Items(area, &choice);
        const int code = Edit_Prop_Sheet();
        if (code == CODE_OK) {
            answer = choice;
            break;
        }
        if (code == CODE_BREAK || code == Sheet_Escaped || code == No_Sheet) {
            break;
        }
        if (code == CODE_VIEW) {
            Edit_View_Area(area);
        }
    }
    Close_Dialog(End_Dialog_Place, area, dx, dy);
    return answer;
}

int Run_Query_Dialog(int kind, int width, int height, const char* help_topic, void* user_data, QUERY_DRAW_FUNCTION draw)
{
    Query_Dialog_Place.Start();
    int w = std::min(width, NPIXEL_X - 2 * Side_Margin);
    int h = height;
    int bar = 0;
    if (h >= NPIXEL_Y - Screen_Reserve) {
        // The bar's width is taken from the contents, so the sheet does not get wider. On a screen
        // 768 high, heights from 664 on are cut to 663, which makes a sheet of 748.
        w -= Scroll_Bar_Width;
        h = NPIXEL_Y - Screen_Reserve - 1;
        bar = Scroll_Bar_Width;
    }
    DIALOG_FRAME frame = Dialog_Frame(Query_Dialog_Place.X, Query_Dialog_Place.Y, w, bar,
                                      -(h + Title_and_Buttons_Height) / 2, h + Title_and_Buttons_Height);
    Remember_Checked_Frame(Query_Dialog_Place, frame);
    // Relies on the numeric order of the kinds: those below QUERY_OK are plain information.
    const bool info = kind < QUERY_OK;
    Define_Prop_Sheet(frame.X1, frame.Y1, frame.X2, frame.Y2, 1, 1, info ? "Info" : "Nachfrage", 10, 1);
    Add_Buttons(frame, kind == QUERY_OK || kind == QUERY_OK_FIRST, help_topic, kind == QUERY_OK_FIRST);
    const int area = Add_Dialog_View(frame, w, h, bar);
    int dx = 0, dy = 0;
    Activate_Unbuffered();
    Prop_Sheet_Displacement(&dx, &dy);
    int answer = 0;
    for (;;) {
        Clear_View_Area(area);
        // Set anew on each pass, because the callback moves y and is called again after every
        // event; it must therefore be able to draw the same contents repeatedly. Without a
        // callback the area stays empty.
        int y = 20;
        if (draw != nullptr) {
            draw(area, 20, &y, user_data);
        }
        Refresh_View_Area(area);
        const int code = Edit_Prop_Sheet();
        if (code == CODE_OK) {
            answer = 1;
            break;
        }
        if (code == CODE_BREAK || code == Sheet_Escaped || code == No_Sheet) {
            break;
        }
        if (code == CODE_VIEW) {
            Edit_View_Area(area);
        }
    }
    Close_Dialog(Query_Dialog_Place, area, dx, dy);
    return answer;
}
