// Property sheets driven by scripted mouse and keys: a number field, a choice list, a nested
// dialog, a cancelled one, check boxes, registers, scrollable areas, menus and message boxes.

#include "../screen/screen_fixture.h"
#include "host/screen/colours.h"
#include "host/sheets/field_edit.h"
#include "host/sheets/menus.h"
#include "host/sheets/message_box.h"
#include "host/sheets/prop_sheet.h"
#include "host/sheets/screen_message_box.h"
#include "host/sheets/scrollable_area.h"
#include "host/sheets/sheet_model.h"

namespace {

enum CODE : int
{
    CODE_OK = 1,
    CODE_BREAK = 2,
    CODE_FIELD = 10,
    CODE_CHOICE = 11,
    CODE_MORE = 12,
    CODE_CHECK = 13,
    CODE_TAB = 20,
};

class SHEETS : public SCREEN_TEST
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

    /// A sheet of 400 by 300 at (100, 100) with OK and Abbruch buttons at the bottom.
    static void Define_Dialog(const char* title)
    {
        Define_Prop_Sheet(100, 100, 499, 399, 1, 1, title, 0, 1);
        Add_Single_Button_to_PS(120, 360, 1, CODE_BREAK, 0, SYMBOLIC_BREAK_RASTER, 0);
        Add_Single_Button_to_PS(380, 360, 1, CODE_OK, 0, SYMBOLIC_OK_RASTER, 0);
        Set_Windows_OK_Button(CODE_OK);
        Set_Windows_Break_Button(CODE_BREAK);
    }
    static void Click_OK() { Script_Click(420, 370); }
};

TEST_F(SHEETS, ANumberFieldTakesGermanDecimalsAndEndsWithItsCode)
{
    double thickness = 20.0;
    Define_Dialog("Stirnplatte");
    Add_Float_to_PS(200, 150, 8, "%8.2f", &thickness, CODE_FIELD);
    Activate_Prop_Sheet();
    Script_Click(230, 160);
    for (int i = 0; i < 8; ++i) {
        Script_Key(KEY_BACKSPACE);
    }
    Script_Text("22,5");
    Script_Key(KEY_ENTER);
    Click_OK();
    EXPECT_EQ(Edit_Prop_Sheet(), CODE_FIELD);
    EXPECT_DOUBLE_EQ(thickness, 22.5);
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, KEY_ENTER);
    EXPECT_EQ(Edit_Prop_Sheet(), CODE_OK);
    Undefine_Prop_Sheet();
}

TEST_F(SHEETS, UnreadableOrEscapedInputLeavesTheNumber)
{
    double value = 7.0;
    Define_Dialog("Zahl");
    Add_Float_to_PS(200, 150, 8, "%8.2f", &value, CODE_FIELD);
    Activate_Prop_Sheet();
    Script_Click(230, 160);
    Script_Text("abc");
    Script_Key(KEY_TAB);   // ends the edit, the text is no number:
    Script_Key(KEY_ENTER); // the message saying so is acknowledged
    Script_Click(230, 160);
    Script_Text("9");
    Script_Key(KEY_ESCAPE); // the edit is dropped; the sheet goes on
    Click_OK();
    EXPECT_EQ(Edit_Prop_Sheet(), CODE_FIELD);
    EXPECT_DOUBLE_EQ(value, 7.0);
    EXPECT_EQ(Edit_Prop_Sheet(), CODE_OK);
    EXPECT_DOUBLE_EQ(value, 7.0);
    Undefine_Prop_Sheet();
}

TEST_F(SHEETS, TypingIntoTheFocusedFieldReplacesItsValue)
{
    double value = 123.0;
    Define_Dialog("Fokus");
    const int field = Add_Float_to_PS(200, 150, 8, "%8.1f", &value, CODE_FIELD);
    Move_Mouse_Cursor_to_Button_of_PS(field, 0, 0);
    Activate_Prop_Sheet();
    Script_Text("4.5");
    Script_Key(KEY_ENTER);
    EXPECT_EQ(Edit_Prop_Sheet(), CODE_FIELD);
    EXPECT_DOUBLE_EQ(value, 4.5);
    Undefine_Prop_Sheet();
}

