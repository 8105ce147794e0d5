// The utilisation table and the design-value line as they stand in the list file.

#include "end_plate/model/end_plate.h"
#include "end_plate/model/fe_result_records.h"
#include "end_plate/report/result_summary.h"
#include "report/print_options/accepted_excess.h"
#include "report/text/verdict_marks.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace {

/// What a writer puts into a list file.
std::string List_Text(const std::function<void(std::FILE*)>& write)
{
    test_support::SCRATCH_DIR scratch;
    const std::string path = scratch.File("list.oli");
    std::FILE* file = std::fopen(path.c_str(), "w");
    write(file);
    std::fclose(file);
    return test_support::Read_File(path);
}

std::unique_ptr<END_PLATE> Joint_with(int n)
{
    auto joint = std::make_unique<END_PLATE>();
    joint->Check_Contact_Pressure = 1; // every check on, as a new joint has them
    joint->Combination_Count = n;
    joint->Combinations.assign(n, LOAD_COMBINATION{});
    joint->Combination_Results.assign(n, COMBINATION_RESULT{});
    joint->Load_Increase_Results.assign(n, LOAD_INCREASE_RESULT{});
    return joint;
}

TEST(Utilisation_Table, Shows_Failures_and_Marks_the_Maximum)
{
    auto joint = Joint_with(3);
    joint->Combination_Results[0] = COMBINATION_RESULT{};
    joint->Combination_Results[0].Plate = 0.62;
    joint->Combination_Results[0].Bolts = 0.41;
    joint->Combination_Results[0].Tension_Punching = 0.41;
    joint->Combination_Results[0].Total = 0.62;
    joint->Combination_Results[1].Plate = 1.2;
    joint->Combination_Results[1].Tension_Punching = 0.8;
    joint->Combination_Results[1].Total = 1.2;
    joint->Combination_Results[2].Welds = -1.0;
    joint->Combination_Results[2].Total = -1.0;
    const std::string text = List_Text([&](std::FILE* f) { Write_Utilisation_Table(*joint, f); });

    EXPECT_NE(text.find("╬HAusnutzungen"), std::string::npos);
    // The failed welds and the failed total show as "Fehler", not as a dash.
    EXPECT_NE(text.find(" 3   "), std::string::npos);
    const std::string row_3 = text.substr(text.find("\n 3   "));
    EXPECT_NE(row_3.find("Fehler"), std::string::npos);
    EXPECT_NE(text.find("U╬\\w╬r: Ausnutzung der Schweißnähte"), std::string::npos);
    // The largest total is starred and exceeded.
    EXPECT_NE(text.find("  1.200╬H*╬r"), std::string::npos);
    // Four columns and three rows: the table stays on one page.
    EXPECT_EQ(text.find(" 0 0 0 0 0 0 0 2"), std::string::npos);
}

TEST(Utilisation_Table, Cells_Follow_the_Accepted_Excess)
{
    // At 5 % the verdict holds U <= 1.05: combination 1 (bolts 1.040) reads plain, without the "!" of an exceeded
    // value; combination 2 (bolts 1.051) reads red, as its lines read "> 1  nicht ok", and starred as the largest.
    auto joint = Joint_with(2);
    const double u[] = {1.040, 1.051};
    for (int c = 0; c < 2; ++c) {
        joint->Combination_Results[c].Bolts = u[c];
        joint->Combination_Results[c].Tension_Punching = u[c];
        joint->Combination_Results[c].Total = u[c];
    }
    const ACCEPTED_EXCESS_SCOPE five_per_cent(5.0);
    const std::string text = List_Text([&](std::FILE* f) { Write_Utilisation_Table(*joint, f); });
    const std::string red = Get_Red_Colour_Markup(), reset = Get_Colour_Reset_Markup();
    const std::string row_1 = text.substr(text.find("\n 1   "), text.find("\n 2   ") - text.find("\n 1   "));
    const std::string row_2 = text.substr(text.find("\n 2   "));
    EXPECT_EQ(row_1.find(red), std::string::npos) << row_1;
    EXPECT_EQ(row_1.find("╬H!╬r"), std::string::npos) << row_1;
    EXPECT_NE(row_2.find(red + "  1.051╬H*╬r" + reset), std::string::npos) << row_2;
}

