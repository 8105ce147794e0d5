/*
 * Writes tables as #SHOWTABLE blocks into a print file. Each table is first built in memory: the
 * rows to print are chosen, their cells become texts with emphasis and footnote markers, and the
 * column widths follow from those texts. Only then do head, rows, sum line, footnotes and lines
 * below go out, in that order. Init_OLI_Table_Columns must come before OliTabelle, which ends the
 * program if more columns are asked for than were set up. Write_OLI_Table passes separators and
 * key column through file-level variables, and footnotes come from a list shared between tables.
 * Write_OLI_Row_Table takes a shorter path without these steps.
 */
#include "report/tables/table_writer.h"

#include "base/messages.h"
#include "base/rounding.h"
#include "host/print/list_directives.h"
#include "report/tables/table_values.h"
#include "report/text/line_forms.h"
#include "report/text/list_layout.h"
#include "report/text/list_symbols.h"
#include "report/text/paragraph_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int BREAKING_TABLE_FLAGS = 640;
constexpr int KEEPING_TABLE_FLAGS = 896;
constexpr double BEFORE_TABLE_MOVE_CM = 0.1;
constexpr double AFTER_TABLE_MOVE_CM = -0.4;
constexpr double FOOTNOTE_LINE_CM = 0.286;
constexpr double FOOTNOTE_MOVE_BEFORE_CM = -0.114;
constexpr double FOOTNOTE_MOVE_AFTER_CM = 0.228;
constexpr double LINES_BELOW_MOVE_CM = 0.19;
constexpr std::size_t HEADER_LINE_LIMIT = 399;

// Count of the latest Init_OLI_Table_Columns call. It is not tied to a particular vector, so it
// limits every later table until the next call.
int Allocated_Columns = 0;
// From this number of rows on, a table gets the breaking flags even without the option for it.
int Flag_Threshold = 100;

/// The masks of Write_OLI_Table, for the duration of one table.
const std::vector<int>* Separator_Mask = nullptr;
int Key_Column = -1;

// No mask means that every row takes part. A mask is indexed by the row of the full table, not by
// the printed position.
bool Masked_Out(const int* mask, int row)
{
    return mask && mask[row] == 0;
}

// The difference is rounded, not the two values. With 2 decimals, 1.004 and 1.006 differ by 0.002,
// which rounds to 0, so they count as equal although they print as 1.00 and 1.01.
bool Differs_at(double a, double b, int decimals)
{
    return Round_to_Decimals(std::fabs(a - b), decimals) != 0.0;
}

/// Rows of the largest and smallest value of every numeric column; with the wider rule also the first and last
/// row, local extremes, sign changes and changes within equal key values.
std::vector<bool> Marked_Rows(int rows, const std::vector<OLI_TABLE_COLUMN>& columns, const int* mask, bool wider)
{
    // Indexed by the row of the full table. Masked rows may get marked by the wider rule;
    // Printed_Rows drops them afterwards.
    std::vector<bool> marked(std::size_t(rows), false);
    for (const OLI_TABLE_COLUMN& column : columns) {
        for (bool largest : {true, false}) {
            const int row = Find_Extreme_Table_Row(column, rows, mask, largest);
            if (row >= 0) {
                marked[std::size_t(row)] = true;
            }
        }
    }
    if (!wider) {
        return marked;
    }
    // Needs at least one row, which OliTabelle ensures before it gets here.
    marked.front() = marked.back() = true;
    for (const OLI_TABLE_COLUMN& column : columns) {
        if (!Is_OLI_Numeric_Column(column)) {
            continue;
        }
        const int d = column.Decimals;
        // Only inner rows have two neighbours. The neighbours are those of the full table, whether
        // masked or not.
        for (int r = 1; r + 1 < rows; ++r) {
            const double a = Get_OLI_Table_Value(column, r - 1), b = Get_OLI_Table_Value(column, r),
                         c = Get_OLI_Table_Value(column, r + 1);
            if (Is_OLI_Special_Value(a) || Is_OLI_Special_Value(b) || Is_OLI_Special_Value(c)) {
                continue;
            }
            // A local extreme has steps of opposite sign on its two sides: for 1, 3, 2 the product
            // is 2 * -1 = -2. On a plateau such as 1, 3, 3, 2 one step is zero, so neither of the
            // equal rows is marked here.
            if (Differs_at(a, b, d) && Differs_at(b, c, d) && (b - a) * (c - b) < 0.0) {
                marked[std::size_t(r)] = true;
            }
        }
        for (int r = 1; r < rows; ++r) {
            const double a = Get_OLI_Table_Value(column, r - 1), b = Get_OLI_Table_Value(column, r);
            if (Is_OLI_Special_Value(a) || Is_OLI_Special_Value(b)) {
                continue;
            }
            // Both values must differ from zero at the printed decimals, so noise around zero,
            // such as -0.001 shown with 2 decimals, is no sign change.
            const bool sign_change = Differs_at(a, 0.0, d) && Differs_at(b, 0.0, d) && a * b < 0.0;
            bool key_change = false;
            // The index comes from the caller's options and -1 switches the rule off, hence the
            // range check before the column is used.
            if (Key_Column >= 0 && Key_Column < int(columns.size())) {
                const OLI_TABLE_COLUMN& key = columns[std::size_t(Key_Column)];
                // Marks a jump: the key stays the same from one row to the next while the value
                // changes. For the key column itself both conditions exclude each other.
                key_change = Is_OLI_Numeric_Column(key) &&
                             !Differs_at(Get_OLI_Table_Value(key, r - 1), Get_OLI_Table_Value(key, r), key.Decimals) &&
                             Differs_at(a, b, d);
            }
            if (sign_change || key_change) {
                // Both rows are kept, so the values before and after the change can be compared in
                // print.
                marked[std::size_t(r - 1)] = marked[std::size_t(r)] = true;
            }
        }
    }
    return marked;
}

