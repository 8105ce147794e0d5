// Pop-up palettes of bitmap buttons, driven by scripted mouse and keys, and the small field services.

#include "../../host/screen/screen_fixture.h"
#include "host/screen/colours.h"
#include "host/sheets/prop_sheet.h"
#include "ui/toolkit/button_palettes.h"

namespace {

class BUTTON_PALETTE_TEST : public SCREEN_TEST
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
    static constexpr const char* Comments[] = {"links", "mittig", "rechts"};
    BUTTON_PALETTE Palette()
    {
        BUTTON_PALETTE p;
        p.Origin_X = 50;
        p.Origin_Y = 50;
        p.Sheet_X = 200;
        p.Sheet_Y = 150;
        p.Title = "Ausrichtung";
        p.Button_Width = 36;
        p.Button_Height = 36;
        p.Count = 3;
        p.Comments = Comments;
        p.Strip = "Glory3.bmp";
        return p;
    }
};

TEST_F(BUTTON_PALETTE_TEST, TheRowAnswersTheButtonClickedAClickBesideOrEsc)
{
    const BUTTON_PALETTE p = Palette();
    const int buttons_y = p.Sheet_Y + RFONT_HEIGHT + 12;
    Script_Click(p.Sheet_X + 7 + 41 + 5, buttons_y + 5); // the second button
    EXPECT_EQ(Run_Button_Palette_Row(&p), 2);
    Script_Click(600, 500);
    EXPECT_EQ(Run_Button_Palette_Row(&p), Palette_Answer_Beside);
    Script_Key(KEY_ESCAPE);
    EXPECT_EQ(Run_Button_Palette_Row(&p), Palette_Answer_Cancelled);
}

TEST_F(BUTTON_PALETTE_TEST, TheColumnStandsItsButtonsRightOfTheirComments)
{
    const BUTTON_PALETTE p = Palette();
    const int buttons_y = p.Sheet_Y + RFONT_HEIGHT + 12;
    // The sheet is as wide as the widest comment beside a button plus 21; the buttons stand at its right.
    Script_Click(p.Sheet_X + 10, 10); // outside
    EXPECT_EQ(Run_Button_Palette_Column(&p), Palette_Answer_Beside);
    Script_Click(p.Sheet_X + 10, buttons_y + 41 + 5); // on the second comment, beside the button
    EXPECT_EQ(Run_Button_Palette_Column(&p), Palette_Answer_Beside);
    BIT_SET bits;
    EXPECT_EQ(Init_Bit_Set(&bits, 9, 1), 0);
    EXPECT_EQ(bits.Bits.size(), 2u);
}

TEST_F(BUTTON_PALETTE_TEST, FieldBackgroundsAndStateColours)
{
    pxFgc(BLACK_CI);
    Fill_Field_Background(100, 100, 5, Nearest_Color_Index(255, 230, 150));
    EXPECT_EQ(Screen_Pixel(120, 95), Nearest_Color_Index(255, 230, 150));
    Clear_Field_Background(100, 100, 5);
    EXPECT_EQ(Screen_Pixel(120, 95), GetNVOColor(Host_Background_Colour));
    EXPECT_EQ(pxQFgc(), Nearest_Color_Index(255, 230, 150)); // the fill colour stays set, clearing keeps it
}

} // namespace
