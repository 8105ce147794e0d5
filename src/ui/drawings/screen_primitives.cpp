// Pixel primitives of the screen drawings of profiles, plates, bolts and welds.

#include "ui/drawings/screen_primitives.h"

#include "host/screen/drawing.h"
#include "report/pictures/gui_colours.h"
#include "report/pictures/palette.h"
#include "ui/toolkit/screen_symbols.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// Turns positions, sizes and angles into whole-pixel corner points and hands them to the host's px
// calls. Most shapes are laid out unturned, pointing right, then turned about their reference
// point by Rotate_Screen_Points and drawn by Draw_Profile_Polygon_on_Screen, which fills first and
// outlines afterwards. Positive angles turn anticlockwise as seen on the screen, although y grows
// downwards. The host's foreground colour and line style are shared state: a guard puts the colour
// back after a drawing, while the line style is set by hand.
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
    // Reads the colour at construction, so a guard has to be declared before the first pxFgc it is
    // to undo.
    FOREGROUND_GUARD() : saved_(pxQFgc()) {}
    ~FOREGROUND_GUARD() { pxFgc(saved_); }
    // Not copyable, so that one saved colour is put back by one guard at the end of its scope.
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
    // Angles are not folded into one turn first: -pi/2 or 2 pi match none of the tests above and
    // get library values, where a zero may come out as a residue near 1e-16.
    return {std::sin(angle), std::cos(angle)};
}

// Leaves the fill colour set as foreground, so the caller must hold a FOREGROUND_GUARD. A negative
// fill means no fill.
void Fill_Points(int n, const int x[], const int y[], int fill)
{
    if (fill >= 0 && n > 0) {
        pxFgc(fill);
        pxFill(n, x, y);
    }
}

// Also changes the foreground without restoring it. A negative width or colour means no outline;
// width 0 still draws and is passed to the host.
void Outline_Points(int n, const int x[], const int y[], int width, int colour)
{
    if (width < 0 || colour < 0 || n <= 0) {
        return;
    }
    pxFgc(colour);
    for (int i = 0; i < n; ++i) {
        // The modulus joins the last point back to point 0, so callers do not repeat the first
        // point.
        const int j = (i + 1) % n;
        pxTkLn(x[i], y[i], x[j], y[j], width);
    }
}

/// n corners of a regular polygon of radius r about (cx, cy), corner k at k·360°/n measured from straight below.
void Regular_Corners(int cx, int cy, int r, int n, int x[], int y[])
{
    // Since y grows downwards, the corners run from the bottom to the right and on upwards. A
    // hexagon with r = 10 has corner 0 at (0, +10) and corner 1 at (+9, +5), so it stands on a
    // corner with upright sides left and right.
    for (int k = 0; k < n; ++k) {
        const double phi = 2 * Pi * k / n;
        x[k] = cx + Round_to_Int(r * std::sin(phi));
        y[k] = cy + Round_to_Int(r * std::cos(phi));
    }
}

/// Corners of the side view of a bolt head or nut and of a thread end.
constexpr int Head_Points = 8;
constexpr int Tip_Points = 6;

bool Is_Direction(int direction)
{
    return direction >= 0 && direction <= 3;
}

// With the rotation used here, 0 points right, 1 up, 2 left and 3 down. The results are the very
// quarter turns that Screen_Sine_Cosine treats as exact.
double Direction_Angle(int direction)
{
    return direction * Pi / 2;
}

/// The opposite direction, kept within [0, 2 pi) for angles there so that quarter turns stay exact.
double Reversed_Angle(double angle)
{
    // Pi/2 becomes 3 pi/2 and 3 pi/2 becomes pi/2. Adding pi in both cases would give 5 pi/2 for
    // the latter, which misses the exact values.
    return angle >= Pi ? angle - Pi : angle + Pi;
}

