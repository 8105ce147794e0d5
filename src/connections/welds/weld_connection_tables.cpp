// The list of the load cases of a welded connection, and the force columns that its tables share.

#include "connections/welds/weld_connection.h"
#include "connections/welds/weld_table_columns.h"

#include "host/print/list_directives.h"
#include "report/text/list_file.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"

#include <array>
#include <cmath>
#include <cstring>
#include <string>

namespace weld_tables {

// Gives the factors from stored N and Nmm to the chosen unit, with the unit texts. In kN and kNm,
// 12500 N become 12.5 and 3000000 Nmm become 3.0. The padded texts are four characters wide for
// the unit row of the tables.
LOADS_DISPLAY Display_of(int unit)
{
    switch (unit) {
    case WELD_LOADS_KN_KNM:
        return {0.001, 1e-6, "kN", " kN ", "kNm", "kNm "};
    case WELD_LOADS_KN_KNCM:
        return {0.001, 1e-4, "kN", " kN ", "kNcm", "kNcm"};
    case WELD_LOADS_N_NM:
        return {1.0, 0.001, "N", " N  ", "Nm", " Nm "};
    default:
        return {};
    }
}

// Moments and forces have different factors and units, and this test decides between them for a
// column.
bool Is_Moment(int column)
{
    return column == COLUMN_M_Y || column == COLUMN_M_Z || column == COLUMN_M_X;
}

// The order of the array is the order of the COLUMN_ constants, of Column_Symbols and of the table
// heads; a new force has to be entered in all of them. The index is not checked and must lie in 0
// to Force_Column_Count - 1.
double Value_of(const WELD_LOAD_CASE& c, int column)
{
    const std::array<double, Force_Column_Count> values{c.N, c.M_y, c.V_z, c.M_z, c.V_y, c.M_x};
    return values[static_cast<std::size_t>(column)];
}

// The same column order for the results of a case, so that one loop over the columns serves loads
// and results alike.
double Value_of(const WELD_CONNECTION_RESULT& r, int column)
{
    const std::array<double, Force_Column_Count> values{r.N, r.M_y, r.V_z, r.M_z, r.V_y, r.M_x};
    return values[static_cast<std::size_t>(column)];
}

// Multiplying a stored value by this factor gives the number that is printed.
double Factor_of(const LOADS_DISPLAY& d, int column)
{
    return Is_Moment(column) ? d.moment : d.force;
}

// Symbols for running text, indexed by column like Value_of.
const char* const Column_Symbols[Force_Column_Count] = {"N╬\\Ed╬r",   "M╬\\y,Ed╬r", "V╬\\z,Ed╬r",
                                                        "M╬\\z,Ed╬r", "V╬\\y,Ed╬r", "M╬\\x,Ed╬r"};

// Works on a copy, so the stored name keeps its blanks. A name of blanks alone is meant to come
// back empty, which the callers test before they write a separator.
std::string Trimmed_Name(const char* name)
{
    char text[Weld_Load_Case_Name_Size];
    // The whole fixed size is copied, so name must point to a buffer of at least
    // Weld_Load_Case_Name_Size bytes; a shorter string would be read beyond its end.
    std::memcpy(text, name, sizeof text);
    // A name that fills its buffer has no terminator of its own; it loses its last character here
    // instead of running on.
    text[sizeof text - 1] = '\0';
    Trim_Blanks(text);
    return text;
}

/// The symbol of the weld forces right of a table, `left_cm` from the margin.
void Write_Symbol_Beside(std::FILE* list, bool torsion, float left_cm, double height_cm)
{
    constexpr double Symbol_Width_cm = 3.5;
    // The position is stored before the symbol and restored after it, so the text that follows
    // starts at the same height and runs beside the picture.
    OLI_storeYPosition(list, 1);
    OLI_setMarginsCM(list, 1, left_cm, 0.0F);
    Write_OLI_Symbol_Picture(list, torsion ? "schweissnaht_0" : "schweissnaht_1", Symbol_Width_cm, height_cm);
    OLI_restoreYPosition(list, 1);
    // Without this reset the following text would keep the symbol's left margin.
    OLI_setMarginsCM(list, 1, 0.0F, 0.0F);
}

} // namespace weld_tables

