/*
 * Checks that available memory is given in bytes where /proc/meminfo exists: its figures are in
 * kB, so the result must be a multiple of 1024.
 */
#include "host/system/memory_info.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

TEST(MemoryInfo, AvailableMemoryIsToldInBytesOnLinux)
{
    std::FILE* info = std::fopen("/proc/meminfo", "r");
    if (info == nullptr) {
        GTEST_SKIP() << "this system has no /proc/meminfo";
    }
    std::fclose(info);
    const long long available = Available_Extended_Memory();
    EXPECT_GT(available, 1024LL * 1024) << "a running system has more than 1 MB free";
    EXPECT_EQ(available % 1024, 0) << "told in kB";
}

} // namespace
