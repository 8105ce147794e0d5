// World-coordinate shapes as view-area items of the widget area.

#include "ui/widgets/world_drawing.h"

#include "geometry/directions.h"
#include "geometry/point_transforms.h"
#include "host/screen/drawing.h"
#include "ui/toolkit/view_area.h"
#include "ui/widgets/widget_state.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <numbers>
#include <vector>

namespace {

struct WORLD_TRANSFORM
{
    // X0 and Y0 are subtracted after scaling, so they are in pixels, not world units. Scale must
    // not be 0, because the way back and the dimension lines divide by it.
    double X0 = 0, Y0 = 0, Angle = 0, Scale = 1;
};
// One transform serves all shapes and stays in force until the next Set_World_Transform. Items
// already added hold converted pixels and don't follow a later change.
WORLD_TRANSFORM Transform;
int Lines_Visible = 1;

constexpr double Degree = std::numbers::pi / 180;
/// Step of circles and arcs.
constexpr double Circle_Step = 5 * Degree;
/// Dimension lines reach this far beyond their points, in px.
constexpr double Dimension_Overhang = 5;

struct PIXEL
{
    int X = 0, Y = 0;
};

// Takes its arguments by value, since the conversion works in place. With scale 2 and X0 = 10, x =
// 7.75 becomes 5.5 and rounds to 6.
PIXEL To_Pixel(double x, double y)
{
    World_to_Widget_Pixels(x, y);
    return {Round_Half_Away(x), Round_Half_Away(y)};
}

// Adds the line whatever Lines_Visible says; Draw_World_Line makes that test.
void Add_Line(double x1, double y1, double x2, double y2)
{
    const PIXEL a = To_Pixel(x1, y1);
    const PIXEL b = To_Pixel(x2, y2);
    Add_Line_to_View_Area(Get_Widget_Area(), a.X, a.Y, b.X, b.Y, Widget_Text_Colour());
}

/// A filled polygon's own points (content pixels) and colour; the drawing item points here.
struct POLYGON
{
    std::vector<int> X, Y;
    int Colour = 0;
};
// A list, because the view-area items keep the address of their polygon and list elements stay put
// when others are added or removed. A vector would move them.
std::list<POLYGON> Polygons;

void Fill_Polygon_Callback(int x1, int y1, int x2, int y2, void* user_data)
{
    const POLYGON& polygon = *static_cast<const POLYGON*>(user_data);
    std::vector<int> xs(polygon.X.size()), ys(polygon.Y.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        // Shifts copies by the item's first corner, so the stored points stay unshifted for the
        // next time the area is drawn.
        xs[i] = polygon.X[i] + x1;
        ys[i] = polygon.Y[i] + y1;
    }
    pxFgc(polygon.Colour);
    pxFill(static_cast<int>(xs.size()), xs.data(), ys.data());
    pxLine(x1, y1, x2, y2);
}

bool Polygon_In_Use(const POLYGON* polygon)
{
    for (const SCROLLABLE_VIEW_AREA& area : Scrollable_View_Areas) {
        for (const VIEW_AREA_ITEM& item : area.Items) {
            // Matches by address: a polygon is in use while some drawing item still carries its
            // pointer.
            if (item.Kind == VIEW_DRAWING && item.User_Data == polygon) {
                return true;
            }
        }
    }
    return false;
}

/// Frees the points of polygons whose items were cleared from their areas.
void Drop_Unused_Polygons()
{
    Polygons.remove_if([](const POLYGON& polygon) { return !Polygon_In_Use(&polygon); });
}

} // namespace

void Set_World_Transform(double x0, double y0, double angle, double scale)
{
    Transform = {x0, y0, angle, scale};
}

double Get_World_Scale()
{
    return Transform.Scale;
}

