/*
 * Builds dialog sheets as data and draws them on request. Open sheets form a stack:
 * Define_Prop_Sheet pushes an empty one, the Add_ functions append items to the innermost,
 * Activate_Prop_Sheet saves the screen beneath and draws it, and Undefine_Prop_Sheet restores the
 * screen and pops it. Callers know items by handle, and Find_Item searches all open sheets, so a
 * later call can also change an item of an outer sheet. Edited values, indexes and text buffers
 * stay with the caller; an item keeps only the pointer, which must stay valid while its sheet is
 * defined.
 */
#include "host/sheets/prop_sheet.h"

#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "host/screen/input.h"
#include "host/screen/screen.h"
#include "host/sheets/screen_message_box.h"
#include "host/sheets/sheet_hooks.h"
#include "host/sheets/sheet_model.h"

#include <algorithm>
#include <cstring>
#include <ranges>

const char* const SYMBOLIC_OK_RASTER = "symbol_ok";
const char* const SYMBOLIC_BREAK_RASTER = "symbol_break";
const char* const SYMBOLIC_MORE_RASTER = "symbol_more";
const char* const SYMBOLIC_HELP_RASTER = "symbol_help";
const char* const SYMBOLIC_EXIT_RASTER = "symbol_exit";
const char* const SYMBOLIC_VISUAL_CHECK_RASTER = "symbol_visual_check";
const char* const SYMBOLIC_REMOVE_RASTER = "symbol_remove";

int LAST_SHEET_EDIT_KEY = 0;

namespace sheets {

namespace {
// Counts up only, from 1: 0 stays free for "no item", and the handles of a removed sheet are not
// given out again.
int Next_Handle = 1;
bool No_Frame_Next = false;
} // namespace

// A deque, because adding or removing at the end leaves pointers to the other sheets valid; the
// outermost sheet is at the front.
std::deque<SHEET>& Sheets()
{
    static std::deque<SHEET> sheets;
    return sheets;
}

SHEET* Innermost()
{
    return Sheets().empty() ? nullptr : &Sheets().back();
}

// Searches from the innermost sheet outwards. `owner` is written only on a hit, and the returned
// pointer holds only until items are added to that sheet.
ITEM* Find_Item(int handle, SHEET** owner)
{
    for (SHEET& sheet : std::views::reverse(Sheets())) {
        for (ITEM& item : sheet.Items) {
            if (item.Handle == handle) {
                if (owner) {
                    *owner = &sheet;
                }
                return &item;
            }
        }
    }
    return nullptr;
}

// Null when no sheet is open, which the Add_ functions answer with handle 0. Adding can move the
// sheet's items in memory, so pointers to its older items must be looked up again afterwards.
ITEM* New_Item(ITEM_KIND kind)
{
    SHEET* sheet = Innermost();
    if (!sheet) {
        return nullptr;
    }
    ITEM& item = sheet->Items.emplace_back();
    item.Handle = Next_Handle++;
    item.Kind = kind;
    return &item;
}

void Set_Item_Box(ITEM& item, int x1, int y1, int x2, int y2)
{
    item.X1 = std::min(x1, x2);
    item.Y1 = std::min(y1, y2);
    item.X2 = std::max(x1, x2);
    item.Y2 = std::max(y1, y2);
}

bool Take_No_Frame_Flag()
{
    const bool flag = No_Frame_Next;
    No_Frame_Next = false;
    return flag;
}

void Set_No_Frame_Flag()
{
    No_Frame_Next = true;
}

} // namespace sheets

using namespace sheets;

