#pragma once
// The generic table writer of the list: one "#SHOWTABLE" block with aligned, formatted columns, group headers over
// several columns, optionally only the rows that hold extreme values, emphasised extreme cells, footnote markers
// with their list below the table, a sum line and free lines below.
//
// Cells are set on a character grid: every cell is padded to its column's width.

#include <cstdio>
#include <string>
#include <vector>

/// A value that prints as a word instead of a number.
inline constexpr double OLI_VALUE_INFINITE = 1e100; // " ∞ "
inline constexpr double OLI_VALUE_NEGATIVE_INFINITE = -1e100;
inline constexpr double OLI_VALUE_NOT_DETERMINED = 2e100; // "n.e."
inline constexpr double OLI_VALUE_AUTOMATIC = 3e100;      // "auto"
inline constexpr double OLI_VALUE_EMPTY = -2e100;         // blanks
inline constexpr double OLI_VALUE_NONE = -3e100;          // "---"

/// Column kinds besides a unit text.
inline constexpr const char* OLI_COLUMN_TEXT = "TXT";
inline constexpr const char* OLI_COLUMN_CHARACTER = "CHAR";
inline constexpr const char* OLI_COLUMN_BARS = "GEW";
inline constexpr const char* OLI_COLUMN_ROW_NUMBER = "ZZ";
/// A group header that joins the group of the column before.
inline constexpr const char* OLI_GROUP_JOIN = "=";

/// A reinforcement record of a "GEW" column: bars, bundle size and the index of the bar diameter.
struct OLI_BAR_RECORD
{
    int Count = 0;
    int Bundle = 1;
    int Diameter_Index = 0;
};

struct OLI_TABLE_COLUMN
{
    std::string Group_Header;
    std::string Header = "Nr";
    std::string Kind; // a kind above or the unit of numeric values
    int Width = 4;    // characters
    int Decimals = 0;
    /// Doubles (packed or Stride bytes apart), texts of Stride bytes, characters, or OLI_BAR_RECORDs.
    const void* Values = nullptr;
    int Stride = -1;
    double Factor = 1.0;   // applied to numeric values
    int Bold_Extremes = 0; // bold cells: 1 the largest, -1 the smallest, 2 both
    int Underline_Extremes = 0;
    int Mode = 0;                       // "ZZ": the first row number (at least 1)
    int Sum = 0;                        // a sum line below the table
    const int* Footnote_Rows = nullptr; // rows whose cell may carry a footnote marker (null: all)
    int Footnotes = 0;
    int Visible = 1;
};

/// Flags of OliTabelle.
enum OLI_TABLE_FLAGS : unsigned
{
    OLI_TABLE_NO_UNIT_LINE = 0x1,
    OLI_TABLE_NO_MOVES = 0x4,
    OLI_TABLE_OPTION_WORDS = 0x8,
    OLI_TABLE_EXTREME_ROWS_PLUS = 0x10, // extreme rows, the first and last row, local extremes and sign changes
    OLI_TABLE_EXTREME_WIDTH = 0x20,
    OLI_TABLE_BREAK_PAGES = 0x40,
    OLI_TABLE_NARROW_HEADERS = 0x80, // headers do not widen their columns
    OLI_TABLE_EXTREME_ROWS = 0x100,  // only the rows of the largest and smallest values
    OLI_TABLE_REVERSED = 0x200,
    OLI_TABLE_KEEP_TOGETHER = 0x400,
};

/// Emphasis selectors: n > 0 underlines the largest value of column n (from 1), -n the smallest; these select the
/// largest and the smallest over all numeric columns.
inline constexpr int OLI_EMPHASIS_ALL[] = {999, 9999, 999999, -999};

struct OLI_TABLE_OPTIONS
{
    unsigned Flags = 0;
    std::vector<int> Row_Mask;       // 1 printed
    std::vector<int> Rule_Mask;      // rows followed by a rule
    std::vector<int> Separator_Mask; // rows followed by a line with a rule at half height
    int Key_Column = -1;
    std::vector<std::string> Lines_Below;
};

/// Allocates count columns with their defaults; OliTabelle stops the program when asked for more columns.
void Init_OLI_Table_Columns(int count, std::vector<OLI_TABLE_COLUMN>& columns);
void Init_OLI_Table_Options(OLI_TABLE_OPTIONS& options, int rows);
/// From this row count on (default 100) a table may break across pages.
void Set_OLI_Table_Flag_Threshold(int rows);

/// Writes the table. Nothing without a file, columns or rows.
void OliTabelle(std::FILE* file, int columns, int rows, const std::vector<OLI_TABLE_COLUMN>& descriptions,
                const int* row_mask, const int* rule_mask, int emphasis, unsigned flags, const int caption_counts[3],
                const std::vector<std::string>& captions, int lines_below_count,
                const std::vector<std::string>& lines_below);
void Write_OLI_Table(std::FILE* file, int rows, int columns, const std::vector<OLI_TABLE_COLUMN>& descriptions,
                     const OLI_TABLE_OPTIONS* options);

/// A table of one line per record: name in bold, unit, values.
struct OLI_ROW_RECORD
{
    std::string Name;
    std::string Unit;
    bool Reinforcement = false;
    int Width = 8;
    int Decimals = 2;
    std::vector<double> Values;
};
void Write_OLI_Row_Table(std::FILE* file, int record_count, int values_per_record,
                         const std::vector<OLI_ROW_RECORD>& records);

/// True for a column of numbers.
bool Is_OLI_Numeric_Column(const OLI_TABLE_COLUMN& column);
/// The printed width of a header text: raised and lowered characters count 0.8.
int Measure_OLI_Text(const char* text);
/// The row of the largest (or smallest) value of a numeric column among the rows whose mask is not 0, skipping the
/// values that print as words; -1 when there is none.
int Find_Extreme_Table_Row(const OLI_TABLE_COLUMN& column, int rows, const int* mask, bool largest);

/// Table footnotes: a marker (at most 9 characters) with its text (at most 199), attached to cells of that value.
void Add_OLI_Table_Footnote(double value, const char* marker, const char* text);
int Get_OLI_Table_Footnote_Count();
void Clear_OLI_Table_Footnotes();

/// The cell text of one row of a column, unpadded.
std::string Format_OLI_Table_Cell(const OLI_TABLE_COLUMN& column, int row);
