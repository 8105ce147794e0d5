#include "ui/toolkit/view_area.h"

#include "host/screen/colours.h"
#include "host/screen/fonts.h"
#include "host/sheets/prop_sheet.h"
#include "host/sheets/scrollable_area.h"
#include "host/sheets/sheet_model.h"
#include "host/system/environment.h"
#include "host/system/process.h"
#include "ui/toolkit/text_box.h"

#include <algorithm>
#include <cstdio>

SCROLLABLE_VIEW_AREA Scrollable_View_Areas[View_Area_Slots];
SHEET_SHORT_KEYS Sheet_Short_Keys;

VIEW_AREA_ITEM::VIEW_AREA_ITEM() = default;
VIEW_AREA_ITEM::~VIEW_AREA_ITEM() = default;

namespace {

/// Width the vertical slider takes from the area, and the horizontal one from its height.
constexpr int Slider_Width_px = 17;
constexpr int Slider_Width_Arg = 5;
constexpr int Slider_Step_Arg = 10;
constexpr int Scroll_Steps = 10;
constexpr int Scroll_Step_Pause_ms = 30;
constexpr int Short_Key_String_Capacity = 21;

bool Defaults_Read = false;
int Default_Background = 0;

/// Reads one short-key switch from the host user strings: a decimal number enables it.
int Read_Short_Key(const char* name)
{
    char text[Short_Key_String_Capacity + 1] = {};
    int value = 0;
    if (NVOGetUserString(name, text, Short_Key_String_Capacity) > 0 && std::sscanf(text, "%d", &value) == 1) {
        return value;
    }
    return 0;
}

void Read_Defaults_Once()
{
    if (Defaults_Read) {
        return;
    }
    Defaults_Read = true;
    Default_Background = Nearest_Color_Index(255, 251, 240);
    Sheet_Short_Keys.Break = Read_Short_Key("UseSheetBreakShortKey");
    Sheet_Short_Keys.Ok = Read_Short_Key("UseSheetOkShortKey");
    Sheet_Short_Keys.Help = Read_Short_Key("UseSheetHelpShortKey");
    Sheet_Short_Keys.Jump = Read_Short_Key("UseSheetJumpShortKey");
}

int Lowest_Free_Slot()
{
    for (int i = 0; i < View_Area_Slots; ++i) {
        if (Scrollable_View_Areas[i].Handle == View_Area_Free) {
            return i;
        }
    }
    std::fputs("maximale Anzahl Scrollable_View_Areas erreicht\n", stdout);
    return -1;
}

/// Fills a slot as a fresh definition: empty, no waits, no short-key targets.
void Reset_Slot(SCROLLABLE_VIEW_AREA& area)
{
    area.Items.clear();
    area = SCROLLABLE_VIEW_AREA{};
    area.Background = Default_Background;
}

/// Creates the host area and its sliders over the slot's rectangle.
void Open_Host_Area(SCROLLABLE_VIEW_AREA& area, int x1, int y1, int x2, int y2, int horizontal, int vertical)
{
    // The host lays the sliders inside the rectangle it is given; the record keeps the part
    // left for the items. The frame is ours (drawn 2 px outside), so the host draws none.
    area.X1 = x1;
    area.Y1 = y1;
    area.X2 = vertical ? x2 - Slider_Width_px : x2;
    area.Y2 = horizontal ? y2 - Slider_Width_px : y2;
    area.Frame = 1;
    area.Active = 1;
    area.Handle = Add_Scrollable_Area_to_PS(x1, y1, x2, y2, 0, 0, 10, 10, View_Area_Draw_Callback, &area, 1);
    if (vertical) {
        area.Vertical_Slider = Add_VSlider_to_Scrollable_Area(area.Handle, Slider_Width_Arg, Slider_Step_Arg, -1, 0);
    }
    if (horizontal) {
        area.Horizontal_Slider = Add_HSlider_to_Scrollable_Area(area.Handle, Slider_Width_Arg, Slider_Step_Arg, -1, 0);
    }
}

/// Sliders are active only when the content exceeds the visible size.
void Update_Slider_Activity(const SCROLLABLE_VIEW_AREA& area)
{
    if (area.Vertical_Slider) {
        Change_Activity_PS(area.Vertical_Slider, area.Content_Height > area.Y2 - area.Y1 ? 1 : -1);
    }
    if (area.Horizontal_Slider) {
        Change_Activity_PS(area.Horizontal_Slider, area.Content_Width > area.X2 - area.X1 ? 1 : -1);
    }
}

/// Passes content size and stored position to the host and reads back what it accepted.
void Pass_Position_to_Host(SCROLLABLE_VIEW_AREA& area)
{
    Resize_Origin_of_Scrollable_Area_PS(area.Handle, area.Content_Width, area.Content_Height);
    Set_Scrollable_Area_PS(area.Handle, area.Scroll_X, area.Scroll_Y);
    Inquire_Scrollable_Area_PS(area.Handle, &area.Scroll_X, &area.Scroll_Y);
    Update_Slider_Activity(area);
    Change_Activity_PS(area.Handle, 1);
}

bool On_Sheet(const SCROLLABLE_VIEW_AREA& area)
{
    return area.Handle != View_Area_Free && area.Handle != View_Area_Reserved;
}

} // namespace

