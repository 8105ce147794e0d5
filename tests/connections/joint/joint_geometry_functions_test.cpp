// Geometry of joint sides against hand values: beam heights at the column face, haunch heights, clear web heights,
// lever arms and the plate that stiffens the tension zone.

#include "joint_fixture.h"

#include "connections/joint/joint_geometry_functions.h"

#include <cmath>
#include <string>

namespace joint_test {
namespace {

using JOINT_GEOMETRY_FUNCTIONS = JOINT_TEST;

/// A welded I-beam 300 × 150 × 7.1 / 10.7 (IPE 300 dimensions) with 4 mm corner welds.
STEEL_PROFILE Welded_Beam()
{
    STEEL_PROFILE beam;
    Init_Profile(&beam);
    beam.kind = PROFILE_PARAMETRIC;
    beam.type = PROFILE_I;
    beam.h = 300.0;
    beam.t_w = 7.1;
    beam.b_o = beam.b_u = 150.0;
    beam.t_fo = beam.t_fu = 10.7;
    beam.a_o = beam.a_u = 4.0;
    // Half of the height 300, set by hand because this helper fills the fields itself and runs no
    // profile calculation.
    beam.values.z_s = 150.0;
    return beam;
}

// The limit itself still counts as level: at 0.1° the answer is exactly 300, while dividing by the
// cosine would already add about 0.0005 mm, more than the comparison tolerates.
TEST_F(JOINT_GEOMETRY_FUNCTIONS, Vertical_beam_height_grows_with_the_inclination_beyond_a_tenth_of_a_degree)
{
    JOINT_SIDE side;
    side.Beam_Profile = Welded_Beam();
    side.Beam_Inclination = 0.1;
    EXPECT_DOUBLE_EQ(Calc_Vertical_Beam_Height(side), 300.0);
    side.Beam_Inclination = 0.11;
    EXPECT_DOUBLE_EQ(Calc_Vertical_Beam_Height(side), 300.0 / std::cos(0.11 * M_PI / 180.0));
    side.Beam_Inclination = 30.0;
    EXPECT_NEAR(Calc_Vertical_Beam_Height(side), 346.410, 0.001); // 300 / cos 30°
    // The inclination is still 30° and h still 300, so the 0 comes from the profile type alone.
    side.Beam_Profile.type = PROFILE_U;
    EXPECT_EQ(Calc_Vertical_Beam_Height(side), 0.0);
    // h keeps its 300 here, so an answer of 90 shows that an angle is measured by b_o and not by
    // h.
    side.Beam_Profile.type = PROFILE_ANGLE;
    side.Beam_Inclination = 0.0;
    side.Beam_Profile.b_o = 90.0;
    EXPECT_EQ(Calc_Vertical_Beam_Height(side), 90.0); // the standing leg
    side.Beam_Profile.type = PROFILE_I;
    // The type is an I-beam again, which would give 300 at no inclination; the kind alone turns
    // the answer into 0.
    side.Beam_Profile.kind = PROFILE_EDITOR;
    EXPECT_EQ(Calc_Vertical_Beam_Height(side), 0.0);
}

TEST_F(JOINT_GEOMETRY_FUNCTIONS, Haunch_height_is_the_length_times_the_difference_of_the_tangents)
{
    char text[Haunch_Height_Text_Size] = {};
    // 1000 · tan 10° = 176.327 mm.
    EXPECT_NEAR(Calc_Haunch_Height(1000.0, 0.0, 10.0, text), 176.327, 0.0005);
    // The text buffer receives the derivation with one decimal; the calls below pass null, so the
    // text is optional.
    EXPECT_NE(std::string(text).find("= 176.3 mm"), std::string::npos) << text;
    // 800 · (tan 15° − tan 5°) = 800 · (0.267949 − 0.087489) = 144.368 mm.
    EXPECT_NEAR(Calc_Haunch_Height(800.0, 5.0, 15.0, nullptr), 144.368, 0.001);
    // Too short a length or too small a difference of angles means no haunch and gives an exact 0.
    // Without the cut-off the second call would return about 1.76 mm.
    EXPECT_EQ(Calc_Haunch_Height(0.1, 0.0, 10.0, nullptr), 0.0);
    EXPECT_EQ(Calc_Haunch_Height(1000.0, 5.0, 5.1, nullptr), 0.0);
    // The inverse of the second case above: tan 5° + 144.368 / 800 = 0.267949, which is tan 15°.
    // This angle is in degrees, and a length of 0.1 again gives 0.
    EXPECT_NEAR(Calc_Haunch_Angle(800.0, 5.0, 144.368), 15.0, 1e-4);
    EXPECT_EQ(Calc_Haunch_Angle(0.1, 5.0, 144.0), 0.0);
}

TEST_F(JOINT_GEOMETRY_FUNCTIONS, Clear_web_height_takes_the_weld_leg_only_when_it_fits_on_the_plate)
{
    const STEEL_PROFILE beam = Welded_Beam();
    double corner_top = 0.0, corner_bottom = 0.0;
    // The corner sizes are asked from the profile rather than written as numbers, so the expected
    // heights follow the library's own corner rule.
    Get_Profile_Corner_Sizes(&beam, &corner_top, &corner_bottom, nullptr, nullptr);
    const double plain = 300.0 - 2 * 10.7 - corner_top - corner_bottom;
    EXPECT_NEAR(Calc_Clear_Web_Height(beam, 0.0, 0.0), plain, 1e-9);
    // A web-plate weld of 6 mm on an 8 mm plate: leg 6√2 = 8.485 mm beats the corner.
    const double leg = 6.0 * std::sqrt(2.0);
    // The larger of weld leg and corner is taken off at both ends; corner_top can stand for both
    // because the beam is symmetric.
    EXPECT_NEAR(Calc_Clear_Web_Height(beam, 6.0, 8.0), 300.0 - 2 * 10.7 - 2 * std::max(leg, corner_top), 1e-9);
    // A weld as thick as the plate is no corner weld; without a plate the web thickness is the limit.
    EXPECT_NEAR(Calc_Clear_Web_Height(beam, 8.0, 8.0), plain, 1e-9);
    // 7.1 is exactly the web thickness, so this tests the bound itself: a weld has to be thinner
    // than the limit to count.
    EXPECT_NEAR(Calc_Clear_Web_Height(beam, 7.1, 0.0), plain, 1e-9);
}

TEST_F(JOINT_GEOMETRY_FUNCTIONS, Flange_lever_arm_runs_between_the_flange_centres)
{
    const STEEL_PROFILE beam = Welded_Beam();
    double top = 0.0, bottom = 0.0;
    // 300 - 10.7 = 289.3, split into 144.65 on each side of the middle. Overhangs of +20 leave the
    // arm unchanged.
    EXPECT_DOUBLE_EQ(Calc_Flange_Lever_Arm(&beam, 20.0, 20.0, &top, &bottom, nullptr, 0), 289.3);
    EXPECT_DOUBLE_EQ(top, 150.0 - 5.35);
    EXPECT_DOUBLE_EQ(bottom, 150.0 - 5.35);
    // A flush end plate 10 mm inside the flange (overhang −10): the flange half grows by 5 mm.
    EXPECT_DOUBLE_EQ(Calc_Flange_Lever_Arm(&beam, -10.0, 20.0, nullptr, nullptr, nullptr, 0), 284.3);
    // An offset of -0.1 is still ignored: the answer is 10.7 / 2 and not 5.4.
    EXPECT_EQ(Calc_Half_with_Offset(10.7, -0.1), 5.35);
    // Without a beam the outputs are cleared too; top still holds 144.65 from the first call, so a
    // skipped write would show.
    EXPECT_EQ(Calc_Flange_Lever_Arm(nullptr, 0.0, 0.0, &top, &bottom, nullptr, 0), 0.0);
    EXPECT_EQ(top, 0.0);
}

TEST_F(JOINT_GEOMETRY_FUNCTIONS, Mean_bolt_row_lever_weights_each_row_by_its_bolts)
{
    JOINT_GEOMETRY g;
    JOINT_SIDE& side = g.Side[0];
    side.Connection_Kind = CONNECTION_END_PLATE;
    side.Beam_Profile = Welded_Beam();
    side.End_Plate.L = 400.0; // 80 above, 20 below the beam
    side.End_Plate_Overhang_Bottom = 20.0;
    side.First_Row_Distance = 40.0;
    side.Bolt_Row_Count = 3;
    // Row_Pitch[i] is the distance from row i down to row i + 1, so three rows need two pitches:
    // 334.65 - 90 = 244.65 and 244.65 - 170 = 74.65.
    side.Row_Pitch[0] = 90.0;
    side.Row_Pitch[1] = 170.0;
    side.Bolts_per_Row = 2;
    side.Row_Bolt_Count[0] = side.Row_Bolt_Count[1] = side.Row_Bolt_Count[2] = 2;
    // Rows at 400 − 5.35 − 20 − 40 = 334.65, 244.65 and 74.65 mm above the lower flange centre.
    EXPECT_NEAR(Calc_Mean_Bolt_Row_Lever(g, 0, nullptr), (334.65 + 244.65 + 74.65) / 3.0, 1e-9);
    // One bolt of two weighs the lowest row by 0.5, and the divisor falls with it to 2.5. The mean
    // rises from 217.98 to 246.65 mm.
    side.Row_Bolt_Count[2] = 1;
    EXPECT_NEAR(Calc_Mean_Bolt_Row_Lever(g, 0, nullptr), (334.65 + 244.65 + 0.5 * 74.65) / 2.5, 1e-9);
    // The row data stay filled, so the 0 depends on the connection kind alone.
    side.Connection_Kind = CONNECTION_WELDED;
    EXPECT_EQ(Calc_Mean_Bolt_Row_Lever(g, 0, nullptr), 0.0);
}

TEST_F(JOINT_GEOMETRY_FUNCTIONS, Column_head_angle_needs_two_sides)
{
    JOINT_GEOMETRY g;
    g.Joint_Kind = JOINT_COLUMN_HEAD;
    g.Joint_Variant = 1;
    g.Column_Profile.h = 300.0;
    g.Beam_Height_Offset = 100.0;
    g.Side_Selection = JOINT_SIDES_0;
    // The height offset of 100 is already set, yet a single side gives no angle.
    EXPECT_EQ(Calc_Column_Head_Angle(g, 0), 0.0);
    g.Side_Selection = JOINT_SIDES_BOTH;
    g.Side[0].Connection_Kind = CONNECTION_END_PLATE;
    g.Side[0].End_Plate_Overhang_Top = 50.0;
    // The rise is the offset 100 plus the end plate overhang 50, over the column height 300. The
    // result is in radians (0.4636), unlike the haunch angle.
    EXPECT_DOUBLE_EQ(Calc_Column_Head_Angle(g, 0), std::atan2(150.0, 300.0));
    EXPECT_EQ(Calc_Column_Head_Angle(g, 1), 0.0);
}

TEST_F(JOINT_GEOMETRY_FUNCTIONS, The_column_stiffener_stiffens_the_tension_zone_of_a_beam_to_column_joint)
{
    JOINT_GEOMETRY g;
    g.Column_Profile = Welded_Beam();
    g.Column_Stiffener_Count = 1;
    g.Column_Stiffener.T = 12.0;
    g.Column_Stiffener_Weld_Flange = 5.0;
    JOINT_STIFFENING_PLATE plate;
    Get_T_Stub_Flange_Plate(g, 0, 0, &plate);
    EXPECT_EQ(plate.Exists, 1);
    EXPECT_EQ(plate.Plate.T, 12.0);
    // No stiffener length is set above; 300 - 21.4 = 278.6 is derived from the column profile.
    EXPECT_NEAR(plate.Plate.L, 300.0 - 2 * 10.7, 1e-9); // the clear distance between the column flanges
    EXPECT_EQ(plate.Weld_Flange, 5.0);
    g.Column_Stiffener_Count = 0;
    // plate still says Exists = 1 from the first call, so the function must reset it and not just
    // leave it untouched.
    Get_T_Stub_Flange_Plate(g, 0, 0, &plate);
    EXPECT_EQ(plate.Exists, 0);
    g.Joint_Kind = JOINT_BEAM_SPLICE;
    // The stiffener is back, so only the joint kind can explain the 0 that follows.
    g.Column_Stiffener_Count = 1;
    Get_T_Stub_Flange_Plate(g, 0, 0, &plate);
    EXPECT_EQ(plate.Exists, 0);
    Get_T_Stub_Flange_Plate(g, 0, 0, nullptr); // no output: nothing happens
}

TEST_F(JOINT_GEOMETRY_FUNCTIONS, High_strength_steel_counts_only_under_annex_edition_1)
{
    JOINT_GEOMETRY g;
    g.Side[0].Beam_Profile.steel.Fy = 690.0;
    g.Column_Profile.steel.Fy = 355.0;
    // The edition is a global switch; the fixture sets it back to 0 after the test, so the value 1
    // below does not reach other tests.
    EC3_NAD_Version = 0;
    EXPECT_EQ(Is_High_Strength_Joint_Steel(g, 0, 1), 0);
    EC3_NAD_Version = 1;
    EXPECT_EQ(Is_High_Strength_Joint_Steel(g, 0, 1), 1);
    EXPECT_EQ(Is_High_Strength_Joint_Steel(g, 0, 0), 0);
}

} // namespace
} // namespace joint_test
