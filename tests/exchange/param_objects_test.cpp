/*
 * Checks value lists of integers, reals and strings, and headers with an optional attached text,
 * mostly by writing them to a temporary stream, comparing the exact bytes and reading them back. A
 * list opens with its three counts, and the reader goes by these or by the counts in its
 * arguments. The wrapper structs release lists and headers when a test leaves its scope, even
 * after a failed ASSERT.
 */
#include "exchange/param_objects.h"

#include "exchange/text_block.h"

#include "stream_fixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace exchange_test;

namespace {

/// A list that frees itself.
struct LIST
{
    PARAM_LIST List;
    ~LIST() { Free_Param_List(&List); }
};

struct HEADER
{
    PARAM_HEADER Header;
    ~HEADER() { Free_Param_Header(&Header); }
};

std::string Written(const PARAM_LIST& list)
{
    STREAM stream = Empty_Stream();
    EXPECT_EQ(Write_Param_List(stream.get(), &list), 1);
    return Contents_of(stream.get());
}

} // namespace

TEST(Param_List, TextFormAndRoundTrip)
{
    LIST list;
    const std::int32_t ints[] = {7, -1};
    const double reals[] = {2.5};
    const char* strings[] = {"HEA 200", nullptr};
    ASSERT_EQ(Set_Param_List_Values(&list.List, ints, nullptr, 2, nullptr, reals, nullptr, 1, nullptr, strings, nullptr,
                                    2, nullptr),
              1);
    const std::string text = Written(list.List);
    // Counts come first, then the integers on one line, the reals on one line with six decimals,
    // and each string on its own line between the quote bytes; the null string leaves an empty
    // pair.
    EXPECT_EQ(text, "2 1 2\n 7 -1\n 2.500000e+00\n\xAEHEA 200\xAF\n\xAE\xAF\n");

    STREAM stream = Stream_of(text);
    LIST read;
    ASSERT_EQ(Read_Param_List(stream.get(), 0, 0, 0, &read.List, PARAM_LIST_COUNTS_FROM_STREAM), 1);
    EXPECT_EQ(Get_Param_Int(&read.List, 1), -1);
    EXPECT_EQ(Get_Param_Real(&read.List, 0), 2.5);
    EXPECT_STREQ(Get_Param_String(&read.List, 0), "HEA 200");
    EXPECT_STREQ(Get_Param_String(&read.List, 1), ""); // a null string comes back empty
    // Index 2 is one past the last integer and gives 0; a string index out of range gives null,
    // not an empty string.
    EXPECT_EQ(Get_Param_Int(&read.List, 2), 0);
    EXPECT_EQ(Get_Param_String(&read.List, -1), nullptr);

    LIST empty;
    EXPECT_EQ(Written(empty.List), "0 0 0\n");
    STREAM zeros = Stream_of("0 0 0\n");
    ASSERT_EQ(Read_Param_List(zeros.get(), 0, 0, 0, &empty.List, PARAM_LIST_COUNTS_FROM_STREAM), 1);
    EXPECT_EQ(empty.List.Ints, nullptr);
    EXPECT_EQ(empty.List.Strings, nullptr);
}

TEST(Param_List, DamagedListsGiveTheErrorResult)
{
    const std::string cases[] = {
        "",                     // no counts
        "2 0",                  // a count missing
        "-1 0 0\n",             // negative count
        "2147483647 0 0\n 1\n", // a count no writer makes
        "0 3 0\n 1.0 2.0\n",    // reals cut off
        "2 0 0\n 1 x\n",        // not a number
    };
    for (const std::string& bytes : cases) {
        STREAM stream = Stream_of(bytes);
        LIST list;
        EXPECT_EQ(Read_Param_List(stream.get(), 0, 0, 0, &list.List, PARAM_LIST_COUNTS_FROM_STREAM), 0) << bytes;
    }
    // Counts not taken from the stream: extra values are read and dropped.
    STREAM stream = Stream_of("3 0 0\n 4 5 6\nrest");
    LIST list;
    ASSERT_EQ(Read_Param_List(stream.get(), 1, 0, 0, &list.List, 0), 1);
    EXPECT_EQ(list.List.Int_Count, 1);
    EXPECT_EQ(Get_Param_Int(&list.List, 0), 4);
}

TEST(Param_List, LongStringsAreCutTo99)
{
    const std::string long_text(120, 'z');
    STREAM stream = Stream_of("0 0 1\n\xAE" + long_text + "\xAF\n");
    LIST list;
    Read_Param_List(stream.get(), 0, 0, 0, &list.List, PARAM_LIST_COUNTS_FROM_STREAM);
    EXPECT_EQ(std::string(Get_Param_String(&list.List, 0)), std::string(99, 'z'));
}

