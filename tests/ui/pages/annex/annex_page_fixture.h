#pragma once
// An annex parameter page on SDL's dummy driver: a frameless sheet over the screen with one
// view area as tall as the screen allows and an escape area (code 100) over it, and the
// helpers that find an item of the page and click it.

#include "../../../host/screen/screen_fixture.h"
#include "host/sheets/prop_sheet.h"
#include "report/pictures/palette.h"
#include "standards/annex/nad_program_definitions.h"
#include "support/test_paths.h"
#include "ui/toolkit/view_area.h"

#include <filesystem>
#include <functional>
#include <string>

class ANNEX_PAGE_TEST : public SCREEN_TEST
{
  protected:
    static constexpr int Area_Code = 100;
    static constexpr int Left = 10, Top = 5, Right = 460, Bottom = 595;

    int Area = -1;

    void SetUp() override
    {
        SCREEN_TEST::SetUp();
        Reset_Program_Definitions(); // no program selected: every rule is shown
        Reset_Widget_States();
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

    /// The first item that satisfies the test, or null.
    const VIEW_AREA_ITEM* Find(const std::function<bool(const VIEW_AREA_ITEM&)>& test) const
    {
        for (const VIEW_AREA_ITEM& item : View_Area(Area)->Items) {
            if (test(item)) {
                return &item;
            }
        }
        return nullptr;
    }
    const VIEW_AREA_ITEM* Find_Text(const std::string& text, VIEW_ITEM_KIND kind = VIEW_TEXT) const
    {
        return Find([&](const VIEW_AREA_ITEM& item) { return item.Kind == kind && item.Text == text; });
    }
    const VIEW_AREA_ITEM* Find_Field(const double* value) const
    {
        return Find([&](const VIEW_AREA_ITEM& item) { return item.Kind == VIEW_FLOAT_FIELD && item.Number == value; });
    }
    bool Field_Active(const double* value) const
    {
        const VIEW_AREA_ITEM* field = Find_Field(value);
        return field && field->Active && *field->Active;
    }

    /// Scrolls the area until the item is visible and answers its screen point.
    struct POINT
    {
        int X, Y;
    };
    POINT Bring_into_View(const VIEW_AREA_ITEM& item) const
    {
        constexpr int margin = 30;
        Scroll_View_Area_to_Show(Area, 0, item.Y1 - margin, item.X1 + margin, item.Y1 + margin);
        int scroll_x = 0, scroll_y = 0;
        Inquire_View_Area_Scroll(Area, &scroll_x, &scroll_y);
        return {Left + item.X1 - scroll_x, Top + item.Y1 - scroll_y};
    }

    /// Scripts a click on a check box or radio button (its mark lies left of its x).
    void Click_Switch(const VIEW_AREA_ITEM& item) const
    {
        const POINT at = Bring_into_View(item);
        Script_Click(at.X - 14, at.Y - 4);
    }

    /// Scripts typing a new value into a number field and confirming it.
    void Type_into_Field(const VIEW_AREA_ITEM& field, const char* text) const
    {
        const POINT at = Bring_into_View(field);
        Script_Click(at.X + 6, at.Y - 4);
        for (int i = 0; i < 10; ++i) {
            Script_Key(KEY_BACKSPACE);
        }
        Script_Text(text);
        Script_Key(KEY_ENTER);
        Script_Key(KEY_ESCAPE); // ends the walk into the next field
    }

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
