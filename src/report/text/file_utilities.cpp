/*
 * Copies a file with an error message on failure, and cuts a path down to its absolute folder.
 */
#include "report/text/file_utilities.h"

#include "base/file_copy.h"
#include "base/messages.h"

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t PATH_LIMIT = 260;

std::string Directory_Text;

bool Exists(const char* path)
{
    struct stat status;
    return ::stat(path, &status) == 0;
}

} // namespace

int Copy_File(const char* source_path, const char* target_path)
{
    // A missing source returns 1 without a message; only a failed copy is reported.
    if (!source_path || !target_path || !Exists(source_path)) {
        return 1;
    }
    if (!Copy_File_Replacing(source_path, target_path, 0)) {
        Report_Error(Message_Mode_Current, "Die Datei %s konnte nicht nach %s kopiert werden", source_path,
                     target_path);
        return 1;
    }
    return 0;
}

const char* Get_Directory_of_Path(const char* path)
{
    Directory_Text.clear();
    if (!path) {
        return Directory_Text.c_str();
    }
    std::string absolute = path;
    // A relative path is joined to the working directory as text, so ".." parts stay in the
    // result. If getcwd fails, the path stays relative.
    if (absolute.empty() || absolute.front() != '/') {
        char folder[PATH_LIMIT + 1];
        if (::getcwd(folder, sizeof folder)) {
            absolute = std::string(folder) + "/" + absolute;
        }
    }
    // The limit applies to the joined path, not to the one passed in.
    if (absolute.size() > PATH_LIMIT) {
        return Directory_Text.c_str();
    }
    // "/a/b/c.txt" gives "/a/b/"; a path that already ends in a slash is returned whole.
    const std::size_t separator = absolute.find_last_of('/');
    if (separator != std::string::npos) {
        Directory_Text = absolute.substr(0, separator + 1);
    }
    return Directory_Text.c_str();
}
