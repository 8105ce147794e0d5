// The connection-side rules of the joint data check: separation layer, triangular ribs, the welds of a welded
// splice and the flange angles.

#include "joint_fixture.h"

#include "connections/joint/joint_data_check.h"

#include <string>

namespace joint_test {
namespace {

using JOINT_SIDE_RULES = JOINT_TEST;

/// A beam splice of a welded I-beam h × 200 × 10 / 16 with a flush end plate 20 mm thick and b_p wide.
JOINT_GEOMETRY Splice(int connection, double h, double b_p)
{
    JOINT joint;
    Init_Joint(&joint);
    JOINT_GEOMETRY g = joint.Geometry;
    g.Joint_Kind = JOINT_BEAM_SPLICE;
    JOINT_SIDE& s = g.Side[0];
    s.Connection_Kind = connection;
    Make_Welded_I_Beam(s.Beam_Profile, h, 16.0);
    s.End_Plate.T = 20.0;
    s.End_Plate.B = b_p;
    s.End_Plate_Overhang_Top = s.End_Plate_Overhang_Bottom = 0.0;
    s.Bolt_Row_Count = 2;
    s.First_Row_Distance = 60.0;
    // Puts the second row as far from the lower edge as the first is from the upper one: for h =
    // 400 the pitch is 280, so the rows lie at 60 and 340 mm. The plate is flush, so its length is
    // h.
    s.Row_Pitch[0] = h - 120.0;
    return g;
}

TEST_F(JOINT_SIDE_RULES, A_separation_layer_is_one_sheet_wide_and_may_be_laid_in_pieces_along)
{
    // l_e = l_p − 2 ü_e and b_e = b_p − 2 ü_e with ü_e = 10 mm.
    struct CASE
    {
        double l_e, b_e;
        bool error, note;
    };
    // The limit is 1200 mm. Too wide is an error; too long alone only brings the note about
    // several pieces. When both are exceeded, the error appears without the note.
    const CASE cases[] = {
        {1300.0, 900.0, false, true},
        {900.0, 1300.0, true, false},
        {1300.0, 1300.0, true, false},
        {900.0, 900.0, false, false},
    };
    for (const CASE& c : cases) {
        // The 20 mm are the two edge distances of 10 mm, so a layer of 1300 mm needs a plate of
        // 1320 mm. The check works the layer's length out again and stores it in the plate.
        JOINT_GEOMETRY g = Splice(CONNECTION_END_PLATE, c.l_e + 20.0, c.b_e + 20.0);
        g.Side[0].Separation_Layer = SEPARATION_LAYER_EARLIER_BEARING;
        g.Side[0].Separation_Layer_Edge_Distance = 10.0;
        g.Side[0].Separation_Layer_Plate.T = 5.0;
        const std::string text = Checked(g);
        EXPECT_EQ(Has(text, "Trennschichtgröße 1200 x 1200 mm² ist überschritten"), c.error) << c.l_e << " " << c.b_e;
        EXPECT_EQ(Has(text, "Trennschicht muss mehrteilig eingebaut werden"), c.note) << c.l_e << " " << c.b_e;
        EXPECT_DOUBLE_EQ(g.Side[0].Separation_Layer_Plate.L, c.l_e);
    }
    // The layer is at most as thick as max(t_p, 20 mm); thicker than the end plate is an error.
    JOINT_GEOMETRY thick = Splice(CONNECTION_END_PLATE, 400.0, 220.0);
    thick.Side[0].Separation_Layer = SEPARATION_LAYER_EARLIER_BEARING;
    // With t_p = 12 the limit is max(12, 20) = 20 mm, so the layer is cut from 30 to 20. That is
    // still more than 12, so the error appears as well.
    thick.Side[0].End_Plate.T = 12.0;
    thick.Side[0].Separation_Layer_Plate.T = 30.0;
    EXPECT_TRUE(Has(Checked(thick), "Die Trennschichtdicke ist größer als die Stirnblechdicke"));
    EXPECT_DOUBLE_EQ(thick.Side[0].Separation_Layer_Plate.T, 20.0);
}

TEST_F(JOINT_SIDE_RULES, A_rib_weld_is_raised_to_three_millimetres_and_its_shape_is_tested_by_the_annex)
{
    JOINT_GEOMETRY g = Splice(CONNECTION_END_PLATE, 400.0, 220.0);
    JOINT_SIDE& s = g.Side[0];
    s.Rib_Kind = 1;
    s.Rib_Plate.T = 12.0;
    s.Rib_Plate.B = 100.0;
    s.Rib_Plate.L = 100.0;
    s.Rib_Weld = 2.0;
    // Checked receives a geometry without an annex of its own, so the annex is set through the
    // global, and before the call.
    EC3_NAD_Version = 1;
    std::string text = Checked(g);
    EXPECT_DOUBLE_EQ(s.Rib_Weld, 3.0);
    EXPECT_TRUE(Has(text, "Dreieckrippe: wirksame Nahtdicke a╬\\R╬r < 3.0 mm, wird auf a╬\\R╬r = 3.0 mm gesetzt."));
    EXPECT_FALSE(Has(text, "Blechlänge/Blechbreite")); // 45°

    // A weld of 0 stays 0; only a weld that is given but too thin is raised to 3 mm.
    s.Rib_Weld = 0.0;
    // The ratio L/B is 101/100 = 1.01, just above the upper limit, while 100/100 passed. Further
    // down, 50/100 = 0.5 falls below 0.58, about the tangent of 30°.
    s.Rib_Plate.L = 101.0; // 45.3°
    text = Checked(g);
    EXPECT_DOUBLE_EQ(s.Rib_Weld, 0.0);
    EXPECT_TRUE(Has(text, "Dreieckrippe: Blechlänge/Blechbreite > 1.0")) << text;
    s.Rib_Plate.L = 50.0; // 26.6°
    EXPECT_TRUE(Has(Checked(g), "Dreieckrippe: Blechlänge/Blechbreite < 0.58"));
}

TEST_F(JOINT_SIDE_RULES, A_rib_longer_than_the_overhang_or_shorter_than_its_cutout_is_an_error)
{
    JOINT_GEOMETRY g = Splice(CONNECTION_END_PLATE, 400.0, 220.0);
    JOINT_SIDE& s = g.Side[0];
    s.Rib_Kind = 1;
    s.Rib_Plate.T = 12.0;
    s.Rib_Plate.B = s.Rib_Plate.L = 100.0;
    s.End_Plate_Overhang_Top = 80.0;
    // The overhang makes the plate 480 mm long, so the rows at 60 and 420 mm keep 60 mm to both
    // edges and the rib is the only thing wrong.
    s.Row_Pitch[0] = 360.0;
    // A rib of 100 mm is longer than the 80 mm overhang and shorter than the 120 mm cut-out, so
    // both messages come from one run. The result is still 1: it does not count the messages.
    s.Rib_Cutout = 120.0;
    int failed = 0;
    const std::string text = Checked(g, &failed);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(Has(text, "Dreieckrippe oben: Blechlänge > Stirnblechüberstand"));
    EXPECT_TRUE(Has(text, "Dreieckrippe: Blechlänge < Aussparung"));
    EXPECT_FALSE(Has(text, "Dreieckrippe unten")); // flush at the bottom
}

TEST_F(JOINT_SIDE_RULES, A_welded_splice_without_intermediate_plate_has_butt_welds)
{
    // Connection_Option 2: a flange weld thicker than the 16 mm flange becomes 0.4 × 16 = 6.4 mm, partial.
    JOINT_GEOMETRY g = Splice(CONNECTION_WELDED, 400.0, 220.0);
    JOINT_SIDE& s = g.Side[0];
    // Without a plate between the beams there is nothing to lay a fillet against, which is why the
    // check turns the kind into WELD_BUTT.
    g.Intermediate_Plate.T = 0.0;
    s.Connection_Option = 2;
    s.Weld_Flange_1.Throat = 20.0;
    s.Weld_Web.Throat = 4.0;
    // Without a stream nothing is listed, yet the corrections are still written into the geometry.
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    EXPECT_EQ(s.Weld_Flange_1.Kind, WELD_BUTT);
    EXPECT_DOUBLE_EQ(s.Weld_Flange_1.Opening_Angle, 0.0);
    EXPECT_NEAR(s.Weld_Flange_1.Throat, 6.4, 1e-12);
    EXPECT_EQ(s.Weld_Flange_1.Full_Penetration, 0);
    EXPECT_DOUBLE_EQ(s.Weld_Web.Throat, 4.0);

    // This run starts from the 6.4 and 4.0 mm left by the first. Both welds grow to the full
    // plate, 16 mm at the flange and 10 mm at the web, so the earlier throats do not matter.
    s.Connection_Option = 1; // full penetration through every plate
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(s.Weld_Flange_1.Throat, 16.0);
    EXPECT_DOUBLE_EQ(s.Weld_Web.Throat, 10.0);
    EXPECT_EQ(s.Weld_Web.Full_Penetration, 1);
}

TEST_F(JOINT_SIDE_RULES, A_flange_angle_needs_a_width_and_a_gap_below_its_leg_thickness)
{
    JOINT joint;
    Init_Joint(&joint);
    JOINT_GEOMETRY g = joint.Geometry;
    JOINT_SIDE& s = g.Side[0];
    s.Connection_Kind = CONNECTION_FLANGE_ANGLES;
    // Both mistakes are made at once: the check has to report the second as well, not stop at the
    // first.
    s.Flange_Angle_Length = 0.0;
    s.Flange_Angle_Gap = 50.0;
    const std::string text = Checked(g);
    EXPECT_TRUE(Has(text, "Flanschwinkel: Winkelbreite überprüfen"));
    EXPECT_TRUE(Has(text, "Flanschwinkel: Spaltabstand > Schenkeldicke des Winkels"));
}

} // namespace
} // namespace joint_test