void Draw_Tip(int x, int y, int d, int length, double angle, int fill, int width, int colour)
{
    // (x, y) is the middle of the end where the thread leaves the nut, and the two far corners are
    // cut by 15 % of the diameter: d = 20 gives half = 10 and c = 3. The halving drops a pixel of
    // odd diameters.
    const int half = d / 2, c = Round_to_Int(3.0 * d / 20.0);
    int xs[Tip_Points] = {x, x + length - c, x + length, x + length, x + length - c, x};
    int ys[Tip_Points] = {y - half, y - half, y - half + c, y + half - c, y + half, y + half};
    Rotate_Screen_Points(x, y, xs, ys, Tip_Points, angle);
    Draw_Six_Point_Polygon_on_Screen(xs, ys, fill, width, colour);
}

/// The point at the distance s along the axis of the pack.
void Axis_Point(const SCREEN_BOLT_ASSEMBLY& p, int s, double angle, int* x, int* y)
{
    *x = p.x + s;
    *y = p.y;
    // Every part of a pack turns about the same point (p.x, p.y), which keeps parts aligned at any
    // angle. Negative s lies on the head's side.
    Rotate_Screen_Point(p.x, p.y, x, y, angle);
}

/// The rectangle from s1 to s2 along the axis, of the width across it (integer half), turned with the pack.
struct AXIS_RECTANGLE
{
    int x[4], y[4];
};

AXIS_RECTANGLE Axis_Rectangle(const SCREEN_BOLT_ASSEMBLY& p, int s1, int s2, int width, double angle)
{
    const int half = width / 2;
    // Corners 0 and 3 lie at s1, corners 1 and 2 at s2. Draw_Plate_Pack relies on this order to
    // find the two outer faces.
    AXIS_RECTANGLE r = {{p.x + s1, p.x + s2, p.x + s2, p.x + s1}, {p.y - half, p.y - half, p.y + half, p.y + half}};
    Rotate_Four_Screen_Points(p.x, p.y, r.x, r.y, angle);
    return r;
}

void Draw_Plate_Pack(const SCREEN_BOLT_ASSEMBLY& p, double angle)
{
    const AXIS_RECTANGLE band = Axis_Rectangle(p, 0, p.grip, p.pack_width, angle);
    // Filled without an outline; only the two faces across the bolt axis are then drawn as lines,
    // so the plates look as if they continue beyond the band.
    Draw_Four_Point_Polygon_on_Screen(band.x, band.y, p.plate_fill, -1, -1);
    Draw_Profile_Line_on_Screen(band.x[0], band.y[0], band.x[3], band.y[3], p.colour, p.width);
    Draw_Profile_Line_on_Screen(band.x[1], band.y[1], band.x[2], band.y[2], p.colour, p.width);
}

void Draw_Bolt_Assembly(const SCREEN_BOLT_ASSEMBLY& p, double angle)
{
    // Distances run along the axis from the pack's face at the head. With grip = 20 and t = 3 the
    // washers cover -3 to 0 and 20 to 23, the head starts at -3 and the nut at 23; a nut 10 high
    // puts the thread end at 33. Parts with a size of zero or less are left out.
    const int t = p.washer_thickness, nut_face = p.grip + t;
    if (p.grip > 0 && p.pack_width > 0) {
        // The pack comes first because the fills of later parts cover what lies beneath them.
        Draw_Plate_Pack(p, angle);
    }
    if (t >= 1 && p.washer_width > 0) {
        for (const int s : {-t, p.grip}) {
            const AXIS_RECTANGLE washer = Axis_Rectangle(p, s, s + t, p.washer_width, angle);
            Draw_Four_Point_Polygon_on_Screen(washer.x, washer.y, p.washer_fill, p.width, p.colour);
        }
    }
    int x = 0, y = 0;
    if (p.head_height > 0 && p.head_width > 0) {
        Axis_Point(p, -t, angle, &x, &y);
        // The head shape grows in the direction of its angle, so it is reversed to point away from
        // the plates, opposite to the nut.
        Draw_Bolt_Head_Rotated_on_Screen(x, y, p.head_width, p.head_height, Reversed_Angle(angle), p.bolt_fill, p.width,
                                         p.colour);
    }
    if (p.nut_height > 0 && p.nut_width > 0) {
        Axis_Point(p, nut_face, angle, &x, &y);
        Draw_Bolt_Head_Rotated_on_Screen(x, y, p.nut_width, p.nut_height, angle, p.bolt_fill, p.width, p.colour);
    }
    if (p.tip_length > 0 && p.bolt_diameter > 0) {
        // A negative nut height counts as zero here, so the thread end then starts at the nut's
        // face instead of inside the pack.
        Axis_Point(p, nut_face + std::max(p.nut_height, 0), angle, &x, &y);
        Draw_Tip(x, y, p.bolt_diameter, p.tip_length, angle, p.bolt_fill, p.width, p.colour);
    }
}

} // namespace

