/*
 * Starts small shell scripts in place of real tools and checks their arguments, exit codes, output
 * and the window reported while they run. The scripts take their orders from environment variables
 * set just before the start, and leave their arguments in a file beside them. Waiting calls answer
 * the exit code; a call with a handle returns at once, and the handle is then asked whether the
 * process has ended.
 */
#include "host/system/process.h"

#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using test_support::Read_File;
using test_support::SCRATCH_DIR;
using test_support::Write_File;

namespace {

/// A stand-in tool: writes each argument on a line of `args.txt`, waits `SP_TOOL_SLEEP`
/// seconds when set, and ends with the code in `SP_TOOL_EXIT`.
void Write_Tool(const std::filesystem::path& path)
{
    // The output file is found from $0, so it lies beside the script whatever the working folder
    // is. It is emptied first and thus holds the arguments of one run.
    Write_File(path, "#!/bin/sh\n"
                     "out=\"$(dirname \"$0\")/args.txt\"\n"
                     ": > \"$out\"\n"
                     "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out\"; done\n"
                     "echo stdout of the tool\n"
                     "[ -n \"$SP_TOOL_SLEEP\" ] && sleep \"$SP_TOOL_SLEEP\"\n"
                     "exit ${SP_TOOL_EXIT:-0}\n");
    // The file is started directly as a program, which needs the execute permission.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

} // namespace

TEST(Process, ArgumentsPassUnchangedWithoutAShell)
{
    SCRATCH_DIR scratch;
    Write_Tool(scratch.Path() / "ZOD-Ider");
    // Backslash, lower case and ".exe" all differ from the file on disk, "ZOD-Ider"; the lookup
    // has to bridge all three.
    const std::string program = scratch.Path().string() + "\\zod-ider.exe";
    EXPECT_EQ(Find_Host_Program(program), scratch.File("ZOD-Ider"));
    // The list starts with the program's own name and ends at the null pointer. An empty string in
    // between is a real argument.
    const char* arguments[] = {program.c_str(), "Mein Anhang; $(touch pwned) `x` *", "", "\"q\"", nullptr};
    setenv("SP_TOOL_EXIT", "3", 1);
    EXPECT_EQ(NVOSpawnv(SPAWN_WAIT, program.c_str(), arguments), 3);
    unsetenv("SP_TOOL_EXIT");
    // The empty argument shows as a blank line. A shell would have split the first one at the
    // semicolon and run the touch, creating "pwned" in the working folder.
    EXPECT_EQ(Read_File(scratch.Path() / "args.txt"), "Mein Anhang; $(touch pwned) `x` *\n\n\"q\"\n");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "pwned"));
}

TEST(Process, StandardOutputCanReplaceAFile)
{
    SCRATCH_DIR scratch;
    Write_Tool(scratch.Path() / "7za");
    // The old text is longer than the new output, so leftover bytes would show if the file were
    // written over without being emptied.
    Write_File(scratch.Path() / "7zprot.txt", "old log, longer than the new one\n");
    SPAWN_REQUEST request;
    request.Program = scratch.File("7za");
    request.Arguments = {request.Program, "e", "archiv mit blank.7z", "AAAA.EX2", "-o" + scratch.Path().string(), "-y"};
    request.Stdout_Path = scratch.File("7zprot.txt");
    EXPECT_EQ(Spawn_Program(request), 0);
    EXPECT_EQ(Read_File(scratch.Path() / "7zprot.txt"), "stdout of the tool\n");
}

TEST(Process, ToolWindowIsOpenWhileItsProcessRuns)
{
    SCRATCH_DIR scratch;
    Write_Tool(scratch.Path() / "LastWahl");
    const std::string program = scratch.Path().string() + "/LastWahl.exe";
    const char* arguments[] = {program.c_str(), nullptr};
    const char title[] = "NVO - Schnittgrößenauswahl";
    EXPECT_EQ(FindNVOWindow(title, 26), 0);

    // The pause keeps the tool alive during the checks below. The child received its environment
    // at the start, so the variable can be unset right after.
    setenv("SP_TOOL_SLEEP", "0.3", 1);
    const std::intptr_t handle = NVOSpawnv(SPAWN_WITH_HANDLE, program.c_str(), arguments);
    unsetenv("SP_TOOL_SLEEP");
    ASSERT_GT(handle, 0);
    EXPECT_NE(FindNVOWindow(title, 26), 0);
    // The number says how many characters are compared: the 13 of "NVO - Schnitt" are enough to
    // find the longer title.
    EXPECT_NE(FindNVOWindow("NVO - Schnitt", 13), 0);
    EXPECT_EQ(FindNVOWindow("NVO - Bauteilauswahl", 20), 0);
    // 0 means still running; after the end the same handle answers 1.
    EXPECT_EQ(CheckNVOProcess(handle), 0);

    int waited_ms = 0;
    // Asks every 20 ms and gives up after about 5 s, so a window that never goes fails the test
    // instead of hanging it.
    while (FindNVOWindow(title, 26) != 0 && waited_ms < 5000) {
        NVOSleep(20);
        waited_ms += 20;
    }
    EXPECT_EQ(FindNVOWindow(title, 26), 0);
    EXPECT_EQ(CheckNVOProcess(handle), 1);
    EXPECT_EQ(ShowNVOProcessWindow(handle, 4), 0);
}

TEST(Process, MissingProgramFails)
{
    SCRATCH_DIR scratch;
    const std::string program = scratch.File("Blattbox.exe");
    const char* arguments[] = {program.c_str(), nullptr};
    // Even without waiting, a program that cannot be found is reported by the call itself.
    EXPECT_EQ(NVOSpawnv(SPAWN_NO_WAIT, program.c_str(), arguments), SPAWN_FAILED);
    EXPECT_EQ(NVOSpawnv(SPAWN_WAIT, program.c_str(), arguments), SPAWN_FAILED);
    EXPECT_EQ(NVOSpawnv(SPAWN_WAIT, nullptr, arguments), SPAWN_FAILED);
    EXPECT_EQ(NVOSpawnv(SPAWN_WAIT, program.c_str(), nullptr), SPAWN_FAILED);

    EXPECT_EQ(Find_Host_Program(program), "");
    EXPECT_EQ(Find_Host_Program(scratch.Path().string()), ""); // a folder does not run

    // A tool missing from the folder named is not taken from the system's program folders (PATH), nor is one named
    // without a folder, which would come from there or from the working folder.
    const std::string installed = scratch.File("false.exe");
    const char* false_arguments[] = {"false", nullptr};
    EXPECT_EQ(NVOSpawnv(SPAWN_WAIT, installed.c_str(), false_arguments), SPAWN_FAILED);
    EXPECT_EQ(NVOSpawnv(SPAWN_WAIT, "false", false_arguments), SPAWN_FAILED);
    EXPECT_EQ(Find_Host_Program("sh"), "");
    // This runnable file would be found if the working folder were searched. It is removed
    // afterwards because it lies outside the scratch folder.
    Write_Tool(std::filesystem::current_path() / "Blattbox-im-Arbeitsordner");
    EXPECT_EQ(Find_Host_Program("Blattbox-im-Arbeitsordner"), "");
    std::filesystem::remove(std::filesystem::current_path() / "Blattbox-im-Arbeitsordner");
}
