// The files of examples/ are what the program's own writer makes of the example joints; with SP_WRITE_EXAMPLES=1
// in the environment the test writes them instead (after a change of the joints or of the data file's form).

#include "example_positions.h"
#include "support/test_paths.h"

#include "host/system/environment.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(EXAMPLE_FILES, AreWhatTheWriterWritesOfTheExampleJoints)
{
    // The program's folders, as the desktop hands them to a run: the profile library and the annexes are read.
    const test_support::SCRATCH_DIR scratch;
    NVOSetEnv("EXEC", test_support::Binary_Dir().c_str(), 1);
    NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").c_str(), 1);
    NVOSetEnv("DRAM", scratch.Path().c_str(), 1);
    const std::filesystem::path folder = test_support::Source_Dir() / "examples";
    const bool write = std::getenv("SP_WRITE_EXAMPLES") != nullptr;
    for (const EXAMPLE_POSITION& example : Example_Positions()) {
        const std::string data = Write_Example_Data_File(example);
        const std::string header = Write_Example_Header(example);
        const std::filesystem::path data_path = folder / Example_Data_File_Name(example);
        const std::filesystem::path header_path = folder / Example_Header_File_Name(example);
        if (write) {
            test_support::Write_File(data_path, data);
            test_support::Write_File(header_path, header);
            continue;
        }
        EXPECT_EQ(test_support::Read_File(data_path), data)
            << data_path << " is out of date: run the test with SP_WRITE_EXAMPLES=1";
        EXPECT_EQ(test_support::Read_File(header_path), header) << header_path;
    }
}

} // namespace
