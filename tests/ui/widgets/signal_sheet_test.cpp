// The signal sheet answered by scripted keys.

#include "../../host/screen/screen_fixture.h"
#include "base/signals.h"
#include "host/sheets/prop_sheet.h"
#include "support/test_paths.h"
#include "ui/widgets/signal_sheet.h"

#include <filesystem>

// Runs the signal sheet three times against scripted input and checks the answer it returns for
// Esc, for a click on the ignore button and for a script that runs out. Each script is written in
// full before the sheet starts, because the call returns only with the answer. TearDown ends the
// script and clears the end action before the sheets and the screen are shut down.
class SIGNAL_SHEET_TEST : public SCREEN_TEST
{
  protected:
    void SetUp() override
    {
        SCREEN_TEST::SetUp();
        Init_Prop_Sheets();
    }
    void TearDown() override
    {
        End_Input_Script();
        Set_Input_Script_End_Action(nullptr);
        Exit_Prop_Sheets();
        SCREEN_TEST::TearDown();
    }
};

TEST_F(SIGNAL_SHEET_TEST, EscEndsAndTheOKButtonIgnores)
{
    Begin_Input_Script();
    Script_Key(KEY_ESCAPE);
    EXPECT_EQ(Run_Signal_Sheet("TYP: CONTROL C"), Signal_Answer_End);
    End_Input_Script();
    Begin_Input_Script();
    Script_Click(400 + 56 + 20, 300 + 55 + 10); // the ignore button
    EXPECT_EQ(Run_Signal_Sheet("TYP: ZERODIVIDE"), Signal_Answer_Ignore);
    End_Input_Script();
    Begin_Input_Script();
    // The script runs out while the sheet is still up, so the picture shows it.
    Set_Input_Script_End_Action([] {
        const std::filesystem::path folder = test_support::Binary_Dir() / "screenshots";
        std::filesystem::create_directories(folder);
        Write_Screen_PNG((folder / "signal_sheet.png").string().c_str());
    });
    Script_Move(10, 10);
    EXPECT_EQ(Run_Signal_Sheet("TYP: ZERODIVIDE"), Signal_Answer_End); // the script ends as by Esc
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
}
