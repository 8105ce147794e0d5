/*
 * Checks export objects by writing them to a stream and comparing the text, then reading that text
 * back and comparing the fields. Objects are held in OBJECT, which frees them at the end of a
 * test, and their text comes from Written, which opens a new stream for each call. Cut_Object
 * supplies the fixture for the local system, the cut info and the truncation tests. The header
 * tests also depend on the process-wide current object, so whoever sets it must put it back before
 * the next test.
 */
#include "exchange/export_objects.h"

#include "host/system/current_object.h"

#include "stream_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using namespace exchange_test;

namespace {

struct OBJECT_FREER
{
    // unique_ptr calls this for a non-null pointer only, so a read that gave null needs no special
    // care in the tests.
    void operator()(NVO_EXPORT_OBJECT* object) const { Free_Export_Object(object); }
};
using OBJECT = std::unique_ptr<NVO_EXPORT_OBJECT, OBJECT_FREER>;

// A failed write is reported but does not stop the test, so the caller may go on with an
// incomplete text.
std::string Written(const NVO_EXPORT_OBJECT* object)
{
    STREAM stream = Empty_Stream();
    EXPECT_EQ(Write_Export_Object(stream.get(), object), 1);
    return Contents_of(stream.get());
}

/// A cut object: origin at reals 1 to 3, axes at 4 to 12, the angle at 13.
OBJECT Cut_Object(double angle)
{
    OBJECT cut(Create_Export_Object(NVOExportObject_Cut, 4, 0, "Schnitt 1", 1, nullptr));
    // Real 0 is a filler that moves the origin to index 1. The axes are (0, 0, 1), (0, 1, 0) and
    // (-1, 0, 0), a right-handed set that differs from the identity, so a result taken from the
    // stored axes can be told from one built from the angle alone.
    const double reals[14] = {0, 1.5, 2.5, 3.5, 0, 0, 1, 0, 1, 0, -1, 0, 0, angle};
    Set_Param_List_Values(&cut->Values, nullptr, nullptr, 0, nullptr, reals, nullptr, 14, nullptr, nullptr, nullptr, 0,
                          nullptr);
    return cut;
}

} // namespace

TEST(Export_Object, EndBlockTextForm)
{
    STREAM stream = Empty_Stream();
    ASSERT_EQ(Write_Export_End_Block(stream.get(), 3), 1);
    ASSERT_EQ(Write_Export_End_Block(stream.get(), 4), 1);
    // The literals are broken after \xAE because a hex escape takes in all hex digits that follow,
    // and the E of "End" is one. Joined, the escape would read \xAEE and no longer fit a char. The
    // number after 0x1 is the argument of the call, 3 and then 4.
    EXPECT_EQ(Contents_of(stream.get()), "\n0x1 3 \xAE"
                                         "End_Of_NVOExportBlock\xAF -1 0\n0\n0 0 0\n"
                                         "\n0x1 4 \xAE"
                                         "End_Of_NVOExportBlock\xAF -1 0\n0\n0 0 0\n");
}

TEST(Export_Object, CommentAndDataPartRoundTrip)
{
    // The end block has type 1, as its text 0x1 shows, so this object gets type 5, which is
    // checked after reading.
    OBJECT object(Create_Export_Object(End_Of_NVOExportBlock + 4, 9, 2, "Rahmen", 1, nullptr));
    ASSERT_NE(object, nullptr);
    ASSERT_EQ(Set_Export_Object_Comment(object.get(), "erste Zeile\nzweite Zeile"), 1);
    auto* data = static_cast<EXPORT_OBJECT_DATA*>(object->Data);
    data->Flags = EXPORT_DATA_HAS_VALUES;
    const std::int32_t ints[] = {1, 2};
    Set_Param_List_Values(&data->Values, ints, nullptr, 2, nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0,
                          nullptr);
    const std::string text = Written(object.get());
    // The bare end block has 0 on this line; with a comment and a data part it reads 268435457,
    // which is 0x10000001.
    EXPECT_NE(text.find("\n268435457\n"), std::string::npos);
    // Behind the comment's end mark come the flags, then the counts of integers, reals and strings
    // (2 0 0), then the two integers.
    EXPECT_NE(text.find("#NXP_OBJECT_EOC\n1\n2 0 0\n 1 2\n\n#NXP_OBJECT_EOD\n"), std::string::npos) << text;

    // The extra word behind the object shows that the reader stops exactly at the object's end and
    // takes nothing of what follows.
    STREAM stream = Stream_of(text + "after");
    OBJECT read(Read_Export_Object(stream.get()));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Header.Type, 5);
    EXPECT_STREQ(Get_Export_Object_Comment(read.get()), "erste Zeile\nzweite Zeile");
    // This must hold before the cast below: Data may be read as EXPORT_OBJECT_DATA only when the
    // default operations made it.
    ASSERT_EQ(read->Ops, &Default_Export_Data_Ops());
    EXPECT_EQ(Get_Param_Int(&static_cast<EXPORT_OBJECT_DATA*>(read->Data)->Values, 1), 2);
    EXPECT_EQ(Rest_of(stream.get()), "after");
    // Writing the object that was read must give the same bytes again, which also covers fields
    // not compared one by one.
    EXPECT_EQ(Written(read.get()), text);

    // An empty comment is written as an empty block and reads back as none.
    ASSERT_EQ(Set_Export_Object_Comment(object.get(), ""), 1);
    STREAM empty = Stream_of(Written(object.get()));
    OBJECT without(Read_Export_Object(empty.get()));
    ASSERT_NE(without, nullptr);
    EXPECT_EQ(Get_Export_Object_Comment(without.get()), nullptr);
    // Null removes the comment in the object itself, so the getter gives null without a round
    // trip.
    ASSERT_EQ(Set_Export_Object_Comment(object.get(), nullptr), 1);
    EXPECT_EQ(Get_Export_Object_Comment(object.get()), nullptr);
}

