/*
 * Draws arrows by laying out their points in a local frame along the x axis, turning and moving
 * them into the model, and joining them by index. The general arrows go through Place_Arrow and
 * Draw_Style; the arrow between points and the head of the moment arrow are reduced to calls of
 * the public functions built on these. The load arrows run along an axis and compute their points
 * directly, while the axis arrow has its own point table. Saved graphic states nest, so one
 * function may call another between its own Push and Pop.
 */
#include "report/diagrams/arrows.h"

#include "base/rounding.h"
#include "geometry/directions.h"
#include "geometry/point_transforms.h"
#include "report/pictures/picture_frame.h"
#include "report/pictures/picture_lines.h"
#include "report/pictures/picture_texts.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Degrees_per_Radian = 57.29577951308232;
constexpr int Arrow_Pattern = 55;
constexpr int Label_Style = 6;
constexpr int Text_Bottom = 0, Text_Top = 2; ///< vertical alignments of Draw_OLI_Text_Formatted

bool Has_Text(const char* text)
{
    return text != nullptr && text[0] != 0;
}

void Write_Solid_Lines(int width)
{
    Write_OLI_Picture_Record(" 4 %d\n", width);
    Write_OLI_Picture_Record(" 38 %d %s %d\n", 0, " ", 0);
}

/// The points of an arrow turned and moved: the tip, the head's corners, the tail, the head's base and, for
/// labelled arrows, the text point.
struct ARROW_POINTS
{
    double X[6], Y[6];
};

// The local frame has the tip at the origin and the body towards negative x, so turning by the
// angle makes the arrow point that way with its tip on (x, y). With L = 10, hl = 2 and hw = 1 the
// corners are (-2, -0.5) and (-2, 0.5), the tail is (-10, 0) and the text point (-11, 0).
ARROW_POINTS Place_Arrow(double x, double y, double angle, double L, double hl, double hw)
{
    ARROW_POINTS p{{0, -hl, -hl, -L, -hl, -L - hw}, {0, -hw / 2, hw / 2, 0, 0, 0}};
    Transform_Points_to_Global(p.X, p.Y, x, y, angle, 1.0);
    return p;
}

// Indices into ARROW_POINTS, in the order of the initialiser in Place_Arrow. The tip and the two
// corners must stay the first three, because the outline and the filling are passed the arrays
// from their start.
enum POINT : int
{
    TIP = 0,
    CORNER_A = 1,
    CORNER_B = 2,
    TAIL = 3,
    HEAD_BASE = 4,
    TEXT_POINT = 5,
};

void Draw_Style(const ARROW_POINTS& p, int style)
{
    switch (style) {
    case OLI_ARROW_OPEN:
        Draw_OLI_Line(p.X[TIP], p.Y[TIP], p.X[TAIL], p.Y[TAIL]);
        Draw_OLI_Line(p.X[TIP], p.Y[TIP], p.X[CORNER_A], p.Y[CORNER_A]);
        Draw_OLI_Line(p.X[TIP], p.Y[TIP], p.X[CORNER_B], p.Y[CORNER_B]);
        break;
    case OLI_ARROW_OUTLINED:
        // The shaft ends at the head's base, so it does not run through the outlined head.
        Draw_OLI_Line(p.X[HEAD_BASE], p.Y[HEAD_BASE], p.X[TAIL], p.Y[TAIL]);
        Draw_OLI_Polyline(3, p.X, p.Y);
        break;
    case OLI_ARROW_FILLED:
        Set_OLI_Fill_Pattern(Arrow_Pattern);
        Draw_OLI_Line(p.X[HEAD_BASE], p.Y[HEAD_BASE], p.X[TAIL], p.Y[TAIL]);
        // Without colour output a filled arrow consists of its shaft alone.
        if (Colour_Output_On) {
            Fill_OLI_Triangle(p.X, p.Y);
        }
        break;
    default:
        break;
    }
}

void Write_Text_Style(double text_height)
{
    Write_OLI_Picture_Record(" 13 %lf\n", text_height);
    Write_OLI_Picture_Record(" 8 %d\n", Label_Style);
}

