// A message group shown as a page in message mode 4, with its hint check box.

#include "../../host/screen/screen_fixture.h"
#include "base/message_groups.h"
#include "base/messages.h"
#include "host/sheets/prop_sheet.h"
#include "support/test_paths.h"
#include "ui/toolkit/message_sheet_lines.h"

#include <filesystem>

namespace {

// Shows a group of two messages as a page and checks the answers when it is cancelled or
// suppressed. SetUp installs the sheet handlers, then opens and fills the group; storing and
// showing take no group number and work on the group left open. TearDown closes it and puts
// handlers and message mode back before the sheets are shut down.
class MESSAGE_PAGE_TEST : public SCREEN_TEST
{
  protected:
    int Saved_Mode = 0;
    int Group = -1;
    void SetUp() override
    {
        SCREEN_TEST::SetUp();
        Init_Prop_Sheets();
        Install_Sheet_Message_Handlers();
        Saved_Mode = Get_Message_Mode();
        Group = Open_Message_Group();
        Set_Message_Group_Title(Group, "Hinweise zur Stirnplatte");
        Store_Message_in_Current_Group("^bRandabstand e1 ╬bunter╬r dem Mindestwert\n");
        Store_Message_in_Current_Group("Schrauben ╬c255 M20╬r planmäßig vorgespannt\n");
    }
    void TearDown() override
    {
        Close_Message_Group(Group);
        Set_Sheet_Message_Handlers(SHEET_MESSAGE_HANDLERS{});
        Set_Message_Mode(Saved_Mode);
        Exit_Prop_Sheets();
        SCREEN_TEST::TearDown();
    }
};

TEST_F(MESSAGE_PAGE_TEST, AHintPageLeftWithoutTickingAsksToShowItAgain)
{
    // Runs when the script has no events left, while the page still stands, so the picture shows
    // it.
    Set_Input_Script_End_Action([] {
        const std::filesystem::path folder = test_support::Binary_Dir() / "screenshots";
        std::filesystem::create_directories(folder);
        Write_Screen_PNG((folder / "message_group_page.png").string().c_str());
    });
    EXPECT_EQ(Show_Hint_Group(), 1); // the script's end cancels the page, the box stays clear
    Set_Input_Script_End_Action(nullptr);
    EXPECT_EQ(Message_Ask_Flag, 0);
    // Cancelled as well, but here a clear box answers 0, where the hint answers 1.
    EXPECT_EQ(Show_Message_Group_with_Check_Box("Schrauben immer vorspannen"), 0);
    EXPECT_EQ(Message_Check_Text, nullptr);
}

TEST_F(MESSAGE_PAGE_TEST, NothingIsShownWhileMessagesAreOff)
{
    Disable_Messages();
    EXPECT_EQ(Show_Hint_Group(), 1);
    EXPECT_EQ(Show_Message_Group_with_Check_Box("x"), 0);
    // The switch is global; left off, it would silence later tests.
    Enable_Messages();
}

} // namespace
