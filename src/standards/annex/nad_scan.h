#pragma once
// Bounded readers of the annex files' text forms.
//
// Each reader skips white space and reads one number token (digits, signs, '.', 'e'), at
// most Scan_Token_Limit characters long. The whole token must be the number: an integer
// that fits an int ("0.1" is no integer), a finite real ("1.5.2" is none). A number that
// ends the file without a line end is read. When no number can be read the stream is put
// back where the scan began (before the white space), so the caller may look for something
// else there, and the offset of the refused token is kept for the reader's message.

#include <cstdio>

/// The longest number token the readers take.
constexpr int Scan_Token_Limit = 63;

/// Reads one integer into *value: 1 when read, 0 otherwise (*value unchanged).
int Scan_NAD_Int(std::FILE* stream, int* value);

/// Reads one real number into *value: 1 when read, 0 otherwise (*value unchanged).
int Scan_NAD_Double(std::FILE* stream, double* value);

/// The file offset of the last number token the readers refused (or of the end of the file
/// where a number was missing); -1 before the first refusal.
long Last_Refused_Number_Offset();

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
