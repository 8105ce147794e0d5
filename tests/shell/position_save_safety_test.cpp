// A position's data file under trouble while it is saved: a save killed at any moment, a full disk and a folder
// that may not be written each leave the old or the new file whole, and the last two tell the user.

#include "support/test_paths.h"

#include "end_plate/model/end_plate.h"
#include "host/sheets/message_box_recorder.h"
#include "host/system/environment.h"
#include "report/text/text_records.h"
#include "shell/command_line.h"
#include "shell/position_files.h"
#include "shell/unit_drivers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using test_support::SCRATCH_DIR;

constexpr double Old_Thickness = 10.0;
constexpr double New_Thickness = 25.0;
/// The user a test becomes when it runs as root, for which a folder is never read-only.
constexpr uid_t Nobody = 65534;

/// A position "Stoß 7" with file number 3, batch, saved once with the old plate thickness.
struct SAVED_POSITION
{
    SCRATCH_DIR Scratch;
    std::string Key = Scratch.File("Sto\xC3\x9F 7");

    SAVED_POSITION()
    {
        NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").c_str(), 1);
        NVOSetEnv("DRAM", Scratch.Path().c_str(), 1);
        const char* arguments[] = {"stirnplatte", Key.c_str(), "1", "3", "3", "-refresh"};
        Apply_Command_Line(Parse_Command_Line(6, arguments));
        Set_End_Plate_Defaults(&Cur_End_Plate);
        Convert_Position_to_Sheet_Units(&Cur_End_Plate); // the editor holds the record in sheet units when it saves
        Cur_End_Plate.Plate.T = Old_Thickness;
        EXPECT_EQ(Save_Position_Data(0), 0);
    }
    ~SAVED_POSITION() { Batch_Mode = 0; }

    /// The plate thickness the data file holds now, or -1 when it does not load.
    static double Thickness_on_File()
    {
        Reset_End_Plate(&Cur_End_Plate);
        return Load_Position_Data() == LOAD_RESULT::Loaded ? Cur_End_Plate.Plate.T : -1.0;
    }
};

/// Runs the body in a child process and answers its exit code (-1 when it did not end by itself).
template <typename BODY>
int Run_in_Child(BODY body)
{
    const pid_t child = fork();
    if (child == 0) {
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// The new thickness saved in a child, so that a failed save is judged where its message is shown: 0 when the save
/// failed and said so.
int Save_Fails_and_Tells()
{
    MESSAGE_BOX_RECORDER recorder;
    Cur_End_Plate.Plate.T = New_Thickness;
    const bool failed = Save_Position_Data(1) == 1;
    const bool told = recorder.Lines().size() == 1 && recorder.Lines()[0].find("nicht gesichert") != std::string::npos;
    return failed && told ? 0 : 1;
}

TEST(POSITION_SAVE_SAFETY, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewFileWhole)
{
    SAVED_POSITION position;
    // How long one save takes, so that the kills fall all over it.
    const auto start = std::chrono::steady_clock::now();
    constexpr int timing_saves = 20;
    for (int i = 0; i < timing_saves; ++i) {
        ASSERT_EQ(Save_Position_Data(0), 0);
    }
    const auto save_time = (std::chrono::steady_clock::now() - start) / timing_saves;
    constexpr int kills = 60;
    int old_seen = 0, new_seen = 0;
    for (int kill = 0; kill < kills; ++kill) {
        Cur_End_Plate.Plate.T = Old_Thickness;
        ASSERT_EQ(Save_Position_Data(0), 0);
        const pid_t child = fork();
        if (child == 0) {
            Cur_End_Plate.Plate.T = New_Thickness;
            Save_Position_Data(0);
            _exit(0);
        }
        // Up to twice a save's time; the last child is let finish, whatever the load of the machine.
        std::this_thread::sleep_for(save_time * kill / (kills / 2));
        if (kill + 1 < kills) {
            ::kill(child, SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        const double on_file = SAVED_POSITION::Thickness_on_File();
        EXPECT_TRUE(on_file == Old_Thickness || on_file == New_Thickness) << "kill " << kill << ": " << on_file;
        old_seen += on_file == Old_Thickness;
        new_seen += on_file == New_Thickness;
    }
    // The kills hit before and after the file was replaced.
    EXPECT_GT(old_seen, 0);
    EXPECT_GT(new_seen, 0);
}

TEST(POSITION_SAVE_SAFETY, AFullDiskKeepsTheOldFileAndTellsTheUser)
{
    SAVED_POSITION position;
    const int code = Run_in_Child([] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 100; // bytes: far less than a data file
        setrlimit(RLIMIT_FSIZE, &limit);
        return Save_Fails_and_Tells();
    });
    EXPECT_EQ(code, 0);
    EXPECT_DOUBLE_EQ(SAVED_POSITION::Thickness_on_File(), Old_Thickness);
}

TEST(POSITION_SAVE_SAFETY, AReadOnlyFolderKeepsTheOldFileAndTellsTheUser)
{
    SAVED_POSITION position;
    const std::filesystem::path folder = position.Scratch.Path();
    ASSERT_EQ(chmod(folder.c_str(), S_IRUSR | S_IXUSR | S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH), 0);
    const int code = Run_in_Child([] {
        if (geteuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0)) {
            return 2;
        }
        return Save_Fails_and_Tells();
    });
    chmod(folder.c_str(), S_IRWXU | S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH);
    EXPECT_EQ(code, 0);
    EXPECT_DOUBLE_EQ(SAVED_POSITION::Thickness_on_File(), Old_Thickness);
}

} // namespace
