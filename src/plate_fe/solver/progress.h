#pragma once
// Callbacks through which the plate solver reports its progress and asks whether to stop.
// The end-plate analysis installs them at start-up; without them the solver runs silently.

#include <functional>

struct FE_PROGRESS_CALLBACKS
{
    std::function<void(int iteration)> Report_Iteration;
    /// dw: the largest change of a deflection in the last iteration; limit: the accepted change.
    std::function<void(float dw, float limit)> Report_Accuracy;
    /// True when the user asked to stop the run.
    std::function<bool()> Abort_Requested;
};

void Set_FE_Progress_Callbacks(FE_PROGRESS_CALLBACKS callbacks);

/// Callbacks for the runs of the calling thread alone, in place of the installed ones, until set back to null. A run
/// on a worker thread reports to its own: the installed ones may draw on the screen or ask the user.
void Set_FE_Thread_Progress_Callbacks(const FE_PROGRESS_CALLBACKS* callbacks);

void Report_FE_Iteration(int iteration);
void Report_FE_Accuracy(float dw, float limit);
bool Poll_FE_Abort();
