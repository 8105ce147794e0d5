// The column-side rules of the joint data check: the tension plate welds of frame corners, the strap bolts, the
// column-end distances and the diagonal switches.

#include "joint_fixture.h"

#include "connections/joint/joint_data_check.h"

#include <cmath>
#include <string>

namespace joint_test {
namespace {

using JOINT_TENSION_PLATE = JOINT_TEST;

/// A frame corner of variant 1 whose beam (400 × 200 × 10 / 12) is welded to the column (HE 280 A, flanges 13 mm) with
/// a tension plate of 20 mm.
JOINT_GEOMETRY Welded_Frame_Corner(double a_flange)
{
    JOINT joint;
    Init_Joint(&joint);
    JOINT_GEOMETRY g = joint.Geometry;
    g.Joint_Kind = JOINT_FRAME_CORNER;
    g.Joint_Variant = 1;
    g.Side_Selection = JOINT_SIDES_0;
    g.Tension_Plate.T = 20.0;
    g.Tension_Plate_Weld_Flange = a_flange;
    g.Tension_Plate_Weld_Web = 5.0;
    JOINT_SIDE& s = g.Side[0];
    s.Connection_Kind = CONNECTION_WELDED;
    Make_Welded_I_Beam(s.Beam_Profile, 400.0, 12.0);
    return g;
}

TEST_F(JOINT_TENSION_PLATE, A_tension_plate_weld_may_not_exceed_the_thinner_plate)
{
    // min(t_z, t_c,fo, t_b,fo) = min(20, 13, 12) = 12 mm: a 14 mm weld is too thick.
    JOINT_GEOMETRY g = Welded_Frame_Corner(14.0);
    STREAM stream(std::tmpfile());
    EXPECT_EQ(Check_Joint_Data(&g, 0, stream.get(), 0, 0), 1);
    const std::string text = Contents_of(stream.get());
    EXPECT_NE(text.find("Schweißnaht am Zugblech a╬\\z,f╬r = 14.0 mm > Blechdicke min(t╬\\z╬r, t╬\\c,fo╬r, "
                        "t╬\\b,fo╬r) = 12.00 mm"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("a╬\\z,w╬r"), std::string::npos);
    EXPECT_DOUBLE_EQ(g.Tension_Plate_Weld_Flange, 14.0); // reported, never changed

    // A throat above the tension plate's own thickness counts as the thinner plate (a full-penetration weld).
    JOINT_GEOMETRY full = Welded_Frame_Corner(25.0);
    STREAM quiet(std::tmpfile());
    Check_Joint_Data(&full, 0, quiet.get(), 0, 0);
    EXPECT_EQ(Contents_of(quiet.get()).find("Schweißnaht am Zugblech"), std::string::npos);
}

TEST_F(JOINT_TENSION_PLATE, A_fitted_strap_bolt_has_its_shank_in_the_shear_plane)
{
    JOINT_GEOMETRY g = Welded_Frame_Corner(5.0);
    g.Side[0].Connection_Kind = CONNECTION_END_PLATE;
    g.Tension_Strap = 1;
    g.Strap_Fastener = g.Side[0].Fastener;
    g.Strap_Fastener.Fitted_Bolt = 1;
    g.Strap_Fastener_Option = 1;
    STREAM stream(std::tmpfile());
    EXPECT_EQ(Check_Joint_Data(&g, 0, stream.get(), 0, 0), 1);
    EXPECT_NE(Contents_of(stream.get()).find("Bei Passschrauben liegt der Schaft in der Scherfuge"), std::string::npos);
}

TEST_F(JOINT_TENSION_PLATE, The_strap_bolts_keep_the_minimum_distances_and_are_told_of_the_maximum)
{
    // M20 (d0 = 22) between the strap (t_z = 20) and the beam flange (12): t_min = 12, so e ≥ 1.2 d0 = 26.4 and
    // e ≤ 4 t + 40 = 88, p1 ≥ 2.2 d0 = 48.4, p2 ≥ 2.4 d0 = 52.8 and p ≤ min(14 t, 200) = 168 (EN 1993-1-8 Table 3.3).
    // The strap is as wide as the beam flange, 200 mm.
    struct CASE
    {
        const char* what;
        double edge, end, pitch;
        bool minimum, maximum;
    };
    const CASE cases[] = {
        {"every distance within its limits", 50.0, 40.0, 70.0, false, false},
        {"edge distance below 1.2 d0", 20.0, 40.0, 70.0, true, false},
        {"end distance below 1.2 d0", 50.0, 25.0, 70.0, true, false},
        {"pitch above 14 t", 50.0, 40.0, 180.0, false, true},
    };
    for (const CASE& c : cases) {
        JOINT_GEOMETRY g = Welded_Frame_Corner(5.0);
        g.Side[0].Connection_Kind = CONNECTION_END_PLATE;
        g.Tension_Strap = 1;
        g.Tension_Plate_Thickness = 20.0;
        g.Strap_Fastener = g.Side[0].Fastener;
        g.Strap_Edge_Distance = c.edge;
        g.Strap_End_Distance = c.end;
        g.Strap_Bolt_Rows = 2;
        g.Strap_Row_Pitch[0] = c.pitch;
        g.Bolt_Spacing_Check = 1;
        STREAM stream(std::tmpfile());
        Check_Joint_Data(&g, 0, stream.get(), 0, 0);
        ASSERT_EQ(g.Strap_Fastener.D, 20.0);
        EXPECT_DOUBLE_EQ(g.Strap_Width, 200.0) << c.what;
        const std::string text = Contents_of(stream.get());
        const std::size_t strap = text.find("Schraubenabstände an der Zuglasche");
        ASSERT_NE(strap, std::string::npos) << c.what << "\n" << text;
        const std::string summary = text.substr(strap);
        EXPECT_EQ(summary.find("Minimale Rand- und Lochabstände müssen immer eingehalten werden") != std::string::npos,
                  c.minimum)
            << c.what << "\n"
            << summary;
        EXPECT_EQ(summary.find("Schraubenabstände am Stirnblech überprüfen") != std::string::npos, c.minimum) << c.what;
        EXPECT_EQ(summary.find("Maximale Rand- und Lochabstände sollten") != std::string::npos, c.maximum) << c.what;
    }
}

TEST_F(JOINT_TENSION_PLATE, The_column_end_distance_follows_the_connection_kind)
{
    struct CASE
    {
        int kind, variant, connection;
        double e1, e_o, h_po, expected;
    };
    const CASE cases[] = {
        {JOINT_BEAM_TO_COLUMN, 1, CONNECTION_END_PLATE, 30.0, 50.0, 80.0, 50.0}, // at least the first row
        {JOINT_BEAM_TO_COLUMN, 1, CONNECTION_END_PLATE, 0.4, 50.0, 80.0, 0.0},   // not given
        {JOINT_COLUMN_HEAD, 1, CONNECTION_END_PLATE, 0.0, 100.0, 20.0, 80.0},    // e_o − h_p,o
        {JOINT_COLUMN_HEAD, 1, CONNECTION_WELDED, 40.0, 0.0, 0.0, 0.1},
        {JOINT_FRAME_CORNER, 1, CONNECTION_WELDED, 40.0, 0.0, 0.0, 0.0},
    };
    for (const CASE& c : cases) {
        JOINT joint;
        Init_Joint(&joint);
        JOINT_GEOMETRY g = joint.Geometry;
        g.Joint_Kind = c.kind;
        g.Joint_Variant = c.variant;
        JOINT_SIDE& s = g.Side[0];
        s.Connection_Kind = c.connection;
        s.Column_End_Distance = c.e1;
        s.First_Row_Distance = c.e_o;
        s.End_Plate_Overhang_Top = c.h_po;
        Check_Joint_Data(&g, 0, nullptr, 0, 0);
        EXPECT_NEAR(g.Side[0].Column_End_Distance, c.expected, 1e-9) << c.kind << " " << c.connection;
    }
}

TEST_F(JOINT_TENSION_PLATE, A_frame_corner_places_its_column_stiffeners_and_diagonal_at_the_beam_flanges)
{
    // A flush end plate on a beam 400 × 16 mm: the flange centres lie 8 and 392 mm below the beam's top edge.
    JOINT_GEOMETRY g = Welded_Frame_Corner(5.0);
    JOINT_SIDE& s = g.Side[0];
    s.Connection_Kind = CONNECTION_END_PLATE;
    s.Beam_Profile.t_fo = s.Beam_Profile.t_fu = 16.0;
    s.End_Plate_Overhang_Top = s.End_Plate_Overhang_Bottom = 0.0;
    g.Column_Stiffener_Count = 2;
    g.Column_Stiffener.T = 12.0;
    g.Column_Diagonal_Stiffener.T = 12.0;
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    // The rows lie below the flush top, so the upper line runs at the centre of the 12 mm stiffener that carries the
    // T-stub: d_st = (392 − 8) + 8 − 12 / 2 = 386 mm.
    EXPECT_DOUBLE_EQ(g.Column_Stiffener_Distance, 386.0);
    ASSERT_EQ(g.Column_Diagonal_Active, 1);
    // y = d_st − t_st / 2 − t_st / 2 = 374 mm over the clear column web h_w = h − 2 t_f.
    const double h_w = g.Column_Profile.h - g.Column_Profile.t_fo - g.Column_Profile.t_fu;
    EXPECT_NEAR(g.Column_Diagonal_Angle, std::atan(374.0 / h_w) * 180.0 / M_PI, 1e-9);
    EXPECT_NEAR(g.Column_Diagonal_Length, std::hypot(374.0, h_w), 1e-9);
}

} // namespace
} // namespace joint_test
