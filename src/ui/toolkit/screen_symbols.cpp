/*
 * Draws small symbols on the screen from px positions: polygons, arrows, a pinned bar, fillets and
 * sectors. Corners are worked out in floating point, cut to whole px by Trunc or rounded, and
 * handed to the host's fill, line and triangle calls. The arrows take their direction through
 * Snapped and use the drawing colour already set, while the filled shapes and the aligned text set
 * their own and put the caller's back through COLOUR_GUARD. The y axis points down, which is why
 * sines are subtracted where an angle turns counter-clockwise. For fills and outlines a negative
 * colour or line width leaves that part out.
 */
#include "ui/toolkit/screen_symbols.h"

#include "geometry/directions.h"
#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "report/pictures/palette.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Degree = Pi / 180.0;
/// Steps of sectors and fillets: 11.25 degrees, a sixteenth of a half turn.
constexpr double Arc_Step = Pi / 16.0;

/// Puts the drawing colour back when the scope ends.
struct COLOUR_GUARD
{
    // Must be created before the first colour change, as it keeps the colour current at that
    // moment. The destructor also covers early returns.
    int Saved = pxQFgc();
    ~COLOUR_GUARD() { pxFgc(Saved); }
};

struct DIRECTION
{
    double Cos, Sin;
};

// Both values pass Snap_Unit_Value before px are derived from them. Trunc drops fractions, so a
// cosine that misses 1 by rounding alone would cost a px: 100 * 0.9999999 becomes 99.
DIRECTION Snapped(double phi)
{
    return {Snap_Unit_Value(std::cos(phi)), Snap_Unit_Value(std::sin(phi))};
}

// Cuts towards zero and does not round: 49.9 gives 49 and -3.7 gives -3.
int Trunc(double v)
{
    return static_cast<int>(v);
}

// Fills the polygon and then draws its outline on top. n_outline counts the outer corners, which
// come first in the lists; with ring set, the lists must hold 2 * n_outline + 2 points in the
// order that Draw_Screen_Regular_Polygon builds.
void Fill_and_Outline(const std::vector<int>& xs, const std::vector<int>& ys, int n_outline, int fill, int width,
                      int line_colour, bool ring)
{
    const int count = static_cast<int>(xs.size());
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(count, xs.data(), ys.data());
    }
    if (width < 0 || line_colour < 0) {
        return;
    }
    pxFgc(line_colour);
    for (int i = 0; i < n_outline; ++i) {
        // The remainder leads the last corner back to the first and so closes the outline.
        const int j = (i + 1) % n_outline;
        pxTkLn(xs[i], ys[i], xs[j], ys[j], width);
    }
    if (ring) {
        // The inner corners lie after the outer ones, the two joins and the return.
        const int n = n_outline;
        std::vector<int> ix(n), iy(n);
        // Reads the inner corners back in the order of the outer ones. With n = 4 the inner start
        // is at index 5 and the corners 3, 2, 1 are at 6, 7, 8, so corner 1 comes from 5 + 3 = 8.
        // The two joins between the rings are left out of the outline.
        ix[0] = xs[n + 1];
        iy[0] = ys[n + 1];
        for (int i = 1; i < n; ++i) {
            ix[i] = xs[n + 1 + (n - i)];
            iy[i] = ys[n + 1 + (n - i)];
        }
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            pxTkLn(ix[i], iy[i], ix[j], iy[j], width);
        }
    }
}

void Label(int x, int y, const char* label)
{
    if (label && *label) {
        pxText(x, y, label, static_cast<int>(std::strlen(label)));
    }
}

/// A filled head with its apex at A, pointing along d (base `length` behind, half-width w).
void Head(double ax, double ay, DIRECTION d, double length, double w)
{
    // Base centre, `length` px from A along (Cos, -Sin) on the screen: for d = (1, 0) it lies to
    // the right of A and the apex shows to the left.
    const double bx = ax - length * -d.Cos, by = ay - length * d.Sin;
    pxTri(Trunc(ax), Trunc(ay), Trunc(bx + w * d.Sin), Trunc(by + w * d.Cos), Trunc(bx - w * d.Sin),
          Trunc(by - w * d.Cos));
}

} // namespace

