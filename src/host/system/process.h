#pragma once
// Starting other programs (host tools, sibling programs, the archive tool) and waiting
// for them. A program is always started from an argument vector, never through a
// command interpreter, so no byte of an argument is ever interpreted.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// How NVOSpawnv runs a program.
enum SPAWN_MODE : int
{
    SPAWN_WAIT = 0,        ///< returns the program's exit code once it has ended
    SPAWN_NO_WAIT = 1,     ///< returns at once with the process handle
    SPAWN_WITH_HANDLE = 2, ///< as SPAWN_NO_WAIT; the caller keeps the handle
};

/// Result of a start that failed (program missing, not executable, no process left).
constexpr std::intptr_t SPAWN_FAILED = -1;

/// One program start.
struct SPAWN_REQUEST
{
    int Mode = SPAWN_WAIT;
    std::string Program;                ///< goes through Resolve_Host_Path
    std::vector<std::string> Arguments; ///< argv, the first being the program's name
    std::string Stdout_Path;            ///< non-empty: standard output replaces this file
};

/// The file that runs for `program` (see Spawn_Program), or empty when there is none that
/// may be run: for the callers that test whether a tool is installed.
std::string Find_Host_Program(std::string_view program);

/// Starts a program. A program named "...\\X.exe" that does not exist is also looked for
/// as "X" (the family names its tools with the extension of its home system). Only the
/// folder named is searched, never the working folder or the system's program folders
/// (PATH): a program named without a folder, or missing from its folder, is not started.
/// SPAWN_WAIT gives the exit code (128 + the signal when a signal ended it); the other
/// modes give the handle (a positive number); SPAWN_FAILED when the program could not be
/// started. Callers flush their own output streams first.
std::intptr_t Spawn_Program(const SPAWN_REQUEST& request);

/// Spawn_Program with the arguments of a null-terminated vector and no redirection.
/// A null program or vector gives SPAWN_FAILED.
std::intptr_t NVOSpawnv(int mode, const char* program, const char* const* arguments);

/// 1 when the process of the handle has ended (or is none of ours), 0 while it runs.
int CheckNVOProcess(std::intptr_t handle);

/// Brings the window of a running process to the front. Programs here draw their own
/// windows, so this only reports whether that process still runs: 1 it runs, 0 not.
int ShowNVOProcessWindow(std::intptr_t handle, int show_mode);

/// Non-zero while a window whose title begins with the first `length` bytes of `title`
/// is open. A tool's window is open while the process that this program started for it
/// runs; the desktop knows the titles of its tools' windows. A length of 0 or below, or
/// a null title, finds nothing.
int FindNVOWindow(const char* title, int length);

/// Sleeps for the given milliseconds (nothing for 0 or less).
void NVOSleep(int milliseconds);
