#include "end_plate/checks/combination_bolt_checks.h"
#include "end_plate/checks/single_bolt_checks.h"

#include "end_plate/model/end_plate.h"
#include "geometry/points.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/bolt_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double gamma_M2 = 1.25;
constexpr double F_t_Rd = 0.9 * 1000.0 * 244.8 / gamma_M2; // M20 10.9: k2 f_ub A_s / γ_M2 = 176256 N
constexpr double F_v_Rd = 0.5 * 1000.0 * 244.8 / gamma_M2; // thread in the shear plane: α_v = 0.5, 97920 N

/// An IPE 300 on an extended end plate 200 × 440 × 20 mm of S235: the beam from y = 70 to 370 mm, six M20 10.9
/// bolts at x = 50 and 150 mm in the rows y = 40 (above the top flange), 110 (below it) and 400 (at the bottom
/// flange). The load point is the beam's centroid (100, 220).
std::unique_ptr<END_PLATE> Extended_End_Plate(double V_z, double F_row1, double F_row2)
{
    auto joint = std::make_unique<END_PLATE>();
    Reset_End_Plate(joint.get());
    END_PLATE& j = *joint;
    j.Plate.T = 20.0;
    j.Plate.B = 200.0;
    j.Plate.L = 440.0;
    Reset_and_Check_Steel_Material(&j.Plate.Material);
    Check_Steel_Material(&j.Plate.Material, j.Plate.T, nullptr, 0, "");
    j.Gamma_Bolt_Used = gamma_M2;
    j.Gamma_Plate_Used = 1.0;
    j.Thread_in_Shear_Plane_Used = 1;
    j.Centroid_On_Plate_X = 100.0;
    j.Centroid_On_Plate_Y = 220.0;
    j.Plastic_Bolts = 0;
    const double rows[3] = {40.0, 110.0, 400.0};
    j.Bolt_Count = 6;
    for (int i = 0; i < j.Bolt_Count; ++i) {
        END_PLATE_BOLT& bolt = j.Bolts[i];
        bolt.X = i % 2 == 0 ? 50.0 : 150.0;
        bolt.Y = rows[i / 2];
        Reset_Fastener(&bolt.Fastener);
        bolt.Fastener.Size_Index = BOLT_M20;
        bolt.Fastener.Grade_Index = BOLT_CLASS_10_9;
        Check_Fastener(&bolt.Fastener, nullptr, 0);
        bolt.Ft_Rd_Gamma = F_t_Rd;
    }
    j.Combinations[0].V_z = V_z;
    j.Combinations[0].M_y = 1.0e8; // the moment that the FE analysis turned into the bolt forces below
    j.Combinations[0].F_t_Max = std::max(F_row1, F_row2);
    Alloc_Result_Arrays(j.FE_Results, 1, j.Bolt_Count);
    const double F_kN[3] = {F_row1 / 1000.0, F_row2 / 1000.0, 0.0};
    for (int i = 0; i < j.Bolt_Count; ++i) {
        Get_Bolt_Values(j.FE_Results, 0, i)->F_t = F_kN[i / 2];
    }
    return joint;
}

// Hand calculation (EN 1993-1-8, 3.6.1, 3.12, Table 3.4) for V_z = 180 kN and bolt tensions 90, 70 and 0 kN:
//   shear weights f_vt,i = 1 - F_t,i / (1.4 F_t,Rd): 0.63527, 0.71632, 1 per row, Σ = 4.70318; the group's
//   centroid lies on x = 100, so V_z acts without torsion and T_i = f_vt,i V_z / Σ f_vt.
//   row 1: U_v = T/F_v,Rd, U_t = 90/176.256, U_vt = U_v + U_t/1.4; U_tp = F_t / min(F_t,Rd, B_p,Rd) = F_t / F_t,Rd
//   bearing, e2 = 50, p2 = 100 (the bolt beside it), k1 = min(2.8·50/22 - 1.7, 1.4·100/22 - 1.7, 2.5) = 2.5,
//     row 1: e1 = 40, p1 = 70: α_b = min(40/66, 70/66 - 1/4, 1) = 0.6061
//     row 2: e1 = 110, p1 = 70: α_b = min(110/66, 70/66 - 1/4, 1) = 0.8106
//     row 3: e1 = 40, p1 = 290: α_b = 0.6061
//     F_b,Rd = k1 α_b f_u d t / γ_M2 with f_u = 360 N/mm², d = 20 mm, t = 20 mm,
//     limited by the bolt tearing out between two shear faces (EN 1993-1-8:2005 (3.10), γ_M0 = 1): towards the
//     edge 2 (e1 - d0/2) t f_y/√3, rows 1 and 3: 2 · 29 · 20 · 235/√3 = 157.39 kN (below 174.5 kN of bearing);
//     row 2 into the hole of row 1: 2 (p1 - d0) t f_y/√3 = 2 · 48 · 20 · 235/√3 = 260.5 kN (bearing 233.4 kN); but
//     rows 1 and 2 tear out as one block towards the top edge (3.10.2): shear faces along x = 50 and 150 from row 2
//     to the edge, 2 (110 - 11 - 22) = 154 mm net, the tension face between the holes of row 2, 100 - 22 = 78 mm:
//     78 · 20 · 360/1.25 + 154 · 20 · 235/√3 = 449.28 + 417.89 = 867.17 kN, 216.79 kN for each of its four bolts.
TEST(CombinationBoltChecks, HandCalculationOfAnExtendedEndPlate)
{
    const auto joint = Extended_End_Plate(180000.0, 90000.0, 70000.0);
    ASSERT_EQ(Check_Combination_Bolts(*joint, 0, nullptr, 0), 0);

    const double F[3] = {90000.0, 70000.0, 0.0};
    double w[3], w_sum = 0.0;
    for (int row = 0; row < 3; ++row) {
        w[row] = 1.0 - F[row] / (1.4 * F_t_Rd);
        w_sum += 2.0 * w[row];
    }
    const double alpha_b[3] = {40.0 / 66.0, 70.0 / 66.0 - 0.25, 40.0 / 66.0};
    double U_tp = 0.0, U_vt = 0.0, U_b = 0.0;
    for (int i = 0; i < 6; ++i) {
        const int row = i / 2;
        const double T = w[row] * 180000.0 / w_sum;
        const double field = (78.0 * 20.0 * 360.0 / gamma_M2 + 154.0 * 20.0 * 235.0 / std::sqrt(3.0)) / 4.0;
        const double tear_out = row == 1 ? field : 157386.0;
        const double F_b_Rd = std::min(2.5 * alpha_b[row] * 360.0 * 20.0 * 20.0 / gamma_M2, tear_out);
        const double u_v = T / F_v_Rd, u_t = F[row] / F_t_Rd;
        const BOLT_VALUES& values = *Get_Bolt_Values(joint->FE_Results, 0, i);
        EXPECT_NEAR(values.U_vt, u_v + u_t / 1.4, 1e-4) << "bolt " << i + 1;
        EXPECT_NEAR(values.U_t, u_t, 1e-4) << "bolt " << i + 1;
        EXPECT_NEAR(values.U_b, T / F_b_Rd, 1e-4) << "bolt " << i + 1;
        U_tp = std::max(U_tp, u_t);
        U_vt = std::max(U_vt, u_v + u_t / 1.4);
        U_b = std::max(U_b, T / F_b_Rd);
    }
    const COMBINATION_RESULT& r = joint->Combination_Results[0];
    EXPECT_NEAR(r.Tension_Punching, U_tp, 1e-4);
    EXPECT_NEAR(r.Shear_Tension, U_vt, 1e-4);
    EXPECT_NEAR(r.Bearing, U_b, 1e-4);
    EXPECT_NEAR(r.Bolts, std::max({U_tp, U_vt, U_b}), 1e-4);
    EXPECT_NEAR(r.Bolts, 0.613, 0.001); // row 1 governs: 0.2483 + 0.5106/1.4
}

