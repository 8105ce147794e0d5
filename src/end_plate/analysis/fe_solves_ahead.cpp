#include "end_plate/analysis/fe_solves_ahead.h"

#include "end_plate/analysis/fe_combination_solve.h"
#include "end_plate/analysis/fe_progress.h"
#include "end_plate/analysis/fe_result_files.h"

#include "base/parallel_loop.h"
#include "plate_fe/solver/progress.h"
#include "plate_fe/solver/work_memory.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace {

/// Four solves side by side take four cores of a machine shared with other programs; each solve's own parallel
/// loops then stay on its worker.
constexpr int Max_Solve_Threads = 4;
/// Solves queued at most for each worker: each found solve waits in memory (some megabytes) until its turn.
constexpr int Queued_per_Worker = 1;
/// The workers of a position share at most the elements of four meshes of 200 x 200, whose solves take up to 262 MB
/// each: a solve of the 400 x 400 elements of a thick plate takes 1.2 GB, and four side by side would take 4.8 GB.
constexpr long Elements_of_Workers = 4L * 200 * 200;
/// How often the calculating thread looks at the solve it waits for, for the progress it shows and the abort
/// question: the solver itself asks before every solution, some 10 to 50 ms apart.
constexpr std::chrono::milliseconds Poll_Interval{10};

struct AHEAD_SOLVE
{
    FE_COMBINATION_SOLVE Solve;
    bool Started = false; ///< these two under the mutex
    bool Done = false;
    bool Failed = false; ///< the solve threw (out of memory): the combination is solved at its turn
    std::atomic<bool> Dropped{false};
    // The solve's progress, for the display of the calculating thread.
    std::atomic<int> Iteration{0};
    std::atomic<float> Change{0.0f}, Limit{0.0f};
    std::atomic<int> Accuracy_Reports{0};
};

using AHEAD_SOLVE_PTR = std::shared_ptr<AHEAD_SOLVE>;

struct SOLVES_AHEAD
{
    bool Open = false; ///< these, the base and the workers' list belong to the calculating thread
    int Threads = 1;
    int Last_Queued = -1;
    std::string Base;
    std::vector<std::thread> Workers;
    std::mutex Mutex;
    std::condition_variable Work, Finished;
    std::deque<AHEAD_SOLVE_PTR> Queue; ///< not yet taken, in the order of the combinations; under the mutex
    std::atomic<bool> Stop{false};
};

SOLVES_AHEAD& Ahead()
{
    static SOLVES_AHEAD ahead;
    return ahead;
}

int Chosen_Threads = 0;

AHEAD_SOLVE_PTR First_Waiting(const SOLVES_AHEAD& a)
{
    for (const AHEAD_SOLVE_PTR& s : a.Queue) {
        if (!s->Started && !s->Dropped) {
            return s;
        }
    }
    return nullptr;
}

/// Solves on the worker: its progress into the solve's record, its abort from the stop and the drop flags.
void Solve_on_Worker(AHEAD_SOLVE& s, const std::string& base, const std::atomic<bool>& stop)
{
    FE_PROGRESS_CALLBACKS callbacks;
    callbacks.Report_Iteration = [&s](int iteration) { s.Iteration = iteration; };
    callbacks.Report_Accuracy = [&s](float change, float limit) {
        s.Change = change, s.Limit = limit;
        ++s.Accuracy_Reports;
    };
    callbacks.Abort_Requested = [&s, &stop] { return stop.load() || s.Dropped.load(); };
    Set_FE_Thread_Progress_Callbacks(&callbacks);
    try {
        Solve_FE_Combination(s.Solve, base, true);
    } catch (const std::exception&) {
        s.Failed = true;
    }
    Set_FE_Thread_Progress_Callbacks(nullptr);
    Delete_FE_Files_at(base);
}

void Serve(int lane)
{
    Keep_Parallel_Loops_on_This_Thread();
    SOLVES_AHEAD& a = Ahead();
    const std::string base = a.Base + std::to_string(lane);
    std::unique_lock lock(a.Mutex);
    for (;;) {
        AHEAD_SOLVE_PTR next;
        a.Work.wait(lock, [&] { return a.Stop || (next = First_Waiting(a)) != nullptr; });
        if (a.Stop) {
            return;
        }
        next->Started = true;
        lock.unlock();
        Solve_on_Worker(*next, base, a.Stop);
        lock.lock();
        next->Done = true;
        a.Finished.notify_all();
    }
}

/// One worker more while there are fewer than the workers the mesh may have and than the solves queued; false when
/// none can be had.
bool Have_Worker(SOLVES_AHEAD& a, std::size_t queued, int workers)
{
    if (int(a.Workers.size()) < workers && a.Workers.size() < queued) {
        try {
            a.Workers.emplace_back(Serve, int(a.Workers.size()) + 1);
        } catch (const std::system_error&) {
            // The workers there are do the work.
        }
    }
    return !a.Workers.empty();
}

/// Shows the progress of the solve waited for as the solver's reports would.
void Show_Progress(const AHEAD_SOLVE& s, int& shown_iteration, int& shown_reports)
{
    if (const int iteration = s.Iteration; iteration != shown_iteration) {
        shown_iteration = iteration;
        Note_FE_Iteration(iteration);
    }
    if (const int reports = s.Accuracy_Reports; reports != shown_reports) {
        shown_reports = reports;
        Note_FE_Accuracy(s.Change, s.Limit);
    }
}

