#include "base/parallel_loop.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

/// Passes a thread takes at a time at most: enough to make the shared counter cheap. A short loop takes fewer, so
/// that each thread gets some blocks and the threads stay balanced when some passes do nothing.
constexpr std::size_t MAX_PASSES_PER_BLOCK = 64;
constexpr std::size_t BLOCKS_PER_THREAD = 4;

/// Words that one pass of Fill_Zeros_in_Parallel clears (32 kB), and the words from which on it takes threads.
constexpr std::size_t FILL_WORDS_PER_PASS = 4096;
constexpr std::size_t MIN_PARALLEL_FILL_WORDS = std::size_t(1) << 20;

/// The helper threads of the parallel loops, started on first use and kept: starting three threads and joining
/// them costs some 140 us, and a plastic iteration runs dozens of loops. Between loops they sleep on a condition
/// variable; they never spin.
class LOOP_HELPERS
{
  public:
    LOOP_HELPERS() = default;
    LOOP_HELPERS(const LOOP_HELPERS&) = delete;
    LOOP_HELPERS& operator=(const LOOP_HELPERS&) = delete;
    ~LOOP_HELPERS()
    {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        start_.notify_all();
        for (std::thread& t : threads_) {
            t.join();
        }
    }

    /// Runs work on the calling thread and on up to `wanted` helpers at once; returns when all have returned.
    void Run(unsigned wanted, const std::function<void()>& work)
    {
        std::unique_lock lock(mutex_);
        Start_Threads(wanted);
        work_ = &work;
        wanted_ = std::min<unsigned>(wanted, unsigned(threads_.size()));
        taken_ = 0;
        running_ = wanted_;
        ++generation_;
        lock.unlock();
        start_.notify_all();
        work();
        lock.lock();
        done_.wait(lock, [&] { return running_ == 0; });
        work_ = nullptr;
    }

  private:
    void Start_Threads(unsigned wanted)
    {
        try {
            while (threads_.size() < wanted) {
                threads_.emplace_back([this] { Serve(); });
            }
        } catch (const std::system_error&) {
            // No further thread to be had: those there are and the caller do the work.
        }
    }

    void Serve()
    {
        std::uint64_t served = 0;
        std::unique_lock lock(mutex_);
        while (true) {
            start_.wait(lock, [&] { return stop_ || (generation_ != served && taken_ < wanted_); });
            if (stop_) {
                return;
            }
            served = generation_;
            ++taken_;
            const std::function<void()>& work = *work_;
            lock.unlock();
            work();
            lock.lock();
            if (--running_ == 0) {
                done_.notify_one();
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable start_, done_;
    std::vector<std::thread> threads_;
    const std::function<void()>* work_ = nullptr;
    std::uint64_t generation_ = 0;
    unsigned wanted_ = 0, taken_ = 0, running_ = 0;
    bool stop_ = false;
};

LOOP_HELPERS& Loop_Helpers()
{
    static LOOP_HELPERS helpers;
    return helpers;
}

/// Only one loop at a time takes the helpers; a loop within a pass, or on another thread while one runs, runs on its
/// own thread, and so does every loop of a thread that keeps its loops to itself.
std::mutex Helpers_in_Use;
thread_local bool Inside_Parallel_Loop = false;

unsigned Loop_Threads(std::size_t count)
{
    const unsigned machine = std::max(1u, std::thread::hardware_concurrency());
    return unsigned(std::min<std::size_t>({MAX_LOOP_THREADS, machine, count}));
}

std::size_t Passes_per_Block(std::size_t count, unsigned threads)
{
    return std::clamp<std::size_t>(count / (BLOCKS_PER_THREAD * threads), 1, MAX_PASSES_PER_BLOCK);
}

void Run_Passes(std::size_t count, const std::function<void(std::size_t)>& pass)
{
    for (std::size_t i = 0; i < count; ++i) {
        pass(i);
    }
}

} // namespace

void Run_Parallel_Loop(std::size_t count, std::size_t min_parallel_count, const std::function<void(std::size_t)>& pass)
{
    const unsigned threads = count < min_parallel_count || Inside_Parallel_Loop ? 1u : Loop_Threads(count);
    std::unique_lock<std::mutex> helpers(Helpers_in_Use, std::defer_lock);
    if (threads <= 1 || !helpers.try_lock()) {
        Run_Passes(count, pass);
        return;
    }
    const std::size_t block = Passes_per_Block(count, threads);
    std::atomic<std::size_t> next{0};
    const std::function<void()> take_blocks = [&] {
        Inside_Parallel_Loop = true;
        for (std::size_t begin; (begin = next.fetch_add(block)) < count;) {
            const std::size_t end = std::min(count, begin + block);
            for (std::size_t i = begin; i < end; ++i) {
                pass(i);
            }
        }
        Inside_Parallel_Loop = false;
    };
    Loop_Helpers().Run(threads - 1, take_blocks);
}

void Keep_Parallel_Loops_on_This_Thread()
{
    Inside_Parallel_Loop = true;
}

void Fill_Zeros_in_Parallel(std::span<double> words)
{
    const std::size_t passes = (words.size() + FILL_WORDS_PER_PASS - 1) / FILL_WORDS_PER_PASS;
    Run_Parallel_Loop(passes, MIN_PARALLEL_FILL_WORDS / FILL_WORDS_PER_PASS, [&](std::size_t pass) {
        const std::size_t begin = pass * FILL_WORDS_PER_PASS;
        const std::size_t end = std::min(words.size(), begin + FILL_WORDS_PER_PASS);
        std::fill(words.begin() + std::ptrdiff_t(begin), words.begin() + std::ptrdiff_t(end), 0.0);
    });
}
