/*
 * Evaluates stress and tangent modulus from strain for piecewise material laws, and builds the
 * bilinear steel law. A strain first gets its zone factors, the scaled strain then selects a
 * piece, and the piece maps it to a normalised variable u whose curve value and slope are scaled
 * back to stress and modulus. The zone factors are module-level state, so changing them affects
 * later evaluations of every law. Strains are in mm/m and moduli in N/mm², so their product is
 * directly a stress in kN/m².
 */
#include "sections/strain_plane/material_law.h"

#include "sections/strain_plane/law_segments.h"

#include <cmath>

STRAIN_ZONE_FACTORS Strain_Zone_Factors;

namespace {

constexpr double Default_Limit_Strain = 150.0; // mm/m, when the caller gives none
constexpr double Max_Hardening_Ratio = 0.9999; // the hardening slope stays below E

struct ZONE
{
    double strain = 1.0;
    double stress = 1.0;
    double tangent = 1.0;
};

// The zone follows from the unscaled strain, and the threshold itself belongs to compression. A
// zone whose switch is off gets factors of 1.
ZONE Zone_of(double eps)
{
    const STRAIN_ZONE_FACTORS& z = Strain_Zone_Factors;
    const double* f = nullptr;
    if (eps > z.threshold && (z.switches & Zone_Tension_On) != 0) {
        f = z.tension;
    } else if (eps <= z.threshold && (z.switches & Zone_Compression_On) != 0) {
        f = z.compression;
    }
    return f != nullptr ? ZONE{f[0], f[1], f[2]} : ZONE{};
}

} // namespace

int Make_Bilinear_Material_Law(double E, double f_y, double eps_u, double hardening, MATERIAL_LAW* out)
{
    if (out == nullptr) {
        return 0;
    }
    *out = MATERIAL_LAW{};
    if (eps_u <= 0.0) {
        eps_u = Default_Limit_Strain;
    }
    const double f = 1000.0 * f_y; // N/mm² to kN/m²
    // With E raised this way the knee falls exactly on eps_u, whatever the hardening slope.
    if (f > E * eps_u) {
        E = f / eps_u; // the knee never lies beyond the limit strain
    }
    double slope = 0.0;
    if (hardening >= Max_Hardening_Ratio * E) {
        slope = Max_Hardening_Ratio * E;
    } else if (hardening >= 0.0) {
        slope = hardening;
    }
    // The hardening branch reaches f at eps_u; when it alone already rises to f (E_h eps_u >= f) there is no elastic
    // range: the knee would lie at or below zero strain and the law would turn over. Such a law is refused.
    if (f - eps_u * slope <= 0.0) {
        return 0;
    }
    // Intersection of the elastic line with the hardening line through (eps_u, f). E = 210000, f_y
    // = 235, eps_u = 150 and a slope of 100 give 220000 / 209900 = 1.048 mm/m and a knee stress of
    // about 220105; the remaining 148.95 mm/m add 14895 and reach 235000.
    const double knee = (f - eps_u * slope) / (E - slope);
    out->betaD = out->betaZ = E * knee;
    out->epsD = -knee;
    out->epsZ = knee;
    out->epsu = eps_u;
    out->exponent = 1.0;
    out->steigung = slope;
    return 1;
}

// Kinds without a curve return 0, which leaves sigma0 as the whole stress of the piece. The
// parabola is not capped and falls again beyond its peak: u = 1.5 gives 0.75.
double Calc_Law_Curve_Value(int c, double u, double n)
{
    switch (c) {
    case Curve_None:
    case Curve_Constant:
        return 0.0;
    case Curve_Linear:
        return u;
    case Curve_Parabola:
        return u * (2.0 - u);
    default:
        break;
    }
    // The capped curves reach 1 at u = 1, so the cap joins without a step. It also keeps the root
    // and the power below from a negative argument.
    if (u >= 1.0) {
        return 1.0;
    }
    switch (c) {
    case Curve_Rational:
        return (n * u - u * u) / (1.0 + (n - 2.0) * u);
    case Curve_Cubic:
        return 3.0 * u / (u * u * u + 2.0);
    case Curve_Circle:
        return 1.0 - std::sqrt(1.0 - u * u);
    default:
        return 1.0 - std::pow(1.0 - u, n);
    }
}

// Has to stay the derivative of Calc_Law_Curve_Value kind by kind, because solvers build their
// Jacobian from the tangent.
double Calc_Law_Curve_Slope(int c, double u, double n)
{
    switch (c) {
    case Curve_None:
    case Curve_Constant:
        return 0.0;
    case Curve_Linear:
        return 1.0;
    case Curve_Parabola:
        return 2.0 * (1.0 - u);
    default:
        break;
    }
    // Matches the constant value of the capped curves, and keeps the circle from dividing by zero
    // at u = 1.
    if (u >= 1.0) {
        return 0.0;
    }
    switch (c) {
    case Curve_Rational: {
        const double d = 1.0 + (n - 2.0) * u;
        return (n - u * (2.0 + (n - 2.0) * u)) / (d * d);
    }
    case Curve_Cubic: {
        const double d = u * u * u + 2.0;
        return 6.0 * (1.0 - u * u * u) / (d * d);
    }
    case Curve_Circle:
        return u / std::sqrt(1.0 - u * u);
    default:
        return n * std::pow(1.0 - u, n - 1.0);
    }
}

