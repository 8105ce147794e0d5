/*
 * Starts child programs with posix_spawn and collects their exit codes with wait4. Start_Program
 * merges the environment, builds the null-ended pointer vectors and returns a PROGRAM_RUN holding
 * the child's process id, so several children can run side by side until Wait is called on each.
 * Run_Program and Run_Batch start and wait in one step, while Start_Batch leaves the waiting to
 * its caller.
 */
#include "program_runs.h"

#include "support/test_paths.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Inherited variables whose name is also in the added map are dropped first, so a replaced TEMP
// occurs once, with the new value, and not twice in the child's environment.
std::vector<std::string> Environment_with(const std::map<std::string, std::string>& added)
{
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        if (added.find(name) == added.end()) {
            variables.push_back(variable);
        }
    }
    for (const auto& [name, value] : added) {
        variables.push_back(name + "=" + value);
    }
    return variables;
}

// The file number goes in twice, unpadded: file_id 7 gives KEY 1 7 7 -refresh.
std::vector<std::string> Batch_Arguments(const std::string& key, int file_id)
{
    const std::string number = std::to_string(file_id);
    return {"stirnplatte", key, "1", number, number, "-refresh"};
}

} // namespace

// The pointers aim into the strings' own buffers, so changing a text or growing the vector
// afterwards would leave them dangling.
std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

std::map<std::string, std::string> Desktop_Environment(const std::filesystem::path& scratch)
{
    const std::filesystem::path temp = scratch / "temp";
    const std::filesystem::path dram = scratch / "dram";
    std::filesystem::create_directories(temp);
    std::filesystem::create_directories(dram);
    const std::filesystem::path build = test_support::Binary_Dir();
    return {{"EXEC", build.string()},
            {"DATA", (build / "data").string()},
            {"TEMP", temp.string()},
            {"DRAM", dram.string()},
            {"OPENBLAS_NUM_THREADS", "1"}};
}

int PROGRAM_RUN::Wait()
{
    int status = 0;
    rusage usage{};
    // The guard matters because wait4 takes -1 as any child and 0 as any child of the process
    // group; without it, a run that never started could reap another run's child.
    if (Process <= 0 || ::wait4(Process, &status, 0, &usage) != Process) {
        return -1;
    }
    // The id is spent once reaped, so a second Wait returns -1 and keeps Peak_MB.
    Process = -1;
    constexpr double kB_per_MB = 1024.0; // ru_maxrss is in kB on Linux
    Peak_MB = double(usage.ru_maxrss) / kB_per_MB;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

PROGRAM_RUN Start_Program(const std::string& program, const std::vector<std::string>& arguments,
                          const std::map<std::string, std::string>& environment, const std::string& stdout_path,
                          const std::string& stderr_path)
{
    std::vector<std::string> argument_texts = arguments;
    std::vector<std::string> environment_texts = Environment_with(environment);
    std::vector<char*> argv = Pointers(argument_texts);
    std::vector<char*> envp = Pointers(environment_texts);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With an empty path no action is added and the child inherits this process's stream.
    if (!stdout_path.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdout_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    }
    if (!stderr_path.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderr_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    }
    PROGRAM_RUN run;
    run.Stdout_Path = stdout_path;
    pid_t process = -1;
    // posix_spawn returns an error number, not -1; on failure Process stays -1, and Wait then
    // reports -1.
    if (posix_spawn(&process, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        run.Process = process;
    }
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

int Run_Program(const std::string& program, const std::vector<std::string>& arguments,
                const std::map<std::string, std::string>& environment, const std::string& stdout_path)
{
    return Start_Program(program, arguments, environment, stdout_path).Wait();
}

PROGRAM_RUN Start_Batch(const std::string& key, int file_id, const std::map<std::string, std::string>& environment)
{
    return Start_Program((test_support::Binary_Dir() / "stirnplatte").string(), Batch_Arguments(key, file_id),
                         environment);
}

int Run_Batch(const std::string& key, int file_id, const std::map<std::string, std::string>& environment)
{
    return Start_Batch(key, file_id, environment).Wait();
}
