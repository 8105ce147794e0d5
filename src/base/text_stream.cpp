/*
 * Reads lines, keywords and quoted strings from byte streams, makes trimmed, padded or quoted
 * copies of short texts, and checks file names. The line readers share one helper that cuts a line
 * at a limit but consumes it to its end, so the next read starts on a new line. The copying
 * functions own one static buffer each: a second call of the same function overwrites the first
 * result, so two results cannot be used in one expression.
 */
#include "base/text_stream.h"

#include "host/sheets/message_box.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using STATIC_TEXT = std::array<char, Static_Text_Limit + 1>;

constexpr char Apostrophe = '\'';
constexpr char Quoted_Apostrophe = static_cast<char>(0xB4);
constexpr const char* Forbidden_Name_Characters = "\\/:*?\"<>|";

/// Reads one line, keeping its first limit characters and dropping its line end; false at the end of the file.
bool Read_Cut_Line(std::FILE* stream, std::string& line, std::size_t limit)
{
    line.clear();
    int c = std::fgetc(stream);
    // The end of the file is told by the first byte, not by an empty result: a blank line returns
    // true with empty text, and callers read on past it.
    if (c == EOF) {
        return false;
    }
    for (; c != EOF && c != '\n'; c = std::fgetc(stream)) {
        if (line.size() < limit) {
            line += static_cast<char>(c);
        }
    }
    // A carriage return goes only as part of CRLF; one that ends the file without a line feed
    // stays in the text.
    if (!line.empty() && line.back() == '\r' && c == '\n') {
        line.pop_back();
    }
    return true;
}

bool Is_Stream_Blank(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

void Show_Name_Message(const char* text)
{
    Init_Message();
    Fill_Message(text);
    Draw_Message();
}

} // namespace

int Find_Keyword_in_File(const char* keyword, std::FILE* stream, int* value)
{
    if (keyword == nullptr || stream == nullptr) {
        return 0;
    }
    std::rewind(stream);
    const std::size_t length = std::strlen(keyword);
    std::string line;
    while (Read_Cut_Line(stream, line, Keyword_Line_Limit)) {
        // A line shorter than the keyword compares unequal, and an empty keyword matches the first
        // line.
        if (line.compare(0, length, keyword) != 0) {
            continue;
        }
        int number = 0;
        // The conversion skips blanks before the digits: keyword "N=" on the line "N= 12" stores
        // 12.
        if (value != nullptr && std::sscanf(line.c_str() + length, "%d", &number) == 1) {
            *value = number;
        }
        return 1;
    }
    return 0;
}

char* Read_Text_Line(char* buffer, int size, std::FILE* stream)
{
    if (buffer == nullptr || stream == nullptr || size < 1) {
        return nullptr;
    }
    std::string line;
    if (!Read_Cut_Line(stream, line, static_cast<std::size_t>(size) - 1)) {
        return nullptr;
    }
    std::memcpy(buffer, line.c_str(), line.size() + 1);
    return buffer;
}

const char* Copy_Trimmed_to_Static(const char* text)
{
    static STATIC_TEXT copy;
    std::snprintf(copy.data(), copy.size(), "%s", text != nullptr ? text : "");
    for (std::size_t end = std::strlen(copy.data()); end > 0 && copy[end - 1] == ' '; --end) {
        copy[end - 1] = '\0';
    }
    const char* first = copy.data();
    while (*first == ' ') {
        ++first;
    }
    return first;
}

const char* Pad_to_Static(const char* text, int length)
{
    static STATIC_TEXT padded;
    // A zero or negative length gives the empty text, and a length of 600 is cut to 511, which
    // leaves room for the terminator.
    const std::size_t wanted =
        length > 0 ? std::min<std::size_t>(static_cast<std::size_t>(length), Static_Text_Limit) : 0;
    // The bounded length reads no further than the wanted characters, so a longer text need not be
    // terminated within them. "ab" with length 4 copies 2 characters and adds 2 blanks.
    const std::size_t copied = text != nullptr ? strnlen(text, wanted) : 0;
    if (copied > 0) {
        std::memcpy(padded.data(), text, copied);
    }
    std::memset(padded.data() + copied, ' ', wanted - copied);
    padded[wanted] = '\0';
    return padded.data();
}

int Trimmed_Length(const char* text)
{
    if (text == nullptr) {
        return 0;
    }
    std::size_t length = std::strlen(text);
    while (length > 0 && text[length - 1] == ' ') {
        --length;
    }
    return static_cast<int>(length);
}

const char* Quote_Apostrophes(const char* text)
{
    static STATIC_TEXT quoted;
    std::snprintf(quoted.data(), quoted.size(), "%s", text != nullptr ? text : "");
    for (char& c : quoted) {
        if (c == Apostrophe) {
            c = Quoted_Apostrophe;
        }
    }
    return quoted.data();
}

int Read_Long_Quoted_String(std::FILE* stream, char* destination)
{
    if (stream == nullptr || destination == nullptr) {
        return -1;
    }
    destination[0] = '\0';
    // The byte comes back as an int from 0 to 255 and compares directly with the quote bytes; held
    // in a signed char, 0xAE would be negative and not match.
    if (Skip_Blanks_in_Stream(stream) != Opening_Quote_Byte) {
        return -1;
    }
    std::size_t count = 0;
    for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream)) {
        if (c == Closing_Quote_Byte) {
            // Exactly 255 bytes still fit, with the terminator at index 255; from 256 on the text
            // is rejected rather than cut.
            if (count > Quoted_String_Limit) {
                destination[0] = '\0';
                return -1;
            }
            destination[count] = '\0';
            return static_cast<int>(count);
        }
        if (count < Quoted_String_Limit) {
            destination[count] = static_cast<char>(c);
        }
        // Counts on past the limit while nothing more is stored, so that the closing byte of an
        // overlong text is still found and the stream stands behind it.
        ++count;
    }
    destination[0] = '\0';
    return -1;
}

int Skip_Blanks_in_Stream(std::FILE* stream)
{
    if (stream == nullptr) {
        return -1;
    }
    int c = std::fgetc(stream);
    while (c != EOF && Is_Stream_Blank(c)) {
        c = std::fgetc(stream);
    }
    return c == EOF ? -1 : c;
}

int Check_File_Name(const char* name, int show_message)
{
    if (name == nullptr) {
        return 1;
    }
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) {
        if (show_message != 0) {
            Show_Name_Message("Eine Datei darf weder '.' noch '..' heißen!");
        }
        return 0;
    }
    if (std::strpbrk(name, Forbidden_Name_Characters) != nullptr) {
        if (show_message != 0) {
            Show_Name_Message("Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!");
        }
        return 0;
    }
    return 1;
}
