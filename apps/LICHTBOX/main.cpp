// LICHTBOX: the desktop's picture viewer as this program folder ships it. It shows one picture file (a bitmap or a
// PNG) at its own size in a window until a key, a click or the window's close ends it.
//
//   LICHTBOX PICTURE
//
// Exit codes: 0 shown; 1 no picture named or no window available; 2 the picture cannot be read.

#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/screen/input.h"
#include "host/screen/pictures.h"
#include "host/screen/screen.h"
#include "host/system/code_page.h"

#include <cstdio>
#include <string>

namespace {

enum EXIT_CODE : int
{
    Exit_Shown = 0,
    Exit_Usage = 1,
    Exit_Unreadable = 2,
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: LICHTBOX BILD\n");
        return Exit_Usage;
    }
    if (!Init_Grafik_Mode()) {
        std::fprintf(stderr, "LICHTBOX: %s\n", Convert_CP850_to_UTF8(Screen_Open_Error()).c_str());
        return Exit_Usage;
    }
    NVOSetFrameTitle("LICHTBOX");
    pxFgc(GetNVOColor(Host_Background_Colour));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    if (!pxDrawDIB(argv[1], 0, 0)) {
        Exit_Grafik_Mode();
        std::fprintf(stderr, "LICHTBOX: das Bild kann nicht gelesen werden: %s\n", argv[1]);
        return Exit_Unreadable;
    }
    pxFlsh();
    GetNVOMessage(EVENTS_KEY | EVENTS_LEFT_BUTTON | EVENTS_CLOSE, nullptr);
    Exit_Grafik_Mode();
    return Exit_Shown;
}