// The first corner lies to the right of the centre and the others follow clockwise on the screen:
// n = 4 and radius 10 about (50, 50) give (60, 50), (50, 60), (40, 50) and (50, 40). Corner counts
// outside 1 to Screen_Polygon_Corners draw nothing.
void Draw_Screen_Polygon(int x, int y, int radius, int n, int fill, int line_width, int line_colour)
{
    if (n < 1 || n > Screen_Polygon_Corners) {
        return;
    }
    COLOUR_GUARD guard;
    std::vector<int> xs(n), ys(n);
    for (int i = 0; i < n; ++i) {
        xs[i] = Trunc(x + radius * std::cos(2 * Pi * i / n));
        ys[i] = Trunc(y + radius * std::sin(2 * Pi * i / n));
    }
    Fill_and_Outline(xs, ys, n, fill, line_width, line_colour, false);
}

void Draw_Screen_Regular_Polygon(int x, int y, int outer_radius, int inner_radius, int n, int fill, int line_width,
                                 int line_colour)
{
    if (n < 1 || n > Screen_Polygon_Corners) {
        return;
    }
    COLOUR_GUARD guard;
    const int R = outer_radius, r = inner_radius;
    // A ring needs both radii of the same sign and the inner one nearer to 0. Otherwise the inner
    // radius is ignored and a plain polygon is drawn.
    const bool ring = (0 < r && r < R) || (R < r && r < 0);
    std::vector<int> xs, ys;
    for (int i = 0; i < n; ++i) {
        xs.push_back(Trunc(x + R * std::cos(2 * Pi * i / n)));
        ys.push_back(Trunc(y + R * std::sin(2 * Pi * i / n)));
    }
    if (ring) {
        // Joins both rings into one polygon: back to the outer start, across to the inner start,
        // round the inner corners in the opposite direction and back to the inner start. The
        // closing edge runs along the same seam, so the fill leaves the middle open.
        xs.push_back(x + R);
        ys.push_back(y);
        xs.push_back(x + r);
        ys.push_back(y);
        for (int i = n - 1; i >= 1; --i) {
            xs.push_back(Trunc(x + r * std::cos(2 * Pi * i / n)));
            ys.push_back(Trunc(y + r * std::sin(2 * Pi * i / n)));
        }
        xs.push_back(x + r);
        ys.push_back(y);
    }
    Fill_and_Outline(xs, ys, n, fill, line_width, line_colour, ring);
}

void Draw_Screen_Rectangle(int x1, int y1, int x2, int y2, int colour)
{
    if (colour < 0) {
        return;
    }
    COLOUR_GUARD guard;
    const int xs[] = {x1, x1, x2, x2};
    const int ys[] = {y1, y2, y2, y1};
    pxFgc(colour);
    pxFill(4, xs, ys);
}

void Draw_Screen_Text_Aligned(int x, int y, const char* text, int right_align, int colour, int kind)
{
    if (!text) {
        return;
    }
    COLOUR_GUARD guard;
    if (colour >= 0) {
        pxFgc(colour);
    }
    const int font = kind == SCREEN_TEXT_SMALL ? 0x1002 : kind == SCREEN_TEXT_WIDE ? 0x1001 : 0x1000;
    // Estimated width of a character, used in place of measuring. Right alignment is therefore
    // approximate: 5 characters of the wide kind move x from 200 to 160.
    const double per_char = kind == SCREEN_TEXT_SMALL ? 4.5 : kind == SCREEN_TEXT_WIDE ? 8.0 : 6.5;
    const int length = static_cast<int>(std::strlen(text));
    if (right_align == 1) {
        x = Trunc(x - length * per_char);
    }
    Pop_RFont(font);
    pxBTxt(x, y, x, y, text, length, PLACE_LEFT | PLACE_MIDDLE);
    Push_RFont();
}

