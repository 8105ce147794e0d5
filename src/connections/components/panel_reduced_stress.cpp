// The reduced stress method of EN 1993-1-5 section 10 for a panel under normal and shear stresses together.

#include "connections/bolts/resistance_conventions.h"
#include "connections/components/plate_buckling_checks.h"
#include "connections/components/plate_buckling_factors.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <algorithm>
#include <cmath>

namespace {

// Serves as the zero threshold for stresses, load factors and γ_M1 alike, so a normal or shear
// stress of 0.001 N/mm² or less counts as absent.
constexpr double Min_Value = 0.001;
// A utilisation above 1 but below 1.001 is set to exactly 1 and passes, which keeps rounding noise
// from failing a fully used panel; 1.001 itself fails.
constexpr double U_Tolerance = 1.001;

bool Writes(std::FILE* list, int detail)
{
    return list != nullptr && detail >= DETAIL_LINE;
}

/// α_cr of the panel from the critical stresses of each stress alone (EN 1993-1-5 10 (6)); 0 when undefined.
double Critical_Load_Factor(double sigma, double sigma_cr_p, double tau, double tau_cr, double psi)
{
    // Works with the reciprocals σ/σ_cr and τ/τ_cr, so a stress that is absent simply adds 0 and
    // needs no branch of its own.
    const double inverse_x = sigma > Min_Value && sigma_cr_p > Min_Value ? sigma / sigma_cr_p : 0.0;
    const double inverse_tau = tau > Min_Value && tau_cr > Min_Value ? tau / tau_cr : 0.0;
    const double q = (1.0 + psi) / 4.0 * inverse_x;
    // With normal stress alone the expression reduces to σ/σ_cr,p for the ψ used here: σ = 100,
    // σ_cr,p = 200 and ψ = 0 give q = 0.125, a root of 0.375, a denominator of 0.5 and α_cr = 2.
    const double denominator =
        q + std::sqrt(q * q + (1.0 - psi) / 2.0 * inverse_x * inverse_x + inverse_tau * inverse_tau);
    return denominator > Min_Value ? 1.0 / denominator : 0.0;
}

/// The stresses of the panel: the larger normal stress of its edges and the magnitude of the shear stress.
struct PANEL_STRESSES
{
    double sigma = 0.0; ///< N/mm²
    double tau = 0.0;   ///< N/mm²
    bool has_sigma = false;
    bool has_tau = false;
    bool Both() const { return has_sigma && has_tau; }
};

/// A panel in tension or without stress: nothing buckles.
void Write_Unstressed_Panel(const STEEL_PLATE& panel, double sigma_1, double sigma_2, std::FILE* list, int detail)
{
    if (!Writes(list, detail)) {
        return;
    }
    Write_OLI_Text(list, "%sZugblech: a = %.1lf mm, b = %.1lf mm", OLI_Line_Prefix, panel.L, panel.B);
    // The edge stresses are listed only when at least one edge is really in tension; near zero
    // they would add nothing to the line.
    if (sigma_1 < -Min_Value || sigma_2 < -Min_Value) {
        Write_OLI_Text(list, ", ╠╬\\1╬r = %.2lf N/mm², ╠╬\\2╬r = %.2lf N/mm²", sigma_1, sigma_2);
    }
    Write_OLI_Text(list, "\n%sBeulspannungen: ╠╬\\Ed╬r = Í╬\\Ed╬r = 0\n", OLI_Line_Prefix);
}

void Write_Panel_Stresses(const STEEL_PLATE& panel, double sigma_1, double sigma_2, const PANEL_STRESSES& st,
                          std::FILE* list, int detail)
{
    if (!Writes(list, detail)) {
        return;
    }
    Write_OLI_Text(list, "%s%sa = %.1lf mm, b = %.1lf mm, t = %.1lf mm", OLI_Line_Prefix,
                   sigma_1 <= -Min_Value || sigma_2 <= -Min_Value ? "Beulfeld: " : "Druckblech: ", panel.L, panel.B,
                   panel.T);
    Write_OLI_Text(list, "\n%sBeulspannungen: ", OLI_Line_Prefix);
    if (st.has_sigma) {
        Write_OLI_Text(list, "╠╬\\Ed╬r = %.2lf N/mm²%s", st.sigma, st.has_tau ? ",  " : "");
    }
    if (st.has_tau) {
        Write_OLI_Text(list, "Í╬\\Ed╬r = %.2lf N/mm²", st.tau);
    }
    Write_OLI_Text(list, "\n");
}

// The defaults carry meaning: without normal stress ψ stays 1 and σ_cr,p stays 0, which
// Critical_Load_Factor reads as no contribution from that stress.
struct CRITICAL_STRESSES
{
    double psi = 1.0;        ///< σ_2/σ_1
    double sigma_cr_p = 0.0; ///< N/mm², plate buckling
    double tau_cr = 0.0;     ///< N/mm², shear buckling of the panel of depth shear_depth
};

/// σ_cr,p and τ_cr of each stress alone (EN 1993-1-5 4.4, 5.3 and Annex A).
CRITICAL_STRESSES Critical_Stresses(const STEEL_PLATE& panel, double shear_depth, int internal, double sigma_1,
                                    double sigma_2, const PANEL_STRESSES& st, std::FILE* list, int detail)
{
    // Headings separate the two calculations only when both stresses act; with a single stress
    // there is nothing to tell apart.
    const bool headings = Writes(list, detail) && st.Both();
    CRITICAL_STRESSES cr;
    if (st.has_sigma) {
        if (headings) {
            Write_OLI_Text(list, "%s╬_Plattenbeulen\n", OLI_Line_Prefix);
        }
        // Both signed edge stresses are passed on, not the larger one in st, because the buckling
        // coefficient depends on their ratio. The call also fills cr.psi, which the load factor
        // and ρ need later.
        cr.sigma_cr_p = Calc_Plate_Buckling_Stress(panel, internal, &cr.psi, sigma_1, sigma_2, list, detail);
    }
    if (st.has_tau) {
        if (headings) {
            Write_OLI_Text(list, "%s╬_Schubbeulen\n", OLI_Line_Prefix);
        }
        // Only the copy gets the shear depth: it changes both a/h_w and the reference stress of
        // the shear calculation, while the normal stress keeps the panel's own width.
        STEEL_PLATE shear_panel = panel;
        shear_panel.B = shear_depth;
        cr.tau_cr = Calc_Shear_Buckling_Stress(shear_panel, list, detail);
    }
    return cr;
}

/// λ̄_p = √(α_ult,k / α_cr) with α_ult,k from the von Mises criterion (EN 1993-1-5 10 (3), (5)).
double Panel_Slenderness(double f_y, const PANEL_STRESSES& st, const CRITICAL_STRESSES& cr, std::FILE* list, int detail)
{
    const bool text = Writes(list, detail);
    if (text && st.Both()) {
        Write_OLI_Text(list, "%s╬_Interaktion\n", OLI_Line_Prefix);
    }
    // The criterion is squared here, so α_ult is the reciprocal of its root. For σ = 100 and f_y =
    // 235 without shear, α_ult = 2.35.
    const double sum = f_y > Min_Value ? std::pow(st.sigma / f_y, 2.0) + 3.0 * std::pow(st.tau / f_y, 2.0) : 0.0;
    const double alpha_ult = sum > Min_Value ? 1.0 / std::sqrt(sum) : 0.0;
    const double alpha_cr = Critical_Load_Factor(st.sigma, cr.sigma_cr_p, st.tau, cr.tau_cr, cr.psi);
    // Scaling both stresses by the same factor leaves λ̄_p unchanged, since it cancels in the
    // quotient. With α_ult = 2.35 and α_cr = 2, λ̄_p = √1.175 = 1.084.
    const double lambda_p = alpha_cr > Min_Value ? std::sqrt(alpha_ult / alpha_cr) : 0.0;
    if (text) {
        Write_OLI_Text(list, "%sLaststeigerungsfaktor für Spannungen ║╬\\ult╬r = %.3lf\n", OLI_Line_Prefix, alpha_ult);
        Write_OLI_Text(list, "%sLaststeigerungsfaktor für Stabilität ║╬\\cr╬r = %.3lf\n", OLI_Line_Prefix, alpha_cr);
        Write_OLI_Text(list, "%sbezogener Schlankheitsgrad ┼╬\\p╬r = ┼╬\\w╬r = (║╬\\ult╬r/║╬\\cr╬r)╬/1/2╬r = %.3lf\n",
                       OLI_Line_Prefix, lambda_p);
    }
    return lambda_p;
}

// A resistance stays 0 when its stress is absent, so a 0 here means failure only together with the
// matching flag in PANEL_STRESSES.
struct PANEL_RESISTANCES
{
    double sigma_Rd = 0.0; ///< N/mm², ρ f_y / γ_M1
    double tau_Rd = 0.0;   ///< N/mm², χ_w f_y / γ_M1
};

/// The reduced resistances of each stress for the common slenderness (EN 1993-1-5 10 (5)).
PANEL_RESISTANCES Buckling_Resistances(double f_y, int internal, double lambda_p, double psi, double gamma_M1,
                                       const PANEL_STRESSES& st, std::FILE* list, int detail)
{
    // Selects the 1.37/(0.7 + λ̄_w) branch for slender panels: at λ̄_w = 1.5 it gives 0.623, where
    // the other branch would give 0.553.
    constexpr int rigid_end_post = 1;
    PANEL_RESISTANCES rd;
    if (st.has_sigma) {
        const double rho = Calc_Plate_Buckling_Reduction(internal, list, detail, lambda_p, psi);
        // A γ_M1 of 0.001 or less yields resistance 0 instead of a division by zero, and the
        // caller then reports the panel as not verified.
        rd.sigma_Rd = gamma_M1 > Min_Value ? rho * f_y / gamma_M1 : 0.0;
    }
    if (st.has_tau) {
        const double chi_w = Calc_Shear_Buckling_Reduction(rigid_end_post, list, detail, lambda_p);
        // The 1/√3 of the shear yield stress is deliberately not in τ_Rd; Utilisation brings it in
        // as the factor 3 or √3. Adding it here as well would count it twice.
        rd.tau_Rd = gamma_M1 > Min_Value ? chi_w * f_y / gamma_M1 : 0.0;
    }
    if (Writes(list, detail)) {
        const char* x = OLI_Times_Sign;
        Write_OLI_Text(list, "%sGrenzbeulspannungen ", OLI_Line_Prefix);
        if (st.has_sigma) {
            Write_OLI_Text(list, "╠╬\\Rd╬r = ╦%sf╬\\y╬r/└╬\\M1╬r = %.1lf N/mm²%s", x, rd.sigma_Rd,
                           st.has_tau ? ",  " : "");
        }
        if (st.has_tau) {
            Write_OLI_Text(list, "Í╬\\Rd╬r = ╝╬\\w╬r%sf╬\\y╬r/└╬\\M1╬r = %.1lf N/mm²", x, rd.tau_Rd);
        }
        Write_OLI_Text(list, "\n");
    }
    return rd;
}

/// U of the interaction (σ/σ_Rd)² + 3 (τ/τ_Rd)² or of the one stress, with its line.
double Utilisation(const PANEL_STRESSES& st, const PANEL_RESISTANCES& rd, std::FILE* list, int detail)
{
    double U = 0.0;
    const char* formula = "";
    if (st.Both()) {
        // The combined value is a sum of squares, unlike the linear ratios below: σ/σ_Rd = 0.6 and
        // τ/τ_Rd = 0.3 give 0.36 + 0.27 = 0.63.
        U = std::pow(st.sigma / rd.sigma_Rd, 2.0) + 3.0 * std::pow(st.tau / rd.tau_Rd, 2.0);
        formula = "(╠╬\\Ed╬r/╠╬\\Rd╬r)² + 3%s(Í╬\\Ed╬r/Í╬\\Rd╬r)²";
    } else if (st.has_sigma) {
        U = st.sigma / rd.sigma_Rd;
        formula = "╠╬\\Ed╬r/╠╬\\Rd╬r%s";
    } else {
        U = std::sqrt(3.0) * st.tau / rd.tau_Rd;
        formula = "3╬/1/2╬r%sÍ╬\\Ed╬r/Í╬\\Rd╬r";
    }
    if (U < 0.0) {
        return 0.0;
    }
    if (U > 1.0 && U < U_Tolerance) {
        U = 1.0;
    }
    if (Writes(list, detail)) {
        Write_OLI_Text(list, "%sNachweis: ", OLI_Line_Prefix);
        // Each of the three formula texts holds exactly one %s. It takes the multiplication sign,
        // or an empty text for normal stress alone, so a changed formula must keep that single
        // placeholder.
        Write_OLI_Text(list, formula, st.has_sigma && !st.Both() ? "" : OLI_Times_Sign);
        Write_OLI_Text(list, " = %.3lf  %s  1  %s\n", U, Get_Compare_Sign_LE(static_cast<float>(U), 1.0f),
                       U < U_Tolerance ? Get_Ok_Mark() : Get_Not_Ok_Mark());
    }
    return U;
}

} // namespace

