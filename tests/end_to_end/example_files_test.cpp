// The files of examples/ read as the example joints that tests/end_to_end/example_positions.cpp builds. With
// SP_WRITE_EXAMPLES=1 in the environment the test writes them anew instead, through the program's own writer
// (after a change of the joints).

#include "example_positions.h"
#include "support/test_paths.h"

#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_file.h"
#include "host/system/environment.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

/// The inputs that make an example what it is: profile, plate, bolts, checks and every combination.
void Expect_Same_Joint(const END_PLATE& read, const END_PLATE& built, const std::string& title)
{
    EXPECT_STREQ(read.Profile.name, built.Profile.name) << title;
    EXPECT_EQ(read.Steel.Grade_Index, built.Steel.Grade_Index) << title;
    EXPECT_DOUBLE_EQ(read.Plate.T, built.Plate.T) << title;
    EXPECT_DOUBLE_EQ(read.Plate.B, built.Plate.B) << title;
    EXPECT_DOUBLE_EQ(read.Plate.L, built.Plate.L) << title;
    EXPECT_EQ(read.Plate_Shape, built.Plate_Shape) << title;
    EXPECT_EQ(read.Bolt_Count, built.Bolt_Count) << title;
    EXPECT_EQ(read.Bolt_Template.Size_Index, built.Bolt_Template.Size_Index) << title;
    EXPECT_EQ(read.Bolt_Template.Grade_Index, built.Bolt_Template.Grade_Index) << title;
    EXPECT_EQ(read.Check_Mode, built.Check_Mode) << title;
    EXPECT_EQ(read.Design_Situation, built.Design_Situation) << title;
    EXPECT_EQ(read.Load_Increase, built.Load_Increase) << title;
    ASSERT_EQ(read.Combination_Count, built.Combination_Count) << title;
    for (int i = 0; i < read.Combination_Count; ++i) {
        EXPECT_STREQ(read.Combinations[i].Name, built.Combinations[i].Name) << title;
        EXPECT_EQ(Compare_Load_Combination(&read.Combinations[i], &built.Combinations[i]), 1) << title;
    }
}

TEST(EXAMPLE_FILES, ReadAsTheExampleJoints)
{
    // The program's folders, as the desktop hands them to a run: the profile library and the annexes are read.
    const test_support::SCRATCH_DIR scratch;
    NVOSetEnv("EXEC", test_support::Binary_Dir().c_str(), 1);
    NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").c_str(), 1);
    NVOSetEnv("DRAM", scratch.Path().c_str(), 1);
    const std::filesystem::path folder = test_support::Source_Dir() / "examples";
    const bool write = std::getenv("SP_WRITE_EXAMPLES") != nullptr;
    for (const EXAMPLE_POSITION& example : Example_Positions()) {
        const std::filesystem::path data_path = folder / Example_Data_File_Name(example);
        const std::filesystem::path header_path = folder / Example_Header_File_Name(example);
        if (write) {
            test_support::Write_File(data_path, Write_Example_Data_File(example));
            test_support::Write_File(header_path, Write_Example_Header(example));
            continue;
        }
        static END_PLATE read;
        std::FILE* file = std::fopen(data_path.c_str(), "r");
        ASSERT_NE(file, nullptr) << data_path;
        EXPECT_EQ(Read_End_Plate_Record(file, &read), 0) << data_path;
        std::fclose(file);
        static END_PLATE built;
        Build_Example(example, built);
        Expect_Same_Joint(read, built, example.Title);
        // A library profile read from its file takes the library's values, whatever the spelling the file keeps
        // ("HE 200B" for the library's "HE200B"): published torsion constants HEB 200 59.28 cm⁴, HEA 240 41.55 cm⁴,
        // IPE 300 20.12 cm⁴ (the closed formulas of the plastic check take τ_t = M_x·t/I_t with them).
        const struct
        {
            const char* Name;
            double I_T; // mm⁴
        } published[] = {{"HE 200B", 59.28e4}, {"HE 240A", 41.55e4}, {"IPE 300", 20.12e4}};
        for (const auto& k : published) {
            if (std::string(read.Profile.name).rfind(k.Name, 0) == 0) {
                EXPECT_NEAR(read.Profile.values.I_T, k.I_T, 0.01 * k.I_T) << example.Title;
            }
        }
        EXPECT_EQ(test_support::Read_File(header_path), Write_Example_Header(example)) << header_path;
    }
}

} // namespace
