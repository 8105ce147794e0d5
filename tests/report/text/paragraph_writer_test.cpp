// The paragraph blocks of the output list: headers, continuations, end records and the text lines.

#include "report/text/paragraph_writer.h"

#include "list_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using report_test::LIST_CAPTURE;

// The setters only record a change; the next text writes it. The new indent therefore ends the
// first text and starts a continuation (0x4), while space added after the last text goes into the
// end record.
TEST(Paragraph_Writer, Typical_Paragraph_With_Indent_And_Final_Space)
{
    LIST_CAPTURE list;
    EXPECT_EQ(Write_OLI_Text(list.File(), "first\n"), 0);
    Set_OLI_Left_Indent(0.3);
    EXPECT_EQ(Write_OLI_Text(list.File(), "second\n"), 0);
    Add_OLI_Vertical_Space(0.3);
    EXPECT_EQ(End_OLI_Paragraph(list.File()), 0);
    EXPECT_EQ(list.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n first\n"
                           "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n second\n"
                           "#END_OF_TEXT\n0x1000\n2 0.3\n-1\n");
    // Ending the paragraph also clears the format, so an indent does not carry over into the next
    // one.
    EXPECT_EQ(Get_OLI_Para_State(), OLI_PARA_STATE::No_Block);
    EXPECT_EQ(Get_OLI_Left_Indent(), 0.0);
}

TEST(Paragraph_Writer, Lines_Open_Continue_And_Split_At_Line_Ends)
{
    LIST_CAPTURE list;
    Write_OLI_Text(list.File(), "a");
    Write_OLI_Text(list.File(), "b");
    // Each line of the list begins with a blank, so an empty line is written as that blank alone.
    // The leading line end finishes the open line ab.
    Write_OLI_Text(list.File(), "\nx\n\ny\n");
    EXPECT_EQ(list.Take(), "\n#SHOWPARA\n0x0\n4\n-1\n ab\n x\n \n y\n");
    EXPECT_EQ(Get_OLI_Para_State(), OLI_PARA_STATE::Line_Start);
    // A format change inside an open line first ends that line.
    Write_OLI_Text(list.File(), "open");
    Set_OLI_Text_Style(OLI_STYLE_NOTE);
    Write_OLI_Text(list.File(), "next");
    End_OLI_Paragraph(list.File());
    EXPECT_EQ(list.Take(), " open\n#END_OF_TEXT\n0x4\n0x0\n3\n-1\n next\n#END_OF_TEXT\n0x0\n-1\n");
}

// Space that is pending before the first text goes into the opening header (0x10), not into an end
// record.
TEST(Paragraph_Writer, Pending_Space_Opens_The_Block_And_Empty_Text_Writes_A_Format_Change)
{
    LIST_CAPTURE list;
    Add_OLI_Vertical_Space(0.3);
    Write_OLI_Text(list.File(), "t\n");
    Set_OLI_Line_Spacing(1.5);
    // An empty text still writes the changed format as a continuation, but adds no line of text.
    Write_OLI_Text(list.File(), "%s", "");
    EXPECT_EQ(list.Take(), "\n#SHOWPARA\n0x10\n4\n2 0.3\n-1\n t\n#END_OF_TEXT\n0x4\n0x400\n4\n1.5\n-1\n");
}

// The same number appears as 1e-05 in the header and as 1e-005 in the text, so the two go through
// different formatting.
TEST(Paragraph_Writer, Texts_Use_Three_Exponent_Digits_And_Headers_Two)
{
    LIST_CAPTURE list;
    Set_OLI_Left_Indent(0.00001);
    Write_OLI_Text(list.File(), "%g\n", 0.00001);
    EXPECT_EQ(list.Text(), "\n#SHOWPARA\n0x20\n4\n2 1e-05 2 0\n-1\n 1e-005\n");
}

TEST(Paragraph_Writer, Tab_Stops)
{
    LIST_CAPTURE list;
    const double positions[] = {12, 26};
    // A null unit list gives every stop the one unit passed first. The header then holds the
    // number of stops and a line for each.
    Set_OLI_Tabs(OLI_UNIT_CODE_2, nullptr, positions, 2);
    Write_OLI_Text(list.File(), "a\n");
    EXPECT_EQ(list.Take(), "\n#SHOWPARA\n0x40\n4\n0x0 2\n2 12\n2 26\n-1\n a\n");
    // The same stops again still start a continuation.
    Set_OLI_Tabs(OLI_UNIT_CODE_2, nullptr, positions, 2);
    Write_OLI_Text(list.File(), "b\n");
    EXPECT_EQ(list.Take(), "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 2\n2 12\n2 26\n-1\n b\n");
    // Stops already in force must be cancelled openly, with a list of zero stops.
    Clear_OLI_Tabs();
    Write_OLI_Text(list.File(), "c\n");
    EXPECT_EQ(list.Take(), "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 0\n-1\n c\n");
    // An interval replaces the list of stops: one record with flag 0x2 and no count.
    Set_OLI_Tab_Interval(OLI_UNIT_TAB_CENTIMETRES, 1.5);
    Write_OLI_Text(list.File(), "d\n");
    EXPECT_EQ(list.Take(), "#END_OF_TEXT\n0x4\n0x40\n4\n0x2\n1 1.5\n-1\n d\n");
}

