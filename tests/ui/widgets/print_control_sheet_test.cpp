// The print-control sheet driven by scripted mouse, and the wrapping of the remarks.

#include "../../host/screen/screen_fixture.h"
#include "host/sheets/prop_sheet.h"
#include "report/pictures/host_colours.h"
#include "support/test_paths.h"
#include "ui/widgets/comment_sheet.h"
#include "ui/widgets/print_control_sheet.h"

#include <filesystem>
#include <string>

namespace {

void Shot()
{
    const std::filesystem::path folder = test_support::Binary_Dir() / "screenshots";
    std::filesystem::create_directories(folder);
    Write_Screen_PNG((folder / "print_control_sheet.png").string().c_str());
}

} // namespace

class PRINT_CONTROL_TEST : public SCREEN_TEST
{
  protected:
    /// The page's content origin on the 800 x 600 screen (sheet centred, 370 x 585).
    static constexpr int Page_X = 400 - 185 + 10, Page_Y = 300 - 292 + 42;
    void SetUp() override
    {
        SCREEN_TEST::SetUp();
        Init_Prop_Sheets();
        Init_GUI_Colours(); // as start-up does
    }
    void TearDown() override
    {
        End_Input_Script();
        Set_Input_Script_End_Action(nullptr);
        Exit_Prop_Sheets();
        SCREEN_TEST::TearDown();
    }
};

TEST_F(PRINT_CONTROL_TEST, ClicksEditTheRecordInPlace)
{
    OLI_PROPS record;
    record.combination_detail = -3;
    Begin_Input_Script();
    Script_Click(Page_X + 75, Page_Y + 65);  // "Grafik" off
    Script_Click(Page_X + 80, Page_Y + 234); // "ausführlich"
    Script_Click(400 + 184 - 100 + 25, 300 + 292 - 29 + 10);
    EXPECT_EQ(Edit_Print_Control(record), 0);
    EXPECT_EQ(record.graphics, 0);
    EXPECT_EQ(record.result_detail, OLI_RESULTS_DETAILED);
    EXPECT_EQ(record.combination_detail, -3); // combination 3 in detail, kept
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
}

TEST_F(PRINT_CONTROL_TEST, ScreenshotOfTheTabularPage)
{
    OLI_PROPS record;
    record.combination_detail = -2;
    record.remarks = "Erste Zeile\nZweite Zeile\n";
    Begin_Input_Script();
    Set_Input_Script_End_Action(Shot);
    Script_Move(Page_X + 200, Page_Y + 200);
    EXPECT_EQ(Edit_Print_Control(record), 0); // the script ends as by Esc: the changes stay
    EXPECT_EQ(Print_Remarks_Line_Count(), 2);
}

TEST_F(PRINT_CONTROL_TEST, RemarksButtonOpensTheCommentSheetAndBreakingOffKeepsTheRemarks)
{
    OLI_PROPS record;
    record.remarks = "Alte Bemerkung\n";
    Begin_Input_Script();
    Script_Click(Page_X + 100, Page_Y + 42); // "Vorbemerkungen"
    Script_Key(KEY_ESCAPE);                  // leaves the comment sheet
    Script_Key(KEY_ESCAPE);                  // leaves the print-control sheet
    EXPECT_EQ(Edit_Print_Control(record), 0);
    EXPECT_EQ(record.remarks, "Alte Bemerkung\n");
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
}

TEST(COMMENT_SHEET, BufferHoldsFourTimesTheTextAtLeast5000)
{
    EXPECT_EQ(Comment_Buffer_Capacity(std::string(2000, 'a')), 8000);
    EXPECT_EQ(Comment_Buffer_Capacity("kurz"), 5000);
}

TEST_F(PRINT_CONTROL_TEST, ScreenshotOfTheCommentSheet)
{
    OLI_PROPS record;
    record.remarks = "Vorbemerkung zur Position\n";
    Begin_Input_Script();
    Set_Input_Script_End_Action([] {
        const std::filesystem::path folder = test_support::Binary_Dir() / "screenshots";
        Write_Screen_PNG((folder / "comment_sheet.png").string().c_str());
        EXPECT_EQ(Prop_Sheet_Depth(), 2);
    });
    Script_Click(Page_X + 100, Page_Y + 42);
    EXPECT_EQ(Edit_Print_Control(record), 0);
    EXPECT_EQ(record.remarks, "Vorbemerkung zur Position\n");
}
