// Pixel primitives of the screen drawings of profiles, plates, bolts and welds.

#include "ui/drawings/screen_primitives.h"

#include "host/screen/drawing.h"
#include "report/pictures/gui_colours.h"
#include "report/pictures/palette.h"
#include "ui/toolkit/screen_symbols.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
/// Angles within this of a quarter turn take exact sines and cosines.
constexpr double Quarter_Turn_Tolerance = 0.001;
/// Corners of the circle of bolts and holes and its step.
constexpr int Circle_Corners = 16;
constexpr int Hexagon_Corners = 6;
/// Points of a slotted hole: two half circles in 22.5° steps (9 points each).
constexpr int Slot_Half_Points = 9;
constexpr int Slot_Points = 2 * Slot_Half_Points;

/// Keeps the foreground colour of the caller for the life of the guard.
class FOREGROUND_GUARD
{
  public:
    FOREGROUND_GUARD() : saved_(pxQFgc()) {}
    ~FOREGROUND_GUARD() { pxFgc(saved_); }
    FOREGROUND_GUARD(const FOREGROUND_GUARD&) = delete;
    FOREGROUND_GUARD& operator=(const FOREGROUND_GUARD&) = delete;

  private:
    int saved_;
};

struct SINE_COSINE
{
    double sine, cosine;
};

/// Exact values at the four quarter turns, tested in the order 0, pi, pi/2, 3 pi/2.
SINE_COSINE Screen_Sine_Cosine(double angle)
{
    if (std::fabs(angle) < Quarter_Turn_Tolerance) {
        return {0.0, 1.0};
    }
    if (std::fabs(angle - Pi) < Quarter_Turn_Tolerance) {
        return {0.0, -1.0};
    }
    if (std::fabs(angle - Pi / 2) < Quarter_Turn_Tolerance) {
        return {1.0, 0.0};
    }
    if (std::fabs(angle - 3 * Pi / 2) < Quarter_Turn_Tolerance) {
        return {-1.0, 0.0};
    }
    return {std::sin(angle), std::cos(angle)};
}

void Fill_Points(int n, const int x[], const int y[], int fill)
{
    if (fill >= 0 && n > 0) {
        pxFgc(fill);
        pxFill(n, x, y);
    }
}

void Outline_Points(int n, const int x[], const int y[], int width, int colour)
{
    if (width < 0 || colour < 0 || n <= 0) {
        return;
    }
    pxFgc(colour);
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        pxTkLn(x[i], y[i], x[j], y[j], width);
    }
}

/// n corners of a regular polygon of radius r about (cx, cy), corner k at k·360°/n measured from straight below.
void Regular_Corners(int cx, int cy, int r, int n, int x[], int y[])
{
    for (int k = 0; k < n; ++k) {
        const double phi = 2 * Pi * k / n;
        x[k] = cx + Round_to_Int(r * std::sin(phi));
        y[k] = cy + Round_to_Int(r * std::cos(phi));
    }
}

} // namespace

void Rotate_Screen_Points(int cx, int cy, int x[], int y[], int n, double angle)
{
    const SINE_COSINE t = Screen_Sine_Cosine(angle);
    for (int i = 0; i < n; ++i) {
        const double dx = x[i] - cx, dy = y[i] - cy;
        x[i] = Round_to_Int(cx + dx * t.cosine + dy * t.sine);
        y[i] = Round_to_Int(cy + dy * t.cosine - dx * t.sine);
    }
}

void Rotate_Four_Screen_Points(int cx, int cy, int x[4], int y[4], double angle)
{
    Rotate_Screen_Points(cx, cy, x, y, 4, angle);
}

void Rotate_Screen_Point(int cx, int cy, int* x, int* y, double angle)
{
    Rotate_Screen_Points(cx, cy, x, y, 1, angle);
}

void Draw_Profile_Line_on_Screen(int x1, int y1, int x2, int y2, int colour, int width)
{
    if (colour < 0 || width < 0) {
        return;
    }
    FOREGROUND_GUARD guard;
    pxFgc(colour);
    pxTkLn(x1, y1, x2, y2, width);
}

