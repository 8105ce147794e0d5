#include "sections/thin_walled/line_unit_values.h"

#include "sections/thin_walled/analysis_driver.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(LineUnitValues, ChannelWebShearStressPerUnitShearForce)
{
    // Channel 20/10 cm, t = 1 cm, on its centre lines. Thin-walled theory: at the middle of the web the static
    // moment is b t h/2 + t (h/2)2 / 2 = 150 cm3 and I_y = t h3/12 + b t h2/2 = 2666.67 cm4, so a unit V_z gives
    // tau = 150 / (2666.67 x 1) = 0.05625 per cm2, and nothing in the flanges' free tips.
    VIRE_Extended_Mode = 1;
    Reset_VIRE_Section();
    Add_VIRE_Node(1, 10, 10);
    Add_VIRE_Node(2, 0, 10);
    Add_VIRE_Node(3, 0, -10);
    Add_VIRE_Node(4, 10, -10);
    Add_VIRE_Line_of_Thickness(1, 1, 2, 1.0);
    Add_VIRE_Line_of_Thickness(2, 2, 3, 1.0);
    Add_VIRE_Line_of_Thickness(3, 3, 4, 1.0);
    ASSERT_EQ(Calc_VIRE_Section(), VIRE_Analysed);
    double web[5];
    Get_VIRE_Line_Shear_Stresses(Find_VIRE_Line(2), 0.0, 0, 0.0, web);
    EXPECT_NEAR(std::abs(web[1]), 0.05625, 0.05625 * 0.01);
    EXPECT_NEAR(web[0], 0.0, 1e-9); // V_y is carried by the flanges
    EXPECT_NEAR(web[4], 1.0, 1e-12);
    double tip[5];
    Get_VIRE_Line_Shear_Flows(Find_VIRE_Line(1), -1.0, 0, 0.0, tip);
    EXPECT_NEAR(tip[1], 0.0, 1e-9);
    double min[5], max[5];
    Calc_VIRE_Shear_Stress_Extremes(0, 0.0, 21, min, max);
    EXPECT_NEAR(std::max(std::abs(min[1]), std::abs(max[1])), std::abs(web[1]), 1e-9);
    VIRE_Extended_Mode = 0;
    Reset_VIRE_Section();
}

} // namespace
