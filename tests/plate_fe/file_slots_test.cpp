// The slot table: lowest free slot, limits, reads at the end, bad slots and origins.

#include "plate_fe/model/file_slots.h"
#include "plate_fe/model/slot_references.h"

#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(FileSlots, SlotsAreTakenLowestFirstAndLimitedToTwenty)
{
    test_support::SCRATCH_DIR dir;
    // Valid slot numbers run from 0 to 19, so -1 and 20 are the nearest ones outside the table on
    // either side.
    EXPECT_EQ(Close_File_Slot(-1), -1);
    EXPECT_EQ(Close_File_Slot(20), -1);
    const std::string name = dir.File("records with blanks.bin");
    test_support::Write_File(name, "0123456789");
    std::vector<int> slots;
    // Relies on an empty table: a slot left open by an earlier test in the same process would
    // shift the numbers from here on.
    for (int i = 0; i < FILE_SLOT_COUNT; ++i) {
        slots.push_back(Open_File_Slot(name, FILE_SLOT_READ));
        EXPECT_EQ(slots.back(), i);
    }
    EXPECT_EQ(Open_File_Slot(name, FILE_SLOT_READ_WRITE), -1);
    EXPECT_EQ(Open_File_Slot(name, 3), -1);
    // An open that fails must not truncate or change the file, so the ten digits are read back.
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
    // The result is the byte count, here 3 * 8 = 24, which is also the end position found further
    // down.
    EXPECT_EQ(Write_File_Slot(slot, values, sizeof values), long(sizeof values));
    EXPECT_EQ(Flush_File_Slot(slot), 0);
    EXPECT_EQ(Close_File_Slot(slot), 0);
    EXPECT_EQ(Check_File_Exists(name), 1);

    const int reader = Open_File_Slot(name, FILE_SLOT_READ);
    EXPECT_EQ(Seek_File_Slot(reader, 8, SEEK_FROM_START), 8);
    // Origin 3 is refused and the position stays at byte 8, since the read that follows still
    // delivers the second double.
    EXPECT_EQ(Seek_File_Slot(reader, 0, 3), -1);
    double second = 0.0;
    EXPECT_EQ(Read_File_Slot(reader, &second, 8), 8);
    EXPECT_EQ(second, 2.0);
    EXPECT_EQ(Seek_File_Slot(reader, 0, SEEK_FROM_END), 24);
    char buffer[100];
    // At the end of the file a read returns 0; -1 is kept for failures such as the closed slot
    // below.
    EXPECT_EQ(Read_File_Slot(reader, buffer, 100), 0);
    EXPECT_EQ(Close_File_Slot(reader), 0);
    EXPECT_EQ(Read_File_Slot(reader, buffer, 1), -1);
}

TEST(FileSlots, ReferenceEntriesTakeTheWholeNameWithItsBlanks)
{
    test_support::SCRATCH_DIR dir;
    // Blanks inside and at both ends of the file name belong to the path.
    const std::string name = dir.File(" result file .bin ");
    // The name is passed as a pointer and a length. The tail makes the test fail if an entry reads
    // on to the terminating zero instead of stopping at the length.
    const std::string padded = name + "tail that is not part of the name";
    const int length = int(name.size());
    EXPECT_EQ(Check_File_Exists_Ref(padded.c_str(), length), 0);
    const std::int16_t slot = std::int16_t(Create_File_Slot_Ref(padded.c_str(), 0, length));
    ASSERT_GE(slot, 0);
    const double values[2] = {1.25, -3.5};
    EXPECT_EQ(Write_File_Slot_Long_Ref(slot, values, std::int32_t{sizeof values}), long(sizeof values));
    EXPECT_EQ(Seek_File_Slot_Ref(slot, 0, SEEK_FROM_START), 0);
    EXPECT_EQ(Close_File_Slot_Ref(slot), 0);
    EXPECT_EQ(Check_File_Exists(name), 1);
    // An entry that trimmed the outer blanks would have created this file instead.
    EXPECT_EQ(Check_File_Exists(dir.File("result file .bin")), 0);

    const std::int16_t again = std::int16_t(Open_File_Slot_Ref(padded.c_str(), FILE_SLOT_READ, length));
    ASSERT_GE(again, 0);
    double back[2] = {};
    // Two reads of 8 bytes continue from one another, although they go through different entries:
    // the first fills back[0], the second back[1].
    EXPECT_EQ(Read_File_Slot_Ref(again, back, std::int16_t{8}), 8);
    EXPECT_EQ(Read_File_Slot_Count(again, back + 1, 8), 8);
    EXPECT_EQ(back[0], 1.25);
    EXPECT_EQ(back[1], -3.5);
    EXPECT_EQ(Noop_File_Slot_Ref(again, nullptr, std::int16_t{5}), 0);
    EXPECT_EQ(Close_File_Slot_Ref(again), 0);
    EXPECT_EQ(Close_File_Slot_Ref(again), -1);

    EXPECT_EQ(Delete_File_Ref(padded.c_str(), length), 0);
    EXPECT_EQ(Check_File_Exists(name), 0);
    EXPECT_EQ(Delete_File_Ref(padded.c_str(), length), -1);
    // A length of 0 leaves an empty name, whatever text the pointer leads to.
    EXPECT_EQ(Open_File_Slot_Ref(padded.c_str(), FILE_SLOT_READ, 0), -1);
}

} // namespace