TEST(Param_List, ResizeGetAndSetThroughMaps)
{
    LIST list;
    const char* strings[] = {"a", "b", "c"};
    Set_Param_List_Values(&list.List, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, strings, nullptr, 3,
                          nullptr);
    ASSERT_EQ(Resize_Param_List(&list.List, 0, 0, 1), 1);
    EXPECT_EQ(list.List.String_Count, 1);
    EXPECT_STREQ(Get_Param_String(&list.List, 0), "a");

    const double reals[] = {1, 2, 3, 4, 5};
    Set_Param_List_Values(&list.List, nullptr, nullptr, 0, nullptr, reals, nullptr, 5, nullptr, nullptr, nullptr, 0,
                          nullptr);
    double out[8];
    const double defaults[8] = {0, 0, 0, 0, 0, 60, 70, 80};
    // Eight reals are asked for and five are stored, so indices 5 to 7 come from the defaults at
    // the same index, or are 0 without defaults.
    Get_Param_List_Values(&list.List, nullptr, nullptr, 0, out, defaults, 8, nullptr, nullptr, 0);
    EXPECT_EQ(out[4], 5);
    EXPECT_EQ(out[5], 60);
    EXPECT_EQ(out[7], 80);
    Get_Param_List_Values(&list.List, nullptr, nullptr, 0, out, nullptr, 8, nullptr, nullptr, 0);
    EXPECT_EQ(out[6], 0);

    const std::int32_t ints[] = {11, 22, 33};
    // Each entry is the index its value goes to: 11 goes to 3, -1 drops 22, and 33 goes to 0. The
    // highest target, 3, makes the count 4, and index 1, which got no value, reads 0.
    const int targets[] = {3, -1, 0};
    ASSERT_EQ(Set_Param_List_Values(&list.List, ints, nullptr, 3, targets, nullptr, nullptr, 0, nullptr, nullptr,
                                    nullptr, 0, nullptr),
              1);
    EXPECT_EQ(list.List.Int_Count, 4);
    EXPECT_EQ(Get_Param_Int(&list.List, 3), 11);
    EXPECT_EQ(Get_Param_Int(&list.List, 0), 33);
    EXPECT_EQ(Get_Param_Int(&list.List, 1), 0);

    EXPECT_EQ(Param_List_Has_Values(&list.List), 1);
    LIST copy;
    ASSERT_EQ(Copy_Param_List(&copy.List, &list.List), 1);
    EXPECT_EQ(Written(copy.List), Written(list.List));
    // Different addresses show that the copy has strings of its own. This needs the string "a" to
    // have outlived the setter calls with a string count of 0, since two null results would be
    // equal.
    EXPECT_NE(Get_Param_String(&copy.List, 0), Get_Param_String(&list.List, 0));
    Clear_Param_List_Values(&copy.List);
    EXPECT_EQ(Param_List_Has_Values(&copy.List), 0);
    EXPECT_EQ(copy.List.Int_Count, 4);
}

TEST(Param_Header, TextFormWithAttachedText)
{
    HEADER header;
    ASSERT_EQ(Set_Param_Header(2, 1, 0, "NVOExportObject_Header", &header.Header), 1);
    // The test keeps no pointer to the copied text, so after this call only the header can release
    // it.
    Set_Param_Header_Text(Copy_Text_Limited("Zeile 1\nZeile 2", 100), &header.Header);
    STREAM stream = Empty_Stream();
    ASSERT_EQ(Write_Param_Header(stream.get(), &header.Header), 1);
    const std::string text = Contents_of(stream.get());
    // The length 15 is 7 + 1 + 7, with the line break counted as one character and written as byte
    // 1. The 1 before TXB15 tells that a text follows.
    EXPECT_EQ(text, "0x2 1 \xAENVOExportObject_Header\xAF 0 1\nTXB15\n\xAEZeile 1\x01Zeile 2\xAF\n#EOC\n");

    STREAM in = Stream_of(text + "next");
    HEADER read;
    ASSERT_EQ(Read_Param_Header(in.get(), &read.Header), 1);
    EXPECT_EQ(read.Header.Type, 2);
    EXPECT_STREQ(read.Header.Name, "NVOExportObject_Header");
    EXPECT_STREQ(read.Header.Text, "Zeile 1\nZeile 2");
    EXPECT_EQ(Rest_of(in.get()), "next");
}

TEST(Param_Header, MissingNameAndBadLines)
{
    // With the name left out, 42 follows the id directly and must be taken as the value; the final
    // 0 says that no text block follows, and no #EOC line is needed.
    STREAM in = Stream_of("0x3 7 42 0\n");
    HEADER read;
    ASSERT_EQ(Read_Param_Header(in.get(), &read.Header), 1);
    EXPECT_EQ(read.Header.Type, 3);
    EXPECT_EQ(read.Header.Id, 7);
    EXPECT_STREQ(read.Header.Name, "");
    EXPECT_EQ(read.Header.Value, 42);

    const std::string bad[] = {"", "0x2\n", "abc 1\n"};
    for (const std::string& bytes : bad) {
        STREAM stream = Stream_of(bytes);
        HEADER header;
        EXPECT_EQ(Read_Param_Header(stream.get(), &header.Header), 0) << bytes;
    }
}
