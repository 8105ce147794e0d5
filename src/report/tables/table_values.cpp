// Values and cells of the table writer: reading a column's values, the words of special values, the cell texts,
// extreme rows, footnotes and the printed width of header texts.

#include "report/tables/table_values.h"

#include "base/text_format.h"
#include "host/print/list_directives.h"
#include "host/print/markup.h"
#include "report/text/list_symbols.h"

#include <array>
#include <cmath>
#include <cstring>

namespace {

/// Bar diameters of the reinforcing-steel data in m, by index.
constexpr std::array<double, 12> BAR_DIAMETERS_M = {0.006, 0.008, 0.01,  0.012, 0.014, 0.016,
                                                    0.02,  0.025, 0.028, 0.032, 0.018, 0.022};
constexpr double MM_PER_M = 1000.0;
constexpr double SPECIAL_LIMIT = 0.99e100; // values from here on print as words
constexpr double ZERO_AREA = 1e-8;         // an area per length this small prints as "-"
// Both limits count bytes and cut without notice when a footnote is registered.
constexpr std::size_t MARKER_LIMIT = 9;
constexpr std::size_t FOOTNOTE_TEXT_LIMIT = 199;
constexpr std::size_t NUMBER_TEXT_SIZE = 512;  // the largest finite value below the special ones has 100 digits
constexpr double SCRIPT_CHARACTER_SHARE = 0.2; // raised and lowered characters are narrower

// One list serves every table of the run until Clear_OLI_Table_Footnotes empties it. The table
// writer gets it by reference and keeps the Uses counts in it.
std::vector<OLI_TABLE_FOOTNOTE> Footnotes;

// Start of a row's entry: a positive Stride is the byte distance between rows, otherwise entries
// lie packed. With Stride 24 row 2 starts at byte 48, with packed doubles at byte 16. Neither a
// null Values nor the row is checked here.
const char* Raw_Bytes(const OLI_TABLE_COLUMN& column, int row, std::size_t packed_size)
{
    const std::size_t step = column.Stride > 0 ? std::size_t(column.Stride) : packed_size;
    return static_cast<const char*>(column.Values) + std::size_t(row) * step;
}

bool Same(const char* a, const char* b)
{
    return std::strcmp(a, b) == 0;
}

} // namespace

// The sign does not matter, so the negative infinity code counts as well. NaN fails the comparison
// and is treated as an ordinary number.
bool Is_OLI_Special_Value(double value)
{
    return std::fabs(value) >= SPECIAL_LIMIT;
}

// Numeric is what is left after the named kinds, because Kind otherwise holds the unit text, such
// as "cm". A column without Values is not numeric, so a true result also permits reading the
// values.
bool Is_OLI_Numeric_Column(const OLI_TABLE_COLUMN& column)
{
    const char* kind = column.Kind.c_str();
    return column.Values && !Same(kind, OLI_COLUMN_TEXT) && !Same(kind, OLI_COLUMN_CHARACTER) &&
           !Same(kind, OLI_COLUMN_BARS) && !Same(kind, OLI_COLUMN_ROW_NUMBER);
}

double Get_OLI_Table_Value(const OLI_TABLE_COLUMN& column, int row)
{
    double value = 0.0;
    // Copied instead of read through a cast pointer, since a stride may place the double at an
    // address not aligned for it.
    std::memcpy(&value, Raw_Bytes(column, row, sizeof(double)), sizeof value);
    // Scaling a code would break the exact comparisons in Format_OLI_Special_Value.
    return Is_OLI_Special_Value(value) ? value : value * column.Factor;
}

OLI_BAR_RECORD Get_OLI_Bar_Record(const OLI_TABLE_COLUMN& column, int row)
{
    OLI_BAR_RECORD bars;
    std::memcpy(&bars, Raw_Bytes(column, row, sizeof bars), sizeof bars);
    return bars;
}

// The codes are compared exactly. A value beyond the special limit that equals none of them gives
// an empty text.
std::string Format_OLI_Special_Value(double value)
{
    const report::SYMBOL_TEXT infinity(report::SYMBOL_INFINITY);
    if (value == OLI_VALUE_INFINITE) {
        return std::string(" ") + infinity.c_str() + " ";
    }
    if (value == OLI_VALUE_NEGATIVE_INFINITE) {
        return std::string("-") + infinity.c_str() + " ";
    }
    if (value == OLI_VALUE_NOT_DETERMINED) {
        return "n.e.";
    }
    if (value == OLI_VALUE_AUTOMATIC) {
        return "auto";
    }
    if (value == OLI_VALUE_EMPTY) {
        return "   ";
    }
    if (value == OLI_VALUE_NONE) {
        return "---";
    }
    return "";
}

// The width is a minimum, filled with blanks on the left, and 0 means no filling: 2.5 with width 0
// and 2 decimals gives "2.50".
std::string Format_OLI_Number(double value, int width, int decimals)
{
    char text[NUMBER_TEXT_SIZE];
    Format_Data_Text(text, sizeof text, "%*.*f", width, decimals, value);
    return text;
}

