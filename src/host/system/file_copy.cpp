#include "host/system/file_copy.h"

#include "host/system/host_path.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t Copy_Chunk_Bytes = 64 * 1024;

/// Closes a descriptor when the scope ends.
struct FD_GUARD
{
    int Fd = -1;
    ~FD_GUARD()
    {
        if (Fd >= 0) {
            close(Fd);
        }
    }
};

bool Write_All(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool Copy_Contents(int from, int to)
{
    std::array<char, Copy_Chunk_Bytes> buffer{};
    while (true) {
        const ssize_t got = read(from, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            return true;
        }
        if (!Write_All(to, buffer.data(), static_cast<std::size_t>(got))) {
            return false;
        }
    }
}

} // namespace

int NVOCopyFile(const char* source, const char* target, int fail_if_exists)
{
    if (source == nullptr || target == nullptr) {
        return 0;
    }
    const std::string from_path = Resolve_Host_Path(source);
    const std::string to_path = Resolve_Host_Path(target);
    struct stat info
    {};
    if (fail_if_exists != 0 && lstat(to_path.c_str(), &info) == 0) {
        return 0;
    }
    FD_GUARD from{open(from_path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (from.Fd < 0 || fstat(from.Fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        return 0;
    }
    std::string temporary = to_path + ".copy-XXXXXX";
    FD_GUARD to{mkostemp(temporary.data(), O_CLOEXEC)};
    if (to.Fd < 0) {
        return 0;
    }
    const bool copied = Copy_Contents(from.Fd, to.Fd) && fsync(to.Fd) == 0 &&
                        fchmod(to.Fd, info.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO)) == 0;
    const bool closed = close(to.Fd) == 0;
    to.Fd = -1;
    // Without overwriting, a hard link puts the copy in place only when the name is free.
    const bool placed = copied && closed &&
                        (fail_if_exists != 0 ? link(temporary.c_str(), to_path.c_str()) == 0
                                             : std::rename(temporary.c_str(), to_path.c_str()) == 0);
    if (!placed || fail_if_exists != 0) {
        unlink(temporary.c_str());
    }
    return placed ? 1 : 0;
}

int NVORemoveFile(const char* path)
{
    if (path == nullptr) {
        return 0;
    }
    return unlink(Resolve_Host_Path(path).c_str()) == 0 ? 1 : 0;
}
