#pragma once
// The common parts of the national-annex parameter pages: their colours and fonts, the
// section heads that fold, the column titles, the row boxes and the symbols with a
// subscript. Every page lays its rows out in three columns: the clause at x 10, the
// parameter (symbol and number fields) from x 55 to 197, the explanation from x 206.
//
// The pages bind their number fields, check boxes and radio buttons to the caller's block,
// so a block must outlive the page on which it is shown; a change goes straight into it.
// A page does not rebuild itself: after Edit_View_Area reports a change (a fold, a switch
// that makes other fields editable) its caller builds the page again.

/// Font flags of the pages (host/screen/fonts.h): bold base font, base font, small font.
enum ANNEX_PAGE_FONT : int
{
    ANNEX_FONT_TITLE = 0x11000, ///< section and column titles
    ANNEX_FONT_TEXT = 0x1000,   ///< clause numbers, symbols, fields
    ANNEX_FONT_SMALL = 0x1002,  ///< explanations, subscripts
};

/// The x positions of the page.
constexpr int Annex_Clause_X = 10;
constexpr int Annex_Parameter_X = 67;
constexpr int Annex_Explanation_X = 206;
constexpr int Annex_Field_X = 136;
/// Check boxes and radio buttons of the parameter column: their mark lies 20 to 9 pixels
/// left of x, so that it stays clear of the clause box.
constexpr int Annex_Switch_X = 81;
constexpr int Annex_Box_Left = 4;
constexpr int Annex_Box_Right = 382;

/// Vertical steps: one line of explanation, and from a section title to the next one.
constexpr int Annex_Line_Step = 13;
constexpr int Annex_Section_Step = 30;

/// The colours of every annex page, taken once per run: the row boxes nearest to
/// (234, 255, 251), the section heads nearest to (205, 254, 244), the grey rule (130, 130, 130).
struct ANNEX_PAGE_COLOURS
{
    int Row = 0;
    int Head = 0;
    int Rule = 0;
    int Black = 0;
};
const ANNEX_PAGE_COLOURS& Annex_Page_Colours();

/// An activity word for the items of the page being built (it lives while the page is shown).
int* Annex_Active(bool active);

/// The head of a foldable section with its title at y: a box across the page from y - 13 to
/// y + 6 and a check box with the title at x 26 bound to *unfolded (1 shows the rows).
void Add_Annex_Section_Head(int area, int y, const char* title, int* unfolded);

/// The column titles "Kapitel", "Parameter", "Erläuterung" under a head whose title is at
/// head_y, with a black rule below; answers the y of the first row of the section.
int Add_Annex_Column_Titles(int area, int head_y);

/// Where the row boxes of a row begin and end relative to its text line y.
struct ANNEX_ROW_BOX
{
    int Above = 0; ///< the boxes start this far above y
    int Extra = 0; ///< and reach this far below y + height
};

/// One row: when the height is not 0, two boxes in the row colour (clause column x 4 to 56,
/// explanation column x 200 to 382), then the three texts, each only when not empty, in the
/// font given and black. Answers y + height.
int Add_Annex_Row(int area, int y, int height, ANNEX_ROW_BOX box, const char* clause, const char* parameter,
                  const char* explanation, int font);

/// A symbol: the letter in the base font at (x, y) and the subscript two pixels lower in
/// the small font right behind it. Answers the x behind the symbol.
int Add_Annex_Symbol(int area, int x, int y, const char* letter, const char* subscript);

/// A number field of the page in the base font, black, active by the word given.
void Add_Annex_Field(int area, int x, int y, double* value, const char* format, int* active);
