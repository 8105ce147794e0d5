// The annex selection sheet under scripted input: a click on a row and OK make that annex
// the active one; a break keeps the annex that was current when the sheet opened.

#include "ui/pages/annex/nad_selection_sheet.h"

#include "../../../host/screen/screen_fixture.h"
#include "host/sheets/message_box_recorder.h"
#include "host/sheets/prop_sheet.h"
#include "standards/annex/nad_list.h"
#include "standards/annex/nad_program_definitions.h"
#include "standards/annex/nad_record.h"
#include "support/test_paths.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class NAD_SELECTION_SHEET_TEST : public SCREEN_TEST
{
  protected:
    // The sheet is 320 by 290 pixels in the middle of the screen.
    static constexpr int Sheet_X = Width / 2 - 160, Sheet_Y = Height / 2 - 145;
    static constexpr int List_X = Sheet_X + 12, List_Y = Sheet_Y + 60;

    void SetUp() override
    {
        SCREEN_TEST::SetUp();
        Init_Prop_Sheets();
        Reset_Program_Definitions();
        Reset_NAD_State();
        Ensure_NAD_Chosen();
    }
    void TearDown() override
    {
        Set_Input_Script_End_Action(nullptr);
        Exit_Prop_Sheets();
        Reset_NAD_State();
        SCREEN_TEST::TearDown();
    }

    /// A click on the name of list row i.
    static void Click_Row(int i) { Script_Click(List_X + 60, List_Y + 5 + 25 * i + 10); }
    static void Click_OK() { Script_Click(Sheet_X + 216 + 12, Sheet_Y + 261 + 10); }

    static void Screenshot()
    {
        const std::filesystem::path folder = test_support::Binary_Dir() / "screenshots";
        std::filesystem::create_directories(folder);
        Write_Screen_PNG((folder / "nad_selection_sheet.png").string().c_str());
    }
};

TEST_F(NAD_SELECTION_SHEET_TEST, ARowTakenWithOkBecomesTheActiveAnnex)
{
    ASSERT_GE(NAD_List_Count(), 2);
    ASSERT_EQ(std::string(Current_NAD_Name()), NAD_List_Entry(1)->Name);
    Click_Row(0);
    Click_OK();
    Choose_NAD();
    EXPECT_EQ(std::string(Current_NAD_Name()), NAD_List_Entry(0)->Name);
    EXPECT_EQ(Cur_NAD.Id, NAD_ID_RECOMMENDED);
}

TEST_F(NAD_SELECTION_SHEET_TEST, ABreakKeepsTheAnnexCurrentWhenTheSheetOpened)
{
    const std::string opening = Current_NAD_Name();
    Click_Row(0);
    Set_Input_Script_End_Action(Screenshot); // the sheet with the clicked row framed
    Run_NAD_Selection_Sheet();               // the used-up script ends the sheet as a break
    EXPECT_EQ(std::string(Current_NAD_Name()), opening);
    EXPECT_EQ(Cur_NAD.Id, NAD_ID_GERMANY);
}

// "Anwendungsdokumente bearbeiten" without the annex editor in the program folder says that it is not installed.
TEST_F(NAD_SELECTION_SHEET_TEST, TheAnnexEditorButtonSaysWhenTheEditorIsNotInstalled)
{
    test_support::SCRATCH_DIR folder;
    const char* exec = std::getenv("EXEC");
    const std::string kept = exec != nullptr ? exec : "";
    ::setenv("EXEC", folder.Path().c_str(), 1);
    MESSAGE_BOX_RECORDER messages;
    // The button at the right end of the row above the list.
    Script_Click(Sheet_X + 12 + 251 + 4, Sheet_Y + 35 + 7 + 3);
    Run_NAD_Selection_Sheet();
    if (exec != nullptr) {
        ::setenv("EXEC", kept.c_str(), 1);
    } else {
        ::unsetenv("EXEC");
    }
    ASSERT_EQ(messages.Lines().size(), 1u);
    EXPECT_NE(messages.Lines()[0].find("ist nicht installiert"), std::string::npos) << messages.Lines()[0];
}

} // namespace
