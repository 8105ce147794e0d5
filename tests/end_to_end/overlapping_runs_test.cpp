// Runs of one position that overlap: calculations wait for each other and each ends with the whole list of a run
// alone, a calculation is refused while the editor holds the position, two reports of one position at once both
// end with a whole PDF, and the leftovers of killed runs are removed by the next run.

#include "example_positions.h"
#include "program_runs.h"
#include "report_runs.h"
#include "support/test_paths.h"

#include "base/position_lock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using test_support::Read_File;
using test_support::SCRATCH_DIR;

constexpr int Batch_Finished = 1;
constexpr int Position_Busy = 3;

/// The first example as KEY_01.INP in the folder, with its header; the key.
std::string Place_First_Example(const fs::path& folder, const std::string& key)
{
    const EXAMPLE_POSITION& example = Example_Positions()[0];
    const fs::path examples = test_support::Source_Dir() / "examples";
    fs::copy_file(examples / Example_Data_File_Name(example), folder / (key + "_01.INP"),
                  fs::copy_options::overwrite_existing);
    fs::copy_file(examples / Example_Header_File_Name(example),
                  folder / (key.substr(0, 4) + Example_Header_File_Name(example).substr(4)),
                  fs::copy_options::overwrite_existing);
    return (folder / key).string();
}

/// The files in a folder that are neither the position's own nor its header.
std::vector<std::string> Foreign_Files(const fs::path& folder)
{
    std::vector<std::string> foreign;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && extension != ".INP" && extension != ".TXT" && extension != ".OLI" &&
            extension != ".SPF" && extension != ".pdf") {
            foreign.push_back(entry.path().filename().string());
        }
    }
    return foreign;
}

// The FE working files were shared by all runs of a position: of two runs at once, one read the other's results or
// found its files gone ("Fehler bei der FE-Berechnung"). Now each run works in a folder of its own, and runs of one
// position follow each other.
TEST(OVERLAPPING_RUNS, CalculationsOfOnePositionAtOnceEachGiveTheListOfARunAlone)
{
    const SCRATCH_DIR scratch;
    const auto environment = Desktop_Environment(scratch.Path());
    const std::string key = Place_First_Example(scratch.Path(), "Stoss");
    ASSERT_EQ(Run_Batch(key, 1, environment), Batch_Finished);
    const std::string alone = Read_File(key + "_01.OLI");
    ASSERT_EQ(alone.find("Fehler bei der FE-Berechnung"), std::string::npos);
    constexpr int Rounds = 3, Runs_at_Once = 3;
    for (int round = 0; round < Rounds; ++round) {
        std::vector<PROGRAM_RUN> runs;
        for (int i = 0; i < Runs_at_Once; ++i) {
            runs.push_back(Start_Batch(key, 1, environment));
        }
        for (PROGRAM_RUN& run : runs) {
            EXPECT_EQ(run.Wait(), Batch_Finished);
        }
        EXPECT_EQ(Read_File(key + "_01.OLI"), alone) << "round " << round;
    }
    EXPECT_TRUE(Foreign_Files(scratch.Path()).empty()) << Foreign_Files(scratch.Path()).front();
    EXPECT_TRUE(fs::is_empty(environment.at("TEMP"))) << "every run removed its working folder";
}

TEST(OVERLAPPING_RUNS, ACalculationIsRefusedWhileTheEditorHoldsThePosition)
{
    const SCRATCH_DIR scratch;
    const auto environment = Desktop_Environment(scratch.Path());
    const std::string key = Place_First_Example(scratch.Path(), "Offen");
    // This process stands for the editor: it holds the position as an editor does from its start to its end.
    ASSERT_EQ(Try_Lock_Position(key + "_01.INP", POSITION_USE::Editing).Status, POSITION_LOCK_STATUS::Locked);
    const std::string errors = scratch.File("stderr.txt");
    const std::string batch = (test_support::Binary_Dir() / "stirnplatte").string();
    EXPECT_EQ(Start_Program(batch, {"stirnplatte", key, "1", "1", "1", "-refresh"}, environment, "", errors).Wait(),
              Position_Busy);
    // The box's three lines stay three lines: the reason, the data file, and what this run does.
    const std::string told = Read_File(errors);
    EXPECT_NE(told.find("Position belegt: Die Position wird gerade im Editor bearbeitet"), std::string::npos) << told;
    EXPECT_NE(told.find("_01.INP\n  Sie wird nicht berechnet; bitte erst den Editor beenden.\n"), std::string::npos)
        << told;
    EXPECT_FALSE(fs::exists(key + "_01.OLI"));
    Unlock_Position();
    EXPECT_EQ(Run_Batch(key, 1, environment), Batch_Finished);
    EXPECT_TRUE(fs::exists(key + "_01.OLI"));
    EXPECT_FALSE(fs::exists(key + "_01.INP.lock")) << "the lock goes with its run";
}

