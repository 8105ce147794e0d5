/*
 * Turns the slenderness c/t of one plate element into a class from 1 to 4 and a utilisation.
 * Calc_Plate_Classification passes one PLATE_CLASSIFICATION through its steps: c/t is divided by ε
 * to give r, α gives ψ, both select three limits β, and r is judged against them. Each step reads
 * what earlier ones stored, so the order matters. The plastic variant runs this twice and merges
 * the limits; the Classify functions add null handling and the report text. Some steel limits also
 * depend on EC3_NAD_Version, which is not an argument.
 */
#include "sections/checks/plate_classification.h"

#include "base/rounding.h"

#include <algorithm>
#include <cmath>

#include "report/text/point_group_forces.h"
#include "report/text/text_records.h"

namespace {

constexpr double Ratio_Threshold = 0.001;
constexpr double Alpha_Threshold = 0.01;
constexpr double Alpha_Whole_Compressed = 0.99;
constexpr double Alpha_Bending_Low = 0.49;
constexpr double Alpha_Bending_Half = 0.5;
// ψ = −3 belongs to α = 0.25. A smaller compressed fraction keeps the ψ-dependent limits of that
// value, so they stay finite as α approaches 0.
constexpr double Psi_Lowest = -3.0;
constexpr double Psi_Outstand_Tension_Lowest = -1.0; // EN 1993-1-5, Table 4.2, free edge in tension
constexpr double Equality_Tolerance = 1e-9;          // relative, far below any printed digit
constexpr double Aluminium_Epsilon_Base = 250.0;     // N/mm², EN 1999-1-1, 6.1.4.4

/// EN 1999-1-1, Table 6.2: β1, β2, β3 by buckling class (A, B) and welding (welded, unwelded).
constexpr double Aluminium_Outstand_Limits[2][2][3] = {{{2.5, 4, 5}, {3, 4.5, 6}}, {{3, 3.5, 4}, {3.5, 4.5, 5}}};
constexpr double Aluminium_Internal_Limits[2][2][3] = {{{9, 13, 18}, {11, 16, 22}}, {{10, 13.5, 15}, {13, 16.5, 18}}};

// Format_Load_Word compares the combined word with its own literal, and Write_Element_Line drops
// words of up to five characters, so a change here must be carried over to
// plate_classification_text.cpp.
const char* const Load_Compression = "Druck";
const char* const Load_Bending = "Biegung";
const char* const Load_Combined = "Druck+Biegung";

bool Edition_1()
{
    return EC3_NAD_Version == 1;
}

/// Whether α takes the limits of pure bending. Below α = 0.5 they lie under those of Table 5.2 (EN 1993-1-1) for the
/// α given (36ε/α ≥ 72ε, and ψ < −1 gives a class-3 limit above 124ε): safe. Above 0.5 they would lie over them
/// (α = 0.505: 396ε/(13α − 1) = 71.16ε, not 72ε; ψ = −0.98: 42ε/(0.67 + 0.33ψ) = 121.2ε, not 124ε), so only an α
/// that differs from 0.5 by rounding noise counts as bending there.
bool Pure_Bending(double alpha)
{
    return alpha > Alpha_Bending_Low && alpha <= Alpha_Bending_Half * (1.0 + Equality_Tolerance);
}

void Set_Limits(PLATE_CLASSIFICATION& c, double b1, double b2, double b3)
{
    c.Beta[0] = b1;
    c.Beta[1] = b2;
    c.Beta[2] = b3;
}

/// β3 of an internal steel element under compression and bending, by ψ (EN 1993-1-1, Table 5.2). For ψ > −1 the
/// table's 42/(0.67 + 0.33ψ), not the unrounded 126/(2 + ψ), which lies up to 2 % above it, on the unsafe side.
double Internal_Beta3_by_Psi(double psi)
{
    // The branches meet at ψ = −1: 38/0.314 = 121 = 60.5 · 2 in edition 1, otherwise 42/0.34 =
    // 123.5 against 62 · 2 = 124. The root in the second form needs ψ negative, which this test
    // guarantees.
    if (psi > -1.0)
        return Edition_1() ? 38.0 / (0.608 + 0.343 * psi + 0.049 * psi * psi) : 42.0 / (0.67 + 0.33 * psi);
    return Edition_1() ? 60.5 * (1.0 - psi) : 62.0 * (1.0 - psi) * std::sqrt(-psi);
}

void Set_Steel_Outstand_Limits(PLATE_CLASSIFICATION& c)
{
    const double a = c.Alpha;
    if (a > Alpha_Whole_Compressed) {
        Set_Limits(c, 9, 10, 14);
        c.Load_Word = Load_Compression;
        return;
    }
    const double psi = c.Psi;
    if (c.Free_Edge_in_Tension) {
        // EN 1993-1-5, Table 4.2 gives 1.7 − 5ψ + 17.1ψ² for 0 ≥ ψ ≥ −1 only; beyond it grows without a rule of the
        // standard (ψ = −1.5: 47.7 against 23.8), so a steeper gradient takes the k_σ of ψ = −1.
        const double psi_table = std::max(psi, Psi_Outstand_Tension_Lowest);
        c.k_sigma = std::max(0.43, 1.7 - 5.0 * psi_table + 17.1 * psi_table * psi_table);
        // α^1.5. For α = 0.5 with the free edge in tension, root = 0.354 and ψ = −1, so k_σ = 23.8
        // and the limits are 25.5, 28.3 and 102.4.
        const double root = a * std::sqrt(a);
        Set_Limits(c, 9.0 / root, 10.0 / root, 21.0 * std::sqrt(c.k_sigma));
    } else {
        c.k_sigma = std::max(0.43, 0.57 - 0.21 * psi + 0.07 * psi * psi);
        Set_Limits(c, 9.0 / a, 10.0 / a, 21.0 * std::sqrt(c.k_sigma));
    }
    c.Load_Word = Load_Combined;
    c.Load_Word_Has_k_sigma = true;
}

void Set_Steel_Internal_Limits(PLATE_CLASSIFICATION& c)
{
    const double a = c.Alpha;
    const bool e1 = Edition_1();
    if (a > Alpha_Whole_Compressed) {
        Set_Limits(c, e1 ? 28 : 33, e1 ? 34 : 38, e1 ? 38 : 42);
        c.Load_Word = Load_Compression;
        return;
    }
    if (Pure_Bending(a)) {
        Set_Limits(c, 72, 83, e1 ? 121 : 124);
        c.Load_Word = Load_Bending;
        return;
    }
    const double b3 = Internal_Beta3_by_Psi(c.Psi);
    // The formulas on both sides join at α = 0.5: 396/(13 · 0.5 − 1) = 72 = 36/0.5. For α = 0.6, ψ
    // = −0.667 and the limits outside edition 1 are 58.2, 67.1 and 93.3.
    if (a > 0.5) {
        if (e1) {
            Set_Limits(c, 126.0 / (5.5 * a - 1.0), 188.0 / (6.53 * a - 1.0), b3);
        } else {
            Set_Limits(c, 396.0 / (13.0 * a - 1.0), 456.0 / (13.0 * a - 1.0), b3);
        }
    } else
        Set_Limits(c, 36.0 / a, 41.5 / a, b3);
    c.Load_Word = Load_Combined;
}

void Set_Circular_Hollow_Limits(PLATE_CLASSIFICATION& c)
{
    // Only edition 1 lets the class-3 limit depend on the stress gradient. Its last formula gives
    // 90 at ψ = 1 and 140 at ψ = −1, matching the fixed cases; as ψ is cut off at −3, the divisor
    // never falls below 8. Load_Word stays null for this kind.
    if (!Edition_1() || c.Alpha > Alpha_Whole_Compressed) {
        Set_Limits(c, 50, 70, 90);
    } else if (Pure_Bending(c.Alpha)) {
        Set_Limits(c, 50, 70, 140);
    } else {
        Set_Limits(c, 50, 70, 2520.0 / (5.0 * c.Psi + 23.0));
    }
}

void Set_Aluminium_Limits(PLATE_CLASSIFICATION& c, const STEEL_MATERIAL& material, int unwelded)
{
    const int buckling_class = material.Buckling_Class_B != 0 ? 1 : 0;
    const int welding = unwelded != 0 ? 1 : 0;
    // The unwelded switch is the second index as it stands: an unwelded outstand of buckling class
    // B gets 3.5, 4.5 and 5.
    const double* limits = c.Kind == Plate_Outstand ? Aluminium_Outstand_Limits[buckling_class][welding]
                                                    : Aluminium_Internal_Limits[buckling_class][welding];
    Set_Limits(c, limits[0], limits[1], limits[2]);
    if (c.Alpha > Alpha_Whole_Compressed) {
        c.Load_Word = Load_Compression;
        c.Eta = 1.0;
        c.Beta[0] = c.Beta[1]; // no class 2 in uniform compression
        return;
    }
    if (c.Kind != Plate_Outstand && Pure_Bending(c.Alpha)) {
        c.Eta = 0.4;
        c.Load_Word = Load_Bending;
    } else {
        // An outstand with its free edge in compression keeps η = 1. Otherwise both expressions
        // give 0.4 at ψ = −1, so the bound of −1.001 only keeps rounding noise from switching
        // formulas.
        if (c.Kind != Plate_Outstand || c.Free_Edge_in_Tension)
            c.Eta = c.Psi > -1.001 ? 0.7 + 0.3 * c.Psi : 0.8 / (1.0 - c.Psi);
        c.Load_Word = Load_Combined;
        c.Load_Word_Has_Eta = true;
    }
    // η scales r, not the limits, so the utilisation contains it too, and r · ε gives η · c/t,
    // which the report text has to show as such.
    c.r *= c.Eta;
}

void Set_Limits_by_Kind(PLATE_CLASSIFICATION& c, const STEEL_MATERIAL& material, int unwelded)
{
    switch (c.Kind) {
    case Plate_Circular_Hollow:
        Set_Circular_Hollow_Limits(c);
        return;
    case Plate_Angle_Leg:
        // Limits of 0 rule out classes 1 and 2, because r is at least 0.001 here. Class_of then
        // gives 3 up to the class-3 limit, which Apply_Stress_Rule may still raise, and 4 above
        // it.
        Set_Limits(c, 0, 0, 15);
        return;
    case Plate_Angle:
        Set_Limits(c, 0, 0, 11.5);
        return;
    default:
        break;
    }
    if (c.Aluminium) {
        Set_Aluminium_Limits(c, material, unwelded);
    } else if (c.Kind == Plate_Outstand) {
        Set_Steel_Outstand_Limits(c);
    } else {
        Set_Steel_Internal_Limits(c);
    }
}

/// EN 1993-1-1, 5.5.2(9): an element stressed below the yield strength may take a higher class-3 limit.
void Apply_Stress_Rule(PLATE_CLASSIFICATION& c, double f_y, double sigma_com, double gamma_M0)
{
    // Also leaves when γ_M0 is 0 or σ_com is tensile, which keeps the division below from a zero
    // or negative divisor.
    if (c.Aluminium || sigma_com * gamma_M0 <= 0.0)
        return;
    double f = f_y / (sigma_com * gamma_M0);
    // Plate limits go with ε, hence with the root of the stress ratio; d/t goes with ε², hence
    // with the ratio itself. With f_y = 235, σ_com = 100 and γ_M0 = 1, f is 1.53 for a plate and
    // 2.35 for a tube.
    if (c.Kind != Plate_Circular_Hollow)
        f = std::sqrt(f);
    // The rule may only raise the limit; a stress at or above f_y/γ_M0 leaves β3 as it is.
    if (f <= 1.0)
        return;
    c.Stress_Rule_Applied = true;
    c.Sigma_com = sigma_com;
    c.Stress_Factor = f;
    c.Beta3_Before = c.Beta[2];
    c.Beta[2] *= f;
}

/// r above the limit β; a ratio equal to a limit stays in the lower class, also when ε carries rounding noise.
bool Above(double r, double beta)
{
    return r > beta * (1.0 + Equality_Tolerance);
}

int Class_of(const PLATE_CLASSIFICATION& c)
{
    if (Above(c.r, c.Beta[2]))
        return 4;
    if (Above(c.r, c.Beta[1]))
        return 3;
    if (Above(c.r, c.Beta[0]))
        return 2;
    return 1;
}

double Utilisation_of(const PLATE_CLASSIFICATION& c, int utilisation_class)
{
    if (utilisation_class <= 0)
        return 0.0;
    // Utilisation classes above 3 are measured against the class-3 limit, as class 4 has none. The
    // 0 limits of the angle kinds for classes 1 and 2 give no utilisation instead of a division by
    // zero.
    const double beta = c.Beta[std::min(utilisation_class, 3) - 1];
    if (beta <= Ratio_Threshold)
        return 0.0;
    const double u = c.r / beta;
    return Judged_Utilisation(u);
}

} // namespace