void Draw_Profile_Polygon_on_Screen(int n, const int x[], const int y[], int fill, int width, int colour)
{
    FOREGROUND_GUARD guard;
    Fill_Points(n, x, y, fill);
    Outline_Points(n, x, y, width, colour);
}

void Draw_Four_Point_Polygon_on_Screen(const int x[4], const int y[4], int fill, int width, int colour)
{
    Draw_Profile_Polygon_on_Screen(4, x, y, fill, width, colour);
}

void Draw_Six_Point_Polygon_on_Screen(const int x[6], const int y[6], int fill, int width, int colour)
{
    Draw_Profile_Polygon_on_Screen(6, x, y, fill, width, colour);
}

void Draw_Eight_Point_Polygon_on_Screen(const int x[8], const int y[8], int fill, int colour)
{
    Draw_Profile_Polygon_on_Screen(8, x, y, fill, 1, colour);
}

void Draw_Circle_16_on_Screen(int cx, int cy, int r, int fill, int width, int colour)
{
    if (r <= 0) {
        return;
    }
    std::array<int, Circle_Corners> x{}, y{};
    Regular_Corners(cx, cy, r, Circle_Corners, x.data(), y.data());
    Draw_Profile_Polygon_on_Screen(Circle_Corners, x.data(), y.data(), fill, width, colour);
}

void Draw_Hexagon_on_Screen(int cx, int cy, int r, int fill, int width, int colour)
{
    if (r <= 0) {
        return;
    }
    std::array<int, Hexagon_Corners> x{}, y{};
    Regular_Corners(cx, cy, r, Hexagon_Corners, x.data(), y.data());
    Draw_Six_Point_Polygon_on_Screen(x.data(), y.data(), fill, width, colour);
}

void Draw_Fillet_Weld_on_Screen(int x, int y, int L, double angle, double opening, int fill, int width, int colour)
{
    const double c1 = Snap_Unit_Value(std::cos(angle)), s1 = Snap_Unit_Value(std::sin(angle));
    const double c2 = Snap_Unit_Value(std::cos(angle + opening)), s2 = Snap_Unit_Value(std::sin(angle + opening));
    const int xs[3] = {x, x + Round_to_Int(L * c1), x + Round_to_Int(L * c2)};
    const int ys[3] = {y, y - Round_to_Int(L * s1), y - Round_to_Int(L * s2)};
    Draw_Profile_Polygon_on_Screen(3, xs, ys, fill, width, colour);
}

void Draw_Quadrant_Fillet_Weld_on_Screen(int x, int y, int L, int quadrant, int fill, int width, int colour)
{
    if (quadrant < 0 || quadrant > 3) {
        return;
    }
    Draw_Fillet_Weld_on_Screen(x, y, L, quadrant * Pi / 2, Pi / 2, fill, width, colour);
}

void Draw_Plate_Joint_Weld_on_Screen(int x, int y, int leg_h, int leg_v, double angle, int right_angle_flag, int fill,
                                     int colour)
{
    int xs[3] = {x, x - leg_h, right_angle_flag ? x - leg_h : x};
    int ys[3] = {y, y + leg_v, right_angle_flag ? y : y + leg_v};
    Rotate_Screen_Points(x, y, xs, ys, 3, angle);
    FOREGROUND_GUARD guard;
    // Filled and outlined whatever the colours: the host takes a negative colour as its own background.
    pxFgc(fill);
    pxFill(3, xs, ys);
    pxFgc(colour);
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        pxTkLn(xs[i], ys[i], xs[j], ys[j], 1);
    }
}

void Draw_Rectangle_on_Screen(int x1, int y1, int x2, int y2, int fill, int width, int colour)
{
    Draw_Screen_Rectangle(x1, y1, x2, y2, fill);
    const int xs[4] = {x1, x1, x2, x2};
    const int ys[4] = {y1, y2, y2, y1};
    FOREGROUND_GUARD guard;
    Outline_Points(4, xs, ys, width, colour);
}

