/*
 * Draws level marks, support triangles and hatched ground lines of a paper size S. Sizes are
 * divided by the picture scales to get model lengths, so a picture must be open first. The level
 * and support symbols take these lengths from SYMBOL_SCALE, whose signs follow the window's
 * direction. Support and hatch are built around the origin and moved by Place. The public routines
 * wrap their pen, fill and text changes in a push and a pop of the graphic state.
 */
#include "report/diagrams/support_symbols.h"

#include "geometry/point_transforms.h"
#include "report/pictures/picture_frame.h"
#include "report/pictures/picture_lines.h"
#include "report/pictures/picture_texts.h"

#include <numbers>

namespace {

constexpr double Radians_per_Degree = std::numbers::pi / 180.0;

/// Picture sizes as model lengths along x and y, with the signs that keep a symbol upright on paper.
struct SYMBOL_SCALE
{
    double X, Y; ///< S along x and y, in model units, signed
    SYMBOL_SCALE(double S)
    {
        // For S = 1 and a scale of 0.04, X is 25 model units, or -25 in a window whose x runs
        // backwards. Any mirror mode other than OLI_Mirror_None turns the sign of Y, so adding a
        // multiple of Y always moves up on paper.
        const double ox = Orientation_X == OLI_X_Forward ? 1.0 : -1.0;
        const double oy = Mirror_Mode == OLI_Mirror_None ? 1.0 : -1.0;
        X = ox * S / Picture_Scale_X;
        Y = oy * S / Picture_Scale_Y;
    }
};

void Write_Size(double value)
{
    Write_OLI_Picture_Record(" 6 %lf\n", value);
}

/// The level triangle: the apex on the level and the base above it.
struct LEVEL_TRIANGLE
{
    double X[3], Y[3];
    double Text_X, Text_Y;
};

LEVEL_TRIANGLE Level_Triangle(double x, double y, const SYMBOL_SCALE& s)
{
    // For S = 1 and scales of 0.1 the base corners lie 1.6 to either side and 2.2 above the level,
    // and the text starts 1.4 to the left at 3.3, clear of the base.
    return {{x, x + 0.16 * s.X, x - 0.16 * s.X}, {y, y + 0.22 * s.Y, y + 0.22 * s.Y}, x - 0.14 * s.X, y + 0.33 * s.Y};
}

// Leaves its text height and angle in force, so callers need a push before it and a pop after it.
// A null text is written as an empty one.
void Draw_Level_Text(double x, double y, double text_height, const char* text)
{
    Write_OLI_Picture_Record(" 13 %lf\n", text_height);
    Set_OLI_Text_Angle(0.0);
    Draw_OLI_Text_at_Angle(x, y, text ? text : "");
}

/// Turns local points clockwise by the angle in degrees and moves them to (x, y).
void Place(double* px, double* py, int n, double x, double y, double angle)
{
    // The transformation turns anticlockwise, hence the minus sign. The points are overwritten in
    // place, and the factor is 1.0 because they are model lengths already.
    Transform_Points_to_Global(std::span<double>(px, static_cast<std::size_t>(n)),
                               std::span<double>(py, static_cast<std::size_t>(n)), x, y, -angle * Radians_per_Degree,
                               1.0);
}

} // namespace

void Draw_OLI_Level_Mark(double x, double y, const char* text, int filled, double S)
{
    const SYMBOL_SCALE s(S);
    const LEVEL_TRIANGLE t = Level_Triangle(x, y, s);
    Push_OLI_Graphic_State();
    constexpr int Black_Fill = 64;
    Set_OLI_Fill_Pattern(filled != 0 ? Black_Fill : 0);
    // The fill depends on colour output but the outline doesn't, so without colour filled and
    // white marks look alike.
    if (Colour_Output_On) {
        Fill_OLI_Triangle(t.X, t.Y);
    }
    Draw_OLI_Polyline(3, t.X, t.Y);
    Draw_Level_Text(t.Text_X, t.Text_Y, 0.24 * S, text);
    Pop_OLI_Graphic_State();
}

