// The drop-down lists of choice lists and picture choices.

#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "host/screen/input.h"
#include "host/screen/pictures.h"
#include "host/screen/screen.h"
#include "ui/toolkit/screen_services.h"
#include "ui/toolkit/view_area.h"
#include "ui/toolkit/view_area_internal.h"

#include <algorithm>

namespace {

constexpr int Choice_Pitch = 13;
constexpr int Scroll_Bar_Width = 15;
constexpr int Arrow_Height = 16; ///< the arrow boxes at both ends of a scroll bar
constexpr int List_Padding = 3;  ///< room above the first entry and below the last
constexpr int Picture_Gap = 4;   ///< between the pictures of a picture list

/// The bitmaps of picture lists are drawn on white, which stays out.
struct RGB_BYTES
{
    int R, G, B;
};
constexpr RGB_BYTES TRANSPARENT_WHITE = {255, 255, 255};

/// One open list: its box, the entries shown and the highlight.
struct POPUP
{
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int Pitch = Choice_Pitch;
    int Count = 0, Shown = 0, First = 0, Highlight = 0;
    bool Scroll_Bar = false;
};

int Background()
{
    return Nearest_Color_Index(235, 255, 255);
}

int Highlight_Colour()
{
    return Nearest_Color_Index(0, 80, 150);
}

/// The red arrow beside a field whose list is open.
int Open_Mark_Colour()
{
    return Nearest_Color_Index(220, 0, 0);
}

/// The field of a picture choice: the picture, of odd height, with its frame.
int Picture_Box_Height(const VIEW_AREA_ITEM& item)
{
    return item.Y2 + ((item.Y2 & 1) ? 0 : 1) + 5;
}

void Keep_Highlight_Shown(POPUP& p)
{
    p.Highlight = std::clamp(p.Highlight, 0, p.Count - 1);
    if (p.Highlight < p.First) {
        p.First = p.Highlight;
    }
    if (p.Highlight >= p.First + p.Shown) {
        p.First = p.Highlight - p.Shown + 1;
    }
}

void Draw_Scroll_Bar(const POPUP& p)
{
    const int x1 = p.X2 - Scroll_Bar_Width;
    Draw_View_Mark(MARK_ARROW, x1 + 2, p.Y1 + 3, BLACK_CI);
    Draw_View_Mark(MARK_ARROW, x1 + 2, p.Y2 - 15, BLACK_CI);
    pxFgc(Nearest_Color_Index(201, 237, 237));
    const int top = p.Y1 + Arrow_Height, bottom = p.Y2 - Arrow_Height;
    pxRect(p.X2 - 13, top, p.X2 - 5, bottom);
    const int length = std::max(6, p.Shown * (bottom - top) / p.Count);
    const int at = top + (bottom - top - length) * p.First / std::max(1, p.Count - p.Shown);
    pxFgc(Background());
    pxRect(p.X2 - 13, at, p.X2 - 5, at + length);
    pxFgc(BLACK_CI);
    pxFrame(p.X2 - 13, at, p.X2 - 5, at + length);
}

void Draw_Choice_List(const POPUP& p, const VIEW_AREA_ITEM& item, int x)
{
    pxFgc(Background());
    pxRect(p.X1, p.Y1, p.X2, p.Y2);
    pxFgc(BLACK_CI);
    pxSULn(0xAAAA);
    pxFrame(p.X1, p.Y1, p.X2, p.Y2);
    pxSLn(LINE_SOLID);
    Pop_RFont(item.Font);
    const int right = p.Scroll_Bar ? p.X2 - Scroll_Bar_Width : p.X2;
    for (int i = 0; i < p.Shown; ++i) {
        const int entry = p.First + i;
        const int baseline = p.Y1 + Choice_Pitch + Choice_Pitch * i;
        const CHOICE_ENTRY& e = item.Entries[entry];
        if (entry == p.Highlight) {
            pxFgc(Highlight_Colour());
            pxRect(p.X1 + 2, baseline - 11, right - 2, baseline + 3);
            pxFgc(Background());
        } else {
            pxFgc(e.Colour);
        }
        pxText(x, baseline, e.Text ? e.Text : "", -1);
    }
    Push_RFont();
    if (p.Scroll_Bar) {
        Draw_Scroll_Bar(p);
    }
    pxFlsh();
}

/// Places the choice list below or above the field, with a scroll bar when neither fits.
POPUP Place_Choice_List(const VIEW_AREA_ITEM& item, int X, int Y)
{
    POPUP p;
    p.Count = item.Number_B;
    p.Shown = p.Count;
    int height = p.Count * Choice_Pitch + 2 * List_Padding;
    const int width = item.Number_A + (item.Number_A & 1) + 32;
    p.X1 = X - 7;
    p.X2 = p.X1 + width;
    if (height < NPIXEL_Y - Y - 30) {
        p.Y1 = Y + 5;
    } else if (height < Y - 30) {
        p.Y1 = Y - height - 13;
    } else {
        p.Scroll_Bar = true;
        if (NPIXEL_Y - Y - 48 >= Y) {
            p.Shown = (NPIXEL_Y - Y - 48) / Choice_Pitch;
            p.Y1 = Y + 5;
        } else {
            p.Shown = (Y - 48) / Choice_Pitch;
            p.Y1 = Y - Choice_Pitch * p.Shown - 19;
        }
        p.Shown = std::clamp(p.Shown, 1, p.Count);
        height = Choice_Pitch * p.Shown + 2 * List_Padding;
        p.X2 += Scroll_Bar_Width;
    }
    p.Y2 = p.Y1 + height;
    return p;
}

int Entry_under_Mouse(const POPUP& p, int mx, int my)
{
    const int right = p.Scroll_Bar ? p.X2 - Scroll_Bar_Width : p.X2;
    if (mx < p.X1 || mx > right || my < p.Y1 + List_Padding || my > p.Y2 - List_Padding) {
        return -1;
    }
    const int row = (my - p.Y1 - List_Padding) / p.Pitch;
    return row < p.Shown ? p.First + row : -1;
}

bool On_Scroll_Bar(const POPUP& p, int mx, int my)
{
    return p.Scroll_Bar && mx > p.X2 - Scroll_Bar_Width && mx <= p.X2 && my >= p.Y1 && my <= p.Y2;
}

/// A press on the scroll bar: the arrows step one entry, repeated every 100 ms while held;
/// the track pages; dragging moves the list with the mouse.
template <typename DRAW>
void Scroll_by_Bar(POPUP& p, const DRAW& draw)
{
    constexpr int Repeat_ms = 100;
    const int top = p.Y1 + Arrow_Height, bottom = p.Y2 - Arrow_Height;
    const int press_y = M_YPOS, first = p.First;
    const int step = M_YPOS < top ? -1 : M_YPOS > bottom ? 1 : 0;
    const auto scroll_to = [&p](int f) { p.First = std::clamp(f, 0, p.Count - p.Shown); };
    while (M_LEFT) {
        if (step != 0) {
            scroll_to(p.First + step);
        } else {
            const int track = std::max(1, bottom - top);
            scroll_to(first + (M_YPOS - press_y) * p.Count / track);
        }
        draw(p);
        INPUT_EVENT event;
        if (Wait_Input_Event(&event, Repeat_ms) && (event.Kind == INPUT_SCRIPT_END || event.Kind == INPUT_CLOSE)) {
            M_LEFT = 0;
        }
    }
}

/// A key in an open list: the arrows move the highlight, Enter takes it, any other key leaves the list.
/// False when the list closes; `answer` becomes 1 when an entry was taken with Enter.
bool Answer_Key(POPUP& p, VIEW_AREA_ITEM& item, int key, int& answer)
{
    if (key == KEY_UP || key == KEY_DOWN) {
        p.Highlight += key == KEY_UP ? -1 : 1;
        Keep_Highlight_Shown(p);
        return true;
    }
    if (key == KEY_ENTER) {
        *item.Value = p.Highlight;
        answer = 1;
    }
    return false;
}

/// One event in an open list; false when the list closes. A click takes the entry under the mouse
/// (or none, outside the list) and closes it.
template <typename DRAW>
bool Answer_Event(POPUP& p, VIEW_AREA_ITEM& item, int got, const DRAW& draw, int& answer)
{
    if (got == EVENTS_KEY) {
        return Answer_Key(p, item, getkey(), answer);
    }
    if (got == EVENTS_WHEEL && p.Scroll_Bar) {
        p.First = std::clamp(p.First + (M_SCROLL < 0 ? 1 : -1), 0, p.Count - p.Shown);
        M_SCROLL = 0;
        return true;
    }
    if (got == EVENTS_MOUSE_MOVE) {
        const int entry = Entry_under_Mouse(p, M_XPOS, M_YPOS);
        if (entry >= 0) {
            p.Highlight = entry;
        }
        return true;
    }
    if (got == EVENTS_LEFT_BUTTON && M_LEFT && On_Scroll_Bar(p, M_XPOS, M_YPOS)) {
        Scroll_by_Bar(p, draw);
        return true;
    }
    if (got == EVENTS_LEFT_BUTTON && M_LEFT) {
        const int entry = Entry_under_Mouse(p, M_XPOS, M_YPOS);
        if (entry >= 0) {
            *item.Value = entry;
        }
        Wait_for_Left_Button_Up();
        return false;
    }
    return got != EVENTS_CLOSE;
}

/// Shows the list over the screen until it closes, and puts back what lay beneath.
template <typename DRAW>
int Track_Popup(POPUP& p, VIEW_AREA_ITEM& item, const DRAW& draw)
{
    const int saved = Save_Screen_Rectangle(p.X1, p.Y1, p.X2, p.Y2);
    int cx1, cy1, cx2, cy2;
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    int answer = 0;
    for (bool open = true; open;) {
        draw(p);
        const int got = GetNVOMessage(EVENTS_LEFT_BUTTON | EVENTS_MOUSE_MOVE | EVENTS_WHEEL | EVENTS_KEY, nullptr);
        open = Answer_Event(p, item, got, draw, answer);
    }
    Restore_Screen_Rectangle(saved);
    pxView(cx1, cy1, cx2, cy2);
    return answer;
}

/// Places the picture list below the field or above it, whichever holds more of it; a long list that fits
/// neither way shows a part and scrolls with the highlight.
POPUP Place_Picture_List(const VIEW_AREA_ITEM& item, int area_top, int area_bottom, int X, int Y)
{
    POPUP p;
    p.Pitch = item.Y2 + Picture_Gap;
    p.Count = item.Number_B;
    p.Shown = p.Count;
    const int box_height = Picture_Box_Height(item);
    const int width = item.X2 + (item.X2 & 1) + 20;
    const int below = area_bottom - (Y + box_height) - 7;
    int height = p.Count * p.Pitch + 2 * List_Padding;
    bool down = true;
    if (height < below) {
        down = true;
    } else if (height < Y - area_top - 15) {
        down = false;
    } else if (below < Y - area_top - 8) {
        down = false;
        p.Shown = (Y - area_top - 33) / p.Pitch;
    } else {
        p.Shown = (below - 25) / p.Pitch;
    }
    // A list cut to less than a third runs down over the area's edge instead, to at most half of it.
    if (p.Shown < p.Count / 3) {
        const int fit = (NPIXEL_Y - Y - p.Pitch - 10) / p.Pitch;
        if (fit > p.Shown) {
            down = true;
            p.Shown = std::min(fit, p.Count / 2);
        }
    }
    p.Shown = std::clamp(p.Shown, 1, p.Count);
    height = p.Shown * p.Pitch + 2 * List_Padding;
    p.X1 = X;
    p.X2 = X + width;
    p.Y1 = down ? Y + box_height : Y - height;
    p.Y2 = p.Y1 + height;
    return p;
}

/// The pictures lie one below the other in the item's bitmap, each `item.Y2` high.
void Draw_Picture_List(const POPUP& p, const VIEW_AREA_ITEM& item)
{
    pxFgc(Background());
    pxRect(p.X1, p.Y1, p.X2, p.Y2);
    pxFgc(BLACK_CI);
    pxFrame(p.X1, p.Y1, p.X2, p.Y2);
    for (int i = 0; i < p.Shown; ++i) {
        const int entry = p.First + i, top = p.Y1 + List_Padding + i * p.Pitch;
        if (entry == p.Highlight) {
            pxFgc(WHITE_CI);
            pxRect(p.X1 + 2, top, p.X2 - 2, top + p.Pitch - 2);
            pxFgc(Highlight_Colour());
            pxFrame(p.X1 + 2, top, p.X2 - 2, top + p.Pitch - 2);
            pxFrame(p.X1 + 3, top + 1, p.X2 - 3, top + p.Pitch - 3);
        }
        pxDrawPartialTransparentDIB(item.Text.c_str(), 0, entry * item.Y2, item.X2 - 1, entry * item.Y2 + item.Y2 - 1,
                                    p.X1 + 4, top + 1, p.X1 + 3 + item.X2, top + item.Y2, 201, -1, TRANSPARENT_WHITE.R,
                                    TRANSPARENT_WHITE.G, TRANSPARENT_WHITE.B);
    }
    pxFlsh();
}

} // namespace