namespace {

/// Draws a decoration at once when the sheet is on the screen; it is kept for redraws too.
void Add_Decoration(ITEM* item)
{
    SHEET* sheet = Innermost();
    if (item && sheet && sheet->Drawn) {
        Draw_Item(*sheet, *item);
    }
}

/// A decoration without a sheet (over a message window) is drawn at once and not kept.
ITEM* Decoration(ITEM_KIND kind, ITEM* loose)
{
    ITEM* item = New_Item(kind);
    if (item) {
        return item;
    }
    loose->Kind = kind;
    return loose;
}

// The address tells the two cases apart: Decoration returns `loose` itself only when no sheet is
// open.
void Draw_Loose(ITEM* item, const ITEM* loose)
{
    if (item == loose) {
        Draw_Item(SHEET{}, *item);
        return;
    }
    Add_Decoration(item);
}

int Choice(int x, int y, int width, std::vector<std::string> entries, int* index, int code)
{
    ITEM* item = New_Item(ITEM_CHOICE);
    if (!item) {
        return 0;
    }
    item->X1 = x;
    item->Y1 = y;
    // Coordinates are inclusive: x = 10 and width 100 end at 109. Widths below 40 are raised to
    // 40.
    item->X2 = x + std::max(width, 40) - 1;
    item->Y2 = y + Field_Height_px - 1;
    item->Entries = std::move(entries);
    item->Int_Value = index;
    item->Code = code;
    return item->Handle;
}

} // namespace

int Init_Prop_Sheets()
{
    Install_Screen_Message_Boxes();
    return Grafik_Mode_Active();
}

// Removes the sheets from the innermost outwards, so that each saved piece of screen goes back in
// the reverse order of saving, then puts the screenless message boxes in force.
void Exit_Prop_Sheets()
{
    while (!Sheets().empty()) {
        Undefine_Prop_Sheet();
    }
    Install_Message_Box_Ops(nullptr);
}

void Set_NoFrameFlag_to_Next_PropSheet()
{
    Set_No_Frame_Flag();
}

int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int frame, int movable, const char* title, int /*style*/,
                      int /*capacity*/)
{
    SHEET sheet;
    sheet.X1 = std::min(x1, x2);
    sheet.Y1 = std::min(y1, y2);
    sheet.X2 = std::max(x1, x2);
    sheet.Y2 = std::max(y1, y2);
    // The flag belongs to this sheet whether or not it asks for a frame: it must not pass to the next one.
    const bool no_frame = Take_No_Frame_Flag();
    sheet.Frame = frame != 0 && !no_frame;
    sheet.Movable = movable != 0;
    sheet.Title = title ? title : "";
    // Nothing is drawn yet. The result is the nesting depth, 1 for the outermost sheet, and not a
    // handle.
    Sheets().push_back(std::move(sheet));
    return static_cast<int>(Sheets().size());
}

// Moves the rectangle by one shift per axis, so its size stays, and returns 1 when it moved. With
// a base from 0 to 799, x from 700 to 899 gives dx = -100 and ends at 600 to 799. For x from 100
// to 999, dx is first -200, which would put the left edge at -100, so it becomes -100 and the
// result is 0 to 899.
int Check_Prop_Sheet_Frames(int* x1, int* y1, int* x2, int* y2)
{
    if (NPIXEL_X <= 0 || NPIXEL_Y <= 0) {
        return 0;
    }
    int base_x1, base_y1, base_x2, base_y2;
    Screen_Base(&base_x1, &base_y1, &base_x2, &base_y2);
    int dx = 0, dy = 0;
    const int left = std::min(*x1, *x2), right = std::max(*x1, *x2);
    const int top = std::min(*y1, *y2), bottom = std::max(*y1, *y2);
    // Into the base from the right and bottom first, so that a sheet larger than the base
    // keeps its top left corner (and its title) in view.
    if (right > base_x2) {
        dx = base_x2 - right;
    }
    if (left + dx < base_x1) {
        dx = base_x1 - left;
    }
    if (bottom > base_y2) {
        dy = base_y2 - bottom;
    }
    if (top + dy < base_y1) {
        dy = base_y1 - top;
    }
    *x1 += dx;
    *x2 += dx;
    *y1 += dy;
    *y2 += dy;
    return dx != 0 || dy != 0 ? 1 : 0;
}

