// Wrapped texts: pieces at the last fitting blank, cut words, empty lines; comment blocks; the remarks.

#include "report/print_options/remarks.h"
#include "report/text/wrapped_text.h"

#include "host/print/list_directives.h"

#include "list_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using report_test::Directive_Text;
using report_test::LIST_CAPTURE;

/// One pixel a character: the width limit counts characters.
double Character_Measure(std::string_view text)
{
    return double(text.size());
}

class Wrapped_Text : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Measure function and wrap width are process-wide: the former function is kept for
        // TearDown, while the width goes back to the default constant.
        previous = Install_OLI_Text_Measure(Character_Measure);
        OLI_Wrap_Width = 10;
    }
    void TearDown() override
    {
        Install_OLI_Text_Measure(previous);
        OLI_Wrap_Width = OLI_COMMENT_WRAP_WIDTH;
    }
    OLI_TEXT_MEASURE previous = nullptr;
};

TEST_F(Wrapped_Text, Pieces_Break_Behind_The_Last_Fitting_Blank)
{
    LIST_CAPTURE list;
    // "Donaudampfschiff" has no blank: ten characters fit, the eleventh exceeds the limit but
    // still goes out, and "chiff" starts the next piece. The blank that ends a piece is kept, and
    // the empty line becomes a piece of its own.
    Write_OLI_Wrapped_Text(list.File(), "Stirnplatte mit vier Schrauben\n\nEnde\nDonaudampfschiff");
    End_OLI_Paragraph(list.File());
    // A piece's last character is not measured: the first ten characters of "Stirnplatte" fit and the blank
    // behind it ends the piece; a word without blank is cut behind the first prefix that does not fit.
    EXPECT_EQ(list.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n Stirnplatte \n mit vier \n Schrauben\n \n Ende\n"
                           " Donaudampfs\n chiff\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(Wrapped_Text, A_Line_That_Fits_Is_One_Piece)
{
    LIST_CAPTURE list;
    Write_OLI_Wrapped_Text(list.File(), "0123456789A\n");
    // An empty text adds no line and opens no second paragraph.
    Write_OLI_Wrapped_Text(list.File(), "");
    End_OLI_Paragraph(list.File());
    // Its last character is not measured: eleven characters fit a width of ten.
    EXPECT_EQ(list.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n 0123456789A\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(Wrapped_Text, Comment_Blocks)
{
    LIST_CAPTURE list;
    Write_OLI_User_Comment(list.File(), " ");
    Write_OLI_User_Comment_Plain(list.File(), "\n");
    EXPECT_EQ(list.Take(), "");
    Write_OLI_User_Comment(list.File(), "Hinweis");
    // The call leaves its own width behind in place of the 10 from SetUp, so later wrapping sees
    // the changed global.
    EXPECT_EQ(OLI_Wrap_Width, 600);
    // The same OLI functions produce the expected directives, so this pins their order and
    // arguments, not their encoding. Position 1 is stored before the logo and restored behind it;
    // the pushed margins are popped after the paragraph.
    const std::string expected = Directive_Text([](std::FILE* f) {
                                     OLI_setFlags(f, 0x1000000);
                                     OLI_setFlags(f, 0x8000000);
                                     OLI_setFlags(f, 0x200);
                                     OLI_storeYPosition(f, 1);
                                 }) +
                                 "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n"
                                 "27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n-1\n" +
                                 Directive_Text([](std::FILE* f) {
                                     OLI_pushMargins(f);
                                     OLI_setMarginsCM(f, 1, 1.4f, 0.0f);
                                     OLI_restoreYPosition(f, 1);
                                 }) +
                                 "\n#SHOWPARA\n0x0\n4\n-1\n Hinweis\n#END_OF_TEXT\n0x2000\n-1\n" +
                                 Directive_Text([](std::FILE* f) {
                                     OLI_popMargins(f, 0x100000);
                                     OLI_setYPositionCM(f, 4, 0.0f);
                                     OLI_setFlags(f, 0x2000000);
                                 });
    EXPECT_EQ(list.Take(), expected);
    Write_OLI_User_Comment_Plain(list.File(), "Hinweis");
    EXPECT_EQ(OLI_Wrap_Width, 675);
}

TEST_F(Wrapped_Text, Remarks_Head_The_List)
{
    LIST_CAPTURE list;
    // Empty remarks write nothing, not even the heading; real ones also change the paragraph's end
    // from 0x0 to 0x1000 with the line "2 0.3".
    Write_OLI_Remarks(list.File(), "");
    Write_OLI_Remarks(list.File(), "kurz");
    End_OLI_Paragraph(list.File());
    EXPECT_EQ(list.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n ╬HVorbemerkungen\n kurz\n#END_OF_TEXT\n0x1000\n2 0.3\n-1\n");
}

TEST(Remarks, Wrapping_And_Counting)
{
    // 60 + 1 + 50 = 111 characters are too long for a line, so the blank at index 60 is
    // overwritten by a line end and the length stays. The result counts line ends, here the new
    // and the last.
    std::string line_111 = std::string(60, 'a') + " " + std::string(50, 'b') + "\n";
    std::string remarks = line_111;
    EXPECT_EQ(Wrap_OLI_Remarks(remarks), 2);
    EXPECT_EQ(remarks, std::string(60, 'a') + "\n" + std::string(50, 'b') + "\n");

    // Also 112 characters, but the leading line end leaves a line of 101 + 1 + 8 = 110, which
    // stays whole; both counted line ends were there before.
    std::string exact = "\n" + std::string(101, 'c') + " 12345678\n";
    EXPECT_EQ(exact.size(), 112u);
    EXPECT_EQ(Wrap_OLI_Remarks(exact), 2);
    EXPECT_EQ(exact, "\n" + std::string(101, 'c') + " 12345678\n");

    // No blank, no break: the size stays 130 + 1 + 130 = 261, and two lines give 1 because the
    // last has no line end.
    std::string unbreakable = std::string(130, 'x') + "\n" + std::string(130, 'y');
    EXPECT_EQ(Wrap_OLI_Remarks(unbreakable), 1);
    EXPECT_EQ(unbreakable.size(), 261u);

    std::string long_line = std::string(100, 'd') + " " + std::string(100, 'e') + " " + std::string(100, 'f') + "\n";
    EXPECT_EQ(Wrap_OLI_Remarks(long_line), 3);
    EXPECT_EQ(long_line[100], '\n');
    EXPECT_EQ(long_line[201], '\n');

    std::string one_line = "Ein Satz";
    EXPECT_EQ(Wrap_OLI_Remarks(one_line), 0);

    double tolerance = 12;
    EXPECT_EQ(*Clamp_Result_Tolerance(&tolerance), 10);
    tolerance = -1;
    EXPECT_EQ(*Clamp_Result_Tolerance(&tolerance), 0);
}

} // namespace