std::vector<int> Printed_Rows(int rows, const std::vector<OLI_TABLE_COLUMN>& columns, const int* mask, unsigned flags)
{
    const bool only_marked = flags & (OLI_TABLE_EXTREME_ROWS | OLI_TABLE_EXTREME_ROWS_PLUS);
    std::vector<bool> marked;
    if (only_marked) {
        marked = Marked_Rows(rows, columns, mask, flags & OLI_TABLE_EXTREME_ROWS_PLUS);
    }
    std::vector<int> printed;
    for (int row = 0; row < rows; ++row) {
        // The marks are filled only when an extreme option is set. The test of only_marked
        // therefore has to come first, or an empty vector would be indexed.
        if (!Masked_Out(mask, row) && (!only_marked || marked[std::size_t(row)])) {
            printed.push_back(row);
        }
    }
    // Only the order of the row indices changes. Cells, masks and row numbers still refer to the
    // original rows.
    if (flags & OLI_TABLE_REVERSED) {
        std::reverse(printed.begin(), printed.end());
    }
    return printed;
}

/// Which cells are underlined: by the emphasis selector, the largest or smallest of one or of all numeric columns.
struct EMPHASIS
{
    std::vector<int> Largest_Row; // per column, -1 none
    std::vector<int> Smallest_Row;
};

// Column numbers in the selector count from 1, so that the sign can choose the extreme. Apart from
// the values in OLI_EMPHASIS_ALL, which select both extremes of all columns, with 3 columns 2
// means the largest of the second column, -2 its smallest, and -5 the smallest of every column.
EMPHASIS Emphasised_Cells(int emphasis, int rows, const std::vector<OLI_TABLE_COLUMN>& columns, const int* mask)
{
    const int n = int(columns.size());
    EMPHASIS e{std::vector<int>(std::size_t(n), -1), std::vector<int>(std::size_t(n), -1)};
    const bool all =
        std::find(std::begin(OLI_EMPHASIS_ALL), std::end(OLI_EMPHASIS_ALL), emphasis) != std::end(OLI_EMPHASIS_ALL);
    for (int c = 0; c < n; ++c) {
        const OLI_TABLE_COLUMN& column = columns[std::size_t(c)];
        if (all || emphasis == c + 1) {
            e.Largest_Row[std::size_t(c)] = Find_Extreme_Table_Row(column, rows, mask, true);
        }
        if (all || emphasis == -(c + 1) || emphasis < -n) {
            e.Smallest_Row[std::size_t(c)] = Find_Extreme_Table_Row(column, rows, mask, false);
        }
    }
    return e;
}

/// Whether the row holds a marked extreme of the column: 1 the largest, -1 the smallest, 2 both.
bool Is_Marked_Extreme(const OLI_TABLE_COLUMN& column, int mode, int rows, const int* mask, int row)
{
    // The column is searched again for each cell. Of several equal extremes only the first row
    // matches, and the -1 of a column without an extreme never equals a row.
    return ((mode == 1 || mode == 2) && Find_Extreme_Table_Row(column, rows, mask, true) == row) ||
           ((mode == -1 || mode == 2) && Find_Extreme_Table_Row(column, rows, mask, false) == row);
}

