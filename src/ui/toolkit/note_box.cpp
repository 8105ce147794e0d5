#include "ui/toolkit/note_box.h"

#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "host/screen/input.h"
#include "host/screen/screen.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

/// Blank space in px between the frame and the text, on the left and right.
constexpr int Text_Padding = 5;
/// The box starts this many px below the mouse, clear of the cursor arrow.
constexpr int Below_Mouse = 20;

/// The lines of a note; an empty text or a trailing '\n' gives an empty last line.
std::vector<std::string> Note_Lines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        lines.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return lines;
        }
        start = end + 1;
    }
}

/// Moves a box of `size` px starting at `position` back inside a screen of `screen` px.
int Kept_on_Screen(int position, int size, int screen, int screen_margin)
{
    return position + size >= screen - screen_margin ? screen - screen_margin - 1 - size : position;
}

} // namespace

int Show_Note_Box_at_Mouse(std::string_view text, int screen_margin)
{
    Pop_RFont(FONT_BASE);
    const std::vector<std::string> lines = Note_Lines(text);
    int widest = 0;
    for (const std::string& line : lines) {
        widest = std::max(widest, pxQTxX(line.c_str(), static_cast<int>(line.size())));
    }
    const int w = widest + 2 * Text_Padding, h = static_cast<int>(lines.size()) * RFONT_HEIGHT + Text_Padding;
    const int x = Kept_on_Screen(M_XPOS, w, NPIXEL_X, screen_margin);
    const int y = Kept_on_Screen(M_YPOS + Below_Mouse, h, NPIXEL_Y, screen_margin);
    const int saved = Save_Screen_Rectangle(x, y, x + w, y + h);
    pxFgc(WHITE_CI);
    pxRect(x, y, x + w, y + h);
    pxFgc(BLACK_CI);
    pxFrame(x, y, x + w, y + h);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        pxText(x + Text_Padding, y + static_cast<int>(n + 1) * RFONT_HEIGHT, lines[n].c_str(),
               static_cast<int>(lines[n].size()));
    }
    Push_RFont();
    pxFlsh();
    return saved;
}
