/*
 * Builds two annex pages from the shared row helpers: the masonry factors under a foldable head,
 * and the aluminium factors without one. Both entry points select the output groups, clear the
 * area, add rows when a block is given and refresh the area. The row functions pass y from one row
 * to the next, so leaving a row out closes the gap by itself. The number fields are bound to the
 * doubles in the block.
 */
#include "ui/pages/annex/nad_ec6_ec9_pages.h"

#include "standards/annex/nad_ec6_ec9.h"
#include "standards/annex/nad_ec6_ec9_output.h"
#include "ui/pages/annex/annex_page_parts.h"
#include "ui/pages/annex/annex_rows.h"
#include "ui/pages/annex/nad_ec3_page.h"
#include "ui/toolkit/view_area.h"

int NAD_EC6_Section_Unfolded = 1;

namespace {

constexpr int Page_Top = 20;
/// The masonry factors stand beside their design situations.
constexpr int Masonry_Field_X = 106;
/// A page without a section head starts its column titles as if a head stood above them.
constexpr int Headless_Title_Y = Page_Top - Annex_Section_Step;

int Add_Masonry_Rows(const ANNEX_ROWS& rows, int y, NAD_EC6& block, bool accidental_rows)
{
    y = rows.Heading(y, "2.4.3", "Materialsicherheitsbeiwerte", "im Grenzzustand der Tragfähigkeit");
    // Neither the symbol nor the rule moves y on, so both share the line of the "(1)" heading that
    // follows. The symbol stands here once for all the situations, whose own rows leave it empty.
    Add_Annex_Symbol(rows.Area, Annex_Parameter_X, y, "└", "M");
    constexpr int rule_drop = 4;
    Add_Line_to_View_Area(rows.Area, Annex_Explanation_X, y + rule_drop, Annex_Box_Right - rule_drop, y + rule_drop,
                          Annex_Page_Colours().Rule);
    y = rows.Heading(y, "(1)", "Bemessungssituation:");
    // Adds one row and advances the captured y, so the order of the calls is the order on the
    // page.
    const auto situation = [&](double* value, const char* name) {
        y = rows.Factor(y, "", "", "", value, name, Annex_Two_Decimals, true, Masonry_Field_X);
    };
    situation(&block.Gamma_M_Persistent, "ständig und vorübergehend");
    if (accidental_rows) {
        situation(&block.Gamma_M_Accidental, "außergewöhnlich");
        situation(&block.Gamma_M_Earthquake, "Erdbeben");
    }
    y = rows.Heading(y, "2.4.4", "Materialsicherheitsbeiwert", "im Grenzzustand der Gebrauchstaugl.");
    return rows.Factor(y, "", "└", "M", &block.Gamma_M_Serviceability, "", Annex_Two_Decimals, true, Masonry_Field_X);
}

int Add_Aluminium_Rows(const ANNEX_ROWS& rows, int y, NAD_EC9& block)
{
    const NAD_EC9_OUTPUT_GROUPS& groups = NAD_EC9_Output_Groups;
    y = rows.Heading(y, "6.1.3", "Teilsicherheitsbeiwerte");
    // The M2 row depends on two flags, as it is nested in the Sections block. The headings 6.1.3
    // and 6.2 and the constant C appear whatever the groups say.
    if (groups.Sections) {
        y = rows.Heading(y, "(1)", "Teilsicherheitsbeiwerte für", "Querschnitte / Bauteile");
        y = rows.Gamma(y, "M0", &block.Gamma_M0, "Querschnittsversagen");
        y = rows.Gamma(y, "M1", &block.Gamma_M1, "Stabilitätsversagen");
        if (groups.Gamma_M2) {
            y = rows.Gamma(y, "M2", &block.Gamma_M2, "Bruchversagen infolge Zug");
        }
    }
    y = rows.Heading(y, "6.2", "Beanspruchbarkeit der Querschnitte");
    y = rows.Factor(y, "(5)", "C", "", &block.Yield_Constant, "Konstante C, Gleichnung 6.15");
    // Joints alone is not enough: without Sections these rows stay out too.
    if (groups.Sections && groups.Joints) {
        y = rows.Heading(y, "8", "Bemessung von Anschlüssen");
        y = rows.Heading(y, "8.1.1", "Einführung");
        y = rows.Heading(y, "(2)", "Teilsicherheitsbeiwerte für", "Anschlüsse");
        y = rows.Gamma(y, "Mp", &block.Gamma_Mp, "Bolzenverbindungen");
        y = rows.Gamma(y, "Mw", &block.Gamma_Mw, "Schweißverbindungen");
        y = rows.Gamma(y, "Ms,ser", &block.Gamma_Ms_ser, "Gleitwiderstand im GZ d. Gebrauchst.");
        y = rows.Gamma(y, "Ms,ult", &block.Gamma_Ms_ult, "Gleitwiderstand im GZ d. Tragf.");
        y = rows.Gamma(y, "Ma", &block.Gamma_Ma, "Geklebte Verbindungen");
        y = rows.Gamma(y, "Mp,ser", &block.Gamma_Mp_ser, "Bolzen im GZ d. Gebrauchst.");
    }
    return y;
}

} // namespace

int Add_NAD_EC6_Row(int area, int y, int height, const char* clause, const char* parameter, const char* explanation,
                    int font)
{
    return Add_NAD_EC3_Row(area, y, height, clause, parameter, explanation, font);
}

int Add_NAD_EC9_Row(int area, int y, int height, const char* clause, const char* parameter, const char* explanation,
                    int font)
{
    return Add_NAD_EC3_Row(area, y, height, clause, parameter, explanation, font);
}

void Build_NAD_EC6_Sheet(int area, NAD_EC6* block, int edit)
{
    bool main_rows = false;
    bool accidental_rows = false;
    // Fills both flags by reference; they decide below which rows appear.
    Select_NAD_EC6_Output_Groups(main_rows, accidental_rows);
    Clear_View_Area(area);
    if (block) {
        Add_Annex_Section_Head(area, Page_Top, "EN 1996-1-1 (Eurocode 6)", &NAD_EC6_Section_Unfolded);
        // The head is already added at this point, so it stays visible when the section is folded
        // or main_rows is false.
        if (NAD_EC6_Section_Unfolded && main_rows) {
            const ANNEX_ROWS rows = {area, edit != 0};
            // The column titles are added first, as an argument, and their answer is the y of the
            // first row. They take the y of the section head, not one below it.
            Add_Masonry_Rows(rows, Add_Annex_Column_Titles(area, Page_Top), *block, accidental_rows);
        }
    }
    Refresh_View_Area(area);
}

void Build_NAD_EC9_Sheet(int area, NAD_EC9* block, int edit)
{
    Select_NAD_EC9_Output_Groups();
    Clear_View_Area(area);
    if (block) {
        const ANNEX_ROWS rows = {area, edit != 0};
        // There is no head on this page, so the titles get a y one section step above Page_Top and
        // no blank strip is left where a head would be.
        Add_Aluminium_Rows(rows, Add_Annex_Column_Titles(area, Headless_Title_Y), *block);
    }
    Refresh_View_Area(area);
}
