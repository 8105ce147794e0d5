#include "host/system/file_search.h"

#include "host/system/host_path.h"

#include <algorithm>
#include <dirent.h>
#include <string_view>
#include <sys/stat.h>

namespace {

char Fold_Ascii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

/// Glob match with '*' and '?', ASCII letters without case. Iterative with one
/// backtracking point, so long names cost at most pattern × name steps.
bool Match_Glob(std::string_view pattern, std::string_view name)
{
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t star = std::string_view::npos;
    std::size_t star_name = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            star_name = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || Fold_Ascii(pattern[p]) == Fold_Ascii(name[n]))) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++star_name;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

bool Is_Directory(const std::string& folder, const char* name)
{
    const std::string path = (folder.empty() ? std::string() : folder + "/") + name;
    struct stat info
    {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool Take_Current(DOS_FIND_RECORD& record)
{
    if (record.Next >= record.Names.size()) {
        record.Name = nullptr;
        record.Is_Directory = false;
        return false;
    }
    record.Name = record.Names[record.Next].c_str();
    record.Is_Directory = record.Directories[record.Next];
    ++record.Next;
    return true;
}

} // namespace

bool Match_Wildcard_Name(const char* pattern, const char* name)
{
    if (pattern == nullptr || name == nullptr) {
        return false;
    }
    const std::string_view whole = pattern;
    if (Match_Glob(whole, name)) {
        return true;
    }
    // As on the family's home system: "X.*" also finds names without an extension.
    constexpr std::string_view Any_Extension = ".*";
    return whole.size() >= Any_Extension.size() && whole.ends_with(Any_Extension) &&
           std::string_view(name).find('.') == std::string_view::npos &&
           Match_Glob(whole.substr(0, whole.size() - Any_Extension.size()), name);
}

int DOSFindFirst(const char* pattern, int kinds, DOS_FIND_RECORD* record)
{
    if (record == nullptr) {
        return FIND_NONE;
    }
    DOSFindClose(record);
    if (pattern == nullptr) {
        return FIND_NONE;
    }
    std::string written = pattern;
    std::replace(written.begin(), written.end(), '\\', '/');
    const std::size_t slash = written.rfind('/');
    const std::string last_part = slash == std::string::npos ? written : written.substr(slash + 1);
    std::string folder;
    if (slash != std::string::npos) {
        folder = Resolve_Host_Path(slash == 0 ? std::string("/") : written.substr(0, slash));
    }
    DIR* directory = opendir(folder.empty() ? "." : folder.c_str());
    if (directory == nullptr) {
        return FIND_NONE;
    }
    std::vector<std::string> names;
    while (const dirent* entry = readdir(directory)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != ".." && Match_Wildcard_Name(last_part.c_str(), entry->d_name)) {
            names.emplace_back(name);
        }
    }
    closedir(directory);
    std::sort(names.begin(), names.end());
    for (std::string& name : names) {
        const bool is_directory = Is_Directory(folder, name.c_str());
        const int kind = is_directory ? FIND_DIRECTORIES : FIND_FILES;
        if ((kinds & kind) != 0) {
            record->Names.push_back(std::move(name));
            record->Directories.push_back(is_directory);
        }
    }
    return Take_Current(*record) ? FIND_FOUND : FIND_NONE;
}

int DOSFindFirstFile(const char* pattern, DOS_FIND_RECORD* record)
{
    return DOSFindFirst(pattern, FIND_FILES, record);
}

int DOSFindFirstDirectory(const char* pattern, DOS_FIND_RECORD* record)
{
    return DOSFindFirst(pattern, FIND_DIRECTORIES, record);
}

int DOSFindNext(DOS_FIND_RECORD* record)
{
    return record != nullptr && Take_Current(*record) ? FIND_FOUND : FIND_NONE;
}

void DOSFindClose(DOS_FIND_RECORD* record)
{
    if (record != nullptr) {
        *record = DOS_FIND_RECORD{};
    }
}
