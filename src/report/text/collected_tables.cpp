/*
 * Gathers formatted cells in a fixed set of static tables and writes them later, once their number
 * and width are known. A Begin function empties a table and opens it, Collect_OLI_Table_Cell
 * appends cells and keeps the counts and the width up to date, and Write_OLI_Table_Cells prints
 * the slots and closes the table. The box functions work out a frame from those counts, draw it,
 * go back to its top and print the cells over it. All tables share one set of tab positions, so
 * write a column table before beginning another with different positions.
 */
#include "report/text/collected_tables.h"

#include "base/text_format.h"
#include "host/print/list_directives.h"
#include "report/pictures/picture_frame.h"
#include "report/pictures/picture_lines.h"
#include "report/text/line_forms.h"
#include "report/text/list_layout.h"
#include "report/text/paragraph_writer.h"
#include "report/text/tabbed_lines.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <string>
#include <vector>

namespace {

constexpr int CELL_TEXT_LIMIT = 300; // at most 299 characters
// Only this many leading characters are tested, so a text with 99 leading spaces counts as blank
// whatever follows them.
constexpr std::size_t BLANK_TEST_LENGTH = 99;
constexpr double HALF_LINE_CM = 0.19;
constexpr double FRAME_EXTRA_LINES = 0.8;
constexpr double FRAME_RESERVE_EXTRA_CM = 0.5;
constexpr double FRAME_TEXT_INDENT_CM = 0.3;

struct COLLECTED_TABLE
{
    int Kind = OLI_COLLECTION_LIST;
    bool Collecting = false;
    std::vector<std::string> Slots;
    // Counted and Blanks together equal the number of slots; adding and dropping cells must keep
    // this true, since the frame height is worked out from both.
    int Counted = 0;
    int Blanks = 0;
    // Grows with the widest cell so far and shrinks only when the table is begun again, not when
    // cells are dropped.
    int Width = 0; // characters
};

std::array<COLLECTED_TABLE, OLI_COLLECTED_TABLES> Tables;
double Shared_Positions[3] = {0.0, 50.0, -1.0};

// Null for an index outside the array; the callers treat that as a table without content.
COLLECTED_TABLE* Table(int t)
{
    return t >= 0 && t < OLI_COLLECTED_TABLES ? &Tables[std::size_t(t)] : nullptr;
}

// An empty text is blank too, because all_of holds for an empty range.
bool Is_Blank(const std::string& text)
{
    const std::size_t n = std::min(text.size(), BLANK_TEST_LENGTH);
    return std::all_of(text.begin(), text.begin() + long(n), [](char c) { return c == ' '; });
}

bool Continues(const std::string& slot)
{
    return !slot.empty() && slot[0] == '+';
}

// Assigning a fresh record discards the cells, counts and width of an earlier collection, even one
// that was not written.
void Begin(int t, int kind)
{
    COLLECTED_TABLE* table = Table(t);
    if (!table) {
        return;
    }
    *table = COLLECTED_TABLE{};
    table->Kind = kind;
    table->Collecting = true;
}

/// Widens the table for a counted cell: every cell of a list; in tab columns the cells behind the first position.
void Widen(COLLECTED_TABLE& table, const std::string& cell, int count_before)
{
    const int width = MT_String_Length(cell.c_str());
    switch (table.Kind) {
    case OLI_COLLECTION_TWO_COLUMNS:
        // Only the second cell of each pair counts: with one cell before it, a text 12 wide behind
        // position 50 makes the table 62 wide.
        if ((count_before + 1) % 2 == 0) {
            table.Width = std::max(table.Width, width + int(Shared_Positions[1]));
        }
        break;
    case OLI_COLLECTION_THREE_COLUMNS:
        if (count_before % 3 != 0) {
            table.Width = std::max(table.Width, width + int(Shared_Positions[2]));
        }
        break;
    default:
        table.Width = std::max(table.Width, width);
        break;
    }
}

void Write_List_Line(std::FILE* file, int line_form, std::size_t index, const std::string& slot)
{
    const bool plus = Continues(slot);
    const char* rest = plus ? slot.c_str() + 1 : slot.c_str();
    if (Is_Blank(slot)) {
        Print_OLI_Record(file, " \n");
        return;
    }
    // Each pair of forms has the same indent, so a continuation lines up with the text above it: 3
    // characters for bullets, 5 for alerts, 4 for numbers.
    switch (line_form) {
    case OLI_COLLECTED_BULLETS:
        Print_OLI_Record(file, plus ? "   %s\n" : " ╬/o╬r %s\n", rest);
        break;
    case OLI_COLLECTED_ALERTS:
        Print_OLI_Record(file, plus ? "     %s !\n" : " >>> %s !\n", rest);
        break;
    case OLI_COLLECTED_NUMBERED:
        if (plus) {
            Print_OLI_Record(file, "    %s\n", rest);
        } else {
            // The number is the slot index from 0, and blanks and continuations use up an index:
            // "a", "+b", "c" print as 0, an unnumbered line, and 2.
            Print_OLI_Record(file, " %2d %s\n", int(index), rest);
        }
        break;
    default:
        Print_OLI_Record(file, " %s\n", rest);
        break;
    }
}

void Write_Columns(std::FILE* file, const COLLECTED_TABLE& table)
{
    if (table.Kind == OLI_COLLECTION_TWO_COLUMNS) {
        Begin_OLI_Tabbed_Lines_2(Shared_Positions[0], Shared_Positions[1]);
    } else {
        Begin_OLI_Tabbed_Lines_3(Shared_Positions[0], Shared_Positions[1], Shared_Positions[2]);
    }
    for (const std::string& slot : table.Slots) {
        // A blank slot becomes half a line of space and is not passed on as a tab cell, so it does
        // not fill a column.
        if (Is_Blank(slot)) {
            Add_OLI_Vertical_Space(HALF_LINE_CM);
        } else {
            // The cell goes through "%s" because it is already formatted; a percent sign in it
            // must not be read as a format again.
            Write_OLI_Tabbed_Cell(file, "%s", slot.c_str());
        }
    }
    End_OLI_Tabbed_Lines(file);
}

void Write_List(std::FILE* file, const COLLECTED_TABLE& table, int line_form)
{
    // This form writes ordinary text lines without a table block and leaves blank slots out.
    if (line_form == OLI_COLLECTED_SINGLE_LINES) {
        for (const std::string& slot : table.Slots) {
            if (!Is_Blank(slot)) {
                Write_OLI_Text_Line(file, "%s", Continues(slot) ? slot.c_str() + 1 : slot.c_str());
            }
        }
        return;
    }
    Print_OLI_Record(file, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    for (std::size_t i = 0; i < table.Slots.size(); ++i) {
        Write_List_Line(file, line_form, i, table.Slots[i]);
    }
    Print_OLI_Record(file, "#END_OF_TEXT\n");
}

double Frame_Height(const COLLECTED_TABLE& table, bool single_lines)
{
    const double line = single_lines ? OLI_SMALL_LINE_HEIGHT : OLI_LINE_HEIGHT;
    // A double keeps the half row: 5 cells in two columns give 2.5 + 0.8 = 3.3 lines for the 3
    // rows printed, where integer division would give 2.8.
    const double n = table.Counted;
    switch (table.Kind) {
    case OLI_COLLECTION_TWO_COLUMNS:
        return (n / 2 + FRAME_EXTRA_LINES) * line + table.Blanks * HALF_LINE_CM;
    case OLI_COLLECTION_THREE_COLUMNS:
        return (n / 3 + FRAME_EXTRA_LINES) * line + table.Blanks * HALF_LINE_CM;
    default:
        return (n + FRAME_EXTRA_LINES) * line + table.Blanks * OLI_LINE_HEIGHT;
    }
}

} // namespace

void Begin_OLI_Table_Collection(int t)
{
    Begin(t, OLI_COLLECTION_LIST);
}

void Begin_OLI_Table_Collection_2(int t, double p1, double p2)
{
    Begin(t, OLI_COLLECTION_TWO_COLUMNS);
    Shared_Positions[0] = p1;
    Shared_Positions[1] = p2;
}

void Begin_OLI_Table_Collection_3(int t, double p1, double p2, double p3)
{
    Begin(t, OLI_COLLECTION_THREE_COLUMNS);
    Shared_Positions[0] = p1;
    Shared_Positions[1] = p2;
    Shared_Positions[2] = p3;
}

int Is_OLI_Table_Collecting(int t)
{
    const COLLECTED_TABLE* table = Table(t);
    return table && table->Collecting ? 1 : 0;
}

void Collect_OLI_Table_Cell(int t, const char* format, ...)
{
    COLLECTED_TABLE* table = Table(t);
    // A cell for a closed or full table is dropped without a message.
    if (!table || !table->Collecting || table->Slots.size() >= std::size_t(OLI_COLLECTED_SLOTS)) {
        return;
    }
    char text[CELL_TEXT_LIMIT];
    va_list arguments;
    va_start(arguments, format);
    Vformat_Report_Text(text, sizeof text, format, arguments);
    va_end(arguments);
    const std::string cell = text;
    table->Slots.push_back(cell);
    if (Is_Blank(cell)) {
        ++table->Blanks;
        return;
    }
    // Widen needs the count before this cell to find its column, so the increment has to follow.
    Widen(*table, cell, table->Counted);
    ++table->Counted;
}

const char* Get_OLI_Collected_Cell(int t, int i)
{
    const COLLECTED_TABLE* table = Table(t);
    if (!table || !table->Collecting || i < 0 || std::size_t(i) >= table->Slots.size()) {
        return "?????";
    }
    return table->Slots[std::size_t(i)].c_str();
}

// Blank cells are included, and the count remains after the table has been written.
int Get_OLI_Collected_Count(int t)
{
    const COLLECTED_TABLE* table = Table(t);
    return table ? int(table->Slots.size()) : 0;
}

void Drop_OLI_Collected_Cells(int t, int n)
{
    COLLECTED_TABLE* table = Table(t);
    if (!table) {
        return;
    }
    // Blanks at the end go without counting towards n. From "a", "b", blank, "c", blank, dropping
    // 2 removes everything but "a"; a blank directly before the last dropped cell would stay.
    for (int dropped = 0; dropped < n && !table->Slots.empty();) {
        if (Is_Blank(table->Slots.back())) {
            --table->Blanks;
        } else {
            --table->Counted;
            ++dropped;
        }
        table->Slots.pop_back();
    }
}

int Get_OLI_Collected_Width(int t)
{
    const COLLECTED_TABLE* table = Table(t);
    return table ? table->Width : 0;
}

// The line form matters only for a plain list. Without a file nothing is written, but the
// collection still ends.
void Write_OLI_Table_Cells(int t, int line_form, std::FILE* file)
{
    COLLECTED_TABLE* table = Table(t);
    if (!table) {
        return;
    }
    if (file && !table->Slots.empty()) {
        if (table->Kind == OLI_COLLECTION_LIST) {
            Write_List(file, *table, line_form);
        } else {
            Write_Columns(file, *table);
        }
    }
    // The slots, counts and width stay until the next Begin, but the kind falls back to a list, so
    // a second call would print the same cells as a list.
    table->Collecting = false;
    table->Kind = OLI_COLLECTION_LIST;
}

void Write_OLI_Collected_Box(std::FILE* file, int t, int line_form, double width)
{
    COLLECTED_TABLE* table = Table(t);
    if (!table || !file) {
        return;
    }
    const bool single_lines = line_form == OLI_COLLECTED_SINGLE_LINES;
    // The height must be taken before the cells are written, because writing resets the kind that
    // Frame_Height depends on.
    const double height = Frame_Height(*table, single_lines);
    if (width < 0.0) {
        width = table->Width * print::BODY_CHAR_WIDTH_CM;
    }
    OLI_reserveSpaceCM(file, float(height + FRAME_RESERVE_EXTRA_CM));
    // The position at the top of the frame is kept so that the text can start there again after
    // the picture; a negative slot means there is nothing to restore.
    const int slot = Store_OLI_Y_Position(file);
    Begin_OLI_Picture_Uniform(file, 0.0, 0.0, width, height, 1.0, 0.0, nullptr);
    Draw_OLI_Rectangle_Outline(0.0, 0.0, width, height);
    Print_OLI_Record(file, " -1\n");
    if (slot >= 0) {
        Restore_OLI_Y_Position(file, slot);
    }
    Move_OLI_Y_Position(file, HALF_LINE_CM);
    const double left = Get_OLI_Left_Margin();
    // The indent keeps the text off the frame line and is taken back after the cells, so later
    // text is not shifted.
    Set_OLI_Left_Margin(file, left + FRAME_TEXT_INDENT_CM);
    // Bullets, numbers and alerts are not passed on; inside a frame every form but single lines
    // prints plain.
    Write_OLI_Table_Cells(t, single_lines ? OLI_COLLECTED_SINGLE_LINES : OLI_COLLECTED_PLAIN, file);
    Set_OLI_Left_Margin(file, left);
}

void Write_OLI_Collected_Table(std::FILE* file, int t, double width)
{
    Write_OLI_Collected_Box(file, t, OLI_COLLECTED_PLAIN, width);
}

void Write_OLI_Collected_Lines(std::FILE* file, int t, double width)
{
    Write_OLI_Collected_Box(file, t, OLI_COLLECTED_SINGLE_LINES, width);
}
