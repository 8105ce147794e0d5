/*
 * Supplies the buckling coefficients, critical stresses and reduction factors on which the panel
 * checks are built. Both critical stresses are a coefficient times the reference stress of the
 * panel, so they share its dependence on thickness and width. Callers turn a critical stress into
 * a slenderness and pass it to the matching reduction function; for normal stress they also hand
 * on the ψ obtained with the critical stress. Nothing is stored between calls, and the one outside
 * setting is η from the national annex record.
 */
#include "connections/components/plate_buckling_factors.h"

#include "connections/bolts/resistance_conventions.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "standards/annex/nad_ec3.h"
#include "standards/annex/nad_record.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi_Squared_over_12 = 0.8224670334241131;
constexpr double Min_Value = 0.001;

bool Writes(std::FILE* list, int detail)
{
    return list != nullptr && detail >= DETAIL_LINE;
}

double Internal_k_sigma(double psi)
{
    if (psi > 0.0) {
        return 8.2 / (1.05 + psi);
    }
    if (psi > -1.0) {
        return 7.81 - 6.29 * psi + 9.78 * psi * psi;
    }
    if (psi > -3.0) {
        return 5.98 * (1.0 - psi) * (1.0 - psi);
    }
    // From ψ = −3 downwards the value for ψ = −1 is used, 5.98 · 2² = 23.92, not the much higher
    // one the preceding formula approaches.
    return 23.92;
}

/// Outstand, the larger stress at the supported edge (EN 1993-1-5 Table 4.2, upper half).
double Outstand_k_sigma_Supported(double psi)
{
    // The pieces join without a jump: 0.57 at ψ = 0, 0.85 at ψ = −1 and 1.83 at ψ = −3, which is
    // then held.
    if (psi > 0.0) {
        return 0.57 - 0.14 * psi;
    }
    if (psi > -1.0) {
        return 0.57 - 0.28 * psi;
    }
    if (psi > -3.0) {
        return 0.57 - 0.21 * psi + 0.07 * psi * psi;
    }
    return 1.83;
}

/// Outstand, the larger stress at the free edge (EN 1993-1-5 Table 4.2, lower half).
double Outstand_k_sigma_Free(double psi)
{
    // Starts at 0.431 for ψ = 1, reaches 1.7 at ψ = 0 and 23.8 at ψ = −1, where it is held
    // constant.
    if (psi > 0.0) {
        return 0.578 / (psi + 0.34);
    }
    if (psi > -1.0) {
        return 1.7 - 5.0 * psi + 17.1 * psi * psi;
    }
    return 23.8;
}

// Continues a line the caller has begun and leaves the line break to it. The short form appears at
// exactly DETAIL_LINE, the written-out formula above that.
void Write_Reference_Stress(std::FILE* list, int detail, double sigma_E)
{
    const char* x = OLI_Times_Sign;
    if (detail == DETAIL_LINE) {
        Write_OLI_Text(list, ",   ╠╬\\E╬r = %.1lf N/mm²", sigma_E);
    } else {
        Write_OLI_Text(list, "  mit ╠╬\\E╬r = (╔²%sE%st²)/(12%s(1-ã)%sb²) = %.1lf N/mm²", x, x, x, x, sigma_E);
    }
}

} // namespace

double Calc_Plate_Reference_Stress(const STEEL_PLATE& panel)
{
    const double b = panel.B;
    // A panel without width gets 0 instead of a division by zero, and the critical stresses
    // derived from it become 0 too.
    if (b < Min_Value) {
        return 0.0;
    }
    const double nu = panel.Material.Nu;
    return Pi_Squared_over_12 * panel.Material.E * panel.T * panel.T / ((1.0 - nu * nu) * b * b);
}

double Get_Shear_Buckling_Eta()
{
    const NAD_EC3* ec3 = Get_NAD_EC3();
    // A missing or zero annex value falls back to 1, so callers may divide by η, as the limit
    // 0.83/η does.
    if (ec3 == nullptr || ec3->Part_8.Eta < Min_Value) {
        return 1.0;
    }
    return ec3->Part_8.Eta;
}

