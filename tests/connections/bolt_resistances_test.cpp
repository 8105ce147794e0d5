// Resistances of single fasteners against the closed forms of EN 1993-1-8 Table 3.4 and 3.10.

#include "connection_fixtures.h"

#include "connections/bolts/bearing_resistance.h"
#include "connections/bolts/block_tearing.h"
#include "connections/bolts/punching_resistance.h"
#include "connections/bolts/resistance_conventions.h"
#include "connections/bolts/shear_resistance.h"
#include "connections/bolts/slip_resistance.h"
#include "connections/bolts/tension_resistance.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/fastener.h"
#include "standards/materials/fastener_resistance.h"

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

// F_v,Rd term by term (EN 1993-1-8 Table 3.4 and 3.10), γ_M2 = 1.25, d = 20 mm, A = 314.16 mm², A_s = 245 mm²:
//   shank of a 10.9 bolt:        0.6 · 1000 · 314.16 / 1.25 = 150 796.8 N
//   threads of a 10.9 bolt:      0.5 · 1000 · 245 / 1.25    =  98 000 N
//   threads of an 8.8 bolt:      0.6 · 800 · 245 / 1.25     =  94 080 N
//   packing t_p = 20 mm = d:     β_p = 9 · 20/(8 · 20 + 3 · 20) = 9/11, 98 000 · 9/11 = 80 181.8 N
//   2 mm clearance:              0.85 · 98 000 = 83 300 N
//   L_j = 40 d, p1 = 60 mm:      β_Lf = 1 − (800 − 300)/4000 = 0.875, 85 750 N
//   rivet, d0 = 21, f_ur = 400:  A0 = π 21²/4 = 346.361 mm², 0.6 · 400 · 346.361 / 1.25 = 66 501.3 N
//   pin, d = 30, f_up = 400:     A = 706.858 mm², 0.6 · 400 · 706.858 / 1.25 = 135 716.8 N
//   anchor rod, f_yb 900 → 640:  α_b = 0.44 − 0.0003 · 640 = 0.248, 0.248 · 1000 · 245 / 1.25 = 48 608 N,
//                                untested 0.85 · 48 608 = 41 316.8 N
TEST_F(BOLT_RESISTANCES, Shear_terms)
{
    SHEAR_INPUTS base;
    base.D = 20.0;
    base.A = 314.16;
    base.A_s = 245.0;
    base.F_ub = 1000.0;
    base.F_yb = 900.0;
    base.Table_Grade = BOLT_CLASS_10_9;
    base.Part_D = 21.0;
    base.Part_F_u = 400.0;
    base.Gamma_M2 = 1.25;
    struct CASE
    {
        const char* name;
        void (*change)(SHEAR_INPUTS&);
        int form;
        double alpha, F_v_Rd;
    };
    const CASE cases[] = {
        {"shank", [](SHEAR_INPUTS&) {}, SHEAR_SHANK, 0.6, 150796.8},
        {"threads 10.9", [](SHEAR_INPUTS& in) { in.Threads_in_Plane = true; }, SHEAR_THREADS, 0.5, 98000.0},
        {"threads 8.8",
         [](SHEAR_INPUTS& in) {
             in.Threads_in_Plane = true;
             in.Table_Grade = BOLT_CLASS_8_8;
             in.F_ub = 800.0;
         },
         SHEAR_THREADS, 0.6, 94080.0},
        {"packing",
         [](SHEAR_INPUTS& in) {
             in.Threads_in_Plane = true;
             in.Has_Packing = true;
             in.Packing_Thickness = 20.0;
         },
         SHEAR_THREADS, 0.5, 98000.0 * 9.0 / 11.0},
        {"2 mm clearance",
         [](SHEAR_INPUTS& in) {
             in.Threads_in_Plane = true;
             in.Clearance_Factor = 0.85;
         },
         SHEAR_THREADS, 0.5, 83300.0},
        {"long joint",
         [](SHEAR_INPUTS& in) {
             in.Threads_in_Plane = true;
             in.P1 = 60.0;
             in.Joint_Length = 800.0;
         },
         SHEAR_THREADS, 0.5, 85750.0},
        {"rivet", [](SHEAR_INPUTS& in) { in.Kind = FASTENER_RIVET; }, SHEAR_RIVET, 0.6, 66501.3},
        {"pin",
         [](SHEAR_INPUTS& in) {
             in.Kind = FASTENER_PIN;
             in.Part_D = 30.0;
         },
         SHEAR_PIN, 0.6, 135716.8},
        {"anchor rod",
         [](SHEAR_INPUTS& in) {
             in.Kind = FASTENER_ANCHOR;
             in.Threads_in_Plane = true;
             in.Anchor_Tested = true;
         },
         SHEAR_ANCHOR_THREADS, 0.248, 48608.0},
        {"untested anchor rod",
         [](SHEAR_INPUTS& in) {
             in.Kind = FASTENER_ANCHOR;
             in.Threads_in_Plane = true;
             in.P1 = 60.0;
             in.Joint_Length = 2000.0; // no long-joint reduction for anchors
         },
         SHEAR_ANCHOR_THREADS, 0.248, 41316.8},
    };
    for (const CASE& c : cases) {
        SHEAR_INPUTS in = base;
        c.change(in);
        const SHEAR_TERMS t = Shear_Terms(in);
        EXPECT_EQ(t.Status, SHEAR_FORMED) << c.name;
        EXPECT_EQ(t.Form, c.form) << c.name;
        EXPECT_NEAR(t.Alpha, c.alpha, 1e-12) << c.name;
        EXPECT_NEAR(t.F_v_Rd, c.F_v_Rd, 0.1) << c.name;
    }
    // An oversize hole without the 2 mm rule and a slot along the force have no shear resistance here.
    SHEAR_INPUTS in = base;
    in.Large_Clearance = true;
    EXPECT_EQ(Shear_Terms(in).Status, SHEAR_LARGE_CLEARANCE);
    EXPECT_EQ(Shear_Terms(in).F_v_Rd, 0.0);
    in.Clearance_Factor = 0.85;
    EXPECT_EQ(Shear_Terms(in).Status, SHEAR_FORMED);
    in = base;
    in.Slot_along_Force = true;
    EXPECT_EQ(Shear_Terms(in).Status, SHEAR_SLOT_ALONG);
    EXPECT_EQ(Shear_Terms(in).F_v_Rd, 0.0);
}

