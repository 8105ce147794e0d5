// The FE solves of a joint's load combinations: each combination's results are those of the joint and that
// combination alone, whatever its place among the others; solved side by side on worker threads they give the list
// that one thread gives, and the user's abort still stops them.

#include "base/base_path.h"
#include "end_plate/analysis/fe_progress.h"
#include "end_plate/analysis/fe_result_files.h"
#include "end_plate/analysis/fe_solves_ahead.h"
#include "end_plate/checks/result_snapshot.h"
#include "end_plate/model/end_plate_fixture.h"
#include "end_plate/model/end_plate_geometry.h"
#include "end_plate/model/fe_result_records.h"
#include "end_plate/model/load_combinations.h"
#include "end_plate/report/output_list.h"
#include "plate_fe/solver/fem_pl.h"
#include "report/text/headings.h"
#include "standards/annex/nad_record.h"
#include "standards/materials/partial_factors_annex.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr double kN = 1000.0;

class COMBINATION_SOLVES : public END_PLATE_TEST
{
  protected:
    void SetUp() override
    {
        END_PLATE_TEST::SetUp();
        Set_Base_Path(scratch.File("POS").c_str());
    }
    void TearDown() override
    {
        Set_FE_Solve_Threads(0);
        Set_Base_Path("");
        END_PLATE_TEST::TearDown();
    }

