// View areas driven by scripted mouse and keys: fields, switches, links, choices, the walk
// from field to field, and the bookkeeping of slots, content size and scrolling.

#include "base/messages.h"
#include "host/screen/colours.h"
#include "ui/toolkit/message_sheet_lines.h"
#include "ui/toolkit/view_area_internal.h"
#include "ui/widgets/field_callbacks.h"
#include "ui/widgets/widget_state.h"
#include "view_area_fixture.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int Font = 0x1000;

TEST_F(VIEW_AREA_TEST, ANumberFieldTypedAndConfirmedChangesTheValue)
{
    double thickness = 20.0;
    int active = 1;
    Add_Text_to_View_Area(Area, 20, 40, "Plattendicke t [mm]", Font, BLACK_CI, 0);
    Add_Float_Field_to_View_Area(Area, 200, 40, &thickness, "%8.2f", Font, BLACK_CI, &active);
    Refresh_View_Area(Area);
    Script_Click(X(215), Y(36));
    for (int i = 0; i < 8; ++i) {
        Script_Key(KEY_BACKSPACE);
    }
    Script_Text("22,5");
    Script_Key(KEY_ENTER);
    EXPECT_EQ(Edit_Once(), 1);
    EXPECT_DOUBLE_EQ(thickness, 22.5);
}

/// Pixels in the row of a field, right of it, that differ from the area's background.
int Marked_Pixels_Right_of(int x1, int x2, int y)
{
    const int background = Screen_Pixel(x2 + 40, y + 60);
    int marked = 0;
    for (int x = x1; x <= x2; ++x) {
        marked += Screen_Pixel(x, y) != background;
    }
    return marked;
}

// A thickness typed as -5 is refused by the field's callback: the field keeps its 20 mm and says so at once beside
// it, in red, also after the page is rebuilt, until another field's value changes.
TEST_F(VIEW_AREA_TEST, AValueTheCallbackCorrectsIsSaidBesideTheField)
{
    double thickness = 20.0, width = 200.0;
    int active = 1;
    const auto build = [&] {
        Clear_View_Area(Area);
        Add_Float_Field_to_View_Area(Area, 100, 40, &thickness, "%6.1f", Font, BLACK_CI, &active);
        Set_Callback_of_Last_View_Item(Area, Clamp_Non_Negative);
        Add_Float_Field_to_View_Area(Area, 100, 100, &width, "%6.1f", Font, BLACK_CI, &active);
        Refresh_View_Area(Area);
    };
    build();
    const int beside_x1 = X(160), beside_x2 = X(400), row_y = Y(36);
    EXPECT_EQ(Marked_Pixels_Right_of(beside_x1, beside_x2, row_y), 0);
    Script_Click(X(110), Y(36));
    for (int i = 0; i < 8; ++i) {
        Script_Key(KEY_BACKSPACE);
    }
    Script_Text("-5");
    Script_Key(KEY_ENTER); // the walk goes on to the width, which the script's end leaves alone
    Edit_Once();
    EXPECT_DOUBLE_EQ(thickness, 20.0);
    ASSERT_NE(Field_Note_of(&thickness), nullptr);
    EXPECT_EQ(Field_Note_of(&thickness)->Text, "-5.0 nicht zulässig, bleibt: 20.0");
    build();
    Screenshot("field_correction_note");
    EXPECT_GT(Marked_Pixels_Right_of(beside_x1, beside_x2, row_y), 20) << "nothing said beside the field";

    Script_Click(X(110), Y(96));
    for (int i = 0; i < 8; ++i) {
        Script_Key(KEY_BACKSPACE);
    }
    Script_Text("250");
    Script_Key(KEY_ENTER);
    Edit_Once();
    EXPECT_DOUBLE_EQ(width, 250.0);
    build();
    // Typing down a column leaves each refusal said: the note stays while another field changes, and goes when its
    // own field takes a value.
    EXPECT_GT(Marked_Pixels_Right_of(beside_x1, beside_x2, row_y), 20) << "another field's change took the note";
    Script_Click(X(110), Y(36));
    for (int i = 0; i < 8; ++i) {
        Script_Key(KEY_BACKSPACE);
    }
    Script_Text("12");
    Script_Key(KEY_ENTER);
    Edit_Once();
    EXPECT_DOUBLE_EQ(thickness, 12.0);
    build();
    EXPECT_EQ(Marked_Pixels_Right_of(beside_x1, beside_x2, row_y), 0) << "the note outlived its field's change";
    Field_Correction_Notes.clear();
}

