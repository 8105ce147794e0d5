// Reduction factors against EN 1993-1-2 Table 3.1 and Annex D Table D.1, the thermal elongation of 3.4.1.1 and the
// critical temperature of (4.22).

#include "fire/fire_reductions.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

// Holds the reduction factors, thermal elongation, critical temperature and buckling helpers
// against values worked out from the standard. Most functions are called directly with plain
// numbers, at table rows, between rows and beyond both ends. The critical temperature also goes
// through its writer: the terms are calculated first, then printed to a scratch file and read
// back. Calc_Fire_Reductions gathers the five factors for one temperature, and its results must
// agree with the single functions.
TEST(FireReductions, InterpolateTheTablesOfTheStandard)
{
    struct CASE
    {
        const char* what;
        double (*factor)(double);
        double theta, expected;
    };
    // The lambdas bind a table each, which gives them the same double(double) signature as the
    // bolt and weld functions and lets one CASE type serve all.
    const auto k_y = [](double t) { return Interpolate_Fire_Table(Carbon_k_y, t); };
    const auto k_p = [](double t) { return Interpolate_Fire_Table(Carbon_k_p, t); };
    const auto k_E = [](double t) { return Interpolate_Fire_Table(Carbon_k_E, t); };
    // Between rows the factor is linear: k_y at 767 °C lies between 0.23 at 700 and 0.11 at 800,
    // so 0.23 − 0.67 · 0.12 = 0.1496. Beyond the ends the last row holds instead of being
    // extrapolated: 1.0 at −30 °C, 0.0 at 1500 °C.
    const CASE cases[] = {
        {"k_y below 20", k_y, -30.0, 1.0},
        {"k_y 500", k_y, 500.0, 0.78},
        {"k_y 550", k_y, 550.0, 0.625},
        {"k_y 767", k_y, 767.0, 0.23 - 0.67 * 0.12},
        {"k_y 1200", k_y, 1200.0, 0.0},
        {"k_y 1500", k_y, 1500.0, 0.0},
        {"k_p 250", k_p, 250.0, 0.71},
        {"k_E 550", k_E, 550.0, 0.455},
        {"k_E 20", k_E, 20.0, 1.0},
        {"k_b 10", Calc_Bolt_Strength_Factor_Fire, 10.0, 1.0},
        {"k_b 150", Calc_Bolt_Strength_Factor_Fire, 150.0, 0.9515},
        {"k_b 550", Calc_Bolt_Strength_Factor_Fire, 550.0, 0.385},
        {"k_b 1000", Calc_Bolt_Strength_Factor_Fire, 1000.0, 0.0},
        {"k_w 150", Calc_Weld_Strength_Factor_Fire, 150.0, 1.0},
        {"k_w 750", Calc_Weld_Strength_Factor_Fire, 750.0, 0.102},
        {"k_w 800", Calc_Weld_Strength_Factor_Fire, 800.0, 0.074},
        {"k_w 1050", Calc_Weld_Strength_Factor_Fire, 1050.0, 0.0},
        {"k_w 1300", Calc_Weld_Strength_Factor_Fire, 1300.0, 0.0},
    };
    for (const CASE& c : cases)
        EXPECT_NEAR(c.factor(c.theta), c.expected, 1e-12) << c.what;
}

TEST(FireReductions, ThermalElongation)
{
    // 800 °C lies on the plateau where the steel changes phase and the elongation stands still at
    // 0.011.
    EXPECT_DOUBLE_EQ(Calc_Thermal_Elongation(800.0, 0), 0.011);
    EXPECT_NEAR(Calc_Thermal_Elongation(20.0, 0), 0.0, 1e-6); // the formula is zero at room temperature
    // Above the plateau: 2·10⁻⁵ · 1000 − 6.2·10⁻³ = 0.0138.
    EXPECT_NEAR(Calc_Thermal_Elongation(1000.0, 0), 0.0138, 1e-12);
    // Temperatures above 1200 °C are treated as 1200 °C.
    EXPECT_NEAR(Calc_Thermal_Elongation(1500.0, 0), Calc_Thermal_Elongation(1200.0, 0), 1e-15);
    EXPECT_DOUBLE_EQ(Calc_Thermal_Elongation(20.0, 1), 0.0);
}

