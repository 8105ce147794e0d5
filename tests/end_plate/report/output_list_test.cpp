// The whole output list of a joint: the verdict of an overloaded and of a lightly loaded joint, the scaled forces
// of the detail pass, and the calculation without a list.

#include "base/base_path.h"
#include "end_plate/analysis/fe_progress.h"
#include "end_plate/checks/result_snapshot.h"
#include "end_plate/model/end_plate_fixture.h"
#include "end_plate/model/end_plate_geometry.h"
#include "end_plate/report/joint_findings.h"
#include "end_plate/report/output_list.h"
#include "end_plate/report/output_list_steps.h"
#include "host/print/list_reader.h"
#include "host/print/page_layout.h"
#include "host/print/styled_text.h"
#include "host/screen/input.h"
#include "host/screen/screen.h"
#include "host/sheets/message_box_recorder.h"
#include "report/text/text_records.h"
#include "sections/profiles/steel_profile.h"
#include "standards/materials/partial_factors_annex.h"

#include "standards/annex/nad_ec3.h"
#include "standards/annex/nad_list.h"
#include "standards/annex/nad_record.h"
#include "standards/materials/bolt_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr double kN = 1000.0;

class OUTPUT_LIST : public END_PLATE_TEST
{
  protected:
    void SetUp() override
    {
        END_PLATE_TEST::SetUp();
        // The FE analysis names its files after the position: each test its own, so that parallel runs do not
        // read each other's results.
        Set_Base_Path(scratch.File("POS").c_str());
    }
    void TearDown() override
    {
        Set_Base_Path("");
        END_PLATE_TEST::TearDown();
    }

    /// The default joint under one combination of the given tension N (kN) and moment M_y (kNm).
    std::unique_ptr<END_PLATE> Joint_under(double N_kN, double M_y_kNm)
    {
        auto joint = Default_Joint();
        joint->Combinations[0].N = N_kN * kN;
        joint->Combinations[0].M_y = M_y_kNm * kN * kN;
        joint->Print_Options.result_detail = OLI_RESULTS_STANDARD;
        Recalculate(*joint);
        return joint;
    }
    /// What the recalculation before every list does to the record: the annex factors and the copies in use,
    /// then the geometry check.
    static void Recalculate(END_PLATE& joint)
    {
        Set_Partial_Factors_from_NAD(&joint.Partial_Factors);
        joint.Design_Situation_Used = joint.Design_Situation;
        joint.Gamma_Plate_Used = joint.Partial_Factors.Gamma_M0;
        joint.Gamma_Bolt_Used = joint.Partial_Factors.Gamma_M2;
        joint.Uniform_Steel_Used = joint.Uniform_Steel;
        joint.Uniform_Bolts_Used = joint.Uniform_Bolts;
        joint.Thread_in_Shear_Plane_Used = joint.Thread_in_Shear_Plane;
        Check_End_Plate_Geometry(&joint, nullptr, 0, 0);
    }
    std::string List_of(END_PLATE& joint)
    {
        const std::string path = scratch.File("joint.oli");
        std::FILE* file = std::fopen(path.c_str(), "w");
        Write_End_Plate_Output_List(&joint, file);
        std::fclose(file);
        return test_support::Read_File(path);
    }
};

TEST_F(OUTPUT_LIST, An_Overloaded_Joint_Gets_Only_the_Negative_Verdict)
{
    // 4 M10 8.8 carry at most 4 · 0.9 · 800 · 58 / 1.25 = 134 kN in tension (EN 1993-1-8 Table 3.4); 400 kN is
    // three times that.
    auto joint = Joint_under(400.0, 0.0);
    const std::string text = List_of(*joint);
    EXPECT_NE(text.find("Tragfähigkeit nicht gewährleistet"), std::string::npos);
    EXPECT_EQ(text.find("Nachweis erbracht"), std::string::npos);
    EXPECT_TRUE(joint->Results_Error != 0 || joint->Max_Utilisation > 1.0);

    // Without a list the same results.
    auto silent = Joint_under(400.0, 0.0);
    Write_End_Plate_Output_List(silent.get(), nullptr);
    EXPECT_EQ(silent->Results_Error, joint->Results_Error);
    EXPECT_DOUBLE_EQ(silent->Max_Utilisation, joint->Max_Utilisation);
    EXPECT_EQ(silent->Governing_Combination, joint->Governing_Combination);
}

TEST_F(OUTPUT_LIST, A_Lightly_Loaded_Joint_Is_Proven)
{
    // 10 kN on four preloaded M10 8.8, far below their 134 kN in tension. The beam's own check is not part of
    // what this test is about.
    auto joint = Joint_under(10.0, 0.0);
    joint->Check_Section = 0;
    const std::string text = List_of(*joint);
    EXPECT_EQ(joint->Results_Error, 0);
    EXPECT_GT(joint->Max_Utilisation, 0.0);
    EXPECT_LE(joint->Max_Utilisation, 1.0);
    EXPECT_NE(text.find("Nachweis erbracht"), std::string::npos);
    EXPECT_EQ(text.find("Tragfähigkeit nicht gewährleistet"), std::string::npos);
    EXPECT_NE(text.find("Endergebnis"), std::string::npos);
}