std::string Format_OLI_Table_Cell(const OLI_TABLE_COLUMN& column, int row)
{
    const char* kind = column.Kind.c_str();
    // Handled before the check of Values, because row numbers need no data. Mode is the first
    // number but at least 1: Mode 5 starts at "5", Mode 0 at "1".
    if (Same(kind, OLI_COLUMN_ROW_NUMBER)) {
        return std::to_string(std::max(column.Mode, 1) + row);
    }
    if (!column.Values) {
        return "";
    }
    if (Same(kind, OLI_COLUMN_TEXT)) {
        const char* text = Raw_Bytes(column, row, 1);
        // With a stride, the stride is also the field size, so a text that fills its field without
        // a terminator ends there instead of running into the next row.
        const std::size_t size = column.Stride > 0 ? std::size_t(column.Stride) : std::strlen(text) + 1;
        return std::string("  ") + std::string(text, strnlen(text, size));
    }
    if (Same(kind, OLI_COLUMN_CHARACTER)) {
        return std::string(1, *Raw_Bytes(column, row, 1));
    }
    if (Same(kind, OLI_COLUMN_BARS)) {
        return Format_OLI_Bars(Get_OLI_Bar_Record(column, row), false);
    }
    const double value = Get_OLI_Table_Value(column, row);
    if (Is_OLI_Special_Value(value)) {
        return Format_OLI_Special_Value(value);
    }
    // The comparison uses the value after the factor, so the limit holds in the printed unit: 5e-9
    // becomes "-", while 1e-8 is still written as a number.
    if (column.Kind.find("cm╬/2") != std::string::npos && std::fabs(value) < ZERO_AREA) {
        return "-";
    }
    return Format_OLI_Number(value, 0, column.Decimals);
}

// A negative count prints dashes and zero prints nothing. Otherwise count, sign and diameter
// follow in bold: count 4 with index 3 gives 4, the sign and 12. A bundle of 2 or more is
// appended.
std::string Format_OLI_Bars(const OLI_BAR_RECORD& bars, bool underlined)
{
    if (bars.Count < 0) {
        return "---  ";
    }
    if (bars.Count == 0) {
        return "";
    }
    const report::SYMBOL_TEXT diameter_sign(report::SYMBOL_DIAMETER);
    // The sign is tested before the cast, which would turn a negative index into a huge one. An
    // unknown index prints a diameter of 0.
    const bool known = bars.Diameter_Index >= 0 && std::size_t(bars.Diameter_Index) < BAR_DIAMETERS_M.size();
    const double diameter_mm = known ? BAR_DIAMETERS_M[std::size_t(bars.Diameter_Index)] * MM_PER_M : 0.0;
    const char* underline = underlined ? "╬u" : "";
    if (bars.Bundle >= 2) {
        return Format_Report_String(" ╬b%s%d %s %.0f %der Bnd.╬r", underline, bars.Count, diameter_sign.c_str(),
                                    diameter_mm, bars.Bundle);
    }
    return Format_Report_String(" ╬b%s%d %s %.0f╬r", underline, bars.Count, diameter_sign.c_str(), diameter_mm);
}

// Returns the row in the full table, or -1 if the column is not numeric or no row is left after
// the mask and the special values. Among equal values the first row wins, as the comparison is
// strict.
int Find_Extreme_Table_Row(const OLI_TABLE_COLUMN& column, int rows, const int* mask, bool largest)
{
    if (!Is_OLI_Numeric_Column(column)) {
        return -1;
    }
    int found = -1;
    double extreme = 0.0;
    for (int row = 0; row < rows; ++row) {
        if (mask && mask[row] == 0) {
            continue;
        }
        const double value = Get_OLI_Table_Value(column, row);
        if (Is_OLI_Special_Value(value)) {
            continue;
        }
        // The first usable value is taken unconditionally. Compared with the initial 0.0, a column
        // of negative values would have no largest row.
        if (found < 0 || (largest ? value > extreme : value < extreme)) {
            found = row;
            extreme = value;
        }
    }
    return found;
}

// The fraction is cut off: a printed length of 5 with two raised characters gives 5 - 0.4 = 4.6,
// hence 4.
int Measure_OLI_Text(const char* text)
{
    if (!text) {
        return 0;
    }
    const int printed = MT_String_Length(text);
    int script = 0; // characters written raised or lowered
    bool in_script = false;
    for (const char* c = text; *c; ++c) {
        // The test of c[1] keeps the skip from passing the terminator when the text ends in an
        // escape.
        if (static_cast<unsigned char>(*c) == print::MARKUP_ESCAPE && c[1]) {
            ++c;
            if (*c == '/' || *c == '\\') {
                in_script = true;
            } else if (*c == 'r') {
                in_script = false;
            }
            continue;
        }
        if (in_script) {
            ++script;
        }
    }
    return int(printed - SCRIPT_CHARACTER_SHARE * script);
}

// The first registration wins: a second one with the same marker or the same value is ignored.
// Markers are cut before they are compared, so long ones that share their first 9 bytes count as
// equal. The value must be the scaled one, because cells are matched after the factor.
void Add_OLI_Table_Footnote(double value, const char* marker, const char* text)
{
    const std::string stored_marker = std::string(marker ? marker : "").substr(0, MARKER_LIMIT);
    for (const OLI_TABLE_FOOTNOTE& footnote : Footnotes) {
        if (footnote.Marker == stored_marker || footnote.Value == value) {
            return;
        }
    }
    Footnotes.push_back({stored_marker, std::string(text ? text : "").substr(0, FOOTNOTE_TEXT_LIMIT), value, 0});
}

int Get_OLI_Table_Footnote_Count()
{
    return int(Footnotes.size());
}

void Clear_OLI_Table_Footnotes()
{
    Footnotes.clear();
}

std::vector<OLI_TABLE_FOOTNOTE>& OLI_Table_Footnotes()
{
    return Footnotes;
}
