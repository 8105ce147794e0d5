// The editor's dialogs driven by scripted input on SDL's dummy driver, and the forces import log they show.

#include "../../../host/screen/screen_fixture.h"
#include "base/base_path.h"
#include "host/sheets/prop_sheet.h"
#include "support/test_paths.h"
#include "ui/pages/editor/forces_import_log.h"
#include "ui/pages/editor/shell_dialogs.h"
#include "ui/toolkit/view_area.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

class SHELL_DIALOGS : public SCREEN_TEST
{
  protected:
    void SetUp() override
    {
        SCREEN_TEST::SetUp();
        Init_Prop_Sheets();
    }
    void TearDown() override
    {
        Exit_Prop_Sheets();
        SCREEN_TEST::TearDown();
    }
};

// Enter alone goes back to the edit: no choice is made for the user, so that a stray Enter neither saves an
// exploratory edit nor throws it away.
TEST_F(SHELL_DIALOGS, TheEndOfEditDialogChoosesNothingForTheUser)
{
    Script_Key(KEY_ENTER);
    EXPECT_EQ(Run_End_of_Edit_Dialog(), END_EDIT_BREAK);
    Script_Key(KEY_ESCAPE);
    EXPECT_EQ(Run_End_of_Edit_Dialog(), END_EDIT_BREAK);
    // The radio buttons at (40, 38) and (40, 56) of the view; the dialog opens where it was left, in the middle.
    const END_DIALOG_LAYOUT layout = End_of_Edit_Layout(NPIXEL_X, NPIXEL_Y);
    const DIALOG_FRAME frame =
        Dialog_Frame(NPIXEL_X / 2, NPIXEL_Y / 2, layout.View_Width, layout.Bar, layout.Top_Offset, layout.Sheet_Height);
    Script_Click(frame.X1 + 10 + 40 + 5, frame.Y1 + 40 + 56 - 5);
    Script_Key(KEY_ENTER);
    EXPECT_EQ(Run_End_of_Edit_Dialog(), END_EDIT_WITHOUT_SAVE);
    Script_Click(frame.X1 + 10 + 40 + 5, frame.Y1 + 40 + 38 - 5);
    Script_Key(KEY_ENTER);
    EXPECT_EQ(Run_End_of_Edit_Dialog(), END_EDIT_SAVE);
    // Opened again, it chooses nothing whatever was chosen before.
    Script_Key(KEY_ENTER);
    EXPECT_EQ(Run_End_of_Edit_Dialog(), END_EDIT_BREAK);
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
}

TEST(END_OF_EDIT_LAYOUT, ScrollsOnALowScreen)
{
    const END_DIALOG_LAYOUT tall = End_of_Edit_Layout(1280, 800);
    EXPECT_EQ(tall.Bar, 0);
    EXPECT_EQ(tall.View_Width, 240);
    EXPECT_EQ(tall.Sheet_Height, 155);
    const END_DIALOG_LAYOUT low = End_of_Edit_Layout(1280, 150);
    EXPECT_EQ(low.Bar, 17);
    EXPECT_EQ(low.Sheet_Height, 130);
    EXPECT_EQ(low.View_Height, 45);
    EXPECT_EQ(low.View_Width, 223);
}

struct DRAWN
{
    int Calls = 0;
};

void Draw_Line(int area, int x, int* y, void* user_data)
{
    ++static_cast<DRAWN*>(user_data)->Calls;
    Add_Text_to_View_Area(area, x, *y, "Frage", 0, 0, 0);
}

TEST_F(SHELL_DIALOGS, TheQueryDialogAnswersOkAndBreak)
{
    DRAWN drawn;
    Script_Key(KEY_ENTER);
    EXPECT_EQ(Run_Query_Dialog(QUERY_OK_FIRST, 390, 115, nullptr, &drawn, Draw_Line), 1);
    EXPECT_EQ(drawn.Calls, 1);
    Script_Key(KEY_ESCAPE);
    EXPECT_EQ(Run_Query_Dialog(QUERY_OK, 390, 115, "ec301_ausdruck", &drawn, Draw_Line), 0);
    // An information box has no OK: Enter does not confirm it, Esc closes it with 0.
    Script_Key(KEY_ENTER);
    Script_Key(KEY_ESCAPE);
    EXPECT_EQ(Run_Query_Dialog(QUERY_INFO, 2000, 2000, nullptr, &drawn, Draw_Line), 0);
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
}

class FORCES_IMPORT_LOG : public ::testing::Test
{
  protected:
    test_support::SCRATCH_DIR Scratch;
    /// The position numbered 4: its log is "POS_04.EXP".
    POSITION_CONTEXT Position{4};
    void SetUp() override { Set_Base_Path(Scratch.File("POS").c_str()); }
    void TearDown() override { Set_Base_Path(""); }
};

TEST_F(FORCES_IMPORT_LOG, CountsAndShowsEveryLineAndIsRemovedOnRequest)
{
    EXPECT_EQ(Forces_Import_Log_Name(Position), "_04.EXP");
    EXPECT_EQ(Count_Forces_Export_Lines(Position), 0);
    test_support::Write_File(Scratch.File("POS_04.EXP"), "a\n\r\nb\n" + std::string(250, 'x') + "\n");
    EXPECT_EQ(Count_Forces_Export_Lines(Position), 5); // the long line counts twice

    ASSERT_EQ(Init_Grafik_Mode_Sized(800, 600), 1);
    Init_Prop_Sheets();
    Define_Prop_Sheet(0, 0, 799, 599, 0, 0, nullptr, 0, 1);
    const int area = Define_View_Area(10, 10, 700, 500, 0, 1);
    int y = 20;
    Draw_Forces_Export_Info(area, 20, &y, &Position);
    std::vector<const VIEW_AREA_ITEM*> texts;
    for (const VIEW_AREA_ITEM& item : Scrollable_View_Areas[area].Items) {
        texts.push_back(&item);
    }
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[1]->Text, "a");
    EXPECT_EQ(texts[2]->Text, "");
    EXPECT_EQ(texts[3]->Text, "b");
    EXPECT_EQ(texts[3]->Y1 - texts[1]->Y1, 36);
    Release_View_Area(area);
    Undefine_Prop_Sheet();
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();

    std::FILE* appended = Open_Forces_Export_File(false, false, Position);
    ASSERT_NE(appended, nullptr);
    std::fclose(appended);
    EXPECT_EQ(Open_Forces_Export_File(true, false, Position), nullptr);
    EXPECT_EQ(Test_Base_File_Exists("_04.EXP"), 0);
}

} // namespace
