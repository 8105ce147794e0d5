#pragma once
// The table of the program's stream functions that the desktop receives once at
// start-up. The desktop keeps the pointer (NVO_STDIO_FCT, host/system/stdio_table.h);
// writers that format on its behalf call the entries through it, so every number they
// write comes from this program's own run time (exponents of at least two digits).

#include <cstdint>
#include <cstdio>

/// The number of entries, written first in the table.
constexpr std::int32_t Host_Stdio_Entry_Count = 18;

/// The entries in the order the desktop expects, each with the standard signature.
struct HOST_STDIO_TABLE
{
    std::int32_t Count;
    std::FILE* (*Open)(const char* path, const char* mode);
    int (*Close)(std::FILE* stream);
    std::size_t (*Read)(void* data, std::size_t size, std::size_t count, std::FILE* stream);
    std::size_t (*Write)(const void* data, std::size_t size, std::size_t count, std::FILE* stream);
    int (*Error)(std::FILE* stream);
    int (*Scan)(std::FILE* stream, const char* format, ...);
    int (*Print)(std::FILE* stream, const char* format, ...);
    int (*Seek)(std::FILE* stream, long offset, int origin);
    long (*Tell)(std::FILE* stream);
    int (*Set_Position)(std::FILE* stream, const std::fpos_t* position);
    int (*Get_Position)(std::FILE* stream, std::fpos_t* position);
    char* (*Get_Line)(char* buffer, int size, std::FILE* stream);
    int (*Get_Char)(std::FILE* stream);
    int (*Put_String)(const char* text, std::FILE* stream);
    int (*Put_Char)(int c, std::FILE* stream);
    int (*Unget_Char)(int c, std::FILE* stream);
    int (*Scan_String)(const char* text, const char* format, ...);
    int (*Print_String)(char* buffer, const char* format, ...);
};

/// The program's table: read-only for the whole run.
const HOST_STDIO_TABLE& Program_Stdio_Table();

/// Hands the program's table to the desktop (NVOSetStdioFctPtr). Called once at start-up,
/// before the desktop opens or writes any file for the program.
void Set_Host_Stdio_Table();
