#include "connections/bolts/tension_resistance.h"

#include "connections/bolts/anchor_steel.h"
#include "connections/bolts/resistance_conventions.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "standards/annex/nad_record.h"
#include "standards/materials/concrete_values.h"
#include "standards/materials/fastener_resistance.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Concrete_Strength_Cap = 60.0; ///< N/mm²
constexpr double Difference_Shown = 1.0;       ///< N: resistances closer than this are not compared in the text
constexpr int Persistent_Situation = 0;        ///< γ_c of the persistent and transient design situation

double Concrete_Strength(const BOLTED_LAP_JOINT& joint)
{
    return std::min(joint.Plate_2.Material.Fy, Concrete_Strength_Cap);
}

double Gamma_c()
{
    return Get_NAD_EC2()->Gamma_c[Persistent_Situation];
}

/// N_Rd,s = 0.9 f_uk A_s / γ_Ms of a headed anchor or anchor plate (EN 1992-4 Table 7.1).
double Anchor_Steel_Tension(BOLTED_LAP_JOINT& j, std::FILE* list, int detail)
{
    const FASTENER& f = j.Fastener;
    const double N_Rk_s = 0.9 * f.F_ub * f.A_s;
    const bool text = list != nullptr && detail >= DETAIL_LINE;
    if (list != nullptr && !text) {
        Write_OLI_Text(list, "N╬\\Rk,s╬r");
        Write_OLI_Text(list, " = %.2lf kN", N_Rk_s * Kilo);
    }
    if (text) {
        Write_OLI_Text(list, "\n");
        Write_OLI_Text(list, "%sWiderstand gegen Stahlbruch%s ", OLI_Line_Prefix, Detail_Colon(detail));
        Write_OLI_Text(list, "N╬\\Rk,s╬r");
        Write_OLI_Text(list, " = 0.9%sf╬\\uk╬r%sA╬\\s╬r", OLI_Times_Sign, OLI_Times_Sign);
        Write_OLI_Text(list, " = %.2lf kN", N_Rk_s * Kilo);
        if (detail >= DETAIL_INPUTS) {
            Write_OLI_Text(list, ",  f╬\\uk╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²", f.F_ub, f.A_s);
        }
    }
    if (N_Rk_s <= Zero_Resistance) {
        return j.Results.F_t_Rd;
    }
    const double gamma_Ms = Calc_Anchor_Gamma_Ms(f.F_ub, f.F_yb);
    const double N_Rd_s = N_Rk_s / gamma_Ms;
    const double F = j.Results.F_t_Rd;
    const double P = std::fabs(F - N_Rk_s) >= 10.0 ? F : N_Rk_s;
    if (std::fabs(F) < Zero_Resistance || N_Rd_s < F) {
        j.Results.F_t_Rd = N_Rd_s;
    }
    if (text) {
        Write_OLI_Text(list, "\n");
        Write_OLI_Text(list, "%s  N╬\\Rd,s╬r = N╬\\Rk,s╬r/└╬\\Ms╬r = %.2lf kN", OLI_Line_Prefix, N_Rd_s * Kilo);
        Write_OLI_Text(list, ",  ");
        Write_Anchor_Gamma_Ms_Text(list, f.F_ub, f.F_yb, gamma_Ms);
        Write_OLI_Text(list, "\n");
        Write_OLI_Text(list, "%sZugtragfähigkeit einer Ankerschraube ", OLI_Line_Prefix);
        if (P > Zero_Resistance && std::fabs(P - N_Rd_s) > Difference_Shown) {
            Write_OLI_Text(list, "für N╬\\Rd,s╬r %s F╬\\t,Rd╬r: ", Get_Compare_Sign_LE(float(N_Rd_s), float(P)));
        }
        Write_OLI_Text(list, "F╬\\t,Rd╬r = %.2lf kN\n", j.Results.F_t_Rd * Kilo);
        Write_OLI_Text(list, "\n");
    }
    return j.Results.F_t_Rd;
}