void Draw_Bolt_Circles_on_Screen(int cx, int cy, int r_dashed, int r_hexagon, int r_circle, int fill, int colour)
{
    const int black = GUI_Colour_Table.black, grey = GUI_Colour_Table.grey;
    int circle_colour = grey, hexagon_colour = grey;
    if (colour >= 0) {
        circle_colour = r_dashed > 0 ? grey : black;
        hexagon_colour = r_dashed > 0 ? black : grey;
    }
    Draw_Circle_16_on_Screen(cx, cy, r_circle, fill, 1, circle_colour);
    Draw_Hexagon_on_Screen(cx, cy, r_hexagon, fill, 1, hexagon_colour);
    if (r_dashed > 0) {
        pxSLn(LINE_DASHED);
        Draw_Circle_16_on_Screen(cx, cy, r_dashed, -1, 1, colour);
        pxSLn(LINE_SOLID);
    }
}

void Draw_Band_on_Screen(int x1, int y1, int x2, int y2, int dx, int dy, int fill, int width, int colour)
{
    const int hx = dx / 2, hy = dy / 2;
    const int xs[4] = {x1 - hx, x2 - hx, x2 + hx, x1 + hx};
    const int ys[4] = {y1 - hy, y2 - hy, y2 + hy, y1 + hy};
    Draw_Four_Point_Polygon_on_Screen(xs, ys, fill, width, colour);
}

void Draw_Rotated_Rectangle_on_Screen(int cx, int cy, int w, int h, double angle, int fill, int width, int colour)
{
    const int hw = w / 2, hh = h / 2;
    int xs[4] = {cx - hw, cx - hw, cx + hw, cx + hw};
    int ys[4] = {cy - hh, cy + hh, cy + hh, cy - hh};
    Rotate_Four_Screen_Points(cx, cy, xs, ys, angle);
    Draw_Four_Point_Polygon_on_Screen(xs, ys, fill, width, colour);
}

void Draw_Slot_on_Screen(int cx, int cy, int r, int length, double angle_degrees, int fill, int width, int colour)
{
    if (r < 1 || length < r) {
        return;
    }
    constexpr double Step = Pi / (Slot_Half_Points - 1); // 22.5°
    constexpr double Least_Turn = 0.01;                  // degrees
    const double half = length / 2.0;
    const double a = angle_degrees * Pi / 180.0;
    const bool turned = std::fabs(angle_degrees) > Least_Turn;
    int xs[Slot_Points], ys[Slot_Points];
    for (int k = 0; k < Slot_Points; ++k) {
        // The right half circle from the top down, then the left one from the bottom up.
        const bool right = k < Slot_Half_Points;
        const double phi = (right ? k : k - Slot_Half_Points) * Step;
        double px = right ? half + r * std::sin(phi) : -half - r * std::sin(phi);
        double py = right ? -r * std::cos(phi) : r * std::cos(phi);
        if (turned) {
            const double tx = px * std::cos(a) + py * std::sin(a);
            py = py * std::cos(a) - px * std::sin(a);
            px = tx;
            xs[k] = cx + static_cast<int>(px);
            ys[k] = cy + static_cast<int>(py);
        } else {
            xs[k] = cx + Round_to_Int(px);
            ys[k] = cy + Round_to_Int(py);
        }
    }
    Draw_Profile_Polygon_on_Screen(Slot_Points, xs, ys, fill, width, colour);
}

void Get_Screen_Arc_Points(int cx, int cy, int rx, int ry, int x[], int y[], int first_step, int m, int direction)
{
    for (int i = 0; i < m; ++i) {
        const int j = first_step + 1 + i;
        const double phi = j * (Pi / 2) / (m + 1);
        x[i] = cx + Round_to_Int(rx * std::sin(phi));
        y[i] = cy - Round_to_Int(ry * std::cos(phi));
    }
    if (direction < 0 && m != 1) {
        for (int i = 0, k = m - 1; i < k; ++i, --k) {
            std::swap(x[i], x[k]);
            std::swap(y[i], y[k]);
        }
    }
}

void Draw_Bolt_Outlines_on_Screen(int cx, int cy, int r_dashed, int r_hexagon, int r_circle, int width, int colour)
{
    Draw_Circle_16_on_Screen(cx, cy, r_circle, -1, width, colour);
    Draw_Hexagon_on_Screen(cx, cy, r_hexagon, -1, width, colour);
    Draw_Circle_16_on_Screen(cx, cy, r_dashed, -1, width, colour);
}
