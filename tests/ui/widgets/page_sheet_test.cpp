// Page sheets driven by scripted mouse and keys on SDL's dummy driver.

#include "../../host/screen/screen_fixture.h"
#include "host/sheets/prop_sheet.h"
#include "support/test_paths.h"
#include "ui/widgets/input_widgets.h"
#include "ui/widgets/page_sheet.h"
#include "ui/widgets/value_registries.h"
#include "ui/widgets/widget_hover.h"
#include "ui/widgets/widget_state.h"
#include "ui/widgets/widget_text.h"

#include <cstring>
#include <filesystem>
#include <string>

namespace {

/// The stored values the pages edit: a force in N shown in kN, and a bolt count.
double Force = 25000;
int Preload = 0;
VALUE_WORD Nested_Request = 0;
int Nested_Result = -1;
int Editable = WIDGET_EDITABLE;

void Screenshot(const std::string& name)
{
    const std::filesystem::path folder = test_support::Binary_Dir() / "screenshots";
    std::filesystem::create_directories(folder);
    Write_Screen_PNG((folder / (name + ".png")).string().c_str());
}

void Draw_Force_Page(int /*area*/, int /*table*/)
{
    Add_Widget_Shadow_Text(10, 20, "Bemessungskraft", nullptr);
    Add_Widget_Indexed_Float_Field(10, 50, "N", "Ed", &Force, 0.001, 8, 2, "kN", &Editable);
    Add_Widget_Check_Box(10, 80, "vorgespannt", &Preload, &Editable);
    Add_Widget_Text_Hot_Spot(10, 110, "Weitere Angaben ...", &Nested_Request, 1, &Editable);
}

void Draw_Nested_Page(int /*area*/, int /*table*/)
{
    Add_Widget_Text(10, 20, "Innerer Dialog", nullptr);
    Add_Widget_Float_Field(10, 50, &Force, 8, 1, &Editable);
}

void Shot_Nested()
{
    Screenshot("page_sheet_nested");
}

/// The outer sheet opens the nested one in the pass after its link was clicked.
void Outer_Pass(int /*page*/)
{
    if (Nested_Request == 0) {
        return;
    }
    Nested_Request = 0;
    PAGE_SHEET sheet;
    Init_Page_Sheet(&sheet);
    std::strcpy(sheet.Title, "Innere Angaben");
    sheet.Content_Width = 260;
    sheet.Content_Height = 90;
    SHEET_PAGE page;
    page.Draw = Draw_Nested_Page;
    Nested_Result = Run_Single_Page_Sheet(&sheet, &page);
}

} // namespace

class PAGE_SHEET_TEST : public SCREEN_TEST
{
  protected:
    /// The page area of a centred 360 x 160 sheet with a title strip on the 800 x 600 screen.
    static constexpr int Page_X = 400 - 376 / 2 + 8, Page_Y = 300 - 236 / 2 + 33 + 8;
    /// A point on the OK button of that sheet.
    static constexpr int OK_X = 400 - 376 / 2 + 375 - 8 - 93 + 30, OK_Y = 300 - 236 / 2 + 235 - 29 + 10;
    void SetUp() override
    {
        SCREEN_TEST::SetUp();
        Init_Prop_Sheets();
        Force = 25000;
        Preload = 0;
        Nested_Request = 0;
        Nested_Result = -1;
    }
    void TearDown() override
    {
        End_Input_Script();
        Set_Input_Script_End_Action(nullptr);
        Exit_Prop_Sheets();
        SCREEN_TEST::TearDown();
    }
    static void Sheet(PAGE_SHEET& sheet, const char* title)
    {
        Init_Page_Sheet(&sheet);
        std::strcpy(sheet.Title, title);
        sheet.Content_Width = 360;
        sheet.Content_Height = 160;
    }
};

TEST_F(PAGE_SHEET_TEST, FewerThanOnePageShowsNothing)
{
    PAGE_SHEET sheet;
    Sheet(sheet, "Leer");
    EXPECT_EQ(Run_Page_Sheet(&sheet, 0, nullptr), 0);
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
}

TEST_F(PAGE_SHEET_TEST, ConfirmedSheetStoresTheEditedValueBack)
{
    PAGE_SHEET sheet;
    Sheet(sheet, "Kraft");
    sheet.Preset_Answer = -1;
    SHEET_PAGE page;
    page.Draw = Draw_Force_Page;
    Begin_Input_Script();
    Set_Input_Script_End_Action([] { Screenshot("page_sheet"); });
    Script_Click(Page_X + 50, Page_Y + 76); // the check box text
    Script_Click(OK_X, OK_Y);
    EXPECT_EQ(Run_Single_Page_Sheet(&sheet, &page), 1);
    EXPECT_DOUBLE_EQ(Force, 25000); // shown as 25.00 kN, stored in N again
    EXPECT_EQ(Scaled_Value_Count(1), 0);
    EXPECT_EQ(Page_Sheet_Depth(), 0);
    EXPECT_EQ(Widget_Hover_On(), 0);
    EXPECT_EQ(Preload, 1);
}

