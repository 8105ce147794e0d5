/*
 * Keeps the state of one progress window and one wait box and draws both. Opening the window
 * stores a pointer to the caller's description, seeds the counters from its initial maxima, sizes
 * the sheet and draws it. The counter setters change this state first and then have the whole view
 * area rebuilt, provided a window is open and allowed. Labels and wordings are read from the
 * description at each redraw, whereas values, maxima and status texts live here. The wait box is
 * independent of all that: it is built by the first call that shows it, and later calls repaint
 * its status line.
 */
#include "ui/toolkit/progress_window.h"

#include "base/busy_animation.h"
#include "base/messages.h"
#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "host/screen/screen.h"
#include "host/sheets/message_box.h"
#include "host/sheets/prop_sheet.h"
#include "ui/toolkit/view_area.h"
#include "ui/widgets/colour_lightness.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int Minimum_Width = 200;
constexpr int Counter_Pitch = 47;
constexpr int Label_Font = 4096, Status_Font = 4098;
/// The count is set in the label font: the fixed font of fields looked out of place beside
/// the labels.
constexpr int Count_Font = 4096;
/// Room kept between label, status and count, and the least room for a status.
constexpr int Text_Gap = 12, Status_Room = 60;
constexpr int Bar_Strips = 7;
constexpr int Wait_Text_Capacity = 255;

// The running state of one counter, apart from the caller's description. A Maximum of 0 or less
// marks the counter as not running: it is drawn grey, and steps leave its Value alone.
struct COUNTER_STATE
{
    char Status[Progress_Text_Capacity] = {};
    int Value = 0;
    int Maximum = 0;
};

struct WINDOW_STATE
{
    // Borrowed from the caller and not copied; null while no window is open.
    PROGRESS_WINDOW* Open = nullptr;
    int Allowed = 1;
    int Area = -1;
    int Width = 0;
    int Bar_Colour = 0, Background = 0;
    // Middle of the last window, kept after closing so that the next one opens at the same place;
    // -1 until the first window takes the middle of the screen.
    int Centre_X = -1, Centre_Y = -1;
    COUNTER_STATE Counters[Progress_Counters];
} Window;

bool Wait_Box_Open = false;

// Guards the public calls that take a counter index. It tests against the five slots and not
// against Counter_Count, so a counter beyond the shown ones can still be set without being drawn.
bool Valid(int i)
{
    return i >= 0 && i < Progress_Counters;
}

void Redraw_if_Open()
{
    if (Is_Progress_Window_Open()) {
        Show_Progress_Window();
    }
}

void Frame_Box(int area, int x1, int y1, int x2, int y2, int colour)
{
    Add_Line_to_View_Area(area, x1, y1, x2, y1, colour);
    Add_Line_to_View_Area(area, x1, y2, x2, y2, colour);
    Add_Line_to_View_Area(area, x1, y1, x1, y2, colour);
    Add_Line_to_View_Area(area, x2, y1, x2, y2, colour);
}

