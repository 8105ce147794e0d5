// The text box: layout, drawing and the editing loop over the caller's buffer.

#include "ui/toolkit/text_box.h"

#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "host/screen/input.h"
#include "host/sheets/menus.h"
#include "host/system/process.h"
#include "ui/toolkit/screen_services.h"
#include "ui/toolkit/view_area.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

TEXT_BOX_STATE* Current_Text_Box = nullptr;

namespace {

constexpr int Line_Pitch = 14;
constexpr int Text_Inset = 7;
constexpr int First_Baseline = 16;
constexpr int Wrap_Margin = 20;
constexpr int Drag_Threshold = 5;
constexpr int Drag_Scroll_Pause_ms = 50;
constexpr int Paste_Capacity = 5000;
constexpr int Fixed_Font_Width = 8;
enum TEXT_BOX_KEY : int
{
    KEY_SELECT_ALL = 1,
    KEY_COPY = 3,
    KEY_PASTE = 22,
    KEY_CUT = 24,
    KEY_CONTROL_END = 373,
    KEY_CONTROL_HOME = 375,
};

int Selection_Colour()
{
    return Nearest_Color_Index(153, 180, 209);
}

int Line_of(const TEXT_BOX_STATE& s, int offset)
{
    for (int line = 0; line + 1 < static_cast<int>(s.Lines.size()); ++line) {
        if (offset < s.Lines[static_cast<std::size_t>(line) + 1]) {
            return line;
        }
    }
    return std::max(0, static_cast<int>(s.Lines.size()) - 2);
}

int Line_Start(const TEXT_BOX_STATE& s, int line)
{
    return s.Lines[static_cast<std::size_t>(std::clamp(line, 0, static_cast<int>(s.Lines.size()) - 1))];
}

/// Breaks the text into lines no wider than the box less the margin, after the last blank.
void Lay_Out(TEXT_BOX_STATE& s)
{
    s.Length = static_cast<int>(std::strlen(s.Text));
    s.Lines.assign(1, 0);
    const int limit = s.X2 - s.X1 - Wrap_Margin;
    int start = 0;
    while (start < s.Length) {
        int end = start;
        while (end < s.Length && s.Text[end] != '\n' &&
               Text_Box_Text_Width(s.Text + start, end - start + 1, s.Font) <= limit) {
            ++end;
        }
        if (end < s.Length && s.Text[end] == '\n') {
            ++end;
        } else if (end < s.Length) {
            if (end == start) {
                ++end; // a character wider than the box stands alone
            }
            for (int blank = end - 1; blank > start; --blank) {
                if (s.Text[blank] == ' ') {
                    end = blank + 1;
                    break;
                }
            }
        }
        s.Lines.push_back(end);
        start = end;
    }
    if (s.Lines.size() == 1) {
        s.Lines.push_back(0);
    }
    s.Line_Count = static_cast<int>(s.Lines.size()) - 1;
}

int Baseline(const TEXT_BOX_STATE& s, int line)
{
    return s.Y1 + First_Baseline + (line - s.First_Visible) * Line_Pitch;
}

void Draw_Caret_in(const TEXT_BOX_STATE& s, int colour)
{
    if (s.Caret_X == 0) {
        return;
    }
    pxFgc(colour);
    pxLine(s.Caret_X, s.Caret_Y - 10, s.Caret_X, s.Caret_Y + 4);
}

bool Has_Selection(const TEXT_BOX_STATE& s)
{
    return s.Selection_Start >= 0 && s.Selection_End > s.Selection_Start;
}

void Redraw(TEXT_BOX_STATE& s)
{
    Draw_Text_Box(*s.Item, s.X1, s.Y1, s.X2, s.Y2);
    Draw_Text_Box_Caret(s);
    Draw_Text_Box_Gauges(s);
    pxFlsh();
}

void Insert_Character(TEXT_BOX_STATE& s, char c)
{
    if (s.Length >= s.Maximum_Length) {
        return;
    }
    std::memmove(s.Text + s.Caret + 1, s.Text + s.Caret, static_cast<std::size_t>(s.Length - s.Caret) + 1);
    s.Text[s.Caret] = c;
    ++s.Caret;
    Lay_Out(s);
}

void Delete_Range(TEXT_BOX_STATE& s, int from, int to)
{
    std::memmove(s.Text + from, s.Text + to, static_cast<std::size_t>(s.Length - to) + 1);
    std::memset(s.Text + s.Length - (to - from), 0, static_cast<std::size_t>(to - from));
    s.Caret = from;
    Lay_Out(s);
}

void Copy_Selection(const TEXT_BOX_STATE& s)
{
    if (Has_Selection(s)) {
        NVOSetClipboardText(std::string(s.Text + s.Selection_Start, s.Text + s.Selection_End).c_str());
    }
}

void Paste(TEXT_BOX_STATE& s)
{
    Delete_Text_Box_Selection(s);
    std::string buffer(Paste_Capacity + 1, '\0');
    const int n = NVOGetClipboardText(buffer.data(), Paste_Capacity + 1);
    for (int i = 0; i < n && s.Length < s.Maximum_Length; ++i) {
        if (buffer[static_cast<std::size_t>(i)] == '\n' && i > 0 && buffer[static_cast<std::size_t>(i) - 1] == '\r') {
            continue;
        }
        Insert_Character(s, buffer[static_cast<std::size_t>(i)] == '\r' ? '\n' : buffer[static_cast<std::size_t>(i)]);
    }
}

void Clear_Selection(TEXT_BOX_STATE& s)
{
    s.Selection_Start = s.Selection_End = -1;
}

/// Handles one key; answers true when the text changed.
bool Key(TEXT_BOX_STATE& s, int key)
{
    const int last = std::max(0, s.Length - 1);
    switch (key) {
    case KEY_SELECT_ALL:
        s.Selection_Start = 0;
        s.Selection_End = last;
        s.Caret = last;
        return false;
    case KEY_COPY:
        Copy_Selection(s);
        return false;
    case KEY_CUT:
        Copy_Selection(s);
        Delete_Text_Box_Selection(s);
        return true;
    case KEY_PASTE:
        Paste(s);
        return true;
    case KEY_BACKSPACE:
        if (Has_Selection(s)) {
            Delete_Text_Box_Selection(s);
        } else if (s.Caret > 0) {
            Delete_Range(s, s.Caret - 1, s.Caret);
        }
        return true;
    case KEY_DELETE:
        if (Has_Selection(s)) {
            Delete_Text_Box_Selection(s);
        } else if (s.Caret < last) {
            Delete_Range(s, s.Caret, s.Caret + 1);
        }
        return true;
    case KEY_HOME:
    case KEY_END: {
        const int line = Line_of(s, s.Caret);
        s.Caret = key == KEY_HOME ? Line_Start(s, line) : std::max(Line_Start(s, line), Line_Start(s, line + 1) - 1);
        Clear_Selection(s);
        return false;
    }
    case KEY_CONTROL_HOME:
    case KEY_CONTROL_END:
        s.Caret = key == KEY_CONTROL_HOME ? 0 : last;
        Clear_Selection(s);
        return false;
    case KEY_UP:
    case KEY_DOWN:
        Move_Text_Box_Caret(0, key == KEY_UP ? -1 : 1, s);
        return false;
    case KEY_PAGE_UP:
    case KEY_PAGE_DOWN:
        Move_Text_Box_Caret(0, key == KEY_PAGE_UP ? -s.Visible_Lines : s.Visible_Lines, s);
        return false;
    case KEY_LEFT:
    case KEY_RIGHT:
        Move_Text_Box_Caret(key == KEY_LEFT ? -1 : 1, 0, s);
        return false;
    default:
        if (key == KEY_ENTER || (key >= KEY_SPACE && key <= 255)) {
            Delete_Text_Box_Selection(s);
            Insert_Character(s, key == KEY_ENTER ? '\n' : static_cast<char>(key));
            return true;
        }
        return false;
    }
}

/// A press inside the box: places the caret and selects what a drag covers.
void Press(TEXT_BOX_STATE& s)
{
    Clear_Selection(s);
    Place_Text_Box_Caret_at_Mouse(s);
    const int anchor = s.Caret, px = M_XPOS, py = M_YPOS;
    bool dragging = false;
    while (M_LEFT) {
        if (GetNVOMessage(EVENTS_LEFT_BUTTON | EVENTS_MOUSE_MOVE | EVENTS_CLOSE, nullptr) == EVENTS_CLOSE) {
            break;
        }
        if (std::abs(M_XPOS - px) > Drag_Threshold || std::abs(M_YPOS - py) > Drag_Threshold) {
            dragging = true;
        }
        if (!dragging) {
            continue;
        }
        if (M_YPOS > s.Y2 || M_YPOS < s.Y1) {
            s.First_Visible =
                std::clamp(s.First_Visible + (M_YPOS > s.Y2 ? 1 : -1), 0, std::max(0, s.Line_Count - s.Visible_Lines));
            NVOSleep(Drag_Scroll_Pause_ms);
        }
        Place_Text_Box_Caret_at_Mouse(s);
        s.Selection_Start = std::min(anchor, s.Caret);
        s.Selection_End = std::max(anchor, s.Caret);
        Redraw(s);
    }
    if (!dragging) {
        Clear_Selection(s);
    }
}

} // namespace

