/*
 * Draws progress bars, a sand clock and framed text straight onto the screen and offers timing,
 * picking and text helpers beside them. Several services share single pieces of state: framed bars
 * keep their background in the one saved rectangle, and the sand clock is paced by the one timer
 * deadline. Using either of these directly while a bar or the clock depends on it therefore
 * disturbs that user. Bars are addressed by the slot that Open_Progress_Bar answers, which stays
 * taken until Close_Progress_Bar. The sand clock has no thread of its own and moves on when
 * Step_Sand_Clock is called.
 */
#include "ui/toolkit/screen_services.h"

#include "exchange/stdio_table.h"
#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "host/screen/input.h"
#include "host/screen/pictures.h"
#include "host/sheets/prop_sheet.h"
#include "host/system/process.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

PROGRESS_BAR Progress_Bars[Progress_Bar_Slots];

namespace {

constexpr int Bar_Height = 7;
constexpr int Frame_Margin = 10;

// Holds the handle of the one saved rectangle; 0 means that there is nothing to put back.
struct SAVED_RECTANGLE
{
    int Handle = 0;
} Saved;

// In seconds of Clock_Seconds; shared by the public timer calls and the sand clock.
double Deadline = 0.0;

struct SAND_CLOCK
{
    int Frame = 0;
    int X = 0, Y = 0, Background = 0;
} Sand_Clock;
constexpr int Sand_Clock_Frames = 12;
constexpr int Sand_Clock_Width = 31, Sand_Clock_Height = 61;
constexpr double Sand_Clock_Step_s = 0.05;

constexpr int Default_Zoom_Steps = 10, Default_Zoom_Delay_ms = 15;
int Zoom_Steps = Default_Zoom_Steps, Zoom_Delay_ms = Default_Zoom_Delay_ms;
constexpr int Zoom_Colour = 100;

int Tolerance = 3;

// Answers null for a slot out of range or not in use. The -1 of a failed Open_Progress_Bar can
// thus be passed on to the other bar calls, which then do nothing.
PROGRESS_BAR* Bar(int slot)
{
    if (slot < 0 || slot >= Progress_Bar_Slots || !Progress_Bars[slot].In_Use) {
        return nullptr;
    }
    return &Progress_Bars[slot];
}

int Empty_Colour()
{
    return Nearest_Color_Index(235, 245, 225);
}

/// The rows of the filled part, top to bottom: a rounded blue band.
void Draw_Filled_Part(const PROGRESS_BAR& bar, int from, int to)
{
    struct BAND
    {
        int Row, R, G, B;
    };
    // Covers rows 0 to 7 once each, the full height of the bar, so the order of the entries does
    // not matter. They are grouped by colour.
    static constexpr BAND bands[] = {{0, 32, 96, 192},   {6, 32, 96, 192},   {1, 0, 127, 207},   {5, 0, 127, 207},
                                     {2, 113, 175, 229}, {4, 113, 175, 229}, {3, 166, 202, 240}, {7, 32, 64, 128}};
    for (const BAND& band : bands) {
        pxFgc(Nearest_Color_Index(band.R, band.G, band.B));
        pxLine(bar.X + from, bar.Y + band.Row, bar.X + to, bar.Y + band.Row);
    }
}

} // namespace

