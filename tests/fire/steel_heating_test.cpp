// The steel temperature of a fire record, its section factors and shadow factor (EN 1993-1-2, 4.2.5) and the
// steel at temperature (Table 3.1).

#include "fire/fire_reductions.h"
#include "fire/steel_heating.h"
#include "fire_test_members.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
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

std::string Printed(const FIRE_DESIGN& d, int detail)
{
    test_support::SCRATCH_DIR scratch;
    const std::string path = scratch.File("list.lst");
    std::FILE* list = std::fopen(path.c_str(), "wb");
    Write_Steel_Temperature(Calc_Steel_Temperature_Terms(d), list, detail, 0);
    std::fclose(list);
    return test_support::Read_File(path);
}

} // namespace

TEST(SteelHeating, ThirtyMinutesOfTheStandardFire)
{
    FIRE_DESIGN d = Unprotected(100.0);
    ASSERT_EQ(Calc_Steel_Temperature(&d), 0);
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
    EXPECT_EQ(Calc_Steel_Temperature(&d), 0);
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
    Calc_Steel_Temperature(&massive);
    Calc_Steel_Temperature(&least);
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

// A box of boards has the inner perimeter of the rectangle round the section, 2 (b + h) (EN 1993-1-2, Table 4.3,
// hollow encasement; 4.2.5.1(2) the same box for A_b): a tube's is 4D, not its round πD; a rectangular hollow
// section's has square corners, not its rounded outline; a tee's, a monosymmetric I's, a Z's and a box girder's is
// the rectangle of their widest part and height. One shadowed face takes the box's width (top, bottom) or height.
TEST(SteelHeating, ABoxOfBoardsIsTheRectangleRoundTheSection)
{
    struct CASE
    {
        const char* Shape;
        STEEL_PROFILE Profile;
        double Box;      // 2 (b + h), mm
        double Top_Face; // the box's width
    };
    STEEL_PROFILE monosymmetric = Fire_Test_Profile(PROFILE_I, 300.0, 10.0, 200.0, 15.0);
    monosymmetric.b_u = 300.0;
    STEEL_PROFILE box_girder = Fire_Test_Profile(PROFILE_BOX, 300.0, 10.0, 300.0, 15.0);
    box_girder.u_o = box_girder.u_u = 50.0;
    Check_Profile(&box_girder, nullptr, 0, "");
    const CASE cases[] = {
        {"CHS 219.1 x 8", Fire_Test_Profile(PROFILE_CHS, 219.1, 8.0, 0.0, 0.0), 4.0 * 219.1, 0.0},
        {"round bar 50", Fire_Test_Profile(PROFILE_ROUND_BAR, 50.0, 0.0, 0.0, 0.0), 200.0, 0.0},
        {"flat 200 x 20", Fire_Test_Profile(PROFILE_FLAT, 200.0, 20.0, 0.0, 0.0), 440.0, 20.0},
        {"tee 200 x 150", Fire_Test_Profile(PROFILE_TEE, 200.0, 10.0, 150.0, 12.0), 700.0, 150.0},
        {"I 300, flanges 200 and 300", monosymmetric, 1200.0, 300.0},
        {"Z 200 x 100", Fire_Test_Profile(PROFILE_Z, 200.0, 8.0, 100.0, 10.0), 600.0, 100.0},
        {"angle 100 x 80", Fire_Test_Profile(PROFILE_ANGLE, 100.0, 10.0, 80.0, 10.0), 360.0, 80.0},
        {"box girder 300 x 300", box_girder, 1200.0, 300.0},
    };
    for (const CASE& c : cases) {
        STEEL_HEATING h;
        Init_Steel_Heating(&h);
        h.profile = c.Profile;
        EXPECT_NEAR(Calc_Fire_Exposed_Perimeter(&h, 0, PERIMETER_BOX), c.Box, 1e-6) << c.Shape;
        if (c.Top_Face > 0.0) {
            EXPECT_NEAR(Calc_Fire_Exposed_Perimeter(&h, SHADOW_TOP, PERIMETER_BOX), c.Box - c.Top_Face, 1e-6)
                << c.Shape;
        }
        h.protection = PROTECTION_BOX;
        EXPECT_NEAR(Calc_Section_Factor_Protected(h).factor, c.Box / h.profile.values.A, 1e-12) << c.Shape;
    }

    // CHS 219.1 x 8: A = π (219.1² − 203.1²)/4 = 5305.5 mm², A_p/V = 876.4 / 5305.5 = 165.2 1/m, not
    // 688.3 / 5305.5 = 129.7 1/m. Its contour stays the round πD.
    STEEL_HEATING tube;
    Init_Steel_Heating(&tube);
    tube.profile = cases[0].Profile;
    tube.protection = PROTECTION_BOX;
    EXPECT_NEAR(1000.0 * Calc_Section_Factor_Protected(tube).factor, 165.2, 0.05);
    tube.protection = PROTECTION_CONTOUR;
    EXPECT_NEAR(Calc_Section_Factor_Protected(tube).factor, std::numbers::pi * 219.1 / tube.profile.values.A, 1e-9);
    // Boxed in 20 mm boards for 60 minutes of the standard fire, (4.27) stepped outside the program with 165.2 1/m
    // gives 483 °C (437.7 °C with 129.7 1/m).
    FIRE_DESIGN boxed;
    Init_Fire_Design(&boxed);
    boxed.profile = cases[0].Profile;
    boxed.fire_duration = 3600.0;
    boxed.protection = PROTECTION_BOX;
    boxed.protection_material = PROTECTION_MATERIAL_BOARDS;
    boxed.protection_thickness = 20.0;
    Validate_Fire_Design(&boxed, nullptr, 0, 0);
    Calc_Steel_Temperature(&boxed);
    EXPECT_NEAR(boxed.steel_temperature, 483.0, 1.0);

    // RHS 200 x 100 x 8 with rounded corners: its contour is shorter than 600 mm, its box is 600 mm.
    STEEL_PROFILE rhs = Fire_Test_Profile(PROFILE_RHS, 200.0, 8.0, 100.0, 8.0);
    rhs.rolled = 1;
    rhs.r_o = rhs.r_u = 12.0;
    Check_Profile(&rhs, nullptr, 0, "");
    STEEL_HEATING hollow;
    Init_Steel_Heating(&hollow);
    hollow.profile = rhs;
    ASSERT_LT(rhs.values.U, 599.0);
    EXPECT_NEAR(Calc_Fire_Exposed_Perimeter(&hollow, 0, PERIMETER_BOX), 600.0, 1e-6);
    EXPECT_NEAR(Calc_Fire_Exposed_Perimeter(&hollow, 0, PERIMETER_CONTOUR), rhs.values.U, 1e-9);
}

// The contour the fire reaches (EN 1993-1-2, Table 4.2) is the steel's whole perimeter. A trough 300 wide, 200 high,
// top plate 10, webs 8 mm, open at the bottom: outside 300 + 2 · 200, the webs' ends 2 · 8, inside 284 + 2 · 190,
// 1380 mm (its record's closed outline 300 + 300 + 400 = 1000 mm). A box girder with flanges 200 and 300 wide, 15
// thick, h = 300: webs of √(270² + 50²) = 274.59 mm, 200 + 300 + 4 · 15 + 2 · 274.59 = 1109.18 mm, not 1100.
TEST(SteelHeating, TheContourIsTheWholeSteelPerimeter)
{
    STEEL_HEATING trough;
    Init_Steel_Heating(&trough);
    trough.profile = Fire_Test_Profile(PROFILE_TROUGH, 200.0, 8.0, 300.0, 10.0);
    EXPECT_NEAR(Calc_Fire_Exposed_Perimeter(&trough, 0, PERIMETER_CONTOUR), 1380.0, 1e-6);
    trough.protection = PROTECTION_CONTOUR;
    EXPECT_NEAR(Calc_Section_Factor_Protected(trough).factor, 1380.0 / trough.profile.values.A, 1e-12);
    EXPECT_NEAR(Calc_Section_Factor_Unprotected(trough, 0, 0.0).factor, 1380.0 / trough.profile.values.A, 1e-12);

    STEEL_HEATING girder;
    Init_Steel_Heating(&girder);
    girder.profile = Fire_Test_Profile(PROFILE_BOX, 300.0, 10.0, 200.0, 15.0);
    girder.profile.b_u = 300.0;
    Check_Profile(&girder.profile, nullptr, 0, "");
    EXPECT_NEAR(Calc_Fire_Exposed_Perimeter(&girder, 0, PERIMETER_CONTOUR),
                500.0 + 60.0 + 2.0 * std::hypot(270.0, 50.0), 1e-6);
}

TEST(SteelHeating, ShadowFactor)
{
    STEEL_HEATING h = Working_Record(PROFILE_H, 300.0, 12.0, 300.0, 20.0, 0);
    // EN 1993-1-2 (4.26a): 0.9 [A_b/V] / [A_m/V] = 0.9 · 1200 / 1776 for an I section.
    EXPECT_NEAR(Calc_Shadow_Factor(h).k_sh, 0.9 * 1200.0 / 1776.0, 1e-12);

    h.given_shadow_factor = 0.5; // given
    EXPECT_EQ(Calc_Shadow_Factor(h).k_sh, 0.5);
    h.given_shadow_factor = 0.05; // counts as not given
    EXPECT_NEAR(Calc_Shadow_Factor(h).k_sh, 0.9 * 1200.0 / 1776.0, 1e-12);

    h.given_shadow_factor = 0.0;
    h.given_box_surface = 3000.0; // [A_b/V] above [A_m/V]: 1, then 0.9 for the I section
    EXPECT_NEAR(Calc_Shadow_Factor(h).k_sh, 0.9, 1e-12);
    h.given_box_surface = 5e-3 * h.profile.values.A; // [A_b/V] = 5 1/m is raised to 10 1/m
    EXPECT_NEAR(Calc_Shadow_Factor(h).k_sh, 0.9 * 0.01 / (1776.0 / h.profile.values.A), 1e-12);

    STEEL_HEATING tube = Working_Record(PROFILE_RHS, 200.0, 10.0, 100.0, 10.0, 0);
    EXPECT_EQ(Calc_Shadow_Factor(tube).k_sh, 1.0);
}

TEST(SteelHeating, ProtectedSectionFactor)
{
    STEEL_HEATING h = Working_Record(PROFILE_H, 300.0, 12.0, 300.0, 20.0, 0);
    h.protection = PROTECTION_BOX;
    EXPECT_NEAR(Calc_Section_Factor_Protected(h).factor, 1200.0 / h.profile.values.A, 1e-12);
    h.protection = PROTECTION_CONTOUR;
    EXPECT_NEAR(Calc_Section_Factor_Protected(h).factor, 1776.0 / h.profile.values.A, 1e-12);
    h.exposed_perimeter = 1000.0;
    EXPECT_NEAR(Calc_Section_Factor_Protected(h).factor, 1000.0 / h.profile.values.A, 1e-12);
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
    Calc_Steel_Temperature(&bare);
    ASSERT_EQ(Calc_Steel_Temperature(&d), 0);
    EXPECT_GT(d.steel_temperature, 100.0);
    EXPECT_LT(d.steel_temperature, bare.steel_temperature - 300.0);
}

TEST(SteelHeating, TermsOfAShadowedISection)
{
    // The welded H 300 × 300 × 12 / 20 shadowed on top (A = 15120 mm²): A_m = 1776 − 300 = 1476 mm²/mm, the box
    // A_b = 2 (300 + 300) − 300 = 900 mm²/mm; k_sh = 0.9 · (900 / 15120) / (1476 / 15120) = 0.9 · 900 / 1476.
    FIRE_DESIGN d = Fire_Test_Member();
    d.shadow_bits = SHADOW_TOP;
    ASSERT_EQ(Validate_Fire_Design(&d, nullptr, 0, 0), 0);
    const FIRE_DESIGN before = d;
    const STEEL_TEMPERATURE_TERMS t = Calc_Steel_Temperature_Terms(d);
    // The calculation leaves the design as it was.
    EXPECT_EQ(d.steel_temperature, before.steel_temperature);
    EXPECT_EQ(d.steel_at_temperature.Fy, before.steel_at_temperature.Fy);
    EXPECT_EQ(d.f_p_theta, before.f_p_theta);

    EXPECT_TRUE(t.section.perimeter_computed);
    EXPECT_NEAR(t.section.perimeter, 1476.0, 1e-9);
    EXPECT_NEAR(t.section.area, 15120.0, 1e-9);
    EXPECT_NEAR(t.section.factor, 1476.0 / 15120.0, 1e-12);
    EXPECT_FALSE(t.section_factor_raised);
    EXPECT_EQ(t.shadow.source, SHADOW_FACTOR_COMPUTED);
    EXPECT_NEAR(t.shadow.box.perimeter, 900.0, 1e-9);
    EXPECT_FALSE(t.shadow.box_raised);
    EXPECT_FALSE(t.shadow.capped);
    EXPECT_TRUE(t.shadow.i_profile);
    EXPECT_NEAR(t.shadow.k_sh, 0.9 * 900.0 / 1476.0, 1e-12);
    // The run: 30 min in steps of 5 s, 361 temperatures from 20 °C, the last the temperature reached.
    EXPECT_EQ(t.run_done, 1);
    ASSERT_EQ(t.history.steel.size(), 361u);
    EXPECT_EQ(t.history.steel.front(), 20.0);
    EXPECT_EQ(t.history.steel.back(), t.heating.steel_temperature);
    EXPECT_EQ(t.heating_done, 1);
    EXPECT_NEAR(t.heating.k_y, Interpolate_Fire_Table(Carbon_k_y, t.heating.steel_temperature), 1e-15);

    // The list: A_b/V = 59.524, A_m/V = 97.619 1/m, 59.524/97.619 = 0.6098 and 0.9 · 0.6098 = 0.549, each from the
    // terms printed before it (with 59.5 and 97.6 a checker would have followed the factors of other sections into
    // a figure one unit off).
    const std::string text = Printed(d, 1);
    EXPECT_NE(text.find("= 59.524 / 97.619 = 0.6098,  I-Profil: 0.9"), std::string::npos) << text;
    EXPECT_NE(text.find("k╬\\sh╬r = 0.549\n"), std::string::npos) << text;

    ASSERT_EQ(Apply_Steel_Temperature(t, &d), 0);
    EXPECT_EQ(d.steel_temperature, t.heating.steel_temperature);
    EXPECT_EQ(d.steel_at_temperature.Fy, t.heating.profile.steel.Fy);
}

TEST(SteelHeating, TheListPrintsTheTermsItIsGiven)
{
    // The writer calculates nothing: what it prints is the terms' content.
    FIRE_DESIGN d = Unprotected(100.0);
    STEEL_TEMPERATURE_TERMS t = Calc_Steel_Temperature_Terms(d);
    t.heating.steel_temperature = 612.3;
    t.section.factor = 0.0456;
    test_support::SCRATCH_DIR scratch;
    const std::string path = scratch.File("list.lst");
    std::FILE* list = std::fopen(path.c_str(), "wb");
    Write_Steel_Temperature(t, list, 1, 0);
    std::fclose(list);
    const std::string text = test_support::Read_File(path);
    EXPECT_NE(text.find("= 45.6 1/m\n"), std::string::npos) << text;
    EXPECT_NE(text.find("T╬\\a╬r = 612.3 °C\n"), std::string::npos) << text;
}

namespace {

/// c_a of carbon steel, J/(kg K) (EN 1993-1-2, 3.4.1.2).
double Specific_Heat(double theta)
{
    if (theta < 600.0)
        return 425.0 + 7.73e-1 * theta - 1.69e-3 * theta * theta + 2.22e-6 * theta * theta * theta;
    if (theta < 735.0)
        return 666.0 + 13002.0 / (738.0 - theta);
    if (theta < 900.0)
        return 545.0 + 17820.0 / (theta - 731.0);
    return 650.0;
}

/// 30 min of the standard fire on an unprotected member of A_m/V = 100 1/m, k_sh = 1, ε_m = 0.7, α_c = 25 W/(m²K),
/// ρ_a = 7850 kg/m³, Δt = 5 s, by EN 1993-1-2 (4.25). Implicit: θ_g and θ_a at the step's end, iterated, c_a the mean
/// of the step's start and end; explicit: θ_g, θ_a and c_a of the step's start.
double Hand_Temperature(bool implicit)
{
    constexpr double dt = 5.0, sigma = 5.67e-8, section_factor = 100.0, rho = 7850.0;
    double theta = 20.0;
    for (int step = 0; step < 360; ++step) {
        const double t_start = step * dt / 60.0, t_end = (step + 1) * dt / 60.0;
        const double gas = 20.0 + 345.0 * std::log10(8.0 * (implicit ? t_end : t_start) + 1.0);
        double end = theta;
        for (int pass = 0; pass < (implicit ? 100 : 1); ++pass) {
            const double B = implicit ? end : theta;
            const double c = implicit ? (Specific_Heat(theta) + Specific_Heat(end)) / 2.0 : Specific_Heat(theta);
            const double h = 25.0 * (gas - B) + sigma * 0.7 * (std::pow(gas + 273.15, 4) - std::pow(B + 273.15, 4));
            end = theta + std::max(section_factor * h * dt / (rho * c), 0.0);
        }
        theta = end;
    }
    return theta;
}

} // namespace

TEST(SteelHeating, TheListPrintsTheStepThatTheTemperatureCanBeFollowedBy)
{
    // The printed rule, followed by hand, gives the printed temperature to its last digit; an explicit step of the
    // same size would give another figure, so the line must say which step is taken.
    const FIRE_DESIGN d = Unprotected(100.0);
    for (int detail : {1, 2}) {
        const std::string text = Printed(d, detail);
        const std::size_t rule = text.find(": EN 1993-1-2 (4.25) mit ░╬\\g╬r, ░╬\\a╬r am Schrittende (iteriert), "
                                           "c╬\\a╬r Mittel aus Anfang und Ende");
        ASSERT_NE(rule, std::string::npos) << text;
        EXPECT_NE(text.find("út = 5.000 s"), std::string::npos) << text;
        const std::size_t at = text.find(" = ", text.rfind("T╬\\a╬r", rule));
        ASSERT_NE(at, std::string::npos) << text;
        const double printed = std::atof(text.c_str() + at + 3);
        EXPECT_NEAR(printed, Hand_Temperature(true), 0.05) << text;
        EXPECT_GT(std::fabs(Hand_Temperature(false) - printed), 0.05) << Hand_Temperature(false);
    }
    // A given temperature takes no step.
    FIRE_DESIGN given = d;
    given.fire_curve = -1;
    given.steel_temperature = 500.0;
    EXPECT_EQ(Printed(given, 1).find("Zeitschritt"), std::string::npos);
}
