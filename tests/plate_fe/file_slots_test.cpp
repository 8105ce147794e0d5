// The slot table: lowest free slot, limits, reads at the end, bad slots and origins.

#include "plate_fe/model/file_slots.h"

#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(FileSlots, SlotsAreTakenLowestFirstAndLimitedToTwenty)
{
    test_support::SCRATCH_DIR dir;
    EXPECT_EQ(Close_File_Slot(-1), -1);
    EXPECT_EQ(Close_File_Slot(20), -1);
    const std::string name = dir.File("records with blanks.bin");
    test_support::Write_File(name, "0123456789");
    std::vector<int> slots;
    for (int i = 0; i < FILE_SLOT_COUNT; ++i) {
        slots.push_back(Open_File_Slot(name, FILE_SLOT_READ));
        EXPECT_EQ(slots.back(), i);
    }
    EXPECT_EQ(Open_File_Slot(name, FILE_SLOT_READ_WRITE), -1);
    EXPECT_EQ(Open_File_Slot(name, 3), -1);
    EXPECT_EQ(test_support::Read_File(name), "0123456789");
    for (const int slot : slots) {
        EXPECT_EQ(Close_File_Slot(slot), 0);
    }
    EXPECT_EQ(Close_File_Slot(0), -1);
}

TEST(FileSlots, ReadWriteSeekAndExistence)
{
    test_support::SCRATCH_DIR dir;
    const std::string name = dir.File("a.kne");
    EXPECT_EQ(Check_File_Exists(name), 0);
    const int slot = Create_File_Slot(name);
    ASSERT_GE(slot, 0);
    const double values[3] = {1.0, 2.0, 3.0};
    EXPECT_EQ(Write_File_Slot(slot, values, sizeof values), long(sizeof values));
    EXPECT_EQ(Flush_File_Slot(slot), 0);
    EXPECT_EQ(Close_File_Slot(slot), 0);
    EXPECT_EQ(Check_File_Exists(name), 1);

    const int reader = Open_File_Slot(name, FILE_SLOT_READ);
    EXPECT_EQ(Seek_File_Slot(reader, 8, SEEK_FROM_START), 8);
    EXPECT_EQ(Seek_File_Slot(reader, 0, 3), -1);
    double second = 0.0;
    EXPECT_EQ(Read_File_Slot(reader, &second, 8), 8);
    EXPECT_EQ(second, 2.0);
    EXPECT_EQ(Seek_File_Slot(reader, 0, SEEK_FROM_END), 24);
    char buffer[100];
    EXPECT_EQ(Read_File_Slot(reader, buffer, 100), 0);
    EXPECT_EQ(Close_File_Slot(reader), 0);
    EXPECT_EQ(Read_File_Slot(reader, buffer, 1), -1);
}

} // namespace
