/*
 * Evaluates stored line results at a parameter s and gathers their extremes over the section. The
 * factor functions look up the line's result item, interpolate its end values and deviations, then
 * apply thickness, rotation or a change of pole. The collectors call them at evenly spaced points
 * and widen a record that the walker carries from line to line. The part integrals stand apart:
 * they use the line geometry alone, in closed form for straight and circular lines.
 */
#include "sections/thin_walled/line_values.h"

#include "sections/thin_walled/result_values.h"
#include "sections/thin_walled/thin_walled_section.h"
#include "sections/thin_walled/warping.h"

#include <algorithm>
#include <cmath>

namespace {

/// 1 / (0.4 0.32 0.96) and 1 / (1.2 0.32 0.64): the Lagrange denominators of the inner points.
constexpr double Inner_Weight = 8.138020833333336;
constexpr double Outer_Weight = 4.069010416666667;
/// Below this half angle the arc terms take their series.
constexpr double Small_Angle = 1e-6;
constexpr int Default_Samples = 11;

// Mean values over an arc part with angle u from -psi to psi. a1 and a2 are the means of cos u and
// cos 2u and serve the mean thickness; b1 and b2 are the means of (u / psi) sin u and (u / psi)
// sin 2u and serve the taper.
struct ARC_TERMS
{
    double a1, a2, b1, b2;
};

ARC_TERMS Arc_Terms(double psi)
{
    // An empty part at s = -1 has psi = 0, where the closed forms divide by zero. For tiny angles
    // a1 and cos psi also nearly cancel in b1, so the series keeps the digits.
    if (std::fabs(psi) < Small_Angle) {
        return {1 - psi * psi / 6, 1 - 2 * psi * psi / 3, psi / 3 * (1 - 0.1 * psi * psi),
                2 * psi / 3 * (1 - 0.4 * psi * psi)};
    }
    const double a1 = std::sin(psi) / psi;
    const double a2 = std::sin(2 * psi) / (2 * psi);
    return {a1, a2, (a1 - std::cos(psi)) / psi, (a2 - std::cos(2 * psi)) / (2 * psi)};
}

// The index names the coordinate that is integrated: S_y is the integral of y and I_yy that of y
// squared, not the moments about the y axis.
struct PART_INTEGRALS
{
    double A, S_y, S_z, I_yy, I_zz, I_yz;
};

// Splits the part into its mean thickness t_p and a linear taper dt about the part's midpoint. M
// is the first moment of the taper along the line and J the second moment of the uniform strip;
// the taper adds nothing to J because it is antisymmetric. With L_p = 5, t_p = 1.1 and dt = 0.2, A
// is 5.5 and M is 25 x 0.2 / 12 = 0.417.
PART_INTEGRALS Straight_Part(const VIRE_LINE_GEOMETRY& g, double s, double t_p, double dt)
{
    const double L_p = (s + 1) / 2 * g.length;
    const double A = t_p * L_p;
    double y_p = 0, z_p = 0;
    // (s - 1) / 2 is the middle between -1 and s, so s = 0 gives the point at -0.5.
    Calc_Line_Point(&g, (s - 1) / 2, &y_p, &z_p);
    const double M = t_p != 0.0 ? L_p * L_p * dt / 12 : 0.0;
    const double J = A * L_p * L_p / 12;
    const double c = g.cos_theta, sn = g.sin_theta;
    return {A,
            A * y_p + c * M,
            A * z_p + sn * M,
            A * y_p * y_p + 2 * y_p * c * M + c * c * J,
            A * z_p * z_p + 2 * z_p * sn * M + sn * sn * J,
            A * y_p * z_p + (y_p * sn + z_p * c) * M + c * sn * J};
}

// Integrates about the circle centre and shifts to the origin. psi is the half angle of the part
// and theta + beta the direction of its midpoint: with phi = 0.8 and s = 0, psi and beta are both
// 0.4, which matches the point at s = -0.5. rho is the thickness change from the part's middle to
// its end, relative to the mean thickness.
PART_INTEGRALS Arc_Part(const VIRE_LINE_GEOMETRY& g, double s, double t_p, double dt)
{
    const double lambda = (s + 1) / 2;
    const double A = t_p * lambda * g.length;
    const double psi = lambda * g.phi;
    const double beta = g.phi - psi;
    const double cm = std::cos(g.theta + beta), sm = std::sin(g.theta + beta);
    const double rho = t_p != 0.0 ? dt / (2 * t_p) : 0.0;
    const ARC_TERMS k = Arc_Terms(psi);
    const double R = g.R, yc = g.y_m, zc = g.z_m;
    const double Q = R * R * A / 2;
    PART_INTEGRALS p{};
    p.A = A;
    p.S_y = A * yc - R * A * (k.a1 * sm - rho * k.b1 * cm);
    p.S_z = A * zc + R * A * (k.a1 * cm + rho * k.b1 * sm);
    // The squares of sine and cosine are integrated through the double angle, hence the factor R *
    // R / 2 in Q and the terms a2 and b2.
    p.I_yy = A * yc * yc + 2 * yc * R * A * (rho * k.b1 * cm - k.a1 * sm) +
             Q * ((1 - k.a2) * cm * cm + (1 + k.a2) * sm * sm - 2 * rho * k.b2 * cm * sm);
    p.I_zz = A * zc * zc + 2 * zc * R * A * (rho * k.b1 * sm + k.a1 * cm) +
             Q * ((1 + k.a2) * cm * cm + (1 - k.a2) * sm * sm + 2 * rho * k.b2 * cm * sm);
    p.I_yz = yc * p.S_z + zc * R * A * (rho * k.b1 * cm - k.a1 * sm) - 2 * Q * k.a2 * cm * sm +
             Q * rho * k.b2 * (cm * cm - sm * sm);
    return p;
}

void Store(double* out, double value)
{
    if (out != nullptr) {
        *out = value;
    }
}

// The first sample sets all five components. Later ones widen all five, or just 0, 3 and 4 for the
// warping factors, whose components 1 and 2 are the coordinates of the pole and not quantities
// that vary along a line.
void Widen_Record(VIRE_EXTREMES_RECORD& r, const double v[5], bool all_components)
{
    if (r.first_sample != 0) {
        std::copy(v, v + 5, r.minima);
        std::copy(v, v + 5, r.maxima);
        r.first_sample = 0;
        return;
    }
    for (int k = 0; k < 5; ++k) {
        if (!all_components && k != 0 && k != 3 && k != 4) {
            continue;
        }
        r.minima[k] = std::min(r.minima[k], v[k]);
        r.maxima[k] = std::max(r.maxima[k], v[k]);
    }
}

// At least two samples are needed because the collectors divide by n - 1.
int Sample_Count(const VIRE_EXTREMES_RECORD& r)
{
    return r.samples < 2 ? Default_Samples : r.samples;
}

} // namespace