TEST(Paragraph_Writer, Clearing_Absent_Tabs_Changes_Nothing_And_At_Most_100_Stops_Are_Kept)
{
    LIST_CAPTURE list;
    Write_OLI_Text(list.File(), "a\n");
    // No stops are set, so nothing changes and b joins the running block without a continuation.
    Clear_OLI_Tabs();
    Write_OLI_Text(list.File(), "b\n");
    EXPECT_EQ(list.Take(), "\n#SHOWPARA\n0x0\n4\n-1\n a\n b\n");
    // The count given is 150, but the header must announce 100.
    std::vector<double> positions(150, 1.0);
    Set_OLI_Tabs(OLI_UNIT_CODE_2, nullptr, positions.data(), 150);
    Write_OLI_Text(list.File(), "c\n");
    const std::string block = list.Take();
    EXPECT_NE(block.find("0x0 100\n"), std::string::npos);
}

// The header shows 0x80 only, so the 0x1 that the caller adds does not reach it. The closing flag
// is kept until the end record is written.
TEST(Paragraph_Writer, Caller_Bits_And_The_Closing_Flag_Reach_The_End_Records)
{
    LIST_CAPTURE list;
    Set_OLI_Para_User_Flags(OLI_PARA_RUN_MARK | 0x1);
    Write_OLI_Text(list.File(), "a\n");
    Set_OLI_Para_Closing_Flag();
    End_OLI_Paragraph(list.File());
    EXPECT_EQ(list.Text(), "\n#SHOWPARA\n0x80\n4\n-1\n a\n#END_OF_TEXT\n0x2100\n-1\n");
}

TEST(Paragraph_Writer, Failures)
{
    LIST_CAPTURE list;
    EXPECT_EQ(Write_OLI_Text(nullptr, "a"), -1);
    EXPECT_EQ(End_OLI_Paragraph(list.File()), -1);
    // The limit is 999 characters. One more is refused before anything is written, so neither a
    // header nor an open block remains.
    const std::string long_text(1000, 'x');
    EXPECT_EQ(Write_OLI_Text(list.File(), "%s", long_text.c_str()), -1);
    EXPECT_EQ(list.Text(), "");
    EXPECT_EQ(Get_OLI_Para_State(), OLI_PARA_STATE::No_Block);
    EXPECT_EQ(Write_OLI_Text(list.File(), "%s", long_text.substr(1).c_str()), 0);

    // A full disc: the write fails and is answered -1.
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    // Without a buffer the write fails at once; otherwise the error could first appear at closing.
    std::setvbuf(full, nullptr, _IONBF, 0);
    EXPECT_EQ(Write_OLI_Text(full, "a\n"), -1);
    std::fclose(full);
    // The writer still holds the state of the earlier writes; a null file resets it for the tests
    // that follow.
    End_OLI_Paragraph(nullptr);
}

TEST(Paragraph_Writer, Record_Level_Writers)
{
    LIST_CAPTURE list;
    OLI_PARA_FORMAT format;
    format.Offset = 0.5;
    format.Pair_First = 3;
    // The callback reports success as nonzero, while Print_OLI_Record reports it as 0, so the
    // result has to be turned round.
    format.First_Writer = [](std::FILE* file, void*) { return Print_OLI_Record(file, "first\n") == 0 ? 1 : 0; };
    EXPECT_EQ(Write_OLI_Para_Block_Start(list.File(), &format), 0);
    // The flags 0xa01 hold three bits for three extra records: the callback's line, the offset 0.5
    // and the pair starting with 3. The callback's line comes before the style.
    EXPECT_EQ(list.Take(), "\n#SHOWPARA\n0xa01\nfirst\n4\n2 0.5\n3 0\n-1\n");
    OLI_END_RECORD end{OLI_PARA_END_SPACE, 0.25, OLI_UNIT_TAB_CENTIMETRES};
    EXPECT_EQ(Write_OLI_Para_Final_Record(list.File(), &end), 0);
    EXPECT_EQ(list.Take(), "0x1000\n1 0.25\n-1\n");
    const int units[] = {17, 50};
    const double positions[] = {1.25, 3};
    // Tab lists answer 1 for success and 0 for failure, unlike the other writers with 0 and -1.
    // The units 17 and 50 are written as 1 and 2.
    EXPECT_EQ(Write_OLI_Tab_List(list.File(), 0, units, positions, 2), 1);
    // A negative count is taken as zero, so the null arrays are not read.
    EXPECT_EQ(Write_OLI_Tab_List(list.File(), 0, nullptr, nullptr, -4), 1);
    EXPECT_EQ(list.Take(), "0x0 2\n1 1.25\n2 3\n0x0 0\n");
    // A callback that answers 0 makes the whole header fail.
    format.First_Writer = [](std::FILE*, void*) { return 0; };
    EXPECT_EQ(Write_OLI_Para_Header(list.File(), &format, false), -1);
    EXPECT_EQ(Write_OLI_Para_Header(nullptr, nullptr, true), -1);
    EXPECT_EQ(Write_OLI_Tab_List(nullptr, 2, nullptr, positions, 1), 0);
}

} // namespace
