#pragma once
// The progress of the plate solver as the user sees it: which load combination of how many, which iteration, and
// how close the iteration is to its tolerance (a percentage and a two-coloured bar), and the question whether to
// abort. The solver reports through the callbacks of plate_fe/solver/progress.h, which Install_FE_Progress_Callbacks
// points at this module. The window itself is drawn by the user interface through FE_PROGRESS_DRAWING, in the batch
// run by the console lines that the batch road installs; without a drawing nothing is shown, but the iteration count
// is still recorded for the summary.

/// Set by the end-plate output-list run: 0 the progress window, 1 the busy animation in its place.
extern int Busy_Thread_Mode;

/// The drawing of the progress window, installed by the user interface. Every member may be null.
struct FE_PROGRESS_DRAWING
{
    /// The window's fields, drawn only while it is open: the combination number (which also resets the others), the
    /// iteration number, the percentage and the bar of an accuracy pair.
    void Draw_FE_Progress_Window(int combination);
    void Draw_FE_Progress_Counter(int iteration);
    void Draw_FE_Progress_Percent(float d, float tau);
    void Draw_FE_Progress_Bar(float d, float tau);
    void Close_FE_Progress_Window();

    /// Opens the window for that many combinations and iterations; false when it could not be opened.
    bool (*Open)(int combinations, int max_iterations) = nullptr;
    void (*Show_Combination)(int combination) = nullptr;
    void (*Show_Iteration)(int iteration) = nullptr;
    /// 0 .. 100, shown as "%.1f%% von 100%%".
    void (*Show_Percent)(double percent) = nullptr;
    /// 0 .. 1: the share of the bar drawn green from the left, the rest red (Calc_FE_Bar_Split gives the pixel).
    void (*Show_Bar)(double green_share) = nullptr;
    void (*Close)() = nullptr;
};
void Set_FE_Progress_Drawing(const FE_PROGRESS_DRAWING& drawing);

/// 1 while the progress window is open.
extern int FE_Progress_Window;
extern int FE_Progress_Combination;
extern int FE_Progress_Combination_Count;

/// An abort function: nonzero means "abort". Null never aborts.
using FE_ABORT_CALLBACK = int (*)();
extern FE_ABORT_CALLBACK FE_Abort_Callback;
/// Installs f and returns the function installed before.
FE_ABORT_CALLBACK Set_FE_Abort_Callback(FE_ABORT_CALLBACK f);
FE_ABORT_CALLBACK Get_FE_Abort_Callback();

/// Points the solver's progress callbacks at this module.
void Install_FE_Progress_Callbacks();

/// The solver's reports: the iteration number (recorded, and shown while the window is open), the accuracy pair
/// (the current change d and the tolerance τ), and the abort poll (-1 when the installed function answers abort).
void Note_FE_Iteration(int iteration);
void Note_FE_Accuracy(float d, float tau);
int Poll_FE_Abort_Answer();

/// The accuracy reached, percent: 100·min(1, T/D) with D and T limited to [0, 1]; 100 when D is 0.
double Calc_FE_Accuracy_Percent(double d, double tau);
/// The bar's split position between its left and right pixel, truncated: (1 - c)·x0 + c·x1 with c the reached share.
int Calc_FE_Bar_Split(double d, double tau, int x0, int x1);

/// The window's fields, drawn only while it is open: the combination number (which also resets the others), the
/// iteration number, the percentage and the bar of an accuracy pair.
void Draw_FE_Progress_Window(int combination);
void Draw_FE_Progress_Counter(int iteration);
void Draw_FE_Progress_Percent(float d, float tau);
void Draw_FE_Progress_Bar(float d, float tau);
void Close_FE_Progress_Window();

/// Opens the window (Busy_Thread_Mode 0, and always in Batch_Mode) or the busy animation (Busy_Thread_Mode 1 outside
/// Batch_Mode).
void Open_FE_Progress_Display(int combinations, int max_iterations);
/// Before the check of combination index (0-based) of count: opens the window when it is closed and shows the
/// combination's number, also when the combination's FE values are stored and no solve follows; the solve's
/// Advance_FE_Progress_Combination then shows the same number.
void Show_Checked_Combination(int index, int count, int max_iterations);
/// Before each solve: advances the combination number and, with the window open, shows it.
void Advance_FE_Progress_Combination();
/// Closes the window or stops the busy animation; nothing when closed.
void Close_FE_Progress_Display();
