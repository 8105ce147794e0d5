// The FE working files belong to one position: positions of one key, told apart by their file numbers, never write,
// read or remove each other's, on every road of the list to the solver (the plain check, the load-increase trials,
// the solve without preloads for the applied bolt tension).

#include "base/base_path.h"
#include "end_plate/analysis/fe_result_files.h"
#include "end_plate/checks/result_snapshot.h"
#include "end_plate/model/end_plate_fixture.h"
#include "end_plate/model/end_plate_geometry.h"
#include "end_plate/report/output_list.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/partial_factors_annex.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kN = 1000.0;

class POSITION_WORKING_FILES : public END_PLATE_TEST
{
  protected:
    void SetUp() override
    {
        END_PLATE_TEST::SetUp();
        Set_Base_Path(scratch.File("POS").c_str());
        Reset_End_Plate(&Saved_End_Plate); // every list below analyses its plate itself
    }
    void TearDown() override
    {
        for (const int number : {0, 3, 7}) {
            for (const std::string& file : Working_Files(number)) {
                std::filesystem::remove_all(file);
            }
        }
        Reset_End_Plate(&Saved_End_Plate);
        Set_Base_Path("");
        END_PLATE_TEST::TearDown();
    }
    static std::filesystem::path Model_File(int number) { return FE_Working_Base(number) + ".fin"; }
    /// The working files of a position whose calculation is under way: its model, mesh, element, node and anchor
    /// files, each holding its own name.
    static std::vector<std::string> Working_Files(int number)
    {
        std::vector<std::string> files;
        for (const char* extension : {".fin", ".net", ".ele", ".kne", ".ane"}) {
            files.push_back(FE_Working_Base(number) + extension);
        }
        return files;
    }
    static void Write_Working_Files(int number)
    {
        for (const std::string& file : Working_Files(number)) {
            test_support::Write_File(file, file);
        }
    }
    static bool Working_Files_Untouched(int number)
    {
        for (const std::string& file : Working_Files(number)) {
            if (!std::filesystem::exists(file) || test_support::Read_File(file) != file) {
                return false;
            }
        }
        return true;
    }
    /// Where the position's model file goes stands a folder with a file in it, which no analysis can write, and no
    /// removal of working files can take away.
    static void Block(int number) { ASSERT_TRUE(std::filesystem::create_directories(Model_File(number) / "busy")); }
    static bool Still_Blocked(int number) { return std::filesystem::exists(Model_File(number) / "busy"); }

    /// Slip-resistant preloaded M10 10.9 under tension and shear (kN), with the load-increase search: the list
    /// analyses the plate in the plain check, in every trial of the search and once more without preloads.
    std::unique_ptr<END_PLATE> Joint_under(double N_kN, double V_z_kN) const
    {
        auto joint = Default_Joint();
        joint->Bolt_Template.Grade_Index = BOLT_CLASS_10_9;
        joint->Bolt_Template.Preloadable = 1;
        joint->Bolt_Template.Slip_Resistant = 1;
        joint->Plastic_Bolts = 0;
        joint->Load_Increase = 1;
        joint->Combinations[0].N = N_kN * kN;
        joint->Combinations[0].V_z = V_z_kN * kN;
        Set_Partial_Factors_from_NAD(&joint->Partial_Factors);
        joint->Gamma_Plate_Used = joint->Partial_Factors.Gamma_M0;
        joint->Gamma_Bolt_Used = joint->Partial_Factors.Gamma_M2;
        joint->Uniform_Steel_Used = joint->Uniform_Steel;
        joint->Uniform_Bolts_Used = joint->Uniform_Bolts;
        joint->Thread_in_Shear_Plane_Used = joint->Thread_in_Shear_Plane;
        Check_End_Plate_Geometry(joint.get(), nullptr, 0, 0);
        return joint;
    }
    static bool Working_Files_Failed(const END_PLATE& joint)
    {
        for (const FE_COMBINATION_SUMMARY& summary : joint.FE_Results.FE_Combination_Results) {
            if ((summary.Flags & FE_SUMMARY_WORKING_FILES_FAILED) != 0) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(POSITION_WORKING_FILES, Positions_Calculated_at_Once_Keep_to_Their_Own_Files)
{
    // Position 0 (the number of a position without one) is being calculated while position 7 is; position 3 cannot
    // write its model file.
    Write_Working_Files(0);
    Block(3);
    auto seventh = Joint_under(10.0, 20.0);
    Write_End_Plate_Output_List(seventh.get(), nullptr, POSITION_CONTEXT{7});
    EXPECT_FALSE(Working_Files_Failed(*seventh));
    EXPECT_EQ(seventh->Results_Error, 0);
    EXPECT_GT(seventh->Load_Increase_Results[0].Factor, 1.0) << "every trial was analysed";
    EXPECT_GT(Combination_Bolt_Values(seventh->FE_Results, 0)[0].F_t_Applied, 0.0) << "the solve without preloads";
    EXPECT_TRUE(Working_Files_Untouched(0));
    EXPECT_TRUE(Still_Blocked(3));
    EXPECT_FALSE(std::filesystem::exists(Model_File(7))) << "its own files are removed after the analysis";

    // Position 3 meets its own model file in the way, and no other: its plate is not analysed, its list cannot pass.
    auto third = Joint_under(12.0, 20.0);
    Write_End_Plate_Output_List(third.get(), nullptr, POSITION_CONTEXT{3});
    EXPECT_TRUE(Working_Files_Failed(*third));
    EXPECT_NE(third->Results_Error, 0);
    EXPECT_TRUE(Working_Files_Untouched(0));
}

} // namespace
