// Shared steps of the picture primitives.

#include "report/pictures/picture_points.h"
#include "base/rounding.h"
#include "geometry/directions.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

// Turns model points, orders rectangle corners and writes the point lists that the picture drawing
// functions share. Turning comes first and gives unscaled coordinates. Scaling by Picture_Scale_X
// and Picture_Scale_Y happens only while a record is written, so the same turned points can also
// go to the plot through Plot_Ys_of. Arcs are cut into chords by raising their angles and then
// collecting multiples of a fixed step.
constexpr double Circle_Step = std::numbers::pi / 16.0;
constexpr double Degree = std::numbers::pi / 180.0;
/// Chord steps of arcs: pi/32 up to a half circle, pi/16 beyond.
constexpr double Fine_Chord_Step = std::numbers::pi / 32.0;
constexpr double Coarse_Chord_Step = std::numbers::pi / 16.0;
/// Arcs never run past two full turns of the chord grid.
constexpr double Arc_Grid_End = 4.0 * std::numbers::pi;

} // namespace

OLI_TURNED_POINTS Turn_OLI_Points(int n, const double x[], const double y[])
{
    OLI_TURNED_POINTS points;
    // A negative count would become a huge size in reserve, so it ends here with empty lists.
    if (n < 1)
        return points;
    points.x.reserve(n);
    points.y.reserve(n);
    for (int i = 0; i < n; ++i) {
        const OLI_TURNED_POINT p = Turn_OLI_Point(x[i], y[i]);
        points.x.push_back(p.x);
        points.y.push_back(p.y);
    }
    return points;
}

std::vector<double> Plot_Ys_of(const std::vector<double>& turned_y)
{
    std::vector<double> plot_y;
    plot_y.reserve(turned_y.size());
    for (double y : turned_y)
        plot_y.push_back(Plot_Y_of(y));
    return plot_y;
}

OLI_TURNED_RECTANGLE Turn_OLI_Rectangle(double x1, double y1, double x2, double y2)
{
    const OLI_TURNED_POINT a = Turn_OLI_Point(x1, y1);
    const OLI_TURNED_POINT b = Turn_OLI_Point(x2, y2);
    OLI_TURNED_RECTANGLE r{a.x, a.y, b.x, b.y};
    // Forward orientation ends with x1 <= x2 and backward with x1 >= x2; y follows Mirror_Mode in
    // the same way. Corners at 8 and 3 become 3 and 8 when forward and stay as they are when
    // backward.
    if ((r.x1 > r.x2 && Orientation_X == OLI_X_Forward) || (r.x1 < r.x2 && Orientation_X == OLI_X_Backward))
        std::swap(r.x1, r.x2);
    if ((r.y1 > r.y2 && Mirror_Mode == OLI_Mirror_None) || (r.y1 < r.y2 && Mirror_Mode == OLI_Mirror_Y))
        std::swap(r.y1, r.y2);
    return r;
}

void Write_OLI_Rectangle_Record(const OLI_TURNED_RECTANGLE& r)
{
    Write_OLI_Picture_Record(" 24  %lf %lf %lf %lf\n", r.x1 * Picture_Scale_X, r.y2 * Picture_Scale_Y,
                             r.x2 * Picture_Scale_X, r.y1 * Picture_Scale_Y);
}

void Write_OLI_Polygon_Record(const OLI_TURNED_POINTS& points)
{
    Write_OLI_Picture_Record(" 18 %d", static_cast<int>(points.x.size()));
    for (size_t i = 0; i < points.x.size(); ++i)
        Write_OLI_Picture_Record(" %lf %lf", points.x[i] * Picture_Scale_X, points.y[i] * Picture_Scale_Y);
    Write_OLI_Picture_Record(" \n");
}

void Write_OLI_Circle_Record(OLI_TURNED_POINT centre, double rx, double ry)
{
    Write_OLI_Picture_Record(" 18 %d", OLI_Circle_Points);
    for (int k = 0; k < OLI_Circle_Points; ++k) {
        const double t = k * Circle_Step;
        Write_OLI_Picture_Record(" %lf %lf", centre.x * Picture_Scale_X + rx * std::cos(t),
                                 centre.y * Picture_Scale_Y + ry * std::sin(t));
    }
}

void Write_OLI_Ring_Points(OLI_TURNED_POINT centre, double r)
{
    for (int k = 0; k <= OLI_Circle_Points; ++k) {
        const double t = k * Circle_Step;
        // The radius is scaled together with the centre here, unlike in Write_OLI_Circle_Record.
        // The point for k = 32 repeats that of k = 0 and closes the ring.
        Write_OLI_Picture_Record(" %lf %lf", (centre.x + r * std::cos(t)) * Picture_Scale_X,
                                 (centre.y + r * std::sin(t)) * Picture_Scale_Y);
    }
}

void Raise_Arc_Angles(double& a0, double& a1)
{
    constexpr double Full_Turn = 2.0 * std::numbers::pi;
    if (a0 < 0) {
        a0 = Reduce_by_Turns(a0, Full_Turn);
    }
    // Tested after a0 was raised, as that can overtake a1: from -90 to 0 degrees, a0 becomes 270
    // and a1 then 360.
    if (a1 < a0) {
        a1 = a0 + Reduce_by_Turns(a1 - a0, Full_Turn);
    }
}

std::vector<double> Arc_Chord_Angles(double start_degrees, double sweep_degrees)
{
    double a0 = start_degrees * Degree;
    double a1 = a0 + sweep_degrees * Degree;
    const double step = sweep_degrees <= 180.0 ? Fine_Chord_Step : Coarse_Chord_Step;
    Raise_Arc_Angles(a0, a1);
    // The chord points lie on the fixed grid of multiples of the step, not on steps from the start.
    std::vector<double> angles = {a0};
    for (int k = 0;; ++k) {
        const double t = k * step;
        if (t >= Arc_Grid_End)
            break;
        if (a0 < t && t <= a1)
            angles.push_back(t);
        // The difference is rounded so that a grid angle just short of a1 already ends the loop.
        // From 0 over 10 degrees the list is 0, pi/32, pi/18.
        if (Round_to_Decimals(t - a1, 5) >= 0.0)
            break;
    }
    angles.push_back(a1);
    return angles;
}
