// Line forms, formula lines, check lines, mark-up replacement and inline drawings.

#include "report/text/check_lines.h"
#include "report/text/line_forms.h"
#include "report/text/list_layout.h"
#include "report/text/markup_edit.h"

#include "host/print/list_directives.h"
#include "report/pictures/picture_frame.h"

#include "list_capture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using report_test::Directive_Text;
using report_test::LIST_CAPTURE;

// Each call writes a complete block, from #SHOWPARA to the end record, so no paragraph stays open
// between them. The line end is supplied when the text has none and not doubled when it has one:
// both Zeile 1 and Titel end in a single one.
TEST(Line_Forms, Paragraph_Forms)
{
    LIST_CAPTURE list;
    Write_OLI_Text_Line(list.File(), "Zeile %d", 1);
    EXPECT_EQ(list.Take(), "\n#SHOWPARA\n0x0\n3\n-1\n Zeile 1\n#END_OF_TEXT\n0x0\n-1\n");
    Write_OLI_Title_Line(list.File(), "Titel\n");
    EXPECT_EQ(list.Take(), "\n#SHOWPARA\n0x0\n5\n-1\n Titel\n#END_OF_TEXT\n0x0\n-1\n");
    // The tab position goes into the header as one stop (0x0 1, then 2 4.5), and the text reaches
    // it only through its own ╬t code.
    Write_OLI_Text_at_Tab(list.File(), 4.5, "╬tx");
    EXPECT_EQ(list.Take(), "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 4.5\n-1\n ╬tx\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST(Line_Forms, Program_Version_Line_Ends_Near_The_Right_Edge)
{
    LIST_CAPTURE list;
    unsetenv("EXEC");
    Write_OLI_Program_Version_Line(list.File(), "k7-ec314");
    // "K7-EC314 Version: ???" has 21 characters: the margin is 17 + 1 - 0.13333 * 21 cm.
    const std::string expected =
        Directive_Text([](std::FILE* f) { OLI_setMarginsCM(f, 1, float(18.0 - 0.13333 * 21), 0.0f); }) +
        "\n#SHOWPARA\n0x0\n3\n-1\n K7-EC314 Version: ???\n#END_OF_TEXT\n0x0\n-1\n" +
        Directive_Text([](std::FILE* f) { OLI_setMarginsCM(f, 1, 0.0f, 0.0f); });
    EXPECT_EQ(list.Text(), expected);
}

TEST(Line_Forms, Older_Table_Forms)
{
    LIST_CAPTURE list;
    // At level 334 the same two calls write #SHOWTABLE records followed by Y steps instead of
    // paragraph blocks.
    Set_OLI_Format_Level(334);
    Write_OLI_Text_Line(list.File(), "Zeile");
    Write_OLI_Formula_Line(list.File(), "a╬_b");
    Set_OLI_Format_Level(OLI_Format_Level_Default);
    const std::string expected = "#SHOWTABLE\n 0 0 1\n Zeile\n 0 0 0 0\n" +
                                 Directive_Text([](std::FILE* f) { OLI_setYPositionCM(f, 1, -0.85f); }) +
                                 "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n a╬_b\n \n#END_OF_TEXT\n" +
                                 Directive_Text([](std::FILE* f) {
                                     OLI_setYPositionCM(f, 1, -0.38f);
                                     OLI_setYPositionCM(f, 1, -0.60113335f);
                                 });
    EXPECT_EQ(list.Text(), expected);
}

// Zeros are trimmed only behind a decimal point: 2.50 becomes 2.5 and 3.000 becomes 3 without its
// point, while 0.05 and the whole number 10 stay. The bytes FD and FA turn into a raised 2 and 3.
TEST(Line_Forms, Formula_Text_Trims_Zeros_And_Raises_Exponents)
{
    Set_OLI_Trim_Zeros(1);
    EXPECT_EQ(Prepare_OLI_Formula_Text("A = 2.50 cm\xFD, V = 3.000 m\xFA, x = 0.05, Nr. 10"),
              "A = 2.5 cm╬/2╬r, V = 3 m╬/3╬r, x = 0.05, Nr. 10");
    // The ╬r that ends the raised 2 also ends the bold type, so ╬b is written again behind it.
    EXPECT_EQ(Prepare_OLI_Formula_Text("╬bA = 2.50 cm\xFD╬r"), "╬bA = 2.5 cm╬/2╬r╬b╬r");
    // Trimming is a shared switch; with it off the zeros stay, but exponents are still raised.
    Set_OLI_Trim_Zeros(0);
    EXPECT_EQ(Prepare_OLI_Formula_Text("A = 2.50 cm\xFD"), "A = 2.50 cm╬/2╬r");
}

// Each query answers whether a code opened before the given byte is still in force there. Byte 3
// lies just before the first ╬r and byte 6 just behind it, so the lowered state changes from 1 to
// 0.
TEST(Markup_Edit, Open_Codes_And_Replacement)
{
    const char* text = "╬\\y╬r ╬bfett ╬/2";
    EXPECT_EQ(Is_OLI_Lowered_Open(text, 3), 1);
    EXPECT_EQ(Is_OLI_Lowered_Open(text, 6), 0);
    EXPECT_EQ(Is_OLI_Bold_Open(text, 12), 1);
    // A position beyond the end counts as the end of the text, where ╬/ is still open.
    EXPECT_EQ(Is_OLI_Raised_Open(text, 100), 1);
    EXPECT_EQ(Is_OLI_S_Code_Open(text, 100), 0);
    // Two codes are open at each replaced byte, and the inserted ╬r ends both. They are therefore
    // opened again after each insertion, innermost first. The result needs 25 bytes and the final
    // zero, which fits into 32.
    char buffer[32] = "╬u╬\\x\xFD y\xFD";
    Replace_in_OLI_Text(buffer, "\xFD", "╬/2╬r", sizeof buffer);
    EXPECT_STREQ(buffer, "╬u╬\\x╬/2╬r╬\\╬u y╬/2╬r╬\\╬u");
    // The result takes six bytes and the final zero, so it fits whole. No code was open, so none
    // is opened again.
    char small[8] = "a\xFD";
    Replace_in_OLI_Text(small, "\xFD", "╬/2╬r", sizeof small);
    EXPECT_STREQ(small, "a╬/2╬r");
    char cut[6] = "a\xFD";
    Replace_in_OLI_Text(cut, "\xFD", "╬/2╬r", sizeof cut);
    EXPECT_STREQ(cut, "a╬/2╬"); // cut to five bytes; the typesetter drops a lone escape
}

// Values are compared as they are printed: 1.004 against 1.0 is equal at two decimals and greater
// at three. This keeps the sign in agreement with the figures beside it.
TEST(Check_Lines, Signs_Relations_And_Notes)
{
    EXPECT_EQ(Compare_Rounded(1.004, 1.0, 2), '=');
    EXPECT_EQ(Compare_Rounded(1.004, 1.0, 3), '>');
    EXPECT_EQ(Compare_Rounded(0.9, 1.0, 2), '<');
    // A shortfall of exactly the tolerance still counts as near enough and gives F7; 0.98 misses
    // by 0.02 and gives the plain sign.
    EXPECT_EQ(Compare_Rounded_with_Tolerance(0.99, 1.0, 2, 0.01), 0xF7);
    EXPECT_EQ(Compare_Rounded_with_Tolerance(0.98, 1.0, 2, 0.01), '<');
    EXPECT_TRUE(OLI_Relation_Holds(1.004, "<=", 1.0, 2));
    // The spellings =< and => mean the same as <= and >=.
    EXPECT_FALSE(OLI_Relation_Holds(1.004, "=<", 1.0, 3));
    EXPECT_TRUE(OLI_Relation_Holds(1.0, "=>", 1.0, 3));
    EXPECT_FALSE(OLI_Relation_Holds(1.0, ">", 1.0, 3));
    EXPECT_FALSE(OLI_Relation_Holds(0.0, "==", 1.0, 3));
    // The fifth argument picks the value repeated in the note: 1 the first, 3 the second, and 2
    // gives no note here. A null unit drops out, but its blank stays at the end of the note.
    EXPECT_STREQ(Format_OLI_Comparison(2.0, 3.0, 1, 0.0, 1, "a", "cm"), "2.0 cm < 3.0 cm  \x88 a = 2.0 cm");
    EXPECT_STREQ(Format_OLI_Comparison(2.0, 3.0, 1, 0.0, 3, "b", nullptr), "2.0 < 3.0  \x88 b = 3.0 ");
    EXPECT_STREQ(Format_OLI_Comparison(2.0, 3.0, 1, 0.0, 2, "b", "%"), "2.0 % < 3.0 %");
    // The sign shown is the one that holds, not the one demanded. The note with the limit appears
    // only when the demand fails: 20.0 misses 24.0, while 30.0 meets it.
    EXPECT_EQ(Format_OLI_Check_Text("e1", 20.0, ">=", 24.0, 1), "20.0 < 24.0  \x88  e1 = 24.0");
    EXPECT_EQ(Format_OLI_Check_Text("e1", 30.0, ">=", 24.0, 1), "30.0 > 24.0");
}

// The result is 1 when the relation holds and 0 when it fails. The same numbers serve both cases,
// as one more decimal turns 1.00 = 1.00 into 1.004 > 1.000.
TEST(Check_Lines, Failed_Line_Is_Bold_And_Marked)
{
    LIST_CAPTURE list;
    EXPECT_EQ(Write_OLI_Check_Line(list.File(), "U =", 1.004, "<=", 1.0, 2, "", " ok", " nicht ok"), 1);
    const std::string reserve = Directive_Text([](std::FILE* f) { OLI_reserveSpaceCM(f, 0.76f); });
    EXPECT_EQ(list.Take(), reserve + "\n#SHOWPARA\n0x0\n7\n-1\n U = 1.00 = 1.00╬r   ok\n#END_OF_TEXT\n0x0\n-1\n");
    EXPECT_EQ(Write_OLI_Check_Line(list.File(), "U =", 1.004, "<=", 1.0, 3, "", " ok", " nicht ok"), 0);
    // After the failed line, a Y step of -0.38 and a left margin of 17 cm place the bold !! at the
    // right edge; then the margin returns to zero.
    const std::string expected = reserve + "\n#SHOWPARA\n0x0\n7\n-1\n U = ╬b1.004 > 1.000╬r  ╬b nicht ok\n" +
                                 "#END_OF_TEXT\n0x0\n-1\n" + Directive_Text([](std::FILE* f) {
                                     OLI_setYPositionCM(f, 1, -0.38f);
                                     OLI_setMarginsCM(f, 1, 17.0f, 0.0f);
                                 }) +
                                 "\n#SHOWPARA\n0x0\n7\n-1\n ╬b!!\n#END_OF_TEXT\n0x0\n-1\n" +
                                 Directive_Text([](std::FILE* f) { OLI_setMarginsCM(f, 1, 0.0f, 0.0f); });
    EXPECT_EQ(list.Take(), expected);
}

TEST(Layout, Slots_Margins_And_Characters)
{
    LIST_CAPTURE list;
    // The slots outlast a single list, so they are emptied before and after use.
    Clear_OLI_Y_Positions();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Store_OLI_Y_Position(list.File()), i);
    }
    // All ten slots, 0 to 9, are taken, so the next request is refused with -1.
    EXPECT_EQ(Store_OLI_Y_Position(list.File()), -1);
    // Restoring frees the slot. Doing it twice, or with a number out of range, must not disturb
    // the others: the next store gets 3 again.
    Restore_OLI_Y_Position(list.File(), 3);
    Restore_OLI_Y_Position(list.File(), 3);
    Restore_OLI_Y_Position(list.File(), 12);
    EXPECT_EQ(Store_OLI_Y_Position(list.File()), 3);
    Clear_OLI_Y_Positions();
    // The margin leaves half of the 17 cm line. An unknown style, 42, counts like style 4.
    Set_OLI_Left_Margin(list.File(), 8.5);
    EXPECT_EQ(Get_OLI_Chars_per_Line(4), 48);
    EXPECT_EQ(Get_OLI_Chars_per_Line(42), 48);
    EXPECT_EQ(Get_OLI_Formula_Chars_per_Line(), 53);
    Set_OLI_Left_Margin(list.File(), 0.0);
    EXPECT_EQ(Get_Trimmed_Length("ab  "), 2);
}

