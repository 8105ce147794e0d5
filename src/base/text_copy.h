#pragma once
// Copies of texts into fixed buffers.

#include <cstddef>

/// Copies at most size - 1 characters and fills the rest of the size bytes with zero bytes, so that the result is
/// always terminated. Nothing happens for a null destination, a null source or size 0. Returns destination.
char* Copy_String_Zero_Filled(char* destination, const char* source, std::size_t size);

/// Writes exactly length characters into destination, which holds length + 1 bytes: the source padded with blanks,
/// or its first length characters; then a terminator. A null source counts as the empty text; a null destination or
/// length 0 does nothing.
void Copy_String_Padded(char* destination, const char* source, std::size_t length);

/// Walks from the end of the text towards its start, replacing each blank by a terminator and stepping over line
/// ends, up to the first other character; returns that character's index, -1 when there is none, 0 for a null text.
int Trim_Trailing_Blanks(char* text);
