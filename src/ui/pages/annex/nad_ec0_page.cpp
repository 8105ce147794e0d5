/*
 * Lays number fields over table pictures, working down the area with a running y that each helper
 * takes and hands on. The fields write directly into the block and share one activity word, set at
 * the start of each build. Each section begins with a bar whose switch writes the section's open
 * flag; a folded section adds its bar and nothing else. Rows have to advance exactly as the
 * pictures are drawn, or the fields slip off their table cells.
 */
#include "ui/pages/annex/nad_ec0_page.h"

#include "host/screen/colours.h"
#include "standards/annex/nad_ec0.h"
#include "standards/annex/nad_program_definitions.h"
#include "ui/pages/annex/annex_page_parts.h"
#include "ui/toolkit/view_area.h"

#include <initializer_list>

int NAD_EC0_Buildings_Open = 1;
int NAD_EC0_Bridges_Open = 1;

namespace {

constexpr int Eurocode_0 = 0;
constexpr int Rule_Buildings = 0;
constexpr int Rule_Bridges = 1;

constexpr int Page_Top = 5;
constexpr int Table_Row = 22;
/// A field's text line within its table row.
constexpr int Field_Line = 16;
constexpr int Picture_Width = 381;
constexpr int Sup_X = 262, Inf_X = 321;
// Columns of ψ0, ψ1 and ψ2; the fourth is used only by the building table, for Building_Psi_2_E.
constexpr int Psi_X[] = {231, 281, 331, 381};
constexpr const char* Gamma_Format = "%5.2f";
constexpr const char* Psi_Format = "%4.2f";
/// The section bar and its invisible switch (a text of 25 blanks over the bar).
constexpr int Bar_Left = 10, Bar_Right = 350, Bar_Height = 19;
constexpr const char* Bar_Switch = "                         ";

/// The building action kinds of each table (0-based): 1 to 5, 1 to 6, 1 to 5 and 7, 1 to 5.
constexpr std::initializer_list<int> Building_Rows[EC0_Situations] = {
    {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 6}, {0, 1, 2, 3, 4}};
/// The bridge action kinds: 1 to 11 and 13, with 14 (accidental) and 15 (earthquake).
constexpr std::initializer_list<int> Bridge_Rows[EC0_Situations] = {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12},
                                                                    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13},
                                                                    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14},
                                                                    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}};
constexpr const char* Bridge_Gamma_Pictures[EC0_Situations] = {
    "NAD\\NAD_bridge_str_b.bmp", "NAD\\NAD_bridge_ausser.bmp", "NAD\\NAD_bridge_erdbeben.bmp",
    "NAD\\NAD_bridge_gebrauch.bmp"};
/// Railway rows whose ψ1 is the track factor a: "LM 71", "SW/0" and the earth pressure.
constexpr int Rail_Rows_with_a[] = {0, 1, 8};
/// The building categories after which the table leaves an empty row.
constexpr int Category_Gaps[] = {2, 5};

// One word for all number fields, at file level because the fields receive its address.
int Field_Activity = 0;
// Activity word of the section switches, separate from Field_Activity so that folding also works
// on a page that cannot be edited.
int Always = 1;

/// The picture of one table at y; answers the y below it.
int Add_Table_Picture(int area, int y, const char* picture, int rows)
{
    // The head counts as one more row: 12 value rows give 22 * 13 = 286 pixels, from y to y + 285.
    const int height = Table_Row * (rows + 1);
    Add_Picture_to_View_Area(area, picture, 0, y, Picture_Width - 1, y + height - 1, Nearest_RGB_Color(255, 255, 255));
    return y + Table_Row; // the first value row, below the table's head
}

void Field(int area, int x, int row_top, double* value, const char* format)
{
    Add_Float_Field_to_View_Area(area, x, row_top + Field_Line, value, format, ANNEX_FONT_TEXT, BLACK_CI,
                                 &Field_Activity);
}

// The kinds are indexes into pairs, while the rows follow each other without gaps: in a bridge
// table kind 12 stands directly below kind 10. The caller has to skip the table's head first.
int Add_Gamma_Rows(int area, int y, EC0_GAMMA_PAIR* pairs, std::initializer_list<int> rows)
{
    for (int kind : rows) {
        Field(area, Sup_X, y, &pairs[kind].Sup, Gamma_Format);
        Field(area, Inf_X, y, &pairs[kind].Inf, Gamma_Format);
        y += Table_Row;
    }
    return y;
}

// Without with_psi_1 the middle column gets no field, since that row takes its ψ1 from a track
// factor.
void Add_Psi_Fields(int area, int row_top, EC0_PSI& psi, bool with_psi_1)
{
    Field(area, Psi_X[0], row_top, &psi.Psi_0, Psi_Format);
    if (with_psi_1) {
        Field(area, Psi_X[1], row_top, &psi.Psi_1, Psi_Format);
    }
    Field(area, Psi_X[2], row_top, &psi.Psi_2, Psi_Format);
}

