/*
 * Moves the numeric tables and integers of an annex between text files and an NAD_EC1 block. Table
 * definitions come first, because they size the grids that values are later read into; values for
 * an undefined table are passed over. Loading then picks a file by user number, searches it for
 * the annex name and hands the open stream to the value reader. Saving writes the same markers
 * back, so the reader and the writer must change together. Values_Present decides whether a
 * table's numbers count, and writing, comparing and copying all go by it.
 */
#include "standards/annex/nad_ec1.h"

#include "exchange/line_readers.h"
#include "host/system/environment.h"
#include "host/system/host_path.h"
#include "standards/annex/nad_compare.h"
#include "standards/annex/nad_scan.h"
#include "standards/annex/nad_text_writer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Line buffers are declared two characters longer than their limit: here 200 characters, of which
// Read_Line passes 199 on as the bound.
constexpr int Definition_Line_Limit = 198;
constexpr int Entry_Line_Limit = 298;
constexpr int Word_Limit = 255;
/// "~TAB99" holds the table integers.
constexpr int Integers_Block = 99;
/// The data integers before the built-in values are read.
constexpr int Default_Data_Integer = 2;
/// The tables that an annex without, or with, the German rules leaves empty.
constexpr int Table_without_German_Rules = 8;
constexpr int Table_with_German_Rules = 9;
// German for "user-defined, editable"; it replaces the source's data name on copied tables.
constexpr const char* Copied_Data_Name = "benutzerdefiniert, editierbar";
constexpr const char* Builtin_Entry = "EC-Standardparameter";

/// Reads one line of at most `limit` characters; false at the end of the file.
bool Read_Line(std::FILE* stream, char* buffer, int limit)
{
    // feof turns true only after a read has met the end, so a stream standing exactly at the end
    // passes this test. The position comparison below catches that case: a read that moved nothing
    // counts as the end.
    if (std::feof(stream)) {
        return false;
    }
    const long before = std::ftell(stream);
    Read_Line_Bounded(stream, buffer, limit + 1);
    return std::ftell(stream) != before;
}

/// The table number behind a prefix ("#TAB3", "~TAB99"); 0 when there is none.
int Number_behind(const char* line, const char* prefix)
{
    const std::size_t length = std::strlen(prefix);
    if (std::strncmp(line, prefix, length) != 0) {
        return 0;
    }
    char* end = nullptr;
    const long n = std::strtol(line + length, &end, 10);
    // Text without digits leaves end at the start and gives 0, as do negative and oversized
    // numbers: "~TAB99" gives 99, "~TAB100" gives 0. Text after the digits is ignored.
    return end != line + length && n > 0 && n <= Integers_Block ? static_cast<int>(n) : 0;
}

// Stops at the first integer that cannot be read; those before it are already stored, so a caller
// that needs all or nothing reads into a local array.
bool Read_Ints(std::FILE* stream, int* values, int n)
{
    for (int i = 0; i < n; ++i) {
        if (Scan_NAD_Int(stream, &values[i]) != 1) {
            return false;
        }
    }
    return true;
}

/// One "#TAB" definition behind its line; false when it is incomplete or too large.
bool Read_Definition(std::FILE* stream, NAD_EC1_TABLE& table)
{
    // The order of reads is the file format: two title lines, four integers, four integers, then
    // columns, rows and a word. Fields are filled as they are read, so a failure leaves the
    // earlier ones set.
    char line[Definition_Line_Limit + 2] = {};
    if (!Read_Line(stream, line, Definition_Line_Limit)) {
        return false;
    }
    table.Title_1 = line;
    if (!Read_Line(stream, line, Definition_Line_Limit)) {
        return false;
    }
    table.Title_2 = line;
    if (!Read_Ints(stream, table.Layout_1, EC1_Layout_Size) || !Read_Ints(stream, table.Layout_2, EC1_Layout_Size)) {
        return false;
    }
    // The second line gives a position pair; keep it as width and height (a pair whose difference overflows is a
    // damaged definition).
    const long long width = static_cast<long long>(table.Layout_2[0]) - table.Layout_1[0];
    // The subtraction runs in long long because two int values can differ by more than an int
    // holds. With Layout_1 starting 10, 20 and Layout_2 starting 110, 70, the stored pair becomes
    // 100, 50.
    const long long height = static_cast<long long>(table.Layout_2[1]) - table.Layout_1[1];
    if (width < INT_MIN || width > INT_MAX || height < INT_MIN || height > INT_MAX) {
        return false;
    }
    table.Layout_2[0] = static_cast<int>(width);
    table.Layout_2[1] = static_cast<int>(height);
    char word[Word_Limit + 1] = {};
    if (!Read_Ints(stream, &table.Columns, 1) || !Read_Ints(stream, &table.Rows, 1) ||
        Scan_NAD_Word(stream, word, sizeof(word)) != 1) {
        return false;
    }
    table.Word = word;
    // The single limits are tested before the product, so the int multiplication cannot overflow:
    // it reaches at most 1000 x 1000. A table of 1000 x 100 just fits the 100000 values, 1000 x
    // 101 does not.
    if (table.Columns < 0 || table.Rows < 0 || table.Columns > EC1_Max_Columns || table.Rows > EC1_Max_Rows ||
        table.Columns * table.Rows > EC1_Max_Values) {
        return false;
    }
    table.Values.assign(static_cast<std::size_t>(table.Columns) * table.Rows, 0.0);
    // Leaves the stream at the start of a line, where the caller looks for the next "#TAB".
    Skip_Rest_of_Line(stream);
    return true;
}

