/*
 * Places texts, dimension lines and axes by mapping view points to pixels and passing them to the
 * host's text and line calls. Format_Length_Dimension makes the strings that
 * Draw_View_Length_Dimension hands to Draw_View_Dimension. There the texts are measured in pixels
 * and fixed pixel gaps are divided by the view scales, so that the geometry can be worked out in
 * view units and mapped once at the end. The axes are built from Draw_View_Arrow and the plain
 * text routine.
 */
#include "ui/toolkit/view_texts.h"

#include "base/rounding.h"
#include "base/screen_tools.h"
#include "geometry/directions.h"
#include "geometry/point_transforms.h"
#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "ui/toolkit/view_drawing.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

namespace {

constexpr int Bold_Bit = FONT_BOLD;
constexpr double Main_Height = 12.0, Raised_Height = 8.4; ///< pixels
constexpr int Centred = 210;

int Round_Half_Away(double v)
{
    return static_cast<int>(v >= 0 ? v + 0.5 : v - 0.5);
}

void Screen_Point(double x, double y, int* px, int* py)
{
    View_to_Screen(&x, &y);
    *px = Round_Half_Away(x);
    *py = Round_Half_Away(y);
}

int Text_Length(const char* text)
{
    return static_cast<int>(std::strlen(text));
}

bool Has_Text(const char* text)
{
    return text != nullptr && text[0] != 0;
}

} // namespace

int Measure_Styled_Text_Width(const char* text, int font)
{
    const int plain = Measure_Text_Width_in_Font(text, font & ~Bold_Bit);
    return plain + ((font & Bold_Bit) ? 5 : 3);
}

void Draw_View_Text(double x, double y, const char* text, int font, int bold)
{
    int px, py;
    Screen_Point(x, y, &px, &py);
    // Pop_RFont takes the font and comes before the text, Push_RFont closes the pair after it. Any
    // new exit between the two must still reach Push_RFont.
    Pop_RFont(font);
    pxText(px, py, text, Text_Length(text));
    // This thickening depends on the argument alone and not on the bold bit in the font.
    if (bold) {
        pxText(px + 1, py, text, Text_Length(text));
    }
    Push_RFont();
}

void Draw_View_Text_Plain(double x, double y, const char* text, int font)
{
    Draw_View_Text(x, y, text, font, 0);
}

void Draw_View_Text_Bold(double x, double y, const char* text, int font)
{
    Draw_View_Text(x, y, text, font, 1);
}

void Draw_View_Text_Right(double x, double y, const char* text, int font)
{
    int px, py;
    Screen_Point(x, y, &px, &py);
    // The width is measured without the bold bit and corrected by hand: a width of 40 starts the
    // text 38 pixels left of the point, or 40 with the bit set.
    const int width = Measure_Text_Width_in_Font(text, font & ~Bold_Bit);
    const int bold = (font & Bold_Bit) ? 1 : 0;
    Pop_RFont(font);
    pxText(px - (width + 2 * bold - 2), py, text, Text_Length(text));
    Push_RFont();
}

void Draw_View_Text_Aligned(double x, double y, const char* text, int font, int vertical, int horizontal)
{
    int px, py;
    Screen_Point(x, y, &px, &py);
    // Both selectors become flags that are added up for pxBTxt. Vertical 4 and horizontal 4 give
    // 192 + 16 + 2 = 210, the same value as Centred.
    const int v = vertical == 0 ? 8 : vertical == 4 ? 16 : 32;
    const int h = horizontal == 1 ? 4 : horizontal == 4 ? 2 : 1;
    Pop_RFont(font);
    pxBTxt(px - 5, py - 5, px + 5, py + 5, text, Text_Length(text), 192 + v + h);
    Push_RFont();
}

