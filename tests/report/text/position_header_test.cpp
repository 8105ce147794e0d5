// The position header: one-line and three-line forms, limits, whole lines.

#include "report/text/position_header.h"

#include "host/sheets/message_box_recorder.h"

#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using test_support::SCRATCH_DIR;
using test_support::Write_File;

// One header text with the result and the two globals expected after reading it. File holds the
// contents of the file, not its name.
struct HEADER_CASE
{
    const char* File;
    int Result;
    const char* Number;
    const char* Title;
};

TEST(Position_Header, Forms_And_Limits)
{
    SCRATCH_DIR scratch;
    const std::string long_title(60, 't');
    // A lone number line is a complete header with an empty title. After a heading line the title
    // is required: "Kopf", "12" without a third line gives 1, yet the number is kept. Numbers are
    // cut to six characters.
    const HEADER_CASE cases[] = {
        {"12:Stoss A\n", 0, "12", "Stoss A"},
        {"1234567:Stoss A\r\n", 0, "123456", "Stoss A"},
        {"12\n", 0, "12", ""},
        {"Kopf\n12\nStoss B\n", 0, "12", "Stoss B"},
        {"Kopf\r\n12\r\nStoss B\r\n", 0, "12", "Stoss B"},
        // The rest of a long number line is skipped, never taken for the title.
        {"Kopf\n1234567890123 Rest\nStoss C\n", 0, "123456", "Stoss C"},
        {"Kopf\n12\n", 1, "12", ""},
        {"", 1, "", ""},
    };
    // The globals survive from case to case, so the empty file at the end also shows that the
    // reader clears the "12" left before it.
    for (const HEADER_CASE& c : cases) {
        Write_File(scratch.File("POS7_01.TXT"), c.File);
        EXPECT_EQ(Read_Position_Header_File(scratch.File("POS7_01.TXT").c_str()), c.Result) << c.File;
        EXPECT_EQ(Position_Number, c.Number) << c.File;
        EXPECT_EQ(Position_Title, c.Title) << c.File;
    }
    Write_File(scratch.File("POS7_01.TXT"), "Kopf\n3\n" + long_title + "\n");
    EXPECT_EQ(Read_Position_Header_File(scratch.File("POS7_01.TXT").c_str()), 0);
    // Titles are cut to 50 characters, here from 60.
    EXPECT_EQ(Position_Title, long_title.substr(0, 50));
    EXPECT_EQ(Read_Position_Header_File(scratch.File("none.TXT").c_str()), 1);
}

TEST(Position_Header, Name_From_The_First_Four_Characters_Of_The_Key)
{
    SCRATCH_DIR scratch;
    // The file name is made of up to four characters of the key's last path part plus this suffix:
    // POS7BEAM gives POS7_01.TXT, and the shorter AB gives AB_01.TXT. The directory stays in
    // front.
    Position_Text_File_Name = "_01.TXT";
    Write_File(scratch.File("POS7_01.TXT"), "7:Stütze\n");
    EXPECT_EQ(Read_Position_Header(scratch.File("POS7BEAM").c_str()), 0);
    EXPECT_EQ(Position_Title, "Stütze");
    Write_File(scratch.File("AB_01.TXT"), "8:Riegel\n");
    EXPECT_EQ(Read_Position_Header(scratch.File("AB").c_str()), 0);
    EXPECT_EQ(Position_Number, "8");
}

TEST(Position_Header, Quoted_Texts_And_Error_Boxes)
{
    std::FILE* file = std::tmpfile();
    EXPECT_EQ(Write_Quoted_Text(file, "IPE 300"), 0);
    std::rewind(file);
    char buffer[101];
    EXPECT_EQ(Read_Quoted_Text(file, buffer), 0);
    EXPECT_STREQ(buffer, "IPE 300");
    // The one quoted text is used up, so reading at the end of the file gives 1.
    EXPECT_EQ(Read_Quoted_Text(file, buffer), 1);
    EXPECT_EQ(Write_Quoted_Text(file, nullptr), 1);
    std::fclose(file);

    // The recorder has to exist before the boxes are shown, since their texts are then read from
    // it.
    MESSAGE_BOX_RECORDER recorder;
    EXPECT_EQ(Show_Read_Error_Box(), 101);
    EXPECT_EQ(Show_Data_Error_Box(), 103);
    EXPECT_EQ(recorder.Lines(), (std::vector<std::string>{"Lesefehler !!!", "Datenfehler !!!"}));
    // With no list the call still returns the code it was given.
    EXPECT_EQ(Add_Error_List_Line(nullptr, 7, "x"), 7);
}

} // namespace
