/*
 * Shows pop-up lists and menus and waits until the user picks a row or closes them. The entry
 * points fill a POPUP and hand it to one event loop, which places it, saves the screen beneath,
 * redraws it before each event and restores the screen at the end. Menus open submenus by calling
 * themselves, passing the position through the global mouse coordinates. A callback runs only
 * after its popup has been removed from the screen.
 */
#include "host/sheets/menus.h"

#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "host/screen/input.h"
#include "host/screen/screen.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int Row_Height = 22;
constexpr int Inset = 8;
constexpr int Submenu_Mark_Room = 18;

// Texts, Enabled and Has_Submenu run in parallel and must have the same length. Current is an
// index into the whole list, not into the rows shown, and -1 means that nothing is highlighted.
struct POPUP
{
    int X = 0, Y = 0, Width = 0;
    std::vector<std::string> Texts;
    std::vector<bool> Enabled;
    std::vector<bool> Has_Submenu;
    int Rows = 0;  ///< rows shown
    int First = 0; ///< first row shown
    int Current = -1;
};

// The 2 px are the frame's lines above and below the rows: 3 rows take 68 px.
int Height(const POPUP& popup)
{
    return popup.Rows * Row_Height + 2;
}

/// Places the popup on the screen: below (x, y) when it fits, else above.
void Place(POPUP& popup)
{
    // Opening upwards leaves one row height free, so the line it was opened from stays visible.
    // With a screen 720 px high, 3 rows at y = 700 would reach 768 and move to 700 - 68 - 22 =
    // 610.
    if (popup.Y + Height(popup) > NPIXEL_Y) {
        popup.Y = std::max(0, popup.Y - Height(popup) - Row_Height);
    }
    // The inner max keeps the upper bound from falling below 0 for a popup wider than the screen,
    // which std::clamp does not allow.
    popup.X = std::clamp(popup.X, 0, std::max(0, NPIXEL_X - popup.Width));
}

// Takes the screen lock although Run already holds it, so the mutex must let one thread lock it
// repeatedly.
void Draw(const POPUP& popup)
{
    SCREEN_LOCK lock(Screen_Mutex());
    const int x2 = popup.X + popup.Width - 1, y2 = popup.Y + Height(popup) - 1;
    pxFgc(look::Field);
    pxRect(popup.X, popup.Y, x2, y2);
    pxFgc(look::Border);
    pxFrame(popup.X, popup.Y, x2, y2);
    for (int row = 0; row < popup.Rows; ++row) {
        const int index = popup.First + row;
        if (index >= static_cast<int>(popup.Texts.size())) {
            break;
        }
        const int top = popup.Y + 1 + row * Row_Height;
        // A disabled row can be the current one, as the mouse may rest on it, but it is not
        // highlighted.
        if (index == popup.Current && popup.Enabled[static_cast<std::size_t>(index)]) {
            pxFgc(look::Accent_Light);
            pxRect(popup.X + 1, top, x2 - 1, top + Row_Height - 1);
        }
        const std::string& text = popup.Texts[static_cast<std::size_t>(index)];
        Pop_RFont(FONT_BASE);
        pxFgc(popup.Enabled[static_cast<std::size_t>(index)] ? look::Text : look::Text_Inactive);
        pxBTxt(popup.X + Inset, top, x2 - Inset, top + Row_Height - 1, text.c_str(), static_cast<int>(text.size()),
               PLACE_LEFT | PLACE_MIDDLE);
        Push_RFont();
        if (popup.Has_Submenu[static_cast<std::size_t>(index)]) {
            const int cx = x2 - Submenu_Mark_Room / 2, cy = top + Row_Height / 2;
            pxTri(cx - 2, cy - 4, cx - 2, cy + 4, cx + 3, cy);
        }
    }
    if (static_cast<int>(popup.Texts.size()) > popup.Rows) {
        // A thin bar shows where the rows shown lie in the list.
        const int track = Height(popup) - 4;
        const int count = static_cast<int>(popup.Texts.size());
        // With 20 texts, 10 rows and First at 5, the track is 218 px, the bar starts 54 px down
        // and is 109 px long. Long lists keep a bar of at least 8 px.
        const int top = popup.Y + 2 + track * popup.First / count;
        const int length = std::max(8, track * popup.Rows / count);
        pxFgc(look::Border);
        pxRect(x2 - 4, top, x2 - 2, top + length - 1);
    }
    pxFlsh();
}

