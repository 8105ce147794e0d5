/*
 * Builds simple outlines and reshapes given ones in place, on parallel x and y arrays where one
 * index is one point. Orientation is read from the sign of Calc_Signed_Area and changed by
 * reversing both arrays, a step the flipped copy also ends with. Scaling and widening both move
 * the points relative to the centroid.
 */
#include "geometry/polygon_shapes.h"

#include "base/rounding.h"
#include "geometry/points.h"
#include "geometry/section_values.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

/// Decimals of the side test of Widen_Polygon_about_Centroid.
constexpr int Side_Decimals = 4;

void Reverse_Points(std::span<double> x, std::span<double> y)
{
    const int n = Count_Points(x, y);
    std::reverse(x.begin(), x.begin() + n);
    std::reverse(y.begin(), y.begin() + n);
}

/// Moves v by step away from the centre when it lies on either side of it at 4 decimals.
double Widen_Coordinate(double v, double centre, double step)
{
    if (Round_to_Decimals(v - centre, Side_Decimals) < 0.0) {
        v -= step;
    }
    // Reads v after the first test may have moved it; with a step of 0 or more such a v is still
    // below the centre, so one move at most applies.
    if (Round_to_Decimals(v - centre, Side_Decimals) > 0.0) {
        v += step;
    }
    return v;
}

} // namespace

void Set_Polygon_Orientation(std::span<double> x, std::span<double> y, POLYGON_ORIENTATION wanted)
{
    const double area = Calc_Signed_Area(x, y);
    const bool reverse = wanted == POLYGON_ORIENTATION::Counterclockwise ? area < 0.0 : area > 0.0;
    if (reverse) {
        Reverse_Points(x, y);
    }
}

void Make_Polygon_Counterclockwise(std::span<double> x, std::span<double> y)
{
    Set_Polygon_Orientation(x, y, POLYGON_ORIENTATION::Counterclockwise);
}

void Make_Polygon_Clockwise(std::span<double> x, std::span<double> y)
{
    Set_Polygon_Orientation(x, y, POLYGON_ORIENTATION::Clockwise);
}

void Copy_Points_Flipped_Y(std::span<const double> x, std::span<const double> y, double height, std::span<double> out_x,
                           std::span<double> out_y)
{
    const int n = std::min(Count_Points(x, y), Count_Points(out_x, out_y));
    for (int i = 0; i < n; ++i) {
        out_x[i] = x[i];
        out_y[i] = height - y[i];
    }
    // The mirror turns the running direction round, so a counter-clockwise input is reversed here
    // and out_x[i] then holds x[n - 1 - i].
    Make_Polygon_Counterclockwise(out_x.first(n), out_y.first(n));
}

int Make_Regular_Polygon(double r, double cx, double cy, std::span<double> x, std::span<double> y)
{
    const int n = Count_Points(x, y);
    if (n < 1) {
        return 0;
    }
    const double step = 2.0 * std::numbers::pi / n;
    // The n triangles of area R² sin(t) / 2 must add up to pi r². For n = 4, sin(t) is 1 and R
    // about 1.2533 r, so the area 2 R² is pi r².
    const double corner_radius = r * std::sqrt(step / std::sin(step));
    for (int i = 0; i < n; ++i) {
        x[i] = cx + corner_radius * std::cos(i * step);
        y[i] = cy + corner_radius * std::sin(i * step);
    }
    return 0;
}

void Make_Rectangle_Points(double width, double height, double cx, double cy, std::span<double, 4> x,
                           std::span<double, 4> y)
{
    const double half_w = width / 2.0;
    const double half_h = height / 2.0;
    x[0] = cx - half_w;
    y[0] = cy - half_h;
    x[1] = cx + half_w;
    y[1] = cy - half_h;
    x[2] = cx + half_w;
    y[2] = cy + half_h;
    x[3] = cx - half_w;
    y[3] = cy + half_h;
}

void Calc_Bounding_Box(std::span<const double> x, std::span<const double> y, double& xmin, double& ymin, double& xmax,
                       double& ymax)
{
    xmin = ymin = Infinite_Value;
    xmax = ymax = -Infinite_Value;
    const int n = Count_Points(x, y);
    for (int i = 0; i < n; ++i) {
        xmin = std::min(xmin, x[i]);
        ymin = std::min(ymin, y[i]);
        xmax = std::max(xmax, x[i]);
        ymax = std::max(ymax, y[i]);
    }
}

int Scale_Polygon_about_Centroid(std::span<double> x, std::span<double> y, double f)
{
    // Taken before the loop, because the points are overwritten in place. With the centroid at 10
    // and f = 0.5, x = 14 becomes 12.
    const POINT_2D centroid = Get_Polygon_Centroid(x, y);
    const int n = Count_Points(x, y);
    for (int i = 0; i < n; ++i) {
        x[i] = (x[i] - centroid.X) * f + centroid.X;
        y[i] = (y[i] - centroid.Y) * f + centroid.Y;
    }
    return 0;
}

int Widen_Polygon_about_Centroid(std::span<double> x, std::span<double> y, double dx, double dy)
{
    const POINT_2D centroid = Get_Polygon_Centroid(x, y);
    const int n = Count_Points(x, y);
    for (int i = 0; i < n; ++i) {
        // The axes move independently: an upright rectangle of 100 by 50 with dx = 5 and dy = 2
        // becomes 110 by 54.
        x[i] = Widen_Coordinate(x[i], centroid.X, dx);
        y[i] = Widen_Coordinate(y[i], centroid.Y, dy);
    }
    return 0;
}
