// A user's session in the editor on a real X server: the editor opens on a position, shows its tabs, and ends
// either without saving (every file stays as it was) or saving (the batch road then finds the same results in the
// saved file). Screenshots of every tab and dialog at 1280 x 800 and 1920 x 1080 land in build/screenshots/editor
// for a look by eye. Skips when Xvfb or xdotool is missing.

#include "editor_screen.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <csignal>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

/// The long calculations below take this many times longer under the sanitizers: the stopped one runs so many times
/// fewer combinations, so that ending without saving writes the list of all of them anew within the test's limits.
#if defined(__SANITIZE_ADDRESS__)
constexpr int Sanitizer_Slowdown = 5;
#else
constexpr int Sanitizer_Slowdown = 1;
#endif

using namespace std::chrono_literals;
namespace fs = std::filesystem;

/// The editor takes the display less the desktop's margin of 40 px.
constexpr int Desktop_Margin = 40;

struct SCREEN_SIZE
{
    int Width, Height;
};

/// Window pixels of the main sheet: the register's tabs in display order and the toolbar's "Ende".
constexpr int Tab_Width = 85, Tab_Left = 4, Tab_Y = 30;
int Tab_X(int display_position)
{
    return Tab_Left + Tab_Width * display_position + Tab_Width / 2;
}
constexpr int Display_Position_of_Loads = 5, Display_Position_of_Results = 6;
/// The toolbar's buttons stand at these offsets from its left edge, the screen's width less 356; each is 42 px wide.
enum TOOLBAR_OFFSET : int
{
    ANNEX_BUTTON = -10,
    PRINT_SETTINGS_BUTTON = 45,
    PREVIEW_BUTTON = 90,
    PRINT_BUTTON = 135,
    SAVE_BUTTON = 225,
    HELP_BUTTON = 270,
    END_BUTTON = 305,
};
int Toolbar_X(int width, TOOLBAR_OFFSET offset)
{
    return width - 356 + offset + 21;
}
int End_Button_X(int width)
{
    return Toolbar_X(width, END_BUTTON);
}
constexpr int Toolbar_Y = 21;
/// The end-plate tab's button that opens the profile manager.
constexpr int Profile_Manager_Button_X = 288, Profile_Manager_Button_Y = 197;
/// The end-plate tab's plate thickness t_p, width b_p and length l_p.
constexpr int Plate_Field_X = 152, Plate_Thickness_Y = 92, Plate_Width_Y = 114, Plate_Length_Y = 136;
/// The regular bolt arrangement's edge distances e_links and e_oben on the end-plate tab.
constexpr int Bolt_Edge_Left_X = 521, Bolt_Edge_Top_X = 641, Bolt_Edge_Y = 225;
/// The loads table: its first row, the cells of N, M_y and V_z, and the button of a new row below the last one.
constexpr int Loads_First_Row_Y = 220, Loads_Row_Height = 22;
constexpr int Loads_N_X = 150, Loads_M_y_X = 232, Loads_V_z_X = 314;
constexpr int Loads_New_Row_X = 72, Loads_New_Row_Y = 238;
/// The throat "wirksame Nahtdicke a" of the all-round weld on the standards tab.
constexpr int Weld_Field_X = 233, Weld_Field_Y = 407;

/// The standards tab's switch "einheitliche Schrauben" in its right half; the end-plate tab's "frei" of the bolt
/// arrangement and the button of the third row of the free bolts' table, both in the tab's second third. The pages
/// place these parts by the window's width: the offsets are those of a width of 1280.
constexpr int Layout_Width = 1280;
int Uniform_Bolts_X(int width)
{
    return 646 + (width - Layout_Width) / 2;
}
int Free_Bolts_X(int width)
{
    return 465 + (width - Layout_Width) / 3;
}
int Third_Bolt_Button_X(int width)
{
    return 648 + (width - Layout_Width) / 3;
}
constexpr int Uniform_Bolts_Y = 224, Free_Bolts_Y = 352, Third_Bolt_Button_Y = 258;

/// The end-of-edit dialog in the middle of the window: its second radio button, "beenden ohne zu speichern".
int Without_Saving_X(int width)
{
    return width / 2 - 130 + 10 + 45;
}
int Without_Saving_Y(int height)
{
    return height / 2 - 77 + 40 + 51;
}

/// Polls the condition for up to 30 s.
template <typename CONDITION>
bool Wait_Until(CONDITION condition)
{
    const auto end = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

/// The lines of a list that state a utilisation ("U = ..."), in their order.
std::vector<std::string> Utilisation_Lines(const std::string& list)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t end = list.find('\n', start);
        if (end == std::string::npos) {
            end = list.size();
        }
        const std::string line = list.substr(start, end - start);
        if (line.find("U = ") != std::string::npos) {
            lines.push_back(line);
        }
        start = end + 1;
    }
    return lines;
}

/// The lines of a list that hold a letter: its texts, headings and directives, without the pictures' coordinates.
std::vector<std::string> Text_Lines(const std::string& list)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t end = list.find('\n', start);
        if (end == std::string::npos) {
            end = list.size();
        }
        const std::string line = list.substr(start, end - start);
        if (line.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") != std::string::npos) {
            lines.push_back(line);
        }
        start = end + 1;
    }
    return lines;
}

