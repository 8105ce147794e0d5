// Drawing primitives of profile sketches.
#include "sections/sketch/sketch_primitives.h"

#include "report/pictures/palette.h"
#include "report/pictures/palette_primitives.h"
#include "report/pictures/picture_frame.h"
#include "report/pictures/picture_lines.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
// Radians, about 0.06 degrees. It serves twice: smaller turns are skipped in Rotate_Points, and
// angles this close to a quarter turn are treated as that quarter turn.
constexpr double Angle_Tolerance = 0.001;
constexpr double Smallest_Radius = 0.1;
constexpr double Smallest_Leg = 0.001;
constexpr int Solid_Fill = 64;
// Size of the point arrays in Sketch_Circle, which draws nothing for a larger n instead of writing
// past their end.
constexpr int Circle_Points_Max = 64;
// Also the size of the point arrays in Sketch_Regular_Chain. That function does not check n, so a
// caller must not ask for more points than this.
constexpr int Circle_16_Points = 16;
constexpr int Hexagon_Points = 6;
constexpr int Plain_Line_Width = 1;

/// Sine and cosine, exact at the quarter turns so that turned right angles stay exactly square.
struct SINE_COSINE
{
    double s, c;
};

// The angle is compared as given, not reduced to one turn: 3.1412 counts as pi, while -pi/2 falls
// through to the plain sine and cosine.
SINE_COSINE Quarter_Exact_Sine_Cosine(double angle)
{
    if (std::fabs(angle - Pi) < Angle_Tolerance)
        return {std::sin(Pi), -1.0};
    if (std::fabs(angle - Pi / 2) < Angle_Tolerance)
        return {1.0, std::cos(Pi / 2)};
    if (std::fabs(angle - 3 * Pi / 2) < Angle_Tolerance)
        return {-1.0, std::cos(3 * Pi / 2)};
    if (std::fabs(angle - 2 * Pi) < Angle_Tolerance)
        return {0.0, 1.0};
    return {std::sin(angle), std::cos(angle)};
}

void Write_Line_Width(int width)
{
    Write_OLI_Picture_Record(" 4 %d\n", width);
}

void Set_Dash_Pattern(int count, const char* lengths)
{
    Write_OLI_Picture_Record(" 38 %d %s %d\n", count, lengths, 0);
}

// Leaves its colour and pattern in force, so the caller must hold a saved graphic state around it.
void Fill_Points(int n, const double y[], const double z[], int fill_colour, int fill_pattern)
{
    Set_OLI_Fill_Colour_by_Palette(fill_colour);
    Set_OLI_Fill_Pattern(fill_pattern);
    Fill_OLI_Polygon_if_Colour(n, y, z);
}

/// Fill and edges of a closed polygon, without the saved state.
void Fill_and_Outline(int n, const double y[], const double z[], int fill_colour, int fill_pattern, int line_width,
                      int line_colour)
{
    if (fill_colour >= 0)
        Fill_Points(n, y, z, fill_colour, fill_pattern);
    if (line_width < 0 || line_colour < 0)
        return;
    for (int i = 0; i < n; ++i) {
        // The modulo closes the outline: with n = 4 the edges run 0-1, 1-2, 2-3 and 3-0.
        const int j = (i + 1) % n;
        Draw_OLI_Line_Coloured(y[i], z[i], y[j], z[j], line_colour, line_width);
    }
}

/// The regular n-gon of Sketch_Circle_16 and Sketch_Hexagon: fill, then one closed chain.
void Sketch_Regular_Chain(int n, int fill_colour, int fill_pattern, int line_width, double cy, double cz, double r,
                          int line_colour)
{
    // The state is saved before the radius test and restored after it, so the pair stays balanced
    // when nothing is drawn.
    Push_OLI_Graphic_State();
    if (r >= Smallest_Radius) {
        std::array<double, Circle_16_Points> y{}, z{};
        for (int k = 0; k < n; ++k) {
            // Counts from the top vertex towards +y: for a hexagon of r = 10, k = 1 gives 60
            // degrees and the point (cy + 8.66, cz + 5).
            const double t = k * 2 * Pi / n;
            y[k] = cy + r * std::sin(t);
            z[k] = cz + r * std::cos(t);
        }
        if (fill_colour >= 0) {
            Fill_Points(n, y.data(), z.data(), fill_colour, fill_pattern);
            // After a fill this is the width in force, so a negative line_width then gives an
            // outline of width 1; without a fill the caller's width stays.
            Write_Line_Width(Plain_Line_Width);
        }
        if (line_colour >= 0) {
            // With a negative width line_colour only switches the outline on; its value is not
            // used and the colour in force remains.
            if (line_width >= 0) {
                Write_Line_Width(line_width);
                Set_OLI_Fill_Colour_by_Palette(line_colour);
            }
            Draw_OLI_Polyline(n, y.data(), z.data());
        }
    }
    Pop_OLI_Graphic_State();
}

} // namespace

