/*
 * Helpers for end-to-end tests: they write input files from the first example position, start a
 * program as a process of its own, wait for it, and judge the list and PDF it leaves. Input has to
 * be written before the run is started. A started run leads its own process group, so the pid
 * returned also serves as the group id when waiting for the run and its helpers to end. The timed
 * waits poll the folder or /proc and return false once their limit has passed.
 */
#include "report_runs.h"

#include "example_positions.h"
#include "program_runs.h"
#include "support/test_paths.h"

#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_file.h"
#include "end_plate/model/load_combinations.h"
#include "host/print/pdf_output.h"
#include "host/system/environment.h"
#include "standards/annex/nad_position_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace fs = std::filesystem;

namespace {

/// The date line of a PDF's information ("/CreationDate (D:...)"), the one part that differs between typesettings.
std::string Without_Date(std::string pdf)
{
    // Cuts from the key up to, but not including, the closing bracket: "/CreationDate (D:1)"
    // leaves ")". Text without the key stays as it is, and without a closing bracket all the rest
    // goes.
    const std::size_t at = pdf.find("/CreationDate (");
    if (at != std::string::npos) {
        const std::size_t end = pdf.find(')', at);
        pdf.erase(at, end == std::string::npos ? std::string::npos : end - at);
    }
    return pdf;
}

} // namespace

// Writes KEY_01.INP with the wanted number of load combinations, made by repeating and scaling
// those of the first example. The environment map must hold all three names below, as at() throws
// for a missing one.
void Write_Scaled_Position(const std::string& key, int combinations, double factor, int detail,
                           const std::map<std::string, std::string>& environment)
{
    for (const char* name : {"EXEC", "DATA", "DRAM"}) {
        NVOSetEnv(name, environment.at(name).c_str(), 1);
    }
    // Being static, the record is shared by all calls, which therefore must not overlap;
    // Build_Example fills it anew each time.
    static END_PLATE record;
    const EXAMPLE_POSITION& example = Example_Positions()[0];
    Build_Example(example, record);
    // A copy, because the record's own combinations are resized and overwritten below.
    const std::vector<LOAD_COMBINATION> pattern = record.Combinations;
    Alloc_Load_Combinations(&record, combinations);
    for (int i = 0; i < combinations; ++i) {
        LOAD_COMBINATION& combination = record.Combinations[i];
        // The pattern repeats: with 3 combinations in the example, i = 0 to 6 takes 0, 1, 2, 0, 1,
        // 2, 0. The example needs at least one, or the remainder would divide by zero.
        Copy_Load_Combination(&pattern[static_cast<std::size_t>(i) % pattern.size()], &combination);
        for (double* force : {&combination.N, &combination.V_z, &combination.M_y, &combination.V_y, &combination.M_z,
                              &combination.M_x}) {
            *force *= factor;
        }
    }
    record.Print_Options.result_detail = detail;
    const std::string written = key + "_01.INP.neu";
    std::FILE* file = std::fopen(written.c_str(), "w");
    if (file == nullptr) {
        return;
    }
    Write_End_Plate_Record(file, &record);
    Save_NAD_with_Data(file, 0);
    std::fclose(file);
    fs::rename(written, key + "_01.INP"); // a run that starts now reads the old data or the new, never a part
    const fs::path folder = fs::path(key).parent_path();
    // The header's name uses just the first four characters of the key's file name: POS12 gives
    // POS1_01.TXT. Keys that agree in these share one header, and one that exists is kept.
    const fs::path header = folder / (fs::path(key).filename().string().substr(0, 4) + "_01.TXT");
    if (!fs::exists(header)) {
        test_support::Write_File(header, Write_Example_Header(example));
    }
}

// Applies the caller's change to a freshly built first example and writes it straight under its
// final name, so a run should start only after this returns.
void Write_Changed_First_Example(const std::string& key, const std::map<std::string, std::string>& environment,
                                 const std::function<void(END_PLATE& record)>& change)
{
    for (const char* name : {"EXEC", "DATA", "DRAM"}) {
        NVOSetEnv(name, environment.at(name).c_str(), 1);
    }
    static END_PLATE record;
    Build_Example(Example_Positions()[0], record);
    change(record);
    std::FILE* file = std::fopen((key + "_01.INP").c_str(), "w");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Write_End_Plate_Record(file, &record), 0);
    EXPECT_EQ(Save_NAD_with_Data(file, 0), 0);
    std::fclose(file);
}

std::string List_Verdict(const std::string& list)
{
    // The failing phrase is looked for first, so a list that holds both verdicts counts as
    // failing. The escapes match the list's own bytes, not UTF-8.
    if (list.find("Tragf\x84higkeit nicht gew\x84hrleistet") != std::string::npos) {
        return "fails";
    }
    return list.find("Nachweis erbracht") != std::string::npos ? "passes" : "none";
}

