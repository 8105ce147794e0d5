// The editor's main loop on SDL's dummy driver, driven by scripted input: it opens on a copy of the first example,
// calculates when the results tab is chosen, and ends through the toolbar's "Ende".

#include "example_position_fixture.h"
#include "support/test_paths.h"

#include "host/sheets/message_box_recorder.h"
#include "host/system/environment.h"
#include "shell/command_line.h"
#include "shell/main_sheet.h"
#include "shell/start_up.h"
#include "shell/tab_pages.h"
#include "standards/annex/nad_list.h"
#include "ui/toolkit/icon_toolbar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class MAIN_SHEET : public EXAMPLE_POSITION_TEST
{
  protected:
    void SetUp() override
    {
        EXAMPLE_POSITION_TEST::SetUp();
        Current_Tab = TAB_NORMS;
    }
};

/// Window pixels: the results tab in the register and "Ende" in the toolbar.
constexpr int Results_Tab_X = 4 + 6 * 85 + 42, Tab_Y = 30;
int End_Button_X()
{
    return NPIXEL_X - 30;
}
constexpr int Toolbar_Y = 21;

/// Ends the edit through "Ende": the mouse leaves the toolbar, so that it reports the command, then the dialog's
/// second radio button "beenden ohne zu speichern" (or none) and OK.
void Script_End_of_Edit(bool save)
{
    Script_Click(End_Button_X(), Toolbar_Y);
    Script_Move(NPIXEL_X / 2, NPIXEL_Y - 40);
    // The dialog chooses nothing: "speichern und beenden" is its first radio button, "beenden ohne zu speichern"
    // the second, 18 px lower.
    constexpr int Radio_Step = 18;
    Script_Click(NPIXEL_X / 2 - 130 + 10 + 45, NPIXEL_Y / 2 - 77 + 40 + 51 - (save ? Radio_Step : 0));
    Script_Key(KEY_ENTER);
}

// The calculation that the results tab starts reads the keyboard for Esc and drops what else waits, as a user's
// clicks during a calculation are dropped; so the script goes on only once the page has been shown.
bool Save_at_End = false;
void Look_and_End()
{
    const fs::path folder = test_support::Binary_Dir() / "screenshots" / "main_sheet";
    fs::create_directories(folder);
    Write_Screen_PNG((folder / "results.png").string().c_str());
    Script_End_of_Edit(Save_at_End);
}

TEST_F(MAIN_SHEET, EndsWithoutSavingAndLeavesTheDataFileAsItWas)
{
    const std::string before = test_support::Read_File(Key + "_01.INP");
    Script_Click(Results_Tab_X, Tab_Y);
    Save_at_End = false;
    Set_Input_Script_End_Action(Look_and_End);
    EXPECT_EQ(Run_Main_Sheet(), Exit_Not_Saved);
    EXPECT_EQ(test_support::Read_File(Key + "_01.INP"), before);
    EXPECT_FALSE(fs::exists(Key + "_01.OLI"));
}

TEST_F(MAIN_SHEET, SavingWritesTheDataFileAndTheList)
{
    Script_Click(Results_Tab_X, Tab_Y);
    Save_at_End = true;
    Set_Input_Script_End_Action(Look_and_End);
    EXPECT_EQ(Run_Main_Sheet(), Exit_Saved);
    EXPECT_TRUE(fs::exists(Key + "_01.OLI"));
}

// The toolbar's annex button names the annex in force while the edit runs.
std::string Annex_Tooltip_Seen;
void Note_Annex_Tooltip_and_End()
{
    for (const TOOLBAR_BUTTON& button : Icon_Toolbar.Buttons) {
        if (button.Command == COMMAND_NATIONAL_ANNEX) {
            Annex_Tooltip_Seen = button.Tooltip;
        }
    }
    Script_End_of_Edit(false);
}

TEST_F(MAIN_SHEET, TheAnnexButtonNamesTheAnnexInForce)
{
    Annex_Tooltip_Seen.clear();
    Set_Input_Script_End_Action(Note_Annex_Tooltip_and_End);
    EXPECT_EQ(Run_Main_Sheet(), Exit_Not_Saved);
    EXPECT_NE(Annex_Tooltip_Seen.find("nationaler Anhang zum EC"), std::string::npos);
    EXPECT_NE(Annex_Tooltip_Seen.find(std::string("in Kraft: ") + NAD_Display_Name()), std::string::npos)
        << Annex_Tooltip_Seen;
    EXPECT_GT(std::string(NAD_Display_Name()).size(), 0u);
}

// "sichern" says so in a note on the page that waits for no click: the next click, on the end-plate tab, is the
// user's and switches the tab, where a box would have taken it for its OK.
int Tab_after_Saving = -1;
std::vector<std::string> Boxes_after_Saving;
MESSAGE_BOX_RECORDER* Saving_Boxes = nullptr;
void Note_Tab_and_End()
{
    Tab_after_Saving = Current_Tab;
    Boxes_after_Saving = Saving_Boxes->Lines();
    Script_End_of_Edit(false);
}

TEST_F(MAIN_SHEET, TheSavedNoteTakesNoClick)
{
    constexpr int Save_Button_X_from_Right = 356 - 225 - 21, End_Plate_Tab_X = 4 + 85 + 42;
    MESSAGE_BOX_RECORDER boxes;
    Saving_Boxes = &boxes;
    Script_Click(NPIXEL_X - Save_Button_X_from_Right, Toolbar_Y);
    Script_Move(NPIXEL_X / 2, NPIXEL_Y - 40); // off the toolbar, which then reports the command
    Script_Click(End_Plate_Tab_X, Tab_Y);
    Set_Input_Script_End_Action(Note_Tab_and_End);
    EXPECT_EQ(Run_Main_Sheet(), Exit_Saved);
    Saving_Boxes = nullptr;
    EXPECT_EQ(Tab_after_Saving, TAB_END_PLATE) << "the click after saving went to a box";
    for (const std::string& line : Boxes_after_Saving) {
        EXPECT_EQ(line.find("gesichert"), std::string::npos) << line;
    }
}

} // namespace
