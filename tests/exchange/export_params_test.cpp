/*
 * Checks parameter records: the text of their keys, the search through a stream by a key pattern,
 * the look-up of values by id and the look-up of records in a pointer array. Key_of builds keys
 * that serve both as a record's own key and as a search pattern, in which an unset field fits any
 * value. Record_Text turns such a key into the text of a record, and several of these texts joined
 * make the file that is searched.
 */
#include "exchange/export_params.h"

#include "stream_fixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace exchange_test;

namespace {

struct PARAM
{
    NVO_EXPORT_PARAM Record;
    // The record lies inside the struct, so only its value list is freed here. Records from
    // Create_Export_Param go to Free_Export_Param instead.
    ~PARAM() { Free_Export_Param_List(&Record); }
};

EXPORT_PARAM_KEY Key_of(std::int32_t type, std::int32_t id, std::int32_t kind)
{
    EXPORT_PARAM_KEY key;
    key.fill(Export_Key_Unset);
    key[KEY_RECORD_TYPE] = type;
    key[KEY_RECORD_ID] = id;
    key[KEY_VALUE_KIND] = kind;
    return key;
}

// The values tell where they came from: real i is 100 + i, and integer 0 repeats the record's id,
// so a test can see which record it got.
std::string Record_Text(const EXPORT_PARAM_KEY& key, int reals)
{
    PARAM param;
    param.Record.Key = key;
    // The resize must come first, as it provides the arrays that the next lines fill.
    Resize_Export_Param_List(&param.Record, 1, reals, 0);
    for (int i = 0; i < reals; ++i) {
        param.Record.Values.Reals[i] = 100 + i;
    }
    param.Record.Values.Ints[0] = key[KEY_RECORD_ID];
    STREAM stream = Empty_Stream();
    EXPECT_EQ(Write_Export_Param(stream.get(), &param.Record), 1);
    return Contents_of(stream.get());
}

} // namespace

TEST(Export_Param, KeyLines)
{
    STREAM out = Empty_Stream();
    EXPORT_PARAM_KEY key;
    key.fill(Export_Key_Unset);
    key[0] = 5, key[1] = 2, key[2] = 7;
    Write_Export_Param_Key(out.get(), key);
    EXPECT_EQ(Contents_of(out.get()), "5|2|7|-1|-1|-1|-1\n");

    struct CASE
    {
        std::string Line;
        int Result;
        EXPORT_PARAM_KEY Key;
    };
    // A short line is valid and leaves the remaining fields unset, and fields beyond the seventh
    // are dropped. A blank before the bar or a letter makes the line fail, but the 5 read before
    // it stays in the key.
    const CASE cases[] = {
        {"5|2|7\n", 1, {5, 2, 7, -1, -1, -1, -1}},
        {"5|2|7\r\n", 1, {5, 2, 7, -1, -1, -1, -1}},
        {"1|2|3|4|5|6|7|8|9\nnext", 1, {1, 2, 3, 4, 5, 6, 7}},
        {"5 |2\n", 0, {5, -1, -1, -1, -1, -1, -1}},
        {"5|x\n", 0, {5, -1, -1, -1, -1, -1, -1}},
        {"", 0, {-1, -1, -1, -1, -1, -1, -1}},
    };
    for (const CASE& c : cases) {
        STREAM stream = Stream_of(c.Line);
        // Left without values on purpose of the comparison below: the reader has to set all seven
        // fields, also when it fails on an empty stream.
        EXPORT_PARAM_KEY read;
        EXPECT_EQ(Read_Export_Param_Key(stream.get(), &read), c.Result) << c.Line;
        EXPECT_EQ(read, c.Key) << c.Line;
    }
}

TEST(Export_Param, PatternsSelectRecords)
{
    const std::string file = Record_Text(Key_of(1, 10, VALUES_MEMBER), 2) +
                             Record_Text(Key_of(1, 11, VALUES_SUPPORT), 2) +
                             Record_Text(Key_of(2, 12, VALUES_MEMBER_KMOD), 13);
    STREAM stream = Stream_of(file);
    EXPORT_PARAM_KEY any;
    any.fill(Export_Key_Unset);
    int found = 0;
    // One record serves all the reads, so its list is given back after each find, before the next
    // read fills it again.
    for (PARAM param; Read_Next_Export_Param(stream.get(), &any, &param.Record) == 1;
         Free_Export_Param_List(&param.Record)) {
        ++found;
    }
    EXPECT_EQ(found, 3);

    // The loop above has read to the end of the stream.
    std::rewind(stream.get());
    const EXPORT_PARAM_KEY support = Key_of(-1, -1, VALUES_SUPPORT);
    PARAM param;
    ASSERT_EQ(Read_Next_Export_Param(stream.get(), &support, &param.Record), 1);
    // The first record is of another kind and is passed over; the second has id 11, and its real 1
    // is 100 + 1 = 101.
    EXPECT_EQ(Get_Export_Param_Int(&param.Record, 0), 11);
    EXPECT_EQ(Get_Export_Param_Real(&param.Record, 1), 101.0);
    Free_Export_Param_List(&param.Record);
    // The record left over is of a third kind, so the search runs to the end and gives 0.
    EXPECT_EQ(Read_Next_Export_Param(stream.get(), &support, &param.Record), 0);

    // Two missing keys count as equal, while a missing key does not match a given one.
    EXPECT_EQ(Match_Export_Param_Key(nullptr, nullptr), 1);
    EXPECT_EQ(Match_Export_Param_Key(nullptr, &support), 0);
}

