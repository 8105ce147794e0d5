// The check of whole load combinations through the FE analysis of the plate: results recorded, combinations
// without plate forces, failures, and the load-increase factor of a real joint.

#include "end_plate/checks/combination_check.h"
#include "end_plate/checks/load_increase.h"

#include "base/base_path.h"
#include "base/messages.h"
#include "end_plate/analysis/fe_analysis.h"
#include "end_plate/analysis/solver_front_end.h"
#include "end_plate/checks/result_snapshot.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_geometry.h"
#include "host/system/environment.h"
#include "plate_fe/solver/progress.h"
#include "report/text/text_records.h"
#include "sections/profiles/profile_library.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

class CombinationCheck : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        Batch_Mode = 1;
        const std::string data = (test_support::Binary_Dir() / "data").string();
        NVOSetEnv("DATA", data.c_str(), 1);
        Reset_Profile_Library_State();
        Set_Base_Path(Position_Folder().File("Pos 4").c_str());
        joint = std::make_unique<END_PLATE>();
        END_PLATE& j = *joint;
        Set_End_Plate_Defaults(&j);
        STEEL_PROFILE& p = j.Profile;
        p.kind = PROFILE_PARAMETRIC, p.type = PROFILE_RHS;
        p.h = p.b_o = p.b_u = 60.0;
        p.t_w = p.t_fo = p.t_fu = 4.0;
        j.Mesh_Auto = 0;
        j.Elements_X = j.Elements_Y = 20;
        j.Gamma_Plate_Used = 1.0;
        j.Gamma_Bolt_Used = 1.25;
        j.Thread_in_Shear_Plane_Used = 1;
        j.Uniform_Bolts_Used = 1;
        j.Uniform_Steel_Used = 1;
        j.Section_Check_Plastic = 1;
        j.Weld.Throat = 4.0;
        j.Bolt_Template.Preloadable = 0; // no preload: a combination without N, M_y, M_z needs no FE analysis
        Check_End_Plate_Geometry(&j, nullptr, 0, 0);
        Alloc_Load_Combinations(&j, 3);
        j.Combinations[0].N = 30e3;   // tension through the plate and the bolts
        j.Combinations[1].V_z = 10e3; // shear only: no FE analysis
        // combination 3 carries nothing
    }
    void TearDown() override
    {
        Enable_Messages();
        Batch_Mode = 0;
    }
    static void TearDownTestSuite() { Set_Base_Path(nullptr); }
    /// The position checked: its FE working files are "Pos 4_03.*".
    const POSITION_CONTEXT Position{3};
    /// Checks every combination as the output list does, the first one building the result arrays.
    int Check_All()
    {
        int first = 1, progress = 1, worst = 0;
        for (int i = 0; i < joint->Combination_Count; ++i) {
            const int last = i == joint->Combination_Count - 1 ? 1 : 0;
            worst = std::max(worst, Check_Load_Combination(*joint, i, &first, &progress, last, last, nullptr, 1));
        }
        return worst;
    }
    /// One folder for the position of every test, as in one run of the program.
    static test_support::SCRATCH_DIR& Position_Folder()
    {
        static test_support::SCRATCH_DIR folder;
        return folder;
    }
    std::unique_ptr<END_PLATE> joint;
};

