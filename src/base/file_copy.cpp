/*
 * Replaces files by way of a second file beside the target: contents and permissions are completed
 * and synced there, then a rename puts it in place. Because the rename comes last, a failure
 * before it leaves the target as it was. The functions that return int answer 1 for success and 0
 * for failure.
 */
#include "base/file_copy.h"

#include "host/system/file_copy.h"

#include <array>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// Bytes moved per read.
constexpr std::size_t Copy_Chunk_Bytes = 64 * 1024;

bool Write_All(int fd, const char* bytes, std::size_t count)
{
    while (count > 0) {
        // A write may accept fewer bytes than asked for, so the loop goes on with the rest.
        const ssize_t written = ::write(fd, bytes, count);
        if (written < 0) {
            return false;
        }
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

bool Copy_Contents(int from, int to)
{
    std::array<char, Copy_Chunk_Bytes> chunk;
    for (;;) {
        const ssize_t got = ::read(from, chunk.data(), chunk.size());
        if (got < 0) {
            return false;
        }
        // Zero bytes mean the end of the file. With full reads, 150000 bytes arrive as 65536,
        // 65536 and 18928 before this.
        if (got == 0) {
            return true;
        }
        if (!Write_All(to, chunk.data(), static_cast<std::size_t>(got))) {
            return false;
        }
    }
}

/// Permissions of a new file that replaces target_path: the target's own, or read-write for the owner and readable
/// for the others when there is no target yet.
mode_t Replacement_Mode(const char* target_path, mode_t fallback)
{
    struct stat status;
    return ::stat(target_path, &status) == 0 ? (status.st_mode & 07777) : fallback;
}

constexpr mode_t New_File_Mode = 0644;

} // namespace

std::string Create_File_Beside(const char* path)
{
    std::string name;
    const int fd = Create_Locked_File_Beside(path, name);
    if (fd >= 0) {
        ::close(fd);
    }
    return name;
}

int Sync_Written_File(const char* written_path, const char* target_path)
{
    const int fd = ::open(written_path, O_RDONLY | O_CLOEXEC);
    // Permissions are set before the sync so that it covers them together with the contents.
    const bool synced = fd >= 0 && ::fchmod(fd, Replacement_Mode(target_path, New_File_Mode)) == 0 && ::fsync(fd) == 0;
    if (fd >= 0) {
        ::close(fd);
    }
    return synced ? 1 : 0;
}

int Replace_File_by_Written(const char* written_path, const char* target_path)
{
    if (!Sync_Written_File(written_path, target_path) || std::rename(written_path, target_path) != 0) {
        std::remove(written_path);
        return 0;
    }
    return 1;
}

int Copy_File_Replacing(const char* source_path, const char* target_path, int fail_if_exists)
{
    struct stat target_status;
    // Tested before anything is created, so a refusal leaves no file behind.
    if (fail_if_exists != 0 && ::stat(target_path, &target_status) == 0) {
        return 0;
    }
    const int source = ::open(source_path, O_RDONLY);
    if (source < 0) {
        return 0;
    }
    std::string beside;
    const int copy = Create_Locked_File_Beside(target_path, beside);
    if (copy < 0) {
        ::close(source);
        return 0;
    }
    struct stat source_status;
    // A copy takes the permissions of its source, whereas Sync_Written_File keeps those of the
    // target.
    const mode_t mode = ::fstat(source, &source_status) == 0 ? (source_status.st_mode & 07777) : New_File_Mode;
    const bool copied = ::fchmod(copy, mode) == 0 && Copy_Contents(source, copy) && ::fsync(copy) == 0;
    ::close(source);
    // The close stands first so that it runs even after a failed copy; an error it reports also
    // prevents the rename.
    if (::close(copy) != 0 || !copied || std::rename(beside.c_str(), target_path) != 0) {
        std::remove(beside.c_str());
        return 0;
    }
    return 1;
}
