/*
 * Fills fixed buffers with zero or blank padding and strips blanks from the end of a text in
 * place.
 */
#include "base/text_copy.h"

#include <cstring>

char* Copy_String_Zero_Filled(char* destination, const char* source, std::size_t size)
{
    if (destination == nullptr || source == nullptr || size == 0) {
        return destination;
    }
    // Stopping at size - 1 leaves at least one byte for memset to zero: "ABCDE" with size 4
    // becomes "ABC" and a terminator.
    const std::size_t length = strnlen(source, size - 1);
    std::memcpy(destination, source, length);
    std::memset(destination + length, 0, size - length);
    return destination;
}

void Copy_String_Padded(char* destination, const char* source, std::size_t length)
{
    if (destination == nullptr || length == 0) {
        return;
    }
    const std::size_t copied = source != nullptr ? strnlen(source, length) : 0;
    if (copied > 0) {
        std::memcpy(destination, source, copied);
    }
    std::memset(destination + copied, ' ', length - copied);
    destination[length] = '\0';
}

int Trim_Trailing_Blanks(char* text)
{
    if (text == nullptr) {
        return 0;
    }
    // For "AB \n " both blanks become terminators, the line end between them stays in memory, and
    // the result is 1, the index of B.
    for (int i = static_cast<int>(std::strlen(text)) - 1; i >= 0; --i) {
        if (text[i] == ' ') {
            text[i] = '\0';
        } else if (text[i] != '\0' && text[i] != '\n' && text[i] != '\r') {
            return i;
        }
    }
    return -1;
}
