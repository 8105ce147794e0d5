// The steel temperature of a fire record, its section factors and shadow factor (EN 1993-1-2, 4.2.5) and the
// steel at temperature (Table 3.1).

#include "fire/fire_reductions.h"
#include "fire/steel_heating.h"
#include "fire_test_members.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

/// The test member with a given section factor and k_sh = 1.
FIRE_DESIGN Unprotected(double section_factor_per_m)
{
    FIRE_DESIGN d = Fire_Test_Member();
    d.given_section_factor = section_factor_per_m / 1000.0;
    d.given_shadow_factor = 1.0;
    Validate_Fire_Design(&d, nullptr, 0, 0);
    return d;
}

STEEL_HEATING Working_Record(int type, double h, double t_w, double b, double t_f, int shadow_bits)
{
    STEEL_HEATING r;
    Init_Steel_Heating(&r);
    r.profile = Fire_Test_Profile(type, h, t_w, b, t_f);
    r.shadow_bits = shadow_bits;
    return r;
}

std::string Printed(FIRE_DESIGN& d, int detail)
{
    test_support::SCRATCH_DIR scratch;
    const std::string path = scratch.File("list.lst");
    std::FILE* list = std::fopen(path.c_str(), "wb");
    Write_Steel_Temperature(&d, list, detail, 0);
    std::fclose(list);
    return test_support::Read_File(path);
}

} // namespace

TEST(SteelHeating, ThirtyMinutesOfTheStandardFire)
{
    FIRE_DESIGN d = Unprotected(100.0);
    ASSERT_EQ(Write_Steel_Temperature(&d, nullptr, 0, 0), 0);
    EXPECT_NEAR(d.steel_temperature, 767.0, 2.0);

    // Table 3.1 at the temperature reached; the strengths of all thickness ranges alike.
    const double k_y = Interpolate_Fire_Table(Carbon_k_y, d.steel_temperature);
    const double k_E = Interpolate_Fire_Table(Carbon_k_E, d.steel_temperature);
    const STEEL_MATERIAL& hot = d.steel_at_temperature;
    const STEEL_MATERIAL& cold = d.profile.steel;
    EXPECT_NEAR(hot.Fy, k_y * cold.Fy, 1e-9);
    for (double f : {hot.Fy_Range1, hot.Fy_Range2, hot.Fy_Range3, hot.Fu, hot.Fu_Range1, hot.Fu_Range3})
        EXPECT_NEAR(f, k_y * cold.Fy, 1e-9);
    EXPECT_NEAR(hot.E, k_E * cold.E, 1e-6);
    EXPECT_EQ(hot.User_Values, 1);
    EXPECT_NEAR(d.f_p_theta, Interpolate_Fire_Table(Carbon_k_p, d.steel_temperature) * cold.Fy, 1e-9);
    EXPECT_NEAR(hot.Alpha_T, 0.011 / (d.steel_temperature - 20.0) * 1e5, 1e-9); // in the phase change
}

TEST(SteelHeating, GivenTemperature)
{
    FIRE_DESIGN d = Fire_Test_Member();
    d.fire_curve = FIRE_TEMPERATURE_GIVEN;
    d.steel_temperature = 550.0;
    EXPECT_EQ(Write_Steel_Temperature(&d, nullptr, 0, 0), 0);
    EXPECT_EQ(d.steel_temperature, 550.0);
    EXPECT_NEAR(d.steel_at_temperature.Fy, 0.625 * d.profile.steel.Fy, 1e-9);
    EXPECT_NEAR(d.steel_at_temperature.Alpha_T, Calc_Thermal_Elongation(550.0, 0) / 530.0 * 1e5, 1e-9);
    const std::string text = Printed(d, 0);
    EXPECT_NE(text.find("Querschnittstemperatur T"), std::string::npos);
    EXPECT_EQ(text.find("nach t"), std::string::npos);
}

