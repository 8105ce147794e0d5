// The modal loop of the innermost sheet.

#include "host/screen/drawing.h"
#include "host/screen/input.h"
#include "host/screen/screen.h"
#include "host/sheets/field_edit.h"
#include "host/sheets/menus.h"
#include "host/sheets/prop_sheet.h"
#include "host/sheets/sheet_hooks.h"
#include "host/sheets/sheet_model.h"

#include <algorithm>
#include <cmath>
#include <ranges>

using namespace sheets;

namespace {

/// What one event did to the sheet.
struct OUTCOME
{
    bool Ends = false;
    int Code = 0;
};

OUTCOME End_With(int code)
{
    return {true, code};
}

constexpr OUTCOME Go_On{};

int Index_of(const SHEET& sheet, const ITEM& item)
{
    return static_cast<int>(&item - sheet.Items.data());
}

/// The topmost active item under the mouse; later items lie over earlier ones.
ITEM* Hit(SHEET& sheet, int x, int y)
{
    for (ITEM& item : std::views::reverse(sheet.Items)) {
        if (item.Activity == ACTIVE && Inside(item, x, y) && item.Kind != ITEM_LABEL && item.Kind != ITEM_DECOR_FRAME &&
            item.Kind != ITEM_DECOR_TEXT && item.Kind != ITEM_DECOR_LINE && item.Kind != ITEM_REGISTER) {
            return &item;
        }
    }
    return nullptr;
}

void Set_Focus(SHEET& sheet, int index)
{
    const int previous = sheet.Focus;
    sheet.Focus = index;
    for (const int changed : {previous, index}) {
        if (changed >= 0 && changed < static_cast<int>(sheet.Items.size())) {
            Draw_Item(sheet, sheet.Items[static_cast<std::size_t>(changed)]);
        }
    }
    pxFlsh();
}

void Move_Focus(SHEET& sheet, int direction)
{
    const int count = static_cast<int>(sheet.Items.size());
    for (int step = 1; step <= count; ++step) {
        const int index =
            ((sheet.Focus < 0 ? (direction > 0 ? -1 : 0) : sheet.Focus) + direction * step + count) % count;
        if (Focusable(sheet.Items[static_cast<std::size_t>(index)])) {
            Set_Focus(sheet, index);
            return;
        }
    }
}

/// Edits a number or text field in place; answers the key that ended the edit.
int Edit_Field(SHEET& sheet, ITEM& item)
{
    Set_Focus(sheet, Index_of(sheet, item));
    int key;
    if (item.Kind == ITEM_FLOAT) {
        key = Short_Edit_Float(item.X1, item.Y1, item.Format.c_str(), item.Value);
    } else {
        Set_Short_Edit_Text_Scrollmode(item.Capacity - 1);
        key = Short_Edit_Text(item.X1, item.Y1, item.Buffer, item.Columns, 0);
    }
    Draw_Item(sheet, item);
    pxFlsh();
    return key;
}

OUTCOME After_Field_Edit(SHEET& sheet, ITEM& item, int key)
{
    if (key == KEY_ESCAPE) {
        return Go_On;
    }
    if (key == KEY_TAB || key == KEY_SHIFT_TAB) {
        Move_Focus(sheet, key == KEY_TAB ? 1 : -1);
    }
    return End_With(item.Code);
}

void Step_Float(ITEM& item, int direction)
{
    if (!item.Value) {
        return;
    }
    *item.Value = std::clamp(*item.Value + direction * item.Step, item.Minimum, item.Maximum);
}

void Scroll_Area(ITEM& area, int dx, int dy)
{
    area.Scroll_X += dx;
    area.Scroll_Y += dy;
    Redraw_Scrollable_Area_PS(area.Handle);
}

/// Drags a slider's thumb until the button is released.
void Drag_Slider(ITEM& slider, int start_x, int start_y)
{
    ITEM* area = Find_Item(slider.Parent);
    if (!area) {
        return;
    }
    int x1, y1, x2, y2;
    Area_View(*area, &x1, &y1, &x2, &y2);
    const bool vertical = slider.Kind == ITEM_VSLIDER;
    const int view = vertical ? y2 - y1 + 1 : x2 - x1 + 1;
    const int content = vertical ? area->Content_Height : area->Content_Width;
    const double per_pixel = view > 0 ? static_cast<double>(std::max(content, view)) / view : 1.0;
    // A click jumps the view to the place clicked, a drag follows the mouse.
    const int base = vertical ? y1 : x1;
    auto jump = [&](int position) {
        const int target = static_cast<int>(std::lround((position - base) * per_pixel - view / 2.0));
        (vertical ? area->Scroll_Y : area->Scroll_X) = target;
        Redraw_Scrollable_Area_PS(area->Handle);
    };
    jump(vertical ? start_y : start_x);
    for (;;) {
        INPUT_EVENT event;
        Wait_Input_Event(&event, -1);
        if (event.Kind == INPUT_MOUSE_MOVE) {
            jump(vertical ? event.Y : event.X);
        } else if (event.Kind == INPUT_BUTTON_UP || event.Kind == INPUT_SCRIPT_END) {
            return;
        }
    }
}

/// Moves the sheet by dragging its title strip: the sheet's pixels travel, the screen
/// beneath is put back and saved again at the new place.
void Drag_Sheet(SHEET& sheet, int start_x, int start_y)
{
    int last_x = start_x, last_y = start_y;
    for (;;) {
        INPUT_EVENT event;
        Wait_Input_Event(&event, -1);
        if (event.Kind == INPUT_BUTTON_UP || event.Kind == INPUT_SCRIPT_END) {
            return;
        }
        if (event.Kind != INPUT_MOUSE_MOVE) {
            continue;
        }
        int dx = event.X - last_x, dy = event.Y - last_y;
        int x1 = sheet.X1 + dx, y1 = sheet.Y1 + dy, x2 = sheet.X2 + dx, y2 = sheet.Y2 + dy;
        Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
        dx = x1 - sheet.X1;
        dy = y1 - sheet.Y1;
        if (dx == 0 && dy == 0) {
            continue;
        }
        SCREEN_LOCK lock(Screen_Mutex());
        const SCREEN_PIXELS face = Copy_Screen_Pixels(sheet.X1, sheet.Y1, sheet.X2, sheet.Y2);
        Restore_Screen_Rectangle(sheet.Saved_Beneath);
        sheet.X1 = x1;
        sheet.Y1 = y1;
        sheet.X2 = x2;
        sheet.Y2 = y2;
        for (ITEM& item : sheet.Items) {
            item.X1 += dx;
            item.X2 += dx;
            item.Y1 += dy;
            item.Y2 += dy;
        }
        sheet.Moved_X += dx;
        sheet.Moved_Y += dy;
        if (sheet.Dx) {
            *sheet.Dx = sheet.Moved_X;
        }
        if (sheet.Dy) {
            *sheet.Dy = sheet.Moved_Y;
        }
        sheet.Saved_Beneath = Save_Screen_Rectangle(x1, y1, x2 + Shadow_Size, y2 + Shadow_Size);
        Draw_Sheet_Frame(sheet);
        Paste_Screen_Pixels(face, x1, y1);
        pxFlsh();
        last_x += dx;
        last_y += dy;
    }
}

/// A press on no item: the title strip of a movable sheet drags it.
OUTCOME Press_off_Items(SHEET& sheet, const INPUT_EVENT& event)
{
    const bool on_title = sheet.Frame && !sheet.Title.empty() && event.X >= sheet.X1 && event.X <= sheet.X2 &&
                          event.Y >= sheet.Y1 && event.Y <= sheet.Y1 + Title_Height;
    if (on_title && sheet.Movable) {
        Drag_Sheet(sheet, event.X, event.Y);
    }
    return Go_On;
}

/// A button acts on release over it, so that the user can still slide off.
OUTCOME Press_Button(SHEET& sheet, ITEM& item)
{
    Set_Focus(sheet, Index_of(sheet, item));
    INPUT_EVENT up;
    do {
        Wait_Input_Event(&up, -1);
    } while (up.Kind != INPUT_BUTTON_UP && up.Kind != INPUT_SCRIPT_END);
    if (up.Kind == INPUT_SCRIPT_END || !Inside(item, up.X, up.Y)) {
        return Go_On;
    }
    if (item.Kind == ITEM_HELP) {
        Open_Help(item.Comment);
        return Go_On;
    }
    return End_With(item.Code);
}

/// A number field's stepper: the upper half counts up, the lower half down.
OUTCOME Press_Stepper(SHEET& sheet, ITEM& item, const INPUT_EVENT& event)
{
    Step_Float(item, event.Y < (item.Y1 + item.Y2) / 2 ? 1 : -1);
    Draw_Item(sheet, item);
    pxFlsh();
    return End_With(item.Code);
}

/// A number or text field opens for editing; the field may be gone afterwards (a callback rebuilt the sheet).
OUTCOME Press_Field(SHEET& sheet, ITEM& item)
{
    const int handle = item.Handle;
    const int key = Edit_Field(sheet, item);
    ITEM* edited = Find_Item(handle);
    return edited ? After_Field_Edit(sheet, *edited, key) : Go_On;
}

OUTCOME Toggle_Check_Box(SHEET& sheet, ITEM& item)
{
    if (item.Int_Value) {
        *item.Int_Value = *item.Int_Value ? 0 : 1;
    }
    Set_Focus(sheet, Index_of(sheet, item));
    return End_With(item.Code);
}

/// A radio button takes its own value; the whole group is drawn again.
OUTCOME Choose_Radio_Button(SHEET& sheet, ITEM& item)
{
    if (item.Int_Value) {
        *item.Int_Value = item.Own_Value;
    }
    Set_Focus(sheet, Index_of(sheet, item));
    Draw_Items(sheet, false);
    pxFlsh();
    return End_With(item.Code);
}

/// A choice field's list drops below it; leaving it without a choice changes nothing.
OUTCOME Choose_from_Popup(SHEET& sheet, ITEM& item)
{
    Set_Focus(sheet, Index_of(sheet, item));
    std::vector<const char*> texts;
    for (const std::string& entry : item.Entries) {
        texts.push_back(entry.c_str());
    }
    constexpr int Popup_Rows = 12;
    const int chosen =
        Run_Choice_Popup(item.X1, item.Y2 + 1, item.X2 - item.X1 + 1, texts.data(), static_cast<int>(texts.size()),
                         item.Int_Value ? *item.Int_Value : -1, Popup_Rows);
    if (chosen < 0 || !item.Int_Value) {
        return Go_On;
    }
    *item.Int_Value = chosen;
    Draw_Item(sheet, item);
    pxFlsh();
    return End_With(item.Code);
}

/// A string list takes the row under the press.
OUTCOME Choose_List_Row(SHEET& sheet, ITEM& item, const INPUT_EVENT& event)
{
    const int row = (event.Y - item.Y1 - 2) / List_Row_Height + item.First_Row;
    if (row < 0 || row >= static_cast<int>(item.Entries.size()) || !item.Int_Value) {
        return Go_On;
    }
    *item.Int_Value = row;
    Set_Focus(sheet, Index_of(sheet, item));
    return End_With(item.Code);
}

OUTCOME Select_Register_Member(SHEET& sheet, ITEM& item)
{
    if (ITEM* reg = Find_Item(item.Parent)) {
        reg->Selected = item.Handle;
    }
    Draw_Items(sheet, false);
    pxFlsh();
    return End_With(item.Code);
}

/// A press on a scrollable area goes to the escape area laid under it: its code hands the press to the area's own
/// editing (the main sheet's page, a dialog's view area). Without one the area keeps it.
OUTCOME Press_on_Area(SHEET& sheet, const INPUT_EVENT& event)
{
    for (const ITEM& item : std::views::reverse(sheet.Items)) {
        if (item.Kind == ITEM_ESCAPE && item.Activity == ACTIVE && Inside(item, event.X, event.Y)) {
            return End_With(item.Code);
        }
    }
    return Go_On;
}

/// A left press: what the item under it does.
OUTCOME Press(SHEET& sheet, const INPUT_EVENT& event)
{
    ITEM* item = Hit(sheet, event.X, event.Y);
    if (!item) {
        return Press_off_Items(sheet, event);
    }
    switch (item->Kind) {
    case ITEM_ESCAPE:
        return End_With(item->Code);
    case ITEM_BUTTON:
    case ITEM_HELP:
        return Press_Button(sheet, *item);
    case ITEM_FLOAT:
        if (item->Stepper && event.X > item->X2 - Stepper_Width_px) {
            return Press_Stepper(sheet, *item, event);
        }
        return Press_Field(sheet, *item);
    case ITEM_TEXT:
        return Press_Field(sheet, *item);
    case ITEM_CHECK:
        return Toggle_Check_Box(sheet, *item);
    case ITEM_RADIO:
        return Choose_Radio_Button(sheet, *item);
    case ITEM_CHOICE:
        return Choose_from_Popup(sheet, *item);
    case ITEM_STRINGLIST:
        return Choose_List_Row(sheet, *item, event);
    case ITEM_MEMBER:
        return Select_Register_Member(sheet, *item);
    case ITEM_VSLIDER:
    case ITEM_HSLIDER:
        Drag_Slider(*item, event.X, event.Y);
        return Go_On;
    case ITEM_AREA:
        return Press_on_Area(sheet, event);
    default:
        return Go_On;
    }
}

OUTCOME Wheel(SHEET& sheet, const INPUT_EVENT& event)
{
    for (auto item = sheet.Items.rbegin(); item != sheet.Items.rend(); ++item) {
        if (item->Activity == HIDDEN || !Inside(*item, event.X, event.Y)) {
            continue;
        }
        if (item->Kind == ITEM_AREA) {
            Scroll_Area(*item, 0, -event.Wheel * Wheel_Step_px);
            M_SCROLL = 0;
            return Go_On;
        }
        if (item->Kind == ITEM_STRINGLIST) {
            const int rows = std::max(1, (item->Y2 - item->Y1 - 3) / List_Row_Height);
            const int last = std::max(0, static_cast<int>(item->Entries.size()) - rows);
            item->First_Row = std::clamp(item->First_Row - event.Wheel, 0, last);
            Draw_Item(sheet, *item);
            pxFlsh();
            M_SCROLL = 0;
            return Go_On;
        }
        if (item->Kind == ITEM_FLOAT && item->Stepper && item->Activity == ACTIVE) {
            Step_Float(*item, event.Wheel > 0 ? 1 : -1);
            Draw_Item(sheet, *item);
            pxFlsh();
            M_SCROLL = 0;
            return End_With(item->Code);
        }
    }
    return Go_On;
}

OUTCOME Key(SHEET& sheet, const INPUT_EVENT& event)
{
    ITEM* focus = sheet.Focus >= 0 && sheet.Focus < static_cast<int>(sheet.Items.size())
                      ? &sheet.Items[static_cast<std::size_t>(sheet.Focus)]
                      : nullptr;
    if (focus && !Focusable(*focus)) {
        focus = nullptr;
    }
    const bool any_focusable = std::ranges::any_of(sheet.Items, [](const ITEM& item) { return Focusable(item); });
    switch (event.Key) {
    case KEY_TAB:
    case KEY_SHIFT_TAB:
        // A sheet with nothing of its own to focus hands Tab on with its unused keys (the fields of its pages).
        if (!any_focusable && sheet.Key_Code_Base > 0) {
            return End_With(sheet.Key_Code_Base + event.Key);
        }
        Move_Focus(sheet, event.Key == KEY_TAB ? 1 : -1);
        return Go_On;
    case KEY_ESCAPE:
        return End_With(sheet.Has_Break ? sheet.Break_Code : Sheet_Escaped);
    case KEY_F1:
        for (const ITEM& item : sheet.Items) {
            if (item.Kind == ITEM_HELP && item.Activity == ACTIVE) {
                Open_Help(item.Comment);
                break;
            }
        }
        return Go_On;
    default:
        break;
    }
    const bool activate = event.Key == KEY_ENTER || event.Key == KEY_SPACE;
    if (focus && activate && focus->Kind != ITEM_FLOAT && focus->Kind != ITEM_TEXT) {
        // The focused item acts as if clicked.
        INPUT_EVENT click = event;
        click.Kind = INPUT_BUTTON_DOWN;
        click.Button = MOUSE_LEFT;
        click.X = (focus->X1 + focus->X2) / 2;
        click.Y = (focus->Y1 + focus->Y2) / 2;
        if (focus->Kind == ITEM_BUTTON || focus->Kind == ITEM_HELP) {
            if (focus->Kind == ITEM_HELP) {
                Open_Help(focus->Comment);
                return Go_On;
            }
            return End_With(focus->Code);
        }
        return Press(sheet, click);
    }
    // Enter answers the OK code; on a sheet without one it opens the focused field.
    const bool enter_edits = event.Key == KEY_ENTER && !sheet.Has_OK;
    if (focus && (focus->Kind == ITEM_FLOAT || focus->Kind == ITEM_TEXT) &&
        (enter_edits || (event.Key >= KEY_SPACE && event.Key < KEY_SCAN))) {
        // Typing into the focused field starts its edit with that key, which replaces the value
        // (the edit opens with all of it selected).
        if (event.Key != KEY_ENTER) {
            Unget_Input_Event(event);
        }
        return Press_Field(sheet, *focus);
    }
    if (event.Key == KEY_ENTER && sheet.Has_OK) {
        return End_With(sheet.OK_Code);
    }
    if (focus && focus->Kind == ITEM_FLOAT && focus->Stepper && (event.Key == KEY_UP || event.Key == KEY_DOWN)) {
        Step_Float(*focus, event.Key == KEY_UP ? 1 : -1);
        Draw_Item(sheet, *focus);
        pxFlsh();
        return End_With(focus->Code);
    }
    if (sheet.Key_Code_Base > 0 && event.Key > 0) {
        return End_With(sheet.Key_Code_Base + event.Key);
    }
    return Go_On;
}

OUTCOME Move(SHEET& sheet, const INPUT_EVENT& event)
{
    for (const ITEM& item : std::views::reverse(sheet.Items)) {
        if (item.Kind == ITEM_ESCAPE && item.Mouse_Move && item.Activity == ACTIVE && Inside(item, event.X, event.Y)) {
            return End_With(item.Code);
        }
    }
    return Go_On;
}

/// The item under the mouse that has a tooltip, or null.
const ITEM* Tooltip_Item(SHEET& sheet, int x, int y)
{
    const ITEM* item = Hit(sheet, x, y);
    return item && !item->Comment.empty() && item->Kind != ITEM_HELP ? item : nullptr;
}

/// One event on the innermost sheet: what the item under it does.
OUTCOME Dispatch_Event(SHEET& sheet, const INPUT_EVENT& event)
{
    OUTCOME outcome;
    const bool outside = event.X < sheet.X1 || event.X > sheet.X2 || event.Y < sheet.Y1 || event.Y > sheet.Y2;
    switch (event.Kind) {
    case INPUT_BUTTON_DOWN:
        if (outside && sheet.Click_Outside_Code != 0) {
            outcome = End_With(sheet.Click_Outside_Code);
        } else if (event.Button == MOUSE_LEFT) {
            outcome = Press(sheet, event);
        }
        break;
    case INPUT_WHEEL:
        outcome = Wheel(sheet, event);
        break;
    case INPUT_KEY:
        outcome = Key(sheet, event);
        break;
    case INPUT_MOUSE_MOVE:
        outcome = Move(sheet, event);
        break;
    case INPUT_SCRIPT_END:
        // A test's script is used up: end as the user would by Esc.
        outcome = End_With(sheet.Has_Break ? sheet.Break_Code : Sheet_Escaped);
        break;
    default:
        break;
    }
    Run_Event_Function();
    return outcome;
}

} // namespace

