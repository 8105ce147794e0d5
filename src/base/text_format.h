#pragma once
// The program's two number formatters.
//
// Two printf dialects meet in the output and each is written here once:
// - the data formatter, for data files, picture records, plot files, table cells and the structure lines of the
//   output list: C's own printf, at least two exponent digits ("%g" of 0.00001 gives 1e-05);
// - the report formatter, for the paragraph texts of the output list and for all messages: the same conversions with
//   at least three exponent digits ("%g" of 0.00001 gives 1e-005). Stored output lists and the texts that users
//   compare against carry this form, so it is kept.
// Both format bytes as they are (code page 850 literals pass through) and use the "C" numeric locale.
//
// The buffer forms behave as snprintf: they write at most size - 1 bytes and a terminator (nothing for size 0) and
// return the length that the whole text has, or a negative value for a broken format. "%n" is not supported; it
// consumes its argument and writes nothing.

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <string>

/// Data formatter into a buffer (two exponent digits).
int Vformat_Data_Text(char* destination, std::size_t size, const char* format, va_list arguments)
    __attribute__((format(printf, 3, 0)));
int Format_Data_Text(char* destination, std::size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

/// Data formatter onto a stream; the result of vfprintf.
int Vprint_Data_Text(std::FILE* stream, const char* format, va_list arguments) __attribute__((format(printf, 2, 0)));

/// Report formatter into a buffer (three exponent digits).
int Vformat_Report_Text(char* destination, std::size_t size, const char* format, va_list arguments)
    __attribute__((format(printf, 3, 0)));
int Format_Report_Text(char* destination, std::size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

/// Report formatter into a string of any length; empty for a broken format.
std::string Vformat_Report_String(const char* format, va_list arguments) __attribute__((format(printf, 1, 0)));
std::string Format_Report_String(const char* format, ...) __attribute__((format(printf, 1, 2)));
