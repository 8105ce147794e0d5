// Runs that are told to stop: by the interrupt key or a request to end, the batch road ends with code 0, its list
// and PDF stay as they were (they keep agreeing), and its working files go; ./run passes the interrupt on and ends
// only after the module has ended.

#include "example_positions.h"
#include "program_runs.h"
#include "report_runs.h"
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
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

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
        Start_Run_in_Own_Group({(test_support::Source_Dir() / "run").string(), "--report", key + "_01.INP"},
                               environment, scratch.File("stdout.txt"), scratch.File("stderr.txt"));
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

/// ./run with the arguments, its output and error output into a pipe that nobody reads: as when the reader of a
/// pipeline ("./run --report X_01.INP | head -1") or the terminal has gone. The environment's variables are added;
/// with `stderr_path` only the output goes into the pipe, the error output into that file.
pid_t Start_Run_into_Closed_Pipe(const std::vector<std::string>& arguments,
                                 const std::map<std::string, std::string>& environment,
                                 const std::string& stderr_path = {})
{
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        return -1;
    }
    ::close(ends[0]); // closed before the run starts: its first line already finds no reader
    for (const auto& [name, value] : environment) {
        NVOSetEnv(name.c_str(), value.c_str(), 1);
    }
    std::vector<std::string> argument_texts = arguments;
    std::vector<char*> argv = Pointers(argument_texts);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    if (stderr_path.empty()) {
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderr_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    }
    pid_t process = -1;
    if (posix_spawn(&process, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        process = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    return process;
}

// With its output closed the module died of SIGPIPE at its first progress line and left its unfinished list, its
// lock and its run folder behind. A closed output ends the run as a request to stop does.
TEST(INTERRUPTED_RUNS, AClosedOutputEndsTheRunAndLeavesNothing)
{
    const SCRATCH_DIR scratch;
    auto environment = Desktop_Environment(scratch.Path());
    environment["SP_PROGRAM_FOLDER"] = test_support::Binary_Dir().string();
    const fs::path folder = scratch.Path() / "Projekt";
    fs::create_directories(folder);
    const std::string key = (folder / "Lang").string();
    Write_Long_Position(key, environment);
    const std::vector<std::string> before = Files_in(folder);
    const pid_t run = Start_Run_into_Closed_Pipe(
        {(test_support::Source_Dir() / "run").string(), "--report", key + "_01.INP"}, environment);
    ASSERT_GT(run, 0);
    const int code = Wait_for_Exit(run);
    EXPECT_NE(code, 0);
    EXPECT_NE(code, -1);
    EXPECT_EQ(Read_File(key + "_01.OLI"), "#CONTENTS\n the old list\n");
    EXPECT_EQ(Read_File(key + "_01.pdf"), "%PDF-1.5 the old report of the old list\n%%EOF\n");
    std::vector<std::string> after = Files_in(folder);
    std::erase(after, "Lang0001.SPF");
    EXPECT_EQ(after, before);
    EXPECT_TRUE(fs::is_empty(environment.at("TEMP")));
}

// With only its output closed, the module (whose progress goes to the error output) wrote the report whole, and
// ./run died of SIGPIPE without a word when it printed the PDF's path. The report stays, as it is whole; ./run says
// that its path was not printed and ends as a shell reports SIGPIPE, but by itself.
TEST(INTERRUPTED_RUNS, AClosedOutputOfRunAloneIsSaidAndLeavesNothing)
{
    const SCRATCH_DIR scratch;
    auto environment = Desktop_Environment(scratch.Path());
    environment["SP_PROGRAM_FOLDER"] = test_support::Binary_Dir().string();
    const fs::path folder = scratch.Path() / "Projekt";
    fs::create_directories(folder);
    const fs::path position = folder / "Beispiel_01.INP";
    fs::copy_file(test_support::Source_Dir() / "examples" / "Beispiel_01.INP", position);
    const std::string stderr_path = scratch.File("stderr.txt");
    int status = 0;
    const pid_t run = Start_Run_into_Closed_Pipe(
        {(test_support::Source_Dir() / "run").string(), "--report", position.string()}, environment, stderr_path);
    ASSERT_GT(run, 0);
    ASSERT_EQ(::waitpid(run, &status, 0), run);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGPIPE);
    const std::string pdf = (folder / "Beispiel_01.pdf").string();
    EXPECT_NE(Read_File(stderr_path).find("die Ausgabe ist geschlossen; geschrieben, aber nicht ausgegeben: " + pdf),
              std::string::npos);
    EXPECT_EQ(Read_File(pdf).rfind("%PDF", 0), 0U);
    EXPECT_EQ(Files_in(folder),
              (std::vector<std::string>{"Beispiel0001.SPF", "Beispiel_01.INP", "Beispiel_01.OLI", "Beispiel_01.pdf"}));
    EXPECT_TRUE(fs::is_empty(environment.at("TEMP")));
}

