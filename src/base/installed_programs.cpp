#include "base/installed_programs.h"

#include "host/system/process.h"

#include "host/system/environment.h"
#include "host/system/host_path.h"

#include <string>
#include <unistd.h>

namespace {

int Test_Pending = 1;
int Editor_Installed = 0;

} // namespace

int Test_Cross_Section_Editor_Installed()
{
    if (Test_Pending != 0) {
        Test_Pending = 0;
        const char* program_folder = NVOGetEnv("EXEC");
        if (program_folder != nullptr) {
            const std::string editor = Resolve_Host_Path(std::string(program_folder) + "\\K7-PRYM\\P.exe");
            Editor_Installed = ::access(editor.c_str(), F_OK) == 0 ? 1 : 0;
        }
    }
    return Editor_Installed;
}

int Has_Forces_Selection_Tool()
{
    const char* program_folder = NVOGetEnv("EXEC");
    if (program_folder == nullptr) {
        return 0;
    }
    // Found as the start would find it: the family's name with ".exe", or the program folder's "LastWahl".
    return Find_Host_Program(std::string(program_folder) + "\\LastWahl.exe").empty() ? 0 : 1;
}