PLATE_CLASSIFICATION Calc_Plate_Classification(const STEEL_MATERIAL& material, int kind, int unwelded, double c_t,
                                               double alpha, double sigma_com, double gamma_M0, int utilisation_class)
{
    PLATE_CLASSIFICATION c;
    c.Kind = kind >= Plate_Internal && kind <= Plate_Angle ? kind : Plate_Internal;
    c.Aluminium = material.Kind == MATERIAL_ALUMINIUM;
    const double f_y = material.Fy;
    if (c.Aluminium) {
        // Without a yield strength ε becomes 0, which makes r 0 and leaves the element
        // unclassified.
        c.Epsilon = f_y < Ratio_Threshold ? 0.0 : std::sqrt(Aluminium_Epsilon_Base / f_y);
    } else {
        c.Epsilon = Calc_Epsilon(f_y, material.E, nullptr);
    }
    c.r = c.Epsilon > 0.0 ? c_t / c.Epsilon : 0.0;
    if (c.r < Ratio_Threshold)
        return c;
    // The sign only carries the position of the free edge, so it has to be removed before α is
    // tested against its threshold. An internal element keeps its negative α and leaves there with
    // class 0.
    if (c.Kind != Plate_Internal && alpha < 0.0) {
        alpha = -alpha;
        c.Free_Edge_in_Tension = true;
    }
    if (alpha < Alpha_Threshold)
        return c;
    if (alpha >= Alpha_Uniform_Compression) {
        c.Alpha = 1.0;
        c.Psi = 1.0;
    } else {
        c.Alpha = alpha;
        // α = 0.5 gives ψ = −1, α = 2 gives ψ = 0.5.
        c.Psi = std::max(1.0 - 1.0 / alpha, Psi_Lowest);
    }
    if (c.Kind == Plate_Circular_Hollow)
        c.r /= c.Epsilon; // d/t is compared with multiples of ε²
    // The limits come first, since this step may also scale r by η; the stress rule then changes
    // β3. Class and utilisation must follow both.
    Set_Limits_by_Kind(c, material, unwelded);
    Apply_Stress_Rule(c, f_y, sigma_com, gamma_M0);
    c.Class = Class_of(c);
    c.Utilisation = Utilisation_of(c, utilisation_class);
    return c;
}

