// The table editor in a view area, driven by scripted clicks on its symbols and fields.

#include "host/screen/colours.h"
#include "host/sheets/sheet_model.h"
#include "ui/toolkit/table_editor.h"
#include "view_area_fixture.h"

#include <vector>

namespace {

/// A bolt row of the end-plate page: two coordinates in mm.
struct POINT_ROW
{
    double X = 0;
    double Y = 0;
};

constexpr int Row_Height = 22, Table_Y = 60, Table_X1 = 40, Table_X2 = 400;
constexpr int Field_X = 140, Field_Y_Offset = 15;

int Add_Point_Row(int mode, int area, int x1, int row_y, void* data)
{
    if (mode == Table_Row_Add_Items) {
        auto* row = static_cast<POINT_ROW*>(data);
        Add_Float_Field_to_View_Area(area, x1 + Field_X, row_y + Field_Y_Offset, &row->X, "%8.1f", 0x1000, BLACK_CI,
                                     nullptr);
        Add_Float_Field_to_View_Area(area, x1 + Field_X + 120, row_y + Field_Y_Offset, &row->Y, "%8.1f", 0x1000,
                                     BLACK_CI, nullptr);
    }
    return 0;
}

class TABLE_TEST : public VIEW_AREA_TEST
{
  protected:
    int Table = -1;

    void SetUp() override
    {
        VIEW_AREA_TEST::SetUp();
        Table = Create_Table(Area, Table_Y, Table_X1, Table_X2, Row_Height, sizeof(POINT_ROW), Add_Point_Row);
        Set_Table_Symbol_Position(Table, TABLE_ROW_NUMBER, -3, 15);
        Set_Table_Symbol_Position(Table, TABLE_DELETE, 0, -2 + 3);
        Set_Table_Symbol_Position(Table, TABLE_DUPLICATE, 19, -2 + 3);
        Set_Table_Symbol_Position(Table, TABLE_APPEND, 3, -2 + 3);
        Add_Table_Column(Table, Table_X1 + Field_X + 30, Table_Y - 16, 0, COLUMN_SORTABLE | COLUMN_FILLABLE, "%8.1f",
                         offsetof(POINT_ROW, X));
        const POINT_ROW fresh{0, 0};
        Set_Table_New_Row(Table, &fresh);
        for (const POINT_ROW& row : {POINT_ROW{60, -100}, POINT_ROW{-60, -100}, POINT_ROW{60, 100}}) {
            Append_Table_Row(Table, &row);
        }
        Rebuild();
    }
    void TearDown() override
    {
        Delete_Tables_of_Area(Area);
        VIEW_AREA_TEST::TearDown();
    }