int Open_Progress_Bar(int x, int y, int width, int framed)
{
    for (int slot = 0; slot < Progress_Bar_Slots; ++slot) {
        PROGRESS_BAR& bar = Progress_Bars[slot];
        if (bar.In_Use) {
            continue;
        }
        // Takes the slot with nothing drawn and no delay; whatever an earlier bar left in it is
        // overwritten.
        bar = PROGRESS_BAR{1, x, y, width, framed, 0, 0.0};
        if (framed) {
            // The saved rectangle reaches 10 px further right and down than the sheet box drawn
            // next. As there is one saved rectangle, opening a second framed bar first puts back
            // the background of the former one.
            Save_and_Clear_Screen_Rectangle(x - Frame_Margin, y - Frame_Margin, x + width + 2 * Frame_Margin, y + 28);
            Draw_Prop_Sheet_Box(x - Frame_Margin, y - Frame_Margin, x + width + Frame_Margin, y + 18);
        }
        pxFgc(Empty_Colour());
        pxRect(x, y, x + width, y + Bar_Height);
        pxFgc(BLACK_CI);
        pxLine(x - 1, y - 1, x + width, y - 1);
        pxLine(x - 1, y - 1, x - 1, y + Bar_Height);
        pxFgc(Nearest_Color_Index(255, 251, 240));
        pxLine(x, y + Bar_Height + 1, x + width + 1, y + Bar_Height + 1);
        pxLine(x + width + 1, y, x + width + 1, y + Bar_Height);
        pxFlsh();
        return slot;
    }
    return -1;
}

void Set_Progress_Bar(int slot, double fraction)
{
    PROGRESS_BAR* bar = Bar(slot);
    if (!bar) {
        return;
    }
    // Cuts to whole px: a fraction of 0.256 on a bar 200 px wide gives 51. The clamp keeps the
    // drawing inside the bar for fractions below 0 or above 1.
    const int n = std::clamp(static_cast<int>(fraction * bar->Width), 0, bar->Width);
    // A change of less than one px draws nothing and also skips the delay, so calling this very
    // often costs little.
    if (n == bar->Drawn) {
        return;
    }
    if (n > bar->Drawn) {
        // Draws just the added part. It begins at the old length and so paints over the old black
        // end line before the new one is set.
        Draw_Filled_Part(*bar, bar->Drawn, n);
        pxFgc(BLACK_CI);
        pxLine(bar->X + n, bar->Y, bar->X + n, bar->Y + Bar_Height);
    } else {
        // The emptied part, the old end line with it.
        pxFgc(Empty_Colour());
        pxRect(bar->X + n, bar->Y, bar->X + bar->Drawn, bar->Y + Bar_Height);
        if (n > 0) {
            pxFgc(BLACK_CI);
            pxLine(bar->X + n, bar->Y, bar->X + n, bar->Y + Bar_Height);
        }
    }
    bar->Drawn = n;
    pxFlsh();
    // Waits after the flush, so that the new length is already visible during the pause.
    if (bar->Delay > 0) {
        Wait_Seconds(bar->Delay);
    }
}

void Set_Progress_Bar_Delay(int slot, double seconds)
{
    if (PROGRESS_BAR* bar = Bar(slot)) {
        bar->Delay = seconds;
    }
}

void Close_Progress_Bar(int slot)
{
    PROGRESS_BAR* bar = Bar(slot);
    if (!bar) {
        return;
    }
    if (bar->Framed) {
        Restore_Saved_Screen_Rectangle();
    } else {
        // Without a saved background the bar is painted over in the host background colour; one px
        // more on each side takes the border lines with it.
        pxFgc(GetNVOColor(Host_Background_Colour));
        pxRect(bar->X - 1, bar->Y - 1, bar->X + bar->Width + 1, bar->Y + Bar_Height + 1);
    }
    pxFlsh();
    bar->In_Use = 0;
}