/// A data file whose combinations are those of `data` repeated up to `count`, every one of them printed in full
/// (the print option "result detail" 1 in place of the tabular 3).
std::string With_Many_Combinations(const std::string& data, int count)
{
    const std::string table_head = "\n 4 0\n", options = "\n 1 0 1 1 3 ";
    const std::size_t head = data.find(table_head), print = data.find(options);
    if (head == std::string::npos || print == std::string::npos) {
        return {};
    }
    // The four combinations of the first example: a name line and a line of six forces each.
    std::size_t end = head + table_head.size();
    for (int line = 0; line < 8; ++line) {
        end = data.find('\n', end) + 1;
    }
    const std::string four = data.substr(head + table_head.size(), end - head - table_head.size());
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < four.size();) {
        const std::size_t next = four.find('\n', at) + 1;
        lines.push_back(four.substr(at, next - at));
        at = next;
    }
    std::string table = "\n " + std::to_string(count) + " 0\n";
    for (int k = 0; k < count; ++k) {
        table += lines[2 * (k % 4)] + lines[2 * (k % 4) + 1];
    }
    std::string result = data.substr(0, head) + table + data.substr(end);
    result.replace(result.find(options), options.size(), "\n 1 0 1 1 1 ");
    return result;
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

    /// Nonsense in a field, the results tab, preview, print, save and end; then the batch road on the saved file.
    void Run_Preview_Print_and_Save(const SCREEN_SIZE& size, const std::vector<std::string>& expected);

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
    // Clicks during a calculation are dropped, as the calculation reads the keyboard for Esc: the click returns once
    // the results are calculated and shown.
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

// The editor holds its position: a calculation of it is refused while it is open. A request to end (SIGTERM) ended
// it on the spot and left its working folder behind.
TEST_F(EDITOR_SESSION, ItHoldsThePositionAndARequestToEndEndsItAtOnce)
{
    const SCREEN_SIZE size{1280, 800};
    const fs::path frames = Scratch.Path() / "frames";
    fs::create_directories(frames);
    EDITOR_DISPLAY display(size.Width + Desktop_Margin, size.Height + Desktop_Margin, frames);
    ASSERT_TRUE(display.Running());
    EDITOR_RUN editor = Start_Editor(display, Key, File_Id, Environment);
    ASSERT_TRUE(editor.Wait_for_Window()) << "no editor window appeared";
    constexpr int Position_Busy = 3;
    EXPECT_EQ(Run_Batch(Key, File_Id, Environment), Position_Busy);
    EXPECT_FALSE(fs::exists(Key + "_01.OLI"));
    editor.Click(400, 300);
    ::kill(editor.Run.Process, SIGTERM);
    EXPECT_EQ(editor.Wait_for_End(std::chrono::seconds(3)), 0);
    EXPECT_FALSE(fs::exists(Data_File.string() + ".lock"));
    EXPECT_TRUE(fs::is_empty(Environment.at("TEMP")));
}

TEST_F(EDITOR_SESSION, EveryTabOfANewPositionAtTwoScreenSizes)
{
    const std::string key = (Scratch.Path() / "Neue").string();
    test_support::Write_File(Scratch.Path() / "Neue_01.TXT", "\n1\nNeuer Sto\xE1\n");
    for (const SCREEN_SIZE size : {SCREEN_SIZE{1280, 800}, SCREEN_SIZE{1920, 1080}}) {
        const fs::path frames = Scratch.Path() / ("frames" + std::to_string(size.Width));
        fs::create_directories(frames);
        EDITOR_DISPLAY display(size.Width + Desktop_Margin, size.Height + Desktop_Margin, frames);
        ASSERT_TRUE(display.Running()) << "Xvfb did not start";
        EDITOR_RUN editor = Start_Editor(display, key, 1, Environment);
        ASSERT_TRUE(editor.Wait_for_Window()) << "no editor window appeared";
        for (int position = 0; position < 7; ++position) {
            editor.Click(Tab_X(position), Tab_Y);
            display.Screenshot(Screenshot_Path("tab" + std::to_string(position + 1), size));
        }
        for (const auto& [name, offset] : {std::pair{"print_settings", PRINT_SETTINGS_BUTTON},
                                           std::pair{"annex", ANNEX_BUTTON}, std::pair{"help", HELP_BUTTON}}) {
            editor.Click(Toolbar_X(size.Width, offset), Toolbar_Y);
            editor.Click(size.Width / 2, size.Height - 10); // off the toolbar, so that it reports the command
            display.Screenshot(Screenshot_Path(name, size));
            editor.Key("Escape");
        }
        editor.Click(End_Button_X(size.Width), Toolbar_Y);
        display.Screenshot(Screenshot_Path("end_dialog", size));
        editor.Click(Without_Saving_X(size.Width), Without_Saving_Y(size.Height));
        editor.Key("Return");
        EXPECT_EQ(editor.Wait_for_End(30s), 0);
        EXPECT_FALSE(fs::exists(key + "_01.INP")) << "a new position ended without saving leaves no file";
    }
}

