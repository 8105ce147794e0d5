/*
 * Works out weld strengths in N/mm² and line resistances in N/m, and writes their derivations as
 * German report lines. The calculations pick the weaker plate at its own thickness, let a
 * differing filler metal change the strength of high-strength steel where the method considers it,
 * and divide by a partial factor last. The joint functions read plates, filler metal and factors
 * from a WELDED_LAP_JOINT, leave it unchanged, and return terms for the Write functions. The Calc
 * functions take two plates and a factor directly and need no joint.
 */
#include "connections/welds/weld_strengths.h"

#include "connections/bolts/resistance_conventions.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/steel_grades.h"

#include <cmath>

namespace {

constexpr double Strength_Difference = 0.01; ///< N/mm²: a filler metal equal to the plate changes nothing
const double Sqrt_3 = std::sqrt(3.0);
constexpr double Millimetres_per_Metre = 1000.0;

/// f_u of a joined part at its own thickness (EN 1993-1-1 Table 3.1: S355 490 N/mm² up to 40 mm, 470 N/mm² up to
/// 80 mm). EN 1993-1-8 4.5.3.2(6) takes the weaker part's strength; a part thicker than 40 mm is no stronger for
/// being welded. A part without a thickness, or a material without range values, keeps the strength it was checked at.
double F_u_at_Thickness(const STEEL_PLATE& plate)
{
    // Both start at zero so that a lookup that finds no range leaves f_u at 0 and the fallback
    // below applies.
    double f_y = 0.0, f_u = 0.0;
    Get_Range_Strengths(plate.Material, plate.T, &f_y, &f_u);
    return plate.T > 0.0 && f_u > 0.0 ? f_u : plate.Material.Fu;
}

/// f_y of a joined part at its own thickness, as F_u_at_Thickness.
double F_y_at_Thickness(const STEEL_PLATE& plate)
{
    double f_y = 0.0, f_u = 0.0;
    Get_Range_Strengths(plate.Material, plate.T, &f_y, &f_u);
    return plate.T > 0.0 && f_y > 0.0 ? f_y : plate.Material.Fy;
}

/// β_w of the filler metal: from the table, or by the strength of a user filler metal.
double Filler_Beta_w(const WELD& weld)
{
    const FILLER_METAL* metal = Get_Filler_Metal(weld.Filler_Metal);
    // The table value holds only while the user has not entered a strength; an unknown filler
    // metal also falls through to the value derived from Filler_Strength.
    if (weld.Filler_Strength_Given == 0 && metal != nullptr) {
        return metal->Beta_w;
    }
    return Get_Filler_Metal_Beta_w(weld.Filler_Strength);
}

/// The plate-pair basis: the plate of the lower strength at its thickness, plate 1 when both are equal.
struct PAIR_BASIS
{
    double F_u = 0.0, Beta_w = 0.0;
    bool High_Strength = false;
};
PAIR_BASIS Pair_Basis(const STEEL_PLATE& plate_1, const STEEL_PLATE& plate_2)
{
    const double f_u1 = F_u_at_Thickness(plate_1), f_u2 = F_u_at_Thickness(plate_2);
    // The strict comparison keeps plate 1 on a tie. With 490 and 470 N/mm² plate 2 governs, and
    // its material then supplies Beta_w and the high-strength flag as well.
    const bool second = f_u1 > f_u2;
    const STEEL_PLATE& plate = second ? plate_2 : plate_1;
    PAIR_BASIS basis;
    basis.F_u = second ? f_u2 : f_u1;
    basis.Beta_w = plate.Material.Beta_w;
    basis.High_Strength = Is_High_Strength_Steel(Grade_Yield_Strength(plate.Material)) != 0;
    return basis;
}
// Mixes the filler metal into the basis in place, so it may run only once per basis: 700 with a
// filler of 600 gives 175 + 450 = 625 N/mm², and a second call would mix the 625 again.
void Modify_Pair_Basis(PAIR_BASIS& basis, double f_u_FM)
{
    // A filler strength of zero counts as not given and leaves the plate values standing. Unlike
    // Mixes_Filler_Metal, this test knows neither an edition nor a switch for the filler metal.
    if (basis.High_Strength && f_u_FM > Strength_Difference && std::fabs(basis.F_u - f_u_FM) > Strength_Difference) {
        basis.F_u = 0.25 * basis.F_u + 0.75 * f_u_FM;
        // Looked up by the filler metal's own strength, not by the mixed F_u set just before.
        basis.Beta_w = Get_Filler_Metal_Beta_w(f_u_FM);
    }
}

// Turns a missing partial factor, which arrives here as a zero denominator, into a strength of 0
// instead of infinity.
double Divide_or_Zero(double x, double y)
{
    return y > 0.0 ? x / y : 0.0;
}

/// A high-strength plate welded with a filler metal of another strength is not joined with matching consumables;
/// from the edition of EN 1993-1-12 on that the joint is checked to.
bool Mixes_Filler_Metal(const WELDED_LAP_JOINT& joint, const STEEL_PLATE& plate, double f_u)
{
    const WELD& weld = joint.Weld;
    // f_u is the strength the caller found for this plate at its thickness, while the
    // high-strength test goes by the grade alone. The difference counts in both directions, for a
    // weaker filler metal as well as a stronger one.
    return joint.Edition == 1 && Is_High_Strength_Yield(Grade_Yield_Strength(plate.Material)) &&
           weld.Use_Filler_Metal != 0 && std::fabs(f_u - weld.Filler_Strength) > Strength_Difference;
}

/// "Tragfähigkeit der Schweißnaht: F_w,Rd = f_vw,d · a = ..." with f_vw,d (detail 1) or a.
void Write_Simplified_Weld_Resistance(const WELDED_LAP_JOINT& j, std::FILE* list, int detail)
{
    // Prints what the joint already holds in F_w_Rd, f_vw_d and Weld.Throat and calculates
    // nothing, so those results must be stored in the joint beforehand.
    Write_OLI_Text(list, "%sTragfähigkeit der Schweißnaht", OLI_Line_Prefix);
    Write_OLI_Text(list, ":  F╬\\w,Rd╬r = f╬\\vw,d╬r%sa", OLI_Times_Sign);
    Write_OLI_Text(list, " = %.2lf kN/m", j.F_w_Rd * Kilo);
    // The one-line form has no derivation above it and therefore names f_vw,d; in the longer form
    // that value has just been derived, so the throat is shown instead.
    if (detail == DETAIL_LINE) {
        Write_OLI_Text(list, ",  f╬\\vw,d╬r = %.1lf N/mm²", j.f_vw_d);
    } else {
        Write_OLI_Text(list, ",  a = %.1lf mm", j.Weld.Throat);
    }
    Write_OLI_Text(list, "\n");
}

} // namespace

