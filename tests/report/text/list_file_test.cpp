// Opening and closing the output list: contents line, title table, replacement of the old list, write errors.

#include "report/text/list_file.h"

#include "base/base_path.h"
#include "host/print/list_directives.h"
#include "report/text/file_utilities.h"
#include "report/text/headings.h"
#include "report/text/paragraph_writer.h"

#include "list_capture.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using report_test::Directive_Text;
using report_test::LIST_CAPTURE;
using test_support::Read_File;
using test_support::SCRATCH_DIR;
using test_support::Write_File;

// Each test works in a scratch folder of its own. The list path is the base path with the list
// file name appended, here POS7_01.OLI.
class List_File : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The paragraph state is shared by all lists; ending with a null file resets it without
        // writing.
        End_OLI_Paragraph(nullptr);
        Set_Base_Path(scratch.File("POS7").c_str());
        Output_List_File_Name = "_01.OLI";
        // EXEC points at the scratch folder, so a test decides by its own files whether a program
        // version is found.
        setenv("EXEC", scratch.Path().c_str(), 1);
    }
    // Tests elsewhere rely on EXEC being unset.
    void TearDown() override { unsetenv("EXEC"); }

    SCRATCH_DIR scratch;
};

// The 6 cm match the fourth argument of the Open_OLI_File calls; change both together.
std::string Reserve_Directive()
{
    return Directive_Text([](std::FILE* f) { OLI_reserveSpaceCM(f, 6.0f); });
}

TEST_F(List_File, Opens_With_Contents_Line_And_Title_Table_And_Replaces_The_List_On_Close)
{
    Write_File(scratch.File("POS7_01.OLI"), "old list\n");
    std::filesystem::create_directories(scratch.Path() / "K7-EC314");
    // The title expected below differs from this line in two places: NO stands for the 14 of the
    // name, and the year 26 has become 27, the number behind the < in the second line. The
    // carriage return is not carried over.
    Write_File(scratch.Path() / "K7-EC314" / "VERSION", "K7-EC314 Stirnplattensto\xe1 1.2 12.03.26\r\nfix <27\n");

    std::FILE* list = Open_OLI_File("12", "Stoss A", 1, 6.0, 0);
    ASSERT_NE(list, nullptr);
    // While the new list is open, the old one must still be whole under its name; only closing
    // replaces it.
    EXPECT_EQ(Read_File(scratch.File("POS7_01.OLI")), "old list\n");
    Write_OLI_Heading(list, 1, "Eingabe");
    EXPECT_EQ(Close_OLI_File(list), 0);

    const std::string expected_start =
        Reserve_Directive() + "#CONTENTS\n POS. 12: Stoss A\n" + Directive_Text([](std::FILE* f) {
            // The table stands between storing and restoring the Y position, so the text after it
            // starts at the height where the table began. The margin of 12 cm applies to the table
            // alone.
            OLI_storeYPosition(f, 1);
            OLI_setMarginsCM(f, 1, 12.0f, 0.0f);
        }) +
        "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬SK7-EC3NO Stirnplattensto\xe1 1.2 12.03.27\n#END_OF_TEXT\n" +
        Directive_Text([](std::FILE* f) {
            OLI_restoreYPosition(f, 1);
            OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
        });
    const std::string written = Read_File(scratch.File("POS7_01.OLI"));
    ASSERT_GE(written.size(), expected_start.size());
    EXPECT_EQ(written.substr(0, expected_start.size()), expected_start);
    // The number 1. shows that opening the list has also started the heading numbering.
    EXPECT_NE(written.find(" ╬@1. Eingabe\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n"), std::string::npos) << written;
    // Only the list itself is left in the folder.
    int files = 0;
    // Only regular files directly in the folder count, so the VERSION file in its subfolder is
    // left out. A leftover working file would make two.
    for (const auto& entry : std::filesystem::directory_iterator(scratch.Path())) {
        files += entry.is_regular_file();
    }
    EXPECT_EQ(files, 1);
}

