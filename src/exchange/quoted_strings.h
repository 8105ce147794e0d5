#pragma once
// Strings in the family's exchange records: quoted between the bytes 0xAE and 0xAF
// ("«" and "»" in code page 850) or between two delimiters of the caller's choice.
//
// A quoted string on file is 0xAE, the text bytes (never 0xAF), 0xAF: no length, no
// escape. Writers put no limit on the length, but the reader takes at most
// Quoted_String_Max_Length characters, so writers of exchange records keep stored
// strings within it. Several formats (national-annex files, section exchange, picture
// records) depend on exactly these limits.

#include <cstdio>

/// The quote bytes.
constexpr unsigned char Quote_Open = 0xAE;
constexpr unsigned char Quote_Close = 0xAF;

/// The longest text Read_Quoted_String returns, and the buffer size it needs.
constexpr int Quoted_String_Max_Length = 99;
constexpr int Quoted_String_Buffer_Size = Quoted_String_Max_Length + 1;

/// Reads and drops blanks, tabs and line feeds (and a carriage return right before a line
/// feed); returns the first other character, consumed, or EOF.
int Skip_White_Space(std::FILE* stream);

/// Reads the quoted string that follows white space (as Skip_White_Space) into `buffer`
/// (at least Quoted_String_Buffer_Size bytes). Returns its length; 0 with an empty text
/// when the next character is not 0xAE (that character is consumed) or at end of file.
/// A text cut off by the end of the file gives what was read. A text longer than 99
/// characters gives its first 99; the stream then stands on the 100th character.
int Read_Quoted_String(std::FILE* stream, char* buffer);

/// Writes 0xAE, the text (null: empty) and 0xAF. 0 written, 1 on error or a null stream.
int Write_Quoted_String(std::FILE* stream, const char* text);

/// Reads a text between `opening` and `closing` (each taken as one byte) after any white
/// space into `buffer` of `size` bytes; at most size - 1 characters are kept and the rest
/// up to and including the closing character is skipped. Returns the length stored; 0
/// with an empty text when the next character is not the opening one (it is consumed);
/// -1 for a null stream or buffer or a size below 1.
int Read_Delimited_String(std::FILE* stream, char* buffer, int size, int opening, int closing);

/// Writes the opening character, the text (null: empty) and the closing character.
/// 0 written, 1 on error or a null stream.
int Write_Delimited_String(std::FILE* stream, const char* text, int opening, int closing);
