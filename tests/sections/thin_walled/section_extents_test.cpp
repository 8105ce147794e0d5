/*
 * Computes the bounding box of a section in the centre-line and the outline model, and moves a
 * section by shift and rotation. The sections are built straight into the global state without an
 * analysis, so the tests set the mode, the flags and the stored extents themselves.
 */
#include "sections/thin_walled/section_extents.h"

#include "outline_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

struct BOX
{
    double y_min, z_min, y_max, z_max;
};

// The expected result tells where the box came from: 1 when it is worked out from the lines, 0
// when the stored extents are taken.
BOX Extents(int expected_result)
{
    BOX b{};
    EXPECT_EQ(Calc_VIRE_Section_Extents(&b.y_min, &b.z_min, &b.y_max, &b.z_max), expected_result);
    return b;
}

TEST(SectionExtents, CentrelineModelWidensByHalfThickness)
{
    VIRE_Extended_Mode = 0;
    Reset_VIRE_Section();
    Add_VIRE_Node(1, 0, 0);
    Add_VIRE_Node(2, 10, 10);
    Add_VIRE_Line_of_Thickness(1, 1, 2, 2.0);
    // Half the thickness, 1, acts at right angles to a line at 45 degrees, so it adds 1 / sqrt(2)
    // = 0.707 in y and in z: the box runs from -0.707 to 10.707.
    const double d = 1 / std::sqrt(2.0);
    const BOX b = Extents(1);
    EXPECT_NEAR(b.y_min, -d, 1e-12);
    EXPECT_NEAR(b.y_max, 10 + d, 1e-12);
    EXPECT_NEAR(b.z_min, -d, 1e-12);
    EXPECT_NEAR(b.z_max, 10 + d, 1e-12);
    // Valid stored extents are used as they stand.
    Cur_VIRE_Section.values.y_min = -1;
    Cur_VIRE_Section.values.y_max = 1;
    Cur_VIRE_Section.values.z_min = -2;
    Cur_VIRE_Section.values.z_max = 2;
    EXPECT_EQ(Extents(0).z_max, 2);
    Reset_VIRE_Section();
}

TEST(SectionExtents, OutlineModelTakesTheRealOutline)
{
    outline_test::Build_IPE_300();
    Cur_VIRE_Section.flags = VIRE_Flag_Outline_Model;
    const BOX b = Extents(1);
    EXPECT_NEAR(b.y_min, -7.5, 1e-9);
    EXPECT_NEAR(b.y_max, 7.5, 1e-9);
    // The flange centre line lies at (30 - 1.07) / 2 = 14.465, and half the flange thickness,
    // 0.535, brings it to 15.
    EXPECT_NEAR(b.z_min, -15.0, 1e-9);
    EXPECT_NEAR(b.z_max, 15.0, 1e-9);
    Reset_VIRE_Section();
}

TEST(SectionExtents, TransformShiftsThenRotates)
{
    Reset_VIRE_Section();
    Add_VIRE_Node(1, 1, 0);
    Add_VIRE_Node(2, 3, 0);
    VIRE_LINE* line = Add_VIRE_Line_of_Thickness(1, 1, 2, 1.0);
    EXPECT_EQ(Transform_VIRE_Section({0, 0, std::numbers::pi / 2}), 1);
    EXPECT_NEAR(VIRE_State.node_head->y, 0.0, 1e-15);
    EXPECT_NEAR(VIRE_State.node_head->z, 1.0, 1e-15);
    EXPECT_NEAR(line->geometry.theta, std::numbers::pi / 2, 1e-15);
    // Transforms act on the current coordinates and so add up: the first node went from (1, 0) to
    // (0, 1) by the quarter turn and now moves on to (1, 3).
    Transform_VIRE_Section({1, 2, 0});
    EXPECT_NEAR(VIRE_State.node_head->y, 1.0, 1e-15);
    EXPECT_NEAR(VIRE_State.node_head->z, 3.0, 1e-15);
    Reset_VIRE_Section();
}

} // namespace
