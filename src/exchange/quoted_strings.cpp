/*
 * Reads and writes texts enclosed by two marker bytes on a stdio stream: byte by byte when
 * reading, in one formatted write when writing. Both writers go through Write_Between. The two
 * readers keep loops of their own because they treat an overlong text differently: one stops at
 * its limit and leaves the surplus in the stream, the other reads on to the closing byte and drops
 * it. Nothing is kept between calls except the stream position.
 */
#include "exchange/quoted_strings.h"

#include <cctype>

namespace {

constexpr int Blank = ' ';
constexpr int Tab = '\t';
constexpr int Line_Feed = '\n';
constexpr int Carriage_Return = '\r';

/// The byte value of a delimiter argument.
int As_Byte(int character)
{
    // fgetc gives 0 to 255, so a delimiter passed as a negative char, such as -82 for 0xAE, must
    // become 174 before it can match.
    return static_cast<unsigned char>(character);
}

/// Writes the text between two bytes in one formatted write.
int Write_Between(std::FILE* stream, const char* text, int opening, int closing)
{
    if (stream == nullptr) {
        return 1;
    }
    const int written = std::fprintf(stream, "%c%s%c", As_Byte(opening), text != nullptr ? text : "", As_Byte(closing));
    // The count includes both delimiters: even an empty text gives 2, and only a failed write
    // gives no positive value.
    return written > 0 ? 0 : 1;
}

} // namespace

int Skip_White_Space(std::FILE* stream)
{
    while (true) {
        const int c = std::fgetc(stream);
        if (c == Blank || c == Tab || c == Line_Feed) {
            continue;
        }
        if (c == Carriage_Return) {
            // Part of a CRLF line end; a carriage return standing alone is a character.
            const int next = std::fgetc(stream);
            if (next == Line_Feed) {
                continue;
            }
            // One byte of pushback is all that the C library guarantees, so the look-ahead never
            // goes further than this.
            if (next != EOF) {
                std::ungetc(next, stream);
            }
        }
        return c;
    }
}

int Read_Quoted_String(std::FILE* stream, char* buffer)
{
    if (buffer == nullptr) {
        return 0;
    }
    buffer[0] = '\0';
    if (stream == nullptr || Skip_White_Space(stream) != Quote_Open) {
        return 0;
    }
    int length = 0;
    while (length < Quoted_String_Max_Length) {
        const int c = std::fgetc(stream);
        if (c == EOF || c == Quote_Close) {
            buffer[length] = '\0';
            return length;
        }
        buffer[length++] = static_cast<char>(c);
    }
    buffer[length] = '\0';
    // A text of exactly 99 characters still has its closing byte to take.
    const int c = std::fgetc(stream);
    if (c != EOF && c != Quote_Close) {
        std::ungetc(c, stream);
    }
    return length;
}

int Write_Quoted_String(std::FILE* stream, const char* text)
{
    return Write_Between(stream, text, Quote_Open, Quote_Close);
}

int Read_Delimited_String(std::FILE* stream, char* buffer, int size, int opening, int closing)
{
    if (stream == nullptr || buffer == nullptr || size < 1) {
        return -1;
    }
    buffer[0] = '\0';
    int c = std::fgetc(stream);
    // Unlike Skip_White_Space, this also passes over form feeds, vertical tabs and lone carriage
    // returns.
    while (c != EOF && std::isspace(c)) {
        c = std::fgetc(stream);
    }
    if (c == EOF || c != As_Byte(opening)) {
        return 0;
    }
    int length = 0;
    while (true) {
        c = std::fgetc(stream);
        if (c == EOF || c == As_Byte(closing)) {
            break;
        }
        // With size 4 the text "abcdef" is stored as "abc", and the stream still ends up behind
        // the closing byte.
        if (length < size - 1) {
            buffer[length++] = static_cast<char>(c);
        }
    }
    buffer[length] = '\0';
    return length;
}

int Write_Delimited_String(std::FILE* stream, const char* text, int opening, int closing)
{
    return Write_Between(stream, text, opening, closing);
}
