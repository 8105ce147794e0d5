#include "connections/bolts/anchor_steel.h"

#include "connections/bolts/resistance_conventions.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <algorithm>

namespace {

constexpr double Strength_Tolerance = 0.001;
constexpr double Concrete_Strength_Cap = 60.0; ///< N/mm², the largest f_ck the rules for fastenings admit
constexpr double Min_Mortar_Layer = 0.01;      ///< mm

/// Shear with lever arm (EN 1992-4 (7.37)): V_Rk,s = α_M M_Rk,s / l_a with the bending resistance reduced by the
/// tension force.
struct LEVER_ARM_TERMS
{
    double L_a = 0.0;
    double N_Rk_s = 0.0;
    double N_Rd_s = 0.0;
    double N_Ed = 0.0;
    double M0_Rk_s = 0.0;
    double M_Rk_s = 0.0;
    double V_Rk_s = 0.0;
};

LEVER_ARM_TERMS Lever_Arm_Terms(const BOLTED_LAP_JOINT& joint, double t_m, double f_ck)
{
    const FASTENER& f = joint.Fastener;
    LEVER_ARM_TERMS terms;
    constexpr double lever_concrete = 30.0; // N/mm²: from C30 on, the lever arm reaches 0.5 d into the concrete
    terms.L_a = 0.5 * joint.Plate_1.T + t_m + (f_ck >= lever_concrete - Strength_Tolerance ? 0.5 * f.D : 0.0);
    const double gamma_Ms = Calc_Anchor_Gamma_Ms(f.F_ub, f.F_yb);
    terms.N_Rk_s = 0.9 * f.A_s * f.F_ub;
    terms.N_Rd_s = terms.N_Rk_s / gamma_Ms;
    terms.N_Ed = std::max(joint.F_t_Ed, 0.0);
    const double W_pl = f.D * f.D * f.D / 6.0;
    terms.M0_Rk_s = 0.9 * W_pl * f.F_yb;
    terms.M_Rk_s = terms.N_Rd_s > 0.0 ? terms.M0_Rk_s * (1.0 - terms.N_Ed / terms.N_Rd_s) : 0.0;
    terms.V_Rk_s = terms.L_a > 0.0 ? joint.Fixity_Degree * terms.M_Rk_s / terms.L_a : 0.0;
    return terms;
}

void Write_Lever_Arm_Text(const BOLTED_LAP_JOINT& joint, const LEVER_ARM_TERMS& terms, std::FILE* list, int detail)
{
    if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, "%st╬\\m╬r > d/2  ê  mit Hebelarm\n", OLI_Line_Prefix);
    }
    Write_OLI_Text(list, "%sWiderstand gegen Stahlbruch%s ", OLI_Line_Prefix, Detail_Colon(detail));
    Write_OLI_Text(list, "V╬\\Rk,s╬r");
    Write_OLI_Text(list, " = (║╬\\M╬r%sM╬\\Rk,s╬r)/l╬\\a╬r", OLI_Times_Sign);
    Write_OLI_Text(list, " = %.2lf kN", terms.V_Rk_s * Kilo);
    Write_OLI_Text(list, ",  ║╬\\M╬r = %.1lf,  l╬\\a╬r = %.1lf mm", joint.Fixity_Degree, terms.L_a);
    if (detail == DETAIL_LINE) {
        Write_OLI_Text(list, ",  M╬\\Rk,s╬r = %.2lf kNm", terms.M_Rk_s * Kilonewton_Metre);
        return;
    }
    Write_OLI_Text(list, "\n%s  M╬\\Rk,s╬r = ", OLI_Line_Prefix);
    Write_OLI_Text(list, "M╬\\Rks╬/0╬r%s(1-N╬\\Ed╬r/N╬\\Rd,s╬r) = %.2lf kNm", OLI_Times_Sign,
                   terms.M_Rk_s * Kilonewton_Metre);
    Write_OLI_Text(list, ",  M╬\\Rks╬/0╬r = 0.9%sW╬\\pl╬r%sf╬\\yk╬r = %.2lf kNm", OLI_Times_Sign, OLI_Times_Sign,
                   terms.M0_Rk_s * Kilonewton_Metre);
    Write_OLI_Text(list, "\n");
    Write_OLI_Text(list, "%sWiderstand gegen Stahlbruch%s ", OLI_Line_Prefix, "");
    Write_OLI_Text(list, "N╬\\Rk,s╬r");
    Write_OLI_Text(list, " = 0.9%sf╬\\uk╬r%sA╬\\s╬r", OLI_Times_Sign, OLI_Times_Sign);
    Write_OLI_Text(list, " = %.2lf kN", terms.N_Rk_s * Kilo);
    Write_OLI_Text(list, "\n%s    N╬\\Ed╬r = %.1lf kN,  N╬\\Rd,s╬r = %.2lf kN\n", OLI_Line_Prefix, terms.N_Ed * Kilo,
                   terms.N_Rd_s * Kilo);
}