// The tension column holds U_tp of the bolt checks, F_t / min(F_t,Rd, B_p,Rd). With plastic bolts the checks keep
// punching apart, U_tp = F_t / B_p,Rd, and the bolt's own tension U_t = F_t / F_t,Rd beside it, in the bolt's
// values: an M20 10.9 at F_t = 158.52 kN has U_t = 158.52 / (0.9 · 1000 · 245 / 1.25 = 176.4) = 0.899 (EN 1993-1-8,
// Table 3.4) against a punching U_tp = 0.341, and the bolts' U = 0.899 is the row's total. The column showed 0.341
// as "aus Durchstanzen", and no cell of the row reached its total; it shows max(U_t, U_tp) = 0.899.
TEST(Utilisation_Table, The_Tension_Column_Holds_What_the_Total_Takes)
{
    auto joint = Joint_with(1);
    Alloc_Result_Arrays(joint->FE_Results, 1, 2);
    COMBINATION_RESULT& r = joint->Combination_Results[0];
    r.Plate = 0.706;
    r.Tension_Punching = 0.341;
    r.Bolts = r.Total = 0.899;
    Combination_Bolt_Values(joint->FE_Results, 0)[0].U_t = 0.899; // max(U_t, U_tp) of each bolt
    Combination_Bolt_Values(joint->FE_Results, 0)[1].U_t = 0.550;
    const std::string legend = "U╬\\tp,s╬r: Ausnutzung der Schrauben aus Zug/Durchstanzen";
    struct CASE
    {
        int Plastic_Bolts;
        const char* Cell;
    };
    for (const CASE c : {CASE{0, "0.341"}, CASE{1, "0.899"}}) {
        joint->Plastic_Bolts = c.Plastic_Bolts;
        const std::string text = List_Text([&](std::FILE* f) { Write_Utilisation_Table(*joint, f); });
        const std::size_t row = text.find("\n 1   ");
        ASSERT_NE(row, std::string::npos) << text;
        // The row: U_p, U_tp,s (the governing one underlined), then the starred total 0.899.
        const std::string line = text.substr(row, text.find('\n', row + 1) - row);
        EXPECT_LT(line.find(c.Cell, line.find("0.706") + 5), line.rfind("0.899╬H*"))
            << "plastic bolts " << c.Plastic_Bolts << "\n"
            << text;
        EXPECT_NE(text.find("   U╬\\tp,s╬r"), std::string::npos) << text;
        EXPECT_NE(text.find(legend), std::string::npos) << text;
    }
}

TEST(Utilisation_Table, A_Long_Table_May_Break)
{
    auto joint = Joint_with(25);
    for (COMBINATION_RESULT& r : joint->Combination_Results) {
        r.Plate = 0.5;
        r.Total = 0.5;
    }
    const std::string text = List_Text([&](std::FILE* f) { Write_Utilisation_Table(*joint, f); });
    EXPECT_NE(text.find("1 1 -1 -1 8 0 0 0 0 0 0 0 2"), std::string::npos);
    // A single group column is dropped: the total says the same.
    EXPECT_EQ(text.find("U╬\\p╬r"), std::string::npos);
}

TEST(Utilisation_Table, Nothing_without_Values)
{
    auto joint = Joint_with(2);
    EXPECT_TRUE(List_Text([&](std::FILE* f) { Write_Utilisation_Table(*joint, f); }).empty());
}

TEST(Design_Values, Lists_the_Present_Forces_in_kN_and_kNm)
{
    auto joint = Joint_with(1);
    LOAD_COMBINATION c;
    c.M_y = 12.0e6;
    EXPECT_NE(List_Text([&](std::FILE* f) {
                  Write_Design_Values(*joint, c, DESIGN_VALUES_ALL, 0.0, 0.0, f);
              }).find("Bemessungsgrößen: M╬\\y╬r = 12.00 kNm\n"),
              std::string::npos);

    // Five items: the fifth goes on a second line; the plate kind drops the shear forces.
    c.N = 100.0e3;
    c.V_z = 50.0e3;
    c.M_x = 1.0e6;
    const std::string all =
        List_Text([&](std::FILE* f) { Write_Design_Values(*joint, c, DESIGN_VALUES_ALL, 1.5e3, 80.0e3, f); });
    EXPECT_NE(all.find("min F╬\\t╬r = 1.50 kN, max F╬\\t╬r = 80.00 kN, N = 100.00 kN, M╬\\y╬r = 12.00 kNm, \n"),
              std::string::npos);
    EXPECT_NE(all.find("V╬\\z╬r = 50.00 kN, M╬\\x╬r = 1.00 kNm\n"), std::string::npos);
    const std::string plate =
        List_Text([&](std::FILE* f) { Write_Design_Values(*joint, c, DESIGN_VALUES_PLATE, 0.0, 0.0, f); });
    EXPECT_EQ(plate.find("V╬\\z╬r"), std::string::npos);
    EXPECT_NE(plate.find("N = 100.00 kN, M╬\\y╬r = 12.00 kNm\n"), std::string::npos);
}

} // namespace

