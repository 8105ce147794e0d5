// The generic table writer: cells, special values, headers, emphasis, extreme rows, sums, footnotes.

#include "report/tables/combination_table.h"
#include "report/tables/table_writer.h"

#include "host/print/list_directives.h"

#include "../text/list_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using report_test::Directive_Text;
using report_test::LIST_CAPTURE;

// Runs the table writers on small in-memory tables and compares the list text, or single formatted
// cells, with literal expectations. A test describes its columns, points them at value arrays and
// hands them to a writer that puts the table into a captured list. Positioning directives are
// expected through the real directive functions, so their place and arguments are pinned but not
// their encoding. Footnotes live outside the table and are cleared before and after use.
const int No_Captions[3] = {0, 0, 0};

// Builds a row-number column and a "kN" column with one decimal. The second keeps only the
// pointer, so the caller's array must live until the table is written or the cell formatted. The
// first needs no values, and its heading "Nr" comes from the writer.
std::vector<OLI_TABLE_COLUMN> Two_Columns(const double* values)
{
    std::vector<OLI_TABLE_COLUMN> columns;
    Init_OLI_Table_Columns(2, columns);
    columns[0].Kind = OLI_COLUMN_ROW_NUMBER;
    columns[1].Header = "N";
    columns[1].Kind = "kN";
    columns[1].Decimals = 1;
    columns[1].Values = values;
    return columns;
}

TEST(Table_Writer, A_Small_Table_Byte_For_Byte)
{
    LIST_CAPTURE list;
    const double values[] = {12.0, -3.25, 40.0};
    OliTabelle(list.File(), 2, 3, Two_Columns(values), nullptr, nullptr, 2, 0, No_Captions, {}, 0, {});
    // -3.25 lies exactly halfway between two one-decimal values and is printed as -3.2, rounded to
    // the even digit. With no flags set, the table is framed by a move of 0.1 before it and -0.4
    // after it.
    const std::string expected = Directive_Text([](std::FILE* f) { OLI_setYPositionCM(f, 1, 0.1f); }) +
                                 "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 2\n 5.000000 10.000000\n"
                                 " ╬r Nr  ╬r N  \n ╬r     ╬r kN \n"
                                 "    1 12.0\n    2 -3.2\n    3 ╬u40.0╬r\n#END_OF_TEXT\n" +
                                 Directive_Text([](std::FILE* f) { OLI_setYPositionCM(f, 1, -0.4f); });
    EXPECT_EQ(list.Text(), expected);
}

TEST(Table_Writer, Special_Values_Print_As_Words)
{
    const double values[] = {3e100, 1e100, -1e100, 2e100, -2e100, -3e100};
    std::vector<OLI_TABLE_COLUMN> columns = Two_Columns(values);
    // Stands in the same order as the values above. These huge numbers are markers, not
    // quantities, and are compared as such before any number formatting.
    const char* expected[] = {"auto", " \xEC ", "-\xEC ", "n.e.", "   ", "---"};
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(Format_OLI_Table_Cell(columns[1], row), expected[row]);
    }
    const double area[] = {1e-9};
    columns[1].Values = area;
    // With one decimal, 1e-9 would come out as 0.0; for this unit a vanishing value is shown as a
    // dash.
    columns[1].Kind = "cm╬/2╬r";
    EXPECT_EQ(Format_OLI_Table_Cell(columns[1], 0), "-");
    // The column width has to follow the printed word: as a plain number 3e100 has 101 digits and
    // would blow up the column.
    const double automatic[] = {3e100, 3e100};
    LIST_CAPTURE list;
    OliTabelle(list.File(), 2, 2, Two_Columns(automatic), nullptr, nullptr, 0, OLI_TABLE_NO_MOVES, No_Captions, {}, 0,
               {});
    EXPECT_NE(list.Text().find("    1 auto\n    2 auto\n"), std::string::npos) << list.Text();
}

TEST(Table_Writer, Text_Character_And_Bar_Columns)
{
    const char names[2][6] = {"IPE", "HEB"};
    const char marks[] = {'a', 'b'};
    // The third number is not the diameter itself: 6 prints as 20 and 7 as 25. The second adds
    // text only when it is more than one here: 1 prints nothing, 2 prints "2er Bnd.".
    const OLI_BAR_RECORD bars[] = {{4, 1, 6}, {2, 2, 7}};
    std::vector<OLI_TABLE_COLUMN> columns;
    Init_OLI_Table_Columns(3, columns);
    columns[0].Kind = OLI_COLUMN_TEXT;
    columns[0].Values = names;
    // The stride is the byte length of one entry in names, so row 1 is read from byte 6. It must
    // change together with the array's second dimension.
    columns[0].Stride = 6;
    columns[1].Kind = OLI_COLUMN_CHARACTER;
    columns[1].Values = marks;
    columns[2].Kind = OLI_COLUMN_BARS;
    columns[2].Values = bars;
    EXPECT_EQ(Format_OLI_Table_Cell(columns[0], 1), "  HEB");
    EXPECT_EQ(Format_OLI_Table_Cell(columns[1], 0), "a");
    EXPECT_EQ(Format_OLI_Table_Cell(columns[2], 0), " ╬b4 \x8C 20╬r");
    EXPECT_EQ(Format_OLI_Table_Cell(columns[2], 1), " ╬b2 \x8C 25 2er Bnd.╬r");
}

