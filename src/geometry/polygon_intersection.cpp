/*
 * Finds the overlap of two polygons by following their outlines. Both inputs are copied in
 * clockwise order, and each vertex is flagged when it lies inside the other polygon; these flags
 * choose between copying one polygon whole, giving an empty result and walking. The walk moves
 * along one outline while its vertices are flagged and changes to the other outline at each
 * crossing it finds. Its list of points is finally cut where it first comes back to a point
 * already taken.
 */
#include "geometry/polygon_intersection.h"

#include "geometry/points.h"
#include "geometry/polygon_tests.h"
#include "geometry/section_values.h"
#include "geometry/segments.h"
#include "geometry/tolerances.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

/// Listed points within this of a point already copied close the overlap outline.
constexpr double Closing_Distance = 0.01;

/// A working copy of one polygon, clockwise, with the vertices that lie inside the other polygon flagged.
struct WALKED_POLYGON
{
    std::vector<double> X;
    std::vector<double> Y;
    // Parallel to X and Y and filled by Flag_Inside, so the order of the points must not change
    // after that.
    std::vector<bool> Inside;
    int Start_Edge = 0; ///< the edge at which the search for the next crossing on this polygon begins

    int Count() const { return static_cast<int>(X.size()); }
};

// Both copies must run the same way round, because after a crossing the walk simply goes forward
// on the other polygon. An outline whose area is within the tolerance of zero keeps its given
// order.
WALKED_POLYGON Copy_Clockwise(std::span<const double> x, std::span<const double> y)
{
    const int n = Count_Points(x, y);
    WALKED_POLYGON copy;
    copy.X.assign(x.begin(), x.begin() + n);
    copy.Y.assign(y.begin(), y.begin() + n);
    if (Calc_Signed_Area(copy.X, copy.Y) > Geometry_Tolerance) {
        std::reverse(copy.X.begin(), copy.X.end());
        std::reverse(copy.Y.begin(), copy.Y.end());
    }
    return copy;
}

void Flag_Inside(WALKED_POLYGON& polygon, const WALKED_POLYGON& other)
{
    polygon.Inside.assign(polygon.Count(), false);
    for (int i = 0; i < polygon.Count(); ++i) {
        polygon.Inside[i] = Test_Point_in_Polygon_Fixed(other.X, other.Y, polygon.X[i], polygon.Y[i]) != 0;
    }
}

// Answers -1 when no vertex is flagged, which is also the case for a polygon without points.
int First_Flagged(const WALKED_POLYGON& polygon)
{
    const auto found = std::find(polygon.Inside.begin(), polygon.Inside.end(), true);
    return found == polygon.Inside.end() ? -1 : static_cast<int>(found - polygon.Inside.begin());
}

// True for a polygon without points as well, so the caller pairs it with the test that a first
// flagged vertex exists.
bool All_Flagged(const WALKED_POLYGON& polygon)
{
    return std::all_of(polygon.Inside.begin(), polygon.Inside.end(), [](bool inside) { return inside; });
}

/// Walks the overlap outline from vertex start of polygon walk[current] until it holds capacity points or no crossing
/// is found.
std::vector<POINT_2D> Walk_Overlap(std::array<WALKED_POLYGON, 2>& walk, int current, int start, int capacity)
{
    std::vector<POINT_2D> listed{{walk[current].X[start], walk[current].Y[start]}};
    int vertex = start;
    while (static_cast<int>(listed.size()) < capacity) {
        const WALKED_POLYGON& on = walk[current];
        const int next = Next_Index(vertex, on.Count());
        // An edge that ends at a flagged vertex is taken whole, without a search for crossings
        // along it.
        if (on.Inside[next]) {
            listed.push_back({on.X[next], on.Y[next]});
            vertex = next;
            continue;
        }
        // The edge from vertex to next leaves the other polygon: find where.
        WALKED_POLYGON& other = walk[1 - current];
        int crossed_edge = -1;
        POINT_2D crossing;
        // Takes the first crossing in index order from Start_Edge, not the nearest one. All edges
        // are still tried: with 4 edges and Start_Edge 2 the order is 2, 3, 0, 1.
        for (int k = 0; k < other.Count() && crossed_edge < 0; ++k) {
            const int j = (other.Start_Edge + k) % other.Count();
            const int j_next = Next_Index(j, other.Count());
            if (Intersect_Segments(on.X[vertex], on.Y[vertex], on.X[next], on.Y[next], other.X[j], other.Y[j],
                                   other.X[j_next], other.Y[j_next], crossing.X, crossing.Y) == Segments_Cross) {
                crossed_edge = j;
            }
        }
        if (crossed_edge < 0) {
            break;
        }
        listed.push_back(crossing);
        // The edge being left comes last in the next search on this polygon, so the crossing just
        // listed is not found again ahead of one on another edge.
        walk[current].Start_Edge = Next_Index(vertex, on.Count());
        current = 1 - current;
        // The walk goes on from the crossing to the end of the crossed edge; its start vertex is
        // stored only so that Next_Index yields that end, and is not listed.
        vertex = crossed_edge;
    }
    return listed;
}

