// Internal forces from a text file through the loads tab of the running editor: the program folder's forces
// selection tool has no components to offer, so the tab shows its text-file import; the button, the question
// sheet and the file name sheet are answered by scripted input as a user answers them.

#include "../example_position_fixture.h"
#include "support/test_paths.h"

#include "end_plate/model/end_plate.h"
#include "host/sheets/message_box_recorder.h"
#include "host/system/environment.h"
#include "shell/command_line.h"
#include "shell/main_sheet.h"
#include "shell/start_up.h"
#include "shell/tab_pages.h"
#include "ui/pages/end_plate/loads_table.h"
#include "ui/toolkit/table_editor.h"
#include "ui/toolkit/view_area.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// Window pixels of the register: the tabs in their display order, 85 px apart.
constexpr int Tab_Y = 30;
constexpr int Norms_Tab_X = 4 + 42, Loads_Tab_X = 4 + 5 * 85 + 42;
constexpr int Toolbar_Y = 21;
/// The name field and the OK button of the file name sheet, which opens in the middle of the screen.
constexpr int Name_Field_dX = -245 + 12 + 40, Name_Field_dY = -62 + 59 + 5;
constexpr int Ok_dX = -245 + 475 - 60, Ok_dY = -62 + 95 + 10;
constexpr int Name_Capacity = 260;

/// What the scripted user does next, and what the test saw on the way.
struct RUN
{
    std::string File;
    std::vector<LOADS_TABLE_ROW> Rows_before_Import, Rows_after_Import;
    std::vector<LOAD_COMBINATION> Stored;
    int Stage = 0;
    bool Button_Found = false;
    /// The editor shows its message boxes on the screen; while the user works, they are recorded instead.
    std::unique_ptr<MESSAGE_BOX_RECORDER> Recorder;
    std::vector<std::string> Messages;
};
RUN Walk;

std::vector<LOADS_TABLE_ROW> Table_Rows()
{
    std::vector<LOADS_TABLE_ROW> rows;
    for (void* row = First_Table_Row(Loads_Table); row != nullptr; row = Next_Table_Row(Loads_Table)) {
        rows.push_back(*static_cast<LOADS_TABLE_ROW*>(row));
    }
    return rows;
}

/// Clicks the bitmap button of the loads tab that reads a text file, where the page put it on the screen.
bool Click_File_Import_Button()
{
    for (int area = 0; area < View_Area_Slots; ++area) {
        const SCROLLABLE_VIEW_AREA* view = View_Area(area);
        if (view == nullptr) {
            continue;
        }
        for (const VIEW_AREA_ITEM& item : view->Items) {
            if (item.Kind == VIEW_BITMAP_BUTTON && item.Second_Text == "Schnittgrößen\naus Text-Datei\neinlesen") {
                int x = 0, y = 0;
                View_Area_Screen_Origin(area, &x, &y);
                Script_Click(x + item.X1 - view->Scroll_X + 20, y + item.Y1 - view->Scroll_Y + 15);
                return true;
            }
        }
    }
    return false;
}

/// The file name typed into the file name sheet over whatever name it showed, then OK.
void Answer_File_Name_Sheet(const std::string& file)
{
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    Script_Click(cx + Name_Field_dX, cy + Name_Field_dY);
    Script_Key(KEY_END);
    for (int i = 0; i < Name_Capacity; ++i) {
        Script_Key(KEY_BACKSPACE);
    }
    Script_Text(file);
    Script_Key(KEY_ENTER);
    Script_Click(cx + Ok_dX, cy + Ok_dY);
}

/// "Ende", then "beenden ohne zu speichern" and OK.
void End_without_Saving()
{
    Script_Click(NPIXEL_X - 30, Toolbar_Y);
    Script_Move(NPIXEL_X / 2, NPIXEL_Y - 40);
    Script_Click(NPIXEL_X / 2 - 130 + 10 + 45, NPIXEL_Y / 2 - 77 + 40 + 51);
    Script_Key(KEY_ENTER);
}

/// The user's next steps, each time the script has run out.
void Next_Steps()
{
    // The action is called once for each time the script runs out.
    Set_Input_Script_End_Action(Next_Steps);
    switch (Walk.Stage++) {
    case 0: // the loads tab is shown
        Walk.Recorder = std::make_unique<MESSAGE_BOX_RECORDER>();
        Walk.Rows_before_Import = Table_Rows();
        Walk.Button_Found = Click_File_Import_Button();
        if (!Walk.Button_Found) {
            Walk.Recorder.reset();
            End_without_Saving();
            return;
        }
        // The button's click is handed on by the next page build; the next event on the page carries it out.
        Script_Move(NPIXEL_X / 2, NPIXEL_Y / 2);
        Script_Key(KEY_ENTER); // the question sheet: the mouse stands on OK
        Answer_File_Name_Sheet(Walk.File);
        break;
    case 1: // imported: leaving the tab stores the table into the position
        Walk.Rows_after_Import = Table_Rows();
        Script_Click(Norms_Tab_X, Tab_Y);
        break;
    default:
        if (Walk.Recorder) {
            Walk.Messages = Walk.Recorder->Lines();
            Walk.Recorder.reset();
        }
        Walk.Stored = Cur_End_Plate.Combinations;
        Walk.Stored.resize(static_cast<std::size_t>(Cur_End_Plate.Combination_Count));
        End_without_Saving();
        break;
    }
}

