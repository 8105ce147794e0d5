#pragma once
// Running the programs of the build folder as the desktop does: from an argument vector, with the desktop's folders
// in the environment.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// The desktop's folders for a run: EXEC and DATA of the build folder, TEMP and DRAM inside `scratch` (made here).
std::map<std::string, std::string> Desktop_Environment(const std::filesystem::path& scratch);

/// A started program; Wait gives its exit code (-1 when a signal ended it).
struct PROGRAM_RUN
{
    int Process = -1;
    std::string Stdout_Path; ///< where its standard output went, empty for none
    double Peak_MB = 0.0;    ///< its peak resident set, set by Wait
    int Wait();
};

/// The null-ended pointer vector of execve over the texts, which must outlive it.
std::vector<char*> Pointers(std::vector<std::string>& texts);

/// Starts the program with the arguments (the first being its name) and the environment's variables added to ours.
/// With a stdout (stderr) path its standard output (error output) goes into that file.
PROGRAM_RUN Start_Program(const std::string& program, const std::vector<std::string>& arguments,
                          const std::map<std::string, std::string>& environment, const std::string& stdout_path = "",
                          const std::string& stderr_path = "");

/// Starts and waits: the exit code.
int Run_Program(const std::string& program, const std::vector<std::string>& arguments,
                const std::map<std::string, std::string>& environment, const std::string& stdout_path = "");

/// build/stirnplatte KEY 1 NN NN -refresh: the batch road of one position.
int Run_Batch(const std::string& key, int file_id, const std::map<std::string, std::string>& environment);
PROGRAM_RUN Start_Batch(const std::string& key, int file_id, const std::map<std::string, std::string>& environment);
