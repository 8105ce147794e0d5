// The shared screen helpers: text widths and the rubber rectangle, on SDL's dummy driver.

#include "../host/screen/screen_fixture.h"
#include "base/screen_tools.h"

TEST_F(SCREEN_TEST, TextWidthsInTheFontInForceOrAGivenOne)
{
    EXPECT_EQ(Measure_Text_Width(nullptr), 0);
    EXPECT_EQ(Measure_Text_Width_in_Font(nullptr, FONT_BOLD), 0);
    const int plain = Measure_Text_Width("Stirnplatte");
    EXPECT_GT(plain, 0);
    EXPECT_EQ(Measure_Text_Width_in_Font("Stirnplatte", FONT_BOLD), Text_Width_in_Font("Stirnplatte", FONT_BOLD));
    EXPECT_EQ(Measure_Text_Width("Stirnplatte"), plain); // the font in force came back
}

TEST_F(SCREEN_TEST, TheRubberRectangleFollowsTheMouseAndLeavesTheScreenAsItWas)
{
    const int before = Screen_Pixel(100, 150);
    M_LEFT = 1;
    Script_Move(200, 160);
    Script_Move(240, 220);
    Script_Release(250, 230);
    int x2 = 0, y2 = 0;
    Track_Rubber_Rectangle(100, 150, &x2, &y2);
    EXPECT_EQ(x2, 250);
    EXPECT_EQ(y2, 230);
    EXPECT_EQ(Screen_Pixel(100, 150), before); // xor drawn twice: erased
    EXPECT_EQ(Screen_Pixel(175, 150), before);
}
