/*
 * Blocks the caller while another program's window is open and keeps an animated box on the screen
 * meanwhile. The pixels under the box are saved first, then the box, its text and ten white
 * squares are drawn. Two polling loops follow: one waits for the window to appear, the other moves
 * the blue square until the window is gone. At the end the saved pixels and the normal cursor come
 * back.
 */
#include "ui/pages/editor/tool_wait_box.h"

#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "host/screen/input.h"
#include "host/screen/screen.h"
#include "host/system/process.h"

#include <cstring>

namespace {

constexpr int Half_Width = 130;
constexpr int Half_Height = 30;
constexpr int Text_Left = 110;
constexpr int Text_Above = 10;
constexpr int Squares = 10;
constexpr int Square_Size = 15;
// Ten squares span 9 * 23 + 15 = 222 pixels from cx - 110, so the last one ends at cx + 111,
// inside the half width of 130.
constexpr int Square_Pitch = 23;
/// The tool's window gets 30 polls of 100 ms to appear.
constexpr int Appear_Polls = 30;
constexpr int Appear_Poll_ms = 100;
constexpr int Step_ms = 120;
constexpr int Bold_Font = 4096;

void Draw_Square(int cx, int cy, int k, bool current)
{
    const int blue = Nearest_RGB_Color(0, 128, 255);
    const int x = cx - Text_Left + Square_Pitch * k;
    pxFgc(current ? blue : WHITE_CI);
    pxRect(x, cy, x + Square_Size - 1, cy + Square_Size - 1);
    pxFgc(current ? BLACK_CI : blue);
    pxFrame(x, cy, x + Square_Size - 1, cy + Square_Size - 1);
}

bool Window_Open(const char* title, int length)
{
    return FindNVOWindow(title, length) != 0;
}

} // namespace

void Run_Tool_Wait_Box(const char* text, const char* window_title, int title_length)
{
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    const int saved = Save_Screen_Rectangle(cx - Half_Width, cy - Half_Height, cx + Half_Width, cy + Half_Height);
    pxFgc(WHITE_CI);
    pxRect(cx - Half_Width, cy - Half_Height, cx + Half_Width, cy + Half_Height);
    pxFgc(BLACK_CI);
    pxFrame(cx - Half_Width, cy - Half_Height, cx + Half_Width, cy + Half_Height);
    Pop_RFont(Bold_Font);
    const int length = static_cast<int>(std::strlen(text));
    pxText(cx - Text_Left, cy - Text_Above, text, length);
    pxText(cx - Text_Left + 1, cy - Text_Above, text, length);
    Push_RFont();
    for (int k = 0; k < Squares; ++k) {
        Draw_Square(cx, cy, k, false);
    }
    setMouseCursor(CURSOR_BUSY);
    pxFlsh();
    // When the window does not appear within the 30 polls, the next loop finds nothing to wait for
    // and the box is removed at once.
    for (int poll = 0; poll < Appear_Polls && !Window_Open(window_title, title_length); ++poll) {
        NVOSleep(Appear_Poll_ms);
    }
    int current = 0;
    while (Window_Open(window_title, title_length)) {
        // The old square turns white before the next turns blue; after square 9 the remainder
        // leads back to 0.
        Draw_Square(cx, cy, current, false);
        current = (current + 1) % Squares;
        Draw_Square(cx, cy, current, true);
        pxFlsh();
        NVOSleep(Step_ms);
    }
    setMouseCursor(CURSOR_NORMAL);
    if (saved > 0) {
        Restore_Screen_Rectangle(saved);
    }
    pxFlsh();
    Take_Keyboard_Focus();
}
