// The joint data check: normalisation by joint kind and level, the end plate's length and last-row distance, the
// equivalent profile of an inclined beam, and the errors it reports.

#include "joint_fixture.h"

#include "connections/joint/joint_data_check.h"
#include "connections/joint/splice_plates.h"

#include <cmath>
#include <string>

namespace joint_test {
namespace {

using JOINT_DATA_CHECK = JOINT_TEST;

/// A new joint of this program (end plate 20 × 280, overhangs 80 and 20 on an HE 280 A) with the rows given.
JOINT_GEOMETRY End_Plate_Joint(int rows, double first, std::initializer_list<double> pitches)
{
    JOINT joint;
    Init_Joint(&joint);
    JOINT_GEOMETRY g = joint.Geometry;
    JOINT_SIDE& s = g.Side[0];
    s.Bolt_Row_Count = rows;
    s.First_Row_Distance = first;
    int i = 0;
    for (const double p : pitches) {
        s.Row_Pitch[i++] = p;
    }
    return g;
}

TEST_F(JOINT_DATA_CHECK, The_last_row_distance_is_what_the_rows_leave_of_the_end_plate)
{
    JOINT_GEOMETRY g = End_Plate_Joint(4, 50.0, {90.0, 90.0, 90.0});
    const double h = g.Side[0].Beam_Profile.h; // 270 mm: the plate is 80 + 270 + 20 = 370 mm long
    EXPECT_EQ(Check_Joint_Data(&g, 0, nullptr, 0, 0), 0);
    EXPECT_DOUBLE_EQ(g.Side[0].End_Plate.L, 80.0 + h + 20.0);
    EXPECT_DOUBLE_EQ(g.Side[0].Last_Row_Distance, 80.0 + h + 20.0 - 320.0);

    JOINT_GEOMETRY outside = End_Plate_Joint(4, 50.0, {150.0, 150.0, 100.0});
    EXPECT_EQ(Check_Joint_Data(&outside, 0, nullptr, 0, 0), 1);
    EXPECT_LT(outside.Side[0].Last_Row_Distance, 0.0);

    JOINT_GEOMETRY filled = End_Plate_Joint(3, 50.0, {90.0, 0.0});
    Check_Joint_Data(&filled, 0, nullptr, 0, 0);
    EXPECT_EQ(filled.Side[0].Row_Pitch[1], 90.0);
}

TEST_F(JOINT_DATA_CHECK, Four_bolts_a_row_are_only_for_beam_splices)
{
    JOINT_GEOMETRY g = End_Plate_Joint(2, 50.0, {100.0});
    g.Side[0].Bolts_per_Row = 4;
    EXPECT_EQ(Check_Joint_Data(&g, 0, nullptr, 0, 0), 1);
    g.Joint_Kind = JOINT_BEAM_SPLICE;
    EXPECT_EQ(Check_Joint_Data(&g, 0, nullptr, 0, 0), 0);
}

TEST_F(JOINT_DATA_CHECK, Angles_ratios_and_counts_are_clamped_into_their_ranges)
{
    JOINT_GEOMETRY g = End_Plate_Joint(2, 50.0, {100.0});
    g.Side[0].Beam_Inclination = 75.0;
    g.Side[0].Contact_Percentage = 0.8;
    g.L_Stub_Fraction = 0.3;
    g.Column_Stiffener_Count = 2;
    g.Column_Stiffener.T = 2.5;
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    EXPECT_EQ(g.Side[0].Beam_Inclination, 70.0);
    EXPECT_EQ(g.Side[0].Contact_Percentage, 0.75);
    EXPECT_EQ(g.L_Stub_Fraction, 0.5);
    EXPECT_EQ(g.Column_Stiffener_Count, 1);
    g.Column_Stiffener.T = 2.0;
    g.L_Stub_Fraction = 0.95;
    g.Side[0].Connection_Kind = CONNECTION_WELDED;
    g.Side[0].Contact_Percentage = 0.8;
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    EXPECT_EQ(g.Column_Stiffener_Count, 0);
    EXPECT_EQ(g.L_Stub_Fraction, 0.9);
    EXPECT_EQ(g.Side[0].Contact_Percentage, 0.8);
}

TEST_F(JOINT_DATA_CHECK, An_inclined_beam_is_seen_higher_by_the_cosine_and_a_haunch_adds_its_height)
{
    JOINT_GEOMETRY g = End_Plate_Joint(2, 50.0, {100.0});
    JOINT_SIDE& s = g.Side[0];
    const double h = s.Beam_Profile.h;
    s.Beam_Inclination = 30.0;
    s.Haunch_Angle = 30.0;
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    EXPECT_EQ(s.Beam_Inclined, 1);
    EXPECT_EQ(s.Beam_Haunched, 0);
    EXPECT_NEAR(s.Equivalent_Profile.h, h / std::cos(M_PI / 6.0), 1e-9);
    EXPECT_NEAR(s.End_Plate.L, 80.0 + 20.0 + h / std::cos(M_PI / 6.0), 1e-9);

    s.Beam_Inclination = 0.0;
    s.Haunch_Angle = 10.0;
    s.Haunch_Length = 1000.0; // 1000 · tan 10° = 176.327 mm of haunch below the beam
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    EXPECT_EQ(s.Beam_Haunched, 1);
    EXPECT_NEAR(s.Equivalent_Profile.h, h + 176.327, 0.001);
    EXPECT_NEAR(s.Effective_Inclination, 5.0, 1e-12);

    s.Haunch_Angle = -5.0; // a haunch against the beam is removed
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    EXPECT_EQ(s.Beam_Haunched, 0);
    EXPECT_EQ(s.Haunch_Angle, s.Beam_Inclination);
}

TEST_F(JOINT_DATA_CHECK, A_packing_plate_without_size_is_four_bolt_diameters_square)
{
    JOINT_GEOMETRY g = End_Plate_Joint(2, 50.0, {100.0});
    g.Side[0].Packing_Plate.B = g.Side[0].Packing_Plate.L = 0.0;
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    EXPECT_EQ(g.Side[0].Packing_Plate.B, 80.0); // M20
    EXPECT_EQ(g.Side[0].Packing_Plate.L, 80.0);
}

TEST_F(JOINT_DATA_CHECK, A_cover_plate_splice_limits_its_gap_and_centres_the_web_plates)
{
    Play_Application(APPLICATION_SPLICE_PLATES);
    JOINT joint;
    Init_Joint(&joint);
    JOINT_GEOMETRY& g = joint.Geometry;
    g.Splice_Gap = 25.0;
    g.Equal_Beam_Tops = 0;
    g.Splice_Height_Offset = 30.0;
    g.Web_Splice_Plate_Position = 1;
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    EXPECT_EQ(g.Splice_Gap, 20.0);
    EXPECT_EQ(g.Web_Splice_Plate_Offset, 15.0);

    g.Splice_Top_Flange.Outer_Plate_Used = g.Splice_Web.Outer_Plate_Used = 0;
    g.Splice_Bottom_Flange.Outer_Plate_Used = 0;
    EXPECT_EQ(Check_Joint_Data(&g, 0, nullptr, 0, 0), 1);
}

TEST_F(JOINT_DATA_CHECK, Bolts_that_do_not_fit_beside_the_column_flange_are_an_error)
{
    // b_p = 200, e2 = 30 at a column flange 140 wide: e'2 = (140 + 60 − 200) / 2 = 0.
    JOINT_GEOMETRY g = End_Plate_Joint(2, 50.0, {150.0});
    g.Side[0].End_Plate.B = 200.0;
    g.Side[0].Bolt_Edge_Distance = 30.0;
    g.Column_Profile.b_o = g.Column_Profile.b_u = 140.0;
    STREAM stream(std::tmpfile());
    EXPECT_EQ(Check_Joint_Data(&g, 0, stream.get(), 0, 0), 1);
    EXPECT_NE(Contents_of(stream.get()).find("e'╬\\2╬r = 0.0 mm"), std::string::npos);
    // Reporting the minimum distances only is no error; without the check nothing is tested.
    g.Bolt_Spacing_Check = 2;
    EXPECT_EQ(Check_Joint_Data(&g, 0, nullptr, 0, 0), 0);
    g.Bolt_Spacing_Check = 0;
    g.Side[0].First_Row_Distance = 5.0;
    EXPECT_EQ(Check_Joint_Data(&g, 0, nullptr, 0, 0), 0);
    g.Bolt_Spacing_Check = 1;
    g.Column_Profile.b_o = g.Column_Profile.b_u = 280.0;
    EXPECT_EQ(Check_Joint_Data(&g, 0, nullptr, 0, 0), 1); // e1 = 5 mm < 1.2 d0 (EN 1993-1-8 Table 3.3)
}

TEST_F(JOINT_DATA_CHECK, A_null_geometry_is_no_error)
{
    EXPECT_EQ(Check_Joint_Data(nullptr, 0, nullptr, 0, 0), 0);
    EXPECT_EQ(Check_Joint_Beam(nullptr, 0, 0, 0, nullptr, nullptr, 0, 0), 0);
}

} // namespace
} // namespace joint_test

