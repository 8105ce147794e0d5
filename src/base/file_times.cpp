#include "base/file_times.h"

#include "host/system/host_path.h"

#include <limits>
#include <string>
#include <sys/stat.h>

std::int32_t Get_File_Modification_Time(const char* path)
{
    struct stat status;
    if (path == nullptr || ::stat(Resolve_Host_Path(path).c_str(), &status) != 0 ||
        status.st_mtime > std::numeric_limits<std::int32_t>::max()) {
        return -1;
    }
    return static_cast<std::int32_t>(status.st_mtime);
}

int Is_File_Newer(const char* path, std::int32_t time)
{
    const std::int32_t modified = Get_File_Modification_Time(path);
    return modified >= 0 && modified > time ? 1 : 0;
}