namespace {

/// The response to a pending signal, run from the sheets' event loop.
struct SIGNAL_RESPONSE
{
    int (*Pending)() = nullptr;
    void (*Respond)() = nullptr;
} Signal_Response;
/// How often a waiting sheet looks for a pending signal.
constexpr int Signal_Poll_ms = 250;

void Answer_Pending_Signal()
{
    if (Signal_Response.Pending && Signal_Response.Respond && Signal_Response.Pending()) {
        Signal_Response.Respond();
    }
}

} // namespace

void Put_Signal_Response_to_Event_Loop(int (*pending)(), void (*respond)())
{
    Signal_Response = {pending, respond};
}

int Quick_Check_Prop_Sheet()
{
    SHEET* sheet = Innermost();
    if (!sheet) {
        return No_Sheet;
    }
    if (!sheet->Drawn) {
        Activate_Prop_Sheet();
    }
    INPUT_EVENT event;
    while (Wait_Input_Event(&event, 0)) {
        if (event.Kind == INPUT_SCRIPT_END) {
            return -1; // nothing more will come
        }
        const OUTCOME outcome = Dispatch_Event(*Innermost(), event);
        if (outcome.Ends) {
            return outcome.Code;
        }
    }
    return -1;
}

int Edit_Prop_Sheet()
{
    SHEET* sheet = Innermost();
    if (!sheet) {
        return No_Sheet;
    }
    if (!sheet->Drawn) {
        Activate_Prop_Sheet();
    }
    int tooltip = 0; // the screen saved under a tooltip on show
    const ITEM* hovered = Tooltip_Item(*sheet, M_XPOS, M_YPOS);
    for (;;) {
        INPUT_EVENT event;
        const bool tooltip_due = hovered && tooltip == 0;
        Answer_Pending_Signal();
        int timeout = tooltip_due ? Tooltip_Delay_ms : Has_Idle_Function() ? Sheet_Idle_Period_ms : -1;
        if (Signal_Response.Pending && (timeout < 0 || timeout > Signal_Poll_ms)) {
            timeout = Signal_Poll_ms;
        }
        if (!Wait_Input_Event(&event, timeout)) {
            if (tooltip_due) {
                tooltip = Show_Tooltip(M_XPOS, M_YPOS, hovered->Comment);
            }
            Run_Idle_Function();
            continue;
        }
        sheet = Innermost();
        if (tooltip != 0) {
            Hide_Tooltip(tooltip);
            tooltip = 0;
        }
        const OUTCOME outcome = Dispatch_Event(*sheet, event);
        if (outcome.Ends) {
            return outcome.Code;
        }
        // After a move the tooltip waits for the mouse to rest again, on whatever lies there.
        hovered = Tooltip_Item(*Innermost(), M_XPOS, M_YPOS);
    }
}