// The later edition's α_b and k, M20 in d0 = 22 mm, f_ub = 1000, f_u = 360 N/mm²:
//   e1 = 40, p1 = 80 mm:  min(40/22, 80/22 − 1/2, 3 · 1000/360, 3) = min(1.818, 3.136, 8.33, 3) = 1.818
//   deformation limit:    0.8 · 1.818 = 1.455; a high-strength plate keeps 1.818 (below 2.0), k_m = 0.9
//   e1 = 60 mm, high-strength, deformation limit: min(60/22 = 2.727, 2.0) = 2.0
//   long slot across:     k_b = 0.375 · 1.818 + 0.15 = 0.832; short slot 0.9
TEST_F(BOLT_RESISTANCES, Bearing_terms_of_the_later_edition)
{
    BEARING_INPUTS base;
    base.Later_Edition = true;
    base.E1 = 40.0;
    base.P1 = 80.0;
    base.Fu = 360.0;
    base.Fub = 1000.0;
    base.D0 = 22.0;
    struct CASE
    {
        const char* name;
        void (*change)(BEARING_INPUTS&);
        double alpha_b, k;
    };
    const double a = 40.0 / 22.0;
    const CASE cases[] = {
        {"plain", [](BEARING_INPUTS&) {}, a, 1.0},
        {"deformation limit", [](BEARING_INPUTS& in) { in.Deformation_Limit = true; }, 0.8 * a, 1.0},
        {"high-strength plate",
         [](BEARING_INPUTS& in) {
             in.Deformation_Limit = true;
             in.High_Strength_Plate = true;
         },
         a, 0.9},
        {"high-strength, far end",
         [](BEARING_INPUTS& in) {
             in.Deformation_Limit = true;
             in.High_Strength_Plate = true;
             in.E1 = 60.0;
         },
         2.0, 0.9},
        {"long slot", [](BEARING_INPUTS& in) { in.Hole_Type = HOLE_LONG_SLOT_ACROSS; }, a, 0.375 * a + 0.15},
        {"short slot", [](BEARING_INPUTS& in) { in.Hole_Type = HOLE_SHORT_SLOT_ACROSS; }, a, 0.9},
    };
    for (const CASE& c : cases) {
        BEARING_INPUTS in = base;
        c.change(in);
        const BEARING_TERMS_2025 t = Bearing_Terms_2025(in);
        EXPECT_NEAR(t.Alpha_b, c.alpha_b, 1e-12) << c.name;
        EXPECT_NEAR(t.K, c.k, 1e-12) << c.name;
    }
    EXPECT_NEAR(Bearing_Terms_2025(base).Alpha_d_Inner, 80.0 / 22.0 - 0.5, 1e-12);
}