PLATE_CLASSIFICATION Calc_Plate_Classification_Plastic(const STEEL_MATERIAL& material, int kind, int unwelded,
                                                       double c_t, double alpha, double alpha_plastic, double sigma_com,
                                                       double gamma_M0, int utilisation_class)
{
    // The elastic run supplies α, ψ, the load word and β3 including the stress rule, and these
    // stay in the result. If it finds no compression, the element remains unclassified whatever
    // the plastic α is.
    PLATE_CLASSIFICATION c =
        Calc_Plate_Classification(material, kind, unwelded, c_t, alpha, sigma_com, gamma_M0, utilisation_class);
    const bool plate = c.Kind == Plate_Internal || c.Kind == Plate_Outstand;
    if (c.Class == 0 || c.Aluminium || !plate || alpha_plastic <= 0.0)
        return c;
    // The free edge of an outstand stays where the elastic distribution puts it.
    const double signed_plastic = c.Free_Edge_in_Tension ? -alpha_plastic : alpha_plastic;
    const PLATE_CLASSIFICATION p = Calc_Plate_Classification(material, kind, unwelded, c_t, signed_plastic, sigma_com,
                                                             gamma_M0, utilisation_class);
    // A plastic α below 0.01 yields no limits, so the elastic ones remain for all classes.
    if (p.Class == 0)
        return c;
    // Class and utilisation must be formed anew from the mixed limits. An internal element with
    // elastic α = 0.6 and plastic α = 0.8 gets β1 = 42.1 instead of 58.2 outside edition 1, while
    // β3 stays at its elastic value.
    c.Beta[0] = p.Beta[0];
    c.Beta[1] = p.Beta[1];
    c.Class = Class_of(c);
    c.Utilisation = Utilisation_of(c, utilisation_class);
    return c;
}

