// A whole output list written through the writer, with every block and mark-up kind, byte for byte.

#include "host/print/list_directives.h"
#include "report/print_options/remarks.h"
#include "report/tables/table_cells.h"
#include "report/text/check_lines.h"
#include "report/text/headings.h"
#include "report/text/legend.h"
#include "report/text/line_forms.h"
#include "report/text/list_file.h"
#include "report/text/list_layout.h"
#include "report/text/markup_edit.h"
#include "report/text/paragraph_writer.h"
#include "report/text/point_group_forces.h"
#include "report/text/tabbed_lines.h"
#include "report/text/verdict_marks.h"
#include "report/text/wrapped_text.h"

#include "base/base_path.h"

#include "list_capture.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using report_test::Directive_Text;
using test_support::Read_File;
using test_support::SCRATCH_DIR;
using test_support::Write_File;

/// The list of a small joint: every kind of block, directive and mark-up the writers produce.
void Write_Joint_List(std::FILE* list)
{
    // The calls stand in the order of the blocks in Expected_Joint_List; a change here needs the
    // matching change there.
    Write_OLI_Remarks(list, "Nachweis nach EC 3");
    End_OLI_Paragraph(list);
    Write_OLI_Heading(list, 1, "Eingabe");
    Write_OLI_Text(list, "Blech ");
    Set_OLI_Left_Indent(0.3);
    // The squared byte \xFD passes through paragraph text unchanged, while the formula line below
    // turns it into a raised 2.
    Write_OLI_Text(list, "t = %.1f mm, f╬\\y╬r = %g N/mm\xFD\n", 20.0, 235.0);
    End_OLI_Paragraph(list); // the section writers end the paragraph before a heading
    // The caller gives only level and text. The number 1.1. comes from the headings written so
    // far, this being the first level 2 under the first level 1.
    Write_OLI_Heading(list, 2, "Schrauben");
    Begin_OLI_Tabbed_Lines_2(0.0, 12.0);
    Write_OLI_Tabbed_Cell(list, "e╬\\1╬r");
    Write_OLI_Tabbed_Cell(list, "= %.0f mm", 40.0);
    End_OLI_Tabbed_Lines(list);
    // The setting outlasts the call, so it is switched off again after the formula line. It turns
    // 3.530 into 3.53; the 1.20 and 1.200 that follow are expected with their zeros.
    Set_OLI_Trim_Zeros(1);
    Write_OLI_Formula_Line(list, "A╬\\s╬r = %.3f cm\xFD", 3.530);
    Set_OLI_Trim_Zeros(0);
    // 1.2 <= 1.0 does not hold, so the printed line shows ">" in place of the "<=" passed in, and
    // the note is added.
    Write_OLI_Check_Line(list, "U =", 1.2, "<=", 1.0, 2, "", "", " zu hoch");
    // Opens a line that the cells, the rule and the verdict word continue; the newline after the
    // verdict word ends it, not the cell writers.
    Write_OLI_Text(list, "Lk 1");
    Write_OLI_Utilisation_Cell(list, 1.2, 1.2);
    Write_OLI_Ratio_Cell(list, 0.5, 0.0);
    Write_OLI_Inline_Rule(list, 0.5);
    Write_OLI_Text(list, " %s\n", Get_Not_Ok_Mark());
    OLI_setYPositionCM(list, 1, 0.2f); // a directive inside the open paragraph
    Write_OLI_Text(list, "%s: ", "Epsilon");
    // Writes formula and result straight into the open line: the root of 235 / 355 is 0.8136,
    // printed as 0.814.
    Calc_Epsilon(355, 210000, list);
    Write_OLI_Text(list, "\n");
    End_OLI_Paragraph(list);
    Write_OLI_Symbol_Picture(list, "schnittgroessen_0", 2.0, 1.0);
    // Legend and literature entries collect in lists outside the output file. Entries left from
    // earlier would be printed too, and would shift the [1] of the literature list.
    Clear_OLI_Legend();
    Add_OLI_Legend_Entry("M╬\\Ed╬r", "Biegemoment");
    Write_OLI_Legend(list, 0);
    Clear_OLI_Literature();
    Add_OLI_Literature("DIN EN 1993-1-8");
    Write_OLI_Literature_List(list);
    // Level 0 gives a bold title without number, bookmark or reserved space.
    Write_OLI_Heading(list, 0, "Ergebnis");
    Write_OLI_Text_Line(list, "%s", Get_Proof_Fulfilled_Text());
}

