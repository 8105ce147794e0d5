// The program folder's profile manager under scripted input: a profile found by family and name goes into the
// answer file, a cancelled window writes none; and the run from the profile block when it is already open.

#include "ui/pages/profiles/profile_manager_run.h"
#include "ui/pages/profiles/profile_manager_window.h"

#include "../../../host/screen/screen_fixture.h"
#include "host/sheets/message_box_recorder.h"
#include "host/sheets/prop_sheet.h"
#include "host/system/environment.h"
#include "host/system/process.h"
#include "sections/profiles/profile_library.h"
#include "support/test_paths.h"
#include "temp_folder_guard.h"

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The size moves out of the name and the letter behind it joins the family: HE280A gives HEA. An L
// with two different legs (150 X 100) is ungleichschenklig, one with a single leg width (120 X 10)
// gleichschenklig. A suffix in brackets and a leading \xAB are kept as part of the family.
TEST(ProfileManagerWindow, FamiliesOfProfileNames)
{
    const struct
    {
        const char* name;
        const char* family;
    } cases[] = {
        {"IPE300", "IPE"},
        {"HE280A", "HEA"},
        {"HE300M", "HEM"},
        {"L 150 X 100 X 10", "L ungleichschenklig"},
        {"L 120 X 10", "L gleichschenklig"},
        {"QR 60 x 60 x 4.0(w)", "QR (w)"},
        {"R 88.9 x 5.0(k)", "R (k)"},
        {"\xAB HE200B", "\xAB HEB"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Profile_Family_of(c.name), c.family) << c.name;
    }
    // The tildes stand for blanks, so a name with blanks travels as one argument: HE~280~A is read
    // back as "HE 280 A".
    const char* const arguments[] = {"Stabkat", "TRANSFER", "DEFAULT=HE~280~A", "FILTER=DU"};
    const PROFILE_MANAGER_REQUEST request = Parse_Profile_Manager_Arguments(arguments);
    EXPECT_TRUE(request.transfer);
    EXPECT_EQ(request.default_name, "HE 280 A");
    EXPECT_EQ(request.filter, "DU");
}

class PROFILE_MANAGER_WINDOW_TEST : public SCREEN_TEST
{
  protected:
    // The window is expected centred on the test screen. The click positions below are derived
    // from this corner, so a change of the window's layout must be followed here.
    static constexpr int Window_X = (Width - Profile_Manager_Window_Width) / 2;
    static constexpr int Window_Y = (Height - Profile_Manager_Window_Height) / 2;
    static constexpr int Controls_X = Window_X + 12, Controls_Y = Window_Y + 34;
    static constexpr int List_X = Controls_X, List_Y = Controls_Y + 62 + 8;

    TEMP_FOLDER temp;

    void SetUp() override
    {
        SCREEN_TEST::SetUp();
        NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").string().c_str(), 1);
        // Reset after DATA is set, so that the test starts from the library of this folder and not
        // from state an earlier test left.
        Reset_Profile_Library_State();
        Init_Prop_Sheets();
    }
    void TearDown() override
    {
        // The end action outlives a single run; cleared here so that it does not fire in the
        // script of a later test.
        Set_Input_Script_End_Action(nullptr);
        Exit_Prop_Sheets();
        Reset_Profile_Library_State();
        SCREEN_TEST::TearDown();
    }
    std::filesystem::path Answer() const { return temp.Path() / "PROFIL"; }
    static void Screenshot(const char* name = "profile_manager_window.png")
    {
        const std::filesystem::path folder = test_support::Binary_Dir() / "screenshots";
        std::filesystem::create_directories(folder);
        Write_Screen_PNG((folder / name).string().c_str());
    }
    /// Dark pixels of the row of the list on that baseline.
    static int Dark_Pixels_of_Row(int baseline)
    {
        // The band runs from 12 above the baseline to 3 below it. With rows 18 apart the first
        // covers 6 to 21 and the second 24 to 39, so neither counts the other's text.
        const SCREEN_PIXELS row =
            Copy_Screen_Pixels(List_X + 4, List_Y + baseline - 12, List_X + 120, List_Y + baseline + 3);
        int dark = 0;
        for (const unsigned int pixel : row.Pixels) {
            // The three channels are summed: 60, 60, 60 gives 180 and counts as dark, 70, 70, 70
            // gives 210 and does not.
            dark += (pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF) < 200 ? 1 : 0;
        }
        return dark;
    }
    /// Dark pixels of the first and second row of the list, taken where the script ends.
    static inline int First_Row_Dark = 0, Second_Row_Dark = 0;
    // Static and without parameters, so that it can be passed directly as the script's end action;
    // the results go into static members because the window is gone once the run returns.
    static void Count_Dark_Rows()
    {
        First_Row_Dark = Dark_Pixels_of_Row(18);
        Second_Row_Dark = Dark_Pixels_of_Row(2 * 18);
    }
};