int Classify_Plate_Element_Plastic(const STEEL_MATERIAL* material, int kind, int unwelded, double c_t, double alpha,
                                   double alpha_plastic, double sigma_com, double gamma_M0, int utilisation_class,
                                   double* utilisation, std::FILE* file, int detail, const char* label)
{
    // Set before the first return, so the caller reads 0 and no stale value when there is no
    // material.
    if (utilisation != nullptr)
        *utilisation = 0.0;
    if (material == nullptr)
        return 0;
    const PLATE_CLASSIFICATION c = Calc_Plate_Classification_Plastic(
        *material, kind, unwelded, c_t, alpha, alpha_plastic, sigma_com, gamma_M0, utilisation_class);
    if (utilisation != nullptr)
        *utilisation = c.Utilisation;
    if (c.Class > 0 && file != nullptr && detail > 0)
        Write_Plate_Classification(file, c, unwelded, utilisation_class, detail, label);
    return c.Class;
}

int Classify_Plate_Element(const STEEL_MATERIAL* material, int kind, int unwelded, double c_t, double alpha,
                           double sigma_com, double gamma_M0, int utilisation_class, double* utilisation,
                           std::FILE* file, int detail, const char* label)
{
    if (utilisation != nullptr)
        *utilisation = 0.0;
    if (material == nullptr)
        return 0;
    const PLATE_CLASSIFICATION c =
        Calc_Plate_Classification(*material, kind, unwelded, c_t, alpha, sigma_com, gamma_M0, utilisation_class);
    if (utilisation != nullptr)
        *utilisation = c.Utilisation;
    if (c.Class > 0 && file != nullptr && detail > 0)
        Write_Plate_Classification(file, c, unwelded, utilisation_class, detail, label);
    return c.Class;
}

int Classify_Plate_by_Size(int kind, double b, double t, const STEEL_MATERIAL* material, double force, double gamma_M0,
                           std::FILE* file, int detail)
{
    // Keeps b/t and the stress F/(b · t) from dividing by zero.
    if (b < Ratio_Threshold || t < Ratio_Threshold)
        return 0;
    // α = 1.0 lies below 1000 and so gives ψ = 0, but above 0.99 the limits are those of uniform
    // compression and do not read ψ. A 100 × 10 plate under 50000 N has c/t = 10 and σ = 50 N/mm².
    return Classify_Plate_Element(material, kind, 1, b / t, 1.0, force / (b * t), gamma_M0, 0, nullptr, file, detail,
                                  nullptr);
}
