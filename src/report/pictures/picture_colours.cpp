// Colours, colour groups and dash patterns of output-list pictures.

#include "report/pictures/picture_colours.h"
#include "report/pictures/picture_frame.h"

#include <algorithm>
#include <cmath>

// The colour is kept as it was set, and the lightening apart from it; the two are combined only
// when a record is written, so repeated changes of the percentage do not add up.
OLI_RGB OLI_Fill_Colour;
double Fill_Lightening_Percent = 0.0;
OLI_RGB OLI_Line_Colour;
double Line_Lightening_Percent = 0.0;
int OLI_Colour_Group_Colour = 0;

namespace {

constexpr int Channel_Max = 255;
constexpr int Green_Shift = 8;
constexpr int Blue_Shift = 16;
constexpr int Channel_Mask = 0xFF;

struct HSL
{
    double hue, saturation, lightness; ///< hue in [0, 1)
};

HSL To_HSL(OLI_RGB colour)
{
    const double r = colour.red / double(Channel_Max);
    const double g = colour.green / double(Channel_Max);
    const double b = colour.blue / double(Channel_Max);
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double lightness = (max + min) / 2;
    const double delta = max - min;
    // A grey has no hue, and leaving here keeps a zero delta out of the divisions below.
    if (lightness <= 0 || delta <= 0)
        return {0.0, 0.0, lightness};
    const double saturation = max + min <= 1 ? delta / (max + min) : delta / (2 - max - min);
    // The hue in sixths of the circle, counted from the largest channel: blue (0, 0, 255) gives 4.
    // A red with more blue than green comes out negative, (255, 0, 128) as about -0.5, and is
    // moved to 5.5 below, since fmod keeps the sign.
    double sixths = max == r ? (g - b) / delta : max == g ? 2 + (b - r) / delta : 4 + (r - g) / delta;
    sixths = std::fmod(sixths, 6.0);
    if (sixths < 0)
        sixths += 6.0;
    return {sixths / 6, saturation, lightness};
}

int Channel(double value)
{
    return static_cast<int>(std::round(value * Channel_Max));
}

OLI_RGB From_HSL(const HSL& c)
{
    const double l = c.lightness, s = c.saturation;
    // q is the largest and p the smallest channel of the result. Pure red lightened by 50 percent
    // has l = 0.75 and s = 1, hence q = 1 and p = 0.5, which gives (255, 128, 128).
    const double q = l <= 0.5 ? l * (1 + s) : l + s - l * s;
    if (q <= 0)
        return {0, 0, 0};
    const double p = 2 * l - q;
    // The hue is below 1, so this is 0 to 5 and the default case stands for 5.
    const int sextant = static_cast<int>(6 * c.hue);
    const double f = 6 * c.hue - sextant;
    const double rising = p + (q - p) * f;
    const double falling = q - (q - p) * f;
    switch (sextant) {
    case 0:
        return {Channel(q), Channel(rising), Channel(p)};
    case 1:
        return {Channel(falling), Channel(q), Channel(p)};
    case 2:
        return {Channel(p), Channel(q), Channel(rising)};
    case 3:
        return {Channel(p), Channel(falling), Channel(q)};
    case 4:
        return {Channel(rising), Channel(p), Channel(q)};
    default:
        return {Channel(q), Channel(p), Channel(falling)};
    }
}

void Write_Fill_Colour()
{
    // The setters have stored their value by now, so it is kept even when no record is written.
    if (!Extended_Records_On)
        return;
    const OLI_RGB c = Lighten_RGB(OLI_Fill_Colour, Fill_Lightening_Percent);
    Write_OLI_Picture_Record("50 %d %d %d\n", c.red, c.green, c.blue);
}

void Write_Line_Colour()
{
    if (!Extended_Records_On)
        return;
    const OLI_RGB c = Lighten_RGB(OLI_Line_Colour, Line_Lightening_Percent);
    Write_OLI_Picture_Record("51 %d %d %d\n", c.red, c.green, c.blue);
}

OLI_RGB Unpacked(int packed)
{
    OLI_RGB c;
    Unpack_RGB(packed, &c.red, &c.green, &c.blue);
    return c;
}

} // namespace

