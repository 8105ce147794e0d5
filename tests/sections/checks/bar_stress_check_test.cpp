// Closed-form elastic stresses of flat and round bars.

#include <gtest/gtest.h>

#include <cmath>

#include "sections/checks/bar_stress_check.h"
#include "sections/profiles/steel_profile.h"

namespace {

STEEL_PROFILE Flat_Bar()
{
    STEEL_PROFILE p;
    Set_Default_Profile_Flat_Bar(&p); // 100 x 10: A = 1000 mm², I_y = 10·100³/12 mm⁴
    p.steel.Fy = 235.0;
    return p;
}

TEST(Bar_Stresses, Flat_Bar_Normal_Shear_and_Equivalent)
{
    const STEEL_PROFILE p = Flat_Bar();
    ASSERT_DOUBLE_EQ(p.values.A, 1000.0);
    MEMBER_FORCES f;
    f.N = 100.0; // 100 N/mm²
    f.M_y = 1.0; // 10⁶·50/(10·100³/12) = 60 N/mm²
    BAR_STRESS_RESULT r = Calc_Bar_Stresses(p, f, 1.0);
    EXPECT_NEAR(r.Sigma_max, 160.0, 1e-9);
    EXPECT_NEAR(r.Sigma_min, 40.0, 1e-9);
    EXPECT_NEAR(r.U, 160.0 / 235.0, 1e-12);

    // Shear alone: τ = 1.5·V/A, σ_v = √3·τ.
    MEMBER_FORCES shear;
    shear.V_z = 60.0;
    r = Calc_Bar_Stresses(p, shear, 1.0);
    EXPECT_NEAR(r.Tau, 90.0, 1e-9);
    EXPECT_NEAR(r.Sigma_v, std::sqrt(3.0) * 90.0, 1e-9);

    // U within 0.001 above 1 is reported as 1; 1.001 stays.
    MEMBER_FORCES near;
    near.N = 1.0005 * 235.0;
    EXPECT_EQ(Calc_Bar_Stresses(p, near, 1.0).U, 1.0);
    near.N = 1.001 * 235.0;
    EXPECT_NEAR(Calc_Bar_Stresses(p, near, 1.0).U, 1.001, 1e-12);
}

TEST(Bar_Stresses, Round_Bar_Takes_the_Resultant_Moment)
{
    STEEL_PROFILE p;
    Init_Profile(&p);
    p.type = PROFILE_ROUND_BAR;
    p.h = 40.0;
    p.values.A = 3.14159265358979 * 400.0;
    p.values.I_y = p.values.I_z = 3.14159265358979 * std::pow(40.0, 4) / 64.0;
    p.steel.Fy = 235.0;
    MEMBER_FORCES about_y, about_z;
    about_y.M_y = 1.0;
    about_z.M_z = 1.0;
    BAR_STRESS_RESULT ry, rz;
    Check_Bar_Section_Stresses(&p, 1.0, 0, 0, 1, about_y, false, &ry, nullptr, 0);
    Check_Bar_Section_Stresses(&p, 1.0, 0, 0, 1, about_z, false, &rz, nullptr, 0);
    EXPECT_NEAR(ry.Sigma_max, rz.Sigma_max, 1e-9);
    EXPECT_NEAR(ry.Sigma_max, 1.0e6 * 20.0 / p.values.I_y, 1e-9);
}

} // namespace
