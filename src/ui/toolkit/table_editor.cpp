/*
 * Keeps lists of row records in a fixed array of slots, shows them in view areas and turns clicks
 * and keys into row changes. Create_Table hands out the slot index that the other calls take.
 * Draw_Table adds the row items and hot spots, which carry a node or column address as the value
 * to write into a target field of the table. Edit_Table runs the area's editing, then lets
 * Apply_Row_Symbols or Run_Column_Menu consume those targets. Apply_Row_Symbols changes only the
 * list, so after TABLE_ROWS_CHANGED the area's items must be built again with Draw_Table.
 */
#include "ui/toolkit/table_editor.h"

#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "host/screen/input.h"
#include "host/sheets/menus.h"
#include "host/sheets/prop_sheet.h"
#include "ui/toolkit/view_area.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <utility>

// The slots must not move while a table is shown: Draw_Table gives hot spots the addresses of
// target fields inside them.
TABLE_EDITOR Table_Editors[Table_Editor_Slots];
TABLE_EDITOR* Cur_Table_Editor = nullptr;
TABLE_COLUMN* Cur_Table_Column = nullptr;

namespace {

constexpr int Hand_Cursor = 18;
constexpr int Row_Number_Font = 0x1000;
/// The column symbols lie above the first row: the table's hit area reaches this far up.
constexpr int Column_Header_Height = 25;
// Only the box of the first row reaches this much higher; the row's items and its hit area are not
// moved by it.
constexpr int First_Row_Top_Extra = 6;
constexpr int Append_Row_Shortfall = 5;
/// How far below the area's top an Up may move the click before the area scrolls.
constexpr int Top_Margin_px = 9;
constexpr int Bottom_Margin_px = 10;

// The symbol pictures, painted in a quiet style.
void Paint_Delete(int x1, int y1, int x2, int y2)
{
    pxFgc(Nearest_Color_Index(190, 60, 50));
    const int cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    pxTkLn(cx - 4, cy - 4, cx + 4, cy + 4, 2);
    pxTkLn(cx - 4, cy + 4, cx + 4, cy - 4, 2);
}

// Draws two overlapping sheets, the front one 4 px right and 3 px down. Each sheet is filled
// before it is framed, and the front one comes last, so that its white fill covers the corner of
// the back one.
void Paint_Duplicate_in(int x1, int y1, int colour)
{
    pxFgc(WHITE_CI);
    pxRect(x1 + 3, y1 + 2, x1 + 11, y1 + 10);
    pxFgc(colour);
    pxFrame(x1 + 3, y1 + 2, x1 + 11, y1 + 10);
    pxFgc(WHITE_CI);
    pxRect(x1 + 7, y1 + 5, x1 + 15, y1 + 13);
    pxFgc(colour);
    pxFrame(x1 + 7, y1 + 5, x1 + 15, y1 + 13);
}

void Paint_Duplicate(int x1, int y1, int, int)
{
    Paint_Duplicate_in(x1, y1, Nearest_Color_Index(47, 111, 178));
}

void Paint_Duplicate_Grey(int x1, int y1, int, int)
{
    Paint_Duplicate_in(x1, y1, Nearest_Color_Index(190, 190, 190));
}

void Paint_Append(int x1, int y1, int, int)
{
    pxFgc(Nearest_Color_Index(40, 140, 70));
    pxTkLn(x1 + 8, y1 + 3, x1 + 8, y1 + 13, 2);
    pxTkLn(x1 + 3, y1 + 8, x1 + 13, y1 + 8, 2);
    pxFgc(Nearest_Color_Index(80, 80, 80));
    pxText(x1 + 17, y1 + 12, "neu", 3);
}

void Paint_Column(int x1, int y1, int x2, int y2)
{
    pxFgc(Nearest_Color_Index(215, 222, 230));
    pxRect(x1 + 2, y1 + 2, x2 - 2, y2 - 2);
    pxFgc(Nearest_Color_Index(120, 130, 140));
    pxFrame(x1 + 2, y1 + 2, x2 - 2, y2 - 2);
    const int cx = (x1 + x2) / 2;
    pxTri(cx - 4, y1 + 6, cx + 4, y1 + 6, cx, y1 + 11);
}

// Width and height serve twice: Add_Symbol sizes both the picture and its hot spot by them. A
// painter that draws beyond them leaves a part that does not react to clicks.
const TREE_IMAGE Delete_Image{14, 16, nullptr, Paint_Delete};
const TREE_IMAGE Duplicate_Image{18, 16, nullptr, Paint_Duplicate};
const TREE_IMAGE Duplicate_Grey_Image{18, 16, nullptr, Paint_Duplicate_Grey};
const TREE_IMAGE Append_Image{35, 16, nullptr, Paint_Append};
const TREE_IMAGE Column_Image{28, 16, nullptr, Paint_Column};

/// The word an append hot spot writes: any nonzero value.
VALUE_WORD Append_Dummy = 1;

bool Slots_Initialised = false;

TABLE_EDITOR* Table(int table)
{
    // The index is tested before the array is read, so any int may be passed in. Callers get null
    // for a free slot too and must test for it.
    if (table < 0 || table >= Table_Editor_Slots || !Table_Editors[table].In_Use) {
        return nullptr;
    }
    return &Table_Editors[table];
}

bool At_Maximum(const TABLE_EDITOR& t)
{
    // A maximum of 0 means no limit. With a maximum of 5, the fifth row already counts as full.
    return t.Max_Rows > 0 && t.Row_Count >= t.Max_Rows;
}

int Grey_232()
{
    return Nearest_Color_Index(232, 232, 232);
}

/// "17:", the number shown left of a row.
std::array<char, 16> Row_Number_Text(int number)
{
    std::array<char, 16> text{};
    // Two characters are held back for the colon and the terminating zero, which the zero-filled
    // array supplies. The 14 left are enough for any 32-bit int, at most 11 characters with its
    // sign.
    char* end = std::to_chars(text.data(), text.data() + text.size() - 2, number).ptr;
    *end = ':';
    return text;
}

/// Adds a symbol picture and, unless greyed, a hot spot over it.
void Add_Symbol(int area, const TREE_IMAGE& image, int x, int y, VALUE_WORD value, VALUE_WORD* target,
                const char* comment)
{
    Add_Tree_Image_to_View_Area(area, &image, x, y, x + image.Width, y + image.Height, 0);
    // A null target gives a picture without a hot spot, which is how the greyed duplicate symbol
    // stays inert. The style and comment calls name only the area, not a spot, so they must
    // directly follow the spot they are meant for.
    if (target) {
        Add_Hot_Spot_to_View_Area(area, x, y, x + image.Width, y + image.Height, value, target);
        Set_Hot_Spot_Style(area, Hand_Cursor);
        if (comment) {
            Set_Hot_Spot_Comment(area, comment, 0x1000, 0, 0);
        }
    }
}

std::list<TABLE_ROW_NODE>::iterator Find_Node(TABLE_EDITOR& t, std::intptr_t address)
{
    // The stored address is compared with the nodes and not cast back to a pointer, so an address
    // whose node has gone ends at Rows.end() instead of being dereferenced.
    return std::find_if(t.Rows.begin(), t.Rows.end(), [address](const TABLE_ROW_NODE& node) {
        return reinterpret_cast<std::intptr_t>(&node) == address;
    });
}

/// Acts on the symbol targets after a click; answers TABLE_ROWS_CHANGED when a row went or
/// came, else -1.
int Apply_Row_Symbols(TABLE_EDITOR& t)
{
    if (t.Delete.Enabled && t.Delete_Target) {
        const auto node = Find_Node(t, t.Delete_Target);
        // The target is cleared before the question is asked, so a refused deletion does not come
        // up again at the next click.
        t.Delete_Target = 0;
        if (node == t.Rows.end()) {
            return -1;
        }
        const int number = static_cast<int>(std::distance(t.Rows.begin(), node)) + 1;
        if (t.Confirm_Delete != nullptr && !t.Confirm_Delete(number, node->Data.data())) {
            return -1;
        }
        t.Rows.erase(node);
        --t.Row_Count;
        // The walk of First_Table_Row and Next_Table_Row may stand on the erased node, so it is
        // ended here; the next Next_Table_Row answers null.
        t.Iterator = t.Rows.end();
        return TABLE_ROWS_CHANGED;
    }
    if (t.Duplicate.Enabled && t.Duplicate_Target) {
        const auto node = Find_Node(t, t.Duplicate_Target);
        t.Duplicate_Target = 0;
        if (node != t.Rows.end()) {
            // The copy has its own data block and goes directly below its source: duplicating row
            // 2 of 4 makes it row 3 and moves the old rows 3 and 4 to 4 and 5.
            t.Rows.insert(std::next(node), *node);
            ++t.Row_Count;
        }
        return TABLE_ROWS_CHANGED;
    }
    // The row maximum is not tested here or for duplicates. It holds because Draw_Table adds no
    // hot spot for these symbols once the table is full.
    if (t.Append.Enabled && t.Append_Target) {
        t.Append_Target = 0;
        TABLE_ROW_NODE node;
        // Without a template from Set_Table_New_Row the new row is Row_Size zero bytes.
        node.Data = t.Has_New_Row ? t.New_Row.Data : std::vector<unsigned char>(static_cast<std::size_t>(t.Row_Size));
        t.Rows.push_back(std::move(node));
        ++t.Row_Count;
        // The new row is typed into at once: its first cell opens once the page shows the row.
        const int row_y = t.Y + (t.Row_Count - 1) * t.Row_Height;
        // Row_Count already includes the new row, hence the minus one above. With Y 100, a height
        // of 20 and three rows before, the count is 4 and the field is sought between y 160 and
        // 180.
        Open_Field_after_Rebuild(t.Area, t.X1, row_y, t.X2, row_y + t.Row_Height);
        return TABLE_ROWS_CHANGED;
    }
    return -1;
}

MENU_ENTRY Sort_Menu[] = {
    {"aufsteigend", 1, nullptr, nullptr, Sort_Table_Ascending},
    {"absteigend", 1, nullptr, nullptr, Sort_Table_Descending},
    {nullptr, 0, nullptr, nullptr, nullptr},
};
// Run_Column_Menu enables the entries by position, 0 for sorting and 1 for filling, so a change of
// their order must be made there too.
MENU_ENTRY Table_Column_Menu[] = {
    {"Spalte sortieren", 1, Sort_Menu, nullptr, nullptr},
    {"Spalte belegen", 1, nullptr, nullptr, Run_Fill_Column_Sheet},
    {nullptr, 0, nullptr, nullptr, nullptr},
};

void Run_Column_Menu(TABLE_EDITOR& t)
{
    // The target holds the address of a list element, set by the column's hot spot. Columns are
    // kept in a std::list so that adding another one leaves this address valid.
    auto* column = reinterpret_cast<TABLE_COLUMN*>(t.Sort_Target);
    t.Sort_Target = 0;
    // The menu actions take no arguments and find their table and column through these two
    // pointers, which hold only for the duration of the Menue_Manager call.
    Cur_Table_Editor = &t;
    Cur_Table_Column = column;
    Table_Column_Menu[0].Enabled = (column->Flags & COLUMN_SORTABLE) ? 1 : 0;
    Table_Column_Menu[1].Enabled = (column->Flags & COLUMN_FILLABLE) ? 1 : 0;
    Menue_Manager(Table_Column_Menu);
    Cur_Table_Editor = nullptr;
    Cur_Table_Column = nullptr;
    Refresh_View_Area(t.Area);
}

double Column_Value(const TABLE_ROW_NODE& row, const TABLE_COLUMN& column)
{
    double value = 0;
    // The bytes are copied because a row is a plain byte block and the offset need not be aligned
    // for a double. The caller must have checked that the eight bytes lie inside the row.
    std::memcpy(&value, row.Data.data() + column.Offset, sizeof value);
    return value;
}

void Sort_Current(bool ascending)
{
    if (!Cur_Table_Editor || !Cur_Table_Column) {
        return;
    }
    TABLE_EDITOR& t = *Cur_Table_Editor;
    const TABLE_COLUMN& column = *Cur_Table_Column;
    // The whole double must fit into the row: with 20 bytes a row, offset 12 is accepted and 13 is
    // refused, leaving the order as it was.
    if (column.Offset < 0 || column.Offset + static_cast<int>(sizeof(double)) > t.Row_Size) {
        return;
    }
    // An exchange sort of the data blocks; the nodes stay in place.
    for (auto row = t.Rows.begin(); row != t.Rows.end(); ++row) {
        // After each inner pass the outer row holds the smallest (or largest) value of those left.
        // Rows with equal values may change their order: 2a, 2b, 1 becomes 1, 2b, 2a when
        // ascending, because 2a is exchanged with the 1.
        for (auto later = std::next(row); later != t.Rows.end(); ++later) {
            const double a = Column_Value(*row, column), b = Column_Value(*later, column);
            if (ascending ? b < a : b > a) {
                // Swapping the vectors exchanges their buffers without copying bytes. A data
                // pointer taken earlier stays with its record, which now belongs to another node,
                // while node addresses keep their place in the list.
                std::swap(row->Data, later->Data);
            }
        }
    }
}

} // namespace