/// The cell as printed: emphasis, footnote marker.
std::string Printed_Cell(const OLI_TABLE_COLUMN& column, int c, int row, int rows, const int* mask,
                         const EMPHASIS& emphasis)
{
    std::string cell = Format_OLI_Table_Cell(column, row);
    // Special values get neither emphasis nor footnote marker. The kind is tested first, because
    // only numeric columns may be read as doubles.
    if (Is_OLI_Numeric_Column(column) && !Is_OLI_Special_Value(Get_OLI_Table_Value(column, row))) {
        const bool selected =
            emphasis.Largest_Row[std::size_t(c)] == row || emphasis.Smallest_Row[std::size_t(c)] == row;
        // Underlining takes precedence over bold.
        if (selected || Is_Marked_Extreme(column, column.Underline_Extremes, rows, mask, row)) {
            // The emphasis is closed with its own reset before a footnote marker is appended, so
            // the marker stays free of it.
            cell = "╬u" + cell + "╬r";
        } else if (Is_Marked_Extreme(column, column.Bold_Extremes, rows, mask, row)) {
            cell = "╬b" + cell + "╬r";
        }
        // Without Footnote_Rows all rows of the column qualify. Otherwise it is indexed by the
        // original row and needs an entry for each.
        if (column.Footnotes && (!column.Footnote_Rows || column.Footnote_Rows[row])) {
            const double value = Get_OLI_Table_Value(column, row);
            for (OLI_TABLE_FOOTNOTE& footnote : OLI_Table_Footnotes()) {
                // An exact comparison with the value after the factor: a footnote registered with
                // the unscaled or a rounded value finds no cell.
                if (footnote.Value == value) {
                    cell += "╬/" + footnote.Marker + "╬r";
                    // Write_Footnotes prints only footnotes with a count above zero, so this has
                    // to happen before it runs.
                    ++footnote.Uses;
                }
            }
        }
    } else if (column.Kind == OLI_COLUMN_BARS && column.Values &&
               (emphasis.Largest_Row[std::size_t(c)] == row || emphasis.Smallest_Row[std::size_t(c)] == row)) {
        cell = Format_OLI_Bars(Get_OLI_Bar_Record(column, row), true);
    }
    return cell;
}

/// A text padded to a width: left-aligned, right-aligned or centred.
std::string Aligned(const std::string& text, int width, int alignment)
{
    // The gap is taken from the printed length instead of the byte count, because cells carry
    // markup. A text longer than the width is left whole and gets no blanks.
    const int gap = std::max(0, width - MT_String_Length(text.c_str()));
    if (alignment < 0) {
        return text + std::string(std::size_t(gap), ' ');
    }
    if (alignment > 0) {
        return std::string(std::size_t(gap), ' ') + text;
    }
    // An odd gap puts the extra blank on the right: of 3 blanks, 1 goes before the text and 2
    // after it.
    return std::string(std::size_t(gap / 2), ' ') + text + std::string(std::size_t(gap - gap / 2), ' ');
}

/// Numbers stand right-aligned in their columns, texts left-aligned.
int Right_Aligned(const OLI_TABLE_COLUMN& column)
{
    return Is_OLI_Numeric_Column(column) || column.Kind == OLI_COLUMN_ROW_NUMBER ? 1 : -1;
}

/// A header text over its width: "-" before it aligns left, "+" right, else centred; "╬r" first.
std::string Header_Cell(const std::string& header, int width)
{
    // The sign is an instruction and is not printed: "-Name" over width 6 becomes "Name" and two
    // blanks. The leading reset keeps markup left open in one header from running into the next.
    if (!header.empty() && header[0] == '-') {
        return "╬r" + Aligned(header.substr(1), width, -1);
    }
    if (!header.empty() && header[0] == '+') {
        return "╬r" + Aligned(header.substr(1), width, 1);
    }
    return "╬r" + Aligned(header, width, 0);
}

// Visible and Widths run in parallel, and so do the cell lists given to Layout. A position v in
// them leads to the column through Visible[v].
struct TABLE_LAYOUT
{
    std::vector<int> Visible; // column indices
    std::vector<int> Widths;  // per visible column, characters without the separator blank
    bool Group_Line = false;
};