// The shaft runs from (x, y) to the far end, which carries head and label. For x = 100, length 90
// and phi = 0 it ends at 10, the apex lies a ninth further at 0, the base of the head at 30, and
// the label starts 8 px beyond the apex.
void Draw_Screen_Arrow(int x, int y, int length, const char* label, double phi)
{
    const DIRECTION d = Snapped(phi);
    const double ex = x - length * d.Cos, ey = y + length * d.Sin;
    pxTkLn(x, y, Trunc(ex), Trunc(ey), 2);
    const int ninth = length / 9, third = length / 3;
    const double ax = ex + ninth * -d.Cos, ay = ey + ninth * d.Sin;
    Head(ax, ay, d, third, ninth);
    Label(Trunc(ax + 8 * -d.Cos), Trunc(ay + 8 * d.Sin), label);
}

// The apex is at (x, y) and the base centre 15 px away in direction phi, with y counted upwards.
void Draw_Screen_Arrow_Head(int x, int y, double phi)
{
    int sign = 1;
    if (phi > Pi / 2) {
        phi = Pi / 2 + Reduce_by_Turns(phi - Pi / 2, 2 * Pi); // whole turns leave the sign as it is
    }
    // Each half turn taken off reverses d, and the sign makes up for it: 135 degrees become -45
    // with sign -1, and the base still lies to the upper left of the apex. Angles up to 90
    // degrees, negative ones included, pass unchanged.
    while (phi > Pi / 2) {
        phi -= Pi;
        sign = -sign;
    }
    const DIRECTION d = Snapped(phi);
    const double mx = x + 15 * sign * d.Cos, my = y - 15 * sign * d.Sin;
    pxTri(x, y, Trunc(mx + 5 * d.Sin), Trunc(my + 5 * d.Cos), Trunc(mx - 5 * d.Sin), Trunc(my - 5 * d.Cos));
}

void Draw_Screen_Centred_Arrow(int x, int y, int length, int head_at_first_end, const char* label, double phi)
{
    if (phi > Pi / 2 + 0.001) {
        phi = Pi / 2 + 0.001 + Reduce_by_Turns(phi - Pi / 2 - 0.001, 2 * Pi); // whole turns keep the head's end
    }
    // Turning by half a turn swaps the two ends, so the flag for the head's end swaps with it. The
    // allowance of 0.001 keeps a vertical arrow whose angle is slightly above 90 degrees through
    // rounding from being turned over.
    while (phi > Pi / 2 + 0.001) {
        phi -= Pi;
        head_at_first_end = !head_at_first_end;
    }
    const DIRECTION d = Snapped(phi);
    const double h = length / 2.0;
    const double x1 = x - h * d.Cos, y1 = y + h * d.Sin, x2 = x + h * d.Cos, y2 = y - h * d.Sin;
    pxTkLn(Trunc(x1), Trunc(y1), Trunc(x2), Trunc(y2), 2);
    // The head points away from the shaft; its apex lies 5 px beyond the end.
    const DIRECTION out = head_at_first_end ? DIRECTION{d.Cos, -d.Sin} : DIRECTION{-d.Cos, d.Sin};
    const double ex = head_at_first_end ? x1 : x2, ey = head_at_first_end ? y1 : y2;
    const double ax = ex - 5 * out.Cos, ay = ey + 5 * out.Sin;
    Head(ax, ay, out, 15, 5);
    const int n = label ? static_cast<int>(std::strlen(label)) : 0;
    // At the first end the label is moved left by 8 px a character, an estimate, so that it ends
    // near the head; at the second end it starts 2 px right of the apex.
    if (head_at_first_end) {
        Label(Trunc(ax - (8 * n + 5 * d.Sin)), Trunc(ay + 8 * d.Cos), label);
    } else {
        Label(Trunc(ax + 2), Trunc(ay + 8 * d.Cos), label);
    }
}