// Without a version the whole title part drops out, including its Y position and margin
// directives. The empty number also drops the POS. prefix.
TEST_F(List_File, Without_Version_File_The_Title_Table_Is_Left_Out)
{
    std::FILE* list = Open_OLI_File("", "Stoss A", 1, 6.0, 1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Close_OLI_File(list), 0);
    EXPECT_EQ(Read_File(scratch.File("POS7_01.OLI")), Reserve_Directive() + "#CONTENTS\n Stoss A\n");
}

// The overwriting with NO starts behind the sixth character. K7-EC3 has just six, so it must come
// out unchanged.
TEST_F(List_File, A_Short_Version_Line_Is_Not_Overwritten_Beyond_Its_End)
{
    LIST_CAPTURE capture;
    Write_OLI_Title_Table(capture.File(), "K7-EC3");
    EXPECT_NE(capture.Text().find(" ╬SK7-EC3\n"), std::string::npos);
}

// The colon appears only when number and title are both present. With neither, the line is empty
// and lacks even the leading blank.
TEST(List_Contents_Line, Number_And_Title)
{
    EXPECT_EQ(Build_OLI_Contents_Line("12", "Stoss A"), " POS. 12: Stoss A");
    EXPECT_EQ(Build_OLI_Contents_Line("12", ""), " POS. 12");
    EXPECT_EQ(Build_OLI_Contents_Line("", "Stoss A"), " Stoss A");
    EXPECT_EQ(Build_OLI_Contents_Line(nullptr, nullptr), "");
}

TEST_F(List_File, A_List_That_Cannot_Be_Created_Gives_Null)
{
    // The folder is never created, so no file can be opened in it.
    Set_Base_Path(scratch.File("missing/POS7").c_str());
    EXPECT_EQ(Open_OLI_File("1", "x", 1, 6.0, 0), nullptr);
}

TEST_F(List_File, A_Failed_Write_Is_Reported_And_Keeps_The_Old_List)
{
    Write_File(scratch.File("POS7_01.OLI"), "old list\n");
    std::FILE* list = Open_OLI_File("1", "x", 1, 6.0, 0);
    ASSERT_NE(list, nullptr);
    // Break the stream as a full disc would.
    std::FILE* full = std::freopen("/dev/full", "w", list);
    ASSERT_NE(full, nullptr);
    // This short text may stay in the stream's buffer, so the error can first show when closing
    // flushes it. Closing must therefore check the stream before it replaces the old list.
    std::fputs("more than the disc holds\n", full);
    EXPECT_EQ(Close_OLI_File(full), 1);
    EXPECT_EQ(Read_File(scratch.File("POS7_01.OLI")), "old list\n");
}

// The list through a symbolic link replaced the link; a list marked read-only was replaced all the same; and an
// interrupted run's list was put in place. Each keeps the list it names as it was, or replaces only that.
TEST_F(List_File, A_Link_Is_Written_Through_And_A_Read_Only_Or_Abandoned_List_Stays)
{
    namespace fs = std::filesystem;
    fs::create_directories(scratch.Path() / "Ablage");
    Write_File(scratch.File("Ablage/echt.OLI"), "old list\n");
    // The link's target is relative and is resolved from the link's own folder, not from the
    // working directory.
    fs::create_symlink("Ablage/echt.OLI", scratch.File("POS7_01.OLI"));
    std::FILE* list = Open_OLI_File("1", "x", 1, 6.0, 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Close_OLI_File(list), 0);
    // Renaming a new file onto the link's name would replace the link itself. The link must
    // survive and the file behind it must change.
    EXPECT_TRUE(fs::is_symlink(scratch.File("POS7_01.OLI")));
    EXPECT_NE(Read_File(scratch.File("Ablage/echt.OLI")), "old list\n");

    Write_File(scratch.File("Ablage/echt.OLI"), "old list\n");
    list = Open_OLI_File("1", "x", 1, 6.0, 0);
    ASSERT_NE(list, nullptr);
    // Abandoning ends the list without putting it in place, unlike closing.
    Abandon_OLI_File(list);
    EXPECT_EQ(Read_File(scratch.File("Ablage/echt.OLI")), "old list\n");

    // On POSIX systems a rename needs write permission on the folder, not on the file it replaces.
    // The read-only mark therefore has to be checked on opening, which then gives null.
    fs::permissions(scratch.File("Ablage/echt.OLI"), fs::perms::owner_read | fs::perms::others_read);
    EXPECT_EQ(Open_OLI_File("1", "x", 1, 6.0, 0), nullptr);
    EXPECT_EQ(Read_File(scratch.File("Ablage/echt.OLI")), "old list\n");
    // One entry means that neither the closed, the abandoned nor the refused list left a working
    // file beside the real one.
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.Path() / "Ablage"), fs::directory_iterator{}), 1);
}

