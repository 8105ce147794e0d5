// Input widgets and the value registries behind them.

#include "host/screen/colours.h"
#include "host/screen/fonts.h"
#include "host/sheets/message_box_recorder.h"
#include "ui/widgets/colour_lightness.h"
#include "ui/widgets/input_widgets.h"
#include "ui/widgets/value_registries.h"
#include "ui/widgets/widget_text.h"
#include "widget_fixture.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

/// What a number field shows for its double.
std::string Shown(const VIEW_AREA_ITEM& item)
{
    char text[64];
    std::snprintf(text, sizeof text, item.Text.c_str(), *item.Number);
    return text;
}

} // namespace

// Runs each test as if one sheet were open: fields register their values at nesting level 1, and
// Release_Sheet_Level_Values(1, false) stores them back as closing that sheet would.
class INPUT_TEST : public WIDGET_TEST
{
  protected:
    // Fields take the mode by address, so it is a member rather than a temporary.
    int Editable = WIDGET_EDITABLE;
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        Set_Sheet_Nesting_Depth(1);
    }
    void TearDown() override
    {
        Release_Sheet_Level_Values(1, false);
        Set_Sheet_Nesting_Depth(0);
        WIDGET_TEST::TearDown();
    }
};

TEST_F(INPUT_TEST, ScaledFieldShowsDisplayUnitsOnceAndStoresBack)
{
    double force = 25000; // N, shown in kN
    // A sheet adds its fields anew on every redraw. The factor may apply only at the first
    // registration: 25000 * 0.001 = 25, while a second scaling would already show 0.03.
    for (int pass = 0; pass < 10; ++pass) {
        Clear_View_Area(Area);
        EXPECT_EQ(Add_Widget_Scaled_Float_Field(10, 30, &force, 0.001, 8, 2, &Editable), 8 * 8 + 15);
    }
    EXPECT_EQ(Shown(Last()), "   25.00");
    EXPECT_EQ(Scaled_Value_Count(1), 1);
    // While registered, the caller's own variable holds the display value; the release divides by
    // the factor again, 30 / 0.001 = 30000.
    force = 30; // the user's edit, kN
    Release_Sheet_Level_Values(1, false);
    EXPECT_DOUBLE_EQ(force, 30000);
    EXPECT_EQ(Scaled_Value_Count(1), 0);
}

TEST_F(INPUT_TEST, IntFieldsEditADoubleAndStoreItRounded)
{
    struct CASE
    {
        double Edited;
        int Stored;
    };
    // Halves round away from zero: -2.5 becomes -3, where truncation or rounding to even would
    // give -2.
    for (const CASE c : {CASE{7.6, 8}, CASE{-2.5, -3}, CASE{2.4999, 2}}) {
        int bolts = 7;
        Clear_View_Area(Area);
        EXPECT_EQ(Add_Widget_Int_Field(10, 30, &bolts, 7, &Editable), 7 * 8 + 15);
        EXPECT_EQ(Shown(Last()), "      7");
        *Last().Number = c.Edited;
        Release_Sheet_Level_Values(1, false);
        EXPECT_EQ(bolts, c.Stored);
        // The release also drops the double that stood in for the int, so a lookup by the int's
        // address finds nothing.
        EXPECT_EQ(Get_Bridged_Int(&bolts), Unregistered_Int);
    }
    int rows = 40;
    Add_Widget_Limited_Int_Field(10, 30, &rows, 3, 1, 12, &Editable);
    // The limits 1 to 12 apply as soon as the field is added, to the stored int and to its bridged
    // double alike.
    EXPECT_EQ(rows, 12);
    EXPECT_EQ(Get_Bridged_Int(&rows), 12);
}

TEST_F(INPUT_TEST, PaddedTextFieldsHoldExactlyTheirLength)
{
    char grade[16] = "Stahlbeton";
    // The caller's buffer itself is cut or filled with blanks. It needs room for the length plus
    // the terminator, here 6 characters.
    Add_Widget_Padded_Text_Field(10, 30, grade, 5, &Editable);
    EXPECT_STREQ(grade, "Stahl");
    char name[16] = "ab";
    Add_Widget_Padded_Text_Field(10, 30, name, 5, &Editable);
    EXPECT_STREQ(name, "ab   ");
}

TEST_F(INPUT_TEST, CheckBoxWidthsFollowTheirText)
{
    int on = 1;
    // Without text only the 13 px box counts; with text the width is t + 23, which matches the
    // right edge at 10 + t + 23 below.
    EXPECT_EQ(Add_Widget_Check_Box(10, 30, "", &on, &Editable), 13);
    const int t = Text_Width_in_Font("Schweißnaht", FONT_BASE);
    EXPECT_EQ(Add_Widget_Check_Box(10, 30, "Schweißnaht", &on, &Editable), t + 25 - 2);
    EXPECT_EQ(Last_Widget_Rect.X2, 10 + t + 23);
    EXPECT_EQ(Last_Widget_Rect.Y1, 30 - 13);
}

