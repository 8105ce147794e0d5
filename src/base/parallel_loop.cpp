#include "base/parallel_loop.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace {

/// Passes a thread takes at a time at most: enough to make the shared counter cheap. A short loop takes fewer, so
/// that each thread gets some blocks and the threads stay balanced when some passes do nothing.
constexpr std::size_t MAX_PASSES_PER_BLOCK = 64;
constexpr std::size_t BLOCKS_PER_THREAD = 4;

unsigned Loop_Threads(std::size_t count)
{
    const unsigned machine = std::max(1u, std::thread::hardware_concurrency());
    return unsigned(std::min<std::size_t>({MAX_LOOP_THREADS, machine, count}));
}

std::size_t Passes_per_Block(std::size_t count, unsigned threads)
{
    return std::clamp<std::size_t>(count / (BLOCKS_PER_THREAD * threads), 1, MAX_PASSES_PER_BLOCK);
}

/// Words that one pass of Fill_Zeros_in_Parallel clears (32 kB), and the words from which on it takes threads.
constexpr std::size_t FILL_WORDS_PER_PASS = 4096;
constexpr std::size_t MIN_PARALLEL_FILL_WORDS = std::size_t(1) << 20;

} // namespace

void Run_Parallel_Loop(std::size_t count, std::size_t min_parallel_count, const std::function<void(std::size_t)>& pass)
{
    const unsigned threads = count < min_parallel_count ? 1u : Loop_Threads(count);
    if (threads <= 1) {
        for (std::size_t i = 0; i < count; ++i) {
            pass(i);
        }
        return;
    }
    const std::size_t block = Passes_per_Block(count, threads);
    std::atomic<std::size_t> next{0};
    const auto take_blocks = [&] {
        for (std::size_t begin; (begin = next.fetch_add(block)) < count;) {
            const std::size_t end = std::min(count, begin + block);
            for (std::size_t i = begin; i < end; ++i) {
                pass(i);
            }
        }
    };
    std::vector<std::thread> helpers;
    helpers.reserve(threads - 1);
    try {
        for (unsigned t = 1; t < threads; ++t) {
            helpers.emplace_back(take_blocks);
        }
    } catch (const std::system_error&) {
        // No further thread to be had: the threads started and this one do the passes.
    }
    take_blocks();
    for (std::thread& helper : helpers) {
        helper.join();
    }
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
