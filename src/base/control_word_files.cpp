/*
 * Reads and writes groups of number rows in control-word text files. The group reader takes a
 * stream line by line, skips to the wanted letter and hands data lines to the token parser, which
 * fills the caller's array. One GROUP_READER carries the position and the report from line to
 * line, and an early end sets its finished flag and the reason together. The file-sheet import and
 * the column reader are wrappers that supply a stream or a temporary array, and the writer emits
 * the same text form.
 */
#include "base/control_word_files.h"

#include "base/counted_memory.h"
#include "base/file_sheet.h"
#include "host/sheets/message_box.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr char Control_Mark = '#';
constexpr const char* Token_Separators = " ;\t";

/// The outcome of reading one line.
enum LINE_READ : int
{
    LINE_READ_END,      ///< end of the file
    LINE_READ_OK,       ///< a line without its line end
    LINE_READ_TOO_LONG, ///< longer than the limit; skipped up to its end
};

// Only an end of file before the first character gives LINE_READ_END, so a last line without a
// line end is still delivered.
LINE_READ Read_Line(std::FILE* stream, std::string& line, std::size_t limit)
{
    line.clear();
    int c = std::fgetc(stream);
    if (c == EOF) {
        return LINE_READ_END;
    }
    bool too_long = false;
    for (; c != EOF && c != '\n'; c = std::fgetc(stream)) {
        // One character above the limit is stored so that a line with a CR LF end may use the full
        // limit: 255 characters and '\r' make 256, and 255 remain once the '\r' is dropped.
        // Further characters are read but not stored, which leaves the stream at the next line.
        if (line.size() < limit + 1) {
            line += static_cast<char>(c);
        }
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    too_long = line.size() > limit;
    return too_long ? LINE_READ_TOO_LONG : LINE_READ_OK;
}

/// Where a group reading stands.
struct GROUP_READER
{
    double* values;
    int n;
    int stride;
    int capacity;
    char* labels;
    int label_length;
    CONTROL_WORD_REPORT& report;
    // row and in_row address the next number, values[row * stride + in_row]. They outlive the
    // line, which is what lets a row continue on the next one.
    int row = 0;    // complete rows
    int in_row = 0; // numbers of the current row
    int line = 0;   // lines read, the current one included
    bool finished = false;
};

/// Reads a token as a number, a comma taken as the decimal point, in single precision. A token with anything behind
/// its number ("3x", "1,5,2") is no number, nor is one that is not finite in single precision ("nan", "inf", 1e39):
/// no force or length can be one.
bool Read_Token_Number(std::string token, double& value)
{
    for (char& c : token) {
        if (c == ',') {
            c = '.';
        }
    }
    char* end = nullptr;
    const float number = std::strtof(token.c_str(), &end);
    if (end == token.c_str() || *end != '\0' || !std::isfinite(number)) {
        return false;
    }
    // Widening keeps the single-precision rounding: "0,1" arrives as about 0.10000000149.
    value = number;
    return true;
}

// Must run before the row is counted, since reader.row is still the index of the row being
// labelled. A row with nothing behind its last number gets an empty label.
void Store_Label(GROUP_READER& reader, const std::string& line, std::size_t from)
{
    const std::size_t start = line.find_first_not_of(" ;", from);
    const std::string label = start == std::string::npos ? std::string() : line.substr(start);
    char* destination = reader.labels + static_cast<std::size_t>(reader.row) * reader.label_length;
    std::snprintf(destination, static_cast<std::size_t>(reader.label_length), "%s", label.c_str());
}

void Finish(GROUP_READER& reader, CONTROL_WORD_END end)
{
    reader.finished = true;
    reader.report.End = end;
    reader.report.Line = reader.line;
}

/// A row is complete: store its label, move on, and finish when the next row would not fit.
void Complete_Row(GROUP_READER& reader, const std::string& line, std::size_t behind_number)
{
    if (reader.labels != nullptr && reader.label_length > 0) {
        Store_Label(reader, line, behind_number);
    }
    reader.report.Row_Lines.push_back(reader.line);
    ++reader.row;
    reader.in_row = 0;
    // The next row needs n places, not a whole stride: with n 6, stride 8 and capacity 14, row 1
    // still fits because 8 + 6 = 14. The test comes right after a row, so a file that fills the
    // room exactly also ends as CONTROL_WORD_FULL.
    if (static_cast<long>(reader.row) * reader.stride + reader.n > reader.capacity) {
        Finish(reader, CONTROL_WORD_FULL);
    }
}

/// Parses the tokens of one data line into the rows.
void Parse_Data_Line(GROUP_READER& reader, const std::string& line)
{
    std::size_t at = line.find_first_not_of(Token_Separators);
    while (!reader.finished && at != std::string::npos) {
        // The last token has no separator behind it; the npos of the search is then clamped to the
        // line's length.
        const std::size_t end = std::min(line.find_first_of(Token_Separators, at), line.size());
        double value = 0;
        if (!Read_Token_Number(line.substr(at, end - at), value)) {
            Finish(reader, CONTROL_WORD_NOT_A_NUMBER);
            reader.report.Token = line.substr(at, end - at);
            return;
        }
        // In range without a test here: the entry check guarantees room for the first row, and
        // Complete_Row ends the reading before a row that would not fit.
        reader.values[static_cast<std::size_t>(reader.row) * reader.stride + reader.in_row] = value;
        if (++reader.in_row == reader.n) {
            Complete_Row(reader, line, end);
            if (reader.labels != nullptr) {
                return;
            }
        }
        at = line.find_first_not_of(Token_Separators, end);
    }
}

} // namespace