TABLE_LAYOUT Layout(const std::vector<OLI_TABLE_COLUMN>& columns, const std::vector<std::vector<std::string>>& cells,
                    unsigned flags)
{
    TABLE_LAYOUT layout;
    for (int c = 0; c < int(columns.size()); ++c) {
        if (columns[std::size_t(c)].Visible) {
            layout.Visible.push_back(c);
        }
    }
    for (std::size_t v = 0; v < layout.Visible.size(); ++v) {
        const OLI_TABLE_COLUMN& column = columns[std::size_t(layout.Visible[v])];
        // The configured width is a minimum; the longest cell can only raise it.
        int width = column.Width;
        for (const std::string& cell : cells[v]) {
            width = std::max(width, MT_String_Length(cell.c_str()));
        }
        // With narrow headers, column names and units have no say in the width and may be wider
        // than their column.
        if (!(flags & OLI_TABLE_NARROW_HEADERS)) {
            // The added 1 makes up for the fraction that Measure_OLI_Text cuts off. A unit counts
            // only if the unit line is printed.
            width = std::max({width, Measure_OLI_Text(column.Header.c_str()) + 1,
                              (flags & OLI_TABLE_NO_UNIT_LINE) ? 0 : Measure_OLI_Text(column.Kind.c_str()) + 1});
        }
        // Every registered footnote is considered, used in this table or not, so the width does
        // not depend on which values occur.
        for (const OLI_TABLE_FOOTNOTE& footnote : OLI_Table_Footnotes()) {
            if (column.Footnotes) {
                width = std::max(width, int(footnote.Marker.size()) + 1);
            }
        }
        layout.Widths.push_back(width);
        // A single group header is enough to give the whole table a group line.
        if (!column.Group_Header.empty()) {
            layout.Group_Line = true;
        }
    }
    // A group header wider than its columns widens them evenly.
    for (std::size_t v = 0; v < layout.Visible.size();) {
        // A group reaches from its first column over all following visible columns that hold
        // OLI_GROUP_JOIN. Hidden columns do not interrupt it.
        std::size_t end = v + 1;
        while (end < layout.Visible.size() &&
               columns[std::size_t(layout.Visible[end])].Group_Header == OLI_GROUP_JOIN) {
            ++end;
        }
        const std::string& group = columns[std::size_t(layout.Visible[v])].Group_Header;
        // Starts with the blanks between the columns of the group, which also carry the group
        // header: one blank for two columns.
        int span = int(end - v) - 1;
        for (std::size_t k = v; k < end; ++k) {
            span += layout.Widths[k];
        }
        // For columns of 6 and 7 the span is 1 + 13 = 14. A group header measuring 20 needs 21, so
        // 7 are missing: the first column gets 4 and the second 3, and both end up 10 wide.
        const int missing = Measure_OLI_Text(group.c_str()) + 1 - span;
        for (std::size_t k = v; missing > 0 && k < end; ++k) {
            layout.Widths[k] += missing / int(end - v) + (int(k - v) < missing % int(end - v) ? 1 : 0);
        }
        v = end;
    }
    return layout;
}

// The limit counts bytes including markup, so a line with much markup is cut at a shorter printed
// length.
std::string Cut_Header(std::string line)
{
    if (line.size() > HEADER_LINE_LIMIT) {
        line.resize(HEADER_LINE_LIMIT);
    }
    return line;
}

std::vector<std::string> Header_Lines(const std::vector<OLI_TABLE_COLUMN>& columns, const TABLE_LAYOUT& layout,
                                      unsigned flags)
{
    std::vector<std::string> lines;
    if (layout.Group_Line) {
        std::string line;
        // Joins the columns by the same rule as Layout, so that the span equals the one the widths
        // were adjusted to, with one blank per joined column.
        for (std::size_t v = 0; v < layout.Visible.size();) {
            std::size_t end = v + 1;
            int span = layout.Widths[v];
            while (end < layout.Visible.size() &&
                   columns[std::size_t(layout.Visible[end])].Group_Header == OLI_GROUP_JOIN) {
                span += 1 + layout.Widths[end];
                ++end;
            }
            line += (line.empty() ? "" : " ") + Header_Cell(columns[std::size_t(layout.Visible[v])].Group_Header, span);
            v = end;
        }
        lines.push_back(Cut_Header(line));
    }
    std::string names, units;
    for (std::size_t v = 0; v < layout.Visible.size(); ++v) {
        const OLI_TABLE_COLUMN& column = columns[std::size_t(layout.Visible[v])];
        const char* separator = v == 0 ? "" : " "; // " %s" writes the first blank of the line
        names += separator + Header_Cell(column.Header, layout.Widths[v]);
        // Only numeric columns have a unit in Kind. For the others it names the sort of content
        // and must not show up in the header, so their place stays blank.
        units += separator + Header_Cell(Is_OLI_Numeric_Column(column) ? column.Kind : "", layout.Widths[v]);
    }
    lines.push_back(Cut_Header(names));
    // The units are left out under the same flag by which Write_Block_Head announces no unit line.
    // The two have to agree.
    if (!(flags & OLI_TABLE_NO_UNIT_LINE)) {
        lines.push_back(Cut_Header(units));
    }
    return lines;
}