int Text_Box_Text_Width(const char* text, int n, int font)
{
    if (font == 0) {
        return n * Fixed_Font_Width;
    }
    Pop_RFont(font);
    const int width = pxQTxX(text, n);
    Push_RFont();
    return width;
}

void Draw_Text_Box(VIEW_AREA_ITEM& item, int x1, int y1, int x2, int y2)
{
    TEXT_BOX_STATE& s = *item.Text_Box;
    s.X1 = x1;
    s.Y1 = y1;
    s.X2 = x2;
    s.Y2 = y2;
    int cx1, cy1, cx2, cy2;
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    pxView(std::max(cx1, x1 + 1), std::max(cy1, y1 + 1), std::min(cx2, x2 - 1), std::min(cy2, y2 - 1));
    pxFgc(s.Background);
    pxRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    s.Visible_Lines = (y2 - y1 - 22) / Line_Pitch;
    Lay_Out(s);
    Pop_RFont(s.Font);
    for (int line = s.First_Visible; line < s.Line_Count && line <= s.First_Visible + s.Visible_Lines; ++line) {
        const int start = Line_Start(s, line);
        int end = Line_Start(s, line + 1);
        if (end > start && s.Text[end - 1] == '\n') {
            --end;
        }
        const int baseline = Baseline(s, line);
        if (Has_Selection(s) && s.Selection_Start < end && s.Selection_End > start) {
            const int from = std::max(start, s.Selection_Start), to = std::min(end, s.Selection_End);
            const int sx1 = x1 + Text_Inset + Text_Box_Text_Width(s.Text + start, from - start, s.Font) - 1;
            const int sx2 = x1 + Text_Inset + Text_Box_Text_Width(s.Text + start, to - start, s.Font) + 1;
            pxFgc(Selection_Colour());
            pxRect(sx1, baseline - 10, sx2, baseline + 2);
        }
        pxFgc(s.Text_Colour);
        pxText(x1 + Text_Inset, baseline, s.Text + start, end - start);
    }
    Push_RFont();
    s.Caret_X = 0;
    pxView(cx1, cy1, cx2, cy2);
}