void Draw_View_Dimension(int mode, double x1, double y1, double x2, double y2, const char* main_text,
                         const char* raised_text, double extension)
{
    pxExpF(0.7);
    pxSpac(0.1);
    // Null texts become empty ones, so measuring needs no special case and the tests for a first
    // character below skip them.
    const char* main = main_text ? main_text : "";
    const char* raised = raised_text ? raised_text : "";
    double previous = pxChH(Main_Height);
    // Each text is measured at the height it is later drawn with. Only the first pxChH answer is
    // kept, so the last call puts back the height that was set on entry.
    const int main_width = pxQGTX(main, Text_Length(main), 0);
    pxChH(Raised_Height);
    const double total_width = main_width + pxQGTX(raised, Text_Length(raised), 0);
    pxChH(previous);
    if (mode == 0) {
        // The scratch value fills the place of the coordinate that is already in view units. With
        // View_Angle 0 it has no influence on the converted one.
        double scratch = 0;
        Screen_to_View(&scratch, &y1);
        Screen_to_View(&scratch, &y2);
    } else if (mode == 1) {
        double scratch = 0;
        Screen_to_View(&x1, &scratch);
        Screen_to_View(&x2, &scratch);
    }
    const double phi = Calc_Line_Angle(x1, y1, x2, y2);
    double ex[] = {x1, x2}, ey[] = {y1, y2};
    Transform_Points_to_Local(ex, ey, 0, 0, phi, 1);
    // G is 5 pixels and D the extension in pixels, both turned into view units; at a scale of 50,
    // G is 0.1. The absolute values keep them usable when a scale is negative, as for an axis that
    // runs the other way on the screen.
    const double G = 5 / std::fabs(View_Scale_X), D = extension / std::fabs(View_Scale_Y);
    // The sign makes the dimension line stick out by G beyond both ends, whichever point comes
    // first along the local axis.
    const double k = ex[1] >= ex[0] ? 1.0 : -1.0;
    // The dimension line, the two extension lines, and the anchors of the two texts.
    double px[] = {ex[0] - k * G, ex[1] + k * G, ex[0], ex[0], ex[1], ex[1], (ex[0] + ex[1]) / 2, 0};
    double py[] = {ey[0], ey[1], ey[0] - G, ey[0] + D, ey[1] - G, ey[1] + D, ey[0] + 10 / std::fabs(View_Scale_Y), 0};
    // The raised text is placed relative to the main one, so entry 7 can be filled only once entry
    // 6 exists. The width is in pixels and must be divided by the scale first.
    px[7] = px[6] - k * (total_width / 2) / std::fabs(View_Scale_X);
    py[7] = py[6] + k * D / 2;
    Transform_Points_to_Global(px, py, 0, 0, phi, 1);
    int sx[8], sy[8];
    for (int i = 0; i < 8; ++i) {
        Screen_Point(px[i], py[i], &sx[i], &sy[i]);
    }
    pxLine(sx[0], sy[0], sx[1], sy[1]);
    pxLine(sx[2], sy[2], sx[3], sy[3]);
    pxLine(sx[4], sy[4], sx[5], sy[5]);
    const double orientation = std::numbers::pi - phi;
    if (main[0] != 0) {
        previous = pxChH(Main_Height);
        pxGBTt(sx[6], sy[6], main, Text_Length(main), orientation, Centred);
        pxChH(previous);
    }
    if (raised[0] != 0) {
        previous = pxChH(Raised_Height);
        pxGBTt(sx[7], sy[7], raised, Text_Length(raised), orientation, Centred);
        pxChH(previous);
    }
}

// Takes metres and works in centimetres. On false, *texts is left as it was.
bool Format_Length_Dimension(double length, LENGTH_DIMENSION_TEXTS* texts)
{
    const double l = Round_to_Decimals(length, 3);
    if (l < 0.01) {
        return false;
    }
    *texts = LENGTH_DIMENSION_TEXTS{};
    const double m = 100 * l; // centimetres
    // The small addition stops the cast from losing a whole centimetre: 100 * 0.29 comes out just
    // under 29 in binary and would be cut to 28.
    const int n = static_cast<int>(m + 0.0001);
    const double half = Round_to_Decimals(m - n, 2);
    // A rest from 0.25 up to just under 0.75 cm counts as a half. A length of 0.125 gives n = 12
    // and a rest of 0.5, so the texts are "12" and "5".
    const bool raised_five = half >= 0.25 && half < 0.74999;
    if (l < 1) {
        if (raised_five) {
            std::snprintf(texts->Main, sizeof texts->Main, "%d", n);
        } else {
            // Without a raised 5 the value is rounded to the nearest centimetre, so 0.128 gives
            // "13" and 0.998 gives "100", still without decimals.
            std::snprintf(texts->Main, sizeof texts->Main, "%.0f", m);
        }
    } else {
        // Rests of 0.75 cm and more go up to the next centimetre, smaller ones are dropped or
        // shown by the raised 5. So 1.248 gives "1.25", and 1.245 gives "1.24" with a raised 5.
        const double metres = Round_to_Decimals(m - 0.75 - n, 2) >= 0 ? (n + 1) / 100.0 : n / 100.0;
        std::snprintf(texts->Main, sizeof texts->Main, "%.2f", metres);
    }
    if (raised_five) {
        std::snprintf(texts->Raised, sizeof texts->Raised, "%s", "5");
    }
    return true;
}

void Draw_View_Length_Dimension(int mode, double x1, double y1, double x2, double y2, double extension)
{
    LENGTH_DIMENSION_TEXTS texts;
    if (Format_Length_Dimension(std::hypot(x2 - x1, y2 - y1), &texts)) {
        Draw_View_Dimension(mode, x1, y1, x2, y2, texts.Main, texts.Raised, extension);
    }
}

void Draw_View_Axes(double x, double y, const char* x_label, const char* y_label, double x_length, double y_length,
                    double angle, double scale)
{
    // The arrow head is 10 pixels long, expressed in view units: at scale 20, h is 0.5 and the
    // head 0.4 wide.
    const double h = 10 / scale;
    double px[] = {0, x_length / scale}, py[] = {0, y_length / scale};
    Transform_Points_to_Global(px, py, x, y, angle, 1);
    Draw_View_Arrow(px[0], py[0], px[1], py[0], h, 0.8 * h, 1);
    Draw_View_Arrow(px[0], py[0], px[0], py[1], h, 0.8 * h, 1);
    if (Has_Text(y_label)) {
        Draw_View_Text_Plain(px[0] + 0.6 * h, py[1], y_label, FONT_BASE);
    }
    if (Has_Text(x_label)) {
        Draw_View_Text_Plain(px[1], py[0] - 0.6 * h, x_label, FONT_BASE);
    }
}

void Draw_View_Axes_Ex(double x, double y, const char* x_label, const char* y_label, double /*unused_1*/,
                       double /*unused_2*/, double x_length, double y_length, double angle, double scale)
{
    Draw_View_Axes(x, y, x_label, y_label, x_length, y_length, angle, scale);
}