using namespace weld_tables;

namespace {

/// A force column of the list is in use when a non-zero case shows more than 0.01 of it.
std::array<bool, Force_Column_Count> List_Columns(const WELD_CONNECTION& c, const LOADS_DISPLAY& d)
{
    // The limit applies to the displayed value, so the unit matters: 5000 Nmm are 0.005 kNm and
    // leave the column out, but 5.00 Nm and keep it.
    constexpr double Shown_Limit = 0.01;
    std::array<bool, Force_Column_Count> used{};
    for (int i = 0; i < static_cast<int>(c.load_cases.size()); ++i) {
        if (Is_Weld_Load_Case_Nonzero(&c, i) == 0) {
            continue;
        }
        for (int k = 0; k < Force_Column_Count; ++k) {
            // One case with a noticeable value is enough to keep the column for all of them.
            used[static_cast<std::size_t>(k)] =
                used[static_cast<std::size_t>(k)] ||
                std::fabs(Value_of(c.load_cases[static_cast<std::size_t>(i)], k) * Factor_of(d, k)) > Shown_Limit;
        }
    }
    return used;
}

constexpr float List_Symbol_Left_cm = 14.0F;
constexpr double List_Symbol_Height_cm = 2.5;

// Heads, units and values run through the same filter on used, which keeps the columns below one
// another. The text block opened by #SHOWTABLE has to be closed by #END_OF_TEXT.
void Write_List_Table(const WELD_CONNECTION& c, const LOADS_DISPLAY& d,
                      const std::array<bool, Force_Column_Count>& used, std::FILE* list)
{
    End_OLI_Paragraph(list);
    std::fprintf(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n4.5\n");
    constexpr const char* Heads[Force_Column_Count] = {"      N╬\\Ed╬r  ", "     M╬\\y,Ed╬r ", "     V╬\\z,Ed╬r ",
                                                       "     M╬\\z,Ed╬r ", "     V╬\\y,Ed╬r ", "     M╬\\x,Ed╬r "};
    std::fprintf(list, " Lk    ");
    for (int k = 0; k < Force_Column_Count; ++k) {
        if (used[static_cast<std::size_t>(k)]) {
            std::fprintf(list, "%s", Heads[k]);
        }
    }
    std::fprintf(list, "\n       ");
    for (int k = 0; k < Force_Column_Count; ++k) {
        if (used[static_cast<std::size_t>(k)]) {
            // Each unit cell is 11 characters wide like a value cell. The row starts with 7
            // characters and a case row with 5, so the first unit and the first value both end in
            // column 16.
            std::fprintf(list, "     %4s  ", Is_Moment(k) ? d.moment_table : d.force_table);
        }
    }
    std::fprintf(list, "\n");
    for (int i = 0; i < static_cast<int>(c.load_cases.size()); ++i) {
        // Zero cases are left out but still count: with case 2 empty the rows are numbered 1 and
        // 3, as in the input.
        if (Is_Weld_Load_Case_Nonzero(&c, i) == 0) {
            continue;
        }
        const WELD_LOAD_CASE& lc = c.load_cases[static_cast<std::size_t>(i)];
        std::fprintf(list, " %-4d", i + 1);
        for (int k = 0; k < Force_Column_Count; ++k) {
            if (used[static_cast<std::size_t>(k)]) {
                std::fprintf(list, " %10.2lf", Value_of(lc, k) * Factor_of(d, k));
            }
        }
        // The name comes last in the row because its length varies and would push the values out
        // of their columns.
        const std::string name = Trimmed_Name(lc.name);
        if (!name.empty()) {
            std::fprintf(list, "  %s", name.c_str());
        }
        std::fprintf(list, "\n");
    }
    std::fprintf(list, "#END_OF_TEXT\n");
}

// Writes each non-zero case as running text, with the same columns as the table would have. Here
// mode 3 drops the names of the cases.
void Write_List_Lines(const WELD_CONNECTION& c, const LOADS_DISPLAY& d,
                      const std::array<bool, Force_Column_Count>& used, std::FILE* list, int mode)
{
    constexpr double Tab_Interval_cm = 5.0;
    constexpr int Values_per_Line = 3;
    constexpr int Mode_without_Names = 3;
    Set_OLI_Tab_Interval(2, Tab_Interval_cm);
    for (int i = 0; i < static_cast<int>(c.load_cases.size()); ++i) {
        if (Is_Weld_Load_Case_Nonzero(&c, i) == 0) {
            continue;
        }
        const WELD_LOAD_CASE& lc = c.load_cases[static_cast<std::size_t>(i)];
        Write_OLI_Text(list, "%sLk %d", OLI_Line_Prefix, i + 1);
        const std::string name = Trimmed_Name(lc.name);
        if (mode != Mode_without_Names && !name.empty()) {
            // A name takes the rest of the first line, and the forces then start on a new one;
            // without a name they follow the case number directly.
            Write_OLI_Text(list, ": ╬t%s\n%s", Format_Grey_Text(name.c_str()), OLI_Line_Prefix);
        } else {
            Write_OLI_Text(list, ":");
        }
        Write_OLI_Text(list, " ╬t");
        int on_line = 0;
        for (int k = 0; k < Force_Column_Count; ++k) {
            if (!used[static_cast<std::size_t>(k)]) {
                continue;
            }
            // The line breaks before a fourth value and not after the third, so a case with
            // exactly three values leaves no empty line behind.
            if (on_line == Values_per_Line) {
                Write_OLI_Text(list, "\n%s ╬t", OLI_Line_Prefix);
                on_line = 0;
            }
            // The comma belongs to the value that follows it, so neither the start nor the end of
            // a line carries one.
            Write_OLI_Text(list, "%s%s = %.2lf %s", on_line == 0 ? "" : ", ", Column_Symbols[k],
                           Value_of(lc, k) * Factor_of(d, k), Is_Moment(k) ? d.moment_text : d.force_text);
            ++on_line;
        }
        Write_OLI_Text(list, "\n");
    }
}

} // namespace

// Chooses the columns once for all cases, then writes either lines or a table. The mode reaches
// only the lines; the table prints the names in any mode.
void Write_Weld_Load_Case_List(const WELD_CONNECTION* connection, std::FILE* list, int mode)
{
    constexpr int Max_Line_Cases = 4;
    // A single case without forces is treated like no case at all, and not even the heading
    // appears.
    if (connection == nullptr || list == nullptr || connection->load_case_count < 1 ||
        (connection->load_case_count == 1 && Is_Weld_Load_Case_Nonzero(connection, 0) == 0)) {
        return;
    }
    const WELD_CONNECTION& c = *connection;
    const LOADS_DISPLAY d = Display_of(c.loads_unit);
    const auto used = List_Columns(c, d);
    if (c.print_options.sketches != 0) {
        End_OLI_Paragraph(list);
        // The torsion symbol follows the printed columns: an M_x too small to be shown gives the
        // symbol without torsion.
        Write_Symbol_Beside(list, used[COLUMN_M_X], List_Symbol_Left_cm, List_Symbol_Height_cm);
    }
    Write_OLI_Text(list, "%s╬HSchnittgrößen╬r bezogen auf die Querschnittsachsen\n", OLI_Line_Prefix);
    // Up to four cases are written as lines, five or more as a table. The count includes zero
    // cases, so five entered cases with two in use still give a table, of two rows.
    if (c.load_case_count > Max_Line_Cases) {
        Write_List_Table(c, d, used, list);
    } else {
        Write_List_Lines(c, d, used, list, mode);
    }
}
