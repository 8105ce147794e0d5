#include "host/system/host_path.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace {

constexpr char Separator = '/';

bool Exists(const std::string& path)
{
    struct stat info
    {};
    return lstat(path.c_str(), &info) == 0;
}

char Fold_Ascii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool Equal_Without_Case(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Fold_Ascii(x) == Fold_Ascii(y); });
}

/// The entry of `folder` (empty: the working folder) that equals `name` without case,
/// the first in byte order; empty when none does.
std::string Find_Entry_Without_Case(const std::string& folder, std::string_view name)
{
    DIR* directory = opendir(folder.empty() ? "." : folder.c_str());
    if (directory == nullptr) {
        return {};
    }
    std::string best;
    while (const dirent* entry = readdir(directory)) {
        const std::string_view candidate = entry->d_name;
        if (Equal_Without_Case(candidate, name) && (best.empty() || candidate < best)) {
            best = candidate;
        }
    }
    closedir(directory);
    return best;
}

bool Is_Special_Part(std::string_view part)
{
    return part.empty() || part == "." || part == "..";
}

} // namespace

std::string Resolve_Host_Path(std::string_view path)
{
    std::string written(path);
    std::replace(written.begin(), written.end(), '\\', Separator);
    if (written.empty() || Exists(written)) {
        return written;
    }
    // Walk the parts; `resolved` always names an existing folder (or is empty or "/").
    std::string resolved;
    std::size_t start = 0;
    while (start <= written.size()) {
        std::size_t end = written.find(Separator, start);
        if (end == std::string::npos) {
            end = written.size();
        }
        const std::string_view part = std::string_view(written).substr(start, end - start);
        const std::string folder = resolved;
        std::string candidate = folder + std::string(part);
        if (!Is_Special_Part(part) && !Exists(candidate)) {
            const std::string match = Find_Entry_Without_Case(folder, part);
            if (match.empty()) {
                return folder + written.substr(start);
            }
            candidate = folder + match;
        }
        resolved = candidate;
        if (end == written.size()) {
            break;
        }
        resolved += Separator;
        start = end + 1;
    }
    return resolved;
}