double Calc_Plate_Buckling_Stress(const STEEL_PLATE& panel, int internal, double* psi, double sigma_a, double sigma_b,
                                  std::FILE* list, int detail)
{
    // The edges are ordered first, so ψ is the smaller over the larger stress whichever edge
    // carries it. It stays at or below 1 as long as one edge is in compression, which callers
    // ensure before calling.
    const bool b_larger = sigma_b > sigma_a;
    const double larger = b_larger ? sigma_b : sigma_a;
    const double smaller = b_larger ? sigma_a : sigma_b;
    // Stresses of 120 and −60 give ψ = −0.5 and, for an internal panel, k_σ = 7.81 + 3.145 + 2.445
    // = 13.4. Two zero stresses count as uniform.
    const double ratio = std::fabs(larger) > 0.0 ? smaller / larger : 1.0;
    if (psi != nullptr) {
        *psi = ratio;
    }
    double k_sigma = 0.0;
    if (internal != 0) {
        k_sigma = Internal_k_sigma(ratio);
    } else if (b_larger) {
        // For outstands the order of the arguments matters, since it selects the set of
        // coefficients. Equal stresses take the second set, with hardly any effect: at ψ = 1 the
        // two give 0.43 and 0.431.
        k_sigma = Outstand_k_sigma_Supported(ratio);
    } else {
        k_sigma = Outstand_k_sigma_Free(ratio);
    }
    const double sigma_E = Calc_Plate_Reference_Stress(panel);
    const double sigma_cr = k_sigma * sigma_E;
    if (Writes(list, detail)) {
        Write_OLI_Text(
            list, "%s%sSpannungsverhältnis © = ╠╬\\2╬r/╠╬\\1╬r = %.3lf  ê  Beulwert k╬\\╠╬r = %.2lf\n", OLI_Line_Prefix,
            internal != 0 ? "zweiseitig gestütztes Blechfeld: " : "einseitig gestütztes Blechfeld: ", ratio, k_sigma);
        Write_OLI_Text(list, "%skritische Beulspannung ╠╬\\cr,p╬r = k╬\\╠╬r%s╠╬\\E╬r = %.1lf N/mm²", OLI_Line_Prefix,
                       OLI_Times_Sign, sigma_cr);
        Write_Reference_Stress(list, detail, sigma_E);
        Write_OLI_Text(list, "\n");
    }
    return sigma_cr;
}

double Calc_Plate_Buckling_Reduction(int internal, std::FILE* list, int detail, double lambda_p, double psi)
{
    constexpr double outstand_limit = 0.748;
    // The root requires ψ <= 1.545, which holds for ratios up to 1. Uniform compression gives a
    // limit of 0.5 + 0.173 = 0.673.
    const double limit = internal != 0 ? 0.5 + std::sqrt(0.085 - 0.055 * psi) : outstand_limit;
    double rho = 1.0;
    double formula = 0.0;
    // At or below the limit ρ stays 1, so a slenderness of 0 never reaches the division. For λ̄_p
    // = 1 and ψ = 1 an internal panel gets 0.78, an outstand 0.812.
    if (lambda_p > limit) {
        formula = internal != 0 ? (lambda_p - 0.055 * (3.0 + psi)) / (lambda_p * lambda_p)
                                : (lambda_p - 0.188) / (lambda_p * lambda_p);
        // Right at the outstand limit the formula slightly exceeds 1, hence the cap.
        rho = std::min(1.0, formula);
    }
    if (Writes(list, detail)) {
        const char* sign = Get_Compare_Sign_LE(static_cast<float>(lambda_p), static_cast<float>(limit));
        Write_OLI_Text(list, "%sAbminderungsfaktor ", OLI_Line_Prefix);
        if (internal != 0) {
            Write_OLI_Text(list, "für ┼╬\\p╬r %s 0.5 + (0.085-0.055%s©)╬/1/2╬r = %.3lf:  ╦ = ", sign, OLI_Times_Sign,
                           limit);
        } else {
            Write_OLI_Text(list, "für ┼╬\\p╬r %s 0.748:  ╦ = ", sign);
        }
        if (lambda_p > limit) {
            Write_OLI_Text(list,
                           internal != 0 ? "(┼╬\\p╬r-0.055%s(3+©))/┼╬\\p╬r² = %.3lf ¾ "
                                         : "%s(┼╬\\p╬r-0.188)/┼╬\\p╬r² = %.3lf ¾ ",
                           internal != 0 ? OLI_Times_Sign : "", rho);
        }
        Write_OLI_Text(list, "1\n");
    }
    return rho;
}

double Calc_Shear_Buckling_Stress(const STEEL_PLATE& panel, std::FILE* list, int detail)
{
    constexpr double long_panel = 1.001;
    const double h_w = panel.B;
    const double r = h_w > Min_Value ? panel.L / h_w : 0.0;
    double k_tau = 0.0;
    // Both formulas give 9.34 for a square panel, so the tolerance in the limit causes no
    // noticeable jump. a/h_w = 2 gives 6.34 and 0.5 gives 25.36; a ratio of 0 leaves the
    // coefficient at 0.
    if (r > long_panel) {
        k_tau = 5.34 + 4.0 / (r * r);
    } else if (r > 0.0) {
        k_tau = 4.0 + 5.34 / (r * r);
    }
    const double sigma_E = Calc_Plate_Reference_Stress(panel);
    const double tau_cr = k_tau * sigma_E;
    if (Writes(list, detail)) {
        Write_OLI_Text(list, "%sSchubbeulwert für a/h╬\\w╬r = %.2lf %s 1:  k╬\\Í╬r", OLI_Line_Prefix, r,
                       r > long_panel ? ">" : "¾");
        Write_OLI_Text(list, r > long_panel ? " = 5.34 + 4/(a/h╬\\w╬r)²" : " = 4 + 5.34/(a/h╬\\w╬r)²");
        Write_OLI_Text(list, " = %.2lf", k_tau);
        if (detail > DETAIL_LINE) {
            Write_OLI_Text(list, ",  a = %.1lf mm,  h╬\\w╬r = %.1lf mm", panel.L, h_w);
        }
        Write_OLI_Text(list, "\n%skritische Schubbeulspannung Í╬\\cr,p╬r = k╬\\Í╬r%s╠╬\\E╬r = %.1lf N/mm²",
                       OLI_Line_Prefix, OLI_Times_Sign, tau_cr);
        Write_Reference_Stress(list, detail, sigma_E);
        Write_OLI_Text(list, "\n");
    }
    return tau_cr;
}