// Both reports wrote one ".pdf.part": one of two at once ended with a broken PDF or none.
TEST(OVERLAPPING_RUNS, TwoReportsOfOnePositionAtOnceBothEndWithAWholePdf)
{
    const SCRATCH_DIR scratch;
    auto environment = Desktop_Environment(scratch.Path());
    environment["SP_PROGRAM_FOLDER"] = test_support::Binary_Dir().string();
    const fs::path folder = scratch.Path() / "Projekt";
    fs::create_directories(folder);
    const std::string key = Place_First_Example(folder, "Bericht");
    const std::string run = (test_support::Source_Dir() / "run").string();
    constexpr int Rounds = 2;
    for (int round = 0; round < Rounds; ++round) {
        PROGRAM_RUN first = Start_Program(run, {"run", "--report", key + "_01.INP"}, environment,
                                          scratch.File("out1.txt"), scratch.File("err1.txt"));
        PROGRAM_RUN second = Start_Program(run, {"run", "--report", key + "_01.INP"}, environment,
                                           scratch.File("out2.txt"), scratch.File("err2.txt"));
        EXPECT_EQ(first.Wait(), 0) << Read_File(scratch.File("err1.txt"));
        EXPECT_EQ(second.Wait(), 0) << Read_File(scratch.File("err2.txt"));
        const std::string pdf = Read_File(key + "_01.pdf");
        EXPECT_TRUE(pdf.starts_with("%PDF"));
        EXPECT_NE(pdf.find("%%EOF", pdf.size() - 64), std::string::npos) << "the PDF ends with its trailer";
        EXPECT_EQ(Read_File(key + "_01.OLI").find("Fehler bei der FE-Berechnung"), std::string::npos);
    }
    EXPECT_TRUE(Foreign_Files(folder).empty()) << Foreign_Files(folder).front();
}

// A run killed while it writes leaves its half-written files beside the position, and its working folder; the next
// run of the position removes them, and leaves alone what is not its own.
TEST(OVERLAPPING_RUNS, TheNextRunRemovesWhatAKilledRunLeftBehind)
{
    const SCRATCH_DIR scratch;
    const auto environment = Desktop_Environment(scratch.Path());
    const std::string key = Place_First_Example(scratch.Path(), "Abbruch");
    const fs::path temp = environment.at("TEMP");
    for (const char* name : {"Abbruch_01.INP.a1B2c3.part", "Abbruch_01.OLI.Zz9y8X.part"}) {
        test_support::Write_File(scratch.Path() / name, "halb");
    }
    fs::create_directories(temp / "stirnplatte-run.Q1w2E3");
    test_support::Write_File(temp / "stirnplatte-run.Q1w2E3" / "Abbruch_01.fin", "halb");
    // Another position's, and the user's own, stay.
    const std::vector<std::string> kept = {"Andere_01.OLI.a1B2c3.part", "Abbruch_01.INP.sicherung"};
    for (const std::string& name : kept) {
        test_support::Write_File(scratch.Path() / name, "fremd");
    }
    ASSERT_EQ(Run_Batch(key, 1, environment), Batch_Finished);
    std::vector<std::string> left = Foreign_Files(scratch.Path());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"Abbruch_01.INP.sicherung", "Andere_01.OLI.a1B2c3.part"}));
    EXPECT_TRUE(fs::is_empty(temp));
}