// Marks the table as having no values. The numbers in the grid stay, but no longer count while
// Values_Present is 0.
void Drop_Values(NAD_EC1_TABLE& table)
{
    table.Data_Name.reset();
    table.Values_Present = 0;
}

void Read_Table_Values(std::FILE* stream, NAD_EC1_TABLE& table)
{
    char name[Entry_Line_Limit + 2] = {};
    Read_Line(stream, name, Entry_Line_Limit);
    table.Data_Name = name;
    // The grid size from the definition sets how many numbers are read, not the file. When fewer
    // can be read, the remaining cells keep their earlier contents and the table still counts as
    // present.
    for (double& value : table.Values) {
        if (Scan_NAD_Double(stream, &value) != 1) {
            break;
        }
    }
    table.Values_Present = 1;
    Skip_Rest_of_Line(stream);
}

void Read_Table_Integers(std::FILE* stream, NAD_EC1& block)
{
    int count = 0;
    int discarded = 0;
    if (Scan_NAD_Int(stream, &count) != 1 || Scan_NAD_Int(stream, &discarded) != 1) {
        return;
    }
    // A larger count is cut to the array size: of 14 integers ten are stored and the line skip
    // below drops the other four. A count of zero or less stores nothing.
    count = count > EC1_Table_Count ? EC1_Table_Count : count;
    for (int i = 0; i < count; ++i) {
        if (Scan_NAD_Int(stream, &block.Table_Integers[i]) != 1) {
            break;
        }
    }
    Skip_Rest_of_Line(stream);
}

// Any nonzero user number leads to the same user file; the number itself is not part of the path.
// An unset variable gives an empty path, which the callers test for.
std::string Values_Path(int user_number)
{
    const char* folder = NVOGetEnv(user_number != 0 ? "DRAM" : "DATA");
    if (folder == nullptr) {
        return {};
    }
    return Resolve_Host_Path(std::string(folder) + (user_number != 0 ? "\\KLIM-NADs.def" : "\\NAD\\KLIM-Tabs.val"));
}

} // namespace

int Read_NAD_EC1_Table_Definitions(NAD_EC1* block)
{
    const char* data = NVOGetEnv("DATA");
    if (block == nullptr || data == nullptr) {
        return 0;
    }
    std::FILE* stream = std::fopen(Resolve_Host_Path(std::string(data) + "\\NAD\\KLIM-Tabs.def").c_str(), "rb");
    if (stream == nullptr) {
        return 0;
    }
    // The old tables are dropped only once the file is open, so a failed open leaves the block
    // usable.
    Free_NAD_EC1_Tables(block);
    int count = 0;
    char line[Definition_Line_Limit + 2] = {};
    while (Read_Line(stream, line, Definition_Line_Limit)) {
        const int n = Number_behind(line, "#TAB");
        if (n < 1 || n > EC1_Table_Count) {
            // The body of a table with an unusable number is then read line by line and passed
            // over until the next "#TAB".
            continue;
        }
        NAD_EC1_TABLE table;
        const bool complete = Read_Definition(stream, table);
        if (!complete) {
            // The incomplete table keeps its titles, but no grid: the writer and the pages walk Columns x Rows
            // of its values, which were never sized.
            table.Columns = table.Rows = 0;
            table.Values.clear();
        }
        // The number in the file selects the slot, not the order: "#TAB3" fills index 2. A
        // repeated number replaces the earlier table, yet both are counted.
        block->Tables[n - 1] = std::move(table);
        if (!complete) {
            break;
        }
        ++count;
    }
    std::fclose(stream);
    return count;
}

// Needs the table definitions read beforehand, since only defined tables can receive values.
int Set_NAD_EC1_Defaults(NAD_EC1* block)
{
    if (block == nullptr) {
        return 0;
    }
    // Nothing of a previous annex survives: the tables keep their structure only.
    block->Kind = 0;
    for (int& value : block->Table_Integers) {
        value = 0;
    }
    for (std::optional<NAD_EC1_TABLE>& table : block->Tables) {
        if (table) {
            Drop_Values(*table);
            // Zeroing matters for entries with too few numbers: the cells not read are then 0
            // instead of a value from the previous annex.
            std::fill(table->Values.begin(), table->Values.end(), 0.0);
        }
    }
    block->Data_1 = Default_Data_Integer;
    block->Data_2 = Default_Data_Integer;
    // The result tells only whether the values file could be opened, not whether the entry was
    // found.
    return Load_NAD_EC1_Values(0, Builtin_Entry, block);
}

