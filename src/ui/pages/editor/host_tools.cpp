/*
 * Starts the separate tools of the desktop from the editor, hands them their arguments and
 * collects what they leave behind; a picture sheet and the conversions between character sets
 * stand beside them. The component and plan tools are started without waiting, and a wait box then
 * watches for their window by its title. The component tool answers through a file in TEMP, the
 * archive tool through its exit status. Some results lie in static storage and hold until the next
 * call of the same function.
 */
#include "ui/pages/editor/host_tools.h"

#include "exchange/quoted_strings.h"
#include "host/screen/input.h"
#include "host/screen/pictures.h"
#include "host/screen/screen.h"
#include "host/sheets/message_box.h"
#include "host/sheets/prop_sheet.h"
#include "host/system/environment.h"
#include "host/system/process.h"
#include "ui/pages/editor/tool_wait_box.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

struct FILE_CLOSER
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FILE_HANDLE = std::unique_ptr<std::FILE, FILE_CLOSER>;

// The titles by which a running tool is recognised; they must match the tools' own window titles
// exactly as far as they are compared.
constexpr char Component_Window[] = "NVO - Bauteilauswahl";
constexpr char Plan_Window[] = "NVO - Planbearbeitung";

// Tells the user that a tool is still open; the caller gives up its start afterwards.
void Tell_Tool_Open(const char* first_line)
{
    Init_Message();
    Fill_Message(first_line);
    Fill_Message("ist bereits aktiv. Bitte schließen Sie");
    Fill_Message("das Fenster und versuchen es erneut.");
    Draw_Message();
}

/// A text between 0xAE and 0xAF into a field of `size` bytes; a field whose opening byte is missing keeps what it
/// held.
void Read_Choice_Text(std::FILE* file, char* field, int size)
{
    const int first = Skip_White_Space(file);
    if (first != Quote_Open) {
        return;
    }
    // The opening byte was read just to test it and goes back, so that Read_Delimited_String meets
    // the text complete with its delimiter.
    std::ungetc(first, file);
    Read_Delimited_String(file, field, size, Quote_Open, Quote_Close);
}

/// Flushes the program's streams, so a tool that reads a file we wrote sees all of it.
void Flush_Output()
{
    std::fflush(nullptr);
}

// Handle of the viewer started last, kept so that a later call can bring up its window;
// SPAWN_FAILED stands for none.
std::intptr_t Picture_Viewer = SPAWN_FAILED;

/// A code page's buffer of 512 bytes with an exchange table of single bytes.
struct BYTE_MAPPING
{
    unsigned char From, To;
};
constexpr BYTE_MAPPING Ansi_to_Oem[] = {{196, 142}, {214, 153}, {220, 154}, {223, 225},
                                        {228, 132}, {246, 148}, {252, 129}};
constexpr std::size_t Conversion_Buffer_Size = 512;

// One table serves both directions: with `to_oem` set 196 becomes 142, without it 142 becomes 196.
// Bytes that the table does not hold pass unchanged. A null text gives an empty string, and a text
// is cut after 511 bytes to leave room for the closing zero.
const char* Convert_Bytes(const char* text, char* buffer, bool to_oem)
{
    std::size_t length = 0;
    for (; text != nullptr && text[length] != '\0' && length < Conversion_Buffer_Size - 1; ++length) {
        unsigned char byte = static_cast<unsigned char>(text[length]);
        for (const BYTE_MAPPING& mapping : Ansi_to_Oem) {
            const unsigned char from = to_oem ? mapping.From : mapping.To;
            if (byte == from) {
                byte = to_oem ? mapping.To : mapping.From;
                break;
            }
        }
        buffer[length] = static_cast<char>(byte);
    }
    buffer[length] = '\0';
    return buffer;
}

} // namespace

// Reads the answer file in its fixed order: two numbers, six delimited texts, the archive flag
// and, if that is set, the archive path. False means that the file or the two numbers could not be
// read.
bool Read_Component_Choice(const char* path, COMPONENT_CHOICE* choice)
{
    FILE_HANDLE file(std::fopen(path, "rb"));
    if (!file || choice == nullptr) {
        return false;
    }
    // Cleared first because the caller uses the same record again; an archive from an earlier
    // choice must not show through.
    choice->Archived = 0;
    choice->Archive_Path[0] = '\0';
    if (std::fscanf(file.get(), "%d%d", &choice->Value_1, &choice->Value_2) != 2) {
        return false;
    }
    Read_Choice_Text(file.get(), choice->Name, sizeof choice->Name);
    Read_Choice_Text(file.get(), choice->Second_Text, sizeof choice->Second_Text);
    Read_Choice_Text(file.get(), choice->Last_Action, sizeof choice->Last_Action);
    Read_Choice_Text(file.get(), choice->Path, sizeof choice->Path);
    Read_Choice_Text(file.get(), choice->Fifth_Text, sizeof choice->Fifth_Text);
    Read_Choice_Text(file.get(), choice->Sixth_Text, sizeof choice->Sixth_Text);
    // A file that ends before the flag is still accepted and counts as not archived.
    if (std::fscanf(file.get(), "%d", &choice->Archived) != 1) {
        choice->Archived = 0;
    }
    if (choice->Archived != 0) {
        Read_Choice_Text(file.get(), choice->Archive_Path, sizeof choice->Archive_Path);
    }
    return true;
}