TEST_F(EDITOR_SESSION, PreviewPrintSaveAndTheBatchRoadFindsTheSameUtilisations)
{
    // The utilisations of the example as it stands, from the batch road on an untouched copy.
    const std::string pristine = (Scratch.Path() / "Unberuehrt").string();
    fs::copy_file(Data_File, pristine + "_01.INP");
    ASSERT_EQ(Run_Batch(pristine, File_Id, Environment), 1);
    const std::vector<std::string> expected = Utilisation_Lines(test_support::Read_File(pristine + "_01.OLI"));
    EXPECT_FALSE(expected.empty());
    // The same session at both screen sizes; the second starts from what the first saved.
    for (const SCREEN_SIZE size : {SCREEN_SIZE{1280, 800}, SCREEN_SIZE{1920, 1080}}) {
        SCOPED_TRACE(size.Width);
        Run_Preview_Print_and_Save(size, expected);
    }
}

void EDITOR_SESSION::Run_Preview_Print_and_Save(const SCREEN_SIZE& size, const std::vector<std::string>& expected)
{
    fs::remove(Key + "_01.OLI");
    fs::remove(Key + "_01.pdf");
    const fs::path frames = Scratch.Path() / ("frames" + std::to_string(size.Width));
    fs::create_directories(frames);
    EDITOR_DISPLAY display(size.Width + Desktop_Margin, size.Height + Desktop_Margin, frames);
    ASSERT_TRUE(display.Running()) << "Xvfb did not start";

    EDITOR_RUN editor = Start_Editor(display, Key, File_Id, Environment);
    ASSERT_TRUE(editor.Wait_for_Window()) << "no editor window appeared";
    // Nonsense in the weld's throat field: the field says so and keeps its value.
    editor.Click(Weld_Field_X, Weld_Field_Y);
    editor.Type("x7y");
    editor.Key("Return");
    display.Screenshot(Screenshot_Path("nonsense_in_a_field", size));
    editor.Key("Return");
    // Clicks during a calculation are dropped, as the calculation reads the keyboard for Esc: the click returns once
    // the results are calculated and shown.
    editor.Click(Tab_X(Display_Position_of_Results), Tab_Y);
    display.Screenshot(Screenshot_Path("results", size));

    // The list is calculated and typeset before the viewer shows it: a busy machine takes its time.
    editor.Click(Toolbar_X(size.Width, PREVIEW_BUTTON), Toolbar_Y);
    editor.Click(size.Width / 2, size.Height - 10);
    ASSERT_TRUE(Wait_Until([&] { return fs::exists(Key + "_01.OLI"); })) << "the preview writes the list";
    display.Screenshot(Screenshot_Path("preview", size));
    editor.Key("Escape");
    editor.Click(Toolbar_X(size.Width, PRINT_BUTTON), Toolbar_Y);
    editor.Click(size.Width / 2, size.Height - 10);
    EXPECT_TRUE(Wait_Until([&] { return fs::exists(Key + "_01.pdf"); })) << "printing writes the list's PDF";
    display.Screenshot(Screenshot_Path("print", size));
    editor.Key("Return");

    editor.Click(End_Button_X(size.Width), Toolbar_Y);
    editor.Click(Without_Saving_X(size.Width), Without_Saving_Y(size.Height) - 18); // "speichern und beenden"
    editor.Key("Return");
    ASSERT_EQ(editor.Wait_for_End(60s), 1) << "saving and ending answers 1";
    const std::string editor_list = test_support::Read_File(Key + "_01.OLI");
    ASSERT_FALSE(editor_list.empty());

    EXPECT_EQ(Run_Batch(Key, File_Id, Environment), 1);
    const std::string batch_list = test_support::Read_File(Key + "_01.OLI");
    EXPECT_EQ(Text_Lines(batch_list), Text_Lines(editor_list)) << "the editor's report is not the batch run's";
    EXPECT_EQ(Utilisation_Lines(batch_list), Utilisation_Lines(editor_list));
    EXPECT_EQ(Utilisation_Lines(batch_list), expected) << "the edit lost or changed a value";
}

// A value typed above its field's top is held at the top, shown, and saved so that the saved position reads back:
// a throat of 12000 mm in the fillet weld's "%6.1f" field becomes 9999.9 mm, the largest the weld record takes.
TEST_F(EDITOR_SESSION, AValueAboveItsFieldsTopIsHeldThereAndTheSavedPositionReadsBack)
{
    const SCREEN_SIZE size{1280, 800};
    const fs::path frames = Scratch.Path() / "frames_top";
    fs::create_directories(frames);
    EDITOR_DISPLAY display(size.Width + Desktop_Margin, size.Height + Desktop_Margin, frames);
    ASSERT_TRUE(display.Running()) << "Xvfb did not start";
    EDITOR_RUN editor = Start_Editor(display, Key, File_Id, Environment);
    ASSERT_TRUE(editor.Wait_for_Window()) << "no editor window appeared";
    editor.Set_Field(Weld_Field_X, Weld_Field_Y, "12000");
    display.Screenshot(Screenshot_Path("value_above_the_top", size));
    editor.Click(End_Button_X(size.Width), Toolbar_Y);
    editor.Click(Without_Saving_X(size.Width), Without_Saving_Y(size.Height) - 18); // "speichern und beenden"
    editor.Key("Return");
    ASSERT_EQ(editor.Wait_for_End(60s), 1) << "saving and ending answers 1";
    EXPECT_NE(test_support::Read_File(Data_File).find(" 9999.900000 "), std::string::npos) << "the top is saved";
    EXPECT_EQ(Run_Batch(Key, File_Id, Environment), 1) << "the saved position is read back";
}

