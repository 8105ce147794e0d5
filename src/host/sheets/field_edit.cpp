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

namespace {

constexpr int Inset = 6;
constexpr int Printable_First = 32;
constexpr int Delete_Code = 127;
int Next_Capacity = 0;
bool Start_Empty = false;

struct EDIT
{
    int X = 0, Y = 0, Width = 0;
    std::string Text;
    std::size_t Caret = 0;
    std::size_t Limit = 0;
    std::size_t First = 0; ///< first character shown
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
    pxFgc(look::Text);
    pxBTxt(edit.X + Inset, edit.Y, x2 - Inset, y2, shown.c_str(), static_cast<int>(shown.size()),
           PLACE_LEFT | PLACE_MIDDLE);
    const int caret_x = edit.X + Inset + pxQTxX(shown.c_str(), static_cast<int>(edit.Caret - edit.First));
    Push_RFont();
    pxFgc(look::Text);
    pxRect(caret_x, edit.Y + 4, caret_x, y2 - 4);
    pxFlsh();
}

/// Applies one key; answers the key when it ends the edit, else 0.
int Apply_Key(EDIT& edit, int key)
{
    switch (key) {
    case KEY_ENTER:
    case KEY_TAB:
    case KEY_SHIFT_TAB:
    case KEY_ESCAPE:
    case KEY_UP:
    case KEY_DOWN:
        return key;
    case KEY_LEFT:
        edit.Caret = edit.Caret > 0 ? edit.Caret - 1 : 0;
        return 0;
    case KEY_RIGHT:
        edit.Caret = std::min(edit.Caret + 1, edit.Text.size());
        return 0;
    case KEY_HOME:
        edit.Caret = 0;
        return 0;
    case KEY_END:
        edit.Caret = edit.Text.size();
        return 0;
    case KEY_BACKSPACE:
        if (edit.Caret > 0) {
            edit.Text.erase(--edit.Caret, 1);
        }
        return 0;
    case KEY_DELETE:
        if (edit.Caret < edit.Text.size()) {
            edit.Text.erase(edit.Caret, 1);
        }
        return 0;
    default:
        break;
    }
    constexpr int Ctrl_V = 22;
    if (key == Ctrl_V) {
        char pasted[512];
        NVOGetClipboardText(pasted, sizeof pasted);
        for (const char* c = pasted; *c && edit.Text.size() < edit.Limit; ++c) {
            if (static_cast<unsigned char>(*c) >= Printable_First) {
                edit.Text.insert(edit.Caret++, 1, *c);
            }
        }
        return 0;
    }
    if (key >= Printable_First && key < KEY_SCAN && key != Delete_Code && edit.Text.size() < edit.Limit) {
        edit.Text.insert(edit.Caret++, 1, static_cast<char>(key));
    }
    return 0;
}

/// Runs the edit; answers the key that ended it, 0 for a click outside (which stays waiting
/// for the sheet).
int Run(EDIT& edit)
{
    if (Start_Empty) {
        edit.Text.clear();
        Start_Empty = false;
    }
    edit.Caret = edit.Text.size();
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
            Pop_RFont(FONT_FIXED);
            const int char_width = std::max(1, pxQTxX("0", 1));
            Push_RFont();
            const int column = std::max(0, (event.X - edit.X - Inset + char_width / 2) / char_width);
            edit.Caret = std::min(edit.First + static_cast<std::size_t>(column), edit.Text.size());
        } else if (event.Kind == INPUT_KEY) {
            if (const int end = Apply_Key(edit, event.Key)) {
                return end;
            }
        } else {
            continue;
        }
        Draw(edit);
    }
}

/// Reads a number as the user types it: blanks around it, a comma or a point as decimal
/// separator. False when the text is no number.
bool Read_Number(std::string text, double* value)
{
    std::replace(text.begin(), text.end(), ',', '.');
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return false;
    }
    const std::size_t last = text.find_last_not_of(' ');
    text = text.substr(first, last - first + 1);
    char* end = nullptr;
    errno = 0;
    const double number = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || errno == ERANGE) {
        return false;
    }
    *value = number;
    return true;
}

std::string Trimmed(const char* text)
{
    std::string trimmed = text;
    trimmed.erase(0, trimmed.find_first_not_of(' '));
    return trimmed;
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
    edit.Width = columns * Fixed_Char_Width + 2 * Inset;
    char text[128];
    std::snprintf(text, sizeof text, format ? format : "%g", *value);
    edit.Text = text;
    edit.Text.erase(0, edit.Text.find_first_not_of(' '));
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
                         edit.Text.c_str(), Trimmed(text).c_str());
        }
    }
    return LAST_SHEET_EDIT_KEY = key;
}

int Short_Edit_Text(int x, int y, char* buffer, int visible, int /*unused*/)
{
    const int capacity = Next_Capacity > 0 ? Next_Capacity : std::max(visible, 1);
    Next_Capacity = 0;
    if (!buffer) {
        return LAST_SHEET_EDIT_KEY = KEY_ESCAPE;
    }
    EDIT edit;
    edit.X = x;
    edit.Y = y;
    edit.Width = std::max(visible, 1) * Fixed_Char_Width + 2 * Inset;
    edit.Text = std::string(buffer, strnlen(buffer, static_cast<std::size_t>(capacity)));
    edit.Limit = static_cast<std::size_t>(capacity);
    const int key = Run(edit);
    if (key != KEY_ESCAPE) {
        std::memcpy(buffer, edit.Text.data(), edit.Text.size());
        buffer[edit.Text.size()] = '\0';
    }
    return LAST_SHEET_EDIT_KEY = key;
}

void Set_Short_Edit_Text_Scrollmode(int capacity)
{
    Next_Capacity = capacity;
}

void Replace_Next_Edit()
{
    Start_Empty = true;
}