OLI_RGB Lighten_RGB(OLI_RGB colour, double percent)
{
    constexpr double Per_Percent = 0.01;
    HSL c = To_HSL(colour);
    c.lightness *= 1 + Per_Percent * percent;
    return From_HSL(c);
}

void Set_OLI_Fill_Colour_RGB(int red, int green, int blue)
{
    OLI_Fill_Colour = {red, green, blue};
    Write_Fill_Colour();
}

void Set_OLI_Fill_Colour_Packed(int packed)
{
    const OLI_RGB c = Unpacked(packed);
    Set_OLI_Fill_Colour_RGB(c.red, c.green, c.blue);
}

void Set_OLI_Fill_Lightening(double percent)
{
    Fill_Lightening_Percent = percent;
    Write_Fill_Colour();
}

void Set_OLI_Line_Colour_RGB(int packed)
{
    OLI_Line_Colour = Unpacked(packed);
    Write_Line_Colour();
}

void Set_OLI_Line_Colour_Components(int red, int green, int blue)
{
    OLI_Line_Colour = {red, green, blue};
    Write_Line_Colour();
}

void Set_OLI_Line_Lightening(double percent)
{
    Line_Lightening_Percent = percent;
    Write_Line_Colour();
}

void Set_OLI_Colour_Group(int colour, int pattern)
{
    // Without extended records the group colour stays unchanged too, unlike the fill and line
    // setters, which store first.
    if (!Extended_Records_On)
        return;
    OLI_Colour_Group_Colour = colour;
    // Without colour output the colour is still remembered, but the pattern argument is ignored
    // and 0 is written in its place.
    if (!Colour_Output_On) {
        Write_OLI_Picture_Record("20 0\n");
        return;
    }
    Write_OLI_Code_61();
    Write_OLI_Picture_Record("62 %d\n", colour);
    Write_OLI_Code_59();
    Write_OLI_Picture_Record(" 20  %d\n", pattern);
    Write_OLI_Code_60();
}

void Write_OLI_Code_61()
{
    if (Extended_Records_On)
        Write_OLI_Picture_Record("61\n");
}

void Write_OLI_Code_59()
{
    if (Extended_Records_On)
        Write_OLI_Picture_Record("59\n");
}

void Write_OLI_Code_60()
{
    if (Extended_Records_On)
        Write_OLI_Picture_Record("60\n");
}

void Set_OLI_Dash_Pattern(int n)
{
    // The range is tested before the table is indexed; any other number selects the solid pattern.
    const OLI_DASH& d =
        n >= OLI_Dash_Even && n <= OLI_Dash_Sparse_Dot ? OLI_Dash_Pattern[n] : OLI_Dash_Pattern[OLI_Dash_Solid];
    Write_OLI_Picture_Record(" 38 %d %s %d\n", d.count, d.lengths, 0);
}

int Pack_RGB(int red, int green, int blue)
{
    // Clamping keeps a channel from spilling into its neighbour's bits. Orange (255, 128, 0) packs
    // to 255 + 128 * 256 = 33023.
    return std::clamp(red, 0, Channel_Max) | std::clamp(green, 0, Channel_Max) << Green_Shift |
           std::clamp(blue, 0, Channel_Max) << Blue_Shift;
}

void Unpack_RGB(int packed, int* red, int* green, int* blue)
{
    if (red)
        *red = packed & Channel_Mask;
    // The shift binds tighter than the mask: 33023 >> 8 is 128. The mask drops the higher channels
    // and anything above 24 bits.
    if (green)
        *green = packed >> Green_Shift & Channel_Mask;
    if (blue)
        *blue = packed >> Blue_Shift & Channel_Mask;
}
