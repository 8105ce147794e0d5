/*
 * Checks heap functions that keep a process-wide count of live blocks and add a configurable
 * number of slack bytes to a request. The fixture zeroes slack and count first, because the tests
 * compare absolute counts. Running out of memory is tried in child processes, since the counted
 * functions end the program then, while the tagged wrappers just return null.
 */
#include "base/counted_memory.h"
#include "base/memory.h"
#include "base/out_of_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#if defined(__SANITIZE_ADDRESS__)
// The exhaustion tests ask for more memory than exists; the sanitizer's heap must then answer null as the run-time
// heap does instead of stopping the test.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}
#endif

namespace {

/// More bytes than any heap can give.
constexpr std::size_t Impossible_Size = std::numeric_limits<std::size_t>::max() / 4;

class CountedMemory : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        Set_Allocation_Slack(0);
        Reset_Live_Allocation_Count();
    }
    // The slack would otherwise enlarge the allocations of whichever test runs next.
    void TearDown() override { Set_Allocation_Slack(0); }
};

TEST_F(CountedMemory, CountsBlocksFromCreationToRelease)
{
    // Resizing from null creates the block and therefore counts it; index 500 is its last byte.
    char* block = static_cast<char*>(Resize_Counted(nullptr, 501, false));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(Get_Live_Allocation_Count(), 1);
    block[500] = 'x';

    block = static_cast<char*>(Resize_Counted(block, 2000, false));
    EXPECT_EQ(block[500], 'x') << "resizing keeps the contents";
    EXPECT_EQ(Get_Live_Allocation_Count(), 1) << "resizing an existing block does not count";

    char* copy = Strdup_Counted("Kombi 1");
    EXPECT_STREQ(copy, "Kombi 1");
    EXPECT_EQ(Get_Live_Allocation_Count(), 2);

    Free_Counted(block);
    Free_Counted(copy);
    // Releasing also sets the caller's pointer to null, which makes the second release below
    // harmless.
    EXPECT_EQ(block, nullptr);
    EXPECT_EQ(Get_Live_Allocation_Count(), 0);

    Free_Counted(block); // an empty place does nothing
    Free_Tagged(__FILE__, __LINE__, "null", nullptr);
    EXPECT_EQ(Get_Live_Allocation_Count(), 0);
}

TEST_F(CountedMemory, SlackIsAddedAndZeroFilled)
{
    Set_Allocation_Slack(-5);
    EXPECT_EQ(Alloc_Counted(0), nullptr) << "a negative slack is stored as 0, and a total of 0 allocates nothing";
    EXPECT_EQ(Get_Live_Allocation_Count(), 0);

    Set_Allocation_Slack(16);
    // A size of 0 plus the slack of 16 gives a real block of 16 bytes, all of them cleared.
    auto* block = static_cast<unsigned char*>(Alloc_Counted(0));
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(block[i], 0);
    }

    // Keeping: bytes before keep stay, the rest of size plus slack is cleared.
    for (int i = 0; i < 16; ++i) {
        block[i] = 0xAB;
    }
    // The new total is 8 + 16 = 24 bytes. Bytes 0 to 3 survive and 4 to 23 become 0, including 4
    // to 15, which held 0xAB before.
    block = static_cast<unsigned char*>(Resize_Counted_Keeping(block, 8, 4));
    EXPECT_EQ(block[3], 0xAB);
    for (int i = 4; i < 24; ++i) {
        EXPECT_EQ(block[i], 0) << i;
    }
    Free_Counted(block);
    EXPECT_EQ(Get_Live_Allocation_Count(), 0);
}