/// Where the text behind a tail stands: left of an arrow pointing right, below one pointing up, and so on.
void Text_Alignment(double angle, int* vertical, int* horizontal)
{
    // Each case covers a quarter turn centred on an axis direction, and a boundary such as Pi / 4
    // belongs to the next case. The first quarter straddles zero and therefore needs two tests.
    if (angle < Pi / 4 || angle >= 7 * Pi / 4) {
        *vertical = OLI_Text_Centre;
        *horizontal = OLI_Text_Right;
    } else if (angle < 3 * Pi / 4) {
        *vertical = Text_Top;
        *horizontal = OLI_Text_Centre;
    } else if (angle < 5 * Pi / 4) {
        *vertical = OLI_Text_Centre;
        *horizontal = OLI_Text_Left;
    } else {
        *vertical = Text_Bottom;
        *horizontal = OLI_Text_Centre;
    }
}

} // namespace

void Draw_OLI_Arrow_at_Point(double x, double y, double angle, double L, double hl, double hw, int style)
{
    Push_OLI_Graphic_State();
    Draw_Style(Place_Arrow(x, y, angle, L, hl, hw), style);
    Pop_OLI_Graphic_State();
}

void Draw_OLI_Labelled_Arrow(double x, double y, double angle, double L, double hl, double hw, int style,
                             double text_height, const char* text)
{
    // A negative angle such as -Pi / 2 would pass the first test of Text_Alignment and be treated
    // as pointing right.
    if (angle < 0) {
        angle = Reduce_by_Turns(angle, 2 * Pi);
    }
    Push_OLI_Graphic_State();
    const ARROW_POINTS p = Place_Arrow(x, y, angle, L, hl, hw);
    Draw_Style(p, style);
    if (Has_Text(text)) {
        Write_Text_Style(text_height);
        // The text stays horizontal whatever the arrow's direction; only its alignment changes.
        Set_OLI_Text_Angle(0.0);
        int vertical = 0, horizontal = 0;
        Text_Alignment(angle, &vertical, &horizontal);
        Draw_OLI_Text_Formatted_Angle(p.X[TEXT_POINT], p.Y[TEXT_POINT], vertical, horizontal, "%s", text);
    }
    Pop_OLI_Graphic_State();
}

void Draw_OLI_Arrow_between_Points(double x1, double y1, double x2, double y2, double hl, double hw, int style)
{
    // The angle found runs from the tip to the tail, so half a turn is added to make the arrow
    // point at (x1, y1). For (0, 0) and (3, 4) the length is 5. Coinciding points give length 0,
    // but the head is still drawn at its own size.
    const double a = std::atan2(y2 - y1, x2 - x1);
    Draw_OLI_Arrow_at_Point(x1, y1, a + Pi, std::hypot(x2 - x1, y2 - y1), hl, hw, style);
}

void Draw_OLI_Moment_Arrow(double cx, double cy, double r, double start, double end, double hl, double hw, int style,
                           double text_height, const char* text)
{
    Push_OLI_Graphic_State();
    // The arc is given by its diameter, its start and its sweep in degrees: from 0 to Pi / 2 it
    // gets 0 and 90. The sweep is a difference, not the end angle.
    Draw_OLI_Arc(cx, cy, 2 * std::fabs(r), start * Degrees_per_Radian, (end - start) * Degrees_per_Radian);
    if (Has_Text(text)) {
        // A head without shaft: its base on the arc's end, pointing the way of increasing angle.
        const double along = end + Pi / 2;
        // The tip is moved hl beyond the arc's end, and hl also serves as the arrow's length, so
        // tail and head base fall on the same point.
        Draw_OLI_Labelled_Arrow(cx + r * std::cos(end) + hl * std::cos(along),
                                cy + r * std::sin(end) + hl * std::sin(along), along, hl, hl, hw, style, text_height,
                                text);
    }
    Pop_OLI_Graphic_State();
}

