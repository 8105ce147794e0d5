// The progress of the solver: the accuracy shown, the iteration count kept without a window, the abort poll.

#include "end_plate/analysis/fe_progress.h"

#include "plate_fe/solver/progress.h"
#include "report/text/text_records.h"

#include <gtest/gtest.h>

namespace {

TEST(FeProgress, AccuracyIsTheReachedShareOfTheToleranceWithinBounds)
{
    struct CASE
    {
        double D, Tau, Percent;
        int Split; // of a bar from pixel 100 to 300
    };
    const CASE cases[] = {
        {0.01, 0.005, 50.0, 200},                             // half way
        {0.004, 0.005, 100.0, 300}, {0.0, 0.005, 100.0, 300}, // no change counts as converged
        {2.5, 0.5, 50.0, 200},                                // both limited to 1 first
        {0.01, 0.0, 0.0, 100},
    };
    for (const CASE& c : cases) {
        EXPECT_DOUBLE_EQ(Calc_FE_Accuracy_Percent(c.D, c.Tau), c.Percent) << c.D << " " << c.Tau;
        EXPECT_EQ(Calc_FE_Bar_Split(c.D, c.Tau, 100, 300), c.Split) << c.D << " " << c.Tau;
    }
}

int Abort_Always()
{
    return 1;
}

TEST(FeProgress, BatchRunOpensNoWindowAndAsksTheAbortFunction)
{
    Batch_Mode = 1;
    Install_FE_Progress_Callbacks();
    Open_FE_Progress_Display(3, 100);
    EXPECT_EQ(FE_Progress_Window, 0);
    Report_FE_Iteration(17); // as the solver reports: no window to draw it in
    EXPECT_EQ(FE_Progress_Window, 0);
    EXPECT_FALSE(Poll_FE_Abort());
    const FE_ABORT_CALLBACK before = Set_FE_Abort_Callback(Abort_Always);
    EXPECT_TRUE(Poll_FE_Abort());
    EXPECT_EQ(Poll_FE_Abort_Answer(), -1);
    Set_FE_Abort_Callback(before);
    Close_FE_Progress_Display();
    Set_FE_Progress_Callbacks({});
    Batch_Mode = 0;
}

/// What an installed window was asked to show.
struct SHOWN
{
    int Combination = -1, Iteration = -1, Closed = 0;
    double Percent = -1.0, Bar = -1.0;
};
SHOWN Shown;

TEST(FeProgress, OpenWindowShowsCombinationIterationAndAccuracyUntilClosed)
{
    FE_PROGRESS_DRAWING drawing;
    drawing.Open = [](int, int) { return true; };
    drawing.Show_Combination = [](int n) { Shown.Combination = n; };
    drawing.Show_Iteration = [](int n) { Shown.Iteration = n; };
    drawing.Show_Percent = [](double p) { Shown.Percent = p; };
    drawing.Show_Bar = [](double b) { Shown.Bar = b; };
    drawing.Close = [] { ++Shown.Closed; };
    Set_FE_Progress_Drawing(drawing);
    Install_FE_Progress_Callbacks();
    FE_Progress_Combination = 0, FE_Progress_Combination_Count = 2;
    Open_FE_Progress_Display(2, 100);
    ASSERT_EQ(FE_Progress_Window, 1);
    Advance_FE_Progress_Combination();
    EXPECT_EQ(Shown.Combination, 1);
    EXPECT_EQ(Shown.Iteration, 0);
    EXPECT_EQ(Shown.Bar, 0.0); // red before the first report
    Report_FE_Iteration(4);
    Report_FE_Accuracy(0.01f, 0.005f);
    EXPECT_EQ(Shown.Iteration, 4);
    EXPECT_NEAR(Shown.Percent, 50.0, 1e-5);
    EXPECT_NEAR(Shown.Bar, 0.5, 1e-7);
    Advance_FE_Progress_Combination();
    EXPECT_EQ(Shown.Bar, 1.0); // the last combination starts green
    Close_FE_Progress_Display();
    Close_FE_Progress_Display();
    EXPECT_EQ(Shown.Closed, 1);
    EXPECT_EQ(FE_Progress_Window, 0);
    Set_FE_Progress_Drawing({});
    Set_FE_Progress_Callbacks({});
}

} // namespace
