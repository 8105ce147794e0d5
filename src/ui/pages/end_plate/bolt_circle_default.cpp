#include "ui/pages/end_plate/bolt_circle_default.h"

#include "connections/welds/weld.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/profile_mirror.h"
#include "geometry/polygon_tests.h"
#include "sections/sketch/profile_contour.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

/// Beyond the washer and the weld, so that no washer touches the weld's toe, mm.
constexpr double Clearance_Margin = 1.0;
constexpr double Parallel = 1e-12;
/// The rounding error of the outline's centroid, which must not lift a whole radius to the next, mm.
constexpr double Rounding_Tolerance = 1e-6;

struct VECTOR
{
    double X = 0.0, Y = 0.0;
};

double Dot(VECTOR a, VECTOR b)
{
    return a.X * b.X + a.Y * b.Y;
}

/// The outline about the section's centroid in plate directions (x right, y down), as the drawing and the geometry
/// check lay it: the section's y runs to the left, z downward, turned by the rotation.
std::vector<VECTOR> Outline_about_Centroid(const END_PLATE& r)
{
    std::vector<double> y(Profile_Contour_Size), z(Profile_Contour_Size);
    int n = 0;
    const CONTOUR_SWITCHES switches = Profile_Contour_Switches(r);
    Build_Profile_Contour(&r.Profile, switches.Flip, switches.Mirror, 0, nullptr, nullptr, -r.Rotation, &n, y.data(),
                          z.data(), nullptr, nullptr);
    n = std::clamp(n, 0, Profile_Contour_Size);
    y.resize(n);
    z.resize(n);
    std::vector<VECTOR> outline;
    if (n < 3) {
        return outline;
    }
    const POLYGON_AREA_CENTROID centroid = Calc_Polygon_Area_Centroid(y, z);
    for (int i = 0; i < n; ++i) {
        outline.push_back({-(y[i] - centroid.Cx), z[i] - centroid.Cy});
    }
    return outline;
}

/// The farthest point t·u of the ray from the centroid that lies within c of the segment a–b; 0 when none.
double Farthest_Near_Point(VECTOR u, VECTOR a, VECTOR b, double c)
{
    double farthest = 0.0;
    for (const VECTOR end : {a, b}) {
        const double along = Dot(end, u);
        const double across_squared = Dot(end, end) - along * along;
        if (across_squared < c * c) {
            farthest = std::max(farthest, along + std::sqrt(c * c - across_squared));
        }
    }
    const double length = std::hypot(b.X - a.X, b.Y - a.Y);
    if (length <= 0.0) {
        return farthest;
    }
    const VECTOR d{(b.X - a.X) / length, (b.Y - a.Y) / length}, normal{-d.Y, d.X};
    const double u_across = Dot(u, normal);
    if (std::fabs(u_across) < Parallel) {
        return farthest;
    }
    // The two lines at ±c beside the segment, within its length.
    for (const double side : {-c, c}) {
        const double t = (Dot(a, normal) + side) / u_across;
        const double s = t * Dot(u, d) - Dot(a, d);
        if (s >= 0.0 && s <= length) {
            farthest = std::max(farthest, t);
        }
    }
    return farthest;
}

} // namespace

double Bolt_Circle_Radius_Clear_of_Profile(const END_PLATE& r, int count)
{
    const double weld = r.Weld.Kind == WELD_FILLET ? std::max(r.Weld.Throat, 0.0) : 0.0;
    const double clearance = 0.5 * r.Bolt_Template.D_p + weld + Clearance_Margin;
    const std::vector<VECTOR> outline =
        r.Profile.kind == PROFILE_EDITOR ? std::vector<VECTOR>{} : Outline_about_Centroid(r);
    double radius = 0.0;
    if (outline.empty()) {
        // Every point of the section lies within the diagonal of its extent from its centroid.
        radius = std::hypot(r.Profile.editor.width, r.Profile.editor.height) + clearance;
    }
    for (int i = 0; i < count; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / count;
        const VECTOR u{std::sin(angle), std::cos(angle)};
        for (std::size_t k = 0; k < outline.size(); ++k) {
            radius = std::max(radius, Farthest_Near_Point(u, outline[k], outline[(k + 1) % outline.size()], clearance));
        }
    }
    return std::ceil(radius - Rounding_Tolerance);
}
