// The view drawing layer: the transform, line widths, points and arrow heads, on SDL's dummy driver.

#include "../../host/screen/screen_fixture.h"
#include "host/screen/colours.h"
#include "ui/toolkit/view_drawing.h"

#include <cmath>

namespace {

class VIEW_DRAWING : public SCREEN_TEST
{
  protected:
    void SetUp() override
    {
        SCREEN_TEST::SetUp();
        Set_View_Transform(0, 0, 0, 1, 1);
        Set_View_Line_Width(1);
        Set_View_Line_Style(0);
        pxFgc(BLACK_CI);
    }
    bool Black(int x, int y) { return Screen_Pixel(x, y) == BLACK_CI; }
};

TEST_F(VIEW_DRAWING, TheStartTransformIsTheIdentityAndScreenToViewItsInverse)
{
    double x = 10, y = 20;
    View_to_Screen(&x, &y);
    EXPECT_DOUBLE_EQ(x, 10);
    EXPECT_DOUBLE_EQ(y, 20);
    Set_View_Transform(5, 5, 0.3, 2, -3);
    View_to_Screen(&x, &y);
    Screen_to_View(&x, &y);
    EXPECT_NEAR(x, 10, 1e-12);
    EXPECT_NEAR(y, 20, 1e-12);
    EXPECT_NEAR(Calc_View_Distance(5, 5, 6, 5), std::hypot(2 * std::cos(0.3), 3 * std::sin(0.3)), 1e-12);
}

TEST_F(VIEW_DRAWING, LineWidthsAndPoints)
{
    Set_View_Line_Width(0);
    Draw_View_Line(100, 100, 200, 100);
    EXPECT_FALSE(Black(150, 100));
    Set_View_Line_Width(3); // line style 0: the host's thick line
    Draw_View_Line(100, 100, 200, 100);
    EXPECT_TRUE(Black(150, 99));
    EXPECT_TRUE(Black(150, 101));
    Draw_View_Point(300, 300); // width 3: a disc of radius 2
    EXPECT_TRUE(Black(302, 300));
    Set_View_Line_Width(2); // radius 1: a single dot
    Draw_View_Point(400, 300);
    EXPECT_TRUE(Black(400, 300));
    EXPECT_FALSE(Black(401, 300));
}

TEST_F(VIEW_DRAWING, AnArrowHeadIsNoWiderThanItIsLong)
{
    Draw_View_Arrow(100, 200, 200, 200, 20, 50, 1);
    EXPECT_TRUE(Black(182, 207));  // inside the head: half width 9 there
    EXPECT_FALSE(Black(182, 215)); // a 50 px wide head would reach here
}

} // namespace
