// The error-list window over a collected list.

#include "../../host/screen/screen_fixture.h"
#include "host/sheets/prop_sheet.h"
#include "report/text/position_header.h"
#include "support/test_paths.h"
#include "ui/widgets/error_list_window.h"

#include <cstdio>
#include <filesystem>

// Collects two lines in a scratch file, shows them in the error-list window under an input script,
// and checks from the script's end action that one sheet is open and afterwards that none is left.
TEST_F(SCREEN_TEST, ErrorListShowsItsLinesUntilOK)
{
    Init_Prop_Sheets();
    const test_support::SCRATCH_DIR scratch;
    // Opened for reading and writing, as the same handle first collects the lines and is then
    // handed to the window.
    std::FILE* file = std::fopen(scratch.File("error_list.txt").c_str(), "w+");
    ASSERT_NE(file, nullptr);
    std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", file);
    EXPECT_EQ(Add_Error_List_Line(file, 7, "Schraube M20 fehlt"), 7);
    Add_Error_List_Line(file, 8, "Blechdicke zu klein");
    Begin_Input_Script();
    // Depth 1 can only be seen while Show_Error_List is still running, so the check and the
    // screenshot sit in this action.
    Set_Input_Script_End_Action([] {
        const std::filesystem::path folder = test_support::Binary_Dir() / "screenshots";
        std::filesystem::create_directories(folder);
        Write_Screen_PNG((folder / "error_list.png").string().c_str());
        EXPECT_EQ(Prop_Sheet_Depth(), 1);
    });
    Script_Move(100, 100);
    Show_Error_List(file);
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
    std::fclose(file);
    End_Input_Script();
    Set_Input_Script_End_Action(nullptr);
    Exit_Prop_Sheets();
}
