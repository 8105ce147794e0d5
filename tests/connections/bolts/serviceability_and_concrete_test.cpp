// Serviceability slip, concrete cone, fastener groups and the screw-in depth against hand calculations of
// EN 1993-1-8 Tables 3.4 and 3.9 and EN 1992-4.

#include "connections/bolts/concrete_cone.h"
#include "connections/bolts/fastener_group.h"
#include "connections/bolts/slip_resistance_sls.h"
#include "connections/bolts/threaded_hole_engagement.h"
#include "report/text/paragraph_writer.h"
#include "standards/annex/nad_ec2.h"
#include "standards/materials/steel_grades.h"

#include "connections/connection_fixtures.h"

#include <cmath>
#include <cstring>
#include <numbers>

namespace connections_test {
namespace {

using SERVICEABILITY_AND_CONCRETE = CONNECTION_TEST;

bool Contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

TEST_F(SERVICEABILITY_AND_CONCRETE, Slip_at_serviceability)
{
    factors.Gamma_M3_ser = 1.1;
    joint.Fastener.Slip_Resistant = 1;
    joint.Slip_Class = 1; // "B", μ = 0.4
    joint.Fastener.Hole_Type = HOLE_SHORT_SLOT_ALONG;
    ASSERT_NEAR(joint.Fastener.A_s, 245.0, 0.5); // M20
    const double F_p_C = 0.7 * 1000.0 * joint.Fastener.A_s;
    EXPECT_EQ(Calc_Slip_Resistance_SLS(&joint, nullptr, 0), 0);
    EXPECT_NEAR(joint.Results.F_p_C, F_p_C, 1e-6);
    EXPECT_NEAR(joint.Results.F_s_Rd_ser, 0.76 * 0.4 * F_p_C / 1.1, 1e-6);

    // A smaller given preload is what the bolt carries; the serviceability tension reduces it, and the text shows
    // that tension, not the ultimate one.
    joint.Fastener.F_pC = 100000.0;
    joint.F_t_Ed = 70000.0;
    joint.F_t_Ed_ser = 50000.0;
    STREAM list(std::tmpfile());
    EXPECT_EQ(Calc_Slip_Resistance_SLS(&joint, list.get(), 1), 0);
    EXPECT_EQ(joint.Results.F_p_C, 100000.0);
    EXPECT_NEAR(joint.Results.F_s_Rd_ser, 0.76 * 0.4 * (100000.0 - 40000.0) / 1.1, 1e-6);
    const std::string text = Contents_of(list.get());
    EXPECT_TRUE(Contains(text, "Zugkraft F╬\\t,Ed,ser╬r = 50.000 kN")) << text;
    EXPECT_FALSE(Contains(text, "70.0 kN")) << text;

    // Injection bolts and joints without tension category ignore the tension.
    joint.Tension_Category = CATEGORY_NONE;
    Calc_Slip_Resistance_SLS(&joint, nullptr, 0);
    EXPECT_NEAR(joint.Results.F_s_Rd_ser, 0.76 * 0.4 * 100000.0 / 1.1, 1e-6);

    // A tension above 1.25 F_p,C leaves a negative resistance: a failure.
    joint.Tension_Category = CATEGORY_D;
    joint.F_t_Ed_ser = 200000.0;
    EXPECT_EQ(Calc_Slip_Resistance_SLS(&joint, nullptr, 0), 1);

    joint.Fastener.Slip_Resistant = 0;
    EXPECT_EQ(Calc_Slip_Resistance_SLS(&joint, nullptr, 0), 1);
}

TEST_F(SERVICEABILITY_AND_CONCRETE, Concrete_cone_and_bond)
{
    joint.Fastener.Kind = FASTENER_ANCHOR;
    joint.Fastener.Anchor_Head_Plate = ANCHOR_HEADED;
    joint.Fastener.Thread_Length = 100.0; // h_ef
    joint.Plate_2.T = 300.0;
    joint.Plate_2.Material.Fy = 25.0;
    // EN 1992-4 (7.2): N_Rk,c⁰ = 8.9 √25 · 100^1.5 = 44.5 kN, far from edges ψ_s,N = 1.
    EXPECT_NEAR(Calc_Concrete_Cone_Resistance(joint, CONE_CONCRETE, nullptr, 0), 44500.0, 1e-6);
    joint.Fastener.Anchor_Head_Plate = ANCHOR_THREADED_ROD;
    EXPECT_NEAR(Calc_Concrete_Cone_Resistance(joint, CONE_CONCRETE, nullptr, 0), 38500.0, 1e-6);
    joint.Plate_2.Material.Fy = 80.0; // f_ck is limited to 60 N/mm², in the text too
    STREAM list(std::tmpfile());
    EXPECT_NEAR(Calc_Concrete_Cone_Resistance(joint, CONE_CONCRETE, list.get(), 2), 7.7 * std::sqrt(60.0) * 1000.0,
                1e-6);
    EXPECT_TRUE(Contains(Contents_of(list.get()), "f╬\\ck╬r = 60.0 N/mm²"));
    EXPECT_EQ(Calc_Concrete_Cone_Resistance(joint, CONE_BONDED, nullptr, 0), 0.0);

    // v_min of EN 1992-1-1 (6.3N), 0.035 k^1.5 √f_ck with k = 2.0 for h = 150 and 1.5 for h = 800, times γ_c = 1.5.
    NAD_EC2& ec2 = *Get_NAD_EC2();
    ASSERT_EQ(ec2.Gamma_c[0], 1.5);
    EXPECT_NEAR(Calc_Concrete_Min_Shear_Strength(150.0, 25.0), 1.5 * 0.035 * std::pow(2.0, 1.5) * 5.0, 1e-9);
    EXPECT_NEAR(Calc_Concrete_Min_Shear_Strength(800.0, 25.0), 1.5 * 0.035 * std::pow(1.5, 1.5) * 5.0, 1e-9);
    ec2.V_min_Form = EC2_FORM_VALUE;
    EXPECT_NEAR(Calc_Concrete_Min_Shear_Strength(800.0, 25.0), 1.5 * ec2.V_min, 1e-12);
    ec2.V_min_Form = EC2_FORM_FORMULA;

    // A bonded anchor in one row: N_Rk,p = π d h_ef τ_Rk · 0.8 with τ_Rk = 0.7425 N/mm² (h = 150, C25).
    joint.Fastener.Anchor_Head_Plate = ANCHOR_BONDED;
    joint.Plate_2.T = 150.0;
    joint.Plate_2.Material.Fy = 25.0;
    joint.P1 = 200.0;
    EXPECT_NEAR(Calc_Concrete_Cone_Resistance(joint, CONE_BONDED, nullptr, 0),
                std::numbers::pi * 20.0 * 100.0 * 0.742462 * 0.8, 0.05);
}

TEST_F(SERVICEABILITY_AND_CONCRETE, Fastener_groups)
{
    const double F_v[] = {50000.0, 50000.0, 50000.0};
    const double F_b_high[] = {40000.0, 60000.0, 70000.0};
    const double F_b_low[] = {40000.0, 45000.0, 50000.0};
    // A fastener whose bearing exceeds its shear forbids redistribution: 3 · 40 kN.
    FASTENER_GROUP_RESISTANCE r = Calc_Fastener_Group_Resistance(3, 235.0, F_v, F_b_high, nullptr, 1);
    EXPECT_FALSE(r.Plastic);
    EXPECT_NEAR(r.Shear, 120000.0, 1e-9);
    r = Calc_Fastener_Group_Resistance(3, 235.0, F_v, F_b_low, nullptr, 1);
    EXPECT_TRUE(r.Plastic);
    EXPECT_NEAR(r.Shear, 135000.0, 1e-9);
    // The later edition allows F_v,Rd >= 0.8 F_b,Rd for normal steels.
    const double F_v_42[] = {42000.0, 42000.0};
    const double F_b_50[] = {50000.0, 50000.0};
    EXPECT_FALSE(Calc_Fastener_Group_Resistance(2, 235.0, F_v_42, F_b_50, nullptr, 1).Plastic);
    EC3_NAD_Version = 1;
    EXPECT_TRUE(Calc_Fastener_Group_Resistance(2, 235.0, F_v_42, F_b_50, nullptr, 1).Plastic);
    EXPECT_FALSE(Calc_Fastener_Group_Resistance(2, 690.0, F_v_42, F_b_50, nullptr, 1).Plastic);
    EC3_NAD_Version = 0;

    STREAM single(std::tmpfile());
    Write_Fastener_Group_Resistance(1, 235.0, F_v, F_b_low, nullptr, 1, single.get(), 2);
    EXPECT_EQ(Contents_of(single.get()), "");
    // Tension alone: elastic, n · min F_t,Rd,i.
    const double F_t[] = {100000.0, 80000.0};
    const double indent = Get_OLI_Left_Indent();
    STREAM list(std::tmpfile());
    Write_Fastener_Group_Resistance(2, 235.0, nullptr, nullptr, F_t, 1, list.get(), 2);
    EXPECT_EQ(Get_OLI_Left_Indent(), indent);
    const std::string tension = Contents_of(list.get());
    EXPECT_TRUE(Contains(tension, "Verbindungsmittelgruppe mit 2 Verbindungsmitteln\n"));
    EXPECT_TRUE(Contains(tension, "min(F╬\\t,Rd,i╬r)"));
    EXPECT_TRUE(Contains(tension, "= 160.00 kN"));
    // Level 0: the heading ends with ": " and the resistance continues the line.
    STREAM compact(std::tmpfile());
    Write_Fastener_Group_Resistance(3, 235.0, F_v, F_b_low, nullptr, 1, compact.get(), 0);
    EXPECT_TRUE(Contains(Contents_of(compact.get()),
                         "Verbindungsmittelgruppe mit 3 Verbindungsmitteln: Tragfähigkeit ▓F╬\\v,Rd╬r = 135.00 kN\n"));
    const double F_s[] = {50000.0, 60000.0};
    STREAM slip(std::tmpfile());
    Write_Slip_Resistant_Group_Resistance(2, F_s, slip.get(), 2);
    EXPECT_TRUE(Contains(Contents_of(slip.get()), "▓F╬\\s,Rd,i╬r = 110.00 kN"));
    EXPECT_EQ(Get_OLI_Left_Indent(), indent);
}

TEST_F(SERVICEABILITY_AND_CONCRETE, Fastener_group_terms_take_their_edition)
{
    // EN 1993-1-8 3.7(1) with F_v,Rd,i = 42 kN, F_b,Rd,i = 50 kN and F_t,Rd,i = 100, 80 kN, the earlier edition in
    // force: the later edition's inputs allow redistribution for S235 (42 >= 0.8 · 50 = 40), so ΣF_v,Rd = 2 · 42 =
    // 84 kN and ΣF_t,Rd = 180 kN; for S690 (f = 1.0) the distribution is elastic, ΣF_t,Rd = 2 · 80 = 160 kN.
    const double F_v[] = {42000.0, 42000.0};
    const double F_b[] = {50000.0, 50000.0};
    const double F_t[] = {100000.0, 80000.0};
    struct CASE
    {
        double F_y;
        bool Later, Plastic;
        double Factor, Tension;
    };
    for (const CASE c : {CASE{235.0, true, true, 0.8, 180000.0}, CASE{690.0, true, false, 1.0, 160000.0},
                         CASE{235.0, false, false, 1.0, 160000.0}}) {
        SCOPED_TRACE(c.F_y + c.Later);
        FASTENER_GROUP_INPUTS in;
        in.N = 2;
        in.F_y = c.F_y;
        in.F_v_Rd = F_v;
        in.F_b_Rd = F_b;
        in.F_t_Rd = F_t;
        in.Plastic_Allowed = true;
        in.Later_Edition = c.Later;
        const FASTENER_GROUP_RESISTANCE r = Fastener_Group_Terms(in);
        EXPECT_EQ(r.Ratio_Factor, c.Factor);
        EXPECT_EQ(r.Plastic, c.Plastic);
        EXPECT_NEAR(r.Shear, 84000.0, 1e-9);
        EXPECT_NEAR(r.Tension, c.Tension, 1e-9);
    }
    const double F_s[] = {50000.0, 60000.0, 70000.0};
    EXPECT_NEAR(Slip_Resistant_Group_Terms(F_s).Sum, 180000.0, 1e-9);
}

/// A plate of the named grade of the steel list.
STEEL_PLATE Plate_of_Grade(const char* name, double t)
{
    STEEL_PLATE plate = Plate(t);
    for (int i = 0; i < Steel_Grade_Count; ++i) {
        if (std::strcmp(Get_Steel_Grade_Name(0, i), name) == 0) {
            plate.Material.Grade_Index = i;
        }
    }
    Check_Plate(&plate, nullptr, 0, PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL, "");
    return plate;
}

TEST_F(SERVICEABILITY_AND_CONCRETE, Screw_in_depth_in_threaded_holes)
{
    EC3_NAD_Version = 1;
    joint.Fastener = Bolt(BOLT_M20, BOLT_CLASS_8_8);
    const STEEL_PLATE s355 = Plate_of_Grade("S355", 20.0);
    ASSERT_EQ(s355.Material.Fy, 355.0);
    // L_t/d = 1.11 for 8.8 in S355: min úe = 22.2 mm, with 0.01 mm tolerance.
    joint.Fastener.Thread_Length = 22.2 - 0.005;
    EXPECT_EQ(Check_Threaded_Hole_Engagement(s355, joint, nullptr, 0), 0);
    joint.Fastener.Thread_Length = 22.2 - 0.02;
    EXPECT_EQ(Check_Threaded_Hole_Engagement(s355, joint, nullptr, 0), 1);
    EXPECT_NEAR(Screw_In_Depth_Terms(Plate_of_Grade("S235", 20.0), joint.Fastener, true).Minimum, 26.8, 1e-9);

    // Sizes below M12 are not admitted, however deep.
    joint.Fastener = Bolt(BOLT_M10, BOLT_CLASS_8_8);
    joint.Fastener.Thread_Length = 50.0;
    STREAM list(std::tmpfile());
    EXPECT_EQ(Check_Threaded_Hole_Engagement(s355, joint, list.get(), 1), 1);
    EXPECT_TRUE(Contains(Contents_of(list.get()), "Schraubegröße nicht zugelassen 10.0 mm < 12 mm"));

    // User strengths select the row by f_ub.
    joint.Fastener = Bolt(BOLT_M20, BOLT_CLASS_8_8);
    joint.Fastener.User_Grade = 1;
    joint.Fastener.F_ub = 400.0;
    EXPECT_NEAR(Screw_In_Depth_Terms(s355, joint.Fastener, true).Minimum, 20.0, 1e-9);
    joint.Fastener.F_ub = 1040.0;
    EXPECT_LT(Screw_In_Depth_Terms(s355, joint.Fastener, true).Minimum, 0.0);

    // Earlier edition: min úe = d · 600/f_u · (0.3 + 0.4 f_ub/500); a plate stronger than the bolt is refused.
    EC3_NAD_Version = 0;
    joint.Fastener = Bolt(BOLT_M20, BOLT_CLASS_8_8);
    EXPECT_NEAR(Screw_In_Depth_Terms(Plate(20.0, 235.0, 360.0), joint.Fastener, false).Minimum,
                20.0 * 600.0 / 360.0 * 0.94, 1e-9);
    joint.Fastener = Bolt(BOLT_M20, BOLT_CLASS_4_6);
    EXPECT_LT(Screw_In_Depth_Terms(Plate(20.0, 355.0, 510.0), joint.Fastener, false).Minimum, 0.0);
    // A missing depth fails.
    joint.Fastener = Bolt(BOLT_M20, BOLT_CLASS_8_8);
    joint.Fastener.Thread_Length = 0.0;
    EXPECT_EQ(Check_Threaded_Hole_Engagement(Plate(20.0), joint, nullptr, 0), 1);
}

TEST_F(SERVICEABILITY_AND_CONCRETE, Screw_in_depth_terms_take_their_edition)
{
    // Whatever edition is in force, the terms follow their argument. Earlier edition, M20 8.8 in a plate of
    // f_u = 360 N/mm²: min úe = 20 · 600/360 · (0.3 + 0.4 · 800/500) = 31.333 mm; later edition in S235:
    // L_t/d = 1.34, 26.8 mm.
    const STEEL_PLATE s235 = Plate(20.0, 235.0, 360.0);
    FASTENER bolt = Bolt(BOLT_M20, BOLT_CLASS_8_8);
    const double earlier = 20.0 * 600.0 / 360.0 * (0.3 + 0.4 * 800.0 / 500.0);
    for (const int in_force : {0, 1}) {
        EC3_NAD_Version = in_force;
        EXPECT_NEAR(Screw_In_Depth_Terms(s235, bolt, false).Minimum, earlier, 1e-9);
        const SCREW_IN_DEPTH_TERMS later = Screw_In_Depth_Terms(Plate_of_Grade("S235", 20.0), bolt, true);
        EXPECT_NEAR(later.Ratio, 1.34, 1e-12);
        EXPECT_NEAR(later.Minimum, 26.8, 1e-9);
        // A high-strength steel takes the column of S420: L_t/d = 1.06.
        EXPECT_NEAR(Screw_In_Depth_Terms(Plate(20.0, 690.0, 770.0), bolt, true).Ratio, 1.06, 1e-12);
    }
    // A depth within 0.01 mm short of the minimum passes and shows itself; 0.02 mm short fails.
    bolt.Thread_Length = earlier - 0.005;
    THREADED_HOLE_TERMS t = Threaded_Hole_Terms(s235, bolt, false);
    EXPECT_FALSE(t.Failed);
    EXPECT_EQ(t.Shown, bolt.Thread_Length);
    bolt.Thread_Length = earlier - 0.02;
    EXPECT_TRUE(Threaded_Hole_Terms(s235, bolt, false).Failed);

    // The later edition names every reason: an M10 of a class beyond 10.9 is refused for size and class.
    bolt = Bolt(BOLT_M10, BOLT_CLASS_8_8);
    bolt.User_Grade = 1;
    bolt.F_ub = 1100.0;
    const SCREW_IN_DEPTH_TERMS refused = Screw_In_Depth_Terms(Plate_of_Grade("S235", 20.0), bolt, true);
    EXPECT_TRUE(refused.Size_Too_Small && refused.Class_Refused);
    EXPECT_FALSE(refused.Admissible || refused.Steel_Refused);
    EXPECT_LT(refused.Minimum, 0.0);
    bolt.Thread_Length = 100.0;
    EXPECT_TRUE(Threaded_Hole_Terms(Plate_of_Grade("S235", 20.0), bolt, true).Failed);
}

} // namespace
} // namespace connections_test