// Report A of a passing joint was typesetting when report B of the same position, its forces raised until it fails,
// began: both ended with 0, the list was B's and the PDF A's, which A had put over B's once B was done. Now B waits
// for A's PDF, and the list and the PDF beside it are B's.
TEST(OVERLAPPING_RUNS, AReportBegunWhileAnotherIsTypesetWaitsAndListAndPdfAreItsOwn)
{
    const SCRATCH_DIR scratch;
    auto environment = Desktop_Environment(scratch.Path());
    environment["SP_PROGRAM_FOLDER"] = test_support::Binary_Dir().string();
    const fs::path folder = scratch.Path() / "Projekt";
    fs::create_directories(folder);
    const std::string key = (folder / "Stoss").string();
    const std::string run = (test_support::Source_Dir() / "run").string();
    constexpr int Detailed = 2;
    Write_Scaled_Position(key, 30, 0.3, Detailed, environment);
    PROGRAM_RUN first = Start_Program(run, {"run", "--report", key + "_01.INP"}, environment, scratch.File("out1.txt"),
                                      scratch.File("err1.txt"));
    ASSERT_TRUE(Wait_for_Typesetting(key, 600)) << Read_File(scratch.File("err1.txt"));
    Write_Scaled_Position(key, 4, 1.25, Detailed, environment);
    PROGRAM_RUN second = Start_Program(run, {"run", "--report", key + "_01.INP"}, environment, scratch.File("out2.txt"),
                                       scratch.File("err2.txt"));
    EXPECT_EQ(first.Wait(), 0) << Read_File(scratch.File("err1.txt"));
    EXPECT_EQ(second.Wait(), 0) << Read_File(scratch.File("err2.txt"));
    EXPECT_EQ(List_Verdict(Read_File(key + "_01.OLI")), "fails");
    EXPECT_TRUE(Is_PDF_of_List(key + "_01.pdf", key + "_01.OLI")) << "the PDF beside the list is another run's";
    EXPECT_NE(Read_File(scratch.File("err2.txt")).find("wartet"), std::string::npos) << "the second run waited";
    EXPECT_TRUE(Foreign_Files(folder).empty()) << Foreign_Files(folder).front();
}

// A lock file planted as a symbolic link made the lock fail silently: the run went on unlocked and ended with 0.
// Whatever has the lock file's name and is no file of its own refuses the run, which says why and writes nothing.
TEST(OVERLAPPING_RUNS, ALockFileThatIsNoPlainFileRefusesTheRun)
{
    const SCRATCH_DIR scratch;
    const auto environment = Desktop_Environment(scratch.Path());
    const std::string key = Place_First_Example(scratch.Path(), "Verweis");
    const fs::path lock = key + "_01.INP.lock";
    const fs::path elsewhere = scratch.Path() / "anderswo";
    test_support::Write_File(elsewhere, "fremd");
    const std::vector<std::pair<const char*, std::function<void()>>> plants = {
        {"a link to a file", [&] { fs::create_symlink(elsewhere, lock); }},
        {"a link to nothing", [&] { fs::create_symlink(scratch.Path() / "nichts", lock); }},
        {"a folder", [&] { fs::create_directory(lock); }},
        {"a FIFO", [&] { ::mkfifo(lock.c_str(), 0644); }},
    };
    const std::string errors = scratch.File("stderr.txt");
    const std::string batch = (test_support::Binary_Dir() / "stirnplatte").string();
    for (const auto& [what, plant] : plants) {
        SCOPED_TRACE(what);
        plant();
        EXPECT_EQ(Start_Program(batch, {"stirnplatte", key, "1", "1", "1", "-refresh"}, environment, "", errors).Wait(),
                  Position_Busy);
        EXPECT_NE(Read_File(errors).find("Sperrdatei"), std::string::npos) << Read_File(errors);
        EXPECT_FALSE(fs::exists(key + "_01.OLI"));
        EXPECT_EQ(Read_File(elsewhere), "fremd");
        fs::remove(lock);
    }
    EXPECT_EQ(Run_Batch(key, 1, environment), Batch_Finished);
    EXPECT_TRUE(fs::exists(key + "_01.OLI"));
}

} // namespace
