#pragma once
// Folders that tests read from and write to.

#include <filesystem>
#include <string>

namespace test_support {

/// The checkout's root folder.
std::filesystem::path Source_Dir();

/// The build folder, which is also the program folder (EXEC).
std::filesystem::path Binary_Dir();

/// A fresh, empty folder for the running test, removed when the object goes.
class SCRATCH_DIR
{
  public:
    SCRATCH_DIR();
    ~SCRATCH_DIR();
    SCRATCH_DIR(const SCRATCH_DIR&) = delete;
    SCRATCH_DIR& operator=(const SCRATCH_DIR&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    /// The path of a file in the folder, as a string.
    std::string File(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

/// Writes bytes to a file, replacing it.
void Write_File(const std::filesystem::path& path, const std::string& bytes);

/// Reads a whole file; empty when it cannot be read.
std::string Read_File(const std::filesystem::path& path);

} // namespace test_support
