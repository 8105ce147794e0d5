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
    const int top = p.Y1 + 16, bottom = p.Y2 - 16;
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
    int height = p.Count * Choice_Pitch + 6;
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
        height = Choice_Pitch * p.Shown + 6;
        p.X2 += Scroll_Bar_Width;
    }
    p.Y2 = p.Y1 + height;
    return p;
}

int Entry_under_Mouse(const POPUP& p, int mx, int my)
{
    const int right = p.Scroll_Bar ? p.X2 - Scroll_Bar_Width : p.X2;
    if (mx < p.X1 || mx > right || my < p.Y1 + 3 || my > p.Y2 - 3) {
        return -1;
    }
    const int row = (my - p.Y1 - 3) / p.Pitch;
    return row < p.Shown ? p.First + row : -1;
}

bool On_Scroll_Bar(const POPUP& p, int mx, int my)
{
    return p.Scroll_Bar && mx > p.X2 - Scroll_Bar_Width && mx <= p.X2 && my >= p.Y1 && my <= p.Y2;
}

/// A press on the scroll bar: the arrows step one entry, repeated every 100 ms while held;
/// the track pages; dragging moves the list with the mouse.
void Scroll_by_Bar(POPUP& p, const VIEW_AREA_ITEM& item, int text_x)
{
    constexpr int Repeat_ms = 100;
    const int top = p.Y1 + 16, bottom = p.Y2 - 16;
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
        Draw_Choice_List(p, item, text_x);
        INPUT_EVENT event;
        if (Wait_Input_Event(&event, Repeat_ms) && (event.Kind == INPUT_SCRIPT_END || event.Kind == INPUT_CLOSE)) {
            M_LEFT = 0;
        }
    }
}

} // namespace

int Run_Choice_Popup(int X, int Y, VIEW_AREA_ITEM& item)
{
    if (!item.Value || !item.Entries || item.Number_B < 1) {
        return 0;
    }
    const int w = item.Number_A + (item.Number_A & 1);
    Draw_View_Mark(MARK_ARROW, X + w + 10, Y - 10, Nearest_Color_Index(220, 0, 0));
    POPUP p = Place_Choice_List(item, X, Y);
    p.Highlight = *item.Value;
    Keep_Highlight_Shown(p);
    const int saved = Save_Screen_Rectangle(p.X1, p.Y1, p.X2, p.Y2);
    int cx1, cy1, cx2, cy2;
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    const int mouse_x = M_XPOS, mouse_y = M_YPOS;
    int answer = 0;
    for (bool open = true; open;) {
        Draw_Choice_List(p, item, X);
        const int got = GetNVOMessage(EVENTS_LEFT_BUTTON | EVENTS_MOUSE_MOVE | EVENTS_WHEEL | EVENTS_KEY, nullptr);
        if (got == EVENTS_KEY) {
            const int key = getkey();
            if (key == KEY_UP || key == KEY_DOWN) {
                p.Highlight += key == KEY_UP ? -1 : 1;
                Keep_Highlight_Shown(p);
            } else if (key == KEY_ENTER) {
                *item.Value = p.Highlight;
                answer = 1;
                open = false;
            } else {
                open = false;
            }
        } else if (got == EVENTS_WHEEL && p.Scroll_Bar) {
            p.First = std::clamp(p.First + (M_SCROLL < 0 ? 1 : -1), 0, p.Count - p.Shown);
            M_SCROLL = 0;
        } else if (got == EVENTS_MOUSE_MOVE) {
            const int entry = Entry_under_Mouse(p, M_XPOS, M_YPOS);
            if (entry >= 0) {
                p.Highlight = entry;
            }
        } else if (got == EVENTS_LEFT_BUTTON && M_LEFT && On_Scroll_Bar(p, M_XPOS, M_YPOS)) {
            Scroll_by_Bar(p, item, X);
        } else if (got == EVENTS_LEFT_BUTTON && M_LEFT) {
            const int entry = Entry_under_Mouse(p, M_XPOS, M_YPOS);
            if (entry >= 0) {
                *item.Value = entry;
            }
            Wait_for_Left_Button_Up();
            open = false;
        } else if (got == EVENTS_CLOSE) {
            open = false;
        }
    }
    Restore_Screen_Rectangle(saved);
    pxView(cx1, cy1, cx2, cy2);
    Init_Mouse_Position(mouse_x, mouse_y);
    pxFlsh();
    return answer;
}

