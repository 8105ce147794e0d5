#include "end_plate/checks/plate_evaluation.h"

#include "end_plate/checks/check_sections.h"
#include "end_plate/model/end_plate.h"
#include "report/print_options/accepted_excess.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/fastener.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

namespace {

/// A 20 mm S235 plate (f_y 235 N/mm², γ_M0 1.0) with a mesh of one element (four nodes) and two bolts.
std::unique_ptr<END_PLATE> Plate_with_Results()
{
    auto joint = std::make_unique<END_PLATE>();
    Reset_End_Plate(joint.get());
    END_PLATE& j = *joint;
    j.Plate.T = 20.0;
    j.Plate.B = 200.0;
    j.Plate.L = 300.0;
    Reset_and_Check_Steel_Material(&j.Plate.Material);
    Check_Steel_Material(&j.Plate.Material, j.Plate.T, nullptr, 0, "");
    j.Gamma_Plate_Used = 1.0;
    j.Bolt_Count = 2;
    j.FE_Results.Result_Mesh_X = 1;
    j.FE_Results.Result_Mesh_Y = 1;
    Alloc_Result_Arrays(j.FE_Results, 1, j.Bolt_Count);
    for (FE_NODE_VALUES& v : Combination_Node_Values(j.FE_Results, 0)) {
        v.Flags = FE_VALUES_PRESENT;
    }
    Get_Bolt_Values(j.FE_Results, 0, 0)->F_t = 80.0;
    Get_Bolt_Values(j.FE_Results, 0, 1)->F_t = 20.0;
    return joint;
}

// A unit strip under m_xx = 10 kNm/m in a 20 mm plate: elastic σ = 6 m / t² = 6 · 10000 / 400 = 150 N/mm²,
// plastic σ = 4 m / t² = 100 N/mm²; over f_yd = 235 N/mm² that is 0.6383 and 0.4255.
TEST(PlateEvaluation, StripStressesOfTheElasticAndThePlasticMethod)
{
    for (const int plastic : {0, 1}) {
        const auto joint = Plate_with_Results();
        joint->Plate_Check_Plastic = plastic;
        Get_Node_Values(joint->FE_Results, 0, 2)->M_xx = 10.0;
        ASSERT_EQ(Evaluate_Combination_Plate(*joint, 0, nullptr, 0), 0);
        const double expected = (plastic != 0 ? 100.0 : 150.0) / 235.0;
        const COMBINATION_RESULT& r = joint->Combination_Results[0];
        EXPECT_NEAR(r.Plate_Stress, expected, 1e-4) << plastic;
        EXPECT_NEAR(r.Plate, expected, 1e-4) << plastic;
        EXPECT_NEAR(Get_Node_Values(joint->FE_Results, 0, 2)->U_p, expected, 1e-4);
        EXPECT_DOUBLE_EQ(joint->Combinations[0].F_t_Max, 80000.0);
        EXPECT_DOUBLE_EQ(joint->Combinations[0].F_t_Min, 20000.0);
    }
}

// A 50 mm S355 plate yields at the f_y of its thickness range (EN 1993-1-1 Table 3.1: 335 N/mm² above 40 mm; the
// second edition 325): the fully plastic strip under m_xx = 100 kNm/m carries σ = 4 m / t² = 4 · 100 000 / 2500 =
// 160 N/mm², U_p = 160/335 = 0.4776 and 160/325 = 0.4923, not 160/355 = 0.4507.
TEST(PlateEvaluation, AThickPlateYieldsAtTheStrengthOfItsThicknessRange)
{
    const int global = EC3_NAD_Version;
    for (const auto& [edition, f_y] : {std::pair{0, 335.0}, std::pair{1, 325.0}}) {
        EC3_NAD_Version = edition;
        const auto joint = Plate_with_Results();
        joint->Plate.T = 50.0;
        joint->Plate.Material.Grade_Index = 2; // S355
        Check_Steel_Material(&joint->Plate.Material, joint->Plate.T, nullptr, 0, "");
        joint->Plate_Check_Plastic = 1;
        Get_Node_Values(joint->FE_Results, 0, 2)->M_xx = 100.0;
        ASSERT_EQ(Evaluate_Combination_Plate(*joint, 0, nullptr, 0), 0);
        EXPECT_NEAR(joint->Combination_Results[0].Plate, 160.0 / f_y, 1e-4) << edition;
    }
    EC3_NAD_Version = global;
}

TEST(PlateEvaluation, ContactPressureAndFailedSites)
{
    const auto joint = Plate_with_Results();
    joint->Check_Contact_Pressure = 1;
    Get_Node_Values(joint->FE_Results, 0, 1)->B_z = 47.0; // 47 / 235 = 0.2
    Get_Node_Values(joint->FE_Results, 0, 3)->Flags |= FE_VALUES_NOT_CHECKED;
    Get_Node_Values(joint->FE_Results, 0, 3)->B_z = 470.0; // not checked: no plate material here
    ASSERT_EQ(Evaluate_Combination_Plate(*joint, 0, nullptr, 0), 0);
    EXPECT_NEAR(joint->Combination_Results[0].Contact_Pressure, 0.2, 1e-9);

    // Without a design strength the plastic plate check is not possible: the plate fails.
    const auto no_strength = Plate_with_Results();
    no_strength->Plate_Check_Plastic = 1;
    no_strength->Gamma_Plate_Used = 0.0;
    EXPECT_EQ(Evaluate_Combination_Plate(*no_strength, 0, nullptr, 0), 1);
    EXPECT_DOUBLE_EQ(no_strength->Combination_Results[0].Plate, -1.0);
    EXPECT_NE(no_strength->Combination_Results[0].Error & COMBINATION_PLATE_CHECK_IMPOSSIBLE, 0);
}

// A NaN moment of the FE results (an unconverged or damaged run) makes σ_v NaN in both methods; NaN > 1 is false,
// so without care the site would read as 0 or drop out of the maximum. The plate must fail instead.
TEST(PlateEvaluation, ANaNForceOfTheFEResultsFailsThePlate)
{
    for (const int plastic : {0, 1}) {
        const auto joint = Plate_with_Results();
        joint->Plate_Check_Plastic = plastic;
        Get_Node_Values(joint->FE_Results, 0, 1)->M_xx = 10.0; // 0.64 / 0.43, a valid site beside it
        Get_Node_Values(joint->FE_Results, 0, 2)->M_xx = std::nan("");
        EXPECT_EQ(Evaluate_Combination_Plate(*joint, 0, nullptr, 0), 1) << plastic;
        EXPECT_DOUBLE_EQ(joint->Combination_Results[0].Plate, -1.0) << plastic;
    }
}

TEST(PlateEvaluation, PlasticBolts)
{
    // Both bolts at their plastic limit F_t,f = 0.95 · 100 kN: every bolt plastified, the plate check fails.
    const auto all = Plate_with_Results();
    all->Plastic_Bolts = 1;
    all->Bolt_Utilisation_Factor = 0.95;
    for (int i = 0; i < 2; ++i) {
        all->Bolts[i].Ft_Rd_Gamma = 100000.0;
        Get_Bolt_Values(all->FE_Results, 0, i)->F_t = 95.0;
    }
    Evaluate_Combination_Plate(*all, 0, nullptr, 0);
    const COMBINATION_RESULT& r = all->Combination_Results[0];
    EXPECT_DOUBLE_EQ(r.Plate, -1.0);
    EXPECT_NE(r.Error & COMBINATION_ALL_BOLTS_PLASTIC, 0);
    EXPECT_DOUBLE_EQ(all->Combinations[0].F_t_Max, 0.0);

    // U_pl,s: a preloaded bolt at its limit (95 kN) with w_t = 1.5 mm and c = 200000 N/mm counts with
    // min(300000, 95000) = 95000 N; the other, elastic, with its 38000 N: S / Σ F_t,f = 133000 / 190000 = 0.7,
    // raised to the smallest elastic ratio w c / F_t,f = 0.4 / 0.95 only when that is larger.
    const auto some = Plate_with_Results();
    some->Plastic_Bolts = 1;
    some->Bolt_Utilisation_Factor = 0.95;
    for (int i = 0; i < 2; ++i) {
        some->Bolts[i].Ft_Rd_Gamma = 100000.0;
        some->Bolts[i].Spring_Stiffness = 200000.0;
    }
    some->Bolts[0].Preload = 50000.0;
    Get_Bolt_Values(some->FE_Results, 0, 0)->F_t = 95.0;
    Get_Bolt_Values(some->FE_Results, 0, 0)->W_t = 1.5;
    Get_Bolt_Values(some->FE_Results, 0, 1)->F_t = 38.0;
    Get_Bolt_Values(some->FE_Results, 0, 1)->W_t = 0.19;
    EXPECT_NEAR(Calc_Plastic_Bolt_Force_Utilisation(*some, 0, 0.0, 0.0), 133000.0 / 190000.0, 1e-9);
}

// The strain utilisation of a preloaded M20 10.9 (A_s 244.8 mm², ε_ub 9 %, f_t,ε 0.25) in a 20 mm plate, w_t =
// 0.0496 mm, F_p,C = 154.2 kN: ε_t = 0.0496/20 + 154 200/(210 000 · 244.8) = 0.248 % + 0.300 % = 0.548 %,
// U_s = 0.548 / (0.25 · 9.0) = 0.2435. Without the preload's strain (w_t/(f_t,ε ε_ub t_p)) it would be 0.110: the
// list shows each term.
TEST(PlateEvaluation, TheBoltStrainUtilisationShowsItsTerms)
{
    const auto joint = Plate_with_Results();
    joint->Plastic_Bolts = 1;
    joint->Bolt_Strain_Factor = 0.25;
    END_PLATE_BOLT& bolt = joint->Bolts[0];
    Reset_Fastener(&bolt.Fastener);
    bolt.Fastener.Size_Index = BOLT_M20;
    bolt.Fastener.Grade_Index = BOLT_CLASS_10_9;
    Check_Fastener(&bolt.Fastener, nullptr, 0);
    ASSERT_NEAR(bolt.Fastener.A_s, 244.8, 0.05);
    bolt.Fastener.Elongation = 9.0;
    bolt.Preload = 154200.0;
    joint->Bolts[1].Fastener = bolt.Fastener;
    const double eps = 100.0 * (0.0496 / 20.0 + 154200.0 / (210000.0 * 244.8));
    BOLT_VALUES& v = *Get_Bolt_Values(joint->FE_Results, 0, 0);
    v.W_t = 0.0496;
    v.Eps_wt = eps;
    v.U_wt = eps / (0.25 * 9.0);
    ASSERT_NEAR(v.U_wt, 0.2435, 5e-5);
    char* bytes = nullptr;
    std::size_t size = 0;
    std::FILE* list = open_memstream(&bytes, &size);
    Evaluate_Combination_Plate(*joint, 0, list, 1);
    std::fclose(list);
    const std::string text(bytes, size);
    std::free(bytes);
    EXPECT_NEAR(joint->Combination_Results[0].Bolt_Strain, 0.2435, 5e-5);
    for (const char* line : {"= 0.049600 mm/20.0 mm + 154.200 kN/(210 kN/mm²", "244.8 mm²) = 0.5480%",
                             "= 0.5480% / (0.250", "9.00%) = 0.244"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
}

TEST(PlateEvaluation, TheFullListShowsTheTermsOfThePlasticBoltForceUtilisation)
{
    // Bolt 1 at its limit F_t,f = 95 kN but with w_t = 0.0009 mm (no elongation): C_1 = 0. Bolt 2 elastic, 38 kN,
    // w_t = 0.19 mm: C_2 = 38 kN. Without bolt strain D = F_t,f for both: S / Σ D = 38 / 190 = 0.200, raised to the
    // smallest elastic ratio 38 / 95 = 0.400 (bolt 1 has none). With U_s,max = 0.5, D_1 = max(0/0.5, 0) = 0 and
    // D_2 = 38/0.5 = 76 kN < 95 kN: 38 / 76 = 0.500.
    const auto joint = Plate_with_Results();
    joint->Plastic_Bolts = 1;
    joint->Plastic_Bolt_Force_Utilisation = 1;
    joint->Bolt_Utilisation_Factor = 0.95;
    for (int i = 0; i < 2; ++i) {
        joint->Bolts[i].Ft_Rd_Gamma = 100000.0;
        joint->Bolts[i].Spring_Stiffness = 200000.0;
    }
    Get_Bolt_Values(joint->FE_Results, 0, 0)->F_t = 95.0;
    Get_Bolt_Values(joint->FE_Results, 0, 0)->W_t = 0.0009;
    Get_Bolt_Values(joint->FE_Results, 0, 1)->F_t = 38.0;
    Get_Bolt_Values(joint->FE_Results, 0, 1)->W_t = 0.19;
    const PLASTIC_BOLT_FORCE_TERMS terms = Calc_Plastic_Bolt_Force_Terms(*joint, 0, 0.0, 0.0);
    EXPECT_NEAR(terms.S, 38000.0, 1e-9);
    EXPECT_NEAR(terms.Sum_D, 190000.0, 1e-9);
    EXPECT_NEAR(terms.U, 0.4, 1e-12);
    const PLASTIC_BOLT_FORCE_TERMS strained = Calc_Plastic_Bolt_Force_Terms(*joint, 0, 0.5, 0.0);
    EXPECT_NEAR(strained.Sum_D, 76000.0, 1e-9);
    EXPECT_NEAR(strained.U, 0.5, 1e-12);
    char* bytes = nullptr;
    std::size_t size = 0;
    std::FILE* list = open_memstream(&bytes, &size);
    Evaluate_Combination_Plate(*joint, 0, list, 2);
    std::fclose(list);
    const std::string text(bytes, size);
    std::free(bytes);
    for (const char* line :
         {"Schraube 1 ╬tF╬\\t,1╬r = 95.00 kN ╬tw╬\\t,1╬r = 0.000900 mm ╬tC╬\\1╬r = 0.000 kN ╬tD╬\\1╬r = 95.00 kN",
          "Schraube 2 ╬tF╬\\t,2╬r = 38.00 kN ╬tw╬\\t,2╬r = 0.190000 mm ╬tC╬\\2╬r = 38.000 kN ╬tD╬\\2╬r = 95.00 kN",
          "U╬\\pl,s╬r = Summe C / Summe D = 38.00 kN / 190.00 kN = 0.200, kleinstes elastisches Verhältnis"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
    // Below the full list the terms are not printed.
    bytes = nullptr;
    list = open_memstream(&bytes, &size);
    Evaluate_Combination_Plate(*joint, 0, list, 1);
    std::fclose(list);
    EXPECT_EQ(std::string(bytes, size).find("Summe C"), std::string::npos);
    std::free(bytes);
}

// The list says which rule gives C: a preloaded bolt's elastic share is its elongation times its spring constant,
// at most its force; an unpreloaded bolt's is its force. Bolt 2 preloaded, F_t = 50 kN, w_t = 0.19 mm, c_f = 200
// kN/mm: C_2 = min(200 · 0.19, 50) = 38.00 kN (its force, 50 kN, without the preload).
TEST(PlateEvaluation, TheElasticShareOfABoltForceNamesItsRule)
{
    const auto joint = Plate_with_Results();
    joint->Plastic_Bolts = 1;
    joint->Plastic_Bolt_Force_Utilisation = 1;
    joint->Bolt_Utilisation_Factor = 0.95;
    for (int i = 0; i < 2; ++i) {
        joint->Bolts[i].Ft_Rd_Gamma = 100000.0;
        joint->Bolts[i].Spring_Stiffness = 200000.0;
    }
    joint->Bolts[1].Preload = 20000.0;
    Get_Bolt_Values(joint->FE_Results, 0, 0)->F_t = 38.0;
    Get_Bolt_Values(joint->FE_Results, 0, 0)->W_t = 0.5;
    Get_Bolt_Values(joint->FE_Results, 0, 1)->F_t = 50.0;
    Get_Bolt_Values(joint->FE_Results, 0, 1)->W_t = 0.19;
    char* bytes = nullptr;
    std::size_t size = 0;
    std::FILE* list = open_memstream(&bytes, &size);
    Evaluate_Combination_Plate(*joint, 0, list, 2);
    std::fclose(list);
    const std::string text(bytes, size);
    std::free(bytes);
    for (const char* line :
         {"elastischer Anteil der Schraubenkraft: min(c╬\\f╬r╬/.╬rw╬\\t╬r, F╬\\t╬r) vorgespannt, sonst F╬\\t╬r",
          "╬tC╬\\1╬r = 38.000 kN", "╬tC╬\\2╬r = 38.000 kN"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
}

TEST(PlateEvaluation, ThePlasticBoltForceUtilisationIsSnappedAndItsLineFollowsOneValue)
{
    // Bolt 1 preloaded, a little past its limit: F_t = 95.2 kN, w_t c = 1.5 · 200000 = 300 kN, so C = 95.2 kN;
    // bolt 2 elastic below its limit: C = F_t = 94.9 kN. U_pl,s = (95.2 + 94.9) / (2 · 95) = 1.000526 exceeds 1:
    // it is stored as 1.001, the least value that prints above 1, so figure, sign, mark and verdict read exceeded.
    const auto joint = Plate_with_Results();
    joint->Plastic_Bolts = 1;
    joint->Plastic_Bolt_Force_Utilisation = 1;
    joint->Bolt_Utilisation_Factor = 0.95;
    for (int i = 0; i < 2; ++i) {
        joint->Bolts[i].Ft_Rd_Gamma = 100000.0;
        joint->Bolts[i].Spring_Stiffness = 200000.0;
    }
    joint->Bolts[0].Preload = 50000.0;
    Get_Bolt_Values(joint->FE_Results, 0, 0)->F_t = 95.2;
    Get_Bolt_Values(joint->FE_Results, 0, 0)->W_t = 1.5;
    Get_Bolt_Values(joint->FE_Results, 0, 1)->F_t = 94.9;
    Get_Bolt_Values(joint->FE_Results, 0, 1)->W_t = 0.4745;
    ASSERT_NEAR(Calc_Plastic_Bolt_Force_Utilisation(*joint, 0, 0.0, 0.0), 190100.0 / 190000.0, 1e-9);
    char* bytes = nullptr;
    std::size_t size = 0;
    std::FILE* list = open_memstream(&bytes, &size);
    Evaluate_Combination_Plate(*joint, 0, list, 0);
    std::fclose(list);
    const std::string text(bytes, size);
    std::free(bytes);
    EXPECT_DOUBLE_EQ(joint->Combination_Results[0].Plastic_Bolt_Forces, 1.001);
    const std::string line = std::string("U╬\\pl,t,s╬r = 1.001  >  1  ") + Get_Not_Ok_Mark();
    EXPECT_NE(text.find(line), std::string::npos) << text;

    // A value a hair above 1 that was not judged reads ">" beside "nicht ok", never "≤"; floating-point noise of 1
    // is 1 and reads "≤ 1 ok", as the verdict takes it.
    bytes = nullptr;
    list = open_memstream(&bytes, &size);
    Write_Utilisation_Tail(list, 1.0 + 1e-6);
    Write_Utilisation_Tail(list, 1.0 + 1e-12);
    std::fclose(list);
    const std::string tails(bytes, size);
    EXPECT_NE(tails.find(std::string("= 1.000  >  1  ") + Get_Not_Ok_Mark()), std::string::npos) << tails;
    EXPECT_NE(tails.find(std::string("= 1.000  ") + Get_Compare_Sign_LE(1.0f, 1.0f) + "  1  " + Get_Ok_Mark()),
              std::string::npos)
        << tails;
    std::free(bytes);

    // With 2 % accepted by the print options a combination at 1.015 holds, and its line says by what; 1.03 does
    // not: one rule with the verdict (1 + 2/100 = 1.02).
    bytes = nullptr;
    list = open_memstream(&bytes, &size);
    {
        const ACCEPTED_EXCESS_SCOPE accepted_excess(2.0);
        Write_Utilisation_Tail(list, 1.015);
        Write_Utilisation_Tail(list, 1.02);
        Write_Utilisation_Tail(list, 1.03);
    }
    std::fclose(list);
    const std::string tolerated(bytes, size);
    const std::string within =
        std::string("  ") + Get_Compare_Sign_LE(1.0f, 1.0f) + "  1 + 2% Toleranz  " + Get_Ok_Mark();
    EXPECT_NE(tolerated.find("= 1.015" + within), std::string::npos) << tolerated;
    EXPECT_NE(tolerated.find("= 1.020" + within), std::string::npos) << tolerated;
    EXPECT_NE(tolerated.find(std::string("= 1.030  >  1  ") + Get_Not_Ok_Mark()), std::string::npos) << tolerated;
    std::free(bytes);
}

} // namespace

namespace {

std::string Plate_Lines(END_PLATE& joint, int detail)
{
    char* bytes = nullptr;
    std::size_t size = 0;
    std::FILE* list = open_memstream(&bytes, &size);
    Evaluate_Combination_Plate(joint, 0, list, detail);
    std::fclose(list);
    const std::string text(bytes, size);
    std::free(bytes);
    return text;
}

// The plate utilisation line names its criterion with the governing node's terms, so that a checker finds the
// figure. Plastic strip, node 3 of a 20 mm S235 plate (f_yd 235 N/mm²) under m_xx = 10, m_yy = 4, m_xy = 2 kNm/m
// and q_x = 300, q_y = 400 kN/m: m_eq = √(100 + 16 − 40 + 12) = 9.3808 kNm/m, m_pl = 235 · 20²/4 = 23.500 kNm/m,
// q = 500 kN/m, v_pl = 235 · 20/√3 = 2713.5 kN/m, U_p = √(0.39918² + 0.18426²) = 0.4397. Elastic strip under
// m_xx = 10 kNm/m alone: σ_v = 6 m/t² = 150 N/mm².
TEST(PlateEvaluation, ThePlateLineNamesItsCriterionAndTheGoverningTerms)
{
    auto joint = Plate_with_Results();
    joint->Plate_Check_Plastic = 1;
    FE_NODE_VALUES& v = *Get_Node_Values(joint->FE_Results, 0, 2);
    v.M_xx = 10.0, v.M_yy = 4.0, v.M_xy = 2.0, v.Q_x = 300.0, v.Q_y = 400.0;
    const std::string text = Plate_Lines(*joint, 1);
    EXPECT_NEAR(joint->Combination_Results[0].Plate, 0.43966, 1e-5);
    for (const char* line :
         {"Ausnutzung der Stirnplatte [Kno 3]",
          "Kriterium (plastischer Plattenstreifen): U╬\\p╬r = ((m╬\\eq╬r/m╬\\pl╬r)² + (q/v╬\\pl╬r)²)",
          "m╬\\xx╬r = 10.00000, m╬\\yy╬r = 4.00000, m╬\\xy╬r = 2.00000 kNm/m, q╬\\x╬r = 300.0000, q╬\\y╬r = 400.0000 "
          "kN/m",
          "= 9.3808 kNm/m", "t²/4 = 235.00", "= 23.500 kNm/m", "= 500.000 kN/m", "= 2713.5 kN/m",
          "U╬\\p╬r = ((9.3808/23.500)² + (500.000/2713.5)²)╬/1/2╬r = 0.4397"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
    EXPECT_EQ(Plate_Lines(*joint, 0).find("Kriterium"), std::string::npos); // the short list keeps its one line

    auto elastic = Plate_with_Results();
    elastic->Plate_Check_Plastic = 0;
    Get_Node_Values(elastic->FE_Results, 0, 2)->M_xx = 10.0;
    const std::string elastic_text = Plate_Lines(*elastic, 1);
    // The stresses and the strengths stand on two lines: on one, with three-digit stresses, the last unit broke
    // after its "N/" at the page's edge.
    for (const char* line : {"Kriterium (elastischer Plattenstreifen): U╬\\p╬r = max(", "╠╬\\v╬r = 150.00 N/mm²",
                             "N/mm²\n f╬\\yd╬r = 235.00 N/mm², Í╬\\yd╬r = f╬\\yd╬r/3╬/1/2╬r = 135.68 N/mm²\n"}) {
        EXPECT_NE(elastic_text.find(line), std::string::npos) << line << "\n" << elastic_text;
    }
}

// The contact pressure's utilisation of the table names its site and terms where it does not give U_p: the plastic
// strip of node 3 governs (U_p = 0.4397 as above), node 4 presses on the support with b_z = 47 N/mm²:
// U_bz = 47/235 = 0.2000.
TEST(PlateEvaluation, TheContactUtilisationNamesItsSiteWhereItDoesNotGovern)
{
    auto joint = Plate_with_Results();
    joint->Plate_Check_Plastic = 1;
    joint->Check_Contact_Pressure = 1;
    FE_NODE_VALUES& v = *Get_Node_Values(joint->FE_Results, 0, 2);
    v.M_xx = 10.0, v.M_yy = 4.0, v.M_xy = 2.0, v.Q_x = 300.0, v.Q_y = 400.0;
    Get_Node_Values(joint->FE_Results, 0, 3)->B_z = 47.0;
    const std::string text = Plate_Lines(*joint, 1);
    EXPECT_NEAR(joint->Combination_Results[0].Contact_Pressure, 0.2, 1e-9);
    EXPECT_NE(text.find("Kontaktpressung [Kno 4]: U╬\\bz╬r = b╬\\z╬r/f╬\\yd╬r = 47.00/235.00 = 0.2000"),
              std::string::npos)
        << text;
    EXPECT_EQ(Plate_Lines(*joint, 0).find("Kontaktpressung ["), std::string::npos);
}

} // namespace
