/*
 * Runs small palettes of picture buttons as modal sheets, with one strip image drawn beneath click
 * areas that answer numbers from 1. The row and column layouts compute their frame, open it with a
 * zoom, draw title and strip, add the areas and pass control to a common step that waits for the
 * click and closes the sheet. Each layout remembers the mouse position inside its palette for the
 * next opening. Further helpers draw coloured text and field backgrounds, prepare bit sets and add
 * a check button.
 */
#include "ui/toolkit/button_palettes.h"

#include "base/screen_tools.h"
#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "host/screen/input.h"
#include "host/screen/pictures.h"
#include "host/sheets/prop_sheet.h"
#include "host/sheets/sheet_hooks.h"
#include "host/system/process.h"

#include <algorithm>
#include <cstring>

int Visual_Check_State = 0;

namespace {

constexpr int Strip_Grey = 192; ///< the strips' transparent colour, r = g = b
constexpr int Button_Gap = 5;
// Steps 0 to 6 give seven rectangles, each shown for the pause below, so opening a palette takes
// at least about 70 ms.
constexpr int Zoom_Steps = 6;
constexpr int Zoom_Pause_ms = 10;
constexpr int Inactive_System_Colour = -6, Normal_System_Colour = -9;

/// The mouse position inside each palette, relative to its corner; unset until first used.
struct REMEMBERED_CURSOR
{
    bool Set = false;
    int X = 0, Y = 0;
};
// One memory per layout, not per palette: all row palettes share the first and all column palettes
// the second.
REMEMBERED_CURSOR Palette_Cursor_Row, Palette_Cursor_Column;

int Text_Length(const char* text)
{
    return text ? static_cast<int>(std::strlen(text)) : 0;
}

/// A palette's button: an area of the button's size over its image in the strip that answers its number, with its
/// comment as the tooltip.
void Add_Palette_Button(const BUTTON_PALETTE& p, int x, int y, int number, const char* comment)
{
    // The corners are inclusive, hence the -1; the gap to the next button stays outside the area.
    const int area = Add_Escape_Area_to_PS(x, y, x + p.Button_Width - 1, y + p.Button_Height - 1, 1, number);
    if (comment) {
        Set_Comment_to_Button_PS(area, comment);
    }
}

void Draw_Title(int x, int y, const char* title, int second_dx)
{
    // Pop_RFont selects the font and Push_RFont closes the pair, so the two must enclose the
    // drawing in this order.
    Pop_RFont(FONT_FIXED);
    pxFgc(BLACK_CI);
    pxText(x, y, title, Text_Length(title));
    // The second copy, shifted by one pixel to the side the caller names, makes the title look
    // bold.
    pxText(x + second_dx, y, title, Text_Length(title));
    Push_RFont();
}

/// Opens the sheet, lets the user click, remembers the mouse and answers the palette's result.
int Run_Palette(const BUTTON_PALETTE& p, int x1, int y1, REMEMBERED_CURSOR& cursor, int start_x, int start_y)
{
    if (!cursor.Set) {
        cursor = {true, start_x, start_y};
    }
    Init_Mouse_Position(x1 + cursor.X, y1 + cursor.Y);
    Activate_Prop_Sheet();
    const int code = Edit_Prop_Sheet();
    GetNVOMessage(EVENTS_FLUSH, nullptr);
    // Stored relative to the sheet's corner, so the mouse returns to the same button even if the
    // palette opens elsewhere next time.
    cursor = {true, M_XPOS - x1, M_YPOS - y1};
    Undefine_Prop_Sheet();
    // Count + 1 and the escape code both mean cancelled. Other codes pass through unchanged, among
    // them the button numbers from 1 to Count.
    return code == p.Count + 1 || code == Sheet_Escaped ? Palette_Answer_Cancelled : code;
}

void Open_Palette(const BUTTON_PALETTE& p, int* x1, int* y1, int* x2, int* y2)
{
    // The corners go in by pointer and may come back changed, so callers must place title, buttons
    // and strip from them only after this function has run.
    Check_Prop_Sheet_Frames(x1, y1, x2, y2);
    Animate_Rectangle_Transition(p.Origin_X, p.Origin_Y, p.Origin_X + (*x2 - *x1) / 2, p.Origin_Y + (*y2 - *y1) / 2,
                                 *x1, *y1, *x2, *y2);
    Define_Prop_Sheet(*x1, *y1, *x2, *y2, 0, 0, "", p.Count, 0);
    // Beneath the buttons, which are added later and so found first.
    Add_Escape_Area_to_PS(*x1, *y1, *x2, *y2, 1, Palette_Answer_Beside);
    Set_ClickOutsideEvent_to_PS(Palette_Answer_Beside);
}

void Draw_Strip(const char* strip, int x1, int y1, int x2, int y2)
{
    pxDrawPartialTransparentDIB(strip, 0, 0, -1, -1, x1, y1, x2, y2, 201, -1, Strip_Grey, Strip_Grey, Strip_Grey);
}

} // namespace

