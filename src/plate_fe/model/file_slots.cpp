/*
 * Keeps a fixed table of open C streams and hands out slot numbers in place of stream pointers.
 * Opening fills the lowest free slot; the other slot calls find the stream again through one
 * checked lookup, so a closed or out-of-range slot gives -1. The table is shared by the whole
 * process and has no lock, so callers on several threads must order their calls. Numbers are
 * reused: after a close, an old number may refer to another file.
 */
#include "plate_fe/model/file_slots.h"

#include <array>
#include <cstdio>
#include <sys/stat.h>

namespace {

struct FILE_SLOTS
{
    bool Set_Up = false;
    std::array<std::FILE*, FILE_SLOT_COUNT> Files{};
};

FILE_SLOTS& File_Slots()
{
    static FILE_SLOTS slots;
    return slots;
}

/// The open file of a slot, or null when the table is not set up or the slot is free or out of range.
std::FILE* File_of(int slot)
{
    const FILE_SLOTS& s = File_Slots();
    if (!s.Set_Up || slot < 0 || slot >= FILE_SLOT_COUNT) {
        return nullptr;
    }
    return s.Files[slot];
}

std::FILE* Open(const std::string& name, int mode)
{
    switch (mode) {
    case FILE_SLOT_READ:
        return std::fopen(name.c_str(), "rb");
    case FILE_SLOT_WRITE:
        std::remove(name.c_str());
        return std::fopen(name.c_str(), "wb");
    default: {
        // "r+b" keeps existing content but fails when there is no file; "w+b" creates one but
        // would empty an existing file, so it comes second.
        std::FILE* f = std::fopen(name.c_str(), "r+b");
        return f != nullptr ? f : std::fopen(name.c_str(), "w+b");
    }
    }
}

} // namespace

int Open_File_Slot(const std::string& name, int mode)
{
    if (mode != FILE_SLOT_READ && mode != FILE_SLOT_WRITE && mode != FILE_SLOT_READ_WRITE) {
        return -1;
    }
    FILE_SLOTS& s = File_Slots();
    s.Set_Up = true;
    for (int slot = 0; slot < FILE_SLOT_COUNT; ++slot) {
        if (s.Files[slot] == nullptr) {
            // A failed open stores null, so the slot stays free.
            s.Files[slot] = Open(name, mode);
            return s.Files[slot] != nullptr ? slot : -1;
        }
    }
    return -1; // no free slot: the named file is left untouched
}

int Create_File_Slot(const std::string& name)
{
    return Open_File_Slot(name, FILE_SLOT_WRITE);
}

int Close_File_Slot(int slot)
{
    std::FILE* f = File_of(slot);
    if (f == nullptr) {
        return -1;
    }
    // Cleared before closing, as the stream is unusable afterwards even if fclose fails.
    File_Slots().Files[slot] = nullptr;
    return std::fclose(f) == 0 ? 0 : -1;
}

long Read_File_Slot(int slot, void* buffer, long count)
{
    std::FILE* f = File_of(slot);
    if (f == nullptr || count < 0) {
        return -1;
    }
    if (count == 0) {
        return 0;
    }
    const std::size_t read = std::fread(buffer, 1, std::size_t(count), f);
    // A short count is no error: with 40 bytes left, a request for 100 returns 40, the next 0.
    return std::ferror(f) != 0 ? -1 : long(read);
}

long Read_File_Slot_Long(int slot, void* buffer, std::int32_t count)
{
    return Read_File_Slot(slot, buffer, count);
}

long Write_File_Slot(int slot, const void* buffer, long count)
{
    std::FILE* f = File_of(slot);
    if (f == nullptr || count < 0) {
        return -1;
    }
    if (count == 0) {
        return 0;
    }
    const std::size_t written = std::fwrite(buffer, 1, std::size_t(count), f);
    // Unlike reading, a short count is a failure here, though some bytes may already be written.
    return written == std::size_t(count) ? long(written) : -1;
}

long Write_File_Slot_Long(int slot, const void* buffer, std::int32_t count)
{
    return Write_File_Slot(slot, buffer, count);
}

long Seek_File_Slot(int slot, std::int32_t offset, int origin)
{
    std::FILE* f = File_of(slot);
    constexpr int whence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    if (f == nullptr || origin < SEEK_FROM_START || origin > SEEK_FROM_END) {
        return -1;
    }
    // On a read-write stream, C requires a seek or similar call when switching between reading and
    // writing.
    if (std::fseek(f, offset, whence[origin]) != 0) {
        return -1;
    }
    return std::ftell(f);
}

int Flush_File_Slot(int slot)
{
    std::FILE* f = File_of(slot);
    return f != nullptr && std::fflush(f) == 0 ? 0 : -1;
}

int Check_File_Exists(const std::string& name)
{
    struct stat info
    {};
    // Directories count as existing too.
    return ::stat(name.c_str(), &info) == 0 ? 1 : 0;
}
