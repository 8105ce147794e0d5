// Closed-form elastic stresses of flat and round bars.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <string>

#include "sections/checks/bar_stress_check.h"
#include "sections/profiles/profile_check.h"
#include "sections/profiles/steel_profile.h"
#include "support/record_streams.h"

namespace {

using test_support::Contents_of;
using test_support::STREAM;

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

    // U within 0.001 above 1 would print "1.000": it reads 1.001 and fails; 1.001 stays, 1 holds.
    MEMBER_FORCES near;
    near.N = 1.0005 * 235.0;
    EXPECT_EQ(Calc_Bar_Stresses(p, near, 1.0).U, 1.001);
    near.N = 235.0;
    EXPECT_EQ(Calc_Bar_Stresses(p, near, 1.0).U, 1.0);
    near.N = 1.001 * 235.0;
    EXPECT_NEAR(Calc_Bar_Stresses(p, near, 1.0).U, 1.001, 1e-12);
}

// σ_v = 235.09 N/mm² on the 100 × 10 bar (N = 235.09 kN) against f_yd = 235 N/mm²: the line's figures, its
// utilisation and its mark all say exceeded.
TEST(Bar_Stresses, A_Stress_Just_Above_the_Resistance_Reads_Exceeded_in_Every_Figure)
{
    STEEL_PROFILE p = Flat_Bar();
    MEMBER_FORCES f;
    f.N = 235.09;
    const STREAM list(std::tmpfile());
    BAR_STRESS_RESULT r;
    Check_Bar_Section_Stresses(&p, 1.0, 0, 0, 0, f, false, &r, list.get(), 2);
    EXPECT_EQ(r.U, 1.001);
    const std::string text = Contents_of(list.get());
    EXPECT_NE(text.find("235.09"), std::string::npos) << text;
    EXPECT_NE(text.find("1.001"), std::string::npos) << text;
    EXPECT_EQ(text.find("1.000"), std::string::npos) << text;
    EXPECT_NE(text.find("nicht ok"), std::string::npos) << text;
}

TEST(Bar_Stresses, Stresses_That_Act_at_One_Point_Combine)
{
    // EN 1993-1-1, 6.2.1(5): σ_v = √(σ² + 3τ²) where σ and τ act together.
    STEEL_PROFILE round;
    Init_Profile(&round);
    round.type = PROFILE_ROUND_BAR;
    round.h = 40.0;
    Check_Profile(&round, nullptr, 0, nullptr); // A = 1256.6 mm², W_t = π·20³/2 = 12566.4 mm³
    round.steel.Fy = 235.0;
    const double A = std::numbers::pi * 400.0, W_t = std::numbers::pi / 2 * 8000.0;
    // N with torsion: σ = N/A and τ = T/W_t act on the whole surface.
    MEMBER_FORCES f;
    f.N = 0.7 * 235.0 * A / 1000.0;                 // σ = 164.5 N/mm²
    f.T = 0.7 * 235.0 / std::sqrt(3.0) * W_t / 1e6; // √3·τ = 164.5 N/mm²
    BAR_STRESS_RESULT r = Calc_Bar_Stresses(round, f, 1.0);
    EXPECT_NEAR(r.U, 0.7 * std::sqrt(2.0), 1e-6); // 0.99, where max(σ, √3·τ) gave 0.70
    // Bending with its own shear force: τ_V vanishes at the extreme fibre, σ_M at the axis: no combination.
    MEMBER_FORCES bending;
    bending.M_y = 1.0;  // σ = 10⁶·20/(π·40⁴/64) = 159.15 N/mm² at z = ±20
    bending.V_z = 50.0; // τ = 4/3·50000/A = 53.05 N/mm² at z = 0
    r = Calc_Bar_Stresses(round, bending, 1.0);
    EXPECT_NEAR(r.Sigma_v, 1e6 * 20.0 / (std::numbers::pi * std::pow(40.0, 4) / 64), 1e-6);

    // Flat bar 100 × 10 with N and torsion about its axis: at the middle of a long side σ = N/A, τ = T/W_t
    // (W_t = 0.313·10²·100 = 3130 mm³).
    const STEEL_PROFILE flat = Flat_Bar();
    MEMBER_FORCES g;
    g.N = 120.0;               // σ = 120 N/mm²
    g.T = 60.0 * 3130.0 / 1e6; // τ = 60 N/mm²
    r = Calc_Bar_Stresses(flat, g, 1.0);
    EXPECT_NEAR(r.Sigma_v, std::sqrt(120.0 * 120.0 + 3 * 60.0 * 60.0), 1e-6);
}

