#include "shell/batch_progress.h"

#include "end_plate/analysis/fe_progress.h"

#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace {

using CLOCK = std::chrono::steady_clock;

/// A terminal shows the line rewritten this often; a log file gets a line this often.
constexpr auto Terminal_Period = std::chrono::milliseconds(200);
constexpr auto Log_Period = std::chrono::seconds(5);

struct BATCH_PROGRESS
{
    int Combinations = 0;
    int Max_Iterations = 0;
    int Combination = 0;
    int Iteration = 0;
    bool Terminal = false;
    bool Line_Open = false;
    CLOCK::time_point Last_Shown{};
    /// What a log file got last: the passes over the combinations (calculation, list) show the same state again.
    int Logged_Combination = -1;
    int Logged_Iteration = -1;
};

BATCH_PROGRESS Progress;

void Show(bool now)
{
    const CLOCK::time_point at = CLOCK::now();
    const auto period = Progress.Terminal ? CLOCK::duration(Terminal_Period) : CLOCK::duration(Log_Period);
    if (!now && at - Progress.Last_Shown < period) {
        return;
    }
    Progress.Last_Shown = at;
    if (Progress.Terminal) {
        std::fprintf(stderr, "\rLastkombination %d von %d, Iteration %d von maximal %d   ", Progress.Combination,
                     Progress.Combinations, Progress.Iteration, Progress.Max_Iterations);
        Progress.Line_Open = true;
    } else {
        if (Progress.Combination == Progress.Logged_Combination && Progress.Iteration == Progress.Logged_Iteration) {
            return;
        }
        Progress.Logged_Combination = Progress.Combination;
        Progress.Logged_Iteration = Progress.Iteration;
        // At the start of a combination no iteration has run yet.
        if (Progress.Iteration > 0) {
            std::fprintf(stderr, "Lastkombination %d von %d, Iteration %d\n", Progress.Combination,
                         Progress.Combinations, Progress.Iteration);
        } else {
            std::fprintf(stderr, "Lastkombination %d von %d\n", Progress.Combination, Progress.Combinations);
        }
    }
    std::fflush(stderr);
}

bool Open(int combinations, int max_iterations)
{
    Progress.Combinations = combinations;
    Progress.Max_Iterations = max_iterations;
    Progress.Terminal = ::isatty(::fileno(stderr)) != 0;
    return true;
}

void Show_Combination(int combination)
{
    const bool first = Progress.Last_Shown == CLOCK::time_point{};
    Progress.Combination = combination;
    Progress.Iteration = 0;
    Show(first || combination == Progress.Combinations);
}

void Show_Iteration(int iteration)
{
    Progress.Iteration = iteration;
    Show(false);
}

/// The load-increase search closes the display after each combination: the terminal's line ends with the last.
void Close()
{
    if (Progress.Line_Open && Progress.Combination >= Progress.Combinations) {
        std::fputc('\n', stderr);
        Progress.Line_Open = false;
    }
}

} // namespace

void Install_Batch_Progress()
{
    FE_PROGRESS_DRAWING drawing;
    drawing.Open = Open;
    drawing.Show_Combination = Show_Combination;
    drawing.Show_Iteration = Show_Iteration;
    drawing.Close = Close;
    Set_FE_Progress_Drawing(drawing);
}