// Turns the points in place, anticlockwise on the screen: (10, 0) from the centre goes to (0, -10)
// at pi/2. Each call rounds to whole pixels, so repeated turns of the same arrays add up rounding
// errors; start from unturned points.
void Rotate_Screen_Points(int cx, int cy, int x[], int y[], int n, double angle)
{
    const SINE_COSINE t = Screen_Sine_Cosine(angle);
    for (int i = 0; i < n; ++i) {
        // Both differences are taken before x[i] is overwritten, because the new y needs the old x
        // as well.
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

// The outline follows the fill so that the edge stays on top. Fill and outline are switched off
// separately by negative values, and the caller's foreground colour is kept.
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
    // Callers may pass a radius of zero or less for a circle they do not want.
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
    // (x, y) is the corner between the legs; one leg lies along angle, the other along angle +
    // opening. L = 10, angle 0 and opening pi/2 give (x + 10, y) and (x, y - 10). A negative
    // opening puts the second leg on the other side, as the weld marks of box sections use it.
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
    // Quadrant 0 has its legs to the right and up, 1 up and left, 2 left and down, 3 down and
    // right.
    Draw_Fillet_Weld_on_Screen(x, y, L, quadrant * Pi / 2, Pi / 2, fill, width, colour);
}

void Draw_Plate_Joint_Weld_on_Screen(int x, int y, int leg_h, int leg_v, double angle, int right_angle_flag, int fill,
                                     int colour)
{
    // The first two points form the sloping side and the flag chooses on which side of it the
    // right angle lies. Legs of 6 and 4 at (0, 0) give the slope to (-6, 4) and the right angle at
    // (-6, 0) with the flag, at (0, 4) without it, before the turn about (x, y).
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
    // A negative fill is not filtered out here but passed on to Draw_Screen_Rectangle; the outline
    // keeps the usual rule that a negative width or colour omits it.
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
    // The value of colour reaches only the dashed circle; its sign decides the rest. If it is not
    // negative, the hexagon is black when there is a dashed circle, otherwise the round one is
    // black. If it is negative, both are grey and the dashed circle gets no outline.
    if (colour >= 0) {
        circle_colour = r_dashed > 0 ? grey : black;
        hexagon_colour = r_dashed > 0 ? black : grey;
    }
    Draw_Circle_16_on_Screen(cx, cy, r_circle, fill, 1, circle_colour);
    Draw_Hexagon_on_Screen(cx, cy, r_hexagon, fill, 1, hexagon_colour);
    if (r_dashed > 0) {
        // The colour guard does not cover the line style, so it is set back by hand, to solid and
        // not to whatever the caller had.
        pxSLn(LINE_DASHED);
        Draw_Circle_16_on_Screen(cx, cy, r_dashed, -1, 1, colour);
        pxSLn(LINE_SOLID);
    }
}

void Draw_Band_on_Screen(int x1, int y1, int x2, int y2, int dx, int dy, int fill, int width, int colour)
{
    // (dx, dy) is the full offset across the band, half to each side of the line: (0, 8) on a
    // level line gives 4 pixels above and 4 below. Odd offsets lose a pixel in the halving.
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
    // length is the distance between the centres of the two half circles, so the slot measures
    // length + 2r overall. With r = 5 and length = 20 it spans -15 to +15 along its axis. The
    // angle is in degrees here, unlike the radians of the other shapes.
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
        // The angle restarts at 0 for the left half. Going down on the right and up on the left
        // keeps the outline from crossing itself.
        const double phi = (right ? k : k - Slot_Half_Points) * Step;
        double px = right ? half + r * std::sin(phi) : -half - r * std::sin(phi);
        double py = right ? -r * std::cos(phi) : r * std::cos(phi);
        if (turned) {
            // The new x waits in tx because the next line still needs the old px. Turned points
            // are cut towards zero while unturned ones are rounded.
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
        // The m points divide a quarter into m + 1 equal steps and leave out its ends: m = 3 with
        // first_step 0 gives 22.5°, 45° and 67.5°, clockwise from straight up. A first_step of m +
        // 1 moves on to the next quarter.
        const double phi = j * (Pi / 2) / (m + 1);
        x[i] = cx + Round_to_Int(rx * std::sin(phi));
        y[i] = cy - Round_to_Int(ry * std::cos(phi));
    }
    // A negative direction keeps the same points but reverses their order, for outlines that run
    // the other way round.
    if (direction < 0 && m != 1) {
        for (int i = 0, k = m - 1; i < k; ++i, --k) {
            std::swap(x[i], x[k]);
            std::swap(y[i], y[k]);
        }
    }
}

void Draw_Bolt_Outlines_on_Screen(int cx, int cy, int r_dashed, int r_hexagon, int r_circle, int width, int colour)
{
    // All three shapes are unfilled and share one colour, so none hides another; a radius of zero
    // or less leaves its shape out.
    Draw_Circle_16_on_Screen(cx, cy, r_circle, -1, width, colour);
    Draw_Hexagon_on_Screen(cx, cy, r_hexagon, -1, width, colour);
    Draw_Circle_16_on_Screen(cx, cy, r_dashed, -1, width, colour);
}

void Draw_Bolt_Head_on_Screen(int x, int y, int w, int h, int direction, int fill, int width, int colour)
{
    if (Is_Direction(direction)) {
        Draw_Bolt_Head_Rotated_on_Screen(x, y, w, h, Direction_Angle(direction), fill, width, colour);
    }
}

void Draw_Bolt_Head_Rotated_on_Screen(int x, int y, int w, int h, double angle, int fill, int width, int colour)
{
    // (x, y) is the middle of the bearing face and the head extends h along the angle. Only the
    // far corners are cut: w = 24 gives half = 12 and c = 2. The last three points lie on the
    // bearing face in line with the first, so that side stays straight.
    const int half = w / 2, c = Round_to_Int(w / 12.0);
    int xs[Head_Points] = {x, x + h - c, x + h, x + h, x + h - c, x, x, x};
    int ys[Head_Points] = {y - half, y - half, y - half + c, y + half - c,
                           y + half, y + half, y + half - c, y - half + c};
    Rotate_Screen_Points(x, y, xs, ys, Head_Points, angle);
    Draw_Profile_Polygon_on_Screen(Head_Points, xs, ys, fill, width, colour);
}

void Draw_Bolt_Tip_on_Screen(int x, int y, int d, int length, int direction, int fill, int width, int colour)
{
    if (Is_Direction(direction)) {
        Draw_Tip(x, y, d, length, Direction_Angle(direction), fill, width, colour);
    }
}

void Draw_Bolt_Assembly_on_Screen(const SCREEN_BOLT_ASSEMBLY& pack, int direction)
{
    if (Is_Direction(direction)) {
        Draw_Bolt_Assembly(pack, Direction_Angle(direction));
    }
}

void Draw_Bolt_Assembly_Rotated_on_Screen(const SCREEN_BOLT_ASSEMBLY& pack, double angle)
{
    // Any angle is accepted, but only quarter turns given within 0 to 3 pi/2 get the exact sines
    // and cosines.
    Draw_Bolt_Assembly(pack, angle);
}
