// The print-control sheet driven by scripted mouse, and the wrapping of the remarks.

#include "../../host/screen/screen_fixture.h"
#include "../toolkit/view_area_fixture.h"
#include "host/sheets/prop_sheet.h"
#include "host/sheets/sheet_model.h"
#include "host/system/current_object.h"
#include "report/pictures/host_colours.h"
#include "support/test_paths.h"
#include "ui/widgets/comment_sheet.h"
#include "ui/widgets/print_control_sheet.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

void Shot()
{
    const std::filesystem::path folder = test_support::Binary_Dir() / "screenshots";
    std::filesystem::create_directories(folder);
    Write_Screen_PNG((folder / "print_control_sheet.png").string().c_str());
}

} // namespace

class PRINT_CONTROL_TEST : public SCREEN_TEST
{
  protected:
    /// The page's content origin on the 800 x 600 screen (sheet centred, 370 x 585).
    static constexpr int Page_X = 400 - 185 + 10, Page_Y = 300 - 292 + 42;
    void SetUp() override
    {
        SCREEN_TEST::SetUp();
        Init_Prop_Sheets();
        Init_GUI_Colours(); // as start-up does
    }
    void TearDown() override
    {
        End_Input_Script();
        Set_Input_Script_End_Action(nullptr);
        Exit_Prop_Sheets();
        SCREEN_TEST::TearDown();
    }
};

TEST_F(PRINT_CONTROL_TEST, ClicksEditTheRecordInPlace)
{
    OLI_PROPS record;
    record.combination_detail = -3;
    Begin_Input_Script();
    Script_Click(Page_X + 75, Page_Y + 65);  // "Grafik" off
    Script_Click(Page_X + 80, Page_Y + 234); // "ausführlich"
    Script_Click(400 + 184 - 100 + 25, 300 + 292 - 29 + 10);
    EXPECT_EQ(Edit_Print_Control(record), 0);
    EXPECT_EQ(record.graphics, 0);
    EXPECT_EQ(record.result_detail, OLI_RESULTS_DETAILED);
    EXPECT_EQ(record.combination_detail, -3); // combination 3 in detail, kept
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
}

namespace {

/// The sheet's buttons, its frame and the mouse as the script's end found them.
std::vector<sheets::ITEM> Buttons;
sheets::SHEET Frame;
int Mouse_X = 0, Mouse_Y = 0;
void Note_Buttons()
{
    Mouse_X = M_XPOS;
    Mouse_Y = M_YPOS;
    Buttons.clear();
    if (const sheets::SHEET* sheet = sheets::Innermost()) {
        Frame = *sheet;
        for (const sheets::ITEM& item : sheet->Items) {
            if (item.Kind == sheets::ITEM_BUTTON || item.Kind == sheets::ITEM_HELP) {
                Buttons.push_back(item);
            }
        }
    }
}

} // namespace

// Break at x1 + 14; our symbol buttons carry their word and are 92 px wide, so OK at x2 - 40 would reach 52 px past
// the sheet: OK keeps 14 px from the right edge as break does from the left, help stands in the middle, and a gap
// lies between each two. The mouse starts on break, so that a careless click changes nothing.
TEST_F(PRINT_CONTROL_TEST, TheButtonsLieInsideTheSheetApartAndTheMouseOnBreak)
{
    OLI_PROPS record;
    Begin_Input_Script();
    Set_Input_Script_End_Action(Note_Buttons);
    EXPECT_EQ(Edit_Print_Control(record), 0);
    ASSERT_EQ(Buttons.size(), 3u);
    const sheets::ITEM &cancel = Buttons[0], &help = Buttons[1], &ok = Buttons[2];
    EXPECT_EQ(cancel.X1, Frame.X1 + 14);
    EXPECT_EQ(ok.X2, Frame.X2 - 14);
    EXPECT_NEAR((help.X1 + help.X2) / 2.0, (Frame.X1 + Frame.X2) / 2.0, 1.0);
    constexpr int Least_Gap = 8; // px between two buttons
    EXPECT_GE(help.X1 - cancel.X2, Least_Gap);
    EXPECT_GE(ok.X1 - help.X2, Least_Gap);
    for (const sheets::ITEM& b : Buttons) {
        EXPECT_EQ(b.Y1, Frame.Y2 - 29);
    }
    EXPECT_GE(Mouse_X, cancel.X1);
    EXPECT_LE(Mouse_X, cancel.X2);
    EXPECT_GE(Mouse_Y, cancel.Y1);
    EXPECT_LE(Mouse_Y, cancel.Y2);
}

