// Tooltips, hover buttons and the tracker that shows them.

#include "host/screen/colours.h"
#include "host/screen/input.h"
#include "support/test_paths.h"
#include "ui/widgets/input_widgets.h"
#include "ui/widgets/ready_buttons.h"
#include "ui/widgets/widget_hover.h"
#include "ui/widgets/widget_text.h"
#include "widget_fixture.h"

#include <cstdlib>
#include <filesystem>

#include <string>

// Checks tooltips, hover buttons and ready-made buttons. Hover places the mouse and runs the
// tracker once, so no event loop is needed; the result is read as the number of the tooltip or
// button shown and as screen pixels compared with those from before. HOVER_TEST registers its area
// and selects it again, while the later tests use the plain fixture, where frame buttons, text
// buttons and tooltips add nothing.
class HOVER_TEST : public WIDGET_TEST
{
  protected:
    int Dx = 0, Dy = 0;
    static constexpr int Code = 2000;
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        Register_Widget_Area(Code, Area, Left, Top, Right, Bottom, &Dx, &Dy);
        Select_Widget_Area(Area);
        Set_View_Area_Activity(Area, 1);
    }
    void TearDown() override
    {
        Unregister_Widget_Area();
        WIDGET_TEST::TearDown();
    }
    /// The mouse at a content point, then one run of the tracker.
    void Hover(int x, int y)
    {
        M_XPOS = X(x);
        M_YPOS = Y(y);
        Track_Widget_Hover();
    }
};

TEST_F(HOVER_TEST, TooltipTextsKeepFiveLinesOfNinetyNine)
{
    int on = 1;
    Add_Widget_Check_Box(10, 30, "Vorspannung", &on, &on);
    Set_Widget_Tooltip("1\n2\n3\n4\n5\n6\n7", TOOLTIP_ABOVE, 0);
    ASSERT_EQ(Tooltip_Count(), 1);
    // Seven lines go in; the last two are dropped, and the box is sized for the five kept: 60 + 6
    // = 66 pixels.
    EXPECT_EQ(Tooltip_at(0).Line_Count, 5);
    EXPECT_EQ(Tooltip_at(0).Lines[4], "5");
    EXPECT_EQ(Tooltip_at(0).Box_Height, 5 * 12 + 6);

    Set_Widget_Tooltip(std::string(150, 'x').c_str(), TOOLTIP_BELOW, 0);
    // A line without a break is cut after 99 characters, and the other 51 of the 150 go on a
    // second line.
    EXPECT_EQ(Tooltip_at(1).Line_Count, 2);
    EXPECT_EQ(Tooltip_at(1).Lines[0].size(), 99u);
    EXPECT_EQ(Tooltip_at(1).Lines[1].size(), 51u);

    int greyed = 0;
    Add_Widget_Check_Box(10, 60, "Aus", &on, &greyed);
    Set_Widget_Tooltip("nie", TOOLTIP_ABOVE, 0);
    // The greyed check box gets no tooltip, so the count stays at the two from before.
    EXPECT_EQ(Tooltip_Count(), 2);
}

TEST_F(HOVER_TEST, TrackerShowsOneTooltipUntilTheMouseLeavesAll)
{
    int on = 1;
    Add_Widget_Check_Box(10, 100, "Erste", &on, &on);
    Set_Widget_Tooltip("Erster Hinweis", TOOLTIP_ABOVE, 0);
    Add_Widget_Check_Box(10, 120, "Zweite", &on, &on);
    Set_Widget_Tooltip("Zweiter Hinweis", TOOLTIP_BELOW, 0);
    Draw();
    // The point at height 100 - 13 - 5 - 10 = 72 lies where the first tooltip will open above its
    // check box. It is read after Draw, as the reference for what must come back.
    const int before = Screen_Pixel(X(40), Y(100 - 13 - 5 - 10));
    Hover(20, 95);
    // Shown tooltips are numbered from 1, with 0 for none, whereas Tooltip_at counts from 0.
    EXPECT_EQ(Tooltip_Shown(), 1);
    EXPECT_EQ(Screen_Pixel(X(40), Y(100 - 13 - 5 - 10)), 0xFFFFFF);
    Screenshot("widget_tooltip");
    Hover(20, 115); // straight into the second widget: the first box stays
    EXPECT_EQ(Tooltip_Shown(), 1);
    Hover(300, 300);
    EXPECT_EQ(Tooltip_Shown(), 0);
    // Hiding the tooltip has to bring back what its box covered.
    EXPECT_EQ(Screen_Pixel(X(40), Y(100 - 13 - 5 - 10)), before);
}