TEST_F(CombinationCheck, EveryCombinationGetsItsUtilisations)
{
    ASSERT_EQ(Check_All(), 0);
    const COMBINATION_RESULT& tension = joint->Combination_Results[0];
    EXPECT_EQ(tension.Error, 0);
    EXPECT_GT(joint->Combinations[0].F_t_Max, 0.0);
    EXPECT_GT(tension.Plate, 0.0);
    EXPECT_GT(tension.Tension_Punching, 0.0);
    EXPECT_GT(tension.Section, 0.0);
    EXPECT_GT(tension.Welds, 0.0);
    EXPECT_GE(tension.Total, std::max({tension.Plate, tension.Bolts, tension.Section, tension.Welds}) - 1e-12);
    EXPECT_LT(tension.Total, 1.0);
    // The bolts' own utilisations are stored with the combination.
    for (const BOLT_VALUES& b : Combination_Bolt_Values(joint->FE_Results, 0)) {
        EXPECT_GT(b.U_s, 0.0);
    }

    const COMBINATION_RESULT& shear = joint->Combination_Results[1];
    EXPECT_DOUBLE_EQ(shear.Plate, 0.0); // no plate forces: no FE analysis
    EXPECT_GT(shear.Shear_Tension, 0.0);
    EXPECT_GT(shear.Bearing, 0.0);
    EXPECT_DOUBLE_EQ(shear.Tension_Punching, 0.0);

    const COMBINATION_RESULT& none = joint->Combination_Results[2];
    EXPECT_DOUBLE_EQ(none.Total, 0.0);
    EXPECT_DOUBLE_EQ(none.Bolts, 0.0);
    EXPECT_DOUBLE_EQ(none.Section, 0.0);
}

TEST_F(CombinationCheck, NewShearForceKeepsThePlateResults)
{
    ASSERT_EQ(Check_All(), 0);
    const COMBINATION_RESULT before = joint->Combination_Results[0];
    // A new shear force leaves the plate model unchanged (its FE results are taken from the snapshot); the bolts
    // are checked anew.
    joint->Combinations[0].V_z = 15e3;
    ASSERT_EQ(Check_All(), 0);
    const COMBINATION_RESULT& after = joint->Combination_Results[0];
    EXPECT_DOUBLE_EQ(after.Plate, before.Plate);
    EXPECT_DOUBLE_EQ(after.Tension_Punching, before.Tension_Punching);
    EXPECT_GT(after.Shear_Tension, before.Shear_Tension);
}

TEST_F(CombinationCheck, ACombinationWithoutPlateForcesKeepsNoBoltTensionOfAnEarlierRun)
{
    // Combination 1 first carries N = 30 kN and V_z; then N is set to 0. Without N, M_y, M_z and preload no FE
    // analysis runs, so no bolt carries tension: the extremes of the first run must not be checked or printed.
    joint->Combinations[0].V_z = 10e3;
    ASSERT_EQ(Check_All(), 0);
    ASSERT_GT(joint->Combinations[0].F_t_Max, 0.0);
    joint->Combinations[0].N = 0.0;
    char* bytes = nullptr;
    std::size_t size = 0;
    std::FILE* list = open_memstream(&bytes, &size);
    int first = 0, progress = 0;
    ASSERT_EQ(Check_Load_Combination(*joint, 0, &first, &progress, 0, 0, list, 1), 0);
    std::fclose(list);
    const std::string text(bytes, size);
    std::free(bytes);
    EXPECT_DOUBLE_EQ(joint->Combinations[0].F_t_Min, 0.0);
    EXPECT_DOUBLE_EQ(joint->Combinations[0].F_t_Max, 0.0);
    EXPECT_DOUBLE_EQ(joint->Combination_Results[0].Tension_Punching, 0.0);
    EXPECT_GT(joint->Combination_Results[0].Shear_Tension, 0.0);
    EXPECT_EQ(text.find("max F"), std::string::npos) << text;
    for (const BOLT_VALUES& b : Combination_Bolt_Values(joint->FE_Results, 0)) {
        EXPECT_DOUBLE_EQ(b.F_t, 0.0);
    }
}

