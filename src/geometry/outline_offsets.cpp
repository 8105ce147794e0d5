/*
 * Offsets outlines in place in two independent ways. Offset_Polygon_by_Bisectors moves each vertex
 * by itself and checks a trial point against a centred copy of the outline. Offset_Polyline shifts
 * whole segments with Move_Segment and lets Joint find where neighbours meet. Both calculate from
 * the original coordinates throughout: one reads the copy, the other fills a separate result
 * before writing back.
 */
#include "geometry/outline_offsets.h"

#include "geometry/directions.h"
#include "geometry/points.h"
#include "geometry/polygon_location.h"
#include "geometry/section_values.h"
#include "geometry/slope_form.h"
#include "geometry/tolerances.h"

#include <cmath>
#include <vector>

namespace {

/// A segment moved to its offset position.
struct MOVED_SEGMENT
{
    POINT_2D Start;
    POINT_2D End;
};

MOVED_SEGMENT Move_Segment(POINT_2D a, POINT_2D b, double d)
{
    if (std::fabs(d) < Slope_Tolerance) {
        return {a, b};
    }
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    const double length = std::hypot(dx, dy);
    // (-dy, dx) / length is the unit normal to the left of travel: from (0, 0) to (10, 0) with d =
    // 2 the shift is (0, 2).
    const POINT_2D shift = length > 0.0 ? POINT_2D{-d * dy / length, d * dx / length} : POINT_2D{d, 0.0};
    return {{a.X + shift.X, a.Y + shift.Y}, {b.X + shift.X, b.Y + shift.Y}};
}

/// The joint of two moved segments: the crossing of their lines, or the midpoint of the first one's end and the
/// second one's start when they are parallel.
POINT_2D Joint(const MOVED_SEGMENT& before, const MOVED_SEGMENT& after)
{
    POINT_2D joint;
    // Neighbours in a straight run have no single crossing. Their moved ends coincide, so the
    // midpoint is simply the shifted vertex.
    if (Intersect_Lines_by_Slope(before.Start.X, before.Start.Y, before.End.X, before.End.Y, after.Start.X,
                                 after.Start.Y, after.End.X, after.End.Y, joint.X, joint.Y) != 0) {
        joint = {(before.End.X + after.Start.X) / 2.0, (before.End.Y + after.Start.Y) / 2.0};
    }
    return joint;
}

} // namespace

int Offset_Polygon_by_Bisectors(std::span<double> x, std::span<double> y, double d)
{
    const int n = Count_Points(x, y);
    if (n < 1) {
        return 0;
    }
    const POINT_2D centroid = Get_Polygon_Centroid(x, y);
    std::vector<double> copy_x(n);
    std::vector<double> copy_y(n);
    for (int i = 0; i < n; ++i) {
        copy_x[i] = x[i] - centroid.X;
        copy_y[i] = y[i] - centroid.Y;
    }
    for (int i = 0; i < n; ++i) {
        const int previous = Previous_Index(i, n);
        const int next = Next_Index(i, n);
        const double a1 = Calc_Line_Angle(copy_x[previous], copy_y[previous], copy_x[i], copy_y[i]);
        // Both angles point into the vertex, so a2 runs from the next vertex backwards. With the
        // vertex at (0, 0), the previous one at (0, 10) and the next at (10, 0), the angles are
        // 3pi/2 and pi; their mean 5pi/4 points away from the corner.
        const double a2 = Calc_Line_Angle(copy_x[next], copy_y[next], copy_x[i], copy_y[i]);
        // The mean of the two directions into the vertex lies on the bisector, on one side or the other.
        const double m = (a1 + a2) / 2.0;
        const double tx = copy_x[i] + d * std::cos(m);
        const double ty = copy_y[i] + d * std::sin(m);
        // The test reads the copy because x and y already hold moved vertices. A trial point on
        // the outline counts as inside and is mirrored through the vertex as well.
        const bool toward_inside = Locate_Point_in_Polygon(copy_x, copy_y, tx, ty) != Outside_Polygon;
        x[i] = (toward_inside ? copy_x[i] - d * std::cos(m) : tx) + centroid.X;
        y[i] = (toward_inside ? copy_y[i] - d * std::sin(m) : ty) + centroid.Y;
    }
    return 0;
}

void Offset_Polyline(std::span<double> x, std::span<double> y, bool closed, double d)
{
    const int n = Count_Points(x, y);
    if (n < 2 || n > Max_Offset_Polyline_Points) {
        return;
    }
    std::vector<MOVED_SEGMENT> moved;
    for (int k = 0; k + 1 < n; ++k) {
        moved.push_back(Move_Segment({x[k], y[k]}, {x[k + 1], y[k + 1]}, d));
    }
    std::vector<POINT_2D> result(n);
    result[0] = moved.front().Start;
    for (int k = 1; k + 1 < n; ++k) {
        result[k] = Joint(moved[k - 1], moved[k]);
    }
    result[n - 1] = moved.back().End;
    if (closed) {
        // The closing segment follows the last moved one and precedes the first, hence the
        // argument order in the two joints that replace the open ends. The first point should not
        // be repeated at the end, as the closing segment would then have no length.
        const MOVED_SEGMENT closing = Move_Segment({x[n - 1], y[n - 1]}, {x[0], y[0]}, d);
        result[0] = Joint(closing, moved.front());
        result[n - 1] = Joint(moved.back(), closing);
    }
    for (int i = 0; i < n; ++i) {
        x[i] = result[i].X;
        y[i] = result[i].Y;
    }
}
