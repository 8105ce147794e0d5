#include "geometry/polygon_offset.h"

#include "geometry/points.h"
#include "geometry/section_values.h"
#include "geometry/tolerances.h"

#include <cmath>
#include <vector>

namespace {

/// Shifted edges meet only when the outline does not turn back on itself: 1 + cos(turn) must stay above this
/// (a turn within about 0.1 degrees of a reversal is refused).
constexpr double Least_Mitre_Denominator = 0.000001;

bool Same_Point(std::span<const double> x, std::span<const double> y, int i, int j)
{
    return std::fabs(x[i] - x[j]) <= Geometry_Tolerance && std::fabs(y[i] - y[j]) <= Geometry_Tolerance;
}

/// The outline with repeated points collapsed: the points that stand for the corners, and for every point the corner
/// it belongs to.
struct CORNERS
{
    std::vector<int> Point; ///< point index of each corner, in order
    std::vector<int> Owner; ///< corner of each point
};

/// Empty when all points coincide. Starts at the first point that differs from the last, so that repeats of the last
/// point at the start of the arrays join the last corner.
CORNERS Collect_Corners(std::span<const double> x, std::span<const double> y, int n)
{
    CORNERS corners;
    int first = 0;
    while (first < n && Same_Point(x, y, first, n - 1)) {
        ++first;
    }
    if (first == n) {
        return corners;
    }
    corners.Owner.assign(n, 0);
    for (int step = 0; step < n; ++step) {
        const int i = (first + step) % n;
        if (corners.Point.empty() || !Same_Point(x, y, i, corners.Point.back())) {
            corners.Point.push_back(i);
        }
        corners.Owner[i] = static_cast<int>(corners.Point.size()) - 1;
    }
    return corners;
}

/// The outward unit normal of the edge from a to b; sigma is -1 for a counter-clockwise outline, +1 for clockwise.
POINT_2D Outward_Normal(POINT_2D a, POINT_2D b, double sigma)
{
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    const double length = std::hypot(dx, dy);
    return {-sigma * dy / length, sigma * dx / length};
}

} // namespace

int Offset_Polygon(std::span<double> x, std::span<double> y, double d)
{
    const int n = Count_Points(x, y);
    if (n < 1) {
        return 0;
    }
    const double area = Calc_Signed_Area(x, y);
    if (std::fabs(area) <= Geometry_Tolerance) {
        return 1;
    }
    const double sigma = area > 0.0 ? -1.0 : 1.0;
    const CORNERS corners = Collect_Corners(x, y, n);
    const int count = static_cast<int>(corners.Point.size());
    if (count < 3) {
        return 1;
    }
    std::vector<POINT_2D> moved(count);
    for (int c = 0; c < count; ++c) {
        const int p = corners.Point[Previous_Index(c, count)];
        const int v = corners.Point[c];
        const int q = corners.Point[Next_Index(c, count)];
        const POINT_2D corner{x[v], y[v]};
        const POINT_2D n_in = Outward_Normal({x[p], y[p]}, corner, sigma);
        const POINT_2D n_out = Outward_Normal(corner, {x[q], y[q]}, sigma);
        // X - V = a (n_in + n_out) with (X - V).n_in = (X - V).n_out = d.
        const double denominator = 1.0 + n_in.X * n_out.X + n_in.Y * n_out.Y;
        if (denominator < Least_Mitre_Denominator) {
            return 1;
        }
        const double a = d / denominator;
        moved[c] = {corner.X + a * (n_in.X + n_out.X), corner.Y + a * (n_in.Y + n_out.Y)};
    }
    for (int i = 0; i < n; ++i) {
        x[i] = moved[corners.Owner[i]].X;
        y[i] = moved[corners.Owner[i]].Y;
    }
    return 0;
}