TEST_F(PAGE_SHEET_TEST, CancelledSheetAnswersZero)
{
    PAGE_SHEET sheet;
    Sheet(sheet, "Abbrechen");
    SHEET_PAGE page;
    page.Draw = Draw_Force_Page;
    Begin_Input_Script();
    Script_Key(KEY_ESCAPE);
    EXPECT_EQ(Run_Single_Page_Sheet(&sheet, &page), 0);
    EXPECT_DOUBLE_EQ(Force, 25000);
}

TEST_F(PAGE_SHEET_TEST, NestedSheetConfirmedThenOuterConfirmed)
{
    PAGE_SHEET sheet;
    Sheet(sheet, "Außen");
    sheet.Pass = Outer_Pass;
    SHEET_PAGE page;
    page.Draw = Draw_Force_Page;
    Begin_Input_Script();
    Script_Click(Page_X + 20, Page_Y + 106);                                        // the link "Weitere Angaben ..."
    Script_Click(400 - 276 / 2 + 275 - 8 - 93 + 30, 300 - 166 / 2 + 165 - 29 + 10); // OK of the nested sheet
    Script_Click(OK_X, OK_Y);                                                       // OK of the outer one
    EXPECT_EQ(Run_Single_Page_Sheet(&sheet, &page), 1);
    EXPECT_EQ(Nested_Result, 1);
    EXPECT_DOUBLE_EQ(Force, 25000);
    EXPECT_EQ(Page_Sheet_Depth(), 0);
}

TEST_F(PAGE_SHEET_TEST, NestedSheetCancelledKeepsTheOuterOpen)
{
    PAGE_SHEET sheet;
    Sheet(sheet, "Außen");
    sheet.Pass = Outer_Pass;
    SHEET_PAGE page;
    page.Draw = Draw_Force_Page;
    Begin_Input_Script();
    Set_Input_Script_End_Action(Shot_Nested);
    Script_Click(Page_X + 20, Page_Y + 106);
    Script_Move(Page_X + 100, Page_Y + 60);
    // The script ends inside the nested sheet: it is left as by Esc, then the outer one.
    EXPECT_EQ(Run_Single_Page_Sheet(&sheet, &page), 0);
    EXPECT_EQ(Nested_Result, 0);
    EXPECT_DOUBLE_EQ(Force, 25000);
    EXPECT_EQ(Widget_Hover_On(), 0);
}

namespace {

char Drawn_Page = 0;
void Draw_Page_A(int /*area*/, int /*table*/)
{
    Drawn_Page = 'A';
    Add_Widget_Text(10, 20, "Seite A", nullptr);
}
void Draw_Page_B(int /*area*/, int /*table*/)
{
    Drawn_Page = 'B';
    Add_Widget_Text(10, 20, "Seite B", nullptr);
}

} // namespace

TEST_F(PAGE_SHEET_TEST, TheCompactSheetReopensOnItsLastPageAndAvoidsADisabledOne)
{
    SHEET_PAGE pages[2];
    pages[0].Draw = Draw_Page_A;
    pages[1].Draw = Draw_Page_B;
    std::strcpy(pages[0].Tab_Title, "Platte");
    std::strcpy(pages[1].Tab_Title, "Schrauben");
    // Two pages of 300 x 120: the sheet is 340 x 245 on the screen centre, tabs 30 px high 40 px below its top.
    constexpr int X1 = 400 - 340 / 2, Y1 = 300 - 245 / 2, X2 = X1 + 339, Y2 = Y1 + 244;
    Begin_Input_Script();
    Script_Click(X1 + 10 + 160 + 80, Y1 + 40 + 15);     // the second tab
    Script_Click(X2 - 10 - 20 - 70 + 30, Y2 - 29 + 10); // OK
    EXPECT_EQ(Run_Compact_Page_Sheet(120, 300, "Kompakt", 2, pages, nullptr, "HILFE"), 1);
    EXPECT_EQ(Drawn_Page, 'B');

    Drawn_Page = 0;
    Begin_Input_Script();
    Script_Key(KEY_ESCAPE);
    EXPECT_EQ(Run_Compact_Page_Sheet(120, 300, "Kompakt", 2, pages, nullptr, "HILFE"), 0);
    EXPECT_EQ(Drawn_Page, 'B'); // it opened where the last one was left

    pages[1].State = PAGE_DISABLED;
    Drawn_Page = 0;
    Begin_Input_Script();
    Script_Key(KEY_ESCAPE);
    EXPECT_EQ(Run_Compact_Page_Sheet(120, 300, "Kompakt", 2, pages, nullptr, "HILFE"), 0);
    EXPECT_EQ(Drawn_Page, 'A'); // the disabled page gives way to the one before it
}