// A force factor set in the data file (no field sets it) is kept by the editor, applied on its results tab, shown,
// and saved: the editor's list and the batch road's are one list with one verdict. The first example at 2.4 times its
// forces is overloaded (max U 1.200 on the batch road).
TEST_F(EDITOR_SESSION, TheForceFactorOfTheFileIsKeptAppliedAndSaved)
{
    std::string data = test_support::Read_File(Data_File);
    const std::string unit_factor = "\n 875029.787234 1.000000 ";
    const std::size_t at = data.find(unit_factor);
    ASSERT_NE(at, std::string::npos);
    data.replace(at, unit_factor.size(), "\n 875029.787234 2.400000 ");
    test_support::Write_File(Data_File, data);
    const SCREEN_SIZE size{1280, 800};
    const fs::path frames = Scratch.Path() / "frames_factor";
    fs::create_directories(frames);
    EDITOR_DISPLAY display(size.Width + Desktop_Margin, size.Height + Desktop_Margin, frames);
    ASSERT_TRUE(display.Running()) << "Xvfb did not start";
    EDITOR_RUN editor = Start_Editor(display, Key, File_Id, Environment);
    ASSERT_TRUE(editor.Wait_for_Window()) << "no editor window appeared";
    editor.Click(Tab_X(Display_Position_of_Results), Tab_Y);
    display.Screenshot(Screenshot_Path("results_force_factor", size));
    editor.Click(End_Button_X(size.Width), Toolbar_Y);
    editor.Click(Without_Saving_X(size.Width), Without_Saving_Y(size.Height) - 18); // "speichern und beenden"
    editor.Key("Return");
    ASSERT_EQ(editor.Wait_for_End(60s), 1) << "saving and ending answers 1";
    EXPECT_NE(test_support::Read_File(Data_File).find("\n 875029.787234 2.400000 "), std::string::npos)
        << "the saved file lost the factor";
    const std::string editor_list = test_support::Read_File(Key + "_01.OLI");
    EXPECT_NE(editor_list.find("Faktorisierung der Schnittgrößen mit 2.40"), std::string::npos);
    EXPECT_NE(editor_list.find("Tragfähigkeit nicht gewährleistet"), std::string::npos);
    EXPECT_EQ(editor_list.find("Nachweis erbracht"), std::string::npos);
    EXPECT_EQ(Run_Batch(Key, File_Id, Environment), 1);
    EXPECT_EQ(Utilisation_Lines(test_support::Read_File(Key + "_01.OLI")), Utilisation_Lines(editor_list));
}

