// Running the cross-section editor on one section: the section goes out in the exchange file, the editor runs from
// an argument vector while a wait box stands, and what it saved comes back into the section.

#include "host/sheets/message_box.h"
#include "host/system/environment.h"
#include "host/system/process.h"
#include "sections/profiles/editor_files.h"

#include <string>

namespace {

constexpr const char* Editor_Program_Path = "/K7-PRYM/P.EXE";
/// The wait box's symbol and frame (screen form only).
constexpr int Wait_Symbol = 4, Wait_Style = 1, Wait_Offset = 10;
/// Width of the rule under the installation message, in characters of the upper-half block (cp850 0xDF).
constexpr int Rule_Width = 21;

void Show_Not_Installed()
{
    Init_Message();
    Fill_Message("INSTALLATIONSFEHLER ?");
    Fill_Message(std::string(Rule_Width, '\xdf').c_str());
    Fill_Message("Das Programm K7-PRYM");
    Fill_Message("ist nicht verfügbar.");
    Draw_Message();
}

bool File_Exists(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    std::fclose(file);
    return true;
}

/// The section's text into the exchange file, so that the editor opens it.
void Hand_Over(const EDITOR_SECTION_PTR& section, int mode, const std::string& path)
{
    if (section == nullptr || (section->kind & mode) == 0 || section->text.empty()) {
        return;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return;
    }
    std::fwrite(section->text.data(), 1, section->text.size(), file);
    std::fclose(file);
}

} // namespace

EDITOR_SECTION_PTR Spawn_Section_Editor(int mode, const EDITOR_SECTION_PTR& section)
{
    const char* exec = NVOGetEnv("EXEC");
    const std::string program = exec == nullptr ? std::string() : std::string(exec) + Editor_Program_Path;
    if (program.empty() || Find_Host_Program(program).empty()) {
        Show_Not_Installed();
        return nullptr;
    }
    const std::string& exchange = Get_Exchange_File_Path();
    std::remove(exchange.c_str());
    Hand_Over(section, mode, exchange);
    SPAWN_REQUEST request;
    request.Mode = SPAWN_WAIT;
    request.Program = program;
    request.Arguments = {program, std::to_string(mode), exchange, Get_Editor_Caller_Name(),
                         Is_Editor_Link_Active() != 0 ? "1" : "0"};
    Init_Message();
    Fill_Message("    Warte auf");
    Fill_Message("    K7-PRYM");
    Fill_Message(" ");
    Set_Message_Symbol(Wait_Symbol, Wait_Style, Wait_Offset, Wait_Offset);
    Show_Message();
    Spawn_Program(request);
    Quit_Message();
    if (!File_Exists(exchange)) {
        return section; // left without saving
    }
    EDITOR_SECTION_PTR edited = section != nullptr ? section : New_Editor_Section();
    Read_Exchange_Object(edited.get(), exchange);
    return edited;
}
