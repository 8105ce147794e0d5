// The joint data check: normalisation by joint kind and level, the end plate's length and last-row distance, the
// equivalent profile of an inclined beam, and the errors it reports.

#include "joint_fixture.h"

#include "connections/joint/joint_data_check.h"
#include "connections/joint/splice_plates.h"
#include "host/sheets/message_box_recorder.h"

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

TEST_F(JOINT_DATA_CHECK, The_simplest_level_counts_four_bolt_rows_in_tension_beside_the_flanges_only)
{
    // Rows at 50, 140, 230, 320 on a plate of 80 + 270 + 20 = 370 mm: the first row lies in the upper overhang
    // (h_p,o = 80 > e_o = 50), the last one 50 mm above the lower edge, above the lower overhang of 20 mm.
    struct CASE
    {
        const char* what;
        int level, method, individually, rows, top, bottom;
        int expected_top, expected_bottom, expected_rows;
    };
    const CASE cases[] = {
        {"limited: two rows at the overhang, one at the flush flange", 0, 0, 0, 4, 3, 3, 2, 1, 4},
        {"limited only, never raised", 0, 1, 0, 4, 1, 1, 1, 1, 4},
        {"rows taken one by one are set to the limits", 0, 0, 1, 4, 1, 3, 2, 1, 4},
        {"the plate gets at least the two rows at the overhang", 0, 0, 1, 1, 1, 1, 2, 1, 2},
        {"the method for any number of rows keeps them", 0, 2, 0, 4, 3, 3, 3, 3, 4},
        {"this program's level keeps them", 2, 0, 0, 4, 3, 3, 3, 3, 4},
    };
    for (const CASE& c : cases) {
        Program_Variant_Level = c.level;
        JOINT_GEOMETRY g = End_Plate_Joint(c.rows, 50.0, {90.0, 90.0, 90.0});
        g.Joint_Kind = JOINT_BEAM_SPLICE;
        g.Four_Bolt_Row_Method = c.method;
        g.Rows_Individually = c.individually;
        g.Auto_Bolt_Groups = 0;
        JOINT_SIDE& s = g.Side[0];
        s.Bolts_per_Row = 4;
        s.Tension_Rows_Top = c.top;
        s.Tension_Rows_Bottom = c.bottom;
        Check_Joint_Data(&g, 0, nullptr, 0, 0);
        EXPECT_EQ(s.Tension_Rows_Top, c.expected_top) << c.what;
        EXPECT_EQ(s.Tension_Rows_Bottom, c.expected_bottom) << c.what;
        EXPECT_EQ(s.Bolt_Row_Count, c.expected_rows) << c.what;
    }
    // Rows of two bolts are not limited.
    Program_Variant_Level = 0;
    JOINT_GEOMETRY two = End_Plate_Joint(4, 50.0, {90.0, 90.0, 90.0});
    two.Joint_Kind = JOINT_BEAM_SPLICE;
    two.Four_Bolt_Row_Method = 0;
    two.Rows_Individually = two.Auto_Bolt_Groups = 0;
    two.Side[0].Tension_Rows_Top = two.Side[0].Tension_Rows_Bottom = 3;
    Check_Joint_Data(&two, 0, nullptr, 0, 0);
    EXPECT_EQ(two.Side[0].Tension_Rows_Top, 3);
    EXPECT_EQ(two.Side[0].Tension_Rows_Bottom, 3);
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

/// A frame corner of the variant on side 0, its end plate 20 mm thick.
JOINT_GEOMETRY Frame_Corner(int variant)
{
    JOINT_GEOMETRY g = End_Plate_Joint(2, 50.0, {100.0});
    g.Joint_Kind = JOINT_FRAME_CORNER;
    g.Joint_Variant = variant;
    g.Side_Selection = JOINT_SIDES_0;
    g.Side[0].Connection_Kind = CONNECTION_END_PLATE;
    g.Side[0].End_Plate.T = 20.0;
    return g;
}

TEST_F(JOINT_DATA_CHECK, A_frame_corner_clamps_its_beam_by_variant_and_mirrors_its_side)
{
    struct CASE
    {
        int variant;
        double inclination, expected;
    };
    // Variant 2 (stiffened beam or strap): −45° .. +60°; variant 3 (mitre): 0° .. 60°, the haunch following.
    const CASE cases[] = {{2, 75.0, 60.0}, {2, -50.0, -45.0}, {2, 30.0, 30.0}, {3, -10.0, 0.0}, {3, 75.0, 60.0}};
    for (const CASE& c : cases) {
        JOINT_GEOMETRY g = Frame_Corner(c.variant);
        g.Side[0].Beam_Inclination = c.inclination;
        g.Side[0].Beam_Stiffener_Kind = BEAM_STIFFENER_TRANSVERSE;
        g.Side[0].Beam_Stiffener.T = 12.0;
        g.Side[0].Beam_Stiffener.L = 150.0;
        Check_Joint_Data(&g, 0, nullptr, 0, 0);
        EXPECT_EQ(g.Side[0].Beam_Inclination, c.expected) << c.variant << " " << c.inclination;
        EXPECT_EQ(g.Side[1].Beam_Inclination, c.expected) << "side 1 is a copy of side 0";
        if (c.variant == 3) {
            EXPECT_EQ(g.Side[0].Haunch_Angle, c.expected);
        } else {
            EXPECT_EQ(g.Side[0].Beam_Stiffener.L, 0.0);
        }
    }
    // A negligible beam stiffener (2 mm) is dropped.
    JOINT_GEOMETRY thin = Frame_Corner(2);
    thin.Side[0].Beam_Stiffener_Kind = BEAM_STIFFENER_TRANSVERSE;
    thin.Side[0].Beam_Stiffener.T = 2.0;
    Check_Joint_Data(&thin, 0, nullptr, 0, 0);
    EXPECT_EQ(thin.Side[0].Beam_Stiffener_Kind, BEAM_STIFFENER_NONE);
}

TEST_F(JOINT_DATA_CHECK, A_tension_strap_sets_the_end_plate_overhang_the_strap_width_and_its_welds)
{
    // Variant 1: h_p,o = −max(0.8 t_f,beam, t_p tan α) with a straight beam; b_z = the beam's upper flange; a_z,f
    // limited to the column's lower flange, a_z,w to the column web.
    JOINT_GEOMETRY g = Frame_Corner(1);
    g.Tension_Strap = 1;
    g.Tension_Plate_Weld_Flange = 50.0;
    g.Tension_Plate_Weld_Web = 50.0;
    g.Column_Stiffener_Count = 1;
    g.Column_Stiffener.T = 12.0;
    const STEEL_PROFILE beam = g.Side[0].Beam_Profile;
    const STEEL_PROFILE column = g.Column_Profile;
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    EXPECT_EQ(g.Head_Plate_Effective, 1);
    EXPECT_DOUBLE_EQ(g.Side[0].End_Plate_Overhang_Top, -0.8 * beam.t_fo);
    EXPECT_DOUBLE_EQ(g.Strap_Width, beam.b_o);
    EXPECT_DOUBLE_EQ(g.Tension_Plate_Weld_Flange, column.t_fu);
    EXPECT_DOUBLE_EQ(g.Tension_Plate_Weld_Web, column.t_w);
    EXPECT_EQ(g.Side[0].Rib_Symmetric, 2); // ribs at the lower flange only where a strap acts

    // Variant 2: h_p,o = −0.8 t_fc of the column's lower flange, b_z that flange's width, β given by the strap; the
    // welds limited to the beam's upper flange and web.
    JOINT_GEOMETRY v2 = Frame_Corner(2);
    v2.Tension_Strap = 1;
    v2.Tension_Plate_Weld_Flange = 50.0;
    v2.Tension_Plate_Weld_Web = 3.0;
    Check_Joint_Data(&v2, 0, nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(v2.Side[0].End_Plate_Overhang_Top, -0.8 * v2.Column_Profile.t_fu);
    EXPECT_DOUBLE_EQ(v2.Strap_Width, v2.Column_Profile.b_u);
    EXPECT_EQ(v2.Side[0].Transformation_Parameter_Given, 1);
    EXPECT_DOUBLE_EQ(v2.Tension_Plate_Weld_Flange, v2.Side[0].Beam_Profile.t_fo);
    EXPECT_DOUBLE_EQ(v2.Tension_Plate_Weld_Web, 3.0); // thinner than the web: kept
}

TEST_F(JOINT_DATA_CHECK, A_head_plate_of_a_frame_corner_acts_through_the_column_stiffener)
{
    // Variant 1, no strap, a head plate 30 mm thick declared acting over a stiffened column: t_k becomes the
    // stiffener's 12 mm and the head-plate welds are limited to it.
    JOINT_GEOMETRY g = Frame_Corner(1);
    g.Tension_Plate_Thickness = 30.0;
    g.Head_Plate_Effective = 1;
    g.Column_Stiffener_Count = 1;
    g.Column_Stiffener.T = 12.0;
    g.Tension_Plate_Weld_Flange = 15.0;
    g.Tension_Plate_Weld_Web = 8.0;
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(g.Tension_Plate_Thickness, 12.0);
    EXPECT_DOUBLE_EQ(g.Tension_Plate_Weld_Flange, 12.0);
    EXPECT_DOUBLE_EQ(g.Tension_Plate_Weld_Web, 8.0);

    // Without a stiffener the head plate acts when (t_fb − t_st)/2 + t_p sin α + h_p,o cos α < t_k: with a straight
    // beam and no overhang (t_fb − 0)/2 < 30 mm.
    JOINT_GEOMETRY reaches = Frame_Corner(1);
    reaches.Tension_Plate_Thickness = 30.0;
    reaches.Column_Stiffener_Count = 0;
    reaches.Column_Stiffener.T = 0.0;
    reaches.Side[0].End_Plate_Overhang_Top = 0.0;
    Check_Joint_Data(&reaches, 0, nullptr, 0, 0);
    EXPECT_EQ(reaches.Head_Plate_Effective, 1);
    // A head plate of 5 mm stays behind half the beam flange (t_fb/2 > 5 mm): it does not act.
    JOINT_GEOMETRY short_of = reaches;
    short_of.Head_Plate_Effective = 0;
    short_of.Tension_Plate_Thickness = 5.0;
    ASSERT_GT(short_of.Side[0].Beam_Profile.t_fo / 2.0, 5.0);
    Check_Joint_Data(&short_of, 0, nullptr, 0, 0);
    EXPECT_EQ(short_of.Head_Plate_Effective, 0);

    // No head plate (t_k below 0.1 mm) and no strap: the head plate cannot act.
    JOINT_GEOMETRY none = Frame_Corner(1);
    none.Head_Plate_Effective = 1;
    none.Tension_Plate_Thickness = 0.05;
    none.Column_Stiffener_Count = 1;
    none.Column_Stiffener.T = 12.0;
    Check_Joint_Data(&none, 0, nullptr, 0, 0);
    EXPECT_EQ(none.Head_Plate_Effective, 0);
}

TEST_F(JOINT_DATA_CHECK, A_column_head_normalises_by_its_variant)
{
    // Variant 2, one beam on top: the inclination becomes the haunch, both flanges haunched, β from the haunch;
    // the head plate and its welds are cleared.
    JOINT_GEOMETRY top = End_Plate_Joint(2, 50.0, {100.0});
    top.Joint_Kind = JOINT_COLUMN_HEAD;
    top.Joint_Variant = 2;
    top.Side_Selection = JOINT_SIDES_BOTH;
    top.Tension_Plate_Thickness = 20.0;
    top.Tension_Plate_Weld_Flange = 6.0;
    top.Head_Plate_Effective = 1;
    top.Side[0].Beam_Inclination = 75.0;
    top.Side[0].Beam_Stiffener_Kind = BEAM_STIFFENER_TRANSVERSE;
    top.Side[0].Beam_Stiffener.T = 2.0;
    Check_Joint_Data(&top, 0, nullptr, 0, 0);
    EXPECT_EQ(top.Side_Selection, JOINT_SIDES_0);
    EXPECT_EQ(top.Side[0].Beam_Inclination, 70.0);
    EXPECT_EQ(top.Side[0].Haunch_Angle, 70.0);
    EXPECT_EQ(top.Side[0].Transformation_Parameter_Given, 2);
    EXPECT_EQ(top.Side[0].Beam_Stiffener_Kind, BEAM_STIFFENER_NONE); // 2 mm is negligible
    EXPECT_EQ(top.Head_Plate_Effective, 0);
    EXPECT_EQ(top.Tension_Plate_Thickness, 0.0);
    EXPECT_EQ(top.Tension_Plate_Weld_Flange, 0.0);
    // The haunch of a straight beam on top runs at both flanges (an inclined beam, or one without a haunch, loses
    // that in the beam check).
    JOINT_GEOMETRY straight = End_Plate_Joint(2, 50.0, {100.0});
    straight.Joint_Kind = JOINT_COLUMN_HEAD;
    straight.Joint_Variant = 2;
    straight.Side[0].Haunch_Length = 300.0;
    straight.Side[0].Haunch_Angle = 10.0;
    Check_Joint_Data(&straight, 0, nullptr, 0, 0);
    EXPECT_EQ(straight.Side[0].Haunch_Both_Flanges, 1);

    // Variant 1, beams on both sides as end plates over a stiffened column: an acting head plate of 10 mm limits
    // its welds to 10 mm; without a head plate (below 0.1 mm) it cannot act.
    JOINT_GEOMETRY both = End_Plate_Joint(2, 50.0, {100.0});
    both.Joint_Kind = JOINT_COLUMN_HEAD;
    both.Joint_Variant = 1;
    both.Side[0].Connection_Kind = both.Side[1].Connection_Kind = CONNECTION_END_PLATE;
    both.Column_Stiffener_Count = 1;
    both.Column_Stiffener.T = 12.0;
    both.Tension_Plate_Thickness = 10.0;
    both.Head_Plate_Effective = 1;
    both.Tension_Plate_Weld_Flange = 14.0;
    both.Tension_Plate_Weld_Web = 7.0;
    Check_Joint_Data(&both, 0, nullptr, 0, 0);
    EXPECT_EQ(both.Side_Selection, JOINT_SIDES_BOTH);
    EXPECT_EQ(both.Head_Plate_Effective, 1);
    EXPECT_DOUBLE_EQ(both.Tension_Plate_Weld_Flange, 10.0);
    EXPECT_DOUBLE_EQ(both.Tension_Plate_Weld_Web, 7.0);
    both.Tension_Plate_Thickness = 0.05;
    Check_Joint_Data(&both, 0, nullptr, 0, 0);
    EXPECT_EQ(both.Head_Plate_Effective, 0);
    // Not both end plates: the head plate goes.
    both.Tension_Plate_Thickness = 10.0;
    both.Head_Plate_Effective = 1;
    both.Side[1].Connection_Kind = CONNECTION_WELDED;
    Check_Joint_Data(&both, 0, nullptr, 0, 0);
    EXPECT_EQ(both.Head_Plate_Effective, 0);
    EXPECT_EQ(both.Tension_Plate_Thickness, 0.0);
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
        Make_Welded_I_Beam(s.Beam_Profile, 400.0, 16.0);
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

TEST_F(JOINT_COLUMN_POSITIONS, A_column_head_moves_the_flange_lines_by_the_end_plate_and_the_head_plate)
{
    // Beams 400 × 200 × 10 / 16 on both sides of an HE 280 A head (h_c = 270, t_f = 13), end plates 20 mm thick.
    struct CASE
    {
        const char* what;
        double alpha_0, delta, top_overhang_0;
        int head_plate;
        double d_st;
    };
    // Side 0 inclined by 10°: its flanges are 16 / cos 10° thick, its height 400 / cos 10°, and the end plate
    // shifts both of its lines by t_p tan 10° = 3.52654 mm: z_o = 8.12341 + 3.52654, z_u = 406.17064 − 8.12341 +
    // 3.52654. Side 1 lies Δ lower: z_o = Δ + 8, z_u = Δ + 392.
    // With the head plate the upper line of side 0 is tan α_c · t_f,c − h_p,o and that of side 1
    // Δ − tan α_c · t_f,c, with tan α_c = (Δ + h_p,o) / h_c.
    const CASE cases[] = {
        {"lower line of the inclined side governs", 10.0, 0.0, 0.0, 0, 401.5737714733813 - 8.0},
        {"upper line of the inclined side governs", 10.0, 10.0, 0.0, 0, 402.0 - 11.649952509255261},
        {"head plate", 0.0, 100.0, 0.0, 1, 492.0 - 100.0 / 270.0 * 13.0},
        {"head plate over an overhang", 0.0, 100.0, 30.0, 1, 492.0 - (130.0 / 270.0 * 13.0 - 30.0)},
    };
    for (const CASE& c : cases) {
        JOINT_GEOMETRY g = Stiffened_Joint(JOINT_SIDES_BOTH, c.delta);
        g.Joint_Kind = JOINT_COLUMN_HEAD;
        g.Joint_Variant = 1;
        ASSERT_NEAR(g.Column_Profile.h, 270.0, 1e-6);
        ASSERT_NEAR(g.Column_Profile.t_fo, 13.0, 1e-6);
        ASSERT_NEAR(g.Column_Profile.t_fu, 13.0, 1e-6);
        g.Side[0].Beam_Inclination = g.Side[0].Haunch_Angle = c.alpha_0;
        g.Side[0].End_Plate_Overhang_Top = c.top_overhang_0;
        g.Head_Plate_Effective = c.head_plate;
        g.Tension_Plate_Thickness = c.head_plate ? 20.0 : 0.0;
        Check_Joint_Data(&g, 0, nullptr, 0, 0);
        ASSERT_EQ(g.Side[0].End_Plate.T, 20.0);
        EXPECT_EQ(g.Head_Plate_Effective, c.head_plate) << c.what;
        EXPECT_NEAR(g.Column_Stiffener_Distance, c.d_st, 1e-5) << c.what;
    }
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
    const SPLICE_PLATE_SET_FINDINGS wide = Find_Splice_Plate_Set(&web, &beam, &beam, 0.0, 0.0, 10.0, SPLICE_WEB, "");
    EXPECT_TRUE(wide.Outer_Too_Wide.Found);
    EXPECT_NEAR(wide.Outer_Too_Wide.Limit, room, 1e-9);

    // 20 mm narrower but shifted up until its top edge is 5 mm above the room over the centroid line: a warning
    // with Δz = −5 mm, not an error.
    const double above = beam.values.z_s - c_top - beam.t_fo;
    web.Outer_Plate.B = room - 20.0;
    const double d = web.Outer_Plate.B / 2.0 - above - 5.0;
    const SPLICE_PLATE_SET_FINDINGS high = Find_Splice_Plate_Set(&web, &beam, &beam, 0.0, d, 10.0, SPLICE_WEB, "");
    EXPECT_EQ(high.Failed, 0);
    EXPECT_FALSE(high.Outer_Too_Wide.Found);
    EXPECT_TRUE(high.Too_High.Found);
    EXPECT_NEAR(high.Too_High.Dz, -5.0, 1e-9);
    EXPECT_FALSE(high.Too_Low.Found);

    SPLICE_PLATE_SET empty = g.Splice_Web;
    empty.Left_Bolts.Rows = 0;
    empty.Middle_Pitch_1 = 99.0;
    EXPECT_EQ(Check_Splice_Plate_Set(&empty, &beam, &beam, 0.0, 0.0, 10.0, SPLICE_WEB, nullptr, 0, 0, ""), 0);
    EXPECT_EQ(empty.Middle_Pitch_1, 0.0);
}

TEST_F(SPLICE_PLATE_CHECKS, The_spacing_summary_notes_an_exceeded_maximum_and_refuses_a_missed_minimum)
{
    Play_Application(APPLICATION_SPLICE_PLATES);
    JOINT joint;
    Init_Joint(&joint);
    const STEEL_PROFILE& beam = joint.Geometry.Side[0].Beam_Profile;
    ASSERT_NEAR(beam.t_w, 8.0, 1e-6); // HE 280 A
    // Two rows of one bolt in each beam under an 8 mm web plate: t_min = 8, p1 ≤ min(14 t, 200) = 112 and
    // p1 ≥ 2.2 d0 (39.6 for M16, 48.4 for M20); e1 = e2 = 40 lie within 1.2 d0 and 4 t + 40 = 72.
    SPLICE_PLATE_SET set = joint.Geometry.Splice_Web;
    set.Outer_Plate.T = 8.0;
    set.Middle_Pitch_1 = set.Middle_Pitch_2 = 0.0;
    SPLICE_BOLT_GROUP& bolts = set.Left_Bolts;
    ASSERT_LE(bolts.Fastener.D, 20.0);
    bolts.Rows = 2;
    bolts.Bolts_per_Row = 1;
    bolts.End_Distance = bolts.Edge_Distance = 40.0;
    bolts.Cross_Pitch = bolts.End_Distance_2 = bolts.Edge_Distance_2 = 0.0;
    struct CASE
    {
        double pitch;
        int result;
        bool maximum, minimum;
    };
    for (const CASE& c : {CASE{60.0, 0, false, false}, CASE{150.0, 0, true, false}, CASE{30.0, 1, false, true}}) {
        bolts.Pitch = c.pitch;
        Copy_Splice_Bolt_Group(&bolts, &set.Right_Bolts);
        MESSAGE_BOX_RECORDER messages;
        STREAM stream(std::tmpfile());
        EXPECT_EQ(Check_Splice_Bolt_Spacing(&set, &beam, &beam, SPLICE_WEB, stream.get(), 1, 1), c.result) << c.pitch;
        const std::string text = Contents_of(stream.get());
        EXPECT_EQ(text.find("Maximale Rand- und Lochabstände sollten") != std::string::npos, c.maximum) << text;
        EXPECT_EQ(text.find("Minimale Rand- und Lochabstände müssen") != std::string::npos, c.minimum) << text;
        EXPECT_EQ(text.find("Schraubenabstände überprüfen") != std::string::npos, c.minimum) << text;
        const bool box = !messages.Lines().empty() && messages.Lines().back() == "Schraubenabstände überprüfen !";
        EXPECT_EQ(box, c.minimum) << c.pitch;
    }
}

TEST_F(SPLICE_PLATE_CHECKS, The_spacing_findings_hold_each_rule_with_its_limits_and_name_the_beams_of_unequal_groups)
{
    Play_Application(APPLICATION_SPLICE_PLATES);
    JOINT joint;
    Init_Joint(&joint);
    const STEEL_PROFILE& beam = joint.Geometry.Side[0].Beam_Profile;
    ASSERT_NEAR(beam.t_w, 8.0, 1e-6); // HE 280 A
    SPLICE_PLATE_SET set = joint.Geometry.Splice_Web;
    set.Outer_Plate.T = 10.0;
    set.Middle_Pitch_1 = set.Middle_Pitch_2 = 0.0;
    SPLICE_BOLT_GROUP& bolts = set.Left_Bolts;
    bolts.Rows = 2;
    bolts.Bolts_per_Row = 1;
    bolts.End_Distance = bolts.Edge_Distance = 40.0;
    bolts.Pitch = 60.0;
    bolts.Cross_Pitch = bolts.End_Distance_2 = bolts.Edge_Distance_2 = 0.0;
    Copy_Splice_Bolt_Group(&bolts, &set.Right_Bolts);

    // t_min = min(10, t_w 8) = 8: e1 ≤ 4 t + 40 = 72 and p1 ≤ min(14 t, 200) = 112; with a weathering steel plate
    // e1 ≤ max(8 t, 125) = 125 and p1 ≤ min(14 t, 175) = 112.
    for (const int grade : {set.Outer_Plate.Material.Grade_Index, 12}) {
        set.Outer_Plate.Material.Grade_Index = grade;
        const SPLICE_BOLT_SPACING found = Find_Splice_Bolt_Spacing(&set, &beam, &beam, SPLICE_WEB);
        ASSERT_EQ(found.Groups.size(), 1u);
        const SPLICE_GROUP_SPACING& group = found.Groups[0];
        EXPECT_EQ(group.Beam, nullptr);
        EXPECT_EQ(found.Failed, 0);
        const joint_detail::SPACING_CALL& along = group.Calls[SPLICE_RULE_E1_P1];
        EXPECT_STREQ(along.Label, "horizontal:");
        EXPECT_DOUBLE_EQ(along.Terms.Edge.Value, 40.0);
        EXPECT_NEAR(along.Terms.Edge.Maximum, grade == 12 ? 125.0 : 72.0, 1e-4) << grade;
        EXPECT_NEAR(along.Terms.Pitch.Maximum, 112.0, 1e-4) << grade;
        EXPECT_NEAR(along.Terms.Pitch.Minimum, 2.2 * along.Terms.D0, 1e-9);
        // w1 and e11 are 0 here: not given, so not checked.
        EXPECT_FALSE(group.Calls[SPLICE_RULE_W1].Terms.Pitch.Given);
    }

    // A missing e2 in the right beam: both groups under their beam's name, only the right one failed.
    set.Right_Bolts.Edge_Distance = 0.0;
    SPLICE_BOLT_SPACING found = Find_Splice_Bolt_Spacing(&set, &beam, &beam, SPLICE_WEB);
    ASSERT_EQ(found.Groups.size(), 2u);
    EXPECT_STREQ(found.Groups[0].Beam, "linker");
    EXPECT_STREQ(found.Groups[1].Beam, "rechter");
    EXPECT_EQ(found.Groups[0].Failed, 0);
    EXPECT_TRUE(found.Groups[1].Missing[SPLICE_GIVEN_E2]);
    EXPECT_FALSE(found.Groups[1].Space_Before);
    EXPECT_EQ(found.Failed, 1);
    // A left pitch below 2.2 d0 fails the left group, and the right group's heading is set off by a space.
    bolts.Pitch = 30.0;
    found = Find_Splice_Bolt_Spacing(&set, &beam, &beam, SPLICE_WEB);
    ASSERT_EQ(found.Groups.size(), 2u);
    EXPECT_EQ(found.Groups[0].Found & SPACING_MINIMUM_MISSED, SPACING_MINIMUM_MISSED);
    EXPECT_TRUE(found.Groups[1].Space_Before);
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
