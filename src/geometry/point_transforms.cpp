/*
 * Maps point arrays between frames in place, shifts and projects along a line, and measures
 * extents. Going to local shifts, turns and scales; going to global undoes these steps in reverse
 * order, so both calls need the same frame values. Offset_Segment and Project_Points_onto_Line
 * take their direction from Calc_Unit_Direction and so treat nearly vertical lines as vertical.
 */
#include "geometry/point_transforms.h"

#include "geometry/directions.h"
#include "geometry/points.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

int Round_Half_Away(double v)
{
    // Adding the half with the sign of v makes 2.5 become 3 and -2.5 become -3. The result has to
    // fit an int.
    return static_cast<int>(v >= 0.0 ? std::trunc(v + 0.5) : std::trunc(v - 0.5));
}

} // namespace

void Transform_Points_to_Local(std::span<double> x, std::span<double> y, double x0, double y0, double a, double s)
{
    const int n = Count_Points(x, y);
    const double c = std::cos(a);
    const double sn = std::sin(a);
    for (int i = 0; i < n; ++i) {
        // Both differences are taken before x[i] is overwritten, since each new coordinate needs
        // both old ones.
        const double u = x[i] - x0;
        const double v = y[i] - y0;
        x[i] = s * (u * c + v * sn);
        y[i] = s * (v * c - u * sn);
    }
}

void Transform_Points_to_Global(std::span<double> x, std::span<double> y, double x0, double y0, double a, double s)
{
    const int n = Count_Points(x, y);
    const double c = std::cos(a);
    const double sn = std::sin(a);
    // The scale must not be zero.
    const double inverse = 1.0 / s;
    for (int i = 0; i < n; ++i) {
        const double u = x[i];
        const double v = y[i];
        x[i] = (u * c - v * sn) * inverse + x0;
        y[i] = (u * sn + v * c) * inverse + y0;
    }
}

void Transform_Points_to_Local_Rounded(std::span<double> x, std::span<double> y, double x0, double y0, double a,
                                       double s, std::span<int> ix, std::span<int> iy)
{
    Transform_Points_to_Local(x, y, x0, y0, a, s);
    const std::size_t n = static_cast<std::size_t>(Count_Points(x, y));
    // Each integer array is filled to its own length, while x and y are transformed in full.
    for (std::size_t i = 0; i < std::min(n, ix.size()); ++i) {
        ix[i] = Round_Half_Away(x[i]);
    }
    for (std::size_t i = 0; i < std::min(n, iy.size()); ++i) {
        iy[i] = Round_Half_Away(y[i]);
    }
}

void Offset_Segment(double& x1, double& y1, double& x2, double& y2, double d)
{
    // The direction is fixed before either end changes, so both ends move by the same vector and
    // the segment keeps its length.
    const POINT_2D u = Calc_Unit_Direction(x1, y1, x2, y2);
    x1 -= d * u.Y;
    y1 += d * u.X;
    x2 -= d * u.Y;
    y2 += d * u.X;
}

void Project_Points_onto_Line(std::span<double> x, std::span<double> y, double x1, double y1, double x2, double y2)
{
    const int n = Count_Points(x, y);
    const POINT_2D u = Calc_Unit_Direction(x1, y1, x2, y2);
    for (int i = 0; i < n; ++i) {
        // Signed distance of the foot from P1, not limited to the segment: on the line from (0, 0)
        // to (10, 0) the point (12, 3) goes to (12, 0).
        const double along = (x[i] - x1) * u.X + (y[i] - y1) * u.Y;
        x[i] = x1 + along * u.X;
        y[i] = y1 + along * u.Y;
    }
}

double Calc_Extent_in_Direction(std::span<const double> x, std::span<const double> y, double a)
{
    const int n = Count_Points(x, y);
    if (n < 1) {
        return No_Value;
    }
    // The extreme start values let the first point set both bounds, so a single point gives an
    // extent of 0.
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    for (int i = 0; i < n; ++i) {
        const double along = x[i] * std::cos(a) + y[i] * std::sin(a);
        low = std::min(low, along);
        high = std::max(high, along);
    }
    return high - low;
}
