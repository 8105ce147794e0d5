// The reduced stress method of EN 1993-1-5 section 10 for a panel under normal and shear stresses together.

#include "connections/bolts/resistance_conventions.h"
#include "connections/components/plate_buckling_checks.h"
#include "connections/components/plate_buckling_factors.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Min_Value = 0.001;
constexpr double U_Tolerance = 1.001;

bool Writes(std::FILE* list, int detail)
{
    return list != nullptr && detail >= DETAIL_LINE;
}

/// α_cr of the panel from the critical stresses of each stress alone (EN 1993-1-5 10 (6)); 0 when undefined.
double Critical_Load_Factor(double sigma, double sigma_cr_p, double tau, double tau_cr, double psi)
{
    const double inverse_x = sigma > Min_Value && sigma_cr_p > Min_Value ? sigma / sigma_cr_p : 0.0;
    const double inverse_tau = tau > Min_Value && tau_cr > Min_Value ? tau / tau_cr : 0.0;
    const double q = (1.0 + psi) / 4.0 * inverse_x;
    const double denominator =
        q + std::sqrt(q * q + (1.0 - psi) / 2.0 * inverse_x * inverse_x + inverse_tau * inverse_tau);
    return denominator > Min_Value ? 1.0 / denominator : 0.0;
}

} // namespace

