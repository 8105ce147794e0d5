// The thin-walled model of a profile: nodes on the plate mid-lines, lines with their fillet radii.

#include "sections/profiles/profile_thin_walled_model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

STEEL_PROFILE IPE_300_Dimensions(int rolled)
{
    STEEL_PROFILE p;
    Init_Profile(&p);
    p.type = PROFILE_I;
    p.h = 300.0, p.t_w = 7.1, p.b_o = p.b_u = 150.0, p.t_fo = p.t_fu = 10.7;
    p.rolled = rolled;
    p.r_o = p.r_u = 15.0;
    return p;
}

TEST(ProfileThinWalledModel, ISectionNodesAndWebRadii)
{
    for (const int rolled : {1, 0}) {
        const STEEL_PROFILE p = IPE_300_Dimensions(rolled);
        Build_VIRE_Model_of_Profile(&p, 0);
        double y[8], z[8];
        int ids[8];
        ASSERT_EQ(Get_VIRE_Node_Arrays(ids, y, z, 8), 6);
        // Three nodes per flange: its two ends at 150 / 2 mm = 7.5 cm and the web junction at 0.
        // The flange mid-lines lie at 10.7 / 2 mm = 0.535 cm and 300 - 5.35 mm = 29.465 cm.
        const double expected_y[] = {7.5, 0.0, -7.5, 7.5, 0.0, -7.5};
        for (int i = 0; i < 6; ++i) {
            EXPECT_NEAR(y[i], expected_y[i], 1e-12);
            EXPECT_NEAR(z[i], i < 3 ? 0.535 : 29.465, 1e-12);
        }
        int line_ids[8], kinds[8], starts[8], ends[8];
        VIRE_LINE_PROPS props[8];
        ASSERT_EQ(Get_VIRE_Line_Arrays(line_ids, kinds, starts, ends, props, 8), 5);
        const double radius = rolled != 0 ? 1.5 : 0.0; // weld throats are not modelled
        EXPECT_DOUBLE_EQ(props[4].r_start_left, radius);
        EXPECT_DOUBLE_EQ(props[4].r_end_right, radius);
        EXPECT_DOUBLE_EQ(props[4].t_start, 0.71);
    }
}

TEST(ProfileThinWalledModel, TubeAndNothingForEditorSections)
{
    STEEL_PROFILE tube;
    Init_Profile(&tube);
    tube.type = PROFILE_CHS;
    tube.h = 300.0, tube.t_w = 10.0;
    Build_VIRE_Model_of_Profile(&tube, 0);
    double y[40], z[40];
    int ids[40];
    ASSERT_EQ(Get_VIRE_Node_Arrays(ids, y, z, 40), 32);
    // The nodes lie on the wall's mid-line, at radius (300 - 10) / 2 mm = 14.5 cm.
    for (int i = 0; i < 32; ++i)
        EXPECT_NEAR(std::hypot(y[i], z[i]), 14.5, 1e-12);
    STEEL_PROFILE editor;
    Init_Profile(&editor);
    editor.kind = PROFILE_EDITOR;
    // The built model is kept outside the profile, so a build that does nothing leaves the tube's
    // nodes readable.
    Build_VIRE_Model_of_Profile(&editor, 0);
    EXPECT_EQ(Get_VIRE_Node_Arrays(ids, y, z, 40), 32); // the section before stays
}

TEST(ProfileThinWalledModel, StiffenerGeometry)
{
    STEEL_PROFILE channel;
    Init_Profile(&channel);
    channel.type = PROFILE_U;
    channel.h = 100.0, channel.t_fo = 8.0, channel.t_w = 6.0;
    EXPECT_EQ(Is_Two_Leg_Stiffener(&channel), 1);
    EXPECT_DOUBLE_EQ(Get_Stiffener_Leg_Thickness(&channel), 8.0);
    EXPECT_DOUBLE_EQ(Get_Stiffener_Contact_Width(&channel, 0.0), 100.0);
    // Mode 0 takes one flange thickness off the height: 100 - 8 = 92. The mode persists between
    // calls, hence the switch back to 1 below.
    Set_Stiffener_Width_Mode(0);
    EXPECT_DOUBLE_EQ(Get_Stiffener_Contact_Width(&channel, 0.0), 92.0);
    Set_Stiffener_Width_Mode(1);
    double half_leg = 0.0;
    // Half of 100 - 8, even with mode 1 set.
    Get_Section_Type_Dimensions(&channel, 0.0, nullptr, nullptr, nullptr, &half_leg);
    EXPECT_DOUBLE_EQ(half_leg, 46.0);
}

} // namespace
