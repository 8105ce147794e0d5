// The basic components of EN 1993-1-8 and the web resistances of the component method.

#include "connections/components/basic_components.h"

#include "component_fixtures.h"

#include <cmath>
#include <string>

namespace components_test {
namespace {

using BASIC_COMPONENTS = COMPONENT_TEST;

TEST_F(BASIC_COMPONENTS, Names)
{
    EXPECT_STREQ(Get_Component_Name(COMPONENT_BOLTS_TENSION, 0), "Schrauben mit Zugbeanspruchung");
    EXPECT_STREQ(Get_Component_Name(COMPONENT_BOLTS_TENSION, 1), "Schrauben mit Zug");
    EXPECT_STREQ(Get_Component_Name(13, 0), "Grundkomponente 13");
}

/// ω of Table 6.3 with b_eff t_w / A_vc = 1: ω_1 = 1/√2.3, ω_2 = 1/√6.2.
TEST_F(BASIC_COMPONENTS, Shear_Interaction_Factor)
{
    const double omega_1 = 1.0 / std::sqrt(2.3);
    const double omega_2 = 1.0 / std::sqrt(6.2);
    const struct
    {
        double beta, omega;
    } cases[] = {{0.5, 1.0},        {0.75, omega_1 + 0.5 * (1.0 - omega_1)},
                 {1.0, omega_1},    {1.5, 0.5 * (omega_1 + omega_2)},
                 {2.0005, omega_2}, {2.1, -1.0},
                 {-0.1, -1.0}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Calc_Shear_Interaction_Factor(100.0, 10.0, 1000.0, c.beta, nullptr, 0), c.omega, 1e-12) << c.beta;
    }
}

/// λ̄_p = 0.932 √(b_eff d_w f_y/(E t_w²)); ρ = (λ̄_p − 0.2)/λ̄_p² above 0.72 (edition 0), (λ̄_p − 0.22)/λ̄_p² above
/// 0.673 (edition 1).
TEST_F(BASIC_COMPONENTS, Web_Buckling_Reduction)
{
    const double lambda = 0.932 * std::sqrt(300.0 * 400.0 * 235.0 / (210000.0 * 36.0));
    ASSERT_GT(lambda, 0.72);
    EXPECT_NEAR(Calc_Web_Buckling_Reduction(300.0, 400.0, 210000.0, 6.0, 235.0, nullptr, 0),
                (lambda - 0.2) / (lambda * lambda), 1e-12);
    EC3_NAD_Version = 1;
    EXPECT_NEAR(Calc_Web_Buckling_Reduction(300.0, 400.0, 210000.0, 6.0, 235.0, nullptr, 0),
                (lambda - 0.22) / (lambda * lambda), 1e-12);
    EXPECT_DOUBLE_EQ(Calc_Web_Buckling_Reduction(100.0, 100.0, 210000.0, 20.0, 235.0, nullptr, 0), 1.0);
}

/// A supplementary web plate adds b_s t_wc when it fits between the root radii (EN 1993-1-8 6.2.6.1 (6)); in
/// edition 1 one plate that is not in contact adds nothing.
TEST_F(BASIC_COMPONENTS, Shear_Area_with_Web_Plates)
{
    constexpr double A_vc = 3000.0, d_c = 200.0, t_wc = 8.0;
    EXPECT_DOUBLE_EQ(Calc_Web_Shear_Area_with_Plates(A_vc, 0, 200.0, 10.0, d_c, t_wc, 0, nullptr, 0), A_vc);
    EXPECT_DOUBLE_EQ(Calc_Web_Shear_Area_with_Plates(A_vc, 1, d_c, 10.0, d_c, t_wc, 0, nullptr, 0), A_vc + d_c * t_wc);
    EXPECT_DOUBLE_EQ(Calc_Web_Shear_Area_with_Plates(A_vc, 2, d_c, 6.0, d_c, t_wc, 0, nullptr, 0), A_vc + d_c * 6.0);
    EC3_NAD_Version = 1;
    EXPECT_DOUBLE_EQ(Calc_Web_Shear_Area_with_Plates(A_vc, 1, d_c, 10.0, d_c, t_wc, 0, nullptr, 0), A_vc + d_c * t_wc);
    EXPECT_DOUBLE_EQ(Calc_Web_Shear_Area_with_Plates(A_vc, 1, d_c + 0.05, 10.0, d_c, t_wc, 1, nullptr, 0), A_vc);
    EXPECT_DOUBLE_EQ(Calc_Web_Shear_Area_with_Plates(A_vc, 2, d_c + 0.05, 10.0, d_c, t_wc, 1, nullptr, 0),
                     A_vc + (d_c + 0.05) * 20.0);
    EXPECT_DOUBLE_EQ(Calc_Web_Panel_Area(0.0, 0, 300.0, 15.0, 15.0, 8.0, nullptr, 0), 270.0 * 8.0);
}

} // namespace
} // namespace components_test
