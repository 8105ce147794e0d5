// Concrete and reinforcing-steel values against EN 1992-1-1 Table 3.1 and DIN 1045 by hand, and the concrete factors
// of the national annex.

#include "material_streams.h"

#include "standards/materials/concrete_values.h"
#include "standards/materials/nad_concrete_factors.h"
#include "standards/materials/steel_plate.h"

#include <cmath>

using namespace materials_test;

namespace {

class CONCRETE_VALUES : public MATERIALS_TEST
{};

TEST_F(CONCRETE_VALUES, Tensile_strength)
{
    const double f_ctm_30 = 0.3 * std::pow(30.0, 2.0 / 3.0); // 2.896
    // For DIN 1045-1 a density of 2400 leaves the strength unreduced, while 1600 scales it by 0.4
    // + 0.6 · 1600/2200 = 0.836.
    EXPECT_NEAR(Calc_Concrete_Tensile_Strength(CONCRETE_DIN1045_1, 30, 30, 2400, 0), f_ctm_30, 1e-12);
    EXPECT_NEAR(Calc_Concrete_Tensile_Strength(CONCRETE_DIN1045_1, 30, 30, 1600, 0),
                f_ctm_30 * (0.4 + 0.6 * 1600 / 2200), 1e-12);
    // The old DIN 1045 takes the strength from the class index, here 1 for B25, so the strength
    // argument may be 0.
    EXPECT_NEAR(Calc_Concrete_Tensile_Strength(CONCRETE_DIN1045_1988, 1, 0, 2400, 0), 0.25 * std::pow(25.0, 2.0 / 3),
                1e-12);
    // This Austrian class has a fixed 2.9; the formula would give 0.3 · 27.8^(2/3) = 2.75. Class
    // 35 on the next line does follow the formula.
    EXPECT_DOUBLE_EQ(Calc_Concrete_Tensile_Strength(CONCRETE_AUSTRIA, 24, 27.8, 2400, 0), 2.9);
    EXPECT_NEAR(Calc_Concrete_Tensile_Strength(CONCRETE_AUSTRIA, 35, 30, 2400, 0), f_ctm_30, 1e-12);
    EXPECT_NEAR(Calc_Concrete_Tensile_Strength(CONCRETE_EN1992, 0, 54.8, 2400, 0), 0.3 * std::pow(54.8, 2.0 / 3),
                1e-12);
    // 6.8 is the mean strength (60 + 8) / 10. The pair 54.8 and 60 lies on either side of the
    // change from the power to the logarithm.
    EXPECT_NEAR(Calc_Concrete_Tensile_Strength(CONCRETE_EN1992, 0, 60, 2400, 0), 2.12 * std::log(1 + 6.8), 1e-12);
}

TEST_F(CONCRETE_VALUES, Mean_strength_moduli_and_factors)
{
    // The 16 is a strength in N/mm² here, not a class index as in the strain test below. Normal
    // concrete adds 8, this lightweight one 6.
    EXPECT_DOUBLE_EQ(Calc_Concrete_f_cm(CONCRETE_EN1992, 16, 1800), 22);
    EXPECT_DOUBLE_EQ(Calc_Concrete_f_cm(CONCRETE_EN1992, 16, 2400), 24);
    // C30/37: E_cm = 22000 (38/10)^0.3 = 32 837 N/mm² (EN 1992-1-1 Table 3.1: 33 000).
    double E_c0 = 0;
    const double E_cm = Calc_Concrete_E_cm_and_E_c0(CONCRETE_EN1992, 9, 30, 2200, &E_c0);
    EXPECT_NEAR(E_cm, 22000 * std::pow(3.8, 0.3), 1e-9);
    EXPECT_NEAR(E_c0, 1.05 * E_cm, 1e-9);
    double gamma_c = 0, gamma_s = 0;
    Get_Concrete_Partial_Factors(CONCRETE_DIN1045_1, 60, FACTORS_PERSISTENT, &gamma_c, &gamma_s, nullptr);
    // The factor for high strength is 1.5 / (1.1 - 60/500); the steel factor stays at 1.15.
    EXPECT_DOUBLE_EQ(gamma_c, 1.5 / 0.98);
    EXPECT_DOUBLE_EQ(gamma_s, 1.15);
}

TEST_F(CONCRETE_VALUES, Strains_and_exponent_above_C50)
{
    // C70/85 by EN 1992-1-1 Table 3.1: ε_c2 = 2.0 + 0.085 · 20^0.53, ε_cu2 = 2.6 + 35 · 0.2^4, n = 1.4 + 23.4 · 0.2^4.
    double eps_cu2 = 0;
    // Index 16 is C70/85. The strains are returned as negative values in ‰, the parabola strain as
    // the result and the ultimate strain through the pointer: -(2.6 + 0.056) = -2.656.
    EXPECT_NEAR(Get_Concrete_Parabola_Strains(CONCRETE_EN1992, 16, 70, 2400, &eps_cu2),
                -(2.0 + 0.085 * std::pow(20.0, 0.53)), 1e-12);
    EXPECT_NEAR(eps_cu2, -(2.6 + 35 * 0.0016), 1e-12);
    EXPECT_NEAR(Get_Concrete_Exponent_n(CONCRETE_EN1992, 16, 70), 1.4 + 23.4 * 0.0016, 1e-12);
    // DIN 1045-1 Table 9, C55/67.
    EXPECT_DOUBLE_EQ(Get_Concrete_Parabola_Strains(CONCRETE_DIN1045_1, 14, 55, 2400, &eps_cu2), -2.03);
    EXPECT_DOUBLE_EQ(eps_cu2, -3.1);
    double eps_cu1 = 0;
    // 38 is the mean strength 30 + 8, which gives a peak strain of about -2.16 ‰.
    EXPECT_NEAR(Get_Concrete_Peak_Strains(CONCRETE_EN1992, 9, 30, 2400, &eps_cu1), -0.7 * std::pow(38.0, 0.31), 1e-12);
    EXPECT_DOUBLE_EQ(eps_cu1, -3.5);
}

TEST_F(CONCRETE_VALUES, Class_names_and_plate_concrete)
{
    EXPECT_STREQ(Get_Concrete_Class_Name(7), " C20/25");
    // Index 30 is the user class and the last one with a name; 31 is out of range and yields an
    // empty string, not a null pointer.
    EXPECT_STREQ(Get_Concrete_Class_Name(30), "frei");
    EXPECT_STREQ(Get_Concrete_Class_Name(31), "");
    // All three forms are six characters wide, so that the table columns stay aligned whatever the
    // exponent is.
    EXPECT_STREQ(Format_n_Value(2.0), "  2.00");
    EXPECT_STREQ(Format_n_Value(100), " Block");
    EXPECT_STREQ(Format_n_Value(-1), "  --- ");
    STEEL_PLATE plate;
    Reset_Plate(&plate);
    // The concrete is stored in the fields of a steel plate: Fy takes f_ck = 20, and E is 22000 ·
    // ((20 + 8) / 10)^0.3.
    Reset_Concrete_C20_25(&plate);
    EXPECT_DOUBLE_EQ(plate.Material.Fy, 20);
    EXPECT_NEAR(plate.Material.E, 22000 * std::pow(2.8, 0.3), 1e-9);
    EXPECT_STREQ(plate.Material.Name, " C20/25");
}

TEST_F(CONCRETE_VALUES, Design_strength_from_the_annex)
{
    // The pointer leads to the block that the calculations read, so changes made through it act at
    // once: 1.0 · 30 / 1.5 = 20 and 1.0 · 30 / 1.2 = 25.
    NAD_EC2* block = Get_NAD_EC2();
    block->Gamma_c[0] = 1.5, block->Gamma_c[3] = 1.2, block->Alpha_cc = 1.0;
    EXPECT_DOUBLE_EQ(Calc_Concrete_f_cd_NAD(30, CONCRETE_PERSISTENT), 20);
    EXPECT_DOUBLE_EQ(Calc_Concrete_f_cd_NAD(30, CONCRETE_ACCIDENTAL), 25);
    EXPECT_DOUBLE_EQ(Get_NAD_gamma_c(CONCRETE_ACCIDENTAL_2), 1.2);
    block->Alpha_cc = 0.85; // another annex: the next call already uses it
    EXPECT_DOUBLE_EQ(Calc_Concrete_f_cd_NAD(30, CONCRETE_PERSISTENT), 17);
}

} // namespace
