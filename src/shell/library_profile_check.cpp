#include "shell/library_profile_check.h"

#include "host/sheets/message_box.h"
#include "host/system/environment.h"
#include "sections/profiles/profile_library.h"

#include <cstring>

namespace {

std::string Noted_Problem;

std::string Trimmed_Name(const STEEL_PROFILE& profile)
{
    std::string name(profile.name, strnlen(profile.name, sizeof profile.name));
    const std::size_t end = name.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : name.substr(0, end + 1);
}

} // namespace

std::string Library_Profile_Problem(const STEEL_PROFILE& profile)
{
    if (profile.kind != PROFILE_LIBRARY) {
        return {};
    }
    // Only a library that yields no record at all is named: a profile whose name the library spells otherwise is
    // still found by the section builder's own lookup.
    if (!Get_Library_Records().empty() || !Get_Database_Profiles().empty()) {
        return {};
    }
    const char* data = NVOGetEnv("DATA");
    return "Die Profilbibliothek " + std::string(data != nullptr ? data : "") +
           "/PROFIL fehlt oder ist beschädigt: das Trägerprofil \"" + Trimmed_Name(profile) +
           "\" kann nicht gelesen werden.";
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
