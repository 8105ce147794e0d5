// The style and mark-up pieces of message lines on sheets, and a message group in the list.

#include "base/message_groups.h"
#include "base/messages.h"
#include "support/test_paths.h"
#include "ui/toolkit/message_sheet_lines.h"

#include <gtest/gtest.h>

namespace {

TEST(MESSAGE_SHEET_LINES, ControlPairsSetBoldAndAHalfLineStep)
{
    const SHEET_LINE_STYLE style = Sheet_Line_Style("^b^2FEHLER: Schraube!\n");
    EXPECT_EQ(style.Font, 4096 | 65536);
    EXPECT_EQ(style.Line_Step, 8);
    EXPECT_EQ(style.Text, "FEHLER: Schraube!");
    const SHEET_LINE_STYLE plain = Sheet_Line_Style("^pHinweis");
    EXPECT_EQ(plain.Font, 4096);
    EXPECT_EQ(plain.Line_Step, 16);
}

TEST(MESSAGE_SHEET_LINES, MarkUpSplitsIntoShadowColourAndPlainPieces)
{
    const auto pieces = Split_Marked_Up_Sheet_Line("Nachweis ╬bnicht╬r erfüllt, ╬c255 rot╬r und ╬xweg╬r Ende");
    ASSERT_EQ(pieces.size(), 6u);
    EXPECT_EQ(pieces[0].Text, "Nachweis ");
    EXPECT_EQ(pieces[1].Kind, PIECE_SHADOW);
    EXPECT_EQ(pieces[1].Text, "nicht");
    EXPECT_EQ(pieces[2].Text, " erfüllt, ");
    EXPECT_EQ(pieces[3].Kind, PIECE_COLOUR);
    EXPECT_EQ(pieces[3].Colour, 255);
    EXPECT_EQ(pieces[3].Text, "rot");
    EXPECT_EQ(pieces[4].Text, " und "); // the unknown mark x draws nothing; drawing goes on behind its pair
    EXPECT_EQ(pieces[5].Text, " Ende");
    // A mark whose closing escape ends the text (or leaves one character) is the last piece.
    EXPECT_EQ(Split_Marked_Up_Sheet_Line("a╬bfett╬r").size(), 2u);
    EXPECT_TRUE(Split_Marked_Up_Sheet_Line("").empty());
}

TEST(MESSAGE_SHEET_LINES, AGroupIsWrittenAsATableOfBoldCells)
{
    const int group = Open_Message_Group();
    ASSERT_GE(group, 0);
    Store_Message_in_Current_Group("Randabstand e1 zu klein\n");
    Store_Message_in_Current_Group("Lochabstand p1 zu klein\n");
    test_support::SCRATCH_DIR scratch;
    const std::string path = scratch.File("gruppe.oli");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    Write_Message_Group_to_OLI(file);
    std::fclose(file);
    const std::string list = test_support::Read_File(path);
    EXPECT_NE(list.find("╬bRandabstand e1 zu klein"), std::string::npos) << list;
    EXPECT_NE(list.find("╬bLochabstand p1 zu klein"), std::string::npos);
    EXPECT_EQ(list.find("klein\n╬"), std::string::npos); // entries lose their own line ends
    Close_Message_Group(group);
}

} // namespace