bool Near(POINT_2D a, POINT_2D b)
{
    return std::fabs(a.X - b.X) < Closing_Distance && std::fabs(a.Y - b.Y) < Closing_Distance;
}

/// Copies the listed points up to the first one that returns to a point already copied.
int Copy_Closed_Outline(const std::vector<POINT_2D>& listed, std::span<double> out_x, std::span<double> out_y)
{
    int count = 0;
    for (const POINT_2D& point : listed) {
        // The points copied so far are the first count entries of the list, so the search can run
        // on the list itself. A, B, C, D, A gives 4 points. A repeat of any copied point ends the
        // outline, not just a return to the first.
        const bool repeats = std::any_of(listed.begin(), listed.begin() + count,
                                         [&point](const POINT_2D& copied) { return Near(point, copied); });
        if (repeats) {
            break;
        }
        out_x[count] = point.X;
        out_y[count] = point.Y;
        ++count;
    }
    return count;
}

int Copy_Polygon(const WALKED_POLYGON& polygon, std::span<double> out_x, std::span<double> out_y, int capacity)
{
    const int count = std::min(polygon.Count(), capacity);
    std::copy_n(polygon.X.begin(), count, out_x.begin());
    std::copy_n(polygon.Y.begin(), count, out_y.begin());
    return count;
}

} // namespace

void Intersect_Polygons(std::span<const double> x1, std::span<const double> y1, std::span<const double> x2,
                        std::span<const double> y2, std::span<double> out_x, std::span<double> out_y, int& count)
{
    const int capacity = Count_Points(out_x, out_y);
    // The outputs are cleared before the inputs are copied, so they must not share storage with
    // them.
    std::fill_n(out_x.begin(), capacity, 0.0);
    std::fill_n(out_y.begin(), capacity, 0.0);
    count = 0;
    std::array<WALKED_POLYGON, 2> walk{Copy_Clockwise(x1, y1), Copy_Clockwise(x2, y2)};
    Flag_Inside(walk[0], walk[1]);
    Flag_Inside(walk[1], walk[0]);
    const int first_1 = First_Flagged(walk[0]);
    const int first_2 = First_Flagged(walk[1]);
    // Containment needs both conditions: when the other polygon has flagged vertices too, the
    // outlines are walked instead.
    if (first_1 >= 0 && first_2 < 0 && All_Flagged(walk[0])) {
        count = Copy_Polygon(walk[0], out_x, out_y, capacity);
        return;
    }
    if (first_1 < 0 && first_2 >= 0 && All_Flagged(walk[1])) {
        count = Copy_Polygon(walk[1], out_x, out_y, capacity);
        return;
    }
    // The walk lists its start point before it looks at the capacity, so an output without room
    // has to be turned away here.
    if ((first_1 < 0 && first_2 < 0) || capacity < 1) {
        return;
    }
    const int current = first_1 >= 0 ? 0 : 1;
    const int start = first_1 >= 0 ? first_1 : first_2;
    count = Copy_Closed_Outline(Walk_Overlap(walk, current, start, capacity), out_x, out_y);
}