int Create_Table(int area, int y, int x1, int x2, int row_height, int row_size, TABLE_ROW_FUNCTION row_callback)
{
    if (!Slots_Initialised) {
        Slots_Initialised = true;
        for (TABLE_EDITOR& t : Table_Editors) {
            t.In_Use = 0;
        }
    }
    for (int i = 0; i < Table_Editor_Slots; ++i) {
        TABLE_EDITOR& t = Table_Editors[i];
        if (t.In_Use) {
            continue;
        }
        // Everything a former table left in the slot is dropped, including rows, columns, symbol
        // places and pending targets. The answer is the slot's index, or -1 when all slots are
        // taken.
        t = TABLE_EDITOR{};
        t.In_Use = 1;
        t.Area = area;
        t.Y = y;
        t.X1 = x1;
        t.X2 = x2;
        t.Row_Height = row_height;
        t.Row_Size = std::max(row_size, 0);
        t.Row_Callback = row_callback;
        // Next_Table_Row compares this iterator with the end of the same list, so it must belong
        // to this list from the start. A walk begun without First_Table_Row therefore answers
        // null.
        t.Iterator = t.Rows.end();
        return i;
    }
    return -1;
}

void Set_Table_Symbol_Position(int table, int which, int dx, int dy)
{
    TABLE_EDITOR* t = Table(table);
    if (!t) {
        return;
    }
    // Placing a symbol is also what switches it on; until then Draw_Table leaves it out. An
    // unknown symbol number changes nothing.
    TABLE_SYMBOL_PLACE* place = which == TABLE_DELETE       ? &t->Delete
                                : which == TABLE_DUPLICATE  ? &t->Duplicate
                                : which == TABLE_APPEND     ? &t->Append
                                : which == TABLE_ROW_NUMBER ? &t->Row_Number
                                                            : nullptr;
    if (place) {
        *place = {1, dx, dy};
    }
}

