#pragma once
// Bounded readers of the annex files' text forms.
//
// Each reader skips white space and reads one number the way "%d" or "%lf" would, but a
// token is at most Scan_Token_Limit characters long, an integer must fit an int and a
// real must be finite. A number that runs into the end of the file counts as cut off and
// is not read. When no number can be read the stream is put back where the
// scan began (before the white space), so the caller may look for something else there.

#include <cstdio>

/// The longest number token the readers take.
constexpr int Scan_Token_Limit = 63;

/// Reads one integer into *value: 1 when read, 0 otherwise (*value unchanged).
int Scan_NAD_Int(std::FILE* stream, int* value);

/// Reads one real number into *value: 1 when read, 0 otherwise (*value unchanged).
int Scan_NAD_Double(std::FILE* stream, double* value);

/// Reads up to n reals in turn and stops at the first that is missing; the count read.
int Scan_NAD_Doubles(std::FILE* stream, double* const* values, int n);

/// The next character behind white space, EOF at the end of the file; the stream is not moved.
int Peek_Next_Character(std::FILE* stream);

/// Reads one word of at most size - 1 bytes (the rest of a longer word is skipped) into
/// buffer: 1 when a word was read, 0 at the end of the file or for a null stream or buffer.
int Scan_NAD_Word(std::FILE* stream, char* buffer, int size);

/// The line search inside an annex block: reads lines of at most Block_Line_Limit
/// characters from the current position. A line that begins with `key` gives 1 with the
/// stream behind that line; when `out` is given the integer right behind the key is read
/// into it (left unchanged when there is none). A line that begins with `stop` gives 2,
/// the end of the file 0; both put the stream back where the search began.
int Find_Line_in_NAD_Block(std::FILE* stream, const char* key, const char* stop, int* out);

/// The longest line Find_Line_in_NAD_Block compares.
constexpr int Block_Line_Limit = 299;