bool Is_PDF_of_List(const fs::path& pdf, const fs::path& list)
{
    const std::string bytes = test_support::Read_File(pdf);
    if (bytes.empty()) {
        return false;
    }
    // The list is set a second time beside the PDF and the bytes are compared without their dates;
    // this relies on equal input giving equal output.
    const fs::path again = pdf.string() + ".again";
    const print::PDF_RESULT result = print::Write_List_PDF(test_support::Read_File(list), again.string());
    const bool same =
        result.Status == print::PDF_STATUS::Ok && Without_Date(test_support::Read_File(again)) == Without_Date(bytes);
    fs::remove(again);
    return same;
}

std::vector<std::string> Files_in(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // The directory iterator gives no fixed order; sorting lets tests compare the result with a
    // list of names.
    std::sort(names.begin(), names.end());
    return names;
}

bool Wait_for_Typesetting(const std::string& key, double limit_s)
{
    const fs::path folder = fs::path(key).parent_path();
    // For key POS12 a name such as POS12_01.pdf.7.part matches: the start and the end are fixed,
    // the middle is free.
    const std::string beside = fs::path(key).filename().string() + "_01.pdf.";
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit_s);
    while (std::chrono::steady_clock::now() < end) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(beside) && name.ends_with(".part")) {
                return true;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

pid_t Start_Run_in_Own_Group(const std::vector<std::string>& arguments,
                             const std::map<std::string, std::string>& environment, const std::string& stdout_path,
                             const std::string& stderr_path)
{
    std::vector<std::string> texts;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string text = *variable;
        // Inherited variables that the caller sets are left out, so that no name appears twice in
        // the child's environment.
        if (!environment.contains(text.substr(0, text.find('=')))) {
            texts.push_back(text);
        }
    }
    for (const auto& [name, value] : environment) {
        texts.push_back(name + "=" + value);
    }
    std::vector<std::string> argument_texts = arguments;
    // The pointers refer to the strings in argument_texts and texts, so neither vector may change
    // before the spawn.
    std::vector<char*> argv = Pointers(argument_texts);
    std::vector<char*> envp = Pointers(texts);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdout_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderr_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 means a new group whose id is the child's own pid; it takes effect only with the
    // flag set above.
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t process = -1;
    if (posix_spawn(&process, argv[0], &actions, &attributes, argv.data(), envp.data()) != 0) {
        // After a failed spawn the pid is unspecified, so it is set back to -1 for the caller to
        // test.
        process = -1;
    }
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return process;
}

// Gives the exit code, or 128 plus the signal number: a run ended by SIGKILL (9) gives 137. Call
// it once per started process, as waitpid reaps the child, and never with -1, which waitpid takes
// as any child.
int Wait_for_Exit(pid_t process)
{
    int status = 0;
    if (::waitpid(process, &status, 0) != process) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

namespace {

/// The state, parent and group of a process from /proc/PID/stat; false when it is gone.
bool Read_Process(const fs::path& folder, char& state, int& parent, int& group)
{
    // A process may end between the listing and this read; the line is then empty, no bracket is
    // found and the result is false.
    std::ifstream stat(folder / "stat");
    std::string line;
    std::getline(stat, line);
    // "pid (name) state ppid pgrp ...": the name may hold blanks and brackets, the last ')' ends it.
    const std::size_t close = line.rfind(')');
    return close != std::string::npos &&
           std::sscanf(line.c_str() + close + 1, " %c %d %d", &state, &parent, &group) == 3;
}

/// The live processes (no zombies) for which `belongs` holds of (parent, group).
template <typename BELONGS>
std::vector<pid_t> Live_Processes(BELONGS belongs)
{
    std::vector<pid_t> found;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        char state = 0;
        int parent = 0, group = 0;
        // Only all-digit names in /proc are processes. Zombies are skipped, so a child that has
        // ended but was not yet waited for does not count as live.
        if (name.find_first_not_of("0123456789") == std::string::npos &&
            Read_Process(entry.path(), state, parent, group) && state != 'Z' && belongs(parent, group)) {
            found.push_back(static_cast<pid_t>(std::stoi(name)));
        }
    }
    return found;
}

} // namespace

// Finds direct children only; a grandchild has another parent and is not listed.
std::vector<pid_t> Children_of(pid_t parent)
{
    return Live_Processes([parent](int process_parent, int) { return process_parent == parent; });
}

// An ended leader that nobody has waited for does not hold this up, so it may be called before
// Wait_for_Exit. A limit of 0 returns false without a look.
bool Wait_for_Group_End(pid_t group, double limit_s)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit_s);
    while (std::chrono::steady_clock::now() < end) {
        if (Live_Processes([group](int, int process_group) { return process_group == group; }).empty()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}
