/*
 * Formats text piece by piece onto a stream: Begin_NAD_Text makes the writer, the Put functions
 * share it, and End_NAD_Text turns its flag into a status.
 */
#include "standards/annex/nad_text_writer.h"

#include <cstdarg>

NAD_TEXT_WRITER Begin_NAD_Text(std::FILE* stream)
{
    NAD_TEXT_WRITER writer;
    writer.Stream = stream;
    writer.Ok = stream != nullptr;
    return writer;
}

void Put_NAD_Text(NAD_TEXT_WRITER& writer, const char* format, ...)
{
    if (!writer.Ok) {
        return;
    }
    va_list arguments;
    va_start(arguments, format);
    const int written = std::vfprintf(writer.Stream, format, arguments);
    va_end(arguments);
    // The stream's error flag is sticky, so an earlier failure on it also stops the writer here.
    if (written < 0 || std::ferror(writer.Stream)) {
        writer.Ok = false;
    }
}

void Put_NAD_Doubles(NAD_TEXT_WRITER& writer, const double* values, int n)
{
    for (int i = 0; i < n; ++i) {
        Put_NAD_Text(writer, " %lf", values[i]);
    }
}

int End_NAD_Text(const NAD_TEXT_WRITER& writer)
{
    return writer.Ok ? 0 : 1;
}
