/*
 * Paints tick bands and numbers just outside a drawing's rectangle. The setters only store values
 * in one shared State, so they may come in any order and nothing shows until Draw_Lineal runs.
 * Draw_Lineal works through the requested edges; for each, Ticks turns the screen range into world
 * units, takes its spacing from Ruler_Step and hands every tick to a lambda that paints it.
 */
#include "host/sheets/rulers.h"

#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "host/screen/screen.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr int Ruler_Size = 18;
constexpr int Min_Label_Gap_px = 50;
constexpr int Minor_Per_Major = 5;
constexpr int Major_Tick = 7;
constexpr int Minor_Tick = 3;

struct RULER_STATE
{
    int Edges = RULER_TOP | RULER_LEFT;
    int Line_Colour = look::Border_Dark;
    int Text_Colour = look::Text;
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    // While either transform of an axis is null, the rulers of that axis are skipped, band
    // included.
    RULER_TRANSFORM To_World_X = nullptr, To_Screen_X = nullptr, To_World_Y = nullptr, To_Screen_Y = nullptr;
};

RULER_STATE State;

// The decimals depend on the step alone, so numbers along one ruler match: step 0.05 gives
// ceil(1.301) = 2, step 20 gives 0. The 1e-9 keeps a rounding error in log10 from adding a decimal
// at powers of ten.
std::string Number_Text(double value, double step)
{
    // As many decimals as the step needs, and no "-0".
    const int decimals = step >= 1.0 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    if (std::fabs(value) < step * 1e-6) {
        value = 0.0;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

/// Ticks along one axis between the screen positions a and b (a < b); `at` draws one tick
/// at a screen position with its length and label.
template <class TICK>
void Ticks(int a, int b, RULER_TRANSFORM to_world, RULER_TRANSFORM to_screen, TICK at)
{
    const double w1 = to_world(a), w2 = to_world(b);
    // World values may fall as pixels rise, so the ends are sorted before the range is measured.
    const double low = std::fmin(w1, w2), high = std::fmax(w1, w2);
    if (!(high > low) || b <= a) {
        return;
    }
    const double step = Ruler_Step((high - low) / (b - a));
    const double minor = step / Minor_Per_Major;
    constexpr long Max_Ticks = 2000;
    const long first = static_cast<long>(std::ceil(low / minor));
    const long last = static_cast<long>(std::floor(high / minor));
    if (last - first > Max_Ticks) {
        return;
    }
    // Counting whole multiples of minor from world zero keeps rounding errors from adding up and
    // puts numbered ticks on multiples of step. For 3 to 9 over 200 pixels, step is 2 and minor
    // 0.4: k runs from 8 to 22, and 10, 15 and 20 carry the numbers 4, 6 and 8.
    for (long k = first; k <= last; ++k) {
        const double world = k * minor;
        const int position = static_cast<int>(std::lround(to_screen(world)));
        const bool major = k % Minor_Per_Major == 0;
        at(position, major ? Major_Tick : Minor_Tick, major ? Number_Text(world, step) : std::string());
    }
}

} // namespace

double Ruler_Step(double world_per_pixel)
{
    const double span = std::fabs(world_per_pixel) * Min_Label_Gap_px;
    // Zero and NaN fail the first test and infinity the second; none has a usable logarithm.
    if (!(span > 0.0) || !std::isfinite(span)) {
        return 1.0;
    }
    // Rounds the span up: 0.03 units a pixel gives span 1.5 and power 1, so 2 is the first factor
    // to reach it and numbers lie about 67 pixels apart.
    const double power = std::pow(10.0, std::floor(std::log10(span)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= span) {
            return factor * power;
        }
    }
    return 10.0 * power;
}

void Set_Lineal_Type(int edges)
{
    State.Edges = edges;
}

void Set_Lineal_Color(int line_colour, int text_colour, int /*unused*/)
{
    State.Line_Colour = line_colour;
    State.Text_Colour = text_colour;
}

void Set_Lineal_Viewport(int /*unused*/, int x1, int y1, int x2, int y2)
{
    // The corners may come in either order, but Ticks draws nothing unless a < b.
    State.X1 = std::min(x1, x2);
    State.Y1 = std::min(y1, y2);
    State.X2 = std::max(x1, x2);
    State.Y2 = std::max(y1, y2);
}

void Set_Lineal_Transform(RULER_TRANSFORM screen_to_world_x, RULER_TRANSFORM world_to_screen_x,
                          RULER_TRANSFORM screen_to_world_y, RULER_TRANSFORM world_to_screen_y)
{
    State.To_World_X = screen_to_world_x;
    State.To_Screen_X = world_to_screen_x;
    State.To_World_Y = screen_to_world_y;
    State.To_Screen_Y = world_to_screen_y;
}

void Draw_Lineal()
{
    SCREEN_LOCK lock(Screen_Mutex());
    const RULER_STATE s = State; // a copy: the drawing reads one consistent state
    Pop_RFont(FONT_SMALL);
    const auto horizontal = [&](int edge_y, int direction) {
        if (!s.To_World_X || !s.To_Screen_X) {
            return;
        }
        // Direction 1 puts the band above the line, -1 below it. With Y1 = 100 the top line is at
        // 99, the band covers 81 to 98 and a major tick spans 92 to 99.
        const int band1 = direction > 0 ? edge_y - Ruler_Size : edge_y + 1;
        pxFgc(look::Face);
        pxRect(s.X1, band1, s.X2, band1 + Ruler_Size - 1);
        pxFgc(s.Line_Colour);
        pxRect(s.X1, edge_y, s.X2, edge_y);
        Ticks(s.X1, s.X2, s.To_World_X, s.To_Screen_X, [&](int x, int length, const std::string& label) {
            pxFgc(s.Line_Colour);
            pxRect(x, edge_y - direction * length, x, edge_y);
            if (!label.empty()) {
                pxFgc(s.Text_Colour);
                const int y = direction > 0 ? edge_y - Major_Tick - 2 : edge_y + Major_Tick + 2;
                pxBTxt(x + 2, y, x + 2, y, label.c_str(), static_cast<int>(label.size()),
                       PLACE_LEFT | (direction > 0 ? PLACE_BOTTOM : PLACE_TOP));
            }
        });
    };
    const auto vertical = [&](int edge_x, int direction) {
        if (!s.To_World_Y || !s.To_Screen_Y) {
            return;
        }
        const int band1 = direction > 0 ? edge_x - Ruler_Size : edge_x + 1;
        pxFgc(look::Face);
        pxRect(band1, s.Y1, band1 + Ruler_Size - 1, s.Y2);
        pxFgc(s.Line_Colour);
        pxRect(edge_x, s.Y1, edge_x, s.Y2);
        Ticks(s.Y1, s.Y2, s.To_World_Y, s.To_Screen_Y, [&](int y, int length, const std::string& label) {
            pxFgc(s.Line_Colour);
            pxRect(edge_x - direction * length, y, edge_x, y);
            if (!label.empty()) {
                pxFgc(s.Text_Colour);
                const int x = direction > 0 ? edge_x - Major_Tick - 2 : edge_x + Major_Tick + 2;
                pxBTxt(x, y - 2, x, y - 2, label.c_str(), static_cast<int>(label.size()),
                       (direction > 0 ? PLACE_UP | PLACE_BOTTOM : PLACE_DOWN | PLACE_BOTTOM) | PLACE_LEFT);
            }
        });
    };
    if (s.Edges & RULER_TOP) {
        horizontal(s.Y1 - 1, 1);
    }
    if (s.Edges & RULER_BOTTOM) {
        horizontal(s.Y2 + 1, -1);
    }
    if (s.Edges & RULER_LEFT) {
        vertical(s.X1 - 1, 1);
    }
    if (s.Edges & RULER_RIGHT) {
        vertical(s.X2 + 1, -1);
    }
    Push_RFont();
    pxFlsh();
}