// A thickness refused in the middle row of a table of cells: right of it, below and above it stand other cells, so
// the note goes further along its row, where it hides none of them.
TEST_F(VIEW_AREA_TEST, ACorrectionNoteHidesNoNeighbouringCell)
{
    double cells[3][3] = {{1.0, 2.0, 3.0}, {20.0, 5.0, 6.0}, {7.0, 8.0, 9.0}};
    int active = 1;
    constexpr int Column_Step = 70, Row_Step = 22, First_X = 100, First_Y = 40;
    const auto build = [&] {
        Clear_View_Area(Area);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                Add_Float_Field_to_View_Area(Area, First_X + Column_Step * column, First_Y + Row_Step * row,
                                             &cells[row][column], "%6.1f", Font, BLACK_CI, &active);
                if (row == 1 && column == 0) {
                    Set_Callback_of_Last_View_Item(Area, Clamp_Non_Negative);
                }
            }
        }
        Refresh_View_Area(Area);
    };
    build();
    const int cells_x2 = X(First_X + 2 * Column_Step + 57), middle_y = Y(First_Y + Row_Step);
    // The neighbours of the refused cell, which itself turns red: the columns right of it, and the cells above and
    // below it.
    const auto neighbours = [&] {
        std::vector<unsigned int> pixels;
        for (const SCREEN_PIXELS& part :
             {Copy_Screen_Pixels(X(First_X + 62), Y(First_Y - 15), cells_x2, Y(First_Y + 50)),
              Copy_Screen_Pixels(X(First_X - 10), Y(First_Y - 15), X(First_X + 61), Y(First_Y + 6)),
              Copy_Screen_Pixels(X(First_X - 10), Y(First_Y + Row_Step + 7), X(First_X + 61), Y(First_Y + 50))}) {
            pixels.insert(pixels.end(), part.Pixels.begin(), part.Pixels.end());
        }
        return pixels;
    };
    const std::vector<unsigned int> before = neighbours();
    Script_Click(X(First_X + 10), middle_y - 4);
    for (int i = 0; i < 8; ++i) {
        Script_Key(KEY_BACKSPACE);
    }
    Script_Text("-5");
    Script_Key(KEY_ENTER);
    Edit_Once();
    ASSERT_NE(Field_Note_of(&cells[1][0]), nullptr);
    ASSERT_EQ(Field_Note_of(&cells[1][0])->Text, "-5.0 nicht zulässig, bleibt: 20.0");
    build();
    Screenshot("field_correction_note_in_a_table");
    EXPECT_EQ(neighbours(), before) << "the note hides a cell";
    EXPECT_GT(Marked_Pixels_Right_of(cells_x2 + 1, X(580), middle_y - 4), 20) << "no note along the row";
}

TEST_F(VIEW_AREA_TEST, ACancelledEditKeepsTheValueAndEndsTheWalk)
{
    double a = 1.0, b = 2.0;
    int active = 1;
    Add_Float_Field_to_View_Area(Area, 100, 40, &a, "%6.2f", Font, BLACK_CI, &active);
    Add_Float_Field_to_View_Area(Area, 100, 70, &b, "%6.2f", Font, BLACK_CI, &active);
    Refresh_View_Area(Area);
    Script_Click(X(110), Y(36));
    Script_Text("9");
    Script_Key(KEY_ESCAPE);
    Script_Text("7"); // would reach the second field if the walk went on
    Script_Key(KEY_ENTER);
    EXPECT_EQ(Edit_Once(), 1);
    EXPECT_DOUBLE_EQ(a, 1.0);
    EXPECT_DOUBLE_EQ(b, 2.0);
}

