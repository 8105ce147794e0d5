/*
 * Builds the block of a straight or circular plate line once, then answers point, inverse, tangent
 * and polyline queries that only read it. Set_VIRE_Line_Geometry has to run first. The queries
 * work in a chord frame with origin (y_m, z_m), a along the chord and b along its left normal, and
 * use cos_theta and sin_theta to rotate to or from y, z.
 */
#include "sections/thin_walled/line_geometry.h"

#include <cmath>

namespace {

double Half_Thickness(const VIRE_LINE_GEOMETRY& g, double s)
{
    return g.h0 + g.h1 * s;
}

/// Distance from the centre (straight: centre line; arc: arc centre) at (s, q).
double Offset_Radius(const VIRE_LINE_GEOMETRY& g, double s, double q)
{
    // R counts for a straight line too, where it is normally 0: line_outlines.cpp shifts a copy of
    // a line sideways by changing R alone, and an arc then stays concentric.
    return q != 0.0 ? g.R + q * Half_Thickness(g, s) : g.R;
}

/// Chord segments of the polyline that replaces an arc of half opening angle phi0: chord pairs of about
/// 2 sqrt(6 tau) radians each, so that a smaller tolerance gives a finer polyline; 1 for a flat arc.
int Arc_Segment_Count(double phi0, double tau)
{
    // The cast rounds down, and tau has to be positive. A semicircle (phi0 = 1.571) with tau =
    // 0.001 gives 0.785 / 0.0775 = 10.1, so k = 10 and 20 chords.
    const int k = static_cast<int>(phi0 * 0.5 / std::sqrt(6.0 * tau));
    return k >= 1 ? 2 * k : 1;
}

} // namespace

void Set_VIRE_Line_Geometry(double y_a, double z_a, double y_e, double z_e, double f, double t_a, double t_e,
                            double tau, VIRE_LINE_GEOMETRY* geometry)
{
    if (geometry == nullptr) {
        return;
    }
    VIRE_LINE_GEOMETRY& g = *geometry;
    // Clearing first lets the early returns below leave R, phi and n_seg at 0, the straight form.
    g = VIRE_LINE_GEOMETRY{};
    g.cos_theta = 1.0;
    g.tol = Line_Straightness_Tolerance;
    g.y_a = y_a;
    g.z_a = z_a;
    g.y_e = y_e;
    g.z_e = z_e;
    g.f = f;
    g.y_m = (y_a + y_e) * 0.5;
    g.z_m = (z_a + z_e) * 0.5;
    g.h0 = (t_a + t_e) * 0.25;
    g.h1 = (t_e - t_a) * 0.25;
    const double dy = y_e - y_a;
    const double dz = z_e - z_a;
    const double L2 = dy * dy + dz * dz;
    const double L = std::sqrt(L2);
    g.length = L;
    if (!(L2 > 0.0)) {
        return;
    }
    g.theta = std::atan2(dz, dy);
    g.cos_theta = dy / L;
    g.sin_theta = dz / L;
    // This also keeps f = 0 away from the division by f below.
    if (std::abs(f) <= tau * L) {
        g.half_length = L * 0.5;
        return;
    }
    // Follows from tan(phi0 / 2) = 2 |f| / L. With L = 2 and f = 1: c = 0, phi0 = pi / 2, R = 8 *
    // 0.125 / 1 = 1 and length = pi.
    const double c = (L2 - 4.0 * f * f) / (L2 + 4.0 * f * f);
    const double phi0 = std::atan2(std::sqrt(1.0 - c * c), c);
    g.phi = f < 0.0 ? -phi0 : phi0;
    g.R = (L2 + 4.0 * f * f) * 0.125 / f;
    g.y_m += (g.R - f) * g.sin_theta;
    g.z_m -= (g.R - f) * g.cos_theta;
    g.n_seg = Arc_Segment_Count(phi0, tau);
    g.length = std::abs(2.0 * g.R * g.phi);
}