// Four of eight bolts inside a closed RHS 300 x 200 x 10 on an extended plate: all checks hold, but nobody can
// reach their nuts. The list names them and the joint as drawn is no proof.
TEST_F(OUTPUT_LIST, Bolts_That_Cannot_Be_Fitted_Are_Named_and_Prove_Nothing)
{
    auto joint = Default_Joint();
    ASSERT_EQ(Set_Library_Profile(&joint->Profile, "RHS 300x200x10"), 0);
    joint->Plate.B = 200.0;
    joint->Plate.L = 500.0;
    joint->Plate.T = 20.0;
    joint->Bolt_Arrangement = BOLTS_FREE;
    joint->Bolt_Count = 8;
    // The tube from y = 100 to 400 (x = 0 to 200); rows above and below it and four bolts inside its walls.
    const double bolts[8][2] = {{50, 50},  {150, 50},  {50, 450}, {150, 450},
                                {60, 200}, {140, 200}, {60, 300}, {140, 300}};
    for (int i = 0; i < 8; ++i) {
        joint->Bolts[i].X = bolts[i][0];
        joint->Bolts[i].Y = bolts[i][1];
    }
    joint->Combinations[0].N = 20.0 * kN;
    joint->Print_Options.result_detail = OLI_RESULTS_STANDARD;
    Recalculate(*joint);
    const std::string text = List_of(*joint);
    EXPECT_EQ(joint->Results_Error, 0);
    EXPECT_LT(joint->Max_Utilisation, 1.0);
    EXPECT_NE(text.find("Schrauben 5, 6, 7, 8 innerhalb des Hohlprofils"), std::string::npos);
    EXPECT_NE(text.find("Schrauben 5, 6, 7, 8 innerhalb des Hohlprofils: ohne Montageöffnungen nicht einbaubar"),
              std::string::npos);
    EXPECT_EQ(text.find("Nachweis erbracht"), std::string::npos);
    EXPECT_NE(text.find("Tragfähigkeit nicht gewährleistet"), std::string::npos);
}

// Slip-resistant M10 10.9: the bolts are tightened to F_p,C = 0.7 f_yb A_s = 0.7 · 900 · 58 = 36.5 kN (the FE
// preload and the list's instruction); the bolt's description and its slip resistance take the same value, below
// the largest 0.7 f_ub A_s = 40.6 kN of EN 1993-1-8 (3.7), and no other one.
TEST_F(OUTPUT_LIST, A_Slip_Resistant_Bolt_Has_One_Preload_Throughout)
{
    auto joint = Default_Joint();
    joint->Bolt_Template.Grade_Index = BOLT_CLASS_10_9;
    joint->Bolt_Template.Preloadable = 1;
    joint->Bolt_Template.Slip_Resistant = 1;
    joint->Plastic_Bolts = 0;
    joint->Combinations[0].V_z = 20.0 * kN;
    joint->Print_Options.result_detail = OLI_RESULTS_DETAILED;
    Recalculate(*joint);
    ASSERT_NEAR(joint->Template_Preload, 0.7 * 900.0 * 58.0, 1.0);
    const std::string text = List_of(*joint);
    EXPECT_NE(text.find("mit der Kraft F╬\\p,C╬r = 36.5 kN vorzuspannen"), std::string::npos) << text;
    EXPECT_NE(text.find("Vorspannkraft je Schraube F╬\\p,C╬r = 36.5 kN"), std::string::npos) << text;
    // The slip resistance's line prints it to the newton, as the tension it takes: 0.7 · 900 · 58 = 36540 N.
    EXPECT_NE(text.find("Vorspannkraft F╬\\p,C╬r = 36.540 kN"), std::string::npos) << text;
    EXPECT_EQ(text.find("Vorspannkraft F╬\\p,C╬r = 0.7"), std::string::npos) << text;
    // The limit 0.7 · 1000 · 58 = 40.6 kN is named by its formula, not as a second F_p,C ("zul F_p,C = …").
    EXPECT_NE(text.find("F╬\\p,C╬r = 36.5 kN  <  0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r = 40.6 kN"), std::string::npos) << text;
    EXPECT_EQ(text.find("zul F╬\\p,C╬r"), std::string::npos) << text;
}

