#include "end_plate/checks/result_snapshot.h"

#include "end_plate/model/end_plate.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

/// A record with two analysed combinations on a mesh of 2 × 2 elements and one bolt; the snapshot taken.
std::unique_ptr<END_PLATE> Analysed_Record()
{
    auto joint = std::make_unique<END_PLATE>();
    Reset_End_Plate(joint.get());
    END_PLATE& j = *joint;
    Alloc_Load_Combinations(&j, 2);
    j.Combinations[0].N = 100000.0;
    j.Combinations[0].V_z = 5000.0;
    j.Combinations[1].M_y = 2.0e7;
    j.Bolt_Count = 1;
    j.FE_Results.Result_Mesh_X = 2;
    j.FE_Results.Result_Mesh_Y = 2;
    Alloc_Result_Arrays(j.FE_Results, 2, 1);
    j.Combination_Results.assign(2, COMBINATION_RESULT{});
    j.Load_Increase_Results.assign(2, LOAD_INCREASE_RESULT{});
    for (int c = 0; c < 2; ++c) {
        for (FE_NODE_VALUES& v : Combination_Node_Values(j.FE_Results, c)) {
            v.Flags = FE_VALUES_PRESENT;
            v.M_xx = 1.0 + c;
        }
        Get_Bolt_Values(j.FE_Results, c, 0)->F_t = 10.0 * (c + 1);
    }
    j.Load_Increase = 1;
    j.Load_Increase_Results[0] = {2.5, 0.4, 1};
    Take_Result_Snapshot(j);
    // The record's own results are gone, as before a new calculation.
    for (FE_NODE_VALUES& v : Combination_Node_Values(j.FE_Results, 0)) {
        v = FE_NODE_VALUES{};
    }
    Get_Bolt_Values(j.FE_Results, 0, 0)->F_t = 0.0;
    j.Load_Increase_Results[0] = {};
    return joint;
}

TEST(ResultSnapshot, UnchangedPlateForcesReuseTheStoredResults)
{
    const auto joint = Analysed_Record();
    joint->Combinations[0].Name[0] = 'X';
    joint->FE_Output_Table = 0x10; // output choices never invalidate
    joint->Combinations[0].N += 0.005;
    int status = -5;
    ASSERT_EQ(Find_Stored_FE_Results(*joint, 0, &status), 1);
    EXPECT_EQ(status, 0);
    EXPECT_DOUBLE_EQ(Get_Node_Values(joint->FE_Results, 0, 4)->M_xx, 1.0);
    EXPECT_DOUBLE_EQ(Get_Bolt_Values(joint->FE_Results, 0, 0)->F_t, 10.0);
    EXPECT_DOUBLE_EQ(joint->Load_Increase_Results[0].Factor, 2.5);

    // A changed shear force keeps the FE results but not the load-increase factor, which depends on it.
    const auto sheared = Analysed_Record();
    sheared->Combinations[0].V_z = 50000.0;
    ASSERT_EQ(Find_Stored_FE_Results(*sheared, 0, &status), 1);
    EXPECT_DOUBLE_EQ(sheared->Load_Increase_Results[0].Factor, 0.0);
    EXPECT_EQ(sheared->Load_Increase_Results[0].Found, 0);
}

TEST(ResultSnapshot, ChangedInputsRunTheAnalysisAgain)
{
    int status = 0;
    const auto moved = Analysed_Record();
    moved->Combinations[0].N += 0.02;
    EXPECT_EQ(Find_Stored_FE_Results(*moved, 0, &status), 0);

    const auto tolerance = Analysed_Record();
    tolerance->Tolerance = 0.00501;
    EXPECT_EQ(Find_Stored_FE_Results(*tolerance, 0, &status), 0);

    const auto recompute = Analysed_Record();
    recompute->Recompute_FE = 1;
    EXPECT_EQ(Find_Stored_FE_Results(*recompute, 0, &status), 0);

    const auto thicker = Analysed_Record();
    thicker->Plate.T += 1.0;
    EXPECT_EQ(Find_Stored_FE_Results(*thicker, 0, &status), 0);
}

TEST(ResultSnapshot, AbortedAndMissingStoredResultsAreNotReused)
{
    int status = 0;
    // The stored analysis of the combination was aborted: run it again rather than report the old abort.
    auto aborted = Analysed_Record();
    Get_Node_Values(Saved_End_Plate.FE_Results, 0, 0)->Flags = FE_VALUES_ABORTED;
    EXPECT_EQ(Find_Stored_FE_Results(*aborted, 0, &status), 0);
    EXPECT_EQ(status, 0);

    // A failed stored analysis is reused as failed.
    auto failed = Analysed_Record();
    Get_Node_Values(Saved_End_Plate.FE_Results, 0, 0)->Flags = FE_VALUES_FAILED;
    EXPECT_EQ(Find_Stored_FE_Results(*failed, 0, &status), 1);
    EXPECT_EQ(status, 1);

    // The first stored match has no results: no later combination is tried.
    auto empty = Analysed_Record();
    empty->Combinations[1].N = 100000.0;
    empty->Combinations[1].M_y = 0.0;
    Get_Node_Values(Saved_End_Plate.FE_Results, 0, 0)->Flags = FE_VALUES_EMPTY;
    EXPECT_EQ(Find_Stored_FE_Results(*empty, 1, &status), 0);
}

} // namespace
