// Resets and defaults of the joint record, and the rules that bend a joint to the program that holds it.

#include "joint_fixture.h"

#include "connections/joint/splice_plates.h"

#include <algorithm>

namespace joint_test {
namespace {

using JOINT_RECORD = JOINT_TEST;

TEST_F(JOINT_RECORD, A_reset_side_has_one_row_of_two_bolts_and_a_separation_layer_without_modulus)
{
    JOINT_SIDE side;
    // Values unlike the defaults go in first, two of them inside the arrays, so a reset that
    // handled only the first element would fail.
    side.Bolt_Row_Count = 7;
    side.Row_Pitch[3] = 80.0;
    side.Row_Flag[4] = ROW_NO_BOLTS;
    Reset_Joint_Side(&side);
    EXPECT_EQ(side.Bolts_per_Row, 2);
    EXPECT_EQ(side.Bolt_Row_Count, 1);
    EXPECT_EQ(side.Connection_Kind, CONNECTION_WELDED);
    EXPECT_TRUE(std::all_of(std::begin(side.Row_Pitch), std::end(side.Row_Pitch), [](double p) { return p == 0.0; }));
    // Row flags go back to 1, not to 0 like the pitches; clearing the whole record to zero would
    // not be enough.
    EXPECT_TRUE(std::all_of(std::begin(side.Row_Flag), std::end(side.Row_Flag), [](int f) { return f == 1; }));
    EXPECT_EQ(side.Separation_Layer_Plate.T, 10.0);
    // The layer's modulus is 0 while the end plate keeps that of steel, so the two materials
    // cannot share one reset value.
    EXPECT_EQ(side.Separation_Layer_Plate.Material.E, 0.0);
    EXPECT_EQ(side.End_Plate.Material.E, 210000.0);
    EXPECT_EQ(side.Separation_Layer_Safety, 1.0);
    EXPECT_EQ(side.Separation_Layer_Edge_Distance, 10.0);
    EXPECT_EQ(side.Side_Work_Switch, 2);
}

TEST_F(JOINT_RECORD, A_fresh_geometry_has_two_equal_welded_sides)
{
    JOINT_GEOMETRY geometry;
    // Changed on the second side on purpose: the reset has to reach both sides, not just side 0.
    geometry.Side[1].Haunch_Length = 300.0;
    Init_Joint_Geometry(&geometry);
    EXPECT_EQ(geometry.Side[0].Connection_Kind, CONNECTION_WELDED);
    EXPECT_EQ(geometry.Side[1].Haunch_Length, 0.0);
    // The Compare functions return 1 for equal and 0 for different, the reverse of strcmp.
    EXPECT_EQ(Compare_Profiles(&geometry.Side[0].Beam_Profile, &geometry.Side[1].Beam_Profile), 1);
    EXPECT_EQ(geometry.Column_Inclination_Switch, 1);
    EXPECT_EQ(geometry.L_Stub_Fraction, 0.5);
    EXPECT_EQ(geometry.Four_Bolt_Row_Method, 2);
}

TEST_F(JOINT_RECORD, A_new_joint_of_this_program_is_a_one_sided_end_plate_joint)
{
    JOINT joint;
    Init_Joint(&joint);
    const JOINT_GEOMETRY& g = joint.Geometry;
    EXPECT_EQ(g.Joint_Kind, JOINT_BEAM_TO_COLUMN);
    EXPECT_EQ(g.Side_Selection, JOINT_SIDES_0);
    EXPECT_EQ(g.Side[0].Connection_Kind, CONNECTION_END_PLATE);
    EXPECT_STREQ(g.Column_Profile.name, "HE280A");
    // Three rows need two pitches: with 90 and 170 the last row lies 260 mm below the first.
    EXPECT_EQ(g.Side[0].Bolt_Row_Count, 3);
    EXPECT_EQ(g.Side[0].Row_Pitch[0], 90.0);
    EXPECT_EQ(g.Side[0].Row_Pitch[1], 170.0);
    EXPECT_EQ(g.Side[0].End_Plate_Overhang_Top, 80.0);
    // Derived from the column, so it follows the profile: a 270 mm deep HE280A gives 470 mm. If
    // the default column changes, this length must change with it.
    EXPECT_EQ(g.Strap_Length, 200.0 + g.Column_Profile.h);
    EXPECT_EQ(joint.EC3_NAD_Version, 1);
    EXPECT_EQ(joint.Joint_Option_16, 1);
    EXPECT_EQ(joint.Joint_Option_22, 1);
    EXPECT_EQ(joint.Joint_Option_18, 0);
    // A global, not a field of the joint: setting up a joint also has an effect outside the
    // record.
    EXPECT_EQ(Joint_Model_Legacy, 0);
    EXPECT_EQ(joint.Load_List.Count, 1);
    EXPECT_EQ(joint.Print_Options.intermediate_results, 0);
    EXPECT_EQ(joint.Print_Options.sketches, 1);
    // Only a lower bound, which shows that the factors were filled in without tying the test to
    // the value of one annex.
    EXPECT_GT(joint.Partial_Factors.Gamma_M0, 0.9);
}

TEST_F(JOINT_RECORD, This_program_turns_the_kinds_it_cannot_hold_into_beam_to_column_joints)
{
    struct CASE
    {
        int kind, selection, connection;
        int want_kind, want_selection, want_connection;
    };
    // A corner on side 1 moves to side 0, while a column head with both sides keeps both. A splice
    // with splice plates is turned into connection 1 on side 0; a welded one stays as it is.
    const CASE cases[] = {
        {JOINT_FRAME_CORNER, JOINT_SIDES_1, CONNECTION_END_PLATE, JOINT_BEAM_TO_COLUMN, JOINT_SIDES_0, 1},
        {JOINT_COLUMN_HEAD, JOINT_SIDES_BOTH, CONNECTION_WELDED, JOINT_BEAM_TO_COLUMN, JOINT_SIDES_BOTH, 0},
        {JOINT_BEAM_SPLICE, JOINT_SIDES_BOTH, CONNECTION_SPLICE_PLATES, JOINT_BEAM_SPLICE, JOINT_SIDES_0, 1},
        {JOINT_BEAM_SPLICE, JOINT_SIDES_BOTH, CONNECTION_WELDED, JOINT_BEAM_SPLICE, JOINT_SIDES_BOTH, 0},
    };
    for (const CASE& c : cases) {
        JOINT_GEOMETRY g;
        g.Joint_Kind = c.kind;
        g.Side_Selection = c.selection;
        g.Side[0].Connection_Kind = c.connection;
        Set_Joint_Geometry_by_Application(&g);
        EXPECT_EQ(g.Joint_Kind, c.want_kind) << c.kind;
        EXPECT_EQ(g.Side_Selection, c.want_selection) << c.kind;
        EXPECT_EQ(g.Side[0].Connection_Kind, c.want_connection) << c.kind;
    }
}

TEST_F(JOINT_RECORD, Sibling_programs_bend_the_joint_to_their_own_kinds)
{
    // The program has to be chosen before the geometry calls, because they adapt the joint to the
    // one in force. It stays in force until the next Play_Application, so the blocks below depend
    // on their order.
    Play_Application(APPLICATION_FRAME_CORNERS);
    JOINT_GEOMETRY corner;
    Set_Joint_Geometry_Defaults(&corner);
    EXPECT_EQ(corner.Joint_Kind, JOINT_FRAME_CORNER);
    EXPECT_EQ(corner.Side[0].End_Plate_Overhang_Top, 20.0);
    EXPECT_EQ(corner.Side[0].Bolt_Row_Count, 2);
    EXPECT_EQ(corner.Column_Stiffener_Count, 1);
    JOINT_GEOMETRY head;
    // Same program as above, but with both sides in use the joint becomes a column head instead of
    // a corner.
    head.Side_Selection = JOINT_SIDES_BOTH;
    Set_Joint_Geometry_by_Application(&head);
    EXPECT_EQ(head.Joint_Kind, JOINT_COLUMN_HEAD);

    Play_Application(APPLICATION_SEPARATION_LAYER);
    for (int flag : {1, 0}) {
        Program_Variant_Flag_2 = flag;
        for (int layer : {SEPARATION_LAYER_NONE, SEPARATION_LAYER_EARLIER_BEARING}) {
            JOINT_GEOMETRY g;
            g.Side[0].Separation_Layer = layer;
            Set_Joint_Geometry_by_Application(&g);
            // With flag 0 both layers end as 1. With flag 1 the earlier bearing also gives 1, and
            // only a joint without a layer gives 2.
            const int want = flag == 0 || layer == SEPARATION_LAYER_EARLIER_BEARING ? 1 : 2;
            EXPECT_EQ(g.Side[0].Separation_Layer, want) << flag << " " << layer;
            EXPECT_EQ(g.Joint_Kind, JOINT_BEAM_SPLICE);
        }
    }

    Play_Application(APPLICATION_SPLICE_PLATES);
    JOINT joint;
    Reset_Joint(&joint);
    EXPECT_EQ(joint.Geometry.Side[0].Connection_Kind, CONNECTION_SPLICE_PLATES);
    EXPECT_EQ(joint.Print_Options.sketches, 0);
    EXPECT_EQ(joint.Fastener.Size_Index, 5);
    // The joint's fastener must also arrive in the bolt groups of the splice; the web's right-hand
    // group is the sample.
    EXPECT_EQ(Compare_Fasteners(&joint.Fastener, &joint.Geometry.Splice_Web.Right_Bolts.Fastener), 1);
    JOINT fresh;
    Init_Joint(&fresh);
    EXPECT_EQ(fresh.Joint_Option_9, 1);
}

TEST_F(JOINT_RECORD, Splice_plate_defaults_fill_the_web_plate_and_compare_within_a_hundredth)
{
    SPLICE_PLATE_SET web, flange;
    Set_Splice_Plate_Set_Defaults(&web, SPLICE_WEB);
    Set_Splice_Plate_Set_Defaults(&flange, SPLICE_TOP_FLANGE);
    const SPLICE_BOLT_GROUP& w = web.Left_Bolts;
    // Two edge distances plus the pitches between the bolts must add up to the plate width, so
    // changing one default means changing another. The flange set has one bolt per row and an edge
    // distance of 0, so this sum is not asked of it.
    EXPECT_DOUBLE_EQ(2 * w.Edge_Distance + (w.Bolts_per_Row - 1) * w.Cross_Pitch, web.Outer_Plate.B);
    EXPECT_EQ(flange.Left_Bolts.Bolts_per_Row, 1);
    EXPECT_EQ(flange.Left_Bolts.Edge_Distance, 0.0);
    SPLICE_BOLT_GROUP near = w;
    // The steps add up: a difference of 0.01 still counts as equal, 0.011 no longer does.
    near.End_Distance += 0.01;
    EXPECT_EQ(Compare_Splice_Bolt_Groups(&w, &near), 1);
    near.End_Distance += 0.001;
    EXPECT_EQ(Compare_Splice_Bolt_Groups(&w, &near), 0);
    SPLICE_PLATE_SET copy;
    Copy_Splice_Plate_Set(&web, &copy);
    EXPECT_EQ(Compare_Splice_Plate_Sets(&web, &copy), 1);
    EXPECT_EQ(Compare_Splice_Plate_Sets(&web, &flange), 0);
}

} // namespace
} // namespace joint_test
