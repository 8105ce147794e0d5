/*
 * Passes the solver's reports and its abort question to the callbacks in force for the calling
 * thread; an empty callback is skipped, and an empty abort question counts as no.
 */
#include "plate_fe/solver/progress.h"

namespace {

FE_PROGRESS_CALLBACKS& Installed()
{
    static FE_PROGRESS_CALLBACKS callbacks;
    return callbacks;
}

thread_local const FE_PROGRESS_CALLBACKS* Thread_Callbacks = nullptr;

/// The thread's own callbacks where it has them, else the installed ones.
const FE_PROGRESS_CALLBACKS& Current()
{
    // A thread's set replaces the installed one whole, with no fallback for its empty members.
    return Thread_Callbacks != nullptr ? *Thread_Callbacks : Installed();
}

} // namespace

void Set_FE_Progress_Callbacks(FE_PROGRESS_CALLBACKS callbacks)
{
    Installed() = std::move(callbacks);
}

void Set_FE_Thread_Progress_Callbacks(const FE_PROGRESS_CALLBACKS* callbacks)
{
    // Only the pointer is kept, so the caller's object must outlive its use.
    Thread_Callbacks = callbacks;
}

void Report_FE_Iteration(int iteration)
{
    if (Current().Report_Iteration) {
        Current().Report_Iteration(iteration);
    }
}

void Report_FE_Accuracy(float dw, float limit)
{
    if (Current().Report_Accuracy) {
        Current().Report_Accuracy(dw, limit);
    }
}

bool Poll_FE_Abort()
{
    return Current().Abort_Requested && Current().Abort_Requested();
}