    void Rebuild()
    {
        Clear_View_Area(Area);
        Draw_Table(Table);
        Refresh_View_Area(Area);
    }
    std::vector<POINT_ROW> Rows()
    {
        std::vector<POINT_ROW> rows;
        for (void* row = First_Table_Row(Table); row; row = Next_Table_Row(Table)) {
            rows.push_back(*static_cast<POINT_ROW*>(row));
        }
        return rows;
    }
    int Edit_Table_Once()
    {
        EXPECT_EQ(Edit_Prop_Sheet(), Area_Code);
        return Edit_Table(Table);
    }
    /// The screen point of a symbol at offset dx in row n (from 0).
    static int Row_Y(int n) { return Y(Table_Y + n * Row_Height + 8); }
};

TEST_F(TABLE_TEST, RowsAreAddedDuplicatedAndRemovedBySymbols)
{
    Script_Click(X(Table_X1 + 3 + 8), Row_Y(3)); // the append line below the last row
    EXPECT_EQ(Edit_Table_Once(), TABLE_ROWS_CHANGED);
    ASSERT_EQ(Table_Row_Count(Table), 4);
    Rebuild();
    Script_Click(X(Table_X1 + 19 + 9), Row_Y(0)); // duplicate the first row
    EXPECT_EQ(Edit_Table_Once(), TABLE_ROWS_CHANGED);
    Rebuild();
    Script_Click(X(Table_X1 + 7), Row_Y(2)); // delete the (old) second row
    EXPECT_EQ(Edit_Table_Once(), TABLE_ROWS_CHANGED);
    const std::vector<POINT_ROW> rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_DOUBLE_EQ(rows[0].X, 60);
    EXPECT_DOUBLE_EQ(rows[1].X, 60);
    EXPECT_DOUBLE_EQ(rows[1].Y, -100);
    EXPECT_DOUBLE_EQ(rows[2].Y, 100);
    EXPECT_DOUBLE_EQ(rows[3].X, 0);
    EXPECT_EQ(Table_Row_Number(Table, First_Table_Row(Table)), 1);
    EXPECT_EQ(Table_Row_Number(Table, &rows[0]), 0);
}

/// The question before a row goes: the row it was asked for and the answer it gets.
int Asked_Row = 0;
bool Delete_Answer = false;
bool Ask_Before_Deleting(int row_number, const void* row_data)
{
    Asked_Row = row_number;
    EXPECT_DOUBLE_EQ(static_cast<const POINT_ROW*>(row_data)->X, -60);
    return Delete_Answer;
}

TEST_F(TABLE_TEST, ATableWithADeleteQuestionKeepsTheRowUnlessTheAnswerIsYes)
{
    Set_Table_Delete_Question(Table, Ask_Before_Deleting);
    Delete_Answer = false;
    Script_Click(X(Table_X1 + 7), Row_Y(1)); // the second row's delete symbol
    EXPECT_NE(Edit_Table_Once(), TABLE_ROWS_CHANGED);
    EXPECT_EQ(Asked_Row, 2);
    EXPECT_EQ(Table_Row_Count(Table), 3);
    Rebuild();
    Delete_Answer = true;
    Script_Click(X(Table_X1 + 7), Row_Y(1));
    EXPECT_EQ(Edit_Table_Once(), TABLE_ROWS_CHANGED);
    EXPECT_EQ(Table_Row_Count(Table), 2);
    EXPECT_DOUBLE_EQ(Rows()[1].X, 60);
}

TEST_F(TABLE_TEST, AtTheMaximumDuplicateIsGreyAndTheAppendLineVanishes)
{
    Set_Table_Max_Rows(Table, 3);
    Rebuild();
    Script_Click(X(Table_X1 + 19 + 9), Row_Y(0));
    EXPECT_EQ(Edit_Table_Once(), TABLE_HANDLED);
    Script_Click(X(Table_X1 + 3 + 8), Row_Y(3));
    EXPECT_EQ(Edit_Table_Once(), TABLE_UNTOUCHED);
    EXPECT_EQ(Table_Row_Count(Table), 3);
    Screenshot("table_at_maximum");
    Set_Table_Max_Rows(Table, 4);
    Rebuild();
    Script_Click(X(Table_X1 + 19 + 9), Row_Y(0));
    EXPECT_EQ(Edit_Table_Once(), TABLE_ROWS_CHANGED);
    EXPECT_EQ(Table_Row_Count(Table), 4);
}

TEST_F(TABLE_TEST, AFieldEditEndedWithDownMovesToTheRowBelow)
{
    Script_Click(X(Table_X1 + Field_X + 10), Y(Table_Y + Field_Y_Offset - 4));
    for (int i = 0; i < 8; ++i) {
        Script_Key(KEY_BACKSPACE);
    }
    Script_Text("10");
    Script_Key(KEY_DOWN);
    for (int i = 0; i < 8; ++i) {
        Script_Key(KEY_BACKSPACE);
    }
    Script_Text("20");
    Script_Key(KEY_ENTER);
    Script_Key(KEY_ESCAPE); // the walk of Enter went on to the next field: leave it alone
    EXPECT_EQ(Edit_Table_Once(), TABLE_HANDLED);
    const std::vector<POINT_ROW> rows = Rows();
    EXPECT_DOUBLE_EQ(rows[0].X, 10);
    EXPECT_DOUBLE_EQ(rows[1].X, 20);
    EXPECT_DOUBLE_EQ(rows[1].Y, -100);
}

// A click into another cell while one is edited takes the typed value and opens the clicked cell, as the page's
// loop answers the click again; a press outside the table stays held for the page's view area.
TEST_F(TABLE_TEST, AClickEndingAnEditOpensTheCellClickedAndOneOutsideGoesToThePage)
{
    const auto erase = [] {
        for (int i = 0; i < 8; ++i) {
            Script_Key(KEY_BACKSPACE);
        }
    };
    Script_Click(X(Table_X1 + Field_X + 10), Y(Table_Y + Field_Y_Offset - 4));
    erase();
    Script_Text("10");
    Script_Click(X(Table_X1 + Field_X + 10), Y(Table_Y + Row_Height + Field_Y_Offset - 4));
    erase();
    Script_Text("20");
    Script_Key(KEY_ENTER);
    Script_Key(KEY_ESCAPE); // the walk of Enter went on to the next field: leave it alone
    EXPECT_EQ(Edit_Table_Once(), TABLE_HANDLED);
    Rebuild();
    EXPECT_EQ(Edit_Table_Once(), TABLE_HANDLED);
    std::vector<POINT_ROW> rows = Rows();
    EXPECT_DOUBLE_EQ(rows[0].X, 10);
    EXPECT_DOUBLE_EQ(rows[1].X, 20);
    EXPECT_DOUBLE_EQ(rows[1].Y, -100);

    // A field of the page beside the table, clicked while a cell is edited.
    double beside = 1;
    constexpr int Beside_X = Table_X2 + 60, Beside_Y = Table_Y + Field_Y_Offset;
    Clear_View_Area(Area);
    Draw_Table(Table);
    Add_Float_Field_to_View_Area(Area, Beside_X, Beside_Y, &beside, "%8.1f", 0x1000, BLACK_CI, nullptr);
    Refresh_View_Area(Area);
    Script_Click(X(Table_X1 + Field_X + 10), Y(Table_Y + 2 * Row_Height + Field_Y_Offset - 4));
    erase();
    Script_Text("30");
    Script_Click(X(Beside_X + 10), Y(Beside_Y - 4));
    erase();
    Script_Text("5");
    Script_Key(KEY_ENTER);
    EXPECT_EQ(Edit_Table_Once(), TABLE_HANDLED);
    EXPECT_EQ(Edit_Table_Once(), TABLE_UNTOUCHED);
    EXPECT_EQ(Edit_View_Area(Area), 1);
    EXPECT_DOUBLE_EQ(Rows()[2].X, 30);
    EXPECT_DOUBLE_EQ(beside, 5);
}

TEST_F(TABLE_TEST, SortingExchangesRowDataAndFillingFollowsTheRowNumbers)
{
    TABLE_EDITOR& table = Table_Editors[Table];
    Cur_Table_Editor = &table;
    Cur_Table_Column = &table.Columns.front();
    Sort_Table_Ascending();
    std::vector<POINT_ROW> rows = Rows();
    EXPECT_DOUBLE_EQ(rows[0].X, -60);
    EXPECT_DOUBLE_EQ(rows[2].X, 60);
    Sort_Table_Descending();
    EXPECT_DOUBLE_EQ(Rows()[0].X, 60);
    // A first row of 2.5 starts the filling at row 3; rows past the table are ignored.
    Fill_Table_Column(table, table.Columns.front(), false, 2.5, 10, 5, 1);
    rows = Rows();
    EXPECT_DOUBLE_EQ(rows[1].X, 60);
    EXPECT_DOUBLE_EQ(rows[2].X, 5);
    Fill_Table_Column(table, table.Columns.front(), true, 0, 0, 1, 2);
    rows = Rows();
    EXPECT_DOUBLE_EQ(rows[0].X, 1);
    EXPECT_DOUBLE_EQ(rows[2].X, 5);
    Cur_Table_Editor = nullptr;
    Cur_Table_Column = nullptr;
}

TEST_F(TABLE_TEST, AClickOutsideTheTableIsNotTheTables)
{
    Script_Click(X(Table_X2 + 50), Row_Y(1));
    EXPECT_EQ(Edit_Table_Once(), TABLE_UNTOUCHED);
    EXPECT_EQ(Table_Row_Count(-1), 0);
    Set_Table_Max_Rows(99, 1); // ignored
}

} // namespace