int Run_Picture_Popup(int area_top, int area_bottom, int X, int Y, VIEW_AREA_ITEM& item)
{
    if (!item.Value || item.Number_B < 1) {
        return 0;
    }
    POPUP p;
    p.Pitch = item.Y2 + 4;
    p.Count = item.Number_B;
    p.Shown = p.Count;
    const int box_height = item.Y2 + ((item.Y2 & 1) ? 0 : 1) + 5;
    const int width = item.X2 + (item.X2 & 1) + 20;
    const int below = area_bottom - (Y + box_height) - 7;
    int height = p.Count * p.Pitch + 6;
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
    if (p.Shown < p.Count / 3) {
        const int fit = (NPIXEL_Y - Y - p.Pitch - 10) / p.Pitch;
        if (fit > p.Shown) {
            down = true;
            p.Shown = std::min(fit, p.Count / 2);
        }
    }
    p.Shown = std::clamp(p.Shown, 1, p.Count);
    height = p.Shown * p.Pitch + 6;
    p.X1 = X;
    p.X2 = X + width;
    p.Y1 = down ? Y + box_height : Y - height;
    p.Y2 = p.Y1 + height;
    p.Highlight = *item.Value;
    Keep_Highlight_Shown(p);
    const int N = width;
    Draw_View_Mark(MARK_ARROW, X + N - 15, Y + 3, Nearest_Color_Index(220, 0, 0));
    const int saved = Save_Screen_Rectangle(p.X1, p.Y1, p.X2, p.Y2);
    int cx1, cy1, cx2, cy2;
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    int answer = 0;
    for (bool open = true; open;) {
        pxFgc(Background());
        pxRect(p.X1, p.Y1, p.X2, p.Y2);
        pxFgc(BLACK_CI);
        pxFrame(p.X1, p.Y1, p.X2, p.Y2);
        for (int i = 0; i < p.Shown; ++i) {
            const int entry = p.First + i, top = p.Y1 + 3 + i * p.Pitch;
            if (entry == p.Highlight) {
                pxFgc(WHITE_CI);
                pxRect(p.X1 + 2, top, p.X2 - 2, top + p.Pitch - 2);
                pxFgc(Highlight_Colour());
                pxFrame(p.X1 + 2, top, p.X2 - 2, top + p.Pitch - 2);
                pxFrame(p.X1 + 3, top + 1, p.X2 - 3, top + p.Pitch - 3);
            }
            pxDrawPartialTransparentDIB(item.Text.c_str(), 0, entry * item.Y2, item.X2 - 1,
                                        entry * item.Y2 + item.Y2 - 1, p.X1 + 4, top + 1, p.X1 + 3 + item.X2,
                                        top + item.Y2, 201, -1, 255, 255, 255);
        }
        pxFlsh();
        const int got = GetNVOMessage(EVENTS_LEFT_BUTTON | EVENTS_MOUSE_MOVE | EVENTS_WHEEL | EVENTS_KEY, nullptr);
        if (got == EVENTS_KEY) {
            const int key = getkey();
            if (key == KEY_UP || key == KEY_DOWN) {
                p.Highlight += key == KEY_UP ? -1 : 1;
                Keep_Highlight_Shown(p);
            } else {
                if (key == KEY_ENTER) {
                    *item.Value = p.Highlight;
                    answer = 1;
                }
                open = false;
            }
        } else if (got == EVENTS_MOUSE_MOVE) {
            const int entry = Entry_under_Mouse(p, M_XPOS, M_YPOS);
            if (entry >= 0) {
                p.Highlight = entry;
            }
        } else if (got == EVENTS_LEFT_BUTTON && M_LEFT) {
            const int entry = Entry_under_Mouse(p, M_XPOS, M_YPOS);
            if (entry >= 0) {
                *item.Value = entry;
            }
            Wait_for_Left_Button_Up();
            open = false;
        } else if (got == EVENTS_CLOSE) {
            open = false;
        }
    }
    Restore_Screen_Rectangle(saved);
    pxView(cx1, cy1, cx2, cy2);
    pxFlsh();
    return answer;
}
