// The profile block with the program folder's own profile manager: build/Stabkat runs in an X display of its own,
// where xdotool works it as a user would (name filter "300", the row, OK), and the block takes the IPE 300 it
// answers. Skips when Xvfb or xdotool is not installed.

#include "profile_sheet_fixture.h"

#include <unistd.h>

namespace {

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

/// The manager's window is as large as its sheet.
constexpr int Sheet_X = 0, Sheet_Y = 0;

TEST_F(PROFILE_SHEET_TEST, AnIPE300IsChosenInTheProgramFoldersProfileManager)
{
    if (Find_Program("xvfb-run").empty() || Find_Program("xdotool").empty()) {
        GTEST_SKIP() << "xvfb-run and xdotool are needed (apt-get install xvfb xdotool)";
    }
    const std::string manager = (test_support::Binary_Dir() / "Stabkat").string();
    const auto at = [](int x, int y) {
        return "xdotool mousemove --window $w " + std::to_string(x) + " " + std::to_string(y) + " click 1; sleep 0.3\n";
    };
    std::string user = "w=$(xdotool search --sync --name \"NVO - Profilmanager 2.0\" | head -1); sleep 0.5\n";
    user += at(Sheet_X + 12 + 110 + 6, Sheet_Y + 34 + 48 - 4);
    user += "xdotool key End; for i in $(seq 24); do xdotool key BackSpace; done; xdotool type 300; "
            "xdotool key Return; sleep 0.3\n";
    user += at(Sheet_X + 12 + 20, Sheet_Y + 34 + 62 + 8 + 18 - 5);
    user += "xdotool key Return\n";
    const std::string script = "#!/bin/sh\n"
                               "exec xvfb-run -a -s '-screen 0 1400x1000x24' sh -c '\n"
                               "  env -u SDL_VIDEODRIVER \"$0\" \"$@\" & manager=$!\n" +
                               user + "  wait $manager' '" + manager + "' \"$@\"\n";
    const std::filesystem::path program = exec.Path() / "Stabkat";
    test_support::Write_File(program, script);
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);

    Set_Library_Profile(&profile, "IPE200");
    Build();
    Click_Item(*Find_Kind(VIEW_BITMAP_BUTTON), 20, 10);
    Handle_and_Build();
    EXPECT_EQ(std::string(profile.name, 6), "IPE300");
    EXPECT_NEAR(profile.h, 300.0, 0.01);
    EXPECT_NEAR(profile.b_o, 150.0, 0.01);
}

} // namespace