// Entering a field selects all of it; a click inside the open field places the caret, which
// a double click, Ctrl+A or Shift with the caret keys turn back into a selection.
TEST_F(SHEETS, TypingReplacesTheSelectionThatEnteringAFieldMakes)
{
    constexpr int Ctrl_A = 1;
    // The field opens at x = 200; its text starts 6 px in, 8 px a character: x = 230 lies
    // between the third and the fourth character of "120.0".
    constexpr int Field_Y = 160, After_Third = 230;
    struct CASE
    {
        const char* What;
        void (*Keys)();
        double Expected;
    };
    const CASE cases[] = {
        {"typed over the whole value", [] { Script_Text("200"); }, 200.0},
        {"a second click places the caret",
         [] {
             Script_Click(After_Third, Field_Y);
             Script_Text("5");
         },
         1205.0},
        {"a double click selects all again",
         [] {
             Script_Click(After_Third, Field_Y);
             Script_Double_Click(After_Third, Field_Y);
             Script_Text("7");
         },
         7.0},
        {"Ctrl+A selects all again",
         [] {
             Script_Click(After_Third, Field_Y);
             Script_Key(Ctrl_A, MODIFIER_CONTROL);
             Script_Text("8");
         },
         8.0},
        {"Shift+Left stretches a selection from the caret",
         [] {
             Script_Key(KEY_END);
             Script_Key(KEY_LEFT, MODIFIER_SHIFT);
             Script_Key(KEY_LEFT, MODIFIER_SHIFT);
             Script_Text("9");
         },
         1209.0},
    };
    for (const CASE& c : cases) {
        double value = 120.0;
        Define_Dialog("Auswahl");
        Add_Float_to_PS(200, 150, 8, "%8.1f", &value, CODE_FIELD);
        Activate_Prop_Sheet();
        Script_Click(205, Field_Y);
        c.Keys();
        Script_Key(KEY_ENTER);
        EXPECT_EQ(Edit_Prop_Sheet(), CODE_FIELD) << c.What;
        EXPECT_DOUBLE_EQ(value, c.Expected) << c.What;
        Undefine_Prop_Sheet();
        End_Input_Script();
        Begin_Input_Script();
    }
}

TEST_F(SHEETS, AClosedSheetLeavesNoPieceOfAnItemThatReachedBeyondIt)
{
    // A text button at x = 460 is 80 px wide and reaches 40 px beyond the sheet's right edge at 499.
    Define_Dialog("Breite");
    Add_Single_Button_to_PS(460, 200, 1, CODE_MORE, 0, "...", 0);
    Activate_Prop_Sheet();
    Undefine_Prop_Sheet();
    const SCREEN_PIXELS beyond = Copy_Screen_Pixels(500 + sheets::Shadow_Size, 195, 545, 230);
    for (const unsigned int pixel : beyond.Pixels) {
        ASSERT_EQ(pixel, 0xFFFFFFu) << "a piece of the button stayed on the screen";
    }
}

TEST_F(SHEETS, AChoiceListOpensBelowItsFieldAndTakesTheRowClicked)
{
    const char* const grades[] = {"S235", "S275", "S355", "S460"};
    int grade = 0;
    Define_Dialog("Stahlsorte");
    Add_Choice_List_to_PS(200, 150, 120, grades, 4, &grade, CODE_CHOICE);
    Activate_Prop_Sheet();
    const int before = Screen_Pixel(250, 200);
    Script_Click(250, 160);
    // The rows are 22 pixels high from just below the field (y 170): row 2 is "S355".
    Script_Move(250, 171 + 2 * 22 + 10);
    Script_Click(250, 171 + 2 * 22 + 10);
    EXPECT_EQ(Edit_Prop_Sheet(), CODE_CHOICE);
    EXPECT_EQ(grade, 2);
    EXPECT_EQ(Screen_Pixel(250, 200), before); // the popup is gone

    // By keys: open, two down, Enter; and Esc leaves the choice.
    Script_Click(250, 160);
    Script_Key(KEY_DOWN);
    Script_Key(KEY_ENTER);
    Script_Click(250, 160);
    Script_Key(KEY_ESCAPE);
    Click_OK();
    EXPECT_EQ(Edit_Prop_Sheet(), CODE_CHOICE);
    EXPECT_EQ(grade, 3);
    EXPECT_EQ(Edit_Prop_Sheet(), CODE_OK);
    EXPECT_EQ(grade, 3);
    Undefine_Prop_Sheet();
}