// Adds up the printed rows only, so rows hidden by a mask or by an extreme option do not count.
// The first visible column carries the sum sign in place of a total.
std::string Sum_Line(const std::vector<OLI_TABLE_COLUMN>& columns, const TABLE_LAYOUT& layout,
                     const std::vector<int>& printed)
{
    const report::SYMBOL_TEXT sum_sign(report::SYMBOL_SIGMA_CAPITAL);
    std::string line;
    for (std::size_t v = 0; v < layout.Visible.size(); ++v) {
        const OLI_TABLE_COLUMN& column = columns[std::size_t(layout.Visible[v])];
        std::string cell;
        if (v == 0) {
            cell = sum_sign.c_str();
        } else if (column.Sum && Is_OLI_Numeric_Column(column)) {
            double sum = 0.0;
            bool not_determined = false;
            for (int row : printed) {
                const double value = Get_OLI_Table_Value(column, row);
                // One undetermined value makes the total undetermined. Other special values are
                // passed over: 2, an empty value and 3 add up to 5.
                not_determined = not_determined || value == OLI_VALUE_NOT_DETERMINED;
                if (!Is_OLI_Special_Value(value)) {
                    sum += value;
                }
            }
            cell = not_determined ? "n.e." : Format_OLI_Number(sum, 0, column.Decimals);
        }
        // Every cell brings its own leading blank, including the first, so the finished line is
        // written without another one.
        line += " " + Aligned(cell, layout.Widths[v], Right_Aligned(column));
    }
    return line;
}

void Write_Footnotes(std::FILE* file)
{
    int used = 0;
    for (const OLI_TABLE_FOOTNOTE& footnote : OLI_Table_Footnotes()) {
        // Counts footnotes with at least one use, not the uses themselves, since each prints one
        // line.
        used += footnote.Uses > 0;
    }
    // Without a used footnote the print position and the margins stay untouched.
    if (used == 0) {
        return;
    }
    // Remembered before the lines are written and set again at the end, so that text after the
    // footnotes finds the margins it had before.
    const double left = Get_OLI_Left_Margin(), right = Get_OLI_Right_Margin();
    // Space for the whole group is reserved before its first line: 3 footnotes ask for 3 * 0.286 =
    // 0.858 cm.
    OLI_reserveSpaceCM(file, float(used * FOOTNOTE_LINE_CM));
    OLI_setYPositionCM(file, print::YPOS_MOVE, float(FOOTNOTE_MOVE_BEFORE_CM));
    for (OLI_TABLE_FOOTNOTE& footnote : OLI_Table_Footnotes()) {
        if (footnote.Uses > 0) {
            Write_OLI_Text_Line(file, "╬/%s╬r %s", footnote.Marker.c_str(), footnote.Text.c_str());
            // Reset for the next table; otherwise that table would print footnotes it does not
            // use.
            footnote.Uses = 0;
        }
    }
    OLI_setYPositionCM(file, print::YPOS_MOVE, float(FOOTNOTE_MOVE_AFTER_CM));
    Set_OLI_Margins(file, left, right);
}

void Write_Lines_Below(std::FILE* file, const std::vector<std::string>& lines, int count)
{
    // A count above the number of lines is reduced, and zero or a negative one writes nothing.
    const int n = std::min(count, int(lines.size()));
    if (n <= 0) {
        return;
    }
    OLI_reserveSpaceCM(file, float(n * OLI_SMALL_LINE_HEIGHT));
    OLI_setYPositionCM(file, print::YPOS_MOVE, float(-LINES_BELOW_MOVE_CM));
    for (int i = 0; i < n; ++i) {
        // Passed as an argument and not as the format, so a percent sign in a line is printed as
        // it stands.
        Write_OLI_Text_Line(file, "%s", lines[std::size_t(i)].c_str());
    }
    // Takes back the move made before the lines, so the two cancel out.
    OLI_setYPositionCM(file, print::YPOS_MOVE, float(LINES_BELOW_MOVE_CM));
}

// Adds to the record being written and does not end the line; the callers write the line end.
void Write_Rule(std::FILE* file, double from, double to)
{
    Print_OLI_Record(file, " ╬{╬L 0 -1 -1 %f %f }", from, to);
}

/// One table being written: its columns, the rows printed and their cells.
struct TABLE
{
    std::vector<OLI_TABLE_COLUMN> Columns;
    int Rows = 0;
    // Both masks belong to the caller and are only borrowed while the table is written. If given,
    // they need an entry for every row of the table, not just for the printed ones.
    const int* Row_Mask = nullptr;
    const int* Rule_Mask = nullptr;
    std::vector<int> Printed;
    std::vector<std::vector<std::string>> Cells; // per visible column, per printed row
    TABLE_LAYOUT Layout;
    std::vector<std::string> Header;
};