/// The processes of a report that a signal is sent to.
enum class TARGET
{
    Run,    ///< ./run alone
    Module, ///< the module that ./run started
    Group,  ///< the whole group, as a terminal sends it
};

struct SIGNAL_CASE
{
    TARGET Target;
    int Signal;
    int Run_Exit; ///< what ./run ends with
};

constexpr const char* Old_List = "#CONTENTS\n the old list\n";
constexpr const char* Old_PDF = "%PDF-1.5 the old report of the old list\n%%EOF\n";

/// The module of the report that ./run started; -1 when there is none.
pid_t Module_of(pid_t run)
{
    for (const pid_t child : Children_of(run)) {
        if (Read_File("/proc/" + std::to_string(child) + "/comm") == "stirnplatte\n") {
            return child;
        }
    }
    return -1;
}

void Send(const SIGNAL_CASE& signal_case, pid_t run)
{
    switch (signal_case.Target) {
    case TARGET::Run:
        ::kill(run, signal_case.Signal);
        break;
    case TARGET::Module:
        if (const pid_t module = Module_of(run); module > 0) { // never -1: that would be every process
            ::kill(module, signal_case.Signal);
        }
        break;
    case TARGET::Group:
        ::kill(-run, signal_case.Signal);
        break;
    }
}

std::string Describe(const SIGNAL_CASE& signal_case)
{
    const char* targets[] = {"./run", "the module", "the group"};
    return std::string(strsignal(signal_case.Signal)) + " to " + targets[int(signal_case.Target)];
}

/// A report of a failing joint stopped while its PDF is typeset, by each signal to each process of the run: the
/// list and the PDF stay old, nothing of the run goes on, and the next run writes both anew and finds nothing left.
// The module renamed its new list before the PDF was typeset: a stop while typesetting left the new, failing list
// beside the old PDF that passed. ./run killed or hung up left its module going, which rewrote both seconds later,
// and its temporary folder.
TEST(INTERRUPTED_RUNS, AReportStoppedWhileItsPdfIsTypesetLeavesListAndPdfAsTheyWere)
{
    const SCRATCH_DIR scratch;
    auto environment = Desktop_Environment(scratch.Path());
    environment["SP_PROGRAM_FOLDER"] = test_support::Binary_Dir().string();
    const fs::path tmp = scratch.Path() / "tmp";
    fs::create_directories(tmp);
    environment["TMPDIR"] = tmp.string();
    const fs::path folder = scratch.Path() / "Projekt";
    fs::create_directories(folder);
    const std::string key = (folder / "Stoss").string();
    constexpr int Combinations = 12, Detailed = 2;
    Write_Scaled_Position(key, Combinations, 1.25, Detailed, environment);
    test_support::Write_File(key + "_01.OLI", Old_List);
    test_support::Write_File(key + "_01.pdf", Old_PDF);
    const std::string run = (test_support::Source_Dir() / "run").string();
    const SIGNAL_CASE cases[] = {
        {TARGET::Group, SIGINT, 130}, {TARGET::Run, SIGINT, 130},    {TARGET::Run, SIGTERM, 143},
        {TARGET::Run, SIGHUP, 129},   {TARGET::Run, SIGKILL, 137},   {TARGET::Module, SIGTERM, 1},
        {TARGET::Module, SIGKILL, 1}, {TARGET::Group, SIGTERM, 143}, {TARGET::Group, SIGKILL, 137},
    };
    for (const SIGNAL_CASE& signal_case : cases) {
        SCOPED_TRACE(Describe(signal_case));
        const pid_t report = Start_Run_in_Own_Group({run, "--report", key + "_01.INP"}, environment,
                                                    scratch.File("stdout.txt"), scratch.File("stderr.txt"));
        ASSERT_GT(report, 0);
        ASSERT_TRUE(Wait_for_Typesetting(key, 600)) << Read_File(scratch.File("stderr.txt"));
        Send(signal_case, report);
        EXPECT_EQ(Wait_for_Exit(report), signal_case.Run_Exit) << Read_File(scratch.File("stderr.txt"));
        EXPECT_TRUE(Wait_for_Group_End(report, 60)) << "the run's module went on";
        EXPECT_EQ(Read_File(key + "_01.OLI"), Old_List);
        EXPECT_EQ(Read_File(key + "_01.pdf"), Old_PDF);
        EXPECT_EQ(Read_File(scratch.File("stdout.txt")), "");
        EXPECT_TRUE(fs::is_empty(tmp)) << Files_in(tmp).front();
    }
    const std::string output = scratch.File("stdout.txt");
    ASSERT_EQ(Run_Program(run, {"run", "--report", key + "_01.INP"}, environment, output), 0);
    EXPECT_EQ(Read_File(output), key + "_01.pdf\n");
    EXPECT_EQ(List_Verdict(Read_File(key + "_01.OLI")), "fails");
    EXPECT_TRUE(Is_PDF_of_List(key + "_01.pdf", key + "_01.OLI"));
    EXPECT_EQ(Files_in(folder), (std::vector<std::string>{"Stos_01.TXT", "Stoss0001.SPF", "Stoss_01.INP",
                                                          "Stoss_01.OLI", "Stoss_01.pdf"}));
    EXPECT_TRUE(fs::is_empty(environment.at("TEMP")));
}