void Draw_Text_Box_Gauges(TEXT_BOX_STATE& s)
{
    pxFgc(Nearest_Color_Index(255, 140, 140));
    const int length = s.Maximum_Length > 0 ? s.Length * (s.X2 - s.X1 - 7) / s.Maximum_Length : 0;
    pxRect(s.X1 + 2, s.Y2 - 3, s.X1 + 2 + length, s.Y2 - 2);
    if (s.Line_Count > s.Visible_Lines && s.Line_Count > 1) {
        const int h = s.Y2 - s.Y1 - 4;
        pxFgc(Nearest_Color_Index(88, 199, 143));
        pxRect(s.X2 - 3, s.Y1 + 2 + h * s.First_Visible / (s.Line_Count - 1), s.X2 - 2,
               std::min(s.Y2 - 2, s.Y1 + 2 + h * (s.First_Visible + s.Visible_Lines + 1) / (s.Line_Count - 1)));
    }
}

void Draw_Text_Box_Caret(TEXT_BOX_STATE& s)
{
    Draw_Caret_in(s, s.Background);
    const int line = Line_of(s, s.Caret);
    const int start = Line_Start(s, line);
    s.Caret_Y = Baseline(s, line);
    s.Caret_X =
        s.X1 + Text_Inset + (s.Caret == start ? 0 : Text_Box_Text_Width(s.Text + start, s.Caret - start, s.Font) + 2);
    if (line < s.First_Visible || line > s.First_Visible + s.Visible_Lines) {
        s.Caret_X = 0;
        return;
    }
    Draw_Caret_in(s, Nearest_Color_Index(0, 0, 255));
}

void Keep_Text_Box_Caret_Visible(TEXT_BOX_STATE& s)
{
    const int line = Line_of(s, s.Caret);
    const int first = s.First_Visible;
    if (line < s.First_Visible) {
        s.First_Visible = line;
    } else if (line > s.First_Visible + s.Visible_Lines) {
        s.First_Visible = line - s.Visible_Lines;
    }
    if (first != s.First_Visible) {
        Redraw(s);
    }
}

