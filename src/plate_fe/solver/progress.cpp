#include "plate_fe/solver/progress.h"

namespace {

FE_PROGRESS_CALLBACKS& Installed()
{
    static FE_PROGRESS_CALLBACKS callbacks;
    return callbacks;
}

} // namespace

void Set_FE_Progress_Callbacks(FE_PROGRESS_CALLBACKS callbacks)
{
    Installed() = std::move(callbacks);
}

void Report_FE_Iteration(int iteration)
{
    if (Installed().Report_Iteration) {
        Installed().Report_Iteration(iteration);
    }
}

void Report_FE_Accuracy(float dw, float limit)
{
    if (Installed().Report_Accuracy) {
        Installed().Report_Accuracy(dw, limit);
    }
}

bool Poll_FE_Abort()
{
    return Installed().Abort_Requested && Installed().Abort_Requested();
}
