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

constexpr double Min_Value = 0.001;
const double Sqrt_3 = std::sqrt(3.0);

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
    const double lambda_w = tau_cr > Min_Value ? 0.76 * std::sqrt(f_yw / tau_cr) : 0.0;
    if (text) {
        Write_OLI_Text(list, "%smodifizierte Schlankheit ┼╬\\w╬r = 0.76%s(f╬\\yw╬r/Í╬\\cr,p╬r)╬/1/2╬r = %.3lf",
                       OLI_Line_Prefix, x, lambda_w);
        if (detail != DETAIL_LINE) {
            Write_OLI_Text(list, ",  f╬\\yw╬r = %.1lf N/mm²", f_yw);
        }
        Write_OLI_Text(list, "\n");
    }
    const double chi_w =
        tau_cr > Min_Value ? Calc_Shear_Buckling_Reduction(rigid_end_post, list, detail, lambda_w) : 0.0;
    const double V_bw = gamma_M1 > Min_Value ? chi_w * f_yw * web.B * web.T / (Sqrt_3 * gamma_M1) : 0.0;
    if (text) {
        Write_OLI_Text(list,
                       "%sBeanspruchbarkeit V╬\\bw,Rd╬r = (╝╬\\w╬r%sf╬\\yw╬r%sh╬\\w╬r%st╬\\w╬r) / (3╬/1/2╬r%s└╬\\M1╬r) "
                       "= %.2lf kN\n",
                       OLI_Line_Prefix, x, x, x, x, V_bw * To_kN);
    }
    return V_bw;
}

/// b_f' and c of one flange (EN 1993-1-5 5.4 (1)): the flange width taken is at most 15 ε t_f on each side.
void Flange_Anchorage(const STEEL_PLATE& flange, const STEEL_PLATE& web, double epsilon, double& b_f, double& c)
{
    const double t_f = flange.T;
    b_f = std::min(flange.B, 30.0 * epsilon * t_f + web.T);
    const double h_w = web.B;
    const double denominator = web.T * h_w * h_w * web.Material.Fy;
    c = denominator > Min_Value ? web.L * (0.25 + 1.6 * b_f * t_f * t_f * flange.Material.Fy / denominator) : 0.0;
}

