// Clicks and short keys in a view area: switches, links, hot spots, bitmap buttons, fields
// and drop-down lists, with the walk from one edited field to the next.

#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "host/screen/input.h"
#include "host/screen/pictures.h"
#include "host/screen/screen.h"
#include "host/sheets/field_edit.h"
#include "host/sheets/prop_sheet.h"
#include "host/sheets/scrollable_area.h"
#include "ui/toolkit/note_box.h"
#include "ui/toolkit/text_box.h"
#include "ui/toolkit/view_area.h"
#include "ui/toolkit/view_area_internal.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

struct COMMENT_BOX
{
    int Saved = 0;
    bool Shown = false;
} Comment_Box;
/// An item comment keeps 8 px clear of the screen edge.
constexpr int Comment_Screen_Margin = 8;

bool Virtual_Press = false;

/// Where a walk goes on from a stop.
enum class WALK_STEP : int
{
    Forward,
    Backward,
    Stay,
    End
};

/// A key that a user types into a field: Tab, Shift+Tab, Enter and the characters.
bool Typed_without_Field(int key)
{
    return key == KEY_TAB || key == KEY_SHIFT_TAB || key == KEY_ENTER || (key >= KEY_SPACE && key < KEY_SCAN);
}

/// Waits until the left button is up (a test's script that ends counts as released).
void Wait_for_Release()
{
    if (Virtual_Press) {
        Virtual_Press = false;
        M_LEFT = 0;
    }
    while (M_LEFT) {
        INPUT_EVENT event;
        Wait_Input_Event(&event, -1);
        if (event.Kind == INPUT_SCRIPT_END) {
            M_LEFT = 0;
        }
    }
}

VIEW_ORIGIN Origin_of(int area_index)
{
    VIEW_ORIGIN origin;
    View_Area_Screen_Origin(area_index, &origin.X, &origin.Y);
    Inquire_View_Area_Scroll(area_index, &origin.Scroll_X, &origin.Scroll_Y);
    return origin;
}

} // namespace

int Field_Width(const VIEW_AREA_ITEM& item)
{
    switch (item.Kind) {
    case VIEW_FLOAT_FIELD:
        return View_Text_Width(Field_Shown_Text(item), item.Font);
    case VIEW_TEXT_FIELD:
        return item.Y2 * (View_Text_Width("X", item.Font) + 1);
    case VIEW_CHOICE_LIST:
        return item.Number_A + 18;
    case VIEW_CHECK_BOX:
    case VIEW_RADIO_BUTTON:
        return View_Text_Width(item.Text, item.Font);
    default:
        return item.X2 + 20;
    }
}