void Write_Governing_Line(std::FILE* list, const char* symbol, double other, double steel, double F)
{
    Write_OLI_Text(list, "%sZugtragfähigkeit einer Ankerschraube ", OLI_Line_Prefix);
    if (std::fabs(steel - other) > Difference_Shown) {
        Write_OLI_Text(list, "für %s %s F╬\\t,Rd╬r: ", symbol, Get_Compare_Sign_LE(float(other), float(steel)));
    }
    Write_OLI_Text(list, "F╬\\t,Rd╬r = %.2lf kN\n", F * Kilo);
}

/// EN 1992-1-1 (8.2): the bond of a threaded rod or ribbed bar in poor bond conditions, η1 = 0.7.
void Anchor_Bond(BOLTED_LAP_JOINT& j, double steel, std::FILE* list, int detail)
{
    const FASTENER& f = j.Fastener;
    const double f_ck = Concrete_Strength(j);
    constexpr double large_bar = 32.001, eta_1 = 0.7;
    const double eta_2 = f.D < large_bar ? 1.0 : (132.0 - f.D) / 100.0;
    const double gamma_c = Gamma_c();
    // f_ctm of normal-weight concrete (2200 kg/m³) of strength f_ck, from its class alone.
    const double f_ctm = Calc_Concrete_Tensile_Strength(-1, -1, f_ck, 2200.0, 0.0);
    const double f_ctd = gamma_c > 0.0 ? 0.7 * f_ctm * Get_NAD_EC2()->Alpha_ct / gamma_c : 0.0;
    const double f_bd = 2.25 * eta_1 * eta_2 * f_ctd;
    const double l = f.Thread_Length;
    const double F_bd = f.D > 0.0 ? f_bd * 4.0 * l * f.A_s / f.D : 0.0;
    if (list != nullptr && detail >= DETAIL_LINE) {
        Write_OLI_Text(list, "\n");
        Write_OLI_Text(list, "%sVerbundtragfähigkeit einer Ankerschraube%s ", OLI_Line_Prefix, Detail_Colon(detail));
        Write_OLI_Text(list, "F╬\\bd╬r");
        Write_OLI_Text(list, " = úe%sAs%sf╬\\bd╬r%s4/d", OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign);
        Write_OLI_Text(list, " = %.2lf kN", F_bd * Kilo);
        if (detail == DETAIL_LINE) {
            Write_OLI_Text(list, ",  f╬\\bd╬r = %.2lf N/mm²", f_bd);
        } else {
            Write_OLI_Text(list, ",  úe = %.1lf mm", l);
            Write_OLI_Text(list, "\n  ");
            Write_OLI_Text(list, "%sVerbundfestigkeit ", OLI_Line_Prefix);
            Write_OLI_Text(list, "f╬\\bd╬r");
            Write_OLI_Text(list, " = 2.25%s┴╬\\1╬r%s┴╬\\2╬r%sf╬\\ctd╬r", OLI_Times_Sign, OLI_Times_Sign,
                           OLI_Times_Sign);
            Write_OLI_Text(list, " = %.2lf N/mm²", f_bd);
            Write_OLI_Text(list, ", ┴╬\\1╬r = %.1lf (mäßiger Verbund)", eta_1);
            Write_OLI_Text(list, ", ┴╬\\2╬r = %.1lf", eta_2);
            Write_OLI_Text(list, ",  ");
            Write_OLI_Text(list, "f╬\\ctd╬r");
            Write_OLI_Text(list, " = %.2lf N/mm²", f_ctd);
        }
        Write_OLI_Text(list, "\n");
    }
    if (steel > Zero_Resistance && F_bd > Zero_Resistance) {
        j.Results.F_t_Rd = std::min(j.Results.F_t_Rd, F_bd);
        if (list != nullptr && detail >= DETAIL_LINE) {
            Write_OLI_Text(list, "\n");
            Write_Governing_Line(list, "F╬\\bd╬r", F_bd, steel, j.Results.F_t_Rd);
        }
    }
}

