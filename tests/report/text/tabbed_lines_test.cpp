// Tabbed lines, the legend, the literature list and collected tables.

#include "report/text/collected_tables.h"
#include "report/text/legend.h"
#include "report/text/tabbed_lines.h"

#include "host/print/list_directives.h"

#include "list_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using report_test::Directive_Text;
using report_test::LIST_CAPTURE;

TEST(Tabbed_Lines, First_Column_At_The_Margin)
{
    LIST_CAPTURE list;
    // Begin gets no file, so the paragraph record can only be written by a later call. A first
    // column at 0 needs no tab stop: one stop at 12 is declared and rows start without a tab. Four
    // cells in two columns make two rows.
    Begin_OLI_Tabbed_Lines_2(0.0, 12.0);
    Write_OLI_Tabbed_Cell(list.File(), "f╬\\y╬r");
    Write_OLI_Tabbed_Cell(list.File(), "= %.1f N/mm\xFD", 235.0);
    Write_OLI_Tabbed_Cell(list.File(), "E");
    Write_OLI_Tabbed_Cell(list.File(), "= %d", 210000);
    End_OLI_Tabbed_Lines(list.File());
    EXPECT_EQ(list.Text(), "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 12\n-1\n"
                           " f╬\\y╬r╬t= 235.0 N/mm\xFD\n E╬t= 210000\n#END_OF_TEXT\n0x0\n-1\n");
    // Once the lines are ended, a further cell is dropped instead of opening a new paragraph.
    Write_OLI_Tabbed_Cell(list.File(), "closed");
    EXPECT_EQ(list.Text().find("closed"), std::string::npos);
}

TEST(Tabbed_Lines, Relation_Rows)
{
    LIST_CAPTURE list;
    // Here the first column is off the margin, so all three positions become tab stops and both
    // rows begin with a tab.
    Begin_OLI_Tabbed_Lines_3(2.0, 26.0, 42.0);
    Write_OLI_Relation_Row(list.File(), "e╬\\1╬r", "=", "%.1f", 40.0, '>', "%.1f", 26.4);
    // The marked row called with 0 prints both numbers bold and the remark after them. Its "!!"
    // cannot stand in the same paragraph: it follows in one of its own, with the tab stops
    // declared again, after the first has been closed.
    Write_OLI_Relation_Row_Marked(list.File(), "p╬\\1╬r", "=", "%.1f", 40.0, '<', "%.1f", 48.4, 0, "zu klein");
    End_OLI_Tabbed_Lines(list.File());
    EXPECT_EQ(list.Text(), "\n#SHOWPARA\n0x40\n7\n0x0 3\n2 2\n2 26\n2 42\n-1\n"
                           " ╬te╬\\1╬r╬t=╬t40.0 > 26.4\n"
                           " ╬tp╬\\1╬r╬t=╬t╬b40.0╬b < ╬b48.4╬b  zu klein\n"
                           "#END_OF_TEXT\n0x1004\n2 -0.38\n0x60\n7\n2 17 2 0\n0x0 3\n2 2\n2 26\n2 42\n-1\n ╬b!!\n"
                           "#END_OF_TEXT\n0x0\n-1\n");
}

TEST(Legend, Entries_Run_On_And_Limits)
{
    LIST_CAPTURE list;
    // Legend and literature are global lists that outlive a test, so both are emptied before
    // counting.
    Clear_OLI_Legend();
    Clear_OLI_Literature();
    Add_OLI_Legend_Entry("f╬\\y╬r", "Streckgrenze %s", "des Blechs");
    // A symbol that is already listed keeps its first text; the second call adds nothing, which is
    // why four calls give a count of 3.
    Add_OLI_Legend_Entry("f╬\\y╬r", "doppelt");
    Add_OLI_Legend_Entry_Numbered("e╬\\%d╬r", "Randabstand", 1);
    // The reference also enters its source in the literature list and puts the number it gets
    // there into the text, here [1]. Adding the same source again returns that number.
    Add_OLI_Legend_Reference("EC 3", "Eurocode 3 [%d]", "DIN EN 1993-1-8:2010-12");
    EXPECT_EQ(Get_OLI_Legend_Count(), 3);
    EXPECT_EQ(Add_OLI_Literature("DIN EN 1993-1-8:2010-12"), 1);
    Write_OLI_Legend(list.File(), 0);
    EXPECT_EQ(list.Take(), "\n#SHOWPARA\n0x0\n3\n-1\n"
                           " f╬\\y╬r╬r - Streckgrenze des Blechs╬r     e╬\\1╬r╬r - Randabstand╬r     "
                           "EC 3╬r - Eurocode 3 [1]╬r  \n#END_OF_TEXT\n0x0\n-1\n" +
                               Directive_Text([](std::FILE* f) { OLI_setYPositionCM(f, 1, 0.4f); }));
    // The legend holds at most 75 entries: 3 + 80 would be 83, and the surplus is dropped.
    // Restoring cuts the list back to the saved 3, and removing 10 of those stops at 0.
    Save_OLI_Legend_Count();
    for (int i = 0; i < 80; ++i) {
        Add_OLI_Legend_Entry_Numbered("x%d", "", i);
    }
    EXPECT_EQ(Get_OLI_Legend_Count(), 75);
    Restore_OLI_Legend_Count();
    EXPECT_EQ(Get_OLI_Legend_Count(), 3);
    Remove_OLI_Legend_Entries(10);
    EXPECT_EQ(Get_OLI_Legend_Count(), 0);
    // The standard added through the reference still holds number 1, so "Quelle 0" gets 2 and
    // "Quelle 18" takes the last place, 20. Later sources are refused with 0, while a known one is
    // still found: "Quelle 3" is number 5.
    for (int i = 0; i < 25; ++i) {
        Add_OLI_Literature(("Quelle " + std::to_string(i)).c_str());
    }
    EXPECT_EQ(Get_OLI_Literature_Count(), 20);
    EXPECT_EQ(Add_OLI_Literature("Quelle 20"), 0);
    EXPECT_EQ(Add_OLI_Literature("Quelle 3"), 5);
}