int Load_NAD_EC1_Values(int user_number, const char* annex_name, NAD_EC1* block)
{
    const std::string path = Values_Path(user_number);
    return path.empty() ? 0 : Read_NAD_EC1_Entry(path.c_str(), annex_name, block);
}

int Read_NAD_EC1_Entry(const char* path, const char* annex_name, NAD_EC1* block)
{
    if (path == nullptr || annex_name == nullptr || block == nullptr) {
        return 0;
    }
    std::FILE* stream = std::fopen(path, "rb");
    if (stream == nullptr) {
        return 0;
    }
    // Only the length of annex_name is compared, so a shorter name also matches longer ones:
    // "Deutsch" finds "Deutschland", and an empty name matches any entry.
    const std::size_t name_length = std::strlen(annex_name);
    char line[Entry_Line_Limit + 2] = {};
    while (Read_Line(stream, line, Entry_Line_Limit)) {
        if (std::strncmp(line, "#NAD", 4) != 0 || !Read_Line(stream, line, Entry_Line_Limit)) {
            continue;
        }
        // The kind must be readable before the values are tried; otherwise the block keeps its
        // values.
        if (std::strncmp(line, annex_name, name_length) == 0 && Scan_NAD_Int(stream, &block->Kind) == 1) {
            Read_NAD_EC1_Values(stream, block);
        }
    }
    std::fclose(stream);
    // Also reached when no entry matched, with the block unchanged.
    return 1;
}

void Read_NAD_EC1_Values(std::FILE* stream, NAD_EC1* block)
{
    if (stream == nullptr || block == nullptr) {
        return;
    }
    char line[Entry_Line_Limit + 2] = {};
    // Markers may come in any order, and lines without a known marker are skipped. This also
    // passes over the rows of tables the definitions lack.
    while (Read_Line(stream, line, Entry_Line_Limit)) {
        if (std::strncmp(line, "#NAD", 4) == 0) {
            return;
        }
        if (std::strncmp(line, "~DATA", 5) == 0) {
            int values[3] = {};
            // All three integers must be readable before either setting changes. The first is not
            // kept; the writer puts a constant 1 there.
            if (Read_Ints(stream, values, 3)) {
                block->Data_1 = values[1];
                block->Data_2 = values[2];
            }
            continue;
        }
        const int n = Number_behind(line, "~TAB");
        if (n == Integers_Block) {
            Read_Table_Integers(stream, *block);
        } else if (n >= 1 && n <= EC1_Table_Count && block->Tables[n - 1]) {
            Read_Table_Values(stream, *block->Tables[n - 1]);
        }
    }
}

// The returned pointer refers into the block and ends with the table, for instance when the tables
// are freed or the definitions read again. The kind is set even when null is returned, and the
// other of the two tables is left as it is.
NAD_EC1_TABLE* Apply_NAD_EC1_Rules_Flag(NAD_EC1* block, int rules_flag)
{
    if (block == nullptr) {
        return nullptr;
    }
    block->Kind = rules_flag != 0 ? EC1_KIND_GERMAN_RULES : EC1_KIND_PLAIN;
    const int n = rules_flag != 0 ? Table_with_German_Rules : Table_without_German_Rules;
    std::optional<NAD_EC1_TABLE>& table = block->Tables[n - 1];
    if (!table) {
        return nullptr;
    }
    Drop_Values(*table);
    return &*table;
}

int Write_NAD_EC1_Values(std::FILE* stream, const NAD_EC1* block)
{
    if (stream == nullptr || block == nullptr) {
        return 1;
    }
    // Write errors are not checked call by call; the result of End_NAD_Text at the end stands for
    // the whole text.
    NAD_TEXT_WRITER out = Begin_NAD_Text(stream);
    Put_NAD_Text(out, "~DATA\n%d %d %d\n\n", 1, block->Data_1, block->Data_2);
    for (int n = 1; n <= EC1_Table_Count; ++n) {
        const std::optional<NAD_EC1_TABLE>& table = block->Tables[n - 1];
        if (!table || table->Values_Present == 0) {
            continue;
        }
        Put_NAD_Text(out, "~TAB%d\n%s\n", n, table->Data_Name ? table->Data_Name->c_str() : "");
        for (int row = 0; row < table->Rows; ++row) {
            for (int column = 0; column < table->Columns; ++column) {
                // Values are stored row by row: in a table of 5 columns, row 1 and column 2 is
                // index 7. Three decimals are written, so 0.12345 returns as 0.123 when read. The
                // leading blank keeps numbers apart even when one is wider than six characters.
                Put_NAD_Text(out, " %6.3f", table->Values[column + static_cast<std::size_t>(row) * table->Columns]);
            }
            Put_NAD_Text(out, "\n");
        }
        Put_NAD_Text(out, "\n");
    }
    Put_NAD_Text(out, "~TAB99\n %d 0", EC1_Table_Count);
    for (int value : block->Table_Integers) {
        Put_NAD_Text(out, " %d", value);
    }
    Put_NAD_Text(out, "\n\n");
    return End_NAD_Text(out);
}

