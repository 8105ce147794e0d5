#include "host/sheets/field_edit.h"

#include "host/sheets/message_box.h"

#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "host/screen/input.h"
#include "host/screen/screen.h"
#include "host/sheets/prop_sheet.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr int Inset = 6;
constexpr int Printable_First = 32;
constexpr int Delete_Code = 127;
/// Control keys as the keyboard sends them with Ctrl held.
constexpr int Ctrl_A = 1;
constexpr int Ctrl_C = 3;
constexpr int Ctrl_V = 22;
int Next_Capacity = 0;
int Next_Float_Width = 0;
bool Next_Opened_by_Key = false;
SHORT_EDIT_TYPING_FUNCTION Next_Typing = nullptr;
void* Next_Typing_Data = nullptr;

/// One text being edited. The characters between Anchor and Caret are selected; entering a
/// field selects all of it, so that the first key typed replaces the value shown.
struct EDIT
{
    int X = 0, Y = 0, Width = 0;
    std::string Text;
    std::size_t Caret = 0;
    std::size_t Anchor = 0;
    std::size_t Limit = 0;
    std::size_t First = 0; ///< first character shown
    SHORT_EDIT_TYPING_FUNCTION Typing = nullptr;
    void* Typing_Data = nullptr;

    std::size_t Selection_Start() const { return std::min(Anchor, Caret); }
    std::size_t Selection_End() const { return std::max(Anchor, Caret); }
    bool Has_Selection() const { return Anchor != Caret; }
    void Select_All()
    {
        Anchor = 0;
        Caret = Text.size();
    }
    void Place_Caret(std::size_t at) { Caret = Anchor = std::min(at, Text.size()); }
    void Erase_Selection()
    {
        const std::size_t start = Selection_Start();
        Text.erase(start, Selection_End() - start);
        Place_Caret(start);
    }
    /// Types one character over the selection; refused when the text is full.
    void Insert(char c)
    {
        if (Text.size() - (Selection_End() - Selection_Start()) >= Limit) {
            return;
        }
        Erase_Selection();
        Text.insert(Caret, 1, c);
        Place_Caret(Caret + 1);
    }
};

std::size_t Visible_Chars(const EDIT& edit)
{
    return static_cast<std::size_t>(std::max(1, (edit.Width - 2 * Inset) / Fixed_Char_Width));
}

void Draw(EDIT& edit)
{
    SCREEN_LOCK lock(Screen_Mutex());
    const std::size_t visible = Visible_Chars(edit);
    if (edit.Caret < edit.First) {
        edit.First = edit.Caret;
    } else if (edit.Caret > edit.First + visible) {
        edit.First = edit.Caret - visible;
    }
    const int x2 = edit.X + edit.Width - 1, y2 = edit.Y + Field_Height - 1;
    pxFgc(look::Accent);
    pxFrame(edit.X, edit.Y, x2, y2);
    pxFrame(edit.X + 1, edit.Y + 1, x2 - 1, y2 - 1);
    pxFgc(look::Field);
    pxRect(edit.X + 2, edit.Y + 2, x2 - 2, y2 - 2);
    const std::string shown = edit.Text.substr(edit.First, visible);
    Pop_RFont(FONT_FIXED);
    const auto x_of = [&](std::size_t index) {
        const std::size_t column = std::clamp(index, edit.First, edit.First + shown.size()) - edit.First;
        return edit.X + Inset + pxQTxX(shown.c_str(), static_cast<int>(column));
    };
    if (edit.Has_Selection()) {
        pxFgc(look::Accent_Light);
        pxRect(x_of(edit.Selection_Start()), edit.Y + 3, x_of(edit.Selection_End()), y2 - 3);
    }
    pxFgc(look::Text);
    pxBTxt(edit.X + Inset, edit.Y, x2 - Inset, y2, shown.c_str(), static_cast<int>(shown.size()),
           PLACE_LEFT | PLACE_MIDDLE);
    const int caret_x = x_of(edit.Caret);
    Push_RFont();
    pxFgc(look::Text);
    pxRect(caret_x, edit.Y + 4, caret_x, y2 - 4);
    pxFlsh();
}

/// A caret key: with Shift it stretches the selection, else it ends it.
void Move_Caret(EDIT& edit, std::size_t to, bool extend)
{
    edit.Caret = std::min(to, edit.Text.size());
    if (!extend) {
        edit.Anchor = edit.Caret;
    }
}