TEST(Legend, Table_Form_And_Literature_List)
{
    LIST_CAPTURE list;
    Clear_OLI_Legend();
    Clear_OLI_Literature();
    Add_OLI_Legend_Entry("M╬\\Ed╬r", "Biegemoment");
    Add_OLI_Legend_Entry("N", "Normalkraft");
    // In contrast to the running form, the table gives an entry its own line, with a tab to the
    // stop at 4 between symbol and text.
    Write_OLI_Legend_Table(list.File());
    EXPECT_EQ(list.Take(), "\n#SHOWPARA\n0x40\n3\n0x0 1\n2 4\n-1\n M╬\\Ed╬r╬tBiegemoment\n N╬tNormalkraft\n"
                           "#END_OF_TEXT\n0x0\n-1\n");
    Add_OLI_Literature("DIN EN 1993-1-8");
    Add_OLI_Literature("DIN EN 1993-1-1");
    Write_OLI_Literature_List(list.File());
    // The list is written as two tables, heading and sources. The conversion flag is switched on
    // for the sources and must be off again afterwards, or it would apply to what follows in the
    // list.
    EXPECT_EQ(list.Take(), Directive_Text([](std::FILE* f) { OLI_reserveSpaceCM(f, float(5 * 0.286)); }) +
                               "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n" +
                               Directive_Text([](std::FILE* f) {
                                   OLI_setYPositionCM(f, 1, -0.8f);
                                   OLI_setConvertionFlags(f, 1);
                               }) +
                               "#SHOWTABLE\n 0 0 2\n  [1] DIN EN 1993-1-8\n  [2] DIN EN 1993-1-1\n"
                               "0 0 -1 -1\n#END_OF_TEXT\n" +
                               Directive_Text([](std::FILE* f) { OLI_setConvertionFlags(f, 0); }));
    Clear_OLI_Literature();
}

TEST(Collected_Tables, Cells_Widths_And_Line_Forms)
{
    LIST_CAPTURE list;
    // Before a collection is begun, reading a cell gives a placeholder and a collected cell is
    // lost.
    EXPECT_STREQ(Get_OLI_Collected_Cell(4, 0), "?????");
    Collect_OLI_Table_Cell(4, "dropped");
    Begin_OLI_Table_Collection(4);
    // The width is measured on the formatted text: "Schraube 3 zu nah am Rand" has 25 characters.
    // A blank cell counts too and prints as an empty line, and a leading "+" continues the cell
    // above, indented and without a bullet.
    Collect_OLI_Table_Cell(4, "Schraube %d zu nah am Rand", 3);
    Collect_OLI_Table_Cell(4, "   ");
    Collect_OLI_Table_Cell(4, "+weiter");
    EXPECT_EQ(Get_OLI_Collected_Count(4), 3);
    EXPECT_EQ(Get_OLI_Collected_Width(4), 25);
    Write_OLI_Table_Cells(4, OLI_COLLECTED_BULLETS, list.File());
    EXPECT_EQ(list.Take(),
              "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n ╬/o╬r Schraube 3 zu nah am Rand\n \n   weiter\n#END_OF_TEXT\n");
    // Writing the cells also ends the collection, so it has to be begun again before the next use.
    EXPECT_EQ(Is_OLI_Table_Collecting(4), 0);

    Begin_OLI_Table_Collection(4);
    Collect_OLI_Table_Cell(4, "a");
    Collect_OLI_Table_Cell(4, "b");
    Collect_OLI_Table_Cell(4, "c");
    // Cells are dropped from the end, so c goes. The numbering starts at 0.
    Drop_OLI_Collected_Cells(4, 1);
    Write_OLI_Table_Cells(4, OLI_COLLECTED_NUMBERED, list.File());
    EXPECT_EQ(list.Take(), "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n  0 a\n  1 b\n#END_OF_TEXT\n");

    Begin_OLI_Table_Collection_2(4, 0.0, 20.0);
    Collect_OLI_Table_Cell(4, "Blechdicke");
    Collect_OLI_Table_Cell(4, "t = 20 mm");
    // With two columns the width includes the column position: 20 + 9 characters of "t = 20 mm" =
    // 29, more than the 10 of the first column.
    EXPECT_EQ(Get_OLI_Collected_Width(4), 29);
    Write_OLI_Table_Cells(4, OLI_COLLECTED_PLAIN, list.File());
    EXPECT_EQ(list.Take(), "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 20\n-1\n Blechdicke╬tt = 20 mm\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST(Collected_Tables, Framed_Box)
{
    LIST_CAPTURE list;
    Begin_OLI_Table_Collection(2);
    Collect_OLI_Table_Cell(2, "Hinweis");
    Write_OLI_Collected_Lines(list.File(), 2, 5.0);
    const std::string text = list.Text();
    EXPECT_NE(text.find("#SHOWGRAFIC"), std::string::npos);
    EXPECT_NE(text.find(" -1\n"), std::string::npos);
    EXPECT_NE(text.find(" Hinweis\n"), std::string::npos);
    // The space must be reserved before the frame is drawn, so the directive is expected at the
    // very start: 1.8 * 0.286 + 0.5 = 1.0148 cm for one line.
    EXPECT_EQ(text.find(Directive_Text([](std::FILE* f) { OLI_reserveSpaceCM(f, float(1.8 * 0.286 + 0.5)); })), 0u);
}

} // namespace
