/*
 * Maps points of the drawn object to pixels through one shared transform and passes the rounded
 * results to the host's px calls. The transform, line width and line style are globals that each
 * drawing call reads at that moment, so they must be set before the drawing they are meant for.
 * Outlines, including polygons, circles and arrow shafts, end in Draw_View_Line and so follow the
 * line width and style. Filled shapes map their own corner points and go to pxFill or pxRect
 * without looking at the line width.
 */
#include "ui/toolkit/view_drawing.h"

#include "geometry/directions.h"
#include "geometry/point_transforms.h"
#include "host/screen/colours.h"
#include "host/screen/drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

double View_Origin_X = 0, View_Origin_Y = 0, View_Angle = 0;
double View_Scale_X = 1.0, View_Scale_Y = 1.0;
int View_Line_Width = 1;
int View_Line_Style = 0;

namespace {

constexpr int Circle_Points = 72; ///< 5-degree steps
constexpr int Pattern_Rows = 16;

int Round_Half_Away(double v)
{
    return static_cast<int>(v >= 0 ? v + 0.5 : v - 0.5);
}

struct PIXEL
{
    int X, Y;
};

PIXEL To_Pixel(double x, double y)
{
    View_to_Screen(&x, &y);
    return {Round_Half_Away(x), Round_Half_Away(y)};
}

void Fill_Pixels(int n, const double x[], const double y[])
{
    // A negative n would turn into a huge size here. The callers in this file pass 3, 4 or
    // Circle_Points, or check n first as Fill_View_Polygon does.
    std::vector<int> px(static_cast<std::size_t>(n)), py(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const PIXEL p = To_Pixel(x[i], y[i]);
        px[i] = p.X;
        py[i] = p.Y;
    }
    pxFill(n, px.data(), py.data());
}

void Circle_Points_of(double x, double y, double r, double* cx, double* cy)
{
    // The last point lies at 355 degrees and the first is not repeated, since Draw_View_Polygon
    // closes the ring itself. The radius is in view units, so unequal view scales turn the circle
    // into an ellipse on the screen.
    for (int i = 0; i < Circle_Points; ++i) {
        const double a = i * 5.0 * std::numbers::pi / 180.0;
        cx[i] = x + r * std::cos(a);
        cy[i] = y + r * std::sin(a);
    }
}

void Set_Pattern(const unsigned short (&rows)[Pattern_Rows])
{
    pxSUFA(rows);
}

} // namespace

// The new transform replaces the old one and is not combined with it.
void Set_View_Transform(double x0, double y0, double angle, double scale_x, double scale_y)
{
    View_Origin_X = x0;
    View_Origin_Y = y0;
    View_Angle = angle;
    View_Scale_X = scale_x;
    View_Scale_Y = scale_y;
}

double Get_View_Scale_X()
{
    return View_Scale_X;
}

double Get_View_Scale_Y()
{
    return View_Scale_Y;
}

// Shifts by the origin, turns by minus the angle, then scales. With origin (10, 0), angle pi/2 and
// both scales 2, the point (10, 3) has dx 0 and dy 3 and lands on pixel (6, 0).
void View_to_Screen(double* x, double* y)
{
    const double c = std::cos(View_Angle), s = std::sin(View_Angle);
    // Both differences are taken before *x is overwritten, because each result needs both inputs.
    const double dx = *x - View_Origin_X, dy = *y - View_Origin_Y;
    *x = View_Scale_X * (dx * c + dy * s);
    *y = View_Scale_Y * (dy * c - dx * s);
}

// Undoes View_to_Screen in reverse order: unscale, turn back, add the origin. Neither scale may be
// zero.
void Screen_to_View(double* x, double* y)
{
    const double c = std::cos(View_Angle), s = std::sin(View_Angle);
    const double u = *x / View_Scale_X, v = *y / View_Scale_Y;
    *x = u * c - v * s + View_Origin_X;
    *y = u * s + v * c + View_Origin_Y;
}

// A single coordinate is scaled without origin or rotation, so it is treated as a length along its
// axis and not as a position.
void View_to_Screen_Optional(double* x, double* y)
{
    if (x && y) {
        View_to_Screen(x, y);
    } else if (x) {
        *x *= View_Scale_X;
    } else if (y) {
        *y *= View_Scale_Y;
    }
}

