// Start-up's early ends: missing arguments and a missing program folder end with code 0 before anything is read
// or written.

#include "support/test_paths.h"

#include "host/system/environment.h"
#include "report/text/text_records.h"
#include "shell/start_up.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The count of 4 includes the program name, so the last of the four values in the usage line,
// Pos-Id, is missing.
TEST(START_UP, MissingArgumentsPrintTheUsageLineAndEndWithZero)
{
    const char* arguments[] = {"stirnplatte", "POS1", "1", "3"};
    testing::internal::CaptureStdout();
    EXPECT_EQ(Run_Module(4, arguments), Exit_Not_Saved);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "usage: stirnplatte Bauteilkennung Icon-Id File-Id Pos-Id\n");
}

TEST(START_UP, WithoutTheProgramFolderNothingIsReadOrWritten)
{
    const test_support::SCRATCH_DIR scratch;
    const std::string key = scratch.File("POS1");
    // The input for File-Id 3 exists, so the absent .OLI file cannot be put down to missing input.
    test_support::Write_File(key + "_03.INP", " -1");
    const char* saved = NVOGetEnv("EXEC");
    // Copied before the variable is removed, because the pointer need not stay valid after that.
    const std::string exec = saved ? saved : "";
    NVOUnsetEnv("EXEC");
    const char* arguments[] = {"stirnplatte", key.c_str(), "1", "3", "3", "-refresh"};
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run_Module(6, arguments), Exit_Not_Saved);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    if (saved) {
        NVOSetEnv("EXEC", exec.c_str(), 1);
    }
    EXPECT_FALSE(std::filesystem::exists(key + "_03.OLI"));
    // Batch_Mode is global and outlives this test, so it is put back to 0 for the tests that
    // follow.
    Batch_Mode = 0;
}

} // namespace