TEST_F(CombinationCheck, OverloadedJointFailsEveryWayItShould)
{
    // Twenty times the tension: the plate, the bolts, the section and the welds are all over their limits.
    joint->Combinations[0].N = 600e3;
    Check_All();
    const COMBINATION_RESULT& r = joint->Combination_Results[0];
    for (const double u : {r.Total}) {
        EXPECT_TRUE(u > 1.0 || u < 0.0) << u;
    }
    EXPECT_TRUE(r.Bolts > 1.0 || r.Bolts < 0.0) << r.Bolts;
    EXPECT_GT(r.Section, 1.0);
    EXPECT_GT(r.Welds, 1.0);

    // Without bolts the shear cannot be carried: the check fails and the total is -1, not 0.
    joint->Combinations[0].N = 0.0;
    joint->Bolt_Count = 0;
    joint->Template_Preload = 0.0;
    int first = 1, progress = 0;
    EXPECT_EQ(Check_Load_Combination(*joint, 1, &first, &progress, 0, 0, nullptr, 0), 1);
    EXPECT_DOUBLE_EQ(joint->Combination_Results[1].Total, -1.0);
}

TEST_F(CombinationCheck, LoadIncreaseFactorBracketsTheLimit)
{
    // Elastic bolts: the utilisation grows with the load up to the limit (plastic bolts end in a jump, all of
    // them plastified, for which the search rightly gives no factor).
    joint->Plastic_Bolts = 0;
    ASSERT_EQ(Check_All(), 0);
    const LOAD_COMBINATION before = joint->Combinations[0];
    int first = 0, progress = 0;
    const int plain = Check_Load_Combination(*joint, 0, &first, &progress, 0, 0, nullptr, 0);
    ASSERT_EQ(Find_Load_Increase_Factor(*joint, 0, plain), 0);
    const LOAD_INCREASE_RESULT found = joint->Load_Increase_Results[0];
    ASSERT_EQ(found.Found, 1);
    ASSERT_GT(found.Factor, 1.0);
    EXPECT_DOUBLE_EQ(found.Utilisation, 1.0 / found.Factor);
    EXPECT_EQ(std::memcmp(&before, &joint->Combinations[0], sizeof before), 0); // forces back, bit for bit

    // The factor found lies in the window, and a little more load breaks the limit.
    double U = 0.0;
    int status = 0;
    ASSERT_EQ(Scale_and_Check_Combination(*joint, 0, &first, &progress, 0, 0, found.Factor, &U, &status), 0);
    EXPECT_GE(U, 0.975);
    EXPECT_LE(U, 1.0);
    ASSERT_EQ(Scale_and_Check_Combination(*joint, 0, &first, &progress, 0, 0, 1.1 * found.Factor, &U, &status), 0);
    EXPECT_GT(U, 1.0);
    joint->Combinations[0] = before;
}

TEST_F(CombinationCheck, TheCheckAfterALoadIncreaseSearchTakesThePlainChecksSolve)
{
    // The check of the list after the search has the plain check's loads: it takes the plain check's solve, so that
    // the list shows the combination's figures as they are without the search, and solves nothing of its own.
    joint->Plastic_Bolts = 0;
    joint->Load_Increase = 1;
    int iterations = 0;
    FE_PROGRESS_CALLBACKS counting;
    counting.Report_Iteration = [&iterations](int) { ++iterations; };
    Set_FE_Thread_Progress_Callbacks(&counting);
    // The first check of a calculation, which keeps no snapshot from which a later check could take its results.
    int first = 1, progress = 0;
    const int plain = Check_Load_Combination(*joint, 0, &first, &progress, 0, 0, nullptr, 0);
    Set_FE_Thread_Progress_Callbacks(nullptr);
    ASSERT_EQ(plain, 0);
    ASSERT_GT(iterations, 0);
    const COMBINATION_RESULT before = joint->Combination_Results[0];
    const std::span<const BOLT_VALUES> bolts = Combination_Bolt_Values(joint->FE_Results, 0);
    const std::vector<BOLT_VALUES> bolts_before(bolts.begin(), bolts.end());
    ASSERT_EQ(Find_Load_Increase_Factor(*joint, 0, plain), 0);
    ASSERT_GT(joint->Load_Increase_Results[0].Factor, 1.0);
    ASSERT_NE(joint->Combination_Results[0].Plate_Stress, before.Plate_Stress); // the last trial's

    iterations = 0;
    Set_FE_Thread_Progress_Callbacks(&counting);
    const int again = Check_Load_Combination(*joint, 0, &first, &progress, 0, 0, nullptr, 0);
    Set_FE_Thread_Progress_Callbacks(nullptr);
    ASSERT_EQ(again, plain);
    EXPECT_EQ(iterations, 0);
    const COMBINATION_RESULT& after = joint->Combination_Results[0];
    EXPECT_EQ(after.Plate_Stress, before.Plate_Stress);
    EXPECT_EQ(after.Contact_Pressure, before.Contact_Pressure);
    EXPECT_EQ(after.Bolts, before.Bolts);
    EXPECT_EQ(after.Total, before.Total);
    const std::span<const BOLT_VALUES> bolts_after = Combination_Bolt_Values(joint->FE_Results, 0);
    ASSERT_EQ(bolts_after.size(), bolts_before.size());
    for (std::size_t i = 0; i < bolts_before.size(); ++i) {
        EXPECT_EQ(bolts_after[i].F_t, bolts_before[i].F_t) << i;
    }
}

} // namespace