void Activate_Prop_Sheet()
{
    SHEET* sheet = Innermost();
    if (!sheet || !Grafik_Mode_Active()) {
        return;
    }
    SCREEN_LOCK lock(Screen_Mutex());
    // The pixels beneath are saved once, before the first drawing; on a second call they would
    // hold the sheet itself. The rectangle includes the shadow to the right and below, which has
    // to vanish with the sheet.
    if (!sheet->Drawn) {
        sheet->Saved_Beneath =
            Save_Screen_Rectangle(sheet->X1, sheet->Y1, sheet->X2 + Shadow_Size, sheet->Y2 + Shadow_Size);
        sheet->Drawn = true;
    }
    Draw_Sheet_Frame(*sheet);
    Draw_Items(*sheet);
    pxFlsh();
}

// Draws the items again without the frame, and does nothing before Activate_Prop_Sheet.
void Redraw_Prop_Sheet()
{
    SHEET* sheet = Innermost();
    if (sheet && sheet->Drawn) {
        Draw_Items(*sheet, false);
        pxFlsh();
    }
}

// Keeps the two pointers in the sheet and fills them at once with the distance moved so far;
// either may be null. With no sheet open nothing is written.
void Prop_Sheet_Displacement(int* dx, int* dy)
{
    SHEET* sheet = Innermost();
    if (!sheet) {
        return;
    }
    sheet->Dx = dx;
    sheet->Dy = dy;
    if (dx) {
        *dx = sheet->Moved_X;
    }
    if (dy) {
        *dy = sheet->Moved_Y;
    }
}

void Undefine_Prop_Sheet()
{
    SHEET* sheet = Innermost();
    if (!sheet) {
        return;
    }
    // A sheet that was not activated has saved nothing, so there is nothing to restore.
    if (sheet->Drawn) {
        Restore_Screen_Rectangle(sheet->Saved_Beneath);
        pxFlsh();
    }
    Sheets().pop_back();
}

int Prop_Sheet_Depth()
{
    return static_cast<int>(Sheets().size());
}

int Add_Single_Button_to_PS(int x, int y, int shown, int code, int /*unused1*/, const char* picture, int /*unused2*/)
{
    ITEM* item = New_Item(ITEM_BUTTON);
    if (!item) {
        return 0;
    }
    item->Picture = picture ? picture : "";
    item->Text = Button_Label(item->Picture);
    item->X1 = x;
    item->Y1 = y;
    item->X2 = x + Button_Width(item->Picture, item->Text) - 1;
    item->Y2 = y + Button_Height - 1;
    item->Code = code;
    item->Activity = shown ? ACTIVE : HIDDEN;
    return item->Handle;
}

int Add_Help_to_PS(int x, int y, int shown, int /*unused1*/, int /*unused2*/, const char* topic)
{
    // Built as a button with code 0 and then turned into a help item, with the topic kept in
    // Comment. Without a sheet the handle is 0, which matches no item.
    const int handle = Add_Single_Button_to_PS(x, y, shown, 0, 0, SYMBOLIC_HELP_RASTER, 0);
    if (ITEM* item = Find_Item(handle)) {
        item->Kind = ITEM_HELP;
        item->Comment = topic ? topic : "";
    }
    return handle;
}

int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int active, int code)
{
    ITEM* item = New_Item(ITEM_ESCAPE);
    if (!item) {
        return 0;
    }
    Set_Item_Box(*item, x1, y1, x2, y2);
    item->Code = code;
    item->Activity = active ? ACTIVE : INACTIVE;
    return item->Handle;
}

void Set_Escape_Area_to_MouseMoveEvent(int area, int on)
{
    if (ITEM* item = Find_Item(area)) {
        item->Mouse_Move = on != 0;
    }
}

