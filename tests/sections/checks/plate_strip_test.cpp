// Unit-width plate strip: face and through-thickness stresses against the closed forms 6m/t², 1.5·v/t.

#include <gtest/gtest.h>

#include <cmath>

#include "sections/checks/check_kinds.h"
#include "sections/checks/plate_strip.h"
#include "standards/materials/steel_grade_library.h"

namespace {

constexpr int End_Plate_Mask = 0x31C;

TEST(Plate_Strip, Pure_Bending_and_Pure_Transverse_Shear)
{
    const PLATE_STRIP_CHECK check{0, 2.0, End_Plate_Mask, 0, 1.0};
    PLATE_STRIP_STRESSES s;
    // m_x = 10 kNm/m on t = 2 cm: 6m/t² = 6·10·10⁶ N·mm/m / (1000 mm/m · 20² mm²) = 150 N/mm².
    PLATE_STRIP_FORCES bending;
    bending.m_x = 10.0;
    ASSERT_EQ(Calc_Plate_Strip_Stresses(&check, &bending, &s), 1);
    EXPECT_NEAR(s.Face_Plus.sigma_x, 150.0, 1e-9);
    EXPECT_NEAR(s.Face_Minus.sigma_x, -150.0, 1e-9);
    EXPECT_NEAR(s.sigma_v, 150.0, 1e-9);
    EXPECT_EQ(s.Position_sigma_v, 1.0); // the tie of the faces goes to face +
    EXPECT_NEAR(s.tau_max, 75.0, 1e-9);
    EXPECT_EQ(s.Position_tau_max, 1.0);

    // v_x = 200 kN/m: τ_xz = 1.5·200·10³ / (1000·20) = 15 N/mm² at mid-plane, σ_v = √3·τ at ζ = 0.
    PLATE_STRIP_FORCES shear;
    shear.v_x = 200.0;
    ASSERT_EQ(Calc_Plate_Strip_Stresses(&check, &shear, &s), 1);
    EXPECT_EQ(s.Face_Plus.sigma_x, 0.0);
    EXPECT_NEAR(s.tau_max, 15.0, 1e-9);
    EXPECT_EQ(s.Position_tau_max, 0.0);
    EXPECT_NEAR(s.sigma_v, std::sqrt(3.0) * 15.0, 1e-9);
    EXPECT_NEAR(s.Position_sigma_v, 0.0, 1e-12);
}

TEST(Plate_Strip, Interior_Equivalent_Stress_Exceeds_the_Faces)
{
    const PLATE_STRIP_CHECK check{0, 2.0, End_Plate_Mask, 0, 1.0};
    PLATE_STRIP_FORCES f;
    f.m_x = 1.0;    // 15 N/mm² at the faces
    f.v_x = 1000.0; // 75 N/mm² at mid-plane
    PLATE_STRIP_STRESSES s;
    ASSERT_EQ(Calc_Plate_Strip_Stresses(&check, &f, &s), 1);
    EXPECT_LT(std::fabs(s.Position_sigma_v), 1.0);
    // Brute force over the thickness: σ_x = 15ζ, τ = 75(1 − ζ²).
    double best = 0.0;
    for (int i = -1000; i <= 1000; ++i) {
        const double z = i / 1000.0;
        const double tau = 75.0 * (1.0 - z * z);
        best = std::max(best, std::sqrt(225.0 * z * z + 3.0 * tau * tau));
    }
    EXPECT_NEAR(s.sigma_v, best, 1e-3);
    EXPECT_GT(s.sigma_v, 15.0);
}

TEST(Plate_Strip, Utilisations_Follow_Mask_and_Limits)
{
    PLATE_STRIP_STRESSES s;
    s.sigma_min = -100.0;
    s.sigma_max = 100.0;
    s.Position_sigma_min = -1.0;
    s.Position_sigma_max = 1.0;
    s.sigma_v = 200.0;
    const PLATE_STRIP_LIMITS limits{200.0, 200.0, 115.0, 100.0};
    PLATE_STRIP_UTILISATIONS u;
    const int without_equivalent = End_Plate_Mask & ~Mask_Equivalent_Stress;
    ASSERT_EQ(Calc_Plate_Strip_Utilisations(&without_equivalent, &limits, &s, &u), 1);
    EXPECT_EQ(u.U_v, 0.0);
    EXPECT_EQ(u.U_c, 0.5);
    EXPECT_EQ(u.U_t, 0.5);
    EXPECT_EQ(u.Position, -1.0); // equal utilisations: the compression governs
    const int all = End_Plate_Mask;
    Calc_Plate_Strip_Utilisations(&all, &limits, &s, &u);
    EXPECT_EQ(u.U_max, 2.0);
    EXPECT_EQ(Calc_Plate_Strip_Utilisations(nullptr, &limits, &s, &u), 0);

    // γ = 0: all limits 0, no utilisation, still a valid grade.
    PLATE_STRIP_CHECK check{0, 2.0, End_Plate_Mask, Eurocode_Set_Id(0), 0.0};
    PLATE_STRIP_FORCES f;
    f.m_x = 10.0;
    EXPECT_EQ(Check_Plate_Strip(&check, &f, &s, &u), 1);
    EXPECT_EQ(u.U_max, 0.0);
}

} // namespace