int Read_Control_Word_Group(std::FILE* stream, double* values, int n, int stride, int capacity, char* labels,
                            int label_length, char letter, int* rows, CONTROL_WORD_REPORT* report)
{
    CONTROL_WORD_REPORT unused;
    CONTROL_WORD_REPORT& told = report != nullptr ? *report : unused;
    // Reset before the arguments are checked, so a reused report holds nothing of an earlier
    // reading even when this call is refused.
    told = CONTROL_WORD_REPORT{};
    if (stream == nullptr || values == nullptr || rows == nullptr || n < 1 || n > Control_Word_Row_Limit) {
        return 0;
    }
    if (n > capacity || stride < n) {
        *rows = 0;
        return 0;
    }
    GROUP_READER reader{values, n, stride, capacity, labels, label_length, told};
    char current = '\0';
    bool in_any_group = false;
    bool delivered = false;
    std::string line;
    while (!reader.finished) {
        // Remembered for each line because a control line is recognised only after it has been
        // consumed; the stream must therefore be seekable.
        const long line_start = std::ftell(stream);
        const LINE_READ read = Read_Line(stream, line, Control_Word_Line_Limit);
        if (read == LINE_READ_END) {
            break;
        }
        ++reader.line;
        // Tested before the group is looked at, so an overlong line ends the reading in other
        // groups and in comments too.
        if (read == LINE_READ_TOO_LONG) {
            Finish(reader, CONTROL_WORD_LONG_LINE);
            break;
        }
        if (!line.empty() && line[0] == Control_Mark) {
            // Before any line of the group has been seen, a control line merely switches the
            // group, so "#S" directly followed by another "#S" reads on.
            if (delivered) {
                std::fseek(stream, line_start, SEEK_SET);
                break;
            }
            current = line.size() > 1 ? line[1] : '\0';
            // Tells lines before the first control line from those behind a bare "#", which also
            // leaves current at '\0'. Rows left over after a full reading are skipped by the next
            // call for the same reason.
            in_any_group = true;
            continue;
        }
        if (!in_any_group || current != letter) {
            continue;
        }
        // An empty line counts as well: "#S", an empty line and then "#T" end the reading for S
        // with 0 rows.
        delivered = true;
        Parse_Data_Line(reader, line);
    }
    if (reader.report.End == CONTROL_WORD_COMPLETE) {
        reader.report.Unfinished_Row = reader.in_row;
    }
    *rows = reader.row;
    return reader.row > 0 ? 1 : 0;
}