// Measures in unrounded pixels. With unequal scales the result for the same view length depends on
// its direction.
double Calc_View_Distance(double x1, double y1, double x2, double y2)
{
    View_to_Screen(&x1, &y1);
    View_to_Screen(&x2, &y2);
    return std::hypot(x2 - x1, y2 - y1);
}

void Set_View_Line_Width(int width)
{
    View_Line_Width = width;
}

// The style is kept as well as sent to the host, because Draw_View_Line chooses its method by it
// and sets it again for each parallel line.
void Set_View_Line_Style(int style)
{
    View_Line_Style = style;
    pxSLn(style);
}

int Get_View_Line_Style()
{
    return View_Line_Style;
}

void Set_Fill_Pattern_Sparse_Dots()
{
    unsigned short rows[Pattern_Rows];
    for (int i = 0; i < Pattern_Rows; ++i) {
        // Even rows set every second bit and odd rows stay empty, which makes 64 of the 256 bits.
        rows[i] = i % 2 == 0 ? 0x5555 : 0;
    }
    Set_Pattern(rows);
}

void Set_Fill_Pattern_Motif()
{
    constexpr unsigned short Motif[] = {0x0810, 0x0660, 0x9189, 0x6006};
    unsigned short rows[Pattern_Rows];
    for (int i = 0; i < Pattern_Rows; ++i) {
        rows[i] = Motif[i % 4];
    }
    Set_Pattern(rows);
}

void Set_Fill_Pattern_Vertical_Lines()
{
    unsigned short rows[Pattern_Rows];
    // Every fourth bit is set, at the same place in each row, so the dots join into vertical
    // lines.
    std::fill(rows, rows + Pattern_Rows, static_cast<unsigned short>(0x1111));
    Set_Pattern(rows);
}

void Draw_View_Point(double x, double y)
{
    // Width 2 gives radius 1 and ends as a dot; width 3 gives 1.5, rounded to 2, and is the first
    // to draw a disc.
    const int r = Round_Half_Away(View_Line_Width / 2.0);
    if (r > 1) {
        const PIXEL centre = To_Pixel(x, y);
        int px[Circle_Points], py[Circle_Points];
        for (int i = 0; i < Circle_Points; ++i) {
            const double a = i * 5.0 * std::numbers::pi / 180.0;
            // The disc is built in pixels around the rounded centre, so it stays round even when
            // the two view scales differ.
            px[i] = Round_Half_Away(centre.X + r * std::cos(a));
            py[i] = Round_Half_Away(centre.Y + r * std::sin(a));
        }
        pxFill(Circle_Points, px, py);
        return;
    }
    const PIXEL p = To_Pixel(x, y);
    pxDot(p.X, p.Y);
}

void Draw_View_Line(double x1, double y1, double x2, double y2)
{
    const PIXEL a = To_Pixel(x1, y1), b = To_Pixel(x2, y2);
    const int width = View_Line_Width;
    if (width == 0) {
        return;
    }
    if (width == 1) {
        pxLine(a.X, a.Y, b.X, b.Y);
    } else if (width > 3 || View_Line_Style == 0) {
        // Above 3 pixels the width takes precedence: pxTkLn receives the width whatever style is
        // set.
        pxTkLn(a.X, a.Y, b.X, b.Y, width);
    } else {
        // Styled lines of 2 or 3 pixels: parallel plain lines, each with the style set again.
        const bool vertical_offset = b.Y - a.Y < b.X - a.X;
        // Width 2 uses offsets 1 and 0, width 3 all three. The branch above keeps larger widths
        // away from this array.
        constexpr int Offsets[] = {1, 0, -1};
        for (int i = 0; i < width; ++i) {
            pxSLn(View_Line_Style);
            const int dx = vertical_offset ? 0 : Offsets[i], dy = vertical_offset ? Offsets[i] : 0;
            pxLine(a.X + dx, a.Y + dy, b.X + dx, b.Y + dy);
        }
    }
}

void Fill_View_Band(double x1, double y1, double x2, double y2, double width, const unsigned short* fill_pattern)
{
    // A nearly vertical segment gets its angle directly, which avoids dividing by a difference
    // close to zero. The arctangent ignores which end comes first, and that is enough because the
    // band is symmetrical about the segment.
    const double a = std::fabs(x2 - x1) < 0.00001 ? std::numbers::pi / 2 : std::atan((y2 - y1) / (x2 - x1));
    const double h = width / 2, c = std::cos(a), s = std::sin(a);
    // The corners run along one side and back along the other, so the outline does not cross
    // itself. From (0, 0) to (10, 0) with width 4 they are (0, 2), (10, 2), (10, -2) and (0, -2).
    const double x[] = {x1 - h * s, x2 - h * s, x2 + h * s, x1 + h * s};
    const double y[] = {y1 + h * c, y2 + h * c, y2 - h * c, y1 - h * c};
    if (fill_pattern) {
        pxSUFA(fill_pattern);
    }
    Fill_Pixels(4, x, y);
    // After a patterned band the fill is solid, whichever pattern was active before the call.
    if (fill_pattern) {
        pxSFA(FILL_SOLID);
    }
}

