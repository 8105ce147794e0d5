// The shear buckling resistance of a web with the contribution of its flanges (EN 1993-1-5 5.2 to 5.5).

#include "connections/bolts/resistance_conventions.h"
#include "connections/components/component_text.h"
#include "connections/components/plate_buckling_checks.h"
#include "connections/components/plate_buckling_factors.h"
#include "report/text/paragraph_writer.h"
#include "report/text/point_group_forces.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/steel_grades.h"

#include <algorithm>
#include <cmath>

using components_detail::INDENTED_BLOCK;
using components_detail::To_cm2;
using components_detail::To_kN;
using components_detail::To_kNm;

namespace {

// Adds the shear that the web carries in buckling to the share its flanges can still take beside
// the bending moment, and caps the total at the plastic limit of the web. The web share depends
// only on the web panel, the end post and γ_M1. The flange share first needs the moment resistance
// of the flanges alone, lowered by a normal force, and drops to 0 once the moment uses it up. A
// divisor that is practically 0 leads to a resistance of 0 instead of a division. Units are N and
// mm, and writing the list does not alter the values formed here.
constexpr double Min_Value = 0.001;
const double Sqrt_3 = std::sqrt(3.0);

// Common condition for the list lines of all steps. The calculation itself runs in either case.
bool Writes(std::FILE* list, int detail)
{
    return list != nullptr && detail >= DETAIL_LINE;
}

/// V_bw,Rd = χ_w f_yw h_w t_w / (√3 γ_M1) (EN 1993-1-5 5.2).
double Web_Contribution(const STEEL_PLATE& web, int rigid_end_post, double gamma_M1, std::FILE* list, int detail)
{
    const bool text = Writes(list, detail);
    const char* x = OLI_Times_Sign;
    if (text) {
        Write_OLI_Text(list, "%sBeitrag des Stegs:\n", OLI_Line_Prefix);
    }
    const INDENTED_BLOCK block(text);
    const double f_yw = web.Material.Fy;
    const double tau_cr = Calc_Shear_Buckling_Stress(web, list, detail);
    // For f_yw = 355 and τ_cr = 142 N/mm²: 0.76 · √2.5 = 1.20. The 0 for a vanishing τ_cr is only
    // a placeholder for the printed line.
    const double lambda_w = tau_cr > Min_Value ? 0.76 * std::sqrt(f_yw / tau_cr) : 0.0;
    if (text) {
        Write_OLI_Text(list, "%smodifizierte Schlankheit ┼╬\\w╬r = 0.76%s(f╬\\yw╬r/Í╬\\cr,p╬r)╬/1/2╬r = %.3lf",
                       OLI_Line_Prefix, x, lambda_w);
        if (detail != DETAIL_LINE) {
            Write_OLI_Text(list, ",  f╬\\yw╬r = %.1lf N/mm²", f_yw);
        }
        Write_OLI_Text(list, "\n");
    }
    // Tests τ_cr again because a slenderness of 0 would otherwise read as a very stocky web and
    // earn the full reduction factor, where no critical stress exists at all.
    const double chi_w =
        tau_cr > Min_Value ? Calc_Shear_Buckling_Reduction(rigid_end_post, list, detail, lambda_w) : 0.0;
    // With χ_w = 0.72, f_yw = 355 N/mm², h_w = 1000 mm, t_w = 10 mm and γ_M1 = 1.1 this gives
    // 1341.6 kN.
    const double V_bw = gamma_M1 > Min_Value ? chi_w * f_yw * web.B * web.T / (Sqrt_3 * gamma_M1) : 0.0;
    if (text) {
        Write_OLI_Text(list,
                       "%sBeanspruchbarkeit V╬\\bw,Rd╬r = (╝╬\\w╬r%sf╬\\yw╬r%sh╬\\w╬r%st╬\\w╬r) / (3╬/1/2╬r%s└╬\\M1╬r) "
                       "= %.2lf kN\n",
                       OLI_Line_Prefix, x, x, x, x, V_bw * To_kN);
    }
    return V_bw;
}

/// The flange width that may count on each side of the web, in ε t_f (EN 1993-1-5 5.4 (1)).
constexpr double Flange_Outstand_per_Epsilon = 15.0;

/// The widest flange that counts: 15 ε t_f on each side of the web, and the web between.
double Counted_Flange_Width(const STEEL_PLATE& flange, const STEEL_PLATE& web, double epsilon)
{
    // For ε = 0.81, t_f = 20 mm and t_w = 10 mm: 2 · 15 · 0.81 · 20 + 10 = 496 mm. The list prints
    // its limit through this same function, so text and calculation agree.
    return 2.0 * Flange_Outstand_per_Epsilon * epsilon * flange.T + web.T;
}

/// b_f' and c of one flange (EN 1993-1-5 5.4 (1)): the flange width taken is at most 15 ε t_f on each side.
void Flange_Anchorage(const STEEL_PLATE& flange, const STEEL_PLATE& web, double epsilon, double& b_f, double& c)
{
    const double t_f = flange.T;
    b_f = std::min(flange.B, Counted_Flange_Width(flange, web, epsilon));
    const double h_w = web.B;
    const double denominator = web.T * h_w * h_w * web.Material.Fy;
    // Distance of the plastic hinges in the flange, at least a quarter of the panel length. With
    // b_f = 300, t_f = 20, t_w = 10, h_w = 1000 and a = 2000 mm in one steel grade: 2000 · (0.25 +
    // 0.0192) = 538.4 mm. A c of 0 marks a degenerate web and later makes the flange share 0. The
    // limited b_f has to be set before this line.
    c = denominator > Min_Value ? web.L * (0.25 + 1.6 * b_f * t_f * t_f * flange.Material.Fy / denominator) : 0.0;
}

/// M_f,Rd of the flanges alone, M_f,k / γ_M0 with M_f,k of the weaker flange about the other (EN 1993-1-5 5.4 (1)).
double Flange_Moment_Resistance(const STEEL_PLATE& web, const STEEL_PLATE& f1, const STEEL_PLATE& f2, double gamma_M0,
                                std::FILE* list, int detail)
{
    const double A_f1 = f1.B * f1.T;
    const double A_f2 = f2.B * f2.T;
    const double h_w = web.B;
    // The weaker flange limits the force couple, and its lever arm runs between the flange
    // centres. Two flanges 300 x 20 mm with 355 N/mm² and h_w = 1000 mm: 2130 kN · 1.02 m = 2172.6
    // kNm. The widths enter as given, without the 15 ε t_f limit used for the anchorage.
    const double M_f_k = std::min(A_f1 * f1.Material.Fy, A_f2 * f2.Material.Fy) * (h_w + 0.5 * (f1.T + f2.T));
    const double M_f_Rd = gamma_M0 > Min_Value ? M_f_k / gamma_M0 : 0.0;
    if (!Writes(list, detail)) {
        return M_f_Rd;
    }
    const char* x = OLI_Times_Sign;
    Write_OLI_Text(list, "%saufnehmbares Moment %sM╬\\f,Rd╬r = M╬\\f,k╬r/└╬\\M0╬r = %.2lf kNm", OLI_Line_Prefix,
                   detail == DETAIL_LINE ? "" : "alleine der eff. Flächen der Flansche ", M_f_Rd * To_kNm);
    if (detail == DETAIL_LINE) {
        Write_OLI_Text(list, ",  M╬\\f,k╬r = %.2lf kNm\n", M_f_k * To_kNm);
    } else {
        Write_OLI_Text(
            list, "\n%s  mit M╬\\f,k╬r = min(A╬\\f1╬r,A╬\\f2╬r)%s(h╬\\w╬r+(t╬\\f1╬r+t╬\\f2╬r)/2)%sf╬\\y╬r = %.2lf kNm",
            OLI_Line_Prefix, x, x, M_f_k * To_kNm);
        Write_OLI_Text(list,
                       ",  A╬\\f1╬r = b╬\\f1╬r%st╬\\f1╬r = %.2lf cm²,  A╬\\f2╬r = b╬\\f2╬r%st╬\\f2╬r = %.2lf cm²\n", x,
                       A_f1 * To_cm2, x, A_f2 * To_cm2);
    }
    return M_f_Rd;
}

/// M_f,Rd reduced by (1 - N_Ed / ((A_f1 + A_f2) f_yf / γ_M0)) under a normal force (EN 1993-1-5 5.4 (2)).
double Reduce_for_Normal_Force(const STEEL_PLATE& f1, const STEEL_PLATE& f2, double N_Ed, double M_f_Rd,
                               double gamma_M0, std::FILE* list, int detail)
{
    // Only a positive N_Ed lowers the resistance; for 0 or a negative value the moment is handed
    // back unchanged.
    if (N_Ed <= Min_Value) {
        return M_f_Rd;
    }
    const double A_f1 = f1.B * f1.T;
    const double A_f2 = f2.B * f2.T;
    const double N_f = gamma_M0 > Min_Value ? (A_f1 * f1.Material.Fy + A_f2 * f2.Material.Fy) / gamma_M0 : 0.0;
    const double f_N = N_f > Min_Value ? 1.0 - N_Ed / N_f : 0.0;
    // Two flanges of 2130 kN each carry N_f = 4260 kN for γ_M0 = 1.0; N_Ed = 1065 kN leaves the
    // factor 0.75 and turns 2172.6 into 1629.5 kNm. If the normal force uses up the flanges the
    // factor would be 0 or negative, and the result is held at 0.
    const double reduced = f_N > 0.0 ? M_f_Rd * std::min(1.0, f_N) : 0.0;
    if (Writes(list, detail)) {
        const char* x = OLI_Times_Sign;
        Write_OLI_Text(
            list,
            "%sN╬\\Ed╬r > 0:  f╬\\N,f╬r = 1 - N╬\\Ed╬r/((A╬\\f1╬r+A╬\\f2╬r)%sf╬\\y╬r/└╬\\M0╬r) = %.3lf  %s  1  ê  "
            "M╬\\f,Rd╬r = M╬\\f,Rd╬r%sf╬\\N,f╬r = %.2lf kNm\n",
            OLI_Line_Prefix, x, f_N, Get_Compare_Sign_LE(static_cast<float>(f_N), 1.0f), x, reduced * To_kNm);
    }
    return reduced;
}

/// The anchorage of both flanges; the one with the smaller b_f t_f f_yf governs.
struct FLANGE_ANCHORAGE
{
    double epsilon = 0.0;
    double b_f[2] = {};
    double c[2] = {};
    bool first = true; ///< flange 1 governs
};

// Repeats no calculation of the resistance but prints the values handed over, so the anchorage
// must be complete, with both flanges and the governing one set.
void Write_Flange_Contribution(const STEEL_PLATE& web, const STEEL_PLATE& f1, const STEEL_PLATE& f2,
                               const FLANGE_ANCHORAGE& a, double M_Ed, double M_f_Rd, double V_bf, std::FILE* list)
{
    const char* x = OLI_Times_Sign;
    Write_OLI_Text(list, "%sM╬\\Ed╬r = %.2lf kNm < M╬\\f,Rd╬r = %.2lf kNm:\n", OLI_Line_Prefix, M_Ed * To_kNm,
                   M_f_Rd * To_kNm);
    const STEEL_PLATE* flanges[] = {&f1, &f2};
    for (int k = 0; k < 2; ++k) {
        Write_OLI_Text(
            list,
            "%sFlansch %d: t╬\\f╬r = %.1lf mm,  b╬\\f╬r = %.1lf mm ¾ 2%s15%st╬\\f╬r%s¥ = %.1lf mm,  a = %.1lf mm\n",
            OLI_Line_Prefix, k + 1, flanges[k]->T, a.b_f[k], x, x, x, Counted_Flange_Width(*flanges[k], web, a.epsilon),
            web.L);
        Write_OLI_Text(list,
                       "%s           c = "
                       "a%s(0.25+(1.6%sb╬\\f╬r%st╬\\f╬r²%sf╬\\yf╬r)/(t╬\\w╬r%sh╬\\w╬r²%sf╬\\yw╬r)) = %.1lf mm\n",
                       OLI_Line_Prefix, x, x, x, x, x, x, a.c[k]);
    }
    Write_OLI_Text(list,
                   "%sBeanspruchbarkeit V╬\\bf,Rd╬r = "
                   "(b╬\\f╬r%st╬\\f╬r²%sf╬\\yf╬r)/(c%s└╬\\M1╬r)%s(1-(M╬\\Ed╬r/M╬\\f,Rd╬r)²) = %.2lf kN",
                   OLI_Line_Prefix, x, x, x, x, V_bf * To_kN);
    // The governing flange is named only when the two differ; for equal flanges the choice has no
    // effect on the result.
    if (std::fabs(a.b_f[0] * f1.T * f1.Material.Fy - a.b_f[1] * f2.T * f2.Material.Fy) > Min_Value) {
        Write_OLI_Text(list, "  (Flansch %d maßgeb.)", a.first ? 1 : 2);
    }
    Write_OLI_Text(list, "\n");
}

/// V_bf,Rd of the flanges (EN 1993-1-5 5.4): what the flanges can carry beside the moment M_Ed.
double Flange_Contribution(const STEEL_PLATE& web, const STEEL_PLATE& f1, const STEEL_PLATE& f2, double N_Ed,
                           double M_Ed, double gamma_M0, double gamma_M1, std::FILE* list, int detail)
{
    const bool text = Writes(list, detail);
    if (text) {
        Write_OLI_Text(list, "%sBeitrag der Flansche:\n", OLI_Line_Prefix);
    }
    const INDENTED_BLOCK block(text);
    double M_f_Rd = Flange_Moment_Resistance(web, f1, f2, gamma_M0, list, detail);
    M_f_Rd = Reduce_for_Normal_Force(f1, f2, N_Ed, M_f_Rd, gamma_M0, list, detail);
    // Ends here when the flanges are needed entirely for bending. This also keeps the bracket 1 -
    // (M_Ed / M_f,Rd)² below from turning negative, provided M_Ed is passed as an amount.
    if (M_Ed >= M_f_Rd - Min_Value) {
        if (text) {
            Write_OLI_Text(list, "%sM╬\\Ed╬r ‗ M╬\\f,Rd╬r:  Beanspruchbarkeit V╬\\bf,Rd╬r = 0\n", OLI_Line_Prefix);
        }
        return 0.0;
    }
    FLANGE_ANCHORAGE a;
    a.epsilon = Calc_Epsilon(f1.Material.Fy, f1.Material.E, nullptr);
    Flange_Anchorage(f1, web, a.epsilon, a.b_f[0], a.c[0]);
    Flange_Anchorage(f2, web, a.epsilon, a.b_f[1], a.c[1]);
    // Uses the limited widths, so both anchorages have to be known first. A flange of 250 x 20 mm
    // governs over one of 300 x 20 mm in the same steel; a tie goes to flange 1.
    a.first = a.b_f[0] * f1.T * f1.Material.Fy <= a.b_f[1] * f2.T * f2.Material.Fy;
    const STEEL_PLATE& f = a.first ? f1 : f2;
    const double b_f = a.first ? a.b_f[0] : a.b_f[1];
    const double c = a.first ? a.c[0] : a.c[1];
    // With M_Ed = 1000 and M_f,Rd = 2172.6 kNm the ratio is 0.460 and the bracket below 0.788. For
    // b_f = 300, t_f = 20, c = 538.4 mm, 355 N/mm² and γ_M1 = 1.1 the flanges then add 71.9 ·
    // 0.788 = 56.7 kN.
    const double moment_ratio = M_f_Rd > Min_Value ? M_Ed / M_f_Rd : 1.0;
    // V_bf,Rd = b_f t_f² f_yf / (c γ_M1) (1 - (M_Ed / M_f,Rd)²) (EN 1993-1-5 5.4 (1))
    const double V_bf = c > Min_Value && gamma_M1 > Min_Value
                            ? b_f * f.T * f.T * f.Material.Fy / (c * gamma_M1) * (1.0 - moment_ratio * moment_ratio)
                            : 0.0;
    if (text) {
        Write_Flange_Contribution(web, f1, f2, a, M_Ed, M_f_Rd, V_bf, list);
    }
    return V_bf;
}

} // namespace

