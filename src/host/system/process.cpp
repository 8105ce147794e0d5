#include "host/system/process.h"

#include "host/system/host_path.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

/// A program started without waiting, until it is seen to have ended.
struct CHILD_PROCESS
{
    pid_t Pid = 0;
    std::string Program_Name; ///< last part of the path, without ".exe"
};

/// Windows of the desktop's tools, by the tool's program name (compared without case).
struct TOOL_WINDOW
{
    std::string_view Program_Name;
    std::string_view Title;
};

constexpr std::array<TOOL_WINDOW, 4> Tool_Windows = {{
    {"LastWahl", "NVO - Schnittgrößenauswahl"},
    {"BautWahl", "NVO - Bauteilauswahl"},
    {"Blattbox", "NVO - Planbearbeitung"},
    {"Stabkat", "NVO - Profilmanager 2.0"},
}};

constexpr std::string_view Windows_Program_Suffix = ".exe";
constexpr int Exit_Code_after_Signal_Base = 128;
constexpr mode_t Created_File_Mode = 0644;

std::vector<CHILD_PROCESS> Running_Children;

char Fold_Ascii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool Equal_Without_Case(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Fold_Ascii(x) == Fold_Ascii(y); });
}

bool Ends_with_Exe(std::string_view path)
{
    return path.size() > Windows_Program_Suffix.size() &&
           Equal_Without_Case(path.substr(path.size() - Windows_Program_Suffix.size()), Windows_Program_Suffix);
}

std::string Program_Name_of(std::string_view path)
{
    const std::size_t slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (Ends_with_Exe(name)) {
        name.remove_suffix(Windows_Program_Suffix.size());
    }
    return std::string(name);
}

bool Is_Executable(const std::string& path)
{
    struct stat info
    {};
    return access(path.c_str(), X_OK) == 0 && stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

/// True when the text names a folder as well as a program: only such programs are started.
bool Names_a_Folder(std::string_view program)
{
    return program.find_first_of("/\\") != std::string_view::npos;
}

int Exit_Code_of(int status)
{
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    return WIFSIGNALED(status) ? Exit_Code_after_Signal_Base + WTERMSIG(status) : SPAWN_FAILED;
}

/// Forgets the children that have ended, collecting their exit status.
void Collect_Ended_Children()
{
    std::erase_if(Running_Children, [](const CHILD_PROCESS& child) {
        int status = 0;
        const pid_t result = waitpid(child.Pid, &status, WNOHANG);
        return result == child.Pid || (result < 0 && errno == ECHILD);
    });
}

int Wait_for_Exit(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return SPAWN_FAILED;
        }
    }
    return Exit_Code_of(status);
}

/// Releases the spawn attributes when the scope ends.
struct FILE_ACTIONS_GUARD
{
    posix_spawn_file_actions_t Actions;
    FILE_ACTIONS_GUARD() { posix_spawn_file_actions_init(&Actions); }
    ~FILE_ACTIONS_GUARD() { posix_spawn_file_actions_destroy(&Actions); }
};

} // namespace

std::string Find_Host_Program(std::string_view program)
{
    // A bare name would be taken from the working folder or the system's program folders: not a program of ours.
    if (program.empty() || !Names_a_Folder(program)) {
        return {};
    }
    std::string resolved = Resolve_Host_Path(program);
    if (Is_Executable(resolved)) {
        return resolved;
    }
    if (Ends_with_Exe(resolved)) {
        std::string stripped = Resolve_Host_Path(program.substr(0, program.size() - Windows_Program_Suffix.size()));
        if (Is_Executable(stripped)) {
            return stripped;
        }
    }
    return {};
}

std::intptr_t Spawn_Program(const SPAWN_REQUEST& request)
{
    if (request.Program.empty()) {
        return SPAWN_FAILED;
    }
    Collect_Ended_Children();
    const std::string file = Find_Host_Program(request.Program);
    if (file.empty()) {
        return SPAWN_FAILED;
    }
    std::vector<std::string> arguments = request.Arguments;
    if (arguments.empty()) {
        arguments.push_back(request.Program);
    }
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    FILE_ACTIONS_GUARD guard;
    if (!request.Stdout_Path.empty()) {
        const std::string output = Resolve_Host_Path(request.Stdout_Path);
        if (posix_spawn_file_actions_addopen(&guard.Actions, STDOUT_FILENO, output.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, Created_File_Mode) != 0) {
            return SPAWN_FAILED;
        }
    }
    pid_t pid = 0;
    if (posix_spawn(&pid, file.c_str(), &guard.Actions, nullptr, argv.data(), environ) != 0) {
        return SPAWN_FAILED;
    }
    if (request.Mode == SPAWN_WAIT) {
        return Wait_for_Exit(pid);
    }
    Running_Children.push_back({pid, Program_Name_of(request.Program)});
    return pid;
}

std::intptr_t NVOSpawnv(int mode, const char* program, const char* const* arguments)
{
    if (program == nullptr || arguments == nullptr) {
        return SPAWN_FAILED;
    }
    SPAWN_REQUEST request;
    request.Mode = mode;
    request.Program = program;
    for (const char* const* argument = arguments; *argument != nullptr; ++argument) {
        request.Arguments.emplace_back(*argument);
    }
    return Spawn_Program(request);
}

int CheckNVOProcess(std::intptr_t handle)
{
    Collect_Ended_Children();
    const bool running = std::any_of(Running_Children.begin(), Running_Children.end(),
                                     [handle](const CHILD_PROCESS& child) { return child.Pid == handle; });
    return running ? 0 : 1;
}

int ShowNVOProcessWindow(std::intptr_t handle, int /*show_mode*/)
{
    return CheckNVOProcess(handle) == 0 ? 1 : 0;
}

int FindNVOWindow(const char* title, int length)
{
    if (title == nullptr || length <= 0) {
        return 0;
    }
    const std::string_view wanted(title, strnlen(title, static_cast<std::size_t>(length)));
    Collect_Ended_Children();
    for (const CHILD_PROCESS& child : Running_Children) {
        for (const TOOL_WINDOW& window : Tool_Windows) {
            if (Equal_Without_Case(child.Program_Name, window.Program_Name) && window.Title.starts_with(wanted)) {
                return 1;
            }
        }
    }
    return 0;
}

void NVOSleep(int milliseconds)
{
    if (milliseconds > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
}
