#pragma once
// Keyword search in text files, line and quoted-string readers, and copies into static texts.
//
// Static results (Copy_Trimmed_to_Static, Pad_to_Static, Quote_Apostrophes) lie in a text of Static_Text_Limit
// characters per operation, valid until the next call of the same operation.

#include <cstddef>
#include <cstdio>

/// The longest static result in characters.
constexpr std::size_t Static_Text_Limit = 511;
/// The longest line that Find_Keyword_in_File compares.
constexpr std::size_t Keyword_Line_Limit = 510;
/// The longest text that Read_Long_Quoted_String stores.
constexpr std::size_t Quoted_String_Limit = 255;
/// The bytes that open and close a quoted string: « and » in code page 850.
constexpr unsigned char Opening_Quote_Byte = 0xAE;
constexpr unsigned char Closing_Quote_Byte = 0xAF;

/// Rewinds the stream and reads its lines until one begins with the keyword: 1 then, else 0. When value is given and
/// an integer follows the keyword directly on that line, it is stored there (value is left alone otherwise). The
/// stream then stands behind the found line. Lines are compared on their first Keyword_Line_Limit characters; the
/// rest of a longer line is skipped, never taken for a line of its own.
int Find_Keyword_in_File(const char* keyword, std::FILE* stream, int* value);

/// Reads one line into buffer without its line end (LF or CRLF), at most size - 1 characters; the rest of a longer
/// line is skipped. Null for a null buffer or stream, a size below 1 or at the end of the file.
char* Read_Text_Line(char* buffer, int size, std::FILE* stream);

/// Copies the text (at most Static_Text_Limit characters) into a static text, cuts its trailing blanks and returns
/// its first non-blank character (an all-blank text gives the empty text).
const char* Copy_Trimmed_to_Static(const char* text);

/// Copies at most min(length, Static_Text_Limit) characters into a static text and pads it with blanks to that many.
const char* Pad_to_Static(const char* text, int length);

/// The length of the text without its trailing blanks; 0 for null.
int Trimmed_Length(const char* text);

/// A copy (at most Static_Text_Limit characters) in which every apostrophe is the byte 0xB4.
const char* Quote_Apostrophes(const char* text);

/// Skips tabs, line ends and blanks; when the next byte opens a quoted string, reads the bytes up to its closing byte
/// into destination (at least Quoted_String_Limit + 1 bytes) and returns their number. -1 when another byte comes
/// first (it is consumed), at the end of the file, when the closing byte is missing, and when the text is longer than
/// Quoted_String_Limit (it is then skipped up to its closing byte); destination is empty then.
int Read_Long_Quoted_String(std::FILE* stream, char* destination);

/// Reads past tabs, line ends and blanks and returns the first other byte (consumed), -1 at the end of the file.
int Skip_Blanks_in_Stream(std::FILE* stream);

/// 0 for the names "." and ".." and for names holding one of \ / : * ? " < > |, each with a host message when
/// show_message is set; else 1 (also for the empty name).
int Check_File_Name(const char* name, int show_message);
