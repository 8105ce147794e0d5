/*
 * Builds the shared pieces of an annex page by adding filled boxes, texts, lines, check boxes and
 * number fields to a view area. The layout runs downwards on y: the column titles and rows answer
 * the y at which the next row starts, and the caller passes it on. The titles are themselves built
 * from rows, so a change to the row boxes shows there too. The colours come from one shared set,
 * filled on first use.
 */
#include "ui/pages/annex/annex_page_parts.h"

#include "host/screen/colours.h"
#include "host/screen/fonts.h"
#include "report/pictures/palette.h"
#include "ui/toolkit/view_area.h"

namespace {

// The head box reaches from 13 above to 6 below the title's y, so a title at 100 gets a box from
// 87 to 106.
constexpr int Head_Box_Above = 13;
constexpr int Head_Box_Below = 6;
constexpr int Head_Check_Box_X = 26;
/// The column titles: an empty row, then the titles' row with the rule below their text.
constexpr int Title_Gap_Y = 19;
constexpr int Title_Gap_Height = 11;
// This equals Title_Gap_Y + Title_Gap_Height (19 + 11), so the titles' row starts where the empty
// row ends; change the three together.
constexpr int Title_Row_Y = 30;
constexpr int Title_Row_Height = 30;
constexpr int Title_Rule_Y = 36;
// Must stay Title_Row_Y + Title_Row_Height (30 + 30), because the answer of the titles' row is not
// used for the first row's y.
constexpr int First_Row_Y = 60;
constexpr ANNEX_ROW_BOX Title_Box = {5, 0};
/// A subscript sits this far below the letter's line.
constexpr int Subscript_Drop = 2;

} // namespace

const ANNEX_PAGE_COLOURS& Annex_Page_Colours()
{
    // The colours are looked up on the first call, not at program start, and later calls reuse the
    // same indices.
    static const ANNEX_PAGE_COLOURS colours = {
        Nearest_RGB_Color(234, 255, 251),
        Nearest_RGB_Color(205, 254, 244),
        Nearest_RGB_Color(130, 130, 130),
        Nearest_RGB_Color(0, 0, 0),
    };
    return colours;
}

int* Annex_Active(bool active)
{
    return Take_Widget_State(active ? 1 : 0);
}

void Add_Annex_Section_Head(int area, int y, const char* title, int* unfolded)
{
    const ANNEX_PAGE_COLOURS& colours = Annex_Page_Colours();
    Add_Filled_Box_to_View_Area(area, Annex_Box_Left, y - Head_Box_Above, Annex_Box_Right, y + Head_Box_Below,
                                colours.Head);
    Add_Check_Box_to_View_Area(area, Head_Check_Box_X, y, title, ANNEX_FONT_TITLE, colours.Black, unfolded,
                               Annex_Active(true));
}

int Add_Annex_Column_Titles(int area, int head_y)
{
    const ANNEX_PAGE_COLOURS& colours = Annex_Page_Colours();
    Add_Annex_Row(area, head_y + Title_Gap_Y, Title_Gap_Height, Title_Box, "", "", "", ANNEX_FONT_TITLE);
    Add_Annex_Row(area, head_y + Title_Row_Y, Title_Row_Height, Title_Box, "Kapitel", "Parameter", "Erläuterung",
                  ANNEX_FONT_TITLE);
    Add_Line_to_View_Area(area, Annex_Box_Left, head_y + Title_Rule_Y, Annex_Box_Right, head_y + Title_Rule_Y,
                          colours.Black);
    return head_y + First_Row_Y;
}

int Add_Annex_Row(int area, int y, int height, ANNEX_ROW_BOX box, const char* clause, const char* parameter,
                  const char* explanation, int font)
{
    const ANNEX_PAGE_COLOURS& colours = Annex_Page_Colours();
    // Height 0 adds text only, which lets callers put further texts on a row whose boxes already
    // exist.
    if (height != 0) {
        constexpr int clause_box_right = 56;
        constexpr int explanation_box_left = 200;
        const int top = y - box.Above;
        // Extra lengthens the boxes but not the answer: y 100, height 13, Above 5 and Extra 2 give
        // boxes from 95 to 115, yet the next row starts at 113.
        const int bottom = y + height + box.Extra;
        Add_Filled_Box_to_View_Area(area, Annex_Box_Left, top, clause_box_right, bottom, colours.Row);
        Add_Filled_Box_to_View_Area(area, explanation_box_left, top, Annex_Box_Right, bottom, colours.Row);
    }
    const struct
    {
        int X;
        const char* Text;
    } columns[] = {{Annex_Clause_X, clause}, {Annex_Parameter_X, parameter}, {Annex_Explanation_X, explanation}};
    for (const auto& column : columns) {
        if (column.Text && *column.Text) {
            Add_Text_to_View_Area(area, column.X, y, column.Text, font, colours.Black, 0);
        }
    }
    return y + height;
}

int Add_Annex_Symbol(int area, int x, int y, const char* letter, const char* subscript)
{
    const int black = Annex_Page_Colours().Black;
    if (!letter || !*letter) {
        // Without a letter the subscript is dropped as well, and x comes back unchanged.
        return x;
    }
    Add_Text_to_View_Area(area, x, y, letter, ANNEX_FONT_TEXT, black, 0);
    // The subscript starts at the measured width of the letter, so both calls must use the same
    // font.
    int behind = x + Text_Width_in_Font(letter, ANNEX_FONT_TEXT);
    if (subscript && *subscript) {
        Add_Text_to_View_Area(area, behind, y + Subscript_Drop, subscript, ANNEX_FONT_SMALL, black, 0);
        behind += Text_Width_in_Font(subscript, ANNEX_FONT_SMALL);
    }
    return behind;
}

void Add_Annex_Field(int area, int x, int y, double* value, const char* format, int* active)
{
    Add_Float_Field_to_View_Area(area, x, y, value, format, ANNEX_FONT_TEXT, Annex_Page_Colours().Black, active);
}
