#pragma once
// Modification times of files.

#include <cstdint>

/// The file's modification time in seconds since 1970; -1 when the file cannot be examined or the time does not fit
/// into 32 bits.
std::int32_t Get_File_Modification_Time(const char* path);

/// 1 when the file can be examined, its modification time is 0 or more and later than time; else 0.
int Is_File_Newer(const char* path, std::int32_t time);