// Turns a screen position into an index into the whole list, or -1 outside the rows. With Y = 100
// and First = 3, y = 145 gives 3 + 44 / 22 = 5.
int Row_At(const POPUP& popup, int x, int y)
{
    // The upper edge has to be tested before the division, which rounds towards zero and would
    // count a point just above the popup as the first row.
    if (x < popup.X || x >= popup.X + popup.Width || y < popup.Y + 1 || y >= popup.Y + 1 + popup.Rows * Row_Height) {
        return -1;
    }
    const int index = popup.First + (y - popup.Y - 1) / Row_Height;
    return index < static_cast<int>(popup.Texts.size()) ? index : -1;
}

// Scrolls only as far as needed to bring the row into view. With 10 rows from 0, index 12 moves
// First to 3, so rows 3 to 12 show.
void Show_Row(POPUP& popup, int index)
{
    popup.Current = index;
    if (index < popup.First) {
        popup.First = index;
    } else if (index >= popup.First + popup.Rows) {
        popup.First = index - popup.Rows + 1;
    }
}

void Step(POPUP& popup, int direction)
{
    // To the next enabled entry in that direction; at the end of the list it stays.
    const int count = static_cast<int>(popup.Texts.size());
    // With nothing highlighted, Down starts at the first entry and Up at the last.
    const int start = popup.Current >= 0 ? popup.Current + direction : (direction > 0 ? 0 : count - 1);
    for (int index = start; index >= 0 && index < count; index += direction) {
        if (popup.Enabled[static_cast<std::size_t>(index)]) {
            Show_Row(popup, index);
            return;
        }
    }
}

/// Runs a popup; answers the chosen row or -1.
int Run(POPUP& popup)
{
    if (popup.Texts.empty()) {
        return -1;
    }
    // Placing comes first, since the rectangle saved below must be the one that is drawn over.
    Place(popup);
    SCREEN_LOCK lock(Screen_Mutex());
    const int saved = Save_Screen_Rectangle(popup.X, popup.Y, popup.X + popup.Width - 1, popup.Y + Height(popup) - 1);
    // Scrolls a preselected entry into view before the first drawing.
    if (popup.Current >= 0) {
        Show_Row(popup, popup.Current);
    }
    int chosen = -1;
    bool pressed_inside = false;
    for (bool open = true; open;) {
        Draw(popup);
        INPUT_EVENT event;
        Wait_Input_Event(&event, -1);
        const int row = Row_At(popup, event.X, event.Y);
        switch (event.Kind) {
        case INPUT_MOUSE_MOVE:
            // Leaving the rows keeps the last highlight, so Enter can still choose it.
            if (row >= 0) {
                popup.Current = row;
            }
            break;
        case INPUT_BUTTON_DOWN:
            // A press outside closes the popup without a choice; a press on a row only waits for
            // the release.
            pressed_inside = row >= 0;
            open = pressed_inside;
            break;
        case INPUT_BUTTON_UP:
            // The release makes the choice, whether or not the press was inside, so dragging from
            // the opening press onto a row works too. On a disabled row the popup stays open.
            if (row >= 0 && popup.Enabled[static_cast<std::size_t>(row)]) {
                chosen = row;
                open = false;
            } else if (!pressed_inside && row < 0) {
                // The release of the press that opened the popup: keep it open.
            }
            break;
        case INPUT_WHEEL: {
            const int last = std::max(0, static_cast<int>(popup.Texts.size()) - popup.Rows);
            // Only the window moves, not the highlight, which may scroll out of sight; the next
            // arrow key brings its row back into view. `last` keeps the final page full.
            popup.First = std::clamp(popup.First - event.Wheel, 0, last);
            M_SCROLL = 0;
            break;
        }
        case INPUT_KEY:
            if (event.Key == KEY_DOWN || event.Key == KEY_UP) {
                Step(popup, event.Key == KEY_DOWN ? 1 : -1);
            } else if (event.Key == KEY_ENTER) {
                // A disabled entry cannot be chosen, by key as little as by mouse.
                if (popup.Current >= 0 && popup.Enabled[static_cast<std::size_t>(popup.Current)]) {
                    chosen = popup.Current;
                    open = false;
                }
            } else {
                // Any other key, Esc among them, closes the popup without a choice.
                open = false;
            }
            break;
        case INPUT_SCRIPT_END:
            open = false;
            break;
        default:
            break;
        }
    }
    // Done before returning, so that a callback or submenu starts on the restored screen.
    Restore_Screen_Rectangle(saved);
    pxFlsh();
    return chosen;
}

} // namespace