// The shear stress is printed with what it takes, τ = k·V/A + T/W_t, and the printed figures give the printed τ:
// the 100 x 10 flat bar under V_z = 60 kN and T = 0.5 kNm, W_t = 3130 mm³: 1.5·60/10 cm² = 9.0 kN/cm² = 90 N/mm²
// and 0.5/3.13 cm³ = 159.74 N/mm²; the round bar of 40 mm under V_y = 30, V_z = 40 kN: V = 50 kN,
// A = 12.57 cm², τ = 4/3·50/12.57 = 5.305 kN/cm² = 53.05 N/mm².
TEST(Bar_Stresses, The_Shear_Stress_Shows_What_It_Takes)
{
    STEEL_PROFILE round;
    Init_Profile(&round);
    round.type = PROFILE_ROUND_BAR;
    round.h = 40.0;
    round.values.A = std::numbers::pi * 400.0;
    round.values.I_y = round.values.I_z = std::numbers::pi * std::pow(40.0, 4) / 64.0;
    round.steel.Fy = 235.0;
    MEMBER_FORCES flat_forces, round_forces;
    flat_forces.V_z = 60.0, flat_forces.T = 0.5;
    round_forces.V_y = 30.0, round_forces.V_z = 40.0;
    struct CASE
    {
        STEEL_PROFILE profile;
        MEMBER_FORCES forces;
        const char* lead;
        double k, tau;
    };
    const CASE cases[] = {
        {Flat_Bar(), flat_forces, "Í = 1.5╬/.╬rV/A + T/W╬\\t╬r = 1.5 ╬/.╬r ", 1.5, 90.0 + 0.5e6 / 3130.0},
        {round, round_forces, "Í = 4/3╬/.╬rV/A = 4/3 ╬/.╬r ", 4.0 / 3.0,
         4.0 / 3.0 * 50.0e3 / (std::numbers::pi * 400.0)},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lead);
        STEEL_PROFILE p = c.profile;
        const STREAM list(std::tmpfile());
        BAR_STRESS_RESULT r;
        Check_Bar_Section_Stresses(&p, 1.0, 0, 0, 0, c.forces, false, &r, list.get(), 2);
        EXPECT_NEAR(r.Tau, c.tau, 0.01);
        const std::string text = Contents_of(list.get());
        const std::size_t at = text.find(c.lead);
        ASSERT_NE(at, std::string::npos) << text;
        double V = 0.0, A = 0.0, T = 0.0, W_t = 0.0, tau = 0.0;
        const std::string line = text.substr(at + std::strlen(c.lead), text.find('\n', at) - at - std::strlen(c.lead));
        const char* rest = line.c_str();
        ASSERT_GE(std::sscanf(rest, "%lf kN/%lf cm²", &V, &A), 2) << rest;
        if (c.forces.T != 0.0) {
            ASSERT_EQ(std::sscanf(std::strstr(rest, " + ") + 3, "%lf kNm/%lf cm·", &T, &W_t), 2) << rest;
        }
        tau = std::strtod(std::strrchr(rest, '=') + 1, nullptr);
        EXPECT_NEAR(tau, c.tau, 0.005);
        const double recomputed = 10.0 * c.k * V / A + (W_t > 0.0 ? 1.0e3 * T / W_t : 0.0);
        EXPECT_NEAR(recomputed, tau, 0.1) << rest;
    }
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
