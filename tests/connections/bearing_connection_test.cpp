// The bolt field in bearing with block tearing, its record, and the input listings of the connections.

#include "connection_fixtures.h"

#include "connections/bolts/bearing_connection.h"
#include "connections/bolts/bearing_resistance.h"
#include "connections/bolts/shear_connection.h"
#include "connections/bolts/tension_connection.h"
#include "host/system/environment.h"
#include "standards/annex/nad_record.h"
#include "support/test_paths.h"

#include <algorithm>
#include <cmath>

namespace connections_test {
namespace {

class BEARING_CONNECTION_TEST : public CONNECTION_TEST
{
  protected:
    void SetUp() override
    {
        CONNECTION_TEST::SetUp();
        // The default angle is a profile of the shipped library.
        NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").string().c_str(), 1);
        Reset_Bearing_Connection_to_Defaults(&c);
        c.Use_Eurocode_Values = 0;
        c.Gamma_M2 = 1.25;
    }
    /// F_b,Rd of one bolt of the field with the given distances.
    double Single(double e1, double e2) const
    {
        BOLTED_LAP_JOINT single = joint;
        single.Fastener = c.Fastener;
        single.Plate_1 = c.Plate;
        single.E1_1 = e1;
        single.E2_1 = e2;
        single.P1 = c.P1;
        single.P2 = c.P2;
        Calc_Bearing_Resistance(&single, nullptr, 0, LAP_PLATE_1);
        return single.Results.F_b_Rd;
    }
    BOLTED_BEARING_CONNECTION c;
};

TEST_F(BEARING_CONNECTION_TEST, A_2_by_3_field_sums_six_bolts)
{
    c.Bolts_per_Row = 3;
    c.Check_Block_Tearing = 0; // the sum alone; block tearing of the field is held below
    ASSERT_EQ(Validate_Bolted_Bearing_Connection(&c, nullptr, 0, 0), 0);
    EXPECT_EQ(Check_Bolted_Bearing_Connection(&c, nullptr, 0), 0);
    // The first row uses e1 and its outer bolts e2; the second row is inner along the force.
    const double expected = 2 * Single(40.0, 30.0) + Single(40.0, 0.0) + 2 * Single(0.0, 30.0) + Single(0.0, 0.0);
    EXPECT_NEAR(c.Resistance, expected, 1e-6);
}

// The terms of the bolt alone above take the edition and γ_M0 they are given, whatever the annex holds: M20 in
// 10 mm S235, e1 = 26.4, e2 = 50 mm; one bolt, three blocks (the plug between two shear faces, the side block, the net
// section across). The plug governs: 308 · 235/(√3 · γ_M0) under EN 1993-1-8:2005 (41.79 kN with γ_M0 = 1.0, 37.99
// kN with 1.10), min(528 · 235, 308 · 360)/(√3 · 1.25) = 51.21 kN under the later edition.
TEST_F(BEARING_CONNECTION_TEST, The_terms_of_the_field_take_the_rules_they_are_given)
{
    c.Plate.T = 10.0;
    c.Rows = c.Bolts_per_Row = 1;
    c.E1 = 26.4;
    c.E2 = 50.0;
    c.P1 = c.P2 = 0.0;
    c.Single_Row_Rule = 0;
    EC3_NAD_Version = 0;
    ASSERT_EQ(Validate_Bolted_Bearing_Connection(&c, nullptr, 0, 0), 0);
    struct CASE
    {
        bool later;
        double gamma_M0, resistance;
    };
    for (const CASE k :
         {CASE{false, 1.0, 308.0 * 235.0 / std::sqrt(3.0)}, CASE{false, 1.1, 308.0 * 235.0 / (std::sqrt(3.0) * 1.1)},
          CASE{true, 1.0, std::min(528.0 * 235.0, 308.0 * 360.0) / (std::sqrt(3.0) * 1.25)}}) {
        const BEARING_CONNECTION_TERMS t = Bearing_Connection_Terms(c, {k.later, k.gamma_M0});
        ASSERT_EQ(t.Bolts.size(), 1u);
        EXPECT_EQ(t.Bolts[0].Bearing.Inputs.Later_Edition, k.later);
        EXPECT_TRUE(t.Block_Checked);
        EXPECT_EQ(t.Forms.size(), 3u);
        EXPECT_NEAR(t.Block_Minimum, k.resistance, 1e-6) << k.later << k.gamma_M0;
        EXPECT_NEAR(t.Resistance, k.resistance, 1e-6);
    }
}

TEST_F(BEARING_CONNECTION_TEST, Edition_switches)
{
    // The earlier edition knows no deformation limit; block tearing (3.10.2) and the angle (3.10.3) it has.
    c.Bearing_Deformation_Limit = 1;
    c.Check_Angle = 1;
    ASSERT_EQ(Validate_Bolted_Bearing_Connection(&c, nullptr, 0, 0), 0);
    EXPECT_EQ(c.Check_Block_Tearing, 1);
    EXPECT_EQ(c.Check_Angle, 1);
    EXPECT_EQ(c.Bearing_Deformation_Limit, 0);

    // The later edition checks an angle, and refuses a profile that is not one.
    EC3_NAD_Version = 1;
    c.Check_Angle = 1;
    EXPECT_EQ(Validate_Bolted_Bearing_Connection(&c, nullptr, 0, 0), 0);
    Set_Default_Profile_IPE200(&c.Angle);
    STREAM list(std::tmpfile());
    EXPECT_EQ(Validate_Bolted_Bearing_Connection(&c, list.get(), 0, 0), 1);
    EXPECT_NE(Contents_of(list.get()).find("kein L-Profil"), std::string::npos);
    Set_Default_Profile_L120x10(&c.Angle);

    // A line of two bolts along the force without a side distance still tears out towards the end edge between two
    // shear faces (EN 1993-1-8 3.10.2): L_gv = e1 + p1 = 160 mm, L_nv = 160 - 1.5 d0 = 127 mm, under the later
    // edition V_eff,Rd = min(2 · 160 · 20 · 235, 2 · 127 · 20 · 360) / (√3 · 1.25) = 694.7 kN.
    c.Check_Angle = 0;
    c.Check_Block_Tearing = 1;
    c.Bolts_per_Row = 1;
    c.E2 = c.P2 = 0.0;
    ASSERT_EQ(Validate_Bolted_Bearing_Connection(&c, nullptr, 0, 0), 0);
    EXPECT_EQ(Check_Bolted_Bearing_Connection(&c, nullptr, 0), 0);
    const double plug = std::min(2.0 * 160.0 * 20.0 * 235.0, 2.0 * 127.0 * 20.0 * 360.0) / (std::sqrt(3.0) * 1.25);
    EXPECT_NEAR(c.Resistance, std::min(Single(40.0, 0.0) + Single(0.0, 0.0), plug), 1e-6);

    // A bolt whose hole reaches the end edge (e1 = 10 mm < d0/2) leaves no net shear face: no resistance.
    EC3_NAD_Version = 0;
    c.Rows = 1;
    c.E1 = 10.0;
    ASSERT_EQ(Validate_Bolted_Bearing_Connection(&c, nullptr, 0, 0), 0);
    EXPECT_EQ(Check_Bolted_Bearing_Connection(&c, nullptr, 0), 1);
    EXPECT_EQ(c.Resistance, 0.0);
}

// A bolt alone (the end plate checks each bolt so) tears out in every shape its edges leave. M20 (d0 = 22 mm) in a
// 10 mm S235 plate, e1 = 1.2 d0 = 26.4 mm along the force, e2 = 50 mm across it, EN 1993-1-8:2005 (3.9), (3.10),
// γ_M0 = 1.0, γ_M2 = 1.25:
//   towards the end edge, two shear faces: A_nt = 0, A_nv = 2 (26.4 - 11) · 10 = 308 mm²,
//     V_eff,1,Rd = 308 · 235 / √3 = 41.79 kN;
//   to the side edge, one shear face, eccentric: A_nt = (50 - 11) · 10 = 390 mm², A_nv = 154 mm²,
//     V_eff,2,Rd = 0.5 · 390 · 360 / 1.25 + 154 · 235 / √3 = 56.16 + 20.89 = 77.05 kN;
//   the net section across, without a neighbour beside: A_nt = 2 · 39 · 10 = 780 mm², 780 · 360 / 1.25 = 224.6 kN.
// Bearing: α_b = 26.4/66 = 0.4, k1 = 2.5: 2.5 · 0.4 · 360 · 20 · 10 / 1.25 = 57.60 kN, so 41.79 kN governs. Under
// the later edition the end tear-out is min(2 · 26.4 · 10 · 235, 308 · 360) / (√3 · 1.25) = 51.21 kN.
TEST_F(BEARING_CONNECTION_TEST, A_bolt_alone_tears_out_towards_the_end_edge_between_two_shear_faces)
{
    c.Plate.T = 10.0;
    c.Rows = c.Bolts_per_Row = 1;
    c.E1 = 26.4;
    c.E2 = 50.0;
    c.P1 = c.P2 = 0.0;
    c.Single_Row_Rule = 0;
    const double bearing = 2.5 * 0.4 * 360.0 * 20.0 * 10.0 / 1.25;
    for (const int edition : {0, 1}) {
        EC3_NAD_Version = edition;
        ASSERT_EQ(Validate_Bolted_Bearing_Connection(&c, nullptr, 0, 0), 0);
        EXPECT_EQ(Check_Bolted_Bearing_Connection(&c, nullptr, 0), 0);
        const double plug = edition == 0 ? 308.0 * 235.0 / std::sqrt(3.0)
                                         : std::min(528.0 * 235.0, 308.0 * 360.0) / (std::sqrt(3.0) * 1.25);
        EXPECT_NEAR(c.Resistance, plug, 1.0) << edition;
        EXPECT_LT(c.Resistance, bearing);
    }
    EXPECT_NEAR(c.Resistance, 51210.0, 10.0);

    // The shear faces yield with the annex's γM0: at 1.10 the plug carries 308 · 235/(√3 · 1.10) = 37.99 kN.
    NAD_EC3* annex = Get_NAD_EC3();
    ASSERT_NE(annex, nullptr);
    const double gamma_M0 = annex->Part_1.Gamma_M0;
    annex->Part_1.Gamma_M0 = 1.10;
    EC3_NAD_Version = 0;
    ASSERT_EQ(Validate_Bolted_Bearing_Connection(&c, nullptr, 0, 0), 0);
    EXPECT_EQ(Check_Bolted_Bearing_Connection(&c, nullptr, 0), 0);
    annex->Part_1.Gamma_M0 = gamma_M0;
    EXPECT_NEAR(c.Resistance, 308.0 * 235.0 / (std::sqrt(3.0) * 1.10), 1.0);

    // With e1 = 60 mm: bearing α_b = 60/66, k1 = 2.5: 2.5 · 0.9091 · 360 · 20 · 10 / 1.25 = 130.91 kN; the end
    // tear-out 2 · 49 · 10 · 235/√3 = 132.96 kN; the side block 56.16 + 490 · 235/√3 = 56.16 + 66.48 = 122.64 kN
    // governs. At e2 = 80 mm the side block is 0.5 · 690 · 360/1.25 + 66.48 = 165.84 kN and bearing governs.
    EC3_NAD_Version = 0;
    c.E1 = 60.0;
    ASSERT_EQ(Validate_Bolted_Bearing_Connection(&c, nullptr, 0, 0), 0);
    EXPECT_EQ(Check_Bolted_Bearing_Connection(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.Resistance, 0.5 * 390.0 * 360.0 / 1.25 + 490.0 * 235.0 / std::sqrt(3.0), 1.0);
    c.E2 = 80.0;
    ASSERT_EQ(Validate_Bolted_Bearing_Connection(&c, nullptr, 0, 0), 0);
    EXPECT_EQ(Check_Bolted_Bearing_Connection(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.Resistance, 2.5 * (60.0 / 66.0) * 360.0 * 20.0 * 10.0 / 1.25, 1.0);
}

TEST_F(BEARING_CONNECTION_TEST, Block_tearing_limits_the_field)
{
    EC3_NAD_Version = 1;
    c.Check_Block_Tearing = 1;
    ASSERT_EQ(Validate_Bolted_Bearing_Connection(&c, nullptr, 0, 0), 0);
    EXPECT_EQ(Check_Bolted_Bearing_Connection(&c, nullptr, 0), 0);
    const double bearing = 2 * Single(40.0, 30.0) + 2 * Single(0.0, 30.0);
    // L_gv = e1 + p1 = 160 mm, L_nv = e1 + (p1 − d0) − d0/2 = 127 mm; the tension lengths of the four modes.
    const double t = 20.0, f_y = c.Plate.Material.Fy, f_u = c.Plate.Material.Fu;
    auto V = [&](double k, double L_nt, double L_nv, double L_gv) {
        return (k * L_nt * t * f_u + std::min(L_gv * t * f_y, L_nv * t * f_u) / std::sqrt(3.0)) / 1.25;
    };
    const double modes = std::min({V(1.0, 80.0 - 22.0, 127.0, 160.0), V(1.0, 2.0 * (30.0 - 11.0), 127.0, 160.0),
                                   V(0.5, 80.0 - 44.0 + 30.0, 127.0, 160.0), V(1.0, 60.0 + 80.0 - 44.0, 0.0, 0.0)});
    EXPECT_NEAR(c.Resistance, std::min(bearing, modes), 1e-6);
    EXPECT_LT(modes, bearing);
}

// The net faces lose the hole as it is (EN 1993-1-8 3.10.2). The default field (2 × 2 M20, e1 40, e2 30, p1 120,
// p2 80 mm, t = 20, S235, the later edition) with oversize holes of 24 mm: L_nv = 40 + (120 - 24) - 12 = 124 mm,
// min(160 · 20 · 235, 124 · 20 · 360)/√3 = 434.17 kN; the eccentric block to one side edge, L_nt = 80 - 2 · 24 + 30 =
// 62 mm, governs: (0.5 · 62 · 20 · 360 + 434173)/1.25 = 525.88 kN. Short slots 26 mm long across the force at e2 = 40
// lose 26 mm on the tension faces and 22 mm on the shear faces: L_nv = 127 mm, the same shear term, L_nt = 80 - 52 +
// 40 = 68 mm: (0.5 · 68 · 7200 + 434173)/1.25 = 542.38 kN; their width of 22 mm on the tension faces gave 566.22 kN.
TEST_F(BEARING_CONNECTION_TEST, Block_tearing_deducts_oversize_holes_and_slots_as_they_are)
{
    EC3_NAD_Version = 1;
    c.Check_Block_Tearing = 1;
    const double shear = 752000.0 / std::sqrt(3.0);
    struct CASE
    {
        int hole_type;
        double extra, e2, V_eff_Rd;
    };
    for (const CASE& k : {CASE{HOLE_OVERSIZE, 4.0, 30.0, (0.5 * 62.0 * 7200.0 + shear) / 1.25},
                          CASE{HOLE_SHORT_SLOT_ACROSS, 6.0, 40.0, (0.5 * 68.0 * 7200.0 + shear) / 1.25}}) {
        c.Fastener.Hole_Type = k.hole_type;
        c.Fastener.Hole_Extra = k.extra;
        c.E2 = k.e2;
        ASSERT_EQ(Validate_Bolted_Bearing_Connection(&c, nullptr, 0, 0), 0) << k.hole_type;
        ASSERT_DOUBLE_EQ(c.Fastener.Hole_Extra, k.extra);
        ASSERT_DOUBLE_EQ(c.Fastener.D + c.Fastener.Clearance, k.hole_type == HOLE_OVERSIZE ? 24.0 : 22.0);
        const BEARING_CONNECTION_TERMS t = Bearing_Connection_Terms(c, {true, 1.0});
        EXPECT_NEAR(t.Block_Minimum, k.V_eff_Rd, 1.0) << k.hole_type;
    }
}

// Block tearing is a rule of EN 1993-1-8:2005 too, (3.9) and (3.10): V_eff,1,Rd = f_u A_nt / γ_M2 + f_y A_nv /
// (√3 γ_M0), with 0.5 f_u A_nt under eccentric load; γ_M0 = 1.0. The same field and the same four modes as above.
TEST_F(BEARING_CONNECTION_TEST, Block_tearing_limits_the_field_under_the_earlier_edition_too)
{
    EC3_NAD_Version = 0;
    c.Check_Block_Tearing = 1;
    ASSERT_EQ(Validate_Bolted_Bearing_Connection(&c, nullptr, 0, 0), 0);
    EXPECT_EQ(c.Check_Block_Tearing, 1);
    EXPECT_EQ(Check_Bolted_Bearing_Connection(&c, nullptr, 0), 0);
    const double bearing = 2 * Single(40.0, 30.0) + 2 * Single(0.0, 30.0);
    const double t = 20.0, f_y = c.Plate.Material.Fy, f_u = c.Plate.Material.Fu;
    auto V = [&](double k, double L_nt, double L_nv) {
        return k * L_nt * t * f_u / 1.25 + L_nv * t * f_y / std::sqrt(3.0);
    };
    const double modes = std::min({V(1.0, 80.0 - 22.0, 127.0), V(1.0, 2.0 * (30.0 - 11.0), 127.0),
                                   V(0.5, 80.0 - 44.0 + 30.0, 127.0), V(1.0, 60.0 + 80.0 - 44.0, 0.0)});
    EXPECT_NEAR(c.Resistance, std::min(bearing, modes), 1e-6);
    EXPECT_LT(modes, bearing);
}

// Two M24 10.9 (d0 = 26 mm) in one leg of an L 100 x 10 under EN 1993-1-8:2005, e1 = 200, e2 = 45, p1 = 2.5 d0 =
// 65 mm: β2 = 0.4 (Table 3.8), A_net = A - d0 t = 1915 - 260 = 1655 mm² (A of the section model, 19.2 cm² in the
// tables), N_u,Rd = 0.4 · 1655 · 360 / 1.25 = 190.7 kN (3.12). It governs the bearing of the two bolts, each with
// α_b = 65/78 - 1/4 = 0.583 and k1 = 2.5: 2 · 2.5 · 0.583 · 360 · 24 · 10 / 1.25 = 201.6 kN.
TEST_F(BEARING_CONNECTION_TEST, An_angle_by_one_leg_is_checked_under_the_earlier_edition_too)
{
    EC3_NAD_Version = 0;
    c.Check_Angle = 1;
    c.Fastener = Bolt(BOLT_M24, BOLT_CLASS_10_9);
    Set_Default_Profile_L100x10(&c.Angle);
    c.Rows = 2;
    c.E1 = 200.0, c.E2 = 45.0, c.P1 = 65.0;
    ASSERT_EQ(Validate_Bolted_Bearing_Connection(&c, nullptr, 0, 0), 0);
    ASSERT_EQ(c.Check_Angle, 1);
    c.Plate.Material.Fu = 360.0;
    ASSERT_NEAR(c.Angle.values.A, 1920.0, 10.0);
    EXPECT_EQ(Check_Bolted_Bearing_Connection(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.Resistance, 0.4 * (c.Angle.values.A - 260.0) * 360.0 / 1.25, 0.5);
    EXPECT_LT(c.Resistance, 2 * 2.5 * (65.0 / 78.0 - 0.25) * 360.0 * 24.0 * 10.0 / 1.25);
}

TEST_F(BEARING_CONNECTION_TEST, An_angle_connected_by_one_leg)
{
    EC3_NAD_Version = 1;
    c.Check_Angle = 1;
    c.Check_Block_Tearing = 0;
    Set_Default_Profile_L100x10(&c.Angle);
    c.Rows = 1;
    c.E1 = 200.0, c.E2 = 45.0, c.P1 = 0.0;
    ASSERT_EQ(Validate_Bolted_Bearing_Connection(&c, nullptr, 0, 0), 0);
    EXPECT_EQ(c.Bolts_per_Row, 1);
    EXPECT_DOUBLE_EQ(c.Plate.T, 10.0);
    c.Plate.Material.Fu = 360.0;
    // One M20 in one leg of an L 100 x 10: d0 = 22, t = 10, f_u = 360, γ_M2 = 1.25, e2 = 45 mm. EN 1993-1-8
    // (3.11): N_u,Rd = 2.0 (e2 − 0.5 d0) t f_u / γ_M2 = 2·34·10·360/1.25 = 195.84 kN; the bearing of the one
    // bolt in a single lap (1.5 f_u d t / γ_M2 = 86.4 kN) governs.
    STREAM list(std::tmpfile());
    EXPECT_EQ(Check_Bolted_Bearing_Connection(&c, list.get(), 2), 0);
    const std::string text = Contents_of(list.get());
    EXPECT_NE(text.find("195.8"), std::string::npos) << text;
    EXPECT_NEAR(c.Resistance, 86400.0, 0.5);
    // The record keeps the angle.
    const std::string record = Written(Write_Bolted_Bearing_Connection, c);
    BOLTED_BEARING_CONNECTION read;
    Init_Bolted_Bearing_Connection(&read);
    STREAM stream = Stream_of(record);
    ASSERT_EQ(Read_Bolted_Bearing_Connection(stream.get(), &read), 0);
    EXPECT_EQ(read.Check_Angle, 1);
    EXPECT_EQ(read.Angle.type, PROFILE_ANGLE);
    EXPECT_DOUBLE_EQ(read.Angle.h, 100.0);
}

// Without an end distance (e1 = 0) no angle resistance is formed: two M20 in a row, both inner bolts along the
// force (p1 = 70 mm), give the sum of their bearing alone.
TEST_F(BEARING_CONNECTION_TEST, An_angle_without_an_end_distance_is_not_checked)
{
    EC3_NAD_Version = 1;
    c.Check_Angle = 1;
    c.Check_Block_Tearing = 0;
    Set_Default_Profile_L100x10(&c.Angle);
    c.Rows = 2;
    c.E1 = 0.0, c.E2 = 45.0, c.P1 = 70.0;
    ASSERT_EQ(Validate_Bolted_Bearing_Connection(&c, nullptr, 0, 0), 0);
    STREAM list(std::tmpfile());
    EXPECT_EQ(Check_Bolted_Bearing_Connection(&c, list.get(), 2), 0);
    EXPECT_EQ(Contents_of(list.get()).find("Einseitig angeschlossener Winkel"), std::string::npos);
    EXPECT_NEAR(c.Resistance, 2 * Single(0.0, 45.0), 1e-6);
}

TEST_F(BEARING_CONNECTION_TEST, Record_survives_writing_and_reading)
{
    c.Rows = 3;
    c.Packing_Thickness = 4.0;
    c.Single_Row_Rule = 0;
    c.Check_Block_Tearing = 0;
    c.Long_Joint = 0;
    const std::string text = Written(Write_Bolted_Bearing_Connection, c);
    BOLTED_BEARING_CONNECTION read;
    Init_Bolted_Bearing_Connection(&read);
    STREAM stream = Stream_of(text);
    ASSERT_EQ(Read_Bolted_Bearing_Connection(stream.get(), &read), 0);
    EXPECT_EQ(read.Rows, 3);
    EXPECT_EQ(read.P1, 120.0);
    EXPECT_EQ(read.Packing_Thickness, 4.0);
    EXPECT_EQ(read.Single_Row_Rule, 0);
    EXPECT_EQ(read.Long_Joint, 0);
    for (const std::string& prefix : Truncations_of(text)) {
        BOLTED_BEARING_CONNECTION partial;
        Init_Bolted_Bearing_Connection(&partial);
        STREAM cut = Stream_of(prefix);
        EXPECT_EQ(Read_Bolted_Bearing_Connection(cut.get(), &partial), 1) << prefix.size();
    }
    // Version 5 knew rows only by the pitch: p1 = 120 mm gives two rows, and the single-row rule is on.
    const std::size_t rows_word = text.rfind(" 1 3 ");
    ASSERT_NE(rows_word, std::string::npos);
    const std::string v5 = " 5" + text.substr(text.find('\n'), rows_word - text.find('\n')) + "\n";
    BOLTED_BEARING_CONNECTION old;
    Init_Bolted_Bearing_Connection(&old);
    STREAM old_stream = Stream_of(v5);
    ASSERT_EQ(Read_Bolted_Bearing_Connection(old_stream.get(), &old), 0);
    EXPECT_EQ(old.Rows, 2);
    EXPECT_EQ(old.Single_Row_Rule, 1);
}

TEST_F(BEARING_CONNECTION_TEST, Listings_name_the_inputs)
{
    STREAM list(std::tmpfile());
    Print_Bolted_Bearing_Connection(&c, list.get(), 1);
    BOLTED_TENSION_CONNECTION tension;
    Reset_Tension_Connection_to_Defaults(&tension);
    tension.Bolt_Count = 2;
    Print_Bolted_Tension_Connection(&tension, list.get(), 1);
    BOLTED_SHEAR_CONNECTION shear;
    Reset_Shear_Connection_to_Defaults(&shear);
    shear.Shear_Planes = 2;
    Print_Bolted_Shear_Connection(&shear, list.get(), 1);
    const std::string text = Contents_of(list.get());
    EXPECT_NE(text.find("Anzahl Schraubenreihen"), std::string::npos);
    EXPECT_NE(text.find("Zugversagen und Durchstanzen"), std::string::npos);
    EXPECT_NE(text.find("2-schnittige Verbindung"), std::string::npos);
}

} // namespace
} // namespace connections_test