TEST_F(CombinationCheck, TheBoltEnvelopeKeepsTheGoverningUtilisationNotTheLargestForce)
{
    // The first combination: little tension and much shear, so the bolts' utilisation is high; the second: more
    // tension and no shear, so more force but a lower utilisation.
    joint->Combinations[0].N = 10e3;
    joint->Combinations[0].V_z = 60e3;
    joint->Combinations[1].N = 30e3;
    joint->Combinations[1].V_z = 0.0;
    Check_All();
    const std::span<const BOLT_VALUES> first = Combination_Bolt_Values(joint->FE_Results, 0);
    const std::span<const BOLT_VALUES> second = Combination_Bolt_Values(joint->FE_Results, 1);
    ASSERT_FALSE(first.empty());
    ASSERT_GT(second[0].F_t, first[0].F_t);
    ASSERT_GT(first[0].U_s, second[0].U_s);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_DOUBLE_EQ(joint->FE_Results.Bolt_Results[i].Envelope.U_s, std::max(first[i].U_s, second[i].U_s)) << i;
    }
}

namespace {

// The bolt table's "max U_s mit Zugehörigen" and the summary's "Ausnutzung der Schrauben U_s": each row's U_s is the
// largest of what the row shows (U_wt, U_tp, U_vt, U_b); the plastic utilisation of the whole group's bolt forces,
// which is no bolt's own, stands on a line of its own; the largest of the rows and that line is the combination's
// bolt utilisation (or the bolts' strain, which the rows hold too).
TEST_F(CombinationCheck, TheBoltTableHoldsTheBoltUtilisationOfTheSummary)
{
    joint->Plastic_Bolts = 1;
    joint->Plastic_Bolt_Force_Utilisation = 1;
    Check_End_Plate_Geometry(joint.get(), nullptr, 0, 0);
    joint->Combinations[0].N = 60e3;
    Check_All();
    const COMBINATION_RESULT& r = joint->Combination_Results[0];
    ASSERT_GT(r.Bolts, 0.0);
    double largest = 0.0, strain = 0.0;
    for (const BOLT_VALUES& b : Combination_Bolt_Values(joint->FE_Results, 0)) {
        EXPECT_DOUBLE_EQ(b.U_s, std::max({b.U_wt, b.U_t, b.U_vt, b.U_b}));
        largest = std::max(largest, b.U_s);
        strain = std::max(strain, b.U_wt);
    }
    const FE_COMBINATION_SUMMARY& s = joint->FE_Results.FE_Combination_Results[0];
    EXPECT_DOUBLE_EQ(s.Group_U_pl_s, r.Plastic_Bolt_Forces);
    EXPECT_GT(s.Group_U_pl_s, largest); // the group's value is no row's
    EXPECT_NEAR(std::max(largest, s.Group_U_pl_s), std::max(r.Bolts, strain), 1e-12)
        << r.Bolts << " " << r.Plastic_Bolt_Forces;
}

} // namespace

