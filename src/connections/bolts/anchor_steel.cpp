/*
 * Computes the shear resistance of one anchor bolt against steel failure and writes the
 * calculation as report text. Data runs from the joint through a plain input record to a record of
 * terms; the writers take the finished terms and do not calculate resistances themselves. The
 * packing thickness against half the diameter selects bending with a lever arm or plain shear, and
 * that choice, stored in the terms, also selects the text. The terms of the other branch are not
 * computed.
 */
#include "connections/bolts/anchor_steel.h"

#include "connections/bolts/resistance_conventions.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <algorithm>

namespace {

// Widens the limits so that rounding does not flip a case. It serves lengths in mm, strengths in
// N/mm² and the plain strength ratio alike.
constexpr double Strength_Tolerance = 0.001;
constexpr double Concrete_Strength_Cap = 60.0; ///< N/mm², the largest f_ck the rules for fastenings admit
constexpr double Min_Mortar_Layer = 0.01;      ///< mm

void Write_Lever_Arm_Text(const ANCHOR_SHEAR_TERMS& t, std::FILE* list, int detail)
{
    if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, "%st╬\\m╬r > d/2  ê  mit Hebelarm\n", OLI_Line_Prefix);
    }
    Write_OLI_Text(list, "%sWiderstand gegen Stahlbruch%s ", OLI_Line_Prefix, Detail_Colon(detail));
    Write_OLI_Text(list, "V╬\\Rk,s╬r");
    Write_OLI_Text(list, " = (║╬\\M╬r%sM╬\\Rk,s╬r)/l╬\\a╬r", OLI_Times_Sign);
    Write_OLI_Text(list, " = %.2lf kN", t.V_Rk_s * Kilo);
    Write_OLI_Text(list, ",  ║╬\\M╬r = %.1lf,  l╬\\a╬r = %.1lf mm", t.Inputs.Fixity_Degree, t.L_a);
    // The short form ends here without a line end; the caller adds it.
    if (detail == DETAIL_LINE) {
        Write_OLI_Text(list, ",  M╬\\Rk,s╬r = %.2lf kNm", t.M_Rk_s * Kilonewton_Metre);
        return;
    }
    Write_OLI_Text(list, "\n%s  M╬\\Rk,s╬r = ", OLI_Line_Prefix);
    Write_OLI_Text(list, "M╬\\Rks╬/0╬r%s(1-N╬\\Ed╬r/N╬\\Rd,s╬r) = %.2lf kNm", OLI_Times_Sign,
                   t.M_Rk_s * Kilonewton_Metre);
    Write_OLI_Text(list, ",  M╬\\Rks╬/0╬r = 0.9%sW╬\\pl╬r%sf╬\\yk╬r = %.2lf kNm", OLI_Times_Sign, OLI_Times_Sign,
                   t.M0_Rk_s * Kilonewton_Metre);
    Write_OLI_Text(list, "\n");
    // These lines give the tension resistance that reduces the moment printed above.
    Write_OLI_Text(list, "%sWiderstand gegen Stahlbruch%s ", OLI_Line_Prefix, "");
    Write_OLI_Text(list, "N╬\\Rk,s╬r");
    Write_OLI_Text(list, " = 0.9%sf╬\\uk╬r%sA╬\\s╬r", OLI_Times_Sign, OLI_Times_Sign);
    Write_OLI_Text(list, " = %.2lf kN", t.N_Rk_s * Kilo);
    Write_OLI_Text(list, "\n%s    N╬\\Ed╬r = %.1lf kN,  N╬\\Rd,s╬r = %.2lf kN\n", OLI_Line_Prefix, t.N_Ed * Kilo,
                   t.N_Rd_s * Kilo);
}