SCROLLABLE_VIEW_AREA* View_Area(int area)
{
    if (area < 0 || area >= View_Area_Slots || Scrollable_View_Areas[area].Handle == View_Area_Free) {
        return nullptr;
    }
    return &Scrollable_View_Areas[area];
}

int Define_View_Area(int x1, int y1, int x2, int y2, int horizontal_slider, int vertical_slider)
{
    Read_Defaults_Once();
    const int slot = Lowest_Free_Slot();
    if (slot < 0) {
        return -1;
    }
    SCROLLABLE_VIEW_AREA& area = Scrollable_View_Areas[slot];
    Reset_Slot(area);
    Open_Host_Area(area, x1, y1, x2, y2, horizontal_slider, vertical_slider);
    return slot;
}

int Reserve_View_Area()
{
    Read_Defaults_Once();
    const int slot = Lowest_Free_Slot();
    if (slot < 0) {
        return -1;
    }
    SCROLLABLE_VIEW_AREA& area = Scrollable_View_Areas[slot];
    Reset_Slot(area);
    area.Handle = View_Area_Reserved;
    return slot;
}

void Open_Reserved_View_Area(int area_index, int x1, int y1, int x2, int y2, int horizontal_slider, int vertical_slider)
{
    SCROLLABLE_VIEW_AREA* area = View_Area(area_index);
    if (!area || area->Handle != View_Area_Reserved) {
        return;
    }
    Open_Host_Area(*area, x1, y1, x2, y2, horizontal_slider, vertical_slider);
}

void Clear_View_Area(int area_index)
{
    SCROLLABLE_VIEW_AREA* area = View_Area(area_index);
    if (!area) {
        return;
    }
    if (area->Active != 0 && On_Sheet(*area)) {
        Inquire_Scrollable_Area_PS(area->Handle, &area->Scroll_X, &area->Scroll_Y);
    }
    // The pages clear an area more than once before they build: the spare items of an empty area stay.
    if (!area->Items.empty()) {
        area->Spare_Items.clear();
        area->Spare_Items.splice(area->Spare_Items.end(), area->Items);
    }
    area->Refusals.clear();
    area->Content_Width = 0;
    area->Content_Height = 0;
    area->Walk_Column = 0;
}

void Release_View_Area(int area_index)
{
    SCROLLABLE_VIEW_AREA* area = View_Area(area_index);
    if (!area) {
        return;
    }
    Clear_View_Area(area_index);
    area->Spare_Items.clear();
    area->Walk_Stops_at_Change = 0;
    area->Walk_Resumes_After = nullptr;
    area->Walk_Opens_Box = false;
    area->Walk_Last_Stop = nullptr;
    area->Key_Note.clear();
    area->Handle = View_Area_Free;
    area->Active = 0;
}

void Release_All_View_Areas()
{
    for (int i = 0; i < View_Area_Slots; ++i) {
        Release_View_Area(i);
    }
}

void Refresh_View_Area(int area_index)
{
    SCROLLABLE_VIEW_AREA* area = View_Area(area_index);
    if (area && On_Sheet(*area)) {
        Pass_Position_to_Host(*area);
        Redraw_Scrollable_Area_PS(area->Handle);
    }
}

void Reshape_View_Area(int area_index, int x1, int y1, int x2, int y2)
{
    SCROLLABLE_VIEW_AREA* area = View_Area(area_index);
    if (!area || !On_Sheet(*area)) {
        return;
    }
    Reshape_Scrollable_Area_PS(area->Handle, x1, y1, x2, y2, 5, 10, 5, 10);
    int dx = 0, dy = 0, ox = 0, oy = 0;
    View_Area_Screen_Origin(area_index, &ox, &oy);
    dx = ox - area->X1;
    dy = oy - area->Y1;
    area->X1 = x1 - dx;
    area->Y1 = y1 - dy;
    area->X2 = x2 - dx;
    area->Y2 = y2 - dy;
}

