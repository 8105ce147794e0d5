// Keeping the position's section file in step with the profile, so that the external section analysis always
// works on the section the page shows.

#include "base/file_copy.h"
#include "sections/mesh/section_fe_exchange.h"
#include "sections/profiles/profile_editor_export.h"
#include "ui/pages/profiles/profile_sheet.h"

#include <cstdio>
#include <string>

namespace {

/// The profile whose section file was written last, and its kind (-1: none yet).
STEEL_PROFILE Last_Exported_Profile;
int Last_Exported_Kind = -1;

bool File_Exists(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    std::fclose(file);
    return true;
}

/// A library profile goes to the analysis by its name: the file names the profile, the analysis looks it up.
bool Write_Library_Section_File(STEEL_PROFILE* profile, const std::string& path)
{
    profile->nodes.clear();
    profile->lines.clear();
    const std::string written = Create_File_Beside(path.c_str());
    if (written.empty()) {
        return false;
    }
    std::FILE* file = std::fopen(written.c_str(), "w");
    if (file == nullptr) {
        std::remove(written.c_str());
        return false;
    }
    const bool ok = std::fprintf(file, "\nOBJECT\n3 1 1\n\nPROFILNAME\n%s\n", profile->name) > 0;
    if (std::fclose(file) != 0 || !ok) {
        std::remove(written.c_str());
        return false;
    }
    return Replace_File_by_Written(written.c_str(), path.c_str()) == 1;
}

/// The section file's result file of the analysis: the same name with the extension ".res".
std::string Result_File_Path(const std::string& path)
{
    const std::size_t dot = path.find_last_of('.');
    const std::size_t slash = path.find_last_of("/\\");
    const bool has_extension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (has_extension ? path.substr(0, dot) : path) + ".res";
}

} // namespace

void Update_Profile_Exchange_File(STEEL_PROFILE* profile, int force)
{
    if (profile == nullptr) {
        return;
    }
    // A change of the steel grade alone never counts.
    Copy_Steel_Material(&profile->steel, &Last_Exported_Profile.steel);
    const bool changed =
        profile->kind != Last_Exported_Kind || force != 0 || Compare_Profiles(profile, &Last_Exported_Profile) == 0;
    if (changed) {
        const std::string path = Get_Section_File_Path();
        bool analysed = false;
        switch (profile->kind) {
        case PROFILE_LIBRARY:
            analysed = Write_Library_Section_File(profile, path);
            break;
        case PROFILE_PARAMETRIC:
            analysed = Write_Profile_as_Editor_Section(nullptr, 0, 0, profile) == 0 && File_Exists(path);
            break;
        case PROFILE_EDITOR:
            analysed = profile->editor_section != nullptr && File_Exists(path);
            break;
        default:
            break;
        }
        if (analysed) {
            mesh::Run_Section_FE_Analysis(path.c_str()); // its result is not needed here
        } else if (profile->kind >= PROFILE_PARAMETRIC && profile->kind <= PROFILE_EDITOR) {
            std::remove(path.c_str());
            std::remove(Result_File_Path(path).c_str());
        }
    }
    Last_Exported_Kind = profile->kind;
    Copy_Profile(profile, &Last_Exported_Profile);
}