TEST_F(PRINT_CONTROL_TEST, ScreenshotOfTheTabularPage)
{
    OLI_PROPS record;
    record.combination_detail = -2;
    record.remarks = "Erste Zeile\nZweite Zeile\n";
    Begin_Input_Script();
    Set_Input_Script_End_Action(Shot);
    Script_Move(Page_X + 200, Page_Y + 200);
    EXPECT_EQ(Edit_Print_Control(record), 0); // the script ends as by Esc: the changes stay
    EXPECT_EQ(Print_Remarks_Line_Count(), 2);
}

TEST_F(PRINT_CONTROL_TEST, RemarksButtonOpensTheCommentSheetAndBreakingOffKeepsTheRemarks)
{
    OLI_PROPS record;
    record.remarks = "Alte Bemerkung\n";
    Begin_Input_Script();
    Script_Click(Page_X + 100, Page_Y + 42); // "Vorbemerkungen"
    Script_Key(KEY_ESCAPE);                  // leaves the comment sheet
    Script_Key(KEY_ESCAPE);                  // leaves the print-control sheet
    EXPECT_EQ(Edit_Print_Control(record), 0);
    EXPECT_EQ(record.remarks, "Alte Bemerkung\n");
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
}

TEST(COMMENT_SHEET, BufferHoldsFourTimesTheTextAtLeast5000)
{
    EXPECT_EQ(Comment_Buffer_Capacity(std::string(2000, 'a')), 8000);
    EXPECT_EQ(Comment_Buffer_Capacity("kurz"), 5000);
}

TEST_F(PRINT_CONTROL_TEST, ScreenshotOfTheCommentSheet)
{
    OLI_PROPS record;
    record.remarks = "Vorbemerkung zur Position\n";
    Begin_Input_Script();
    Set_Input_Script_End_Action([] {
        const std::filesystem::path folder = test_support::Binary_Dir() / "screenshots";
        Write_Screen_PNG((folder / "comment_sheet.png").string().c_str());
        EXPECT_EQ(Prop_Sheet_Depth(), 2);
    });
    Script_Click(Page_X + 100, Page_Y + 42);
    EXPECT_EQ(Edit_Print_Control(record), 0);
    EXPECT_EQ(record.remarks, "Vorbemerkung zur Position\n");
}

