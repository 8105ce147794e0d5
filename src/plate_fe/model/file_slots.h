#pragma once
// A small table of open binary files addressed by slot numbers, through which the end-plate
// analysis reads the plate solver's result records. Every failure is a return value: -1
// (or 0 for the existence check); nothing is reported. Not thread-safe.

#include <cstdint>
#include <string>

inline constexpr int FILE_SLOT_COUNT = 20;

enum FILE_SLOT_MODE
{
    FILE_SLOT_READ = 0,       ///< the file must exist; others may read it too
    FILE_SLOT_WRITE = 1,      ///< an existing file is deleted, then created
    FILE_SLOT_READ_WRITE = 2, ///< opened with its content, or created
};

enum FILE_SLOT_ORIGIN
{
    SEEK_FROM_START = 0,
    SEEK_FROM_CURRENT = 1,
    SEEK_FROM_END = 2,
};

/// The lowest free slot with the file opened in the mode, or -1.
int Open_File_Slot(const std::string& name, int mode);
/// Like mode 1.
int Create_File_Slot(const std::string& name);
/// 0; -1 for a bad slot or a failed close (the slot is freed in any case).
int Close_File_Slot(int slot);
/// Bytes read (fewer at the end of the file, 0 at its end), or -1.
long Read_File_Slot(int slot, void* buffer, long count);
/// Bytes written, or -1.
long Write_File_Slot(int slot, const void* buffer, long count);
/// The same two for a 32-bit count, the width the solver's long transfers pass.
long Read_File_Slot_Long(int slot, void* buffer, std::int32_t count);
long Write_File_Slot_Long(int slot, const void* buffer, std::int32_t count);
/// The new position from the start, or -1 for a bad slot, origin or failure.
long Seek_File_Slot(int slot, std::int32_t offset, int origin);
int Flush_File_Slot(int slot);
/// 1 when the file exists, else 0.
int Check_File_Exists(const std::string& name);
