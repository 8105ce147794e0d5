/*
 * Stores a text as a length line and quoted pieces, and puts it together again on reading. Line
 * feeds travel as a substitute byte, so no piece contains a line break of its own. The reader
 * trusts the announced length more than the pieces: it sets the buffer size and cuts any surplus.
 * Buffers come from Allocate_Text and go back through Free_Text under the same source name and
 * tag.
 */
#include "exchange/text_block.h"

#include "base/memory.h"
#include "exchange/quoted_strings.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr const char* Source_Name = "textblock";
constexpr const char* Tag = "null";
constexpr char Stored_Line_Feed = '\x01';
constexpr int Max_Pieces = 100000;
/// Room for a piece as Read_Delimited_String reads it: longer than a piece, so that an
/// overlong piece in a damaged file is seen and cut to the stated length.
constexpr int Piece_Buffer_Size = 256;

char* Allocate_Text(std::size_t bytes)
{
    return static_cast<char*>(Calloc_Tagged(Source_Name, __LINE__, Tag, bytes, 1));
}

/// Skips line ends and blanks; returns the first other character, consumed.
int Skip_Line_Ends_and_Blanks(std::FILE* stream)
{
    int c = std::fgetc(stream);
    while (c == ' ' || c == '\n' || c == '\r') {
        c = std::fgetc(stream);
    }
    return c;
}

} // namespace

int Write_Text_Block(std::FILE* stream, const char* text)
{
    const std::size_t length = text != nullptr ? std::strlen(text) : 0;
    int result = std::fprintf(stream, "TXB%zu\n", length);
    // A text of 250 characters gives starts 0, 100 and 200 and pieces of 100, 100 and 50. A
    // negative result ends the loop and is returned.
    for (std::size_t start = 0; start < length && result >= 0; start += Text_Block_Piece_Length) {
        std::string piece(text + start, std::min<std::size_t>(Text_Block_Piece_Length, length - start));
        // Done on the copy, so the caller's text stays as it is.
        std::replace(piece.begin(), piece.end(), '\n', Stored_Line_Feed);
        result = std::fprintf(stream, "\xAE%s\xAF\n", piece.c_str());
    }
    return result;
}

char* Read_Text_Block(std::FILE* stream)
{
    if (stream == nullptr || Skip_Line_Ends_and_Blanks(stream) != 'T') {
        return nullptr;
    }
    int length = 0;
    // The skip above has already consumed the 'T', so the format starts at "XB".
    if (std::fscanf(stream, "XB%d", &length) != 1 || length < 1 || length > Text_Block_Max_Length) {
        return nullptr;
    }
    std::string text;
    char piece[Piece_Buffer_Size];
    for (int pieces = 0; pieces < Max_Pieces && static_cast<int>(text.size()) < length; ++pieces) {
        const int got = Read_Delimited_String(stream, piece, Piece_Buffer_Size, Quote_Open, Quote_Close);
        // An empty piece also gives 0 and ends the text here.
        if (got <= 0) {
            break;
        }
        // With 250 announced and 200 read, a third piece of 80 characters adds only 50.
        const std::size_t room = static_cast<std::size_t>(length) - text.size();
        text.append(piece, std::min(static_cast<std::size_t>(got), room));
    }
    std::replace(text.begin(), text.end(), Stored_Line_Feed, '\n');
    // Sized by the announced length, so after missing pieces the buffer is larger than its text.
    char* result = Allocate_Text(static_cast<std::size_t>(length) + 1);
    if (result != nullptr) {
        std::memcpy(result, text.c_str(), text.size() + 1);
    }
    return result;
}

char* Copy_Text_Limited(const char* text, int n)
{
    if (n < 0) {
        return nullptr;
    }
    const char* source = text != nullptr ? text : "\n";
    // The line break of a null text needs one character even when n is 0; the buffer then has 2
    // bytes.
    const std::size_t room = std::max<std::size_t>(static_cast<std::size_t>(n), text != nullptr ? 0 : 1);
    char* copy = Allocate_Text(room + 1);
    if (copy != nullptr) {
        // Only characters are copied; the terminator comes from the zero fill.
        std::memcpy(copy, source, strnlen(source, room));
    }
    return copy;
}

std::size_t Text_Block_Size(const char* text)
{
    return text != nullptr ? std::strlen(text) + 1 : 0;
}

void Free_Text(char* text)
{
    Free_Tagged(Source_Name, __LINE__, Tag, text);
}