// Adds the row of counter i to the view area of inner width W: label at the left, count at the
// right, status between them, bar below. The bar frame runs from 20 to W - 40 and the fill from 22
// to W - 42, which leaves a 2 px rim.
void Add_Counter(int area, int i, int W)
{
    const COUNTER_STATE& c = Window.Counters[i];
    const PROGRESS_WINDOW::COUNTER& d = Window.Open->Counters[i];
    const int y = 30 + Counter_Pitch * i;
    const bool running = c.Maximum > 0;
    Add_Text_to_View_Area(area, 20, y, d.Label, Label_Font, running ? BLACK_CI : Nearest_Color_Index(120, 120, 120), 0);
    // A counter that is not running ends here with a grey label and an empty grey bar. This also
    // keeps a Maximum of 0 away from the division below.
    if (!running) {
        Add_Filled_Box_to_View_Area(area, 22, y + 9, W - 42, y + 20, Nearest_Color_Index(225, 225, 225));
        Frame_Box(area, 20, y + 7, W - 40, y + 22, Nearest_Color_Index(80, 80, 80));
        return;
    }
    char count[64];
    std::snprintf(count, sizeof count, d.Wording == 1 ? "%d von maximal %d" : "%d von %d", c.Value, c.Maximum);
    if (c.Status[0]) {
        // Centred over the bar, but kept between the label and the count (cut when longer).
        const int left = 20 + Text_Width_in_Font(d.Label, Label_Font) + Text_Gap;
        const int right = W - 40 - Text_Width_in_Font(count, Count_Font) - Text_Gap;
        std::string status = c.Status;
        // Cuts the status from its end until it fits between label and count; when there is no
        // room at all it ends up empty.
        while (!status.empty() && Text_Width_in_Font(status, Status_Font) > right - left) {
            status.pop_back();
        }
        const int width = Text_Width_in_Font(status, Status_Font);
        // (W - 60) / 2 + 20 is the middle of the bar, 127 for W = 274. The inner std::max keeps
        // the upper bound of std::clamp from falling below the lower one, which would be
        // undefined, when label and count leave no room.
        const int x = std::clamp((W - 60) / 2 + 20 - width / 2, left, std::max(left, right - width));
        Add_Text_to_View_Area(area, x, y, status.c_str(), Status_Font, BLACK_CI, 0);
    }
    Add_Text_to_View_Area(area, W - 40, y, count, Count_Font, BLACK_CI, Align_Right_End);
    Add_Filled_Box_to_View_Area(area, 20, y + 7, W - 40, y + 22, Nearest_Color_Index(255, 255, 225));
    Frame_Box(area, 20, y + 7, W - 40, y + 22, BLACK_CI);
    // Filled length in px: with W = 264 the full bar is 200 px, so 3 of 4 gives 150. The cast to
    // double comes before the division, as an integer quotient would stay 0 until the maximum is
    // reached.
    const int L = static_cast<int>(std::lround(static_cast<double>(c.Value) / c.Maximum * (W - 64)));
    if (L <= 0) {
        return;
    }
    // Strips laid over each other, each starting one px lower and ending one px higher than the
    // one before, with the lightness step growing by 10. Drawn in this order, the later strips
    // leave the edges of the earlier ones visible as shading.
    for (int k = 0; k < Bar_Strips; ++k) {
        const int colour = k == 0 ? Window.Bar_Colour : Adjust_Colour_Lightness(Window.Bar_Colour, 10.0 * k);
        Add_Filled_Box_to_View_Area(area, 22, y + 9 + k, 22 + L, y + 20 - k, colour);
    }
}

/// The inner width that lets every label, its count at the maximum and some status stand
/// side by side.
int Needed_Width(const PROGRESS_WINDOW& d)
{
    int needed = 0;
    for (int i = 0; i < d.Counter_Count; ++i) {
        const PROGRESS_WINDOW::COUNTER& c = d.Counters[i];
        char count[64];
        std::snprintf(count, sizeof count, c.Wording == 1 ? "%d von maximal %d" : "%d von %d", c.Initial_Maximum,
                      c.Initial_Maximum);
        // Mirrors the layout of Add_Counter and must change together with it. A label of 80 px and
        // a count of 50 px need 20 + 80 + 24 + 60 + 50 + 40 = 274 px; there the status runs from
        // 112 to 172, exactly Status_Room.
        needed = std::max(needed, 20 + Text_Width_in_Font(c.Label, Label_Font) + 2 * Text_Gap + Status_Room +
                                      Text_Width_in_Font(count, Count_Font) + 40);
    }
    return needed;
}

// The target must hold Wait_Text_Capacity bytes; longer output is cut to 254 characters and the
// end mark. The caller starts and ends the argument list.
void Format_Status(char* text, const char* format, va_list arguments)
{
    std::vsnprintf(text, Wait_Text_Capacity, format, arguments);
}

} // namespace

void Init_Progress_Window(PROGRESS_WINDOW& description, int n)
{
    description = PROGRESS_WINDOW{};
    description.Counter_Count = std::clamp(n, 0, Progress_Counters);
}