TEST_F(SHEETS, ANestedDialogRunsOnItsOwnAndGivesBackTheScreen)
{
    double outer_value = 1.0, inner_value = 2.0;
    Define_Dialog("Außen");
    Add_Float_to_PS(200, 150, 8, "%8.2f", &outer_value, CODE_FIELD);
    Add_Single_Button_to_PS(300, 300, 1, CODE_MORE, 0, SYMBOLIC_MORE_RASTER, 0);
    Activate_Prop_Sheet();
    Script_Click(320, 310);
    ASSERT_EQ(Edit_Prop_Sheet(), CODE_MORE);
    const SCREEN_PIXELS outer_look = Copy_Screen_Pixels(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Define_Prop_Sheet(250, 200, 550, 400, 1, 1, "Innen", 0, 1);
    Add_Float_to_PS(300, 260, 8, "%8.2f", &inner_value, CODE_FIELD);
    Add_Single_Button_to_PS(420, 360, 1, CODE_OK, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_OK_Button(CODE_OK);
    Activate_Prop_Sheet();
    EXPECT_EQ(Prop_Sheet_Depth(), 2);
    // A click on the outer field, which the inner sheet does not cover, does nothing now.
    Script_Click(210, 160);
    Script_Click(320, 270);
    Script_Key(KEY_END);
    Script_Text("5");
    Script_Key(KEY_ENTER);
    EXPECT_EQ(Edit_Prop_Sheet(), CODE_FIELD);
    EXPECT_DOUBLE_EQ(inner_value, 2.005);
    Script_Key(KEY_ENTER);
    EXPECT_EQ(Edit_Prop_Sheet(), CODE_OK);
    Undefine_Prop_Sheet();
    EXPECT_DOUBLE_EQ(outer_value, 1.0);
    EXPECT_EQ(Copy_Screen_Pixels(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1).Pixels, outer_look.Pixels);

    Script_Key(KEY_ENTER); // the focus is still on the button that opened the inner sheet
    EXPECT_EQ(Edit_Prop_Sheet(), CODE_MORE);
    Click_OK();
    EXPECT_EQ(Edit_Prop_Sheet(), CODE_OK);
    Undefine_Prop_Sheet();
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
}

TEST_F(SHEETS, ACancelledDialogAnswersItsBreakCode)
{
    double value = 3.0;
    int check = 0;
    Define_Dialog("Abbrechen");
    Add_Float_to_PS(200, 150, 8, "%8.2f", &value, CODE_FIELD);
    Add_Check_Box_to_PS(200, 200, "Brandschutz", &check, CODE_CHECK);
    Activate_Prop_Sheet();
    Script_Click(205, 205);
    Script_Key(KEY_ESCAPE);
    EXPECT_EQ(Edit_Prop_Sheet(), CODE_CHECK);
    EXPECT_EQ(check, 1);
    EXPECT_EQ(Edit_Prop_Sheet(), CODE_BREAK);
    Script_Click(140, 370); // the Abbruch button itself
    EXPECT_EQ(Edit_Prop_Sheet(), CODE_BREAK);
    // A press on the button that is released beside it does nothing.
    Script_Press(140, 370);
    Script_Release(60, 60);
    EXPECT_EQ(Edit_Prop_Sheet(), CODE_BREAK); // the script's end is taken as Esc
    Undefine_Prop_Sheet();

    // Without a break code Esc still ends the edit.
    Define_Prop_Sheet(100, 100, 300, 200, 1, 0, "Ohne", 0, 1);
    Script_Key(KEY_ESCAPE);
    EXPECT_EQ(Edit_Prop_Sheet(), Sheet_Escaped);
    Undefine_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), No_Sheet);
}

TEST_F(SHEETS, TabsRadioButtonsInactiveItemsAndEscapeAreas)
{
    int choice = 1;
    Define_Dialog("Register");
    const int reg = Add_Register_to_PS(104, 128, 495, 158, 30);
    const int first = Add_Member_to_Register(reg, 104, 180, 1, CODE_TAB);
    const int second = Add_Member_to_Register(reg, 181, 257, 1, CODE_TAB + 1);
    Set_Register_Member_Text(first, "Platte");
    Set_Register_Member_Text(second, "Schrauben");
    Set_Selected_Register_Member(reg, first);
    Add_Radio_Button_to_PS(200, 200, "regelmäßig", 1, &choice, CODE_CHECK);
    Add_Radio_Button_to_PS(200, 225, "frei", 2, &choice, CODE_CHECK);
    const int more = Add_Single_Button_to_PS(300, 300, 1, CODE_MORE, 0, SYMBOLIC_MORE_RASTER, 0);
    const int area = Add_Escape_Area_to_PS(400, 180, 480, 240, 1, 99);
    Set_Escape_Area_to_MouseMoveEvent(area, 1);
    Change_Activity_PS(more, -1);
    Activate_Prop_Sheet();
    Script_Click(220, 140);
    Script_Click(205, 230);
    Script_Click(320, 310); // inactive: nothing
    Script_Move(420, 200);
    EXPECT_EQ(Edit_Prop_Sheet(), CODE_TAB + 1);
    EXPECT_EQ(Edit_Prop_Sheet(), CODE_CHECK);
    EXPECT_EQ(choice, 2);
    EXPECT_EQ(Edit_Prop_Sheet(), 99);
    EXPECT_EQ(ActivState_of_Button_PS(more), -1);
    Undefine_Prop_Sheet();
}

