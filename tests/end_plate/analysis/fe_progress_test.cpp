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

TEST(FeProgress, BatchRunKeepsTheIterationCountAndAsksTheAbortFunction)
{
    Batch_Mode = 1;
    Install_FE_Progress_Callbacks();
    Open_FE_Progress_Display(3, 100);
    EXPECT_EQ(FE_Progress_Window, 0);
    Report_FE_Iteration(17); // as the solver reports
    EXPECT_EQ(Last_FE_Iteration, 17);
    EXPECT_FALSE(Poll_FE_Abort());
    const FE_ABORT_CALLBACK before = Set_FE_Abort_Callback(Abort_Always);
    EXPECT_TRUE(Poll_FE_Abort());
    EXPECT_EQ(Poll_FE_Abort_Answer(), -1);
    Set_FE_Abort_Callback(before);
    Close_FE_Progress_Display();
    Set_FE_Progress_Callbacks({});
    Batch_Mode = 0;
}

} // namespace
