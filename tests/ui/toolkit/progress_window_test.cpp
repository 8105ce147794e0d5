// The progress window with its counters and bars, and the wait box's guards.

#include "../../host/screen/screen_fixture.h"
#include "base/messages.h"
#include "host/screen/colours.h"
#include "host/sheets/prop_sheet.h"
#include "support/test_paths.h"
#include "ui/toolkit/progress_window.h"
#include "ui/toolkit/view_area.h"

#include <cstring>
#include <filesystem>

namespace {

// Checks the counters, width and bar pixels of the progress window, and that neither it nor the
// wait box opens while blocked. SetUp merely fills the description; each fixture test opens its
// window itself and then reaches the counters by index through free functions. TearDown closes the
// window before the sheets are shut down.
class PROGRESS_WINDOW_TEST : public SCREEN_TEST
{
  protected:
    PROGRESS_WINDOW Description;

    void SetUp() override
    {
        SCREEN_TEST::SetUp();
        Init_Prop_Sheets();
        Init_Progress_Window(Description, 3);
        std::strcpy(Description.Title, "Berechnung");
        std::strcpy(Description.Counters[0].Label, "Lastkombination");
        std::strcpy(Description.Counters[1].Label, "Iteration");
        std::strcpy(Description.Counters[2].Label, "Schraube (nicht aktiv)");
        Description.Counters[0].Initial_Maximum = 4;
        Description.Counters[1].Initial_Maximum = 20;
        Description.Counters[1].Wording = 1;
    }
    void TearDown() override
    {
        // Runs also after tests that closed the window or never got it open, so closing must bear
        // a closed window.
        Close_Progress_Window();
        Exit_Prop_Sheets();
        SCREEN_TEST::TearDown();
    }
};

TEST_F(PROGRESS_WINDOW_TEST, CountersStepWithinTheirMaximumAndAFullBarReachesItsEnd)
{
    Open_Progress_Window(Description);
    ASSERT_EQ(Is_Progress_Window_Open(), 1);
    const int W = Progress_Window_Inner_Width();
    EXPECT_GT(W, 200); // width -1: as wide as the labels need, at least 200
    Step_Progress(2);  // maximum 0: stays 0
    EXPECT_EQ(Get_Progress_Value(2), 0);
    // An index beyond the three counters answers -1, distinct from a counter standing at 0.
    EXPECT_EQ(Get_Progress_Value(5), -1);
    Set_Progress_Value(0, 4);
    Step_Progress_with_Status(1, "Kontaktfläche");
    // Sets an absolute value: after the step above the counter reads 7, not 8.
    Set_Progress_Value(1, 7);
    EXPECT_EQ(Get_Progress_Value(1), 7);
    const std::filesystem::path folder = test_support::Binary_Dir() / "screenshots";
    std::filesystem::create_directories(folder);
    EXPECT_EQ(Write_Screen_PNG((folder / "progress_window.png").string().c_str()), 1);
    // The full bar of counter 0 ends at x = W - 42 of the area; the strip 0 is the bar colour.
    const SCROLLABLE_VIEW_AREA* area = nullptr;
    // The test is not told which view area the window uses, so it takes the first one in use.
    for (int i = 0; i < View_Area_Slots && !area; ++i) {
        area = View_Area(i);
    }
    ASSERT_NE(area, nullptr);
    // The row 39 px below the area's top crosses the bar. With W = 300 the last coloured pixel
    // would be at 258, and 259 must differ.
    EXPECT_EQ(Screen_Pixel(area->X1 + W - 42, area->Y1 + 30 + 9), Nearest_Color_Index(0, 88, 176));
    EXPECT_NE(Screen_Pixel(area->X1 + W - 41, area->Y1 + 30 + 9), Nearest_Color_Index(0, 88, 176));
    Hide_Progress_Counter(0);
    // Hiding also resets the value, which was 4.
    EXPECT_EQ(Get_Progress_Value(0), 0);
    Close_Progress_Window();
    EXPECT_EQ(Is_Progress_Window_Open(), 0);
}

TEST_F(PROGRESS_WINDOW_TEST, ShortLabelsOpenTheDefaultWidth)
{
    PROGRESS_WINDOW small;
    Init_Progress_Window(small, 1);
    std::strcpy(small.Counters[0].Label, "");
    Open_Progress_Window(small);
    EXPECT_EQ(Progress_Window_Inner_Width(), 200);
}

TEST_F(PROGRESS_WINDOW_TEST, NothingOpensWhileWindowsAreNotAllowed)
{
    Disable_Progress_Window();
    Open_Progress_Window(Description);
    EXPECT_EQ(Is_Progress_Window_Open(), 0);
    // No sheet may be left on the stack by the refused opening.
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
    Enable_Progress_Window();
}

TEST(WAIT_BOX, UpdatesNeedAnOpenBoxAndNothingShowsWhileMessagesAreOff)
{
    // Without an open box the update is dropped; it does not open one.
    Update_Wait_Box("Kombination %d", 1);
    EXPECT_EQ(Is_Wait_Box_Open(), 0);
    Disable_Messages();
    Show_Wait_Box_Formatted("Kombination %d", 2);
    EXPECT_EQ(Is_Wait_Box_Open(), 0);
    Enable_Messages();
}

} // namespace
