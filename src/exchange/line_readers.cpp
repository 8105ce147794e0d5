/*
 * Reads text lines from a C stream one character at a time, so a line may be far longer than the
 * buffer that receives it. The search and the bounded reader each take only the characters they
 * need and leave the remainder to Skip_Rest_of_Line. Once they have read, the stream therefore
 * stands just past a line feed or at end of file, ready for the next line.
 */
#include "exchange/line_readers.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr int Line_Feed = '\n';
constexpr int Carriage_Return = '\r';

} // namespace

int Skip_Rest_of_Line(std::FILE* stream)
{
    int c = std::fgetc(stream);
    while (c != EOF && c != Line_Feed) {
        c = std::fgetc(stream);
    }
    return c;
}

int Find_Line_Starting_with(std::FILE* stream, const char* text, int rewind)
{
    if (stream == nullptr || text == nullptr || text[0] == '\0') {
        return 0;
    }
    const std::size_t compared = std::min(std::strlen(text), static_cast<std::size_t>(Line_Compare_Max_Length));
    if (rewind != 0) {
        std::rewind(stream);
    }
    std::array<char, Line_Compare_Max_Length> start{};
    while (true) {
        std::size_t length = 0;
        int c = 0;
        while (length < compared && (c = std::fgetc(stream)) != EOF && c != Line_Feed) {
            start[length++] = static_cast<char>(c);
        }
        // When the line feed is already taken, skipping again would swallow the whole next line.
        const bool line_ended = c == EOF || c == Line_Feed;
        const bool matches = length == compared && std::memcmp(start.data(), text, compared) == 0;
        const int after = line_ended ? c : Skip_Rest_of_Line(stream);
        if (matches) {
            return 1;
        }
        if (after == EOF) {
            return 0;
        }
    }
}

int Read_Line_Bounded(std::FILE* stream, char* buffer, int size)
{
    if (buffer == nullptr || size < 1) {
        return -1;
    }
    buffer[0] = '\0';
    if (stream == nullptr) {
        return 1;
    }
    int length = 0;
    int c = 0;
    while (length < size - 1 && (c = std::fgetc(stream)) != EOF && c != Line_Feed) {
        buffer[length++] = static_cast<char>(c);
    }
    // With size 4 and the line "abc", the loop stores three characters and leaves the line feed
    // unread; it is taken here and 4 is returned.
    if (length == size - 1 && c != EOF && c != Line_Feed) {
        // Full: the line may go on, or only its line end may follow.
        c = Skip_Rest_of_Line(stream);
    }
    if (length > 0 && buffer[length - 1] == static_cast<char>(Carriage_Return) && c == Line_Feed) {
        --length;
    }
    buffer[length] = '\0';
    return length + 1;
}