int Add_Float_to_PS(int x, int y, int width, const char* format, double* value, int code)
{
    ITEM* item = New_Item(ITEM_FLOAT);
    if (!item) {
        return 0;
    }
    // `width` counts characters of the fixed font, at least one; the padding comes on top.
    item->Columns = std::max(width, 1);
    item->X1 = x;
    item->Y1 = y;
    item->X2 = x + item->Columns * Fixed_Char_Width + Field_Padding_px - 1;
    item->Y2 = y + Field_Height_px - 1;
    item->Format = format ? format : "%g";
    item->Value = value;
    item->Code = code;
    return item->Handle;
}

void Add_SingleStep_to_Float(int field, double step, double minimum, double maximum)
{
    ITEM* item = Find_Item(field);
    if (!item || item->Kind != ITEM_FLOAT) {
        return;
    }
    item->Stepper = true;
    item->Step = step;
    // The limits may come in either order. The box then grows to the right by the width of the
    // stepper.
    item->Minimum = std::min(minimum, maximum);
    item->Maximum = std::max(minimum, maximum);
    item->X2 += Stepper_Width_px;
}

void Set_Prop_Sheet_Edit_Float_Auto_Mode(int /*on*/) {}

int Add_Text_to_PS(int x, int y, int width, char* buffer, int capacity, int code)
{
    ITEM* item = New_Item(ITEM_TEXT);
    if (!item) {
        return 0;
    }
    item->Columns = std::max(width, 1);
    item->X1 = x;
    item->Y1 = y;
    item->X2 = x + item->Columns * Fixed_Char_Width + Field_Padding_px - 1;
    item->Y2 = y + Field_Height_px - 1;
    item->Buffer = buffer;
    item->Capacity = std::max(capacity, 1);
    item->Code = code;
    return item->Handle;
}

void Set_Text_Button_to_ScrollMode(int field, int capacity)
{
    ITEM* item = Find_Item(field);
    if (item && item->Kind == ITEM_TEXT && capacity > 0) {
        // Can only lower the capacity given to Add_Text_to_PS: 80 becomes 21 with a call of 20 and
        // stays 80 with a call of 100.
        item->Capacity = std::min(item->Capacity, capacity + 1);
    }
}

int Add_Label_to_PS(int x, int y, const char* text, int font, int colour)
{
    ITEM* item = New_Item(ITEM_LABEL);
    if (!item) {
        return 0;
    }
    item->X1 = item->X2 = x;
    item->Y1 = item->Y2 = y;
    item->Text = text ? text : "";
    item->Font = font;
    item->Colour = colour;
    return item->Handle;
}

int Add_Check_Box_to_PS(int x, int y, const char* text, int* value, int code)
{
    ITEM* item = New_Item(ITEM_CHECK);
    if (!item) {
        return 0;
    }
    item->Text = text ? text : "";
    item->X1 = x;
    item->Y1 = y;
    item->X2 = x + Check_Size + Label_Gap_px + Text_Width_in_Font(item->Text, FONT_BASE);
    item->Y2 = y + Check_Size - 1;
    item->Int_Value = value;
    item->Code = code;
    return item->Handle;
}

int Add_Radio_Button_to_PS(int x, int y, const char* text, int own_value, int* selection, int code)
{
    const int handle = Add_Check_Box_to_PS(x, y, text, selection, code);
    if (ITEM* item = Find_Item(handle)) {
        item->Kind = ITEM_RADIO;
        item->Own_Value = own_value;
    }
    return handle;
}

int Add_Choice_List_to_PS(int x, int y, int width, const char* const* entries, int count, int* index, int code)
{
    std::vector<std::string> texts;
    for (int i = 0; entries && i < count; ++i) {
        // A null entry becomes an empty text instead of being skipped, so the positions still
        // match the caller's indexes. A null table gives an empty list.
        texts.emplace_back(entries[i] ? entries[i] : "");
    }
    return Choice(x, y, width, std::move(texts), index, code);
}