// Null stands for no choice: the tool is already open, a directory is unknown, or no readable
// answer was left. Otherwise the result points to the static record, which the next call
// overwrites.
const COMPONENT_CHOICE* Run_Component_Selection(int mode)
{
    static COMPONENT_CHOICE choice;
    if (FindNVOWindow(Component_Window, static_cast<int>(std::strlen(Component_Window)))) {
        Tell_Tool_Open("Das NVO-Werkzeug zur Auswahl von Bauteilen");
        return nullptr;
    }
    const char* exec = NVOGetEnv("EXEC");
    if (exec == nullptr) {
        return nullptr;
    }
    // Done before the start, so the tool finds files written by this program complete on disk.
    Flush_Output();
    const std::string program = std::string(exec) + "\\BautWahl.exe";
    const std::string mode_text = std::to_string(mode);
    const char* arguments[] = {program.c_str(), mode_text.c_str(), nullptr};
    NVOSpawnv(SPAWN_NO_WAIT, program.c_str(), arguments);
    // The tool was started without waiting, so it is this box that holds the program back until
    // the answer can be looked for.
    Run_Tool_Wait_Box("Bitte wählen Sie ein Bauteil aus", Component_Window,
                      static_cast<int>(std::strlen(Component_Window)));
    const char* temp = NVOGetEnv("TEMP");
    if (temp == nullptr) {
        return nullptr;
    }
    const std::string answer = std::string(temp) + "/BautWahl.tmp";
    if (!Read_Component_Choice(answer.c_str(), &choice)) {
        return nullptr;
    }
    // Without this, a later call in which the tool writes no answer would take up the old choice
    // again.
    std::remove(answer.c_str());
    return &choice;
}

// Answers 0 when the tool was not started because its window is open or EXEC or the key is
// missing, and 1 once the wait box has ended.
int Run_Plan_Editing(const char* component_key, const char* extra_argument)
{
    if (FindNVOWindow(Plan_Window, static_cast<int>(std::strlen(Plan_Window)))) {
        Tell_Tool_Open("Das NVO-Werkzeug zur Planbearbeitung");
        return 0;
    }
    const char* exec = NVOGetEnv("EXEC");
    if (exec == nullptr || component_key == nullptr) {
        return 0;
    }
    Flush_Output();
    const std::string program = std::string(exec) + "\\Blattbox.exe";
    // The list ends at its first null, so a null extra_argument is simply not passed.
    const char* arguments[] = {program.c_str(), component_key, extra_argument, nullptr};
    NVOSpawnv(SPAWN_NO_WAIT, program.c_str(), arguments);
    Run_Tool_Wait_Box("Warte auf Ende des Planerstellungsmoduls", Plan_Window,
                      static_cast<int>(std::strlen(Plan_Window)));
    return 1;
}

void Run_Picture_Viewer(const char* picture_file)
{
    // A viewer that still runs has its window shown and `picture_file` is not passed to it. Any
    // answer of CheckNVOProcess but 1 counts as running.
    if (Picture_Viewer != SPAWN_FAILED && CheckNVOProcess(Picture_Viewer) != 1) {
        ShowNVOProcessWindow(Picture_Viewer, 4);
        return;
    }
    const char* exec = NVOGetEnv("EXEC");
    if (exec == nullptr) {
        Init_Message();
        Set_Message_Title("Installationsfehler");
        Fill_Message("Das EXEC-Verzeichnis");
        Fill_Message("ist nicht ermittelbar!");
        Draw_Message();
        return;
    }
    const std::string program = std::string(exec) + "\\LICHTBOX.EXE";
    if (Find_Host_Program(program).empty()) {
        Init_Message();
        Set_Message_Title("Installationsproblem");
        Fill_Message("Das NVO-Werkzeug");
        Fill_Message("- LICHTBOX -");
        Fill_Message("ist nicht installiert!");
        Draw_Message();
        return;
    }
    Flush_Output();
    const char* arguments[] = {program.c_str(), picture_file, nullptr};
    // This start asks for a handle and does not wait, so the editor goes on while the viewer is
    // open.
    Picture_Viewer = NVOSpawnv(SPAWN_WITH_HANDLE, program.c_str(), arguments);
}