TEST_F(EDITOR_SESSION, ANewUserBuildsAJoint)
{
    const SCREEN_SIZE size{1280, 800};
    const fs::path frames = Scratch.Path() / "frames";
    fs::create_directories(frames);
    EDITOR_DISPLAY display(size.Width + Desktop_Margin, size.Height + Desktop_Margin, frames);
    ASSERT_TRUE(display.Running()) << "Xvfb did not start";
    const std::string key = (Scratch.Path() / "Neue").string();
    test_support::Write_File(Scratch.Path() / "Neue_01.TXT", "\n1\nNeuer Sto\xE1\n");
    EDITOR_RUN editor = Start_Editor(display, key, 1, Environment);
    ASSERT_TRUE(editor.Wait_for_Window()) << "no editor window appeared";
    editor.Click(Tab_X(1), Tab_Y);
    // The profile manager's own window of 720 x 540 in the middle of the screen: the family list, the family IPE,
    // the IPE300 in its list (the eleventh row, the family fits the list), then OK.
    editor.Click(Profile_Manager_Button_X, Profile_Manager_Button_Y);
    const std::string manager = "^NVO - Profilmanager";
    ASSERT_TRUE(display.Wait_for_Window(manager)) << "the profile manager did not open";
    display.Wait_for_Still();
    display.Screenshot(Screenshot_Path("profile_manager", size));
    const int manager_x = (size.Width + Desktop_Margin - 720) / 2, manager_y = (size.Height + Desktop_Margin - 540) / 2;
    for (const auto& [x, y] : {std::pair{195, 50}, std::pair{133, 106}, std::pair{32, 104 + 11 * 18 - 5}}) {
        display.Click(manager_x + x, manager_y + y);
    }
    display.Screenshot(Screenshot_Path("profile_manager_ipe", size));
    const std::uint64_t before_choice = display.Digest();
    display.Xdotool(
        {"mousemove", std::to_string(manager_x + 720 - 60), std::to_string(manager_y + 540 - 24), "click", "1"});
    ASSERT_TRUE(display.Wait_for_Window(manager, false)) << "the profile manager did not close";
    editor.Wait_until_Idle(before_choice);
    // A plate of 200 x 460 x 20 mm, which the beam's 300 mm fit on.
    for (const auto& [y, value] :
         {std::pair{Plate_Thickness_Y, "20"}, std::pair{Plate_Width_Y, "200"}, std::pair{Plate_Length_Y, "460"}}) {
        editor.Set_Field(Plate_Field_X, y, value);
    }
    // The bolts 50 mm from the side edges and 40 mm from the top and bottom edges.
    editor.Set_Field(Bolt_Edge_Left_X, Bolt_Edge_Y, "50");
    editor.Set_Field(Bolt_Edge_Top_X, Bolt_Edge_Y, "40");
    display.Screenshot(Screenshot_Path("new_joint", size));
    // Two combinations typed into the loads table: N, M_y and V_z in kN and kNm, one row each.
    editor.Click(Tab_X(Display_Position_of_Loads), Tab_Y);
    editor.Set_Field(Loads_N_X, Loads_First_Row_Y, "10");
    editor.Set_Field(Loads_M_y_X, Loads_First_Row_Y, "20");
    editor.Set_Field(Loads_V_z_X, Loads_First_Row_Y, "30");
    // Each click ends the edit that Return opened in the next cell and reaches what it was aimed at: the button of
    // a new row, then the cells of that row.
    editor.Click(Loads_New_Row_X, Loads_New_Row_Y);
    display.Screenshot(Screenshot_Path("new_joint_loads_row", size));
    editor.Set_Field(Loads_N_X, Loads_First_Row_Y + Loads_Row_Height, "-20");
    editor.Set_Field(Loads_M_y_X, Loads_First_Row_Y + Loads_Row_Height, "30");
    editor.Set_Field(Loads_V_z_X, Loads_First_Row_Y + Loads_Row_Height, "20");
    display.Screenshot(Screenshot_Path("new_joint_loads", size));
    editor.Click(Tab_X(Display_Position_of_Results), Tab_Y);
    display.Screenshot(Screenshot_Path("new_joint_results", size));
    editor.Click(End_Button_X(size.Width), Toolbar_Y);
    editor.Click(Without_Saving_X(size.Width), Without_Saving_Y(size.Height) - 18); // "speichern und beenden"
    editor.Key("Return");
    ASSERT_EQ(editor.Wait_for_End(60s), 1) << "saving and ending answers 1";
    const std::string data = test_support::Read_File(key + "_01.INP");
    EXPECT_NE(data.find("IPE300"), std::string::npos) << "the profile chosen is saved";
    // Both rows are stored in N and N·mm: N, V_z, M_y, then M_z, V_y, M_x.
    EXPECT_NE(data.find("\n 2 0\n"), std::string::npos) << "two combinations are saved";
    EXPECT_NE(data.find("10000.000000 30000.000000 20000000.000000"), std::string::npos);
    EXPECT_NE(data.find("-20000.000000 20000.000000 30000000.000000"), std::string::npos);
    const std::string editor_list = test_support::Read_File(key + "_01.OLI");
    EXPECT_FALSE(Utilisation_Lines(editor_list).empty()) << "the two combinations are checked to the end";
    EXPECT_EQ(Run_Batch(key, 1, Environment), 1);
    // The same report text from the editor and from the batch run (the combinations have no names, so a padded name
    // would show); the pictures' coordinates may differ in their last printed digit.
    EXPECT_EQ(Text_Lines(test_support::Read_File(key + "_01.OLI")), Text_Lines(editor_list));
    EXPECT_EQ(Utilisation_Lines(test_support::Read_File(key + "_01.OLI")), Utilisation_Lines(editor_list));
}