void Set_Table_New_Row(int table, const void* row_data)
{
    if (TABLE_EDITOR* t = Table(table); t && row_data) {
        const auto* bytes = static_cast<const unsigned char*>(row_data);
        // Row_Size bytes are copied, so the caller's record must be at least that long and need
        // not outlive the call.
        t->New_Row.Data.assign(bytes, bytes + t->Row_Size);
        t->Has_New_Row = true;
    }
}

void Set_Table_Max_Rows(int table, int n)
{
    if (TABLE_EDITOR* t = Table(table)) {
        t->Max_Rows = std::max(n, 0);
    }
}

void Set_Table_Delete_Question(int table, bool (*confirm)(int row_number, const void* row_data))
{
    if (TABLE_EDITOR* t = Table(table)) {
        t->Confirm_Delete = confirm;
    }
}

int Table_Row_Count(int table)
{
    const TABLE_EDITOR* t = Table(table);
    return t ? t->Row_Count : 0;
}

void Append_Table_Row(int table, const void* row_data)
{
    if (TABLE_EDITOR* t = Table(table); t && row_data) {
        const auto* bytes = static_cast<const unsigned char*>(row_data);
        // The row maximum does not apply here: it restrains the symbols on the page, not rows
        // appended by the program.
        t->Rows.push_back(TABLE_ROW_NODE{std::vector<unsigned char>(bytes, bytes + t->Row_Size)});
        ++t->Row_Count;
    }
}

