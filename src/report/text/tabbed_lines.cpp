/*
 * Writes table rows cell by cell into a report list. A Begin call sets the tab stops and opens the
 * shared state, the writers then fill cells from left to right, and the End call closes the
 * paragraph and resets the state. The row position lives in one static object, so one table can be
 * open at a time. Cells sent while none is open are dropped silently.
 */
#include "report/text/tabbed_lines.h"

#include "base/rounding.h"
#include "base/text_format.h"
#include "report/text/list_layout.h"
#include "report/text/paragraph_writer.h"

#include <cstdarg>
#include <string>

namespace {

constexpr int CELL_TEXT_LIMIT = 255;    // at most 254 characters
constexpr double MARK_INDENT_CM = 17.0; // the right edge of the page

struct TABBED_STATE
{
    int Columns = 0;
    int Cell = -1; // the next cell of the row, -1 when none is open
    bool Open = false;
    bool First_at_Margin = false;
};

TABBED_STATE Tabbed;
int Tabbed_Line_Style = OLI_TABBED_LINE_STYLE;

void Write_Cell(std::FILE* file, const std::string& text)
{
    if (!Tabbed.Open) {
        return;
    }
    // In three columns with the first at the margin, "a", "b", "c" go out as "a", tab "b", tab "c"
    // and a line end; the counter then returns to 0 for the next row.
    const bool last = Tabbed.Cell == Tabbed.Columns - 1;
    const bool tab = !(Tabbed.Cell == 0 && Tabbed.First_at_Margin);
    Write_OLI_Text(file, "%s%s%s", tab ? "╬t" : "", text.c_str(), last ? "\n" : "");
    Tabbed.Cell = last ? 0 : Tabbed.Cell + 1;
}

// The 0 says that the arguments come as a va_list, so the compiler checks the format string alone.
std::string Format_Cell(const char* format, va_list arguments) __attribute__((format(printf, 1, 0)));

std::string Format_Cell(const char* format, va_list arguments)
{
    char text[CELL_TEXT_LIMIT];
    Vformat_Report_Text(text, sizeof text, format, arguments);
    return text;
}

/// One number by the caller's format.
std::string Format_Number(const char* format, double value)
{
    char text[CELL_TEXT_LIMIT];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // The format must take exactly one double, which the compiler cannot check here; null falls
    // back to %g.
    Format_Report_Text(text, sizeof text, format ? format : "%g", value);
#pragma GCC diagnostic pop
    return text;
}

} // namespace

void Begin_OLI_Tabbed_Lines(int n, const double* positions)
{
    if (n < 1 || !positions) {
        return;
    }
    Set_OLI_Text_Style(Tabbed_Line_Style);
    Tabbed.Columns = n;
    // A first position of 0.004 rounds to 0 and counts as the margin. It then gets no tab stop,
    // and Write_Cell leaves out its tab; the two must agree, or the columns shift by one.
    Tabbed.First_at_Margin = Round_to_Decimals(positions[0], 2) == 0.0;
    if (Tabbed.First_at_Margin) {
        Set_OLI_Tabs(OLI_UNIT_CODE_2, nullptr, positions + 1, n - 1);
    } else {
        Set_OLI_Tabs(OLI_UNIT_CODE_2, nullptr, positions, n);
    }
    Tabbed.Cell = 0;
    Tabbed.Open = true;
}

void Begin_OLI_Tabbed_Lines_2(double p1, double p2)
{
    const double positions[] = {p1, p2};
    Begin_OLI_Tabbed_Lines(2, positions);
}

void Begin_OLI_Tabbed_Lines_3(double p1, double p2, double p3)
{
    const double positions[] = {p1, p2, p3};
    Begin_OLI_Tabbed_Lines(3, positions);
}

void Write_OLI_Tabbed_Cell(std::FILE* file, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const std::string text = Format_Cell(format, arguments);
    va_end(arguments);
    Write_Cell(file, text);
}

void Write_OLI_Tabbed_Row_3(std::FILE* file, const char* cell_1, const char* cell_2, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const std::string third = Format_Cell(format, arguments);
    va_end(arguments);
    Write_Cell(file, cell_1 ? cell_1 : "");
    Write_Cell(file, cell_2 ? cell_2 : "");
    Write_Cell(file, third);
}

void Write_OLI_Relation_Row(std::FILE* file, const char* cell_1, const char* cell_2, const char* format_a, double a,
                            char sign, const char* format_b, double b)
{
    Write_OLI_Relation_Row_Marked(file, cell_1, cell_2, format_a, a, sign, format_b, b, 1, nullptr);
}

void Write_OLI_Relation_Row_Marked(std::FILE* file, const char* cell_1, const char* cell_2, const char* format_a,
                                   double a, char sign, const char* format_b, double b, int fulfilled, const char* note)
{
    // Starts from a std::string, because adding a char to a literal would move the pointer instead
    // of joining text.
    const std::string sign_text = std::string(" ") + sign + " ";
    std::string third;
    if (fulfilled) {
        third = Format_Number(format_a, a) + sign_text + Format_Number(format_b, b);
    } else {
        third = "╬b" + Format_Number(format_a, a) + "╬b" + sign_text + "╬b" + Format_Number(format_b, b) + "╬b  " +
                (note ? note : "");
    }
    Write_Cell(file, cell_1 ? cell_1 : "");
    Write_Cell(file, cell_2 ? cell_2 : "");
    Write_Cell(file, third);
    // The third cell has ended the line when the table has three columns and the row began at its
    // first cell. The negative space goes back up one line, the mark is written at the right edge,
    // and the old indent is restored for the next row. Without the check for open lines the mark
    // would appear without its row.
    if (!fulfilled && Tabbed.Open) {
        const double indent = Get_OLI_Left_Indent();
        Add_OLI_Vertical_Space(-OLI_LINE_HEIGHT);
        Set_OLI_Left_Indent(MARK_INDENT_CM);
        Write_OLI_Text(file, "╬b!!\n");
        Set_OLI_Left_Indent(indent);
    }
}

void Add_OLI_Line_Space(std::FILE*, double n)
{
    Add_OLI_Vertical_Space(n * OLI_LINE_HEIGHT);
}

void End_OLI_Tabbed_Lines(std::FILE* file)
{
    End_OLI_Paragraph(file);
    // Clears columns and row position, so later cells are ignored until the next Begin; the chosen
    // style stays.
    Tabbed = TABBED_STATE{};
}

void Set_OLI_Tabbed_Style(int style)
{
    // Takes effect at the next Begin_OLI_Tabbed_Lines, which is where the style is applied.
    Tabbed_Line_Style = style;
}

int Get_OLI_Tabbed_Style()
{
    return Tabbed_Line_Style;
}

bool Are_OLI_Tabbed_Lines_Open()
{
    return Tabbed.Open;
}