int Run_Choice_Popup(int X, int Y, VIEW_AREA_ITEM& item)
{
    if (!item.Value || !item.Entries || item.Number_B < 1) {
        return 0;
    }
    const int w = item.Number_A + (item.Number_A & 1);
    Draw_View_Mark(MARK_ARROW, X + w + 10, Y - 10, Open_Mark_Colour());
    POPUP p = Place_Choice_List(item, X, Y);
    p.Highlight = *item.Value;
    Keep_Highlight_Shown(p);
    const int mouse_x = M_XPOS, mouse_y = M_YPOS;
    const int answer = Track_Popup(p, item, [&item, X](const POPUP& shown) { Draw_Choice_List(shown, item, X); });
    Init_Mouse_Position(mouse_x, mouse_y);
    pxFlsh();
    return answer;
}

int Run_Picture_Popup(int area_top, int area_bottom, int X, int Y, VIEW_AREA_ITEM& item)
{
    if (!item.Value || item.Number_B < 1) {
        return 0;
    }
    POPUP p = Place_Picture_List(item, area_top, area_bottom, X, Y);
    p.Highlight = *item.Value;
    Keep_Highlight_Shown(p);
    Draw_View_Mark(MARK_ARROW, p.X2 - 15, Y + 3, Open_Mark_Colour());
    const int answer = Track_Popup(p, item, [&item](const POPUP& shown) { Draw_Picture_List(shown, item); });
    pxFlsh();
    return answer;
}
