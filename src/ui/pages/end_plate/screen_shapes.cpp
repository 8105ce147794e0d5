// Screen shapes of the end-plate drawing.

#include "end_plate/model/end_plate.h"
#include "host/screen/drawing.h"
#include "ui/pages/end_plate/end_plate_drawing_parts.h"
#include "ui/toolkit/screen_symbols.h"

#include <algorithm>

namespace {
// Each edge spans 360 / 64, about 5.6 degrees, so the polygon passes for a circle.
constexpr int Ring_Corners = 64;
constexpr int Head_Corners = 6; ///< the hexagon of a head across its corners
} // namespace

// A negative colour leaves out the fill or the outline. Fewer than two points draw nothing; two
// give a line without a fill.
void Draw_Screen_Points(const std::vector<SCREEN_POINT>& points, int fill, int outline)
{
    const int n = static_cast<int>(points.size());
    if (n < 2) {
        return;
    }
    std::vector<int> xs(n), ys(n);
    for (int i = 0; i < n; ++i) {
        xs[i] = points[i].X;
        ys[i] = points[i].Y;
    }
    if (fill >= 0 && n >= 3) {
        pxFgc(fill);
        pxFill(n, xs.data(), ys.data());
    }
    if (outline >= 0) {
        pxFgc(outline);
        for (int i = 0; i < n; ++i) {
            // The modulo closes the shape: with four points the last edge runs from 3 back to 0.
            const int j = (i + 1) % n;
            pxLine(xs[i], ys[i], xs[j], ys[j]);
        }
    }
}

void Draw_Screen_Outline(const PLATE_SCREEN& screen, const OUTLINE_POLYGON& polygon, int fill, int outline)
{
    std::vector<SCREEN_POINT> points;
    // The clamp bounds the index by Max_Outline_Corners, and a negative count draws nothing.
    for (int i = 0; i < std::clamp(polygon.Count, 0, Max_Outline_Corners); ++i) {
        points.push_back(screen.Point(polygon.Points[i].X, polygon.Points[i].Y));
    }
    Draw_Screen_Points(points, fill, outline);
}

// Drawn from back to front, as a later fill covers what lies under it; a size of 0 leaves its ring
// out.
void Draw_Bolt_Rings(int x, int y, int shank, int head, int washer, int fill, int outline)
{
    if (washer > 0) {
        Draw_Screen_Polygon(x, y, washer, Ring_Corners, fill, 1, outline);
    }
    if (head > 0) {
        Draw_Screen_Polygon(x, y, head, Head_Corners, fill, 1, outline);
    }
    if (shank > 0) {
        Draw_Screen_Polygon(x, y, shank, Ring_Corners, -1, 1, outline);
    }
}