double Calc_Shear_Buckling_Reduction(int rigid_end_post, std::FILE* list, int detail, double lambda_w)
{
    constexpr double upper_range = 1.079; // EN 1993-1-5 Table 5.1: λ̄_w >= 1.08
    const double eta = Get_Shear_Buckling_Eta();
    const double limit = 0.83 / eta;
    double chi = 0.0;
    const bool text = Writes(list, detail);
    if (text) {
        Write_OLI_Text(list, "%sAbminderungsfaktor ", OLI_Line_Prefix);
    }
    // Stocky webs reach η, which may exceed 1. With η = 1.2 the limit is 0.692, and 0.83/0.692 =
    // 1.2 continues the curve without a step.
    if (lambda_w < limit - Min_Value) {
        chi = eta;
        if (text) {
            Write_OLI_Text(list, "für ┼╬\\w╬r < 0.83/┴ = %.3lf:  ╝╬\\w╬r = %.3lf = ┴\n", limit, eta);
        }
    } else if (lambda_w <= upper_range) {
        chi = 0.83 / lambda_w;
        if (text) {
            Write_OLI_Text(list, "für 0.83/┴ = %.3lf ¾ ┼╬\\w╬r < 1.08:  ╝╬\\w╬r = 0.83/┼╬\\w╬r = %.3lf\n", limit, chi);
        }
    } else {
        // The end post matters only in this range; without a rigid one the formula of the middle
        // range simply carries on.
        chi = rigid_end_post != 0 ? 1.37 / (0.7 + lambda_w) : 0.83 / lambda_w;
        if (text) {
            Write_OLI_Text(list,
                           rigid_end_post != 0 ? "für ┼╬\\w╬r ‗ 1.08:  ╝╬\\w╬r = 1.37/(0.7+┼╬\\w╬r) = %.3lf\n"
                                               : "für ┼╬\\w╬r ‗ 1.08:  ╝╬\\w╬r = 0.83/┼╬\\w╬r = %.3lf\n",
                           chi);
        }
    }
    return chi;
}

double Calc_Shear_Lag_Factor(int position, double* kappa, double alpha_0, double b_0, double t, double L_e)
{
    // On this return kappa is not written, so the caller's variable keeps its earlier value.
    if (t < Min_Value || L_e < Min_Value || b_0 < Min_Value) {
        return 0.0;
    }
    // An α_0 below 0.001 means that no effective area is considered, and the full width b_0 counts
    // as if α_0 were 1.
    const double k = alpha_0 < Min_Value ? b_0 / L_e : alpha_0 * b_0 / L_e;
    if (kappa != nullptr) {
        *kappa = k;
    }
    constexpr double no_lag = 0.021;
    constexpr double short_range = 0.701;
    double beta_1 = 1.0;
    double beta_2 = 1.0;
    // Below κ = 0.021 both factors stay 1. At κ = 0.1 the sagging factor is 1/1.064 = 0.94 and the
    // hogging factor 1/1.592 = 0.628.
    if (k >= short_range) {
        beta_1 = 1.0 / (5.9 * k);
        beta_2 = 1.0 / (8.6 * k);
    } else if (k >= no_lag) {
        beta_1 = 1.0 / (1.0 + 6.4 * k * k);
        beta_2 = 1.0 / (1.0 + 6.0 * (k - 1.0 / (2500.0 * k)) + 1.6 * k * k);
    }
    switch (position) {
    case SHEAR_LAG_SAGGING:
        return beta_1;
    case SHEAR_LAG_HOGGING:
        return beta_2;
    case SHEAR_LAG_END_SUPPORT: {
        constexpr double end_term_limit = 0.45;
        const double term = 0.025 / k;
        // The limit 0.45 keeps the bracket at or below 1, so the end support value never exceeds
        // β_1. For κ = 0.1 the term is 0.25 and the result 0.8 · 0.94 = 0.752.
        return term <= end_term_limit ? (0.55 + term) * beta_1 : beta_1;
    }
    default:
        return 0.0;
    }
}
