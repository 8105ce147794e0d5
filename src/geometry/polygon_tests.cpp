#include "geometry/polygon_tests.h"

#include "geometry/points.h"
#include "geometry/section_values.h"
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
    POLYGON_AREA_CENTROID result;
    if (Count_Points(x, y) < 1) {
        return result;
    }
    const double signed_area = Calc_Signed_Area(x, y);
    result.Area = std::fabs(signed_area);
    result.Perimeter = Calc_Polygon_Perimeter(x, y);
    // Both sums carry the sign of the orientation, so the quotients are the centroid either way.
    if (result.Area > Geometry_Tolerance) {
        result.Cx = Calc_Polygon_Static_Moment_Y(x, y) / signed_area;
        result.Cy = Calc_Polygon_Static_Moment_X(x, y) / signed_area;
    }
    return result;
}