TEST(Inline_Drawings, Records)
{
    LIST_CAPTURE list;
    // End coordinates are held between 0 and 1: -1.0 becomes 0 and 2.0 becomes 1. The rule of 1.5
    // below is cut in the same way.
    Write_OLI_Inline_Line(list.File(), 0.1, 0.2, -1.0, 2.0);
    Write_OLI_Inline_Rule(list.File(), 1.5);
    // The double rule is two lines, 0.1 below and above the given height: 0.4 and 0.6.
    Write_OLI_Inline_Double_Rule(list.File(), 0.5);
    // The last two arguments appear in the record in the other order, 0.2 before 0.8.
    Write_OLI_Inline_Area(list.File(), 1, 70, 0.0, 0.0, 0.8, 0.2);
    Write_OLI_Inline_Area_Full(list.File(), 0, 12);
    EXPECT_EQ(list.Text(), " ╬{╬L 0 0.100000 0.200000 0.000000 1.000000 } "
                           " ╬{╬L 0 -1 -1 1.000000 1.000000 }"
                           " ╬{╬L 0 -1 -1 0.400000 0.400000 }  ╬{╬L 0 -1 -1 0.600000 0.600000 } "
                           " ╬{╬R 3840 0.000000 0.000000 0.200000 0.800000 } "
                           " ╬{╬R 12 -1 -1 -1 -1} ");
}

} // namespace