double Eval_Line_Quintic(const double d[4], double a, double b, double s)
{
    // The correction below carries the factor 1 - s * s, so the ends return exactly a and b. At s
    // = 0.2 the outer term vanishes and the inner one is 0.4 x 0.32 x 0.96 x Inner_Weight x d[2] =
    // d[2].
    const double line = ((1 - s) * a + (1 + s) * b) / 2;
    const double inner = ((0.2 - s) * d[1] + (0.2 + s) * d[2]) * (0.36 - s * s) * Inner_Weight;
    const double outer = ((0.6 - s) * d[0] + (0.6 + s) * d[3]) * (0.04 - s * s) * Outer_Weight;
    return line + (1 - s * s) * (inner - outer);
}

void Calc_Line_Point(const VIRE_LINE_GEOMETRY* geometry, double s, double* y, double* z)
{
    double py = 0, pz = 0;
    if (geometry != nullptr) {
        const VIRE_LINE_GEOMETRY& g = *geometry;
        double a = s * g.half_length, b = 0.0;
        // For an arc (y_m, z_m) is the centre of the circle and phi half its opening angle; for a
        // straight line it is the midpoint.
        if (Is_Arc_Geometry(g)) {
            a = g.R * std::sin(s * g.phi);
            b = g.R * std::cos(s * g.phi);
        }
        py = g.y_m + a * g.cos_theta - b * g.sin_theta;
        pz = g.z_m + a * g.sin_theta + b * g.cos_theta;
    }
    Store(y, py);
    Store(z, pz);
}