void Clear_Table_Rows(int table)
{
    if (TABLE_EDITOR* t = Table(table)) {
        t->Rows.clear();
        t->Row_Count = 0;
        t->Iterator = t->Rows.end();
    }
}

void* First_Table_Row(int table)
{
    TABLE_EDITOR* t = Table(table);
    if (!t) {
        return nullptr;
    }
    // Each table has a single walk position, so two interleaved walks over the same table would
    // disturb each other.
    t->Iterator = t->Rows.begin();
    return t->Iterator == t->Rows.end() ? nullptr : t->Iterator->Data.data();
}

void* Next_Table_Row(int table)
{
    TABLE_EDITOR* t = Table(table);
    if (!t || t->Iterator == t->Rows.end()) {
        return nullptr;
    }
    ++t->Iterator;
    return t->Iterator == t->Rows.end() ? nullptr : t->Iterator->Data.data();
}

int Table_Row_Number(int table, const void* row_data)
{
    const TABLE_EDITOR* t = Table(table);
    if (!t) {
        return 0;
    }
    int number = 1;
    for (const TABLE_ROW_NODE& row : t->Rows) {
        // The block is recognised by its address, not its contents. Pass the pointer received from
        // the walk or the row callback; a copy of the record answers 0.
        if (row.Data.data() == row_data) {
            return number;
        }
        ++number;
    }
    return 0;
}