// Blocks are spelled out as literal bytes, while directives come from the real functions through
// Directive_Text. The test thus fixes which directive stands where and with which arguments, not
// how it is encoded.
std::string Expected_Joint_List()
{
    const std::string red = "╬{C 1 230 0 0}", blue = "╬{C 1 40 140 255}", reset = "╬{C 768}";
    std::string list;
    list += Directive_Text([](std::FILE* f) { OLI_reserveSpaceCM(f, 6.0f); });
    list += "#CONTENTS\n POS. 12: Stoss A\n";
    // The position is stored before the version line and restored after it, and the margin goes
    // from 12 cm back to 0. The version line therefore stands beside the text that follows and
    // takes no height of its own.
    list += Directive_Text([](std::FILE* f) {
        OLI_storeYPosition(f, 1);
        OLI_setMarginsCM(f, 1, 12.0f, 0.0f);
    });
    // The VERSION file written by the test says K7-EC314, but the list prints K7-EC3NO; the rest
    // of the line is taken over as it stands.
    list += "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬SK7-EC3NO Stirnplattensto\xE1 1.0 28.12.26\n#END_OF_TEXT\n";
    list += Directive_Text([](std::FILE* f) {
        OLI_restoreYPosition(f, 1);
        OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
    });
    // The remarks: bold title, the wrapped text, then 0.3 cm in the final record.
    list += "\n#SHOWPARA\n0x0\n4\n-1\n ╬HVorbemerkungen\n Nachweis nach EC 3\n#END_OF_TEXT\n0x1000\n2 0.3\n-1\n";
    // Level 1: move, reserve, bookmark group, style 5, 0.1 cm after, moves.
    list += Directive_Text([](std::FILE* f) {
        OLI_setYPositionCM(f, 1, 0.254f);
        OLI_reserveSpaceCM(f, 3.0f);
        OLI_setBookmark(f, 16, "╬@1. Eingabe");
    });
    list += "\n#SHOWPARA\n0x0\n5\n-1\n ╬@1. Eingabe\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n";
    list += Directive_Text([](std::FILE* f) {
        OLI_setYPositionCM(f, 1, 0.1f);
        OLI_setYPositionCM(f, 1, -0.19f);
    });
    // An open line that the indent change ends, then the continuation with the indent.
    list += "\n#SHOWPARA\n0x0\n4\n-1\n Blech \n#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
            " t = 20.0 mm, f╬\\y╬r = 235 N/mm\xFD\n#END_OF_TEXT\n0x0\n-1\n";
    // Unlike level 1, this level uses bookmark group 0 instead of 16 and style 4 with bold mark-up
    // instead of style 5, and no spacing or moves follow it.
    list += Directive_Text([](std::FILE* f) {
        OLI_setYPositionCM(f, 1, 0.254f);
        OLI_reserveSpaceCM(f, 3.0f);
        OLI_setBookmark(f, 0, "╬@1.1. Schrauben");
    });
    list += "\n#SHOWPARA\n0x0\n4\n-1\n ╬H╬@1.1. Schrauben╬r\n#END_OF_TEXT\n0x0\n-1\n";
    // Tabbed lines: first column at the margin, one tab stop in characters.
    list += "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 12\n-1\n e╬\\1╬r╬t= 40 mm\n#END_OF_TEXT\n0x0\n-1\n";
    // The formula line: zeros trimmed, the squared byte raised.
    list += "\n#SHOWPARA\n0x0\n7\n-1\n A╬\\s╬r = 3.53 cm╬/2╬r\n#END_OF_TEXT\n0x0\n-1\n";
    // The failed check line: bold, the note, and "!!" at the right edge.
    list += Directive_Text([](std::FILE* f) { OLI_reserveSpaceCM(f, 0.76f); });
    list += "\n#SHOWPARA\n0x0\n7\n-1\n U = ╬b1.20 > 1.00╬r  ╬b zu hoch\n#END_OF_TEXT\n0x0\n-1\n";
    // The move of -0.38 is half of the 0.76 reserved above and returns to the line just printed,
    // so "!!" lands beside it. The reserve keeps both on one page.
    list += Directive_Text([](std::FILE* f) {
        OLI_setYPositionCM(f, 1, -0.38f);
        OLI_setMarginsCM(f, 1, 17.0f, 0.0f);
    });
    list += "\n#SHOWPARA\n0x0\n7\n-1\n ╬b!!\n#END_OF_TEXT\n0x0\n-1\n";
    // Without this reset the following blocks would keep the 17 cm margin.
    list += Directive_Text([](std::FILE* f) { OLI_setMarginsCM(f, 1, 0.0f, 0.0f); });
    // Cells in the open line, an inline rule, a verdict word; a directive inside the block; epsilon.
    list += "\n#SHOWPARA\n0x0\n4\n-1\n Lk 1 " + red + "╬u  1.200╬r" + reset +
            "    ---  ╬{╬L 0 -1 -1 0.500000 0.500000 } " + red + "╬Hnicht ok !!" + reset + "\n";
    // The directive goes directly to the stream, so the text before it must already have been
    // written out and must end with a newline.
    list += Directive_Text([](std::FILE* f) { OLI_setYPositionCM(f, 1, 0.2f); });
    list += " Epsilon: \xBE = (235/355)╬/0.5╬r = 0.814\n#END_OF_TEXT\n0x0\n-1\n";
    // The caller passes only the bare picture name; the folder variable and the extension are
    // added by the writer.
    list += "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 2.000000 0 1.000000\n27 0 1.000000 %FONT%\\schnittgroessen_0.ocm\n-1\n";
    list += "\n#SHOWPARA\n0x0\n3\n-1\n M╬\\Ed╬r╬r - Biegemoment╬r  \n#END_OF_TEXT\n0x0\n-1\n";
    list += Directive_Text([](std::FILE* f) {
        OLI_setYPositionCM(f, 1, 0.4f);
        OLI_reserveSpaceCM(f, float(4 * 0.286));
    });
    list += "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n";
    // The conversion flag is on only around the entries and is set back to 0 after them, so the
    // blocks that follow are not affected.
    list += Directive_Text([](std::FILE* f) {
        OLI_setYPositionCM(f, 1, -0.8f);
        OLI_setConvertionFlags(f, 1);
    });
    list += "#SHOWTABLE\n 0 0 1\n  [1] DIN EN 1993-1-8\n0 0 -1 -1\n#END_OF_TEXT\n";
    list += Directive_Text([](std::FILE* f) {
        OLI_setConvertionFlags(f, 0);
        OLI_setYPositionCM(f, 1, 0.114f);
    });
    list += "\n#SHOWPARA\n0x0\n4\n-1\n ╬HErgebnis╬r\n#END_OF_TEXT\n0x0\n-1\n";
    list += "\n#SHOWPARA\n0x0\n3\n-1\n " + blue + "Nachweis erbracht" + reset + "\n#END_OF_TEXT\n0x0\n-1\n";
    return list;
}