void Draw_OLI_Level_Mark_with_Line(double x, double y, double line_length, const char* text1, const char* text2,
                                   int fill_pattern, double S)
{
    const SYMBOL_SCALE s(S);
    const LEVEL_TRIANGLE t = Level_Triangle(x, y, s);
    Push_OLI_Graphic_State();
    Write_Size(0.035 * S);
    Set_OLI_Fill_Pattern(fill_pattern);
    Draw_OLI_Polyline(3, t.X, t.Y);
    if (Colour_Output_On) {
        Fill_OLI_Triangle(t.X, t.Y);
    }
    // The line starts at 0.17, just outside the base corner at 0.16. With line_length 2, S = 1 and
    // a scale of 0.1 it runs from x - 1.7 to x + 20.
    Draw_OLI_Line(x - 0.17 * s.X, y, x + line_length * s.X, y);
    Draw_Level_Text(t.Text_X, t.Text_Y, 0.24 * S, text1);
    Write_OLI_Picture_Record(" 13 %lf\n", 0.2 * S);
    Write_OLI_Picture_Record(" 8 %d\n", 0);
    Write_Size(0.02 * S);
    Write_OLI_Picture_Record(" 16 %lf\n", 0.05 * S / Picture_Scale_X);
    // Starts at 0.25, to the right of the triangle's corner, and 0.1 above the level line, so it
    // touches neither.
    Draw_OLI_Text_at_Angle(x + 0.25 * s.X, y + 0.1 * s.Y, text2 ? text2 : "");
    Pop_OLI_Graphic_State();
}

void Draw_OLI_Ground_Level_Mark(double x, double y, const char* text, double S)
{
    const SYMBOL_SCALE s(S);
    Push_OLI_Graphic_State();
    // The mark pushes and pops a state of its own, so the two lines below are drawn with the
    // caller's pen and not with the mark's settings.
    Draw_OLI_Level_Mark(x, y, text, 1, S);
    Draw_OLI_Line(x - 0.16 * s.X, y - 0.08 * s.Y, x + 0.16 * s.X, y - 0.08 * s.Y);
    Draw_OLI_Line(x - 0.1 * s.X, y - 0.16 * s.Y, x + 0.1 * s.X, y - 0.16 * s.Y);
    Pop_OLI_Graphic_State();
}

void Draw_OLI_Support_Symbol(double x, double y, double angle, int fill_pattern, int hinge, int base_line, double S)
{
    const SYMBOL_SCALE s(S);
    const double a = 0.08 * s.X, b = 0.15 * s.Y, e = 0.04 * s.Y;
    // The apex, the base's corners and the base line's ends.
    double px[] = {0, a, -a, a, -a}, py[] = {0, -b, -b, -b - e, -b - e};
    // All five points are placed together, so the base line turns with the triangle. The fill and
    // the outline use the first three.
    Place(px, py, 5, x, y, angle);
    Push_OLI_Graphic_State();
    Set_OLI_Fill_Pattern(fill_pattern);
    if (Colour_Output_On) {
        Fill_OLI_Triangle(px, py);
    }
    Write_Size(0.015 * S);
    Draw_OLI_Polyline(3, px, py);
    if (base_line != 0) {
        Draw_OLI_Line(px[3], py[3], px[4], py[4]);
    }
    // The hinge comes last, because its white circle has to cover the tip of the triangle.
    if (hinge != 0) {
        const double diameter = 0.065 * S / Picture_Scale_X;
        Set_OLI_Fill_Pattern(0);
        Draw_OLI_Arc(x, y, diameter, 0, 360);
        Fill_OLI_Circle(x, y, diameter);
    }
    Pop_OLI_Graphic_State();
}

void Draw_OLI_Ground_Hatch(double x, double y, double angle, double S)
{
    // These lengths carry no sign, unlike those of SYMBOL_SCALE, so the hatch follows the
    // direction of the window.
    const double c = 0.15 * S / Picture_Scale_X, b = 0.1 * S / Picture_Scale_Y;
    double px[] = {c, -c, -c}, py[] = {0, b, 0}; // p1, p3, p4
    Place(px, py, 3, x, y, angle);
    Push_OLI_Graphic_State();
    Write_Size(0.015 * S);
    Draw_OLI_Line(px[0], py[0], px[2], py[2]);
    Write_OLI_Picture_Record(" 4 %d\n", 1);
    constexpr int Strokes = 6;
    // The steps are taken from the points already turned, so the strokes turn with the line. For S
    // = 1, scales of 0.1 and no rotation, the first stroke runs from (-1, 0) to (-1.5, 1) and the
    // last from (1.5, 0) to (1, 1), relative to (x, y).
    const double dx = (px[0] - px[2]) / Strokes, dy = (py[0] - py[2]) / Strokes;
    for (int k = 0; k < Strokes; ++k) {
        Draw_OLI_Line(px[2] + (k + 1) * dx, py[2] + (k + 1) * dy, px[1] + k * dx, py[1] + k * dy);
    }
    Pop_OLI_Graphic_State();
}