// Signals at random moments of reports that follow each other: after each, the list and the PDF beside it are the
// old pair, or the new list with the PDF typeset from it, or (SIGKILL between the two renames) a list without a PDF;
// never a PDF beside a list that it was not typeset from. The next run then writes both.
TEST(INTERRUPTED_RUNS, SignalsAtRandomMomentsNeverLeaveAPdfBesideAnotherList)
{
    const SCRATCH_DIR scratch;
    auto environment = Desktop_Environment(scratch.Path());
    environment["SP_PROGRAM_FOLDER"] = test_support::Binary_Dir().string();
    const fs::path folder = scratch.Path() / "Projekt";
    fs::create_directories(folder);
    const std::string key = (folder / "Zufall").string();
    const std::string list = key + "_01.OLI", pdf = key + "_01.pdf";
    const std::string run = (test_support::Source_Dir() / "run").string();
    constexpr int Combinations = 6, Detailed = 2, Signals = 8;
    // Passing and failing forces by turns, so that a new list differs from the old one.
    const double factors[] = {0.3, 1.25};
    Write_Scaled_Position(key, Combinations, factors[0], Detailed, environment);
    ASSERT_EQ(Run_Program(run, {"run", "--report", key + "_01.INP"}, environment, scratch.File("stdout.txt")), 0);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(Run_Program(run, {"run", "--report", key + "_01.INP"}, environment, scratch.File("stdout.txt")), 0);
    const double whole_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::mt19937 random(20261229);
    const int signals[] = {SIGINT, SIGTERM, SIGHUP, SIGKILL};
    for (int i = 0; i < Signals; ++i) {
        Write_Scaled_Position(key, Combinations, factors[(i + 1) % 2], Detailed, environment);
        const SIGNAL_CASE signal_case{TARGET(random() % 3), signals[random() % 4], 0};
        const double delay_s = std::uniform_real_distribution<double>(0.0, whole_s)(random);
        SCOPED_TRACE(Describe(signal_case) + " after " + std::to_string(delay_s) + " s");
        const std::string old_list = Read_File(list), old_pdf = Read_File(pdf);
        const pid_t report = Start_Run_in_Own_Group({run, "--report", key + "_01.INP"}, environment,
                                                    scratch.File("stdout.txt"), scratch.File("stderr.txt"));
        ASSERT_GT(report, 0);
        std::this_thread::sleep_for(std::chrono::duration<double>(delay_s));
        Send(signal_case, report);
        Wait_for_Exit(report);
        ASSERT_TRUE(Wait_for_Group_End(report, 60)) << "the run's module went on";
        const bool old_pair = Read_File(list) == old_list && Read_File(pdf) == old_pdf;
        const bool new_pair = !old_pair && Is_PDF_of_List(pdf, list);
        const bool list_alone = signal_case.Signal == SIGKILL && !fs::exists(pdf);
        EXPECT_TRUE(old_pair || new_pair || list_alone) << Read_File(scratch.File("stderr.txt"));
    }
    ASSERT_EQ(Run_Program(run, {"run", "--report", key + "_01.INP"}, environment, scratch.File("stdout.txt")), 0);
    EXPECT_TRUE(Is_PDF_of_List(pdf, list));
    EXPECT_EQ(Files_in(folder).size(), 5u) << "the position's files and its header, nothing left beside them";
    EXPECT_TRUE(fs::is_empty(environment.at("TEMP")));
}

} // namespace