/// Shear without lever arm (EN 1992-4 (7.35)): V_Rk,s = k7 k6 A_s f_uk.
void Write_Plain_Shear_Text(const ANCHOR_SHEAR_TERMS& t, std::FILE* list, int detail)
{
    if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, "%st╬\\m╬r ¾ d/2  ê  ohne Hebelarm\n", OLI_Line_Prefix);
    }
    Write_OLI_Text(list, "%sWiderstand gegen Stahlbruch%s ", OLI_Line_Prefix, Detail_Colon(detail));
    Write_OLI_Text(list, "V╬\\Rk,s╬r");
    Write_OLI_Text(list, " = k╬\\7╬r%sV╬\\Rk,s╬/0╬r", OLI_Times_Sign);
    Write_OLI_Text(list, " = %.2lf kN", t.V_Rk_s * Kilo);
    // The factor 0.8 of k7 is shown inside V_Rk,s^0, so k7 itself reads 1.0.
    Write_OLI_Text(list, ",  k╬\\7╬r = %.1lf", 1.0);
    if (detail == DETAIL_LINE) {
        Write_OLI_Text(list, ",  V╬\\Rk,s╬/0╬r = %.2lf kN", t.V_Rk_s * Kilo);
        return;
    }
    Write_OLI_Text(list, "\n%s  V╬\\Rk,s╬/0╬r = ", OLI_Line_Prefix);
    // Separates the two values that the terms can hold, 0.8 and 1.0, so that the factor is printed
    // only when it reduces the resistance.
    if (t.K7 < 0.999) {
        Write_OLI_Text(list, "%.1lf%s", t.K7, OLI_Times_Sign);
    }
    Write_OLI_Text(list, "k╬\\6╬r%sA╬\\s╬r%sf╬\\uk╬r = %.2lf kN", OLI_Times_Sign, OLI_Times_Sign, t.V_Rk_s * Kilo);
    Write_OLI_Text(list, ",  k╬\\6╬r = %.1lf,  f╬\\uk╬r = %.1lf N/mm²", t.K6, t.Inputs.F_uk);
}

} // namespace

double Calc_Anchor_Gamma_Ms(double f_uk, double f_yk)
{
    constexpr double high_fuk = 800.0, high_ratio = 0.8, gamma_high = 1.5, gamma_min = 1.25;
    // The tests for zero and negative strengths stand before the ratio, so nothing is divided by
    // zero and such input gets 1.5. With f_uk = 800 and f_yk = 640 the ratio 0.8 stays within the
    // tolerance and the result is max(1.25, 1.25); 500 and 300 give 1.67; 1000 and 900 give 1.5.
    if (f_uk >= high_fuk + Strength_Tolerance || f_yk <= 0.0 || f_uk <= 0.0 ||
        f_yk / f_uk >= high_ratio + Strength_Tolerance) {
        return gamma_high;
    }
    return std::max(f_uk / f_yk, gamma_min);
}

void Write_Anchor_Gamma_Ms_Text(std::FILE* list, double f_uk, double f_yk, double gamma_Ms)
{
    constexpr double high_fuk = 800.0, high_ratio = 0.8;
    // Repeats the condition of Calc_Anchor_Gamma_Ms and must change together with it, otherwise
    // the printed reason no longer fits the factor passed in.
    const bool high = f_uk >= high_fuk + Strength_Tolerance || f_yk <= 0.0 || f_uk <= 0.0 ||
                      f_yk / f_uk >= high_ratio + Strength_Tolerance;
    if (high) {
        Write_OLI_Text(list, "└╬\\Ms╬r = %.2lf  für  f╬\\uk╬r > 800 N/mm² oder f╬\\yk╬r/f╬\\uk╬r > 0.8", gamma_Ms);
    } else {
        Write_OLI_Text(list,
                       "└╬\\Ms╬r = max(f╬\\uk╬r/f╬\\yk╬r,1.25) = %.2lf  für  f╬\\uk╬r ¾ 800 N/mm² und "
                       "f╬\\yk╬r/f╬\\uk╬r ¾ 0.8",
                       gamma_Ms);
    }
}

ANCHOR_SHEAR_INPUTS Anchor_Shear_Inputs(const BOLTED_LAP_JOINT& joint)
{
    const FASTENER& f = joint.Fastener;
    ANCHOR_SHEAR_INPUTS in;
    in.D = f.D;
    in.A_s = f.A_s;
    in.F_uk = f.F_ub;
    in.F_yk = f.F_yb;
    in.T_1 = joint.Plate_1.T;
    // Without packing the layer is 0, which leads to the case without lever arm for usual
    // diameters.
    in.T_m = joint.Has_Packing != 0 ? joint.Packing_Thickness : 0.0;
    // The concrete member's characteristic strength is held in plate 2's current yield strength.
    in.Concrete = std::min(joint.Plate_2.Material.Fy, Concrete_Strength_Cap);
    in.Anchorage_Length = f.Thread_Length;
    in.Fixity_Degree = joint.Fixity_Degree;
    in.F_t_Ed = joint.F_t_Ed;
    return in;
}