// Draws a half-ellipse arc whose ends lie opposite each other, size / 2 from (x, y), and a head at
// one of them. For phi = 0 the first end is above the centre, the second below it, and the arc
// bulges to the right.
void Draw_Screen_Curved_Arrow(int x, int y, int size, int head_at_second_end, const char* label, double phi)
{
    const DIRECTION d = Snapped(phi);
    const int h = size / 2;
    const int e1x = Trunc(x - h * d.Sin), e1y = Trunc(y - h * d.Cos);
    const int e2x = Trunc(x + h * d.Sin), e2y = Trunc(y + h * d.Cos);
    // The product of sine and cosine does not fall below -0.5, so the divisor stays at about 0.04
    // or more and the root is defined. For phi = 0 the factor is 1, and size 40 gives radii of 16
    // and 20.
    const double k = std::sqrt(1.64 / (1.64 + 3.2 * d.Sin * d.Cos));
    const int a = Trunc(h * (0.8 * d.Cos + d.Sin) * k), b = Trunc(h * (0.8 * d.Sin + d.Cos) * k);
    // Half an ellipse about (x, y) from E1 to E2, three times for a heavier line.
    const auto arc = [&](int ra, int rb) {
        // A radius cut to 0 would be divided by below; a straight line between the ends takes the
        // place of the arc.
        if (ra == 0 || rb == 0) {
            pxLine(e1x, e1y, e2x, e2y);
            return;
        }
        // Each offset is divided by its radius, because the start needs the parameter of the
        // ellipse and not the plain angle; the two differ as soon as the radii do.
        const double t1 = std::atan2(static_cast<double>(e1y - y) / rb, static_cast<double>(e1x - x) / ra);
        constexpr int Steps = 24;
        int px = e1x, py = e1y;
        for (int i = 1; i <= Steps; ++i) {
            const double t = t1 + Pi * i / Steps;
            const int qx = Trunc(x + ra * std::cos(t)), qy = Trunc(y + rb * std::sin(t));
            pxLine(px, py, qx, qy);
            px = qx;
            py = qy;
        }
    };
    arc(a, b);
    arc(a + 1, b);
    arc(a, b - 1);
    // Tilts the head 10 degrees towards the side where the curve leaves the end, in opposite
    // senses for the two ends.
    const double psi = head_at_second_end ? phi + 10 * Degree : phi - 10 * Degree;
    const DIRECTION p = Snapped(psi);
    const int ex = head_at_second_end ? e2x : e1x, ey = head_at_second_end ? e2y : e1y;
    const int px = Trunc(ex - 5 * p.Cos), py = Trunc(ey + 5 * p.Sin);
    const int qx = Trunc(px + 15 * p.Cos), qy = Trunc(py - 15 * p.Sin);
    pxTri(px, py, Trunc(qx + 5 * p.Sin), Trunc(qy + 5 * p.Cos), Trunc(qx - 5 * p.Sin), Trunc(qy - 5 * p.Cos));
    if (label && *label) {
        const int lx = head_at_second_end ? px + 3 : px;
        pxBTxt(lx, py, lx, py, label, static_cast<int>(std::strlen(label)), PLACE_CENTRE_X | PLACE_MIDDLE);
    }
}

