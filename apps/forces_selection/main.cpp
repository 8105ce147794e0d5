// The forces selection tool of the program folder ("LastWahl"): the desktop's own tool lets the user pick internal
// force sets out of another component's export. This installation holds no components to pick from, so the tool
// says so and hands back no answer; the loads tab then takes its combinations from a text file.
//
//   LastWahl EXPORT_FILE A B C D [N TEXT...]
//
// Exit code 0; 1 without arguments.

#include "host/screen/screen.h"
#include "host/sheets/message_box.h"
#include "host/sheets/prop_sheet.h"
#include "host/system/code_page.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* Window_Title = "NVO - Schnittgrößenauswahl";
constexpr const char* No_Components[] = {
    "In dieser Installation stehen keine Bauteile zur Auswahl,",
    "aus denen Schnittgrößen übernommen werden können.",
    "Bitte lesen Sie die Schnittgrößen aus einer Text-Datei ein",
    "(\"Schnittgrößen aus Text-Datei einlesen\").",
};

void Tell_on_Console()
{
    for (const char* line : No_Components) {
        std::fprintf(stderr, "LastWahl: %s\n", Convert_CP850_to_UTF8(line).c_str());
    }
}

void Tell_in_Window()
{
    Init_Prop_Sheets();
    NVOSetFrameTitle(Window_Title);
    Init_Message();
    Set_Message_Title(Window_Title);
    for (const char* line : No_Components) {
        Fill_Message(line);
    }
    Draw_Message();
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s EXPORT_FILE A B C D [N TEXT...]\n", argv[0]);
        return 1;
    }
    // A window only on a display somebody looks at; otherwise the answer would wait for a click nobody can give.
    const bool display = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
    if (display && Init_Grafik_Mode() != 0) {
        Tell_in_Window();
    } else {
        Tell_on_Console();
    }
    return 0;
}
