#pragma once
// Small screen services of the sheet toolkit: progress bars and a sand clock for long
// computations, one saved screen rectangle, a zoom-rectangle animation, a pick test for line
// segments, a framed text area, a clock deadline and the start-up call that hands the
// program's streams to the host. (The out-of-memory stop is base/out_of_memory.h.)

constexpr int Progress_Bar_Slots = 6;

struct PROGRESS_BAR
{
    int In_Use = 0;
    int X = 0, Y = 0, Width = 0;
    int Framed = 0;
    int Drawn = 0;      ///< drawn length in px
    double Delay = 0.0; ///< seconds to wait after each change
};
extern PROGRESS_BAR Progress_Bars[Progress_Bar_Slots];

/// Opens a bar of `width` px at (x, y), framed on a sheet box when `framed`; answers the
/// slot or -1 when all six are in use.
int Open_Progress_Bar(int x, int y, int width, int framed);
/// Shows the fraction (clamped to 0 to 1) of the bar.
void Set_Progress_Bar(int slot, double fraction);
void Set_Progress_Bar_Delay(int slot, double seconds);
void Close_Progress_Bar(int slot);

/// The sand clock: 12 frames of "animsandclock.bmp", 31 px apart, in a 31 by 61 px field;
/// each step after 0.05 s shows the next frame.
void Start_Sand_Clock(int x, int y, int background_colour);
void Step_Sand_Clock();

/// The clock deadline in seconds from now; Deadline_Passed answers 1 once it is reached.
void Set_Timer_Deadline(double seconds);
int Deadline_Passed();
/// The run-time clock in seconds.
double Clock_Seconds();
/// Waits on the run-time clock.
void Wait_Seconds(double seconds);

/// One saved rectangle: a second save replaces the first.
void Save_and_Clear_Screen_Rectangle(int x1, int y1, int x2, int y2);
void Restore_Saved_Screen_Rectangle();

/// Steps and delay of the zoom animation; negative steps restore 10 steps of 15 ms.
void Set_Zoom_Animation(int steps, int delay_ms);
void Animate_Zoom_Rectangle(int tx1, int ty1, int tx2, int ty2, int sx1, int sy1, int sx2, int sy2);

void Set_Pick_Tolerance(int px);
int Pick_Tolerance();
/// 1 when (px, py) lies within the pick tolerance of the segment (of a length above 0).
int Point_Near_Segment(int x1, int y1, int x2, int y2, int px, int py);

/// Colour value that leaves out the fill or the text of Draw_Framed_Area.
constexpr int No_Colour = -10000;
void Draw_Framed_Area(int x1, int y1, int x2, int y2, const char* text, int alignment, int frame_style, int font,
                      int text_colour, int fill_colour);

/// Replace every blank by '?' or every '?' by a blank, in place; answer the length.
int Blanks_to_Question_Marks(char* text);
int Question_Marks_to_Blanks(char* text);
/// Takes the mouse events until the left button is up or the window closes (after a click
/// that has done its work, so that the release reaches nobody else).
void Wait_for_Left_Button_Up();

/// 1 for x >= 0, else -1.
int Sign_Plus_Minus(double x);

/// Hands the program's stdio table to the host and enables the mouse wheel (start-up).
void Init_Host_Stdio_and_Wheel();