/// Shear without lever arm (EN 1992-4 (7.35)): V_Rk,s = k7 k6 A_s f_uk.
void Write_Plain_Shear_Text(const FASTENER& f, double k6, double k7, double V_Rk_s, std::FILE* list, int detail)
{
    if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, "%st╬\\m╬r ¾ d/2  ê  ohne Hebelarm\n", OLI_Line_Prefix);
    }
    Write_OLI_Text(list, "%sWiderstand gegen Stahlbruch%s ", OLI_Line_Prefix, Detail_Colon(detail));
    Write_OLI_Text(list, "V╬\\Rk,s╬r");
    Write_OLI_Text(list, " = k╬\\7╬r%sV╬\\Rk,s╬/0╬r", OLI_Times_Sign);
    Write_OLI_Text(list, " = %.2lf kN", V_Rk_s * Kilo);
    // The factor 0.8 of k7 is shown inside V_Rk,s^0, so k7 itself reads 1.0.
    Write_OLI_Text(list, ",  k╬\\7╬r = %.1lf", 1.0);
    if (detail == DETAIL_LINE) {
        Write_OLI_Text(list, ",  V╬\\Rk,s╬/0╬r = %.2lf kN", V_Rk_s * Kilo);
        return;
    }
    Write_OLI_Text(list, "\n%s  V╬\\Rk,s╬/0╬r = ", OLI_Line_Prefix);
    if (k7 < 0.999) {
        Write_OLI_Text(list, "%.1lf%s", k7, OLI_Times_Sign);
    }
    Write_OLI_Text(list, "k╬\\6╬r%sA╬\\s╬r%sf╬\\uk╬r = %.2lf kN", OLI_Times_Sign, OLI_Times_Sign, V_Rk_s * Kilo);
    Write_OLI_Text(list, ",  k╬\\6╬r = %.1lf,  f╬\\uk╬r = %.1lf N/mm²", k6, f.F_ub);
}

} // namespace

double Calc_Anchor_Gamma_Ms(double f_uk, double f_yk)
{
    constexpr double high_fuk = 800.0, high_ratio = 0.8, gamma_high = 1.5, gamma_min = 1.25;
    if (f_uk >= high_fuk + Strength_Tolerance || f_yk <= 0.0 || f_uk <= 0.0 ||
        f_yk / f_uk >= high_ratio + Strength_Tolerance) {
        return gamma_high;
    }
    return std::max(f_uk / f_yk, gamma_min);
}

void Write_Anchor_Gamma_Ms_Text(std::FILE* list, double f_uk, double f_yk, double gamma_Ms)
{
    constexpr double high_fuk = 800.0, high_ratio = 0.8;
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

double Calc_Anchor_Steel_Shear_Resistance(const BOLTED_LAP_JOINT& joint, std::FILE* list, int detail)
{
    const FASTENER& f = joint.Fastener;
    const double t_m = joint.Has_Packing != 0 ? joint.Packing_Thickness : 0.0;
    const double concrete = std::min(joint.Plate_2.Material.Fy, Concrete_Strength_Cap);
    const double f_ck = t_m > Min_Mortar_Layer ? concrete : 0.0;
    const bool lever_arm = t_m >= f.D / 2.0 - Strength_Tolerance;
    double V_Rk_s = 0.0;
    const bool text = list != nullptr && detail >= DETAIL_LINE;
    if (list != nullptr && detail < DETAIL_LINE) {
        // At detail 0 only the characteristic value, framed by the caller.
        Write_OLI_Text(list, "V╬\\Rk,s╬r");
    }
    if (text) {
        Write_OLI_Text(list, "\n");
    }
    if (lever_arm) {
        const LEVER_ARM_TERMS terms = Lever_Arm_Terms(joint, t_m, f_ck);
        V_Rk_s = terms.V_Rk_s;
        if (text) {
            Write_Lever_Arm_Text(joint, terms, list, detail);
        }
    } else {
        constexpr double k6_fuk = 500.0, concrete_k7 = 20.0;
        const double k6 = f.F_ub >= k6_fuk + Strength_Tolerance ? 0.5 : 0.6;
        const double k7 = 5.0 * f.D <= f.Thread_Length || concrete >= concrete_k7 - Strength_Tolerance ? 1.0 : 0.8;
        V_Rk_s = k7 * k6 * f.A_s * f.F_ub;
        if (text) {
            Write_Plain_Shear_Text(f, k6, k7, V_Rk_s, list, detail);
        }
    }
    if (list != nullptr && detail < DETAIL_LINE) {
        Write_OLI_Text(list, " = %.2lf kN", V_Rk_s * Kilo);
    }
    if (V_Rk_s <= Zero_Resistance) {
        return 0.0;
    }
    const double gamma_Ms = Calc_Anchor_Gamma_Ms(f.F_ub, f.F_yb);
    const double V_Rd_s = V_Rk_s / gamma_Ms;
    if (text) {
        Write_OLI_Text(list, "\n");
        if (detail >= DETAIL_INPUTS) {
            Write_OLI_Text(list, "%sStahlversagen:  ", OLI_Line_Prefix);
            Write_OLI_Text(list, "V╬\\Rd,s╬r = V╬\\Rk,s╬r/└╬\\Ms╬r = %.2lf kN,  ", V_Rd_s * Kilo);
            Write_Anchor_Gamma_Ms_Text(list, f.F_ub, f.F_yb, gamma_Ms);
            Write_OLI_Text(list, "\n");
        }
        Write_OLI_Text(list, "%sAbschertragfähigkeit einer Ankerschraube ", OLI_Line_Prefix);
        Write_OLI_Text(list, "F╬\\v,Rd╬r = V╬\\Rd,s╬r = %.2lf kN\n", V_Rd_s * Kilo);
    }
    return V_Rd_s;
}