// Returns the capped sum of both shares, while V_bw_Rd, when given, receives the web share alone
// and before the cap.
double Calc_Shear_Buckling_Resistance(const STEEL_PLATE& web, const STEEL_PLATE& flange_1, const STEEL_PLATE& flange_2,
                                      int rigid_end_post, double N_Ed, double M_Ed, double gamma_M0, double gamma_M1,
                                      double* V_bw_Rd, std::FILE* list, int detail)
{
    double eta = Get_Shear_Buckling_Eta();
    if (EC3_NAD_Version != 0 && Is_High_Strength_Steel(Grade_Yield_Strength(web.Material)) != 0) {
        eta = 1.0; // EN 1993-1-5 5.1 (2): η = 1.0 above S460
    }
    // The web is calculated before the flanges, which also sets the order of the two blocks in the
    // list.
    const double V_bw = Web_Contribution(web, rigid_end_post, gamma_M1, list, detail);
    const double V_bf = Flange_Contribution(web, flange_1, flange_2, N_Ed, M_Ed, gamma_M0, gamma_M1, list, detail);
    if (V_bw_Rd != nullptr) {
        *V_bw_Rd = V_bw;
    }
    const double f_yw = web.Material.Fy;
    // For η = 1.2 and the web of 1000 x 10 mm above: 2235.9 kN, so 1341.6 + 56.7 = 1398.3 kN stays
    // below the cap. Without a usable γ_M1 the limit is 0, and with it the result.
    const double limit = gamma_M1 > Min_Value ? eta * f_yw * web.B * web.T / (Sqrt_3 * gamma_M1) : 0.0;
    const double V_b = std::min(V_bw + V_bf, limit);
    if (Writes(list, detail)) {
        const char* x = OLI_Times_Sign;
        Write_OLI_Text(list, "%sBemessungswert der Beanspruchbarkeit V╬\\b,Rd╬r = V╬\\bw,Rd╬r + V╬\\bf,Rd╬r = %.1lf kN",
                       OLI_Line_Prefix, (V_bw + V_bf) * To_kN);
        // The line before shows the uncapped sum; the reduced value and the limit it comes from
        // are added only when the cap takes effect.
        if (V_bw + V_bf > limit) {
            Write_OLI_Text(list, "  %s  lim V╬\\b,Rd╬r  ê  V╬\\b,Rd╬r = %.1lf kN\n", ">", V_b * To_kN);
            Write_OLI_Text(list,
                           "%s  mit lim V╬\\b,Rd╬r = (┴%sf╬\\yw╬r%sh╬\\w╬r%st╬\\w╬r)/(3╬/1/2╬r%s└╬\\M1╬r) = %.2lf kN\n",
                           OLI_Line_Prefix, x, x, x, x, limit * To_kN);
        } else {
            Write_OLI_Text(list, "\n");
        }
    }
    return V_b;
}
