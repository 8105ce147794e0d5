#include "host/system/file_copy.h"

#include "host/system/host_path.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t Copy_Chunk_Bytes = 64 * 1024;

/// Links followed at most while looking for a replacement's target, as the system follows them.
constexpr int Max_Link_Hops = 40;
constexpr mode_t Any_Write_Permission = S_IWUSR | S_IWGRP | S_IWOTH;

/// A file written beside its target is named target + "." + six characters + ".part".
constexpr std::size_t Beside_Unique_Length = 6;
constexpr std::string_view Beside_Suffix = ".part";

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
    std::string temporary;
    FD_GUARD to{Create_Locked_File_Beside(to_path.c_str(), temporary)};
    if (to.Fd < 0) {
        return 0;
    }
    const bool copied = Copy_Contents(from.Fd, to.Fd) && fsync(to.Fd) == 0 &&
                        fchmod(to.Fd, info.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO)) == 0;
    // Without overwriting, a hard link puts the copy in place only when the name is free. It is placed while still
    // locked, so that no cleaner takes it for a leftover; it was synced, so closing cannot lose it.
    const bool placed = copied && (fail_if_exists != 0 ? link(temporary.c_str(), to_path.c_str()) == 0
                                                       : std::rename(temporary.c_str(), to_path.c_str()) == 0);
    close(to.Fd);
    to.Fd = -1;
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

int Create_Locked_File_Beside(const char* path, std::string& name)
{
    name = std::string(path) + "." + std::string(Beside_Unique_Length, 'X') + std::string(Beside_Suffix);
    const int fd = mkostemps(name.data(), int(Beside_Suffix.size()), O_CLOEXEC);
    if (fd < 0 || flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (fd >= 0) {
            close(fd);
            unlink(name.c_str());
        }
        name.clear();
        return -1;
    }
    return fd;
}

bool Is_Beside_File_Name(std::string_view name, std::string_view target_name)
{
    if (name.size() != target_name.size() + 1 + Beside_Unique_Length + Beside_Suffix.size() ||
        !name.starts_with(target_name) || name[target_name.size()] != '.' || !name.ends_with(Beside_Suffix)) {
        return false;
    }
    const std::string_view unique = name.substr(target_name.size() + 1, Beside_Unique_Length);
    return std::all_of(unique.begin(), unique.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

int Remove_Stale_Beside_Files(const char* target_path)
{
    if (target_path == nullptr || target_path[0] == '\0') {
        return 0;
    }
    const std::string target = target_path;
    const std::size_t slash = target.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : target.substr(0, slash + 1);
    const std::string target_name = slash == std::string::npos ? target : target.substr(slash + 1);
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
        return 0;
    }
    int removed = 0;
    while (const dirent* entry = readdir(dir)) {
        if (!Is_Beside_File_Name(entry->d_name, target_name)) {
            continue;
        }
        const std::string path = (slash == std::string::npos ? std::string() : folder) + entry->d_name;
        FD_GUARD file{open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW)};
        // A writer still at work holds its file locked.
        if (file.Fd >= 0 && flock(file.Fd, LOCK_EX | LOCK_NB) == 0 && unlink(path.c_str()) == 0) {
            ++removed;
        }
    }
    closedir(dir);
    return removed;
}

std::string Replacement_Target(const std::string& path)
{
    std::string target = path;
    for (int hop = 0; hop < Max_Link_Hops; ++hop) {
        struct stat info
        {};
        if (lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return target;
        }
        std::string link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : PATH_MAX), '\0');
        const ssize_t length = readlink(target.c_str(), link.data(), link.size());
        if (length <= 0) {
            return target;
        }
        link.resize(static_cast<std::size_t>(length));
        const std::size_t slash = target.find_last_of('/');
        if (link.front() == '/' || slash == std::string::npos) {
            target = link;
        } else {
            target.resize(slash + 1); // a relative link names a file in the link's own folder
            target += link;
        }
    }
    return target;
}

bool Is_Write_Protected(const std::string& path)
{
    struct stat info
    {};
    if (stat(path.c_str(), &info) != 0) {
        return false;
    }
    return (info.st_mode & Any_Write_Permission) == 0 || access(path.c_str(), W_OK) != 0;
}

std::string Write_Failure_Text(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return " (kein Platz mehr auf dem Datenträger)";
    case EFBIG:
        return " (die Datei wird zu groß für den Datenträger)";
    case EROFS:
    case EACCES:
    case EPERM:
        return " (schreibgeschützt)";
    case 0:
        return "";
    default:
        return std::string(" (") + std::strerror(error) + ")";
    }
}

std::optional<std::string> Read_Whole_File(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        return std::nullopt;
    }
    return bytes;
}
