#include "base/run_folder.h"

#include "host/system/environment.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// Names of run folders: the prefix, then six characters that mkdtemp chooses.
constexpr std::string_view Folder_Prefix = "stirnplatte-run.";
constexpr std::size_t Unique_Part_Length = 6;
constexpr const char* System_Temp_Folder = "/tmp";
/// "TEMP", then TMPDIR, then the system's folder.
constexpr int Parent_Folder_Count = 3;

struct RUN_FOLDER
{
    std::string Path; ///< with a closing slash; empty while none is made
    int Lock_Fd = -1; ///< the open folder, locked while this process lives
    bool Exit_Hook = false;
};

RUN_FOLDER Folder;

/// Removes the plain files in a folder (a run folder holds no sub-folders), then the folder.
void Remove_Folder_and_Files(const std::string& folder)
{
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") {
                ::unlink((folder + "/" + std::string(name)).c_str());
            }
        }
        ::closedir(dir);
    }
    ::rmdir(folder.c_str());
}

void Remove_at_Exit()
{
    Remove_Run_Folder();
}

/// Makes parent/stirnplatte-run.XXXXXX and locks it; true when made.
bool Make_in(const char* parent)
{
    if (parent == nullptr || parent[0] == '\0') {
        return false;
    }
    std::string pattern = parent;
    if (pattern.back() != '/') {
        pattern += '/';
    }
    pattern += std::string(Folder_Prefix) + std::string(Unique_Part_Length, 'X');
    if (::mkdtemp(pattern.data()) == nullptr) {
        return false;
    }
    const int fd = ::open(pattern.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (fd >= 0) {
            ::close(fd);
        }
        ::rmdir(pattern.c_str());
        return false;
    }
    Folder.Path = pattern + "/";
    Folder.Lock_Fd = fd;
    return true;
}

/// The folders that may hold run folders, in the order they are tried.
std::string_view Parent_Folder(int index)
{
    const char* parents[Parent_Folder_Count] = {NVOGetEnv("TEMP"), std::getenv("TMPDIR"), System_Temp_Folder};
    if (index < 0 || index >= Parent_Folder_Count || parents[index] == nullptr) {
        return {};
    }
    return parents[index];
}

/// Removes the stale run folders in one parent folder; the number removed.
int Remove_Stale_in(const std::string& parent)
{
    DIR* dir = ::opendir(parent.c_str());
    if (dir == nullptr) {
        return 0;
    }
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(Folder_Prefix) || name.size() != Folder_Prefix.size() + Unique_Part_Length) {
            continue;
        }
        const std::string path = parent + "/" + std::string(name);
        if (!Folder.Path.empty() && Folder.Path == path + "/") {
            continue;
        }
        const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) {
            continue;
        }
        // A folder whose lock can be taken has no process left.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            Remove_Folder_and_Files(path);
            ++removed;
        }
        ::close(fd);
    }
    ::closedir(dir);
    return removed;
}

} // namespace

const std::string& Get_Run_Folder()
{
    if (!Folder.Path.empty()) {
        return Folder.Path;
    }
    for (int i = 0; i < Parent_Folder_Count; ++i) {
        const std::string_view parent = Parent_Folder(i);
        if (!parent.empty() && Make_in(std::string(parent).c_str())) {
            break;
        }
    }
    if (!Folder.Path.empty() && !Folder.Exit_Hook) {
        Folder.Exit_Hook = std::atexit(Remove_at_Exit) == 0;
    }
    return Folder.Path;
}

void Remove_Run_Folder()
{
    if (Folder.Path.empty()) {
        return;
    }
    Remove_Folder_and_Files(Folder.Path.substr(0, Folder.Path.size() - 1));
    ::close(Folder.Lock_Fd);
    Folder.Lock_Fd = -1;
    Folder.Path.clear();
}

int Remove_Stale_Run_Folders()
{
    int removed = 0;
    for (int i = 0; i < Parent_Folder_Count; ++i) {
        const std::string_view parent = Parent_Folder(i);
        if (!parent.empty()) {
            removed += Remove_Stale_in(std::string(parent));
        }
    }
    return removed;
}
