// The cross-section editor started from the profile block: the profile's editor section goes out in the
// position's section file, and what the editor saved there comes back into the profile.

#include "host/sheets/message_box.h"
#include "report/text/module_identity.h"
#include "sections/profiles/editor_files.h"
#include "sections/profiles/profile_editor_export.h"
#include "sections/profiles/profile_editor_import.h"
#include "ui/pages/profiles/profile_sheet_parts.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

/// Editor modes: a thin-walled or a thick-walled section.
constexpr int Editor_Mode_Thin_Walled = 1;
constexpr int Editor_Mode_Thick_Walled = 2;
/// A sagitta below this (mm) is a rounding rest of a straight line, not an arc worth a note.
constexpr double Noticeable_Sagitta = 0.1;

bool File_Exists(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    std::fclose(file);
    return true;
}

/// The plate analysis of the end plate takes straight sheet lines only: arcs of an imported thin-walled section
/// are straightened, and the user is told to check the section by eye.
void Straighten_Imported_Arcs(STEEL_PROFILE* profile)
{
    bool told = false;
    for (PROFILE_LINE& line : profile->lines) {
        if (line.sagitta == 0.0) {
            continue;
        }
        if (!told && std::fabs(line.sagitta) > Noticeable_Sagitta) {
            PrintMessage(
                "K7-PRYM-Querschnitt: Es können keine Kreisbögen importiert werden, der Stich wird ignoriert.");
            told = true;
        }
        line.sagitta = 0.0;
    }
    PrintMessage("K7-PRYM-Querschnitt: Manuelle Kontrolle der Elementierung (VAV-Udoru) und Rand-/Schraubenabstände "
                 "erforderlich !");
}

} // namespace

void Run_Editor_for_Profile(STEEL_PROFILE* profile, int application)
{
    const int mode = profile->object_type != 0 ? Editor_Mode_Thick_Walled : Editor_Mode_Thin_Walled;
    char suffix[8] = {};
    Get_Application_Suffix(suffix);
    constexpr int Suffix_Letters = 2;
    suffix[Suffix_Letters] = '\0';
    Set_Editor_Caller_Name(("K7-EC3" + std::string(suffix)).c_str());
    const std::string section_file = Get_Section_File_Path();
    Set_Exchange_File_Path(section_file);

    // The editor answering nothing leaves the profile with its earlier section.
    const EDITOR_SECTION_PTR edited = Spawn_Section_Editor(mode, profile->editor_section);
    if (edited == nullptr || !File_Exists(section_file)) {
        return;
    }
    profile->editor_section = edited;
    if (Import_Editor_Section_File(profile, 1) != 0 || profile->object_type != 0) {
        return;
    }
    Write_Editor_Input_File();
    if (application == APPLICATION_THIS_MODULE && profile->kind == PROFILE_EDITOR &&
        profile->editor_section != nullptr && !profile->lines.empty()) {
        Straighten_Imported_Arcs(profile);
    }
}