namespace {

TEST_F(TABLE_TEST, TheFillSheetFillsARangeOfRowsFromAStartValue)
{
    TABLE_EDITOR& table = Table_Editors[Table];
    Cur_Table_Editor = &table;
    Cur_Table_Column = &table.Columns.front();
    const int x1 = NPIXEL_X / 2 - 163, y1 = NPIXEL_Y / 2 - 119;
    Script_Click(x1 + 116, y1 + 73); // "Zeilenausschnitt"
    Script_Click(x1 + 100, y1 + 101);
    for (int i = 0; i < 6; ++i) {
        Script_Key(KEY_BACKSPACE);
    }
    Script_Text("2");
    Script_Key(KEY_ENTER);
    Script_Click(x1 + 210, y1 + 143);
    for (int i = 0; i < 10; ++i) {
        Script_Key(KEY_BACKSPACE);
    }
    Script_Text("7,5");
    Script_Key(KEY_ENTER);
    Script_Key(KEY_ENTER); // OK
    Run_Fill_Column_Sheet();
    std::vector<POINT_ROW> rows = Rows();
    EXPECT_DOUBLE_EQ(rows[0].X, 60);
    EXPECT_DOUBLE_EQ(rows[1].X, 7.5);
    EXPECT_DOUBLE_EQ(rows[2].X, 7.5); // increment 0
    // A sheet left without OK changes nothing (the script's end acts as Esc).
    Script_Click(x1 + 210, y1 + 143);
    Script_Text("1");
    Set_Input_Script_End_Action([] { Screenshot("table_fill_sheet"); });
    Run_Fill_Column_Sheet();
    Set_Input_Script_End_Action(nullptr);
    rows = Rows();
    EXPECT_DOUBLE_EQ(rows[1].X, 7.5);
    Cur_Table_Editor = nullptr;
    Cur_Table_Column = nullptr;
}

} // namespace

