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
    const std::string name = Trimmed_Name(profile);
    LIBRARY_PROFILE_REF ref;
    Look_Up_Library_Profile(&ref, name.c_str());
    if (ref.library != nullptr || ref.database != nullptr) {
        return {};
    }
    if (Get_Library_Records().empty() && Get_Database_Profiles().empty()) {
        const char* data = NVOGetEnv("DATA");
        return "Die Profilbibliothek " + std::string(data != nullptr ? data : "") +
               "/PROFIL fehlt oder ist beschädigt: das Trägerprofil \"" + name + "\" kann nicht gelesen werden.";
    }
    return "Das Trägerprofil \"" + name + "\" ist in der Profilbibliothek nicht enthalten.";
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
