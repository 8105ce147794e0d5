#include "shell/library_profile_check.h"

#include "host/sheets/message_box.h"
#include "host/system/environment.h"
#include "host/system/host_path.h"
#include "sections/profiles/profile_library.h"

#include <cstring>
#include <sys/stat.h>

namespace {

std::string Noted_Problem;

std::string Trimmed_Name(const STEEL_PROFILE& profile)
{
    std::string name(profile.name, strnlen(profile.name, sizeof profile.name));
    const std::size_t end = name.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : name.substr(0, end + 1);
}

std::string Data_Folder()
{
    const char* data = NVOGetEnv("DATA");
    return data != nullptr ? data : "";
}

/// Whether the profile database can serve: a file of whole records that all decode.
bool Database_Is_Whole()
{
    struct stat status;
    const std::string path = Resolve_Host_Path(Data_Folder() + "\\" + Profile_Database_File);
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return false;
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    return size > 0 && size % Database_Record_Size == 0 &&
           Get_Database_Profiles().size() == size / Database_Record_Size;
}

} // namespace

std::string Library_Profile_Problem(const STEEL_PROFILE& profile)
{
    if (profile.kind != PROFILE_LIBRARY) {
        return {};
    }
    // With the profile manager installed every lookup goes to its database, whatever the older library holds.
    if (Init_Profile_Manager_Link(nullptr) == 1) {
        return Database_Is_Whole() ? std::string()
                                   : "Die Profildatenbank " + Data_Folder() + "/" + Profile_Database_File +
                                         " fehlt oder ist beschädigt: das Trägerprofil \"" + Trimmed_Name(profile) +
                                         "\" kann nicht gelesen werden.";
    }
    // Only a library that yields no record at all is named: a profile whose name the library spells otherwise is
    // still found by the section builder's own lookup.
    if (!Get_Library_Records().empty() || !Get_Database_Profiles().empty()) {
        return {};
    }
    return "Die Profilbibliothek " + Data_Folder() + "/PROFIL fehlt oder ist beschädigt: das Trägerprofil \"" +
           Trimmed_Name(profile) + "\" kann nicht gelesen werden.";
}

const std::string& Last_Library_Profile_Problem()
{
    return Noted_Problem;
}

void Note_Library_Profile_Problem(const STEEL_PROFILE& profile)
{
    const std::string problem = Library_Profile_Problem(profile);
    if (problem == Noted_Problem) {
        return;
    }
    Noted_Problem = problem;
    if (!problem.empty()) {
        Init_Message();
        Set_Message_Title("Profilbibliothek");
        Fill_Message(problem.c_str());
        Draw_Message();
    }
}