// Steady clock, unaffected by changes of the system time. Its zero point is arbitrary, so the
// value is of use in differences and not as a time of day.
double Clock_Seconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Wait_Seconds(double seconds)
{
    if (seconds > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
}

void Set_Timer_Deadline(double seconds)
{
    Deadline = Clock_Seconds() + seconds;
}

int Deadline_Passed()
{
    return Clock_Seconds() >= Deadline ? 1 : 0;
}

// Draws nothing itself; the deadline of 0 seconds lets the next Step_Sand_Clock draw the first
// frame at once.
void Start_Sand_Clock(int x, int y, int background_colour)
{
    Sand_Clock = SAND_CLOCK{0, x, y, background_colour};
    Set_Timer_Deadline(0);
}

// Meant to be called often from a running computation: it returns at once until the step time is
// over. A cycle of 12 frames takes at least 0.6 s, and slow callers see it run slower rather than
// skip frames.
void Step_Sand_Clock()
{
    if (!Deadline_Passed()) {
        return;
    }
    const SAND_CLOCK& s = Sand_Clock;
    pxFgc(s.Background);
    // The frame is drawn transparently, so the field must be cleared first or the former frame
    // would show through.
    pxRect(s.X, s.Y, s.X + Sand_Clock_Width, s.Y + Sand_Clock_Height);
    // Left edge of the frame in the picture strip: frame 11 starts at 341, after which the index
    // wraps to 0.
    const int sx = s.Frame * Sand_Clock_Width;
    pxDrawPartialTransparentDIB("animsandclock.bmp", sx, 0, sx + Sand_Clock_Width - 1, Sand_Clock_Height - 1, s.X, s.Y,
                                s.X + Sand_Clock_Width - 1, s.Y + Sand_Clock_Height - 1, 201, -1, 192, 192, 192);
    pxFlsh();
    Sand_Clock.Frame = (Sand_Clock.Frame + 1) % Sand_Clock_Frames;
    Set_Timer_Deadline(Sand_Clock_Step_s);
}

void Save_and_Clear_Screen_Rectangle(int x1, int y1, int x2, int y2)
{
    // Puts the former rectangle back before saving, so that an overlapping new one saves the
    // screen as it was and not the cleared area.
    if (Saved.Handle > 0) {
        Restore_Screen_Rectangle(Saved.Handle);
    }
    Saved.Handle = Save_Screen_Rectangle(x1, y1, x2, y2);
    pxFgc(GetNVOColor(Host_Background_Colour));
    pxRect(x1, y1, x2, y2);
}

void Restore_Saved_Screen_Rectangle()
{
    // Does nothing when no rectangle is held, so a second call is harmless. Clearing the handle
    // keeps the same rectangle from being restored twice.
    if (Saved.Handle > 0) {
        Restore_Screen_Rectangle(Saved.Handle);
        Saved.Handle = 0;
        pxFlsh();
    }
}

void Set_Zoom_Animation(int steps, int delay_ms)
{
    // The given delay is ignored here; both defaults come back together.
    if (steps < 0) {
        Zoom_Steps = Default_Zoom_Steps;
        Zoom_Delay_ms = Default_Zoom_Delay_ms;
        return;
    }
    Zoom_Steps = steps;
    Zoom_Delay_ms = delay_ms;
}

// Moves a frame from the rectangle (sx1 to sy2) towards the rectangle (tx1 to ty2) and blocks
// while it runs, 11 pauses of 15 ms by default. Drawing mode and colour are put back at the end.
void Animate_Zoom_Rectangle(int tx1, int ty1, int tx2, int ty2, int sx1, int sy1, int sx2, int sy2)
{
    const int colour = pxQFgc();
    const int mode = pxSBop(DRAW_XOR);
    pxFgc(Zoom_Colour);
    // Divides by steps + 1, so the frame starts exactly on the start rectangle and stops one step
    // short of the target: from 0 to 110 in 10 steps it passes 0, 10 and so on up to 100.
    const auto at = [](int start, int target, int i, int steps) {
        return static_cast<int>(start + i * static_cast<float>(target - start) / static_cast<float>(steps + 1));
    };
    for (int i = 0; i <= Zoom_Steps; ++i) {
        const int x1 = at(sx1, tx1, i, Zoom_Steps), y1 = at(sy1, ty1, i, Zoom_Steps);
        const int x2 = at(sx2, tx2, i, Zoom_Steps), y2 = at(sy2, ty2, i, Zoom_Steps);
        pxFrame(x1, y1, x2, y2);
        pxFlsh();
        NVOSleep(Zoom_Delay_ms);
        // Drawing the same frame again in XOR mode removes it and leaves the picture beneath
        // unchanged.
        pxFrame(x1, y1, x2, y2);
    }
    pxSBop(mode);
    pxFgc(colour);
    pxFlsh();
}

void Set_Pick_Tolerance(int px)
{
    Tolerance = px;
}

int Pick_Tolerance()
{
    return Tolerance;
}

int Point_Near_Segment(int x1, int y1, int x2, int y2, int px, int py)
{
    const int g = Tolerance;
    // Rejects points beyond the ends first. The distance below is measured to the endless line, so
    // without this test (200, 0) would hit the segment from (0, 0) to (100, 0).
    if (px < std::min(x1, x2) - g || px > std::max(x1, x2) + g || py < std::min(y1, y2) - g ||
        py > std::max(y1, y2) + g) {
        return 0;
    }
    const double dx = x2 - x1, dy = y2 - y1;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length <= 0) {
        return 0;
    }
    // The cross product divided by the length is the distance to the line: for (50, 2) and the
    // segment above, 200 / 100 = 2, a hit at the default tolerance of 3.
    return std::fabs(dx * (py - y1) - dy * (px - x1)) / length <= g ? 1 : 0;
}

