/*
 * Keeps a start and a stop reading of the processor clock per timer and prints their difference
 * through the console trace. One switch gates all timers: starts and stops do nothing while it is
 * null, and with the trace disabled the readings are taken but nothing appears.
 */
#include "base/timing.h"

#include "base/text_output.h"

#include <array>
#include <ctime>

namespace {

const void* Timing_Switch = nullptr;
int First_Start = 1;
std::array<double, Timer_Count> Start_Readings{};
std::array<double, Timer_Count> Stop_Readings{};

/// The processor clock in milliseconds.
double Clock_Milliseconds()
{
    return static_cast<double>(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
}

bool Is_Timer(int index)
{
    return Timing_Switch != nullptr && index >= 0 && index < Timer_Count;
}

constexpr double Seconds_per_Millisecond = 0.001;

} // namespace

void Set_Timing(const void* timing_switch)
{
    // The messages come before the assignment because the old switch decides whether there is
    // anything to report as turned off.
    if (timing_switch != nullptr) {
        Print_Console_Trace("\n>> Rechenzeitmessung aktiviert\n");
    } else if (Timing_Switch != nullptr) {
        Print_Console_Trace("\n>> Rechenzeitmessung deaktiviert\n");
    }
    Timing_Switch = timing_switch;
}

void Start_Timer(int index)
{
    if (!Is_Timer(index)) {
        return;
    }
    if (First_Start != 0) {
        Start_Readings.fill(0);
        First_Start = 0;
    }
    Start_Readings[static_cast<std::size_t>(index)] = Clock_Milliseconds();
}

void Stop_Timer(int index, const char* label)
{
    if (!Is_Timer(index)) {
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    Stop_Readings[i] = Clock_Milliseconds();
    // The start reading stays in place, so a second stop gives the total since the same start:
    // started at 1500 ms, stops at 4000 and 5000 ms print 2.50 and 3.50 sec.
    const double seconds = (Stop_Readings[i] - Start_Readings[i]) * Seconds_per_Millisecond;
    if (label != nullptr) {
        Print_Console_Trace(">> Rechenzeit %2d: %10.2f sec (%s)\n", index, seconds, label);
    } else {
        Print_Console_Trace(">> Rechenzeit %2d: %10.2f sec\n", index, seconds);
    }
}

int Is_Always_True()
{
    return 1;
}
