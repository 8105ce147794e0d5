// Method 2 (plastic limit stresses) of the cross-section check driver on the welded I 400 x 200 (t_f 20, t_w 10,
// S235): N_pl = 2726 kN, M_pl,y = 433.3 kNm; under N = 1363 kN the exact stress block carries M = 262.7 kNm.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "host/system/environment.h"
#include "sections/checks/cross_section_check.h"
#include "sections/profiles/current_section.h"
#include "sections/profiles/profile_check.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/steel_profile.h"
#include "sections/thin_walled/thin_walled_section.h"
#include "support/test_paths.h"

namespace {

class LimitStressMethod : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").string().c_str(), 1);
        Reset_Profile_Library_State();
        Init_Profile_Manager_Link(nullptr);
        Invalidate_Section_Cache();
        Init_Profile(&profile);
        profile.kind = PROFILE_PARAMETRIC;
        profile.type = PROFILE_I;
        profile.h = 400.0, profile.t_w = 10.0;
        profile.b_o = profile.b_u = 200.0;
        profile.t_fo = profile.t_fu = 20.0;
        profile.a_o = profile.a_u = 0.0;
        ASSERT_EQ(Check_Profile(&profile, nullptr, 0, nullptr), 0);
        out.U_max = &U_max, out.U_sigma = &U, out.M_pl_N_Q = &M_pl;
        VIRE_Extended_Mode = 1;
    }
    void TearDown() override { VIRE_Extended_Mode = 0; }

    int Check(const MEMBER_FORCES& f, std::string* text = nullptr)
    {
        CROSS_SECTION_SWITCHES s;
        s.method = Stress_Method_Limit_Stresses;
        std::FILE* list = text != nullptr ? std::tmpfile() : nullptr;
        const int word = Check_Cross_Section_Resistance(&profile, s, f, out, list, 2);
        if (list != nullptr) {
            std::rewind(list);
            for (int c = std::fgetc(list); c != EOF; c = std::fgetc(list))
                text->push_back(static_cast<char>(c));
            std::fclose(list);
        }
        return word;
    }

    STEEL_PROFILE profile;
    STRESS_CHECK_OUT out;
    double U_max = 0.0, U = 0.0, M_pl = 0.0;
};

TEST_F(LimitStressMethod, FindsTheFullyPlasticResistance)
{
    struct CASE
    {
        MEMBER_FORCES f;
        double U;
    };
    // 256.5 kNm with 1363 kN is the interaction of EN 1993-1-1 (6.36); the exact stress block carries 1.0122 times
    // both, so U = 0.988. M_y = 500 kNm exceeds M_pl,y = 433.3 kNm.
    const CASE cases[] = {
        {{.N = 2726.0}, 1.0},
        {{.N = -2726.0}, 1.0},
        {{.N = -1363.0, .M_y = 256.5}, 1.0 / 1.0122},
        {{.N = 1363.0, .M_y = -256.5}, 1.0 / 1.0122},
        {{.M_y = 500.0}, 500.0 / 433.3},
    };
    for (const CASE& c : cases) {
        const int word = Check(c.f);
        EXPECT_NE(word & Stress_Word_Plastic_Valid, 0) << std::hex << word;
        EXPECT_NEAR(U, c.U, 0.005 * c.U) << "N " << c.f.N << " M_y " << c.f.M_y;
    }
}

TEST_F(LimitStressMethod, ReportsTheLimitState)
{
    std::string text;
    const int word = Check({.N = -1363.0, .M_y = 256.5}, &text);
    EXPECT_NE(word & Stress_Word_Plastic_Valid, 0) << std::hex << word;
    EXPECT_NE(text.find("Nulllinie der Grenzdehnungen (plast.):"), std::string::npos) << text;
    EXPECT_NE(text.find("max. Lastfaktor der Normalspannungen (plast.): f╬\\╠,pl╬r = 1.01"), std::string::npos) << text;
    EXPECT_NE(text.find("Nachweis: U╬\\pl╬r = 0.98"), std::string::npos) << text;
}

/// Stresses only: the limit stresses of the outline are shown and no verdict is given.
TEST_F(LimitStressMethod, StressesOnlyShowTheLimitStresses)
{
    CROSS_SECTION_SWITCHES s;
    s.method = Stress_Method_Limit_Stresses;
    s.check_switch = Stress_Mode_Stresses_Only;
    std::FILE* list = std::tmpfile();
    ASSERT_NE(list, nullptr);
    Check_Cross_Section_Resistance(&profile, s, {.N = -1363.0, .M_y = 256.5}, out, list, 1);
    std::string text;
    std::rewind(list);
    for (int c = std::fgetc(list); c != EOF; c = std::fgetc(list))
        text.push_back(static_cast<char>(c));
    std::fclose(list);
    EXPECT_NE(text.find("╠╬\\x,min╬r = -235.00 N/mm²"), std::string::npos) << text;
    EXPECT_EQ(text.find("Nachweis: U"), std::string::npos) << text;
}

/// Without the extended mode the section has no material model: the method refuses, says so, and the result is not
/// marked plastically valid, so that the caller checks the section elastically.
TEST_F(LimitStressMethod, RefusesWithoutMaterialModelAndForBars)
{
    VIRE_Extended_Mode = 0;
    std::string text;
    U = -5.0;
    EXPECT_EQ(Check({.M_y = 100.0}, &text) & Stress_Word_Plastic_Valid, 0);
    EXPECT_NE(text.find("Der Querschnitt kann mit diesem Verfahren nicht nachgewiesen werden"), std::string::npos)
        << text;
    VIRE_Extended_Mode = 1;
    profile.type = PROFILE_FLAT;
    text.clear();
    EXPECT_EQ(Check({.M_y = 1.0}, &text), 0);
    EXPECT_NE(text.find("plastischer Nachweis für dieses Profil nicht möglich"), std::string::npos) << text;
}

} // namespace

namespace {

// The limit state ends where the outermost fibre reaches the limit strain ε_u = 150 ‰ of the steel law. Under
// N = 500 kN, M_y = 200 kNm and M_z = 50 kNm the welded I keeps its bimoment equilibrium (I_ω ≫ I_T · L²/2.4·10⁶),
// so the limit plane carries a warping part ω: the strain of a node is that of the plane plus ω times its line's own
// strain, and the largest of them is 150 ‰ (a stress of f_y = 235 N/mm² there). The same holds for the stress ranges
// of the stresses-only mode.
TEST_F(LimitStressMethod, TheLimitStrainsOfTheNodesHoldTheWarpingPart)
{
    for (int mode : {Stress_Mode_Check, Stress_Mode_Stresses_Only}) {
        CROSS_SECTION_SWITCHES s;
        s.method = Stress_Method_Limit_Stresses;
        s.check_switch = mode;
        std::FILE* list = std::tmpfile();
        ASSERT_NE(list, nullptr);
        const int word =
            Check_Cross_Section_Resistance(&profile, s, {.N = 500.0, .M_y = 200.0, .M_z = 50.0}, out, list, 2);
        std::string text;
        std::rewind(list);
        for (int c = std::fgetc(list); c != EOF; c = std::fgetc(list))
            text.push_back(static_cast<char>(c));
        std::fclose(list);
        EXPECT_NE(word & Stress_Word_Checked, 0) << mode;
        EXPECT_NE(text.find("¥╬\\max╬r = 150.00 ë"), std::string::npos) << mode << text;
        EXPECT_NE(text.find("╠╬\\max╬r = 235.00 N/mm"), std::string::npos) << mode << text;
    }
}

} // namespace
