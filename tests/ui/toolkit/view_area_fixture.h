#pragma once
// A main-sheet-like page on SDL's dummy driver: a frameless sheet over the screen with one
// view area and an escape area (code 100) laid over it, as the main sheet has.

#include "../../host/screen/screen_fixture.h"
#include "host/sheets/prop_sheet.h"
#include "support/test_paths.h"
#include "ui/toolkit/view_area.h"

#include <filesystem>
#include <string>

class VIEW_AREA_TEST : public SCREEN_TEST
{
  protected:
    static constexpr int Area_Code = 100;
    static constexpr int Left = 20, Top = 20, Right = 620, Bottom = 420;

    int Area = -1;

    void SetUp() override
    {
        SCREEN_TEST::SetUp();
        Init_Prop_Sheets();
        Set_NoFrameFlag_to_Next_PropSheet();
        Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 0, 1);
        Area = Define_View_Area(Left, Top, Right, Bottom, 0, 1);
        Add_Escape_Area_to_PS(Left, Top, Right, Bottom, 1, Area_Code);
        Activate_Prop_Sheet();
    }
    void TearDown() override
    {
        Release_All_View_Areas();
        Undefine_Prop_Sheet();
        Exit_Prop_Sheets();
        SCREEN_TEST::TearDown();
    }

    /// The screen point of a content point (the area is not scrolled unless a test does).
    static int X(int content_x) { return Left + content_x; }
    static int Y(int content_y) { return Top + content_y; }

    /// Runs the sheet until the area's code and lets the area handle the click.
    int Edit_Once()
    {
        const int code = Edit_Prop_Sheet();
        EXPECT_EQ(code, Area_Code);
        return code == Area_Code ? Edit_View_Area(Area) : -1;
    }

    /// Writes the screen to build/screenshots/NAME.png for a look by eye.
    static void Screenshot(const std::string& name)
    {
        const std::filesystem::path folder = test_support::Binary_Dir() / "screenshots";
        std::filesystem::create_directories(folder);
        EXPECT_EQ(Write_Screen_PNG((folder / (name + ".png")).string().c_str()), 1);
    }
};