// The bolt strain names its w_t: the lift of the end plate at the bolt's axis in the FE analysis; the splice being
// symmetric, the bolt lengthens by 2 w_t over its grip 2 t_p and ε_t = w_t/t_p, which a checker recomputes from the
// printed w_t and t_p.
TEST_F(OUTPUT_LIST, The_Bolt_Strain_Names_Its_Elongation_and_Is_Reproduced_from_It)
{
    auto joint = Joint_under(0.0, 6.0);
    joint->Plastic_Bolts = 1;
    joint->Print_Options.result_detail = OLI_RESULTS_DETAILED;
    Recalculate(*joint);
    const std::string text = List_of(*joint);
    const std::size_t named = text.find(" mm: Abheben der Stirnplatte an der Achse der Schraube ");
    ASSERT_NE(named, std::string::npos) << text;
    const std::size_t start = text.rfind("w╬\\t╬r = ", named);
    ASSERT_NE(start, std::string::npos);
    const double w_t = std::atof(text.c_str() + start + std::string("w╬\\t╬r = ").size());
    const std::size_t strain = text.find("Dehnung der Schraube ", named);
    ASSERT_NE(strain, std::string::npos) << text;
    const std::size_t end = text.find("%\n", strain);
    const std::size_t result = text.rfind(" = ", end);
    const double t_p = joint->Plate.T;
    EXPECT_NE(text.find(" mm/" + std::to_string(static_cast<int>(t_p)) + ".0 mm", strain), std::string::npos);
    // The preload's strain F_p,C/(E A_s), where it is printed: "+ 26.0 kN/(210 kN/mm²·58.0 mm²)".
    double preload_strain = 0.0;
    const std::size_t plus = text.find("mm + ", strain);
    if (plus < end) {
        const double F = std::atof(text.c_str() + plus + 5);
        const std::size_t e = text.find("kN/(", plus) + 4;
        const double E = std::atof(text.c_str() + e);
        const double A_s = std::atof(text.c_str() + text.find("╬/.╬r", e) + std::string("╬/.╬r").size());
        preload_strain = F / (E * A_s);
    }
    // From w_t and t_p as printed the strain rounds to its four printed decimals: half a unit of the last one, and
    // what half a unit of w_t's sixth decimal moves it (w_t printed with four, 0.1010 mm over 20.0 mm gave 0.5050 %
    // for the 0.5052 % printed).
    const double half_unit = 0.5e-4 + 100.0 * 0.5e-6 / t_p; // per cent
    EXPECT_NEAR(std::atof(text.c_str() + result + 3), 100.0 * (w_t / t_p + preload_strain), half_unit) << text;
}

TEST_F(OUTPUT_LIST, The_Force_Factor_Holds_for_the_Detail_Pass_and_Is_Undone)
{
    auto joint = Joint_under(10.0, 0.0);
    joint->Check_Section = 0;
    joint->Force_Factor = 1.5;
    joint->Print_Options.result_detail = OLI_RESULTS_TABULAR;
    joint->Print_Options.combination_detail = 1;
    const std::string text = List_of(*joint);
    EXPECT_DOUBLE_EQ(joint->Combinations[0].N, 10.0 * kN);
    EXPECT_NE(text.find("Lk 1 (maßgebend)"), std::string::npos);
    // The detailed combination shows the factorised forces, as the table does.
    EXPECT_NE(text.find("N = 15.00 kN"), std::string::npos);
    EXPECT_EQ(text.find("N╬\\Ed╬r = 10.00 kN"), std::string::npos);
}

// The joint takes its shear forces without the torsion that a shear centre beside the centroid gives them: a channel
// under V_z once printed "M_x' = 0.00 kNm" with no word of it. The list says that V is taken through the shear
// centre, and says nothing for a doubly symmetric section or a channel without shear.
/// The verdict line of a list: from "Nachweis erbracht", "Tragfähigkeit nicht" or "Kein Nachweis" to its end.
std::string Verdict_Line(const std::string& text)
{
    for (const char* start : {"Nachweis erbracht", "Tragfähigkeit nicht gewährleistet", "Kein Nachweis geführt"}) {
        const std::size_t at = text.find(start);
        if (at != std::string::npos) {
            return text.substr(at, text.find('\n', at) - at);
        }
    }
    return std::string();
}

// A UPN 160 under V_z = 20 kN and M_y = 5 kNm: the shear centre lies behind the web, tens of millimetres from the
// centroid (40.3 mm in a UPN 200), so V_z at the centroid twists the beam by V_z · y_M, which no check of the joint
// takes. The list says so, and a pass leaves that torsion to the engineer at every detail level; it was a plain
// "Nachweis erbracht". An IPE 160 has its shear centre at the centroid, and a channel without shear has no such
// torsion: both pass without the proviso.
TEST_F(OUTPUT_LIST, A_Channel_under_Shear_Says_That_V_Passes_Through_Its_Shear_Centre)
{
    const auto joint_of = [&](const char* profile, double V_z_kN) {
        auto joint = Default_Joint();
        EXPECT_EQ(Set_Library_Profile(&joint->Profile, profile), 0) << profile;
        // Rows 30 mm above and below the 160 mm deep beam, 200 mm apart: within min(14 t, 200 mm) of
        // EN 1993-1-8, Table 3.3.
        joint->Plate.T = 20.0;
        joint->Plate.B = 150.0;
        joint->Plate.L = 260.0;
        joint->Edge_Top = joint->Edge_Left = 30.0;
        joint->Combinations[0].M_y = 5.0 * kN * kN;
        joint->Combinations[0].V_z = V_z_kN * kN;
        Recalculate(*joint);
        return joint;
    };
    const std::string note = "Die Querkräfte werden im Schubmittelpunkt angesetzt (y╬\\M╬r = ";
    const std::string proviso =
        "sofern das Torsionsmoment aus dem Abstand des Schubmittelpunkts separat nachgewiesen ist";
    struct CASE
    {
        const char* Profile;
        double V_z_kN;
        bool Torsion_Left;
    };
    for (const CASE c : {CASE{"UPN 160", 20.0, true}, CASE{"UPN 160", 0.0, false}, CASE{"IPE 160", 20.0, false}}) {
        for (int detail = OLI_RESULTS_MINIMAL; detail <= OLI_RESULTS_GOVERNING_COMBINATION; ++detail) {
            auto joint = joint_of(c.Profile, c.V_z_kN);
            joint->Print_Options.result_detail = detail;
            const std::string text = List_of(*joint);
            const std::string where =
                std::string(c.Profile) + ", V_z " + std::to_string(c.V_z_kN) + ", detail " + std::to_string(detail);
            EXPECT_EQ(text.find(note) != std::string::npos, c.Torsion_Left) << where;
            const JOINT_JUDGEMENT judged = Judge_Findings(Collect_Findings(*joint));
            EXPECT_EQ(judged.Verdict, VERDICT_FULFILLED) << where << "\n" << text;
            EXPECT_EQ(judged.Proviso, c.Torsion_Left ? proviso : "") << where;
            // At the minimal detail a plain pass is not printed; one with a proviso is.
            const std::string verdict = "Nachweis erbracht╬{C 768}╬r" + (c.Torsion_Left ? ", " + proviso : "");
            EXPECT_EQ(Verdict_Line(text), detail == OLI_RESULTS_MINIMAL && !c.Torsion_Left ? "" : verdict) << where;
        }
    }
}

