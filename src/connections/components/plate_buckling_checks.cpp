/*
 * Determines how much of a plate panel's width still carries compression once buckling, and
 * optionally shear lag, is allowed for. Calc_Effective_Plate_Width obtains the critical stress and
 * the reduction factor ρ from the plate buckling factors, lets Column_Like_Interaction adjust ρ on
 * request, and only then turns ρ into widths. Shear_Lag_Width comes last because it needs the
 * buckled width and the tension zone. The shear-lag method is read from the national annex record,
 * and the text output does not influence the results.
 */
#include "connections/components/plate_buckling_checks.h"

#include "connections/bolts/resistance_conventions.h"
#include "connections/components/component_text.h"
#include "connections/components/plate_buckling_factors.h"
#include "report/text/paragraph_writer.h"
#include "report/text/point_group_forces.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "sections/checks/plate_classification.h"
#include "standards/annex/nad_ec3.h"
#include "standards/annex/nad_record.h"
#include "standards/materials/steel_grades.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using components_detail::INDENTED_BLOCK;

namespace {

constexpr double Min_Value = 0.001;
// The constant part π²/12 of the elastic critical stress π² E t² / (12 (1 − ν²) a²).
constexpr double Pi_Squared_over_12 = 0.8224670334241131;
constexpr int Shear_Lag_Elastic_Plastic = 3; ///< EN 1993-1-5 3.3 (4): β^κ
constexpr int Shear_Lag_Effective_Area = 2;  ///< EN 1993-1-5 3.3 (3): α_0* from the effective area

bool Writes(std::FILE* list, int detail)
{
    return list != nullptr && detail >= DETAIL_LINE;
}

// Without an annex record the elastic-plastic method applies, so the choice does not depend on an
// annex being loaded.
int Shear_Lag_Method()
{
    const NAD_EC3* ec3 = Get_NAD_EC3();
    return ec3 != nullptr ? ec3->Part_8.Shear_Lag_Note : Shear_Lag_Elastic_Plastic;
}

/// χ of buckling curve c (EN 1993-1-1 6.3.1.2, α = 0.49) for the slenderness λ̄.
double Buckling_Curve_c(double lambda, double& phi)
{
    constexpr double alpha_c = 0.49;
    // Slightly above 0.2 so that a slenderness of 0.2 with rounding noise still counts as
    // unreduced. The jump is negligible, as the formula itself gives 1/(0.52 + 0.48) = 1 at 0.2.
    constexpr double plateau = 0.201;
    // Set before the early return so that the caller's φ is defined in both cases. For λ̄ = 1, φ =
    // 1.196 and χ = 1/(1.196 + 0.656) = 0.54.
    phi = 0.5 * (1.0 + alpha_c * (lambda - 0.2) + lambda * lambda);
    if (lambda < plateau) {
        return 1.0;
    }
    return std::min(1.0, 1.0 / (phi + std::sqrt(phi * phi - lambda * lambda)));
}

/// ρ_c of EN 1993-1-5 4.5.4: between column-like χ_c and plate-like ρ by ξ = σ_cr,p/σ_cr,c − 1, 0 <= ξ <= 1.
double Column_Like_Interaction(const STEEL_PLATE& panel, int internal, double sigma_cr_p, double rho, double sigma_max,
                               std::FILE* list, int detail)
{
    const double t = panel.T;
    const double a = panel.L;
    const double E = panel.Material.E;
    const double f_y = panel.Material.Fy;
    const double nu = panel.Material.Nu;
    // The length and the yield strength are divisors below; without them the plate-like ρ is
    // returned unchanged.
    if (a < Min_Value || f_y < Min_Value) {
        return rho;
    }
    // Same form as the plate reference stress but with the length a in place of the width b. E =
    // 210000, ν = 0.3, t = 10 and a = 500 give about 75.9 N/mm².
    const double sigma_cr_c = Pi_Squared_over_12 * E * t * t / ((1.0 - nu * nu) * a * a);
    // Besides guarding the division by σ_cr,c further down, this leaves very long panels, whose
    // strut stress is negligible, with the plate-like ρ.
    if (sigma_cr_c <= 1.0) {
        return rho;
    }
    const bool text = Writes(list, detail);
    const char* x = OLI_Times_Sign;
    if (text) {
        Write_OLI_Text(list, "%sInteraktion zwischen plattenartigem und knickstabähnlichen Verhalten:\n",
                       OLI_Line_Prefix);
    }
    const INDENTED_BLOCK block(text && detail != DETAIL_LINE);
    if (text) {
        Write_OLI_Text(list, "%skritische Knickspannung ╠╬\\cr,c╬r = (╔²%sE%st²)/(12%s(1-ã)%sa²) = %.1lf N/mm²\n",
                       OLI_Line_Prefix, x, x, x, x, sigma_cr_c);
    }
    // The plate buckles as a strut across its thickness: i = t/√12 about its weak axis.
    const double i = t / std::sqrt(12.0);
    // For E = 210000 and f_y = 235, λ_1 = 93.9; a plate with t = 10 and a = 500 then has i = 2.89
    // and λ̄_c = 1.84.
    const double lambda_1 = std::numbers::pi * std::sqrt(E / f_y);
    const double lambda_c = a / (i * lambda_1);
    double phi = 0.0;
    const double chi_c = Buckling_Curve_c(lambda_c, phi);
    if (text) {
        // The class only selects the wording of the slenderness line; χ_c is already fixed at this
        // point.
        const int plate_class = Classify_Plate_by_Size(internal != 0 ? Plate_Internal : Plate_Outstand, panel.B, t,
                                                       &panel.Material, sigma_max * panel.B * t, 1.0, nullptr, 0);
        Write_OLI_Text(list, "%sTrägheitsradius des Blechs i = (I╬\\p╬r / A╬\\p╬r)╬/1/2╬r = %.2lf mm,  ",
                       OLI_Line_Prefix, i);
        Write_OLI_Text(list, "Knicklänge des Blechs L╬\\cr╬r = %.1lf mm\n", a);
        Write_OLI_Text(list,
                       plate_class == 4 ? "%s┼ = (A╬\\eff╬r/A╬\\p╬r)╬/1/2╬r%sL╬\\cr╬r / (i%s┼╬\\1╬r) = %.3lf"
                                        : "%s┼ = L╬\\cr╬r%s / (i%s┼╬\\1╬r) = %.3lf",
                       OLI_Line_Prefix, plate_class == 4 ? x : "", x, lambda_c);
        Write_OLI_Text(list, "  mit ┼╬\\1╬r = ╔%s(E╬\\p╬r/f╬\\y,p╬r)╬/1/2╬r = %.1lf\n", x, lambda_1);
        if (lambda_c >= 0.201) {
            Write_OLI_Text(list,
                           "%s┼ > 0.2  ê  Abminderungsfaktor für die maßgebende Biegeknickrichtung ╝ = 1 / (Ñ + (Ñ² - "
                           "┼²)╬/1/2╬r) = %.3lf ¾ 1\n",
                           OLI_Line_Prefix, chi_c);
            Write_OLI_Text(list, "%s  mit Ñ = 0.5%s(1 + ║%s(┼-0.2)+┼²) = %.3lf,  ║ = %.2lf für Knicklinie 'c'\n",
                           OLI_Line_Prefix, x, x, phi, 0.49);
        } else {
            Write_OLI_Text(list, "%s┼ ¾ 0.2  ê  keine Abminderung (╝ = %.1lf)\n", OLI_Line_Prefix, chi_c);
        }
    }
    const float ratio = static_cast<float>(sigma_cr_p / sigma_cr_c);
    double rho_c = rho;
    // The branches stand for ξ limited to 0 and 1: below a ratio of 1 the strut value χ_c governs
    // alone, above 2 the plate value ρ stays. In between, a ratio of 1.5 with ρ = 0.8 and χ_c =
    // 0.4 gives ξ = 0.5 and ρ_c = 0.4 · 0.75 + 0.4 = 0.7.
    if (ratio < 1.0f) {
        rho_c = chi_c;
    } else if (ratio <= 2.0f) {
        const double xi = ratio - 1.0;
        rho_c = (rho - chi_c) * xi * (2.0 - xi) + chi_c;
    }
    if (text) {
        // Recomputed with its limits for the printed line, because the ξ above exists only in the
        // middle branch.
        const double xi = std::clamp(static_cast<double>(ratio) - 1.0, 0.0, 1.0);
        Write_OLI_Text(list,
                       "%sendgültiger Abminderungsfaktor ╦ = ╦╬\\c╬r = (╦-╝╬\\c╬r)%sð%s(2-ð) + ╝╬\\c╬r = %.3lf mit ð = "
                       "╠╬\\cr,p╬r/╠╬\\cr,c╬r-1 = %.3lf, 0 ¾ ð ¾ 1\n",
                       OLI_Line_Prefix, x, x, rho_c, xi);
    }
    return rho_c;
}

/// β_ult b_c,eff by the shear-lag method of the annex (EN 1993-1-5 3.3).
double Shear_Lag_Width(const STEEL_PLATE& panel, int position, double L_e, double b_c_eff, double b_t, std::FILE* list,
                       int detail)
{
    const double b = panel.B;
    const double t = panel.T;
    double beta_ult = 0.0;
    const int method = Shear_Lag_Method();
    if (method == Shear_Lag_Elastic_Plastic) {
        double kappa = 0.0;
        const double beta = Calc_Shear_Lag_Factor(position, &kappa, 0.0, b, t, L_e);
        // For κ below 1 the power raises β, for example 0.385 to 0.62 at κ = 0.5. For κ above 1 it
        // would fall below β, which the maximum prevents.
        beta_ult = std::max(beta, std::pow(beta, kappa));
    } else if (method == Shear_Lag_Effective_Area) {
        // The tension zone counts fully towards the area. With b_c,eff = 300, b_t = 100 and b =
        // 500, α_0 = √0.8 = 0.894, which shortens the width used for κ.
        const double A_c_eff = (b_c_eff + b_t) * t;
        const double alpha_0 = std::sqrt(A_c_eff / (b * t));
        beta_ult = Calc_Shear_Lag_Factor(position, nullptr, alpha_0, b, t, L_e);
    }
    // Only the compressed effective width is reduced; the tension zone enters through α_0 at most.
    const double width = beta_ult * b_c_eff;
    if (Writes(list, detail)) {
        Write_OLI_Text(list, "%swirksame Breite aus Schubverzerrung b╬\\eff╬r = ╗╬\\ult╬r%sb╬\\c,eff╬r = %.1lf mm",
                       OLI_Line_Prefix, OLI_Times_Sign, width);
        Write_OLI_Text(list, ",  ╗╬\\ult╬r = %.3lf\n", beta_ult);
    }
    return width;
}

} // namespace

