#include "end_plate/checks/combination_bolt_checks.h"

#include "end_plate/model/end_plate.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/bolt_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <string>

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
//   bearing, e2 = 50, k1 = min(2.8·50/22 - 1.7, 1.4·p/22 - 1.7, 2.5) = 2.5,
//     row 1: e1 = 40, p = 70: α_b = min(40/66, 70/66 - 1/4, 1) = 0.6061
//     row 2: e1 = 110, p = 70: α_b = min(110/66, 70/66 - 1/4, 1) = 0.8106
//     row 3: e1 = 40, p = 100: α_b = 0.6061
//     F_b,Rd = k1 α_b f_u d t / γ_M2 with f_u = 360 N/mm², d = 20 mm, t = 20 mm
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
        const double F_b_Rd = 2.5 * alpha_b[row] * 360.0 * 20.0 * 20.0 / gamma_M2;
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
    // bearing check takes e1 = 40 and e2 = 50 (not 0), so F_b,Rd = 2.5 · 40/66 · 360 · 20 · 20 / 1.25.
    const auto joint = Extended_End_Plate(30000.0, 0.0, 0.0);
    joint->Bolt_Count = 1;
    joint->Bolts[0].X = 50.0;
    joint->Bolts[0].Y = 40.0;
    joint->Centroid_On_Plate_X = 50.0;
    joint->Centroid_On_Plate_Y = 40.0;
    ASSERT_EQ(Check_Combination_Bolts(*joint, 0, nullptr, 0), 0);
    const double F_b_Rd = 2.5 * (40.0 / 66.0) * 360.0 * 20.0 * 20.0 / gamma_M2;
    EXPECT_NEAR(joint->Combination_Results[0].Bearing, 30000.0 / F_b_Rd, 1e-4);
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
    for (const std::string& line :
         {"Brandfall: F╬\\t,t,Rd╬r = k╬\\b,░╬r" + x + "F╬\\t,Rd╬r" + gammas + "0.100" + x + "176.26 kN" + x +
              "1.25/1.00 = 22.03 kN",
          std::string("U╬\\tp,1╬r = F╬\\t,1╬r / F╬\\tp,t,Rd╬r = 0.749"),
          "Brandfall: F╬\\v,t,Rd╬r = k╬\\b,░╬r" + x + "F╬\\v,Rd╬r" + gammas + "0.100" + x + "97.92 kN" + x +
              "1.25/1.00 = 12.24 kN",
          std::string("U╬\\t,1╬r = F╬\\t,1╬r / F╬\\t,t,Rd╬r = 0.749"), std::string("Brandfall z: F╬\\b,t,Rd╬r = "),
          std::string("/ └╬\\M2╬r = 97.92 kN")}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
    EXPECT_NEAR(joint->Combination_Results[0].Tension_Punching, 16500.0 / 22032.0, 1e-4);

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

TEST(CombinationBoltChecks, TheFullListShowsTheInputsOfEveryResistance)
{
    // Bolt 1 of the extended end plate: bearing in z with e1 = 40 (top edge), e2 = 50 (side), p = 70 mm (to bolt 3
    // 70 mm below); punching d_m = (30 + 32.95) / 2 = 31.475 mm, B_p,Rd = 0.6 π 31.475 · 20 · 360 / 1.25 =
    // 341.73 kN. Before, the full list gave these resistances without the values they are formed from.
    const auto joint = Extended_End_Plate(180000.0, 90000.0, 70000.0);
    const std::string text = Bolt_Check_Text(*joint, 2);
    for (const char* line :
         {"Kraftrichtung z: ╬te╬\\1╬r = 40.0 mm,  e╬\\2╬r = 50.0 mm,  p = 70.0 mm", "f╬\\ub╬r = 1000.0 N/mm²",
          "d╬\\m╬r = 31.5 mm,  t╬\\p╬r = 20.0 mm", "╬/.╬rf╬\\u╬r) / └╬\\M2╬r = 341.73 kN",
          "Ausnutzung aus Zug/Durchstanzen, Abscheren und Lochleibung:  max U = "
          "max(U╬\\tp╬r,U╬\\vt╬r,U╬\\b╬r) = 0.613"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
    EXPECT_EQ(text.find("))"), std::string::npos);
}

} // namespace