// A torsional moment on an I section: the checks take it as St. Venant torsion (τ_t = M_x t/I_T), but an I section
// carries torsion mainly by warping, whose bimoment the joint is not given. For an IPE 160 (I_T = 3.6 cm⁴,
// I_w = 3960 cm⁶, 1/k = √(E I_w/(G I_T)) = 534 mm) an end torque of 0.5 kNm restrained at the joint gives up to
// B = M_x/k = 0.27 kNm², flange moments B/(h − t_f) = 1.75 kNm and σ_w = 1.75e6/(7.4 · 82²/6) = 211 N/mm², beside a
// τ_t of 0.5e6 · 7.4/3.6e4 = 103 N/mm²: the list said nothing of it and passed. The list says so now, and a pass
// leaves the warping to the engineer at every detail, as for a channel; a tee hardly warps and passes plainly.
TEST_F(OUTPUT_LIST, A_Torsional_Moment_on_an_I_Section_Leaves_Its_Warping_to_the_Engineer)
{
    const std::string note =
        "wird als St. Venantsche Torsion angesetzt: die Wölbkrafttorsion wird nicht berücksichtigt";
    const std::string proviso = "sofern die Wölbkrafttorsion separat nachgewiesen ist";
    struct CASE
    {
        const char* Profile;
        double M_x_kNm;
        bool Warping_Left;
    };
    for (const CASE c : {CASE{"IPE 160", 0.5, true}, CASE{"IPE 160", 0.0, false}, CASE{"UPN 160", 0.5, true},
                         CASE{"T 100", 0.5, false}}) {
        for (int detail = OLI_RESULTS_MINIMAL; detail <= OLI_RESULTS_GOVERNING_COMBINATION; ++detail) {
            auto joint = Default_Joint();
            ASSERT_EQ(Set_Library_Profile(&joint->Profile, c.Profile), 0) << c.Profile;
            joint->Plate.T = 20.0;
            joint->Plate.B = 150.0;
            joint->Plate.L = 260.0;
            joint->Edge_Top = joint->Edge_Left = 30.0;
            joint->Combinations[0].M_y = 5.0 * kN * kN;
            joint->Combinations[0].M_x = c.M_x_kNm * kN * kN;
            Recalculate(*joint);
            joint->Print_Options.result_detail = detail;
            const std::string text = List_of(*joint);
            const std::string where =
                std::string(c.Profile) + ", M_x " + std::to_string(c.M_x_kNm) + ", detail " + std::to_string(detail);
            EXPECT_EQ(text.find(note) != std::string::npos, c.Warping_Left) << where;
            const JOINT_JUDGEMENT judged = Judge_Findings(Collect_Findings(*joint));
            if (judged.Verdict != VERDICT_FULFILLED) {
                ADD_FAILURE() << where << ": verdict " << judged.Verdict << "\n" << text;
                continue;
            }
            EXPECT_EQ(judged.Proviso, c.Warping_Left ? proviso : "") << where;
            const std::string verdict = "Nachweis erbracht╬{C 768}╬r" + (c.Warping_Left ? ", " + proviso : "");
            EXPECT_EQ(Verdict_Line(text), detail == OLI_RESULTS_MINIMAL && !c.Warping_Left ? "" : verdict) << where;
        }
    }
}

// The combinations' list prints the forces as given; with a force factor they are not the design values, and the list
// says what they are: once "N_Ed = 10.00 kN" stood there while the checks took 15.00 kN.
TEST_F(OUTPUT_LIST, With_A_Force_Factor_The_Combinations_Are_Labelled_As_Given_Forces)
{
    auto joint = Joint_under(10.0, 0.0);
    joint->Check_Section = 0;
    joint->Force_Factor = 1.5;
    const std::string factored = List_of(*joint);
    EXPECT_EQ(factored.find("N╬\\Ed╬r = 10.00 kN"), std::string::npos) << factored;
    EXPECT_NE(factored.find("N = 10.00 kN"), std::string::npos) << factored;
    EXPECT_NE(factored.find("gegebene Schnittgrößen, Bemessungswerte = 1.50"), std::string::npos) << factored;
    auto plain = Joint_under(10.0, 0.0);
    plain->Check_Section = 0;
    const std::string unfactored = List_of(*plain);
    EXPECT_NE(unfactored.find("N╬\\Ed╬r = 10.00 kN"), std::string::npos) << unfactored;
    EXPECT_EQ(unfactored.find("gegebene Schnittgrößen"), std::string::npos);
}