int Run_Button_Palette_Row(const BUTTON_PALETTE* palette)
{
    const BUTTON_PALETTE& p = *palette;
    const int fh = RFONT_HEIGHT;
    const int title_width = Measure_Text_Width_in_Font(p.Title, FONT_FIXED);
    const int row = p.Count * (p.Button_Width + Button_Gap);
    // With 4 buttons 30 wide, row is 140 and the sheet 151; a title of 100 is centred at 25. A
    // title of 200 widens the sheet to 216 instead, starts at 8 and moves the buttons to 39.
    int width = row + 11, title_dx = 0, button_dx = 7;
    if (width < title_width) {
        width = title_width + 16;
        title_dx = 8;
        button_dx = (title_width - row + 21) / 2 - 1;
    } else {
        title_dx = (width - title_width) / 2;
    }
    int x1 = p.Sheet_X, y1 = p.Sheet_Y, x2 = x1 + width, y2 = y1 + fh + p.Button_Height + 20;
    Open_Palette(p, &x1, &y1, &x2, &y2);
    Draw_Title(x1 + title_dx, y1 + fh + 6, p.Title, -1);
    const int buttons_y = y1 + fh + 12;
    for (int i = 1; i <= p.Count; ++i) {
        Add_Palette_Button(p, x1 + button_dx + (i - 1) * (p.Button_Width + Button_Gap), buttons_y, i,
                           p.Comments ? p.Comments[i - 1] : nullptr);
    }
    Draw_Strip(p.Strip, x1 + button_dx + 1, y1 + fh + 13, x1 + button_dx + 1 + row, y1 + fh + 13 + p.Button_Height);
    // The first opening puts the mouse on the centre of button 1.
    return Run_Palette(p, x1, y1, Palette_Cursor_Row, p.Button_Width / 2 + button_dx + 1,
                       p.Button_Height / 2 + fh + 12);
}

int Run_Button_Palette_Column(const BUTTON_PALETTE* palette)
{
    const BUTTON_PALETTE& p = *palette;
    const int fh = RFONT_HEIGHT;
    const int title_width = Measure_Text_Width_in_Font(p.Title, FONT_FIXED);
    // The sheet must hold the title and, for each line, comment and button side by side. A button
    // of 30 with a comment of 100 needs 151: the text starts at 8, the button at 113.
    int width = std::max(p.Button_Width + 16, title_width + 16);
    for (int i = 0; i < p.Count && p.Comments; ++i) {
        width = std::max(width, p.Button_Width + Measure_Text_Width_in_Font(p.Comments[i], FONT_FIXED) + 21);
    }
    const int step = p.Button_Height + Button_Gap;
    int x1 = p.Sheet_X, y1 = p.Sheet_Y, x2 = x1 + width, y2 = y1 + fh + p.Count * step + 15;
    Open_Palette(p, &x1, &y1, &x2, &y2);
    Draw_Title(x1 + 8, y1 + fh + 6, p.Title, 1);
    const int button_x = x1 + width - p.Button_Width - 8;
    for (int i = 1; i <= p.Count; ++i) {
        const int button_y = y1 + fh + 12 + (i - 1) * step;
        const char* comment = p.Comments ? p.Comments[i - 1] : nullptr;
        Add_Palette_Button(p, button_x, button_y, i, comment);
        if (comment) {
            Pop_RFont(FONT_FIXED);
            pxText(x1 + 8, button_y + 1 + (p.Button_Height + fh) / 2, comment, Text_Length(comment));
            Push_RFont();
        }
    }
    // The strip covers Count steps in height, so its pictures must follow the same spacing as the
    // areas.
    Draw_Strip(p.Strip, x1 + width - p.Button_Width - 7, y1 + fh + 13, x1 + width - 7,
               y1 + fh + 18 + (p.Count - 1) * step + p.Button_Height);
    return Run_Palette(p, x1, y1, Palette_Cursor_Column, p.Button_Width / 2 + 8, p.Button_Height / 2 + fh + 12);
}