void Draw_OLI_Vertical_Load_Arrow(double x, double y, double L, const char* text)
{
    Push_OLI_Graphic_State();
    // Reversing L here, before g is derived from it, moves shaft, head and text together to the
    // other side of y.
    if (Mirror_Mode == OLI_Mirror_Y) {
        L = -L;
    }
    // With L = 2 the head reaches from y to y + 0.3, the shaft goes on to y + 2 and the text is
    // centred at y + 2.45.
    const double g = 0.15 * L;
    Write_Solid_Lines(2);
    Set_OLI_Fill_Pattern(Arrow_Pattern);
    Draw_OLI_Line(x, y + g, x, y + L);
    if (Colour_Output_On) {
        const double px[] = {x, x + g / 2, x - g / 2}, py[] = {y, y + g, y + g};
        Fill_OLI_Triangle(px, py);
    }
    if (Has_Text(text)) {
        Write_Text_Style(0.22);
        Draw_OLI_Text_Formatted_Angle(x, y + L + 1.5 * g, OLI_Text_Centre, OLI_Text_Centre, "%s", text);
    }
    Pop_OLI_Graphic_State();
}

void Draw_OLI_Horizontal_Load_Arrow(double x, double y, double L, const char* text)
{
    Push_OLI_Graphic_State();
    if (Mirror_Mode == OLI_Mirror_Y) {
        L = -L;
    }
    // The proportions of the vertical arrow along x: with L = 4 the head is 0.6 long and 0.6 wide,
    // and the text point is x + 4.9.
    const double g = 0.15 * L;
    Write_Solid_Lines(2);
    Set_OLI_Fill_Pattern(Arrow_Pattern);
    Draw_OLI_Line(x + g, y, x + L, y);
    if (Colour_Output_On) {
        const double px[] = {x, x + g, x + g}, py[] = {y, y + g / 2, y - g / 2};
        Fill_OLI_Triangle(px, py);
    }
    if (Has_Text(text)) {
        Write_Text_Style(0.22);
        Draw_OLI_Text_Formatted_Angle(x + L + 1.5 * g, y, Text_Top, OLI_Text_Centre, "%s", text);
    }
    Pop_OLI_Graphic_State();
}

void Draw_OLI_Axis_Arrow(double x, double y, double size, double angle, const char* text)
{
    Push_OLI_Graphic_State();
    Write_Solid_Lines(4);
    Set_OLI_Fill_Pattern(Arrow_Pattern);
    Write_Text_Style(0.25 * size);
    const double h = 0.2 * size / Picture_Scale_X, g = 0.2 * size / Picture_Scale_Y;
    double l = size / Picture_Scale_Max;
    // The length in model units depends on the scale along the arrow: the x scale for 0 and Pi,
    // the y scale for the quarter turns, and Picture_Scale_Max for other directions. The quarter
    // turns are compared after rounding to 4 decimals, so a slightly inexact angle still counts.
    if (angle == 0 || angle == Pi) {
        l = size / Picture_Scale_X;
    } else if (Round_to_Decimals(std::fabs(angle - Pi / 2), 4) == 0 ||
               Round_to_Decimals(std::fabs(angle - 3 * Pi / 2), 4) == 0) {
        l = size / Picture_Scale_Y;
    }
    // The base, the shaft's end, the tip, the head's corners and the text point.
    double px[] = {0, l - h / 2, l, l - h, l - h, l + h}, py[] = {0, 0, 0, g / 2, -g / 2, 0};
    Transform_Points_to_Global(px, py, x, y, angle, 1.0);
    // The shaft stops half a head length before the tip, inside the filled head, so that it does
    // not show beside the point.
    Draw_OLI_Line(px[0], py[0], px[1], py[1]);
    if (Colour_Output_On) {
        // Skips the base and the shaft's end, so the triangle starts with the tip.
        Fill_OLI_Triangle(px + 2, py + 2);
    }
    Draw_OLI_Text_Boxed_Centred(px[5], py[5], text ? text : "");
    // The cross tick is h long and centred on the base. It is laid out along x and turned a
    // quarter turn further than the axis, which sets it across.
    double tx[] = {-h / 2, h / 2}, ty[] = {0, 0};
    Transform_Points_to_Global(tx, ty, x, y, angle + Pi / 2, 1.0);
    Draw_OLI_Line(tx[0], ty[0], tx[1], ty[1]);
    Pop_OLI_Graphic_State();
}
