// Whole analyses of the outline model against closed forms of thin-walled theory and the EN 10365 tables.

#include "sections/thin_walled/analysis_driver.h"
#include "sections/thin_walled/result_tree.h"
#include "sections/thin_walled/result_values.h"

#include "outline_fixtures.h"

#include <gtest/gtest.h>

namespace {

struct OUTLINE_MODEL
{
    OUTLINE_MODEL() { VIRE_Extended_Mode = 1; }
    ~OUTLINE_MODEL()
    {
        VIRE_Extended_Mode = 0;
        Reset_VIRE_Section();
    }
};

/// A 20 x 10 cm box on its centre lines, t = 1 cm, nodes counter-clockwise.
void Build_Box()
{
    Reset_VIRE_Section();
    Add_VIRE_Node(1, -10, -5);
    Add_VIRE_Node(2, 10, -5);
    Add_VIRE_Node(3, 10, 5);
    Add_VIRE_Node(4, -10, 5);
    for (int i = 0; i < 4; ++i) {
        Add_VIRE_Line_of_Thickness(i + 1, i + 1, (i + 1) % 4 + 1, 1.0);
    }
}

/// A channel with a 20 cm web on y = 0 and 10 cm flanges towards +y, t = 1 cm, on its centre lines.
void Build_Channel()
{
    Reset_VIRE_Section();
    Add_VIRE_Node(1, 10, 10);
    Add_VIRE_Node(2, 0, 10);
    Add_VIRE_Node(3, 0, -10);
    Add_VIRE_Node(4, 10, -10);
    Add_VIRE_Line_of_Thickness(1, 1, 2, 1.0);
    Add_VIRE_Line_of_Thickness(2, 2, 3, 1.0);
    Add_VIRE_Line_of_Thickness(3, 3, 4, 1.0);
}

TEST(SectionAnalysis, BoxTorsionConstantIsBredtPlusOpenWalls)
{
    OUTLINE_MODEL model;
    Build_Box();
    ASSERT_EQ(Calc_VIRE_Section(), VIRE_Analysed);
    const VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    // Bredt 4 A_m^2 t / perimeter = 4 * 200^2 / 60 = 2666.67 plus the open walls' sum of s t^3 / 3 = 20.
    EXPECT_NEAR(v.I_T, 2686.67, 0.01);
    EXPECT_EQ(VIRE_Result_Root->cell_count, 1);
}

TEST(SectionAnalysis, ChannelShearCentreAndWarpingConstant)
{
    OUTLINE_MODEL model;
    Build_Channel();
    ASSERT_EQ(Calc_VIRE_Section(), VIRE_Analysed);
    const VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    // Thin-walled channel: e = 3 b^2 / (6 b + h) = 3.75 cm behind the web; I_w = t b^3 h^2 (3b + 2h) / (12 (6b + h)).
    EXPECT_NEAR(v.y_M, -3.75, 0.005);
    EXPECT_NEAR(v.z_M, 0.0, 1e-6);
    EXPECT_NEAR(v.I_w, 29166.7, 0.1);
}

TEST(SectionAnalysis, Ipe300AgainstTheProfileTable)
{
    OUTLINE_MODEL model;
    outline_test::Build_IPE_300();
    ASSERT_EQ(Calc_VIRE_Section(), VIRE_Analysed);
    const VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    EXPECT_NEAR(v.A, 53.81, 53.81 * 0.001);
    EXPECT_NEAR(v.I_u, 8356, 8356 * 0.001);
    EXPECT_NEAR(v.I_v, 603.8, 603.8 * 0.001);
}

} // namespace