// A null list or a count of 0 answers -1 without opening anything, and a null entry becomes an
// empty row. An index in `current` outside the list means no highlight.
int Run_Choice_Popup(int x, int y, int width, const char* const* entries, int count, int current, int rows)
{
    POPUP popup;
    popup.X = x;
    popup.Y = y;
    int widest = 0;
    for (int i = 0; entries && i < count; ++i) {
        popup.Texts.emplace_back(entries[i] ? entries[i] : "");
        widest = std::max(widest, Text_Width_in_Font(popup.Texts.back(), FONT_BASE));
    }
    // `width` is a minimum; the popup grows until the longest text fits with its insets.
    popup.Width = std::max(width, widest + 2 * Inset);
    popup.Enabled.assign(popup.Texts.size(), true);
    popup.Has_Submenu.assign(popup.Texts.size(), false);
    // 13 texts with `rows` 8 show 8 rows, and 3 texts show 3. A `rows` below 1 counts as 1.
    popup.Rows = std::clamp(static_cast<int>(popup.Texts.size()), 1, std::max(rows, 1));
    popup.Current = current >= 0 && current < count ? current : -1;
    return Run(popup);
}

// The answer refers to this menu even if the choice was made in a submenu.
int Menue_Manager(const MENU_ENTRY* menu)
{
    if (!menu) {
        return -1;
    }
    POPUP popup;
    popup.X = M_XPOS;
    popup.Y = M_YPOS;
    int widest = 0;
    std::vector<const MENU_ENTRY*> entries;
    for (const MENU_ENTRY* entry = menu; entry->Text; ++entry) {
        entries.push_back(entry);
        popup.Texts.emplace_back(entry->Text);
        popup.Enabled.push_back(entry->Enabled != 0);
        popup.Has_Submenu.push_back(entry->Submenu != nullptr);
        widest = std::max(widest, Text_Width_in_Font(entry->Text, FONT_BASE));
    }
    popup.Width = widest + 2 * Inset + Submenu_Mark_Room;
    // All rows are shown, so First stays 0 and the submenu's position can be computed from the
    // chosen index alone.
    popup.Rows = static_cast<int>(entries.size());
    const int chosen = Run(popup);
    if (chosen < 0) {
        return -1;
    }
    const MENU_ENTRY& entry = *entries[static_cast<std::size_t>(chosen)];
    if (entry.Submenu) {
        // Run may have moved the popup to fit the screen, so its final position is used here. The
        // submenu overlaps it by 4 px: X = 100 and width 150 give 246, and row 2 at Y = 50 gives
        // 94.
        M_XPOS = popup.X + popup.Width - 4;
        M_YPOS = popup.Y + chosen * Row_Height;
        // Closing the submenu without a choice closes the whole chain, as each level passes the -1
        // on.
        if (Menue_Manager(entry.Submenu) < 0) {
            return -1;
        }
    } else if (entry.Callback) {
        entry.Callback();
    }
    return chosen;
}

int Get_UserSelected_SpecialCharacter()
{
    // The characters of structural texts that keyboards lack, and a line break for one-line fields.
    static const char* const Characters[] = {
        "°", "²", "³", "µ", "±", "×", "·", "Ø", "§", "½", "¼", "¾", "Zeilenumbruch"};
    // Each code belongs to the text at the same position above, so both arrays must be changed
    // together; the assertion checks only that their lengths agree.
    static const unsigned char Codes[] = {0xF8, 0xFD, 0xFC, 0xE6, 0xF1, 0x9E, 0xFA, 0x9D, 0xF5, 0xAB, 0xAC, 0xF3, 13};
    static_assert(sizeof Characters / sizeof Characters[0] == sizeof Codes);
    constexpr int Count = static_cast<int>(sizeof Codes);
    const int chosen = Run_Choice_Popup(M_XPOS, M_YPOS, 0, Characters, Count, -1, Count);
    // None of the codes is 0, so 0 is free to mean that the list was closed.
    return chosen < 0 ? 0 : Codes[chosen];
}