// Every factor but exactly 1 is applied and printed as it is taken: 10 kN · 1.0099 = 10.099 kN, shown "10.10";
// 10 · 1.745 = 17.45 kN, 10 · 2.002 = 20.02 kN.
TEST_F(OUTPUT_LIST, Every_Force_Factor_but_One_Is_Applied_and_Printed_as_Taken)
{
    struct CASE
    {
        double Factor;
        const char* Line;
        const char* Force;
    };
    const CASE cases[] = {
        {1.0099, "Faktorisierung der Schnittgrößen mit 1.0099", "N = 10.10 kN"},
        {1.745, "Faktorisierung der Schnittgrößen mit 1.745", "N = 17.45 kN"},
        {2.002, "Faktorisierung der Schnittgrößen mit 2.002", "N = 20.02 kN"},
        {2.4, "Faktorisierung der Schnittgrößen mit 2.40", "N = 24.00 kN"},
    };
    for (const CASE& c : cases) {
        auto joint = Joint_under(10.0, 0.0);
        joint->Check_Section = 0;
        joint->Force_Factor = c.Factor;
        joint->Print_Options.result_detail = OLI_RESULTS_TABULAR;
        joint->Print_Options.combination_detail = 1;
        const std::string text = List_of(*joint);
        EXPECT_NE(text.find(c.Line), std::string::npos) << c.Factor;
        EXPECT_NE(text.find(c.Force), std::string::npos) << c.Factor;
    }
    auto joint = Joint_under(10.0, 0.0);
    EXPECT_EQ(List_of(*joint).find("Faktorisierung"), std::string::npos);
}

TEST_F(OUTPUT_LIST, Every_Check_Switched_Off_Proves_Nothing)
{
    // The lightly loaded joint of above with the plate, bolt, beam and weld checks switched off: the FE analysis
    // still gives forces and bolt strains, but no resistance was compared with them.
    auto joint = Joint_under(10.0, 0.0);
    joint->Check_Plate_Stress = 0;
    joint->Check_Contact_Pressure = 0;
    joint->Check_Bolts = 0;
    joint->Check_Section = 0;
    joint->Check_Welds = 0;
    std::string text = List_of(*joint);
    EXPECT_EQ(text.find("Nachweis erbracht"), std::string::npos) << text;
    EXPECT_NE(text.find("Kein Nachweis geführt"), std::string::npos) << text;
    // At detail 0 the positive verdict is not printed: an empty "Endergebnis" would read as a silent pass. The mode
    // that computes forces only proves nothing either.
    joint->Print_Options.result_detail = OLI_RESULTS_MINIMAL;
    text = List_of(*joint);
    EXPECT_NE(text.find("Kein Nachweis geführt"), std::string::npos) << text;
    auto forces_only = Joint_under(10.0, 0.0);
    forces_only->Check_Mode = CHECK_MODE_FE_ONLY;
    text = List_of(*forces_only);
    EXPECT_NE(text.find("Kein Nachweis geführt"), std::string::npos) << text;
    EXPECT_EQ(text.find("Nachweis erbracht"), std::string::npos) << text;
}

// The lightly loaded joint held under the plastic model with the strain limits an expert may raise: the plate's
// edge strain up to the elongation at fracture (120 per mille for a thick plate) and the bolts' f_t,ε up to 1. The
// list marks a limit above 50 per mille (5 %, EN 1993-1-5, C.8) or 0.25 red "!!"; a pass under it is not proved by
// the checks and names the raised limits, while the standard limits pass without a proviso.
TEST_F(OUTPUT_LIST, A_Pass_under_Raised_Strain_Limits_Names_Them)
{
    struct CASE
    {
        const char* What;
        double Edge_Strain; ///< per mille
        double Bolt_Strain_Factor;
        bool Raised;
    };
    const CASE cases[] = {
        {"standard limits", 50.0, 0.25, false},
        {"plate edge strain 100 per mille", 100.0, 0.25, true},
        {"bolt strain factor 0.5", 50.0, 0.5, true},
    };
    for (const CASE& c : cases) {
        auto joint = Joint_under(10.0, 0.0);
        joint->Check_Mode = CHECK_MODE_PLASTIC;
        joint->FE_Expert = 1;
        joint->Plastic_Plate_Auto = 0;
        joint->Max_Edge_Strain = c.Edge_Strain;
        joint->Plastic_Bolts = 1;
        joint->Plastic_Bolts_Auto = 0;
        joint->Bolt_Strain_Factor = c.Bolt_Strain_Factor;
        Recalculate(*joint);
        ASSERT_DOUBLE_EQ(joint->Max_Edge_Strain, c.Edge_Strain) << c.What;
        const std::string text = List_of(*joint);
        const std::string verdict = Verdict_Line(text);
        EXPECT_EQ(verdict.rfind("Nachweis erbracht", 0), 0u) << c.What << "\n" << text;
        EXPECT_EQ(verdict.find("die erhöhten Dehnungsgrenzen separat nachgewiesen") != std::string::npos, c.Raised)
            << c.What << ": " << verdict;
        EXPECT_EQ(text.find("!!") != std::string::npos && c.Raised, c.Raised) << c.What;
    }
}

