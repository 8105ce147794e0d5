/*
 * Orders and copies section keys, which hold fixed fields and a data buffer of variable length.
 * The comparison reads the buffer only up to data_length, and a copy keeps its own buffer, which
 * Free_Section_Key_Data releases.
 */
#include "sections/thin_walled/section_key.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(SectionKey, FixedFieldsDecideWithoutData)
{
    SECTION_KEY a = Section_Key_Template;
    SECTION_KEY b = Section_Key_Template;
    unsigned char bytes_a[4] = {1, 2, 3, 4};
    unsigned char bytes_b[4] = {9, 9, 9, 9};
    a.data = bytes_a;
    b.data = bytes_b;
    EXPECT_EQ(Compare_Section_Keys(&a, &b), 0); // data length 0: buffers do not count
    a.data_length = b.data_length = 4;
    // With four bytes counted, the first pair decides: 1 is less than 9.
    EXPECT_LT(Compare_Section_Keys(&a, &b), 0);
    b.parameters[7] = 1.5f;
    // The length goes back to 0 so that the changed parameter alone decides.
    a.data_length = b.data_length = 0;
    EXPECT_LT(Compare_Section_Keys(&a, &b), 0);
    EXPECT_EQ(Compare_Section_Keys(nullptr, nullptr), 0);
    // A null key sorts before a real one, and two nulls are equal.
    EXPECT_EQ(Compare_Section_Keys(nullptr, &a), -1);
    EXPECT_EQ(Compare_Section_Keys(&a, nullptr), 1);
}

TEST(SectionKey, CopyGrowsAndKeepsBuffers)
{
    SECTION_KEY source = Section_Key_Template;
    unsigned char bytes[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    source.kind = 99;
    std::strcpy(source.name, "IPE 300");
    source.data = bytes;
    source.data_length = 10;
    SECTION_KEY target = Section_Key_Template;
    ASSERT_EQ(Copy_Section_Key(&target, &source), 1);
    EXPECT_EQ(target.data_capacity, 10);
    EXPECT_EQ(Compare_Section_Keys(&target, &source), 0);
    unsigned char* kept = target.data;
    // Copying a key without data keeps the larger buffer for later use, so data_length and
    // data_capacity may differ.
    source.data_length = 0;
    ASSERT_EQ(Copy_Section_Key(&target, &source), 1);
    EXPECT_EQ(target.data, kept);
    EXPECT_EQ(target.data_capacity, 10);
    Free_Section_Key_Data(&target);
    EXPECT_EQ(target.data, nullptr);
    EXPECT_EQ(target.data_capacity, 0);
    EXPECT_EQ(Copy_Section_Key(nullptr, &source), 0);
}

} // namespace
