#include "sections/thin_walled/analysis_driver.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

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

TEST(CentrelineModel, ChannelAgainstThinWalledTheory)
{
    // h = 20, b = 10, t = 1: A = 40, I_y = t h3/12 + b t h2/2 = 2666.67, e = b2 h2 t / (4 I_y) = 3.75 behind
    // the web, I_w = t b3 h2 / 12 (3b + 2h) / (6b + h) = 29166.7, I_T = sum l t3 / 3 = 13.33.
    ASSERT_EQ(VIRE_Extended_Mode, 0);
    Build_Channel();
    ASSERT_EQ(Calc_VIRE_Section(), VIRE_Analysed);
    const VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    EXPECT_NEAR(v.A, 40.0, 1e-9);
    EXPECT_NEAR(v.y_s, 2.5, 1e-9);
    EXPECT_NEAR(v.I_y, 2666.67, 0.01);
    EXPECT_NEAR(v.y_M, -3.75, 1e-6);
    EXPECT_NEAR(v.z_M, 0.0, 1e-9);
    EXPECT_NEAR(v.I_w, 29166.7, 0.1);
    EXPECT_NEAR(v.I_T, 40.0 / 3.0, 1e-9);
    // A unit V_z: the web carries 1 (its flow integrates to the shear force), largest at mid-web 150 / I_y.
    const VIRE_LINE* web = Find_VIRE_Line(2);
    EXPECT_NEAR(std::abs(web->q_z[5]), 150.0 / 2666.67, 1e-5);
    EXPECT_NEAR(Find_VIRE_Line(1)->q_z[0], 0.0, 1e-12); // the flange's free tip
    Reset_VIRE_Section();
}

TEST(CentrelineModel, BoxTorsionAndDisconnectedLines)
{
    // 20 x 10 box, t = 1: Bredt 4 A2 t / (perimeter) = 2666.67 plus the open walls' 60 / 3 = 20.
    Reset_VIRE_Section();
    Add_VIRE_Node(1, -10, -5);
    Add_VIRE_Node(2, 10, -5);
    Add_VIRE_Node(3, 10, 5);
    Add_VIRE_Node(4, -10, 5);
    for (int i = 0; i < 4; ++i) {
        Add_VIRE_Line_of_Thickness(i + 1, i + 1, (i + 1) % 4 + 1, 1.0);
    }
    ASSERT_EQ(Calc_VIRE_Section(), VIRE_Analysed);
    EXPECT_NEAR(Cur_VIRE_Section.values.I_T, 2686.67, 0.01);
    EXPECT_NEAR(Cur_VIRE_Section.values.y_M, 0.0, 1e-9);

    Reset_VIRE_Section();
    Add_VIRE_Node(1, 0, 0);
    Add_VIRE_Node(2, 1, 0);
    Add_VIRE_Node(3, 5, 5);
    Add_VIRE_Node(4, 6, 5);
    Add_VIRE_Line_of_Thickness(1, 1, 2, 1.0);
    Add_VIRE_Line_of_Thickness(2, 3, 4, 1.0);
    EXPECT_EQ(Calc_VIRE_Section(), VIRE_Not_Connected);
    EXPECT_EQ(Calc_VIRE_Section(), VIRE_Not_Connected);
    Reset_VIRE_Section();
}

TEST(CentrelineModel, SinglePlateIsDegenerateForTheNextAnalysis)
{
    Reset_VIRE_Section();
    Add_VIRE_Node(1, 0, 0);
    Add_VIRE_Node(2, 10, 0);
    Add_VIRE_Line_of_Thickness(1, 1, 2, 1.0);
    EXPECT_EQ(Calc_VIRE_Section(), VIRE_Analysed);
    EXPECT_EQ(Calc_VIRE_Section(), VIRE_Degenerate);
    Reset_VIRE_Section();
}

} // namespace