double Calc_Effective_Plate_Width(const STEEL_PLATE& panel, int lag_position, double L_e, int internal, double sigma_1,
                                  double sigma_2, int column_like, double sigma_com_Ed, double* b_e1, double* b_t,
                                  std::FILE* list, int detail)
{
    const double b = panel.B;
    const bool text = Writes(list, detail);
    // With no edge in compression nothing buckles: the full width is returned, b_e1 receives it
    // and b_t receives 0. Shear lag is not applied on this path, whatever L_e is.
    if (sigma_1 < Min_Value && sigma_2 < Min_Value) {
        if (b_e1 != nullptr) {
            *b_e1 = b;
        }
        if (b_t != nullptr) {
            *b_t = 0.0;
        }
        if (text) {
            Write_OLI_Text(list, "%sZugblech:  b = %.1lf mm, ╠╬\\1╬r = %.1lf N/mm², ╠╬\\2╬r = %.1lf N/mm²\n",
                           OLI_Line_Prefix, b, sigma_1, sigma_2);
            Write_OLI_Text(list, "%swirksame Breite b╬\\t,eff╬r = b = %.1lf mm\n", OLI_Line_Prefix, b);
        } else if (list != nullptr) {
            Write_OLI_Text(list, "b╬\\t,eff╬r = %.1lf mm\n", b);
        }
        return b;
    }
    if (text) {
        const bool tension_part = sigma_1 <= -Min_Value || sigma_2 <= -Min_Value;
        Write_OLI_Text(
            list, "%s%sa = %.1lf mm, b = %.1lf mm, t = %.1lf mm, ╠╬\\1╬r = %.1lf N/mm², ╠╬\\2╬r = %.1lf N/mm²\n",
            OLI_Line_Prefix, tension_part ? "Beulfeld:  " : "Druckblech:  ", panel.L, b, panel.T, sigma_1, sigma_2);
    }
    double psi = 1.0;
    const double sigma_cr_p = Calc_Plate_Buckling_Stress(panel, internal, &psi, sigma_1, sigma_2, list, detail);
    const double f_y = panel.Material.Fy;
    // σ_com,Ed acts purely as a switch and its size does not lower the slenderness. Slenderness 0
    // leads to ρ = 1, and the test on σ_cr,p also prevents a division by zero.
    const double lambda_p = sigma_cr_p < Min_Value || sigma_com_Ed < Min_Value ? 0.0 : std::sqrt(f_y / sigma_cr_p);
    if (text) {
        Write_OLI_Text(list, "%sBeulschlankheitsgrad ┼╬\\p╬r = (f╬\\y╬r/╠╬\\cr,p╬r)╬/1/2╬r = %.3lf\n", OLI_Line_Prefix,
                       lambda_p);
    }
    double rho = Calc_Plate_Buckling_Reduction(internal, list, detail, lambda_p, psi);
    if (column_like != 0) {
        rho = Column_Like_Interaction(panel, internal, sigma_cr_p, rho, std::max(sigma_1, sigma_2), list, detail);
    }
    const bool partly_in_tension = psi < 0.0;
    // For ψ < 0 only the part b/(1 − ψ) is compressed, and ρ applies to that part alone. With b =
    // 400, ψ = −1 and ρ = 0.8, b_c,eff is 160 and the tension zone 200.
    const double b_c_eff = partly_in_tension ? rho * b / (1.0 - psi) : rho * b;
    const double tension_zone = partly_in_tension ? -psi * b / (1.0 - psi) : 0.0;
    double first = b_c_eff;
    double second = 0.0;
    if (internal != 0) {
        // The share 2/(5 − ψ) is 0.5 at ψ = 1 and 0.4 at ψ = 0. The lower limit holds it at 0.4
        // for negative ψ, where the formula would drop further, to 0.33 at ψ = −1.
        first = std::clamp(2.0 * b_c_eff / (5.0 - psi), 0.4 * b_c_eff, 0.5 * b_c_eff);
        second = b_c_eff - first;
    }
    if (b_e1 != nullptr) {
        *b_e1 = first;
    }
    if (b_t != nullptr) {
        *b_t = tension_zone;
    }
    const bool lag = L_e > Min_Value;
    if (text) {
        Write_OLI_Text(list,
                       partly_in_tension ? "%swirksame Breite%s b╬\\c,eff╬r = (╦%sb) / (1-©) = %.1lf mm"
                                         : "%swirksame Breite%s b╬\\c,eff╬r = ╦%sb = %.1lf mm",
                       OLI_Line_Prefix, lag ? " aus Plattenbeulen" : "", OLI_Times_Sign, b_c_eff);
        if (internal != 0) {
            Write_OLI_Text(list, "  (b╬\\e1╬r = %.1lf mm,  b╬\\e2╬r = %.1lf mm)", first, second);
        }
        if (tension_zone > Min_Value) {
            Write_OLI_Text(list, ",  b╬\\t,eff╬r = %.1lf mm", tension_zone);
        }
        Write_OLI_Text(list, "\n");
    }
    if (!lag) {
        return b_c_eff;
    }
    // Only the returned width includes shear lag; b_e1 and b_t were stored earlier and keep their
    // values from plate buckling.
    return Shear_Lag_Width(panel, lag_position, L_e, b_c_eff, tension_zone, list, detail);
}