// The whole input is queued first; the run then works through it inside the window's own loop.
TEST_F(PROFILE_MANAGER_WINDOW_TEST, AProfileFoundByFamilyAndNameIsAnswered)
{
    const char* const arguments[] = {"Stabkat", "TRANSFER", "DEFAULT=IPE200", "FILTER=DLURKTZ"};
    // The default's family (IPE) is shown; "300" in the name filter leaves one row, which is taken.
    Script_Click(Controls_X + 110 + 6, Controls_Y + 48 - 4);
    Script_Key(KEY_END);
    // Empties the field from its end, up to 24 characters, so that the filter is exactly "300".
    for (int i = 0; i < 24; ++i) {
        Script_Key(KEY_BACKSPACE);
    }
    Script_Text("300");
    Script_Key(KEY_ENTER);
    Script_Click(List_X + 20, List_Y + 18 - 5);
    // Counted from the right and bottom edges: 75 left of the window's width and 27 above its
    // height.
    Script_Click(Window_X + Profile_Manager_Window_Width - 1 - 12 - 92 + 30,
                 Window_Y + Profile_Manager_Window_Height - 1 - 36 + 10); // OK
    EXPECT_EQ(Run_Profile_Manager_Window(Parse_Profile_Manager_Arguments(arguments)), PROFILE_MANAGER_CHOSEN);
    EXPECT_EQ(test_support::Read_File(Answer()), "IPE300\n");
}

TEST_F(PROFILE_MANAGER_WINDOW_TEST, ACancelledWindowWritesNoAnswer)
{
    const char* const arguments[] = {"Stabkat", "TRANSFER", "DEFAULT=HE280A"};
    Set_Input_Script_End_Action([] { Screenshot(); }); // the default chosen: its values and its drawing
    // Nothing in the script confirms the choice; when it runs out the window closes as cancelled,
    // even with a default profile selected.
    EXPECT_EQ(Run_Profile_Manager_Window(Parse_Profile_Manager_Arguments(arguments)), PROFILE_MANAGER_CANCELLED);
    EXPECT_FALSE(std::filesystem::exists(Answer()));
}

TEST_F(PROFILE_MANAGER_WINDOW_TEST, AFamilyReadsBySizeWithItsWallsAsNumbers)
{
    // Hollow sections of one outline differ in their wall alone: "x3.6" comes before "x10.0".
    int walls_ordered = 0;
    for (const std::string& family : Profile_Families("")) {
        const std::vector<const DATABASE_PROFILE*> profiles = Family_Profiles(family, "", "");
        // Neighbours are compared from the second profile on, so a family with none or one passes
        // without a comparison.
        for (std::size_t i = 1; i < profiles.size(); ++i) {
            const float* a = profiles[i - 1]->values;
            const float* b = profiles[i]->values;
            // Compared as numbers in the order h, b, t_w, t_f, a later one deciding only when
            // those before are equal. As text "x10.0" would come before "x3.6".
            const auto size = [](const float* v) { return std::tuple(v[LIB_H], v[LIB_B], v[LIB_TW], v[LIB_TF]); };
            EXPECT_LE(size(a), size(b)) << profiles[i - 1]->name << " before " << profiles[i]->name;
            // Counts the pairs that differ in the wall; without one the order by wall would pass
            // untested.
            walls_ordered += a[LIB_H] == b[LIB_H] && a[LIB_B] == b[LIB_B] && a[LIB_TW] < b[LIB_TW] ? 1 : 0;
        }
    }
    EXPECT_GT(walls_ordered, 0) << "the database holds outlines in several wall thicknesses";
}

/// The band of the fourth row of the list (IPE140 of the IPE family, which fits the list unscrolled).
constexpr int Fourth_Row_Baseline = 4 * 18;
// Filled by the end action, which captures nothing, and read after the window has closed.
SCREEN_PIXELS Fourth_Row;

