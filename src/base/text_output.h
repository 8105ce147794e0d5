#pragma once
// Formatted output into a stream that may be absent, and console tracing.

#include <cstdarg>
#include <cstdio>

/// Formats with the data formatter (two exponent digits) into the stream and returns the vfprintf result; a null
/// stream writes nothing and returns 0. Most lines of the output list outside its paragraph texts, and the plot file,
/// go through here, so a report can be computed without writing by passing no file.
int Print_to_Optional_File(std::FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));

/// Console tracing, on at start.
void Enable_Console_Trace();
void Disable_Console_Trace();

/// While tracing is on: formats (data formatter) to standard output as UTF-8, flushes it and returns the number of
/// bytes of the formatted text; else writes nothing and returns 0.
int Print_Console_Trace(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// The environment variable that lets the numeric code's diagnostics ("_Line_Outline(3->5): rad_l = …") reach
/// standard output; without it they are dropped, so that a user's console and the batch road's stderr hold only
/// what concerns the user.
inline constexpr const char* Numeric_Diagnostics_Variable = "SP_DIAGNOSTICS";

/// When the variable is set and not empty: formats (data formatter) to standard output as UTF-8 and flushes it;
/// returns the bytes written, else 0.
int Print_Numeric_Diagnostic(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Vprint_Numeric_Diagnostic(const char* format, va_list arguments) __attribute__((format(printf, 1, 0)));