/// Applies one key; answers the key when it ends the edit, else 0.
int Apply_Key(EDIT& edit, int key, int modifiers)
{
    const bool shift = (modifiers & MODIFIER_SHIFT) != 0;
    switch (key) {
    case KEY_ENTER:
    case KEY_TAB:
    case KEY_SHIFT_TAB:
    case KEY_ESCAPE:
    case KEY_UP:
    case KEY_DOWN:
        return key;
    case KEY_LEFT:
        if (edit.Has_Selection() && !shift) {
            edit.Place_Caret(edit.Selection_Start());
        } else {
            Move_Caret(edit, edit.Caret > 0 ? edit.Caret - 1 : 0, shift);
        }
        return 0;
    case KEY_RIGHT:
        if (edit.Has_Selection() && !shift) {
            edit.Place_Caret(edit.Selection_End());
        } else {
            Move_Caret(edit, edit.Caret + 1, shift);
        }
        return 0;
    case KEY_HOME:
        Move_Caret(edit, 0, shift);
        return 0;
    case KEY_END:
        Move_Caret(edit, edit.Text.size(), shift);
        return 0;
    case KEY_BACKSPACE:
        if (edit.Has_Selection()) {
            edit.Erase_Selection();
        } else if (edit.Caret > 0) {
            edit.Text.erase(edit.Caret - 1, 1);
            edit.Place_Caret(edit.Caret - 1);
        }
        return 0;
    case KEY_DELETE:
        if (edit.Has_Selection()) {
            edit.Erase_Selection();
        } else if (edit.Caret < edit.Text.size()) {
            edit.Text.erase(edit.Caret, 1);
        }
        return 0;
    case Ctrl_A:
        edit.Select_All();
        return 0;
    case Ctrl_C:
        if (edit.Has_Selection()) {
            const std::size_t start = edit.Selection_Start();
            NVOSetClipboardText(edit.Text.substr(start, edit.Selection_End() - start).c_str());
        }
        return 0;
    case Ctrl_V: {
        char pasted[512];
        NVOGetClipboardText(pasted, sizeof pasted);
        for (const char* c = pasted; *c; ++c) {
            if (static_cast<unsigned char>(*c) >= Printable_First) {
                edit.Insert(*c);
            }
        }
        return 0;
    }
    default:
        break;
    }
    if (key >= Printable_First && key < KEY_SCAN && key != Delete_Code) {
        edit.Insert(static_cast<char>(key));
    }
    return 0;
}

/// The character index under a click at screen column x.
std::size_t Index_at(const EDIT& edit, int x)
{
    Pop_RFont(FONT_FIXED);
    const int char_width = std::max(1, pxQTxX("0", 1));
    Push_RFont();
    const int column = std::max(0, (x - edit.X - Inset + char_width / 2) / char_width);
    return edit.First + static_cast<std::size_t>(column);
}

/// Runs the edit; answers the key that ended it, 0 for a click outside (which stays waiting
/// for the sheet). The edit starts with all of the text selected; an edit opened by a key keeps
/// it so through the first click (Keep_Selection_through_First_Click).
int Run(EDIT& edit)
{
    edit.Select_All();
    bool untouched = std::exchange(Next_Opened_by_Key, false);
    Draw(edit);
    for (;;) {
        INPUT_EVENT event;
        Wait_Input_Event(&event, -1);
        if (event.Kind == INPUT_SCRIPT_END) {
            return KEY_ESCAPE;
        }
        if (event.Kind == INPUT_BUTTON_DOWN) {
            const bool inside = event.X >= edit.X && event.X < edit.X + edit.Width && event.Y >= edit.Y &&
                                event.Y < edit.Y + Field_Height;
            if (!inside) {
                Unget_Input_Event(event);
                return 0;
            }
            if (event.Clicks >= 2 || untouched) {
                edit.Select_All();
            } else {
                edit.Place_Caret(Index_at(edit, event.X));
            }
            untouched = false;
        } else if (event.Kind == INPUT_KEY) {
            untouched = false;
            const std::string before = edit.Text;
            if (const int end = Apply_Key(edit, event.Key, event.Modifiers)) {
                return end;
            }
            if (edit.Typing != nullptr && edit.Text != before) {
                edit.Typing(edit.Text.c_str(), edit.Typing_Data);
            }
        } else {
            continue;
        }
        Draw(edit);
    }
}

