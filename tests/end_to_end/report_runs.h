#pragma once
// Reports of positions under stress: positions of the first example's joint with many combinations and scaled
// forces, `./run --report` started in a process group of its own, and the check that a list and the PDF beside it
// belong together.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

struct END_PLATE;

/// The first example's joint with `combinations` combinations (its own, repeated) whose forces are multiplied by
/// `factor`, its results printed at `detail` (OLI_RESULTS_...), as KEY_01.INP with the example's header.
void Write_Scaled_Position(const std::string& key, int combinations, double factor, int detail,
                           const std::map<std::string, std::string>& environment);

/// Writes the first example, changed by `change`, as the position KEY_01.INP through the program's own writer.
void Write_Changed_First_Example(const std::string& key, const std::map<std::string, std::string>& environment,
                                 const std::function<void(END_PLATE& record)>& change);

/// The verdict of a list (code page 850): "passes", "fails" or "none".
std::string List_Verdict(const std::string& list);

/// True when the PDF is the one typeset from the list: typeset anew, it has the same bytes but for its date.
bool Is_PDF_of_List(const std::filesystem::path& pdf, const std::filesystem::path& list);

/// The files in a folder, sorted.
std::vector<std::string> Files_in(const std::filesystem::path& folder);

/// True when a PDF of the key is being written beside "KEY_01.pdf" (the report is typesetting), within the limit.
bool Wait_for_Typesetting(const std::string& key, double limit_s);

/// ./run with the arguments in a process group of its own, as a shell starts a command on a terminal, its output
/// in the files; the environment's variables added to ours. -1 when it could not be started.
pid_t Start_Run_in_Own_Group(const std::vector<std::string>& arguments,
                             const std::map<std::string, std::string>& environment, const std::string& stdout_path,
                             const std::string& stderr_path);

/// The exit code of a process ended normally, 128 + the signal that ended it otherwise; -1 when it cannot be waited.
int Wait_for_Exit(pid_t process);

/// The processes whose parent is `parent`.
std::vector<pid_t> Children_of(pid_t parent);

/// True when no process of the group is left within the limit.
bool Wait_for_Group_End(pid_t group, double limit_s);
