#include "sections/thin_walled/analysis_driver.h"

#include "outline_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

/// The IPE 300 analysed with the given flags and values written before the analysis.
VIRE_SECTION_VALUES Analyse_with(int flags, void (*give)(VIRE_SECTION_VALUES&))
{
    VIRE_Extended_Mode = 1;
    outline_test::Build_IPE_300();
    Cur_VIRE_Section.flags = flags;
    give(Cur_VIRE_Section.values);
    EXPECT_EQ(Calc_VIRE_Section(), VIRE_Analysed);
    const VIRE_SECTION_VALUES values = Cur_VIRE_Section.values;
    VIRE_Extended_Mode = 0;
    Reset_VIRE_Section();
    return values;
}

TEST(SectionSummary, GivenValuesReplaceComputedOnes)
{
    const VIRE_SECTION_VALUES computed = Analyse_with(0, [](VIRE_SECTION_VALUES&) {});

    // Given section values with alpha = 0: I_y = I_u, I_z = I_v, and the origin moments add A z_s2 and A y_s2.
    const VIRE_SECTION_VALUES given = Analyse_with(VIRE_Flag_Values_Given, [](VIRE_SECTION_VALUES& v) {
        v.A = 50;
        v.y_s = 1;
        v.z_s = 2;
        v.alpha = 0;
        v.I_u = 8000;
        v.I_v = 600;
        v.W_u_pos = 500;
    });
    EXPECT_EQ(given.A, 50);
    EXPECT_EQ(given.I_y, 8000);
    EXPECT_EQ(given.I_z, 600);
    EXPECT_EQ(given.I_yz, 0);
    EXPECT_EQ(given.I_y0, 8000 + 50 * 4);
    EXPECT_EQ(given.I_z0, 600 + 50 * 1);
    EXPECT_EQ(given.S_z, 50);
    EXPECT_EQ(given.W_u_pos, 500);

    // I_T given only when above 0; I_w given together with the shear-centre values: the latter win for I_w_c.
    const VIRE_SECTION_VALUES zero_IT =
        Analyse_with(VIRE_Flag_Torsion_Given, [](VIRE_SECTION_VALUES& v) { v.I_T = 0; });
    EXPECT_EQ(zero_IT.I_T, computed.I_T);
    const VIRE_SECTION_VALUES given_IT =
        Analyse_with(VIRE_Flag_Torsion_Given, [](VIRE_SECTION_VALUES& v) { v.I_T = 20.12; });
    EXPECT_EQ(given_IT.I_T, 20.12);
    const VIRE_SECTION_VALUES warping =
        Analyse_with(VIRE_Flag_Warping_Given | VIRE_Flag_Shear_Centre_Given, [](VIRE_SECTION_VALUES& v) {
            v.I_w = 125900;
            v.I_w_c = 130000;
            v.y_M = 0.5;
        });
    EXPECT_EQ(warping.I_w, 125900);
    EXPECT_EQ(warping.I_w_c, 130000);
    EXPECT_EQ(warping.y_M, 0.5);
    EXPECT_NEAR(computed.i_p2, (computed.I_u + computed.I_v) / computed.A, 1e-9);
}

} // namespace