PROFILE_SKETCH* Init_Profile_Sketch(PROFILE_SKETCH* sketch)
{
    // Null is passed back untouched. A cleared record has fill_colour 0, which is a palette index
    // and not "no fill"; that needs a negative value set afterwards.
    if (sketch)
        *sketch = PROFILE_SKETCH{};
    return sketch;
}

void Rotate_Points(double cy, double cz, double y[], double z[], int n, double angle)
{
    if (std::fabs(angle) < Angle_Tolerance || n < 1)
        return;
    const SINE_COSINE sc = Quarter_Exact_Sine_Cosine(angle);
    for (int i = 0; i < n; ++i) {
        // Both offsets are taken before y[i] is overwritten, since the new z needs the old y. A
        // quarter turn takes the offset (1, 0) to (0, -1) and (0, 1) to (1, 0).
        const double dy = y[i] - cy;
        const double dz = z[i] - cz;
        y[i] = cy + dy * sc.c + dz * sc.s;
        z[i] = cz + dz * sc.c - dy * sc.s;
    }
}

void Rotate_Point(double& y, double& z, double cy, double cz, double angle)
{
    Rotate_Points(cy, cz, &y, &z, 1, angle);
}

void Sketch_Polygon(int n, const double y[], const double z[], int fill_colour, int fill_pattern, int line_width,
                    int line_colour)
{
    Push_OLI_Graphic_State();
    if (n >= 1)
        Fill_and_Outline(n, y, z, fill_colour, fill_pattern, line_width, line_colour);
    Pop_OLI_Graphic_State();
}

void Sketch_Rectangle(double y1, double z1, double y2, double z2, int fill_colour, int fill_pattern, int line_width,
                      int line_colour)
{
    // The corners go round the outline, so the edges do not cross whichever pair of opposite
    // corners is given.
    const double y[] = {y1, y1, y2, y2};
    const double z[] = {z1, z2, z2, z1};
    Sketch_Polygon(4, y, z, fill_colour, fill_pattern, line_width, line_colour);
}

void Sketch_Circle(double cy, double cz, double r, int n, int fill_colour, int fill_pattern, int line_width,
                   int line_colour)
{
    Push_OLI_Graphic_State();
    // Also guards the arrays below: n = 65 would run past them.
    if (r >= Smallest_Radius && n >= 1 && n <= Circle_Points_Max) {
        std::array<double, Circle_Points_Max> y{}, z{};
        for (int i = 0; i < n; ++i) {
            const double t = i * 2 * Pi / n;
            y[i] = cy + r * std::sin(t);
            z[i] = cz + r * std::cos(t);
        }
        Fill_and_Outline(n, y.data(), z.data(), fill_colour, fill_pattern, line_width, line_colour);
    }
    Pop_OLI_Graphic_State();
}

void Sketch_Circle_16(int fill_colour, int fill_pattern, int line_width, double cy, double cz, double r,
                      int line_colour)
{
    Sketch_Regular_Chain(Circle_16_Points, fill_colour, fill_pattern, line_width, cy, cz, r, line_colour);
}

void Sketch_Hexagon(int fill_colour, int fill_pattern, int line_width, double cy, double cz, double r, int line_colour)
{
    Sketch_Regular_Chain(Hexagon_Points, fill_colour, fill_pattern, line_width, cy, cz, r, line_colour);
}

