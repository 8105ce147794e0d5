// The joint steel and bolt template spread over the joint, and the default settings.

#include "joint_fixture.h"

#include "connections/joint/joint_materials.h"

namespace joint_test {
namespace {

using JOINT_MATERIALS = JOINT_TEST;

/// A joint with its steel turned into S355 and every part given another steel first.
JOINT S355_Joint(int side_selection)
{
    JOINT joint;
    Init_Joint(&joint);
    joint.Geometry.Side_Selection = side_selection;
    // Only the index is chosen here. Check_Steel_Material must then bring the strength values in
    // line with it, which the first test confirms by asking for an Fy above 300.
    joint.Steel.Grade_Index = 2;
    Check_Steel_Material(&joint.Steel, 10.0, nullptr, 0, "");
    return joint;
}

// Init_Joint leaves the end plates at grade index 0, so a 2 can only have come from the joint
// steel. With side 1 selected, side 0 has to keep its 0.
TEST_F(JOINT_MATERIALS, The_joint_steel_reaches_the_plates_of_the_sides_in_use_only)
{
    JOINT joint = S355_Joint(JOINT_SIDES_1);
    const double f_y = joint.Steel.Fy;
    // Guards the comparisons below: they look at the index alone and would pass even if the
    // strength had not followed it.
    ASSERT_GT(f_y, 300.0);
    Update_Joint_Materials(&joint);
    EXPECT_EQ(joint.Geometry.Side[1].End_Plate.Material.Grade_Index, 2);
    EXPECT_EQ(joint.Geometry.Side[0].End_Plate.Material.Grade_Index, 0);
    EXPECT_EQ(joint.Geometry.Column_Profile.steel.Grade_Index, 2);
    EXPECT_EQ(joint.Geometry.Listing_Mode, 1);
    EXPECT_EQ(joint.Geometry.Listing_Variant, 1);

    JOINT both = S355_Joint(JOINT_SIDES_BOTH);
    Update_Joint_Materials(&both);
    EXPECT_EQ(both.Geometry.Side[0].End_Plate.Material.Grade_Index, 2);
    EXPECT_EQ(both.Geometry.Side[1].Beam_Profile.steel.Grade_Index, 2);
}

// A plate with T = 0 has no thickness from which to pick a strength, so the column web's t_w
// stands in for it. The expected Fy comes from the same copy function, so no strength is written
// down here.
TEST_F(JOINT_MATERIALS, A_column_web_plate_without_thickness_takes_the_steel_for_the_web)
{
    JOINT joint = S355_Joint(JOINT_SIDES_0);
    joint.Geometry.Column_Web_Plate.T = 0.0;
    Update_Joint_Materials(&joint);
    STEEL_MATERIAL for_web;
    Copy_Steel_Material_for_Thickness(&joint.Steel, &for_web, joint.Geometry.Column_Profile.t_w);
    EXPECT_EQ(joint.Geometry.Column_Web_Plate.Material.Fy, for_web.Fy);
}

TEST_F(JOINT_MATERIALS, Without_the_steel_switch_only_the_annex_and_the_copies_change)
{
    JOINT joint = S355_Joint(JOINT_SIDES_0);
    // With both switches at 0 the end plate keeps index 0 and the two listing fields stay 0, where
    // the first test gets 1. The annex number still reaches the global EC3_NAD_Version.
    joint.Steel_Switch = 0;
    joint.Uniform_Fastener = 0;
    joint.EC3_NAD_Version = 1;
    Update_Joint_Materials(&joint);
    EXPECT_EQ(EC3_NAD_Version, 1);
    EXPECT_EQ(joint.Geometry.Side[0].End_Plate.Material.Grade_Index, 0);
    EXPECT_EQ(joint.Geometry.Listing_Mode, 0);
    EXPECT_EQ(joint.Geometry.Listing_Variant, 0);
}

TEST_F(JOINT_MATERIALS, Check_options_are_reset_only_without_further_settings)
{
    JOINT_GEOMETRY g;
    g.L_Stub_Fraction = 0.8;
    g.Bolt_Spacing_Check = 2;
    g.Tension_Plate.T = 15.0;
    // Copied before either call, so both resets start from the same changed values and differ only
    // in the second argument: 1 keeps them, 0 brings back the defaults.
    JOINT_GEOMETRY kept = g;
    Reset_Joint_Check_Options(&kept, 1);
    EXPECT_EQ(kept.L_Stub_Fraction, 0.8);
    EXPECT_EQ(kept.Bolt_Spacing_Check, 2);
    Reset_Joint_Check_Options(&g, 0);
    EXPECT_EQ(g.L_Stub_Fraction, 0.5);
    EXPECT_EQ(g.Bolt_Spacing_Check, 1);
    EXPECT_EQ(g.Tension_Plate.T, 0.0);
    EXPECT_EQ(g.Bolt_Group_Method, 2);
}

} // namespace
} // namespace joint_test
