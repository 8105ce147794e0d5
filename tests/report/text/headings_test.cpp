// Heading numbers, heading paragraphs and bookmarks.

#include "report/text/headings.h"

#include "host/print/list_directives.h"
#include "report/pictures/picture_frame.h"
#include "report/text/list_layout.h"

#include "list_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using report_test::Directive_Text;
using report_test::LIST_CAPTURE;

/// The numbering as the list opener sets it.
void Reset_as_List_Opener(bool suppress_numbers)
{
    // The third argument decides whether headings carry numbers: with 3 the last heading number is
    // a null pointer, with 1 it is a text such as 1.2.
    Reset_OLI_Heading_Numbering(0, 0, suppress_numbers ? 3 : 1);
    Set_OLI_Bookmark_Entry_Depth(6);
    Set_OLI_Bookmark_Group_Depth(1);
}

// A heading raises the counter of its own level and clears the deeper ones, so levels 1, 2, 2, 1
// give 1., 1.1., 1.2., 2. A level that was jumped over shows as 0: going from 3. straight to level
// 3 gives 3.0.1.
TEST(Headings, Numbers_Follow_The_Levels)
{
    LIST_CAPTURE list;
    Reset_as_List_Opener(false);
    std::vector<std::string> numbers;
    for (int level : {1, 2, 2, 1, 2, 1, 3}) {
        Write_OLI_Heading(list.File(), level, "H");
        numbers.push_back(Get_OLI_Last_Heading_Number());
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"1.", "1.1.", "1.2.", "2.", "2.1.", "3.", "3.0.1."}));
    EXPECT_EQ(Get_OLI_Heading_Counter(0), 3); // clamped to level 1
    EXPECT_EQ(Get_OLI_Heading_Counter(9), 0); // clamped to level 6
    // Level 0 writes a heading outside the numbering, so the last number and the counters stay as
    // they were.
    Write_OLI_Heading(list.File(), 0, "Kapitel");
    EXPECT_STREQ(Get_OLI_Last_Heading_Number(), "3.0.1.");
    EXPECT_EQ(Get_OLI_Heading_Counter(3), 1);
    Reset_as_List_Opener(true);
    Write_OLI_Heading(list.File(), 1, "H");
    EXPECT_EQ(Get_OLI_Last_Heading_Number(), nullptr);
}

// With group depth 1 a level 1 heading opens a bookmark group (16), and the next level 1 heading
// first closes it (17, no text). The level 2 heading between them is a plain entry (0).
TEST(Headings, Compact_Heading_Blocks_And_Bookmark_Groups)
{
    LIST_CAPTURE list;
    Reset_as_List_Opener(false);
    Write_OLI_Heading(list.File(), 1, "Eingabe %d", 1);
    Write_OLI_Heading(list.File(), 2, "Blech");
    Write_OLI_Heading(list.File(), 1, "Ergebnisse");
    const std::string expected = Directive_Text([](std::FILE* f) {
                                     OLI_setYPositionCM(f, 1, 0.254f);
                                     OLI_reserveSpaceCM(f, 3.0f);
                                     OLI_setBookmark(f, 16, "╬@1. Eingabe 1");
                                 }) +
                                 "\n#SHOWPARA\n0x0\n5\n-1\n ╬@1. Eingabe 1\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n" +
                                 Directive_Text([](std::FILE* f) {
                                     // The steps of 0.1 and -0.19 stand between the level 1 and
                                     // level 2 blocks, but not between level 2 and the next level
                                     // 1.
                                     OLI_setYPositionCM(f, 1, 0.1f);
                                     OLI_setYPositionCM(f, 1, -0.19f);
                                     OLI_setYPositionCM(f, 1, 0.254f);
                                     OLI_reserveSpaceCM(f, 3.0f);
                                     OLI_setBookmark(f, 0, "╬@1.1. Blech");
                                 }) +
                                 "\n#SHOWPARA\n0x0\n4\n-1\n ╬H╬@1.1. Blech╬r\n#END_OF_TEXT\n0x0\n-1\n" +
                                 Directive_Text([](std::FILE* f) {
                                     OLI_setBookmark(f, 17, nullptr);
                                     OLI_setYPositionCM(f, 1, 0.254f);
                                     OLI_reserveSpaceCM(f, 3.0f);
                                     OLI_setBookmark(f, 16, "╬@2. Ergebnisse");
                                 });
    // Only the start of the list is compared, up to the third heading's bookmark.
    EXPECT_EQ(list.Text().substr(0, expected.size()), expected);
}

TEST(Headings, Hanging_Layout_Places_The_Text_At_One_Tab)
{
    LIST_CAPTURE list;
    // The second argument chooses the hanging layout. No level 1 heading comes first, so the level
    // 2 heading gets 0.1.
    Reset_OLI_Heading_Numbering(0, 1, 0);
    Set_OLI_Bookmark_Entry_Depth(2);
    Set_OLI_Bookmark_Group_Depth(3);
    Write_OLI_Heading(list.File(), 2, "Schrauben");
    // Deepest level 2: two indents of 0.28 cm and 0.35 cm behind them.
    const std::string text = list.Text();
    EXPECT_NE(text.find("0x40\n4\n0x0 1\n1 0.91\n-1\n ╬H╬@0.1.╬tSchrauben╬r\n"), std::string::npos) << text;
    // The left margin takes the same 0.91 cm as the tab stop, so both follow from the one sum.
    EXPECT_NE(text.find(Directive_Text([](std::FILE* f) { OLI_setMarginsCM(f, 1, 0.91f, 0.0f); })), std::string::npos);
    Set_OLI_Left_Margin(list.File(), 0.0);
}

TEST(Headings, Advance_Only_Counts_And_Picture_Form)
{
    LIST_CAPTURE list;
    Reset_as_List_Opener(false);
    // Advancing counts the heading and writes its bookmark but no paragraph. The count it leaves
    // makes the level 2 heading below 1.1.
    Advance_OLI_Heading(list.File(), 1, "stumm");
    EXPECT_STREQ(Get_OLI_Last_Heading_Number(), "1.");
    EXPECT_EQ(list.Take(), Directive_Text([](std::FILE* f) {
                  OLI_setBookmark(f, 16, "╬@1. stumm");
                  OLI_setYPositionCM(f, 1, -0.19f);
              }));
    // The format level is shared state: 334 selects the picture form, and the default returns
    // right after the one heading that needs it.
    Set_OLI_Format_Level(334);
    Write_OLI_Heading_Unmarked(list.File(), 2, "Bild");
    Set_OLI_Format_Level(OLI_Format_Level_Default);
    const std::string picture = list.Take();
    // The same text is drawn four times, at 0 and 0.01 in x and at 0.1 and 0.11 in y.
    EXPECT_NE(picture.find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n 0.000000 17.000000 0.000000 0.700000\n 7 4\n"
                           " 2 0.000000 0.100000 «1.1. Bild»\n 2 0.010000 0.100000 «1.1. Bild»\n"
                           " 2 0.000000 0.110000 «1.1. Bild»\n 2 0.010000 0.110000 «1.1. Bild»\n -1\n"),
              std::string::npos)
        << picture;
    Set_OLI_Left_Margin(list.File(), 0.0);
}

} // namespace
