// Resistances of single fasteners against the closed forms of EN 1993-1-8 Table 3.4 and 3.10.

#include "connection_fixtures.h"

#include "connections/bolts/bearing_resistance.h"
#include "connections/bolts/block_tearing.h"
#include "connections/bolts/punching_resistance.h"
#include "connections/bolts/shear_resistance.h"
#include "connections/bolts/slip_resistance.h"
#include "connections/bolts/tension_resistance.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/fastener.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>

namespace connections_test {
namespace {

using BOLT_RESISTANCES = CONNECTION_TEST;

TEST_F(BOLT_RESISTANCES, M20_10_9_in_tension_and_shear)
{
    // F_t,Rd = 0.9 f_ub A_s / γ_M2 with A_s = 244.8 mm²; F_v,Rd = α_v f_ub A / γ_M2.
    EXPECT_EQ(Calc_Tension_Resistance_with_Pullout(&joint, nullptr, 0), 0);
    EXPECT_NEAR(joint.Results.F_t_Rd * 0.001, 176.26, 0.005);

    joint.Options = LAP_THREADS_IN_SHEAR_PLANE;
    EXPECT_EQ(Calc_Shear_Resistance_per_Plane(&joint, nullptr, 0), 0);
    EXPECT_NEAR(joint.Results.F_v_Rd * 0.001, 97.92, 0.005);

    joint.Options = 0;
    Calc_Shear_Resistance_per_Plane(&joint, nullptr, 0);
    EXPECT_NEAR(joint.Results.F_v_Rd * 0.001, 150.80, 0.005);
}

TEST_F(BOLT_RESISTANCES, Shear_factors_and_reductions)
{
    joint.Options = LAP_THREADS_IN_SHEAR_PLANE;
    joint.Fastener = Bolt(BOLT_M20, BOLT_CLASS_8_8);
    Calc_Shear_Resistance_per_Plane(&joint, nullptr, 0);
    EXPECT_NEAR(joint.Results.F_v_Rd, 0.6 * 800.0 * joint.Fastener.A_s / 1.25, 1e-6);

    // A packing plate as thick as the bolt: β_p = 9 d / (8 d + 3 d) = 9/11; at d/3 no reduction.
    const double unreduced = joint.Results.F_v_Rd;
    joint.Has_Packing = 1;
    joint.Packing_Thickness = 20.0;
    Calc_Shear_Resistance_per_Plane(&joint, nullptr, 0);
    EXPECT_NEAR(joint.Results.F_v_Rd, unreduced * 9.0 / 11.0, 1e-6);
    joint.Packing_Thickness = 20.0 / 3.0;
    Calc_Shear_Resistance_per_Plane(&joint, nullptr, 0);
    EXPECT_NEAR(joint.Results.F_v_Rd, unreduced, 1e-6);
    joint.Has_Packing = 0;

    // Long joints: no reduction up to 15 d, 0.75 from 65 d on.
    struct CASE
    {
        double L_j_over_d, beta;
    };
    for (const CASE c : {CASE{15.0, 1.0}, CASE{40.0, 0.875}, CASE{65.0, 0.75}, CASE{100.0, 0.75}}) {
        EXPECT_NEAR(Calc_Long_Joint_Factor("v", nullptr, 0, 60.0, c.L_j_over_d * 20.0, 20.0, 1000.0), 1000.0 * c.beta,
                    1e-9)
            << c.L_j_over_d;
    }
}

TEST_F(BOLT_RESISTANCES, Oversize_holes_and_the_2_mm_clearance)
{
    FASTENER bolt = Bolt(BOLT_M16, BOLT_CLASS_8_8);
    bolt.Hole_Type = HOLE_OVERSIZE;
    Check_Fastener(&bolt, nullptr, 0);
    joint.Fastener = bolt;
    EXPECT_EQ(Calc_Shear_Resistance_per_Plane(&joint, nullptr, 0), 0);
    EXPECT_EQ(joint.Results.F_v_Rd, 0.0);

    // The 2 mm clearance of M12 and M14 bolts belongs to the later edition.
    EC3_NAD_Version = 1;
    FASTENER small = Bolt(BOLT_M12, BOLT_CLASS_8_8);
    small.Clearance_2mm = 1;
    Check_Fastener(&small, nullptr, 0);
    double factor = 0.0;
    EXPECT_EQ(Calc_Shear_Reduction_Factor(small, &factor), 1);
    EXPECT_EQ(factor, 0.85);
    joint.Fastener = small;
    Calc_Shear_Resistance_per_Plane(&joint, nullptr, 0);
    EXPECT_NEAR(joint.Results.F_v_Rd, 0.85 * 0.6 * 800.0 * small.A / 1.25, 1e-6);
}

TEST_F(BOLT_RESISTANCES, Bearing_of_the_earlier_edition)
{
    // t = 20, f_u = 360, d0 = 22: α_b = e1/(3 d0), k1 = 2.8 e2/d0 − 1.7 (the smallest of the three terms).
    joint.E1_1 = 40.0;
    joint.E2_1 = 30.0;
    joint.P1 = 80.0;
    joint.P2 = 80.0;
    ASSERT_NEAR(joint.Plate_1.Material.Fu, 360.0, 1e-9);
    ASSERT_NEAR(Get_Fastener_Hole_Diameter(joint.Fastener), 22.0, 1e-9);
    EXPECT_EQ(Calc_Bearing_Resistance(&joint, nullptr, 0, LAP_PLATE_1), 0);
    EXPECT_NEAR(joint.Results.F_b_Rd * 0.001, 147.89, 0.005);

    // Without e1 and p1 the ratio f_ub/f_u still limits α_b: a 4.6 bolt in f_u = 510 gets 400/510.
    joint.E1_1 = joint.P1 = 0.0;
    joint.E2_1 = joint.P2 = 0.0;
    joint.Fastener = Bolt(BOLT_M20, BOLT_CLASS_4_6);
    joint.Plate_1 = Plate(20.0, 355.0, 510.0);
    Calc_Bearing_Resistance(&joint, nullptr, 0, LAP_PLATE_1);
    EXPECT_NEAR(joint.Results.F_b_Rd, 2.5 * (400.0 / 510.0) * 510.0 * 20.0 * 20.0 / 1.25, 1e-6);
}

TEST_F(BOLT_RESISTANCES, Bearing_of_the_later_edition)
{
    EC3_NAD_Version = 1;
    // Neither e1 nor p1: α_b = 3.0, k_m = 1.0.
    Calc_Bearing_Resistance(&joint, nullptr, 0, LAP_PLATE_1);
    const double f_u = joint.Plate_1.Material.Fu;
    EXPECT_NEAR(joint.Results.F_b_Rd, 3.0 * f_u * 20.0 * 20.0 / 1.25, 1e-6);

    // A long slot across the force: k_b = 0.375 α_b + 0.15 for α_b <= 2.
    joint.E1_1 = 1.6 * Get_Fastener_Hole_Diameter(joint.Fastener);
    Calc_Bearing_Resistance(&joint, nullptr, 0, LAP_PLATE_1);
    const double normal = joint.Results.F_b_Rd;
    joint.Fastener.Hole_Type = HOLE_LONG_SLOT_ACROSS;
    Calc_Bearing_Resistance(&joint, nullptr, 0, LAP_PLATE_1);
    EXPECT_NEAR(joint.Results.F_b_Rd / normal, 0.375 * 1.6 + 0.15, 1e-9);

    // A slot along the force needs no bearing check.
    joint.Fastener.Hole_Type = HOLE_SHORT_SLOT_ALONG;
    EXPECT_EQ(Calc_Bearing_Resistance(&joint, nullptr, 0, LAP_PLATE_1), 0);
    EXPECT_EQ(joint.Results.F_b_Rd, 0.0);
}

TEST_F(BOLT_RESISTANCES, Pin_bearing_on_plate_2)
{
    joint.Fastener.Kind = FASTENER_PIN;
    joint.Fastener.Plate.B = 30.0;
    joint.Fastener.Plate.Material.Fy = 300.0;
    joint.Plate_2 = Plate(12.0, 355.0, 510.0);
    Calc_Bearing_Resistance(&joint, nullptr, 0, LAP_PLATE_2);
    EXPECT_NEAR(joint.Results.F_b_Rd_2, 1.5 * 12.0 * 30.0 * 300.0 / 1.0, 1e-6);
}

TEST_F(BOLT_RESISTANCES, Punching_under_the_head)
{
    // B_p,Rd = 0.6 π d_m t_p f_u / γ_M2 with d_m the mean of the widths across flats and corners.
    const FASTENER& f = joint.Fastener;
    EXPECT_EQ(Calc_Punching_Resistance(&joint, nullptr, 0), 0);
    const double d_m = (f.S + f.E_corner) / 2.0;
    EXPECT_NEAR(joint.Results.B_p_Rd, 0.6 * std::numbers::pi * d_m * 20.0 * 360.0 / 1.25, 1e-6);

    joint.Results.B_p_Rd = -5.0;
    joint.Fastener.Threaded_Hole = 1;
    EXPECT_EQ(Calc_Punching_Resistance(&joint, nullptr, 0), 0);
    EXPECT_EQ(joint.Results.B_p_Rd, -5.0);
}

TEST_F(BOLT_RESISTANCES, Punching_diameter_of_the_small_normal_sets)
{
    // B_p,Rd = 0.6 π d_m t_p f_u / γ_M2, t_p = 20 mm, f_u = 360 N/mm², γ_M2 = 1.25 (EN 1993-1-8 Table 3.4).
    // Heads of product grade B (ISO 4014): M10 s = 16, e = 17.59 mm, d_m = 16.795 mm, B_p,Rd = 182.35 kN;
    // M12 s = 18, e = 19.85 mm, d_m = 18.925 mm, B_p,Rd = 205.48 kN. The corner widths of s = 17 and 19 mm
    // (18.72, 20.88 mm) gave 188.48 and 211.07 kN, 3.4 and 2.7 % too much.
    struct CASE
    {
        int size;
        double e, B_kN;
    };
    for (const CASE c : {CASE{BOLT_M10, 17.59, 182.35}, CASE{BOLT_M12, 19.85, 205.48}}) {
        joint.Fastener = Bolt(c.size, BOLT_CLASS_8_8);
        joint.Fastener.Preloadable = 0;
        Check_Fastener(&joint.Fastener, nullptr, 0);
        EXPECT_DOUBLE_EQ(joint.Fastener.E_corner, c.e) << c.size;
        EXPECT_EQ(Calc_Punching_Resistance(&joint, nullptr, 0), 0);
        EXPECT_NEAR(joint.Results.B_p_Rd * 0.001, c.B_kN, 0.005) << c.size;
    }
    // No width across corners, from the tables or given, is taken above the hexagon's 2 s / √3.
    for (int size = 0; size < Bolt_Size_Count; ++size) {
        for (int high = 0; high < 2; ++high) {
            const double s = Get_Bolt_Width_Across_Flats(size, 0.0, high);
            EXPECT_LE(Get_Bolt_Width_Across_Corners(size, 0.0, high), 2.0 * s / std::sqrt(3.0) + 1e-9) << size;
        }
    }
    // A given M10 head s = 16 mm, e = 20 mm: e = 2 · 16 / √3 = 18.475 mm, d_m = 17.238 mm, B_p,Rd = 187.15 kN.
    joint.Fastener.User_Size = 1;
    joint.Fastener.S = 16.0;
    joint.Fastener.E_corner = 20.0;
    EXPECT_EQ(Calc_Punching_Resistance(&joint, nullptr, 0), 0);
    EXPECT_NEAR(joint.Results.B_p_Rd * 0.001, 187.15, 0.005);
    Check_Fastener(&joint.Fastener, nullptr, 0);
    EXPECT_NEAR(joint.Fastener.E_corner, 18.475, 0.0005);
}

TEST_F(BOLT_RESISTANCES, Slip_resistance)
{
    joint.Fastener.Slip_Resistant = 1;
    joint.Shear_Planes = 2;
    joint.Slip_Class = 4; // "C", μ = 0.35
    const double F_p_C = 0.7 * 1000.0 * joint.Fastener.A_s;
    struct CASE
    {
        int hole;
        double k_s;
    };
    for (const CASE c : {CASE{HOLE_NORMAL, 1.0}, CASE{HOLE_SHORT_SLOT_ALONG, 0.76}, CASE{HOLE_LONG_SLOT_ACROSS, 0.7}}) {
        joint.Fastener.Hole_Type = c.hole;
        EXPECT_EQ(Calc_Slip_Resistance(&joint, nullptr, 0), 0);
        EXPECT_NEAR(joint.Results.F_s_Rd, c.k_s * 2 * 0.35 * F_p_C / 1.25, 1e-6) << c.hole;
    }
    joint.Fastener.Hole_Type = HOLE_NORMAL;

    // A smaller given preload is used; tension reduces it by 0.8 F_t,Ed.
    joint.Fastener.F_pC = 100000.0;
    joint.F_t_Ed = 50000.0;
    Calc_Slip_Resistance(&joint, nullptr, 0);
    EXPECT_EQ(joint.Results.F_p_C, 100000.0);
    EXPECT_NEAR(joint.Results.F_s_Rd, 2 * 0.35 * (100000.0 - 40000.0) / 1.25, 1e-6);

    // A tension of F_p,C/0.8 = 125 kN or more leaves no clamping force: no slip resistance, and the list says why.
    for (const double F_t_Ed : {125000.0, 130000.0}) {
        joint.F_t_Ed = F_t_Ed;
        char* text = nullptr;
        std::size_t size = 0;
        std::FILE* list = open_memstream(&text, &size);
        EXPECT_EQ(Calc_Slip_Resistance(&joint, list, 2), 1) << F_t_Ed;
        std::fclose(list);
        EXPECT_NE(std::string(text, size).find("kein Gleitwiderstand"), std::string::npos) << text;
        std::free(text);
    }
    joint.F_t_Ed = 50000.0;

    // Without γ_M3 there is no slip resistance to claim.
    factors.Gamma_M3 = 0.0;
    EXPECT_EQ(Calc_Slip_Resistance(&joint, nullptr, 0), 1);
    EXPECT_EQ(joint.Results.F_s_Rd, 0.0);

    joint.Fastener.Slip_Resistant = 0;
    factors.Gamma_M3 = 1.25;
    EXPECT_EQ(Calc_Slip_Resistance(&joint, nullptr, 0), 1);
}

// EN 1993-1-8:2005 Table 3.4 term by term, M20 (d0 = 22 mm) 10.9 in S235 (f_u = 360 N/mm²):
//   an end bolt, e1 = 26.4, e2 = 50 mm, no neighbour: α_d = 26.4/66 = 0.40, α_b = min(0.40, 1000/360, 1) = 0.40;
//   k1 = min(2.8 · 50/22 - 1.7, 2.5) = min(4.66, 2.5) = 2.5 (no p2 term);
//   an inner bolt, p1 = 70, p2 = 55 mm: α_d = 70/66 - 1/4 = 0.8106, k1 = 1.4 · 55/22 - 1.7 = 1.80.
TEST_F(BOLT_RESISTANCES, Bearing_terms_of_the_earlier_edition)
{
    BEARING_INPUTS in;
    in.E1 = 26.4;
    in.E2 = 50.0;
    in.Fu = 360.0;
    in.Fub = 1000.0;
    in.D0 = 22.0;
    BEARING_TERMS_2005 t = Bearing_Terms_2005(in);
    EXPECT_TRUE(t.End);
    EXPECT_FALSE(t.Inner);
    EXPECT_NEAR(t.Alpha_d_End, 0.4, 1e-12);
    EXPECT_NEAR(t.Alpha_b, 0.4, 1e-12);
    EXPECT_FALSE(t.Spacing);
    EXPECT_NEAR(t.K1_Edge, 2.8 * 50.0 / 22.0 - 1.7, 1e-12);
    EXPECT_DOUBLE_EQ(t.K1, 2.5);

    in.E1 = in.E2 = 0.0;
    in.P1 = 70.0;
    in.P2 = 55.0;
    t = Bearing_Terms_2005(in);
    EXPECT_NEAR(t.Alpha_b, 70.0 / 66.0 - 0.25, 1e-12);
    EXPECT_NEAR(t.K1, 1.4 * 55.0 / 22.0 - 1.7, 1e-12);

    // Neither distance given: α_b is f_ub/f_u or 1, k1 is 2.5.
    in.P1 = in.P2 = 0.0;
    in.Fub = 300.0;
    t = Bearing_Terms_2005(in);
    EXPECT_NEAR(t.Alpha_b, 300.0 / 360.0, 1e-12);
    EXPECT_DOUBLE_EQ(t.K1, 2.5);
}

TEST_F(BOLT_RESISTANCES, Block_tearing_and_angles)
{
    // Earlier edition without shear lengths: the concentric tension-only block.
    BLOCK_TEARING_INPUTS block;
    block.Concentric = false;
    block.T = 10.0;
    block.L_nt = 50.0;
    block.F_y = 235.0;
    block.F_u = 360.0;
    block.Gamma_M0 = 1.0;
    block.Gamma_M2 = 1.25;
    BLOCK_TEARING_TERMS terms = Block_Tearing_Terms(block);
    EXPECT_TRUE(terms.Concentric);
    EXPECT_FALSE(terms.Shear_Part);
    EXPECT_NEAR(terms.V_eff_Rd, 50.0 * 10.0 * 360.0 / 1.25, 1e-6);
    // An eccentric group halves the tension part.
    block.L_nv = 100.0;
    terms = Block_Tearing_Terms(block);
    EXPECT_NEAR(terms.V_eff_Rd, 0.5 * 500.0 * 360.0 / 1.25 + 1000.0 * 235.0 / (std::sqrt(3.0) * 1.0), 1e-6);
    // The later edition: (0.5 A_nt f_u + min(A_gv f_y, A_nv f_u)/√3) / γ_M2 with A_gv = 1200 mm²:
    // min(282 000, 360 000) = 282 000 N.
    block.L_gv = 120.0;
    block.Later_Edition = true;
    terms = Block_Tearing_Terms(block);
    EXPECT_NEAR(terms.V_eff_Rd, (0.5 * 500.0 * 360.0 + 1200.0 * 235.0 / std::sqrt(3.0)) / 1.25, 1e-6);
    // No partial factor, or no face: no block and no resistance.
    block.Gamma_M2 = 0.0;
    EXPECT_EQ(Block_Tearing_Terms(block).Status, BLOCK_NO_PARTIAL_FACTOR);
    block.Gamma_M2 = 1.25;
    block.L_nt = block.L_nv = block.L_gv = 0.0;
    EXPECT_EQ(Block_Tearing_Terms(block).Status, BLOCK_NO_FACES);
    EXPECT_EQ(Block_Tearing_Terms(block).V_eff_Rd, 0.0);

    // β2 of two bolts: 0.4 at 2.5 d0, 0.55 at 3.75 d0, 0.7 from 5 d0.
    const double d0 = 22.0, A_net = 1000.0;
    for (const double p1_over_d0 : {2.5, 3.75, 6.0}) {
        const double beta = p1_over_d0 == 2.5 ? 0.4 : p1_over_d0 == 3.75 ? 0.55 : 0.7;
        EXPECT_NEAR(Calc_Angle_One_Leg_Resistance(2, 40.0, p1_over_d0 * d0, 30.0, d0, 10.0, A_net, 235.0, 360.0, 1.25,
                                                  0, nullptr, 0),
                    beta * A_net * 360.0 / 1.25, 1e-6);
    }
    EC3_NAD_Version = 1;
    EXPECT_NEAR(Calc_Angle_One_Leg_Resistance(3, 40.0, 70.0, 30.0, d0, 10.0, A_net, 235.0, 360.0, 1.25, 0, nullptr, 0),
                0.75 * A_net * 360.0 / 1.25, 1e-6);
    // One bolt under both editions: 2 (e2 − d0/2) t f_u / γ_M2.
    EXPECT_NEAR(Calc_Angle_One_Leg_Resistance(1, 40.0, 0.0, 30.0, d0, 10.0, A_net, 235.0, 360.0, 1.25, 0, nullptr, 0),
                2.0 * 19.0 * 10.0 * 360.0 / 1.25, 1e-6);
}

TEST_F(BOLT_RESISTANCES, Anchor_bolts_in_concrete)
{
    joint.Fastener.Kind = FASTENER_ANCHOR;
    joint.Fastener.Anchor_Head_Plate = 1;
    joint.Fastener.Anchor_Plate_Diameter = 40.0;
    joint.Fastener.Anchor_Plate_Thickness = 2.0;
    joint.Plate_2.Material.Fy = 80.0; // C80 is capped at 60 N/mm²
    const double gamma_c = Get_NAD_EC2()->Gamma_c[0];
    ASSERT_GT(gamma_c, 0.0);
    Calc_Tension_Resistance_with_Pullout(&joint, nullptr, 0);
    // d_h,eff = min(40, 20 + 6·2) = 32 mm.
    const double N_Rd_p = 7.5 * std::numbers::pi / 4.0 * (32.0 * 32.0 - 20.0 * 20.0) * 60.0 / gamma_c;
    const double N_Rd_s = 0.9 * 1000.0 * joint.Fastener.A_s / 1.5;
    EXPECT_NEAR(joint.Results.F_t_Rd, std::min(N_Rd_s, N_Rd_p), 1e-6);

    // Shear of a headed anchor without mortar layer: V_Rk,s = k6 A_s f_uk, k6 = 0.5 above 500 N/mm².
    Calc_Shear_Resistance_per_Plane(&joint, nullptr, 0);
    EXPECT_NEAR(joint.Results.F_v_Rd, 0.5 * joint.Fastener.A_s * 1000.0 / 1.5, 1e-6);

    // The bond of a threaded rod in C25 (EN 1992-1-1 8.4.2, poor bond η1 = 0.7): f_ctm = 0.30 f_ck^(2/3).
    joint.Fastener.Anchor_Head_Plate = 0;
    joint.Fastener.Thread_Length = 200.0;
    joint.Plate_2.Material.Fy = 25.0;
    Calc_Tension_Resistance_with_Pullout(&joint, nullptr, 0);
    const double f_ctd = 0.7 * 0.30 * std::cbrt(25.0 * 25.0) * Get_NAD_EC2()->Alpha_ct / gamma_c;
    const double F_bd = 2.25 * 0.7 * f_ctd * 4.0 * 200.0 * joint.Fastener.A_s / 20.0;
    EXPECT_NEAR(joint.Results.F_t_Rd, std::min(0.9 * 1000.0 * joint.Fastener.A_s / 1.25, F_bd), 1e-3);

    // A threaded rod without suitability tests: 0.85 of the bolt value, no long-joint reduction.
    joint.Fastener.Anchor_Head_Plate = 0;
    joint.P1 = 60.0;
    joint.Joint_Length = 2000.0;
    Calc_Shear_Resistance_per_Plane(&joint, nullptr, 0);
    EXPECT_NEAR(joint.Results.F_v_Rd, 0.85 * 0.6 * 1000.0 * joint.Fastener.A / 1.25, 1e-6);
}

TEST_F(BOLT_RESISTANCES, Formula_texts_follow_the_detail_level)
{
    STREAM list(std::tmpfile());
    joint.Options = LAP_THREADS_IN_SHEAR_PLANE;
    Calc_Shear_Resistance_per_Plane(&joint, list.get(), 0);
    EXPECT_EQ(Contents_of(list.get()), "");
    Calc_Shear_Resistance_per_Plane(&joint, list.get(), 2);
    const std::string text = Contents_of(list.get());
    EXPECT_NE(text.find("Gewinde in der Scherfuge"), std::string::npos);
    EXPECT_NE(text.find("97.92 kN"), std::string::npos);
}

} // namespace
} // namespace connections_test
