#pragma once
// Formatted output into a stream that may be absent, and console tracing.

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
