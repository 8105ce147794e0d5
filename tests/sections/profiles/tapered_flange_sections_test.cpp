// Section values of the sloped-flange shapes IPN, UPN and T: a hand integration, the published values of the
// shipped library profiles, and which profiles count as tapered.

#include "host/system/environment.h"
#include "sections/profiles/profile_check.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/tapered_flange_sections.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

STEEL_PROFILE Rolled(int type, double h, double b, double t_w, double t_f, double r1, double r2)
{
    STEEL_PROFILE p;
    Init_Profile(&p);
    p.kind = PROFILE_LIBRARY;
    p.type = type;
    p.rolled = 1;
    p.h = h, p.t_w = t_w;
    p.b_o = p.b_u = b, p.t_fo = p.t_fu = t_f, p.r_o = p.r_u = r1, p.r2_o = p.r2_u = r2;
    return p;
}

TEST(TaperedFlangeSections, SharpCorneredChannelAgreesWithHandIntegration)
{
    // UPN 200 without its radii: h 200, b 75, t_w 8.5, t_f 11.5 at b/2 from the tip, inner faces 8 %.
    // Tip 11.5 − 0.08·37.5 = 8.50, root (66.5 from the tip) 11.5 + 0.08·29 = 13.82 mm.
    // Parts: web 8.5 × 200 (A 1700, p 4.25); per flange a rectangle 66.5 × 8.5 (A 565.25, p 41.75, 4.25 from the
    // outer face) and a triangle 66.5 × 5.32 (A 176.89, p 8.5 + 66.5/3 = 30.667, 8.5 + 5.32/3 = 10.273 from it).
    // A = 1700 + 2·(565.25 + 176.89) = 3184.28 mm²; p_s = (7225 + 2·565.25·41.75 + 2·176.89·30.667)/A = 20.498.
    // I_y = 8.5·200³/12 + 2·(66.5·8.5³/12 + 565.25·95.75²) + 2·(66.5·5.32³/36 + 176.89·89.727²) = 1888.68e4.
    // I_z = 200·8.5³/12 + 1700·16.248² + 2·(8.5·66.5³/12 + 565.25·21.252²)
    //     + 2·(5.32·66.5³/36 + 176.89·10.168²) = 150.97e4 mm⁴.
    // W_pl,y = 2·(8.5·100·50 + 565.25·95.75 + 176.89·89.727) = 224989 mm³.
    // W_pl,z: the area halves in the web at c = 1592.14/200 = 7.9607: 200·c²/2 + 200·(8.5 − c)²/2
    //     + 2·565.25·(41.75 − c) + 2·176.89·(30.667 − c) = 52598 mm³.
    const STEEL_PROFILE p = Rolled(PROFILE_U, 200.0, 75.0, 8.5, 11.5, 0.0, 0.0);
    TAPERED_SECTION_VALUES v;
    ASSERT_TRUE(Calc_Tapered_Section_Values(p, Tapered_UPN, &v));
    EXPECT_NEAR(v.A, 3184.28, 0.01);
    EXPECT_NEAR(v.y_s, -20.498, 0.001);
    EXPECT_NEAR(v.z_s, 100.0, 1e-9);
    EXPECT_NEAR(v.I_y / 1e4, 1888.68, 0.01);
    EXPECT_NEAR(v.I_z / 1e4, 150.97, 0.01);
    EXPECT_NEAR(v.W_pl_y, 224989.0, 1.0);
    EXPECT_NEAR(v.W_pl_z, 52598.0, 1.0);
    // Torsion: flanges of the mean outstand thickness 11.5 + 0.08·(33.25 − 37.5) = 11.16 with one free tip, the web
    // between them: 2·(75 − 0.315·11.16)·11.16³/3 + (200 − 22.32)·8.5³/3 = 10.26e4 mm⁴.
    EXPECT_NEAR(v.I_T / 1e4, 10.26, 0.01);
    // Shear centre: b' = 70.75, t at b'/2 = 11.33, h' = 188.67: e = 3·70.75²·11.33/(6·70.75·11.33 + 188.67·8.5)
    // = 26.53 behind the web mid-line, so y_M = 20.498 − 4.25 + 26.53 = 42.78 mm from the centroid.
    EXPECT_NEAR(v.y_M, 42.78, 0.01);
}

class TaperedLibraryProfiles : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        const std::string data = (test_support::Binary_Dir() / "data").string();
        NVOSetEnv("DATA", data.c_str(), 1);
        NVOSetEnv("EXEC", scratch.Path().string().c_str(), 1);
        Reset_Profile_Library_State();
    }
    void TearDown() override { Reset_Profile_Library_State(); }

    test_support::SCRATCH_DIR scratch;
};

enum QUANTITY
{
    Area_cm2,
    I_y_cm4,
    I_z_cm4,
    e_y_cm,  ///< centroid from the back of the channel's web
    W_y_cm3, ///< I_y over the farther fibre
    W_z_cm3, ///< I_z over the farther fibre
};

struct PUBLISHED
{
    const char* name;
    QUANTITY quantity;
    double value;
};

double Quantity(const STEEL_PROFILE& p, QUANTITY q)
{
    const PROFILE_VALUES& v = p.values;
    const double P = -v.y_s, z_far = std::max(v.z_s, p.h - v.z_s), p_far = std::max(P, p.b_o - P);
    switch (q) {
    case Area_cm2:
        return v.A / 1e2;
    case I_y_cm4:
        return v.I_y / 1e4;
    case I_z_cm4:
        return v.I_z / 1e4;
    case e_y_cm:
        return P / 10.0;
    case W_y_cm3:
        return v.I_y / z_far / 1e3;
    default:
        return v.I_z / p_far / 1e3;
    }
}