namespace {

TEST(Result_Summary, Prints_the_Maximum_and_One_Verdict)
{
    auto joint = Joint_with(2);
    joint->Print_Options.result_detail = OLI_RESULTS_STANDARD;
    joint->Check_Plate_Stress = 0;
    joint->Combination_Results[0].Bolts = 0.8;
    joint->Combination_Results[1].Bolts = 1.3;
    std::string text = List_Text([&](std::FILE* f) { Write_Result_Summary(*joint, f); });
    EXPECT_NE(text.find("Maximale Ausnutzung der Schrauben [Lk 2]"), std::string::npos);
    EXPECT_NE(text.find("max U = 1.300"), std::string::npos);
    EXPECT_NE(text.find("Tragfähigkeit nicht gewährleistet"), std::string::npos);
    EXPECT_EQ(text.find("Nachweis erbracht"), std::string::npos);
    EXPECT_EQ(joint->Results_Error, 0);
    EXPECT_EQ(joint->Governing_Combination, 2);

    joint->Combination_Results[1].Bolts = 0.9;
    joint->Combination_Results[1].Total = 0.0;
    text = List_Text([&](std::FILE* f) { Write_Result_Summary(*joint, f); });
    EXPECT_NE(text.find("Nachweis erbracht"), std::string::npos);
    EXPECT_EQ(text.find("Tragfähigkeit nicht gewährleistet"), std::string::npos);
}

TEST(Result_Summary, A_Failed_Weld_Check_Is_Shown_and_Kept)
{
    auto joint = Joint_with(2);
    joint->Print_Options.result_detail = OLI_RESULTS_STANDARD;
    joint->Check_Plate_Stress = 0;
    joint->Combination_Results[0].Bolts = 0.5;
    joint->Combination_Results[1].Bolts = 0.5;
    joint->Combination_Results[1].Welds = -1.0;
    const std::string text = List_Text([&](std::FILE* f) { Write_Result_Summary(*joint, f); });
    EXPECT_NE(text.find("der Schweißnähte [Lk 2]"), std::string::npos);
    EXPECT_NE(text.find("Tragfähigkeit nicht gewährleistet"), std::string::npos);
    EXPECT_EQ(text.find("Nachweis erbracht"), std::string::npos);
    EXPECT_EQ(joint->Results_Error, 1);
    EXPECT_DOUBLE_EQ(joint->Max_Utilisation, -1.0);
}

// A pass with checks switched off proves only the checks made: the verdict names the parts left to the engineer, at
// every detail (at detail 0 a silent list would read as the whole joint's pass). Bolt distances that are not checked
// leave the bearing formulas and the FE outside EN 1993-1-8, Table 3.3, and an FE iteration that ended at 12 ‰ above
// its tolerance of 5 ‰ leaves its results unsure: they are named too.
TEST(Result_Summary, A_Pass_Names_the_Parts_Left_Unchecked)
{
    struct CASE
    {
        int Plate, Section, Welds, Bolts, Spacing, Detail;
        const char* Verdict;
        double FE_Accuracy = 0.001; ///< the iteration's, against the joint's tolerance 0.005
    };
    const CASE cases[] = {
        {1, 1, 1, 1, 1, OLI_RESULTS_STANDARD, nullptr},
        {0, 1, 1, 1, 1, OLI_RESULTS_STANDARD, ", sofern die Stirnplatte separat nachgewiesen ist\n"},
        {0, 1, 0, 1, 1, 0, ", sofern die Stirnplatte und die Schweißnähte separat nachgewiesen sind\n"},
        {1, 0, 1, 1, 0, OLI_RESULTS_STANDARD,
         ", sofern der Trägerquerschnitt und die Rand- und Schraubenabstände separat nachgewiesen "
         "sind\n"},
        {0, 0, 0, 1, 1, OLI_RESULTS_STANDARD,
         ", sofern die Stirnplatte, der Trägerquerschnitt und die Schweißnähte separat nachgewiesen "
         "sind\n"},
        {1, 1, 1, 1, 1, OLI_RESULTS_STANDARD, ", sofern die Genauigkeit der FE-Ergebnisse separat nachgewiesen ist\n",
         0.012},
    };
    for (const CASE& c : cases) {
        auto joint = Joint_with(1);
        joint->Print_Options.result_detail = c.Detail;
        joint->Check_Plate_Stress = c.Plate;
        joint->Check_Section = c.Section;
        joint->Check_Welds = c.Welds;
        joint->Check_Bolts = c.Bolts;
        joint->Check_Bolt_Spacing = c.Spacing;
        joint->Combination_Results[0].Bolts = 0.5;
        joint->Combination_Results[0].Plate = c.Plate != 0 ? 0.4 : 0.0;
        joint->FE_Results.FE_Combination_Results.assign(1, FE_COMBINATION_SUMMARY{});
        joint->FE_Results.FE_Combination_Results[0].Accuracy = c.FE_Accuracy;
        const std::string text = List_Text([&](std::FILE* f) { Write_Result_Summary(*joint, f); });
        EXPECT_NE(text.find("Nachweis erbracht"), std::string::npos) << text;
        if (c.Verdict == nullptr) {
            EXPECT_EQ(text.find("sofern"), std::string::npos) << text;
        } else {
            EXPECT_NE(text.find(c.Verdict), std::string::npos) << c.Verdict << "\n" << text;
        }
    }
}

// The list warns that the accuracy of the FE results is not ensured where the automatic mesh asks for more than the
// solver's 200 elements in a direction (240 here), or a bolt lies closer to the free edge than the FE resolves: the
// pass names it.
TEST(Result_Summary, A_Pass_on_FE_Results_of_Unsure_Accuracy_Says_So)
{
    for (const int capped : {0, 1}) {
        auto joint = Joint_with(1);
        joint->Print_Options.result_detail = OLI_RESULTS_STANDARD;
        joint->Combination_Results[0].Bolts = 0.5;
        joint->Combination_Results[0].Plate = 0.4;
        joint->Mesh_Auto = 1;
        joint->Elements_X = capped != 0 ? 240 : 120;
        joint->Elements_Y = 120;
        joint->FE_Edge_Distance_Short = capped != 0 ? 0 : 1;
        const std::string text = List_Text([&](std::FILE* f) { Write_Result_Summary(*joint, f); });
        EXPECT_NE(text.find(", sofern die Genauigkeit der FE-Ergebnisse separat nachgewiesen ist\n"), std::string::npos)
            << capped << "\n"
            << text;
    }
}

// A mesh that does not resolve the shear of a plate beyond 20.8 mm at a web's end reads it up to 3.6 % low: a plate
// utilised to within 4 % of its full use (0.97: 1.009 with 4 % more), or a load-increase factor within 4 % of 1,
// passes only with the proviso and the list's reason; at 0.95 (0.988), or on a mesh that resolves it, the pass is
// plain.
TEST(Result_Summary, A_Thick_Plate_Near_Full_Use_Leaves_the_Accuracy_of_Its_Shear_to_the_Engineer)
{
    const std::string warning = "FEM: Stirnplatte dicker als 20.8 mm, deren FE-Netz die Querkraft an den Wandenden des "
                                "Profils nicht auflöst: die Ausnutzung kann bis zu 4 % unterschätzt sein";
    const std::string proviso = ", sofern die Genauigkeit der FE-Ergebnisse separat nachgewiesen ist\n";
    struct CASE
    {
        bool Coarse;
        double U;
        bool Increase; ///< U is the load increase's 1/f: f = 1/0.97 = 1.031 may be 0.99 with the shear read right
        bool Unsure;
    };
    for (const CASE& c :
         {CASE{true, 0.97, false, true}, CASE{true, 0.95, false, false}, CASE{false, 0.97, false, false},
          CASE{true, 0.97, true, true}, CASE{true, 0.95, true, false}, CASE{false, 0.97, true, false}}) {
        auto joint = Joint_with(1);
        joint->Print_Options.result_detail = OLI_RESULTS_STANDARD;
        joint->Plate.T = 25.0;
        joint->FE_Plate_Shear_Coarse = c.Coarse ? 1 : 0;
        joint->Combination_Results[0].Bolts = 0.5;
        joint->Combination_Results[0].Plate = c.Increase ? 0.5 : c.U;
        if (c.Increase) {
            joint->Load_Increase = 1;
            joint->Load_Increase_Results[0].Utilisation = c.U;
            joint->Load_Increase_Results[0].Found = 1;
        }
        const std::string text = List_Text([&](std::FILE* f) { Write_Result_Summary(*joint, f); });
        const std::string where = std::string(c.Coarse ? "coarse" : "resolved") + ", U " + std::to_string(c.U) +
                                  (c.Increase ? ", load increase\n" : "\n") + text;
        EXPECT_NE(text.find("Nachweis erbracht"), std::string::npos) << where;
        EXPECT_EQ(text.find(warning) != std::string::npos, c.Unsure) << where;
        EXPECT_EQ(text.find(proviso) != std::string::npos, c.Unsure) << where;
    }
}

// An FE iteration that ended at 12 ‰ above its tolerance of 5 ‰ leaves unsure the bolt forces as much as the plate's
// stresses: wherever the pass names the accuracy of the FE results, the list says why, with the plate checked or not
// and at every detail; within its tolerance (4 ‰) neither stands.
TEST(Result_Summary, The_Accuracy_the_Pass_Names_Is_Warned_of_with_or_without_the_Plate_Check)
{
    const std::string warning = "FEM: Genauigkeitsgrenze bei der iterativen Berechnung überschritten";
    const std::string proviso = "die Genauigkeit der FE-Ergebnisse separat nachgewiesen";
    struct CASE
    {
        int Plate, Detail;
        double Accuracy;
    };
    for (const CASE& c : {CASE{0, OLI_RESULTS_STANDARD, 0.012}, CASE{0, 0, 0.012}, CASE{1, OLI_RESULTS_STANDARD, 0.012},
                          CASE{1, 0, 0.012}, CASE{0, OLI_RESULTS_STANDARD, 0.004}, CASE{0, 0, 0.004}}) {
        auto joint = Joint_with(1);
        joint->Tolerance = 0.005;
        joint->Print_Options.result_detail = c.Detail;
        joint->Check_Plate_Stress = c.Plate;
        joint->Combination_Results[0].Bolts = 0.5;
        joint->Combination_Results[0].Plate = c.Plate != 0 ? 0.4 : 0.0;
        joint->FE_Results.FE_Combination_Results.assign(1, FE_COMBINATION_SUMMARY{});
        joint->FE_Results.FE_Combination_Results[0].Accuracy = c.Accuracy;
        const std::string text = List_Text([&](std::FILE* f) { Write_Result_Summary(*joint, f); });
        const bool exceeded = c.Accuracy > joint->Tolerance;
        const std::size_t at = text.find(warning);
        EXPECT_EQ(at != std::string::npos, exceeded) << c.Plate << " " << c.Detail << "\n" << text;
        EXPECT_EQ(text.find(proviso) != std::string::npos, exceeded) << c.Plate << " " << c.Detail << "\n" << text;
        if (at != std::string::npos) {
            EXPECT_EQ(text.find(warning, at + 1), std::string::npos) << "once\n" << text;
        }
    }
}

// Conditions that EN 1993-1-8 says "should" be kept and the list notes as missed: the maxima of Table 3.3 (against
// corrosion and local buckling; p_2 = 320 > min(14 t, 200 mm)) and an "EC 3-Bedingung" (the German annex's throat
// minimum a ≥ √t_max − 0.5 = 3.97 > 3.0 mm): a pass names them.
TEST(Result_Summary, A_Pass_Below_Missed_Conditions_Names_Them)
{
    auto joint = Joint_with(1);
    joint->Print_Options.result_detail = OLI_RESULTS_STANDARD;
    joint->Combination_Results[0].Bolts = 0.5;
    joint->Combination_Results[0].Plate = 0.4;
    joint->Spacing_Maximum_Exceeded = 1;
    std::string text = List_Text([&](std::FILE* f) { Write_Result_Summary(*joint, f); });
    EXPECT_NE(text.find(", sofern die maximalen Rand- und Lochabstände separat nachgewiesen sind\n"), std::string::npos)
        << text;
    joint->Spacing_Maximum_Exceeded = 0;
    joint->Combination_Results[0].EC3_Conditions_Unmet = 1;
    text = List_Text([&](std::FILE* f) { Write_Result_Summary(*joint, f); });
    EXPECT_NE(text.find(", sofern die Bedingungen nach EC 3-1-8 separat nachgewiesen sind\n"), std::string::npos)
        << text;
}

TEST(Result_Summary, A_Load_Increase_That_Gave_Up_Is_Named)
{
    auto joint = Joint_with(2);
    joint->Print_Options.result_detail = OLI_RESULTS_STANDARD;
    joint->Check_Plate_Stress = 0;
    joint->Load_Increase = 1;
    joint->Combination_Results[0].Bolts = 0.5;
    joint->Load_Increase_Results[0].Utilisation = 0.5;
    joint->Load_Increase_Results[1].Utilisation = -1.0;
    const std::string text = List_Text([&](std::FILE* f) { Write_Result_Summary(*joint, f); });
    EXPECT_NE(text.find("der Laststeigerung [Lk 2]"), std::string::npos);
    // The requested reserve is unknown: the joint's bolts at 0.5 prove nothing about it.
    EXPECT_NE(text.find("Tragfähigkeit nicht gewährleistet"), std::string::npos);
    EXPECT_EQ(text.find("Nachweis erbracht"), std::string::npos);
}

} // namespace