// A position of 100 combinations, each printed in full: the bolt sheet and the question before so long a list, then
// Esc during the list's calculation, answered yes, stops it at once with the abort line in the list. (400 once, when
// a combination of the first example took a tenth of a second on its coarser mesh; now about half a second.)
TEST_F(EDITOR_SESSION, EscStopsALongCalculationAndTheBoltSheetAndTheQuestionAtTwoScreenSizes)
{
    constexpr int Combinations = 100 / Sanitizer_Slowdown;
    const std::string many = With_Many_Combinations(test_support::Read_File(Data_File), Combinations);
    ASSERT_FALSE(many.empty()) << "the first example's combinations were not found";
    const std::string key = (Scratch.Path() / "Viele").string();
    const fs::path list = key + "_01.OLI";
    fs::copy_file(test_support::Source_Dir() / "examples" / "Beis_01.TXT", Scratch.Path() / "Viel_01.TXT");
    for (const SCREEN_SIZE size : {SCREEN_SIZE{1280, 800}, SCREEN_SIZE{1920, 1080}}) {
        test_support::Write_File(key + "_01.INP", many);
        fs::remove(list);
        const fs::path frames = Scratch.Path() / ("frames" + std::to_string(size.Width));
        fs::create_directories(frames);
        EDITOR_DISPLAY display(size.Width + Desktop_Margin, size.Height + Desktop_Margin, frames);
        ASSERT_TRUE(display.Running()) << "Xvfb did not start";
        EDITOR_RUN editor = Start_Editor(display, key, 1, Environment);
        ASSERT_TRUE(editor.Wait_for_Window()) << "no editor window appeared";

        // Each bolt its own fastener, the bolts free, and the third one's sheet.
        editor.Click(Tab_X(0), Tab_Y);
        editor.Click(Uniform_Bolts_X(size.Width), Uniform_Bolts_Y);
        editor.Click(Tab_X(1), Tab_Y);
        editor.Click(Free_Bolts_X(size.Width), Free_Bolts_Y);
        editor.Click(Third_Bolt_Button_X(size.Width), Third_Bolt_Button_Y);
        display.Screenshot(Screenshot_Path("bolt_sheet", size));
        editor.Key("Escape");

        editor.Click(Toolbar_X(size.Width, PREVIEW_BUTTON), Toolbar_Y);
        editor.Click(size.Width / 2, size.Height - 10);
        display.Screenshot(Screenshot_Path("many_combinations", size));
        display.Xdotool({"key", "Return"}); // "OK": the list is calculated
        const auto list_begun = [&] {
            for (const fs::directory_entry& entry : fs::directory_iterator(Scratch.Path())) {
                if (entry.path().filename().string().starts_with("Viele_01.OLI.")) {
                    return true; // written beside the list, renamed at its end
                }
            }
            return false;
        };
        ASSERT_TRUE(Wait_Until(list_begun)) << "the list's calculation did not begin";
        // Esc, and "Ja" to the question: the focus goes from "Nein" to "Ja".
        const auto escape = std::chrono::steady_clock::now();
        display.Xdotool({"key", "Escape", "Tab", "Return"});
        const auto aborted = [&] {
            return test_support::Read_File(list).find("***** Programmabbruch durch den Anwender *****") !=
                   std::string::npos;
        };
        while (!aborted() && std::chrono::steady_clock::now() - escape < 60s) {
            std::this_thread::sleep_for(10ms);
        }
        const auto stop =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - escape);
        ASSERT_TRUE(aborted()) << "the list does not say that the calculation was stopped";
        std::printf("%dx%d: from Esc to the list with the abort line %lld ms\n", size.Width, size.Height,
                    static_cast<long long>(stop.count()));
        // Esc takes effect within the combination being calculated, which the sanitizers make five times longer.
        EXPECT_LT(stop, 5s * Sanitizer_Slowdown) << "the calculation of one combination takes half a second";
        const std::string written = test_support::Read_File(list);
        std::size_t headings = 0;
        for (std::size_t at = written.find("Lk "); at != std::string::npos; at = written.find("Lk ", at + 1)) {
            ++headings;
        }
        EXPECT_LT(headings, std::size_t(Combinations)) << "the list went on after Esc";
        editor.Wait_until_Idle(0);
        display.Screenshot(Screenshot_Path("aborted_list", size));
        editor.Key("Escape");
        editor.Click(End_Button_X(size.Width), Toolbar_Y);
        editor.Click(Without_Saving_X(size.Width), Without_Saving_Y(size.Height));
        editor.Key("Return");
        // The list the preview began from the edited data is written anew from the saved data: all
        // combinations in full take their time on a busy machine.
        EXPECT_EQ(editor.Wait_for_End(300s), 0);
        EXPECT_EQ(test_support::Read_File(key + "_01.INP"), many) << "ending without saving keeps the file";
        EXPECT_EQ(test_support::Read_File(list).find("Programmabbruch durch den Anwender"), std::string::npos)
            << "the list of the stopped calculation was left beside the position";
    }
}

} // namespace

namespace {

/// Watches on a thread of its own whether the editor is at work: the screen's sampling, which takes its time on a
/// slow machine, must not thin out the watching. A calculating editor waits now and then for a moment (for the
/// window system, for the screen lock); one seen waiting at two samples a second apart had not ended its work.
class WORK_WATCH
{
  public:
    explicit WORK_WATCH(const EDITOR_RUN& editor)
        : thread_([this, &editor] {
              while (!stop_) {
                  if (!editor.Waiting()) {
                      last_at_work_ = std::chrono::steady_clock::now().time_since_epoch().count();
                  }
                  std::this_thread::sleep_for(5ms);
              }
          })
    {}
    ~WORK_WATCH()
    {
        stop_ = true;
        thread_.join();
    }
    WORK_WATCH(const WORK_WATCH&) = delete;
    WORK_WATCH& operator=(const WORK_WATCH&) = delete;

    /// How long the editor has waited without a break; 0 while it works.
    std::chrono::steady_clock::duration Waiting_For() const
    {
        const std::chrono::steady_clock::time_point last{std::chrono::steady_clock::duration(last_at_work_.load())};
        return std::chrono::steady_clock::now() - last;
    }