/// The bar of a section with its switch and title; answers the y below it.
int Add_Bar(int area, int y, const char* title, int* open)
{
    constexpr int text_drop = 14;
    Add_Filled_Box_to_View_Area(area, Bar_Left, y, Bar_Right, y + Bar_Height - 1, Nearest_RGB_Color(83, 217, 190));
    Add_Check_Box_to_View_Area(area, Bar_Left + 26, y + text_drop, Bar_Switch, ANNEX_FONT_TEXT, BLACK_CI, open,
                               &Always);
    Add_Text_to_View_Area(area, Bar_Left + 30, y + text_drop, title, ANNEX_FONT_TITLE, BLACK_CI, 0);
    // The next item starts 19 + 6 = 25 pixels below the top of the bar.
    return y + Bar_Height + 6;
}

int Add_Building_Section(int area, int y, NAD_EC0& block)
{
    y = Add_Bar(area, y, "Faktoren für den Hochbau", &NAD_EC0_Buildings_Open);
    if (!NAD_EC0_Buildings_Open) {
        return y;
    }
    // One picture holds the four partial-factor tables and the combination factors.
    int rows = EC0_Building_Categories + 2 + 1;
    // Each table adds its rows and a head: 5 + 6 + 6 + 5 rows and 4 heads make 26. The start value
    // covers the categories, their two empty rows and the head of the ψ table. This sum sets the
    // picture's height and must agree with the steps taken below.
    for (const auto& table : Building_Rows) {
        rows += static_cast<int>(table.size()) + 1;
    }
    Add_Picture_to_View_Area(area, "NAD\\NAD-Kbws.bmp", 0, y, Picture_Width - 1, y + Table_Row * rows - 1,
                             Nearest_RGB_Color(255, 255, 255));
    // Adding Table_Row skips the head of each table; the order of the situations is the order of
    // the tables in the picture.
    for (int s = 0; s < EC0_Situations; ++s) {
        y = Add_Gamma_Rows(area, y + Table_Row, block.Building_Gamma[s], Building_Rows[s]);
    }
    y += Table_Row;
    for (int c = 0; c < EC0_Building_Categories; ++c) {
        Add_Psi_Fields(area, y, block.Building_Psi[c], true);
        Field(area, Psi_X[3], y, &block.Building_Psi_2_E[c], Psi_Format);
        y += Table_Row;
        for (int gap : Category_Gaps) {
            // Categories 0 to 2 take rows 0 to 2, row 3 stays empty and category 3 lands on row 4,
            // 88 pixels below the first; category 6 lands on row 8.
            y += c == gap ? Table_Row : 0;
        }
    }
    return y + Table_Row;
}

int Add_Bridge_Section(int area, int y, NAD_EC0& block)
{
    y = Add_Bar(area, y, "Faktoren für den Brückenbau", &NAD_EC0_Bridges_Open);
    if (!NAD_EC0_Bridges_Open) {
        return y;
    }
    for (int s = 0; s < EC0_Situations; ++s) {
        // Answers the first value row, not the end of the picture, so Add_Gamma_Rows can start
        // there; its result is then the top of the next picture.
        y = Add_Table_Picture(area, y, Bridge_Gamma_Pictures[s], static_cast<int>(Bridge_Rows[s].size()));
        y = Add_Gamma_Rows(area, y, block.Bridge_Gamma[s], Bridge_Rows[s]);
    }
    y = Add_Table_Picture(area, y, "NAD\\NAD_bridge_str_psi.bmp", EC0_Road_Rows);
    for (EC0_PSI& psi : block.Road_Psi) {
        Add_Psi_Fields(area, y, psi, true);
        y += Table_Row;
    }
    y = Add_Table_Picture(area, y, "NAD\\NAD_bridge_fuss_psi.bmp", EC0_Foot_Rows);
    for (EC0_PSI& psi : block.Foot_Psi) {
        Add_Psi_Fields(area, y, psi, true);
        y += Table_Row;
    }
    // The picture also covers the track factors, whose fields follow the railway rows in the same
    // table.
    y = Add_Table_Picture(area, y, "NAD\\NAD_bridge_bahn_psi.bmp", EC0_Rail_Rows + EC0_Track_Factors);
    for (int r = 0; r < EC0_Rail_Rows; ++r) {
        bool with_a = false;
        for (int row : Rail_Rows_with_a) {
            with_a = with_a || row == r;
        }
        // Rows 0, 1 and 8 get no ψ1 field of their own.
        Add_Psi_Fields(area, y, block.Rail_Psi[r], !with_a);
        y += Table_Row;
    }
    for (double& a : block.Track_Factor) {
        // The track factors stand in the ψ1 column, below the rows that refer to them.
        Field(area, Psi_X[1], y, &a, Psi_Format);
        y += Table_Row;
    }
    return y;
}

} // namespace

void Build_NAD_EC0_Sheet(int area, NAD_EC0* block, int editable)
{
    Field_Activity = editable ? 1 : 0;
    Clear_View_Area(area);
    // Without a block the area is still cleared and refreshed, which leaves an empty page.
    if (block) {
        int y = Page_Top;
        if (NAD_Rule_Shown(Eurocode_0, Rule_Buildings)) {
            y = Add_Building_Section(area, y, *block);
        }
        // The sections are independent: with the buildings hidden, the bridges start at Page_Top.
        if (NAD_Rule_Shown(Eurocode_0, Rule_Bridges)) {
            Add_Bridge_Section(area, y, *block);
        }
    }
    Refresh_View_Area(area);
}
