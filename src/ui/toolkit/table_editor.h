#pragma once
// Table editors: a list of equal-sized row records shown in a view area as one line of
// items per row, with symbols to delete, duplicate and append rows, a row number, and per
// column a symbol whose menu sorts the rows or fills the column.
//
// The caller owns the meaning of a row: it gives the row size in bytes and a row callback
// that adds the row's items (number fields pointing into the row copy the table holds), and
// reads the rows back with First_Table_Row / Next_Table_Row. Tables live in 55 slots; every
// operation ignores another index or a free slot.

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

constexpr int Table_Editor_Slots = 55;

/// Mode of the row callback: add the row's items.
constexpr int Table_Row_Add_Items = 1;
using TABLE_ROW_FUNCTION = int (*)(int mode, int area, int x1, int row_y, void* row_data);

/// Which symbol Set_Table_Symbol_Position places.
enum TABLE_SYMBOL : int
{
    TABLE_DELETE = 1,
    TABLE_DUPLICATE = 2,
    TABLE_APPEND = 3,
    TABLE_ROW_NUMBER = 4,
};

/// Flags of Add_Table_Column.
enum TABLE_COLUMN_FLAG : int
{
    COLUMN_SORTABLE = 1,
    COLUMN_FILLABLE = 2,
};

/// Answers of Edit_Table.
enum TABLE_EDIT_RESULT : int
{
    TABLE_UNTOUCHED = 0,
    TABLE_HANDLED = 1,
    TABLE_ROWS_CHANGED = 2,
};

struct TABLE_SYMBOL_PLACE
{
    int Enabled = 0;
    int Dx = 0, Dy = 0;
};

struct TABLE_ROW_NODE
{
    std::vector<unsigned char> Data; ///< row size bytes
};

struct TABLE_COLUMN
{
    std::string Format = "%14.8f";
    int X = 0, Y = 0; ///< the column symbol's centre, content coordinates
    int Spare = 0;
    int Offset = 0; ///< byte offset of the column's double inside the row
    int Flags = 0;
};

struct TABLE_EDITOR
{
    int In_Use = 0;
    int Area = -1;
    int Row_Count = 0;
    int Row_Size = 0;
    int Y = 0, X1 = 0, X2 = 0, Row_Height = 0;
    std::intptr_t Append_Target = 0;
    int Max_Rows = 0;
    TABLE_SYMBOL_PLACE Delete, Duplicate, Append, Row_Number;
    std::intptr_t Delete_Target = 0; ///< the row node to delete
    /// Asked before a row goes by its delete symbol, with the row's number from 1 and its data; a row goes only on
    /// true. Null: rows go without a question.
    bool (*Confirm_Delete)(int row_number, const void* row_data) = nullptr;
    std::intptr_t Duplicate_Target = 0; ///< the row node to duplicate
    TABLE_ROW_FUNCTION Row_Callback = nullptr;
    std::list<TABLE_COLUMN> Columns;
    std::intptr_t Sort_Target = 0; ///< the column whose symbol was clicked
    bool Has_New_Row = false;
    TABLE_ROW_NODE New_Row;
    std::list<TABLE_ROW_NODE> Rows;
    std::list<TABLE_ROW_NODE>::iterator Iterator;
};

extern TABLE_EDITOR Table_Editors[Table_Editor_Slots];
/// The table and column whose menu is open, null otherwise.
extern TABLE_EDITOR* Cur_Table_Editor;
extern TABLE_COLUMN* Cur_Table_Column;

int Create_Table(int area, int y, int x1, int x2, int row_height, int row_size, TABLE_ROW_FUNCTION row_callback);
void Set_Table_Symbol_Position(int table, int which, int dx, int dy);
void Set_Table_New_Row(int table, const void* row_data);
void Set_Table_Max_Rows(int table, int n);
void Set_Table_Delete_Question(int table, bool (*confirm)(int row_number, const void* row_data));
int Table_Row_Count(int table);
void Append_Table_Row(int table, const void* row_data);
void Clear_Table_Rows(int table);
void* First_Table_Row(int table);
void* Next_Table_Row(int table);
/// 1-based position of a row data block, 0 when it is not a row of the table.
int Table_Row_Number(int table, const void* row_data);
void Add_Table_Column(int table, int x, int y, int spare, int flags, const char* format, int byte_offset);
void Move_Table(int table, int y, int x1);
/// Adds the table's items to its view area (cleared before, refreshed after by the caller).
void Draw_Table(int table);
/// Handles a click in the table's area (TABLE_EDIT_RESULT). With the button up it first waits in the area's hover
/// loop. A press outside the table answers TABLE_UNTOUCHED with the button still held, so that the caller passes
/// it on (to another table or the view area).
int Edit_Table(int table);
void Delete_Table(int table);
void Delete_Tables_of_Area(int area);
/// The column menu's actions on Cur_Table_Editor and Cur_Table_Column.
void Sort_Table_Ascending();
void Sort_Table_Descending();
void Run_Fill_Column_Sheet();
/// Fills the column with start + k * step, k from 0: every row, or the rows whose 1-based
/// number lies from first to last (a first row of 2.5 starts at row 3).
void Fill_Table_Column(TABLE_EDITOR& table, const TABLE_COLUMN& column, bool whole_column, double first, double last,
                       double start, double step);