TEST_F(INPUT_TEST, DisplayOnlyNumbersAreLighterOnAShadedBox)
{
    int shown = WIDGET_DISPLAY_ONLY;
    double length = 12.5;
    Add_Widget_Float_Field(10, 30, &length, 6, 1, &shown);
    EXPECT_EQ(Last().Colour, Adjust_Colour_Lightness(Widget_Text_Colour(), 40));
    // A display-only field stays in the item list but is inactive, so it takes no edits.
    EXPECT_EQ(*Last().Active, 0);
    EXPECT_EQ(Count(VIEW_FILLED_BOX), 1);
    EXPECT_EQ(Widget_Background(), Nearest_Color_Index(220, 220, 220));
}

TEST_F(INPUT_TEST, LimitedFieldHintsOnlyBeyondItsDecimals)
{
    MESSAGE_BOX_RECORDER recorder;
    // Rounded to the field's 2 decimals, 10.004 reads 10.00 and equals the limit, so it is clamped
    // silently. 10.006 would read 10.01, a visible excess, and brings the message. The stored
    // value becomes exactly 10 either way.
    double width = 10.004;
    Add_Widget_Limited_Float_Field(10, 30, &width, 1, 8, 2, 0, 10, "Breite", &Editable);
    EXPECT_TRUE(recorder.Messages().empty());
    EXPECT_DOUBLE_EQ(width, 10);
    width = 10.006;
    Add_Widget_Limited_Float_Field(10, 30, &width, 1, 8, 2, 0, 10, "Breite", &Editable);
    ASSERT_EQ(recorder.Messages().size(), 1u);
    EXPECT_NE(recorder.Lines()[0].find("Breite darf den Wert 10.00 nicht überschreiten"), std::string::npos)
        << recorder.Lines()[0];
    EXPECT_DOUBLE_EQ(width, 10);
    width = -1;
    Add_Widget_Limited_Float_Field(10, 30, &width, 1, 8, 2, 0, 10, "Breite", &Editable);
    ASSERT_EQ(recorder.Messages().size(), 2u);
    EXPECT_NE(recorder.Lines()[1].find("nicht unterschreiten"), std::string::npos);
    EXPECT_DOUBLE_EQ(width, 0);
}

TEST_F(INPUT_TEST, DensityFieldIsClampedWhenChanged)
{
    double density = 2500;
    EXPECT_EQ(Add_Widget_Density_Field(10, 30, &density, nullptr), 79);
    ASSERT_NE(Last().Change, nullptr);
    // The clamp sits in the change callback, which gets the value's address as an integer; the
    // test calls it directly in place of a user's edit.
    Last().Change(reinterpret_cast<std::intptr_t>(&density));
    EXPECT_DOUBLE_EQ(density, 2200);
}

TEST_F(INPUT_TEST, ChoiceListsKeepTheirEntries)
{
    const char grades[3][8] = {"S235", "S355", "S460"};
    int index = 1;
    // The texts are passed as one flat block, so the entry length 8 must equal the array's second
    // dimension: entry 2 is read from byte 16.
    const int width = Add_Widget_Choice_List(10, 30, grades[0], nullptr, 8, 3, &index, &Editable);
    EXPECT_EQ(width, Calc_Choice_List_Width(grades[0], 8, 3, Get_Widget_Font()));
    ASSERT_EQ(Last().Kind, VIEW_CHOICE_LIST);
    EXPECT_STREQ(Last().Entries[2].Text, "S460");
    // Length 1 leaves room for the terminator alone, so no list is added and the width is 0.
    EXPECT_EQ(Add_Widget_Choice_List(10, 30, grades[0], nullptr, 1, 3, &index, &Editable), 0);
}

TEST(COLOUR_LIGHTNESS, ScalesTheLightnessOnly)
{
    struct CASE
    {
        int R, G, B;
        double Percent;
        int Rx, Gx, Bx;
    };
    // The percentage is relative to the present lightness, not to the distance from white: grey 60
    // at 70 % gives 60 * 1.7 = 102, and 128 at 10 % gives 140.8, rounded to 141. -100 ends in
    // black, 0 changes nothing.
    const CASE cases[] = {
        {255, 0, 0, 50, 255, 128, 128}, {128, 128, 128, 10, 141, 141, 141}, {30, 90, 200, -100, 0, 0, 0},
        {30, 90, 200, 0, 30, 90, 200},  {60, 60, 60, 70, 102, 102, 102},
    };
    for (const CASE& c : cases) {
        int r = c.R, g = c.G, b = c.B;
        Adjust_RGB_Lightness(&r, &g, &b, c.Percent);
        EXPECT_EQ(r, c.Rx) << c.R << " " << c.Percent;
        EXPECT_EQ(g, c.Gx);
        EXPECT_EQ(b, c.Bx);
    }
}