TEST(Export_Object, HeaderFromTheCurrentObject)
{
    STREAM stream = Empty_Stream();
    // Expects a current object without names. A name left over from another test would take the
    // place of one of the six empty strings.
    ASSERT_EQ(Write_Export_Header(stream.get(), nullptr), 1);
    const std::string text = Contents_of(stream.get());
    std::string empty_strings;
    for (int i = 0; i < 6; ++i) {
        empty_strings += "\xAE\xAF\n";
    }
    // The counts 3 0 6 announce three integers (1, 164, 0), no reals and six strings, each an
    // empty pair of quote bytes on its own line.
    EXPECT_EQ(text, "\n0x2 1 \xAENVOExportObject_Header\xAF 0 0\n0\n3 0 6\n 1 164 0\n" + empty_strings);
}

TEST(Export_Object, HeaderReadBackAndOtherTypesRefused)
{
    CURRENT_OBJECT current;
    current.Basic_Name = "Halle 3";
    current.Program_Name = "K7-EC3NO";
    Set_Current_Object(current);
    OBJECT header(Create_Export_Header());
    // The header took its names when it was created, so they outlast this reset. The reset stands
    // before the assertion so that a failure there cannot leave the names to later tests.
    Set_Current_Object(CURRENT_OBJECT{});
    ASSERT_NE(header, nullptr);

    STREAM stream = Stream_of(Written(header.get()) + Written(Cut_Object(0).get()) + "tail");
    OBJECT read(Read_Export_Header(stream.get()));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Get_Param_Int(&read->Values, 1), 164);
    EXPECT_STREQ(Get_Param_String(&read->Values, 1), "Halle 3");
    EXPECT_STREQ(Get_Param_String(&read->Values, 0), "");
    EXPECT_STREQ(Get_Param_String(&read->Values, 3), "K7-EC3NO");
    EXPECT_EQ(Read_Export_Header(stream.get()), nullptr); // the cut object is consumed
    EXPECT_EQ(Rest_of(stream.get()), "tail");
}

TEST(Export_Object, LocalSystemOfCutAndFrameObjects)
{
    LOCAL_SYSTEM system;
    OBJECT straight = Cut_Object(0.0);
    // With the angle 0 the turned axes equal the stored ones; LOCAL_AXES_ANGLE below leaves the
    // stored axes out and gives the rotation alone.
    ASSERT_EQ(Get_Export_Object_Local_System(straight.get(), &system, LOCAL_AXES_TURNED, 0), 1);
    EXPECT_EQ(system.Origin[2], 3.5);
    EXPECT_EQ(system.Axes[0][2], 1.0); // stored axes kept
    EXPECT_EQ(system.Axes[2][0], -1.0);
    ASSERT_EQ(Get_Export_Object_Local_System(straight.get(), &system, LOCAL_AXES_ANGLE, 0), 1);
    EXPECT_EQ(system.Axes[0][0], 1.0); // identity
    EXPECT_EQ(system.Axes[0][2], 0.0);

    const double angle = M_PI / 6;
    OBJECT turned = Cut_Object(angle);
    // The rotation is about the first axis. For 30 degrees its second row is (0, 0.866, 0.5) and
    // its third (0, -0.5, 0.866).
    ASSERT_EQ(Get_Export_Object_Local_System(turned.get(), &system, LOCAL_AXES_ANGLE, 0), 1);
    EXPECT_DOUBLE_EQ(system.Axes[1][1], std::cos(angle));
    EXPECT_DOUBLE_EQ(system.Axes[1][2], std::sin(angle));
    EXPECT_DOUBLE_EQ(system.Axes[2][1], -std::sin(angle));
    // The last argument 1 transposes the result, so an axis stands in a column instead of a row.
    ASSERT_EQ(Get_Export_Object_Local_System(turned.get(), &system, LOCAL_AXES_TURNED, 1), 1);
    // Stored first axis (0, 0, 1) turned: (0, -sin, cos); transposed it is the first column.
    EXPECT_DOUBLE_EQ(system.Axes[1][0], -std::sin(angle));
    EXPECT_DOUBLE_EQ(system.Axes[2][0], std::cos(angle));

    OBJECT frame(Create_Export_Object(NVOExportObject_Frame, 1, 0, "System", 0, nullptr));
    // A frame has no filler and no angle: the origin is at reals 0 to 2 and the axes at 3 to 11.
    // Transposed, the first axis (0, 1, 0) puts its 1 at [1][0] and the second (-1, 0, 0) its -1
    // at [0][1].
    const double reals[12] = {1, 2, 3, 0, 1, 0, -1, 0, 0, 0, 0, 1};
    Set_Param_List_Values(&frame->Values, nullptr, nullptr, 0, nullptr, reals, nullptr, 12, nullptr, nullptr, nullptr,
                          0, nullptr);
    ASSERT_EQ(Get_Export_Object_Local_System(frame.get(), &system, 0, 1), 1);
    EXPECT_EQ(system.Origin[0], 1.0);
    EXPECT_EQ(system.Axes[1][0], 1.0);
    EXPECT_EQ(system.Axes[0][1], -1.0);

    // Failure is reported, yet the system is still filled. Axes[1][1] was 0 after the transposed
    // frame, so the 1 below comes from this call.
    EXPECT_EQ(Get_Export_Object_Local_System(nullptr, &system, 0, 0), 0);
    EXPECT_EQ(system.Axes[1][1], 1.0); // the default
}

