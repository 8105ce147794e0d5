// A full disk under the FE working files: the list says that the disk, not the joint, stopped the calculation, and a
// report of it ends with an error. A full disk under the list: the message names the disk, and the report's old list
// and PDF stay.

#include "example_positions.h"
#include "program_runs.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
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

/// Runs the command line in a mount namespace of its own with a disk of `size` mounted at `folder`; the shell's exit
/// code, No_Small_Disk when none could be mounted.
int Run_on_Small_Disk(const std::string& size, const std::string& folder, const std::string& command,
                      const std::map<std::string, std::string>& environment, const std::string& stderr_path)
{
    const std::string script = "mount -t tmpfs -o size=" + size + " tmpfs \"$1\" || exit " +
                               std::to_string(No_Small_Disk) + "; shift; " + command;
    return Start_Program("/usr/bin/unshare", {"unshare", "-m", "sh", "-c", script, "sh", folder}, environment, "",
                         stderr_path)
        .Wait();
}

// With the FE working files on a full disk the report said the disk stopped the calculation and ./run ended with 0.
TEST(FULL_DISK, AReportWhoseCalculationTheDiskStoppedEndsWithAnError)
{
    const test_support::SCRATCH_DIR scratch;
    auto environment = Desktop_Environment(scratch.Path());
    environment["SP_PROGRAM_FOLDER"] = test_support::Binary_Dir().string();
    const EXAMPLE_POSITION& example = Example_Positions()[0];
    fs::copy_file(test_support::Source_Dir() / "examples" / Example_Data_File_Name(example),
                  scratch.Path() / "Voll_01.INP");
    const std::string key = scratch.File("Voll");
    const std::string run = (test_support::Source_Dir() / "run").string();
    const std::string errors = scratch.File("stderr.txt");
    const int status = Run_on_Small_Disk("64k", environment.at("TEMP"),
                                         "exec \"" + run + "\" --report \"" + key + "_01.INP\"", environment, errors);
    if (status == No_Small_Disk) {
        GTEST_SKIP() << "no disk of its own can be made here";
    }
    EXPECT_NE(status, 0) << test_support::Read_File(errors);
    EXPECT_NE(test_support::Read_File(errors).find("Berechnung ist unvollst") /* stderr is UTF-8 */, std::string::npos)
        << test_support::Read_File(errors);
    EXPECT_NE(test_support::Read_File(key + "_01.OLI").find("kein Platz mehr auf dem Datenträger"), std::string::npos);
    EXPECT_TRUE(test_support::Read_File(key + "_01.pdf").starts_with("%PDF")) << "the report names the disk";
}

// A list that did not fit its disk was told as "Die Ausgabeliste kann nicht geschrieben werden", without the cause.
TEST(FULL_DISK, AListThatDoesNotFitItsDiskNamesTheDiskAndTheReportKeepsTheOldOnes)
{
    const test_support::SCRATCH_DIR scratch;
    auto environment = Desktop_Environment(scratch.Path());
    environment["SP_PROGRAM_FOLDER"] = test_support::Binary_Dir().string();
    const fs::path folder = scratch.Path() / "Projekt";
    fs::create_directories(folder);
    const EXAMPLE_POSITION& example = Example_Positions()[0];
    const fs::path data = test_support::Source_Dir() / "examples" / Example_Data_File_Name(example);
    const std::string key = (folder / "Voll").string();
    const std::string run = (test_support::Source_Dir() / "run").string();
    const std::string program = (test_support::Binary_Dir() / "stirnplatte").string();
    // The data file, the old list and PDF and the plot file fit the disk; a new list of the example does not.
    const std::string place = "cp \"" + data.string() + "\" \"" + key +
                              "_01.INP\" && printf '#CONTENTS\\n alt\\n' > \"" + key +
                              "_01.OLI\" && printf '%%PDF alt' > \"" + key + "_01.pdf\"";
    const std::string errors = scratch.File("stderr.txt");
    const std::string command = place + " && \"" + program + "\" \"" + key + "\" 1 1 1 -refresh; \"" + run +
                                "\" --report \"" + key + "_01.INP\"; echo $? > \"" + scratch.File("run_status") +
                                "\"; cat \"" + key + "_01.OLI\" \"" + key + "_01.pdf\" > \"" + scratch.File("kept") +
                                "\"";
    const int status = Run_on_Small_Disk("160k", folder.string(), command, environment, errors);
    if (status == No_Small_Disk) {
        GTEST_SKIP() << "no disk of its own can be made here";
    }
    const std::string told = test_support::Read_File(errors);
    EXPECT_NE(told.find("Die Ausgabeliste kann nicht geschrieben werden: " + key +
                        "_01.OLI (kein Platz mehr auf dem Datentr"), // stderr is UTF-8
              std::string::npos)
        << told;
    EXPECT_NE(test_support::Read_File(scratch.File("run_status")), "0\n");
    EXPECT_EQ(test_support::Read_File(scratch.File("kept")), "#CONTENTS\n alt\n%PDF alt");
}

} // namespace
