// Plate and shear buckling to EN 1993-1-5 against hand calculations.
//
// The reference panel: 1000 × 10 mm of S235 (E = 210000 N/mm², ν = 0.3) in uniform compression:
// σ_E = π²·210000·10² / (12·0.91·1000²) = 18.98 N/mm², k_σ = 4, σ_cr,p = 75.92 N/mm², λ̄_p = √(235/75.92) = 1.759,
// ρ = (1.759 − 0.22)/1.759² = 0.497.

#include "connections/components/plate_buckling_checks.h"
#include "connections/components/plate_buckling_factors.h"

#include "component_fixtures.h"
#include "report/text/paragraph_writer.h"
#include "standards/annex/nad_ec3.h"

#include <cmath>
#include <numbers>
#include <string>

namespace components_test {
namespace {

STEEL_PLATE Panel(double b, double a, double t)
{
    STEEL_PLATE panel = S235_Plate(t, a);
    panel.B = b;
    return panel;
}

using PLATE_BUCKLING = COMPONENT_TEST;

TEST_F(PLATE_BUCKLING, Reference_Panel_in_Uniform_Compression)
{
    const STEEL_PLATE panel = Panel(1000.0, 2000.0, 10.0);
    double psi = 0.0;
    const double sigma_cr = Calc_Plate_Buckling_Stress(panel, 1, &psi, 235.0, 235.0, nullptr, 0);
    EXPECT_DOUBLE_EQ(psi, 1.0);
    EXPECT_NEAR(sigma_cr, 75.92, 0.005);
    const double lambda_p = std::sqrt(235.0 / sigma_cr);
    EXPECT_NEAR(Calc_Plate_Buckling_Reduction(1, nullptr, 0, lambda_p, 1.0), 0.497, 0.0005);

    STREAM list(std::tmpfile());
    double b_e1 = 0.0;
    double b_t = -1.0;
    const double b_eff = Calc_Effective_Plate_Width(panel, SHEAR_LAG_SAGGING, 0.0, 1, 235.0, 235.0, 0, 235.0, &b_e1,
                                                    &b_t, list.get(), 2);
    End_OLI_Paragraph(list.get());
    EXPECT_NEAR(b_eff, 1000.0 * (lambda_p - 0.22) / (lambda_p * lambda_p), 1e-9);
    EXPECT_NEAR(b_e1, 0.5 * b_eff, 1e-9); // 2 b_c,eff/(5 − ψ) = b_c,eff/2
    EXPECT_DOUBLE_EQ(b_t, 0.0);
    const std::string text = Contents_of(list.get());
    EXPECT_NE(text.find("= 75.9 N/mm²"), std::string::npos) << text;
    EXPECT_EQ(text.find("Schubverzerrung"), std::string::npos) << text;

    // A tension panel keeps its width.
    EXPECT_DOUBLE_EQ(Calc_Effective_Plate_Width(panel, 0, 0.0, 1, -10.0, 0.0, 0, 0.0, &b_e1, &b_t, nullptr, 0), 1000.0);
}

TEST_F(PLATE_BUCKLING, Buckling_Coefficients_of_Tables_4_1_and_4_2)
{
    const STEEL_PLATE panel = Panel(100.0, 200.0, 10.0);
    const double sigma_E = Calc_Plate_Reference_Stress(panel);
    const struct
    {
        int internal;
        double sigma_a, sigma_b, k_sigma;
    } cases[] = {
        {1, 100.0, 100.0, 4.0},               // ψ = 1
        {1, 100.0, -100.0, 23.92},            // ψ = −1, 5.98 (1 − ψ)²
        {1, 100.0, 0.0, 7.81},                // ψ = 0
        {0, 100.0, 100.0, 0.578 / 1.34},      // outstand, ψ = 1
        {0, 50.0, 100.0, 0.57 - 0.14 * 0.5},  // outstand, larger stress at the supported edge
        {0, 100.0, -100.0, 1.7 + 5.0 + 17.1}, // outstand, ψ = −1
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Calc_Plate_Buckling_Stress(panel, c.internal, nullptr, c.sigma_a, c.sigma_b, nullptr, 0),
                    c.k_sigma * sigma_E, 1e-9 * sigma_E)
            << c.internal << " " << c.sigma_a << " " << c.sigma_b;
    }
    // An outstand at its limit slenderness keeps ρ = 1 and says so with ≤.
    STREAM list(std::tmpfile());
    EXPECT_DOUBLE_EQ(Calc_Plate_Buckling_Reduction(0, list.get(), 1, 0.748, 1.0), 1.0);
    End_OLI_Paragraph(list.get());
    EXPECT_NE(Contents_of(list.get()).find("\xF3 0.748"), std::string::npos);
}

/// Column-like buckling across the plate's thickness: i = t/√12, λ̄_c = a/(i λ_1), buckling curve c.
TEST_F(PLATE_BUCKLING, Column_Like_Buckling_Uses_the_Plate_Thickness)
{
    const STEEL_PLATE panel = Panel(1000.0, 400.0, 10.0);
    const double lambda_c = 400.0 / (10.0 / std::sqrt(12.0) * std::numbers::pi * std::sqrt(210000.0 / 235.0));
    const double phi = 0.5 * (1.0 + 0.49 * (lambda_c - 0.2) + lambda_c * lambda_c);
    const double chi_c = 1.0 / (phi + std::sqrt(phi * phi - lambda_c * lambda_c));
    // σ_cr,c = 118.6 N/mm² exceeds σ_cr,p = 75.9 N/mm²: the panel acts as a strut, ρ_c = χ_c.
    const double b_eff =
        Calc_Effective_Plate_Width(panel, 0, 0.0, 1, 235.0, 235.0, 1, 235.0, nullptr, nullptr, nullptr, 0);
    EXPECT_NEAR(chi_c, 0.3226, 0.0005);
    EXPECT_NEAR(b_eff, chi_c * 1000.0, 1e-6);
}

TEST_F(PLATE_BUCKLING, Shear_Buckling_and_Shear_Lag_Factors)
{
    // k_τ = 4 + 5.34/(a/h_w)² up to a/h_w = 1.001, 5.34 + 4/(a/h_w)² above.
    const double sigma_E = Calc_Plate_Reference_Stress(Panel(1000.0, 1001.0, 10.0));
    EXPECT_NEAR(Calc_Shear_Buckling_Stress(Panel(1000.0, 1001.0, 10.0), nullptr, 0), (4.0 + 5.34 / 1.002001) * sigma_E,
                1e-9);
    EXPECT_NEAR(Calc_Shear_Buckling_Stress(Panel(1000.0, 2000.0, 10.0), nullptr, 0), 6.34 * sigma_E, 1e-9);

    NAD_EC3* ec3 = Get_NAD_EC3();
    ASSERT_NE(ec3, nullptr);
    const double eta = ec3->Part_8.Eta;
    ec3->Part_8.Eta = 1.2;
    EXPECT_DOUBLE_EQ(Calc_Shear_Buckling_Reduction(1, nullptr, 0, 0.69), 1.2);
    EXPECT_DOUBLE_EQ(Calc_Shear_Buckling_Reduction(1, nullptr, 0, 1.0), 0.83);
    EXPECT_DOUBLE_EQ(Calc_Shear_Buckling_Reduction(1, nullptr, 0, 1.3), 1.37 / 2.0);
    EXPECT_DOUBLE_EQ(Calc_Shear_Buckling_Reduction(0, nullptr, 0, 1.3), 0.83 / 1.3);
    ec3->Part_8.Eta = eta;

    // κ = b_0/L_e: 0.02 gives β = 1 everywhere, 0.7 gives β_1 = 1/(1 + 6.4 κ²).
    double kappa = 0.0;
    for (const int position : {SHEAR_LAG_END_SUPPORT, SHEAR_LAG_SAGGING, SHEAR_LAG_HOGGING}) {
        EXPECT_DOUBLE_EQ(Calc_Shear_Lag_Factor(position, &kappa, 0.0, 20.0, 10.0, 1000.0), 1.0);
    }
    EXPECT_DOUBLE_EQ(kappa, 0.02);
    EXPECT_NEAR(Calc_Shear_Lag_Factor(SHEAR_LAG_SAGGING, nullptr, 0.0, 700.0, 10.0, 1000.0), 0.242, 0.0005);
    EXPECT_DOUBLE_EQ(Calc_Shear_Lag_Factor(SHEAR_LAG_SAGGING, nullptr, 0.0, 700.0, 0.0, 1000.0), 0.0);
}

/// A web 1000 × 10 mm in a panel of 2000 mm whose flanges carry the moment fully: V_b,Rd = V_bw,Rd.
TEST_F(PLATE_BUCKLING, Shear_Buckling_Resistance_of_a_Web)
{
    const STEEL_PLATE web = Panel(1000.0, 2000.0, 10.0);
    const STEEL_PLATE flange = Panel(300.0, 2000.0, 20.0);
    const double tau_cr = 6.34 * Calc_Plate_Reference_Stress(web);
    const double lambda_w = 0.76 * std::sqrt(235.0 / tau_cr);
    const double chi_w = Calc_Shear_Buckling_Reduction(0, nullptr, 0, lambda_w);
    const double V_bw_hand = chi_w * 235.0 * 1000.0 * 10.0 / (std::sqrt(3.0) * 1.1);
    double V_bw = 0.0;
    const double M_f_Rd = 300.0 * 20.0 * 235.0 * 1020.0;
    EXPECT_NEAR(Calc_Shear_Buckling_Resistance(web, flange, flange, 0, 0.0, M_f_Rd, 1.0, 1.1, &V_bw, nullptr, 0),
                V_bw_hand, 1e-6);
    EXPECT_NEAR(V_bw, V_bw_hand, 1e-6);
    // Without moment the flanges add their share, but never beyond η f_yw h_w t_w / (√3 γ_M1).
    const double V_b = Calc_Shear_Buckling_Resistance(web, flange, flange, 0, 0.0, 0.0, 1.0, 1.1, nullptr, nullptr, 0);
    EXPECT_GT(V_b, V_bw_hand);
    EXPECT_LE(V_b, Get_Shear_Buckling_Eta() * 235.0 * 1000.0 * 10.0 / (std::sqrt(3.0) * 1.1) + 1e-6);
}

TEST_F(PLATE_BUCKLING, Reduced_Stress_Method)
{
    const STEEL_PLATE panel = Panel(1000.0, 1000.0, 10.0);
    // Shear alone: α_ult = f_y/(√3 τ), α_cr = τ_cr/τ, χ_w by λ̄_w = √(α_ult/α_cr), U = √3 τ/(χ_w f_y/γ_M1).
    const double tau = 50.0;
    const double tau_cr = (4.0 + 5.34) * Calc_Plate_Reference_Stress(panel);
    const double lambda = std::sqrt((235.0 / (std::sqrt(3.0) * tau)) / (tau_cr / tau));
    const double U = std::sqrt(3.0) * tau / (Calc_Shear_Buckling_Reduction(1, nullptr, 0, lambda) * 235.0 / 1.1);
    EXPECT_NEAR(Check_Panel_Reduced_Stress(panel, 1000.0, 1, 0.0, 0.0, tau, 1.1, nullptr, 0), U, 1e-9);
    // The sign of the shear stress does not matter.
    EXPECT_NEAR(Check_Panel_Reduced_Stress(panel, 1000.0, 1, 0.0, 0.0, -tau, 1.1, nullptr, 0), U, 1e-9);
    // Nothing to check, and a panel without resistance, which never passes.
    EXPECT_DOUBLE_EQ(Check_Panel_Reduced_Stress(panel, 1000.0, 1, -5.0, -5.0, 0.0, 1.1, nullptr, 0), 0.0);
    STREAM list(std::tmpfile());
    EXPECT_DOUBLE_EQ(Check_Panel_Reduced_Stress(panel, 1000.0, 1, 100.0, 100.0, tau, 0.0, list.get(), 2),
                     Panel_Not_Verified);
    End_OLI_Paragraph(list.get());
    EXPECT_NE(Contents_of(list.get()).find("nicht ok"), std::string::npos);
}

} // namespace
} // namespace components_test
