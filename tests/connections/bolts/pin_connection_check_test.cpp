// The pin connection check (EN 1993-1-8 3.13, Tables 3.9 and 3.10) against hand calculations: a pin of d = 30 mm in
// 31 mm holes, f_yp = 300 and f_up = 500 N/mm², eye bar 1 of 10 mm between two 10 mm plates of S235, F_Ed = 100 kN.

#include "connections/bolts/bolted_lap_joint_check.h"
#include "connections/bolts/lap_joint_proof.h"
#include "connections/bolts/pin_connection_check.h"
#include "connections/bolts/pin_connection_terms.h"
#include "report/text/paragraph_writer.h"

#include "connections/connection_fixtures.h"
#include "support/test_paths.h"

#include <cmath>
#include <numbers>

namespace connections_test {
namespace {

class PIN_CONNECTION : public CONNECTION_TEST
{
  protected:
    void SetUp() override
    {
        CONNECTION_TEST::SetUp();
        factors.Gamma_M6_ser = 1.0;
        joint.Fastener.Kind = FASTENER_PIN;
        joint.Fastener.Plate = Plate(31.0, 300.0, 500.0); // d0 = 31 mm
        joint.Fastener.Plate.B = 30.0;                    // d = 30 mm
        joint.Shear_Planes = 2;
        joint.Plate_1 = Plate(10.0);
        joint.Plate_2 = Plate(10.0);
        joint.F_v_Ed = 100000.0;
        joint.Has_Loads = 1;
    }
    std::string Check(int detail)
    {
        joint.Result_Flags = 0;
        joint.Results = LAP_JOINT_RESULTS{};
        STREAM list(std::tmpfile());
        Check_Pin_Connection(&joint, &governing, list.get(), detail);
        End_OLI_Paragraph(list.get());
        return Contents_of(list.get());
    }
    int governing = -2;
    // Table 3.10: F_v,Rd = 0.6 A f_up / γ_M2, F_b,Rd = 1.5 t d f_y / γ_M0, M_Rd = 1.5 W_el f_yp / γ_M0.
    const double F_v_Rd = 0.6 * std::numbers::pi * 225.0 * 500.0 / 1.25;
    const double F_b_Rd = 1.5 * 10.0 * 30.0 * 235.0;
    const double W_el = std::numbers::pi * 27000.0 / 32.0;
    const double M_Rd = 1.5 * 300.0 * W_el * 0.001; // N m
};

TEST_F(PIN_CONNECTION, Earlier_edition_with_one_pin_model)
{
    const std::string text = Check(2);
    const LAP_JOINT_RESULTS& r = joint.Results;
    EXPECT_NEAR(r.F_v_Rd, F_v_Rd, 1e-6);
    EXPECT_NEAR(r.F_b_Rd, F_b_Rd, 1e-6);
    EXPECT_NEAR(r.M_Rd, M_Rd, 1e-6);
    // M_Ed = F (t1 + 4 Δt + 2 t2)/8 = 375 N m; each plane carries F/2.
    const double U_bending = (50000.0 / F_v_Rd) * (50000.0 / F_v_Rd) + (375.0 / M_Rd) * (375.0 / M_Rd);
    EXPECT_NEAR(r.U_Shear_Bending, U_bending, 1e-12);
    EXPECT_NEAR(r.U_max, 100000.0 / F_b_Rd, 1e-12) << text;
    EXPECT_EQ(governing, 0);
    EXPECT_EQ(joint.Result_Flags, 0);

    // A 10.9 bolt as pin: 0.9 f_yp W_el; an 8.8 bolt 0.9 f_yp W_pl with W_pl = 16/(3π) W_el.
    joint.Options = LAP_PIN_IS_BOLT;
    joint.Fastener.Grade_Index = BOLT_CLASS_10_9;
    Check(0);
    EXPECT_NEAR(joint.Results.M_Rd, 0.9 * 300.0 * W_el * 0.001, 1e-6);
    joint.Fastener.Grade_Index = BOLT_CLASS_8_8;
    Check(0);
    EXPECT_NEAR(joint.Results.M_Rd, 0.9 * 300.0 * W_el * 16.0 / (3.0 * std::numbers::pi) * 0.001, 1e-6);

    // Not a pin: nothing at all.
    joint.Fastener.Kind = FASTENER_BOLT;
    EXPECT_EQ(Check(2), "");
    EXPECT_EQ(governing, -1);
}

TEST_F(PIN_CONNECTION, Later_edition_passes_its_four_situations)
{
    EC3_NAD_Version = 1;
    joint.Fastener.Replaceable = 1;
    joint.F_v_Ed_ser = 70000.0;
    const std::string text = Check(2);
    if (std::FILE* look = std::fopen((test_support::Binary_Dir() / "screenshots" / "pin_connection.OLI").c_str(),
                                     "wb")) { // for a look by eye: build/listview FILE --pdf OUT
        std::fwrite(text.data(), 1, text.size(), look);
        std::fclose(look);
    }
    std::size_t at = 0;
    for (const char* title : {"1: Symmetrische", "2: Symmetrische", "3: Asymmetrische", "4: Asymmetrische"}) {
        at = text.find(title, at);
        ASSERT_NE(at, std::string::npos) << title << text;
    }
    // Situation 2 gives the shear of one plane, F_Ed/2: it is not halved again.
    EXPECT_NE(text.find("F╬\\v,Ed╬r = 50.0 kN"), std::string::npos) << text;
    EXPECT_EQ(text.find("F╬\\v,Ed╬r = 25.0 kN"), std::string::npos);
    // The replaceable pin governs by its serviceability bearing F_b,Rd,ser = 0.6 t d f_y / γ_M6,ser.
    EXPECT_NEAR(joint.Results.U_max, 70000.0 / (0.6 * 10.0 * 30.0 * 235.0), 1e-12);
    EXPECT_EQ(governing, 0);
}

TEST_F(PIN_CONNECTION, Refusals_and_geometry)
{
    // A pin without shear resistance does not carry its load: no utilisation, failure.
    joint.Fastener.Plate.Material.Fu = 0.0;
    std::string text = Check(1);
    EXPECT_EQ(joint.Results.U_max, Undetermined_Utilisation);
    EXPECT_NE(joint.Result_Flags & LAP_FAILED, 0);
    EXPECT_NE(text.find("Nachweis wird nicht geführt"), std::string::npos);

    // Table 3.9 option B: t_min = 0.7 √(F γ_M0 / f_y) = 14.4 mm > 10 mm is missed; eye bar 2 refers to eye bar 1.
    joint.Fastener.Plate.Material.Fu = 500.0;
    joint.Eye_Bar_Geometry = 2;
    joint.E1_1 = 60.0;
    joint.E2_1 = 40.0;
    text = Check(2);
    EXPECT_EQ(joint.Result_Flags & LAP_PIN_GEOMETRY, LAP_PIN_GEOMETRY);
    EXPECT_NE(text.find("Kontrolle der Abstände s. Augenstab 1"), std::string::npos) << text;
    // Through the lap-joint check the summary names the unmet requirement.
    joint.Plate_1 = joint.Plate_2 = Plate(15.0);
    joint.E1_1 = 40.0; // 1.6 d0 = 49.6 mm is missed
    joint.Write_Summary = 1;
    STREAM list(std::tmpfile());
    EXPECT_EQ(Check_Bolted_Lap_Joint(&joint, list.get(), 1), 1);
    End_OLI_Paragraph(list.get());
    text = Contents_of(list.get());
    EXPECT_NE(text.find("Voraussetzungen nicht erfüllt (Geometrie)"), std::string::npos) << text;
}

TEST_F(PIN_CONNECTION, Serviceability_resistances_with_their_partial_factor)
{
    // EN 1993-1-8 3.13.2 with γ_M6,ser = 1.1, F_Ed,ser = 30 kN: M_Rd,ser = 0.8 W_el f_yp = 0.8 · 2650.72 · 300 / 1.1,
    // f_h,Rd = 2.5 · 235 / 1.1, F_b,Rd,ser = 0.6 · 10 · 30 · 235 / 1.1.
    factors.Gamma_M6_ser = 1.1;
    joint.Fastener.Replaceable = 1;
    joint.F_v_Ed_ser = 30000.0;
    Check(1);
    const LAP_JOINT_RESULTS& r = joint.Results;
    EXPECT_NEAR(r.M_Rd_ser, 578.339, 1e-3); // N m
    EXPECT_NEAR(r.f_h_Rd, 534.091, 1e-3);
    EXPECT_NEAR(r.F_b_Rd_ser, 38454.5, 0.1);
    EXPECT_NEAR(r.F_b_Rd_ser_2, 38454.5, 0.1);
    EXPECT_EQ(joint.Result_Flags, 0);
}

TEST_F(PIN_CONNECTION, Given_moment_shares_the_shear_on_two_planes)
{
    // With the moment given (300 N m) the shear of the interaction is the whole F_Ed = 100 kN on two planes, also
    // under the later edition: (50 / 169.646)² + (300 / 1192.82)² = 0.1501.
    joint.Options = LAP_PIN_GIVEN_MOMENT;
    joint.Given_M_Ed = 300.0;
    for (const int edition : {0, 1}) {
        EC3_NAD_Version = edition;
        Check(0);
        EXPECT_NEAR(joint.Results.U_Shear_Bending, 0.150121, 1e-6) << edition;
    }
}

TEST_F(PIN_CONNECTION, Compact_list_and_option_B_texts)
{
    // Level 0 of the later edition: the first situation has no shear and says so.
    EC3_NAD_Version = 1;
    std::string text = Check(0);
    EXPECT_NE(text.find("Scherkraft F╬\\v,Ed╬r = 0\n"), std::string::npos) << text;
    // Option B with eye bar 1 excluded: eye bar 2 checks the distances itself; e1 0.005 mm short of 1.6 d0 = 49.6 mm
    // passes and shows the limit.
    EC3_NAD_Version = 0;
    joint.Options = LAP_PLATE_1_UNCHECKED;
    joint.Plate_2 = Plate(15.0);
    joint.Eye_Bar_Geometry = 2;
    joint.E1_1 = 49.595;
    joint.E2_1 = 40.0;
    text = Check(1);
    EXPECT_EQ(joint.Result_Flags & LAP_PIN_GEOMETRY, 0) << text;
    EXPECT_NE(text.find("min c = 0.75"), std::string::npos) << text;
    EXPECT_NE(text.find("e╬\\1╬r = 49.6 mm  ¾  min e╬\\1╬r = 49.6 mm"), std::string::npos) << text;
    EXPECT_EQ(text.find("Kontrolle der Abstände"), std::string::npos);
}

TEST_F(PIN_CONNECTION, Negative_forces_are_refused)
{
    struct CASE
    {
        double BOLTED_LAP_JOINT::*Force;
        int Options;
    };
    for (const CASE c : {CASE{&BOLTED_LAP_JOINT::F_v_Ed, 0}, CASE{&BOLTED_LAP_JOINT::F_t_Ed, 0},
                         CASE{&BOLTED_LAP_JOINT::Given_M_Ed, LAP_PIN_GIVEN_MOMENT}}) {
        SCOPED_TRACE(c.Options);
        joint.F_v_Ed = 100000.0;
        joint.Options = c.Options;
        joint.*c.Force = -50000.0;
        joint.Write_Summary = 1;
        STREAM list(std::tmpfile());
        EXPECT_EQ(Check_Bolted_Lap_Joint(&joint, list.get(), 1), 1);
        End_OLI_Paragraph(list.get());
        const std::string text = Contents_of(list.get());
        EXPECT_EQ(joint.Results.U_max, Undetermined_Utilisation);
        EXPECT_NE(text.find("Tragfähigkeit nicht gewährleistet"), std::string::npos) << text;
        // The refusal stands once, in place of the proofs.
        const std::size_t refusal = text.find("Bemessungswert der Einwirkung < 0");
        ASSERT_NE(refusal, std::string::npos) << text;
        EXPECT_EQ(text.find("Bemessungswert der Einwirkung < 0", refusal + 1), std::string::npos) << text;
        EXPECT_EQ(text.find("Abscheren"), std::string::npos) << text;
        joint.*c.Force = 0.0;
    }
}

TEST_F(PIN_CONNECTION, Eye_bar_geometry_of_both_options)
{
    // EN 1993-1-8 Table 3.9 with F_Ed = 100 kN, γ_M0 = 1.0, t = 10 mm, f_y = 235 N/mm², d0 = 31 mm, e1 = 60 mm,
    // e2 = 40 mm; eye bar 2 carries F_Ed/2 on each plate.
    // Option A: a_min = F γ_M0/(2 t f_y) + 2 d0/3, c_min = F γ_M0/(2 t f_y) + d0/3:
    //   bar 1: 21.277 + 20.667 = 41.943, 21.277 + 10.333 = 31.610; bar 2: 10.638 + 20.667 = 31.305, 20.972.
    //   c = e2 − d0/2 = 24.5 mm misses 31.610 at bar 1; a = e1 − d0/2 = 44.5 mm meets both a_min.
    // Option B: t_min = 0.7 √(F γ_M0/f_y) = 14.440 (bar 1), 10.211 (bar 2), both missed by t = 10 mm;
    //   d0,max = 2.5 t = 25 mm (missed by d0 = 31 mm) at bar 1, 5 t = 50 mm over the pair of bar 2.
    joint.E1_1 = 60.0;
    joint.E2_1 = 40.0;
    struct CASE
    {
        int Option, Bar;
        double Limit_1, Limit_2;
        bool Met;
    };
    for (const CASE c :
         {CASE{PIN_GEOMETRY_OPTION_A, 0, 41.943, 31.610, false}, CASE{PIN_GEOMETRY_OPTION_A, 1, 31.305, 20.972, true},
          CASE{PIN_GEOMETRY_OPTION_B, 0, 14.440, 25.0, false}, CASE{PIN_GEOMETRY_OPTION_B, 1, 10.211, 50.0, false}}) {
        SCOPED_TRACE(c.Option * 10 + c.Bar);
        joint.Eye_Bar_Geometry = c.Option;
        const PIN_GEOMETRY_TERMS t = Pin_Geometry_Terms(joint);
        ASSERT_TRUE(t.Checked);
        const EYE_BAR_GEOMETRY_TERMS& g = t.Bars[c.Bar];
        ASSERT_GE(g.Requirements.size(), 2U);
        EXPECT_NEAR(g.Requirements[0].Limit, c.Limit_1, 1e-3);
        EXPECT_NEAR(g.Requirements[1].Limit, c.Limit_2, 1e-3);
        EXPECT_EQ(g.Met, c.Met);
    }
    // Option B checks the distances at eye bar 1 (1.6 d0 = 49.6, 0.75 d0 = 23.25 on e2 − d0/2 = 24.5,
    // 0.3 d0 = 9.3 on e1 − e2 = 20, 1.25 d0 = 38.75 on e2 = 40 mm): all four are met.
    const PIN_GEOMETRY_TERMS b = Pin_Geometry_Terms(joint);
    ASSERT_EQ(b.Bars[0].Requirements.size(), 6U);
    for (std::size_t i = 2; i < 6; ++i) {
        EXPECT_TRUE(b.Bars[0].Requirements[i].Met) << i;
    }
    EXPECT_TRUE(b.Bars[1].Distances_of_Eye_Bar_1);
    EXPECT_FALSE(b.Met);
    // Without loads the geometry is not checked.
    joint.Has_Loads = 0;
    EXPECT_FALSE(Pin_Geometry_Terms(joint).Checked);
}

TEST_F(PIN_CONNECTION, One_judgement_at_every_detail_level)
{
    // The terms judge once; printing at any level, or not at all, leaves the same outcome. The edition is the
    // terms' argument: the later one gives four passes also while the earlier one is in force.
    joint.Fastener.Replaceable = 1;
    joint.F_v_Ed_ser = 70000.0;
    joint.Eye_Bar_Geometry = PIN_GEOMETRY_OPTION_B;
    joint.E1_1 = 60.0;
    joint.E2_1 = 40.0;
    const PIN_CONNECTION_TERMS terms = Pin_Connection_Terms(joint, true);
    ASSERT_EQ(terms.Passes.size(), 4U);
    EXPECT_NEAR(terms.Joint.Results.U_max, 70000.0 / (0.6 * 10.0 * 30.0 * 235.0), 1e-12);
    EXPECT_EQ(terms.Joint.Result_Flags, LAP_PIN_GEOMETRY);
    EXPECT_EQ(Pin_Connection_Terms(joint, false).Passes.size(), 1U);
    EC3_NAD_Version = 1;
    for (int detail = -1; detail <= 2; ++detail) {
        SCOPED_TRACE(detail);
        Check(detail);
        EXPECT_EQ(joint.Results.U_max, terms.Joint.Results.U_max);
        EXPECT_EQ(joint.Results.U_Shear_Bending, terms.Joint.Results.U_Shear_Bending);
        EXPECT_EQ(joint.Results.Sigma_h_Ed_2, terms.Joint.Results.Sigma_h_Ed_2);
        EXPECT_EQ(joint.Result_Flags, terms.Joint.Result_Flags);
        EXPECT_EQ(governing, terms.Governing_Situation);
    }
}

} // namespace
} // namespace connections_test
