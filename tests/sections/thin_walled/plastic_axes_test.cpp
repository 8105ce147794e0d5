#include "sections/thin_walled/plastic_axes.h"

#include "sections/thin_walled/thin_walled_section.h"

#include <gtest/gtest.h>

namespace {

TEST(PlasticAxes, SymmetricISectionHalvesAtTheCentroid)
{
    Reset_VIRE_Section();
    Add_VIRE_Node(1, 0, 10);
    Add_VIRE_Node(2, 0, -10);
    Add_VIRE_Node(3, 5, 10);
    Add_VIRE_Node(4, -5, 10);
    Add_VIRE_Node(5, 5, -10);
    Add_VIRE_Node(6, -5, -10);
    Add_VIRE_Line_of_Thickness(1, 1, 2, 1);
    Add_VIRE_Line_of_Thickness(2, 1, 3, 2);
    Add_VIRE_Line_of_Thickness(3, 1, 4, 2);
    Add_VIRE_Line_of_Thickness(4, 2, 5, 2);
    Add_VIRE_Line_of_Thickness(5, 2, 6, 2);
    Calc_VIRE_Plastic_Axes(60, 0, 0);
    const VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    EXPECT_NEAR(v.y_pl, 0, 1e-12);
    EXPECT_NEAR(v.z_pl, 0, 1e-12);
    // Twice the first moment of a half: flanges 2 * 20 * 10, web 2 * 10 * 5.
    EXPECT_NEAR(v.W_pl_u, 400 + 100, 1e-9);
    // About the web: four flange halves of 10 cm2 at 2.5 cm; the web on the cut adds nothing.
    EXPECT_NEAR(v.W_pl_v, 4 * 10 * 2.5, 1e-9);
}

TEST(PlasticAxes, TeeSectionHalvesWhereFlangeEqualsWebArea)
{
    // Flange 10 x 1 at z = 10, web 20 x 1 from z = 10 down to -10: half of the 30 cm2 is the flange with the top
    // 5 cm of the web, so the axis lies at z = 5.
    Reset_VIRE_Section();
    Add_VIRE_Node(1, -5, 10);
    Add_VIRE_Node(2, 5, 10);
    Add_VIRE_Node(3, 0, 10);
    Add_VIRE_Node(4, 0, -10);
    Add_VIRE_Line_of_Thickness(1, 3, 1, 1);
    Add_VIRE_Line_of_Thickness(2, 3, 2, 1);
    Add_VIRE_Line_of_Thickness(3, 3, 4, 1);
    Calc_VIRE_Plastic_Axes(30, 0, 10.0 / 3);
    EXPECT_NEAR(Cur_VIRE_Section.values.z_pl, 5.0, 0.01);
}

} // namespace