TEST(FireReductions, CriticalTemperature)
{
    // μ_0 = 0.5: 39.19 ln(1/(0.9674 · 0.5^3.833) − 1) + 482 = 584.7 °C.
    EXPECT_NEAR(Calc_Critical_Temperature(0.5, 0.0).theta, 584.67, 0.01);
    // 0.01 is raised to the lower limit 0.013, hence the same temperature in both lines.
    EXPECT_NEAR(Calc_Critical_Temperature(0.01, 0.0).theta, 1135.65, 0.01);
    EXPECT_NEAR(Calc_Critical_Temperature(0.013, 0.0).theta, 1135.65, 0.01);
    // A positive second argument is a given temperature and is returned in place of the formula's
    // 584.67 °C.
    EXPECT_DOUBLE_EQ(Calc_Critical_Temperature(0.5, 450.0).theta, 450.0);
    // For μ_0 = 1.2 the formula has no solution: 0.9674 · 1.2^3.833 is about 1.95, so 1 / 1.95 − 1
    // is negative and has no logarithm.
    EXPECT_LT(Calc_Critical_Temperature(1.2, 0.0).theta, 0.1);
    // Any comparison with NaN is false, so this also proves that the result is a real number and
    // not NaN passed through.
    EXPECT_LT(Calc_Critical_Temperature(std::nan(""), 0.0).theta, 0.1);
    EXPECT_TRUE(Calc_Critical_Temperature(1.2, 0.0).failed);

    // The list prints the terms: μ_0 = 0.01 raised to 0.013, then θ_a,cr with the μ_0 of the formula.
    const CRITICAL_TEMPERATURE_TERMS low = Calc_Critical_Temperature(0.01, 0.0);
    EXPECT_TRUE(low.raised);
    EXPECT_EQ(low.mu_0, 0.013);
    test_support::SCRATCH_DIR scratch;
    const std::string path = scratch.File("list.lst");
    std::FILE* list = std::fopen(path.c_str(), "wb");
    Write_Critical_Temperature(low, list, 2);
    Write_Critical_Temperature(Calc_Critical_Temperature(0.5, 450.0), list, 2); // given: nothing
    // Closing flushes the buffered text, so it must come before the file is read back.
    std::fclose(list);
    const std::string text = test_support::Read_File(path);
    EXPECT_NE(text.find("= 0.010 < 0.013"), std::string::npos) << text;
    EXPECT_NE(text.find(" = 1135.7°C  mit  ã╬\\0╬r = 0.013\n"), std::string::npos) << text;
    // Stands for the second call having written nothing, since its given 450 °C would otherwise
    // appear.
    EXPECT_EQ(text.find("450"), std::string::npos) << text;
}

TEST(FireReductions, StainlessWithoutTablesIsRefused)
{
    // Without tables the result is 0.0, meaning no strength left, rather than a full factor of
    // 1.0.
    EXPECT_EQ(Calc_Stainless_Strength_Factor_Fire(0, 500.0, 235.0, 360.0), 0.0);
    EXPECT_EQ(Calc_Critical_Temperature_Stainless(0.5, 0, 0.0).theta, 0.0);
}

TEST(FireReductions, BucklingFunctions)
{
    // S235: ε = 1, α = 0.65; λ̄ = 1: φ = 0.5 (1 + 0.65 + 1) = 1.325, χ = 1 / (1.325 + √(1.325² − 1)).
    EXPECT_NEAR(Calc_Fire_Imperfection_Factor(235.0, 210000.0), 0.65, 1e-12);
    EXPECT_NEAR(Calc_Fire_Buckling_Phi(0.65, 1.0), 1.325, 1e-12);
    EXPECT_NEAR(Calc_Fire_Buckling_Reduction(1.325, 1.0), 1.0 / (1.325 + std::sqrt(1.325 * 1.325 - 1.0)), 1e-12);
    // With φ = 0 and λ̄ = 1 the root would be taken of 0 − 1; the function returns 0 instead of
    // NaN.
    EXPECT_EQ(Calc_Fire_Buckling_Reduction(0.0, 1.0), 0.0);
    EXPECT_EQ(Divide_or_Zero(1.0, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(Get_Grade_Max_Thickness_m(0, 0), 0.12); // 120 per mille for every plate steel
}

TEST(FireReductions, TermsAtOneTemperature)
{
    // 550 °C, halfway between the rows of 500 and 600 °C: Table 3.1 k_y (0.78 + 0.47) / 2, k_p (0.36 + 0.18) / 2,
    // k_E (0.60 + 0.31) / 2; Table D.1 k_b (0.550 + 0.220) / 2, k_w (0.627 + 0.378) / 2.
    const FIRE_REDUCTION_TERMS t = Calc_Fire_Reductions(550.0);
    EXPECT_NEAR(t.k_y, 0.625, 1e-12);
    EXPECT_NEAR(t.k_p, 0.27, 1e-12);
    EXPECT_NEAR(t.k_E, 0.455, 1e-12);
    EXPECT_NEAR(t.k_b, 0.385, 1e-12);
    EXPECT_NEAR(t.k_w, 0.5025, 1e-12);
    const FIRE_REDUCTION_TERMS cold = Calc_Fire_Reductions(20.0);
    // Each factor is 1.0 in the cold state, and five of them add up to 5.0 without rounding, so an
    // exact comparison works.
    EXPECT_EQ(cold.k_y + cold.k_p + cold.k_E + cold.k_b + cold.k_w, 5.0);
}