void World_to_Widget_Pixels(double& x, double& y)
{
    // Scale, shift, then turn: with S = 2, X0 = 10 and angle 0, x = 20 gives 30.
    const double u = Transform.Scale * x - Transform.X0;
    const double v = Transform.Scale * y - Transform.Y0;
    const double c = std::cos(Transform.Angle), s = std::sin(Transform.Angle);
    x = u * c + v * s;
    y = v * c - u * s;
}

void Widget_Pixels_to_World(double& x, double& y)
{
    const double c = std::cos(Transform.Angle), s = std::sin(Transform.Angle);
    // Copies are needed because x is overwritten before y is computed. The steps run in reverse:
    // turn back, add the origin, divide by the scale, so 30 becomes 20 again.
    const double px = x, py = y;
    x = (px * c - py * s + Transform.X0) / Transform.Scale;
    y = (px * s + py * c + Transform.Y0) / Transform.Scale;
}

// Origin and angle cancel out, leaving the world distance times the size of the scale: (0, 0) to
// (3, 4) at scale 2 gives 10. Nothing is rounded.
double World_Pixel_Distance(double x1, double y1, double x2, double y2)
{
    World_to_Widget_Pixels(x1, y1);
    World_to_Widget_Pixels(x2, y2);
    return std::hypot(x2 - x1, y2 - y1);
}

void Set_World_Lines_Visible(int flag)
{
    Lines_Visible = flag;
}

void Draw_World_Line(double x1, double y1, double x2, double y2)
{
    // Only the exact value 1 draws. Rectangles, circles, arcs and polylines all pass through this
    // test.
    if (Lines_Visible == 1) {
        Add_Line(x1, y1, x2, y2);
    }
}

// Converts each corner by itself, so the outline turns with the transform, while
// Fill_World_Rectangle stays parallel to the axes.
void Draw_World_Rectangle(double x1, double y1, double x2, double y2)
{
    Draw_World_Line(x1, y1, x2, y1);
    Draw_World_Line(x2, y1, x2, y2);
    Draw_World_Line(x2, y2, x1, y2);
    Draw_World_Line(x1, y2, x1, y1);
}

void Fill_World_Rectangle(double x1, double y1, double x2, double y2)
{
    const PIXEL a = To_Pixel(x1, y1);
    const PIXEL b = To_Pixel(x2, y2);
    Add_Filled_Box_to_View_Area(Get_Widget_Area(), a.X, a.Y, b.X, b.Y, Widget_Background());
}

void Draw_World_Circle(double x, double y, double r)
{
    constexpr int Corners = 72;
    double last_x = x + r, last_y = y;
    for (int i = 1; i < Corners; ++i) {
        const double a = i * Circle_Step;
        const double next_x = x + r * std::cos(a), next_y = y + r * std::sin(a);
        Draw_World_Line(last_x, last_y, next_x, next_y);
        last_x = next_x;
        last_y = next_y;
    }
    // The 72nd side ends on the exact starting point, so rounding in the sine and cosine can't
    // leave a gap.
    Draw_World_Line(last_x, last_y, x + r, y);
}

void Draw_World_Arc(double x, double y, double r, double start, double end)
{
    constexpr int Most_Points = 72;
    std::vector<double> xs, ys;
    for (int i = 0; i < Most_Points; ++i) {
        const double a = start + i * Circle_Step;
        // The end angle itself is not reached: from 0 to 12 degrees the points lie at 0, 5 and 10
        // and give two lines. A span of 5 degrees or less has a single point and draws nothing.
        if (a >= end) {
            break;
        }
        xs.push_back(x + r * std::cos(a));
        ys.push_back(y + r * std::sin(a));
    }
    for (std::size_t i = 1; i < xs.size(); ++i) {
        Draw_World_Line(xs[i - 1], ys[i - 1], xs[i], ys[i]);
    }
}

