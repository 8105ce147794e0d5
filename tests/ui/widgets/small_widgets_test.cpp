// The small clickable widgets of the input pages.

#include "ui/widgets/small_widgets.h"
#include "widget_fixture.h"

// Checks how far the small widgets' hot spots reach and which number a click writes into the
// caller's word, with the area refreshed before the scripted clicks are handled.
TEST_F(WIDGET_TEST, AnActionButtonsHotSpotCoversItsPictureAndTextAndAClickWritesOne)
{
    VALUE_WORD clicked = 0;
    Add_Action_Button(Area, 55, 47, &clicked, "Vorbemerkungen", 0);
    ASSERT_EQ(Last().Kind, VIEW_HOT_SPOT);
    EXPECT_EQ(Last().X1, 35);
    // "Vorbemerkungen" has 14 characters, so the hot spot ends at 55 + 84 = 139.
    EXPECT_EQ(Last().X2, 55 + 6 * 14); // six pixels a character
    Add_Action_Button(Area, 55, 80, &clicked, "nur Kommentar", 1);
    EXPECT_EQ(Last().X2, 48); // the picture only
    EXPECT_EQ(Count(VIEW_TEXT), 1);
    Refresh_View_Area(Area);
    Script_Click(X(40), Y(45));
    EXPECT_EQ(Edit_Once(), 1);
    EXPECT_EQ(clicked, 1);
}

TEST_F(WIDGET_TEST, TheUpDownButtonAnswersByItsHalves)
{
    VALUE_WORD step = 0;
    Add_Up_Down_Button(Area, 100, 60, &step);
    Refresh_View_Area(Area);
    // The button stands at 60: the click at 50 meets its upper half, the one at 63 its lower.
    Script_Click(X(107), Y(50));
    Edit_Once();
    EXPECT_EQ(step, 1);
    Script_Click(X(107), Y(63));
    Edit_Once();
    EXPECT_EQ(step, 2);
}