double Get_Weld_Gamma_M2(const WELDED_LAP_JOINT& joint)
{
    return joint.Partial_Factors != nullptr ? joint.Partial_Factors->Gamma_M2 : 0.0;
}

double Get_Weld_Gamma_M0(const WELDED_LAP_JOINT& joint)
{
    return joint.Partial_Factors != nullptr ? joint.Partial_Factors->Gamma_M0 : 0.0;
}

WELD_STRENGTH_BASIS Get_Weld_Strength_Basis(const WELDED_LAP_JOINT& joint)
{
    // Strict again, so equal plates give plate 1, the same choice as in Pair_Basis.
    const bool second = F_u_at_Thickness(joint.Plate_2) < F_u_at_Thickness(joint.Plate_1);
    const STEEL_PLATE& plate = second ? joint.Plate_2 : joint.Plate_1;
    WELD_STRENGTH_BASIS basis;
    basis.Plate_Index = second ? 2 : 1;
    basis.Plate_F_u = F_u_at_Thickness(plate);
    // Plate_F_u keeps the plate's own strength, because F_u may be overwritten below and the
    // report prints both.
    basis.F_u = basis.Plate_F_u;
    basis.Beta_w = plate.Material.Beta_w;
    const WELD& weld = joint.Weld;
    if (Mixes_Filler_Metal(joint, plate, basis.F_u)) {
        // EN 1993-1-12 4(2): the weld strength of high-strength plates depends on the filler metal.
        basis.F_u = 0.25 * basis.F_u + 0.75 * weld.Filler_Strength;
        basis.Beta_w = Filler_Beta_w(weld);
        basis.Modified = true;
    }
    return basis;
}