void Add_Table_Column(int table, int x, int y, int spare, int flags, const char* format, int byte_offset)
{
    if (TABLE_EDITOR* t = Table(table)) {
        TABLE_COLUMN column;
        if (format) {
            // Longer formats are cut to 35 characters; a null format keeps the column's default.
            column.Format = std::string(format).substr(0, 35);
        }
        column.X = x;
        column.Y = y;
        column.Spare = spare;
        column.Flags = flags;
        column.Offset = byte_offset;
        t->Columns.push_back(column);
    }
}

void Move_Table(int table, int y, int x1)
{
    TABLE_EDITOR* t = Table(table);
    if (!t) {
        return;
    }
    // Both distances must be taken before X1 and Y are overwritten. Moving X1 from 20 to 50 gives
    // dx 30, so an X2 of 420 becomes 450 and the width is kept. Row symbols need no change, as
    // they are stored relative to the row.
    const int dx = x1 - t->X1, dy = y - t->Y;
    t->X1 = x1;
    t->X2 += dx;
    t->Y = y;
    for (TABLE_COLUMN& column : t->Columns) {
        column.X += dx;
        column.Y += dy;
    }
}

void Draw_Table(int table)
{
    TABLE_EDITOR* t = Table(table);
    if (!t) {
        return;
    }
    const int area = t->Area;
    const int row_colour = Grey_232(), number_colour = Nearest_Color_Index(130, 130, 130);
    int row_y = t->Y;
    int number = 1;
    for (TABLE_ROW_NODE& row : t->Rows) {
        Add_Filled_Box_to_View_Area(area, t->X1, number == 1 ? row_y - First_Row_Top_Extra : row_y, t->X2,
                                    row_y + t->Row_Height, row_colour);
        if (t->Row_Callback) {
            // The callback receives the table's own bytes, so fields it points at them edit the
            // row directly. These pointers end with the row, so the area's items must not be used
            // after the row is deleted.
            t->Row_Callback(Table_Row_Add_Items, area, t->X1, row_y, row.Data.data());
        }
        const VALUE_WORD node = reinterpret_cast<VALUE_WORD>(&row);
        if (t->Delete.Enabled) {
            Add_Symbol(area, Delete_Image, t->X1 + t->Delete.Dx, row_y + t->Delete.Dy, node, &t->Delete_Target,
                       "Zeile löschen");
        }
        if (t->Duplicate.Enabled) {
            const bool full = At_Maximum(*t);
            // A full table still shows the duplicate symbol, but grey and without a target; the
            // append line below disappears altogether.
            Add_Symbol(area, full ? Duplicate_Grey_Image : Duplicate_Image, t->X1 + t->Duplicate.Dx,
                       row_y + t->Duplicate.Dy, node, full ? nullptr : &t->Duplicate_Target, "Zeile duplizieren");
        }
        if (t->Row_Number.Enabled) {
            Add_Text_to_View_Area(area, t->X1 + t->Row_Number.Dx, row_y + t->Row_Number.Dy,
                                  Row_Number_Text(number).data(), Row_Number_Font, number_colour, Align_Right_End);
        }
        row_y += t->Row_Height;
        ++number;
    }
    if (t->Append.Enabled && !At_Maximum(*t)) {
        Add_Filled_Box_to_View_Area(area, t->X1, row_y, t->X2, row_y + t->Row_Height - Append_Row_Shortfall,
                                    Grey_232());
        // The value handed over is the address of Append_Dummy, which is never zero; the
        // variable's content plays no part.
        Add_Symbol(area, Append_Image, t->X1 + t->Append.Dx, row_y + t->Append.Dy,
                   reinterpret_cast<VALUE_WORD>(&Append_Dummy), &t->Append_Target, "neue Zeile anfügen");
    }
    for (TABLE_COLUMN& column : t->Columns) {
        // X and Y are the centre of the symbol, and 14 and 8 are half the width and height of
        // Column_Image. A change of its size must be repeated here and in the hot spot.
        Add_Tree_Image_to_View_Area(area, &Column_Image, column.X - 14, column.Y - 8, column.X + 14, column.Y + 8, 0);
        Add_Hot_Spot_to_View_Area(area, column.X - 14, column.Y - 8, column.X + 14, column.Y + 8,
                                  reinterpret_cast<VALUE_WORD>(&column), &t->Sort_Target);
        Set_Hot_Spot_Style(area, Hand_Cursor);
    }
}