namespace joint_test {
namespace {

using JOINT_BEAM_MEMBER = JOINT_TEST;

TEST_F(JOINT_BEAM_MEMBER, Beam_stiffeners_are_cut_to_the_clear_web_and_their_welds_raised_to_three_millimetres)
{
    JOINT_GEOMETRY g = Splice(CONNECTION_END_PLATE, 400.0, 220.0);
    JOINT_SIDE& s = g.Side[0];
    s.Beam_Stiffener_Kind = BEAM_STIFFENER_TRANSVERSE;
    s.Beam_Stiffener.T = 10.0;
    s.Beam_Stiffener.L = 500.0; // longer than h_w = 400 − 2 × 16 = 368 mm
    s.Beam_Stiffener_Weld_Flange = 2.0;
    s.Beam_Stiffener_Weld_Web = 14.0;
    const std::string text = Checked(g);
    EXPECT_DOUBLE_EQ(s.Beam_Stiffener.L, 368.0);
    EXPECT_EQ(s.Beam_Stiffener_Full_Height, 1);
    EXPECT_DOUBLE_EQ(s.Beam_Stiffener_Weld_Flange, 3.0);
    EXPECT_DOUBLE_EQ(s.Beam_Stiffener_Weld_Web, 10.0); // limited to the stiffener
    EXPECT_TRUE(Has(text, "Trägerrippe: wirksame Nahtdicke a╬\\st,f╬r < 3.0 mm")) << text;

    // Too short for its two cut-outs: gone, and (unlike the column) not counted as full height.
    s.Beam_Stiffener.L = 30.0;
    // Two cut-outs of 20 mm take 40 mm from a stiffener of 30 mm, so nothing is left. The flag set
    // by the first run has to go back to 0.
    s.Beam_Stiffener_Cutout = 20.0;
    Checked(g);
    EXPECT_DOUBLE_EQ(s.Beam_Stiffener.L, 0.0);
    EXPECT_EQ(s.Beam_Stiffener_Full_Height, 0);
}

TEST_F(JOINT_BEAM_MEMBER, The_rows_of_a_splice_inside_the_beam_must_lie_on_its_end_plate)
{
    JOINT_GEOMETRY g = Splice(CONNECTION_END_PLATE, 400.0, 220.0);
    g.Joint_Kind = JOINT_BEAM_TO_COLUMN;
    JOINT_SIDE& s = g.Side[0];
    s.Beam_Splice_End_Plate.T = 20.0;
    s.Beam_Splice_Top_Distance = 50.0;
    s.Beam_Splice_Pitch = 300.0;
    STREAM stream(std::tmpfile());
    JOINT_SIDE probe = s;
    probe.Beam_Splice = 1;
    EXPECT_EQ(Check_Joint_Beam(&probe, 1, 0, 0, &g.Column_Profile, stream.get(), 0, 0), 0);
    // Only the thickness was given; width and length are filled in from the 200 × 400 mm beam.
    EXPECT_DOUBLE_EQ(probe.Beam_Splice_End_Plate.B, 200.0);
    EXPECT_DOUBLE_EQ(probe.Beam_Splice_End_Plate.L, 400.0);
    // The lower row lies at 50 + 349.9995 = 399.9995 mm, still on the 400 mm plate by the numbers,
    // but so close to its edge that it counts as outside.
    probe.Beam_Splice_Pitch = 350.0 - 0.0005; // e_o + p = h − 0.0005
    EXPECT_EQ(Check_Joint_Beam(&probe, 1, 0, 0, &g.Column_Profile, stream.get(), 0, 0), 1);
    EXPECT_TRUE(Has(Contents_of(stream.get()), "Eine Schraubenreihe befindet sich außerhalb des Stirnblechs!"));
}

} // namespace
} // namespace joint_test