  private:
    std::atomic<bool> stop_{false};
    std::atomic<std::chrono::steady_clock::rep> last_at_work_{
        std::chrono::steady_clock::now().time_since_epoch().count()};
    std::thread thread_;
};

/// Samples the screen while the editor calculates: the number of different pictures it showed before it waited
/// again; a screenshot of the calculation after 1.5 s.
int Pictures_While_Busy(const EDITOR_DISPLAY& display, const EDITOR_RUN& editor, const fs::path& screenshot)
{
    // The editor has ended its work when it has waited this long without a break.
    constexpr auto Work_Ended = 2s;
    const auto start = std::chrono::steady_clock::now();
    while (editor.Waiting() && std::chrono::steady_clock::now() - start < 5s * Sanitizer_Slowdown) {
        std::this_thread::sleep_for(10ms);
    }
    const WORK_WATCH watch(editor);
    std::set<std::uint64_t> pictures;
    bool shot = false;
    while (std::chrono::steady_clock::now() - start < 120s) {
        pictures.insert(display.Digest());
        if (!shot && std::chrono::steady_clock::now() - start > 1500ms) {
            display.Screenshot(screenshot);
            shot = true;
        }
        if (watch.Waiting_For() > Work_Ended) {
            break;
        }
        std::this_thread::sleep_for(50ms);
    }
    return static_cast<int>(pictures.size());
}

// The list printed, then the plate made 25 mm thick, saved and ended: the PDF beside the position is written anew with
// the list and the data, not left as the print of the earlier state.
TEST_F(EDITOR_SESSION, SavingAfterPrintingWritesThePDFAnew)
{
    const SCREEN_SIZE size{1280, 800};
    const fs::path frames = Scratch.Path() / "frames";
    fs::create_directories(frames);
    EDITOR_DISPLAY display(size.Width + Desktop_Margin, size.Height + Desktop_Margin, frames);
    ASSERT_TRUE(display.Running()) << "Xvfb did not start";
    EDITOR_RUN editor = Start_Editor(display, Key, File_Id, Environment);
    ASSERT_TRUE(editor.Wait_for_Window()) << "no editor window appeared";
    const fs::path pdf = Key + "_01.pdf";
    editor.Click(Toolbar_X(size.Width, PRINT_BUTTON), Toolbar_Y);
    editor.Click(size.Width / 2, size.Height - 10);
    ASSERT_TRUE(Wait_Until([&] { return fs::exists(pdf); })) << "printing writes the list's PDF";
    editor.Key("Return"); // the box that names the PDF
    const auto printed_time = fs::last_write_time(pdf);
    const std::string printed = test_support::Read_File(pdf);
    std::this_thread::sleep_for(20ms);
    editor.Click(Tab_X(1), Tab_Y);
    editor.Set_Field(Plate_Field_X, Plate_Thickness_Y, "25");
    editor.Key("Escape");
    editor.Click(End_Button_X(size.Width), Toolbar_Y);
    editor.Click(Without_Saving_X(size.Width), Without_Saving_Y(size.Height) - 18); // "speichern und beenden"
    editor.Key("Return");
    ASSERT_EQ(editor.Wait_for_End(60s), 1) << "saving and ending answers 1";
    ASSERT_NE(test_support::Read_File(Data_File).find(" 25.000000 200.000000 460.000000"), std::string::npos);
    ASSERT_TRUE(fs::exists(pdf)) << "the PDF went without being written anew";
    EXPECT_NE(fs::last_write_time(pdf), printed_time) << "the PDF of the earlier state was left beside the position";
    EXPECT_NE(test_support::Read_File(pdf), printed);
}

} // namespace