namespace {

/// The page drawn into a view area of its own for a host application number.
class PRINT_CONTROL_PAGE : public VIEW_AREA_TEST
{
  protected:
    void SetUp() override
    {
        VIEW_AREA_TEST::SetUp();
        Init_GUI_Colours();
    }
    void TearDown() override
    {
        Set_Current_Object(CURRENT_OBJECT{});
        VIEW_AREA_TEST::TearDown();
    }
    void Draw_for(int application, int result_detail)
    {
        CURRENT_OBJECT object;
        object.Application_Number = application;
        Set_Current_Object(object);
        Record.result_detail = result_detail;
        Draw_Print_Control_Page(Record, Area);
    }
    /// The item that shows the text, or null.
    const VIEW_AREA_ITEM* Item(const std::string& text) const
    {
        for (const VIEW_AREA_ITEM& item : Scrollable_View_Areas[Area].Items) {
            if (item.Text == text) {
                return &item;
            }
        }
        return nullptr;
    }
    OLI_PROPS Record;
};

// Each family program's page, at the rows its layout gives (y in page pixels, hand-counted from the layout: the
// governing radio G at 310 without the tabular sub-group, rows 22 px apart, the tolerance 27 px below the last box).
TEST_F(PRINT_CONTROL_PAGE, EveryApplicationNumberShowsItsVariant)
{
    struct ROW
    {
        const char* Text;
        int X, Y; ///< Y -1: not on the page
    };
    struct CASE
    {
        int Application;
        std::vector<ROW> Rows;
    };
    const std::vector<CASE> cases = {
        {164,
         {{"Materialsicherheitsbeiwerte", 55, 113},
          {"tabellarisch", 55, 292},
          {"maßgebende Lastkombination", 55, 310},
          {"optimierte Tabelle (FEM-Ergebnisse)", 55, 337},
          {"Zwischenergebnisse", 55, 359},
          {"Toleranz im Endergebnis", 35, 430}}},
        {180, {{"optimierte Tabelle (FEM-Ergebnisse)", 55, 337}, {"Toleranz im Endergebnis", 35, 430}}},
        {150,
         {{"Abschnittsnummerierung unterdrücken", 55, 301},
          {"tabellarisch", 0, -1},
          {"maßgebende Lastkombination", 0, -1},
          {"Zwischenergebnisse", 0, -1},
          {"Toleranz im Endergebnis", 0, -1}}},
        {152,
         {{"Bemessungskräfte", 55, 113},
          {"Materialsicherheitsbeiwerte", 0, -1},
          {"Abschnittsnummerierung unterdrücken", 55, 301},
          {"Toleranz im Endergebnis", 0, -1}}},
        {162,
         {{"maßgebender Kerbpunkt", 55, 292},
          {"tabellarisch", 0, -1},
          {"maßgebende Lastkombination", 0, -1},
          {"optimierte Tabelle (FEM-Ergebnisse)", 0, -1},
          {"Zwischenergebnisse", 55, 319},
          {"Erläuterungsskizzen", 55, 341},
          {"Abschnittsnummerierung unterdrücken", 55, 363},
          {"Toleranz im Endergebnis", 35, 390}}},
        {155, {{"Bemessungsgrößen", 55, 337}, {"optimierte Tabelle (FEM-Ergebnisse)", 0, -1}}},
        {168, {{"Bemessungsgrößen", 55, 337}}},
        {181,
         {{"Bemessungsgrößen", 55, 337}, {"Ermüdung: maßgebender Kerbpunkt", 130, 292}, {"/ Kerbpunkt", 229, 310}}},
        {170,
         {{"optimierte Tabelle (FEM-Ergebnisse)", 0, -1},
          {"Bemessungsgrößen", 0, -1},
          {"Zwischenergebnisse", 55, 337},
          {"Erläuterungsskizzen", 55, 359},
          {"Abschnittsnummerierung unterdrücken", 55, 381},
          {"Toleranz im Endergebnis", 35, 408}}},
    };
    for (const CASE& c : cases) {
        Draw_for(c.Application, OLI_RESULTS_STANDARD);
        for (const ROW& row : c.Rows) {
            const VIEW_AREA_ITEM* item = Item(row.Text);
            if (row.Y < 0) {
                EXPECT_EQ(item, nullptr) << c.Application << ": " << row.Text;
                continue;
            }
            ASSERT_NE(item, nullptr) << c.Application << ": " << row.Text;
            EXPECT_EQ(item->X1, row.X) << c.Application << ": " << row.Text;
            EXPECT_EQ(item->Y1, row.Y) << c.Application << ": " << row.Text;
        }
        if (c.Application == 162) {
            Screenshot("print_control_page_162");
        } else if (c.Application == 181) {
            Screenshot("print_control_page_181");
        }
    }
    // The tabular sub-group moves the governing radio to 364 and the tolerance to 484.
    Draw_for(164, OLI_RESULTS_TABULAR);
    ASSERT_NE(Item("maßgebende Lastkombination"), nullptr);
    EXPECT_EQ(Item("maßgebende Lastkombination")->Y1, 364);
    EXPECT_EQ(Item("Toleranz im Endergebnis")->Y1, 484);
}

} // namespace