    /// The default joint under the combinations (N in kN, M_y in kNm), in that order, on a small mesh.
    std::unique_ptr<END_PLATE> Joint_under(const std::vector<std::pair<double, double>>& loads, int check_mode) const
    {
        auto joint = Default_Joint();
        joint->Check_Mode = check_mode;
        joint->FE_Expert = 1;
        joint->Mesh_Auto = 0; // a small mesh keeps the test quick
        joint->Elements_X = joint->Elements_Y = 20;
        joint->Print_Options.result_detail = OLI_RESULTS_STANDARD;
        Alloc_Load_Combinations(joint.get(), int(loads.size()));
        for (std::size_t i = 0; i < loads.size(); ++i) {
            joint->Combinations[i].N = loads[i].first * kN;
            joint->Combinations[i].M_y = loads[i].second * kN * kN;
        }
        Set_Partial_Factors_from_NAD(&joint->Partial_Factors);
        joint->Design_Situation_Used = joint->Design_Situation;
        joint->Gamma_Plate_Used = joint->Partial_Factors.Gamma_M0;
        joint->Gamma_Bolt_Used = joint->Partial_Factors.Gamma_M2;
        joint->Uniform_Steel_Used = joint->Uniform_Steel;
        joint->Uniform_Bolts_Used = joint->Uniform_Bolts;
        joint->Thread_in_Shear_Plane_Used = joint->Thread_in_Shear_Plane;
        Check_End_Plate_Geometry(joint.get(), nullptr, 0, 0);
        return joint;
    }
    /// The plastic plate starts every solve from the soft bedding unless an earlier end state of like loads is taken.
    std::unique_ptr<END_PLATE> Plastic_Joint_under(const std::vector<std::pair<double, double>>& loads) const
    {
        return Joint_under(loads, CHECK_MODE_PLASTIC);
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

/// What a combination's solve gave: its deflections, moments and pressures at every node, its bolt forces, and the
/// plate's and bolts' utilisations.
struct COMBINATION_FIGURES
{
    std::vector<double> Values;

    bool operator==(const COMBINATION_FIGURES&) const = default;
};

COMBINATION_FIGURES Figures_of(const END_PLATE& joint, int combination)
{
    COMBINATION_FIGURES f;
    for (const FE_NODE_VALUES& v : Combination_Node_Values(joint.FE_Results, combination)) {
        f.Values.insert(f.Values.end(), {v.U_z, v.M_xx, v.M_yy, v.M_xy, v.B_z, v.U_p, v.Eps_pl});
    }
    for (const BOLT_VALUES& b : Combination_Bolt_Values(joint.FE_Results, combination)) {
        f.Values.push_back(b.F_t);
    }
    const COMBINATION_RESULT& r = joint.Combination_Results[std::size_t(combination)];
    f.Values.insert(f.Values.end(), {r.Plate, r.Bolts, r.Total});
    return f;
}

// Three combinations of one kind, the moment growing: the second's and third's loads lie within a few degrees of the
// first's, near enough for the plastic plate's solve to start from an earlier one's end state. Each must give, to the
// last bit, what it gives when calculated first or alone, else a position's figures hang on the order of its rows.
TEST_F(COMBINATION_SOLVES, A_Combination_Gives_the_Same_Figures_at_Every_Place_in_the_List)
{
    const std::vector<std::pair<double, double>> loads = {{20.0, 4.0}, {22.0, 4.8}, {18.0, 4.4}};
    auto in_order = Plastic_Joint_under(loads);
    Write_End_Plate_Output_List(in_order.get(), nullptr);
    auto reversed = Plastic_Joint_under({loads[2], loads[1], loads[0]});
    Write_End_Plate_Output_List(reversed.get(), nullptr);
    for (int i = 0; i < 3; ++i) {
        auto alone = Plastic_Joint_under({loads[std::size_t(i)]});
        Write_End_Plate_Output_List(alone.get(), nullptr);
        const COMBINATION_FIGURES first = Figures_of(*alone, 0);
        ASSERT_GT(first.Values.size(), 100u) << "combination " << i + 1 << " was not analysed";
        EXPECT_EQ(Figures_of(*in_order, i), first) << "combination " << i + 1 << " in order";
        EXPECT_EQ(Figures_of(*reversed, 2 - i), first) << "combination " << i + 1 << " in reverse order";
    }
}

// Seven combinations, some alike, some turned round, one without load, on the elastic plate with the load-increase
// search and on the plastic plate; the sparse road (whose ordering draws random numbers) is taken from 1,000
// equations on. Solved one after another or four at a time, the lists are the same to the byte.
TEST_F(COMBINATION_SOLVES, One_Thread_and_Four_Give_the_Same_List)
{
    const std::vector<std::pair<double, double>> loads = {{20.0, 4.0},  {22.0, 4.8}, {-10.0, -3.0}, {0.0, 0.0},
                                                          {18.0, -4.4}, {5.0, 6.0},  {20.0, 4.0}};
    Set_Sparse_Cholesky_Equations(1000);
    // A first list leaves the list writer as every list after it finds it, whatever the tests before left.
    List_of(*Joint_under(loads, CHECK_MODE_FE_ONLY));
    for (const int mode : {CHECK_MODE_ELASTIC, CHECK_MODE_PLASTIC}) {
        std::string lists[2];
        for (const int threads : {1, 4}) {
            Set_FE_Solve_Threads(threads);
            auto joint = Joint_under(loads, mode);
            joint->Load_Increase = mode == CHECK_MODE_ELASTIC ? 1 : 0;
            Reset_End_Plate(&Saved_End_Plate);                       // every list solves its plate itself
            Reset_OLI_Heading_Numbering(0, 0, OLI_HEADINGS_COMPACT); // and numbers its headings from 1
            lists[threads == 4] = List_of(*joint);
        }
        EXPECT_NE(lists[0].find("Lk 7"), std::string::npos) << "mode " << mode;
        EXPECT_TRUE(lists[0] == lists[1]) << "mode " << mode << ": the lists of one and of four threads differ";
    }
    Set_Sparse_Cholesky_Equations(0);
}

// The workers share the elements of four 200 x 200 meshes: a solve of 400 x 400 elements takes 1.2 GB, and the
// four workers of the standard meshes would take 4.8 GB on it.
TEST(FE_SOLVE_AHEAD_WORKERS, TheWorkersOfAThickPlatesFineMeshShareTheMemoryOfFourStandardOnes)
{
    struct CASE
    {
        int Threads;
        long Elements;
        int Workers;
    };
    for (const CASE& c : {CASE{4, 200L * 200, 4}, CASE{4, 66L * 162, 4}, CASE{4, 112L * 400, 3}, CASE{4, 200L * 400, 2},
                          CASE{4, 400L * 400, 1}, CASE{2, 200L * 200, 2}, CASE{3, 0, 3}}) {
        EXPECT_EQ(FE_Solve_Ahead_Workers(c.Threads, c.Elements), c.Workers) << c.Threads << " x " << c.Elements;
    }
}

std::atomic<int> Abort_Polls{0};
std::thread::id Calculating_Thread;
std::atomic<bool> Polled_Elsewhere{false};

/// Answers yes from the second question on: the first is the pass's before its first combination, the second comes
/// while the calculation waits for that combination's solve on a worker.
int Abort_at_Second_Poll()
{
    Polled_Elsewhere = Polled_Elsewhere || std::this_thread::get_id() != Calculating_Thread;
    return ++Abort_Polls >= 2 ? 1 : 0;
}

// The abort question is asked on the calculating thread alone, also while the solves run on workers; a yes stops
// them, the list says so, and no worker leaves a working file behind.
TEST_F(COMBINATION_SOLVES, An_Abort_While_the_Workers_Solve_Stops_Them_All)
{
    Set_FE_Solve_Threads(4);
    auto joint = Plastic_Joint_under({{20.0, 4.0}, {22.0, 4.8}, {18.0, 4.4}, {24.0, 5.0}, {16.0, 3.0}});
    Abort_Polls = 0;
    Calculating_Thread = std::this_thread::get_id();
    const FE_ABORT_CALLBACK before = Set_FE_Abort_Callback(Abort_at_Second_Poll);
    const std::string text = List_of(*joint);
    Set_FE_Abort_Callback(before);
    EXPECT_GE(Abort_Polls, 2);
    EXPECT_FALSE(Polled_Elsewhere) << "a worker asked the abort question";
    EXPECT_NE(text.find("Programmabbruch durch den Anwender"), std::string::npos);
    EXPECT_EQ(text.find("Nachweis erbracht"), std::string::npos);
    EXPECT_EQ(joint->Results_Error, 1);
    const std::filesystem::path base = FE_Working_Base(0);
    for (const auto& entry : std::filesystem::directory_iterator(base.parent_path())) {
        EXPECT_NE(entry.path().filename().string().rfind(base.filename().string(), 0), 0u)
            << "left behind: " << entry.path();
    }
}

} // namespace
