// The parallel loop runs every pass once, on one thread below its threshold and on several above it.

#include "base/parallel_loop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

TEST(ParallelLoop, EveryPassRunsExactlyOnce)
{
    // Counts about the blocks the threads take: none, one, less than a block, and uneven remainders.
    for (const std::size_t count : {0u, 1u, 63u, 65u, 1000u, 4u * 64u + 3u, 100003u}) {
        std::vector<std::atomic<int>> runs(count);
        Run_Parallel_Loop(count, 1, [&](std::size_t i) { runs[i].fetch_add(1); });
        std::size_t once = 0;
        for (const std::atomic<int>& r : runs) {
            once += r.load() == 1 ? 1 : 0;
        }
        EXPECT_EQ(once, count) << count;
    }
}

TEST(ParallelLoop, BelowItsThresholdTheLoopStaysOnTheCallersThread)
{
    std::mutex guard;
    std::set<std::thread::id> below, above;
    const auto record = [&](std::set<std::thread::id>& ids) {
        return [&](std::size_t) {
            const std::lock_guard lock(guard);
            ids.insert(std::this_thread::get_id());
        };
    };
    Run_Parallel_Loop(5000, 5001, record(below));
    EXPECT_EQ(below, std::set{std::this_thread::get_id()});
    Run_Parallel_Loop(5000, 1000, record(above));
    EXPECT_LE(above.size(), std::size_t(MAX_LOOP_THREADS));
}

TEST(ParallelLoop, FillZerosClearsEveryWordToPositiveZero)
{
    // Below and above the size that takes threads, and a size that ends inside a pass.
    for (const std::size_t count : {5u, (1u << 20) + 4097u}) {
        std::vector<double> words(count + 1, -1.0);
        Fill_Zeros_in_Parallel(std::span<double>(words.data(), count));
        std::size_t cleared = 0;
        for (std::size_t i = 0; i < count; ++i) {
            cleared += words[i] == 0.0 && !std::signbit(words[i]) ? 1 : 0;
        }
        EXPECT_EQ(cleared, count) << count;
        EXPECT_EQ(words[count], -1.0) << "the word beyond is left";
    }
}

TEST(ParallelLoop, ALoopWithinAPassRunsOnThatPasssThread)
{
    // The helpers are busy with the outer loop: an inner loop that waited for them would never end.
    constexpr std::size_t Outer = 64, Inner = 2000;
    std::vector<std::atomic<int>> runs(Outer * Inner);
    Run_Parallel_Loop(Outer, 1, [&](std::size_t i) {
        Run_Parallel_Loop(Inner, 1, [&](std::size_t j) { runs[i * Inner + j].fetch_add(1); });
    });
    std::size_t once = 0;
    for (const std::atomic<int>& r : runs) {
        once += r.load() == 1 ? 1 : 0;
    }
    EXPECT_EQ(once, Outer * Inner);
}
