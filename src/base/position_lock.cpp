#include "base/position_lock.h"

#include "host/system/host_path.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* Lock_Extension = ".lock";
constexpr mode_t Lock_File_Mode = 0644;
/// The holder's line: "<process> <use>\n".
constexpr std::size_t Holder_Line_Capacity = 64;
constexpr const char* Use_Words[] = {"calculation", "editing"};
/// A lock file replaced between its opening and its locking is tried again, at most this often.
constexpr int Lock_Attempts = 8;

struct HELD_LOCK
{
    std::string Path;
    int Fd = -1;
    bool Exit_Hook = false;
};

HELD_LOCK Held;

void Unlock_at_Exit()
{
    Unlock_Position();
}

/// Reads the holder's line from the lock file; an empty or foreign line leaves the result's defaults.
void Read_Holder(int fd, POSITION_LOCK_RESULT& result)
{
    std::array<char, Holder_Line_Capacity> line{};
    const ssize_t got = ::pread(fd, line.data(), line.size() - 1, 0);
    if (got <= 0) {
        return;
    }
    long process = 0;
    std::array<char, Holder_Line_Capacity> use{};
    if (std::sscanf(line.data(), "%ld %63s", &process, use.data()) == 2) {
        result.Holder_Process = process;
        result.Holder_Use =
            std::strcmp(use.data(), Use_Words[1]) == 0 ? POSITION_USE::Editing : POSITION_USE::Calculation;
    }
}

void Write_Holder(int fd, POSITION_USE use)
{
    std::array<char, Holder_Line_Capacity> line{};
    const int length = std::snprintf(line.data(), line.size(), "%ld %s\n", long(::getpid()),
                                     Use_Words[use == POSITION_USE::Editing ? 1 : 0]);
    if (::ftruncate(fd, 0) == 0 && length > 0) {
        const ssize_t ignored = ::pwrite(fd, line.data(), std::size_t(length), 0);
        (void)ignored; // the lock holds without the line; others then read the holder as unknown
    }
}

/// True when something that is no regular file has the lock file's name (a symbolic link is not followed).
bool Is_Taken_by_Other_Kind(const std::string& path)
{
    struct stat named;
    return ::lstat(path.c_str(), &named) == 0 && !S_ISREG(named.st_mode);
}

bool Is_Regular_File(int fd)
{
    struct stat open_file;
    return ::fstat(fd, &open_file) == 0 && S_ISREG(open_file.st_mode);
}

/// True when fd still is the file at path: a run that gave the lock up has removed the file it locked.
bool Is_Current_File(int fd, const std::string& path)
{
    struct stat open_file, named_file;
    return ::fstat(fd, &open_file) == 0 && ::stat(path.c_str(), &named_file) == 0 &&
           open_file.st_dev == named_file.st_dev && open_file.st_ino == named_file.st_ino;
}

} // namespace

std::string Position_Lock_Path(const std::string& data_path)
{
    std::string path = Resolve_Host_Path(data_path);
    if (char* real = ::realpath(path.c_str(), nullptr)) {
        path = real;
        std::free(real);
    }
    return path + Lock_Extension;
}

POSITION_LOCK_RESULT Try_Lock_Position(const std::string& data_path, POSITION_USE use)
{
    POSITION_LOCK_RESULT result;
    if (Held.Fd >= 0) {
        result.Status = POSITION_LOCK_STATUS::Locked;
        return result;
    }
    const std::string path = Position_Lock_Path(data_path);
    for (int attempt = 0; attempt < Lock_Attempts; ++attempt) {
        // Non-blocking: a FIFO of that name must not hold the run up.
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, Lock_File_Mode);
        if (fd < 0 || !Is_Regular_File(fd)) {
            if (fd >= 0) {
                ::close(fd);
            }
            // A run that went on unlocked here would meet others unseen.
            if (errno == ELOOP || fd >= 0 || Is_Taken_by_Other_Kind(path)) {
                result.Status = POSITION_LOCK_STATUS::Not_A_File;
            }
            return result;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            result.Status = POSITION_LOCK_STATUS::Busy;
            Read_Holder(fd, result);
            ::close(fd);
            return result;
        }
        if (!Is_Current_File(fd, path)) {
            ::close(fd);
            continue;
        }
        Write_Holder(fd, use);
        Held.Path = path;
        Held.Fd = fd;
        if (!Held.Exit_Hook) {
            Held.Exit_Hook = std::atexit(Unlock_at_Exit) == 0;
        }
        result.Status = POSITION_LOCK_STATUS::Locked;
        return result;
    }
    result.Status = POSITION_LOCK_STATUS::Busy;
    return result;
}

void Unlock_Position()
{
    if (Held.Fd < 0) {
        return;
    }
    // Removed while still locked: a run waiting on this file finds it replaced and opens the new one.
    ::unlink(Held.Path.c_str());
    ::close(Held.Fd);
    Held.Fd = -1;
    Held.Path.clear();
}
