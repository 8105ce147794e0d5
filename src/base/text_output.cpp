/*
 * Formats text with the data formatter and sends it either to a stream that the caller may leave
 * out or to standard output as UTF-8. The two console routes share one writer and differ in their
 * gate: the trace obeys a process-wide flag, the diagnostics ask the environment at every call, so
 * neither switch affects the other.
 */
#include "base/text_output.h"

#include "base/text_format.h"
#include "host/system/code_page.h"

#include <cstdarg>
#include <cstdlib>
#include <string>

namespace {

int Console_Trace_On = 1;

} // namespace

int Print_to_Optional_File(std::FILE* stream, const char* format, ...)
{
    if (stream == nullptr || format == nullptr) {
        return 0;
    }
    va_list arguments;
    va_start(arguments, format);
    const int result = Vprint_Data_Text(stream, format, arguments);
    va_end(arguments);
    return result;
}

void Enable_Console_Trace()
{
    Console_Trace_On = 1;
}

void Disable_Console_Trace()
{
    Console_Trace_On = 0;
}

namespace {

/// Formats into code page 850 text and writes it to standard output as UTF-8; the bytes of the text.
int Write_Console_Text(const char* format, va_list arguments)
{
    // Formatting uses up an argument list, so the measuring pass walks a copy and leaves the
    // original for the pass that writes.
    va_list measure;
    va_copy(measure, arguments);
    const int length = Vformat_Data_Text(nullptr, 0, format, measure);
    va_end(measure);
    if (length <= 0) {
        return length;
    }
    // One byte more than the text, for the terminator that the formatter writes; the resize below
    // drops it again.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    Vformat_Data_Text(text.data(), text.size(), format, arguments);
    text.resize(static_cast<std::size_t>(length));
    const std::string line = Convert_CP850_to_UTF8(text);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
    // Counts the code page 850 bytes, not the bytes sent: "ü" counts as 1 although it goes out as
    // 2 in UTF-8.
    return length;
}

} // namespace

int Print_Console_Trace(const char* format, ...)
{
    if (Console_Trace_On == 0 || format == nullptr) {
        return 0;
    }
    va_list arguments;
    va_start(arguments, format);
    const int length = Write_Console_Text(format, arguments);
    va_end(arguments);
    return length;
}

int Vprint_Numeric_Diagnostic(const char* format, va_list arguments)
{
    const char* asked = std::getenv(Numeric_Diagnostics_Variable);
    if (asked == nullptr || *asked == '\0' || format == nullptr) {
        return 0;
    }
    return Write_Console_Text(format, arguments);
}

int Print_Numeric_Diagnostic(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int length = Vprint_Numeric_Diagnostic(format, arguments);
    va_end(arguments);
    return length;
}