void Animate_Rectangle_Transition(int from_x1, int from_y1, int from_x2, int from_y2, int to_x1, int to_y1, int to_x2,
                                  int to_y2)
{
    // Kept because the lines need colour 1 in XOR mode; colour and copy mode are set again at the
    // end so that later drawing is not inverted.
    const int colour = pxQFgc();
    pxFgc(1);
    pxSBop(DRAW_XOR);
    const auto between = [](int from, int to, int i) {
        // Going from 0 to 100, step 1 gives 16, step 3 gives 50 and step 6 exactly 100; fractions
        // are cut off.
        return static_cast<int>(from + i * static_cast<float>(to - from) / Zoom_Steps);
    };
    for (int i = 0; i <= Zoom_Steps; ++i) {
        const int x1 = between(from_x1, to_x1, i), y1 = between(from_y1, to_y1, i);
        const int x2 = between(from_x2, to_x2, i), y2 = between(from_y2, to_y2, i);
        for (int pass = 0; pass < 2; ++pass) { // drawn, shown, and drawn again, which erases it
            pxLine(x1, y1, x2, y1);
            pxLine(x2, y1, x2, y2);
            pxLine(x2, y2, x1, y2);
            pxLine(x1, y2, x1, y1);
            if (pass == 0) {
                pxFlsh();
                NVOSleep(Zoom_Pause_ms);
            }
        }
    }
    pxFgc(colour);
    pxSBop(DRAW_COPY);
}

int Init_Bit_Set(BIT_SET* set, int count, int value)
{
    set->Count = count;
    set->Value = value;
    set->Reserved = 0;
    // Rounded up to whole bytes: 9 bits take 2 bytes, and a count of 0 or less takes none. The
    // bits start at 0 whatever value is passed, which is only stored.
    set->Bits.assign(static_cast<std::size_t>(std::max(0, (count + 7) / 8)), 0);
    return 0;
}

void Fill_Field_Background(int x, int y, int characters, int colour)
{
    // The drawing colour stays changed afterwards; Clear_Field_Background saves and restores it
    // around this call.
    pxFgc(colour);
    pxRect(x - 1, y + 3, x + 8 * characters, y - 10);
}

void Clear_Field_Background(int x, int y, int characters)
{
    const int previous = pxQFgc();
    Fill_Field_Background(x, y, characters, GetNVOColor(Host_Background_Colour));
    pxFgc(previous);
}

void Draw_Text_Coloured(int x, int y, const char* text, int font, int colour)
{
    const int previous = pxQFgc();
    Pop_RFont(font);
    pxFgc(colour);
    pxText(x, y, text, Text_Length(text));
    pxFgc(previous);
    Push_RFont();
}

void Draw_Text_by_State(int x, int y, const char* text, int font, int state)
{
    // State 0 draws in the background colour, so the text disappears on a plain background.
    const int system = state == -1  ? Inactive_System_Colour
                       : state == 0 ? Host_Background_Colour
                                    : Normal_System_Colour;
    Draw_Text_Coloured(x, y, text, font, GetNVOColor(system));
}

int Add_Visual_Check_Button(int x, int y, int code)
{
    const int button = Add_Single_Button_to_PS(x, y, 1, code, 0, SYMBOLIC_VISUAL_CHECK_RASTER, 0);
    Reset_Button_Frame(button);
    Set_Comment_to_Button_PS(button, "optische Kontrolle");
    return button;
}
