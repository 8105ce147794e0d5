#pragma once
// Draws the pictures of the list ("#SHOWGRAFIC" records) and its diagrams
// ("#SHOWXYPLOT") with Cairo, for paper and screen alike.

#include "host/print/list_model.h"

#include <cairo.h>

#include <string>
#include <vector>

namespace print {

/// Room right of a contour picture for its legend of value classes, in cm.
inline constexpr double CONTOUR_LEGEND_WIDTH_CM = 3.4;
/// Number of colour classes of a contour picture.
inline constexpr int CONTOUR_CLASSES = 10;

/// Size of the diagram of a "#SHOWXYPLOT" block, in cm.
inline constexpr double XY_PLOT_WIDTH_CM = 13.0;
inline constexpr double XY_PLOT_HEIGHT_CM = 7.0;

/// How far the records draw beyond the picture's window, in picture units
/// (cm on paper), each at most MAX_OVERHANG_CM: dimension lines below a
/// drawing, labels beside it.
struct PICTURE_OVERHANG
{
    double Above = 0, Below = 0, Right = 0;
};
inline constexpr double MAX_OVERHANG_CM = 3.0;
PICTURE_OVERHANG Picture_Overhang(const PICTURE& picture);

/// True when the picture holds contour cells (records 72 and 74).
bool Has_Contours(const PICTURE& picture);

/// Draws the picture with its top left corner at (x, y) (points), at
/// `scale` points per picture unit; a contour legend stands right of it.
void Draw_Picture(cairo_t* cr, const PICTURE& picture, double x, double y, double scale);

/// The ink box of a text of a picture as Draw_Picture sets it, in points from the picture's top left corner.
struct PICTURE_TEXT_BOX
{
    std::string Text;
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
};

/// The boxes of the picture's texts at `scale` points per picture unit, in their font and alignment as drawn: what
/// a check that labels keep apart compares.
std::vector<PICTURE_TEXT_BOX> Picture_Text_Boxes(const PICTURE& picture, double scale);

/// Draws a diagram into the box (points).
void Draw_XY_Plot(cairo_t* cr, const XY_PLOT& plot, double x, double y, double width, double height);

} // namespace print
