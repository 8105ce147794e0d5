// The real desktop window under Xvfb: the sheet tests run in an X11 window, and the list
// viewer of build/listview is driven by real X key events (xdotool) and closed with Esc.
// Skips with a message when Xvfb or xdotool is not installed.

#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;

std::string Find_Program(const std::string& name)
{
    for (const char* folder : {"/usr/bin", "/usr/local/bin", "/bin"}) {
        const std::string path = std::string(folder) + "/" + name;
        if (::access(path.c_str(), X_OK) == 0) {
            return path;
        }
    }
    return {};
}

/// Starts a program from an argument vector with extra environment entries; its pid or -1.
pid_t Start(const std::vector<std::string>& arguments, const std::vector<std::string>& extra_environment)
{
    std::vector<std::string> environment = extra_environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (!text.starts_with("DISPLAY=") && !text.starts_with("SDL_VIDEODRIVER=")) {
            environment.push_back(text);
        }
    }
    std::vector<char*> argv, envp;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    for (const std::string& entry : environment) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);
    pid_t pid = -1;
    return ::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) == 0 ? pid : -1;
}

/// Waits for a program at most `limit`; its exit code, or -1 when it did not end (it is
/// then killed).
int Wait_for(pid_t pid, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(20ms);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -1;
}

/// An X server of our own on a free display, stopped when the object goes.
class XVFB
{
  public:
    explicit XVFB(const std::string& program)
    {
        // The server picks a free display itself and writes its number into the pipe, so
        // that tests running side by side never share one.
        int pipe_ends[2];
        if (::pipe(pipe_ends) != 0) {
            return;
        }
        pid_ = Start(
            {program, "-displayfd", std::to_string(pipe_ends[1]), "-screen", "0", "1280x900x24", "-nolisten", "tcp"},
            {});
        ::close(pipe_ends[1]);
        std::string number;
        char c;
        while (pid_ > 0 && ::read(pipe_ends[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        ::close(pipe_ends[0]);
        if (number.empty()) {
            Stop();
            return;
        }
        display_ = ":" + number;
    }
    ~XVFB() { Stop(); }
    bool Running() const { return pid_ > 0; }
    std::string Display() const { return "DISPLAY=" + display_; }

  private:
    void Stop()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            Wait_for(pid_, 5000ms);
        }
        pid_ = -1;
    }
    pid_t pid_ = -1;
    std::string display_;
};

class XVFB_WINDOW : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        xvfb_ = Find_Program("Xvfb");
        xdotool_ = Find_Program("xdotool");
        if (xvfb_.empty() || xdotool_.empty()) {
            GTEST_SKIP() << "Xvfb and xdotool are needed for the window tests (apt-get install xvfb xdotool)";
        }
    }
    std::string xvfb_, xdotool_;
};

TEST_F(XVFB_WINDOW, SheetsRunInARealWindow)
{
    XVFB server(xvfb_);
    ASSERT_TRUE(server.Running()) << "Xvfb did not start";
    const std::string tests = (test_support::Binary_Dir() / "tests" / "test_host_sheets").string();
    const pid_t pid =
        Start({tests, "--gtest_filter=SHEETS.*:SHEET_GALLERY.*"}, {server.Display(), "SDL_VIDEODRIVER=x11"});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(Wait_for(pid, 60000ms), 0);
}

TEST_F(XVFB_WINDOW, TheListViewerTakesRealKeysAndClosesWithEscape)
{
    XVFB server(xvfb_);
    ASSERT_TRUE(server.Running()) << "Xvfb did not start";
    const test_support::SCRATCH_DIR scratch;
    const std::string list = scratch.File("liste.lst");
    test_support::Write_File(list,
                             "#CONTENTS\n POS. 1: Platte\n\n#SHOWPARA\n0x0\n4\n-1\n Text\n#END_OF_TEXT\n0x0\n-1\n");
    const std::string listview = (test_support::Binary_Dir() / "listview").string();
    const pid_t viewer = Start({listview, list}, {server.Display(), "SDL_VIDEODRIVER=x11"});
    ASSERT_GT(viewer, 0);
    // Wait for the window, then press keys in it as a user would.
    const pid_t search = Start({xdotool_, "search", "--sync", "--name", "listview"}, {server.Display()});
    EXPECT_EQ(Wait_for(search, 20000ms), 0) << "no viewer window appeared";
    for (const char* key : {"Next", "plus", "minus", "Escape"}) {
        const pid_t press =
            Start({xdotool_, "search", "--name", "listview", "windowfocus", "--sync", "key", key}, {server.Display()});
        Wait_for(press, 10000ms);
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(Wait_for(viewer, 20000ms), 0) << "the viewer did not close on Esc";
}

} // namespace
