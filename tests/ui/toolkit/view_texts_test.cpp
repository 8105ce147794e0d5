// Texts and dimensions of the view drawing layer.

#include "../../host/screen/screen_fixture.h"
#include "host/screen/colours.h"
#include "ui/toolkit/view_drawing.h"
#include "ui/toolkit/view_texts.h"

#include <string>

namespace {

// Checks the texts of a length dimension as plain values, then draws a dimension on the dummy
// screen and reads single pixels of its lines back. The drawing part relies on the identity
// transform set before each test, so that view coordinates are pixel coordinates.
TEST(View_Texts, LengthDimensionsInConstructionNotation)
{
    struct CASE
    {
        double length;
        const char *main, *raised;
    };
    // Below 1 the main text counts hundredths, from 1 on it shows two decimals. The raised digit
    // is a half hundredth: 1.234 rounds to 1.235, so 1.23 with a raised 5, while 1.238 rounds to
    // 1.24 with none.
    const CASE cases[] = {
        {0.455, "45", "5"}, {0.45, "45", ""}, {1.232, "1.23", ""}, {1.234, "1.23", "5"}, {1.238, "1.24", ""}};
    for (const CASE& c : cases) {
        LENGTH_DIMENSION_TEXTS t;
        ASSERT_TRUE(Format_Length_Dimension(c.length, &t)) << c.length;
        EXPECT_STREQ(t.Main, c.main) << c.length;
        EXPECT_STREQ(t.Raised, c.raised) << c.length;
    }
    LENGTH_DIMENSION_TEXTS t;
    EXPECT_FALSE(Format_Length_Dimension(0.004, &t));
}

class VIEW_TEXTS : public SCREEN_TEST
{
  protected:
    void SetUp() override
    {
        SCREEN_TEST::SetUp();
        Set_View_Transform(0, 0, 0, 1, 1);
        pxFgc(BLACK_CI);
    }
};

TEST_F(VIEW_TEXTS, ADimensionDrawsItsLinesAndAStyledWidthCountsItsBoldBit)
{
    Draw_View_Dimension(2, 100, 300, 300, 300, "2.00", "", 20);
    EXPECT_EQ(Screen_Pixel(200, 300), BLACK_CI); // the dimension line
    EXPECT_EQ(Screen_Pixel(100, 310), BLACK_CI); // an extension line
    EXPECT_EQ(Measure_Styled_Text_Width("M20", FONT_BASE | FONT_BOLD) - Measure_Styled_Text_Width("M20", FONT_BASE), 2);
}

} // namespace