// Shows a picture in a centred sheet until the user closes it. The frame adds 4 pixels to the
// width and 66 to the height for the title and the button.
void Show_Picture_Sheet(const char* title, const char* picture, int width, int height)
{
    constexpr int Frame_Width = 4, Frame_Height = 66;
    constexpr int Button_Code = 1;
    // For a picture of 400 by 300 on a screen of 1024 by 768 the sheet starts at (310, 201) and
    // ends at (713, 566); the picture fills 312 to 711 and 233 to 532.
    const int x1 = NPIXEL_X / 2 - (width + Frame_Width) / 2;
    const int y1 = NPIXEL_Y / 2 - (height + Frame_Height) / 2;
    Define_Prop_Sheet(x1, y1, x1 + width + 3, y1 + height + 65, 1, 0, title, 10, 1);
    const int button =
        Add_Single_Button_to_PS(NPIXEL_X / 2 - 18, y1 + height + 37, 1, Button_Code, 0, SYMBOLIC_OK_RASTER, 0);
    Reset_Button_Frame(button);
    Set_Windows_OK_Button(Button_Code);
    Activate_Prop_Sheet();
    // Drawn after the activation, straight onto the screen; it is not an item of the sheet.
    Draw_Picture(picture, x1 + 2, y1 + 32, x1 + width + 1, y1 + height + 31);
    Move_Mouse_Cursor_to_Button_of_PS(button, 0, 0);
    // The answer is not needed, since whatever ends the editing closes the sheet.
    Edit_Prop_Sheet();
    Undefine_Prop_Sheet();
}

// Runs the archive tool and waits for it. The checks go from archive to destination to
// environment, and the first that fails decides the code, so the tool is not started without its
// paths.
int Extract_from_Archive(const char* archive, const char* member, const char* destination)
{
    if (archive == nullptr || ::access(archive, R_OK) != 0) {
        return ARCHIVE_NOT_READABLE;
    }
    if (destination == nullptr || ::access(destination, W_OK) != 0) {
        return ARCHIVE_DESTINATION_NOT_WRITABLE;
    }
    const char* exec = NVOGetEnv("EXEC");
    if (exec == nullptr) {
        return ARCHIVE_NO_EXEC;
    }
    const char* temp = NVOGetEnv("TEMP");
    if (temp == nullptr) {
        return ARCHIVE_NO_TEMP;
    }
    SPAWN_REQUEST request;
    // Waiting is what makes the status below the tool's exit status, where 0 means success.
    request.Mode = SPAWN_WAIT;
    request.Program = std::string(exec) + "/7za";
    // The switches first, then "--": a name beginning with '-' is taken as a file, never as a switch.
    request.Arguments = {
        request.Program, "e", std::string("-o") + destination, "-y", "--", archive, member != nullptr ? member : ""};
    // The tool's own messages go into a file in TEMP instead of the program's output.
    request.Stdout_Path = std::string(temp) + "/7zprot.txt";
    setMouseCursor(CURSOR_BUSY);
    Flush_Output();
    const std::intptr_t status = Spawn_Program(request);
    setMouseCursor(CURSOR_NORMAL);
    return status == 0 ? ARCHIVE_EXTRACTED : ARCHIVE_TOOL_FAILED;
}

// The result lies in a buffer of this function alone: a call of Convert_Oem_to_Ansi leaves it
// intact, another call of this one replaces it.
const char* Convert_Ansi_to_Oem(const char* text)
{
    static char buffer[Conversion_Buffer_Size];
    return Convert_Bytes(text, buffer, true);
}

const char* Convert_Oem_to_Ansi(const char* text)
{
    static char buffer[Conversion_Buffer_Size];
    return Convert_Bytes(text, buffer, false);
}

const char* Convert_Oem_to_Html(const char* text)
{
    static char buffer[Conversion_Buffer_Size];
    // The longest entity has 7 characters. One begun at length 503 ends at 510, so it and the
    // closing zero still fit into the 512 bytes.
    constexpr std::size_t Longest_Output = 503;
    struct ENTITY
    {
        unsigned char Byte;
        const char* Text;
    };
    constexpr ENTITY Entities[] = {{142, "&Auml;"}, {153, "&Ouml;"}, {154, "&Uuml;"}, {132, "&auml;"},
                                   {148, "&ouml;"}, {129, "&uuml;"}, {225, "&szlig;"}};
    std::size_t length = 0;
    for (const char* p = text; p != nullptr && *p != '\0' && length <= Longest_Output; ++p) {
        const char* entity = nullptr;
        for (const ENTITY& e : Entities) {
            if (static_cast<unsigned char>(*p) == e.Byte) {
                entity = e.Text;
            }
        }
        if (entity == nullptr) {
            // Bytes without an entity are copied as they are, "<" and "&" included, so markup in
            // the text stays markup.
            buffer[length++] = *p;
            continue;
        }
        const std::size_t n = std::strlen(entity);
        std::memcpy(buffer + length, entity, n);
        length += n;
    }
    buffer[length] = '\0';
    return buffer;
}