// The walk passes over the inactive field, and from the last field it wraps to the first.
TEST_F(VIEW_AREA_TEST, EnterWalksIntoTheNextActiveFieldAndTheLastWrapsToTheFirst)
{
    double a = 1.0, skipped = 5.0, c = 3.0;
    int active = 1, inactive = 0;
    Add_Float_Field_to_View_Area(Area, 100, 40, &a, "%6.2f", Font, BLACK_CI, &active);
    Add_Float_Field_to_View_Area(Area, 100, 70, &skipped, "%6.2f", Font, BLACK_CI, &inactive);
    Add_Text_to_View_Area(Area, 20, 100, "dazwischen", Font, BLACK_CI, 0);
    Add_Float_Field_to_View_Area(Area, 100, 100, &c, "%6.2f", Font, BLACK_CI, &active);
    Refresh_View_Area(Area);
    Script_Click(X(110), Y(36));
    for (int i = 0; i < 6; ++i) {
        Script_Key(KEY_BACKSPACE);
    }
    Script_Text("4");
    Script_Key(KEY_ENTER);
    for (int i = 0; i < 6; ++i) {
        Script_Key(KEY_BACKSPACE);
    }
    Script_Text("8");
    Script_Key(KEY_ENTER);
    for (int i = 0; i < 6; ++i) {
        Script_Key(KEY_BACKSPACE);
    }
    Script_Text("9");
    Script_Key(KEY_ENTER);
    Script_Key(KEY_ESCAPE);
    EXPECT_EQ(Edit_Once(), 1);
    EXPECT_DOUBLE_EQ(a, 9.0);
    EXPECT_DOUBLE_EQ(skipped, 5.0);
    EXPECT_DOUBLE_EQ(c, 8.0);
}

TEST_F(VIEW_AREA_TEST, ClicksOnInactiveOrHalfHiddenFieldsDoNothing)
{
    double value = 1.0;
    int inactive = 0, active = 1;
    Add_Float_Field_to_View_Area(Area, 100, 40, &value, "%6.2f", Font, BLACK_CI, &inactive);
    Add_Float_Field_to_View_Area(Area, 100, 8, &value, "%6.2f", Font, BLACK_CI, &active); // top cut off
    Refresh_View_Area(Area);
    Script_Click(X(110), Y(36));
    Script_Text("5");
    Script_Key(KEY_ENTER);
    EXPECT_EQ(Edit_Once(), 0);
    Script_Click(X(110), Y(6));
    EXPECT_EQ(Edit_Once(), 0);
    EXPECT_DOUBLE_EQ(value, 1.0);
}

TEST_F(VIEW_AREA_TEST, AChoiceListTakesTheEntryChosenWithTheKeys)
{
    static const CHOICE_ENTRY grades[] = {{0, "S235"}, {0, "S275"}, {0, "S355"}, {0, "S460"}};
    int grade = 0, active = 1;
    static int changed_to = -1;
    Add_Choice_List_to_View_Area(Area, 100, 40, grades, Font, 8, 4, &grade, &active);
    Set_Callback_of_Last_View_Item(Area, [](std::intptr_t value) { changed_to = static_cast<int>(value); });
    Refresh_View_Area(Area);
    Script_Click(X(110), Y(36));
    Script_Key(KEY_DOWN);
    Script_Key(KEY_DOWN);
    Script_Key(KEY_ENTER);
    EXPECT_EQ(Edit_Once(), 1);
    EXPECT_EQ(grade, 2);
    EXPECT_EQ(changed_to, 2);
    // A click on an entry takes it as well; Esc closes without a change.
    Script_Click(X(110), Y(36));
    Script_Click(X(110), Y(40) + 5 + 13 * 3 + 6);
    EXPECT_EQ(Edit_Once(), 1);
    EXPECT_EQ(grade, 3);
    Script_Click(X(110), Y(36));
    Script_Key(KEY_UP);
    Script_Key(KEY_ESCAPE);
    EXPECT_EQ(Edit_Once(), 1);
    EXPECT_EQ(grade, 3);
}

TEST_F(VIEW_AREA_TEST, ALongChoiceListScrollsByItsBarArrow)
{
    static CHOICE_ENTRY entries[60];
    static char texts[60][8];
    for (int i = 0; i < 60; ++i) {
        std::snprintf(texts[i], sizeof texts[i], "LK %d", i + 1);
        entries[i] = {0, texts[i]};
    }
    int chosen = 0, active = 1;
    Add_Choice_List_to_View_Area(Area, 100, 40, entries, Font, 8, 60, &chosen, &active);
    Refresh_View_Area(Area);
    const int field_x = X(100), field_y = Y(40);
    const int width = View_Area(Area)->Items.back().Number_A;
    const int right = field_x - 7 + width + 32 + 15; // the list's right edge with its bar
    const int list_top = field_y + 5;
    const int shown = (NPIXEL_Y - field_y - 48) / 13;
    const int list_bottom = list_top + 13 * shown + 6;
    Script_Click(field_x + 10, field_y - 4);
    Script_Click(right - 7, list_bottom - 8);    // the down arrow: one entry further
    Script_Click(field_x + 5, list_top + 3 + 6); // the first entry shown
    EXPECT_EQ(Edit_Once(), 1);
    EXPECT_EQ(chosen, 1);
}