namespace {

bool Inside(int x, int y, int x1, int y1, int x2, int y2)
{
    return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

/// Whether the mouse hits the item, in screen coordinates.
bool Hit(const SCROLLABLE_VIEW_AREA& area, const VIEW_AREA_ITEM& item, const VIEW_ORIGIN& o, int mx, int my)
{
    const int X = o.Screen_X(item.X1), Y = o.Screen_Y(item.Y1);
    switch (item.Kind) {
    case VIEW_CHECK_BOX:
    case VIEW_RADIO_BUTTON: {
        const int right = item.Text.empty() ? X - 9 : X + View_Text_Width(item.Text, item.Font);
        return Item_Active(item) && Inside(mx, my, X - 20, Y - 10, right, Y + 2);
    }
    case VIEW_LINK_TEXT:
        return Inside(mx, my, X - 2, Y - 9, X + View_Text_Width(item.Text, item.Font) + 2, Y + 2);
    case VIEW_HOT_SPOT:
        return Inside(mx, my, X, Y, o.Screen_X(item.X2), o.Screen_Y(item.Y2));
    case VIEW_BITMAP_BUTTON:
    case VIEW_TEXT_BOX:
        return Item_Active(item) && Inside(mx, my, X, Y, o.Screen_X(item.X2), o.Screen_Y(item.Y2));
    case VIEW_FLOAT_FIELD:
    case VIEW_TEXT_FIELD:
    case VIEW_CHOICE_LIST: {
        // Only a field wholly inside the area takes a click.
        const bool inside = item.Y1 - o.Scroll_Y >= 12 && Y + 2 < o.Y + (area.Y2 - area.Y1);
        return Item_Active(item) && inside && Inside(mx, my, X - 6, Y - 13, X + Field_Width(item) + 6, Y + 5);
    }
    case VIEW_PICTURE_CHOICE:
        return Item_Active(item) && Inside(mx, my, X, Y, X + item.X2 + 20, Y + item.Y2 + 5);
    default:
        return false;
    }
}

void Redraw(SCROLLABLE_VIEW_AREA& area, int area_index)
{
    if (area.Active == 1) {
        Redraw_Scrollable_Area_PS(area.Handle);
        (void)area_index;
    }
}

/// The field's callback on a typed value. A value that it refuses to nothing (a negative length or thickness set to
/// 0) gives way to the value before the edit, when that one was something and passes the callback as it is: a slip
/// of the keys does not wipe out a good value. Every other correction of the callback (a value held at its limit, a
/// rotation taken within one turn) stands.
void Apply_Field_Callback(VIEW_AREA_ITEM& item, double before)
{
    if (item.Change == nullptr || item.Number == nullptr) {
        return;
    }
    const std::intptr_t field = reinterpret_cast<std::intptr_t>(item.Number);
    const double typed = *item.Number;
    item.Change(field);
    if (*item.Number == typed || *item.Number != 0.0 || before == 0.0) {
        return;
    }
    *item.Number = before;
    item.Change(field);
    if (*item.Number != before) {
        *item.Number = 0.0;
    }
}

/// A typed value that the field's callback changed is said beside the field at once, with the value the field then
/// holds (kept from before, or set). A note goes when its field takes a typed value without one, and stays while
/// other fields change.
void Say_Field_Correction(const VIEW_AREA_ITEM& item, double before, double typed)
{
    if (item.Number == nullptr) {
        return;
    }
    if (*item.Number != typed) {
        const auto shown = [&](double value) {
            const std::string text = Format_Field_Value(item.Text, value);
            const std::size_t first = text.find_first_not_of(' ');
            return first == std::string::npos ? text : text.substr(first);
        };
        const std::string text = shown(typed) +
                                 (*item.Number == before ? " nicht zulässig, bleibt: " : " nicht zulässig, gesetzt: ") +
                                 shown(*item.Number);
        Note_Field_Correction(item.Number, text);
    } else if (typed != before) {
        Note_Field_Correction(item.Number, "");
    }
}

/// How a field's edit was opened: by a click into it, or by Enter or Tab from the field before.
enum class OPENED_BY
{
    Click,
    Key
};

/// A text field being edited whose caller follows the typing.
struct TYPED_TEXT
{
    VIEW_AREA_ITEM* item;
    bool* typed;
};

/// The text typed so far into the field's buffer (within its capacity), then to the caller.
void Follow_Typing(const char* text, void* user_data)
{
    const TYPED_TEXT& typing = *static_cast<TYPED_TEXT*>(user_data);
    VIEW_AREA_ITEM& item = *typing.item;
    std::strncpy(item.Buffer, text, static_cast<std::size_t>(item.Number_A));
    item.Buffer[item.Number_A] = '\0';
    *typing.typed = true;
    item.Typing(item.Buffer, item.User_Data);
}

/// A check box turns over, a radio button is selected; the change callback hears the new value.
void Switch(VIEW_AREA_ITEM& item)
{
    if (item.Value == nullptr) {
        return;
    }
    *item.Value = item.Kind == VIEW_CHECK_BOX ? (*item.Value ? 0 : 1) : item.Number_A;
    if (item.Change) {
        item.Change(*item.Value);
    }
}

/// Edits one field, or holds a switch or list that a key reached; answers the key that ended it (Tab, Shift+Tab
/// and Enter go on), 1 or 0 for the popups, Hold_Toggles for a switch set by Space.
int Edit_Field(int area_index, SCROLLABLE_VIEW_AREA& area, VIEW_AREA_ITEM& item, OPENED_BY opened)
{
    const VIEW_ORIGIN o = Origin_of(area_index);
    const int X = o.Screen_X(item.X1), Y = o.Screen_Y(item.Y1);
    int answer = 0;
    bool popup = false; // a popup puts the pointer back itself
    if (opened == OPENED_BY::Key && (item.Kind == VIEW_FLOAT_FIELD || item.Kind == VIEW_TEXT_FIELD)) {
        // A click into the field that a key opened replaces its value, as a click into a closed field does.
        Keep_Selection_through_First_Click();
    }
    switch (item.Kind) {
    case VIEW_FLOAT_FIELD: {
        const double before = item.Number ? *item.Number : 0.0;
        // The edit box lies on the field's frame (8 px left and right of its text), so that it hides no unit or
        // text beside the field; a longer number scrolls within it.
        constexpr int Frame_Margin = 8;
        Set_Short_Edit_Float_Width(Even_Up(Field_Width(item)) + 2 * Frame_Margin);
        answer = Short_Edit_Float(X - Frame_Margin, Y - 14, item.Text.c_str(), item.Number);
        const double typed = item.Number ? *item.Number : 0.0;
        Apply_Field_Callback(item, before);
        Say_Field_Correction(item, before, typed);
        break;
    }
    case VIEW_TEXT_FIELD: {
        const int capacity = item.Number_A;
        std::vector<char> copy(static_cast<std::size_t>(std::max(capacity, item.Y2)) + 1, '\0');
        std::strncpy(copy.data(), item.Buffer, copy.size() - 1);
        if (item.Y2 < capacity) {
            Set_Short_Edit_Text_Scrollmode(capacity);
        }
        bool typed = false;
        TYPED_TEXT typing{&item, &typed};
        if (item.Typing) {
            Set_Short_Edit_Text_Typing(Follow_Typing, &typing);
        }
        answer = Short_Edit_Text(X - 8, Y - 14, copy.data(), item.Y2, 0);
        std::strncpy(item.Buffer, copy.data(), static_cast<std::size_t>(capacity));
        item.Buffer[capacity] = '\0';
        if (typed && answer == KEY_ESCAPE) {
            item.Typing(item.Buffer, item.User_Data); // Esc left the buffer as it was: the list follows it back
        }
        break;
    }
    case VIEW_CHOICE_LIST:
    case VIEW_PICTURE_CHOICE:
        // A list that the walk reached stays closed until a key opens it: Tab passes it on.
        if (opened == OPENED_BY::Key) {
            answer = Hold_Focus(area, item, o);
            Redraw(area, area_index);
            if (answer != Hold_Opens_List) {
                break;
            }
        }
        popup = true;
        answer = item.Kind == VIEW_CHOICE_LIST ? Run_Choice_Popup(X, Y, item)
                                               : Run_Picture_Popup(o.Y, o.Y + (area.Y2 - area.Y1), X, Y, item);
        if (item.Change) {
            item.Change(*item.Value);
        }
        break;
    case VIEW_CHECK_BOX:
    case VIEW_RADIO_BUTTON:
        answer = Hold_Focus(area, item, o);
        if (answer == Hold_Toggles) {
            Switch(item);
        }
        Redraw(area, area_index);
        break;
    default:
        break;
    }
    // An edit or hold that a click elsewhere ended leaves the pointer where the user clicked: that click is answered
    // next.
    const bool ended_by_click = answer == 0 && !popup;
    if (!ended_by_click) {
        Init_Mouse_Position(X, Y - 8);
    }
    return answer;
}

/// Scrolls the area so that a field lies wholly in view.
void Scroll_Field_into_View(int area_index, SCROLLABLE_VIEW_AREA& area, const VIEW_AREA_ITEM& item)
{
    VIEW_ORIGIN o = Origin_of(area_index);
    int sx = o.Scroll_X, sy = o.Scroll_Y;
    const int bottom = o.Y + (area.Y2 - area.Y1), right = o.X + (area.X2 - area.X1);
    const int w = Field_Width(item);
    if (item.Y1 - sy < 13) {
        sy = item.Y1 - 13;
    }
    if (o.Y + item.Y1 - sy >= bottom - 4) {
        sy = item.Y1 - (bottom - 5 - o.Y);
    }
    if (item.X1 - sx < 9) {
        sx = item.X1 - 9;
    }
    if (o.X + item.X1 - sx + w + 5 >= right) {
        sx = item.X1 + w - (right - 6 - o.X);
    }
    sx = std::max(sx, 0);
    sy = std::max(sy, 0);
    if (sx != o.Scroll_X || sy != o.Scroll_Y) {
        area.Scroll_X = sx;
        area.Scroll_Y = sy;
        Refresh_View_Area(area_index);
    }
}

/// How the walk goes on after the key that ended an edit: Enter, Tab and a taken popup entry (1) to the next stop,
/// Shift+Tab to the one before, a switch set by Space stays. Esc cancels, a click elsewhere (0) and Up or Down (which
/// the table editor turns into a move to the neighbouring row) end the walk.
WALK_STEP Step_after(int key)
{
    switch (key) {
    case KEY_ENTER:
    case KEY_TAB:
    case 1:
        return WALK_STEP::Forward;
    case KEY_SHIFT_TAB:
        return WALK_STEP::Backward;
    case Hold_Toggles:
        return WALK_STEP::Stay;
    default:
        return WALK_STEP::End;
    }
}

/// The variable a field edits: the field's name across a rebuild of its page.
const void* Field_Variable(const VIEW_AREA_ITEM& item)
{
    switch (item.Kind) {
    case VIEW_FLOAT_FIELD:
        return item.Number;
    case VIEW_TEXT_FIELD:
        return item.Buffer;
    default:
        return item.Value;
    }
}

/// What a field holds, to tell whether its edit changed it.
struct FIELD_CONTENT
{
    double Number = 0.0;
    std::string Text;
    int Value = 0;
    bool operator==(const FIELD_CONTENT& other) const
    {
        // A NaN that stays a NaN is no change.
        const bool same_number = Number == other.Number || (std::isnan(Number) && std::isnan(other.Number));
        return same_number && Text == other.Text && Value == other.Value;
    }
};

FIELD_CONTENT Content_of(const VIEW_AREA_ITEM& item)
{
    FIELD_CONTENT content;
    if (item.Kind == VIEW_FLOAT_FIELD && item.Number) {
        content.Number = *item.Number;
    } else if (item.Kind == VIEW_TEXT_FIELD && item.Buffer) {
        content.Text = item.Buffer;
    } else if (item.Value) {
        content.Value = *item.Value;
    }
    return content;
}

/// A radio button's own value tells it from the others of its group, which share the variable.
int Own_Value(const VIEW_AREA_ITEM& item)
{
    return item.Kind == VIEW_RADIO_BUTTON ? item.Number_A : 0;
}

bool Is_Stop_of(const VIEW_AREA_ITEM& item, const void* variable, int own_value)
{
    return Is_Walk_Stop(item) && Field_Variable(item) == variable && Own_Value(item) == own_value;
}

void Remember_Stop(SCROLLABLE_VIEW_AREA& area, const VIEW_AREA_ITEM& item)
{
    area.Walk_Last_Stop = Field_Variable(item);
    area.Walk_Last_Value = Own_Value(item);
}

/// The place of a stop in the walk's order, -1 when the area has no such stop.
int Place_in_Walk(SCROLLABLE_VIEW_AREA& area, const void* variable, int own_value)
{
    const std::vector<ITEM_ITERATOR> order = Walk_Order(area);
    const auto at = std::find_if(order.begin(), order.end(),
                                 [&](ITEM_ITERATOR it) { return Is_Stop_of(*it, variable, own_value); });
    return at == order.end() ? -1 : static_cast<int>(at - order.begin());
}

/// Edits a field; answers where the walk goes on from it. In an area whose walk stops at a change, a changed value
/// ends it here and leaves the field's name for Continue_Field_Walk, so that the page shows what the value implies
/// (more bolt rows, a centroid moved) before the next field opens.
WALK_STEP Edit_and_Step(int area_index, SCROLLABLE_VIEW_AREA& area, VIEW_AREA_ITEM& item, OPENED_BY opened)
{
    const FIELD_CONTENT before = Content_of(item);
    Remember_Stop(area, item);
    const WALK_STEP step = Step_after(Edit_Field(area_index, area, item, opened));
    if (step != WALK_STEP::End && area.Walk_Stops_at_Change && !(Content_of(item) == before)) {
        area.Walk_Resumes_After = Field_Variable(item);
        area.Walk_Resumes_Value = Own_Value(item);
        area.Walk_Resumes_Index = Place_in_Walk(area, area.Walk_Resumes_After, area.Walk_Resumes_Value);
        area.Walk_Resume_Step = static_cast<int>(step);
        return WALK_STEP::End;
    }
    return step;
}

/// The position in the walk's order that a step from `index` reaches: the next active stop in its direction (a stay
/// keeps an active stop), wrapping at either end; -1 when no stop is active. An index of -1 stands before the first
/// stop going forward and after the last going back.
int Step_from(const std::vector<ITEM_ITERATOR>& order, int index, WALK_STEP step)
{
    const int n = static_cast<int>(order.size());
    const bool back = step == WALK_STEP::Backward;
    const int start = index >= 0 ? index : back ? 0 : n - 1;
    for (int k = step == WALK_STEP::Stay && index >= 0 ? 0 : 1; k <= n; ++k) {
        const int i = back ? ((start - k) % n + n) % n : (start + k) % n;
        if (Item_Active(*order[static_cast<std::size_t>(i)])) {
            return i;
        }
    }
    return -1;
}

/// Walks from a stop (its place in the walk's order, or -1 for neither end) in the step's direction: each stop is
/// scrolled into view and edited or held until a key ends the walk.
void Walk_from(int area_index, SCROLLABLE_VIEW_AREA& area, int index, WALK_STEP step)
{
    const std::vector<ITEM_ITERATOR> order = Walk_Order(area);
    if (order.empty()) {
        return;
    }
    while (step != WALK_STEP::End) {
        index = Step_from(order, index, step);
        if (index < 0) {
            return;
        }
        VIEW_AREA_ITEM& next = *order[static_cast<std::size_t>(index)];
        Scroll_Field_into_View(area_index, area, next);
        Redraw(area, area_index);
        step = Edit_and_Step(area_index, area, next, OPENED_BY::Key);
    }
}

/// After an edit that ended with a key: the walk goes on from the edited stop.
void Walk_Fields(int area_index, SCROLLABLE_VIEW_AREA& area, ITEM_ITERATOR from, WALK_STEP step)
{
    const int index = Place_in_Walk(area, Field_Variable(*from), Own_Value(*from));
    if (index >= 0) {
        Walk_from(area_index, area, index, step);
    }
}

/// Esc, Enter or F1 with the left button up: writes the area's answer for the key.
int Take_Short_Key(SCROLLABLE_VIEW_AREA& area)
{
    const int key = hitkey();
    struct SHORT_KEY
    {
        int Key, Enabled, Value;
        int* Target;
    };
    const SHORT_KEY keys[] = {{KEY_ESCAPE, Sheet_Short_Keys.Break, area.Esc_Value, area.Esc_Target},
                              {KEY_ENTER, Sheet_Short_Keys.Ok, area.Enter_Value, area.Enter_Target},
                              {KEY_F1, Sheet_Short_Keys.Help, area.F1_Value, area.F1_Target}};
    for (const SHORT_KEY& entry : keys) {
        if (key == entry.Key && entry.Enabled && entry.Target) {
            getkey();
            *entry.Target = entry.Value;
            return 1;
        }
    }
    return 0;
}

/// The images of a bitmap button's strip, side by side.
enum BUTTON_IMAGE : int
{
    IMAGE_INACTIVE = 0,
    IMAGE_NORMAL = 1,
    IMAGE_HOVER = 2,
    IMAGE_PRESSED = 3,
};

/// Draws one image of a bitmap button, clipped to its area.
void Draw_Button_Image(const SCROLLABLE_VIEW_AREA& area, const VIEW_AREA_ITEM& item, const VIEW_ORIGIN& o, int column)
{
    const int width = item.X2 - item.X1, height = item.Y2 - item.Y1;
    int r, g, b;
    pxQCR(item.Number_B, &r, &g, &b);
    int cx1, cy1, cx2, cy2;
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    pxView(o.X, o.Y, o.X + area.X2 - area.X1, o.Y + area.Y2 - area.Y1);
    pxDrawPartialTransparentDIB(item.Text.c_str(), column * width, item.Number_A, column * width + width - 1,
                                item.Number_A + height - 1, o.Screen_X(item.X1), o.Screen_Y(item.Y1),
                                o.Screen_X(item.X2) - 1, o.Screen_Y(item.Y2) - 1, 201, -1, r, g, b);
    pxView(cx1, cy1, cx2, cy2);
    pxFlsh();
}

/// Shows the pressed image of a bitmap button until the button is released.
void Press_Bitmap_Button(const SCROLLABLE_VIEW_AREA& area, VIEW_AREA_ITEM& item, const VIEW_ORIGIN& o)
{
    Draw_Button_Image(area, item, o, IMAGE_PRESSED);
    Wait_for_Release();
    Draw_Button_Image(area, item, o, IMAGE_NORMAL);
    if (item.Value) {
        *item.Value = item.Font;
    }
}

/// A button, link or hot spot writes a word that its page acts on when the sheet answers next.
bool Writes_Target(const VIEW_AREA_ITEM& item)
{
    return item.Kind == VIEW_BITMAP_BUTTON || item.Kind == VIEW_LINK_TEXT || item.Kind == VIEW_HOT_SPOT;
}

/// The sheet answers a page when the pointer moves over it. After a press whose result the page takes on its next
/// turn, a move where the pointer rests hands it that turn at once: else the press would act only when the user
/// moves the mouse again, and a click followed by a pause looks lost.
void Hand_Press_on_to_Sheet()
{
    INPUT_EVENT rest;
    rest.Kind = INPUT_MOUSE_MOVE;
    rest.X = M_XPOS;
    rest.Y = M_YPOS;
    Unget_Input_Event(rest);
}

/// Acts on the item under a left click; answers 1 when something changed.
int Click(int area_index, SCROLLABLE_VIEW_AREA& area, std::list<VIEW_AREA_ITEM>::iterator it, const VIEW_ORIGIN& o)
{
    VIEW_AREA_ITEM& item = *it;
    switch (item.Kind) {
    case VIEW_CHECK_BOX:
    case VIEW_RADIO_BUTTON:
        Switch(item);
        Remember_Stop(area, item);
        return 1;
    case VIEW_LINK_TEXT:
    case VIEW_HOT_SPOT:
        if (item.Target) {
            *item.Target = item.Word;
        }
        return 1;
    case VIEW_BITMAP_BUTTON:
        Press_Bitmap_Button(area, item, o);
        return 1;
    case VIEW_TEXT_BOX:
        Edit_Text_Box(item, o.Screen_X(item.X1), o.Screen_Y(item.Y1), o.Screen_X(item.X2), o.Screen_Y(item.Y2));
        return 0;
    default: {
        // The table editor presses a cell by itself when Up or Down moves the edit there: a key opened it.
        const OPENED_BY opened = Virtual_Press ? OPENED_BY::Key : OPENED_BY::Click;
        Wait_for_Release();
        Flush_Input_Events();
        if (const WALK_STEP step = Edit_and_Step(area_index, area, item, opened); step != WALK_STEP::End) {
            Walk_Fields(area_index, area, it, step);
        }
        return 1;
    }
    }
}

} // namespace

int Edit_View_Area(int area_index)
{
    SCROLLABLE_VIEW_AREA* area = View_Area(area_index);
    if (!area || area->Handle == View_Area_Reserved) {
        return 0;
    }
    if (!M_LEFT) {
        Track_Mouse_in_View_Area(*area);
    }
    if (getkeymask() == MODIFIER_SHIFT) {
        return 0;
    }
    if (!M_LEFT) {
        // Any other key stays waiting for the sheet, or for a dialog that the page opens next.
        return Take_Short_Key(*area);
    }
    area->Key_Note.clear();
    const VIEW_ORIGIN o = Origin_of(area_index);
    bool cleared = false;
    for (VIEW_AREA_ITEM& item : area->Items) {
        if (item.Kind == VIEW_LINK_TEXT && item.Target && *item.Target != 0) {
            *item.Target = 0;
            cleared = true;
        }
    }
    const int mx = M_XPOS, my = M_YPOS;
    int answer = cleared ? 1 : 0;
    for (auto it = area->Items.begin(); it != area->Items.end(); ++it) {
        if (Hit(*area, *it, o, mx, my)) {
            const bool text_box = it->Kind == VIEW_TEXT_BOX;
            const bool target = Writes_Target(*it);
            answer = Click(area_index, *area, it, o);
            if (text_box) {
                return 0;
            }
            if (target && answer) {
                Hand_Press_on_to_Sheet();
            }
            break;
        }
    }
    if (answer) {
        Redraw(*area, area_index);
    }
    Wait_for_Release();
    return answer;
}

void Set_View_Area_Walk_Stops_at_Change(int area_index, int on)
{
    if (SCROLLABLE_VIEW_AREA* area = View_Area(area_index)) {
        area->Walk_Stops_at_Change = on;
        if (!on) {
            area->Walk_Resumes_After = nullptr;
        }
    }
}

bool Field_Walk_Waits(int area_index)
{
    const SCROLLABLE_VIEW_AREA* area = View_Area(area_index);
    return area && (area->Walk_Resumes_After != nullptr || area->Walk_Opens_Box);
}

void Open_Field_after_Rebuild(int area_index, int x1, int y1, int x2, int y2)
{
    if (SCROLLABLE_VIEW_AREA* area = View_Area(area_index)) {
        area->Walk_Opens_Box = true;
        area->Walk_Box_X1 = x1;
        area->Walk_Box_Y1 = y1;
        area->Walk_Box_X2 = x2;
        area->Walk_Box_Y2 = y2;
    }
}

namespace {

/// The first active stop of the walk whose place lies in the box that Open_Field_after_Rebuild left, -1 for none.
int First_Stop_in_Box(SCROLLABLE_VIEW_AREA& area)
{
    const std::vector<ITEM_ITERATOR> order = Walk_Order(area);
    const auto at = std::find_if(order.begin(), order.end(), [&](ITEM_ITERATOR it) {
        return Item_Active(*it) &&
               Inside(it->X1, it->Y1, area.Walk_Box_X1, area.Walk_Box_Y1, area.Walk_Box_X2, area.Walk_Box_Y2);
    });
    return at == order.end() ? -1 : static_cast<int>(at - order.begin());
}

} // namespace

int Continue_Field_Walk(int area_index)
{
    SCROLLABLE_VIEW_AREA* area = View_Area(area_index);
    if (area && std::exchange(area->Walk_Opens_Box, false)) {
        const int index = First_Stop_in_Box(*area);
        if (index < 0) {
            return 0;
        }
        Walk_from(area_index, *area, index, WALK_STEP::Stay);
        Redraw(*area, area_index);
        return 1;
    }
    if (!area || area->Walk_Resumes_After == nullptr) {
        return 0;
    }
    const void* after = std::exchange(area->Walk_Resumes_After, nullptr);
    // A table's cells are copies that the rebuild made anew: the walk goes on from the cell at the same place.
    int index = Place_in_Walk(*area, after, area->Walk_Resumes_Value);
    if (index < 0 && area->Walk_Resumes_Index < static_cast<int>(Walk_Order(*area).size())) {
        index = area->Walk_Resumes_Index;
    }
    if (index < 0) {
        return 0;
    }
    Walk_from(area_index, *area, index, static_cast<WALK_STEP>(area->Walk_Resume_Step));
    Redraw(*area, area_index);
    return 1;
}

int Answer_Key_without_Field(int area_index, int key)
{
    SCROLLABLE_VIEW_AREA* area = View_Area(area_index);
    if (!area || area->Handle == View_Area_Reserved) {
        return 0;
    }
    if (key == KEY_TAB || key == KEY_ENTER || key == KEY_SHIFT_TAB) {
        area->Key_Note.clear();
        const int index = area->Walk_Last_Stop ? Place_in_Walk(*area, area->Walk_Last_Stop, area->Walk_Last_Value) : -1;
        Walk_from(area_index, *area, index, key == KEY_SHIFT_TAB ? WALK_STEP::Backward : WALK_STEP::Forward);
        Redraw(*area, area_index);
        return 1;
    }
    if (Typed_without_Field(key)) {
        area->Key_Note = "Kein Eingabefeld offen: ein Feld anklicken oder mit Tab zum nächsten Feld gehen";
        Redraw(*area, area_index);
    }
    return 0;
}

void Press_Left_Button_Virtually(int x, int y)
{
    Init_Mouse_Position(x, y);
    M_XPOS = x;
    M_YPOS = y;
    M_LEFT = 1;
    Virtual_Press = true;
}

void Wait_for_Left_Release()
{
    Wait_for_Release();
}

void Wait_in_View_Area(int area_index)
{
    SCROLLABLE_VIEW_AREA* area = View_Area(area_index);
    if (area && area->Handle != View_Area_Reserved) {
        Track_Mouse_in_View_Area(*area);
    }
}

void Track_Mouse_in_View_Area(SCROLLABLE_VIEW_AREA& area)
{
    const int index = static_cast<int>(&area - Scrollable_View_Areas);
    const VIEW_ORIGIN o = Origin_of(index);
    int x1 = o.X, y1 = o.Y, x2 = o.X + area.X2 - area.X1, y2 = o.Y + area.Y2 - area.Y1;
    if (area.Hover_Rectangle_Set) {
        x1 = o.Screen_X(area.Hover_X1);
        y1 = o.Screen_Y(area.Hover_Y1);
        x2 = o.Screen_X(area.Hover_X2);
        y2 = o.Screen_Y(area.Hover_Y2);
    }
    // A key ends the wait and stays waiting for the sheet: dropped here it would be lost while the mouse rests on
    // the area (Enter on a dialog's OK, a key typed into the focused field).
    int mask = EVENTS_LEFT_BUTTON | EVENTS_MOUSE_MOVE | EVENTS_WHEEL | EVENTS_TIMER | EVENTS_CLOSE | EVENTS_KEY;
    if (area.Right_Button_Ends_Wait) {
        mask |= EVENTS_RIGHT_BUTTON;
    }
    const VIEW_AREA_ITEM* shown = nullptr;
    while (!area.Stop_Word || *area.Stop_Word == 0) {
        const int mx = M_XPOS, my = M_YPOS;
        const int key = hitkey();
        if (!Inside(mx, my, x1, y1, x2, y2) || M_LEFT || M_SCROLL || getkeymask() == MODIFIER_SHIFT || key >= 0 ||
            (M_RIGHT && area.Right_Button_Ends_Wait)) {
            break;
        }
        const VIEW_AREA_ITEM* over = nullptr;
        for (const VIEW_AREA_ITEM& item : area.Items) {
            const bool hover_kind = (item.Kind == VIEW_BITMAP_BUTTON && Item_Active(item)) ||
                                    (item.Kind == VIEW_HOT_SPOT && (item.Number_A || !item.Text.empty()));
            if (hover_kind &&
                Inside(mx, my, o.Screen_X(item.X1), o.Screen_Y(item.Y1), o.Screen_X(item.X2), o.Screen_Y(item.Y2))) {
                over = &item;
                break;
            }
        }
        if (over != shown) {
            Show_Item_Comment(nullptr, 0);
            setMouseCursor(CURSOR_NORMAL);
            if (shown && shown->Kind == VIEW_BITMAP_BUTTON) {
                Draw_Button_Image(area, *shown, o, IMAGE_NORMAL);
            }
            shown = over;
            if (over && over->Kind == VIEW_BITMAP_BUTTON) {
                Draw_Button_Image(area, *over, o, IMAGE_HOVER);
            }
            if (over) {
                setMouseCursor(over->Kind == VIEW_HOT_SPOT ? over->Number_A : over->Colour);
                const std::string& comment = over->Kind == VIEW_HOT_SPOT ? over->Text : over->Second_Text;
                if (!comment.empty()) {
                    Show_Item_Comment(comment.c_str(), 1);
                }
            }
        }
        if (GetNVOMessage(mask, nullptr) == EVENTS_CLOSE) {
            break;
        }
    }
    Show_Item_Comment(nullptr, 0);
    if (shown && shown->Kind == VIEW_BITMAP_BUTTON) {
        Draw_Button_Image(area, *shown, o, IMAGE_NORMAL);
    }
    setMouseCursor(CURSOR_NORMAL);
}

void Show_Item_Comment(const char* text, int show)
{
    if (Comment_Box.Shown) {
        Restore_Screen_Rectangle(Comment_Box.Saved);
        Comment_Box.Shown = false;
        pxFlsh();
    }
    if (!show || !text) {
        return;
    }
    Comment_Box.Saved = Show_Note_Box_at_Mouse(text, Comment_Screen_Margin);
    Comment_Box.Shown = Comment_Box.Saved > 0;
}