void Calc_Line_Part_Integrals(const VIRE_LINE* line, double s, double* A, double* S_y, double* S_z, double* I_yy,
                              double* I_zz, double* I_yz)
{
    PART_INTEGRALS p{};
    if (line != nullptr) {
        const VIRE_LINE_GEOMETRY& g = line->geometry;
        // Mean thickness between the start and s. With h0 = 0.5 and h1 = 0.1 the line grows from
        // 0.8 to 1.2; at s = 0 this gives 0.9 and dt = 0.2.
        const double t_p = 2 * g.h0 + g.h1 * (s - 1);
        const double dt = 2 * g.h1 * (s + 1); // t(s) - t(-1)
        p = Is_Arc_Geometry(g) ? Arc_Part(g, s, t_p, dt) : Straight_Part(g, s, t_p, dt);
    }
    Store(A, p.A);
    Store(S_y, p.S_y);
    Store(S_z, p.S_z);
    Store(I_yy, p.I_yy);
    Store(I_zz, p.I_zz);
    Store(I_yz, p.I_yz);
}

double Line_Thickness_at(const VIRE_LINE& line, double s)
{
    return ((1 - s) * line.t_start + (1 + s) * line.t_end) / 2;
}

int Get_Line_Shear_Factors(const VIRE_LINE* line, VIRE_SHEAR_FACTORS* out, int reference_kind, double s, double angle,
                           int stress_mode)
{
    VIRE_SHEAR_FACTORS f{};
    const VIRE_RESULT_ITEM* item = Get_VIRE_Line_Item(line);
    if (line == nullptr || item == nullptr) {
        *out = f;
        return 1;
    }
    const VIRE_LINE_RESULT& r = item->line_fields;
    f.f1 = Eval_Line_Quintic(r.qy_dev, r.qy_a, r.qy_e, s);
    f.f2 = Eval_Line_Quintic(r.qz_dev, r.qz_a, r.qz_e, s);
    f.f3 = r.qc_a;
    const double t = Line_Thickness_at(*line, s);
    // Zero thickness gives 0 instead of infinity, so the stresses derived from it become 0 too.
    f.f5 = t != 0.0 ? 1.0 / t : 0.0;
    if (reference_kind == Reference_Centroid) {
        angle += VIRE_Outline_Blocks.section.alpha;
    }
    if (angle != 0.0) {
        // f2 still needs the old f1, so the new value waits in a local. A quarter turn gives f1 =
        // old f2 and f2 = -old f1.
        const double f1 = f.f1 * std::cos(angle) + f.f2 * std::sin(angle);
        f.f2 = -f.f1 * std::sin(angle) + f.f2 * std::cos(angle);
        f.f1 = f1;
    }
    if (stress_mode != 0) {
        f.f1 *= f.f5;
        f.f2 *= f.f5;
        f.f3 *= f.f5;
    }
    if (VIRE_Result_Root != nullptr) {
        // Open and closed-cell parts together carry the torsion. Without a positive sum f4 stays
        // 0.
        const double I_T = VIRE_Result_Root->It_open + VIRE_Result_Root->It_cells;
        if (I_T > 0.0 && stress_mode != 0) {
            f.f4 = t / I_T;
        } else if (I_T > 0.0 && line->geometry.length > 0.0) {
            f.f4 = item->It_open / (I_T * line->geometry.length);
        }
    }
    *out = f;
    return 1;
}

