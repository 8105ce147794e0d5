#pragma once
// Line-oriented readers of the family's exchange records. Lines end in a line feed; a
// carriage return before it (files written on the family's home system) is tolerated.

#include <cstdio>

/// How many leading characters Find_Line_Starting_with compares at most.
constexpr int Line_Compare_Max_Length = 100;

/// Searches forward (from the start when `rewind` is non-zero) for the next line whose
/// first m = min(length of `text`, 100) characters equal those of `text`; a shorter line
/// never matches. 1 found, with the stream at the start of the line after it; 0 at end
/// of file or for a null stream or a null or empty text.
int Find_Line_Starting_with(std::FILE* stream, const char* text, int rewind);

/// Reads and drops the rest of the line; returns the line feed or EOF.
int Skip_Rest_of_Line(std::FILE* stream);

/// Reads one line into `buffer` of `size` bytes: at most size - 1 characters, without
/// its line feed (nor a carriage return right before it); the rest of a longer line is
/// dropped. Returns the characters stored plus one: 1 for an empty line and at end of
/// file, `size` for a full or cut line. A null stream gives an empty text and 1; a null
/// buffer or a size below 1 gives -1.
int Read_Line_Bounded(std::FILE* stream, char* buffer, int size);