int Calc_Segment_Stress(const STRESS_STRAIN_SEGMENT* segment, double s, double eps, double* stress, double* tangent)
{
    if (segment == nullptr) {
        return 0;
    }
    double sigma = 0.0;
    double modulus = 0.0;
    // A piece of a lower kind carries nothing: stress and tangent are written as 0 and the call
    // still succeeds.
    if (segment->kind >= Curve_Constant) {
        const ZONE zone = Zone_of(eps);
        // A parabola with scale 0.5, from 0 and sigma1 = 20000 at eps = 1 has u = 0.5, so the
        // stress is 0.75 · 20000 = 15000 and the tangent 0.5 · 20000 · 1 = 10000.
        const double u = segment->scale * (zone.strain * eps - segment->from);
        sigma = s * zone.stress *
                (segment->sigma1 * Calc_Law_Curve_Value(segment->kind, u, segment->exponent) + segment->sigma0);
        // The tangent factor stands alone here. It gives the true derivative when it equals strain
        // factor times stress factor, for example 0.4 for 0.5 and 0.8.
        modulus = s * zone.tangent * segment->scale * segment->sigma1 *
                  Calc_Law_Curve_Slope(segment->kind, u, segment->exponent);
    }
    if (stress != nullptr) {
        *stress = sigma;
    }
    if (tangent != nullptr) {
        *tangent = modulus;
    }
    return 1;
}

const STRESS_STRAIN_SEGMENT* Find_Law_Segment(const COMPILED_LAW& law, double eps)
{
    const double zone_eps = Zone_of(eps).strain * eps;
    const int count = law.segment_count < Max_Law_Segments ? law.segment_count : Max_Law_Segments;
    for (int i = 0; i < count; ++i) {
        // Relies on ascending bounds. A strain on a bound belongs to the piece below it: with
        // bounds -2, 0 and 3, zero takes the second piece and 3.5 finds none.
        if (law.segments[i].to >= zone_eps) {
            return &law.segments[i];
        }
    }
    return nullptr;
}

int Calc_Compiled_Law_Stress(const COMPILED_LAW* law, double s, double eps, double* stress, double* tangent)
{
    if (law == nullptr) {
        return 0;
    }
    const STRESS_STRAIN_SEGMENT* segment = Find_Law_Segment(*law, eps);
    // A strain beyond the last piece also returns 1, so the caller has to preset stress and
    // tangent.
    return segment != nullptr ? Calc_Segment_Stress(segment, s, eps, stress, tangent) : 1;
}

int Calc_Stress_Strain_Line_Stress(const XMASQUE_STRESS_STRAIN_LINE* line, double eps, double* stress)
{
    if (line == nullptr) {
        return 0;
    }
    // Compiling writes the pieces into the line it is given, so the caller's const line is copied
    // first.
    XMASQUE_STRESS_STRAIN_LINE copy = *line;
    double sigma = 0.0;
    const int built = Build_Stress_Strain_Segments(&copy, nullptr);
    if (built != 0) {
        const ZONE zone = Zone_of(eps);
        const STRESS_STRAIN_SEGMENT* segment = Find_Law_Segment(copy.compiled, eps);
        // Unlike Calc_Compiled_Law_Stress, a strain without a piece yields a stress of 0 here.
        if (segment != nullptr && segment->kind >= Curve_Constant) {
            const double u = segment->scale * (zone.strain * eps - segment->from);
            sigma = zone.stress *
                    (segment->sigma1 * Calc_Law_Curve_Value(segment->kind, u, segment->exponent) + segment->sigma0);
        }
    }
    if (stress != nullptr) {
        *stress = sigma;
    }
    return built;
}

void Get_Strain_Zone_Factors(STRAIN_ZONE_FACTORS* out)
{
    if (out != nullptr) {
        *out = Strain_Zone_Factors;
    }
}

// Replaces the whole set at once. A caller that needs other factors for a while should fetch the
// current ones first and set them again afterwards.
void Set_Strain_Zone_Factors(const STRAIN_ZONE_FACTORS* factors)
{
    if (factors != nullptr) {
        Strain_Zone_Factors = *factors;
    }
}

double Get_Strain_Zone_Factor(double eps, double* stress_factor, double* tangent_factor)
{
    const ZONE zone = Zone_of(eps);
    if (stress_factor != nullptr) {
        *stress_factor = zone.stress;
    }
    if (tangent_factor != nullptr) {
        *tangent_factor = zone.tangent;
    }
    return zone.strain;
}
