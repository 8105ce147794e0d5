/*
 * Builds a constant table of stdio entry points and hands its address to the desktop. Entries with
 * fixed arguments are the standard functions themselves; the four with variable arguments are
 * local wrappers around the va_list variants. The table is a compile-time constant with static
 * storage, so the pointer stays valid for the whole run and needs no set-up beforehand.
 */
#include "exchange/stdio_table.h"

#include "host/system/stdio_table.h"

#include <cstdarg>

namespace {

// A variadic function cannot pass its `...` on directly, hence the va_list. The attribute names
// the positions of the format and of the first argument checked against it.
__attribute__((format(scanf, 2, 3))) int Scan_Stream(std::FILE* stream, const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const int result = std::vfscanf(stream, format, arguments);
    va_end(arguments);
    return result;
}

__attribute__((format(printf, 2, 3))) int Print_Stream(std::FILE* stream, const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const int result = std::vfprintf(stream, format, arguments);
    va_end(arguments);
    return result;
}

__attribute__((format(scanf, 2, 3))) int Scan_Text(const char* text, const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const int result = std::vsscanf(text, format, arguments);
    va_end(arguments);
    return result;
}

// The entry has the unbounded signature of the standard library's sprintf, which the
// desktop expects; callers size the buffer.
__attribute__((format(printf, 2, 3))) int Print_Text(char* buffer, const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const int result = std::vsprintf(buffer, format, arguments);
    va_end(arguments);
    return result;
}

// Designated initialisers must follow the order of the members in the struct. Count covers the 18
// function pointers, not itself.
constexpr HOST_STDIO_TABLE Table = {
    .Count = Host_Stdio_Entry_Count,
    .Open = std::fopen,
    .Close = std::fclose,
    .Read = std::fread,
    .Write = std::fwrite,
    .Error = std::ferror,
    .Scan = Scan_Stream,
    .Print = Print_Stream,
    .Seek = std::fseek,
    .Tell = std::ftell,
    .Set_Position = std::fsetpos,
    .Get_Position = std::fgetpos,
    .Get_Line = std::fgets,
    .Get_Char = std::fgetc,
    .Put_String = std::fputs,
    .Put_Char = std::fputc,
    .Unget_Char = std::ungetc,
    .Scan_String = Scan_Text,
    .Print_String = Print_Text,
};

} // namespace

const HOST_STDIO_TABLE& Program_Stdio_Table()
{
    return Table;
}

void Set_Host_Stdio_Table()
{
    NVOSetStdioFctPtr(&Table);
}