/// Waits for the solve, showing its progress and asking the abort question; true when the user asked to stop.
bool Wait_for(AHEAD_SOLVE& s)
{
    SOLVES_AHEAD& a = Ahead();
    int shown_iteration = 0, shown_reports = 0;
    bool aborted = false;
    std::unique_lock lock(a.Mutex);
    while (!s.Done) {
        lock.unlock();
        Show_Progress(s, shown_iteration, shown_reports);
        if (!aborted && Poll_FE_Abort_Answer() < 0) {
            aborted = true;
            a.Stop = true; // every solve ahead stops at its next question
        }
        lock.lock();
        a.Finished.wait_for(lock, Poll_Interval, [&] { return s.Done; });
    }
    return aborted;
}

} // namespace

int FE_Solve_Threads()
{
    if (Chosen_Threads > 0) {
        return Chosen_Threads;
    }
    if (Work_Memory_Budget_Bytes()) {
        return 1;
    }
    return std::clamp(int(std::thread::hardware_concurrency()), 1, Max_Solve_Threads);
}

int FE_Solve_Ahead_Workers(int threads, long elements)
{
    const long shared = elements > 0 ? Elements_of_Workers / elements : threads;
    return int(std::clamp<long>(shared, 1, std::max(threads, 1)));
}

void Set_FE_Solve_Threads(int threads)
{
    Chosen_Threads = std::clamp(threads, 0, Max_Solve_Threads);
}

FE_SOLVES_AHEAD_SCOPE::FE_SOLVES_AHEAD_SCOPE(const POSITION_CONTEXT& position)
{
    SOLVES_AHEAD& a = Ahead();
    a.Threads = FE_Solve_Threads();
    if (a.Open || a.Threads <= 1) {
        return;
    }
    a.Base = FE_Working_Base(position.File_Number) + "_";
    a.Last_Queued = -1;
    a.Stop = false;
    a.Open = true;
}

FE_SOLVES_AHEAD_SCOPE::~FE_SOLVES_AHEAD_SCOPE()
{
    SOLVES_AHEAD& a = Ahead();
    if (!a.Open) {
        return;
    }
    {
        const std::lock_guard lock(a.Mutex);
        a.Stop = true;
        for (const AHEAD_SOLVE_PTR& s : a.Queue) {
            s->Dropped = true;
        }
        a.Queue.clear();
    }
    a.Work.notify_all();
    for (std::thread& worker : a.Workers) {
        worker.join();
    }
    a.Workers.clear();
    a.Open = false;
}

int FE_Solve_Ahead_Room()
{
    SOLVES_AHEAD& a = Ahead();
    if (!a.Open || a.Stop) {
        return 0;
    }
    const std::lock_guard lock(a.Mutex);
    return std::max(0, Queued_per_Worker * a.Threads - int(a.Queue.size()));
}

int FE_Solves_Queued()
{
    SOLVES_AHEAD& a = Ahead();
    const std::lock_guard lock(a.Mutex);
    return int(a.Queue.size());
}

void Queue_FE_Solve_Ahead(END_PLATE& end_plate, int combination)
{
    SOLVES_AHEAD& a = Ahead();
    if (combination <= a.Last_Queued || FE_Solve_Ahead_Room() <= 0) {
        return;
    }
    auto s = std::make_shared<AHEAD_SOLVE>();
    Prepare_FE_Combination_Solve(end_plate, combination, nullptr, 0, 0, s->Solve);
    if (!s->Solve.Solvable) {
        return; // at its turn it is found not analysable, at once
    }
    std::size_t queued = 0;
    {
        const std::lock_guard lock(a.Mutex);
        queued = a.Queue.size() + 1;
    }
    const FE_MODEL& model = s->Solve.Model;
    const long elements = long(Clamp_FE_Element_Count(model.Elements_X, model.Max_Elements)) *
                          Clamp_FE_Element_Count(model.Elements_Y, model.Max_Elements);
    if (!Have_Worker(a, queued, FE_Solve_Ahead_Workers(a.Threads, elements))) {
        return;
    }
    a.Last_Queued = combination;
    {
        const std::lock_guard lock(a.Mutex);
        a.Queue.push_back(std::move(s));
    }
    a.Work.notify_one();
}

bool Take_FE_Solve_Ahead(FE_COMBINATION_SOLVE& prepared)
{
    SOLVES_AHEAD& a = Ahead();
    if (!a.Open) {
        return false;
    }
    AHEAD_SOLVE_PTR s;
    {
        const std::lock_guard lock(a.Mutex);
        while (!a.Queue.empty() && a.Queue.front()->Solve.Combination < prepared.Combination) {
            a.Queue.front()->Dropped = true;
            a.Queue.pop_front();
        }
        if (!a.Queue.empty() && a.Queue.front()->Solve.Combination == prepared.Combination) {
            s = a.Queue.front();
            a.Queue.pop_front();
            if (!s->Started) {
                // No worker has begun it: solved at its turn, the calculating thread need not wait for one.
                s->Dropped = true;
                s = nullptr;
            }
        }
    }
    a.Work.notify_all(); // a place in the queue is free
    if (s == nullptr) {
        return false;
    }
    if (!Same_FE_Solve_Inputs(s->Solve, prepared)) {
        s->Dropped = true;
        return false;
    }
    const bool aborted = Wait_for(*s);
    if (s->Failed && !aborted) {
        return false;
    }
    prepared.Starts = std::move(s->Solve.Starts);
    prepared.Applied = std::move(s->Solve.Applied);
    prepared.Messages = std::move(s->Solve.Messages);
    prepared.Solution = std::move(s->Solve.Solution);
    if (aborted) {
        // The user stopped the calculation while it waited: the combination ends as its own solve would on that
        // answer, whatever the worker found meanwhile.
        prepared.Solution = FE_SOLUTION{};
        prepared.Solution.Model = prepared.Model;
        prepared.Solution.Code = FE_ABORTED;
        prepared.Messages.clear();
    }
    return true;
}
