// The work-array pool of the FE solver: budget from the environment, slots, alignment to the base array.

#include "report/fe_memory/work_array_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

namespace {

class Work_Array_Pool : public ::testing::Test
{
  protected:
    // Slots and budget outlive a test. The budget is read again only after the variable is gone,
    // so the next test starts without a limit.
    void TearDown() override
    {
        Free_All_Work_Arrays();
        unsetenv("ZOVUVAD");
        Init_Work_Memory_Budget();
    }
};

// The variable counts mebibytes and is held between 256 and 2000: 100 becomes 256 and 3000 becomes
// 2000. Zero, text or an unset variable gives -1, no limit.
TEST_F(Work_Array_Pool, Budget_From_The_Environment)
{
    const struct
    {
        const char* Value;
        long long Budget;
    } cases[] = {{"100", 256LL << 20}, {"300", 300LL << 20}, {"3000", 2000LL << 20}, {"0", -1}, {"viel", -1}};
    for (const auto& c : cases) {
        setenv("ZOVUVAD", c.Value, 1);
        Init_Work_Memory_Budget();
        EXPECT_EQ(Get_Work_Memory_Budget(), c.Budget) << c.Value;
    }
    unsetenv("ZOVUVAD");
    Init_Work_Memory_Budget();
    EXPECT_EQ(Get_Work_Memory_Budget(), -1);
}

TEST_F(Work_Array_Pool, Elements_Lie_Inside_The_Block_Above_Or_Below_The_Base)
{
    // One base below every heap block, one above: the offsets come out positive and negative.
    static double low_base[1];
    // With 64-bit pointers this is 2^63 - 8: a multiple of 8 and still positive as a signed
    // integer. It serves only as a number and is never dereferenced.
    double* high_base = reinterpret_cast<double*>(~std::uintptr_t(0) >> 4 << 3);
    for (const double* base : {static_cast<const double*>(low_base), static_cast<const double*>(high_base)}) {
        long offset = 0;
        // Ten elements take 80 of the 87 bytes. The other 7 allow the first element to move up
        // until it lies a whole number of elements from the base.
        const int slot = Alloc_Work_Array(base, 8, 10, &offset);
        ASSERT_GE(slot, 0);
        // Elements 1 to 10 lie inside the block of 8 * 11 - 1 = 87 bytes: writing them is caught by the
        // address sanitizer otherwise.
        for (long i = 1; i <= 10; ++i) {
            // Element i is base[offset + i - 1]. The address is computed in integers because
            // pointer arithmetic beyond the base array would be undefined.
            const std::intptr_t address = reinterpret_cast<std::intptr_t>(base) + (offset + i - 1) * 8;
            char* element = reinterpret_cast<char*>(address);
            for (int byte = 0; byte < 8; ++byte) {
                element[byte] = char(i);
            }
        }
        Free_Work_Array(slot);
    }
}

TEST_F(Work_Array_Pool, Slots_Budget_And_Failures)
{
    static char base[8];
    int slots[WORK_ARRAY_SLOTS];
    for (int i = 0; i < WORK_ARRAY_SLOTS; ++i) {
        slots[i] = Alloc_Work_Array(base, 4, 100, nullptr);
        EXPECT_EQ(slots[i], i);
    }
    EXPECT_EQ(Alloc_Work_Array(base, 4, 100, nullptr), -1);
    // A slot can be freed once; the second try fails, and the next allocation takes the gap at 3.
    EXPECT_EQ(Free_Work_Array(3), 0);
    EXPECT_EQ(Free_Work_Array(3), -1);
    EXPECT_EQ(Alloc_Work_Array(base, 4, 100, nullptr), 3);
    // All slots are taken here, so this fails because 10 is out of range.
    EXPECT_EQ(Free_Work_Array(10), -1);
    EXPECT_EQ(Alloc_Work_Array(nullptr, 4, 100, nullptr), -1);
    EXPECT_EQ(Alloc_Work_Array(base, 0, 100, nullptr), -1);
    Free_All_Work_Arrays();

    setenv("ZOVUVAD", "256", 1);
    Init_Work_Memory_Budget();
    const long long budget = 256LL << 20;
    // With an element size of 1 the block is 1 * (n + 1) - 1 = n bytes, so exactly half the budget
    // is charged and one byte more than the rest must fail.
    const int big = Alloc_Work_Array(base, 1, int(budget / 2), nullptr);
    ASSERT_GE(big, 0);
    EXPECT_EQ(Get_Work_Memory_Budget(), budget - budget / 2);
    EXPECT_EQ(Alloc_Work_Array(base, 1, int(budget / 2) + 1, nullptr), -1);
    EXPECT_EQ(Free_Work_Array(big), 0);
    EXPECT_EQ(Get_Work_Memory_Budget(), budget);
    const long capacity = Query_Work_Array_Capacity(8);
    EXPECT_LE(capacity, (budget - 7) / 8);
    // The answer may fall short of the budget by less than 200000 bytes, or 25000 elements of 8
    // bytes.
    EXPECT_GT(capacity, (budget - 7) / 8 - 200000 / 8);
    EXPECT_EQ(Query_Work_Array_Capacity(0), -1);
}

} // namespace