TEST(Export_Object, CutInfoAndTypedGetters)
{
    OBJECT cut = Cut_Object(0.0);
    CUT_INFO info;
    // The data part exists since creation, so the call succeeds although no info has been stored.
    EXPECT_EQ(Get_Export_Cut_Info(cut.get(), &info), 1);
    EXPECT_EQ(info.Text, nullptr); // flag not set yet

    CUT_INFO stored;
    stored.Ints[4] = 17;
    stored.Reals[7] = 2.25;
    stored.Text = "x = 3,50 m";
    ASSERT_EQ(Set_Export_Cut_Info(cut.get(), &stored), 1);
    STREAM stream = Stream_of(Written(cut.get()));
    OBJECT read(Read_Export_Object(stream.get()));
    ASSERT_EQ(Get_Export_Cut_Info(read.get(), &info), 1);
    EXPECT_EQ(info.Ints[4], 17);
    EXPECT_EQ(info.Reals[7], 2.25);
    EXPECT_STREQ(info.Text, "x = 3,50 m");

    // Null puts the info back to its defaults and does not remove it: the getter still succeeds,
    // and the 17 is gone.
    ASSERT_EQ(Set_Export_Cut_Info(cut.get(), nullptr), 1);
    EXPECT_EQ(Get_Export_Cut_Info(cut.get(), &info), 1);
    EXPECT_EQ(info.Ints[4], 0);

    // Created with 0 as the fifth argument, this object has no data part to hold an info, so both
    // calls refuse.
    OBJECT plain(Create_Export_Object(NVOExportObject_Cut, 1, 0, nullptr, 0, nullptr));
    EXPECT_EQ(Set_Export_Cut_Info(plain.get(), &stored), 0);
    EXPECT_EQ(Get_Export_Cut_Info(plain.get(), &info), 0);

    // The getter answers only for the type named: the same index gives 0.0 when the cut is asked
    // for as a frame, and also when the object holds no reals.
    EXPECT_EQ(Get_Export_Object_Real(cut.get(), NVOExportObject_Cut, 1), 1.5);
    EXPECT_EQ(Get_Export_Object_Real(cut.get(), NVOExportObject_Frame, 1), 0.0);
    EXPECT_EQ(Get_Export_Object_Real(plain.get(), NVOExportObject_Cut, 1), 0.0);
}

TEST(Export_Object, TagsAndTruncatedFiles)
{
    EXPECT_STREQ(Get_Export_Tag_Name(EXPORT_TAG_PARAMETER), "#NXP_PARAM");
    EXPECT_STREQ(Get_Export_Tag_Name(0), "#NXP_??????");
    STREAM tags = Empty_Stream();
    Write_Export_Tag(tags.get(), EXPORT_TAG_OBJECTS);
    // The stream stands behind the tag just written, so the search has to begin again at the
    // start, which the last argument 1 asks for.
    EXPECT_EQ(Find_Export_Tag(tags.get(), EXPORT_TAG_OBJECTS, 1), 1);

    OBJECT object = Cut_Object(0.1);
    // The long comment makes many of the cuts below fall inside the comment block.
    Set_Export_Object_Comment(object.get(), std::string(250, 'c').c_str());
    CUT_INFO info;
    info.Text = "Schnitt";
    Set_Export_Cut_Info(object.get(), &info);
    const std::string text = Written(object.get());
    // Every cut-off prefix reads without harm: either null or an object.
    for (std::size_t length = 0; length < text.size(); ++length) {
        STREAM stream = Stream_of(text.substr(0, length));
        OBJECT read(Read_Export_Object(stream.get()));
        (void)read;
    }
    // Oversized counts from a damaged file give null without allocating them.
    STREAM huge = Stream_of("\n0x3 1 \xAEx\xAF 0 0\n1\n0 2000000000 0\n");
    // The second count is that of the reals: 2000000000 of them at eight bytes would take 16 GB.
    EXPECT_EQ(Read_Export_Object(huge.get()), nullptr);
}