namespace {

using sheets::ITEM;
using sheets::SHEET;

/// The fill sheet's buttons and the mouse as the script's end found them.
std::vector<ITEM> Fill_Sheet_Buttons;
SHEET Fill_Sheet_Frame;
int Fill_Sheet_Mouse_X = 0, Fill_Sheet_Mouse_Y = 0;
void Note_Fill_Sheet_Buttons()
{
    Fill_Sheet_Mouse_X = M_XPOS;
    Fill_Sheet_Mouse_Y = M_YPOS;
    Fill_Sheet_Buttons.clear();
    if (SHEET* sheet = sheets::Innermost()) {
        Fill_Sheet_Frame = *sheet;
        for (const ITEM& item : sheet->Items) {
            if (item.Kind == sheets::ITEM_BUTTON || item.Kind == sheets::ITEM_HELP) {
                Fill_Sheet_Buttons.push_back(item);
            }
        }
    }
}

// Our buttons with symbol and label are 92 px wide: OK at 285 px of the 326 px sheet would reach past its right
// edge, and help at 152 would then overlap an OK inside it; so the three stand at 19, 117 and 215, each inside the
// sheet and clear of the next.
TEST_F(TABLE_TEST, TheFillSheetsButtonsLieInsideTheSheetAndApart)
{
    Cur_Table_Editor = &Table_Editors[Table];
    Cur_Table_Column = &Table_Editors[Table].Columns.front();
    Set_Input_Script_End_Action(Note_Fill_Sheet_Buttons);
    Run_Fill_Column_Sheet();
    Set_Input_Script_End_Action(nullptr);
    Cur_Table_Editor = nullptr;
    Cur_Table_Column = nullptr;
    ASSERT_EQ(Fill_Sheet_Buttons.size(), 3u);
    for (std::size_t i = 0; i < Fill_Sheet_Buttons.size(); ++i) {
        const ITEM& b = Fill_Sheet_Buttons[i];
        EXPECT_GE(b.X1, Fill_Sheet_Frame.X1) << i;
        EXPECT_LE(b.X2, Fill_Sheet_Frame.X2) << i;
        if (i > 0) {
            EXPECT_LT(Fill_Sheet_Buttons[i - 1].X2, b.X1) << i;
        }
    }
    // The sheet opens with the mouse on its break button (the first, at the left), so that a careless click keeps
    // the column as it was.
    const ITEM& break_button = Fill_Sheet_Buttons.front();
    EXPECT_GE(Fill_Sheet_Mouse_X, break_button.X1);
    EXPECT_LE(Fill_Sheet_Mouse_X, break_button.X2);
    EXPECT_GE(Fill_Sheet_Mouse_Y, break_button.Y1);
    EXPECT_LE(Fill_Sheet_Mouse_Y, break_button.Y2);
}

} // namespace