int Edit_Table(int table)
{
    TABLE_EDITOR* t = Table(table);
    if (!t) {
        return TABLE_UNTOUCHED;
    }
    if (!M_LEFT) {
        Wait_in_View_Area(t->Area);
        if (!M_LEFT) {
            return TABLE_UNTOUCHED;
        }
    }
    // Each pass handles one press, the user's first and then those made for Up and Down. Origin
    // and scroll are read anew because the previous pass may have scrolled the area.
    for (bool moved_by_key = false;; moved_by_key = true) {
        int ox, oy, sx, sy;
        View_Area_Screen_Origin(t->Area, &ox, &oy);
        Inquire_View_Area_Scroll(t->Area, &sx, &sy);
        // The append line counts as a row for the hit area while it is shown. With origin 100,
        // scroll 40, Y 60, three rows of 20 and the append line, the area ends at 100 - 40 + 60 +
        // 80 = 200; with columns it begins at 95.
        const int rows = t->Row_Count + (t->Append.Enabled && !At_Maximum(*t) ? 1 : 0);
        const int top = oy - sy + t->Y - (t->Columns.empty() ? 0 : Column_Header_Height);
        const int bottom = oy - sy + t->Y + rows * t->Row_Height;
        if (M_XPOS < ox + t->X1 - sx || M_XPOS > ox + t->X2 - sx || M_YPOS < top || M_YPOS > bottom) {
            // The user's press stays held for the page's next table or its view area; a press the table made up
            // for Up or Down is nobody else's.
            if (moved_by_key) {
                Wait_for_Left_Release();
            }
            return TABLE_UNTOUCHED;
        }
        // Cleared first so that an Up or Down left from an earlier edit is not taken for the end
        // of this one.
        LAST_SHEET_EDIT_KEY = 0;
        // A walk from a changed cell waits, on a page that is built anew after a change, for the page to show it
        // (a bolt moved in the drawing); it goes on from the cell at the same place of the rebuilt table.
        if (Edit_View_Area(t->Area) == 0) {
            Wait_for_Left_Release();
            return TABLE_HANDLED;
        }
        if (const int changed = Apply_Row_Symbols(*t); changed >= 0) {
            return changed;
        }
        if (!t->Columns.empty() && t->Sort_Target) {
            Run_Column_Menu(*t);
            return TABLE_HANDLED;
        }
        if (LAST_SHEET_EDIT_KEY != KEY_UP && LAST_SHEET_EDIT_KEY != KEY_DOWN) {
            return TABLE_HANDLED;
        }
        // The edit ended with Up or Down: edit the same column one row above or below.
        const bool up = LAST_SHEET_EDIT_KEY == KEY_UP;
        int visible_w, visible_h;
        View_Area_Visible_Size(t->Area, &visible_w, &visible_h);
        const int x = M_XPOS;
        int y = M_YPOS + (up ? -t->Row_Height : t->Row_Height);
        // With the area's top at 100, a visible height of 300 and rows of 20, Down scrolls once
        // the new y reaches 390. Up scrolls at 109 or less, and only while there is something
        // scrolled away above.
        const bool needs_scroll =
            up ? (y <= oy + Top_Margin_px && sy > 0) : (y >= oy + visible_h - t->Row_Height + Bottom_Margin_px);
        if (needs_scroll) {
            int dx = 0, dy = up ? -t->Row_Height : t->Row_Height;
            Scroll_View_Area_by(t->Area, &dx, &dy);
            // The distance is passed by address and read back, so the click follows the value left
            // in dy. If that is 20, a target at y 395 is pressed at 375, where the row now stands.
            y -= dy;
            Refresh_View_Area(t->Area);
        }
        // The made-up press goes through the same bounds test in the next pass, which ends the
        // walk when it has left the table.
        Press_Left_Button_Virtually(x, y);
    }
}