TEST_F(VIEW_AREA_TEST, CheckBoxesRadioButtonsAndTextFields)
{
    int check = 0, choice = 1, active = 1;
    char name[] = "LK 1      ";
    Add_Check_Box_to_View_Area(Area, 60, 40, "mit Futterblech", Font, BLACK_CI, &check, &active);
    Add_Radio_Button_to_View_Area(Area, 60, 70, "rechteckig", Font, BLACK_CI, 1, &choice, &active);
    Add_Radio_Button_to_View_Area(Area, 60, 90, "rund", Font, BLACK_CI, 2, &choice, &active);
    Add_Text_Field_to_View_Area(Area, 60, 130, name, Font, BLACK_CI, &active);
    Refresh_View_Area(Area);
    Script_Click(X(47), Y(36));
    EXPECT_EQ(Edit_Once(), 1);
    EXPECT_EQ(check, 1);
    Script_Click(X(80), Y(86));
    EXPECT_EQ(Edit_Once(), 1);
    EXPECT_EQ(choice, 2);
    // The blanks that pad the buffer to its width are no text: typing replaces "LK 1" and the
    // buffer keeps its width for the next field built over it.
    Script_Click(X(70), Y(126));
    Script_Text("Windlast");
    Script_Key(KEY_ENTER);
    EXPECT_EQ(Edit_Once(), 1);
    EXPECT_STREQ(name, "Windlast  ");
    Add_Text_Field_to_View_Area(Area, 60, 160, name, Font, BLACK_CI, &active);
    Refresh_View_Area(Area);
    Script_Click(X(70), Y(156));
    Script_Key(KEY_END);
    Script_Text(" 12");
    Script_Key(KEY_ENTER);
    EXPECT_EQ(Edit_Once(), 1);
    EXPECT_STREQ(name, "Windlast 1");
}

TEST_F(VIEW_AREA_TEST, EveryFieldOfTheWalkIsEnteredWithItsValueSelected)
{
    // A cell showing 0.00 and typed 50 holds 50, not 0.0050.
    double a = 120.0, b = 0.0;
    int active = 1;
    Add_Float_Field_to_View_Area(Area, 100, 40, &a, "%6.1f", Font, BLACK_CI, &active);
    Add_Float_Field_to_View_Area(Area, 100, 70, &b, "%6.2f", Font, BLACK_CI, &active);
    Refresh_View_Area(Area);
    Script_Click(X(110), Y(36));
    Script_Text("200");
    Script_Key(KEY_ENTER);
    Script_Text("50");
    Script_Key(KEY_ENTER);
    EXPECT_EQ(Edit_Once(), 1);
    EXPECT_DOUBLE_EQ(a, 200.0);
    EXPECT_DOUBLE_EQ(b, 50.0);
}

TEST_F(VIEW_AREA_TEST, AKeyTypedWhileTheMouseRestsOnTheAreaWaitsForTheSheet)
{
    // A key typed with the mouse over the area (into the sheet's focused field, or Enter on a dialog whose text
    // the mouse rests on): the area's wait ends and leaves the key to the sheet.
    Script_Move(X(100), Y(100));
    Script_Key('7');
    Script_Move(X(110), Y(100));
    INPUT_EVENT move;
    Wait_Input_Event(&move, -1);
    Wait_in_View_Area(Area);
    EXPECT_EQ(hitkey(), '7');
}

TEST_F(VIEW_AREA_TEST, ALinkHighlightIsClearedByAClickOnEmptySpace)
{
    VALUE_WORD target = 0;
    Add_Link_Text_to_View_Area(Area, 60, 40, "Schrauben", Font, BLACK_CI, 0, Nearest_Color_Index(255, 230, 150), 7,
                               &target);
    Refresh_View_Area(Area);
    Script_Click(X(70), Y(36));
    EXPECT_EQ(Edit_Once(), 1);
    EXPECT_EQ(target, 7);
    Script_Click(X(400), Y(300));
    EXPECT_EQ(Edit_Once(), 1);
    EXPECT_EQ(target, 0);
    Script_Click(X(400), Y(300));
    EXPECT_EQ(Edit_Once(), 0);
}