TEST_F(List_File, Symbol_Picture_And_List_Items)
{
    LIST_CAPTURE capture;
    Write_OLI_Symbol_Picture(capture.File(), "Schraube", 0.9, 1.0);
    // At 0.9 the picture is left out without a trace; at 1.5 the record is written.
    EXPECT_EQ(capture.Take(), "");
    Write_OLI_Symbol_Picture(capture.File(), "Schraube", 1.5, 1.0);
    EXPECT_EQ(capture.Take(), "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 1.500000 0 1.000000\n"
                              "27 0 1.000000 %FONT%\\Schraube.ocm\n-1\n");
    // The caller passes the running index. Items 0 to 2 share one line, parted by semicolons, and
    // the fourth begins a new line.
    for (int i = 0; i < 4; ++i) {
        Write_OLI_List_Item(capture.File(), i, 0, ("item" + std::to_string(i)).c_str());
    }
    // An empty item hands the index back unchanged and adds no text behind item3.
    EXPECT_EQ(Write_OLI_List_Item(capture.File(), 7, 3, ""), 7);
    End_OLI_Paragraph(capture.File());
    EXPECT_NE(capture.Take().find(" item0;  item1;  item2\n item3\n"), std::string::npos);
}

// The copy is made byte for byte, so the carriage return survives. An absent source and an absent
// target folder both give 1.
TEST(File_Utilities, Copy_And_Folder)
{
    SCRATCH_DIR scratch;
    Write_File(scratch.File("a.txt"), "line\r\n");
    EXPECT_EQ(Copy_File(scratch.File("a.txt").c_str(), scratch.File("b.txt").c_str()), 0);
    EXPECT_EQ(Read_File(scratch.File("b.txt")), "line\r\n");
    EXPECT_EQ(Copy_File(scratch.File("none.txt").c_str(), scratch.File("c.txt").c_str()), 1);
    EXPECT_EQ(Copy_File(scratch.File("a.txt").c_str(), scratch.File("no/c.txt").c_str()), 1);
    // The folder is cut from the text of the path and keeps its final slash and its blanks. A null
    // path gives an empty text.
    EXPECT_EQ(std::string(Get_Directory_of_Path((scratch.File("x y") + "/POS 1.INP").c_str())),
              scratch.File("x y") + "/");
    EXPECT_EQ(std::string(Get_Directory_of_Path(nullptr)), "");
}

} // namespace

namespace {

// This opener writes a new page, flags and layout before the contents block, with no reserved
// space or title table, and its list is closed by the same Close_OLI_File.
TEST_F(List_File, The_Older_Opener_Writes_Only_The_Contents_Block)
{
    std::FILE* list = Open_Contents_File("3", "Riegel", 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Close_OLI_File(list), 0);
    EXPECT_EQ(Read_File(scratch.File("POS7_01.OLI")), "#NEWPAGE\n" + Directive_Text([](std::FILE* f) {
                                                          OLI_setFlags(f, 896);
                                                          OLI_setLayout(f, 4115);
                                                      }) + "#CONTENTS\n POS. 3: Riegel\n");
}

} // namespace