void Set_View_Area_Activity(int area_index, int activity)
{
    SCROLLABLE_VIEW_AREA* area = View_Area(area_index);
    if (!area || area->Active == activity) {
        return;
    }
    area->Active = activity;
    if (!On_Sheet(*area)) {
        return;
    }
    for (const int handle : {area->Vertical_Slider, area->Horizontal_Slider, area->Handle}) {
        if (handle) {
            Change_Activity_PS(handle, activity);
        }
    }
}

void Set_View_Area_Background(int area_index, int colour)
{
    if (SCROLLABLE_VIEW_AREA* area = View_Area(area_index)) {
        area->Background = colour;
    }
}

int View_Area_Background(int area_index)
{
    const SCROLLABLE_VIEW_AREA* area = View_Area(area_index);
    return area ? area->Background : -1;
}

void Set_View_Area_Frame_Flag(int area_index, int frame)
{
    if (SCROLLABLE_VIEW_AREA* area = View_Area(area_index)) {
        area->Frame = frame;
    }
}

void Set_View_Area_Key_Ends_Wait(int area_index, int on)
{
    if (SCROLLABLE_VIEW_AREA* area = View_Area(area_index)) {
        area->Key_Ends_Wait = on;
    }
}

void Set_View_Area_Right_Button_Ends_Wait(int area_index, int on)
{
    if (SCROLLABLE_VIEW_AREA* area = View_Area(area_index)) {
        area->Right_Button_Ends_Wait = on;
    }
}

void Set_View_Area_Stop_Word(int area_index, int* stop_word)
{
    if (SCROLLABLE_VIEW_AREA* area = View_Area(area_index)) {
        area->Stop_Word = stop_word;
    }
}

void Set_View_Area_Hover_Rectangle(int area_index, int x1, int y1, int x2, int y2)
{
    if (SCROLLABLE_VIEW_AREA* area = View_Area(area_index)) {
        area->Hover_Rectangle_Set = 1;
        area->Hover_X1 = x1;
        area->Hover_Y1 = y1;
        area->Hover_X2 = x2;
        area->Hover_Y2 = y2;
    }
}

void Set_View_Area_Break_Key_Target(int area_index, int value, int* target)
{
    if (SCROLLABLE_VIEW_AREA* area = View_Area(area_index)) {
        area->Esc_Value = value;
        area->Esc_Target = target;
    }
}

void Set_View_Area_OK_Key_Target(int area_index, int value, int* target)
{
    if (SCROLLABLE_VIEW_AREA* area = View_Area(area_index)) {
        area->Enter_Value = value;
        area->Enter_Target = target;
    }
}

void Set_View_Area_Help_Key_Target(int area_index, int value, int* target)
{
    if (SCROLLABLE_VIEW_AREA* area = View_Area(area_index)) {
        area->F1_Value = value;
        area->F1_Target = target;
    }
}

void View_Area_Screen_Origin(int area_index, int* x, int* y)
{
    const SCROLLABLE_VIEW_AREA* area = View_Area(area_index);
    const sheets::SHEET* sheet = sheets::Innermost();
    const int dx = sheet ? sheet->Moved_X : 0;
    const int dy = sheet ? sheet->Moved_Y : 0;
    *x = area ? area->X1 + dx : 0;
    *y = area ? area->Y1 + dy : 0;
}

void View_Area_Visible_Size(int area_index, int* width, int* height)
{
    const SCROLLABLE_VIEW_AREA* area = View_Area(area_index);
    *width = area ? area->X2 - area->X1 : 0;
    *height = area ? area->Y2 - area->Y1 : 0;
}

void View_Area_Content_Size(int area_index, int* width, int* height)
{
    const SCROLLABLE_VIEW_AREA* area = View_Area(area_index);
    *width = area ? area->Content_Width : 0;
    *height = area ? area->Content_Height : 0;
}

void Inquire_View_Area_Scroll(int area_index, int* x, int* y)
{
    const SCROLLABLE_VIEW_AREA* area = View_Area(area_index);
    *x = 0;
    *y = 0;
    if (area && On_Sheet(*area)) {
        Inquire_Scrollable_Area_PS(area->Handle, x, y);
    } else if (area) {
        *x = area->Scroll_X;
        *y = area->Scroll_Y;
    }
}