BUTT_WELD_STRENGTH_TERMS Butt_Weld_Strength_Terms(const WELDED_LAP_JOINT& joint, double a)
{
    // The weaker plate is sought separately for f_u and f_y, since the two minima can fall on
    // different plates. Plate_Index later names the one whose strength was actually used.
    const bool second_u = F_u_at_Thickness(joint.Plate_1) > F_u_at_Thickness(joint.Plate_2);
    const STEEL_PLATE& plate_u = second_u ? joint.Plate_2 : joint.Plate_1;
    const double f_u = F_u_at_Thickness(plate_u);
    const bool second_y = F_y_at_Thickness(joint.Plate_1) > F_y_at_Thickness(joint.Plate_2);
    BUTT_WELD_STRENGTH_TERMS t;
    t.Modified = Mixes_Filler_Metal(joint, plate_u, f_u);
    t.F_y = F_y_at_Thickness(second_y ? joint.Plate_2 : joint.Plate_1);
    if (t.Modified) {
        // With f_u = 700 and a filler metal of 600 N/mm² this is 0.85 · 630 + 0.15 · 600 = 625.5
        // N/mm². It is divided by γ_M2 as a tensile strength, whereas the yield strength below
        // goes with γ_M0.
        t.F_u_mod = 0.85 * (0.9 * f_u) + 0.15 * joint.Weld.Filler_Strength;
        t.Strength = Divide_by_Gamma(t.F_u_mod, Get_Weld_Gamma_M2(joint));
        t.Plate_Index = second_u ? 2 : 1;
    } else {
        t.Strength = Divide_by_Gamma(t.F_y, Get_Weld_Gamma_M0(joint));
        t.Plate_Index = second_y ? 2 : 1;
    }
    // N/mm² times mm is N/mm, and the factor 1000 makes it N/m: a strength of 235 with a = 10 mm
    // gives 2,350,000 N/m, printed as 2350.00 kN/m.
    t.F_w_Rd = t.Strength * Millimetres_per_Metre * a;
    return t;
}

void Write_Butt_Weld_Strength(const BUTT_WELD_STRENGTH_TERMS& t, std::FILE* list, int detail)
{
    if (list == nullptr || detail < DETAIL_LINE) {
        return;
    }
    Write_OLI_Text(list, "%sTragfähigkeit der Schweißnaht", OLI_Line_Prefix);
    if (t.Modified) {
        Write_OLI_Text(list, ":  F╬\\w,Rd╬r = f╬\\u,mod╬r%st/└╬\\M2╬r", OLI_Times_Sign);
    } else {
        Write_OLI_Text(list, ":  F╬\\w,Rd╬r = f╬\\y╬r%st/└╬\\M0╬r", OLI_Times_Sign);
    }
    Write_OLI_Text(list, " = %.2lf kN/m", t.F_w_Rd * Kilo);
    if (detail != DETAIL_LINE) {
        if (t.Modified) {
            Write_OLI_Text(list, "\n%s  f╬\\u,mod╬r = 0.85%s(0.9%sf╬\\u╬r)+0.15%sf╬\\u,FM╬r = %.1lf N/mm²",
                           OLI_Line_Prefix, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, t.F_u_mod);
        } else {
            Write_OLI_Text(list, ",  f╬\\y╬r = %.1lf N/mm²", t.F_y);
        }
        // Closes either branch, so the plate number follows f_u,mod or f_y, whichever was written.
        Write_OLI_Text(list, " (Blech %d)", t.Plate_Index);
    }
    Write_OLI_Text(list, "\n");
}

double Simplified_Weld_Shear_Strength(const WELD_STRENGTH_BASIS& basis, double gamma_M2)
{
    // For f_u = 490, β_w = 0.9 and γ_M2 = 1.25 this is 282.9 / 1.125 = 251.5 N/mm².
    return Divide_or_Zero(basis.F_u / Sqrt_3, basis.Beta_w * gamma_M2);
}