// The order is fixed by what each step needs: cells need the rows and the emphasis, widths need
// the cells, and header lines need the widths. Hidden columns get no cells, but their extremes can
// still decide which rows are printed.
void Prepare_Cells(TABLE& table, int emphasis, unsigned flags)
{
    table.Printed = Printed_Rows(table.Rows, table.Columns, table.Row_Mask, flags);
    const EMPHASIS emphasised = Emphasised_Cells(emphasis, table.Rows, table.Columns, table.Row_Mask);
    for (int c = 0; c < int(table.Columns.size()); ++c) {
        if (!table.Columns[std::size_t(c)].Visible) {
            continue;
        }
        std::vector<std::string> column_cells;
        for (int row : table.Printed) {
            // Building a cell also counts its footnote uses, so a cell is to be built only for a
            // row that is really printed.
            column_cells.push_back(
                Printed_Cell(table.Columns[std::size_t(c)], c, row, table.Rows, table.Row_Mask, emphasised));
        }
        table.Cells.push_back(std::move(column_cells));
    }
    // A copy, because the additional texts below may only influence the widths. The cells
    // themselves must keep one entry per printed row.
    std::vector<std::vector<std::string>> sized = table.Cells;
    if (flags & OLI_TABLE_EXTREME_WIDTH) { // the extremes of all rows also fit, printed or not
        // Counts visible columns only, as the cell lists do.
        std::size_t v = 0;
        for (const OLI_TABLE_COLUMN& column : table.Columns) {
            if (!column.Visible) {
                continue;
            }
            for (bool largest : {true, false}) {
                const int row = Find_Extreme_Table_Row(column, table.Rows, table.Row_Mask, largest);
                if (row >= 0) {
                    // Uses the plain cell text, since Printed_Cell would count footnotes for rows
                    // that may not be printed.
                    sized[v].push_back(Format_OLI_Table_Cell(column, row));
                }
            }
            ++v;
        }
    }
    table.Layout = Layout(table.Columns, sized, flags);
    table.Header = Header_Lines(table.Columns, table.Layout, flags);
}

/// The block head: captions, the column line, the column end positions and the header lines.
void Write_Block_Head(std::FILE* file, const TABLE& table, unsigned flags, const int caption_counts[3],
                      const std::vector<std::string>& captions)
{
    // Missing caption counts are taken as zeros, so the head always starts with three numbers.
    const int counts[3] = {caption_counts ? caption_counts[0] : 0, caption_counts ? caption_counts[1] : 0,
                           caption_counts ? caption_counts[2] : 0};
    Print_OLI_Record(file, "#SHOWTABLE\n %d %d %d\n", counts[0], counts[1], counts[2]);
    for (int i = 0; i < counts[0] + counts[1] + counts[2] && i < int(captions.size()); ++i) {
        Print_OLI_Record(file, " %s\n", captions[std::size_t(i)].c_str());
    }
    // These numbers announce the header lines that follow, so they must match what Header_Lines
    // built: names, perhaps units, and a group line if there is one.
    const int head_lines = table.Layout.Group_Line ? 2 : 1;
    const int unit_line = (flags & OLI_TABLE_NO_UNIT_LINE) ? 0 : 1;
    Print_OLI_Record(file, " %d %d -1 -1 %d", head_lines, unit_line, int(table.Layout.Visible.size()));
    if (flags & OLI_TABLE_OPTION_WORDS) {
        Print_OLI_Record(file, " 0 0 0 0 0 0 0 %d", 2);
    }
    Print_OLI_Record(file, "\n");
    int end = 0;
    for (int width : table.Layout.Widths) {
        // End positions add up, with one blank before each column: widths 5 and 8 end at 6 and 15.
        // Write_Rows puts the same blank before every cell.
        end += 1 + width;
        Print_OLI_Record(file, " %f", double(end));
    }
    Print_OLI_Record(file, "\n");
    for (const std::string& line : table.Header) {
        Print_OLI_Record(file, " %s\n", line.c_str());
    }
}