void Delete_Table(int table)
{
    // The reset frees the rows and sets In_Use to 0, so Create_Table may give the same index to
    // another table. Row pointers handed out before are no longer valid.
    if (TABLE_EDITOR* t = Table(table)) {
        *t = TABLE_EDITOR{};
    }
}

void Delete_Tables_of_Area(int area)
{
    for (int i = 0; i < Table_Editor_Slots; ++i) {
        if (Table_Editors[i].In_Use && Table_Editors[i].Area == area) {
            Delete_Table(i);
        }
    }
}

void Sort_Table_Ascending()
{
    Sort_Current(true);
}

void Sort_Table_Descending()
{
    Sort_Current(false);
}

void Fill_Table_Column(TABLE_EDITOR& table, const TABLE_COLUMN& column, bool whole_column, double first, double last,
                       double start, double step)
{
    if (column.Offset < 0 || column.Offset + static_cast<int>(sizeof(double)) > table.Row_Size) {
        return;
    }
    int number = 1, k = 0;
    for (TABLE_ROW_NODE& row : table.Rows) {
        if (whole_column || (number >= first && number <= last)) {
            // The counter advances only on filled rows, so the first row in range gets the start
            // value itself. With rows 3 to 5, start 10 and step 5, they receive 10, 15 and 20.
            // Multiplying instead of adding the step repeatedly keeps rounding errors from piling
            // up.
            const double value = start + k * step;
            std::memcpy(row.Data.data() + column.Offset, &value, sizeof value);
            ++k;
        }
        ++number;
    }
}