void Get_VIRE_Geometry_Point(double s, double q, const VIRE_LINE_GEOMETRY* geometry, double* y, double* z)
{
    double py = 0.0;
    double pz = 0.0;
    if (geometry != nullptr) {
        const VIRE_LINE_GEOMETRY& g = *geometry;
        const double r = Offset_Radius(g, s, q);
        double a = s * g.half_length;
        double b = r;
        if (Is_Arc_Geometry(g)) {
            a = r * std::sin(s * g.phi);
            b = r * std::cos(s * g.phi);
        }
        py = g.y_m + a * g.cos_theta - b * g.sin_theta;
        pz = g.z_m + a * g.sin_theta + b * g.cos_theta;
    }
    if (y != nullptr) {
        *y = py;
    }
    if (z != nullptr) {
        *z = pz;
    }
}

void Get_VIRE_Geometry_Local(double y, double z, const VIRE_LINE_GEOMETRY* geometry, double* s, double* q)
{
    double ls = 0.0;
    double lq = 0.0;
    if (geometry != nullptr) {
        const VIRE_LINE_GEOMETRY& g = *geometry;
        const double dy = y - g.y_m;
        const double dz = z - g.z_m;
        double a = dy * g.cos_theta + dz * g.sin_theta;
        double b = -dy * g.sin_theta + dz * g.cos_theta;
        if (!Is_Arc_Geometry(g)) {
            if (g.half_length > 0.0) {
                ls = a / g.half_length;
                // s comes first because the half thickness that scales q depends on it; zero
                // thickness gives q = 0.
                const double h = Half_Thickness(g, ls);
                lq = h != 0.0 ? b / h : 0.0;
            }
        } else {
            double rho = std::sqrt(dy * dy + dz * dz);
            // With R < 0 points lie at r (sin, cos) with r negative; flipping all three signs
            // recovers the angle s phi and keeps rho - R in the sense of q.
            if (g.R < 0.0) {
                a = -a;
                b = -b;
                rho = -rho;
            }
            const double angle = (a == 0.0 && b == 0.0) ? 0.0 : std::atan2(a, b);
            ls = g.phi != 0.0 ? angle / g.phi : 0.0;
            const double h = Half_Thickness(g, ls);
            lq = h != 0.0 ? (rho - g.R) / h : 0.0;
        }
    }
    if (s != nullptr) {
        *s = ls;
    }
    if (q != nullptr) {
        *q = lq;
    }
}

void Get_VIRE_Geometry_Tangent(double s, double q, const VIRE_LINE_GEOMETRY* geometry, double* dy_ds, double* dz_ds)
{
    double ty = 0.0;
    double tz = 0.0;
    if (geometry != nullptr) {
        const VIRE_LINE_GEOMETRY& g = *geometry;
        double da = g.half_length;
        double db = q * g.h1;
        if (Is_Arc_Geometry(g)) {
            const double r = Offset_Radius(g, s, q);
            // Product rule: with a tapered thickness r itself changes by q h1 per unit of s.
            da = r * g.phi * std::cos(s * g.phi) + q * g.h1 * std::sin(s * g.phi);
            db = q * g.h1 * std::cos(s * g.phi) - r * g.phi * std::sin(s * g.phi);
        }
        ty = da * g.cos_theta - db * g.sin_theta;
        tz = da * g.sin_theta + db * g.cos_theta;
    }
    if (dy_ds != nullptr) {
        *dy_ds = ty;
    }
    if (dz_ds != nullptr) {
        *dz_ds = tz;
    }
}

int Walk_VIRE_Geometry_Segments(const VIRE_LINE_GEOMETRY* geometry, int n, VIRE_SEGMENT_CALLBACK callback,
                                void* user_data)
{
    if (geometry == nullptr || callback == nullptr) {
        return 0;
    }
    if (n < 0) {
        n = geometry->n_seg;
    }
    if (n < 1) {
        n = 1;
    }
    // The outer ends are the stored end points, not computed ones, so the polyline meets them
    // without rounding. n = 4 puts the inner points at s = -0.5, 0 and 0.5.
    double y0 = geometry->y_a;
    double z0 = geometry->z_a;
    double s0 = -1.0;
    for (int i = 1; i < n; ++i) {
        const double s1 = i * (2.0 / n) - 1.0;
        double y1 = 0.0;
        double z1 = 0.0;
        Get_VIRE_Geometry_Point(s1, 0.0, geometry, &y1, &z1);
        if (callback(y0, z0, y1, z1, s0, s1, user_data) == 0) {
            return 0;
        }
        y0 = y1;
        z0 = z1;
        s0 = s1;
    }
    return callback(y0, z0, geometry->y_e, geometry->z_e, s0, 1.0, user_data);
}