// A plate of f_y = 690 N/mm² is of high-strength steel (k_m = 0.9) under the later edition only, whichever edition
// is in force: the inputs follow the edition they are given. S355 is not.
TEST_F(BOLT_RESISTANCES, Bearing_inputs_take_their_edition)
{
    joint.Plate_1 = Plate(20.0, 690.0, 770.0);
    for (const int in_force : {0, 1}) {
        EC3_NAD_Version = in_force;
        EXPECT_TRUE(Bearing_Inputs(joint, LAP_PLATE_1, true).High_Strength_Plate) << in_force;
        EXPECT_FALSE(Bearing_Inputs(joint, LAP_PLATE_1, false).High_Strength_Plate) << in_force;
    }
    joint.Plate_1 = Plate(20.0, 355.0, 490.0);
    EXPECT_FALSE(Bearing_Inputs(joint, LAP_PLATE_1, true).High_Strength_Plate);
}

// A high-strength steel is one by its grade, not by the range of the plate's thickness. S500 Q/QL/QL1 valued for a
// 45 mm plate has f_y = 450, f_u = 580 N/mm² there (EN 1993-1-1 Table 3.1, 40 < t <= 80 mm), and is a steel above
// S460 all the same: under the later edition k_m = 0.9. Neither e1 nor p1: F_b,Rd = 0.9 · 3.0 · 580 · 20 · 45 / 1.25
// = 1 127 520 N (1 252 800 N with the k_m = 1.0 that the plate's 450 N/mm² gave). S355 of 45 mm stays normal steel.
TEST_F(BOLT_RESISTANCES, A_thick_plate_of_a_high_strength_grade_stays_one)
{
    EC3_NAD_Version = 1;
    joint.Plate_1.T = 45.0;
    joint.Plate_1.Material.Grade_Index = 31; // S500 Q/QL/QL1
    ASSERT_EQ(Check_Plate(&joint.Plate_1, nullptr, 0, PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL, ""), 0);
    ASSERT_DOUBLE_EQ(joint.Plate_1.Material.Fy, 450.0);
    EXPECT_TRUE(Bearing_Inputs(joint, LAP_PLATE_1, true).High_Strength_Plate);
    Calc_Bearing_Resistance(&joint, nullptr, 0, LAP_PLATE_1);
    EXPECT_NEAR(joint.Results.F_b_Rd, 1127520.0, 1e-6);

    joint.Plate_1.Material.Grade_Index = 2; // S355
    ASSERT_EQ(Check_Plate(&joint.Plate_1, nullptr, 0, PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL, ""), 0);
    EXPECT_FALSE(Bearing_Inputs(joint, LAP_PLATE_1, true).High_Strength_Plate);
}

