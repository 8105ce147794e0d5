#include "ui/pages/profiles/profile_manager_run.h"

#include "base/text_stream.h"
#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "host/screen/pictures.h"
#include "host/screen/screen.h"
#include "host/sheets/message_box.h"
#include "host/sheets/prop_sheet.h"
#include "host/system/environment.h"
#include "host/system/host_path.h"
#include "host/system/process.h"
#include "sections/profiles/profile_library.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

std::optional<std::string> Profile_Manager_Default;
std::optional<std::string> Profile_Manager_Filter;
char Profile_Manager_Answer[Profile_Manager_Answer_Size + 1] = {};

/// Probes for the manager's window before the wait gives up on its appearance, 100 ms apart.
constexpr int Appearance_Probes = 30;
constexpr int Appearance_Probe_Pause = 100;
/// The animation: 18 frames of 62 x 62 pixels, 63 pixels apart in the strip, 60 ms each.
constexpr const char* Animation_Strip = "Anima1.bmp";
constexpr int Animation_Frames = 18;
constexpr int Frame_Size = 62;
constexpr int Frame_Pitch = 63;
constexpr int Frame_Pause = 60;
constexpr int Animation_Mode = 201;
constexpr int No_Transparency = -1;
constexpr int Wait_Box_Font = 0x1000;

/// A file in a folder named by the environment variable; empty when the variable is unset.
std::string Path_in(const char* variable, const char* file)
{
    const char* folder = NVOGetEnv(variable);
    if (folder == nullptr || *folder == '\0') {
        return {};
    }
    return Resolve_Host_Path(std::string(folder) + "\\" + file);
}

/// The answer file, or empty when it is unknown or when it is the shipped profile library itself (TEMP and DATA
/// naming one folder): that file is neither read as an answer nor removed.
std::string Answer_File_Path()
{
    std::string answer = Path_in("TEMP", Profile_Manager_Answer_File);
    if (answer.empty()) {
        return {};
    }
    const std::string library = Path_in("DATA", Profile_Library_File);
    std::error_code error;
    if (!library.empty() && std::filesystem::equivalent(answer, library, error)) {
        return {};
    }
    return answer;
}

void Tell_Already_Open()
{
    Init_Message();
    Fill_Message("Der Profilmanager ist bereits aktiv.");
    Fill_Message("Bitte schließen Sie das Fenster");
    Fill_Message("und versuchen es erneut.");
    Draw_Message();
}

std::vector<std::string> Manager_Arguments(const std::string& program, bool installed)
{
    std::vector<std::string> arguments = {program, "TRANSFER"};
    if (installed && Profile_Manager_Default) {
        arguments.push_back("DEFAULT=" + *Profile_Manager_Default);
    }
    if (installed && Profile_Manager_Filter) {
        arguments.push_back("FILTER=" + *Profile_Manager_Filter);
    }
    return arguments;
}

/// The wait box at the screen's centre; answers the handle of the screen saved beneath it.
int Open_Wait_Box(int x, int y)
{
    const int saved = Save_Screen_Rectangle(x - 120, y - 45, x + 130, y + 55);
    Draw_Prop_Sheet_Box(x - 120, y - 45, x + 120, y + 45);
    pxFgc(Nearest_Color_Index(192, 192, 192));
    pxRect(x - 118, y - 43, x + 118, y + 43);
    pxFgc(BLACK_CI);
    Pop_RFont(Wait_Box_Font);
    constexpr const char* first = "Warte auf Antwort";
    constexpr const char* second = "des Profilmanagers";
    pxText(x - 25, y - 5, first, static_cast<int>(std::strlen(first)));
    pxText(x - 25, y + 13, second, static_cast<int>(std::strlen(second)));
    Push_RFont();
    pxFlsh();
    return saved;
}

/// Waits for the manager's window to appear; answers the probes that did not find it.
int Wait_for_Window(const char* title, int length)
{
    int missed = 0;
    while (missed < Appearance_Probes && !FindNVOWindow(title, length)) {
        ++missed;
        NVOSleep(Appearance_Probe_Pause);
    }
    return missed;
}

/// Animates the box until the window has closed. A window that never appeared starts the animation beyond its
/// last frame; the first step wraps it into the strip.
void Animate_while_Open(int x, int y, const char* title, int length, int first_frame)
{
    for (int frame = first_frame % Animation_Frames; FindNVOWindow(title, length);
         frame = (frame + 1) % Animation_Frames) {
        const int source_x = Frame_Pitch * frame;
        pxDrawPartialTransparentDIB(Animation_Strip, source_x, 0, source_x + Frame_Size, Frame_Size, x - 100, y - 30,
                                    x - 38, y + 32, Animation_Mode, No_Transparency, No_Transparency, No_Transparency,
                                    No_Transparency);
        pxFlsh();
        NVOSleep(Frame_Pause);
    }
}

/// The first line of the answer file, trimmed, and the file removed; null without a file or a line.
const char* Read_Answer(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr) {
        return nullptr;
    }
    char line[Profile_Manager_Answer_Size + 1] = {};
    const bool read = std::fgets(line, sizeof line, file) != nullptr;
    std::fclose(file);
    std::remove(path.c_str());
    if (!read) {
        return nullptr;
    }
    line[std::strcspn(line, "\r\n")] = '\0';
    std::snprintf(Profile_Manager_Answer, sizeof Profile_Manager_Answer, "%s", Copy_Trimmed_to_Static(line));
    return Profile_Manager_Answer[0] != '\0' ? Profile_Manager_Answer : nullptr;
}

} // namespace

void Set_Profile_Manager_Default(const char* name)
{
    if (name == nullptr) {
        Profile_Manager_Default.reset();
        return;
    }
    std::string text = name;
    std::replace(text.begin(), text.end(), ' ', '~');
    Profile_Manager_Default = text;
}

void Set_Profile_Manager_Filter(const char* letters)
{
    Profile_Manager_Filter = letters == nullptr ? std::nullopt : std::optional<std::string>(letters);
}

const char* Run_Profile_Manager(int wait)
{
    const char* exec = NVOGetEnv("EXEC");
    if (exec == nullptr) {
        return nullptr;
    }
    const bool installed = Is_Profile_Manager_Installed() == 1;
    const char* title = installed ? Profile_Manager_Title : Old_Profile_Program_Title;
    const int length = static_cast<int>(std::strlen(title));
    if (FindNVOWindow(title, length)) {
        Tell_Already_Open();
        return nullptr;
    }
    const std::string old_program = std::string(exec) + "\\" + Old_Profile_Program;
    if (wait == 0) {
        const char* const arguments[] = {old_program.c_str(), nullptr};
        NVOSpawnv(SPAWN_NO_WAIT, old_program.c_str(), arguments);
        return nullptr;
    }
    // An answer left over from an earlier run must not pass for the new choice.
    const std::string answer = Answer_File_Path();
    if (!answer.empty()) {
        std::remove(answer.c_str());
    }
    const std::string program = installed ? std::string(exec) + "\\" + Profile_Manager_Program : old_program;
    SPAWN_REQUEST request;
    request.Mode = SPAWN_NO_WAIT;
    request.Program = program;
    request.Arguments = Manager_Arguments(program, installed);
    Spawn_Program(request);

    const int x = NPIXEL_X / 2, y = NPIXEL_Y / 2;
    const int saved = Open_Wait_Box(x, y);
    const int missed = Wait_for_Window(title, length);
    Animate_while_Open(x, y, title, length, missed);
    Restore_Screen_Rectangle(saved);
    pxFlsh();
    Take_Keyboard_Focus();
    return answer.empty() ? nullptr : Read_Answer(answer);
}