/// The rows with their rules, and the sum line.
void Write_Rows(std::FILE* file, const TABLE& table)
{
    const TABLE_LAYOUT& layout = table.Layout;
    for (std::size_t p = 0; p < table.Printed.size(); ++p) {
        // The cells are found by the printed position p, the masks by the original row. The two
        // differ as soon as rows are left out or reversed.
        const int row = table.Printed[p];
        for (std::size_t v = 0; v < layout.Visible.size(); ++v) {
            const int alignment = Right_Aligned(table.Columns[std::size_t(layout.Visible[v])]);
            Print_OLI_Record(file, " %s", Aligned(table.Cells[v][p], layout.Widths[v], alignment).c_str());
        }
        // This mask may be shorter than the table; rows beyond its end have no separator. The
        // current record is closed first, so the separator stands in a record of its own.
        if (Separator_Mask && std::size_t(row) < Separator_Mask->size() && (*Separator_Mask)[std::size_t(row)]) {
            Print_OLI_Record(file, "\n");
            Write_Rule(file, 0.5, 0.5);
        }
        // No rule follows the last printed row, whatever the mask says.
        if (table.Rule_Mask && table.Rule_Mask[row] && p + 1 < table.Printed.size()) {
            Write_Rule(file, 1.0, 1.0);
        }
        Print_OLI_Record(file, "\n");
    }
    // A sum request in any column brings the line, even if that column is hidden.
    if (std::any_of(table.Columns.begin(), table.Columns.end(), [](const OLI_TABLE_COLUMN& c) { return c.Sum != 0; })) {
        Print_OLI_Record(file, "%s", Sum_Line(table.Columns, layout, table.Printed).c_str());
        Write_Rule(file, 0.0, 0.0);
        Print_OLI_Record(file, "\n");
    }
}

} // namespace

// Replaces whatever the vector held by default columns. A negative count is treated as 0, and
// OliTabelle then accepts no columns.
void Init_OLI_Table_Columns(int count, std::vector<OLI_TABLE_COLUMN>& columns)
{
    columns.assign(std::size_t(std::max(count, 0)), OLI_TABLE_COLUMN{});
    Allocated_Columns = std::max(count, 0);
}

// Discards all previous settings and lets every row print. The mask is sized for this number of
// rows, so a table with more rows needs a new call.
void Init_OLI_Table_Options(OLI_TABLE_OPTIONS& options, int rows)
{
    options = OLI_TABLE_OPTIONS{};
    options.Row_Mask.assign(std::size_t(std::max(rows, 0)), 1);
}

void Set_OLI_Table_Flag_Threshold(int rows)
{
    Flag_Threshold = rows;
}

void OliTabelle(std::FILE* file, int columns, int rows, const std::vector<OLI_TABLE_COLUMN>& descriptions,
                const int* row_mask, const int* rule_mask, int emphasis, unsigned flags, const int caption_counts[3],
                const std::vector<std::string>& captions, int lines_below_count,
                const std::vector<std::string>& lines_below)
{
    // An empty table leaves no trace in the file. Later steps rely on at least one row and one
    // column.
    if (!file || columns < 1 || rows < 1) {
        return;
    }
    // Checks both the announced count and the real size of the vector before the first columns are
    // copied. A failure ends the whole program and does not return to the caller.
    if (columns > Allocated_Columns || columns > int(descriptions.size())) {
        Report_Message("Fehler in Funktion 'OliTabelle': zu wenig Spalten allociert! -> Programmabbruch");
        std::exit(0);
    }
    TABLE table;
    // Only the first columns take part, even if more are described. The values behind them are not
    // copied and must stay valid during the call.
    table.Columns.assign(descriptions.begin(), descriptions.begin() + columns);
    table.Rows = rows;
    table.Row_Mask = row_mask;
    table.Rule_Mask = rule_mask;
    // Keeping together wins over breaking and over the row threshold. A table below the threshold
    // with neither option leaves the current flags as they are: with a threshold of 100, 99 rows
    // change nothing and 100 rows set the breaking flags.
    if (flags & OLI_TABLE_KEEP_TOGETHER) {
        OLI_setFlags(file, KEEPING_TABLE_FLAGS);
    } else if ((flags & OLI_TABLE_BREAK_PAGES) || rows >= Flag_Threshold) {
        OLI_setFlags(file, BREAKING_TABLE_FLAGS);
    }
    // Has to run before any part of the block is written, because the head already states widths
    // that depend on all cells.
    Prepare_Cells(table, emphasis, flags);
    if (!(flags & OLI_TABLE_NO_MOVES)) {
        OLI_setYPositionCM(file, print::YPOS_MOVE, float(BEFORE_TABLE_MOVE_CM));
    }
    Write_Block_Head(file, table, flags, caption_counts, captions);
    Write_Rows(file, table);
    Print_OLI_Record(file, "#END_OF_TEXT\n");
    if (!(flags & OLI_TABLE_NO_MOVES)) {
        OLI_setYPositionCM(file, print::YPOS_MOVE, float(AFTER_TABLE_MOVE_CM));
    }
    // Relies on the uses counted while the cells were prepared, and follows the end of the block
    // because footnotes are ordinary text lines.
    Write_Footnotes(file);
    Write_Lines_Below(file, lines_below, lines_below_count);
    if (flags & OLI_TABLE_BREAK_PAGES) {
        OLI_setFlags(file, KEEPING_TABLE_FLAGS);
    }
}

