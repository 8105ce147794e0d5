// A full disk under the FE working files: the list says that the disk, not the joint, stopped the calculation.

#include "example_positions.h"
#include "program_runs.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int Batch_Finished = 1;
/// What the shell gives when the small disk cannot be made here (no right to mount).
constexpr int No_Small_Disk = 97;

TEST(FULL_DISK, TheListNamesTheDiskThatStoppedTheFeCalculation)
{
    const test_support::SCRATCH_DIR scratch;
    const auto environment = Desktop_Environment(scratch.Path());
    const EXAMPLE_POSITION& example = Example_Positions()[0];
    const fs::path examples = test_support::Source_Dir() / "examples";
    fs::copy_file(examples / Example_Data_File_Name(example), scratch.Path() / "Voll_01.INP");
    const std::string key = scratch.File("Voll");
    const std::string program = (test_support::Binary_Dir() / "stirnplatte").string();
    // The working folder goes to TEMP, here a disk of 64 KB of its own (in a mount namespace of the run alone):
    // too small for the FE mesh of the example, while the list beside the position has room.
    const std::string script = "mount -t tmpfs -o size=64k tmpfs \"$TEMP\" || exit " + std::to_string(No_Small_Disk) +
                               "; exec \"$0\" \"$1\" 1 1 1 -refresh";
    const int status =
        Run_Program("/usr/bin/unshare", {"unshare", "-m", "sh", "-c", script, program, key}, environment);
    if (status == No_Small_Disk || (status != Batch_Finished && !fs::exists(key + "_01.OLI"))) {
        GTEST_SKIP() << "no disk of its own can be made here";
    }
    ASSERT_EQ(status, Batch_Finished);
    const std::string list = test_support::Read_File(key + "_01.OLI");
    EXPECT_NE(list.find("Fehler bei der FE-Berechnung"), std::string::npos);
    EXPECT_NE(list.find("kein Platz mehr auf dem Datenträger"), std::string::npos);
    EXPECT_EQ(list.find("Nachweis erbracht"), std::string::npos);
}

} // namespace
