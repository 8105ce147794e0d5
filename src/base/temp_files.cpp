/*
 * Creates uniquely named temporary files and tracks those opened as streams. Both public makers go
 * through Create_Any_Temp_File, which tries up to three folders and yields an open descriptor with
 * its name. Make_Temp_File_Name closes that descriptor and keeps the file, while Open_Temp_File
 * wraps it in a stream and records it in Slots, where Close_Temp_File finds the name to remove.
 */
#include "base/temp_files.h"

#include "base/base_path.h"
#include "host/system/environment.h"

#include <array>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

constexpr const char* Temp_Prefix = "NVO";
constexpr const char* Fallback_Prefix = "NVO_";
constexpr const char* Temp_Suffix = ".TMP";
// Must equal the length of Temp_Suffix: mkstemps expects the six X's directly before that many
// characters.
constexpr int Temp_Suffix_Length = 4;
constexpr const char* System_Temp_Folder = "/tmp";

// A null stream is what marks a slot as free; the name matters only while the stream is set.
struct TEMP_FILE_SLOT
{
    std::FILE* stream = nullptr;
    std::array<char, Base_Path_Limit + 1> name{};
};

std::array<TEMP_FILE_SLOT, Temp_File_Slot_Count> Slots;

/// Creates folder/prefixXXXXXX.TMP exclusively; the open descriptor, or -1 (name then empty).
int Create_Temp_File(const char* folder, const char* prefix, std::string& name)
{
    name.clear();
    if (folder == nullptr || folder[0] == '\0') {
        return -1;
    }
    std::string pattern = folder;
    if (pattern.back() != '/' && pattern.back() != '\\') {
        pattern += '/';
    }
    pattern += std::string(prefix) + "XXXXXX" + Temp_Suffix;
    // Names beyond the limit are refused here, so the callers' copies into Base_Path_Limit + 1
    // bytes are not cut short.
    if (pattern.size() > Base_Path_Limit) {
        return -1;
    }
    const int fd = ::mkstemps(pattern.data(), Temp_Suffix_Length);
    if (fd >= 0) {
        name = pattern;
    }
    return fd;
}

/// The descriptor of a new temporary file, tried in "TEMP" first and then in the system's folder.
int Create_Any_Temp_File(std::string& name)
{
    const int fd = Create_Temp_File(NVOGetEnv("TEMP"), Temp_Prefix, name);
    if (fd >= 0) {
        return fd;
    }
    // An unset TMPDIR gives null, which Create_Temp_File answers with -1, so the search moves on
    // to /tmp.
    const char* system_folder = std::getenv("TMPDIR");
    const int fallback = Create_Temp_File(system_folder, Fallback_Prefix, name);
    return fallback >= 0 ? fallback : Create_Temp_File(System_Temp_Folder, Fallback_Prefix, name);
}

} // namespace

char* Make_Temp_File_Name(char* destination)
{
    if (destination == nullptr) {
        return nullptr;
    }
    std::string name;
    const int fd = Create_Any_Temp_File(name);
    if (fd < 0) {
        return nullptr;
    }
    ::close(fd);
    std::snprintf(destination, Base_Path_Limit + 1, "%s", name.c_str());
    return destination;
}

std::FILE* Open_Temp_File(const char* mode)
{
    TEMP_FILE_SLOT* free_slot = nullptr;
    for (TEMP_FILE_SLOT& slot : Slots) {
        if (slot.stream == nullptr) {
            free_slot = &slot;
            break;
        }
    }
    // Tested before a file is created, so this return leaves nothing to remove.
    if (free_slot == nullptr || mode == nullptr) {
        return nullptr;
    }
    std::string name;
    const int fd = Create_Any_Temp_File(name);
    if (fd < 0) {
        return nullptr;
    }
    // The descriptor was opened for reading and writing, so every fopen mode can sit on it.
    std::FILE* stream = ::fdopen(fd, mode);
    if (stream == nullptr) {
        ::close(fd);
        std::remove(name.c_str());
        return nullptr;
    }
    free_slot->stream = stream;
    std::snprintf(free_slot->name.data(), free_slot->name.size(), "%s", name.c_str());
    return stream;
}

int Close_Temp_File(std::FILE* stream)
{
    if (stream == nullptr) {
        return 0;
    }
    for (TEMP_FILE_SLOT& slot : Slots) {
        if (slot.stream == stream) {
            const bool closed = std::fclose(stream) == 0;
            // fclose ends the stream even when it reports an error, so the slot is freed and the
            // file removed in both cases.
            slot.stream = nullptr;
            std::remove(slot.name.data());
            slot.name[0] = '\0';
            return closed ? 1 : 0;
        }
    }
    return 0;
}
