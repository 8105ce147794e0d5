#pragma once
// Lighter and darker shades of a colour: the lightness of the hue-lightness-saturation model
// is multiplied by (1 + percent / 100), hue and saturation are kept. Components are rounded
// half away from zero and not clamped, so a strong lightening may exceed 255 before the
// nearest screen colour is taken.

/// The screen colour nearest to `colour` with its lightness changed by `percent`.
int Adjust_Colour_Lightness(int colour, double percent);
/// The same change applied in place to a triple of components 0 to 255.
void Adjust_RGB_Lightness(int* red, int* green, int* blue, double percent);
