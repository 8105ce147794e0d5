// The findings of the bolted lap-joint check, formed before anything is printed: the judgement of a proof, the
// concrete resistances of an anchor, the spacings of EN 1993-1-8 Table 3.3 and the order of the proofs, against hand
// calculations.

#include "connections/bolts/lap_joint_findings.h"
#include "connections/bolts/lap_joint_spacings.h"
#include "report/text/paragraph_writer.h"
#include "standards/materials/concrete_values.h"
#include "standards/materials/steel_grades.h"

#include "connections/connection_fixtures.h"

#include <cmath>
#include <cstring>

namespace connections_test {
namespace {

TEST(LAP_JOINT_JUDGEMENT, Outcomes_of_a_proof)
{
    struct CASE
    {
        bool Loads;
        int E;
        double R, A; // N
        int Outcome;
        double U;
        bool Uncarried;
    };
    const CASE cases[] = {
        {false, 1, -5.0, 10.0, LAP_UNLOADED, -1.0, false},          // without loads only the error counts
        {true, 1, -5.0, 10.0, LAP_REFUSED, -1.0, false},            // a refused resistance forms no U
        {true, 0, 0.0005, 10.0, LAP_NO_RESISTANCE, -1.0, true},     // R < 0.001 N under load: not carried
        {true, 0, 0.0005, 0.0, LAP_NO_RESISTANCE, -1.0, false},     // ... without an action it is no failure
        {true, 0, 100.0, 50.0, LAP_UTILISATION_MET, 0.5, false},    // U = 50/100
        {true, 0, 1000.0, 1000.5, LAP_UTILISATION_MET, 1.0, false}, // 1.0005 lies within 1.001: taken as 1
        {true, 0, 1000.0, 1002.0, LAP_UTILISATION_MET, 1.002, false},
    };
    for (const CASE& c : cases) {
        const LAP_JUDGEMENT j = Judge_Lap_Terms(c.Loads, c.E, c.R, c.A);
        EXPECT_EQ(j.Outcome, c.Outcome) << c.R << " " << c.A;
        EXPECT_NEAR(j.U, c.U, 1e-12) << c.R << " " << c.A;
        EXPECT_EQ(j.Uncarried, c.Uncarried) << c.R << " " << c.A;
    }
    // Kept in the joint: a refusal leaves U_max undetermined for good, a later U does not raise it.
    BOLTED_LAP_JOINT joint;
    Init_Bolted_Lap_Joint(&joint);
    const LAP_PROOF_LINE line{"F╬\\v,Ed╬r", "F╬\\v,Rd╬r"};
    Keep_Lap_Judgement(joint, line, Judge_Lap_Terms(true, 0, 100.0, 50.0), LAP_SHEAR_SIDE);
    EXPECT_EQ(joint.Results.U_max, 0.5);
    Keep_Lap_Judgement(joint, line, Judge_Lap_Terms(true, 1, -5.0, 10.0), LAP_BEARING);
    Keep_Lap_Judgement(joint, line, Judge_Lap_Terms(true, 0, 100.0, 90.0), LAP_SHEAR_SIDE);
    EXPECT_EQ(joint.Results.U_max, Undetermined_Utilisation);
    EXPECT_EQ(joint.Result_Flags, LAP_BEARING);
}

class LAP_JOINT_FINDINGS_TEST : public CONNECTION_TEST
{
  protected:
    void Make_Anchor(int design_kind, double f_ck)
    {
        joint.Fastener = Bolt(BOLT_M20, BOLT_CLASS_8_8);
        joint.Fastener.Kind = FASTENER_ANCHOR;
        joint.Fastener.Anchor_Head_Plate = design_kind;
        joint.Fastener.Thread_Length = 100.0; // h_ef
        Reset_Concrete_C20_25(&joint.Plate_2);
        joint.Plate_2.Material.Fy = f_ck;
    }
};

TEST_F(LAP_JOINT_FINDINGS_TEST, Concrete_resistances_of_an_anchor)
{
    // EN 1992-4 (7.1), (7.2), simplified: N_Rk,c = k1 √min(f_ck, 60) h_ef^1.5 ψ_s,N with ψ_s,N = 1, h_ef = 100 mm:
    // h_ef^1.5 = 1000; γ_Mc = γ_c = 1.5 of the recommended annex; V_Rk,cp = k8 N_Rk,c with k8 = 1.
    struct CASE
    {
        int Kind;
        double F_ck;
        double N_Rk_c; // N
        bool Pry_Out;
    };
    const CASE cases[] = {
        {ANCHOR_HEADED, 25.0, 8.9 * 5.0 * 1000.0, true},             // 44.5 kN
        {ANCHOR_THREADED_ROD, 25.0, 7.7 * 5.0 * 1000.0, true},       // k1 = 7.7 of a threaded rod: 38.5 kN
        {ANCHOR_HEADED, 70.0, 8.9 * std::sqrt(60.0) * 1000.0, true}, // f_ck capped at 60 N/mm²: 68.94 kN
        {ANCHOR_BONDED + 1, 25.0, 8.9 * 5.0 * 1000.0, false},        // no pry-out beyond the bonded anchor
    };
    for (const CASE& c : cases) {
        Make_Anchor(c.Kind, c.F_ck);
        const ANCHOR_CONE_TERMS cone = Anchor_Cone_Terms(joint);
        ASSERT_TRUE(cone.Applies);
        EXPECT_NEAR(cone.Cone.N, c.N_Rk_c, 1e-6) << c.Kind << " " << c.F_ck;
        EXPECT_NEAR(cone.N_Rd_c, c.N_Rk_c / 1.5, 1e-6);
        const PRY_OUT_TERMS pry = Pry_Out_Terms(joint);
        EXPECT_EQ(pry.Applies, c.Pry_Out);
        EXPECT_NEAR(pry.V_Rd_cp, c.Pry_Out ? c.N_Rk_c / 1.5 : 0.0, 1e-6);
    }

    // Interaction (EN 1992-4 (7.54), (7.55)): r_V = r_N = 0.5 gives U1 = 2 · 0.5^1.5 = 0.7071 and
    // U2 = (0.5 + 0.5)/1.2 = 0.8333; the smaller governs. In double shear r_V takes F_v,Ed/2.
    joint.Has_Loads = 1;
    joint.Results.V_Rd_cp = joint.Results.N_Rd_c = 10000.0;
    joint.F_v_Ed = joint.F_t_Ed = 5000.0;
    CONCRETE_INTERACTION_TERMS t = Concrete_Interaction_Terms(joint);
    ASSERT_TRUE(t.Applies);
    EXPECT_NEAR(t.U1, std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(t.U2, 1.0 / 1.2, 1e-12);
    EXPECT_NEAR(t.U, std::sqrt(0.5), 1e-12);
    joint.Shear_Planes = 2;
    joint.F_v_Ed = 10000.0;
    EXPECT_NEAR(Concrete_Interaction_Terms(joint).U, std::sqrt(0.5), 1e-12);
    joint.F_t_Ed = -5000.0;
    EXPECT_TRUE(Concrete_Interaction_Terms(joint).Negative);
    joint.Has_Loads = 0;
    EXPECT_FALSE(Concrete_Interaction_Terms(joint).Applies);
}

TEST_F(LAP_JOINT_FINDINGS_TEST, Spacings_of_Table_3_3)
{
    // M20 in a normal hole: d0 = 22 mm; e_min = 1.2 d0 = 26.4, p1,min = 2.2 d0 = 48.4, p2,min = 2.4 d0 = 52.8 mm;
    // in 10 mm plates e_max = 4 t + 40 = 80 mm and p_max = min(14 t, 200) = 140 mm.
    joint.Plate_1 = joint.Plate_2 = Plate(10.0);
    joint.E1_1 = joint.E1_2 = 26.3;
    joint.E2_1 = joint.E2_2 = 81.0;
    joint.P1 = 48.4;
    joint.P2 = 141.0;
    LAP_SPACING_FINDINGS f = Find_Lap_Joint_Spacings(joint, 0);
    ASSERT_EQ(f.Findings.size(), 4u); // e1, p1, e2, p2: plate 2 repeats plate 1
    EXPECT_NEAR(f.Findings[0].Min, 26.4, 1e-9);
    EXPECT_TRUE(f.Findings[0].Min_Missed);
    EXPECT_NEAR(f.Findings[1].Min, 48.4, 1e-9);
    EXPECT_FALSE(f.Findings[1].Min_Missed);
    EXPECT_NEAR(f.Findings[2].Max, 80.0, 1e-9);
    EXPECT_TRUE(f.Findings[2].Max_Exceeded);
    EXPECT_NEAR(f.Findings[3].Min, 52.8, 1e-9);
    EXPECT_NEAR(f.Findings[3].Max, 140.0, 1e-9);
    EXPECT_TRUE(f.Findings[3].Max_Exceeded);
    EXPECT_EQ(f.Result, 1);
    // A maximum exceeded is a warning only.
    joint.E1_1 = joint.E1_2 = 26.4;
    EXPECT_EQ(Find_Lap_Joint_Spacings(joint, 0).Result, 0);
    // Weathering steel: e_max = max(8 t, 125 mm) = 125 mm, p_max = min(14 t, 175 mm) = 140 mm.
    for (int i = 0; i < Steel_Grade_Count; ++i) {
        if (std::strcmp(Get_Steel_Grade_Name(0, i), "S355 W") == 0) {
            joint.Plate_2.Material.Grade_Index = i;
        }
    }
    f = Find_Lap_Joint_Spacings(joint, 0);
    EXPECT_TRUE(f.Weathering);
    EXPECT_NEAR(f.Findings[2].Max, 125.0, 1e-9);
    EXPECT_FALSE(f.Findings[2].Max_Exceeded);
    EXPECT_EQ(f.Findings[3].Cap, 175.0);
    // After a prior error only the rule on all spacings zero applies; all zero is an error of its own.
    EXPECT_FALSE(Find_Lap_Joint_Spacings(joint, 1).Checked);
    EXPECT_EQ(Find_Lap_Joint_Spacings(joint, 1).Result, 1);
    joint.E1_1 = joint.E1_2 = joint.E2_1 = joint.E2_2 = joint.P1 = joint.P2 = 0.0;
    EXPECT_TRUE(Find_Lap_Joint_Spacings(joint, 0).All_Zero);
}

/// The kinds of the steps, by their index in LAP_STEP.
std::vector<std::size_t> Step_Kinds(const LAP_JOINT_FINDINGS& findings)
{
    std::vector<std::size_t> kinds;
    for (const LAP_STEP& step : findings.Steps) {
        kinds.push_back(step.index());
    }
    return kinds;
}

template <class T>
std::size_t Kind_of()
{
    return LAP_STEP(T{}).index();
}

TEST_F(LAP_JOINT_FINDINGS_TEST, Proofs_of_category_C_by_edition)
{
    // Category C (EN 1993-1-8 Table 3.2): slip, bearing in both plates and the net section; the later edition drops
    // the bearing proof. N_net,Rd = A_net f_y / γ_M0 = 1000 · 235 / 1.0 = 235 kN. The findings print nothing.
    joint.E1_1 = joint.E1_2 = 50.0;
    joint.E2_1 = joint.E2_2 = 40.0;
    joint.Check_Punching = 0;
    joint.Fastener.Slip_Resistant = 1;
    joint.Shear_Category = CATEGORY_C;
    joint.Tension_Category = CATEGORY_NONE;
    joint.Net_Area = 1000.0;
    joint.Has_Loads = 1;
    joint.F_v_Ed = 50000.0;
    joint.Sum_F_v_Ed = 117500.0;
    const std::size_t heading = Kind_of<LAP_CATEGORY_HEADING>(), end = Kind_of<LAP_CATEGORY_END>(),
                      slip = Kind_of<SLIP_PROOF>(), bearing = Kind_of<BEARING_PROOF>(),
                      net = Kind_of<NET_SECTION_PROOF>();
    BOLTED_LAP_JOINT earlier = joint;
    LAP_JOINT_FINDINGS f = Find_Lap_Joint_Proofs(earlier);
    EXPECT_EQ(Step_Kinds(f), (std::vector<std::size_t>{heading, slip, bearing, bearing, net, end}));
    const auto& section = std::get<NET_SECTION_PROOF>(f.Steps[4]);
    EXPECT_NEAR(section.Terms.N_net_Rd, 235000.0, 1e-6);
    EXPECT_NEAR(section.Judgement.U, 0.5, 1e-12);
    EXPECT_NEAR(earlier.Results.N_net_Rd, 235000.0, 1e-6);
    EC3_NAD_Version = 1;
    BOLTED_LAP_JOINT later = joint;
    f = Find_Lap_Joint_Proofs(later);
    EXPECT_EQ(Step_Kinds(f), (std::vector<std::size_t>{heading, slip, net, end}));
    EXPECT_EQ(later.Results.F_b_Rd, 0.0);
    // A negative design force is refused before any proof.
    joint.F_v_Ed = -1.0;
    f = Find_Lap_Joint_Proofs(joint);
    EXPECT_TRUE(f.Negative_Forces);
    EXPECT_TRUE(f.Steps.empty());
    EXPECT_EQ(joint.Results.U_max, Undetermined_Utilisation);
}

TEST_F(CONNECTION_TEST, Screw_in_depth_of_a_threaded_hole)
{
    // M20 10.9 in a threaded hole of plate 2, 20 mm S235 (f_u = 360 N/mm²), earlier edition:
    // min e = d 600/f_u (0.3 + 0.4 f_ub/500) = 20 · 600/360 · (0.3 + 0.4 · 1000/500) = 36.67 mm.
    joint.Has_Loads = 1;
    joint.Fastener.Threaded_Hole = 1;
    struct CASE
    {
        double Depth; // mm
        bool Failed;
    };
    for (const CASE c : {CASE{30.0, true}, CASE{40.0, false}}) {
        SCOPED_TRACE(c.Depth);
        BOLTED_LAP_JOINT j = joint;
        j.Fastener.Thread_Length = c.Depth;
        const LAP_JOINT_FINDINGS f = Find_Lap_Joint_Proofs(j);
        ASSERT_FALSE(f.Steps.empty());
        const auto* step = std::get_if<LAP_SCREW_IN_DEPTH>(&f.Steps.back());
        ASSERT_NE(step, nullptr);
        EXPECT_NEAR(step->Terms.Minimum.Minimum, 36.667, 1e-3);
        EXPECT_EQ(step->Terms.Failed, c.Failed);
        EXPECT_EQ((j.Result_Flags & LAP_THREAD_ENGAGEMENT & ~LAP_FAILED) != 0, c.Failed);
        // The writer prints the depth the proofs found.
        STREAM list(std::tmpfile());
        Write_Lap_Joint_Findings(f, list.get(), 1);
        End_OLI_Paragraph(list.get());
        const std::string text = Contents_of(list.get());
        EXPECT_NE(text.find("Einschraubtiefe bei Bohrlöchern mit Gewinde"), std::string::npos) << text;
        EXPECT_NE(text.find(" = 36.67 mm"), std::string::npos) << text;
    }
}

} // namespace
} // namespace connections_test
