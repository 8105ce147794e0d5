/*
 * Turns values, headings, column boundaries and legend items into list records, so that the tables
 * share one layout. Begin_Table_Layout and End_Table_Block belong around a table, since each sets
 * layout flags that stay in force afterwards. A LEGEND changes the text style for as long as it
 * lives, so it has to go out of scope before body text follows.
 */
#include "end_plate/fe_results/fe_table_parts.h"

#include "host/print/list_directives.h"
#include "report/tables/table_cells.h"
#include "report/text/list_file.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <cmath>

namespace fe_tables {

namespace {

constexpr unsigned Breaking_Tables = 640;
constexpr unsigned Tables_Kept_Together = 896;
constexpr double Space_after_Table = -0.5;   // cm
constexpr double Space_after_Legend = 0.3;   // cm
constexpr double Space_before_Heading = 0.3; // cm, apart from the captions of a picture above
constexpr int Legend_Items_per_Line = 4;
constexpr int Page_Column_Option = 2;

/// A value that prints as zero at the given decimals, without the sign of a tiny negative value ("-0.00").
double Without_Negative_Zero(double v, int decimals)
{
    // With 2 decimals the half step is 0.005: -0.004 becomes 0.0, while -0.006 is kept and prints
    // as -0.01.
    const double half_step = 0.5 * std::pow(10.0, -decimals);
    return std::fabs(v) < half_step ? 0.0 : v;
}

} // namespace

void Write_Cell(std::FILE* file, CELL cell, double min, double max, double v)
{
    switch (cell) {
    case CELL::Plain_2:
        v = Without_Negative_Zero(v, 2);
        // The marks lie 1.0 to either side of the value, so it never meets one: 3.20 gets 2.20 and
        // 4.20 and stays unmarked.
        Write_OLI_Extreme_Cell_2(file, v - 1.0, v + 1.0, v);
        break;
    case CELL::Plain_3:
        v = Without_Negative_Zero(v, 3);
        Write_OLI_Extreme_Cell_3(file, v - 1.0, v + 1.0, v);
        break;
    case CELL::Extreme_2:
        Write_OLI_Extreme_Cell_2(file, min, max, Without_Negative_Zero(v, 2));
        break;
    case CELL::Extreme_3:
        Write_OLI_Extreme_Cell_3(file, min, max, Without_Negative_Zero(v, 3));
        break;
    case CELL::Utilisation:
        Write_OLI_Utilisation_Cell(file, max, v);
        break;
    case CELL::Wide_Plain_2:
        // The blank goes out first, then the call with the narrow kind writes the cell itself.
        Print_OLI_Record(file, " ");
        Write_Cell(file, CELL::Plain_2, min, max, v);
        break;
    case CELL::Wide_Extreme_2:
        Print_OLI_Record(file, " ");
        Write_Cell(file, CELL::Extreme_2, min, max, v);
        break;
    }
}

void Begin_Table_Layout(std::FILE* file)
{
    OLI_setFlags(file, Breaking_Tables);
}

void End_Table_Block(std::FILE* file)
{
    Print_OLI_Record(file, "#END_OF_TEXT\n");
    OLI_setYPositionCM(file, print::YPOS_MOVE, float(Space_after_Table));
    OLI_setFlags(file, Tables_Kept_Together);
}

void Write_Table_Heading(std::FILE* file, const char* text)
{
    Add_OLI_Vertical_Space(Space_before_Heading);
    Write_OLI_Text(file, "%s╬H%s\n", OLI_Line_Prefix, text);
    End_OLI_Paragraph(file);
}

void Write_Page_Column_Line(std::FILE* file)
{
    Print_OLI_Record(file, " 0 0 0 0 0 0 0 %d", Page_Column_Option);
}

void Write_Boundary_Line(std::FILE* file, const std::vector<double>& positions)
{
    Print_OLI_Record(file, "\n");
    // Only the later positions carry a leading blank: 0 and 2.5 give "0.0 2.5".
    for (size_t i = 0; i < positions.size(); ++i)
        Print_OLI_Record(file, i == 0 ? "%.1lf" : " %.1lf", positions[i]);
    Print_OLI_Record(file, "\n");
}

LEGEND::LEGEND(std::FILE* file) : file_(file)
{
    Set_OLI_Text_Style(OLI_STYLE_NOTE);
    Write_OLI_Text(file_, "%s", OLI_Line_Prefix);
}

LEGEND::~LEGEND()
{
    // The line is ended while the note style still holds; only then does the body style return.
    Write_OLI_Text(file_, "\n");
    Set_OLI_Text_Style(OLI_STYLE_BODY);
    Add_OLI_Vertical_Space(Space_after_Legend);
    End_OLI_Paragraph(file_);
}

void LEGEND::Item(const std::string& text)
{
    Item_Numbered(next_, text);
}

void LEGEND::Item_Numbered(int number, const std::string& text)
{
    // An empty text leaves the counter alone, so a skipped item causes no gap in the numbers.
    if (text.empty())
        return;
    Write_OLI_List_Item(file_, number, Legend_Items_per_Line, text.c_str());
    // After an item numbered 5, the next call of Item writes number 6.
    next_ = number + 1;
}

std::string Symbol_List(const std::vector<const char*>& symbols, const char* text)
{
    std::string list;
    for (const char* symbol : symbols) {
        if (!list.empty())
            list += ",";
        list += symbol;
    }
    // Without symbols the text is dropped too, and LEGEND then skips the item.
    return list.empty() ? list : list + ": " + text;
}

} // namespace fe_tables
