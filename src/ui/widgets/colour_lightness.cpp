// Lightness change in the hue-lightness-saturation model.

#include "ui/widgets/colour_lightness.h"

#include "host/screen/colours.h"
#include "ui/widgets/widget_state.h"

#include <algorithm>

namespace {

constexpr double Full_Component = 255;

struct HLS
{
    double H = 0, L = 0, S = 0;
};

HLS To_HLS(double r, double g, double b)
{
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    HLS hls;
    hls.L = (max + min) / 2;
    // Black and greys have no hue, and the return also avoids dividing by a zero span below.
    if (hls.L <= 0 || max == min) {
        return hls;
    }
    const double sum = max + min;
    const double span = max - min;
    hls.S = span / (sum > 1 ? 2 - sum : sum);
    const double rr = (max - r) / span, gg = (max - g) / span, bb = (max - b) / span;
    if (r == max) {
        // Each branch places the hue in sixths of a turn, counted from the largest component. Pure
        // red has g == min and bb = 1, which gives 6 and hence H = 1, the full turn that To_RGB
        // folds back to 0.
        hls.H = g == min ? bb + 5 : 1 - gg;
    } else if (g == max) {
        hls.H = b == min ? rr + 1 : 3 - bb;
    } else {
        hls.H = r == min ? gg + 3 : 5 - rr;
    }
    hls.H /= 6;
    return hls;
}

struct RGB
{
    double R = 0, G = 0, B = 0;
};

RGB To_RGB(const HLS& hls)
{
    const double l = hls.L, s = hls.S;
    // v is the largest component of the result and m below the smallest. Lightness 0.5 with
    // saturation 1 gives v = 1 and m = 0.
    const double v = l > 0.5 ? l + s - s * l : (1 + s) * l;
    if (v <= 0) {
        return {};
    }
    const double m = 2 * l - v;
    int sextant = static_cast<int>(6 * hls.H);
    // The fraction is taken before a sextant of 6 is reset to 0; afterwards it would come out as 6
    // instead of 0.
    const double f = 6 * hls.H - sextant;
    if (sextant >= 6) {
        sextant = 0; // a full turn of hue
    }
    const double d = f * (v - m);
    const double mid1 = m + d, mid2 = v - d;
    switch (sextant) {
    case 0:
        return {v, mid1, m};
    case 1:
        return {mid2, v, m};
    case 2:
        return {m, v, mid1};
    case 3:
        return {m, mid2, v};
    case 4:
        return {mid1, m, v};
    default:
        return {v, m, mid2};
    }
}

} // namespace

void Adjust_RGB_Lightness(int* red, int* green, int* blue, double percent)
{
    HLS hls = To_HLS(*red / Full_Component, *green / Full_Component, *blue / Full_Component);
    // The lightness is not limited to 1: a grey of 200 raised by 50 percent comes out as 300. At
    // -100 percent or below, To_RGB answers black.
    hls.L *= 1 + percent / 100;
    const RGB rgb = To_RGB(hls);
    *red = Round_Half_Away(rgb.R * Full_Component);
    *green = Round_Half_Away(rgb.G * Full_Component);
    *blue = Round_Half_Away(rgb.B * Full_Component);
}

int Adjust_Colour_Lightness(int colour, double percent)
{
    int r = 0, g = 0, b = 0;
    pxQCR(colour, &r, &g, &b);
    Adjust_RGB_Lightness(&r, &g, &b, percent);
    return Nearest_RGB_Color(r, g, b);
}