/// The text without the blanks around it: fixed-width buffers are padded with blanks, which
/// are no part of what the user reads or edits.
std::string Without_Padding(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

/// Reads a number as the user types it: blanks around it, a comma or a point as decimal
/// separator. False when the text is no number.
bool Read_Number(std::string text, double* value)
{
    std::replace(text.begin(), text.end(), ',', '.');
    text = Without_Padding(text);
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    const double number = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || errno == ERANGE) {
        return false;
    }
    *value = number;
    return true;
}

int Format_Width(const char* format)
{
    // The field width of a printf format such as "%8.2f"; 10 when it names none.
    constexpr int Default_Width = 10;
    const char* percent = format ? std::strchr(format, '%') : nullptr;
    if (!percent) {
        return Default_Width;
    }
    const int width = std::atoi(percent + 1);
    return width > 0 ? width : Default_Width;
}

} // namespace

int Short_Edit_Float(int x, int y, const char* format, double* value)
{
    if (!value) {
        return LAST_SHEET_EDIT_KEY = KEY_ESCAPE;
    }
    EDIT edit;
    edit.X = x;
    edit.Y = y;
    constexpr int Room = 2;
    const int columns = Format_Width(format) + Room;
    // At least two characters show, however narrow the field.
    constexpr int Least_Columns = 2;
    const int asked = std::exchange(Next_Float_Width, 0);
    edit.Width = asked > 0 ? std::max(asked, Least_Columns * Fixed_Char_Width + 2 * Inset)
                           : columns * Fixed_Char_Width + 2 * Inset;
    char text[128];
    std::snprintf(text, sizeof text, format ? format : "%g", *value);
    edit.Text = Without_Padding(text);
    constexpr std::size_t Number_Limit = 40;
    edit.Limit = Number_Limit;
    const int key = Run(edit);
    double number = 0;
    if (key != KEY_ESCAPE) {
        if (Read_Number(edit.Text, &number)) {
            *value = number;
        } else {
            // Say why the value stays, so that a typing slip is not taken for an accepted input.
            PrintMessage("Die Eingabe \"%s\" ist keine Zahl.\nDer bisherige Wert %s bleibt erhalten.",
                         edit.Text.c_str(), Without_Padding(text).c_str());
        }
    }
    return LAST_SHEET_EDIT_KEY = key;
}

int Short_Edit_Text(int x, int y, char* buffer, int visible, int /*unused*/)
{
    const int capacity = Next_Capacity > 0 ? Next_Capacity : std::max(visible, 1);
    Next_Capacity = 0;
    if (!buffer) {
        Next_Typing = nullptr;
        Next_Typing_Data = nullptr;
        return LAST_SHEET_EDIT_KEY = KEY_ESCAPE;
    }
    EDIT edit;
    edit.X = x;
    edit.Y = y;
    edit.Width = std::max(visible, 1) * Fixed_Char_Width + 2 * Inset;
    const std::size_t length = strnlen(buffer, static_cast<std::size_t>(capacity));
    edit.Text = Without_Padding(std::string_view(buffer, length));
    edit.Limit = static_cast<std::size_t>(capacity);
    edit.Typing = std::exchange(Next_Typing, nullptr);
    edit.Typing_Data = std::exchange(Next_Typing_Data, nullptr);
    const int key = Run(edit);
    if (key != KEY_ESCAPE) {
        // A buffer padded to its width stays padded, so that the next field over it offers
        // the same room.
        const bool padded = length > 0 && buffer[length - 1] == ' ';
        const std::size_t written = padded ? std::max(length, edit.Text.size()) : edit.Text.size();
        std::memcpy(buffer, edit.Text.data(), edit.Text.size());
        std::memset(buffer + edit.Text.size(), ' ', written - edit.Text.size());
        buffer[written] = '\0';
    }
    return LAST_SHEET_EDIT_KEY = key;
}

void Keep_Selection_through_First_Click()
{
    Next_Opened_by_Key = true;
}

void Set_Short_Edit_Float_Width(int pixels)
{
    Next_Float_Width = pixels;
}

void Set_Short_Edit_Text_Scrollmode(int capacity)
{
    Next_Capacity = capacity;
}

void Set_Short_Edit_Text_Typing(SHORT_EDIT_TYPING_FUNCTION function, void* user_data)
{
    Next_Typing = function;
    Next_Typing_Data = user_data;
}