TEST_F(HOVER_TEST, FrameButtonsCentreOnTheirWidth)
{
    VALUE_WORD answer = 0;
    Add_Widget_Frame_Button(Area, 50, 40, 100, BUTTON_TOP_LEFT, BUTTON_CENTRE, 0, 0x808080, 0, "Neu", &answer, 3, 1);
    // Centred on 50, a width of 100 spans 0 to 100; the remembered rectangle lies one pixel inside
    // at either end.
    EXPECT_EQ(Last_Widget_Rect.X1, 1);
    EXPECT_EQ(Last_Widget_Rect.X2, 99);
    EXPECT_EQ(Count(VIEW_LINE), 4);
    ASSERT_EQ(Hover_Button_Count(), 1);
    Draw();
    const int before = Screen_Pixel(X(10), Y(50));
    Hover(50, 50);
    EXPECT_EQ(Hover_Button_Highlighted(), 1);
    Hover(300, 300);
    EXPECT_EQ(Hover_Button_Highlighted(), 0);
    EXPECT_EQ(Screen_Pixel(X(10), Y(50)), before);
}

TEST_F(WIDGET_TEST, WithoutASheetButtonsAndTooltipsAddNothing)
{
    ASSERT_EQ(Widget_Hover_On(), 0);
    VALUE_WORD answer = 0;
    Add_Widget_Frame_Button(Area, 50, 40, 100, 0, 0, 0, 0, 0, "Neu", &answer, 3, 1);
    EXPECT_EQ(Add_Widget_Text_Button(Area, 50, 40, 100, 0, 0, "Neu", &answer, 3, 1), nullptr);
    Last_Widget_Rect.State = 1;
    Set_Widget_Tooltip("Hinweis", 0, 0);
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(Tooltip_Count(), 0);
}

TEST_F(WIDGET_TEST, ReadyMadeButtonsFollowTheirLabel)
{
    int result = 0;
    const int label = Styled_Text_Width("Lastkollektive importieren aus", Get_Widget_Font());
    // With nullptr as label the built-in text is used; the width returned is that text plus 54
    // pixels for the button.
    EXPECT_EQ(Add_ASCII_Import_Button(10, 40, nullptr, 5, &result, 1), label + 54);
    ASSERT_EQ(Last().Kind, VIEW_BITMAP_BUTTON);
    EXPECT_EQ(Add_Delete_All_Loads_Button(10, 80, "alle löschen", 6, &result, 1),
              Styled_Text_Width(".... alle Lastkollektive löschen", Get_Widget_Font()));
    Select_Widget_Area(-1);
    // Without a selected area the answer is -1 instead of a width.
    EXPECT_EQ(Add_Delete_All_Loads_Button(10, 80, "alle löschen", 6, &result, 1), -1);
}

TEST_F(WIDGET_TEST, TheForcesImportButtonIsLiveOnlyWithTheSelectionToolInstalled)
{
    const test_support::SCRATCH_DIR program_folder;
    // The tool is looked for in the folder that EXEC names, which starts out empty.
    setenv("EXEC", program_folder.Path().c_str(), 1);
    int result = 0;
    Add_Forces_Import_Button(10, 40, nullptr, 7, &result, 1);
    ASSERT_EQ(Last().Kind, VIEW_BITMAP_BUTTON);
    EXPECT_EQ(*Last().Active, 0); // no tool in the folder

    const std::string tool = program_folder.File("LastWahl.exe");
    test_support::Write_File(tool, "#!/bin/sh\n");
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    const int width = Add_Forces_Import_Button(10, 40, nullptr, 7, &result, 1);
    EXPECT_EQ(*Last().Active, 1);
    // The returned width includes the 54 pixels of the button, so 10 + width - 54 is where the
    // text ends, and the button starts 3 pixels further on.
    EXPECT_EQ(Last().X1, 10 + width - 54 + 3); // the button follows "Programmen ..."
    EXPECT_EQ(Last().Y1, 40 - 23);
    Add_Forces_Import_Button(10, 40, nullptr, 7, &result, 0);
    EXPECT_EQ(*Last().Active, 0); // the caller's flag wins
    // The environment belongs to the whole process, so a value left set would reach later tests.
    unsetenv("EXEC");
}
