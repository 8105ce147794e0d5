#include "geometry/polygon_tests.h"

#include "geometry/points.h"
#include "geometry/scalar_routines.h"
#include "geometry/tolerances.h"

#include <cmath>

namespace {

/// The vertex and edge widening of the polygon overlap.
constexpr double Overlap_Tolerance = 0.01;

enum class EDGE_VERDICT
{
    On_Outline,
    Crossed,
    Not_Crossed,
};

/// The verdict of the edge from p to q for the ray from (px, py) toward -x.
EDGE_VERDICT Classify_Edge(double px, double py, POINT_2D p, POINT_2D q, double tol)
{
    if (std::fabs(py - p.Y) < tol) {
        if (std::fabs(py - q.Y) < tol && std::fabs(p.Y - q.Y) < tol) {
            const bool over_edge = (p.X < px + tol && px < q.X + tol) || (q.X < px + tol && px < p.X + tol);
            return over_edge ? EDGE_VERDICT::On_Outline : EDGE_VERDICT::Not_Crossed;
        }
        if (std::fabs(px - p.X) < tol) {
            return EDGE_VERDICT::On_Outline;
        }
    }
    const POINT_2D low = p.Y <= q.Y ? p : q;
    const POINT_2D high = p.Y <= q.Y ? q : p;
    if (py < low.Y + tol || py > high.Y + tol) {
        return EDGE_VERDICT::Not_Crossed;
    }
    // c = -(px - x_e)(high.Y - low.Y), x_e the abscissa of the edge at the height py.
    const double c = (px - high.X) * (low.Y - py) + (high.Y - py) * (low.X - px);
    if (std::fabs(c) <= Geometry_Tolerance) {
        return EDGE_VERDICT::On_Outline;
    }
    // The upper end of the band is open: a vertex where the outline passes the ray's height is counted by one of its
    // two edges only.
    const bool in_counting_band = py < high.Y + tol;
    return c < -Geometry_Tolerance && in_counting_band ? EDGE_VERDICT::Crossed : EDGE_VERDICT::Not_Crossed;
}

} // namespace

int Test_Point_in_Polygon(std::span<const double> x, std::span<const double> y, double px, double py, double tol)
{
    const int n = Count_Points(x, y);
    bool inside = false;
    for (int i = 0; i < n; ++i) {
        const int previous = Previous_Index(i, n);
        const POINT_2D p{x[previous], y[previous]};
        const POINT_2D q{x[i], y[i]};
        switch (Classify_Edge(px, py, p, q, tol)) {
        case EDGE_VERDICT::On_Outline:
            return 1;
        case EDGE_VERDICT::Crossed:
            inside = !inside;
            break;
        case EDGE_VERDICT::Not_Crossed:
            break;
        }
    }
    return inside ? 1 : 0;
}

int Test_Point_in_Polygon_Fixed(std::span<const double> x, std::span<const double> y, double px, double py)
{
    return Test_Point_in_Polygon(x, y, px, py, Overlap_Tolerance);
}

POLYGON_AREA_CENTROID Calc_Polygon_Area_Centroid(std::span<const double> x, std::span<const double> y)
{
    const int n = Count_Points(x, y);
    POLYGON_AREA_CENTROID result;
    if (n < 1) {
        return result;
    }
    double twice_area = 0.0;
    double sum_x = 0.0;
    double sum_y = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = Next_Index(i, n);
        const double c = x[i] * y[j] - x[j] * y[i];
        twice_area += c;
        sum_x += (x[i] + x[j]) * c;
        sum_y += (y[i] + y[j]) * c;
        result.Perimeter += Calc_Distance(x[i], y[i], x[j], y[j]);
    }
    const double signed_area = twice_area / 2.0;
    result.Area = std::fabs(signed_area);
    if (result.Area > Geometry_Tolerance) {
        result.Cx = sum_x / (6.0 * signed_area);
        result.Cy = sum_y / (6.0 * signed_area);
    }
    return result;
}