TEST_F(CountedMemory, DoubleMatrixRowsFollowTheirPointerTable)
{
    // Table and values share one block: 3 row pointers, then 3 * 2 doubles, so row i starts at
    // value 2 * i and one release frees everything.
    double** rows = Alloc_Counted_Double_Matrix(nullptr, 3, 2);
    ASSERT_NE(rows, nullptr);
    const auto* first_value = reinterpret_cast<double*>(rows + 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i], first_value + 2 * i);
        rows[i][0] = i;
        rows[i][1] = -i;
    }
    // With 4 rows the pointer table grows and the values begin further back, so the row pointers
    // must be computed anew; row 3 starts at value 3 * 3 = 9.
    rows = Alloc_Counted_Double_Matrix(rows, 4, 3);
    EXPECT_EQ(rows[3], reinterpret_cast<double*>(rows + 4) + 9) << "a resized matrix gets its new row table";
    EXPECT_EQ(Get_Live_Allocation_Count(), 1);
    EXPECT_EQ(Alloc_Counted_Double_Matrix(nullptr, 0, 5), nullptr);
    Free_Counted(rows);

    const double source[] = {1.5, 2.5};
    double* copy = nullptr;
    Alloc_Counted_Double_Copy(2, &copy, source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy[1], 2.5);
    // The previous copy is released first, as the live count of 0 at the end shows.
    Alloc_Counted_Double_Copy(0, &copy, source);
    EXPECT_EQ(copy, nullptr) << "no values, no slack: no block";
    EXPECT_EQ(Get_Live_Allocation_Count(), 0);
}

TEST(CountedMemoryDeathTest, ExhaustionEndsTheProgramWithItsMessage)
{
    // The exit code is 0 even on failure, so the message is what identifies this way of ending.
    EXPECT_EXIT(Alloc_Counted(Impossible_Size), ::testing::ExitedWithCode(0), "Speicher nicht aussreichend!");
    EXPECT_EXIT(Check_Allocation(static_cast<int*>(nullptr)), ::testing::ExitedWithCode(0), "Speicher nicht");
    // The product of the two sizes does not fit in std::size_t; a wrapped, smaller size must not
    // be allocated instead.
    EXPECT_EXIT(Alloc_Counted_Double_Matrix(nullptr, Impossible_Size, Impossible_Size), ::testing::ExitedWithCode(0),
                "Speicher nicht");
}

// The pattern has ".*" in place of the umlauts, so it matches whatever bytes they are written as.
TEST(CountedMemoryDeathTest, AbortOutOfMemoryShowsItsThreeLinesAndEnds)
{
    // Without a screen the box keeps its three lines, the second and third indented.
    EXPECT_EXIT(Abort_Out_of_Memory(), ::testing::ExitedWithCode(0),
                "Die Aktion erfordert eine Speicherkapazit.*t, die\n  vom Rechner zur Zeit nicht zur Verf.*gung "
                "gestellt\n  wird. Die Sitzung mu.* leider abgebrochen werden.");
}

TEST(TaggedMemory, WrappersAnswerAsTheRunTime)
{
    void* block = Malloc_Tagged(__FILE__, __LINE__, "null", 10);
    ASSERT_NE(block, nullptr);
    void* grown = Realloc_Tagged(__FILE__, __LINE__, "null", block, 100);
    ASSERT_NE(grown, nullptr);
    // A failed reallocation leaves the old block allocated, so its result must not overwrite the
    // one pointer to it.
    EXPECT_EQ(Realloc_Tagged(__FILE__, __LINE__, "null", grown, Impossible_Size), nullptr);
    Free_Tagged(__FILE__, __LINE__, "null", grown); // the old block stayed valid

    auto* zeros = static_cast<unsigned char*>(Calloc_Tagged(__FILE__, __LINE__, "null", 4, 8));
    ASSERT_NE(zeros, nullptr);
    // 4 * 8 = 32 bytes, of which this is the last.
    EXPECT_EQ(zeros[31], 0);
    Free_Tagged(__FILE__, __LINE__, "null", zeros);
    EXPECT_EQ(Malloc_Tagged(__FILE__, __LINE__, "null", Impossible_Size), nullptr);
    EXPECT_EQ(Check_Memory_Hook(), 1);
}

} // namespace