TEST(Table_Writer, Extreme_Rows_Sums_And_Group_Headers)
{
    LIST_CAPTURE list;
    const double values[] = {1, 5, 2, 2, -4, 3};
    std::vector<OLI_TABLE_COLUMN> columns = Two_Columns(values);
    columns[0].Group_Header = "Schnitte";
    columns[1].Group_Header = OLI_GROUP_JOIN;
    columns[1].Sum = 1;
    OliTabelle(list.File(), 2, 6, columns, nullptr, nullptr, 0, OLI_TABLE_EXTREME_ROWS | OLI_TABLE_NO_MOVES,
               No_Captions, {}, 0, {});
    const std::string text = list.Text();
    EXPECT_NE(text.find("\n 2 1 -1 -1 2\n"), std::string::npos) << text;
    // Only the rows with the largest and smallest value remain, 5.0 and -4.0, and they keep their
    // original numbers 2 and 5.
    EXPECT_NE(text.find("    2  5.0\n    5 -4.0\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("    1   1.0"), std::string::npos);
    // The sum covers the printed rows only: 5 - 4 = 1.0, not the 9.0 of all six values.
    EXPECT_NE(text.find("    \xB2  1.0 ╬{╬L 0 -1 -1 0.000000 0.000000 }\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Schnitte"), std::string::npos);
}

TEST(Table_Writer, Long_Tables_May_Break_And_Footnotes_Follow)
{
    LIST_CAPTURE list;
    std::vector<double> values(100, 1.0);
    values[7] = 9.5;
    Clear_OLI_Table_Footnotes();
    Add_OLI_Table_Footnote(9.5, "1)", "Randschraube");
    Add_OLI_Table_Footnote(9.5, "2)", "doppelt");
    // Footnotes are keyed by value, so the second entry for 9.5 is ignored, and the cell as well
    // as the note below the table carry "1)".
    EXPECT_EQ(Get_OLI_Table_Footnote_Count(), 1);
    std::vector<OLI_TABLE_COLUMN> columns = Two_Columns(values.data());
    columns[1].Footnotes = 1;
    OliTabelle(list.File(), 2, 100, columns, nullptr, nullptr, 0, 0, No_Captions, {}, 0, {});
    const std::string text = list.Text();
    // The flags directive must be the very first text of the list, ahead of the move that opens a
    // table.
    EXPECT_EQ(text.find(Directive_Text([](std::FILE* f) { OLI_setFlags(f, 640); })), 0u);
    EXPECT_NE(text.find("9.5╬/1)╬r"), std::string::npos);
    EXPECT_NE(text.find(" ╬/1)╬r Randschraube\n"), std::string::npos);
    Clear_OLI_Table_Footnotes();
}

TEST(Table_Writer, Measure_And_Column_Limit)
{
    // The results fit raised and lowered characters counting half: M plus two halves is 2, and
    // "cm" plus one half is 2.5, of which 2 remains.
    EXPECT_EQ(Measure_OLI_Text("M╬\\Ed╬r"), 2); // three printed characters, two of them lowered
    EXPECT_EQ(Measure_OLI_Text("cm╬/2╬r"), 2);
    std::vector<OLI_TABLE_COLUMN> columns;
    Init_OLI_Table_Columns(1, columns);
    // The vector really has two elements now, but Init_OLI_Table_Columns was asked for one. The
    // writer goes by that earlier count and refuses the second column.
    columns.resize(2);
    LIST_CAPTURE list;
    // The writer ends the process, so the call runs in a child process. The exit code is 0, which
    // leaves the message on stderr as the only sign of the error.
    EXPECT_EXIT(OliTabelle(list.File(), 2, 1, columns, nullptr, nullptr, 0, 0, No_Captions, {}, 0, {}),
                ::testing::ExitedWithCode(0), "zu wenig Spalten allociert");
}

TEST(Row_Table, One_Line_Per_Record)
{
    LIST_CAPTURE list;
    std::vector<OLI_ROW_RECORD> records(2);
    records[0] = {"A", "cm╬/2", false, 6, 2, {2.5, 3e100}};
    records[1] = {"As", "cm╬/2", true, 6, 2, {1.0, 2.0}};
    Write_OLI_Row_Table(list.File(), 2, 2, records);
    // The flag of the second record opens ╬u, which is opened again after the ╬r that closes the
    // bold symbol. Width 6 and two decimals give "  2.50", and the automatic value is padded to
    // the same width.
    EXPECT_EQ(list.Text(), "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 3\n 7.000000 14.000000 21.000000\n"
                           " ╬bA╬r  cm╬/2╬r   2.50   auto ╬{╬L 0 -1 -1 1.000000 1.000000 }\n"
                           " ╬u╬bAs╬r╬u cm╬/2╬r   1.00   2.00 ╬{╬L 0 -1 -1 1.000000 1.000000 }\n#END_OF_TEXT\n" +
                               Directive_Text([](std::FILE* f) { OLI_setYPositionCM(f, 1, -0.4f); }));
}

TEST(Combination_Table, Factored_Texts)
{
    OLI_COMBINATION_TABLE table;
    Init_OLI_Combination_Table(3, 2, table);
    // Neighbouring loads with the same factor share one bracket, a factor of 1.0 is left out, and
    // a load with factor 0.0 disappears.
    table.Combinations[0].Factors = {1.35, 1.35, 1.5};
    table.Combinations[1].Factors = {1.0, 0.0, 1.0};
    EXPECT_EQ(Build_OLI_Combination_Text(table, 0), "1.35╬/.╬r(Lf1+Lf2)+1.50╬/.╬rLf3");
    EXPECT_EQ(Build_OLI_Combination_Text(table, 1), "Lf1+Lf3");
    LIST_CAPTURE list;
    Write_OLI_Combination_Table(list.File(), table);
    EXPECT_STREQ(Get_OLI_Combination_Text(1), "Lf1+Lf3");
    EXPECT_NE(list.Text().find("Faktorisierung"), std::string::npos);
    Free_OLI_Combination_Table(table);
    EXPECT_TRUE(table.Combinations.empty());
}

} // namespace