// Draws the area between a corner at (x, y) and an arc that touches both of its edges. For
// quadrant 0, radius 16 and the corner (100, 100), the arc runs from (116, 100) to (100, 84). A
// quadrant outside 0 to 3 draws nothing.
void Draw_Screen_Fillet(int x, int y, int radius, int quadrant, int fill, int line_width)
{
    // The arc centre lies diagonally off the corner; the arc runs from the end on the first
    // edge to the end on the second, in 8 steps of 11.25 degrees.
    static constexpr int Centre_Sign[4][2] = {{1, -1}, {-1, -1}, {-1, 1}, {1, 1}};
    if (quadrant < 0 || quadrant > 3) {
        return;
    }
    COLOUR_GUARD guard;
    const int sx = Centre_Sign[quadrant][0], sy = Centre_Sign[quadrant][1];
    const double cx = x + sx * radius, cy = y + sy * radius;
    // The corner comes first in the lists, so the fill takes in the space between it and the arc;
    // the arc points start at index 1.
    std::vector<int> xs{x}, ys{y};
    for (int i = 0; i <= 8; ++i) {
        // From the point (x + sx R, y) (angle pointing back along y) to (x, y + sy R).
        const double t = i * Arc_Step;
        xs.push_back(Trunc(cx - sx * radius * std::sin(t)));
        ys.push_back(Trunc(cy - sy * radius * std::cos(t)));
    }
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(static_cast<int>(xs.size()), xs.data(), ys.data());
    }
    if (line_width >= 0) {
        // The two straight edges are drawn in the caller's colour, which the fill may have
        // replaced, and the arc in black.
        pxFgc(guard.Saved);
        pxTkLn(x, y, xs[1], ys[1], line_width);
        pxTkLn(x, y, xs.back(), ys.back(), line_width);
        pxFgc(BLACK_CI);
        for (std::size_t i = 1; i + 1 < xs.size(); ++i) {
            pxTkLn(xs[i], ys[i], xs[i + 1], ys[i + 1], line_width);
        }
    }
}

// Leaves black as the drawing colour and 0x1000 as the selected font; a caller that needs its own
// must set them again.
void Draw_Screen_Pinned_Bar(int x1, int y1, int x2, int y2, const char* label, int label_mode)
{
    static constexpr unsigned char Disc[] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
    pxFgc(BLACK_CI);
    pxSFnt(0x1000);
    pxLine(x1, y1, x2, y2);
    // The pins come after the line, so that their white discs cover its ends.
    for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
        pxFgc(WHITE_CI);
        pxMask(x - 2, y - 2, x + 2, y + 2, Disc, 1);
        pxFgc(BLACK_CI);
        pxCrcl(x, y, 2);
    }
    const int n = label ? static_cast<int>(std::strlen(label)) : 0;
    // The middle of the label is estimated at 3 px a character: 4 characters shift it 12 px left.
    // Mode 0 sets it just above y1, mode 1 to the right of x1 at half height, mode 2 below the
    // middle; other values draw no label.
    switch (label_mode) {
    case 0:
        Label((x1 + x2) / 2 - 3 * n, y1 - 2, label);
        break;
    case 1:
        Label(x1 + 4, (y1 + y2) / 2 + 3, label);
        break;
    case 2:
        Label((x1 + x2) / 2 - 3 * n, (y1 + y2) / 2 + 10, label);
        break;
    default:
        break;
    }
}

// Start and sweep are in degrees, counted from the left of the centre towards the bottom of the
// screen.
void Draw_Screen_Sector(int x, int y, int radius, double start, double sweep, int fill, int line_colour, int line_width)
{
    if (sweep < 0.001) {
        return;
    }
    COLOUR_GUARD guard;
    // Both ends fall back to a multiple of 11.25 degrees: a start of 30 with a sweep of 30 draws
    // from 22.5 to 56.25. The 0.001 keeps a value just under a multiple from losing a whole step.
    // For 0 and 90 the bounds are 0 and 9, which gives 9 points.
    const int k0 = Trunc((start + 0.001) * 16 / 180), k1 = Trunc((start + 0.001 + sweep) * 16 / 180 + 1);
    std::vector<int> xs, ys;
    for (int k = k0; k < k1; ++k) {
        xs.push_back(x - Round_to_Int(radius * std::cos(k * Arc_Step)));
        ys.push_back(y + Round_to_Int(radius * std::sin(k * Arc_Step)));
    }
    // The lists hold points of the arc without the centre, so the fill lies between the arc and
    // its chord. With fewer than three points there is no area.
    if (fill >= 0 && xs.size() >= 3) {
        pxFgc(fill);
        pxFill(static_cast<int>(xs.size()), xs.data(), ys.data());
    }
    if (line_colour >= 0 && line_width >= 0) {
        pxFgc(line_colour);
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            pxTkLn(xs[i], ys[i], xs[i + 1], ys[i + 1], line_width);
        }
    }
}
