// Wrapped texts in view areas.

#include "ui/widgets/wrapped_view_text.h"

#include "host/screen/fonts.h"
#include "ui/toolkit/view_area.h"

#include <cstring>
#include <string>

namespace {

/// The length of the next piece of the line [start, end): all of it when it fits, else up to
/// its last blank within the fitting prefix, else the longest fitting prefix (at least one).
std::size_t Piece_Length(const char* start, std::size_t line_length, int width_limit)
{
    std::size_t k = 0;
    while (k < line_length) {
        const int width = k == 0 ? 0 : pxQTxX(start, static_cast<int>(k));
        if (width > width_limit) {
            for (std::size_t i = k; i >= 1; --i) {
                if (start[i] == ' ') {
                    return i + 1;
                }
            }
            return k;
        }
        if (k + 1 == line_length) {
            return line_length;
        }
        ++k;
    }
    return line_length;
}

} // namespace

void Add_Wrapped_Text_to_View_Area(int area, int x, int width_limit, int* y, const char* text, int font, int colour,
                                   int line_step)
{
    if (text == nullptr || *text == 0) {
        return;
    }
    Pop_RFont(font);
    const char* p = text;
    while (*p != 0) {
        const char* line_end = std::strchr(p, '\n');
        const std::size_t line_length = line_end ? static_cast<std::size_t>(line_end - p) : std::strlen(p);
        const std::size_t piece = line_length == 0 ? 0 : Piece_Length(p, line_length, width_limit);
        if (piece > 0) {
            Add_Text_to_View_Area(area, x, *y, std::string(p, piece).c_str(), font, colour, 0);
        }
        *y += line_step;
        p += piece;
        if (piece == line_length && *p == '\n') {
            ++p; // the line break that ended the line
        }
    }
    Push_RFont();
}
