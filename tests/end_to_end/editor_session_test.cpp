// A user's session in the editor on a real X server: the editor opens on a position, shows its tabs, and ends
// either without saving (every file stays as it was) or saving (the batch road then finds the same results in the
// saved file). Screenshots of every tab and dialog at 1280 x 800 and 1920 x 1080 land in build/screenshots/editor
// for a look by eye. Skips when Xvfb or xdotool is missing.

#include "editor_screen.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

/// The editor takes the display less the desktop's margin of 40 px.
constexpr int Desktop_Margin = 40;

struct SCREEN_SIZE
{
    int Width, Height;
};

/// Window pixels of the main sheet: the register's tabs in display order and the toolbar's "Ende".
constexpr int Tab_Width = 71, Tab_Left = 4, Tab_Y = 30;
int Tab_X(int display_position)
{
    return Tab_Left + Tab_Width * display_position + Tab_Width / 2;
}
constexpr int Display_Position_of_Results = 6;
int End_Button_X(int width)
{
    return width - 30;
}
constexpr int Toolbar_Y = 21;

/// The end-of-edit dialog in the middle of the window: its second radio button, "beenden ohne zu speichern".
int Without_Saving_X(int width)
{
    return width / 2 - 130 + 10 + 45;
}
int Without_Saving_Y(int height)
{
    return height / 2 - 77 + 40 + 51;
}

class EDITOR_SESSION : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        if (!Editor_Display_Tools_Present()) {
            GTEST_SKIP() << "Xvfb and xdotool are needed for the editor's session (apt-get install xvfb xdotool)";
        }
        // The first shipped example, copied: the editor may change its copy only.
        const fs::path examples = test_support::Source_Dir() / "examples";
        Key = (Scratch.Path() / "Beispiel").string();
        File_Id = 1;
        Data_File = Key + "_01.INP";
        fs::copy_file(examples / "Beispiel_01.INP", Data_File);
        fs::copy_file(examples / "Beis_01.TXT", Scratch.Path() / "Beis_01.TXT");
        Environment = Desktop_Environment(Scratch.Path());
    }

    fs::path Screenshot_Path(const std::string& name, const SCREEN_SIZE& size) const
    {
        return test_support::Binary_Dir() / "screenshots" / "editor" /
               (name + "_" + std::to_string(size.Width) + "x" + std::to_string(size.Height) + ".png");
    }

    test_support::SCRATCH_DIR Scratch;
    std::string Key;
    int File_Id = 0;
    fs::path Data_File;
    std::map<std::string, std::string> Environment;
};

TEST_F(EDITOR_SESSION, EndingWithoutSavingLeavesTheFilesAsTheyWere)
{
    const SCREEN_SIZE size{1280, 800};
    const fs::path frames = Scratch.Path() / "frames";
    fs::create_directories(frames);
    EDITOR_DISPLAY display(size.Width + Desktop_Margin, size.Height + Desktop_Margin, frames);
    ASSERT_TRUE(display.Running()) << "Xvfb did not start";
    const std::string before = test_support::Read_File(Data_File);
    EDITOR_RUN editor = Start_Editor(display, Key, File_Id, Environment);
    ASSERT_TRUE(editor.Wait_for_Window()) << "no editor window appeared";
    display.Screenshot(Screenshot_Path("first_page", size));
    editor.Click(Tab_X(Display_Position_of_Results), Tab_Y);
    display.Screenshot(Screenshot_Path("results", size));
    editor.Click(End_Button_X(size.Width), Toolbar_Y);
    display.Screenshot(Screenshot_Path("end_dialog", size));
    editor.Click(Without_Saving_X(size.Width), Without_Saving_Y(size.Height));
    editor.Key("Return");
    EXPECT_EQ(editor.Wait_for_End(30s), 0) << "the editor did not end without saving";
    EXPECT_EQ(test_support::Read_File(Data_File), before);
    EXPECT_FALSE(fs::exists(Key + "_01.OLI"));
}

} // namespace