void Store_View_Area_Scroll(int area_index)
{
    if (SCROLLABLE_VIEW_AREA* area = View_Area(area_index)) {
        Inquire_View_Area_Scroll(area_index, &area->Scroll_X, &area->Scroll_Y);
    }
}

void Set_View_Area_Scroll_Fraction(int area_index, double fx, double fy)
{
    SCROLLABLE_VIEW_AREA* area = View_Area(area_index);
    if (!area) {
        return;
    }
    if (fx >= 0 && area->Horizontal_Slider) {
        const int room = std::max(0, area->Content_Width - (area->X2 - area->X1));
        area->Scroll_X = static_cast<int>(room * std::min(fx, 1.0));
    }
    if (fy >= 0 && area->Vertical_Slider) {
        const int room = std::max(0, area->Content_Height - (area->Y2 - area->Y1));
        area->Scroll_Y = static_cast<int>(room * std::min(fy, 1.0));
    }
}

void Get_View_Area_Scroll_Fraction(int area_index, double* fx, double* fy)
{
    *fx = 0;
    *fy = 0;
    const SCROLLABLE_VIEW_AREA* area = View_Area(area_index);
    if (!area) {
        return;
    }
    const int room_x = area->Content_Width - (area->X2 - area->X1);
    const int room_y = area->Content_Height - (area->Y2 - area->Y1);
    if (area->Horizontal_Slider && room_x > 0) {
        *fx = static_cast<double>(area->Scroll_X) / room_x;
    }
    if (area->Vertical_Slider && room_y > 0) {
        *fy = static_cast<double>(area->Scroll_Y) / room_y;
    }
}

void Scroll_View_Area_by(int area_index, int* dx, int* dy)
{
    SCROLLABLE_VIEW_AREA* area = View_Area(area_index);
    if (!area) {
        return;
    }
    Inquire_View_Area_Scroll(area_index, &area->Scroll_X, &area->Scroll_Y);
    // Adds one offset along an axis with a slider; the part clamped away is taken off it.
    const auto move = [](int& scroll, int* offset, int room) {
        const int wanted = scroll + *offset;
        const int reached = std::clamp(wanted, 0, std::max(0, room));
        *offset -= wanted - reached;
        scroll = reached;
    };
    if (dx && area->Horizontal_Slider) {
        move(area->Scroll_X, dx, area->Content_Width - (area->X2 - area->X1));
    }
    if (dy && area->Vertical_Slider) {
        move(area->Scroll_Y, dy, area->Content_Height - (area->Y2 - area->Y1));
    }
}

void Scroll_View_Area_to_Show(int area_index, int x1, int y1, int x2, int y2)
{
    SCROLLABLE_VIEW_AREA* area = View_Area(area_index);
    if (!area || !On_Sheet(*area)) {
        return;
    }
    Inquire_Scrollable_Area_PS(area->Handle, &area->Scroll_X, &area->Scroll_Y);
    const int W = area->X2 - area->X1;
    const int H = area->Y2 - area->Y1;
    const int left = std::max(x1, 0), top = std::max(y1, 0);
    const int bottom = std::min(y2, area->Content_Height), right = std::min(x2, area->Content_Width);
    const int start_x = area->Scroll_X, start_y = area->Scroll_Y;
    if (left >= start_x && right <= start_x + W && top >= start_y && bottom <= start_y + H) {
        return;
    }
    int target_x = left;
    if (left >= start_x && right - left < W) {
        target_x = right - W;
    }
    int target_y = top;
    if (bottom - top < H && top >= start_y) {
        target_y = bottom - H;
    }
    target_x = std::clamp(target_x, 0, std::max(0, area->Content_Width - W));
    target_y = std::clamp(target_y, 0, std::max(0, area->Content_Height - H));
    for (int i = 1; i <= Scroll_Steps; ++i) {
        area->Scroll_X = start_x + (i * (target_x - start_x)) / Scroll_Steps;
        area->Scroll_Y = start_y + (i * (target_y - start_y)) / Scroll_Steps;
        Pass_Position_to_Host(*area);
        Redraw_Scrollable_Area_PS(area->Handle);
        NVOSleep(Scroll_Step_Pause_ms);
    }
}

int Text_Width_of_Chars(const char* text, int n)
{
    return text ? pxQTxX(text, n) : 0;
}