TEST_F(VIEW_AREA_TEST, ContentGrowsByTheRulesOfEachKind)
{
    SCROLLABLE_VIEW_AREA& area = *View_Area(Area);
    Add_Text_to_View_Area(Area, 300, 40, "rechts", Font, BLACK_CI, Align_Right_End);
    EXPECT_EQ(area.Content_Width, 310); // a right-aligned text grows to its end + 10
    EXPECT_EQ(area.Content_Height, 50);
    Add_Hot_Spot_to_View_Area(Area, 10, 100, 320, 900, 1, nullptr);
    EXPECT_EQ(area.Content_Width, 330);
    EXPECT_EQ(area.Content_Height, 110); // by the top edge, not the bottom
    Add_Filled_Box_to_View_Area(Area, 0, 0, 335, 120, 0);
    EXPECT_EQ(area.Content_Width, 335);
    EXPECT_EQ(area.Content_Height, 120);
    Add_View_Marker(Area, 5);
    Add_Line_to_View_Area(Area, 0, 0, 500, 600, 0);
    EXPECT_EQ(area.Content_Height, 610);
    Remove_View_Items_from_Marker(Area, 5);
    EXPECT_EQ(area.Items.size(), 3u);
    Remove_View_Items_from_Marker(Area, 6);
    EXPECT_EQ(area.Items.size(), 3u);
    char empty[] = "";
    Add_Text_Field_to_View_Area(Area, 10, 10, empty, Font, 0, nullptr);
    EXPECT_EQ(area.Items.back().Number_A, 0);
}

TEST_F(VIEW_AREA_TEST, RebuiltPagesPlaceAndSizeEachItemByItsOwnTextAndValue)
{
    // Texts' widths and fields' texts are kept from one build of a page to the next: a rebuilt item must still be
    // placed by its own text and grow the content by its own value, not by what stood there before.
    SCROLLABLE_VIEW_AREA& area = *View_Area(Area);
    for (const char* text : {"9:", "10000:", "9:"}) {
        Clear_View_Area(Area);
        Add_Text_to_View_Area(Area, 300, 40, text, Font, BLACK_CI, Align_Right_End);
        EXPECT_EQ(area.Items.back().X1, 300 - Text_Width_in_Font(text, Font)) << text;
    }
    struct FIELD
    {
        const char* Format;
        double Value;
        const char* Shown;
    };
    const FIELD fields[] = {
        {"%9.2f", 1.0, "     1.00"},  {"%9.2f", 1234567890.0, "1234567890.00"},
        {"%9.2f", 1.0, "     1.00"},  {"%12.3f", 1.0, "       1.000"},
        {"%9.2f", -0.0, "    -0.00"}, {"%.0f", 0.0, "0"},
    };
    constexpr int X_Field = 10, Margin = 10;
    for (const FIELD& field : fields) {
        Clear_View_Area(Area);
        double value = field.Value;
        Add_Float_Field_to_View_Area(Area, X_Field, 40, &value, field.Format, FONT_FIXED, BLACK_CI, nullptr);
        char zero[64];
        std::snprintf(zero, sizeof zero, field.Format, 0.0);
        EXPECT_EQ(area.Items.back().Number_A, int(std::strlen(zero))) << field.Format; // the shown length
        EXPECT_EQ(area.Content_Width, X_Field + Fixed_Char_Width * int(std::strlen(field.Shown)) + Margin)
            << field.Format << " " << field.Value;
    }
}

