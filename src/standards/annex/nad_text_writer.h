#pragma once
// Writing an annex block's text form: printf-formatted pieces that remember the first
// failed write, so that a block writer reads as its text form and reports one status.

#include <cstdio>

/// A block being written. Ok stays false after the first failed write and nothing more
/// is written then.
struct NAD_TEXT_WRITER
{
    std::FILE* Stream = nullptr;
    bool Ok = true;
};

/// Starts writing to stream; a null stream fails at once.
NAD_TEXT_WRITER Begin_NAD_Text(std::FILE* stream);

/// Writes the formatted text unless an earlier write failed.
void Put_NAD_Text(NAD_TEXT_WRITER& writer, const char* format, ...) __attribute__((format(printf, 2, 3)));

/// Writes " %lf" for each of n values.
void Put_NAD_Doubles(NAD_TEXT_WRITER& writer, const double* values, int n);

/// 0 when everything was written, else 1.
int End_NAD_Text(const NAD_TEXT_WRITER& writer);