void Sketch_Bolt_Circles(double cy, double cz, double dashed_radius, double hexagon_radius, double inner_radius,
                         int fill_colour, int fill_pattern, int line_colour, int line_width)
{
    // A negative fill colour becomes palette index 0 here, so unlike in the other primitives the
    // hexagon is still filled.
    const int fill = fill_colour < 0 ? 0 : fill_colour;
    const int grey = Plot_Palette_Slots.Grey_Colour_Slot;
    const bool dashed = dashed_radius > Smallest_Radius;
    int inner_fill = fill, inner_line = grey, hexagon_line = grey, dashed_line = grey;
    if (line_colour >= 0) {
        inner_fill = inner_line = line_colour;
        // With a washer circle both it and the hexagon are outlined in the fill colour; without
        // one the hexagon takes the line colour. The shank is filled and outlined in the line
        // colour in both cases.
        hexagon_line = dashed ? fill : line_colour;
        dashed_line = fill;
    }
    if (inner_radius > Smallest_Radius)
        Sketch_Circle_16(inner_fill, Plot_Palette_Slots.Bolt_Fill_Pattern_Slot, line_width, cy, cz, inner_radius,
                         inner_line);
    if (hexagon_radius > Smallest_Radius)
        Sketch_Hexagon(fill, fill_pattern, line_width, cy, cz, hexagon_radius, hexagon_line);
    if (dashed) {
        // This record is written outside any saved state of this function, so the dashes would
        // carry on into later lines without the reset after the circle.
        Set_Dash_Pattern(2, "0.03 0.05");
        // Fill colour -1 leaves the ring open, so it does not cover the hexagon and shank inside
        // it.
        Sketch_Circle_16(-1, 0, line_width, cy, cz, dashed_radius, dashed_line);
        Set_Dash_Pattern(0, " ");
    }
}

void Sketch_Wedge(double y, double z, double leg, double start, double opening, int fill_colour, int line_width,
                  int line_colour)
{
    if (leg < Smallest_Leg)
        return;
    const double end = start + opening;
    // The sine is subtracted from z, which makes the angle count towards -z: start 0, opening pi/2
    // and leg 10 give the corners (y, z), (y + 10, z) and (y, z - 10).
    const double py[] = {y, y + leg * Snap_Unit_Value(std::cos(start)), y + leg * Snap_Unit_Value(std::cos(end))};
    const double pz[] = {z, z - leg * Snap_Unit_Value(std::sin(start)), z - leg * Snap_Unit_Value(std::sin(end))};
    Push_OLI_Graphic_State();
    Fill_Points(3, py, pz, fill_colour, Solid_Fill);
    if (line_width >= 0) {
        Draw_OLI_Line_Coloured(py[0], pz[0], py[1], pz[1], line_colour, line_width);
        Draw_OLI_Line_Coloured(py[0], pz[0], py[2], pz[2], line_colour, line_width);
        Draw_OLI_Line_Coloured(py[1], pz[1], py[2], pz[2], line_colour, line_width);
    }
    Pop_OLI_Graphic_State();
}

void Sketch_Weld_Triangle(int orientation, int fill_colour, int line_colour, double y, double z, double a1, double a2,
                          double angle)
{
    // Directions of the two legs by orientation: 0 (-y, +z), 1 (+y, +z), 2 (+y, -z), 3 (-y, -z).
    constexpr double Leg_Sign_Y[] = {-1, 1, 1, -1};
    constexpr double Leg_Sign_Z[] = {1, 1, -1, -1};
    // Keeps the index within the two sign tables and returns before the state is saved.
    if (orientation < 0 || orientation > 3)
        return;
    const double dy = Leg_Sign_Y[orientation] * a1;
    // The right angle lies at the second point, not at (y, z): orientation 1 with a1 = a2 = 5 at
    // the origin gives (0, 0), (5, 0) and (5, 5).
    double py[] = {y, y + dy, y + dy};
    double pz[] = {z, z, z + Leg_Sign_Z[orientation] * a2};
    // Only the two outer points are turned; the first is the pivot.
    Rotate_Points(y, z, py + 1, pz + 1, 2, angle);
    Push_OLI_Graphic_State();
    Fill_Points(3, py, pz, fill_colour, Solid_Fill);
    Draw_OLI_Line_Coloured(py[0], pz[0], py[1], pz[1], line_colour, Plain_Line_Width);
    Draw_OLI_Line_Coloured(py[0], pz[0], py[2], pz[2], line_colour, Plain_Line_Width);
    Draw_OLI_Line_Coloured(py[1], pz[1], py[2], pz[2], line_colour, Plain_Line_Width);
    Pop_OLI_Graphic_State();
}