TEST_F(VIEW_AREA_TEST, TheItemsOfAClearedPageComeBackAsNewOnes)
{
    // A cleared area keeps its items for the next build: what a reused item held before must be gone.
    SCROLLABLE_VIEW_AREA& area = *View_Area(Area);
    double value = 1.5;
    char buffer[16] = "Text";
    Add_Float_Field_to_View_Area(Area, 10, 20, &value, "%8.3f", Font, BLACK_CI, nullptr);
    Set_Callback_of_Last_View_Item(Area, [](std::intptr_t) {});
    Set_Field_Empty_Text(Area, "leer");
    Add_Text_Box_to_View_Area(Area, 10, 40, 200, 60, buffer, 15, BLACK_CI, WHITE_CI, 1, nullptr);
    Clear_View_Area(Area);
    Clear_View_Area(Area); // pages clear twice before they build
    Add_Text_to_View_Area(Area, 10, 20, "eins", Font, BLACK_CI, 0);
    Add_Text_to_View_Area(Area, 10, 40, "zwei", Font, BLACK_CI, 0);
    ASSERT_EQ(area.Items.size(), 2u);
    for (const VIEW_AREA_ITEM& item : area.Items) {
        EXPECT_EQ(item.Kind, VIEW_TEXT);
        EXPECT_EQ(item.Number, nullptr);
        EXPECT_EQ(item.Buffer, nullptr);
        EXPECT_EQ(item.Change, nullptr);
        EXPECT_FALSE(item.Has_Second_Text);
        EXPECT_EQ(item.Text_Box, nullptr);
    }
    EXPECT_EQ(area.Items.back().Text, "zwei");
}

TEST_F(VIEW_AREA_TEST, SlotsScrollPositionAndFractions)
{
    for (int i = 0; i < 300; i += 20) {
        Add_Text_to_View_Area(Area, 10, 20 + 5 * i, "Zeile", Font, BLACK_CI, 0);
    }
    Refresh_View_Area(Area);
    Set_View_Area_Scroll_Fraction(Area, -1, 0.5);
    Refresh_View_Area(Area);
    int sx, sy;
    Inquire_View_Area_Scroll(Area, &sx, &sy);
    EXPECT_GT(sy, 0);
    // Clearing and rebuilding keeps the place.
    Clear_View_Area(Area);
    EXPECT_EQ(View_Area(Area)->Items.size(), 0u);
    for (int i = 0; i < 300; i += 20) {
        Add_Text_to_View_Area(Area, 10, 20 + 5 * i, "Zeile", Font, BLACK_CI, 0);
    }
    Refresh_View_Area(Area);
    int sx2, sy2;
    Inquire_View_Area_Scroll(Area, &sx2, &sy2);
    EXPECT_EQ(sy2, sy);
    // Showing what is visible does not move.
    Scroll_View_Area_to_Show(Area, 10, sy + 10, 50, sy + 30);
    Inquire_View_Area_Scroll(Area, &sx2, &sy2);
    EXPECT_EQ(sy2, sy);
    Scroll_View_Area_to_Show(Area, 10, 0, 50, 20);
    Inquire_View_Area_Scroll(Area, &sx2, &sy2);
    EXPECT_EQ(sy2, 0);
    // A dy beyond the top is reduced by what was clamped away.
    int dx = 0, dy = -50;
    Scroll_View_Area_by(Area, &dx, &dy);
    EXPECT_EQ(dy, 0);
}

TEST_F(VIEW_AREA_TEST, TwentySlotsThenMinusOneWhichEveryCallIgnores)
{
    int defined = 1; // the fixture's
    while (Define_View_Area(0, 0, 10, 10, 0, 0) >= 0) {
        ++defined;
    }
    EXPECT_EQ(defined, View_Area_Slots);
    EXPECT_EQ(Define_View_Area(0, 0, 10, 10, 0, 0), -1);
    Add_Text_to_View_Area(-1, 0, 0, "x", Font, 0, 0);
    EXPECT_EQ(View_Area_Background(-1), -1);
    Release_View_Area(7);
    EXPECT_EQ(Define_View_Area(0, 0, 10, 10, 0, 0), 7);
}

TEST_F(VIEW_AREA_TEST, AMessageLineInModeFourIsDrawnIntoTheWidgetAreaAndStepsDown)
{
    Select_Widget_Area(Area);
    Set_Sheet_Line_Position(Sheet_Line_Start);
    Draw_Message_Sheet_Line("^b^2Schraube ╬bM20╬r zu kurz\n");
    EXPECT_EQ(Get_Widget_Font(), 4096 | 65536);
    EXPECT_EQ(Get_Sheet_Line_Position().y, Sheet_Line_Start.y + 8);
    int texts = 0;
    for (const VIEW_AREA_ITEM& item : View_Area(Area)->Items) {
        texts += item.Kind == VIEW_TEXT ? 1 : 0;
    }
    EXPECT_GE(texts, 3); // the plain parts and the shadowed "M20"
    Draw_Message_Sheet_Line("Hinweis");
    EXPECT_EQ(Get_Sheet_Line_Position().y, Sheet_Line_Start.y + 8 + 16);
}

} // namespace