// Writes nothing when the line or its item is missing, and in stress mode leaves g1 to g3 alone
// unless there is a result root and a positive warping constant. Callers therefore pass a zeroed
// structure.
int Get_Line_Stress_Factors(const VIRE_LINE* line, int reference_kind, VIRE_STRESS_FACTORS* out, double s, double y0,
                            double z0, int stress_mode)
{
    const VIRE_RESULT_ITEM* item = Get_VIRE_Line_Item(line);
    if (line == nullptr || item == nullptr) {
        return 1;
    }
    const VIRE_LINE_RESULT& r = item->line_fields;
    VIRE_STRESS_FACTORS& g = *out;
    g.g4 = Eval_Line_Quintic(r.sw_dev, r.sw_a, r.sw_e, s);
    const double t = Line_Thickness_at(*line, s);
    g.g5 = t != 0.0 ? 1.0 / t : 0.0;
    const double w = Calc_Line_Warping_at(line, s);
    double y = 0, z = 0;
    Calc_Line_Point(&line->geometry, s, &y, &z);
    // Moves the ordinate w to the pole (yr, zr). Pole (0, 0) returns w itself, and at the point
    // (w_pole_y, w_pole_z) the ordinate is the same for every pole. With yr = 2, zr = 0 and a
    // point 3 above w_pole_z, the shift is -6.
    const auto about = [&](double yr, double zr) { return w + yr * (r.w_pole_z - z) + zr * (y - r.w_pole_y); };
    const VIRE_SHEAR_CENTRE_VALUES& centre = VIRE_Outline_Blocks.reference;
    if (stress_mode == 0) {
        double yr = y0, zr = z0;
        if (reference_kind == Reference_Centroid) {
            yr += VIRE_Outline_Blocks.section.y_s;
            zr += VIRE_Outline_Blocks.section.z_s;
        } else if (reference_kind == Reference_Shear_Centre) {
            yr += centre.y_M;
            zr += centre.z_M;
        }
        g.g2 = yr;
        g.g3 = zr;
        g.g1 = about(yr, zr);
        return 1;
    }
    if (VIRE_Result_Root != nullptr && centre.I_w > 0.0) {
        g.g2 = centre.y_M;
        g.g3 = centre.z_M;
        g.g1 = about(centre.y_M, centre.z_M) / centre.I_w;
    }
    g.g4 *= g.g5;
    return 1;
}

int Collect_Line_Extremes(VIRE_LINE* line, int, void* record)
{
    VIRE_EXTREMES_RECORD& r = *static_cast<VIRE_EXTREMES_RECORD*>(record);
    // A null line counts as a sample of zeros, so the extremes then enclose 0. The stress
    // collector skips it instead.
    if (line == nullptr) {
        const double zero[5] = {};
        if (r.first_sample != 0) {
            Widen_Record(r, zero, true);
        }
        for (int k = 0; k < 5; ++k) {
            r.minima[k] = std::min(r.minima[k], 0.0);
            r.maxima[k] = std::max(r.maxima[k], 0.0);
        }
        return 1;
    }
    const int n = Sample_Count(r);
    // Stepping an integer by 2 hits both ends exactly: n = 3 gives i = -2, 0, 2 and s = -1, 0, 1.
    for (int i = 1 - n; i <= n - 1; i += 2) {
        VIRE_SHEAR_FACTORS f{};
        Get_Line_Shear_Factors(line, &f, r.reference_kind, static_cast<double>(i) / (n - 1), r.angle, r.stress_mode);
        const double v[5] = {f.f1, f.f2, f.f3, f.f4, f.f5};
        Widen_Record(r, v, true);
    }
    return 1;
}

int Collect_Line_Stress_Extremes(VIRE_LINE* line, int, void* record)
{
    VIRE_EXTREMES_RECORD& r = *static_cast<VIRE_EXTREMES_RECORD*>(record);
    if (line == nullptr) {
        return 1;
    }
    const int n = Sample_Count(r);
    for (int i = 1 - n; i <= n - 1; i += 2) {
        VIRE_STRESS_FACTORS g{};
        Get_Line_Stress_Factors(line, r.reference_kind, &g, static_cast<double>(i) / (n - 1), r.y0, r.z0,
                                r.stress_mode);
        const double v[5] = {g.g1, g.g2, g.g3, g.g4, g.g5};
        Widen_Record(r, v, false);
    }
    return 1;
}

int Calc_Section_Extremes(int reference_kind, int samples, double minima[5], double angle, double maxima[5],
                          int stress_mode)
{
    VIRE_EXTREMES_RECORD record{};
    record.first_sample = 1;
    record.reference_kind = reference_kind;
    record.samples = samples;
    record.stress_mode = stress_mode;
    record.angle = angle;
    VIRE_RESULT_WALKER walker{};
    walker.per_child = Collect_Line_Extremes;
    walker.user_child = &record;
    Walk_VIRE_Parts(&walker);
    std::copy(record.minima, record.minima + 5, minima);
    std::copy(record.maxima, record.maxima + 5, maxima);
    return 1;
}