void Enable_Progress_Window()
{
    Window.Allowed = 1;
}

// Changes the flag alone. Setters still update the counters of an open window but draw nothing,
// and after enabling it again the next change brings the drawing up to date.
void Disable_Progress_Window()
{
    Window.Allowed = 0;
}

int Is_Progress_Window_Open()
{
    return Window.Open && Window.Allowed ? 1 : 0;
}

int Progress_Window_Inner_Width()
{
    return Window.Open ? Window.Width : 0;
}

void Open_Progress_Window(PROGRESS_WINDOW& description)
{
    // Only the allowed flag gates the window: the plate solver's run switches messages off, and its progress must
    // still show.
    if (!Window.Allowed) {
        return;
    }
    // Must be set before Show_Progress_Window at the end, which draws nothing without it.
    Window.Open = &description;
    Window.Bar_Colour = Nearest_Color_Index(0, 88, 176);
    Window.Background = Nearest_Color_Index(233, 240, 245);
    // Resets all five slots, also those beyond Counter_Count, so that no value or status of an
    // earlier window remains.
    for (int i = 0; i < Progress_Counters; ++i) {
        Window.Counters[i] = COUNTER_STATE{};
        Window.Counters[i].Maximum = description.Counters[i].Initial_Maximum;
    }
    if (Window.Centre_X < 0) {
        Window.Centre_X = NPIXEL_X / 2;
        Window.Centre_Y = NPIXEL_Y / 2;
    }
    // The default width of -1 loses against the needed width, and with no counters at all the
    // result is Minimum_Width. The upper bound is itself held at Minimum_Width or more, so that
    // the clamp stays valid on a very narrow screen.
    const int width = std::clamp(std::max(description.Width, Needed_Width(description)), Minimum_Width,
                                 std::max(Minimum_Width, NPIXEL_X - 44));
    const int height = std::min(48 * description.Counter_Count + 31, NPIXEL_Y - 87);
    Window.Width = width;
    int x1 = Window.Centre_X - (width + 14) / 2, y1 = Window.Centre_Y - (height + 42) / 2;
    int x2 = x1 + width + 13, y2 = y1 + height + 41;
    // May move the corners. The centre is therefore worked out again from what comes back, with
    // the same offset as before: a width of 200 puts x1 107 px left of the centre, and x1 + 107
    // gives it back.
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Window.Centre_X = x1 + (width + 14) / 2;
    Window.Centre_Y = y1 + (height + 42) / 2;
    // The former buffer mode is put back once sheet and area are defined, before the counters are
    // drawn.
    const int buffer = pxBuff(BUFFER_HELD);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, description.Title, 40, 1);
    Window.Area = Define_View_Area(x1 + 14, y1 + 42, x2 - 14, y2 - 14, 0, 0);
    Activate_Prop_Sheet();
    pxBuff(buffer);
    Show_Progress_Window();
}

void Show_Progress_Window()
{
    if (!Is_Progress_Window_Open()) {
        return;
    }
    const int area = Window.Area;
    Clear_View_Area(area);
    Set_View_Area_Background(area, Window.Background);
    for (int i = 0; i < Window.Open->Counter_Count; ++i) {
        Add_Counter(area, i, Window.Width);
    }
    Set_View_Area_Activity(area, 1);
    Refresh_View_Area(area);
}

// A null text clears the status, unlike in Step_Progress_with_Status, where null keeps it.
void Set_Progress_Status(int i, const char* text)
{
    if (!Valid(i)) {
        return;
    }
    std::snprintf(Window.Counters[i].Status, Progress_Text_Capacity, "%s", text ? text : "");
    Redraw_if_Open();
}

// Starts the counter afresh at 0 but keeps its status. A positive maximum also brings a hidden
// counter back to life; the window keeps the width measured at opening.
void Set_Progress_Maximum(int i, int maximum)
{
    if (!Valid(i)) {
        return;
    }
    Window.Counters[i].Maximum = maximum;
    Window.Counters[i].Value = 0;
    Redraw_if_Open();
}