ANCHOR_SHEAR_TERMS Anchor_Shear_Terms(const ANCHOR_SHEAR_INPUTS& in)
{
    ANCHOR_SHEAR_TERMS t;
    t.Inputs = in;
    // A layer of just d/2 already counts as a lever arm: for d = 20 mm, 10 mm does and 5 mm does
    // not.
    t.Lever_Arm = in.T_m >= in.D / 2.0 - Strength_Tolerance;
    if (t.Lever_Arm) {
        // The lever arm reaches 0.5 d into the concrete from C30 on, behind a mortar layer.
        constexpr double lever_concrete = 30.0; // N/mm²
        const double f_ck = in.T_m > Min_Mortar_Layer ? in.Concrete : 0.0;
        // With a 20 mm plate, a 30 mm layer and d = 20 mm this gives 10 + 30 + 10 = 50 mm from C30
        // on and 40 mm below it.
        t.L_a = 0.5 * in.T_1 + in.T_m + (f_ck >= lever_concrete - Strength_Tolerance ? 0.5 * in.D : 0.0);
        t.N_Rk_s = 0.9 * in.A_s * in.F_uk;
        t.N_Rd_s = t.N_Rk_s / Calc_Anchor_Gamma_Ms(in.F_uk, in.F_yk);
        // Compression counts as no tension, so it cannot raise the moment resistance below.
        t.N_Ed = std::max(in.F_t_Ed, 0.0);
        // The plastic section modulus of a solid round bar, taken with the full diameter: d = 20
        // mm gives 1333 mm³, and with f_yk = 240 N/mm² the moment is 0.9 · 1333 · 240 = 288000
        // Nmm.
        const double W_pl = in.D * in.D * in.D / 6.0;
        t.M0_Rk_s = 0.9 * W_pl * in.F_yk;
        // Tension uses up bending resistance linearly: half of N_Rd_s leaves half the moment.
        // Tension above N_Rd_s makes the moment negative, and V_Rk_s with it.
        t.M_Rk_s = t.N_Rd_s > 0.0 ? t.M0_Rk_s * (1.0 - t.N_Ed / t.N_Rd_s) : 0.0;
        t.V_Rk_s = t.L_a > 0.0 ? in.Fixity_Degree * t.M_Rk_s / t.L_a : 0.0;
    } else {
        constexpr double k6_fuk = 500.0, concrete_k7 = 20.0;
        // Exactly 500 N/mm² still gets 0.6.
        t.K6 = in.F_uk >= k6_fuk + Strength_Tolerance ? 0.5 : 0.6;
        // Either condition alone gives the full factor. With d = 20 mm, an anchorage length of 80
        // mm and concrete 16, 5 · 20 exceeds 80 and 16 is below 20, so 0.8 applies; A_s = 245 mm²
        // and f_uk = 400 N/mm² then give 0.8 · 0.6 · 245 · 400 = 47040 N.
        t.K7 = 5.0 * in.D <= in.Anchorage_Length || in.Concrete >= concrete_k7 - Strength_Tolerance ? 1.0 : 0.8;
        t.V_Rk_s = t.K7 * t.K6 * in.A_s * in.F_uk;
    }
    // Design values are formed only for a usable resistance; Write_Anchor_Shear_Terms makes the
    // same test before it prints them, so the two belong together.
    if (t.V_Rk_s > Zero_Resistance) {
        t.Gamma_Ms = Calc_Anchor_Gamma_Ms(in.F_uk, in.F_yk);
        t.V_Rd_s = t.V_Rk_s / t.Gamma_Ms;
    }
    return t;
}

void Write_Anchor_Shear_Terms(const ANCHOR_SHEAR_TERMS& t, std::FILE* list, int detail)
{
    if (list == nullptr) {
        return;
    }
    if (detail < DETAIL_LINE) {
        // Only the characteristic value, framed by the caller.
        Write_OLI_Text(list, "V╬\\Rk,s╬r");
        Write_OLI_Text(list, " = %.2lf kN", t.V_Rk_s * Kilo);
        return;
    }
    Write_OLI_Text(list, "\n");
    if (t.Lever_Arm) {
        Write_Lever_Arm_Text(t, list, detail);
    } else {
        Write_Plain_Shear_Text(t, list, detail);
    }
    // Ends the text after the characteristic value, without the closing line end that the full
    // text has.
    if (t.V_Rk_s <= Zero_Resistance) {
        return;
    }
    Write_OLI_Text(list, "\n");
    if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, "%sStahlversagen:  ", OLI_Line_Prefix);
        Write_OLI_Text(list, "V╬\\Rd,s╬r = V╬\\Rk,s╬r/└╬\\Ms╬r = %.2lf kN,  ", t.V_Rd_s * Kilo);
        Write_Anchor_Gamma_Ms_Text(list, t.Inputs.F_uk, t.Inputs.F_yk, t.Gamma_Ms);
        Write_OLI_Text(list, "\n");
    }
    Write_OLI_Text(list, "%sAbschertragfähigkeit einer Ankerschraube ", OLI_Line_Prefix);
    Write_OLI_Text(list, "F╬\\v,Rd╬r = V╬\\Rd,s╬r = %.2lf kN\n", t.V_Rd_s * Kilo);
}