// F_b,Rd from its factors, t = 10 mm, d = 20 mm, γ_M2 = 1.25:
//   later edition, e1 = 40, e2 = 20 mm: k α_b f_u d t / γ_M2 = 1.818 · 360 · 20 · 10 / 1.25 = 104 727.3 N; the edge
//     bolt tears out across the force at N_u,Rd = 2 (20 − 11) · 10 · 360 / 1.25 = 51 840 N, which governs;
//   one bolt row of a single-lap joint, e1 = 80 mm: k α_b = 1 · 3.0 limited to 1.5, 1.5 · 360 · 20 · 10 / 1.25 = 86 400
//   N; EN 1993-1-8:2005, e1 = 40, e2 = 30 mm, slot across: α_b = 40/66 = 0.606, k1 = 2.8 · 30/22 − 1.7 = 2.118,
//     2.118 · 0.606 · 360 · 200 / 1.25 · 0.6 = 44 363.6 N.
TEST_F(BOLT_RESISTANCES, Bearing_terms_of_the_resistance)
{
    BEARING_INPUTS in;
    in.Later_Edition = true;
    in.E1 = 40.0;
    in.E2 = 20.0;
    in.T = 10.0;
    in.Fu = 360.0;
    in.Fub = 1000.0;
    in.D = in.Bolt_D = 20.0;
    in.D0 = 22.0;
    in.Gamma_M2 = 1.25;
    BEARING_TERMS t = Bearing_Terms(in);
    EXPECT_NEAR(t.F_Basic, 104727.3, 0.1);
    EXPECT_TRUE(t.Edge_Bolt);
    EXPECT_NEAR(t.N_u_Rd, 51840.0, 1e-6);
    EXPECT_NEAR(t.F_b_Rd, 51840.0, 1e-6);
    // The resistance the edge bolt leaves is bound to its arrow by no-break spaces: the list does not wrap the line
    // between "⇒" and "F_b,Rd = 51.84 kN".
    STREAM list(std::tmpfile());
    Write_Bearing_Terms(t, list.get(), DETAIL_INPUTS);
    const std::string text = Contents_of(list.get());
    EXPECT_NE(text.find("ê\u00a0\u00a0F╬\\b,Rd╬r\u00a0=\u00a051.84\u00a0kN"), std::string::npos) << text;

    in.E1 = 80.0;
    in.E2 = 0.0;
    in.Single_Lap_One_Row = true;
    t = Bearing_Terms(in);
    EXPECT_TRUE(t.Single_Row_Limited);
    EXPECT_NEAR(t.K_Alpha_Unlimited, 3.0, 1e-12);
    EXPECT_NEAR(t.F_b_Rd, 86400.0, 1e-6);

    in.Later_Edition = false;
    in.Single_Lap_One_Row = false;
    in.E1 = 40.0;
    in.E2 = 30.0;
    in.Hole_Type = HOLE_SHORT_SLOT_ACROSS;
    t = Bearing_Terms(in);
    EXPECT_TRUE(t.Slot_Reduced);
    EXPECT_NEAR(t.F_b_Rd, (2.8 * 30.0 / 22.0 - 1.7) * (40.0 / 66.0) * 360.0 * 200.0 / 1.25 * 0.6, 1e-6);

    // A bolt in a slot along the force has no bearing check.
    in.Hole_Type = HOLE_LONG_SLOT_ALONG;
    EXPECT_EQ(Bearing_Terms(in).Status, BEARING_SLOT_ALONG);
    EXPECT_EQ(Bearing_Terms(in).F_b_Rd, 0.0);
}