TEST_F(PROFILE_MANAGER_WINDOW_TEST, TheRowChosenReadsDarkOnLightAndADoubleClickTakesIt)
{
    const char* const arguments[] = {"Stabkat", "TRANSFER", "DEFAULT=IPE200"};
    Script_Click(List_X + 20, List_Y + Fourth_Row_Baseline - 5);
    Set_Input_Script_End_Action([] {
        Fourth_Row = Copy_Screen_Pixels(List_X + 4, List_Y + Fourth_Row_Baseline - 12, List_X + 120,
                                        List_Y + Fourth_Row_Baseline + 3);
    });
    EXPECT_EQ(Run_Profile_Manager_Window(Parse_Profile_Manager_Arguments(arguments)), PROFILE_MANAGER_CANCELLED);
    int dark = 0, light = 0;
    for (const unsigned int pixel : Fourth_Row.Pixels) {
        const int r = pixel >> 16 & 0xFF, g = pixel >> 8 & 0xFF, b = pixel & 0xFF;
        dark += r + g + b < 200 ? 1 : 0;
        // Sums from 200 to 600 are neither dark nor light, so the smoothed edges of letters count
        // for neither side.
        light += r + g + b > 600 ? 1 : 0;
    }
    EXPECT_GT(dark, 40) << "the name is written in a dark colour";
    EXPECT_GT(light, static_cast<int>(Fourth_Row.Pixels.size()) / 2) << "on a light band";

    // The second run needs a script of its own. It contains no click on OK: the double click alone
    // has to close the window and write the answer.
    End_Input_Script();
    Begin_Input_Script();
    Script_Double_Click(List_X + 20, List_Y + Fourth_Row_Baseline - 5);
    EXPECT_EQ(Run_Profile_Manager_Window(Parse_Profile_Manager_Arguments(arguments)), PROFILE_MANAGER_CHOSEN);
    EXPECT_EQ(test_support::Read_File(Answer()), "IPE140\n");
}

TEST_F(PROFILE_MANAGER_WINDOW_TEST, TheListFollowsTheNameFilterAsItIsTyped)
{
    const char* const arguments[] = {"Stabkat", "TRANSFER", "DEFAULT=IPE200"};
    // "300" typed without Return: of the IPE family only IPE300 is left, on the first row; the second is empty.
    Script_Click(Controls_X + 110 + 6, Controls_Y + 48 - 4);
    Script_Text("300");
    Set_Input_Script_End_Action([] {
        Count_Dark_Rows();
        Screenshot("profile_manager_filter_typed.png");
    });
    EXPECT_EQ(Run_Profile_Manager_Window(Parse_Profile_Manager_Arguments(arguments)), PROFILE_MANAGER_CANCELLED);
    EXPECT_GT(First_Row_Dark, 40) << "IPE300 stays in the list";
    EXPECT_EQ(Second_Row_Dark, 0) << "the rest of the family has left it while typing";

    // Esc gives the filter up: the whole family is listed again.
    End_Input_Script();
    Begin_Input_Script();
    Script_Click(Controls_X + 110 + 6, Controls_Y + 48 - 4);
    Script_Text("300");
    Script_Key(KEY_ESCAPE);
    Set_Input_Script_End_Action(Count_Dark_Rows);
    EXPECT_EQ(Run_Profile_Manager_Window(Parse_Profile_Manager_Arguments(arguments)), PROFILE_MANAGER_CANCELLED);
    // The member still holds the first run's count, expected to be 0, so this passes only if the
    // second run counted anew.
    EXPECT_GT(Second_Row_Dark, 40) << "the second row of the family is back";
}

TEST_F(PROFILE_MANAGER_WINDOW_TEST, AManagerAlreadyOpenIsNotStartedAgain)
{
    test_support::SCRATCH_DIR exec;
    const std::filesystem::path program = exec.Path() / "Stabkat";
    // Every start appends a line, so a second one would show in the file; the sleep keeps the
    // first process alive during the check.
    test_support::Write_File(program, "#!/bin/sh\necho started >> \"$TEMP/starts\"\nsleep 1\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    NVOSetEnv("EXEC", exec.Path().string().c_str(), 1);
    const char* const arguments[] = {program.c_str(), nullptr};
    const std::intptr_t running = NVOSpawnv(SPAWN_NO_WAIT, program.c_str(), arguments);
    // Long enough for the script to write its line, yet well within its one second of sleep.
    NVOSleep(200);

    MESSAGE_BOX_RECORDER messages;
    EXPECT_EQ(Run_Profile_Manager(1), nullptr);
    // Fatal on failure, as the next line reads the first message.
    ASSERT_EQ(messages.Messages().size(), 1U);
    EXPECT_EQ(messages.Messages()[0].Box.Lines.at(0), "Der Profilmanager ist bereits aktiv.");
    EXPECT_EQ(test_support::Read_File(temp.Path() / "starts"), "started\n"); // only the first start
    // Waits for the process to end before the scratch folders it runs from and writes to are given
    // up.
    while (!CheckNVOProcess(running)) {
        NVOSleep(50);
    }
}

} // namespace