double Check_Panel_Reduced_Stress(const STEEL_PLATE& panel, double shear_depth, int internal, double sigma_1,
                                  double sigma_2, double tau_Ed, double gamma_M1, std::FILE* list, int detail)
{
    PANEL_STRESSES st;
    // Compression is positive, so the maximum is the greatest compression. With both edges in
    // tension it is negative, has_sigma becomes false and only the shear stress is checked.
    st.sigma = std::max(sigma_1, sigma_2);
    // The direction of the shear stress does not matter for buckling: its magnitude is checked.
    st.tau = std::fabs(tau_Ed);
    if (sigma_1 < Min_Value && sigma_2 < Min_Value && st.tau < Min_Value) {
        Write_Unstressed_Panel(panel, sigma_1, sigma_2, list, detail);
        return 0.0;
    }
    st.has_sigma = st.sigma > Min_Value;
    st.has_tau = st.tau > Min_Value;
    const double f_y = panel.Material.Fy;
    Write_Panel_Stresses(panel, sigma_1, sigma_2, st, list, detail);
    const CRITICAL_STRESSES cr = Critical_Stresses(panel, shear_depth, internal, sigma_1, sigma_2, st, list, detail);
    // One slenderness from both stresses together serves both reductions below, so the critical
    // stresses of both must be known first.
    const double lambda_p = Panel_Slenderness(f_y, st, cr, list, detail);
    // The test that follows looks at the flags because an absent stress also has resistance 0. Its
    // early return keeps Utilisation from dividing by 0.
    const PANEL_RESISTANCES rd = Buckling_Resistances(f_y, internal, lambda_p, cr.psi, gamma_M1, st, list, detail);
    // A stress that meets no resistance is never verified.
    if ((st.has_sigma && rd.sigma_Rd <= Min_Value) || (st.has_tau && rd.tau_Rd <= Min_Value)) {
        if (Writes(list, detail)) {
            Write_OLI_Text(list, "%sNachweis: keine Beulbeanspruchbarkeit  %s\n", OLI_Line_Prefix, Get_Not_Ok_Mark());
        }
        return Panel_Not_Verified;
    }
    return Utilisation(st, rd, list, detail);
}