void Draw_View_Triangle(double x1, double y1, double x2, double y2, double x3, double y3)
{
    Draw_View_Line(x1, y1, x2, y2);
    Draw_View_Line(x2, y2, x3, y3);
    Draw_View_Line(x3, y3, x1, y1);
}

void Draw_View_Box(double x, double y, double width, double height)
{
    const float xa = static_cast<float>(x - width / 2), xb = static_cast<float>(x + width / 2);
    const float ya = static_cast<float>(y - height / 2), yb = static_cast<float>(y + height / 2);
    Draw_View_Line(xa, ya, xb, ya);
    Draw_View_Line(xb, ya, xb, yb);
    Draw_View_Line(xb, yb, xa, yb);
    Draw_View_Line(xa, yb, xa, ya);
}

// Just the two given corners are mapped, so View_Angle moves them but does not turn the sides.
// Fill_View_Polygon maps each corner.
void Fill_View_Rectangle(double x1, double y1, double x2, double y2)
{
    const PIXEL a = To_Pixel(x1, y1), b = To_Pixel(x2, y2);
    pxRect(a.X, a.Y, b.X, b.Y);
}

void Fill_View_Box(double x, double y, double width, double height)
{
    Fill_View_Rectangle(x - width / 2, y - height / 2, x + width / 2, y + height / 2);
}

void Clear_View_Rectangle(double x1, double y1, double x2, double y2)
{
    const int previous = pxQFgc();
    pxFgc(GetNVOColor(Host_Background_Colour));
    Fill_View_Rectangle(x1, y1, x2, y2);
    pxFgc(previous);
}

void Draw_View_Circle(double x, double y, double radius)
{
    double cx[Circle_Points], cy[Circle_Points];
    Circle_Points_of(x, y, radius, cx, cy);
    Draw_View_Polygon(Circle_Points, cx, cy);
}

void Fill_View_Circle(double x, double y, double radius)
{
    double cx[Circle_Points], cy[Circle_Points];
    Circle_Points_of(x, y, radius, cx, cy);
    Fill_Pixels(Circle_Points, cx, cy);
}

void Draw_View_Polygon(int n, const double x[], const double y[])
{
    for (int i = 0; i < n; ++i) {
        // The last point joins back to the first. With n of zero or less the loop does not run, so
        // there is no remainder by zero.
        const int next = (i + 1) % n;
        Draw_View_Line(x[i], y[i], x[next], y[next]);
    }
}

void Fill_View_Polygon(int n, const double x[], const double y[])
{
    if (n > 0) {
        Fill_Pixels(n, x, y);
    }
}

void Draw_View_Arrow(double x1, double y1, double x2, double y2, double head_length, double head_width, int head_mode)
{
    // The cap keeps the head from being wider than long: length 4 with width 6 gives width 4.
    const double L = head_length, W = std::min(head_width, head_length);
    const double a = Calc_Line_Angle(x1, y1, x2, y2);
    // In the arrow's frame: the tip and the head's base corners L behind it, W/2 to either side.
    double px[] = {x2, 0, 0}, py[] = {y2, 0, 0};
    // The spans have length 1, so only the tip is converted; the base corners are computed from it
    // in the local frame, and then all three points are turned back together.
    Transform_Points_to_Local(std::span<double>(px, 1), std::span<double>(py, 1), 0, 0, a, 1);
    px[1] = px[2] = px[0] - L;
    py[1] = py[0] + W / 2;
    py[2] = py[0] - W / 2;
    Transform_Points_to_Global(px, py, 0, 0, a, 1);
    Draw_View_Line(x1, y1, x2, y2);
    if (head_mode == 1) {
        Fill_Pixels(3, px, py);
    } else {
        Draw_View_Line(px[1], py[1], x2, y2);
        Draw_View_Line(px[2], py[2], x2, y2);
    }
}