int Import_Control_Word_File(double* values, int* rows, int n, int stride, int max_rows, char* labels, int label_length,
                             char letter, CONTROL_WORD_REPORT* report)
{
    std::FILE* stream = Open_File_by_Sheet(File_Sheet_Read);
    if (stream == nullptr) {
        // Neither rows nor the report is touched here, so a caller that must tell this 1 from a
        // successful reading has to preset *rows.
        return 1;
    }
    const long capacity = static_cast<long>(n) * max_rows;
    const int result = capacity > 0 && capacity <= INT32_MAX
                           ? Read_Control_Word_Group(stream, values, n, stride, static_cast<int>(capacity), labels,
                                                     label_length, letter, rows, report)
                           : 0;
    std::fclose(stream);
    return result;
}

int Read_Control_Word_Columns(std::FILE* stream, double* first, double* second, double* third, int n, int* rows,
                              int max_rows, char letter)
{
    double* columns[] = {first, second, third};
    if (n < 1 || n > 3 || max_rows < 1 || rows == nullptr) {
        return 0;
    }
    for (int k = 0; k < n; ++k) {
        if (columns[k] == nullptr) {
            return 0;
        }
    }
    const int capacity = n * max_rows;
    auto* values = static_cast<double*>(Alloc_Counted(static_cast<std::size_t>(capacity) * sizeof(double)));
    const int result = Read_Control_Word_Group(stream, values, n, n, capacity, nullptr, 0, letter, rows);
    // result is tested first because a null stream makes the reader return without setting *rows.
    // Row r lies at r * n: with n 2, the second value of row 3 is values[7].
    for (int r = 0; result != 0 && r < *rows; ++r) {
        for (int k = 0; k < n; ++k) {
            columns[k][r] = values[r * n + k];
        }
    }
    Free_Counted(values);
    return result;
}

int Write_Control_Word_Group(std::FILE* stream, const double* first, const double* second, const double* third, int n,
                             int rows, const char* label)
{
    const double* columns[] = {first, second, third};
    if (stream == nullptr || n < 1 || n > 3) {
        return 0;
    }
    for (int k = 0; k < n; ++k) {
        // Null columns are accepted when there are no rows; the control line and the closing empty
        // line are then still written.
        if (columns[k] == nullptr && rows > 0) {
            return 0;
        }
    }
    bool written = std::fprintf(stream, "#%s\n", label != nullptr ? label : "") >= 0;
    for (int r = 0; written && r < rows; ++r) {
        for (int k = 0; written && k < n; ++k) {
            written = std::fprintf(stream, " %f", columns[k][r]) >= 0;
        }
        written = written && std::fputs("\n", stream) >= 0;
    }
    written = written && std::fputs("\n", stream) >= 0;
    return written ? 1 : 0;
}

const char* Read_Trimmed_Line(std::FILE* stream, int max_length)
{
    // Each call overwrites this text, so a caller that needs it longer must copy it before the
    // next call.
    static std::array<char, Control_Word_Line_Limit + 1> text;
    text[0] = '\0';
    if (stream == nullptr || max_length < 1) {
        return text.data();
    }
    const std::size_t limit = std::min<std::size_t>(static_cast<std::size_t>(max_length), Control_Word_Line_Limit);
    std::string line;
    if (Read_Line(stream, line, limit) == LINE_READ_END) {
        return text.data();
    }
    // An overlong line comes back with one character above the limit. Cutting precedes trimming,
    // so blanks that end up last through the cut are removed too.
    line.resize(std::min(line.size(), limit));
    while (!line.empty() && line.back() == ' ') {
        line.pop_back();
    }
    std::snprintf(text.data(), text.size(), "%s", line.c_str());
    return text.data();
}

void Show_Reading_Unavailable()
{
    PrintMessage("%s", "Lesen z.Zt. nicht möglich");
}
