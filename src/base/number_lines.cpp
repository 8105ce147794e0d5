/*
 * Reads numbers from text streams in two ways. The line readers take one whole line into a fixed
 * buffer and parse it there, sharing one template that differs only in its parse function, so a
 * bad value never affects the next line. The scan functions read straight from the stream across
 * line ends and report how many values they got. Both fill the places they could not read with 0.
 */
#include "base/number_lines.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

/// Reads one line and keeps its first Number_Line_Limit characters; false at the end of the file.
bool Read_Limited_Line(std::FILE* stream, std::array<char, Number_Line_Limit + 1>& line)
{
    line[0] = '\0';
    std::size_t length = 0;
    int c = std::fgetc(stream);
    // Only an end of file before the first character counts as the end. An empty line is a line,
    // and so is a last line without a line end.
    if (c == EOF) {
        return false;
    }
    for (; c != EOF && c != '\n'; c = std::fgetc(stream)) {
        // Characters beyond the limit are still consumed, so the next call starts on the next
        // line.
        if (length < Number_Line_Limit) {
            line[length++] = static_cast<char>(c);
        }
    }
    line[length] = '\0';
    return true;
}

const char* Skip_Space(const char* p)
{
    // isspace is undefined for negative values, which a plain char above 127 can have; hence the
    // cast.
    while (*p != '\0' && std::isspace(static_cast<unsigned char>(*p))) {
        ++p;
    }
    return p;
}

const char* Skip_Token(const char* p)
{
    while (*p != '\0' && !std::isspace(static_cast<unsigned char>(*p))) {
        ++p;
    }
    return p;
}

/// Parses one double at p; the end of the number, or null when none starts there.
const char* Parse_Double(const char* p, double& value)
{
    char* end = nullptr;
    value = std::strtod(p, &end);
    return end != p ? end : nullptr;
}

/// Parses one integer at p with the base taken from its form ("%i"); null when none starts there or it does not fit.
const char* Parse_Int(const char* p, int& value)
{
    char* end = nullptr;
    // strtoll sets errno only on failure, so an old ERANGE would otherwise reject a good number.
    errno = 0;
    const long long parsed = std::strtoll(p, &end, 0);
    if (end == p || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) {
        return nullptr;
    }
    value = static_cast<int>(parsed);
    return end;
}

template <typename T, typename PARSE>
int Read_Number_Line(std::FILE* stream, T* values, int n, PARSE parse)
{
    // Zeroed before anything can fail, so every early end leaves 0 in the places not read. With
    // null values a line is still consumed.
    for (int i = 0; values != nullptr && i < n; ++i) {
        values[i] = 0;
    }
    std::array<char, Number_Line_Limit + 1> line;
    if (stream == nullptr || !Read_Limited_Line(stream, line)) {
        return 0;
    }
    const char* p = line.data();
    for (int i = 0; values != nullptr && i < n; ++i) {
        p = Skip_Space(p);
        T value = 0;
        const char* end = parse(p, value);
        // The line "3 x 5" with n = 3 gives 3, 0, 0, and the result is still 1.
        if (end == nullptr) {
            break;
        }
        values[i] = value;
        p = Skip_Token(end);
    }
    return 1;
}

} // namespace

int Read_Double_Line(std::FILE* stream, double* values, int n)
{
    return Read_Number_Line(stream, values, n, Parse_Double);
}

int Read_Int_Line(std::FILE* stream, int* values, int n)
{
    return Read_Number_Line(stream, values, n, Parse_Int);
}

int Scan_Doubles(std::FILE* stream, double* values, int n)
{
    if (stream == nullptr || values == nullptr || n < 1) {
        return 0;
    }
    int count = 0;
    // Text that is not a number stays in the stream, apart from any part fscanf has already
    // consumed.
    while (count < n && std::fscanf(stream, " %lf", &values[count]) == 1) {
        ++count;
    }
    for (int i = count; i < n; ++i) {
        values[i] = 0;
    }
    return count;
}

int Scan_Ints(std::FILE* stream, int* values, int n)
{
    if (stream == nullptr || values == nullptr || n < 1) {
        return 0;
    }
    int count = 0;
    // Read wider than int so that the range can be tested before the cast: 3000000000 is consumed,
    // not stored, and ends the scan.
    long long value = 0;
    while (count < n && std::fscanf(stream, " %lli", &value) == 1 && value >= INT_MIN && value <= INT_MAX) {
        values[count++] = static_cast<int>(value);
    }
    for (int i = count; i < n; ++i) {
        values[i] = 0;
    }
    return count;
}