TEST_F(SHEETS, MovingASheetByItsTitleMovesItsItemsAndTheBoundInts)
{
    Define_Dialog("Verschieben");
    int dx = -1, dy = -1;
    Prop_Sheet_Displacement(&dx, &dy);
    EXPECT_EQ((std::vector{dx, dy}), (std::vector{0, 0}));
    Activate_Prop_Sheet();
    const int face = Screen_Pixel(300, 200);
    Script_Press(300, 110);
    Script_Move(340, 130);
    Script_Release(340, 130);
    Script_Click(420 + 40, 370 + 20); // the OK button where it is now
    EXPECT_EQ(Edit_Prop_Sheet(), CODE_OK);
    EXPECT_EQ((std::vector{dx, dy}), (std::vector{40, 20}));
    EXPECT_EQ(Screen_Pixel(340, 220), face);
    Undefine_Prop_Sheet();
    EXPECT_EQ(Screen_Pixel(300, 200), 0xFFFFFF);
}

struct AREA_RECORD
{
    int Calls = 0;
    int Scroll_Y = -1;
};

void Draw_Rows(int /*scroll_x*/, int scroll_y, int x1, int y1, int x2, int y2, void* record)
{
    auto& area = *static_cast<AREA_RECORD*>(record);
    ++area.Calls;
    area.Scroll_Y = scroll_y;
    pxFgc(0xEEEEEE);
    pxRect(x1, y1, x2, y2);
}

TEST_F(SHEETS, AScrollableAreaScrollsByWheelAndSliderWithinItsContent)
{
    AREA_RECORD record;
    Define_Dialog("Liste");
    const int area = Add_Scrollable_Area_to_PS(120, 140, 400, 300, 1, 0, 10, 10, Draw_Rows, &record, 1);
    const int slider = Add_VSlider_to_Scrollable_Area(area, 5, 10, 1, 0);
    Resize_Origin_of_Scrollable_Area_PS(area, 280, 1000);
    Activate_Prop_Sheet();
    EXPECT_GT(record.Calls, 0);
    EXPECT_EQ(record.Scroll_Y, 0);
    Script_Wheel(200, 200, -2); // toward the user: down the content
    Script_Key(KEY_ENTER);
    EXPECT_EQ(Edit_Prop_Sheet(), CODE_OK);
    int x = -1, y = -1;
    Inquire_Scrollable_Area_PS(area, &x, &y);
    EXPECT_EQ(y, 2 * Wheel_Step_px);
    EXPECT_EQ(record.Scroll_Y, y);

    Set_Scrollable_Area_PS(area, 0, 5000);
    Inquire_Scrollable_Area_PS(area, &x, &y);
    EXPECT_EQ(y, 1000 - (300 - 140 - 1)); // the last page: content less the view
    Script_Click(395, 141);               // the slider's top: back to the start
    Script_Key(KEY_ENTER);
    Edit_Prop_Sheet();
    Inquire_Scrollable_Area_PS(area, &x, &y);
    EXPECT_EQ(y, 0);
    EXPECT_GT(slider, 0);
    Undefine_Prop_Sheet();
}

// The main sheet lays its page's view area over an escape area: a press that reaches the sheet's loop without a move
// before it (a click given back by a field edit) still answers the escape code, so that the page takes it.
TEST_F(SHEETS, APressOnAScrollableAreaAnswersTheEscapeAreaUnderIt)
{
    AREA_RECORD record;
    Define_Dialog("Seite");
    Add_Escape_Area_to_PS(120, 140, 400, 300, 1, 99);
    Add_Scrollable_Area_to_PS(120, 140, 400, 300, 1, 0, 10, 10, Draw_Rows, &record, 1);
    Activate_Prop_Sheet();
    Script_Press(200, 200);
    Script_Release(200, 200);
    EXPECT_EQ(Edit_Prop_Sheet(), 99);
    Undefine_Prop_Sheet();
}

int Menu_Calls = 0;
void Count_Menu_Call()
{
    ++Menu_Calls;
}