int Add_Choice_Table_to_PS(int x, int y, int width, const char* entries, int stride, int count, int* index, int code)
{
    std::vector<std::string> texts;
    for (int i = 0; entries && stride > 0 && i < count; ++i) {
        const char* entry = entries + static_cast<long>(i) * stride;
        // Entries lie `stride` bytes apart, entry 3 at byte 30 for a stride of 10. strnlen stops
        // at the stride, because an entry that fills its slot has no null of its own.
        texts.emplace_back(entry, strnlen(entry, static_cast<std::size_t>(stride)));
    }
    return Choice(x, y, width, std::move(texts), index, code);
}

void Fill_Choice_List_of_PS(int list, const char* text, int colour)
{
    ITEM* item = Find_Item(list);
    if (item && item->Kind == ITEM_CHOICE) {
        item->Entries.emplace_back(text ? text : "");
        // The colour belongs to the whole list, so the last call decides.
        item->Colour = colour;
    }
}

int Add_Stringlist_to_PS(int x1, int y1, int x2, int y2, int* index, int code)
{
    ITEM* item = New_Item(ITEM_STRINGLIST);
    if (!item) {
        return 0;
    }
    Set_Item_Box(*item, x1, y1, x2, y2);
    item->Int_Value = index;
    item->Code = code;
    return item->Handle;
}

void Fill_Stringlist_of_PS(int /*sheet*/, int list, const char* text)
{
    ITEM* item = Find_Item(list);
    if (item && item->Kind == ITEM_STRINGLIST) {
        item->Entries.emplace_back(text ? text : "");
    }
}

int Add_Register_to_PS(int x1, int y1, int x2, int y2, int height)
{
    ITEM* item = New_Item(ITEM_REGISTER);
    if (!item) {
        return 0;
    }
    Set_Item_Box(*item, x1, y1, x2, y2);
    // The tabs take at most `height` pixels; they are drawn as tall as a button.
    item->Style = std::clamp(height, Button_Height, Register_Tab_Height_px);
    return item->Handle;
}

int Add_Member_to_Register(int reg, int x1, int x2, int active, int code)
{
    ITEM* owner = Find_Item(reg);
    if (!owner || owner->Kind != ITEM_REGISTER) {
        return 0;
    }
    // Copied before New_Item, which can move the items and leave `owner` dangling; that is also
    // why the register is looked up again below.
    const int top = owner->Y1, height = owner->Style;
    ITEM* item = New_Item(ITEM_MEMBER);
    if (!item) {
        return 0;
    }
    item->Parent = reg;
    item->X1 = std::min(x1, x2);
    item->X2 = std::max(x1, x2);
    item->Y1 = top;
    item->Y2 = top + height - 1;
    item->Activity = active ? ACTIVE : INACTIVE;
    item->Code = code;
    owner = Find_Item(reg);
    // The first member added becomes the selected one; 0 means none yet.
    if (owner && owner->Selected == 0) {
        owner->Selected = item->Handle;
    }
    return item->Handle;
}

void Set_Register_Member_Text(int member, const char* text)
{
    if (ITEM* item = Find_Item(member)) {
        item->Text = text ? text : "";
    }
}

void Set_Selected_Register_Member(int reg, int member)
{
    ITEM* owner = Find_Item(reg);
    if (owner && owner->Kind == ITEM_REGISTER) {
        owner->Selected = member;
    }
}

void Set_Comment_to_Button_PS(int item, const char* text)
{
    // Help items are left out because their Comment holds the topic.
    if (ITEM* found = Find_Item(item); found && found->Kind != ITEM_HELP) {
        found->Comment = text ? text : "";
    }
}

namespace {

// Null for unknown handles and for other kinds of item, so the functions below silently ignore
// them.
ITEM* Find_Button(int button)
{
    ITEM* found = Find_Item(button);
    return found && (found->Kind == ITEM_BUTTON || found->Kind == ITEM_HELP) ? found : nullptr;
}

} // namespace

