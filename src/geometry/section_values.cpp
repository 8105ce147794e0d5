#include "geometry/section_values.h"

#include "geometry/scalar_routines.h"

#include <cmath>
#include <limits>

namespace {

/// Principal moments that agree to this share of their sum leave every axis principal (a square, a regular polygon).
constexpr double Isotropy_Tolerance = 1e-12;

/// Sum over the edges of c[i] times the edge term of the two end points.
template <typename TERM>
double Sum_over_Edges(std::span<const double> x, std::span<const double> y, TERM term)
{
    const int n = Count_Points(x, y);
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = Next_Index(i, n);
        const double c = x[i] * y[j] - x[j] * y[i];
        sum += c * term(x[i], y[i], x[j], y[j]);
    }
    return sum;
}

} // namespace

double Calc_Signed_Area(std::span<const double> x, std::span<const double> y)
{
    return Sum_over_Edges(x, y, [](double, double, double, double) { return 1.0; }) / 2.0;
}

int Calc_Polygon_Centroid(std::span<const double> x, std::span<const double> y, double& cx, double& cy)
{
    if (Count_Points(x, y) < 1) {
        cx = cy = std::numeric_limits<double>::quiet_NaN();
        return 0;
    }
    const double area = Calc_Signed_Area(x, y);
    cx = Calc_Polygon_Static_Moment_Y(x, y) / area;
    cy = Calc_Polygon_Static_Moment_X(x, y) / area;
    return 0;
}

POINT_2D Get_Polygon_Centroid(std::span<const double> x, std::span<const double> y)
{
    POINT_2D centroid;
    Calc_Polygon_Centroid(x, y, centroid.X, centroid.Y);
    return centroid;
}

double Calc_Polygon_Area(std::span<const double> x, std::span<const double> y)
{
    return std::fabs(Calc_Signed_Area(x, y));
}

double Calc_Polygon_Perimeter(std::span<const double> x, std::span<const double> y)
{
    const int n = Count_Points(x, y);
    double perimeter = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = Next_Index(i, n);
        perimeter += Calc_Distance(x[i], y[i], x[j], y[j]);
    }
    return perimeter;
}

double Calc_Polygon_Static_Moment_X(std::span<const double> x, std::span<const double> y)
{
    return Sum_over_Edges(x, y, [](double, double yi, double, double yj) { return yi + yj; }) / 6.0;
}

double Calc_Polygon_Static_Moment_Y(std::span<const double> x, std::span<const double> y)
{
    return Sum_over_Edges(x, y, [](double xi, double, double xj, double) { return xi + xj; }) / 6.0;
}

double Calc_Polygon_Inertia_X(std::span<const double> x, std::span<const double> y)
{
    return Sum_over_Edges(x, y, [](double, double yi, double, double yj) { return yi * yi + yi * yj + yj * yj; }) /
           12.0;
}

double Calc_Polygon_Inertia_Y(std::span<const double> x, std::span<const double> y)
{
    return Sum_over_Edges(x, y, [](double xi, double, double xj, double) { return xi * xi + xi * xj + xj * xj; }) /
           12.0;
}

double Calc_Polygon_Product_Moment(std::span<const double> x, std::span<const double> y)
{
    return Sum_over_Edges(x, y,
                          [](double xi, double yi, double xj, double yj) {
                              return 2.0 * xi * yi + xi * yj + xj * yi + 2.0 * xj * yj;
                          }) /
           24.0;
}

int Calc_Equivalent_Rectangle(std::span<double> x, std::span<double> y, double& width, double& height, double& angle)
{
    const int n = Count_Points(x, y);
    double cx = 0.0;
    double cy = 0.0;
    Calc_Polygon_Centroid(x, y, cx, cy);
    for (int i = 0; i < n; ++i) {
        x[i] -= cx;
        y[i] -= cy;
    }
    const double area = Calc_Polygon_Area(x, y);
    const double ix = Calc_Polygon_Inertia_X(x, y);
    const double iy = Calc_Polygon_Inertia_Y(x, y);
    const double ixy = Calc_Polygon_Product_Moment(x, y);
    // The one-argument arctangent keeps the principal direction within +-45 degrees of the x axis.
    const double scale = Isotropy_Tolerance * (std::fabs(ix) + std::fabs(iy));
    const bool isotropic = std::fabs(2.0 * ixy) <= scale && std::fabs(ix - iy) <= scale;
    const double phi = isotropic ? 0.0 : std::atan(2.0 * ixy / (ix - iy)) / 2.0;
    const double mean = (ix + iy) / 2.0;
    const double swing = (ix - iy) / 2.0 * std::cos(2.0 * phi) + ixy * std::sin(2.0 * phi);
    const double iu = mean + swing;
    const double iv = mean - swing;
    angle = phi;
    height = std::sqrt(area * std::sqrt(iu / iv));
    width = area / height;
    if (n < 1) {
        width = height = angle = std::numeric_limits<double>::quiet_NaN();
    }
    return 0;
}