// B_p,Rd, t_p = 20 mm, f_u = 360 N/mm², γ_M2 = 1.25:
//   head d_m = 31.5 mm:                 0.6 π · 31.5 · 20 · 360 / 1.25 = 342 006.3 N
//   countersunk, EN 1993-1-8:2005:      d_m = min(31.5, 30) = 30 mm: 325 720.3 N
//   countersunk, later edition (cone):  0.3 π (22 + 20) · 20 · 360 / 1.25 = 228 004.2 N
TEST_F(BOLT_RESISTANCES, Punching_terms)
{
    PUNCHING_INPUTS in;
    in.D_m = 31.5;
    in.D_ks = 30.0;
    in.D0 = 22.0;
    in.T_p = 20.0;
    in.F_u = 360.0;
    in.Gamma_M2 = 1.25;
    EXPECT_NEAR(Punching_Terms(in).B_p_Rd, 342006.3, 0.1);
    in.Countersunk = true;
    EXPECT_NEAR(Punching_Terms(in).D_m, 30.0, 1e-12);
    EXPECT_NEAR(Punching_Terms(in).B_p_Rd, 325720.3, 0.1);
    in.Later_Edition = true;
    EXPECT_TRUE(Punching_Terms(in).Cone);
    EXPECT_NEAR(Punching_Terms(in).B_p_Rd, 228004.2, 0.1);
    in.Gamma_M2 = 0.0;
    EXPECT_EQ(Punching_Terms(in).B_p_Rd, 0.0);
}

// F_s,Rd = k_s n μ F_p,C / γ_M3, F_p,C = 0.7 · 1000 · 245 = 171 500 N, n = 2, class "C" μ = 0.35, γ_M3 = 1.25:
//   short slot along the force, k_s = 0.76:  0.76 · 2 · 0.35 · 171 500 / 1.25 = 72 990.4 N
//   with F_t,Ed = 50 kN:                     0.76 · 2 · 0.35 · (171 500 − 40 000) / 1.25 = 55 966.4 N
//   F_t,Ed = 220 kN > F_p,C / 0.8 = 214.4 kN: no clamping force left
TEST_F(BOLT_RESISTANCES, Slip_terms)
{
    SLIP_INPUTS in;
    in.Hole_Type = HOLE_SHORT_SLOT_ALONG;
    in.Friction_Surfaces = 2;
    in.Slip_Class = 4;
    in.Preload.F_p_C = 171500.0;
    in.Tension_Reduces = true;
    in.Gamma_M3 = 1.25;
    SLIP_TERMS t = Slip_Terms(in);
    EXPECT_EQ(t.Status, SLIP_FORMED);
    EXPECT_DOUBLE_EQ(t.K_s, 0.76);
    EXPECT_DOUBLE_EQ(t.Mu, 0.35);
    EXPECT_NEAR(t.F_s_Rd, 72990.4, 1e-6);
    in.F_t_Ed = 50000.0;
    EXPECT_NEAR(Slip_Terms(in).F_s_Rd, 55966.4, 1e-6);
    // A tension that does not reduce the preload (an injection bolt, no tension category) leaves F_s,Rd.
    in.Tension_Reduces = false;
    EXPECT_NEAR(Slip_Terms(in).F_s_Rd, 72990.4, 1e-6);
    in.Tension_Reduces = true;
    in.F_t_Ed = 220000.0;
    EXPECT_EQ(Slip_Terms(in).Status, SLIP_NO_CLAMPING);
    in.Gamma_M3 = 0.0;
    EXPECT_EQ(Slip_Terms(in).Status, SLIP_NO_PARTIAL_FACTOR);
    EXPECT_EQ(Slip_Terms(in).F_s_Rd, 0.0);

    // The preload: a given one below 0.7 f_ub A_s is used, one above it is not.
    FASTENER bolt = Bolt(BOLT_M20, BOLT_CLASS_10_9); // A_s = 244.8 mm²: 0.7 · 1000 · 244.8 = 171 360 N
    ASSERT_NEAR(bolt.A_s, 244.8, 1e-9);
    bolt.F_pC = 100000.0;
    EXPECT_TRUE(Slip_Preload_Terms(bolt).Given_Used);
    EXPECT_EQ(Slip_Preload_Terms(bolt).F_p_C, 100000.0);
    bolt.F_pC = 200000.0;
    EXPECT_FALSE(Slip_Preload_Terms(bolt).Given_Used);
    EXPECT_NEAR(Slip_Preload_Terms(bolt).F_p_C, 171360.0, 1e-9);
}

