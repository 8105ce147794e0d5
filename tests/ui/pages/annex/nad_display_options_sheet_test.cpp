// The display options under scripted input: optimising for one program definition, and a
// sheet left without "ok" that changes nothing.

#include "ui/pages/annex/nad_display_options_sheet.h"

#include "../../../host/screen/screen_fixture.h"
#include "host/sheets/prop_sheet.h"
#include "host/system/environment.h"
#include "standards/annex/nad_program_definitions.h"
#include "support/test_paths.h"

#include <filesystem>
#include <string>

namespace {

class NAD_DISPLAY_OPTIONS_TEST : public SCREEN_TEST
{
  protected:
    // One definition: the sheet is 320 by 148 pixels in the middle of the screen.
    static constexpr int Sheet_X = Width / 2 - 160, Sheet_Height = 130 + 18;
    static constexpr int Sheet_Y = (Height - Sheet_Height) / 2, Sheet_Bottom = Sheet_Y + Sheet_Height - 1;
    static constexpr int List_X = Sheet_X + 10, List_Y = Sheet_Y + 39;

    test_support::SCRATCH_DIR Scratch;
    std::string Saved_Exec;
    bool Had_Exec = false;

    void SetUp() override
    {
        SCREEN_TEST::SetUp();
        Init_Prop_Sheets();
        if (const char* exec = NVOGetEnv("EXEC")) {
            Had_Exec = true;
            Saved_Exec = exec;
        }
        const std::filesystem::path folder = Scratch.Path() / "exec" / "stahl";
        std::filesystem::create_directories(folder);
        test_support::Write_File(folder / "APP151.DEF", "#NADS 8\n#NAME\n\xAEStahlbau\xAF\n");
        NVOSetEnv("EXEC", (Scratch.Path() / "exec").string().c_str(), 1);
        Reset_Program_Definitions();
        Scan_Program_Definitions();
    }
    void TearDown() override
    {
        Set_Input_Script_End_Action(nullptr);
        Exit_Prop_Sheets();
        if (Had_Exec) {
            NVOSetEnv("EXEC", Saved_Exec.c_str(), 1);
        } else {
            NVOUnsetEnv("EXEC");
        }
        Reset_Program_Definitions();
        SCREEN_TEST::TearDown();
    }

    /// A click on the mark of a radio button whose text starts at content (x, y).
    static void Click_Radio(int x, int y) { Script_Click(List_X + x - 14, List_Y + y - 4); }

    static void Screenshot()
    {
        const std::filesystem::path folder = test_support::Binary_Dir() / "screenshots";
        std::filesystem::create_directories(folder);
        Write_Screen_PNG((folder / "nad_display_options_sheet.png").string().c_str());
    }
};

TEST_F(NAD_DISPLAY_OPTIONS_TEST, OptimisingForAProgramSelectsItsDefinition)
{
    ASSERT_EQ(Program_Definition_Count(), 1);
    ASSERT_EQ(NAD_Show_All_Rules(), 1);
    Click_Radio(30, 38);                                               // "Darstellung optimieren für"
    Click_Radio(50, 58);                                               // the definition, editable now
    Script_Click(Sheet_X + 10 + 262 + 10, Sheet_Bottom - 28 + 1 + 10); // "ok"
    EXPECT_EQ(Run_NAD_Display_Options_Sheet(), 1);
    EXPECT_EQ(NAD_Show_All_Rules(), 0);
    EXPECT_EQ(Program_NAD_Group(), 151);
    EXPECT_EQ(Selected_Program_Definition(), 0);
}

TEST_F(NAD_DISPLAY_OPTIONS_TEST, LeavingWithoutOkChangesNothing)
{
    Click_Radio(30, 38);
    Set_Input_Script_End_Action(Screenshot);
    EXPECT_EQ(Run_NAD_Display_Options_Sheet(), 0); // the used-up script breaks the sheet off
    EXPECT_EQ(NAD_Show_All_Rules(), 1);
    EXPECT_EQ(Selected_Program_Definition(), -1);
}

} // namespace
