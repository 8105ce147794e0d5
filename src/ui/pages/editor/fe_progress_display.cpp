/*
 * Shows the progress of the plate's FE analysis in the toolkit's progress window. The analysis
 * calls through a table of function pointers that Install_FE_Progress_Display fills, and each
 * function passes its value on to one or more of the window's three counters. The window's data
 * lies in one shared variable, so there is one such display at a time.
 */
#include "ui/pages/editor/fe_progress_display.h"

#include "end_plate/analysis/fe_progress.h"
#include "ui/toolkit/progress_window.h"

#include <cmath>
#include <cstdio>

namespace {

// Positions in the window's counter array; the last entry is their number and sizes it.
enum FE_COUNTER : int
{
    COUNTER_COMBINATION = 0,
    COUNTER_ITERATION = 1,
    COUNTER_ACCURACY = 2,
    COUNTER_COUNT = 3,
};

/// The accuracy bar counts in tenths of a percent.
/// Inner width of the window in pixels: room for the title with its hint on Esc.
constexpr int Window_Width = 360;
constexpr int Accuracy_Steps = 1000;

PROGRESS_WINDOW Window;

// Initialises the window first and fills in title, labels and maxima afterwards, before it is
// opened. Answers whether the window is really open.
bool Open_Window(int combinations, int max_iterations)
{
    Init_Progress_Window(Window, COUNTER_COUNT);
    std::snprintf(Window.Title, sizeof Window.Title, "FE-Berechnung der Stirnplatte (Abbruch mit Esc)");
    Window.Width = Window_Width;
    std::snprintf(Window.Counters[COUNTER_COMBINATION].Label, Progress_Label_Capacity, "Lastkombination:");
    Window.Counters[COUNTER_COMBINATION].Initial_Maximum = combinations;
    std::snprintf(Window.Counters[COUNTER_ITERATION].Label, Progress_Label_Capacity, "Iteration:");
    Window.Counters[COUNTER_ITERATION].Initial_Maximum = max_iterations;
    Window.Counters[COUNTER_ITERATION].Wording = 1;
    std::snprintf(Window.Counters[COUNTER_ACCURACY].Label, Progress_Label_Capacity, "Genauigkeit:");
    Window.Counters[COUNTER_ACCURACY].Initial_Maximum = Accuracy_Steps;
    Enable_Progress_Window();
    Open_Progress_Window(Window);
    return Is_Progress_Window_Open() != 0;
}

// A new combination starts its iterations and its accuracy from the beginning, so both bars go
// back to 0.
void Show_Combination(int combination)
{
    Set_Progress_Value(COUNTER_COMBINATION, combination);
    Set_Progress_Value(COUNTER_ITERATION, 0);
    Set_Progress_Value(COUNTER_ACCURACY, 0);
}

void Show_Iteration(int iteration)
{
    Set_Progress_Value(COUNTER_ITERATION, iteration);
}

// Changes the text beside the accuracy bar, not the bar: 73.42 gives "73.4% von 100%".
void Show_Percent(double percent)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.1f%% von 100%%", percent);
    Set_Progress_Status(COUNTER_ACCURACY, text);
}

void Show_Bar(double green_share)
{
    // Takes a share, not a percentage: 0.734 sets the bar to 734 of 1000 steps, rounded to the
    // nearest.
    Set_Progress_Value(COUNTER_ACCURACY, static_cast<int>(std::lround(Accuracy_Steps * green_share)));
}

void Close_Window()
{
    Close_Progress_Window();
}

} // namespace

void Install_FE_Progress_Display()
{
    FE_PROGRESS_DRAWING drawing;
    drawing.Open = Open_Window;
    drawing.Show_Combination = Show_Combination;
    drawing.Show_Iteration = Show_Iteration;
    drawing.Show_Percent = Show_Percent;
    drawing.Show_Bar = Show_Bar;
    drawing.Close = Close_Window;
    // The table is passed on complete, with all six functions set.
    Set_FE_Progress_Drawing(drawing);
}
