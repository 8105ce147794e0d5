// Runs that are told to stop: by the interrupt key or a request to end, the batch road ends with code 0, its list
// and PDF stay as they were (they keep agreeing), and its working files go; ./run passes the interrupt on and ends
// only after the module has ended.

#include "example_positions.h"
#include "program_runs.h"
#include "support/test_paths.h"

#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_file.h"
#include "end_plate/model/load_combinations.h"
#include "host/system/environment.h"
#include "standards/annex/nad_position_data.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using test_support::Read_File;
using test_support::SCRATCH_DIR;

/// The batch road after a break or a request to end.
constexpr int Ended_by_Signal = 0;
/// ./run after Ctrl-C, as a shell reports it.
constexpr int Run_Interrupted = 130;
/// Two hundred combinations take many seconds: a signal after this long comes long before the end.
constexpr auto Time_before_Signal = std::chrono::milliseconds(1500);

/// The first example with two hundred combinations as KEY_01.INP, beside an old list and an old PDF.
void Write_Long_Position(const std::string& key, const std::map<std::string, std::string>& environment)
{
    for (const char* name : {"EXEC", "DATA", "DRAM"}) {
        NVOSetEnv(name, environment.at(name).c_str(), 1);
    }
    static END_PLATE record;
    Build_Example(Example_Positions()[0], record);
    const std::vector<LOAD_COMBINATION> pattern = record.Combinations;
    constexpr int Count = 200;
    Alloc_Load_Combinations(&record, Count);
    for (int i = 0; i < Count; ++i) {
        Copy_Load_Combination(&pattern[static_cast<std::size_t>(i) % pattern.size()], &record.Combinations[i]);
    }
    std::FILE* file = std::fopen((key + "_01.INP").c_str(), "w");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Write_End_Plate_Record(file, &record), 0);
    EXPECT_EQ(Save_NAD_with_Data(file, 0), 0);
    std::fclose(file);
    test_support::Write_File(key + "_01.OLI", "#CONTENTS\n the old list\n");
    test_support::Write_File(key + "_01.pdf", "%PDF-1.5 the old report of the old list\n%%EOF\n");
}

std::vector<std::string> Files_in(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// SIGINT wrote the broken-off list ("Programmabbruch") over the whole one while the PDF stayed old; SIGTERM ended
// the run at once and left its working files.
TEST(INTERRUPTED_RUNS, ABatchRunToldToStopKeepsItsListAndLeavesNothing)
{
    for (const int signal : {SIGINT, SIGTERM}) {
        const SCRATCH_DIR scratch;
        const auto environment = Desktop_Environment(scratch.Path());
        const fs::path folder = scratch.Path() / "Projekt";
        fs::create_directories(folder);
        const std::string key = (folder / "Lang").string();
        Write_Long_Position(key, environment);
        const std::vector<std::string> before = Files_in(folder);
        PROGRAM_RUN run = Start_Batch(key, 1, environment);
        std::this_thread::sleep_for(Time_before_Signal);
        ::kill(run.Process, signal);
        EXPECT_EQ(run.Wait(), Ended_by_Signal) << strsignal(signal);
        EXPECT_EQ(Read_File(key + "_01.OLI"), "#CONTENTS\n the old list\n") << strsignal(signal);
        // The plot file is the picture of the joint, written at the list's start; nothing else is new.
        std::vector<std::string> after = Files_in(folder);
        std::erase(after, "Lang0001.SPF");
        EXPECT_EQ(after, before) << strsignal(signal);
        EXPECT_TRUE(fs::is_empty(environment.at("TEMP"))) << strsignal(signal);
    }
}

/// Starts ./run in a process group of its own, as a shell starts a command on a terminal.
pid_t Start_in_Own_Group(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& added)
{
    std::vector<std::string> texts;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string text = *variable;
        if (!added.contains(text.substr(0, text.find('=')))) {
            texts.push_back(text);
        }
    }
    for (const auto& [name, value] : added) {
        texts.push_back(name + "=" + value);
    }
    std::vector<char*> argv, envp;
    std::vector<std::string> argument_texts = arguments;
    for (std::string& text : argument_texts) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);
    for (std::string& text : texts) {
        envp.push_back(text.data());
    }
    envp.push_back(nullptr);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t process = -1;
    if (posix_spawn(&process, argv[0], nullptr, &attributes, argv.data(), envp.data()) != 0) {
        process = -1;
    }
    posix_spawnattr_destroy(&attributes);
    return process;
}

// Ctrl-C to ./run ended the script at once while the module went on in the background and wrote its list later.
TEST(INTERRUPTED_RUNS, CtrlCToRunEndsTheModuleFirst)
{
    const SCRATCH_DIR scratch;
    auto environment = Desktop_Environment(scratch.Path());
    environment["SP_PROGRAM_FOLDER"] = test_support::Binary_Dir().string();
    const fs::path folder = scratch.Path() / "Projekt";
    fs::create_directories(folder);
    const std::string key = (folder / "Lang").string();
    Write_Long_Position(key, environment);
    const pid_t run =
        Start_in_Own_Group({(test_support::Source_Dir() / "run").string(), "--report", key + "_01.INP"}, environment);
    ASSERT_GT(run, 0);
    std::this_thread::sleep_for(Time_before_Signal);
    ::kill(-run, SIGINT); // the terminal sends the interrupt to the whole group
    int status = 0;
    ASSERT_EQ(::waitpid(run, &status, 0), run);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), Run_Interrupted);
    // When ./run has ended, nothing of its group is left running.
    EXPECT_EQ(::kill(-run, 0), -1);
    EXPECT_EQ(errno, ESRCH);
    EXPECT_EQ(Read_File(key + "_01.OLI"), "#CONTENTS\n the old list\n");
    EXPECT_EQ(Read_File(key + "_01.pdf"), "%PDF-1.5 the old report of the old list\n%%EOF\n");
    EXPECT_TRUE(fs::is_empty(environment.at("TEMP")));
}

} // namespace