void Write_Simplified_Weld_Strength(const WELD_STRENGTH_BASIS& basis, double f_vw_d, double f_u_FM, std::FILE* list)
{
    if (list == nullptr) {
        return;
    }
    Write_OLI_Text(list, "%sScherfestigkeit", OLI_Line_Prefix);
    Write_OLI_Text(list, ":  f╬\\vw,d╬r = (f╬\\u%s╬r/3╬/1/2╬r) / (╗╬\\w╬r%s└╬\\M2╬r) = %.1lf N/mm²",
                   basis.Modified ? ",mod" : "", OLI_Times_Sign, f_vw_d);
    Write_OLI_Text(list, ",  ╗╬\\w╬r = %.2lf", basis.Beta_w);
    if (basis.Modified) {
        Write_OLI_Text(list, "\n%s  f╬\\u,mod╬r = 0.25%sf╬\\u╬r+0.75%sf╬\\u,FM╬r = %.1lf N/mm²", OLI_Line_Prefix,
                       OLI_Times_Sign, OLI_Times_Sign, basis.F_u);
        Write_OLI_Text(list, ",  f╬\\u,FM╬r = %.1lf N/mm²", f_u_FM);
    }
    Write_OLI_Text(list, ",  f╬\\u╬r = %.1lf N/mm²", basis.Plate_F_u);
    // In the modified case the filler metal shares in the strength, so no single plate is named.
    if (!basis.Modified) {
        Write_OLI_Text(list, " (Blech %d)", basis.Plate_Index);
    }
    Write_OLI_Text(list, "\n");
}

SIMPLIFIED_WELD_RESISTANCE Simplified_Weld_Resistance(const WELDED_LAP_JOINT& j)
{
    SIMPLIFIED_WELD_RESISTANCE t;
    t.Basis = Get_Weld_Strength_Basis(j);
    t.f_vw_d = Simplified_Weld_Shear_Strength(t.Basis, Get_Weld_Gamma_M2(j));
    // Continuing with 251.5 N/mm² and a throat of 5 mm, the resistance is about 1,257,000 N/m.
    // Without partial factors f_vw_d is 0 and so is the resistance.
    t.F_w_Rd = Millimetres_per_Metre * t.f_vw_d * j.Weld.Throat;
    return t;
}

void Write_Simplified_Weld_Resistance_Terms(const WELDED_LAP_JOINT& j, const SIMPLIFIED_WELD_RESISTANCE& t,
                                            std::FILE* list, int detail)
{
    // A null list is how the derivation is suppressed at low detail;
    // Write_Simplified_Weld_Strength returns at once on it.
    Write_Simplified_Weld_Strength(t.Basis, t.f_vw_d, j.Weld.Filler_Strength, detail >= DETAIL_INPUTS ? list : nullptr);
    if (list != nullptr && detail >= DETAIL_LINE) {
        Write_Simplified_Weld_Resistance(j, list, detail);
    }
}

double Calc_Fillet_Weld_Strength_Cond1(const STEEL_PLATE& plate_1, const STEEL_PLATE& plate_2, double f_u_FM,
                                       double gamma_M2)
{
    constexpr double min_gamma = 0.01;
    // A tiny positive factor would pass Divide_or_Zero and give an enormous strength, so anything
    // below 0.01 counts as no factor.
    if (gamma_M2 < min_gamma) {
        return 0.0;
    }
    PAIR_BASIS basis = Pair_Basis(plate_1, plate_2);
    Modify_Pair_Basis(basis, f_u_FM);
    return Divide_or_Zero(basis.F_u, basis.Beta_w * gamma_M2);
}

double Calc_Fillet_Weld_Shear_Strength(const STEEL_PLATE& plate_1, const STEEL_PLATE& plate_2, double f_u_FM,
                                       double gamma_M2)
{
    // Same basis and filler mixing as condition 1, so with equal arguments and γ_M2 of at least
    // 0.01 the result is the condition 1 strength divided by √3.
    PAIR_BASIS basis = Pair_Basis(plate_1, plate_2);
    Modify_Pair_Basis(basis, f_u_FM);
    return Divide_or_Zero(basis.F_u / Sqrt_3, basis.Beta_w * gamma_M2);
}

double Calc_Butt_Weld_Strength(const STEEL_PLATE& plate_1, const STEEL_PLATE& plate_2, double gamma_M0)
{
    // EN 1993-1-8, 4.7.1(1): the weaker part joined, each at its own thickness.
    const double f_y = std::fmin(F_y_at_Thickness(plate_1), F_y_at_Thickness(plate_2));
    // The filler metal plays no part here, unlike in Butt_Weld_Strength_Terms: plates with 355 and
    // 335 N/mm² give 335 / γ_M0.
    return Divide_by_Gamma(f_y, gamma_M0);
}