// An IPE 200 welded all round with a = 3 mm to a 30 mm S235 plate under N = 250 kN: every check holds, but the
// German annex asks a ≥ 5 mm where the thicker plate is 30 mm or more (DIN EN 1993-1-8/NA). Standard printing does
// not show the constructive lines, extra information does; the verdict and its proviso are the same judgement at
// every detail level, and so is the judgement of the run without a list.
TEST_F(OUTPUT_LIST, The_Verdict_and_Its_Proviso_Are_Alike_at_Every_Detail_Level)
{
    NAD_EC3* annex = Get_NAD_EC3();
    Set_NAD_EC3_German(annex);
    Set_NAD_EC3_Rules_Flag(annex, 1);
    auto joint = Default_Joint();
    ASSERT_EQ(Set_Library_Profile(&joint->Profile, "IPE 200"), 0);
    joint->Plate.T = 30.0;
    joint->Plate.B = 200.0;
    joint->Plate.L = 340.0;
    joint->Edge_Top = joint->Edge_Left = 40.0;
    joint->Bolt_Template.Size_Index = BOLT_M20;
    joint->Bolt_Template.Grade_Index = BOLT_CLASS_10_9;
    Check_Fastener(&joint->Bolt_Template, nullptr, 0);
    joint->Weld_Layout = WELD_ALL_ROUND;
    joint->Weld.Throat = 3.0;
    joint->Combinations[0].N = 250.0 * kN;
    // The bolt rows are 340 - 2 * 40 = 260 mm apart, above min(14 t, 200 mm) of EN 1993-1-8, Table 3.3.
    const std::string proviso =
        "sofern die maximalen Rand- und Lochabstände und die Bedingungen nach EC 3-1-8 separat nachgewiesen sind";
    const std::string note = "NA-DE: Blechdicke t╬\\max╬r ‗ 30 mm: Nahtdicke a = 3.0 mm";
    const JOINT_JUDGEMENT silent = [&] {
        Recalculate(*joint);
        Write_End_Plate_Output_List(joint.get(), nullptr);
        return Judge_Findings(Collect_Findings(*joint));
    }();
    EXPECT_EQ(silent.Verdict, VERDICT_FULFILLED);
    EXPECT_EQ(silent.Proviso, proviso);
    for (int detail = OLI_RESULTS_MINIMAL; detail <= OLI_RESULTS_GOVERNING_COMBINATION; ++detail) {
        for (const int extra : {0, 1}) {
            for (const int intermediate : {0, 1}) {
                joint->Print_Options.result_detail = detail;
                joint->Print_Options.extra_info = extra;
                joint->Print_Options.intermediate_results = intermediate;
                Recalculate(*joint);
                const std::string text = List_of(*joint);
                const JOINT_JUDGEMENT judged = Judge_Findings(Collect_Findings(*joint));
                const std::string where = "detail " + std::to_string(detail) + ", extra " + std::to_string(extra) +
                                          ", intermediate " + std::to_string(intermediate);
                EXPECT_EQ(judged.Verdict, silent.Verdict) << where;
                EXPECT_EQ(judged.Proviso, silent.Proviso) << where;
                EXPECT_EQ(Verdict_Line(text), "Nachweis erbracht╬{C 768}╬r, " + proviso) << where;
                // The lines after the verdict say which maximum and which condition the proviso names: the
                // rows 260 mm apart against min(14 t, 200 mm) = 200 mm, then the throat.
                const std::size_t verdict = text.find("Nachweis erbracht");
                const std::size_t second = text.find('\n', verdict) + 1, third = text.find('\n', second) + 1;
                const std::string spacing = text.substr(second, third - second);
                EXPECT_NE(spacing.find("senkrecht p = 260.0 mm > min(14"), std::string::npos) << where;
                EXPECT_NE(spacing.find("200 mm) = 200.0 mm"), std::string::npos) << where;
                EXPECT_NE(text.substr(third, text.find('\n', third) - third).find("Schweißnähte: " + note),
                          std::string::npos)
                    << where;
            }
        }
    }
    Reset_NAD_State();
}

// A force below 10 N or a moment below 100 N·mm is noise to the section checks (0.01 kN, 0.0001 kNm), which refuse
// to check it: such a combination needs no check and is skipped as one of zeros, never failed. Beside the lightly
// loaded combination of 10 kN the verdict is that one's; alone, nothing is loaded.
TEST_F(OUTPUT_LIST, A_Combination_of_Negligible_Forces_Is_Skipped_as_One_of_Zeros)
{
    struct CASE
    {
        const char* What;
        void (*Second)(LOAD_COMBINATION&);
        int Load_Increase;
    };
    const CASE cases[] = {
        {"N = 1 N", [](LOAD_COMBINATION& c) { c.N = 1.0; }, 0},
        {"V_z = 1 N", [](LOAD_COMBINATION& c) { c.V_z = 1.0; }, 0},
        {"M_y = 50 N·mm", [](LOAD_COMBINATION& c) { c.M_y = 50.0; }, 0},
        {"zeros with the load-increase search", [](LOAD_COMBINATION&) {}, 1},
        {"N = 1 N with the load-increase search", [](LOAD_COMBINATION& c) { c.N = 1.0; }, 1},
    };
    for (const CASE& c : cases) {
        auto joint = Joint_under(10.0, 0.0);
        joint->Check_Section = 1;
        const LOAD_COMBINATION first = joint->Combinations[0];
        Alloc_Load_Combinations(joint.get(), 2);
        joint->Combinations[0] = first;
        c.Second(joint->Combinations[1]);
        joint->Load_Increase = c.Load_Increase;
        Recalculate(*joint);
        const std::string text = List_of(*joint);
        EXPECT_EQ(text.find("Laststeigerung [Lk 2]"), std::string::npos) << c.What;
        EXPECT_EQ(text.find("Fehler bei der Berechnung des Trägers"), std::string::npos) << c.What;
        EXPECT_EQ(text.find("Der Nachweis kann nicht geführt werden"), std::string::npos) << c.What;
        if (c.Load_Increase == 0) {
            // (The search itself ends without a factor on this small joint's first combination; that is its own
            // matter, and only the skipped second combination is asked about here.)
            EXPECT_NE(text.find("Nachweis erbracht"), std::string::npos) << c.What << "\n" << text;
            EXPECT_EQ(text.find("Fehler bei der Berechnung"), std::string::npos) << c.What;
        }
    }
    auto alone = Joint_under(0.001, 0.0); // N = 1 N
    const std::string text = List_of(*alone);
    EXPECT_NE(text.find("keine Belastung vorhanden"), std::string::npos);
    EXPECT_EQ(text.find("Tragfähigkeit nicht gewährleistet"), std::string::npos);
    EXPECT_EQ(text.find("Nachweis erbracht"), std::string::npos);
}

