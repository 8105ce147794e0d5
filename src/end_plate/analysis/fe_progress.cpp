/*
 * Passes the solver's progress reports on to the installed drawing functions, or runs a busy
 * animation in their place, and keeps count of the combination being solved. Reports arrive
 * through the callbacks set by Install_FE_Progress_Callbacks, go through the Note functions, which
 * drop them while FE_Progress_Window is 0, and reach the drawing through the Draw functions. All
 * state lies in plain globals without locking.
 */
#include "end_plate/analysis/fe_progress.h"

#include "base/busy_animation.h"
#include "plate_fe/solver/progress.h"
#include "report/text/text_records.h"

#include <algorithm>

int Busy_Thread_Mode = 0;
int FE_Progress_Window = 0;
int FE_Progress_Combination = 0;
int FE_Progress_Combination_Count = 0;
FE_ABORT_CALLBACK FE_Abort_Callback = nullptr;

namespace {

FE_PROGRESS_DRAWING Drawing;

constexpr int Busy_Animation_Centre = -1; ///< the busy animation at the screen centre

/// The batch run has no screen for the busy animation: its progress goes to the console drawing that the batch road
/// installs, in the window's place, also while the load-increase search would animate.
bool Shows_Busy_Animation()
{
    return Batch_Mode == 0 && Busy_Thread_Mode == 1;
}

// Outside the batch run, a Busy_Thread_Mode other than 0 and 1 shows neither the window nor the
// animation.
bool Shows_Window()
{
    return Busy_Thread_Mode == 0 || Batch_Mode != 0;
}

double Reached_Share(double d, double tau)
{
    const double dd = std::clamp(d, 0.0, 1.0), tt = std::clamp(tau, 0.0, 1.0);
    // A change of 0 counts as fully reached and avoids the division. With d = 0.04 and tau = 0.01
    // the share is 0.25; a d of 5 is first limited to 1 and gives 0.01.
    return dd > 0.0 ? std::min(1.0, tt / dd) : 1.0;
}

} // namespace

void Set_FE_Progress_Drawing(const FE_PROGRESS_DRAWING& drawing)
{
    Drawing = drawing;
}

// The returned function lets a caller put the earlier one back afterwards.
FE_ABORT_CALLBACK Set_FE_Abort_Callback(FE_ABORT_CALLBACK f)
{
    const FE_ABORT_CALLBACK before = FE_Abort_Callback;
    FE_Abort_Callback = f;
    return before;
}

FE_ABORT_CALLBACK Get_FE_Abort_Callback()
{
    return FE_Abort_Callback;
}

double Calc_FE_Accuracy_Percent(double d, double tau)
{
    return 100.0 * Reached_Share(d, tau);
}

int Calc_FE_Bar_Split(double d, double tau, int x0, int x1)
{
    const double c = Reached_Share(d, tau);
    // With a share of 0.25 between pixels 100 and 300 the split lies at 75 + 75 = 150.
    return int((1.0 - c) * x0 + c * x1);
}

void Draw_FE_Progress_Window(int combination)
{
    if (Drawing.Show_Combination != nullptr) {
        Drawing.Show_Combination(combination);
    }
    if (FE_Progress_Window != 0) {
        Draw_FE_Progress_Counter(0);
        Draw_FE_Progress_Percent(0.0f, 0.0f);
        // The pair (1, 0) gives a share of 0, an all-red bar.
        Draw_FE_Progress_Bar(1.0f, 0.0f);
    }
}

void Draw_FE_Progress_Counter(int iteration)
{
    if (Drawing.Show_Iteration != nullptr) {
        Drawing.Show_Iteration(iteration);
    }
}

void Draw_FE_Progress_Percent(float d, float tau)
{
    if (Drawing.Show_Percent != nullptr) {
        Drawing.Show_Percent(Calc_FE_Accuracy_Percent(d, tau));
    }
}