// Without options, defaults apply that print every row.
void Write_OLI_Table(std::FILE* file, int rows, int columns, const std::vector<OLI_TABLE_COLUMN>& descriptions,
                     const OLI_TABLE_OPTIONS* options)
{
    OLI_TABLE_OPTIONS defaults;
    Init_OLI_Table_Options(defaults, rows);
    const OLI_TABLE_OPTIONS& o = options ? *options : defaults;
    // Set only for the call below, which has no parameters for these two.
    Separator_Mask = &o.Separator_Mask;
    Key_Column = o.Key_Column;
    // A mask with too few entries is ignored as a whole: with 10 rows and a mask of 8 entries all
    // 10 rows print. This way no row is looked up past its end.
    const int* row_mask = int(o.Row_Mask.size()) >= rows ? o.Row_Mask.data() : nullptr;
    const int* rule_mask = int(o.Rule_Mask.size()) >= rows ? o.Rule_Mask.data() : nullptr;
    const int no_captions[3] = {0, 0, 0};
    OliTabelle(file, columns, rows, descriptions, row_mask, rule_mask, 0, o.Flags, no_captions, {},
               int(o.Lines_Below.size()), o.Lines_Below);
    // Reset so that a later direct call of OliTabelle does not inherit them, and because the
    // pointer may refer to the local defaults, which end here.
    Separator_Mask = nullptr;
    Key_Column = -1;
}

void Write_OLI_Row_Table(std::FILE* file, int record_count, int values_per_record,
                         const std::vector<OLI_ROW_RECORD>& records)
{
    // Zero values per record are allowed and give a table of names and units only.
    if (!file || record_count < 1 || values_per_record < 0) {
        return;
    }
    const int n = std::min(record_count, int(records.size()));
    std::vector<std::string> names, units;
    int name_width = 0, unit_width = 0, value_width = 0;
    for (int i = 0; i < n; ++i) {
        const OLI_ROW_RECORD& r = records[std::size_t(i)];
        // For reinforcement the underline is opened again after the reset that ends the bold name,
        // so it runs on through the unit, whose own reset closes it.
        names.push_back(r.Reinforcement ? "╬u╬b" + r.Name + "╬r╬u" : "╬b" + r.Name + "╬r");
        units.push_back(r.Unit + "╬r");
        name_width = std::max(name_width, MT_String_Length(names.back().c_str()));
        unit_width = std::max(unit_width, MT_String_Length(units.back().c_str()));
        // All value columns share the largest Width of the records. The value texts are not
        // measured, so a longer one pushes the rest of its row to the right.
        value_width = std::max(value_width, r.Width);
    }
    Print_OLI_Record(file, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 %d\n", values_per_record + 1);
    // Name and unit together form the first column, hence one column more than there are values.
    // With 10 and 4 characters it ends at 1 + 10 + 1 + 4 = 16, and a value column of 8 then ends
    // at 25.
    int end = 1 + name_width + 1 + unit_width;
    Print_OLI_Record(file, " %f", double(end));
    for (int v = 0; v < values_per_record; ++v) {
        end += 1 + value_width;
        Print_OLI_Record(file, " %f", double(end));
    }
    Print_OLI_Record(file, "\n");
    for (int i = 0; i < n; ++i) {
        const OLI_ROW_RECORD& r = records[std::size_t(i)];
        Print_OLI_Record(file, " %s %s", Aligned(names[std::size_t(i)], name_width, -1).c_str(),
                         Aligned(units[std::size_t(i)], unit_width, -1).c_str());
        for (int v = 0; v < values_per_record; ++v) {
            // A record with fewer values than announced is filled up with empty ones, so every row
            // has the same number of cells.
            const double value = std::size_t(v) < r.Values.size() ? r.Values[std::size_t(v)] : OLI_VALUE_EMPTY;
            const std::string cell =
                Is_OLI_Special_Value(value) ? Format_OLI_Special_Value(value) : Format_OLI_Number(value, 0, r.Decimals);
            Print_OLI_Record(file, " %s", Aligned(cell, value_width, 1).c_str());
        }
        // Every record gets a rule, the last one included, unlike the rows in Write_Rows.
        Write_Rule(file, 1.0, 1.0);
        Print_OLI_Record(file, "\n");
    }
    Print_OLI_Record(file, "#END_OF_TEXT\n");
    OLI_setYPositionCM(file, print::YPOS_MOVE, float(AFTER_TABLE_MOVE_CM));
}
