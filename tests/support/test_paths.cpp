/*
 * Gives tests the build-time folders, a scratch folder per process and test, and whole-file access
 * in binary mode, so bytes pass unchanged.
 */
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace test_support {

std::filesystem::path Source_Dir()
{
    return SP_SOURCE_DIR;
}

std::filesystem::path Binary_Dir()
{
    return SP_BINARY_DIR;
}

SCRATCH_DIR::SCRATCH_DIR()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Slashes in parameterized names would nest folders: A/B.c/0 becomes A_B.c_0, one level below
    // the process folder.
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
    for (char& c : name)
        if (c == '/')
            c = '_';
    path_ = std::filesystem::temp_directory_path() / ("stirnplatte-" + std::to_string(getpid())) / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

SCRATCH_DIR::~SCRATCH_DIR()
{
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
    std::filesystem::remove(path_.parent_path(), ignored); // only when empty
}

void Write_File(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string Read_File(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // A file that did not open inserts nothing, so the text stays empty.
    text << in.rdbuf();
    return text.str();
}

} // namespace test_support