void Draw_World_Polyline(int count, const double* xs, const double* ys)
{
    if (count < 1) {
        return;
    }
    if (count == 1) {
        // A single point becomes a line of zero length.
        Draw_World_Line(xs[0], ys[0], xs[0], ys[0]);
        return;
    }
    for (int i = 1; i < count; ++i) {
        Draw_World_Line(xs[i - 1], ys[i - 1], xs[i], ys[i]);
    }
}

void Fill_World_Circle(double x, double y, double r)
{
    // Larger discs get finer steps: 16 boxes below r = 10, 32 below 100, otherwise 64. r is
    // compared in world units, before scaling.
    const double step = r < 10 ? std::numbers::pi / 32 : r < 100 ? std::numbers::pi / 64 : std::numbers::pi / 128;
    const double quarter = std::numbers::pi / 2;
    // The steps divide a quarter turn exactly (powers of two), so the last box is a < pi/2.
    for (int i = 0; i * step < quarter; ++i) {
        const double a = i * step;
        // Two opposite corners lie on the circle. At a = 0 the box has no width and is the
        // vertical diameter.
        Fill_World_Rectangle(x + r * std::sin(a), y + r * std::cos(a), x - r * std::sin(a), y - r * std::cos(a));
    }
}

void Fill_World_Polygon(int count, const double* xs, const double* ys)
{
    if (count < 1) {
        return;
    }
    // Must run before the new polygon is added: that one has no item yet and would be dropped as
    // unused.
    Drop_Unused_Polygons();
    POLYGON& polygon = Polygons.emplace_back();
    polygon.Colour = Widget_Background();
    // Starting at 0 keeps the least values from being positive: x points 5 and 20 give 0, while -4
    // and 20 give -4.
    int least_x = 0, least_y = 0;
    for (int i = 0; i < count; ++i) {
        const PIXEL p = To_Pixel(xs[i], ys[i]);
        polygon.X.push_back(p.X);
        polygon.Y.push_back(p.Y);
        least_x = std::min(least_x, p.X);
        least_y = std::min(least_y, p.Y);
    }
    Add_Drawing_Callback_to_View_Area(Get_Widget_Area(), 0, 0, least_x, least_y, &polygon, Fill_Polygon_Callback);
}

void Draw_World_Dimension_Line(int mode, double x1, double y1, double x2, double y2, double extension)
{
    // Pixel points go back to world units first, so that the angle and the offsets below are
    // worked out in one system.
    if (mode == DIMENSION_PIXEL_POINTS || mode == DIMENSION_PIXEL_FIRST) {
        Widget_Pixels_to_World(x1, y1);
    }
    if (mode == DIMENSION_PIXEL_POINTS || mode == DIMENSION_PIXEL_SECOND) {
        Widget_Pixels_to_World(x2, y2);
    }
    const double angle = Calc_Line_Angle(x1, y1, x2, y2);
    double px[2] = {x1, x2}, py[2] = {y1, y2};
    // Turned by minus the angle, the line lies along x.
    Transform_Points_to_Local(px, py, 0, 0, angle, 1);
    // Divided by the scale because the points are in world units here: at scale 2, 5 px are 2.5
    // units.
    const double d = Dimension_Overhang / Transform.Scale;
    // The sign makes the overhang point outwards at both ends, whichever point has the smaller
    // local x.
    const double s = px[1] >= px[0] ? d : -d;
    const double reach = extension / Transform.Scale;
    // Each pair of entries is one line. For local points (10, 0) and (30, 0), scale 1 and
    // extension 12, the main line runs from x = 5 to 35 and the cross lines at 10 and 30 from y =
    // -5 to 12.
    double lx[6] = {px[0] - s, px[1] + s, px[0], px[0], px[1], px[1]};
    double ly[6] = {py[0], py[1], py[0] - d, py[0] + reach, py[1] - d, py[1] + reach};
    Transform_Points_to_Global(lx, ly, 0, 0, angle, 1);
    for (int i = 0; i < 6; i += 2) {
        Add_Line(lx[i], ly[i], lx[i + 1], ly[i + 1]);
    }
}