class FORCES_TEXT_IMPORT : public EXAMPLE_POSITION_TEST
{
  protected:
    void SetUp() override
    {
        EXAMPLE_POSITION_TEST::SetUp();
        Current_Tab = TAB_LOADS;
        Walk = RUN{};
        Walk.File = Scratch.File("Schnittgrößen aus der Tabellenkalkulation.txt");
        Set_Input_Script_End_Action(Next_Steps);
    }
    void TearDown() override
    {
        Set_Input_Script_End_Action(nullptr);
        EXAMPLE_POSITION_TEST::TearDown();
    }
};

TEST_F(FORCES_TEXT_IMPORT, DecimalCommasAndCrlfLineEndsArriveInTheLoadsTable)
{
    // The tab shows kN and kNm; the file holds two combinations, one of them over two lines.
    test_support::Write_File(Walk.File, "#Kommentar Export\r\n"
                                        "#S\r\n"
                                        "-120,5; 45,25; 30; -2,5; 0,75; -1,125; Wind links\r\n"
                                        "250;-80,5;\r\n"
                                        "-15 0 0 0,5 Schnee\r\n");
    EXPECT_EQ(Run_Main_Sheet(), Exit_Not_Saved);
    ASSERT_TRUE(Walk.Button_Found) << "the loads tab offers no text-file import";
    ASSERT_EQ(Walk.Messages.size(), 1u);
    EXPECT_NE(Walk.Messages[0].find("Es wurden 2 Schnittgrößenkombinationen eingelesen"), std::string::npos)
        << Walk.Messages[0];

    // The example's combinations first, then the two of the file, as read in the tab's unit.
    const std::vector<LOADS_TABLE_ROW>& rows = Walk.Rows_after_Import;
    const std::size_t own = Walk.Rows_before_Import.size();
    ASSERT_EQ(rows.size(), own + 2);
    const LOADS_TABLE_ROW& wind = rows[own];
    EXPECT_EQ(std::string(wind.Name), "Wind links" + std::string(30, ' '));
    EXPECT_DOUBLE_EQ(wind.N, -120.5);
    EXPECT_DOUBLE_EQ(wind.M_x, -1.125);
    EXPECT_EQ(std::string(rows[own + 1].Name).substr(0, 7), "Schnee ");

    // Stored in N and N·mm when the tab is left: kN × 1000, kNm × 1e6, signs as written.
    ASSERT_EQ(Walk.Stored.size(), rows.size());
    const LOAD_COMBINATION& w = Walk.Stored[own];
    const double stored[6] = {w.N, w.M_y, w.V_z, w.M_z, w.V_y, w.M_x};
    const double expected[6] = {-120.5e3, 45.25e6, 30e3, -2.5e6, 0.75e3, -1.125e6};
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(stored[i], expected[i]) << i;
    }
    const LOAD_COMBINATION& s = Walk.Stored[own + 1];
    const double snow[6] = {s.N, s.M_y, s.V_z, s.M_z, s.V_y, s.M_x};
    const double snow_expected[6] = {250e3, -80.5e6, -15e3, 0.0, 0.0, 0.5e6};
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(snow[i], snow_expected[i]) << i;
    }
}

// Reading stops at the first token that is not a number: what was read before it is appended, and the user is told
// how much and where reading stopped.
TEST_F(FORCES_TEXT_IMPORT, AFileWithALetterInANumberIsReadUpToItAndSaysWhere)
{
    test_support::Write_File(Walk.File, "#S\r\n1 2 3 4 5 6 LK 1\r\n1,5 2 3 4 5O 6 LK 2\r\n");
    EXPECT_EQ(Run_Main_Sheet(), Exit_Not_Saved);
    ASSERT_TRUE(Walk.Button_Found);
    ASSERT_EQ(Walk.Messages.size(), 1u);
    EXPECT_NE(Walk.Messages[0].find("Es wurde 1 Schnittgrößenkombination eingelesen"), std::string::npos)
        << Walk.Messages[0];
    EXPECT_NE(Walk.Messages[0].find("Das Einlesen endete in Zeile 3: \"5O\" ist keine Zahl."), std::string::npos)
        << Walk.Messages[0];
    // The example's own combinations as they were, and LK 1 behind them.
    ASSERT_EQ(Walk.Rows_after_Import.size(), Walk.Rows_before_Import.size() + 1);
    EXPECT_EQ(Walk.Stored.size(), Walk.Rows_before_Import.size() + 1);
    for (std::size_t i = 0; i < Walk.Rows_before_Import.size(); ++i) {
        EXPECT_STREQ(Walk.Rows_after_Import[i].Name, Walk.Rows_before_Import[i].Name);
        EXPECT_EQ(Walk.Rows_after_Import[i].M_y, Walk.Rows_before_Import[i].M_y);
    }
    EXPECT_EQ(std::string(Walk.Rows_after_Import.back().Name).substr(0, 5), "LK 1 ");
}

} // namespace
