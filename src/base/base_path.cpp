#include "base/base_path.h"

#include "base/file_copy.h"
#include "host/system/host_path.h"

#include <array>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fnmatch.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using PATH_BUFFER = std::array<char, Base_Path_Limit + 1>;

PATH_BUFFER Base_Path{};
std::size_t Base_Path_Length = 0;
PATH_BUFFER Base_Dir{};
PATH_BUFFER Composed_Path{};

bool Is_Separator(char c)
{
    return c == '/' || c == '\\';
}

void Derive_Base_Dir()
{
    const std::string prefix(Base_Path.data(), Base_Path_Length);
    const std::size_t separator = prefix.find_last_of("/\\");
    const std::size_t colon = prefix.find_last_of(':');
    std::string folder;
    if (separator != std::string::npos) {
        folder = prefix.substr(0, separator);
    } else if (colon != std::string::npos) {
        folder = prefix.substr(0, colon + 1);
    } else if (::getcwd(Base_Dir.data(), Base_Dir.size()) != nullptr) {
        return;
    }
    std::snprintf(Base_Dir.data(), Base_Dir.size(), "%s", folder.c_str());
}

/// prefix + name, or false when longer than Base_Path_Limit.
bool Compose(const char* name, std::string& path)
{
    path.assign(Base_Path.data(), Base_Path_Length);
    if (name != nullptr) {
        path += name;
    }
    return path.size() <= Base_Path_Limit;
}

/// prefix + name as a path of this system, or false when too long.
bool Resolve(const char* name, std::string& path)
{
    if (!Compose(name, path)) {
        return false;
    }
    path = Resolve_Host_Path(path);
    return true;
}

/// Where the name part of a composed path starts: behind its last separator, else behind its last colon.
std::size_t Name_Part_Start(const std::string& path)
{
    const std::size_t separator = path.find_last_of("/\\");
    if (separator != std::string::npos) {
        return separator + 1;
    }
    const std::size_t colon = path.find_last_of(':');
    return colon != std::string::npos ? colon + 1 : 0;
}

/// A regular file itself, not a link to one: removing through a link would remove another file.
bool Is_Regular_File(const std::string& path)
{
    struct stat status;
    return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

/// A wildcard name with '*' and '?' as the only special characters, as an fnmatch pattern.
std::string Wildcard_to_Fnmatch(const std::string& wildcard)
{
    std::string pattern;
    for (char c : wildcard) {
        if (c == '[' || c == ']' || c == '\\') {
            pattern += '\\';
        }
        pattern += c;
    }
    return pattern;
}

} // namespace

const char* Set_Base_Path(const char* key)
{
    std::snprintf(Base_Path.data(), Base_Path.size(), "%s", key != nullptr ? key : "");
    Base_Path_Length = std::strlen(Base_Path.data());
    Derive_Base_Dir();
    return Base_Path.data();
}

const char* Get_Base_Path()
{
    return Base_Path.data();
}

const char* Get_Base_Dir()
{
    return Base_Dir.data();
}

char* Build_Base_Path(char* destination, const char* name, std::size_t capacity)
{
    if (destination == nullptr || capacity == 0) {
        return nullptr;
    }
    std::string path(Base_Path.data(), Base_Path_Length);
    if (name != nullptr) {
        path += name;
    }
    std::snprintf(destination, capacity, "%s", path.c_str());
    return path.size() <= capacity - 1 ? destination : nullptr;
}

const char* Make_Base_Path(const char* name)
{
    std::string path;
    if (!Compose(name, path)) {
        return nullptr;
    }
    std::snprintf(Composed_Path.data(), Composed_Path.size(), "%s", path.c_str());
    return Composed_Path.data();
}

std::FILE* Open_Base_File(const char* name, const char* mode)
{
    std::string path;
    if (mode == nullptr || !Resolve(name, path)) {
        return nullptr;
    }
    return std::fopen(path.c_str(), mode);
}

int Test_Base_File_Exists(const char* name)
{
    std::string path;
    return Resolve(name, path) && ::access(path.c_str(), F_OK) == 0 ? 1 : 0;
}

int Remove_Base_File(const char* name)
{
    std::string path;
    return Resolve(name, path) && std::remove(path.c_str()) == 0 ? 0 : 1;
}

int Rename_Base_File(const char* old_name, const char* new_name)
{
    std::string old_path;
    std::string new_path;
    if (!Resolve(old_name, old_path) || !Resolve(new_name, new_path)) {
        return 0;
    }
    return std::rename(old_path.c_str(), new_path.c_str()) == 0 ? 1 : 0;
}

int Copy_Base_File(const char* source_name, const char* target_name, int fail_if_exists)
{
    std::string source;
    std::string target;
    if (!Resolve(source_name, source) || !Resolve(target_name, target)) {
        return 0;
    }
    return Copy_File_Replacing(source.c_str(), target.c_str(), fail_if_exists);
}

int Remove_Base_Files_Matching(const char* pattern)
{
    std::string path;
    if (!Compose(pattern, path)) {
        return -1;
    }
    const std::size_t name_start = Name_Part_Start(path);
    const std::string name_pattern = Wildcard_to_Fnmatch(path.substr(name_start));
    std::string folder = path.substr(0, name_start);
    folder = folder.empty() ? std::string(".") : Resolve_Host_Path(folder);
    DIR* directory = ::opendir(folder.c_str());
    if (directory == nullptr) {
        return 0;
    }
    int count = 0;
    for (const dirent* entry = ::readdir(directory); entry != nullptr; entry = ::readdir(directory)) {
        if (::fnmatch(name_pattern.c_str(), entry->d_name, FNM_CASEFOLD | FNM_PERIOD) != 0) {
            continue;
        }
        std::string match = folder;
        if (!Is_Separator(match.back())) {
            match += '/';
        }
        match += entry->d_name;
        std::array<char, PATH_MAX> full{};
        if (!Is_Regular_File(match) || ::realpath(match.c_str(), full.data()) == nullptr ||
            std::strlen(full.data()) > Base_Path_Limit) {
            continue;
        }
        std::remove(full.data());
        ++count;
    }
    ::closedir(directory);
    return count;
}