// F_t,Rd = k2 f_ub A_s / γ_M2, A_s = 245 mm², f_ub = 1000 N/mm², γ_M2 = 1.25:
//   k2 = 0.9:                        176 400 N
//   countersunk, EN 1993-1-8:2005:   k2 = 0.63, 123 480 N; the later edition keeps 0.9
//   fracture of the bolt material:   k2 = 1.0, 196 000 N
//   rivet, d0 = 21 mm, f_ur = 400:   0.6 · 400 · 346.361 / 1.25 = 66 501.3 N; countersunk 0.7 of it, 46 550.9 N
//   preload of a slip-resistant bolt, γ_M7 = 1.1: 0.7 · 1000 · 245 / 1.1 = 155 909.1 N < 176 400 N governs; a given
//     F_p,C = 100 kN gives 90 909.1 N
TEST_F(BOLT_RESISTANCES, Bolt_tension_terms)
{
    BOLT_TENSION_INPUTS base;
    base.F_ub = 1000.0;
    base.A_s = 245.0;
    base.F_ur = 400.0;
    base.D0 = 21.0;
    base.Gamma_M2 = 1.25;
    base.Gamma_M7 = 1.1;
    struct CASE
    {
        const char* name;
        void (*change)(BOLT_TENSION_INPUTS&);
        double F_t_Rd;
    };
    const CASE cases[] = {
        {"bolt", [](BOLT_TENSION_INPUTS&) {}, 176400.0},
        {"countersunk 2005", [](BOLT_TENSION_INPUTS& in) { in.Countersunk = true; }, 123480.0},
        {"countersunk later",
         [](BOLT_TENSION_INPUTS& in) {
             in.Countersunk = true;
             in.Later_Edition = true;
         },
         176400.0},
        {"fracture", [](BOLT_TENSION_INPUTS& in) { in.Fracture = true; }, 196000.0},
        {"rivet", [](BOLT_TENSION_INPUTS& in) { in.Rivet = true; }, 66501.3},
        {"countersunk rivet",
         [](BOLT_TENSION_INPUTS& in) {
             in.Rivet = true;
             in.Countersunk = true;
         },
         46550.9},
        {"preload", [](BOLT_TENSION_INPUTS& in) { in.Slip_Resistant_Preload = true; }, 155909.1},
        {"given preload",
         [](BOLT_TENSION_INPUTS& in) {
             in.Slip_Resistant_Preload = true;
             in.Given_Preload = 100000.0;
         },
         90909.1},
    };
    for (const CASE& c : cases) {
        BOLT_TENSION_INPUTS in = base;
        c.change(in);
        EXPECT_NEAR(Bolt_Tension_Terms(in).F_t_Rd, c.F_t_Rd, 0.1) << c.name;
    }
    BOLT_TENSION_INPUTS in = base;
    in.Slip_Resistant_Preload = true;
    EXPECT_TRUE(Bolt_Tension_Terms(in).Preload_Governs);
    in.Gamma_M7 = 0.0; // without γ_M7 the preload does not limit
    EXPECT_NEAR(Bolt_Tension_Terms(in).F_t_Rd, 176400.0, 1e-6);
    in.Gamma_M2 = 0.0;
    EXPECT_TRUE(Bolt_Tension_Terms(in).No_Partial_Factor);
    EXPECT_EQ(Bolt_Tension_Terms(in).F_t_Rd, 0.0);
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
    // The area printed is the one that gives it: 0.5 · 1000 N/mm² · 244.8 mm² / 1.25 = 97.92 kN, where the 2.45 cm²
    // printed before gave 98.00 kN.
    EXPECT_NE(text.find(",  A = 2.448 cm²\n"), std::string::npos) << text;
}

} // namespace
} // namespace connections_test