TEST_F(OUTPUT_LIST, No_Load_No_Checks)
{
    auto joint = Joint_under(0.0, 0.0);
    const std::string text = List_of(*joint);
    EXPECT_NE(text.find("keine Belastung vorhanden"), std::string::npos);
    EXPECT_EQ(text.find("Nachweis erbracht"), std::string::npos);
}

} // namespace

namespace {

class OUTPUT_LIST_ON_SCREEN : public OUTPUT_LIST
{
  protected:
    static void SetUpTestSuite() { ASSERT_EQ(Init_Grafik_Mode_Sized(320, 240), 1) << Screen_Open_Error(); }
    static void TearDownTestSuite() { Exit_Grafik_Mode(); }
    void SetUp() override
    {
        OUTPUT_LIST::SetUp();
        // The abort is asked while the plate is analysed: results of the same joint kept from a calculation before
        // would be taken over without an analysis, and with it without the question.
        Reset_End_Plate(&Saved_End_Plate);
        Abort_Poll_Before = Get_FE_Abort_Callback();
        Begin_Input_Script();
        Batch_Mode = 0;
    }
    void TearDown() override
    {
        Batch_Mode = 1;
        // The check of a combination on a screen installs the abort question as the solver's poll.
        Set_FE_Abort_Callback(Abort_Poll_Before);
        End_Input_Script();
        OUTPUT_LIST::TearDown();
    }
    FE_ABORT_CALLBACK Abort_Poll_Before = nullptr;
};

TEST_F(OUTPUT_LIST_ON_SCREEN, A_User_Abort_Leaves_the_Results_Unusable)
{
    auto joint = Joint_under(10.0, 0.0);
    MESSAGE_BOX_RECORDER recorder;
    recorder.Queue_Answer(ANSWER_YES);
    Script_Key(KEY_ESCAPE);
    const std::string text = List_of(*joint);
    EXPECT_NE(text.find("Programmabbruch durch den Anwender"), std::string::npos);
    EXPECT_EQ(text.find("Endergebnis"), std::string::npos);
    EXPECT_EQ(text.find("Nachweis erbracht"), std::string::npos);
    EXPECT_EQ(joint->Results_Error, 1);
    EXPECT_DOUBLE_EQ(joint->Max_Utilisation, -1.0);
}

// The joint's reduction factors in fire stand on two lines that each fit the page: the first ends with k_E,θ, the
// second begins with the tensile strength's rule and holds the bolts' and the welds' factors. (The rule had ended
// the first line, overrun the page and wrapped alone onto a line of its own.) The factors of a joint at 124.8 °C:
// k_E,θ = 1 - 0.1 · (124.8 - 100)/100 = 0.975 (EN 1993-1-2, Table 3.1), k_b,θ = 0.968 - 0.033 · 0.248 = 0.960
// (Table D.1).
TEST_F(OUTPUT_LIST, The_Reduction_Factors_in_Fire_Keep_Each_Line_within_the_Page)
{
    auto joint = Default_Joint();
    joint->Design_Situation = SITUATION_FIRE;
    joint->Fire.fire_curve = FIRE_TEMPERATURE_GIVEN;
    joint->Joint_Temperature = 124.8;
    joint->Fire_Factor_fy = 1.0;
    joint->Fire_Factor_E = 0.975;
    joint->Bolt_Fire_Factor = 0.960;
    joint->Weld_Fire_Factor = 1.0;
    const std::string path = scratch.File("temperature.oli");
    std::FILE* file = std::fopen(path.c_str(), "w");
    OUTPUT_LIST_RUN run(*joint, file, POSITION_CONTEXT{});
    run.Detail_Level = 2;
    Write_Joint_Temperature(run);
    std::fclose(file);
    const std::string text = test_support::Read_File(path);
    EXPECT_NE(text.find("Bleche k╬\\y,░╬r = 1.000, k╬\\E,░╬r = 0.975,\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  Zugfestigkeit f╬\\u,░╬r = f╬\\y,░╬r = k╬\\y,░╬r"), std::string::npos) << text;
    EXPECT_NE(text.find("f╬\\y╬r, Schrauben k╬\\b,░╬r = 0.960, Schweißnähte k╬\\w,░╬r = 1.000\n"), std::string::npos)
        << text;
}

// The bolts' factor names the two stations of EN 1993-1-2, Table D.1 it is interpolated between, with the digits the
// bolt resistances take: at 124.8 °C k_b,θ = 0.968 + (0.935 - 0.968) · 24.8/100 = 0.959816 (the table's 150 °C row,
// 0.952, is no station; over it a checker would read 0.96007). At a station the table's value stands alone.
TEST_F(OUTPUT_LIST, The_Bolts_Factor_in_Fire_Names_the_Stations_It_Is_Interpolated_Between)
{
    const struct
    {
        double theta, k_b;
        const char* line; // nullptr: no line of stations
    } cases[] = {
        {124.8, 0.959816,
         "  k╬\\b,░╬r = 0.95982 linear zwischen 100 °C (0.968) und 200 °C (0.935) nach EN 1993-1-2, Tabelle D.1\n"},
        {450.0, 0.6625, "  k╬\\b,░╬r = 0.66250 linear zwischen 400 °C (0.775) und 500 °C (0.550)"},
        {200.0, 0.935, nullptr},
    };
    for (const auto& c : cases) {
        auto joint = Default_Joint();
        joint->Design_Situation = SITUATION_FIRE;
        joint->Fire.fire_curve = FIRE_TEMPERATURE_GIVEN;
        joint->Joint_Temperature = c.theta;
        joint->Bolt_Fire_Factor = c.k_b;
        const std::string path = scratch.File("stations.oli");
        std::FILE* file = std::fopen(path.c_str(), "w");
        OUTPUT_LIST_RUN run(*joint, file, POSITION_CONTEXT{});
        run.Detail_Level = 2;
        Write_Joint_Temperature(run);
        std::fclose(file);
        const std::string text = test_support::Read_File(path);
        if (c.line != nullptr) {
            EXPECT_NE(text.find(c.line), std::string::npos) << c.theta << "\n" << text;
        } else {
            EXPECT_EQ(text.find("linear zwischen"), std::string::npos) << c.theta << "\n" << text;
        }
    }
}

// The method notes of a joint in fire start below the picture of the force directions beside the combinations:
// beside it their line was narrower, and "Lokale Beanspruchungen insbesondere des Trägers und der Schweißnähte"
// left "werden nicht berücksichtigt !" alone on the next line.
TEST_F(OUTPUT_LIST, The_Notes_of_a_Joint_in_Fire_Keep_Their_Lines)
{
    auto joint = Joint_under(10.0, 0.0);
    joint->Design_Situation = SITUATION_FIRE;
    Recalculate(*joint);
    static const auto context = print::Make_Print_Context();
    const print::LAID_OUT_LIST laid_out =
        print::Lay_Out_List(print::Read_List(List_of(*joint)).Document, context.get());
    int notes = 0;
    for (const print::PAGE& page : laid_out.Pages) {
        for (const print::PAGE_ITEM& item : page.Items) {
            if (item.Kind != print::ITEM_KIND::Text_Line) {
                continue;
            }
            PangoLayoutLine* line = pango_layout_get_line_readonly(item.Layout.get(), item.Line_Index);
            std::string text(pango_layout_get_text(item.Layout.get()) + line->start_index, size_t(line->length));
            std::erase_if(text, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
            if (text.starts_with("LokaleBeanspruchungen")) {
                ++notes;
                // The layout's text is UTF-8, the literals of the sources code page 850: the note's ASCII end.
                EXPECT_TRUE(text.ends_with("cksichtigt!")) << text;
                EXPECT_NE(text.find("werdennicht"), std::string::npos) << text;
            }
        }
    }
    EXPECT_EQ(notes, 1);
}

// The partial factors of a joint with two combinations start below the picture of the force directions beside the
// combinations: beside it the factor of the bolts wrapped before its value, "... auf Lochleibung γM2" and "= 1.25".
TEST_F(OUTPUT_LIST, The_Partial_Factors_Keep_Their_Values_on_Their_Lines)
{
    auto joint = Joint_under(10.0, 0.0);
    joint->Combination_Count = 2;
    joint->Combinations.push_back(joint->Combinations[0]);
    joint->Combination_Results.resize(2);
    Recalculate(*joint);
    static const auto context = print::Make_Print_Context();
    const print::LAID_OUT_LIST laid_out =
        print::Lay_Out_List(print::Read_List(List_of(*joint)).Document, context.get());
    int factors = 0;
    for (const print::PAGE& page : laid_out.Pages) {
        for (const print::PAGE_ITEM& item : page.Items) {
            if (item.Kind != print::ITEM_KIND::Text_Line) {
                continue;
            }
            PangoLayoutLine* line = pango_layout_get_line_readonly(item.Layout.get(), item.Line_Index);
            std::string text(pango_layout_get_text(item.Layout.get()) + line->start_index, size_t(line->length));
            std::erase_if(text, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
            EXPECT_FALSE(text.starts_with("=1.25")) << text;
            if (text.starts_with("BeanspruchbarkeitvonSchrauben")) {
                ++factors;
                EXPECT_TRUE(text.ends_with("=1.25")) << text;
            }
        }
    }
    EXPECT_EQ(factors, 1);
}

} // namespace