TEST(Full_List, Every_Block_And_Markup_Kind)
{
    SCRATCH_DIR scratch;
    // The paragraph state belongs to the process, not to a file. Ending it without a stream keeps
    // a paragraph left open by an earlier test out of this list.
    End_OLI_Paragraph(nullptr);
    Set_Base_Path(scratch.File("POS7").c_str());
    // Appended to the base path, this gives the file POS7_01.OLI that is read back below.
    Output_List_File_Name = "_01.OLI";
    // Must be set, and the VERSION file written, before the list is opened, because opening
    // already writes the version line.
    setenv("EXEC", scratch.Path().c_str(), 1);
    std::filesystem::create_directories(scratch.Path() / "K7-EC314");
    Write_File(scratch.Path() / "K7-EC314" / "VERSION", "K7-EC314 Stirnplattensto\xE1 1.0 28.12.26\n");

    std::FILE* list = Open_OLI_File("12", "Stoss A", 1, OLI_RESERVE_WITHOUT_INPUT_CM, 0);
    ASSERT_NE(list, nullptr);
    Write_Joint_List(list);
    // Closing comes before reading, since the last blocks may still be in the stream's buffer.
    ASSERT_EQ(Close_OLI_File(list), 0);
    unsetenv("EXEC");

    const std::string written = Read_File(scratch.File("POS7_01.OLI"));
    EXPECT_EQ(written, Expected_Joint_List());
    // Runs even when the comparison failed, because EXPECT_EQ does not end the test; the differing
    // list can then be kept at the path given in the variable.
    if (const char* keep = std::getenv("SP_KEEP_LIST")) {
        Write_File(keep, written);
    }
}

} // namespace