TEST(Export_Param, ValuesById)
{
    PARAM member;
    member.Record.Key = Key_of(1, 1, VALUES_MEMBER_KMOD);
    Resize_Export_Param_List(&member.Record, 1, 13, 0);
    for (int i = 0; i < 13; ++i) {
        // Real i is 10 * i, so a value found by id shows the position it was read from.
        member.Record.Values.Reals[i] = 10.0 * i;
    }
    member.Record.Values.Ints[0] = 77;
    PARAM support;
    support.Record.Key = Key_of(1, 2, VALUES_SUPPORT_KMOD);
    Resize_Export_Param_List(&support.Record, 0, 13, 0);
    support.Record.Values.Reals[12] = 0.8;

    // Ids are not positions. In the member table Kmod_Id leads to position 12 and so to 120, while
    // id 12 is unknown there and gives 0.0, although real 12 is filled.
    const std::int32_t ids[] = {Kmod_Id, 12, 7};
    double values[3];
    ASSERT_EQ(Get_Export_Param_Values_by_Id(&member.Record, ids, 3, values), 1);
    EXPECT_EQ(values[0], 120.0); // k_mod at position 12
    EXPECT_EQ(values[1], 0.0);   // id 12 is of the support table
    EXPECT_EQ(values[2], 70.0);
    ASSERT_EQ(Get_Export_Param_Values_by_Id(&support.Record, ids, 3, values), 1);
    EXPECT_EQ(values[0], 0.8);
    EXPECT_EQ(values[1], 0.0); // "ur" is there, but only 13 reals with zeros
    EXPECT_EQ(Get_Export_Param_kmod(&member.Record), 120.0);
    EXPECT_EQ(Get_Export_Param_First_Int(&member.Record), 77);

    PARAM plain;
    plain.Record.Key = Key_of(1, 3, 9); // a kind without a table
    EXPECT_EQ(Get_Export_Param_Values_by_Id(&plain.Record, ids, 3, values), 0);
    // The array held 0.8 from the call before, so a refused call clears it as well.
    EXPECT_EQ(values[0], 0.0);
    // Without ids the values are taken by position, so entry 1 is 10 * 1 = 10.
    EXPECT_EQ(Get_Export_Param_Values_by_Id(&member.Record, nullptr, 2, values), 1);
    EXPECT_EQ(values[1], 10.0);
    EXPECT_EQ(Get_Export_Param_Values_by_Id(nullptr, ids, 3, values), 0);
    EXPECT_EQ(Get_Export_Param_kmod(&plain.Record), 0.0);

    EXPECT_STREQ(Find_Value_Descriptor(Get_Value_Descriptor_Set(VALUES_MEMBER), 7)->Name, "V\xC1");
    EXPECT_EQ(Find_Value_Descriptor_Index(Get_Value_Descriptor_Set(VALUES_SUPPORT), 3), -1);
    EXPECT_EQ(Get_Value_Descriptor_Set(4), nullptr);
}

TEST(Export_Param, ContainerLookUp)
{
    NVO_EXPORT_PARAM* first = Create_Export_Param();
    NVO_EXPORT_PARAM* second = Create_Export_Param();
    first->Key = Key_of(1, 10, 0);
    second->Key = Key_of(2, 10, 0);
    // Both records have id 10, so the type has to decide between them.
    PTR_ARRAY container;
    Set_Ptr_Array_Item(container, 0, first);
    // The gap lies before the second record, so a search that stopped at null would not find that
    // one.
    Set_Ptr_Array_Item(container, 1, nullptr);
    Set_Ptr_Array_Item(container, 2, second);

    EXPECT_EQ(Find_Export_Param_Quiet(2, 10, container), second);
    testing::internal::CaptureStdout();
    // This function takes the id first and then the type, the reverse of the quiet one above.
    EXPECT_EQ(Find_NVOExportParam_Obj(10, 1, container), first);
    EXPECT_EQ(Find_NVOExportParam_Obj(11, 1, container), nullptr);
    // The whole output is compared, so the successful search before must have printed nothing.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Find_NVOExportParam_Obj: (type=1, ID=11) nicht gefunden\n");

    // The records are freed one by one below, so the container is emptied first and keeps no
    // pointers to freed records.
    Clear_Ptr_Array(container);
    Free_Export_Param(first);
    Free_Export_Param(second);
}
