/*
 * Keeps the period in one atomic, so storing it and fetching the old one are a single step.
 */
#include "host/system/timer.h"

#include <algorithm>
#include <atomic>

namespace {

std::atomic<int> Timer_Period_ms{0};

} // namespace

int NVOSetTimer(int period_ms)
{
    return Timer_Period_ms.exchange(std::max(period_ms, 0));
}

int Get_Host_Timer_Period()
{
    return Timer_Period_ms.load();
}