void Step_Progress(int i)
{
    if (!Valid(i)) {
        return;
    }
    if (Window.Counters[i].Maximum > 0) {
        ++Window.Counters[i].Value;
    }
    Redraw_if_Open();
}

// Stores the status without drawing, since Step_Progress redraws anyway; the window is thus
// rebuilt once and not twice.
void Step_Progress_with_Status(int i, const char* text)
{
    if (!Valid(i)) {
        return;
    }
    if (text) {
        std::snprintf(Window.Counters[i].Status, Progress_Text_Capacity, "%s", text);
    }
    Step_Progress(i);
}

void Set_Progress_Value(int i, int value)
{
    if (!Valid(i)) {
        return;
    }
    if (Window.Counters[i].Maximum > 0) {
        Window.Counters[i].Value = value;
    }
    Redraw_if_Open();
}

int Get_Progress_Value(int i)
{
    return Valid(i) ? Window.Counters[i].Value : -1;
}

// The row keeps its place and label and is drawn as not running, because the maximum falls below
// 1. The status text is kept and shows again once a new maximum is set.
void Hide_Progress_Counter(int i)
{
    if (!Valid(i)) {
        return;
    }
    Window.Counters[i].Value = 0;
    Window.Counters[i].Maximum = -1;
    Redraw_if_Open();
}

void Close_Progress_Window()
{
    if (Is_Progress_Window_Open()) {
        Release_View_Area(Window.Area);
        Undefine_Prop_Sheet();
    }
    Window.Area = -1;
    Window.Open = nullptr;
}

// Does not ask whether messages are enabled; the two formatted variants do that before they call
// it. A null status blanks the status line.
void Show_Wait_Box(const char* status)
{
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    // The first call builds the message and starts the animation over its six blank lines. Later
    // calls skip this, so a new status does not restart the animation.
    if (!Wait_Box_Open) {
        Init_Message();
        for (int i = 0; i < 6; ++i) {
            Fill_Message(" ");
        }
        Fill_Message("................... Bitte etwas Geduld ...................");
        Fill_Message(" ");
        Show_Message();
        Start_Busy_Animation(cx - 48, cy - 62);
    }
    // Paints over the former status first, otherwise a shorter text would leave the ends of a
    // longer one standing.
    pxFgc(GetNVOColor(Host_Background_Colour));
    pxRect(cx - 131, cy + 47, cx + 123, cy + 59);
    pxFgc(BLACK_CI);
    pxSFnt(Status_Font);
    const char* text = status ? status : "";
    pxBTxt(cx, cy + 53, cx, cy + 53, text, static_cast<int>(std::strlen(text)), PLACE_CENTRE_X | PLACE_MIDDLE);
    pxFlsh();
    Wait_Box_Open = true;
}

void Show_Wait_Box_Formatted(const char* format, ...)
{
    if (!Messages_Are_Enabled()) {
        return;
    }
    char text[Wait_Text_Capacity];
    va_list arguments;
    va_start(arguments, format);
    Format_Status(text, format, arguments);
    va_end(arguments);
    Show_Wait_Box(text);
}

void Update_Wait_Box(const char* format, ...)
{
    if (!Messages_Are_Enabled() || !Wait_Box_Open) {
        return;
    }
    char text[Wait_Text_Capacity];
    va_list arguments;
    va_start(arguments, format);
    Format_Status(text, format, arguments);
    va_end(arguments);
    Show_Wait_Box(text);
}

int Is_Wait_Box_Open()
{
    return Wait_Box_Open ? 1 : 0;
}

void Close_Wait_Box()
{
    if (!Messages_Are_Enabled() || !Wait_Box_Open) {
        return;
    }
    // The animation stops before its message goes, so that it does not go on drawing where the box
    // was.
    Stop_Busy_Animation();
    Quit_Message();
    Wait_Box_Open = false;
}