TEST_F(TaperedLibraryProfiles, CheckedAndShippedValuesAgreeWithPublishedOnes)
{
    // Published section tables (rounded; the norms' radii are nominal), within 1.5 %. Parallel flange plates of the
    // nominal t_f gave UPN 200 I_z 167.1, IPN 300 I_z 517 and T 100 W_y 27.5.
    const PUBLISHED cases[] = {
        {"UPN200", Area_cm2, 32.2}, {"UPN200", I_y_cm4, 1910.0}, {"UPN200", I_z_cm4, 148.0},
        {"UPN200", e_y_cm, 2.01},   {"UPN300", W_z_cm3, 67.8},   {"IPN200", I_z_cm4, 117.0},
        {"IPN200", W_z_cm3, 26.0},  {"IPN300", I_z_cm4, 451.0},  {"T100", W_y_cm3, 24.6},
    };
    for (const PUBLISHED& c : cases) {
        STEEL_PROFILE checked;
        Init_Profile(&checked);
        ASSERT_EQ(Set_Library_Profile(&checked, c.name), 0) << c.name;
        EXPECT_NE(Get_Profile_Tapered_Family(checked), Tapered_None) << c.name;
        EXPECT_NEAR(Quantity(checked, c.quantity), c.value, 0.015 * c.value) << c.name << " quantity " << c.quantity;
        // The shipped record holds what the check computes (cm units).
        float f[Library_Value_Count] = {};
        char trailer[Library_Trailer_Size + 1] = {};
        ASSERT_NE(Look_Up_Section_Profile(c.name, f, trailer), 0) << c.name;
        EXPECT_NEAR(f[LIB_A], checked.values.A / 1e2, 1e-3 * f[LIB_A]) << c.name;
        EXPECT_NEAR(f[LIB_IZ], checked.values.I_z / 1e4, 1e-3 * f[LIB_IZ]) << c.name;
        EXPECT_NEAR(f[LIB_EY], -checked.values.y_s / 10.0, 1e-3) << c.name;
        EXPECT_NEAR(f[LIB_WPL_Z], checked.values.W_pl_z / 1e3, 1e-3 * f[LIB_WPL_Z]) << c.name;
        EXPECT_NEAR(f[LIB_IT], checked.values.I_T / 1e4, 1e-3 * f[LIB_IT]) << c.name;
    }
}

TEST(TaperedFlangeSections, OnlyLibraryShapesOfTheSlopedFamiliesAreTapered)
{
    struct CASE
    {
        const char* name;
        int type;
        TAPERED_FAMILY family;
    };
    const CASE cases[] = {
        {"IPN 200", PROFILE_I, Tapered_IPN}, {"ipn600", PROFILE_I, Tapered_IPN},
        {"UPN400", PROFILE_U, Tapered_UPN},  {"T 100", PROFILE_TEE, Tapered_T},
        {"IPE200", PROFILE_I, Tapered_None}, {"IPN200", PROFILE_H, Tapered_None},
        {"UPE200", PROFILE_U, Tapered_None}, {"TPN", PROFILE_TEE, Tapered_None},
        {"T", PROFILE_TEE, Tapered_None},    {"½ IPE200", PROFILE_HALF_I, Tapered_None},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(Get_Tapered_Family(c.name, c.type), c.family) << c.name;

    // A parametric channel of UPN 200 dimensions is the shape its user drew: parallel plates.
    STEEL_PROFILE parametric = Rolled(PROFILE_U, 200.0, 75.0, 8.5, 11.5, 11.5, 6.0);
    parametric.kind = PROFILE_PARAMETRIC;
    std::snprintf(parametric.name, sizeof parametric.name, "UPN 200");
    ASSERT_EQ(Check_Profile(&parametric, nullptr, 0, ""), 0);
    EXPECT_EQ(Get_Profile_Tapered_Family(parametric), Tapered_None);
    EXPECT_NEAR(parametric.values.I_z / 1e4, 167.11, 0.01);
}

TEST(TaperedFlangeSections, SlopesThatLeaveNoOutlineKeepTheParallelPlates)
{
    // IPN 200 with t_f 3 mm: its tip would be 3 − 0.14·22.5 < 0 thick.
    STEEL_PROFILE thin = Rolled(PROFILE_I, 200.0, 90.0, 7.5, 3.0, 7.5, 2.0);
    std::snprintf(thin.name, sizeof thin.name, "IPN 200");
    TAPERED_SECTION_VALUES v;
    EXPECT_FALSE(Calc_Tapered_Section_Values(thin, Tapered_IPN, &v));
    // A root fillet longer than the sloped face.
    STEEL_PROFILE fat_root = Rolled(PROFILE_U, 200.0, 75.0, 8.5, 11.5, 80.0, 6.0);
    EXPECT_FALSE(Calc_Tapered_Section_Values(fat_root, Tapered_UPN, &v));
    EXPECT_FALSE(Calc_Tapered_Section_Values(thin, Tapered_None, &v));
    // The check keeps the closed form of the parallel plates: 2·90·3 + 194·7.5 + spandrels.
    ASSERT_EQ(Check_Profile(&thin, nullptr, 0, ""), 0);
    const double spandrels = 4.0 * Spandrel_Factor * (7.5 * 7.5 - 2.0 * 2.0);
    EXPECT_NEAR(thin.values.A, 2.0 * 90.0 * 3.0 + 194.0 * 7.5 + spandrels, 1e-6);
}

} // namespace
