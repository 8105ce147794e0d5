#include "plate_fe/solver/process_store.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <new>
#include <thread>

// A value is made once however many threads ask for it at once; a make that fails, by a null value or by running out
// of memory, keeps nothing, releases the threads waiting for it, and the next call makes it anew.
TEST(ProcessStore, AValueIsMadeOnceAndAFailedMakeKeepsNothingAndHoldsNoOneUp)
{
    PROCESS_STORE<int, int> store(2);
    std::atomic<int> makes{0};
    const auto slow_make = [&] {
        ++makes;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return std::make_shared<const int>(42);
    };
    std::vector<std::thread> askers;
    std::atomic<int> sum{0};
    for (int i = 0; i < 4; ++i) {
        askers.emplace_back([&] { sum += *Find_or_Make(store, 7, slow_make); });
    }
    for (std::thread& t : askers) {
        t.join();
    }
    EXPECT_EQ(makes, 1);
    EXPECT_EQ(sum, 4 * 42);

    EXPECT_EQ(Find_or_Make(store, 8, [] { return std::shared_ptr<const int>(); }), nullptr);
    // A thread waiting for a make that throws is released and makes the value itself.
    std::atomic<bool> waiter_got{false};
    std::thread thrower([&] {
        EXPECT_THROW(Find_or_Make(store, 9,
                                  [&]() -> std::shared_ptr<const int> {
                                      std::this_thread::sleep_for(std::chrono::milliseconds(50));
                                      throw std::bad_alloc();
                                  }),
                     std::bad_alloc);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::thread waiter(
        [&] { waiter_got = *Find_or_Make(store, 9, [] { return std::make_shared<const int>(9); }) == 9; });
    thrower.join();
    waiter.join();
    EXPECT_TRUE(waiter_got);
    EXPECT_EQ(*Find_or_Make(store, 8, [] { return std::make_shared<const int>(8); }), 8);
}