double Check_Panel_Reduced_Stress(const STEEL_PLATE& panel, double shear_depth, int internal, double sigma_1,
                                  double sigma_2, double tau_Ed, double gamma_M1, std::FILE* list, int detail)
{
    const bool text = Writes(list, detail);
    const double sigma = std::max(sigma_1, sigma_2);
    // The direction of the shear stress does not matter for buckling: its magnitude is checked.
    const double tau = std::fabs(tau_Ed);
    if (sigma_1 < Min_Value && sigma_2 < Min_Value && tau < Min_Value) {
        if (text) {
            Write_OLI_Text(list, "%sZugblech: a = %.1lf mm, b = %.1lf mm", OLI_Line_Prefix, panel.L, panel.B);
            if (sigma_1 < -Min_Value || sigma_2 < -Min_Value) {
                Write_OLI_Text(list, ", ╠╬\\1╬r = %.2lf N/mm², ╠╬\\2╬r = %.2lf N/mm²", sigma_1, sigma_2);
            }
            Write_OLI_Text(list, "\n%sBeulspannungen: ╠╬\\Ed╬r = Í╬\\Ed╬r = 0\n", OLI_Line_Prefix);
        }
        return 0.0;
    }
    const bool has_sigma = sigma > Min_Value;
    const bool has_tau = tau > Min_Value;
    const bool both = has_sigma && has_tau;
    const double f_y = panel.Material.Fy;
    if (text) {
        Write_OLI_Text(list, "%s%sa = %.1lf mm, b = %.1lf mm, t = %.1lf mm", OLI_Line_Prefix,
                       sigma_1 <= -Min_Value || sigma_2 <= -Min_Value ? "Beulfeld: " : "Druckblech: ", panel.L, panel.B,
                       panel.T);
        Write_OLI_Text(list, "\n%sBeulspannungen: ", OLI_Line_Prefix);
        if (has_sigma) {
            Write_OLI_Text(list, "╠╬\\Ed╬r = %.2lf N/mm²%s", sigma, has_tau ? ",  " : "");
        }
        if (has_tau) {
            Write_OLI_Text(list, "Í╬\\Ed╬r = %.2lf N/mm²", tau);
        }
        Write_OLI_Text(list, "\n");
    }
    double psi = 1.0;
    double sigma_cr_p = 0.0;
    double tau_cr = 0.0;
    if (has_sigma) {
        if (text && both) {
            Write_OLI_Text(list, "%s╬_Plattenbeulen\n", OLI_Line_Prefix);
        }
        sigma_cr_p = Calc_Plate_Buckling_Stress(panel, internal, &psi, sigma_1, sigma_2, list, detail);
    }
    if (has_tau) {
        if (text && both) {
            Write_OLI_Text(list, "%s╬_Schubbeulen\n", OLI_Line_Prefix);
        }
        STEEL_PLATE shear_panel = panel;
        shear_panel.B = shear_depth;
        tau_cr = Calc_Shear_Buckling_Stress(shear_panel, list, detail);
    }
    if (text && both) {
        Write_OLI_Text(list, "%s╬_Interaktion\n", OLI_Line_Prefix);
    }
    const double sum = f_y > Min_Value ? std::pow(sigma / f_y, 2.0) + 3.0 * std::pow(tau / f_y, 2.0) : 0.0;
    const double alpha_ult = sum > Min_Value ? 1.0 / std::sqrt(sum) : 0.0;
    const double alpha_cr = Critical_Load_Factor(sigma, sigma_cr_p, tau, tau_cr, psi);
    const double lambda_p = alpha_cr > Min_Value ? std::sqrt(alpha_ult / alpha_cr) : 0.0;
    if (text) {
        Write_OLI_Text(list, "%sLaststeigerungsfaktor für Spannungen ║╬\\ult╬r = %.3lf\n", OLI_Line_Prefix, alpha_ult);
        Write_OLI_Text(list, "%sLaststeigerungsfaktor für Stabilität ║╬\\cr╬r = %.3lf\n", OLI_Line_Prefix, alpha_cr);
        Write_OLI_Text(list, "%sbezogener Schlankheitsgrad ┼╬\\p╬r = ┼╬\\w╬r = (║╬\\ult╬r/║╬\\cr╬r)╬/1/2╬r = %.3lf\n",
                       OLI_Line_Prefix, lambda_p);
    }
    double sigma_Rd = 0.0;
    double tau_Rd = 0.0;
    const char* x = OLI_Times_Sign;
    if (has_sigma) {
        const double rho = Calc_Plate_Buckling_Reduction(internal, list, detail, lambda_p, psi);
        sigma_Rd = gamma_M1 > Min_Value ? rho * f_y / gamma_M1 : 0.0;
    }
    if (has_tau) {
        const double chi_w = Calc_Shear_Buckling_Reduction(1, list, detail, lambda_p);
        tau_Rd = gamma_M1 > Min_Value ? chi_w * f_y / gamma_M1 : 0.0;
    }
    if (text) {
        Write_OLI_Text(list, "%sGrenzbeulspannungen ", OLI_Line_Prefix);
        if (has_sigma) {
            Write_OLI_Text(list, "╠╬\\Rd╬r = ╦%sf╬\\y╬r/└╬\\M1╬r = %.1lf N/mm²%s", x, sigma_Rd, has_tau ? ",  " : "");
        }
        if (has_tau) {
            Write_OLI_Text(list, "Í╬\\Rd╬r = ╝╬\\w╬r%sf╬\\y╬r/└╬\\M1╬r = %.1lf N/mm²", x, tau_Rd);
        }
        Write_OLI_Text(list, "\n");
    }
    // A stress that meets no resistance is never verified.
    if ((has_sigma && sigma_Rd <= Min_Value) || (has_tau && tau_Rd <= Min_Value)) {
        if (text) {
            Write_OLI_Text(list, "%sNachweis: keine Beulbeanspruchbarkeit  %s\n", OLI_Line_Prefix, Get_Not_Ok_Mark());
        }
        return Panel_Not_Verified;
    }
    double U = 0.0;
    const char* formula = "";
    if (both) {
        U = std::pow(sigma / sigma_Rd, 2.0) + 3.0 * std::pow(tau / tau_Rd, 2.0);
        formula = "(╠╬\\Ed╬r/╠╬\\Rd╬r)² + 3%s(Í╬\\Ed╬r/Í╬\\Rd╬r)²";
    } else if (has_sigma) {
        U = sigma / sigma_Rd;
        formula = "╠╬\\Ed╬r/╠╬\\Rd╬r%s";
    } else {
        U = std::sqrt(3.0) * tau / tau_Rd;
        formula = "3╬/1/2╬r%sÍ╬\\Ed╬r/Í╬\\Rd╬r";
    }
    if (U < 0.0) {
        return 0.0;
    }
    if (U > 1.0 && U < U_Tolerance) {
        U = 1.0;
    }
    if (text) {
        Write_OLI_Text(list, "%sNachweis: ", OLI_Line_Prefix);
        Write_OLI_Text(list, formula, has_sigma && !both ? "" : x);
        Write_OLI_Text(list, " = %.3lf  %s  1  %s\n", U, Get_Compare_Sign_LE(static_cast<float>(U), 1.0f),
                       U < U_Tolerance ? Get_Ok_Mark() : Get_Not_Ok_Mark());
    }
    return U;
}
