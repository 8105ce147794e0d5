#include "host/screen/colours.h"

#include <algorithm>

const int WHITE_CI = 0xFFFFFF;
const int BLACK_CI = 0x000000;
const int BUTTON_CI = look::Face;

int Nearest_Color_Index(int r, int g, int b)
{
    constexpr int Byte_Max = 255;
    r = std::clamp(r, 0, Byte_Max);
    g = std::clamp(g, 0, Byte_Max);
    b = std::clamp(b, 0, Byte_Max);
    return (r << 16) | (g << 8) | b;
}

int Nearest_RGB_Color(int r, int g, int b)
{
    return Nearest_Color_Index(r, g, b);
}

void pxQCR(int colour, int* r, int* g, int* b)
{
    constexpr int Byte_Mask = 0xFF;
    if (r) {
        *r = (colour >> 16) & Byte_Mask;
    }
    if (g) {
        *g = (colour >> 8) & Byte_Mask;
    }
    if (b) {
        *b = colour & Byte_Mask;
    }
}

int GetNVOColor(int which)
{
    // The host's system colours: the faces of sheets and windows, and the texts of items and tab titles.
    constexpr int Disabled_Text = -6, Normal_Text = -9;
    if (which >= 0) {
        return which; // a colour of the palette is its own device colour
    }
    switch (which) {
    case Disabled_Text:
        return look::Text_Inactive;
    case Normal_Text:
        return look::Text;
    default:
        return look::Background;
    }
}
