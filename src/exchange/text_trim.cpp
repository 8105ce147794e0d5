/*
 * Trims texts in place and makes bounded copies. Copy_Trim_Pad cuts first, has Trim_String trim
 * the copy and pads last, so the source stays unchanged and the added blanks are not trimmed away
 * again.
 */
#include "exchange/text_trim.h"

#include <cctype>
#include <cstring>

namespace {

bool Is_Space(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

} // namespace

int Trim_String(char* text, int flags)
{
    if (text == nullptr || text[0] == '\0') {
        return 0;
    }
    std::size_t length = std::strlen(text);
    // Done first: a text of nothing but white space then has length 0, and the leading pass finds
    // nothing to do.
    if ((flags & TRIM_TRAILING) != 0) {
        while (length > 0 && Is_Space(text[length - 1])) {
            --length;
        }
        text[length] = '\0';
    }
    if ((flags & TRIM_LEADING) != 0) {
        std::size_t first = 0;
        while (first < length && Is_Space(text[first])) {
            ++first;
        }
        // The ranges overlap, hence memmove; "  ab" moves 3 bytes, the terminator included.
        std::memmove(text, text + first, length - first + 1);
        length -= first;
    }
    return static_cast<int>(length);
}

int Copy_Trim_Pad(const char* source, char* destination, int size, int flags)
{
    if (destination == nullptr || size < 1) {
        return 0;
    }
    // The limit applies before trimming: size 4 turns "  abc" into "  a", then "a", and padding
    // makes it "a" with two blanks.
    const std::size_t room = static_cast<std::size_t>(size) - 1;
    std::size_t length = source != nullptr ? strnlen(source, room) : 0;
    if (length > 0) {
        std::memcpy(destination, source, length);
    }
    destination[length] = '\0';
    if ((flags & (TRIM_LEADING | TRIM_TRAILING)) != 0) {
        length = static_cast<std::size_t>(Trim_String(destination, flags & (TRIM_LEADING | TRIM_TRAILING)));
    }
    if ((flags & PAD_WITH_BLANKS) != 0 && length < room) {
        std::memset(destination + length, ' ', room - length);
        length = room;
        destination[length] = '\0';
    }
    return static_cast<int>(length);
}
