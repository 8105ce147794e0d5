#include "standards/annex/nad_scan.h"

#include "exchange/line_readers.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

/// Skips white space; false at the end of the file.
bool Skip_Space(std::FILE* stream)
{
    int c = std::fgetc(stream);
    while (c != EOF && std::isspace(c)) {
        c = std::fgetc(stream);
    }
    if (c == EOF) {
        return false;
    }
    std::ungetc(c, stream);
    return true;
}

/// Characters that may belong to a number token as "%lf" reads it (decimal forms only).
bool Is_Number_Char(int c)
{
    return std::isdigit(c) || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
}

/// Reads a number token after white space; a number that ends the file without a line end is read as well; `origin`
/// receives the offset where the scan began (before the white space) and `start` that of the token.
bool Read_Number_Token(std::FILE* stream, std::array<char, Scan_Token_Limit + 1>& token, long& origin, long& start)
{
    if (stream == nullptr) {
        return false;
    }
    origin = std::ftell(stream);
    if (!Skip_Space(stream)) {
        return false;
    }
    start = std::ftell(stream);
    int length = 0;
    int c = std::fgetc(stream);
    while (c != EOF && Is_Number_Char(c) && length < Scan_Token_Limit) {
        token[length++] = static_cast<char>(c);
        c = std::fgetc(stream);
    }
    token[length] = '\0';
    if (c != EOF) {
        std::ungetc(c, stream);
    }
    return length > 0;
}

/// Where the last refused number token began (the end of the file when there was none).
long Refused_Offset = -1;

/// Puts the stream at an offset.
void Seek_to(std::FILE* stream, long offset)
{
    if (stream != nullptr && offset >= 0) {
        std::clearerr(stream);
        std::fseek(stream, offset, SEEK_SET);
    }
}

/// One number token read and converted by parse(token, value) into the value and the count of characters it took
/// (0: not a number of that kind). The stream then stands behind the characters taken; where it was when the token
/// is no such number. 1 read, else 0.
template <typename VALUE, typename PARSE>
int Scan_Number(std::FILE* stream, VALUE* value, PARSE parse)
{
    std::array<char, Scan_Token_Limit + 1> token{};
    long origin = -1;
    long start = -1;
    VALUE parsed{};
    if (!Read_Number_Token(stream, token, origin, start)) {
        Refused_Offset = start >= 0 ? start : (stream != nullptr ? std::ftell(stream) : -1);
        Seek_to(stream, origin);
        return 0;
    }
    const long taken = parse(token.data(), parsed);
    if (taken == 0) {
        Refused_Offset = start;
        Seek_to(stream, origin);
        return 0;
    }
    Seek_to(stream, start + taken);
    if (value != nullptr) {
        *value = parsed;
    }
    return 1;
}

} // namespace

int Scan_NAD_Int(std::FILE* stream, int* value)
{
    return Scan_Number(stream, value, [](const char* token, int& parsed) -> long {
        char* end = nullptr;
        errno = 0;
        const long long number = std::strtoll(token, &end, 10);
        // The whole token must be the integer: "0.1" in an integer field would read as 0 and leave ".1" to shift
        // every later value of the block.
        if (end == token || *end != '\0' || errno == ERANGE || number < INT_MIN || number > INT_MAX) {
            return 0;
        }
        parsed = static_cast<int>(number);
        return end - token;
    });
}

int Scan_NAD_Double(std::FILE* stream, double* value)
{
    return Scan_Number(stream, value, [](const char* token, double& parsed) -> long {
        char* end = nullptr;
        const double number = std::strtod(token, &end);
        if (end == token || *end != '\0' || !std::isfinite(number)) {
            return 0;
        }
        parsed = number;
        return end - token;
    });
}

long Last_Refused_Number_Offset()
{
    return Refused_Offset;
}

int Scan_NAD_Doubles(std::FILE* stream, double* const* values, int n)
{
    int count = 0;
    while (count < n && Scan_NAD_Double(stream, values[count]) == 1) {
        ++count;
    }
    return count;
}

int Peek_Next_Character(std::FILE* stream)
{
    if (stream == nullptr) {
        return EOF;
    }
    const long start = std::ftell(stream);
    const int next = Skip_Space(stream) ? std::fgetc(stream) : EOF;
    std::clearerr(stream);
    std::fseek(stream, start, SEEK_SET);
    return next;
}

int Scan_NAD_Word(std::FILE* stream, char* buffer, int size)
{
    if (stream == nullptr || buffer == nullptr || size < 1) {
        return 0;
    }
    buffer[0] = '\0';
    if (!Skip_Space(stream)) {
        return 0;
    }
    int length = 0;
    int c = std::fgetc(stream);
    while (c != EOF && !std::isspace(c)) {
        if (length < size - 1) {
            buffer[length++] = static_cast<char>(c);
        }
        c = std::fgetc(stream);
    }
    if (c != EOF) {
        std::ungetc(c, stream);
    }
    buffer[length] = '\0';
    return 1;
}

int Find_Line_in_NAD_Block(std::FILE* stream, const char* key, const char* stop, int* out)
{
    if (stream == nullptr || key == nullptr) {
        return 0;
    }
    const long begin = std::ftell(stream);
    const std::size_t key_length = std::strlen(key);
    const std::size_t stop_length = stop != nullptr ? std::strlen(stop) : 0;
    std::array<char, Block_Line_Limit + 1> line{};
    while (true) {
        const long line_start = std::ftell(stream);
        if (std::feof(stream) || Read_Line_Bounded(stream, line.data(), static_cast<int>(line.size())) < 1) {
            break;
        }
        if (std::strncmp(line.data(), key, key_length) == 0) {
            if (out != nullptr) {
                // The number right behind the key, read from the line itself.
                char* end = nullptr;
                errno = 0;
                const long parsed = std::strtol(line.data() + key_length, &end, 10);
                if (end != line.data() + key_length && errno == 0 && parsed >= INT_MIN && parsed <= INT_MAX) {
                    *out = static_cast<int>(parsed);
                }
            }
            return 1;
        }
        if (stop_length > 0 && std::strncmp(line.data(), stop, stop_length) == 0) {
            std::fseek(stream, begin, SEEK_SET);
            return 2;
        }
        if (std::ftell(stream) == line_start) {
            break; // nothing was read: the end of the file
        }
    }
    std::clearerr(stream);
    std::fseek(stream, begin, SEEK_SET);
    return 0;
}