TEST(SteelHeating, DetailedLinesShowDurationAndTimeStep)
{
    FIRE_DESIGN d = Unprotected(100.0);
    const std::string text = Printed(d, 2);
    EXPECT_NE(text.find("nach t = 30.0 min"), std::string::npos);
    EXPECT_NE(text.find("t = 5.000 s)"), std::string::npos);
    // A_m/V reads as what it is: the perimeter A_m in mm²/mm = mm over the area V in mm², in 1/m.
    char line[120];
    const double A = d.profile.values.A;
    std::snprintf(line, sizeof line, "A╬\\m╬r/V = %.1lf mm / %.1lf mm² = 100.0 1/m\n", 0.1 * A, A);
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

TEST(SteelHeating, MassiveSectionsHeatWithTheLeastSectionFactor)
{
    // EN 1993-1-2, 4.2.5.1(5): A_m/V below 10 1/m counts as 10 1/m; the steel does not stay at 20 °C.
    FIRE_DESIGN massive = Unprotected(4.0);
    FIRE_DESIGN least = Unprotected(10.0);
    Write_Steel_Temperature(&massive, nullptr, 0, 0);
    Write_Steel_Temperature(&least, nullptr, 0, 0);
    EXPECT_GT(least.steel_temperature, 100.0);
    EXPECT_DOUBLE_EQ(massive.steel_temperature, least.steel_temperature);
    EXPECT_NE(Printed(massive, 1).find("< 10.0 1/m"), std::string::npos);
}

TEST(SteelHeating, ExposedPerimeterLessTheShadowedFace)
{
    // Contour of the welded H 300 × 300 × 12 / 20 without corners: U = 4·300 + 2·20·2 + 2·260 − 2·12 = 1776 mm.
    STEEL_HEATING h = Working_Record(PROFILE_H, 300.0, 12.0, 300.0, 20.0, 0);
    ASSERT_NEAR(h.profile.values.U, 1776.0, 1e-6);
    EXPECT_NEAR(Calc_Fire_Exposed_Perimeter(&h, SHADOW_TOP, PERIMETER_CONTOUR), 1776.0 - 300.0, 1e-6);
    EXPECT_NEAR(Calc_Fire_Exposed_Perimeter(&h, 0, PERIMETER_BOX), 1200.0, 1e-6);
    EXPECT_NEAR(Calc_Fire_Exposed_Perimeter(&h, SHADOW_TOP, PERIMETER_BOX), 900.0, 1e-6);

    STEEL_HEATING u = Working_Record(PROFILE_U, 200.0, 8.0, 80.0, 10.0, 0);
    u.profile.b_u = 60.0; // a shadow from below also removes the top width
    EXPECT_NEAR(Calc_Fire_Exposed_Perimeter(&u, SHADOW_BOTTOM, PERIMETER_BOX), 2.0 * (200.0 + 80.0) - 80.0, 1e-6);
    EXPECT_NEAR(Calc_Fire_Exposed_Perimeter(&u, SHADOW_LEFT, PERIMETER_BOX), 2.0 * (200.0 + 80.0) - 200.0, 1e-6);
}

TEST(SteelHeating, ShadowFactor)
{
    STEEL_HEATING h = Working_Record(PROFILE_H, 300.0, 12.0, 300.0, 20.0, 0);
    // EN 1993-1-2 (4.26a): 0.9 [A_b/V] / [A_m/V] = 0.9 · 1200 / 1776 for an I section.
    EXPECT_NEAR(Calc_Shadow_Factor(&h, nullptr, 0), 0.9 * 1200.0 / 1776.0, 1e-12);

    h.given_shadow_factor = 0.5; // given
    EXPECT_EQ(Calc_Shadow_Factor(&h, nullptr, 0), 0.5);
    h.given_shadow_factor = 0.05; // counts as not given
    EXPECT_NEAR(Calc_Shadow_Factor(&h, nullptr, 0), 0.9 * 1200.0 / 1776.0, 1e-12);

    h.given_shadow_factor = 0.0;
    h.given_box_surface = 3000.0; // [A_b/V] above [A_m/V]: 1, then 0.9 for the I section
    EXPECT_NEAR(Calc_Shadow_Factor(&h, nullptr, 0), 0.9, 1e-12);
    h.given_box_surface = 5e-3 * h.profile.values.A; // [A_b/V] = 5 1/m is raised to 10 1/m
    EXPECT_NEAR(Calc_Shadow_Factor(&h, nullptr, 0), 0.9 * 0.01 / (1776.0 / h.profile.values.A), 1e-12);

    STEEL_HEATING tube = Working_Record(PROFILE_RHS, 200.0, 10.0, 100.0, 10.0, 0);
    EXPECT_EQ(Calc_Shadow_Factor(&tube, nullptr, 0), 1.0);
}

TEST(SteelHeating, ProtectedSectionFactor)
{
    STEEL_HEATING h = Working_Record(PROFILE_H, 300.0, 12.0, 300.0, 20.0, 0);
    h.protection = PROTECTION_BOX;
    EXPECT_NEAR(Calc_Section_Factor_Protected(&h, nullptr, 0), 1200.0 / h.profile.values.A, 1e-12);
    h.protection = PROTECTION_CONTOUR;
    EXPECT_NEAR(Calc_Section_Factor_Protected(&h, nullptr, 0), 1776.0 / h.profile.values.A, 1e-12);
    h.exposed_perimeter = 1000.0;
    EXPECT_NEAR(Calc_Section_Factor_Protected(&h, nullptr, 0), 1000.0 / h.profile.values.A, 1e-12);
}

TEST(SteelHeating, CladMemberPrintsItsMoistureDelay)
{
    FIRE_DESIGN d = Fire_Test_Member();
    d.protection = PROTECTION_BOX;
    d.protection_material = PROTECTION_MATERIAL_BOARDS; // λ_p 0.2, c_p 1700, ρ_p 945
    d.protection_thickness = 25.0;
    d.moisture = 5.0;
    d.time_step = 30.0;
    ASSERT_EQ(Validate_Fire_Design(&d, nullptr, 0, 0), 0);
    // t_v = 5 · 945 · 0.025² / (5 · 0.2) = 2.95 min.
    const std::string text = Printed(d, 2);
    EXPECT_NE(text.find(" = 3.0 min\n"), std::string::npos);
    EXPECT_NE(text.find("innere Abwicklung der brandbeanspruchten Kastenverkleidung A╬\\p╬r = 1200.0 mm²/mm"),
              std::string::npos);
    FIRE_DESIGN bare = Unprotected(1200.0 / d.profile.values.A * 1000.0);
    Write_Steel_Temperature(&bare, nullptr, 0, 0);
    EXPECT_GT(d.steel_temperature, 100.0);
    EXPECT_LT(d.steel_temperature, bare.steel_temperature - 300.0);
}