int Save_User_NAD_EC1_Values(int append, const char* annex_name, const NAD_EC1* block)
{
    const std::string path = Values_Path(1);
    if (path.empty() || annex_name == nullptr || block == nullptr) {
        return 0;
    }
    // Appending does not look for an entry of the same name, so an earlier one stays in the file;
    // "wb" discards all entries before writing.
    std::FILE* stream = std::fopen(path.c_str(), append != 0 ? "ab" : "wb");
    if (stream == nullptr) {
        return 0;
    }
    NAD_TEXT_WRITER out = Begin_NAD_Text(stream);
    Put_NAD_Text(out, "#NAD\n%s\n%d\n\n", annex_name, block->Kind);
    // The entry head is finished before the value part starts, because Write_NAD_EC1_Values begins
    // its own writer on the same stream.
    const bool ok = End_NAD_Text(out) == 0 && Write_NAD_EC1_Values(stream, block) == 0;
    // fclose stands first in the condition so that the stream is closed even after a failed write.
    // Its result counts too, since buffered text may reach the disk only here.
    return std::fclose(stream) == 0 && ok ? 1 : 0;
}

int Compare_NAD_EC1(const NAD_EC1* a, const NAD_EC1* b)
{
    if (a == nullptr || b == nullptr) {
        return 1;
    }
    for (int i = 0; i < EC1_Table_Count; ++i) {
        const std::optional<NAD_EC1_TABLE>& x = a->Tables[i];
        const std::optional<NAD_EC1_TABLE>& y = b->Tables[i];
        // A table defined in just one block is no difference, as there is nothing to compare it
        // with.
        if (!x || !y) {
            continue;
        }
        if ((x->Values_Present != 0) != (y->Values_Present != 0)) {
            return 1;
        }
        // The size test comes first so that the comparison, which runs over x's length, cannot
        // read past the end of y. Titles, layout and data names are not compared.
        if (x->Values_Present != 0 &&
            (x->Values.size() > y->Values.size() ||
             !Same_NAD_Values(x->Values.data(), y->Values.data(), static_cast<int>(x->Values.size())))) {
            return 1;
        }
    }
    for (int i = 0; i < EC1_Table_Count; ++i) {
        if (a->Table_Integers[i] != b->Table_Integers[i]) {
            return 1;
        }
    }
    return a->Data_1 != b->Data_1 || a->Data_2 != b->Data_2 ? 1 : 0;
}

void Copy_NAD_EC1(NAD_EC1* destination, const NAD_EC1* source)
{
    if (destination == nullptr || source == nullptr || destination == source) {
        return;
    }
    for (int i = 0; i < EC1_Table_Count; ++i) {
        std::optional<NAD_EC1_TABLE>& target = destination->Tables[i];
        const std::optional<NAD_EC1_TABLE>& from = source->Tables[i];
        // The destination keeps its own structure: titles, layout and grid size stay, and no table
        // is created for it.
        if (!target) {
            continue;
        }
        if (from && from->Values_Present != 0) {
            target->Data_Name = Copied_Data_Name;
            // The smaller grid sets the limit: 12 values copied into a grid of 20 leave the last 8
            // as they were.
            const std::size_t count = std::min(target->Values.size(), from->Values.size());
            std::copy(from->Values.begin(), from->Values.begin() + static_cast<std::ptrdiff_t>(count),
                      target->Values.begin());
            target->Values_Present = 1;
        } else {
            // Only the flag is cleared; the old name and numbers stay in the table but no longer
            // count.
            target->Values_Present = 0;
        }
    }
    std::copy(std::begin(source->Table_Integers), std::end(source->Table_Integers),
              std::begin(destination->Table_Integers));
    destination->Data_1 = source->Data_1;
    destination->Data_2 = source->Data_2;
}

// Table structure goes along with the values, so the definitions must be read again before values
// can be loaded. The kind and the integers stay.
void Free_NAD_EC1_Tables(NAD_EC1* block)
{
    if (block == nullptr) {
        return;
    }
    for (std::optional<NAD_EC1_TABLE>& table : block->Tables) {
        table.reset();
    }
}