// A position of 40 combinations: the results tab and the preview show the progress of the calculation (the window
// of combination and iteration, or the busy animation) while the screen would otherwise stand still, and the batch
// road tells the same on stderr. (120 once, when a combination of the first example took a tenth of a second on its
// coarser mesh; now about half a second, and seven calculations of 120 took ten minutes on a busy machine.)
TEST_F(EDITOR_SESSION, ALongCalculationShowsItsProgressOnEveryRoad)
{
    constexpr int Combinations = 40;
    const std::string many = With_Many_Combinations(test_support::Read_File(Data_File), Combinations);
    ASSERT_FALSE(many.empty()) << "the first example's combinations were not found";
    const std::string key = (Scratch.Path() / "Viele").string();
    fs::copy_file(test_support::Source_Dir() / "examples" / "Beis_01.TXT", Scratch.Path() / "Viel_01.TXT");
    for (const SCREEN_SIZE size : {SCREEN_SIZE{1280, 800}, SCREEN_SIZE{1920, 1080}}) {
        SCOPED_TRACE(size.Width);
        test_support::Write_File(key + "_01.INP", many);
        const fs::path frames = Scratch.Path() / ("frames" + std::to_string(size.Width));
        fs::create_directories(frames);
        EDITOR_DISPLAY display(size.Width + Desktop_Margin, size.Height + Desktop_Margin, frames);
        ASSERT_TRUE(display.Running()) << "Xvfb did not start";
        EDITOR_RUN editor = Start_Editor(display, key, 1, Environment);
        ASSERT_TRUE(editor.Wait_for_Window()) << "no editor window appeared";
        // The click on the results tab is not waited for: the calculation follows it.
        display.Xdotool({"mousemove", "--window", editor.Window, std::to_string(Tab_X(Display_Position_of_Results)),
                         std::to_string(Tab_Y), "click", "1"});
        EXPECT_GE(Pictures_While_Busy(display, editor, Screenshot_Path("results_progress", size)), 3)
            << "the screen stood still while the results were calculated";
        editor.Click(Toolbar_X(size.Width, PREVIEW_BUTTON), Toolbar_Y);
        display.Xdotool({"mousemove", std::to_string(size.Width / 2), std::to_string(size.Height - 10)});
        display.Wait_for_Still();
        display.Xdotool({"key", "Return"}); // "OK" to the question before so long a list
        EXPECT_GE(Pictures_While_Busy(display, editor, Screenshot_Path("preview_progress", size)), 3)
            << "the screen stood still while the list was calculated";
        editor.Key("Escape");
        editor.Click(End_Button_X(size.Width), Toolbar_Y);
        editor.Click(Without_Saving_X(size.Width), Without_Saving_Y(size.Height));
        editor.Key("Return");
        // The preview wrote the list: ending without saving writes it anew from the saved data, every combination.
        // Under the sanitizers that takes longer than the test may; the stopped-preview test holds the end there.
        if (Sanitizer_Slowdown == 1) {
            EXPECT_EQ(editor.Wait_for_End(300s), 0);
        } else {
            editor.Wait_for_End(1s); // ends the editor, whatever it was doing
        }
    }
    const fs::path errors = Scratch.Path() / "batch_stderr.txt";
    const std::string number = std::to_string(File_Id);
    EXPECT_EQ(Start_Program((test_support::Binary_Dir() / "stirnplatte").string(),
                            {"stirnplatte", key, "1", number, number, "-refresh"}, Environment, "", errors.string())
                  .Wait(),
              1);
    const std::string told = test_support::Read_File(errors);
    const std::string of_all = " von " + std::to_string(Combinations);
    EXPECT_NE(told.find("Lastkombination 1" + of_all), std::string::npos) << told;
    EXPECT_NE(told.find("Lastkombination " + std::to_string(Combinations) + of_all), std::string::npos) << told;
}

// A plate thickness of 25 mm typed, the list printed, and the edit ended without saving: the list and the PDF beside
// the position are written anew from the saved data, whose plate is 20 mm thick.
TEST_F(EDITOR_SESSION, EndingWithoutSavingAfterPrintingWritesTheReportFromTheSavedData)
{
    const std::string pristine = (Scratch.Path() / "Unberuehrt").string();
    fs::copy_file(Data_File, pristine + "_01.INP");
    ASSERT_EQ(Run_Batch(pristine, File_Id, Environment), 1);
    const std::vector<std::string> expected = Utilisation_Lines(test_support::Read_File(pristine + "_01.OLI"));
    ASSERT_FALSE(expected.empty());

    const SCREEN_SIZE size{1280, 800};
    const fs::path frames = Scratch.Path() / "frames";
    fs::create_directories(frames);
    EDITOR_DISPLAY display(size.Width + Desktop_Margin, size.Height + Desktop_Margin, frames);
    ASSERT_TRUE(display.Running()) << "Xvfb did not start";
    const std::string data = test_support::Read_File(Data_File);
    EDITOR_RUN editor = Start_Editor(display, Key, File_Id, Environment);
    ASSERT_TRUE(editor.Wait_for_Window()) << "no editor window appeared";
    editor.Click(Tab_X(1), Tab_Y);
    editor.Set_Field(Plate_Field_X, Plate_Thickness_Y, "25");
    editor.Key("Escape"); // the walk's next field
    display.Screenshot(Screenshot_Path("thicker_plate", size));
    const fs::path pdf = Key + "_01.pdf";
    editor.Click(Toolbar_X(size.Width, PRINT_BUTTON), Toolbar_Y);
    editor.Click(size.Width / 2, size.Height - 10);
    ASSERT_TRUE(Wait_Until([&] { return fs::exists(pdf); })) << "printing writes the list's PDF";
    display.Screenshot(Screenshot_Path("thicker_plate_print", size));
    editor.Key("Return"); // the box that names the PDF
    const std::vector<std::string> printed = Utilisation_Lines(test_support::Read_File(Key + "_01.OLI"));
    EXPECT_NE(printed, expected) << "the list printed shows the edit";
    const auto printed_time = fs::last_write_time(pdf);
    std::this_thread::sleep_for(20ms);

    editor.Click(End_Button_X(size.Width), Toolbar_Y);
    editor.Click(Without_Saving_X(size.Width), Without_Saving_Y(size.Height));
    editor.Key("Return");
    EXPECT_EQ(editor.Wait_for_End(60s), 0) << "ending without saving answers 0";
    EXPECT_EQ(test_support::Read_File(Data_File), data);
    EXPECT_EQ(Utilisation_Lines(test_support::Read_File(Key + "_01.OLI")), expected)
        << "the list still describes the unsaved edit";
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_NE(fs::last_write_time(pdf), printed_time) << "the PDF of the unsaved edit was left";
}