namespace joint_test {
namespace {

/// A beam-to-column joint of two welded I-beams 400 × 200 × 10 / 16 on an HE 280 A column with stiffeners.
JOINT_GEOMETRY Stiffened_Joint(int selection, double delta)
{
    JOINT joint;
    Init_Joint(&joint);
    JOINT_GEOMETRY g = joint.Geometry;
    g.Side_Selection = selection;
    g.Beam_Height_Offset = delta;
    g.Column_Stiffener_Count = 1;
    g.Column_Stiffener.T = 12.0;
    for (JOINT_SIDE& s : g.Side) {
        STEEL_PROFILE& b = s.Beam_Profile;
        Init_Profile(&b);
        b.type = PROFILE_I;
        b.h = 400.0;
        b.t_w = 10.0;
        b.b_o = b.b_u = 200.0;
        b.t_fo = b.t_fu = 16.0;
        b.a_o = b.a_u = 5.0;
        Reset_and_Check_Steel_Material(&b.steel);
        s.End_Plate_Overhang_Top = s.End_Plate_Overhang_Bottom = 0.0;
        s.Bolt_Row_Count = 2;
        s.First_Row_Distance = 60.0;
        s.Row_Pitch[0] = 280.0;
    }
    return g;
}

using JOINT_COLUMN_POSITIONS = JOINT_TEST;

TEST_F(JOINT_COLUMN_POSITIONS, The_column_stiffeners_lie_at_the_flange_centres)
{
    JOINT_GEOMETRY one = Stiffened_Joint(JOINT_SIDES_0, 0.0);
    Check_Joint_Data(&one, 0, nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(one.Column_Stiffener_Distance, 400.0 - 16.0);

    JOINT_GEOMETRY flush = Stiffened_Joint(JOINT_SIDES_0, 0.0);
    flush.Side[0].End_Plate_Overhang_Top = -10.0; // the flange line moves to (16 + 10) / 2 = 13
    Check_Joint_Data(&flush, 0, nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(flush.Column_Stiffener_Distance, 400.0 - 8.0 - 13.0);

    JOINT_GEOMETRY two = Stiffened_Joint(JOINT_SIDES_BOTH, 0.0);
    Check_Joint_Data(&two, 0, nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(two.Column_Stiffener_Distance, 400.0 - 16.0);
    JOINT_GEOMETRY offset = Stiffened_Joint(JOINT_SIDES_BOTH, 100.0);
    Check_Joint_Data(&offset, 0, nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(offset.Column_Stiffener_Distance, 400.0 - 16.0 + 100.0);
}

TEST_F(JOINT_COLUMN_POSITIONS, An_intermediate_stiffener_keeps_three_thicknesses_from_the_stiffener_lines)
{
    JOINT_GEOMETRY g = Stiffened_Joint(JOINT_SIDES_0, 0.0);
    g.Side[0].Intermediate_Stiffener = 1;
    g.Side[0].Intermediate_Stiffener_Distance = 20.0;
    g.Side[0].Intermediate_Stiffener_Value_3 = 10.0;
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(g.Side[0].Intermediate_Stiffener_Distance, 30.0);
}

} // namespace
} // namespace joint_test

namespace joint_test {
namespace {

using SPLICE_PLATE_CHECKS = JOINT_TEST;

TEST_F(SPLICE_PLATE_CHECKS, A_web_plate_may_be_as_wide_as_the_room_between_the_flanges)
{
    Play_Application(APPLICATION_SPLICE_PLATES);
    JOINT joint;
    Init_Joint(&joint);
    JOINT_GEOMETRY& g = joint.Geometry;
    const STEEL_PROFILE& beam = g.Side[0].Beam_Profile;
    double c_top = 0.0, c_bottom = 0.0;
    Get_Profile_Corner_Sizes(&beam, &c_top, &c_bottom, nullptr, nullptr);
    const double room = beam.h - beam.t_fo - beam.t_fu - c_top - c_bottom;
    SPLICE_PLATE_SET web = g.Splice_Web;
    web.Outer_Plate.B = room;
    EXPECT_EQ(Check_Splice_Plate_Set(&web, &beam, &beam, 0.0, 0.0, 10.0, SPLICE_WEB, nullptr, 0, 0, "Steglasche: "), 0);
    EXPECT_DOUBLE_EQ(web.Left_Bolts.End_Distance_2, (400.0 - 10.0) / 2.0 - (2 * 60.0 + 30.0));
    web.Outer_Plate.B = room + 0.002;
    EXPECT_EQ(Check_Splice_Plate_Set(&web, &beam, &beam, 0.0, 0.0, 10.0, SPLICE_WEB, nullptr, 0, 0, "Steglasche: "), 1);

    SPLICE_PLATE_SET empty = g.Splice_Web;
    empty.Left_Bolts.Rows = 0;
    empty.Middle_Pitch_1 = 99.0;
    EXPECT_EQ(Check_Splice_Plate_Set(&empty, &beam, &beam, 0.0, 0.0, 10.0, SPLICE_WEB, nullptr, 0, 0, ""), 0);
    EXPECT_EQ(empty.Middle_Pitch_1, 0.0);
}

TEST_F(SPLICE_PLATE_CHECKS, Equal_bolt_groups_are_tested_once_and_a_missing_distance_is_an_error)
{
    Play_Application(APPLICATION_SPLICE_PLATES);
    JOINT joint;
    Init_Joint(&joint);
    JOINT_GEOMETRY& g = joint.Geometry;
    const STEEL_PROFILE& beam = g.Side[0].Beam_Profile;
    STREAM stream(std::tmpfile());
    Check_Splice_Bolt_Spacing(&g.Splice_Web, &beam, &beam, SPLICE_WEB, stream.get(), 0, 1);
    const std::string text = Contents_of(stream.get());
    EXPECT_NE(text.find("Schraubenabstände am Steg"), std::string::npos) << text;
    EXPECT_EQ(text.find("Träger: "), std::string::npos);
    SPLICE_PLATE_SET missing = g.Splice_Web;
    missing.Right_Bolts.Edge_Distance = 0.0;
    EXPECT_EQ(Check_Splice_Bolt_Spacing(&missing, &beam, &beam, SPLICE_WEB, nullptr, 0, 0), 1);
}

} // namespace
} // namespace joint_test
