/*
 * Classifies a point by the parity of the edges that a ray from it crosses, with the ray and the
 * edges held as lines in slope form. Each attempt ends in a count, a hit on the outline or a
 * meeting with a vertex, and only the last of these moves the far point and casts again. Closeness
 * to a vertex or an edge is tested ahead of counting, so a point on the outline is not left to the
 * parity.
 */
#include "geometry/polygon_location.h"

#include "base/index_sort.h"
#include "geometry/distances.h"
#include "geometry/points.h"
#include "geometry/slope_form.h"
#include "geometry/tolerances.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int Ray_Attempts = 5;

/// A far point beyond a largest coordinate above this lies at twice that coordinate, else at 1.
constexpr double Least_Far_Coordinate = 0.5;

/// A ray through a vertex is turned by moving the far point by this factor, in x and in y by turns.
constexpr double Far_Point_Growth = 1.5;

enum class RAY_RESULT
{
    Counted,
    On_Outline,
    Through_Vertex,
};

bool Near(double ax, double ay, double bx, double by)
{
    return std::fabs(ax - bx) < Slope_Tolerance && std::fabs(ay - by) < Slope_Tolerance;
}

bool Within(double p, double a, double b)
{
    return p >= std::min(a, b) - Slope_Tolerance && p <= std::max(a, b) + Slope_Tolerance;
}

// A largest coordinate of 3 gives 6, while 0.2 or a negative one gives 1. Either way the result
// exceeds every coordinate of the polygon. Needs at least one value.
double Far_Coordinate(std::span<const double> values, int n)
{
    const double largest = values[Find_Extreme_Index(n, values.data(), 1)];
    return largest > Least_Far_Coordinate ? 2.0 * largest : 1.0;
}

/// Counts the crossings of the ray from P toward F with the edges.
RAY_RESULT Cast_Ray(std::span<const double> x, std::span<const double> y, int n, double px, double py, double fx,
                    double fy, int& crossings)
{
    crossings = 0;
    const SLOPE_LINE ray = Make_Slope_Line(px, py, fx, fy);
    for (int i = 0; i < n; ++i) {
        const int j = Next_Index(i, n);
        if (Near(x[i], y[i], px, py) || Near(x[j], y[j], px, py)) {
            return RAY_RESULT::On_Outline;
        }
        double sx = 0.0;
        double sy = 0.0;
        if (!Cross_Slope_Lines(ray, px, Make_Slope_Line(x[i], y[i], x[j], y[j]), x[i], sx, sy)) {
            continue;
        }
        // A crossing at a vertex belongs to two edges and could be counted twice, which would
        // spoil the parity, so the whole ray is given up.
        if (Near(sx, sy, x[i], y[i]) || Near(sx, sy, x[j], y[j])) {
            return Near(sx, sy, px, py) ? RAY_RESULT::On_Outline : RAY_RESULT::Through_Vertex;
        }
        // Both lines are unbounded, so the crossing must also lie within the extent of the edge.
        if (!Within(sx, x[i], x[j]) || !Within(sy, y[i], y[j])) {
            continue;
        }
        if (Calc_Point_Line_Distance(px, py, x[i], y[i], x[j], y[j]) < Slope_Tolerance) {
            return RAY_RESULT::On_Outline;
        }
        // The line of the ray runs both ways from P. The far point lies above and to the right of
        // any point inside the polygon, so crossings below or to the left are behind P.
        if (sx >= px && sy >= py) {
            ++crossings;
        }
    }
    return RAY_RESULT::Counted;
}

} // namespace

int Locate_Point_in_Polygon(std::span<const double> x, std::span<const double> y, double px, double py)
{
    const int n = Count_Points(x, y);
    if (n < 1) {
        return No_Polygon;
    }
    if (n < 3) {
        return Outside_Polygon;
    }
    double fx = Far_Coordinate(x, n);
    double fy = Far_Coordinate(y, n);
    for (int attempt = 1; attempt <= Ray_Attempts; ++attempt) {
        int crossings = 0;
        switch (Cast_Ray(x, y, n, px, py, fx, fy, crossings)) {
        case RAY_RESULT::On_Outline:
            return On_Outline;
        case RAY_RESULT::Counted:
            return crossings % 2 == 1 ? Inside_Polygon : Outside_Polygon;
        case RAY_RESULT::Through_Vertex:
            // Changing one coordinate at a time alters the direction of the ray: from (4, 2) the
            // far point goes to (6, 2), (6, 3), (9, 3) and (9, 4.5).
            if (attempt % 2 == 1) {
                fx *= Far_Point_Growth;
            } else {
                fy *= Far_Point_Growth;
            }
            break;
        }
    }
    return Outside_Polygon;
}