namespace {

std::string Checked_List(END_PLATE& joint, int first, const POSITION_CONTEXT& position)
{
    char* bytes = nullptr;
    std::size_t size = 0;
    std::FILE* list = open_memstream(&bytes, &size);
    int progress = 0;
    Check_Load_Combination(joint, 0, &first, &progress, 1, 1, list, 1, position);
    std::fclose(list);
    std::string text(bytes, size);
    std::free(bytes);
    return text;
}

// Working files that cannot be written (here a folder where the model file should be) stop the calculation: the
// list names their folder and the cause. Stored with the combination's results, the sentence is the one of that
// failure also when they are taken again after another solve failed elsewhere for another reason.
TEST_F(CombinationCheck, TheListNamesWhyTheWorkingFilesOfItsOwnAnalysisFailed)
{
    const std::filesystem::path model_file = FE_Working_Base(Position.File_Number) + ".fin";
    ASSERT_TRUE(std::filesystem::create_directory(model_file));
    const std::string in_the_way = "können nicht geschrieben werden (" + std::string(std::strerror(EISDIR)) + ") !!";
    const std::string first = Checked_List(*joint, 1, Position);
    EXPECT_NE(first.find("Die FE-Arbeitsdateien in "), std::string::npos) << first;
    EXPECT_NE(first.find(in_the_way), std::string::npos) << first;

    FE_SOLVE_OPTIONS elsewhere;
    elsewhere.File_Base = Position_Folder().File("fehlt/Pos 5");
    ASSERT_EQ(Solve_Plate(FE_MODEL{}, FE_LINE_LOADS{}, elsewhere).Code, FE_RESULT_WRITE_FAILED);

    const std::string again = Checked_List(*joint, 0, Position);
    EXPECT_NE(again.find(in_the_way), std::string::npos) << again;
    EXPECT_EQ(again.find("fehlt"), std::string::npos) << again;
    Reset_End_Plate(&Saved_End_Plate); // no later test takes these results again
    std::filesystem::remove(model_file);
}

// An end plate of the joint's uniform grade, S355 of the table, 100 mm thick: EN 1993-1-1 Table 3.1 ends at 80 mm,
// and EN 10025-2 gives S355 315 N/mm² at 80 < t <= 100 mm, below the 335 N/mm² of the table's last range. Without
// the bolt checks, whose plate check refuses such a plate, the plate and the welds were checked with the last
// range's strengths and the joint passed. Every combination now fails with the reason; a plate of 80 mm is checked.
TEST_F(CombinationCheck, APlateOfTheUniformGradeBeyondItsTableIsRefused)
{
    END_PLATE& j = *joint;
    j.Check_Bolts = 0;
    j.Plate.Material.Grade_Index = 2; // S355
    j.Plate.T = 100.0;
    Check_End_Plate_Geometry(&j, nullptr, 0, 0);
    ASSERT_EQ(j.Uniform_Steel_Used, 1);
    const std::string list = Checked_List(j, 1, Position);
    EXPECT_NE(list.find("Stirnplatte: Dicke t = 100.0 mm > 80 mm: keine Tabellenwerte"), std::string::npos) << list;
    EXPECT_DOUBLE_EQ(j.Combination_Results[0].Total, -1.0);
    EXPECT_DOUBLE_EQ(j.Combination_Results[0].Plate, 0.0); // no check took a strength

    j.Plate.T = 80.0;
    Check_End_Plate_Geometry(&j, nullptr, 0, 0);
    EXPECT_EQ(Checked_List(j, 1, Position).find("keine Tabellenwerte"), std::string::npos);
    EXPECT_GT(j.Combination_Results[0].Total, 0.0);
}

} // namespace
