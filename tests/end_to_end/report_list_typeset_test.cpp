// The list and plot writers' own output, set by the typesetter: nothing of it
// may come out as a gap, and its texts must be found in the PDF.

#include "support/test_paths.h"

#include "base/base_path.h"
#include "host/print/list_charset.h"
#include "host/print/pdf_output.h"
#include "report/pictures/picture_colours.h"
#include "report/pictures/picture_dimensions.h"
#include "report/pictures/picture_frame.h"
#include "report/pictures/picture_lines.h"
#include "report/pictures/picture_texts.h"
#include "report/plot/plot_file.h"
#include "report/tables/table_cells.h"
#include "report/text/headings.h"
#include "report/text/list_file.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

/// A short end-plate report written with the list writers, with its plot file.
void Write_Report(const std::string& plot_path)
{
    std::FILE* list = Open_OLI_File("12", "Stirnplattensto\xE1 A", 1, OLI_RESERVE_WITHOUT_INPUT_CM, 0);
    // An ASSERT leaves only this void function, not the test that called it, so the test body runs
    // on and needs its own check for an empty list.
    ASSERT_NE(list, nullptr);
    Write_OLI_Heading(list, 1, "Eingabe");
    // The literal is split after \xE1 because a hex escape takes in all hex digits that follow,
    // and the e of the next piece is one.
    Write_OLI_Text(list,
                   "Stirnplatte t = %.1f mm, Schrauben M %d 10.9, Gr\x94\xE1"
                   "e \x8C %d mm\n",
                   20.0, 20, 22);
    const double tabs[] = {28.0, 62.0};
    Set_OLI_Tabs(OLI_UNIT_CODE_2, nullptr, tabs, 2);
    Set_OLI_Left_Indent(0.3);
    // The mark is picked by hand, not worked out: 215.3 lies below 355.0, about 0.61 of it, so the
    // line carries the Ok mark.
    Write_OLI_Text(list, "\xCC╬\\Ed╬r╬t= %.1f N/mm\xFD╬t\xF3 %.1f N/mm\xFD %s\n", 215.3, 355.0, Get_Ok_Mark());
    Write_OLI_Text(list, "Ausnutzung");
    // 1.2 is above 1, so this line stands for the failing case and ends with the other mark.
    Write_OLI_Utilisation_Cell(list, 1.2, 1.2);
    Write_OLI_Text(list, " %s\n", Get_Not_Ok_Mark());
    End_OLI_Paragraph(list);
    Write_OLI_Heading(list, 2, "Stirnplatte");

    std::FILE* plot = std::fopen(plot_path.c_str(), "w");
    ASSERT_NE(plot, nullptr);
    Open_Plot_File(plot, 0, 0, 200, 400, 0.05, 0, "Stirnplatte Pos. %d", 12);
    // Both outputs are opened before anything is drawn, since the drawing calls below take no file
    // argument.
    Begin_OLI_Picture_Uniform(list, 0, 0, 200, 400, 0.025, 0, nullptr);
    Set_OLI_Extended_Records(1);
    Draw_OLI_Rectangle_Outline(0, 0, 200, 400);
    Set_OLI_Fill_Pattern(55);
    Fill_OLI_Circle(50, 60, 22);
    Draw_OLI_Text_Centred(100, 200, "Platte");
    Draw_OLI_Dimension(0, -20, 200, -20, 0.1, 0);
    Draw_OLI_Text_Label(150, 300, 0.25, "A");
    Draw_OLI_Circled_Number(50, 300, 0.25, 0.025, 3);
    Draw_OLI_Label_Box(20, 20, "y", "z", 1.0, 0);
    Set_OLI_Dash_Pattern(3);
    Set_OLI_Line_Colour_RGB(255);
    Draw_OLI_Arc(100, 100, 60, 0, 270);
    // Back to 0 after the arc, so that dash pattern 3 does not carry over to the ring.
    Set_OLI_Dash_Pattern(0);
    // The first colour is packed by bytes: 200 in the lowest and 120 in the next, 30920 in all.
    Set_OLI_Colour_Group(200 + 256 * 120, 40);
    Fill_OLI_Ring(150, 60, 30, 15);
    Write_OLI_Picture_Record(" -1\n");
    // The test reads the plot file back later, so it has to be closed, with nothing left in a
    // buffer, before this function ends.
    EXPECT_EQ(Close_Plot_File(), PLOT_FILE_OK);
    Write_OLI_Fill_Pattern_Legend(list);
    Set_OLI_Format_Level(334); // the older heading form: a small picture
    Write_OLI_Heading(list, 2, "Kopf als Bild");
    // The setter takes no file, so the level could otherwise carry over to lists written later in
    // the same process.
    Set_OLI_Format_Level(OLI_Format_Level_Default);
    EXPECT_EQ(Close_OLI_File(list), 0);
}

std::string List_Path()
{
    char path[Base_Path_Limit + 1];
    Build_Base_Path(path, Output_List_File_Name.c_str(), sizeof path);
    return path;
}

// Typesets both files that Write_Report leaves behind. The list must come out with status Ok and
// no gaps, the plot with status Ok and exactly one page.
TEST(Report_List_Typeset, Writers_Output_Sets_Without_Gaps)
{
    const test_support::SCRATCH_DIR scratch;
    // The base path and the file name ending must be set before the report is written, because
    // List_Path builds the list's path from the same two settings.
    Set_Base_Path(scratch.File("POS12").c_str());
    Output_List_File_Name = "_01.OLI";
    const std::string plot_path = scratch.File("POS12.SPF");
    Write_Report(plot_path);

    const std::string list = test_support::Read_File(List_Path());
    ASSERT_FALSE(list.empty());
    test_support::Write_File(test_support::Binary_Dir() / "tests" / "writers_report.lst", list);
    // Kept in the build folder, so that the pages can be looked at.
    const std::string pdf = (test_support::Binary_Dir() / "tests" / "writers_report.pdf").string();
    const print::PDF_RESULT listed = print::Write_PDF(list, pdf);
    EXPECT_EQ(listed.Status, print::PDF_STATUS::Ok) << print::List_Text_to_UTF8(listed.Message);
    EXPECT_EQ(listed.Gaps, 0);

    const std::string plot = test_support::Read_File(plot_path);
    test_support::Write_File(test_support::Binary_Dir() / "tests" / "writers_plot.spf", plot);
    const print::PDF_RESULT plotted =
        print::Write_PDF(plot, (test_support::Binary_Dir() / "tests" / "writers_plot.pdf").string());
    EXPECT_EQ(plotted.Status, print::PDF_STATUS::Ok) << print::List_Text_to_UTF8(plotted.Message);
    EXPECT_EQ(plotted.Pages, 1);
}

} // namespace