TEST(CombinationBoltChecks, OverloadedAndImpossibleChecksFail)
{
    // Three times the shear and bolt forces near F_t,Rd: utilisations above 1, so the joint is not ok.
    const auto overloaded = Extended_End_Plate(540000.0, 170000.0, 150000.0);
    EXPECT_EQ(Check_Combination_Bolts(*overloaded, 0, nullptr, 0), 0);
    EXPECT_GT(overloaded->Combination_Results[0].Shear_Tension, 1.0);
    EXPECT_GT(overloaded->Combination_Results[0].Bolts, 1.0);

    // Shear without bolts is a failure, not a utilisation of 0.
    const auto none = Extended_End_Plate(180000.0, 0.0, 0.0);
    none->Bolt_Count = 0;
    EXPECT_EQ(Check_Combination_Bolts(*none, 0, nullptr, 0), 1);
    EXPECT_DOUBLE_EQ(none->Combination_Results[0].Bolts, -1.0);

    // One bolt at the load point cannot carry a torsional moment.
    const auto single = Extended_End_Plate(0.0, 0.0, 0.0);
    single->Bolt_Count = 1;
    single->Bolts[0].X = 100.0;
    single->Bolts[0].Y = 220.0;
    single->Combinations[0].M_x = 1.0e6;
    EXPECT_EQ(Check_Combination_Bolts(*single, 0, nullptr, 0), 1);
    EXPECT_DOUBLE_EQ(single->Combination_Results[0].Bolts, -1.0);

    // Without γ_M2 no resistance: the checks fail instead of passing with U = 0.
    const auto no_factor = Extended_End_Plate(180000.0, 90000.0, 70000.0);
    no_factor->Gamma_Bolt_Used = 0.0;
    EXPECT_EQ(Check_Combination_Bolts(*no_factor, 0, nullptr, 0), 1);
    EXPECT_DOUBLE_EQ(no_factor->Combination_Results[0].Bolts, -1.0);

    // Bolt tension in the combination but no FE values of the bolts (result arrays of another layout): the tension
    // cannot be checked, which is a failure and not a tension of 0.
    const auto no_values = Extended_End_Plate(180000.0, 90000.0, 70000.0);
    Alloc_Result_Arrays(no_values->FE_Results, 1, 2);
    EXPECT_EQ(Check_Combination_Bolts(*no_values, 0, nullptr, 0), 1);
    EXPECT_DOUBLE_EQ(no_values->Combination_Results[0].Bolts, -1.0);

    // Bolts switched off or a combination without shear and bolt tension: nothing to check.
    const auto off = Extended_End_Plate(180000.0, 90000.0, 70000.0);
    off->Check_Bolts = 0;
    EXPECT_EQ(Check_Combination_Bolts(*off, 0, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(off->Combination_Results[0].Bolts, 0.0);
}

TEST(CombinationBoltChecks, SingleBoltBearsWithItsRealEdges)
{
    // One bolt 40 mm below the top edge of the plate and 50 mm from its side, the load point on the bolt: the
    // bearing check takes e1 = 40 and e2 = 50 (not 0), k1 α_b = 2.5 · 40/66 = 1.515. A single bolt is a single-lap
    // joint with one bolt row (EN 1993-1-8 3.6.1(10)): k1 α_b <= 1.5, F_b,Rd = 1.5 · 360 · 20 · 20 / 1.25 = 172.8 kN.
    // Towards the top edge the bolt tears out between two shear faces (3.10.2, EN 1993-1-8:2005 (3.10)):
    // 2 · (40 - 11) · 20 · 235 / √3 = 157.4 kN governs.
    const auto joint = Extended_End_Plate(30000.0, 0.0, 0.0);
    joint->Bolt_Count = 1;
    joint->Bolts[0].X = 50.0;
    joint->Bolts[0].Y = 40.0;
    joint->Centroid_On_Plate_X = 50.0;
    joint->Centroid_On_Plate_Y = 40.0;
    ASSERT_EQ(Check_Combination_Bolts(*joint, 0, nullptr, 0), 0);
    const double F_b_Rd = std::min(1.5 * 360.0 * 20.0 * 20.0 / gamma_M2, 2.0 * 29.0 * 20.0 * 235.0 / std::sqrt(3.0));
    EXPECT_NEAR(joint->Combination_Results[0].Bearing, 30000.0 / F_b_Rd, 1e-4);
}

/// A plate b × l of S235 (t mm) with bolts at the given points, shank in the shear plane, the load point at the
/// plate's centre; one combination of shear V_y, V_z and no bolt tension.
std::unique_ptr<END_PLATE> Shear_Plate(double t, double b, double l, std::vector<POINT_2D> bolts, double V_y,
                                       double V_z)
{
    auto joint = Extended_End_Plate(V_z, 0.0, 0.0);
    END_PLATE& j = *joint;
    j.Plate.T = t;
    j.Plate.B = b;
    j.Plate.L = l;
    Check_Steel_Material(&j.Plate.Material, t, nullptr, 0, "");
    j.Thread_in_Shear_Plane_Used = 0;
    j.Centroid_On_Plate_X = b / 2.0;
    j.Centroid_On_Plate_Y = l / 2.0;
    j.Bolt_Count = static_cast<int>(bolts.size());
    for (int i = 0; i < j.Bolt_Count; ++i) {
        j.Bolts[i].X = bolts[i].X;
        j.Bolts[i].Y = bolts[i].Y;
        Copy_Fastener(&j.Bolts[0].Fastener, &j.Bolts[i].Fastener); // M20 10.9 also beyond the fixture's six bolts
    }
    Alloc_Result_Arrays(j.FE_Results, 1, j.Bolt_Count);
    j.Combinations[0].V_y = V_y;
    j.Combinations[0].M_y = 0.0;
    j.Combinations[0].F_t_Max = 0.0;
    return joint;
}

// IPE 300 on an 8 mm S235 plate, one row of 2 × M20 10.9 across V_z = 200 kN, e1 = 70, e2 = 35, p2 = 80 mm:
//   α_b = min(70/66, 1000/360, 1) = 1, k1 = min(2.8 · 35/22 - 1.7, 1.4 · 80/22 - 1.7, 2.5) = 2.5,
//   F_b,Rd = 2.5 · 1.0 · 360 · 20 · 8 / 1.25 = 115.2 kN. The two end plates bolted face to face are a single-lap
//   joint with one bolt row (EN 1993-1-8 3.6.1(10)): F_b,Rd <= 1.5 · 360 · 20 · 8 / 1.25 = 69.12 kN, so
//   U_b = 100 / 69.12 = 1.447 (not 0.868). Two rows, 80 mm apart along the force, carry 50 kN a bolt without the cap:
//   α_b = min(70/66, 80/66 - 1/4, 1) = 0.9621, F_b,Rd = 110.83 kN; but each corner bolt tears the block to its side
//   edge (EN 1993-1-8:2005 (3.10), eccentric): 0.5 · (35 - 11) · 8 · 360/1.25 + (70 - 11) · 8 · 235/√3 = 27.65 +
//   64.04 = 91.69 kN, U_b = 50 / 91.69 = 0.545. Along the row (V_y) a bolt tears out towards its end edge between
//   two shear faces, 2 · (35 - 11) · 8 · 235/√3 = 52.10 kN, below its bearing of 61.09 kN.
TEST(CombinationBoltChecks, ABoltRowAcrossTheForceIsASingleLapWithOneRow)
{
    const auto one_row = Shear_Plate(8.0, 150.0, 140.0, {{35.0, 70.0}, {115.0, 70.0}}, 0.0, 200000.0);
    ASSERT_EQ(Check_Combination_Bolts(*one_row, 0, nullptr, 0), 0);
    EXPECT_NEAR(one_row->Combination_Results[0].Bearing, 100000.0 / (1.5 * 360.0 * 20.0 * 8.0 / gamma_M2), 1e-4);
    EXPECT_GT(one_row->Combination_Results[0].Bolts, 1.0);

    // V_y along the same row: two bolts in the line of the force, no cap; e1 = 35, p1 = 80, e2 = 70 mm,
    // α_b = min(35/66, 80/66 - 1/4) = 0.5303, F_b,Rd = 2.5 · 0.5303 · 360 · 20 · 8 / 1.25 = 61.09 kN, above the
    // tear-out towards the end edge.
    const auto along = Shear_Plate(8.0, 150.0, 140.0, {{35.0, 70.0}, {115.0, 70.0}}, 50000.0, 0.0);
    ASSERT_EQ(Check_Combination_Bolts(*along, 0, nullptr, 0), 0);
    EXPECT_NEAR(along->Combination_Results[0].Bearing, 25000.0 / (2.0 * 24.0 * 8.0 * 235.0 / std::sqrt(3.0)), 1e-4);

    const auto two_rows =
        Shear_Plate(8.0, 150.0, 220.0, {{35.0, 70.0}, {115.0, 70.0}, {35.0, 150.0}, {115.0, 150.0}}, 0.0, 200000.0);
    ASSERT_EQ(Check_Combination_Bolts(*two_rows, 0, nullptr, 0), 0);
    const double side_block = 0.5 * 24.0 * 8.0 * 360.0 / gamma_M2 + 59.0 * 8.0 * 235.0 / std::sqrt(3.0);
    EXPECT_LT(side_block, 2.5 * (80.0 / 66.0 - 0.25) * 360.0 * 20.0 * 8.0 / gamma_M2);
    EXPECT_NEAR(two_rows->Combination_Results[0].Bearing, 50000.0 / side_block, 1e-4);
}

// HEB 200 on a 240 × 300 × 10 plate of S235, four M20 10.9 at e1 = 1.2 d0 = 26.4 mm from the top and bottom edges
// and 50 mm from the sides, V_z = 200 kN: T = 50 kN a bolt towards its end edge. Bearing: α_b = 26.4/66 = 0.40,
// k1 = 2.5, F_b,Rd = 2.5 · 0.40 · 360 · 20 · 10 / 1.25 = 57.60 kN (U 0.868). The plug between hole and edge tears on
// two shear faces (EN 1993-1-8 3.10.2): A_nt = 0, A_nv = 2 (26.4 - 11) · 10 = 308 mm²; EN 1993-1-8:2005 (3.10):
// V_eff,Rd = 308 · 235/√3 = 41.79 kN, U = 1.196; the later edition: min(528 · 235, 308 · 360)/(√3 · 1.25) =
// 51.21 kN, U = 0.976.
TEST(CombinationBoltChecks, ABoltNearTheEndEdgeTearsOutBetweenTwoShearFaces)
{
    const std::vector<POINT_2D> bolts = {{50.0, 26.4}, {190.0, 26.4}, {50.0, 273.6}, {190.0, 273.6}};
    const int edition = EC3_NAD_Version;
    for (const int later : {0, 1}) {
        EC3_NAD_Version = later;
        const auto joint = Shear_Plate(10.0, 240.0, 300.0, bolts, 0.0, 200000.0);
        ASSERT_EQ(Check_Combination_Bolts(*joint, 0, nullptr, 0), 0);
        const double V_eff_Rd = later == 0 ? 308.0 * 235.0 / std::sqrt(3.0)
                                           : std::min(528.0 * 235.0, 308.0 * 360.0) / (std::sqrt(3.0) * 1.25);
        EXPECT_NEAR(joint->Combination_Results[0].Bearing, 50000.0 / V_eff_Rd, 1e-4) << later;
    }
    EC3_NAD_Version = edition;
    EXPECT_NEAR(50000.0 / (308.0 * 235.0 / std::sqrt(3.0)), 1.196, 0.0005);
}

// Two rows of two M20 10.9 (shank in the shear plane, d0 = 22 mm) on a 10 mm plate of S235, each row e1 from its end
// edge, the bolts of a row p2 apart and 70 mm from the sides, V_z = 4 T. The row tears out as one block towards the
// end edge (EN 1993-1-8 3.10.2, Figure 3.8 concentric): two shear faces at its outer holes, the tension face between
// them, A_nt = (p2 - d0) t, A_nv = 2 (e1 - d0/2) t, A_gv = 2 e1 t, each bolt carrying half the block.
//   EN 1993-1-8:2005 (3.9), p2 = e1 = 66: A_nt = 440, A_nv = 1100 mm², 440 · 360/1.25 + 1100 · 235/√3 = 126 720 +
//     149 245 = 275 965 N, 137 983 N a bolt, below bearing 2.5 · 1.0 · 360 · 20 · 10/1.25 = 144 000 N (k1 = 2.5, α_b
//     = 66/66) and the bolt's own plug 149 245 N: T = 140 kN gives U_b = 1.015, not 0.972.
//   The later edition, p2 = 2.4 d0 = 52.8, e1 = 60: A_nt = 308, A_nv = 980, A_gv = 1200 mm², 308 · 360/1.25 +
//     min(1200 · 235, 980 · 360)/(√3 · 1.25) = 88 704 + 130 252 = 218 956 N, 109 478 N a bolt, below the plug
//     130 252 N, the side block 150 090 N and bearing 2.727 · 360 · 20 · 10/1.25 = 157 091 N: T = 120 kN gives U_b =
//     1.096, not 0.921.
TEST(CombinationBoltChecks, ABoltRowTearsOutAsOneBlockTowardsTheEndEdge)
{
    struct CASE
    {
        int edition;
        double p2, e1, T, V_eff_per_bolt;
    };
    constexpr CASE cases[] = {
        {0, 66.0, 66.0, 140000.0, 137983.0},
        {1, 52.8, 60.0, 120000.0, 109478.0},
    };
    const int edition = EC3_NAD_Version;
    for (const CASE& c : cases) {
        EC3_NAD_Version = c.edition;
        const double b = c.p2 + 140.0, l = 300.0;
        const auto joint = Shear_Plate(
            10.0, b, l, {{70.0, c.e1}, {70.0 + c.p2, c.e1}, {70.0, l - c.e1}, {70.0 + c.p2, l - c.e1}}, 0.0, 4.0 * c.T);
        ASSERT_EQ(Check_Combination_Bolts(*joint, 0, nullptr, 0), 0);
        EXPECT_NEAR(joint->Combination_Results[0].Bearing, c.T / c.V_eff_per_bolt, 2e-4) << c.edition;
        EXPECT_GT(joint->Combination_Results[0].Bolts, 1.0) << c.edition;
    }
    EC3_NAD_Version = edition;
}

// Two rows of two M20 10.9 near each end of a 192.8 × 400 × 10 plate of S235 (the later edition), 60 and 120 mm from
// the end edge, p1 = 60, p2 = 2.4 d0 = 52.8 mm, 70 mm from the sides, V_z = 800 kN: T = 100 kN a bolt. The four bolts
// tear out as one block towards the end edge (EN 1993-1-8 3.10.2): two shear faces along the outer lines from the
// inner row to the edge, L_gv = 2 · 120 mm, less half a hole at the inner row and the outer row's holes, L_nv = 240 -
// 22 - 2 · 22 = 174 mm; the tension face between the inner row's holes, 52.8 - 22 = 30.8 mm. V_eff,Rd = 308 · 360/1.25
// + min(2400 · 235, 1740 · 360)/(√3 · 1.25) = 88 704 + 260 503 = 349 207 N, 87 302 N a bolt: U_b = 1.145. The inner
// row alone tears into the holes ahead at 107.5 kN a bolt (U_b 0.930), its bolts alone at 126.4 kN, bearing 2.227 ·
// 360 · 20 · 10/1.25 = 128.3 kN.
TEST(CombinationBoltChecks, ABoltFieldTearsOutAsOneBlockTowardsTheEndEdge)
{
    const int edition = EC3_NAD_Version;
    EC3_NAD_Version = 1;
    std::vector<POINT_2D> bolts;
    for (const double y : {60.0, 120.0, 280.0, 340.0}) {
        bolts.push_back({70.0, y});
        bolts.push_back({122.8, y});
    }
    const auto joint = Shear_Plate(10.0, 192.8, 400.0, bolts, 0.0, 800000.0);
    EXPECT_EQ(Check_Combination_Bolts(*joint, 0, nullptr, 0), 0);
    EC3_NAD_Version = edition;
    const double V_eff_Rd = 308.0 * 360.0 / 1.25 + std::min(2400.0 * 235.0, 1740.0 * 360.0) / (std::sqrt(3.0) * 1.25);
    EXPECT_NEAR(joint->Combination_Results[0].Bearing, 100000.0 / (V_eff_Rd / 4.0), 2e-4);
    EXPECT_NEAR(Get_Bolt_Values(joint->FE_Results, 0, 2)->U_b, 100000.0 / (V_eff_Rd / 4.0), 2e-4); // inner row
}

// HEB 200 on a 270 × 400 × 8 plate of S235, four M20 10.9 bolts 35 mm from the sides and 60 mm from the ends,
// V_y = 250 kN: 62.5 kN a bolt along the plate's width, e1 = 35, e2 = 60, p1 = 200, p2 = 280 mm: α_b = min(35/66,
// 200/66 - 1/4, 1000/360, 1) = 0.5303, k1 = 2.5, F_b,Rd = 2.5 · 0.5303 · 360 · 20 · 8 / 1.25 = 61.09 kN, U_b = 62.5
// / 61.09 = 1.023; the bolt tears out towards its end edge below that (EN 1993-1-8:2005 (3.10)): 2 · (35 - 11) · 8 ·
// 235/√3 = 52.10 kN, U_b = 1.200. Turning the whole joint (plate as a polygon, bolts and profile with it) turns the
// force with the edges: the same e1 and e2, the same U_b.
TEST(CombinationBoltChecks, BearingTakesItsEdgeDistancesAlongAndAcrossTheForce)
{
    const std::vector<POINT_2D> bolts = {{35.0, 60.0}, {235.0, 60.0}, {35.0, 340.0}, {235.0, 340.0}};
    const double U_b = 62500.0 / (2.0 * 24.0 * 8.0 * 235.0 / std::sqrt(3.0));
    for (const double degrees : {0.0, 30.0, 45.0}) {
        auto joint = Shear_Plate(8.0, 270.0, 400.0, bolts, 250000.0, 0.0);
        END_PLATE& j = *joint;
        // The point section's y' runs against the plate's x: a turn α of the profile turns the plate by -α.
        const double a = degrees * std::numbers::pi / 180.0, c = std::cos(a), s = std::sin(a);
        const POINT_2D centre{135.0, 200.0};
        auto turn = [&](double x, double y) {
            const double dx = x - centre.X, dy = y - centre.Y;
            return POINT_2D{centre.X + c * dx + s * dy, centre.Y - s * dx + c * dy};
        };
        j.Rotation = degrees;
        const POINT_2D corners[4] = {turn(0.0, 0.0), turn(270.0, 0.0), turn(270.0, 400.0), turn(0.0, 400.0)};
        j.Plate_Outline.Count = 4;
        for (int k = 0; k < 4; ++k) {
            j.Plate_Outline.Points[k].X = corners[k].X;
            j.Plate_Outline.Points[k].Y = corners[k].Y;
        }
        for (int i = 0; i < j.Bolt_Count; ++i) {
            const POINT_2D p = turn(bolts[i].X, bolts[i].Y);
            j.Bolts[i].X = p.X;
            j.Bolts[i].Y = p.Y;
        }
        ASSERT_EQ(Check_Combination_Bolts(j, 0, nullptr, 0), 0) << degrees;
        EXPECT_NEAR(j.Combination_Results[0].Bearing, U_b, 1e-4) << degrees;
        EXPECT_GT(j.Combination_Results[0].Bolts, 1.0) << degrees;
    }
}

/// The number after the first occurrence of key in text at or after from; NaN when missing.
double Number_after(const std::string& text, const std::string& key, std::size_t from = 0)
{
    const std::size_t at = text.find(key, from);
    return at == std::string::npos ? std::nan("") : std::atof(text.c_str() + at + key.size());
}

/// The list text of the bolt checks of combination 1 at the given detail.
std::string Bolt_Check_Text(END_PLATE& joint, int detail)
{
    char* bytes = nullptr;
    std::size_t size = 0;
    std::FILE* list = open_memstream(&bytes, &size);
    Check_Combination_Bolts(joint, 0, list, detail);
    std::fclose(list);
    std::string text(bytes, size);
    std::free(bytes);
    return text;
}

// The plate of ABoltNearTheEndEdgeTearsOutBetweenTwoShearFaces with the shear at 45° to its edges, V_y = V_z = 169.71
// kN: T_y = T_z = 42.43 kN, T = 60 kN a bolt. Along the force the edges lie 26.4 · √2 = 37.3 mm off, which would give a
// tear-out of 2 (37.3 - 11) · 10 · 235/√3 = 71.46 kN and U = 0.840. The plug between hole and end edge tears under the
// part of the force normal to that edge (EN 1993-1-8:2005 Table 3.4, note 3): T_n = 42.43 kN against 2 (26.4 - 11) · 10
// · 235/√3 = 41.79 kN, U = 1.015. The part parallel to the end edge, towards the side edge, bears with e1 = 50, e2
// = 26.4, p1 = 140: α_b = 50/66 = 0.758, k1 = 2.8 · 26.4/22 - 1.7 = 1.66, F_b,Rd = 1.66 · 0.758 · 360 · 20 · 10 / 1.25
// = 72.44 kN, U = 0.586.
TEST(CombinationBoltChecks, AnObliqueForceBearsByItsPartsNormalAndParallelToTheEdge)
{
    const std::vector<POINT_2D> bolts = {{50.0, 26.4}, {190.0, 26.4}, {50.0, 273.6}, {190.0, 273.6}};
    const double V = 4.0 * 60000.0 / std::sqrt(2.0);
    const auto joint = Shear_Plate(10.0, 240.0, 300.0, bolts, V, V);
    const std::string text = Bolt_Check_Text(*joint, 2);
    const double T_n = 60000.0 / std::sqrt(2.0);
    EXPECT_NEAR(joint->Combination_Results[0].Bearing, T_n / (308.0 * 235.0 / std::sqrt(3.0)), 1e-4);
    EXPECT_GT(joint->Combination_Results[0].Bolts, 1.0);
    EXPECT_NE(text.find("Kraft schräg zum Rand, Anteil senkrecht zum Rand: ╬tT╬\\1,n╬r = 42.43 kN"), std::string::npos)
        << text;
    EXPECT_NE(text.find("U╬\\b,1╬r = T╬\\1,n╬r"), std::string::npos) << text;
}

// HEB 300 on a 400 × 520 × 20 plate of S235, two rows of five M20 10.9 bolts 420 mm apart (y = 50 and 470), 55 mm
// apart across (x = 90 ... 310), V_z = 500 kN: T = 50 kN a bolt along the plate's length. EN 1993-1-8 Table 3.4
// takes p1 in the line of the force and p2 at right angles to it: bolt 1 (x = 90, y = 50) has e1 = 50, e2 = 90,
// p1 = 420, p2 = 55 mm, d0 = 22:
//   α_d = min(e1/(3 d0), p1/(3 d0) - 1/4) = min(50/66, 420/66 - 0.25) = min(0.7576, 6.1136); α_b = min(α_d,
//   f_ub/f_u = 1000/360, 1) = 0.7576; k1 = min(2.8 · 90/22 - 1.7, 1.4 · 55/22 - 1.7, 2.5) = min(9.75, 1.80) = 1.80;
//   F_b,Rd = 1.80 · 0.7576 · 360 · 20 · 20 / 1.25 = 157.09 kN, U_b = 50 / 157.09 = 0.318 for every bolt (each has
//   p2 = 55 and e1 = 50). The nearest bolt (55 mm) as p1 gave α_d = 55/66 - 0.25 = 0.58 and 120.96 kN.
// A single line of two bolts along the force has no p2 term: two bolts 60 mm apart in an 8 mm plate 150 × 140 under
// V_y = 50 kN, e1 = 45, e2 = 70: α_b = min(45/66, 60/66 - 1/4, 1) = 0.6591, k1 = min(2.8 · 70/22 - 1.7, 2.5) = 2.5,
// F_b,Rd = 2.5 · 0.6591 · 360 · 20 · 8 / 1.25 = 75.93 kN (the pitch 60 as p2 gave k1 = 1.4 · 60/22 - 1.7 = 2.12),
// limited by the tear-out towards the end edge, 2 · (45 - 11) · 8 · 235/√3 = 73.81 kN.
// Two staggered bolts, (35, 70) and (115, 150) in an 8 mm plate 150 × 220 under V_z = 100 kN, stand L = 80 √2 =
// 113.1 mm apart (Table 3.3 holds L of staggered bolts as it holds p2 of a row): p2 = 113.1 and no p1, and two rows,
// so no single-row cap: e1 = 70, e2 = 35, α_b = min(70/66, 1) = 1, k1 = min(2.8 · 35/22 - 1.7, 1.4 · 113.1/22 - 1.7,
// 2.5) = min(2.75, 5.50, 2.5) = 2.5, F_b,Rd = 2.5 · 360 · 20 · 8 / 1.25 = 115.2 kN (capped: 69.12 kN).
TEST(CombinationBoltChecks, BearingPitchesRunAlongAndAcrossTheForce)
{
    std::vector<POINT_2D> bolts;
    for (const double y : {50.0, 470.0}) {
        for (int k = 0; k < 5; ++k) {
            bolts.push_back({90.0 + 55.0 * k, y});
        }
    }
    const auto joint = Shear_Plate(20.0, 400.0, 520.0, bolts, 0.0, 500000.0);
    const std::string text = Bolt_Check_Text(*joint, 2);
    const double F_b_Rd = 1.8 * (50.0 / 66.0) * 360.0 * 20.0 * 20.0 / gamma_M2;
    EXPECT_NEAR(joint->Combination_Results[0].Bearing, 50000.0 / F_b_Rd, 1e-4);
    for (const char* line : {"bezogen auf die Kraftrichtung: ╬te╬\\1╬r = 50.0 mm,  e╬\\2╬r = 90.0 mm,  p╬\\1╬r = 420.0 "
                             "mm,  p╬\\2╬r = 55.0 mm",
                             "p╬\\1╬r/(3╬/.╬rd╬\\0╬r)-1/4 = 6.11",
                             "F╬\\b,Rd╬r = (k╬\\1╬r╬/.╬r║╬\\b╬r╬/.╬rf╬\\u╬r╬/.╬rd╬/.╬rt) / └╬\\M2╬r = 157.09 kN"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }

    const auto line = Shear_Plate(8.0, 150.0, 140.0, {{45.0, 70.0}, {105.0, 70.0}}, 50000.0, 0.0);
    ASSERT_EQ(Check_Combination_Bolts(*line, 0, nullptr, 0), 0);
    const double alpha_b = 60.0 / 66.0 - 0.25;
    const std::string line_text = Bolt_Check_Text(*line, 2);
    EXPECT_NE(line_text.find("/ └╬\\M2╬r = 75.93 kN"), std::string::npos) << line_text;
    EXPECT_NEAR(line->Combination_Results[0].Bearing, 25000.0 / (2.0 * 34.0 * 8.0 * 235.0 / std::sqrt(3.0)), 1e-4);
    EXPECT_GT(2.5 * alpha_b * 360.0 * 20.0 * 8.0 / gamma_M2, 2.0 * 34.0 * 8.0 * 235.0 / std::sqrt(3.0));

    const auto staggered = Shear_Plate(8.0, 150.0, 220.0, {{35.0, 70.0}, {115.0, 150.0}}, 0.0, 100000.0);
    const std::string staggered_text = Bolt_Check_Text(*staggered, 2);
    // No neighbour is no distance of 0 mm: p1 names none.
    // The diagonal pitch 80·√2 = 113.1371 mm prints the digits that give k_1,i = 1.4·113.1371/22 - 1.7 = 5.49963.
    EXPECT_NE(staggered_text.find("p╬\\1╬r: kein Nachbar,  p╬\\2╬r = 113.1371 mm"), std::string::npos)
        << staggered_text;
    EXPECT_EQ(staggered_text.find("p╬\\1╬r = 0.0 mm"), std::string::npos) << staggered_text;
    EXPECT_NE(staggered_text.find("1.4╬/.╬rp╬\\2╬r/d╬\\0╬r-1.7 = 5.49963"), std::string::npos) << staggered_text;
    EXPECT_NE(staggered_text.find("/ └╬\\M2╬r = 115.20 kN"), std::string::npos) << staggered_text;
}

// A force oblique to the bolt grid: four M20 10.9 on a 60 × 60 grid, (120, 120) to (180, 180), in a 300 × 300 × 10
// plate of S235 (f_u = 360), the load point at the centre, V_y = V_z = 200/√2 kN: T = 50 kN a bolt at 45° to the
// grid. Seen along the force, each bolt has its diagonal neighbour 84.9 mm beside it in its row and the two others
// staggered 42.4 mm along and across, L = 60 mm from it: p2 = min(84.9, 60) = 60, no p1 (no hole overlaps the bolt's
// line of force ahead or behind). e1 = e2 = 120 √2 = 169.7 mm: α_b = min(169.7/66, 1000/360, 1) = 1; k1 =
// min(2.8 · 169.7/22 - 1.7, 1.4 · 60/22 - 1.7, 2.5) = 2.118, F_b,Rd = 2.118 · 1 · 360 · 20 · 10 / 1.25 = 122.01 kN,
// U_b = 50/122.01 = 0.410. The diagonal 84.9 mm as p2 gave k1 = 2.5, 144.0 kN and U_b = 0.347: 18 % more resistance.
TEST(CombinationBoltChecks, AnObliqueForceTakesP2FromTheStaggeredNeighbours)
{
    const double V = 200000.0 / std::sqrt(2.0);
    const auto joint =
        Shear_Plate(10.0, 300.0, 300.0, {{120.0, 120.0}, {180.0, 120.0}, {120.0, 180.0}, {180.0, 180.0}}, V, V);
    const std::string text = Bolt_Check_Text(*joint, 2);
    const double k1 = 1.4 * 60.0 / 22.0 - 1.7;
    const double F_b_Rd = k1 * 1.0 * 360.0 * 20.0 * 10.0 / gamma_M2;
    EXPECT_NEAR(k1, 2.118, 0.0005);
    EXPECT_NEAR(joint->Combination_Results[0].Bearing, 50000.0 / F_b_Rd, 1e-4) << text;
    EXPECT_NE(text.find("p╬\\1╬r: kein Nachbar,  p╬\\2╬r = 60.0 mm"), std::string::npos) << text;
    EXPECT_NE(text.find("/ └╬\\M2╬r = 122.01 kN"), std::string::npos) << text;
}

// Two staggered M20 10.9, (30, 80) and (120, 160), in an 8 mm plate 150 × 260 of S235 under V_z = 180 kN: T = 90 kN a
// bolt, offset 80 mm along the force and 90 mm across it (L = 120.4 mm). The straight net section across the force
// through either hole meets no other hole (EN 1993-1-1 6.2.2.2), so it tears to both side edges as that of a bolt
// alone: A_nt = 2 (e2 - d0/2) t = 2 · 19 · 8 = 304 mm², V_eff,Rd = 304 · 360/1.25 = 87.55 kN, U = 1.028 in both
// editions. Bolt 1 (e1 = 80, e2 = 30) otherwise took its side block, EN 1993-1-8:2005 (3.10): 0.5 · 19 · 8 · 360/1.25
// + 69 · 8 · 235/√3 = 21.89 + 74.89 = 96.78 kN, or bearing k1 = 2.8 · 30/22 - 1.7 = 2.118, α_b = 1: 97.60 kN;
// bolt 2 (e1 = 100, e2 = 30) its bearing, 97.60 kN: U = 0.930, a pass of a joint that fails.
TEST(CombinationBoltChecks, AStaggeredNeighbourLeavesTheNetSectionAcrossTheForce)
{
    const double V_eff_Rd = 2.0 * 19.0 * 8.0 * 360.0 / gamma_M2;
    EXPECT_NEAR(V_eff_Rd, 87552.0, 0.5);
    const int edition = EC3_NAD_Version;
    for (const int later : {0, 1}) {
        EC3_NAD_Version = later;
        const auto joint = Shear_Plate(8.0, 150.0, 260.0, {{30.0, 80.0}, {120.0, 160.0}}, 0.0, 180000.0);
        const std::string text = Bolt_Check_Text(*joint, 2);
        EXPECT_NEAR(joint->Combination_Results[0].Bearing, 90000.0 / V_eff_Rd, 1e-4) << later << "\n" << text;
        EXPECT_GT(joint->Combination_Results[0].Bolts, 1.0) << later;
        EXPECT_NE(text.find("Nettoquerschnitt quer zur Kraft, zentrisch"), std::string::npos) << text;
    }
    EC3_NAD_Version = edition;
}

// Two M20 10.9 staggered closely, (30, 80) and (60, 125), in an 8 mm plate 90 × 260 of S235 under V_z = 150 kN:
// T = 75 kN a bolt, s = 45 and p = 30 mm apart (L = 54.1 mm >= 2.4 d0). The zigzag section through both holes
// (EN 1993-1-1 6.2.2.2(4)): 30 + 30 + 30 - 2 · 22 + 45²/(4 · 30) = 62.875 mm for two bolts, 31.44 mm each, V_eff,Rd
// = 31.44 · 8 · 360/1.25 = 72.43 kN, U = 1.035. The straight one through a hole alone keeps 2 · 19 = 38 mm
// (87.55 kN); bearing, k1 = 1.4 · 54.08/22 - 1.7 = 1.742, α_b = 1: 80.26 kN, governed before: U = 0.935.
TEST(CombinationBoltChecks, StaggeredBoltsTearThroughTheirZigzagSection)
{
    const double V_eff_Rd = 62.875 / 2.0 * 8.0 * 360.0 / gamma_M2;
    EXPECT_NEAR(V_eff_Rd, 72432.0, 0.5);
    const int edition = EC3_NAD_Version;
    for (const int later : {0, 1}) {
        EC3_NAD_Version = later;
        const auto joint = Shear_Plate(8.0, 90.0, 260.0, {{30.0, 80.0}, {60.0, 125.0}}, 0.0, 150000.0);
        const std::string text = Bolt_Check_Text(*joint, 2);
        EXPECT_NEAR(joint->Combination_Results[0].Bearing, 75000.0 / V_eff_Rd, 1e-4) << later << "\n" << text;
        EXPECT_GT(joint->Combination_Results[0].Bolts, 1.0) << later;
        EXPECT_NE(text.find("durch 2 Löcher mit s²/(4p) = 16.9 mm: L╬\\nt╬r = 62.9 mm / 2 = 31.4 mm"),
                  std::string::npos)
            << text;
    }
    EC3_NAD_Version = edition;
}

// The bolts of a row share one net section across the force. Two rows of two M20 10.9, x = 30 and 90, y = 80 and
// 180, in an 8 mm plate 120 × 260 of S235 under V_z = 360 kN: T = 90 kN a bolt. Through a row the plate keeps
// (120 - 2 · 22) · 8 = 608 mm², 608 · 360/1.25 = 175.1 kN for the row's 180 kN (EN 1993-1-8 3.10.2(2)): 87.55 kN a
// bolt, U = 1.028. Without that form the side block, 0.5 · 19 · 8 · 360/1.25 + 69 · 8 · 235/√3 = 21.89 + 74.89 =
// 96.78 kN, governed before bearing (k1 = 2.8 · 30/22 - 1.7 = 2.118, α_b = 1: 97.60 kN): U = 0.930.
TEST(CombinationBoltChecks, TheBoltsOfARowShareTheirNetSectionAcrossTheForce)
{
    const double share = (120.0 - 2.0 * 22.0) / 2.0 * 8.0 * 360.0 / gamma_M2;
    EXPECT_NEAR(share, 87552.0, 0.5);
    const int edition = EC3_NAD_Version;
    for (const int later : {0, 1}) {
        EC3_NAD_Version = later;
        const auto joint =
            Shear_Plate(8.0, 120.0, 260.0, {{30.0, 80.0}, {90.0, 80.0}, {30.0, 180.0}, {90.0, 180.0}}, 0.0, 360000.0);
        const std::string text = Bolt_Check_Text(*joint, 2);
        EXPECT_NEAR(joint->Combination_Results[0].Bearing, 90000.0 / share, 1e-4) << later << "\n" << text;
        EXPECT_GT(joint->Combination_Results[0].Bolts, 1.0) << later;
        EXPECT_NE(text.find("Reihe von 2 Schrauben L╬\\nt╬r = 76.0 mm / 2 = 38.0 mm"), std::string::npos) << text;
    }
    EC3_NAD_Version = edition;

    // Rows of three, x = 40, 95, 150 and y = 100, 200, in a 10 mm plate 190 × 300 under V_z = 150 kN: 25 kN a bolt.
    // Each takes a third of the net width 190 - 3 · 22 = 124 mm, not its own strip (the middle bolt's 55 - 22 = 33 mm
    // gave 95.04 kN): 41.33 · 10 · 360/1.25 = 119.0 kN, above the bearing (k1 = 1.4 · 55/22 - 1.7 = 1.8, α_b = 1:
    // 1.8 · 360 · 20 · 10/1.25 = 103.68 kN), which governs: U = 25/103.68 = 0.241.
    const auto three = Shear_Plate(
        10.0, 190.0, 300.0,
        {{40.0, 100.0}, {95.0, 100.0}, {150.0, 100.0}, {40.0, 200.0}, {95.0, 200.0}, {150.0, 200.0}}, 0.0, 150000.0);
    const std::string three_text = Bolt_Check_Text(*three, 2);
    EXPECT_NE(three_text.find("Reihe von 3 Schrauben L╬\\nt╬r = 124.0 mm / 3 = 41.3 mm"), std::string::npos)
        << three_text;
    EXPECT_NEAR(three->Combination_Results[0].Bearing, 25000.0 / (1.8 * 360.0 * 20.0 * 10.0 / gamma_M2), 1e-4);

    // A slot between the bolts of a row parts its section: the plate 200 wide with a slot x = 80..120 from its top
    // edge to y = 120 leaves each bolt of the row y = 80 its tongue, 80 - 22 = 58 mm, not (200 - 44)/2 = 78 mm.
    const auto slotted =
        Shear_Plate(8.0, 200.0, 260.0, {{40.0, 80.0}, {160.0, 80.0}, {40.0, 200.0}, {160.0, 200.0}}, 0.0, 100000.0);
    const POINT_2D outline[] = {{0.0, 0.0},   {80.0, 0.0},  {80.0, 120.0},  {120.0, 120.0},
                                {120.0, 0.0}, {200.0, 0.0}, {200.0, 260.0}, {0.0, 260.0}};
    slotted->Plate_Outline.Count = 8;
    for (int k = 0; k < 8; ++k) {
        slotted->Plate_Outline.Points[k].X = outline[k].X;
        slotted->Plate_Outline.Points[k].Y = outline[k].Y;
    }
    const std::string slotted_text = Bolt_Check_Text(*slotted, 2);
    EXPECT_NE(slotted_text.find("Rändern des Plattenteils L╬\\nt╬r = 58.0 mm"), std::string::npos) << slotted_text;
    EXPECT_NE(slotted_text.find("Reihe von 2 Schrauben L╬\\nt╬r = 156.0 mm / 2 = 78.0 mm"), std::string::npos)
        << slotted_text; // the row y = 200 below the slot
}

// Slip-resistant M24 10.9 (A_s = 352.5 mm², category C), preloaded in the FE model to F_p,C = 0.7 · 900 · 352.5 =
// 222.1 kN, the list's instruction to the fitter; V_z = 150 kN and no tension that the load applies: every FE bolt
// force is the preload alone. EN 1993-1-8 3.9: F_t,Ed = 0, F_s,Rd = k_s n μ F_p,C / γ_M3 = 1.0 · 1 · 0.5 · 222.1 /
// 1.25 = 88.83 kN (class A), T = 150/6 = 25 kN a bolt, U = 25/88.83 = 0.281; category C checks F_v,Ed against
// F_s,Rd (Table 3.2), without the interaction U_v + U_t/1.4 of bearing-type bolts. A load that the unpreloaded
// bolts share at 100 kN each applies F_t,Ed = 100 kN (3.9.2), although it raises the preloaded bolt's force to
// 230 kN only: F_s,Rd = 0.5 (222.1 - 0.8 · 100)/1.25 = 56.8 kN, not 0.5 (222.1 - 0.8 · 7.9)/1.25 = 86.3 kN.
TEST(CombinationBoltChecks, SlipResistantBoltsTakeTheAppliedTensionAndTheirOwnPreload)
{
    constexpr double F_p_C = 0.7 * 900.0 * 352.5;
    struct CASE
    {
        double F_t, F_t_Ed; // N: the preloaded FE force, the force without preloads
    };
    for (const CASE& c : {CASE{F_p_C, 0.0}, CASE{230000.0, 100000.0}}) {
        const double F_t = c.F_t;
        auto joint = Extended_End_Plate(150000.0, F_t, F_t);
        END_PLATE& j = *joint;
        for (int i = 0; i < j.Bolt_Count; ++i) {
            FASTENER& f = j.Bolts[i].Fastener;
            f.Size_Index = BOLT_M24;
            f.Preloadable = 1;
            f.Slip_Resistant = 1;
            Check_Fastener(&f, nullptr, 0);
            ASSERT_NEAR(f.A_s, 352.5, 0.05);
            j.Bolts[i].Preload = F_p_C;
            j.Bolts[i].Ft_Rd_Gamma = 0.9 * 1000.0 * 352.5 / gamma_M2;
            Get_Bolt_Values(j.FE_Results, 0, i)->F_t = F_t / 1000.0;
            Get_Bolt_Values(j.FE_Results, 0, i)->F_t_Applied = c.F_t_Ed / 1000.0;
        }
        j.Partial_Factors.Gamma_M3 = 1.25;
        const std::string text = Bolt_Check_Text(j, 2);
        const double F_s_Rd = 0.5 * (F_p_C - 0.8 * c.F_t_Ed) / 1.25;
        EXPECT_NEAR(j.Combination_Results[0].Shear_Tension, 25000.0 / F_s_Rd, 1e-4) << F_t << "\n" << text;
        EXPECT_EQ(text.find("Interaktion"), std::string::npos) << text;
        EXPECT_NE(text.find("U╬\\v,1╬r = T╬\\1╬r / F╬\\s,Rd╬r = "), std::string::npos) << text;
        // The bolts are preloaded: the applied tension is the force of a second FE solve without preloads.
        char applied[160];
        std::snprintf(
            applied, sizeof applied,
            "angreifende Zugkraft aus einer zweiten FE-Berechnung ohne Vorspannung: ╬tF╬\\t,Ed,1╬r = %.2lf kN",
            c.F_t_Ed / 1000.0);
        EXPECT_NE(text.find(applied), std::string::npos) << text;
        // One preloaded bolt, one category of its tension in every block (Table 3.2: E).
        EXPECT_EQ(text.find("Kategorie der Zugverbindung D"), std::string::npos) << text;
        EXPECT_NE(text.find("Kategorie der Zugverbindung E"), std::string::npos) << text;
    }
}

// A checker recomputes the slip resistance and the shear weights from the printed inputs alone: the friction class
// gives μ (EN 1993-1-8 Table 3.7: class A, 0.50), γ_M3 stands on the formula's line, and the weights f_vt,i = 1 -
// F_t,i/(1.4 F_t,Rd,i) name the F_t,Rd,i they take.
TEST(CombinationBoltChecks, ASlipResistanceAndTheShearWeightsAreReproducedFromTheirPrintedInputs)
{
    auto joint = Extended_End_Plate(150000.0, 230000.0, 230000.0);
    END_PLATE& j = *joint;
    for (int i = 0; i < j.Bolt_Count; ++i) {
        FASTENER& f = j.Bolts[i].Fastener;
        f.Size_Index = BOLT_M24;
        f.Preloadable = 1;
        f.Slip_Resistant = 1;
        Check_Fastener(&f, nullptr, 0);
        j.Bolts[i].Preload = 0.7 * 900.0 * 352.5;
        j.Bolts[i].Ft_Rd_Gamma = 0.7 * 1000.0 * 352.5 / 1.1; // F_p,Cd = 224.3 kN
        Get_Bolt_Values(j.FE_Results, 0, i)->F_t_Applied = 100.0;
    }
    j.Partial_Factors.Gamma_M3 = 1.25;
    j.Partial_Factors.Gamma_M7 = 1.1;
    const std::string text = Bolt_Check_Text(j, 2);
    const double mu = Number_after(text, "Reibungszahl ã = ");
    const double gamma_M3 = Number_after(text, "/ └╬\\M3╬r = ");
    const std::size_t formula = text.find("(k╬\\s╬r╬/.╬rn╬/.╬rã╬/.╬r(F╬\\p,C╬r-0.8");
    ASSERT_NE(formula, std::string::npos) << text;
    const double F_s_Rd = Number_after(text, ")) / └╬\\M3╬r = ", formula);
    const double k_s = Number_after(text, "Beiwert k╬\\s╬r = "), n = Number_after(text, "Anzahl Reibflächen n = ");
    const double F_p_C = Number_after(text, "F╬\\p,C╬r = "), F_t_Ed = Number_after(text, "Zugkraft F╬\\t,Ed╬r = ");
    EXPECT_DOUBLE_EQ(mu, 0.5) << text;
    EXPECT_DOUBLE_EQ(Number_after(text, ",  └╬\\M3╬r = ", formula), 1.25) << text;
    // F_p,C and F_t,Ed to the newton: the resistance follows to half a unit of its second decimal.
    EXPECT_NEAR(F_s_Rd, k_s * n * mu * (F_p_C - 0.8 * F_t_Ed) / 1.25, 0.0055) << text;
    EXPECT_FALSE(std::isnan(gamma_M3));

    // The weights: each printed f_vt,k from its printed F_t,k and the printed F_t,Rd,i.
    const double F_t_Rd = Number_after(text, "F╬\\t,Rd,i╬r = ");
    EXPECT_NEAR(F_t_Rd, 224.32, 0.005) << text;
    EXPECT_NE(text.find("F╬\\t,Rd,i╬r = 224.318 kN = F╬\\p,Cd╬r"), std::string::npos) << text;
    for (int k = 1; k <= j.Bolt_Count; ++k) {
        const std::string index = std::to_string(k);
        const double F_t = Number_after(text, "╬tF╬\\t," + index + "╬r = ");
        const double f_vt = Number_after(text, "╬tf╬\\vt," + index + "╬r = ");
        // Forces to the newton, weights to five decimals: half a unit of the last.
        EXPECT_NEAR(f_vt, 1.0 - F_t / (1.4 * F_t_Rd), 6e-6) << k << "\n" << text;
    }
}

// The shear weights name F_p,Cd only where the check took it, whatever the bolts' kind. M24 10.9 slip-resistant
// bolts, A_s = 352.5 mm²: a weight that takes their design preload F_p,Cd = 0.7 · 1000 · 352.5/1.1 = 224.32 kN
// (EN 1993-1-8 3.9.1) names it; one that takes the tension resistance of Table 3.4, k2 f_ub A_s/γ_M2 = 0.9 · 1000 ·
// 352.5/1.25 = 253.80 kN (what the bolts' own F_t,Rd is), does not, although the bolts are slip-resistant.
TEST(CombinationBoltChecks, TheShearWeightsNameTheDesignPreloadOnlyWhereTheyTakeIt)
{
    const struct
    {
        double F_t_Rd; // kN
        bool Design_Preload;
    } cases[] = {{224.32, true}, {253.80, false}};
    for (const auto& c : cases) {
        auto joint = Extended_End_Plate(150000.0, 230000.0, 230000.0);
        END_PLATE& j = *joint;
        for (int i = 0; i < j.Bolt_Count; ++i) {
            FASTENER& f = j.Bolts[i].Fastener;
            f.Size_Index = BOLT_M24;
            f.Preloadable = 1;
            f.Slip_Resistant = 1;
            Check_Fastener(&f, nullptr, 0);
            j.Bolts[i].Preload = 0.7 * 900.0 * 352.5;
            j.Bolts[i].Ft_Rd_Gamma = c.Design_Preload ? 0.7 * 1000.0 * 352.5 / 1.1 : 0.9 * 1000.0 * 352.5 / 1.25;
            Get_Bolt_Values(j.FE_Results, 0, i)->F_t_Applied = 100.0;
        }
        j.Partial_Factors.Gamma_M3 = 1.25;
        j.Partial_Factors.Gamma_M7 = 1.1;
        const std::string text = Bolt_Check_Text(j, 2);
        const std::size_t at = text.find("F╬\\t,Rd,i╬r = ");
        ASSERT_NE(at, std::string::npos) << text;
        const std::string line = text.substr(at, text.find('\n', at) - at);
        EXPECT_NEAR(Number_after(text, "F╬\\t,Rd,i╬r = "), c.F_t_Rd, 0.005) << line;
        EXPECT_EQ(line.find("F╬\\p,Cd╬r") != std::string::npos, c.Design_Preload) << line;
    }
}

// Oversize holes in a bolt that is not slip-resistant: its shear check is refused (EN 1993-1-8 3.6.1 is for normal
// holes, oversize ones need a slip-resistant joint), so the bolts' utilisation is not known. At every detail no line
// then shows a figure for it, and none reads "ok".
TEST(CombinationBoltChecks, AShearCheckThatIsNotMadeShowsNoUtilisationAndNoOk)
{
    for (const int detail : {0, 1, 2}) {
        const auto joint = Extended_End_Plate(180000.0, 90000.0, 70000.0);
        for (int i = 0; i < joint->Bolt_Count; ++i) {
            joint->Bolts[i].Fastener.Hole_Type = HOLE_OVERSIZE;
        }
        const std::string text = Bolt_Check_Text(*joint, detail);
        EXPECT_DOUBLE_EQ(joint->Combination_Results[0].Bolts, -1.0);
        EXPECT_EQ(text.find("-1.000"), std::string::npos) << detail << "\n" << text;
        EXPECT_NE(text.find(std::string("U╬\\max╬r = nicht möglich  ") + Get_Not_Ok_Mark()), std::string::npos)
            << detail << "\n"
            << text;
        EXPECT_EQ(text.find(std::string("nicht möglich  ") + Get_Ok_Mark()), std::string::npos) << text;
    }
}

// Plastic bolts, the plastic bolt-force criterion off: punching alone gives U_tp = 142.74 / B_p,Rd with
// B_p,Rd = 0.6 π · 31.475 · 20 · 360 / 1.25 = 341.73 kN, 0.418; the bolt itself carries F_t / F_t,Rd =
// 142.74 / 176.26 = 0.810 of its tension resistance, and that is the bolts' utilisation (with and without shear).
TEST(CombinationBoltChecks, APlasticBoltShowsItsOwnTensionBesidePunching)
{
    for (const double V_z : {0.0, 60000.0}) {
        const auto joint = Extended_End_Plate(V_z, 142740.0, 0.0);
        joint->Plastic_Bolts = 1;
        joint->Plastic_Bolt_Force_Utilisation = 0;
        const std::string text = Bolt_Check_Text(*joint, 2);
        const COMBINATION_RESULT& r = joint->Combination_Results[0];
        EXPECT_NEAR(r.Tension_Punching, 142740.0 / 341730.0, 2e-4) << V_z;
        EXPECT_GE(r.Bolts, 142740.0 / F_t_Rd - 1e-4) << V_z;
        EXPECT_NE(text.find("U╬\\t,1╬r = F╬\\t,1╬r / F╬\\t,Rd╬r = 142.740 / 176.256 = 0.810"), std::string::npos)
            << text;
    }
}

/// The joint in the fire situation at a joint temperature with k_b,θ and k_y,θ, γ_M2 = 1.25 and γ_M,fi = 1.0.
void Set_Fire(END_PLATE& joint, double k_b, double k_y)
{
    joint.Design_Situation = SITUATION_FIRE;
    joint.Bolt_Fire_Factor = k_b;
    joint.Fire_Factor_fy = k_y;
    joint.Partial_Factors.Gamma_M2 = gamma_M2;
    joint.Gamma_Bolt_Used = 1.0; // γ_M,fi
    for (int i = 0; i < joint.Bolt_Count; ++i) {
        joint.Bolts[i].Ft_Rd_Gamma = k_b * 0.9 * 1000.0 * 244.8; // k_b,θ F_t,Rk / γ_M,fi
    }
}

TEST(CombinationBoltChecks, InFireEachResistanceIsTheColdOneTimesItsReductionAndTheGammaRatio)
{
    // M20 10.9 at 700 °C: k_b,θ = 0.100 (EN 1993-1-2 Table D.1); D.1: F_t,t,Rd = k_b,θ F_t,Rd γ_M2/γ_M,fi.
    // At 20 °C with γ_M2 = 1.25: F_t,Rd = 0.9 · 1000 · 244.8 / 1.25 = 176.26 kN, F_v,Rd = 0.5 · 1000 · 244.8 / 1.25
    // = 97.92 kN. In fire: 0.1 · 176.26 · 1.25 / 1.00 = 22.03 kN and 0.1 · 97.92 · 1.25 = 12.24 kN. Bolt 1 carries
    // F_t = 16.5 kN: U_tp = 16.5 / 22.032 = 0.749. The connection texts divide by γ_M2 and say so.
    const auto joint = Extended_End_Plate(30000.0, 16500.0, 10000.0);
    Set_Fire(*joint, 0.100, 0.23);
    const std::string text = Bolt_Check_Text(*joint, 2);
    const std::string x = OLI_Times_Sign;
    const std::string gammas = x + "└╬\\M2╬r/└╬\\M,fi╬r = ";
    for (const std::string& line : {"Brandfall: F╬\\t,t,Rd╬r = k╬\\b,░╬r" + x + "F╬\\t,Rd╬r" + gammas + "0.100" + x +
                                        "176.256 kN" + x + "1.25/1.00 = 22.03 kN",
                                    std::string("U╬\\tp,1╬r = F╬\\t,1╬r / F╬\\tp,t,Rd╬r = 0.749"),
                                    "Brandfall: F╬\\v,t,Rd╬r = k╬\\b,░╬r" + x + "F╬\\v,Rd╬r" + gammas + "0.100" + x +
                                        "97.920 kN" + x + "1.25/1.00 = 12.24 kN",
                                    std::string("U╬\\t,1╬r = F╬\\t,1╬r / F╬\\t,t,Rd╬r = 0.749"),
                                    std::string("Brandfall: F╬\\b,t,Rd╬r = "), std::string("/ └╬\\M2╬r = 97.92 kN")}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
    EXPECT_NEAR(joint->Combination_Results[0].Tension_Punching, 16500.0 / 22032.0, 1e-4);

    // At 124.8 °C k_b,θ = 0.968 - 0.033 · 0.248 = 0.959816 (Table D.1 between 100 and 200 °C) is taken, and printed
    // with the digits that give the printed resistance: 0.959816 · 176.256 kN · 1.25 = 211.47 kN (0.960 would give
    // 211.51).
    Set_Fire(*joint, 0.959816, 1.0);
    const std::string warm = Bolt_Check_Text(*joint, 2);
    const std::string tension = "Brandfall: F╬\\t,t,Rd╬r = k╬\\b,░╬r" + x + "F╬\\t,Rd╬r" + gammas + "0.959816" + x +
                                "176.256 kN" + x + "1.25/1.00 = 211.47 kN";
    EXPECT_NE(warm.find(tension), std::string::npos) << warm;

    // Cold, the lines keep their symbols and carry no fire line.
    joint->Design_Situation = SITUATION_PERSISTENT;
    joint->Gamma_Bolt_Used = gamma_M2;
    const std::string cold = Bolt_Check_Text(*joint, 2);
    EXPECT_EQ(cold.find("Brandfall"), std::string::npos);
    EXPECT_NE(cold.find("U╬\\tp,1╬r = F╬\\t,1╬r / F╬\\tp,Rd╬r = "), std::string::npos);
}

TEST(CombinationBoltChecks, InFirePunchingTakesThePlatesStrengthNotTheBolts)
{
    // 400 °C: k_b,θ = 0.775 (Table D.1), k_y,θ = 1.0 (Table 3.1), f_u,θ = f_y,θ = 235 N/mm² for the S235 plate.
    // A 10 mm plate: B_p,Rd = 0.6 π d_m t_p f_u / γ_M2 = 0.6 π · 31.475 · 10 · 360 / 1.25 = 170.87 kN,
    // B_p,t,Rd = (235/360) · 170.87 · 1.25 / 1.00 = 139.43 kN; the bolt F_t,t,Rd = 0.775 · 176.26 · 1.25 = 170.75 kN.
    // F_tp,t,Rd = 139.43 kN, not k_b,θ · 213.58 = 165.53 kN. Bolt 1 carries 100 kN: U_tp = 0.717.
    const auto joint = Extended_End_Plate(0.0, 100000.0, 50000.0);
    joint->Plate.T = 10.0;
    Check_Steel_Material(&joint->Plate.Material, joint->Plate.T, nullptr, 0, "");
    Set_Fire(*joint, 0.775, 1.0);
    const std::string text = Bolt_Check_Text(*joint, 2);
    const double B_p_t = 0.6 * std::numbers::pi * 31.475 * 10.0 * 235.0;
    EXPECT_NEAR(joint->Combination_Results[0].Tension_Punching, 100000.0 / B_p_t, 2e-3);
    EXPECT_NEAR(joint->Combination_Results[0].Tension_Punching, 0.717, 1e-3);
    EXPECT_NE(text.find("F╬\\tp,t,Rd╬r = min(F╬\\t,t,Rd╬r, B╬\\p,t,Rd╬r) = 139.4"), std::string::npos) << text;
}

// The HEB 200 joint whose bolts tear out towards the end edge (e1 = 26.4 mm, 10 mm S235 plate, four M20 10.9), in
// fire at 300 °C: k_b,θ = 0.903 (EN 1993-1-2 Table D.1), k_y,θ = 1.0 (Table 3.1), γ_M2 = 1.25, γ_M,fi = 1.0. Bearing is
// a resistance of the bolt (D.1): 0.903 · 57.60 · 1.25/1.00 = 65.02 kN. The plug between hole and edge is a failure of
// the plate: it shears at f_y,θ/(√3 γ_M,fi), 308 · 235/√3 = 41.79 kN (EN 1993-1-8:2005 (3.10)), not at k_b,θ γ_M2/γ_M0
// times its cold value (47.17 kN, 13 % above). V_z = 180 kN, T = 45 kN a bolt: U_b = 45/41.79 = 1.077. The later
// edition: min(528 · 235, 308 · 235)/(√3 · 1.00) with f_u,θ = f_y,θ = 235 N/mm² (no strain hardening) = 41.79 kN too.
TEST(CombinationBoltChecks, InFireABoltTearsOutOfThePlateAtThePlatesStrength)
{
    const std::vector<POINT_2D> bolts = {{50.0, 26.4}, {190.0, 26.4}, {50.0, 273.6}, {190.0, 273.6}};
    const int edition = EC3_NAD_Version;
    for (const int later : {0, 1}) {
        EC3_NAD_Version = later;
        auto joint = Shear_Plate(10.0, 240.0, 300.0, bolts, 0.0, 180000.0);
        Set_Fire(*joint, 0.903, 1.0);
        const std::string text = Bolt_Check_Text(*joint, 2);
        const double V_eff_t_Rd = 308.0 * 235.0 / std::sqrt(3.0);
        EXPECT_NEAR(joint->Combination_Results[0].Bearing, 45000.0 / V_eff_t_Rd, 1e-4) << later << text;
        EXPECT_GT(joint->Combination_Results[0].Bolts, 1.0) << later;
        EXPECT_NE(text.find("min V╬\\eff,t,Rd╬r = 41.79 kN"), std::string::npos) << text;
    }
    EC3_NAD_Version = edition;
    EXPECT_NEAR(45000.0 / (308.0 * 235.0 / std::sqrt(3.0)), 1.077, 0.0005);
}

TEST(CombinationBoltChecks, TheFullListShowsTheInputsOfEveryResistance)
{
    // Bolt 1 of the extended end plate: bearing under V_z with e1 = 40 (top edge), e2 = 50 (side), p1 = 70 mm (to
    // bolt 3 70 mm below, along the force), p2 = 100 mm (to bolt 2 beside it, across the force); punching d_m = (30
    // + 32.95) / 2 = 31.475 mm, B_p,Rd = 0.6 π 31.475 · 20 · 360 / 1.25 = 341.73 kN. Before, the full list gave these
    // resistances without the values they are formed from.
    const auto joint = Extended_End_Plate(180000.0, 90000.0, 70000.0);
    const std::string text = Bolt_Check_Text(*joint, 2);
    for (const char* line :
         {"bezogen auf die Kraftrichtung: ╬te╬\\1╬r = 40.0 mm,  e╬\\2╬r = 50.0 mm,  p╬\\1╬r = 70.0 mm,  p╬\\2╬r = "
          "100.0 "
          "mm",
          "f╬\\ub╬r = 1000.0 N/mm²", "d╬\\m╬r = 31.475 mm,  t╬\\p╬r = 20.0 mm", "╬/.╬rf╬\\u╬r) / └╬\\M2╬r = 341.73 kN",
          // The maximum, its value and its verdict on a line of their own: behind the heading they wrapped.
          "Ausnutzung aus Zug/Durchstanzen, Abscheren und Lochleibung:\n",
          "\n max U = max(U╬\\tp╬r,U╬\\vt╬r,U╬\\b╬r) = 0.613  <  1  "}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
    EXPECT_EQ(text.find("))"), std::string::npos);
    // Bolt 1 bears T_1 = f_vt,1 V_z / Σ f_vt = 0.63527 · 180 / 4.70318 = 24.31 kN on min(F_b,Rd = 174.5, V_eff,Rd =
    // 157.39 kN), the tear-out towards the top edge: U_b,1 = 24.31 / 157.39 = 0.154. The line names the minimum it
    // divides by, as printed above it; named F_b,Rd, the checker's 24.31 / 174.5 = 0.139 did not match.
    const std::string bearing = "U╬\\b,1╬r = T╬\\1╬r / min(▓F╬\\b,Rd╬r, min V╬\\eff,Rd╬r) = 0.154\n";
    EXPECT_NE(text.find(bearing), std::string::npos) << text;
    EXPECT_NE(text.find("min(▓F╬\\b,Rd╬r, min V╬\\eff,Rd╬r) = 157.4 kN"), std::string::npos) << text;
    // EN 1993-1-8:2005 calls the factor beside α_b k1 (Table 3.4); k_m is the later edition's.
    EXPECT_NE(text.find("F╬\\b,Rd╬r = (k╬\\1╬r"), std::string::npos) << text;
    EXPECT_EQ(text.find("k╬\\m"), std::string::npos) << text;
}

// Four M12 8.8 bolts in 2 mm clearance holes (d0 = 14 mm), shank in the shear plane, at (50, 60), (130, 60),
// (50, 160), (130, 160) on a plate 180 × 220 of S235 (f_u 360 N/mm²), V_z = 40 kN: T = 10 kN a bolt.
//   F_v,Rd = 0.85 · α_v f_ub A / γ_M2 = 0.85 · 0.6 · 800 · 113.10 / 1.25 = 36.91 kN (EN 1993-1-8 3.6.1(5)).
//   Bearing, the later edition's Table 3.4: e1 = 60, p1 = 100 mm: α_b = min(e1/d0, p1/d0 - 1/2, 3 f_ub/f_u, 3) =
//   min(4.29, 6.64, 6.67, 3) = 3, k_m = 1, F_b,Rd = 1 · 3 · 360 · 12 · t / 1.25 = 10.368 t kN.
//   t = 8 mm: F_b,Rd = 82.94 kN > F_v,Rd = 36.91 kN, so the 2 mm holes are not permitted: the bolt fails, though
//   U_v = 10/36.91 = 0.271 passes. t = 3 mm: F_b,Rd = 31.10 kN <= 36.91 kN, the rule holds.
TEST(CombinationBoltChecks, SmallBoltsInTwoMillimetreHolesNeedAShearResistanceNotBelowTheirBearing)
{
    const int edition = EC3_NAD_Version;
    EC3_NAD_Version = 1; // the 2 mm clearance option of M12 and M14 belongs to the later edition's fastener data
    const std::vector<POINT_2D> bolts = {{50.0, 60.0}, {130.0, 60.0}, {50.0, 160.0}, {130.0, 160.0}};
    const double F_v_Rd_hand = 0.85 * 0.6 * 800.0 * (std::numbers::pi / 4.0 * 144.0) / gamma_M2;
    for (const double t : {8.0, 3.0}) {
        const auto joint = Shear_Plate(t, 180.0, 220.0, bolts, 0.0, 40000.0);
        for (int i = 0; i < joint->Bolt_Count; ++i) {
            FASTENER& f = joint->Bolts[i].Fastener;
            Reset_Fastener(&f);
            f.Size_Index = BOLT_M12;
            f.Grade_Index = BOLT_CLASS_8_8;
            f.Clearance_2mm = 1;
            Check_Fastener(&f, nullptr, 0);
            ASSERT_NEAR(f.D + f.Clearance, 14.0, 1e-9);
        }
        const double F_b_Rd_hand = 3.0 * 360.0 * 12.0 * t / gamma_M2;
        const bool holds = F_v_Rd_hand >= F_b_Rd_hand;
        EXPECT_EQ(holds, t == 3.0);
        for (const int detail : {0, 1, 2}) {
            const std::string text = Bolt_Check_Text(*joint, detail);
            const COMBINATION_RESULT& r = joint->Combination_Results[0];
            const std::string rule = "2 mm Lochspiel bei M12/M14 nach EN 1993-1-8, 3.6.1(5) nicht zulässig";
            if (holds) {
                EXPECT_EQ(Check_Combination_Bolts(*joint, 0, nullptr, detail), 0);
                EXPECT_NEAR(r.Bolts, 10000.0 / F_b_Rd_hand, 1e-4); // bearing governs: 10/31.10 = 0.322
                EXPECT_EQ(text.find(rule), std::string::npos) << text;
                continue;
            }
            EXPECT_EQ(Check_Combination_Bolts(*joint, 0, nullptr, detail), 1) << detail;
            EXPECT_DOUBLE_EQ(r.Bolts, Failed_Utilisation) << detail;
            char line[256];
            std::snprintf(line, sizeof line,
                          "Schraube 1: F╬\\v,Rd╬r = %.2f kN < F╬\\b,Rd╬r = %.2f kN: ", F_v_Rd_hand / 1000.0,
                          F_b_Rd_hand / 1000.0);
            EXPECT_NE(text.find(std::string(line) + rule + " " + Get_Red_Alarm_Mark()), std::string::npos)
                << detail << "\n"
                << text;
        }
        // The bolts' own utilisations stay as computed: the rule is a condition on the detail, not a utilisation.
        EXPECT_NEAR(Get_Bolt_Values(joint->FE_Results, 0, 0)->U_vt, 10000.0 / F_v_Rd_hand, 1e-4);
    }
    EC3_NAD_Version = edition;
}

} // namespace