namespace {

/// One value of the joint read by the summary line, the table and the verdict.
struct ONE_VALUE_CASE
{
    double U;
    double Tolerance_Percent;
    bool Exceeded;                  ///< "> 1  nicht ok" in the summary and against the verdict
    const char* Verdict;            ///< the verdict line's text
    bool Held_by_Tolerance = false; ///< "≤  1 + t% Toleranz  ok" in the summary
};

// A utilisation above 1 (1.0004, 1.001) is above the resistance. The line, the table and the verdict read the one
// value alike: the verdict accepts it only within the tolerance, up to 1 + tolerance inclusive, and then the summary's
// lines and the verdict say which tolerance holds it, 0.4 % not rounded to "0 %". The table keeps it red: it is
// over 1.
TEST(Result_Summary, Sign_Mark_Colour_and_Verdict_Follow_One_Value)
{
    const ONE_VALUE_CASE cases[] = {
        {0.999, 0.0, false, "Nachweis erbracht"},
        {1.0, 0.0, false, "Nachweis erbracht"},
        {1.0004, 0.0, true, "Tragfähigkeit nicht gewährleistet"},
        {1.001, 0.0, true, "Tragfähigkeit nicht gewährleistet"},
        {1.003, 0.4, false, "(0.4% Toleranz)", true},
        {1.003, 0.2, true, "Tragfähigkeit nicht gewährleistet"},
        {1.0003, 0.04, false, "(0.04% Toleranz)", true},
        {1.02, 3.0, false, "(3% Toleranz)", true},
        {1.002, 0.2, false, "(0.2% Toleranz)", true},
        {1.049, 5.0, false, "(5% Toleranz)", true},
        {1.099, 10.0, false, "(10% Toleranz)", true},
    };
    for (const ONE_VALUE_CASE& c : cases) {
        auto joint = Joint_with(1);
        joint->Print_Options.result_detail = OLI_RESULTS_STANDARD;
        joint->Print_Options.tolerance_percent = c.Tolerance_Percent;
        joint->Check_Plate_Stress = 0;
        joint->Combination_Results[0].Bolts = c.U;
        joint->Combination_Results[0].Bolt_Strain = c.U;
        const std::string summary = List_Text([&](std::FILE* f) { Write_Result_Summary(*joint, f); });
        const std::string table = List_Text([&](std::FILE* f) { Write_Utilisation_Table(*joint, f); });
        EXPECT_NE(summary.find(c.Verdict), std::string::npos) << c.U << " " << c.Tolerance_Percent << summary;
        EXPECT_EQ(summary.find(">  1  ") != std::string::npos, c.Exceeded) << c.U;
        EXPECT_EQ(summary.find("nicht ok") != std::string::npos, c.Exceeded) << c.U;
        EXPECT_EQ(summary.find("zul. Schraubendehnung überschritten") != std::string::npos, c.Exceeded) << c.U;
        char red_value[64];
        std::snprintf(red_value, sizeof red_value, "%s%7.3lf", Get_Red_Colour_Markup(), c.U);
        EXPECT_EQ(table.find(red_value) != std::string::npos, c.U > 1.0) << c.U << table;
        char held[64];
        std::snprintf(held, sizeof held, "= %.3lf  %s  1 + %g%% Toleranz  %s", c.U, Get_Compare_Sign_LE(1.0f, 1.0f),
                      c.Tolerance_Percent, Get_Ok_Mark());
        EXPECT_EQ(summary.find(held) != std::string::npos, c.Held_by_Tolerance) << c.U << summary;
    }
}

} // namespace
