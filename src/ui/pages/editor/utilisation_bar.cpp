/*
 * Turns a utilisation into a pixel length and adds the bar to a view area as boxes and lines. The
 * range test in Utilisation_Bar_Pixels decides between the red and the green bar, and
 * Draw_Utilisation_Bar follows its result. Background and frame are added first in both cases, the
 * fill after them. The colours are looked up once, for the first bar, and shared by later ones.
 */
#include "ui/pages/editor/utilisation_bar.h"

#include "host/screen/colours.h"
#include "report/pictures/palette.h"
#include "ui/toolkit/view_area.h"

#include <array>

namespace {

struct BAR_COLOURS
{
    int Background = 0;
    int Frame = 0;
    int Red = 0;
    std::array<int, Utilisation_Bar_Rows> Greens{};
};

/// The ten greens from top to bottom give the bar its rounded look.
const BAR_COLOURS& Bar_Colours()
{
    static const BAR_COLOURS colours = [] {
        BAR_COLOURS c;
        c.Background = Nearest_RGB_Color(220, 220, 220);
        c.Frame = Nearest_RGB_Color(120, 120, 120);
        c.Red = Nearest_RGB_Color(255, 0, 0);
        constexpr std::array<int, Utilisation_Bar_Rows> green_values = {89,  108, 128, 164, 187,
                                                                        230, 187, 164, 128, 108};
        for (int i = 0; i < Utilisation_Bar_Rows; ++i) {
            c.Greens[i] = Nearest_RGB_Color(0, green_values[i], 0);
        }
        return c;
    }();
    return colours;
}

constexpr int Plain_Font = 0;

} // namespace

int Utilisation_Bar_Pixels(double u)
{
    // Both limits belong to the green bar: 0.0 gives 0 and 1.0 gives 100, while 1.001 gives -1 and
    // not a rounded 100.
    if (u < 0.0 || u > 1.0) {
        return -1;
    }
    return Round_to_Int(Utilisation_Bar_Length * u);
}

void Draw_Utilisation_Bar(int area, int x, int y, double u)
{
    const BAR_COLOURS& colours = Bar_Colours();
    // With y = 50 the rows run from 41 to 50, both included, which makes ten.
    const int top = y - Utilisation_Bar_Rows + 1;
    const int x2 = x + Utilisation_Bar_Length;
    Add_Filled_Box_to_View_Area(area, x, top, x2, y, colours.Background);
    Add_Line_to_View_Area(area, x, top, x2, top, colours.Frame);
    Add_Line_to_View_Area(area, x, y, x2, y, colours.Frame);
    Add_Line_to_View_Area(area, x2 + 1, top, x2 + 1, y, colours.Frame);
    Add_Line_to_View_Area(area, x - 1, top, x - 1, y, colours.Frame);
    const int length = Utilisation_Bar_Pixels(u);
    if (length < 0) {
        Add_Filled_Box_to_View_Area(area, x, top + 1, x2, y - 1, colours.Red);
        Add_Text_to_View_Area(area, x + 2, y - 2, "xxxxxxxxxxxx", Plain_Font, WHITE_CI, 0);
        return;
    }
    // Without this return a length of 0 would still add ten green lines from x to x.
    if (length == 0) {
        return;
    }
    for (int i = 0; i < Utilisation_Bar_Rows; ++i) {
        Add_Line_to_View_Area(area, x, top + i, x + length, top + i, colours.Greens[i]);
    }
}