void Place_Text_Box_Caret_at_Mouse(TEXT_BOX_STATE& s)
{
    const int line = std::max(0, (M_YPOS - s.Y1 - Text_Inset) / Line_Pitch + s.First_Visible);
    const int last = std::max(0, s.Length - 1);
    if (line >= s.Line_Count) {
        s.Caret = last;
        return;
    }
    const int start = Line_Start(s, line), end = Line_Start(s, line + 1);
    const int column = M_XPOS - (s.X1 + Text_Inset);
    int caret = start;
    while (caret < end - 1 || (caret < end && s.Text[end - 1] != '\n' && caret < end)) {
        const int left = Text_Box_Text_Width(s.Text + start, caret - start, s.Font);
        const int right = Text_Box_Text_Width(s.Text + start, caret - start + 1, s.Font);
        if (column < (left + right) / 2) {
            break;
        }
        ++caret;
    }
    s.Caret = std::min(caret, last);
}

void Move_Text_Box_Caret(int characters, int lines, TEXT_BOX_STATE& s)
{
    const int last = std::max(0, s.Length - 1);
    s.Caret += characters;
    if (lines != 0) {
        const int line = Line_of(s, s.Caret);
        const int target = std::clamp(line + lines, 0, s.Line_Count - 1);
        if (target != line) {
            const int start = Line_Start(s, line);
            const int column = Text_Box_Text_Width(s.Text + start, s.Caret - start, s.Font);
            const int tstart = Line_Start(s, target), tend = Line_Start(s, target + 1);
            int caret = tstart;
            while (caret < tend - 1 && Text_Box_Text_Width(s.Text + tstart, caret - tstart + 1, s.Font) < column) {
                ++caret;
            }
            s.Caret = caret;
        }
    }
    s.Caret = std::clamp(s.Caret, 0, last);
    Draw_Text_Box_Caret(s);
    Keep_Text_Box_Caret_Visible(s);
}

void Delete_Text_Box_Selection(TEXT_BOX_STATE& s)
{
    if (!Has_Selection(s)) {
        Clear_Selection(s);
        return;
    }
    Delete_Range(s, s.Selection_Start, s.Selection_End);
    Clear_Selection(s);
}

void Insert_Special_Character()
{
    const int character = Get_UserSelected_SpecialCharacter();
    if (character == 0 || !Current_Text_Box) {
        return;
    }
    TEXT_BOX_STATE& s = *Current_Text_Box;
    Delete_Text_Box_Selection(s);
    constexpr int Line_Break = 13;
    Insert_Character(s, character == Line_Break ? '\n' : static_cast<char>(character));
}

const MENU_ENTRY Special_Character_Menu[] = {
    {"Sonderzeichen", 1, nullptr, "_SPEC", Insert_Special_Character},
    {nullptr, 0, nullptr, nullptr, nullptr},
};

void Edit_Text_Box(VIEW_AREA_ITEM& item, int x1, int y1, int x2, int y2)
{
    TEXT_BOX_STATE& s = *item.Text_Box;
    int cx1, cy1, cx2, cy2;
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    s.Text = item.Buffer;
    Draw_Text_Box(item, x1, y1, x2, y2);
    Current_Text_Box = &s;
    Place_Text_Box_Caret_at_Mouse(s);
    Draw_Text_Box_Caret(s);
    Draw_Text_Box_Gauges(s);
    pxFlsh();
    Wait_for_Left_Button_Up();
    for (bool editing = true; editing;) {
        const int got =
            GetNVOMessage(EVENTS_LEFT_BUTTON | EVENTS_RIGHT_BUTTON | EVENTS_WHEEL | EVENTS_KEY | EVENTS_CLOSE, nullptr);
        if (got == EVENTS_CLOSE) {
            break;
        }
        if (got == EVENTS_WHEEL) {
            const int lines = M_SCROLL < 0 ? 1 : -1;
            M_SCROLL = 0;
            if ((lines > 0 && s.First_Visible + s.Visible_Lines < s.Line_Count - 2) ||
                (lines < 0 && s.First_Visible > 0)) {
                s.First_Visible += lines;
                Move_Text_Box_Caret(0, lines, s);
                Redraw(s);
            }
        } else if (got == EVENTS_LEFT_BUTTON && M_LEFT) {
            if (M_XPOS < x1 || M_XPOS > x2 || M_YPOS < y1 || M_YPOS > y2) {
                editing = false;
            } else {
                Press(s);
                Redraw(s);
            }
        } else if (got == EVENTS_RIGHT_BUTTON && M_RIGHT) {
            Menue_Manager(Special_Character_Menu);
            Redraw(s);
        } else if (got == EVENTS_KEY) {
            const int key = getkey();
            Key(s, key);
            Redraw(s);
            Keep_Text_Box_Caret_Visible(s);
        }
        Draw_Text_Box_Gauges(s);
    }
    Draw_Caret_in(s, s.Background);
    s.First_Visible = 0;
    Clear_Selection(s);
    Draw_Text_Box(item, x1, y1, x2, y2);
    pxView(cx1, cy1, cx2, cy2);
    pxFlsh();
    Current_Text_Box = nullptr;
}