/// V_bf,Rd of the flanges (EN 1993-1-5 5.4): what the flanges can carry beside the moment M_Ed.
double Flange_Contribution(const STEEL_PLATE& web, const STEEL_PLATE& f1, const STEEL_PLATE& f2, double N_Ed,
                           double M_Ed, double gamma_M0, double gamma_M1, std::FILE* list, int detail)
{
    const bool text = Writes(list, detail);
    const char* x = OLI_Times_Sign;
    if (text) {
        Write_OLI_Text(list, "%sBeitrag der Flansche:\n", OLI_Line_Prefix);
    }
    const INDENTED_BLOCK block(text);
    const double A_f1 = f1.B * f1.T;
    const double A_f2 = f2.B * f2.T;
    const double h_w = web.B;
    const double M_f_k = std::min(A_f1 * f1.Material.Fy, A_f2 * f2.Material.Fy) * (h_w + 0.5 * (f1.T + f2.T));
    double M_f_Rd = gamma_M0 > Min_Value ? M_f_k / gamma_M0 : 0.0;
    if (text) {
        Write_OLI_Text(list, "%saufnehmbares Moment %sM╬\\f,Rd╬r = M╬\\f,k╬r/└╬\\M0╬r = %.2lf kNm", OLI_Line_Prefix,
                       detail == DETAIL_LINE ? "" : "alleine der eff. Flächen der Flansche ", M_f_Rd * To_kNm);
        if (detail == DETAIL_LINE) {
            Write_OLI_Text(list, ",  M╬\\f,k╬r = %.2lf kNm\n", M_f_k * To_kNm);
        } else {
            Write_OLI_Text(
                list,
                "\n%s  mit M╬\\f,k╬r = min(A╬\\f1╬r,A╬\\f2╬r)%s(h╬\\w╬r+(t╬\\f1╬r+t╬\\f2╬r)/2)%sf╬\\y╬r = %.2lf kNm",
                OLI_Line_Prefix, x, x, M_f_k * To_kNm);
            Write_OLI_Text(list,
                           ",  A╬\\f1╬r = b╬\\f1╬r%st╬\\f1╬r = %.2lf cm²,  A╬\\f2╬r = b╬\\f2╬r%st╬\\f2╬r = %.2lf cm²\n",
                           x, A_f1 * To_cm2, x, A_f2 * To_cm2);
        }
    }
    if (N_Ed > Min_Value) {
        const double N_f = gamma_M0 > Min_Value ? (A_f1 * f1.Material.Fy + A_f2 * f2.Material.Fy) / gamma_M0 : 0.0;
        const double f_N = N_f > Min_Value ? 1.0 - N_Ed / N_f : 0.0;
        M_f_Rd = f_N > 0.0 ? M_f_Rd * std::min(1.0, f_N) : 0.0;
        if (text) {
            Write_OLI_Text(
                list,
                "%sN╬\\Ed╬r > 0:  f╬\\N,f╬r = 1 - N╬\\Ed╬r/((A╬\\f1╬r+A╬\\f2╬r)%sf╬\\y╬r/└╬\\M0╬r) = %.3lf  %s  1  ê  "
                "M╬\\f,Rd╬r = M╬\\f,Rd╬r%sf╬\\N,f╬r = %.2lf kNm\n",
                OLI_Line_Prefix, x, f_N, Get_Compare_Sign_LE(static_cast<float>(f_N), 1.0f), x, M_f_Rd * To_kNm);
        }
    }
    if (M_Ed >= M_f_Rd - Min_Value) {
        if (text) {
            Write_OLI_Text(list, "%sM╬\\Ed╬r ‗ M╬\\f,Rd╬r:  Beanspruchbarkeit V╬\\bf,Rd╬r = 0\n", OLI_Line_Prefix);
        }
        return 0.0;
    }
    const double epsilon = Calc_Epsilon(f1.Material.Fy, f1.Material.E, nullptr);
    double b_1 = 0.0, c_1 = 0.0, b_2 = 0.0, c_2 = 0.0;
    Flange_Anchorage(f1, web, epsilon, b_1, c_1);
    Flange_Anchorage(f2, web, epsilon, b_2, c_2);
    const bool first = b_1 * f1.T * f1.Material.Fy <= b_2 * f2.T * f2.Material.Fy;
    const STEEL_PLATE& f = first ? f1 : f2;
    const double b_f = first ? b_1 : b_2;
    const double c = first ? c_1 : c_2;
    const double moment_ratio = M_f_Rd > Min_Value ? M_Ed / M_f_Rd : 1.0;
    const double V_bf = c > Min_Value && gamma_M1 > Min_Value
                            ? b_f * f.T * f.T * f.Material.Fy / (c * gamma_M1) * (1.0 - moment_ratio * moment_ratio)
                            : 0.0;
    if (text) {
        Write_OLI_Text(list, "%sM╬\\Ed╬r = %.2lf kNm < M╬\\f,Rd╬r = %.2lf kNm:\n", OLI_Line_Prefix, M_Ed * To_kNm,
                       M_f_Rd * To_kNm);
        const STEEL_PLATE* flanges[] = {&f1, &f2};
        const double widths[] = {b_1, b_2};
        const double lengths[] = {c_1, c_2};
        for (int k = 0; k < 2; ++k) {
            Write_OLI_Text(
                list,
                "%sFlansch %d: t╬\\f╬r = %.1lf mm,  b╬\\f╬r = %.1lf mm ¾ 2%s15%st╬\\f╬r%s¥ = %.1lf mm,  a = %.1lf mm\n",
                OLI_Line_Prefix, k + 1, flanges[k]->T, widths[k], x, x, x, 30.0 * epsilon * flanges[k]->T + web.T,
                web.L);
            Write_OLI_Text(list,
                           "%s           c = "
                           "a%s(0.25+(1.6%sb╬\\f╬r%st╬\\f╬r²%sf╬\\yf╬r)/(t╬\\w╬r%sh╬\\w╬r²%sf╬\\yw╬r)) = %.1lf mm\n",
                           OLI_Line_Prefix, x, x, x, x, x, x, lengths[k]);
        }
        Write_OLI_Text(list,
                       "%sBeanspruchbarkeit V╬\\bf,Rd╬r = "
                       "(b╬\\f╬r%st╬\\f╬r²%sf╬\\yf╬r)/(c%s└╬\\M1╬r)%s(1-(M╬\\Ed╬r/M╬\\f,Rd╬r)²) = %.2lf kN",
                       OLI_Line_Prefix, x, x, x, x, V_bf * To_kN);
        if (std::fabs(b_1 * f1.T * f1.Material.Fy - b_2 * f2.T * f2.Material.Fy) > Min_Value) {
            Write_OLI_Text(list, "  (Flansch %d maßgeb.)", first ? 1 : 2);
        }
        Write_OLI_Text(list, "\n");
    }
    return V_bf;
}

} // namespace

double Calc_Shear_Buckling_Resistance(const STEEL_PLATE& web, const STEEL_PLATE& flange_1, const STEEL_PLATE& flange_2,
                                      int rigid_end_post, double N_Ed, double M_Ed, double gamma_M0, double gamma_M1,
                                      double* V_bw_Rd, std::FILE* list, int detail)
{
    double eta = Get_Shear_Buckling_Eta();
    if (EC3_NAD_Version != 0 && Is_High_Strength_Steel(web.Material.Fy) != 0) {
        eta = 1.0; // EN 1993-1-5 5.1 (2): η = 1.0 above S460
    }
    const double V_bw = Web_Contribution(web, rigid_end_post, gamma_M1, list, detail);
    const double V_bf = Flange_Contribution(web, flange_1, flange_2, N_Ed, M_Ed, gamma_M0, gamma_M1, list, detail);
    if (V_bw_Rd != nullptr) {
        *V_bw_Rd = V_bw;
    }
    const double f_yw = web.Material.Fy;
    const double limit = gamma_M1 > Min_Value ? eta * f_yw * web.B * web.T / (Sqrt_3 * gamma_M1) : 0.0;
    const double V_b = std::min(V_bw + V_bf, limit);
    if (Writes(list, detail)) {
        const char* x = OLI_Times_Sign;
        Write_OLI_Text(list, "%sBemessungswert der Beanspruchbarkeit V╬\\b,Rd╬r = V╬\\bw,Rd╬r + V╬\\bf,Rd╬r = %.1lf kN",
                       OLI_Line_Prefix, (V_bw + V_bf) * To_kN);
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