void Draw_FE_Progress_Bar(float d, float tau)
{
    if (Drawing.Show_Bar != nullptr) {
        Drawing.Show_Bar(Reached_Share(d, tau));
    }
}

void Close_FE_Progress_Window()
{
    if (FE_Progress_Window != 0) {
        if (Drawing.Close != nullptr) {
            Drawing.Close();
        }
        // The flag is cleared even when the drawing has no Close function, so later reports are
        // dropped and a second call does nothing.
        FE_Progress_Window = 0;
    }
}

void Note_FE_Iteration(int iteration)
{
    if (FE_Progress_Window != 0) {
        Draw_FE_Progress_Counter(iteration);
    }
}

void Note_FE_Accuracy(float d, float tau)
{
    if (FE_Progress_Window != 0) {
        Draw_FE_Progress_Percent(d, tau);
    }
    // The flag is read again, so that a window closed during the percentage call gets no bar.
    if (FE_Progress_Window != 0) {
        Draw_FE_Progress_Bar(d, tau);
    }
}

int Poll_FE_Abort_Answer()
{
    return FE_Abort_Callback != nullptr && FE_Abort_Callback() != 0 ? -1 : 0;
}

void Install_FE_Progress_Callbacks()
{
    Set_FE_Progress_Callbacks({[](int iteration) { Note_FE_Iteration(iteration); },
                               [](float d, float tau) { Note_FE_Accuracy(d, tau); },
                               [] { return Poll_FE_Abort_Answer() < 0; }});
}

void Open_FE_Progress_Display(int combinations, int max_iterations)
{
    if (Shows_Busy_Animation()) {
        Start_Busy_Animation(Busy_Animation_Centre, Busy_Animation_Centre);
        return;
    }
    // An open window is not opened twice. If opening fails, the flag stays 0 and the solve runs on
    // without display.
    if (Shows_Window() && FE_Progress_Window == 0 && Drawing.Open != nullptr &&
        Drawing.Open(combinations, max_iterations)) {
        FE_Progress_Window = 1;
    }
}

void Show_Checked_Combination(int index, int count, int max_iterations)
{
    if (!Shows_Window()) {
        return;
    }
    // Stores the 0-based index, one less than the number shown. For index 2 the window shows 3,
    // and the following Advance_FE_Progress_Combination counts 2 up to 3 and shows 3 again.
    FE_Progress_Combination = index;
    FE_Progress_Combination_Count = count;
    if (FE_Progress_Window == 0 && Drawing.Open != nullptr && Drawing.Open(count, max_iterations)) {
        FE_Progress_Window = 1;
    }
    if (FE_Progress_Window != 0) {
        Draw_FE_Progress_Window(index + 1);
    }
}

void Advance_FE_Progress_Combination()
{
    if (!Shows_Window()) {
        return;
    }
    // Counts on even while the window is closed, so the number is right if it opens later.
    ++FE_Progress_Combination;
    if (FE_Progress_Window != 0) {
        Draw_FE_Progress_Window(FE_Progress_Combination);
    }
    // Red for every combination but the last, whose pair (0, 0) gives a full green bar; the solver's first
    // accuracy report redraws it.
    if (FE_Progress_Window != 0) {
        // The lower bound of 1 prevents a division by zero before any count is set. Of 4
        // combinations the second gives d = 0.5 and a red bar, the fourth d = 0 and a green one.
        // This must follow Draw_FE_Progress_Window, which resets the bar.
        const double count = std::max(FE_Progress_Combination_Count, 1);
        Draw_FE_Progress_Bar(float(1.0 - FE_Progress_Combination / count), 0.0f);
    }
}

// The modes are queried afresh, so Busy_Thread_Mode and Batch_Mode must be the same as at opening;
// otherwise a running animation would not be stopped.
void Close_FE_Progress_Display()
{
    if (Shows_Busy_Animation()) {
        Stop_Busy_Animation();
    } else if (Shows_Window()) {
        Close_FE_Progress_Window();
    }
}
