#pragma once
// A loop whose passes are independent of each other, spread over a few threads. Each pass does exactly what it does
// in a plain loop, so the results are the same to the bit; only the order in which the passes run differs.

#include <cstddef>
#include <functional>
#include <span>

/// Threads a parallel loop uses at most (the caller's among them): the machine is shared with other programs, and
/// the loops that use it are short.
inline constexpr unsigned MAX_LOOP_THREADS = 4;

/// Calls pass(i) for every i in [0, count), on up to MAX_LOOP_THREADS threads (never more than the machine has),
/// each taking blocks of passes in turn; on one thread when count is below min_parallel_count. A pass must touch
/// no state that another pass writes, and must not throw. Returns when every pass has run.
void Run_Parallel_Loop(std::size_t count, std::size_t min_parallel_count, const std::function<void(std::size_t)>& pass);

/// From now on the parallel loops that the calling thread starts run on it alone: for a thread that is itself one of
/// several working side by side, which keep the cores busy between them.
void Keep_Parallel_Loops_on_This_Thread();

/// Sets every word to +0.0, on several threads when there are many (a matrix of some megabytes).
void Fill_Zeros_in_Parallel(std::span<double> words);
