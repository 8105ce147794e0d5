// The icon toolbar under scripted mouse moves and presses, and the small screen services.

#include "../../host/screen/screen_fixture.h"
#include "host/screen/colours.h"
#include "support/test_paths.h"
#include "ui/toolkit/icon_toolbar.h"
#include "ui/toolkit/screen_services.h"

#include <filesystem>

namespace {

class TOOLBAR_TEST : public SCREEN_TEST
{
  protected:
    void SetUp() override
    {
        SCREEN_TEST::SetUp();
        Icon_Toolbar.X = NPIXEL_X - 356;
        Icon_Toolbar.X2 = NPIXEL_X - 6;
        Draw_Icon_Toolbar(Icon_Toolbar);
    }
    /// The centre of button n (from 0) on the screen.
    static int Button_X(int n) { return Icon_Toolbar.X + Icon_Toolbar.Buttons[n].Offset_X + 21; }
    static int Button_Y() { return Icon_Toolbar.Y + 6 + 18; }
};

TEST_F(TOOLBAR_TEST, APressTakesTheCommandAndReleasingElsewhereKeepsIt)
{
    Script_Move(Button_X(2), Button_Y());
    Script_Move(Button_X(2), Button_Y()); // resting: the tooltip "Vorschau"
    Script_Press(Button_X(2), Button_Y());
    Script_Release(10, 300);
    Script_Move(Button_X(2), Button_Y());
    M_XPOS = Button_X(2);
    M_YPOS = Button_Y();
    EXPECT_EQ(Track_Icon_Toolbar(Icon_Toolbar), COMMAND_PREVIEW);
    EXPECT_EQ(M_LEFT, 0);
}

TEST_F(TOOLBAR_TEST, PressesOnADisabledButtonOrOffTheToolbarTakeNothing)
{
    Icon_Toolbar.Buttons[7].Enabled = 0;
    Script_Press(Button_X(7), Button_Y());
    Script_Release(Button_X(7), Button_Y());
    M_XPOS = Button_X(7);
    M_YPOS = Button_Y();
    EXPECT_EQ(Track_Icon_Toolbar(Icon_Toolbar), COMMAND_NONE);
    Icon_Toolbar.Buttons[7].Enabled = 1;
    // Between two buttons (the gap of 3 px after the first).
    Script_Press(Icon_Toolbar.X + 33, Button_Y());
    Script_Release(Icon_Toolbar.X + 33, Button_Y());
    M_XPOS = Icon_Toolbar.X + 33;
    EXPECT_EQ(Track_Icon_Toolbar(Icon_Toolbar), COMMAND_NONE);
}

TEST_F(TOOLBAR_TEST, TheToolbarAndItsTooltipNearTheScreenEdge)
{
    Script_Move(Button_X(7), Button_Y());
    Script_Move(Button_X(7), Button_Y());
    // At the end of the script the tooltip is up: look at it, and at its place.
    Set_Input_Script_End_Action([] {
        const std::filesystem::path folder = test_support::Binary_Dir() / "screenshots";
        std::filesystem::create_directories(folder);
        Write_Screen_PNG((folder / "icon_toolbar.png").string().c_str());
        // "Ende" sits at the right edge: the tooltip is moved to end 5 px inside the screen.
        EXPECT_EQ(Screen_Pixel(NPIXEL_X - 5, Button_Y() + 20 + 5), BLACK_CI);
    });
    M_XPOS = Button_X(7);
    M_YPOS = Button_Y();
    EXPECT_EQ(Track_Icon_Toolbar(Icon_Toolbar), COMMAND_NONE);
    Set_Input_Script_End_Action(nullptr);
    // The tooltip is gone again.
    EXPECT_NE(Screen_Pixel(NPIXEL_X - 5, Button_Y() + 20 + 5), BLACK_CI);
}

TEST_F(TOOLBAR_TEST, ASubToolbarOpensBelowItsButtonAndAnswersItsCommand)
{
    static ICON_TOOLBAR sub;
    sub = ICON_TOOLBAR{};
    sub.X = 100;
    sub.Y = 60;
    sub.X2 = 150;
    sub.Y2 = 100;
    TOOLBAR_BUTTON choice = Icon_Toolbar.Buttons[0];
    choice.Offset_X = 4;
    choice.Offset_Y = 2;
    choice.Command = 42;
    choice.Tooltip = "Unterpunkt";
    sub.Buttons = {choice};
    sub.Button_Count = 1;
    ICON_TOOLBAR main_bar;
    main_bar.X = 100;
    main_bar.Y = 10;
    main_bar.X2 = 150;
    main_bar.Y2 = 52;
    TOOLBAR_BUTTON opener = Icon_Toolbar.Buttons[1];
    opener.Offset_X = 4;
    opener.Offset_Y = 2;
    opener.Sub_Toolbar = &sub;
    main_bar.Buttons = {opener};
    main_bar.Button_Count = 1;
    Draw_Icon_Toolbar(main_bar);
    Script_Move(125, 50);
    Script_Move(125, 80); // into the panel, onto the sub-button
    Script_Press(125, 80);
    Script_Release(125, 80);
    M_XPOS = 125;
    M_YPOS = 30;
    EXPECT_EQ(Track_Icon_Toolbar(main_bar), 42);
}

TEST(SCREEN_SERVICES, PickTestAndTexts)
{
    Set_Pick_Tolerance(3);
    EXPECT_EQ(Point_Near_Segment(0, 0, 100, 0, 50, 3), 1);
    EXPECT_EQ(Point_Near_Segment(0, 0, 100, 0, 50, 4), 0);
    EXPECT_EQ(Point_Near_Segment(0, 0, 100, 0, 104, 0), 0); // beyond the end: the line through it is near
    EXPECT_EQ(Point_Near_Segment(0, 0, 100, 0, 103, 0), 1);
    EXPECT_EQ(Point_Near_Segment(5, 5, 5, 5, 5, 5), 0);     // a segment of length 0
    EXPECT_EQ(Point_Near_Segment(0, 0, 30, 40, 18, 24), 1); // on the diagonal
    char text[] = "M 16 10.9";
    EXPECT_EQ(Blanks_to_Question_Marks(text), 9);
    EXPECT_STREQ(text, "M?16?10.9");
    Question_Marks_to_Blanks(text);
    EXPECT_STREQ(text, "M 16 10.9");
    EXPECT_EQ(Sign_Plus_Minus(0.0), 1);
    EXPECT_EQ(Sign_Plus_Minus(-1e-300), -1);
}

TEST(SCREEN_SERVICES, DeadlineAndSandClockTiming)
{
    Set_Timer_Deadline(10.0);
    EXPECT_EQ(Deadline_Passed(), 0);
    Set_Timer_Deadline(0.0);
    EXPECT_EQ(Deadline_Passed(), 1);
}

class PROGRESS_BAR_TEST : public SCREEN_TEST
{};

TEST_F(PROGRESS_BAR_TEST, FractionsAreClampedAndSixBarsAtMost)
{
    const int bar = Open_Progress_Bar(100, 100, 200, 0);
    ASSERT_EQ(bar, 0);
    Set_Progress_Bar(bar, 1.5);
    EXPECT_EQ(Progress_Bars[bar].Drawn, 200);
    EXPECT_EQ(Screen_Pixel(100 + 150, 100 + 3), Nearest_Color_Index(166, 202, 240));
    Set_Progress_Bar(bar, 0.25);
    EXPECT_EQ(Progress_Bars[bar].Drawn, 50);
    EXPECT_EQ(Screen_Pixel(100 + 150, 100 + 3), Nearest_Color_Index(235, 245, 225));
    Set_Progress_Bar(bar, -1);
    EXPECT_EQ(Progress_Bars[bar].Drawn, 0);
    int opened = 1;
    while (Open_Progress_Bar(100, 150 + 20 * opened, 100, 0) >= 0) {
        ++opened;
    }
    EXPECT_EQ(opened, Progress_Bar_Slots);
    Set_Progress_Bar(-1, 0.5); // ignored
    for (int slot = 0; slot < Progress_Bar_Slots; ++slot) {
        Close_Progress_Bar(slot);
    }
    const int before = Screen_Pixel(100 + 50, 100 + 3);
    EXPECT_EQ(Open_Progress_Bar(100, 100, 200, 1), 0);
    Set_Progress_Bar(0, 0.6);
    Close_Progress_Bar(0);
    EXPECT_EQ(Screen_Pixel(100 + 50, 100 + 3), before); // the framed bar put the screen back
}

} // namespace