void Draw_Framed_Area(int x1, int y1, int x2, int y2, const char* text, int alignment, int frame_style, int font,
                      int text_colour, int fill_colour)
{
    const int colour = pxQFgc();
    int cx1, cy1, cx2, cy2;
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    pxView(x1, y1, x2, y2);
    int h = 0;
    if (frame_style > 0) {
        Draw_Funny_Area_to_PS(frame_style, x1, y1, x2, y2, 0);
        // Border thickness of the frame style, by which fill and text are kept off the frame; it
        // stays 0 without a frame.
        h = frame_style <= 2 ? 1 : 2;
    }
    if (fill_colour != No_Colour) {
        pxFgc(fill_colour);
        pxRect(x1 + h, y1 + h, x2 - h, y2 - h);
    }
    if (text && text_colour != No_Colour) {
        // A negative font keeps the one already selected. The same test guards Push_RFont, so that
        // the two calls stay paired.
        if (font >= 0) {
            Pop_RFont(font);
        }
        pxFgc(text_colour);
        const int left = frame_style > 0 ? x1 + h + 3 : x1, right = frame_style > 0 ? x2 - h - 1 : x2;
        pxBTxt(left, y1 + h, right, y2 - h, text, static_cast<int>(std::strlen(text)), alignment);
        if (font >= 0) {
            Push_RFont();
        }
    }
    pxView(cx1, cy1, cx2, cy2);
    pxFgc(colour);
    pxFlsh();
}

// Replaces one character by one, so the length stays the same. A '?' already in the text cannot be
// told apart afterwards: "a b?" becomes "a?b?" and comes back as "a b ".
int Blanks_to_Question_Marks(char* text)
{
    if (!text) {
        return 0;
    }
    std::replace(text, text + std::strlen(text), ' ', '?');
    return static_cast<int>(std::strlen(text));
}

int Question_Marks_to_Blanks(char* text)
{
    if (!text) {
        return 0;
    }
    std::replace(text, text + std::strlen(text), '?', ' ');
    return static_cast<int>(std::strlen(text));
}

void Wait_for_Left_Button_Up()
{
    // The button state is tested before an event is fetched, so the call returns at once when the
    // button is already up.
    while (M_LEFT && GetNVOMessage(EVENTS_LEFT_BUTTON | EVENTS_CLOSE, nullptr) != EVENTS_CLOSE) {
    }
}

int Sign_Plus_Minus(double x)
{
    return x >= 0 ? 1 : -1;
}

void Init_Host_Stdio_and_Wheel()
{
    Set_Host_Stdio_Table();
    Set_MouseWheel_Activity(1);
}