void Reset_Button_Frame(int button)
{
    if (ITEM* found = Find_Button(button)) {
        found->Frame = false;
    }
}

void Change_Action_State_PS(int button, int state)
{
    if (ITEM* found = Find_Button(button)) {
        found->Action_State = state != 0;
    }
}

void Snap_Colored_Layout_of_Single_Button(int button)
{
    if (ITEM* found = Find_Button(button)) {
        found->Coloured = true;
    }
}

void Set_Windows_OK_Button(int code)
{
    // Has_OK is kept apart from the code, so that 0 can be a code too.
    if (SHEET* sheet = Innermost()) {
        sheet->Has_OK = true;
        sheet->OK_Code = code;
    }
}

void Set_Windows_Break_Button(int code)
{
    if (SHEET* sheet = Innermost()) {
        sheet->Has_Break = true;
        sheet->Break_Code = code;
    }
}

void Set_Keys_to_End_Edit_PS(int first_code)
{
    if (SHEET* sheet = Innermost()) {
        sheet->Key_Code_Base = first_code;
    }
}

void Move_Mouse_Cursor_to_Button_of_PS(int item, int dx, int dy)
{
    SHEET* sheet = nullptr;
    ITEM* found = Find_Item(item, &sheet);
    if (!found) {
        return;
    }
    // Focus is a position in Items, worked out from the item's address in that array.
    sheet->Focus = static_cast<int>(found - sheet->Items.data());
    Init_Mouse_Position((found->X1 + found->X2) / 2 + dx, (found->Y1 + found->Y2) / 2 + dy);
}

void Change_Activity_PS(int item, int activity)
{
    SHEET* sheet = nullptr;
    ITEM* found = Find_Item(item, &sheet);
    if (!found) {
        return;
    }
    constexpr int Shown = 2;
    // Positive values mean active, negative ones inactive, and 0 hidden.
    const auto wanted = activity == Shown ? ACTIVE : activity > 0 ? ACTIVE : activity < 0 ? INACTIVE : HIDDEN;
    // Only a change is drawn: a view area is refreshed after every edit and asks for its state each time.
    if (found->Activity == wanted) {
        return;
    }
    found->Activity = wanted;
    if (sheet->Drawn) {
        Draw_Items(*sheet, false);
    }
}

int ActivState_of_Button_PS(int item)
{
    const ITEM* found = Find_Item(item);
    return found ? found->Activity : 0;
}

void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int /*unused*/)
{
    ITEM loose;
    ITEM* item = Decoration(ITEM_DECOR_FRAME, &loose);
    item->Style = style;
    Set_Item_Box(*item, x1, y1, x2, y2);
    Draw_Loose(item, &loose);
}

void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int colour)
{
    ITEM loose;
    ITEM* item = Decoration(ITEM_DECOR_TEXT, &loose);
    item->X1 = item->X2 = x;
    item->Y1 = item->Y2 = y;
    item->Text = text ? text : "";
    item->Font = font;
    item->Colour = colour;
    Draw_Loose(item, &loose);
}

void Draw_Funny_Line_to_PS(int x1, int y1, int x2, int y2)
{
    ITEM loose;
    ITEM* item = Decoration(ITEM_DECOR_LINE, &loose);
    // The ends are kept as given, not sorted with Set_Item_Box: a line from (0,10) to (10,0) would
    // turn into (0,0) to (10,10), the other diagonal.
    item->X1 = x1;
    item->Y1 = y1;
    item->X2 = x2;
    item->Y2 = y2;
    Draw_Loose(item, &loose);
}

void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2)
{
    // A temporary sheet that never joins the stack: only its frame is drawn, nothing beneath is
    // saved here, and no Undefine_Prop_Sheet belongs to it.
    SHEET face;
    face.X1 = x1;
    face.Y1 = y1;
    face.X2 = x2;
    face.Y2 = y2;
    Draw_Sheet_Frame(face);
}