/// EN 1992-4 (7.11): pull-out of the head, N_Rk,p = k2 A_h f_ck with k2 = 7.5 and d_h,eff <= d + 6 t_h.
void Anchor_Pull_Out(BOLTED_LAP_JOINT& j, double steel, std::FILE* list, int detail)
{
    const FASTENER& f = j.Fastener;
    const double f_ck = Concrete_Strength(j);
    constexpr double k2 = 7.5;
    const double d_h = std::min(f.Anchor_Plate_Diameter, f.D + 6.0 * f.Anchor_Plate_Thickness);
    const double A_h = std::numbers::pi / 4.0 * (d_h * d_h - f.D * f.D);
    const double N_Rk_p = k2 * A_h * f_ck;
    const double gamma_c = Gamma_c();
    const double N_Rd_p = gamma_c > 0.0 ? N_Rk_p / gamma_c : 0.0;
    if (list != nullptr && detail < DETAIL_LINE) {
        Write_OLI_Text(list, "N╬\\Rk,p╬r");
        Write_OLI_Text(list, " = %.2lf kN", N_Rk_p * Kilo);
    }
    if (list != nullptr && detail >= DETAIL_LINE) {
        Write_OLI_Text(list, "\n");
        Write_OLI_Text(list, "%sWiderstand gegen Herausziehen%s ", OLI_Line_Prefix, Detail_Colon(detail));
        Write_OLI_Text(list, "N╬\\Rk,p╬r");
        Write_OLI_Text(list, " = k╬\\2╬r%sA╬\\h╬r%sf╬\\ck╬r", OLI_Times_Sign, OLI_Times_Sign);
        Write_OLI_Text(list, " = %.2lf kN", N_Rk_p * Kilo);
        Write_OLI_Text(list, ",  k╬\\2╬r = %.1lf,  A╬\\h╬r = %.2lf cm²", k2, A_h * Square_Centimetre);
        if (detail >= DETAIL_INPUTS) {
            Write_OLI_Text(list, ",  f╬\\ck╬r = %.1lf N/mm²", f_ck);
        }
        Write_OLI_Text(list, "\n");
        if (detail >= DETAIL_INPUTS) {
            Write_OLI_Text(list, "%s  N╬\\Rd,p╬r = N╬\\Rk,p╬r/└╬\\Mc╬r = %.2lf kN,  └╬\\Mc╬r = └╬\\c╬r = %.2lf\n",
                           OLI_Line_Prefix, N_Rd_p * Kilo, gamma_c);
        }
    }
    if (steel > Zero_Resistance && N_Rd_p > Zero_Resistance) {
        j.Results.F_t_Rd = std::min(j.Results.F_t_Rd, N_Rd_p);
        if (list != nullptr && detail >= DETAIL_LINE) {
            Write_Governing_Line(list, "N╬\\Rd,p╬r", N_Rd_p, steel, j.Results.F_t_Rd);
        }
    }
}

} // namespace

int Calc_Tension_Resistance_with_Pullout(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail)
{
    if (joint == nullptr || joint->Factors == nullptr) {
        return 1;
    }
    BOLTED_LAP_JOINT& j = *joint;
    const FASTENER& f = j.Fastener;
    if (f.Kind == FASTENER_INJECTION_BOLT || f.Kind == FASTENER_PIN) {
        return 0;
    }
    if (list != nullptr && detail >= DETAIL_LINE) {
        Write_OLI_Text(list, "%s", OLI_Line_Prefix);
        Write_OLI_Text(
            list, f.Kind == FASTENER_RIVET ? "Zugtragfähigkeit eines Niets%s " : "Zugtragfähigkeit einer Schraube%s ",
            Detail_Colon(detail));
    }
    const bool anchor = f.Kind == FASTENER_ANCHOR;
    double steel = 0.0;
    if (anchor && f.Anchor_Head_Plate != 0) {
        steel = Anchor_Steel_Tension(j, list, detail);
    } else {
        j.Results.F_t_Rd = Calc_Bolt_Tension_Resistance(f, j.Tension_Rupture, j.Factors->Gamma_M2, j.Factors->Gamma_M7,
                                                        detail >= DETAIL_LINE ? list : nullptr, detail);
        steel = j.Results.F_t_Rd;
        if (list != nullptr && detail >= DETAIL_LINE) {
            Write_OLI_Text(list, "\n");
        }
    }
    if (anchor && f.Anchor_Head_Plate == 0) {
        Anchor_Bond(j, steel, list, detail);
    } else if (anchor && f.Anchor_Head_Plate == 1) {
        Anchor_Pull_Out(j, steel, list, detail);
    }
    return j.Results.F_t_Rd < Negative_Resistance ? 1 : 0;
}
