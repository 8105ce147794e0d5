// The bolt distances of the joint data check: the T-stub model's second row, the washers against the welds, the
// flanges across the end plate and the room of flange-angle bolts.

#include "joint_fixture.h"

#include "connections/joint/joint_data_check.h"

#include <string>

namespace joint_test {
namespace {

using JOINT_BOLT_DISTANCES = JOINT_TEST;

/// A one-sided beam-to-column joint of a welded I-beam 400 × 200 × 10 / 16 with an end plate 20 × 200.
JOINT_GEOMETRY End_Plate_Joint(double top_overhang, double first_row, double pitch)
{
    JOINT joint;
    Init_Joint(&joint);
    JOINT_GEOMETRY g = joint.Geometry;
    JOINT_SIDE& s = g.Side[0];
    s.Connection_Kind = CONNECTION_END_PLATE;
    Make_Welded_I_Beam(s.Beam_Profile, 400.0, 16.0);
    s.End_Plate.T = 20.0;
    s.End_Plate.B = 200.0;
    s.End_Plate_Overhang_Top = top_overhang;
    s.End_Plate_Overhang_Bottom = 0.0;
    s.Bolt_Row_Count = 2;
    s.First_Row_Distance = first_row;
    s.Row_Pitch[0] = pitch;
    g.Bolt_Spacing_Check = 1;
    return g;
}

TEST_F(JOINT_BOLT_DISTANCES, The_t_stub_model_wants_the_second_row_within_twice_the_overhang_row_distance)
{
    Program_Variant_Level = 1; // the note runs at level 2 only with the L-stub option
    // The first row 30 mm above the flange (h_p,o − e_o = 80 − 50); the second row y = (p − t_f) − x below it.
    JOINT_GEOMETRY far = End_Plate_Joint(80.0, 50.0, 16.0 + 30.0 + 70.0);
    const std::string text = Checked(far);
    EXPECT_TRUE(Has(text, "T-Stummel-Modell: Abstand der zweiten Schraubenreihe zum Flansch 70.0 mm >> 30.0 mm."))
        << text;
    JOINT_GEOMETRY near = End_Plate_Joint(80.0, 50.0, 16.0 + 30.0 + 50.0);
    EXPECT_FALSE(Has(Checked(near), "T-Stummel-Modell"));
}

TEST_F(JOINT_BOLT_DISTANCES, A_washer_on_the_flange_weld_is_reported_but_no_error)
{
    // Row 1 at 20 mm below a flush top: e_fl,o = 20 − (16 + 0 + 5√2 + d_w/2) < 0.
    JOINT_GEOMETRY g = End_Plate_Joint(0.0, 20.0, 300.0);
    g.Side[0].Weld_Flange_1.Throat = 5.0;
    g.Bolt_Spacing_Check = 0; // only the weld distance speaks, not Table 3.3
    std::string text = Checked(g);
    EXPECT_FALSE(Has(text, "Schraubenabstände zu den Schweißnähten überprüfen"));
    g.Bolt_Spacing_Check = 1;
    text = Checked(g);
    EXPECT_TRUE(Has(text, "Schraubenabstände zu den Schweißnähten überprüfen (úe╬\\fl,o╬r = ")) << text;
}

TEST_F(JOINT_BOLT_DISTANCES, The_washers_keep_clear_of_the_web_weld_between_the_flanges)
{
    // e_w = (b_p − t_w) / 2 − e2 − (d_w / 2 + a_w √2) − w2 (four bolts a row) with b_p = 200, t_w = 10, the washer of
    // an M20 d_w = 37 and a_w = 5: (200 − 10) / 2 − 18.5 − 7.0711 = 69.4289 less e2 and w2.
    struct CASE
    {
        const char* what;
        int kind, bolts;
        double e2, w2, first_row, top_overhang, a_w;
        const char* expected; // nullptr: no weld line
    };
    const CASE cases[] = {
        {"room left", JOINT_BEAM_TO_COLUMN, 2, 60.0, 0.0, 60.0, 0.0, 5.0, nullptr},
        // The bolts also crowd the column web (e_wc < 0): that note must not hide this one.
        {"two bolts", JOINT_BEAM_TO_COLUMN, 2, 75.0, 0.0, 60.0, 0.0, 5.0, "úe╬\\w╬r = -5.6 mm ¾ 0"},
        {"four bolts", JOINT_BEAM_SPLICE, 4, 40.0, 40.0, 60.0, 0.0, 5.0, "úe╬\\w╬r = -10.6 mm ¾ 0"},
        {"a butt weld has no leg", JOINT_BEAM_TO_COLUMN, 2, 75.0, 0.0, 60.0, 0.0, 10.0, nullptr},
        {"no row between the flanges", JOINT_BEAM_TO_COLUMN, 2, 75.0, 0.0, 30.0, 80.0, 5.0, nullptr},
    };
    for (const CASE& c : cases) {
        JOINT_GEOMETRY g = End_Plate_Joint(c.top_overhang, c.first_row, 280.0);
        g.Joint_Kind = c.kind;
        JOINT_SIDE& s = g.Side[0];
        s.Bolts_per_Row = c.bolts;
        s.Bolt_Edge_Distance = c.e2;
        s.Inner_Bolt_Distance = c.w2;
        s.Weld_Flange_1.Throat = s.Weld_Flange_2.Throat = 5.0;
        s.Weld_Web.Throat = c.a_w;
        if (c.top_overhang > 0.0) {
            s.Bolt_Row_Count = 1;
        }
        const std::string text = Checked(g);
        ASSERT_EQ(s.Fastener.D_p, 37.0) << c.what;
        if (c.expected == nullptr) {
            EXPECT_FALSE(Has(text, "úe╬\\w╬r")) << c.what << "\n" << text;
        } else {
            EXPECT_TRUE(Has(text, c.expected)) << c.what << "\n" << text;
        }
    }
}

TEST_F(JOINT_BOLT_DISTANCES, Flange_angles_need_room_for_their_nuts)
{
    JOINT_GEOMETRY g = End_Plate_Joint(0.0, 50.0, 300.0);
    JOINT_SIDE& s = g.Side[0];
    s.Connection_Kind = CONNECTION_FLANGE_ANGLES;
    s.Flange_Angle_Length = 200.0;
    s.Bolt_Edge_Distance = 5.0; // e2 below half the washer
    int failed = 0;
    const std::string text = Checked(g, &failed);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(Has(text, "Flanschwinkel: Abstände überprüfen")) << text;
    g.Bolt_Spacing_Check = 2; // minimum distances reported only
    EXPECT_TRUE(Has(Checked(g), "Flanschwinkel: Abstände nicht ausführbar"));
}

TEST_F(JOINT_BOLT_DISTANCES, Flanges_closer_than_their_thickness_leave_no_room_for_a_row)
{
    // A beam 30 mm high with 16 mm flanges: the flange centres lie 30 − 16 = 14 mm apart, less than t_f.
    JOINT_GEOMETRY g = End_Plate_Joint(0.0, 10.0, 0.0);
    g.Side[0].Beam_Profile.h = 30.0;
    g.Side[0].Bolt_Row_Count = 1;
    int failed = 0;
    const std::string text = Checked(g, &failed);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(Has(text, "Abstand zwischen den Steifen (Flansche) p╬\\st,1-2╬r = 14.0 mm ¾ t╬\\st╬r = 16.0 mm"))
        << text;
    // The regular joint has 400 − 16 = 384 mm between its flanges.
    JOINT_GEOMETRY regular = End_Plate_Joint(0.0, 60.0, 280.0);
    EXPECT_FALSE(Has(Checked(regular), "Abstand zwischen den Steifen"));
    // Extended both ways: rows at 40 and 500 mm in the 80 mm overhangs of a 560 mm plate, two rows between the
    // flanges; the flanges still lie 400 − 16 = 384 mm apart.
    JOINT_GEOMETRY extended = End_Plate_Joint(80.0, 40.0, 100.0);
    JOINT_SIDE& s = extended.Side[0];
    s.End_Plate_Overhang_Bottom = 80.0;
    s.Bolt_Row_Count = 4;
    s.Row_Pitch[1] = 260.0;
    s.Row_Pitch[2] = 100.0;
    EXPECT_FALSE(Has(Checked(extended), "Abstand zwischen den Steifen")) << Checked(extended);
}

} // namespace
} // namespace joint_test