TEST_F(SHEETS, MenusCallTheChosenEntryAndSkipDisabledOnes)
{
    const MENU_ENTRY sort_menu[] = {{"aufsteigend", 1, nullptr, nullptr, Count_Menu_Call},
                                    {"absteigend", 1, nullptr, nullptr, Count_Menu_Call},
                                    {}};
    const MENU_ENTRY menu[] = {{"Spalte sortieren", 1, sort_menu, nullptr, nullptr},
                               {"Spalte belegen", 0, nullptr, nullptr, Count_Menu_Call},
                               {}};
    M_XPOS = 200;
    M_YPOS = 200;
    Menu_Calls = 0;
    Script_Click(220, 200 + 22 + 10); // the disabled entry: nothing
    Script_Key(KEY_ENTER);            // nor by key
    Script_Key(KEY_DOWN);             // the end of the list: it stays
    Script_Key(KEY_UP);
    Script_Key(KEY_ENTER); // opens the submenu
    Script_Key(KEY_DOWN);
    Script_Key(KEY_DOWN);
    Script_Key(KEY_ENTER);
    EXPECT_EQ(Menue_Manager(menu), 0);
    EXPECT_EQ(Menu_Calls, 1);
    Script_Key(KEY_ESCAPE);
    EXPECT_EQ(Menue_Manager(menu), -1);
    EXPECT_EQ(Menu_Calls, 1);
}

TEST_F(SHEETS, TheSpecialCharactersComeInCodePage850OrAsALineBreak)
{
    Script_Key(KEY_DOWN);
    Script_Key(KEY_ENTER);
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(), 0xF8); // the first entry, the degree sign
    Script_Key(KEY_UP);
    Script_Key(KEY_ENTER);
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(), 13); // from the top up to the last: the line break
    Script_Key(KEY_ESCAPE);
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(), 0);
}

TEST_F(SHEETS, MessageBoxesOnTheScreenWaitForTheirAnswer)
{
    const SCREEN_PIXELS before = Copy_Screen_Pixels(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Init_Message();
    Set_Message_Title("Frage");
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    Script_Key(KEY_ENTER);
    EXPECT_EQ(Answer_is_Yes(ANSWER_NO), ANSWER_NO); // Enter takes the preselected answer
    Script_Key(KEY_TAB);
    Script_Key(KEY_SHIFT_TAB);
    Script_Key(KEY_SHIFT_TAB);
    Script_Key(KEY_ENTER);
    EXPECT_EQ(Answer_is_Yes(ANSWER_NO), ANSWER_YES);
    Script_Key(KEY_ESCAPE);
    EXPECT_EQ(Answer_is_Yes(ANSWER_YES), ANSWER_NO);
    Script_Key(KEY_ENTER);
    Draw_Message();
    EXPECT_EQ(Script_Events_Left(), 0);
    EXPECT_EQ(Copy_Screen_Pixels(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1).Pixels, before.Pixels);

    Show_Message();
    EXPECT_NE(Copy_Screen_Pixels(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1).Pixels, before.Pixels);
    Quit_Message();
    EXPECT_EQ(Copy_Screen_Pixels(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1).Pixels, before.Pixels);
}

TEST(SHEETS_WITHOUT_SCREEN, EditAndMessagesNeverWait)
{
    // No window: the screen message boxes hand over to the screenless form.
    Install_Screen_Message_Boxes();
    testing::internal::CaptureStderr();
    Init_Message();
    Fill_Message("ohne Bildschirm");
    Draw_Message();
    EXPECT_EQ(Answer_is_Yes(ANSWER_YES), ANSWER_YES);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("ohne Bildschirm"), std::string::npos);
    Install_Message_Box_Ops(nullptr);
}

} // namespace

namespace {

int Pending_Signal = 0;
int Responses = 0;

} // namespace

TEST_F(SHEETS, QuickCheckAnswersWithoutWaitingAndAPendingSignalIsAnsweredFromTheLoop)
{
    Define_Prop_Sheet(300, 200, 500, 300, 1, 0, "Signal", 0, 10);
    Add_Single_Button_to_PS(320, 250, 1, 7, 0, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    End_Input_Script();
    EXPECT_EQ(Quick_Check_Prop_Sheet(), -1); // nothing waits
    Begin_Input_Script();
    Script_Click(330, 260);
    EXPECT_EQ(Quick_Check_Prop_Sheet(), 7);
    Put_Signal_Response_to_Event_Loop([] { return Pending_Signal; },
                                      [] {
                                          Pending_Signal = 0;
                                          ++Responses;
                                      });
    Pending_Signal = 1;
    Script_Click(330, 260);
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    EXPECT_EQ(Responses, 1);
    Put_Signal_Response_to_Event_Loop(nullptr, nullptr);
    Undefine_Prop_Sheet();
}
