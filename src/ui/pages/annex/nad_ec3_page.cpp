/*
 * Builds the page on which the Eurocode 3 parameters of a national annex are shown and edited, as
 * a stack of foldable sections. Control runs from the page through two sheets to a section frame,
 * which calls a row builder only while its section is unfolded. A running y passes through all of
 * them: a builder takes the y of its first row and answers the y below its last, so the order of
 * calls is the order on screen. The controls get the addresses of the block's members, so the
 * block must stay alive while the page is shown. Which rows appear depends on output groups that
 * must be selected before a row is built.
 */
#include "ui/pages/annex/nad_ec3_page.h"

#include "host/screen/fonts.h"
#include "standards/annex/nad_ec3.h"
#include "standards/annex/nad_ec3_output.h"
#include "ui/pages/annex/annex_page_parts.h"
#include "ui/pages/annex/annex_rows.h"
#include "ui/toolkit/view_area.h"

// Indexed by NAD_EC3_SECTION, so the initial values must follow the order of that enum; the
// sections at index 0 and 2 start unfolded. The flags outlive a rebuild of the page, which is how
// a section keeps its state.
int NAD_EC3_Section_Unfolded[EC3_SECTION_COUNT] = {1, 0, 1, 0, 0, 0};

namespace {

constexpr int Page_Top = 20;
/// The space from the last row of an unfolded section to the next section's title.
constexpr int Section_Gap = 24;
/// The fields of the elastic imperfections and of the low fatigue factors.
constexpr int Elastic_Field_X = 76;
constexpr int Low_Fatigue_Field_X = Annex_Parameter_X;

constexpr const char* Three_Decimals = "%5.3f";
// The block holds the denominator of the bow imperfection, not the fraction: a stored 300 shows as
// "1/300", and 50 as "1/50" padded with a blank on the right.
constexpr const char* Imperfection_Format = "1/%-3.0f";

// Reads the selection as it stands, so Select_NAD_EC3_Output_Groups has to run first; both sheet
// builders do this at their start.
bool On(NAD_EC3_GROUP group)
{
    return NAD_EC3_Output_Groups.On[group];
}

/// A clause number by the EN 1993 edition in force.
const char* Clause(const char* older, const char* newer)
{
    return NAD_EC3_Output_Groups.Newer_Numbering ? newer : older;
}

/// A section: its head, and when unfolded the column titles and the rows the builder adds.
/// Answers the y of the next section's title.
template <typename ROWS>
int Add_Section(int area, int y, const char* title, NAD_EC3_SECTION section, ROWS rows)
{
    // The head is added in both states and gets the address of the flag, so a folded section still
    // shows its title.
    Add_Annex_Section_Head(area, y, title, &NAD_EC3_Section_Unfolded[section]);
    if (!NAD_EC3_Section_Unfolded[section]) {
        return y + Annex_Section_Step;
    }
    // The gap follows the rows of an unfolded section only: rows ending at 300 put the next title
    // at 324, whereas a folded section just adds Annex_Section_Step to its own y.
    return rows(Add_Annex_Column_Titles(area, y)) + Section_Gap;
}

int Add_Imperfection_Rows(const ANNEX_ROWS& rows, int y, NAD_EC3_1& part)
{
    // Same order as the elastic and plastic arrays of the part, since one index serves all three.
    // A curve added to the count without a name here would leave a null pointer in the list.
    static constexpr const char* curves[BUCKLING_CURVE_COUNT] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b",
                                                                 "Knicklinie c", "Knicklinie d"};
    if (NAD_EC3_Output_Groups.Newer_Numbering) {
        y = rows.Heading(y, "7.3.3", "Äquivalente Vorkrümmung für die", "Tragwerks- und Bauteilberechnung");
    } else {
        y = rows.Heading(y, "5.3.2", "Imperfektionen für die", "Tragwerksberechnung");
        y = rows.Heading(y, "(3)b)", "eingeprägte Vorkrümmung von", "Bauteilen");
    }
    // One text titles both columns; its blanks set "elastisch" and "plastisch" apart over the two
    // fields of the pairs below, so it belongs together with Elastic_Field_X.
    y = rows.Parameter_Text(y, " elastisch   plastisch");
    for (int curve = 0; curve < BUCKLING_CURVE_COUNT; ++curve) {
        y = rows.Pair(y, Elastic_Field_X, &part.Imperfection_Elastic[curve], &part.Imperfection_Plastic[curve],
                      Imperfection_Format, curves[curve]);
    }
    return y;
}

int Add_Partial_Factor_Rows(const ANNEX_ROWS& rows, int y, NAD_EC3_1& part)
{
    // The answer is not taken over into y, so these lines share the row of heading "(1)" that
    // follows.
    if (!On(EC3_GROUP_JOINT_WORDING)) {
        rows.Parameter_Lines(y, "ständige und vorüber-", "gehende Situation");
    }
    y = rows.Heading(y, "(1)", "Teilsicherheitsbeiwerte für", "Baustahl");
    y = rows.Gamma(y, "M0", &part.Gamma_M0, "Querschnittsversagen");
    y = rows.Gamma(y, "M1", &part.Gamma_M1, "Stabilitätsversagen");
    if (On(EC3_GROUP_GAMMA_M2)) {
        y = rows.Gamma(y, "M2", &part.Gamma_M2, "Bruchversagen infolge Zug");
        // Adds explanation only, no field: under this wording the M2 factor also covers bolts,
        // welds and bearing of the plate.
        if (On(EC3_GROUP_JOINT_WORDING)) {
            y = rows.Explanation_Rows(y, "Beanspruchbarkeit von Schraube,", "Schweißnaht, Blech auf Lochleibung");
        }
    }
    // Repeats the symbols M0, M1 and M2 but edits separate members, so a change here leaves the
    // factors above untouched. M2 still depends on its own group.
    if (On(EC3_GROUP_ACCIDENTAL)) {
        y = rows.Parameter_Text(y, "außergewöhnliche", "Situation");
        y = rows.Gamma(y, "M0", &part.Gamma_M0_Accidental, "Querschnittsversagen");
        y = rows.Gamma(y, "M1", &part.Gamma_M1_Accidental, "Stabilitätsversagen");
        if (On(EC3_GROUP_GAMMA_M2)) {
            y = rows.Gamma(y, "M2", &part.Gamma_M2_Accidental, "Bruchversagen infolge Zug");
        }
    }
    return y;
}

/// 6.3.2.3(2) of the older edition: the factor f given, or kc from Table 6.6 or given.
int Add_Reduction_Factor_Rows(const ANNEX_ROWS& rows, int y, NAD_EC3_1& part)
{
    const int area = rows.Area;
    const int black = Annex_Page_Colours().Black;
    // Placed before the heading moves y on, so that the box stands in the row of clause "(2)". The
    // same order holds for the radio buttons below, each followed by an empty row that advances y.
    Add_Check_Box_to_View_Area(area, Annex_Switch_X, y, "Faktor f vorgeben", ANNEX_FONT_SMALL, black, &part.F_Given,
                               Annex_Active(rows.Edit));
    y = rows.Heading(y, "(2)", "Abminderungsfaktor ╝");
    y = rows.Factor(y, "", "f", "", &part.F, "", Three_Decimals, part.F_Given != 0);
    // F_Given decides which inputs are open. With 1, the field f is open and both the kc choice
    // and the kc field are closed. With 0, f is closed and the choice is open, and the kc field
    // opens only if Kc_from_Table is 0. These conditions are evaluated while the rows are built,
    // so a changed switch affects them at the next build.
    const bool choice_editable = rows.Edit && !part.F_Given;
    Add_Radio_Button_to_View_Area(area, Annex_Switch_X, y, "aus Tabelle 6.6", ANNEX_FONT_SMALL, black, 1,
                                  &part.Kc_from_Table, Annex_Active(choice_editable));
    y = Add_NAD_EC3_Row(area, y, Annex_Field_Row, "", "", "", ANNEX_FONT_TEXT);
    Add_Radio_Button_to_View_Area(area, Annex_Switch_X, y, "k   vorgeben", ANNEX_FONT_SMALL, black, 0,
                                  &part.Kc_from_Table, Annex_Active(choice_editable));
    // The subscript of kc in the gap the button's text leaves for it.
    Add_Text_to_View_Area(area, Annex_Switch_X + Text_Width_in_Font("k", ANNEX_FONT_SMALL), y + 2, "c",
                          ANNEX_FONT_SMALL, black, 0);
    y = Add_NAD_EC3_Row(area, y, Annex_Field_Row, "", "", "", ANNEX_FONT_TEXT);
    return rows.Factor(y, "", "k", "c", &part.Kc, "", Three_Decimals, !part.F_Given && !part.Kc_from_Table);
}

int Add_Buckling_Rows(const ANNEX_ROWS& rows, int y, NAD_EC3_1& part)
{
    const bool newer = NAD_EC3_Output_Groups.Newer_Numbering;
    if (!newer) {
        y = rows.Heading(y, "6.3.2.2", "Biegedrillknicken");
        Add_Check_Box_to_View_Area(rows.Area, Annex_Switch_X, y, "", ANNEX_FONT_SMALL, Annex_Page_Colours().Black,
                                   &part.Apply_F_to_Chi_LT, Annex_Active(rows.Edit));
        y = rows.Heading(y, "(2)", "Faktor f zur Modifizierung", "Allgemeiner Fall");
    }
    y = rows.Heading(y, Clause("6.3.2.3", "8.3.2.3"), "Biegedrillknicken gewalzter oder",
                     "gleichartig geschweißter Querschnitte");
    y = rows.Factor(y, "(1)", "┼", "LT,0", &part.Lambda_LT_0,
                    newer ? "bezogener Schlankheitsgrad" : "Schlankheitsgrad Gl. (6.57)");
    // Under the newer numbering the section ends here; Beta_LT, F, Kc and their switches get no
    // row and keep their values in the block.
    if (newer) {
        return y;
    }
    y = rows.Factor(y, "", "╗", "", &part.Beta_LT, "Korrekturfaktor Gl. (6.57)");
    return Add_Reduction_Factor_Rows(rows, y, part);
}

int Add_Basic_Rows(const ANNEX_ROWS& rows, int y, NAD_EC3_1& part)
{
    if (On(EC3_GROUP_IMPERFECTIONS)) {
        y = Add_Imperfection_Rows(rows, y, part);
    }
    // Both groups stand under one general heading, so it appears when either is on and is left out
    // when both are off.
    if (On(EC3_GROUP_PARTIAL_FACTORS) || On(EC3_GROUP_LTB)) {
        y = rows.Heading(y, Clause("6.1", "8.1"), "Allgemeines");
        if (On(EC3_GROUP_PARTIAL_FACTORS)) {
            y = Add_Partial_Factor_Rows(rows, y, part);
        }
    }
    if (On(EC3_GROUP_LTB)) {
        y = Add_Buckling_Rows(rows, y, part);
    }
    return y;
}

// Chains the rows through y; the symbols run M3, M4, M6, M7, M5, Mu, so the order on the page is
// not numeric.
int Add_Joint_Rows(const ANNEX_ROWS& rows, int y, NAD_EC3_8& part)
{
    if (NAD_EC3_Output_Groups.Newer_Numbering) {
        y = rows.Heading(y, "4.3.2", "Teilsicherheitsbeiwerte für", "Anschlüsse");
    } else {
        y = rows.Heading(y, "2.2", "Allgemeine Anforderungen");
        y = rows.Heading(y, "(2)", "Teilsicherheitsbeiwerte für", "Anschlüsse");
    }
    y = rows.Gamma(y, "M3", &part.Gamma_M3, "Gleitfestigkeit (Kat.C, GZT)");
    y = rows.Gamma(y, "M3,ser", &part.Gamma_M3_ser, "Gleitfestigkeit (Kat.B, GZG)");
    y = rows.Gamma(y, "M4", &part.Gamma_M4, "Injektionsschrauben");
    y = rows.Gamma(y, "M6,ser", &part.Gamma_M6_ser, "Bolzen (GZG)");
    y = rows.Gamma(y, "M7", &part.Gamma_M7, "Vorspannung hochfester Schrauben");
    y = rows.Gamma(y, "M5", &part.Gamma_M5, "Hohlprofile in Fachwerken");
    return rows.Gamma(y, "Mu", &part.Gamma_Mu, "Verankerung");
}

int Add_Plate_Rows(const ANNEX_ROWS& rows, int y, NAD_EC3_8& part)
{
    const int black = Annex_Page_Colours().Black;
    y = rows.Heading(y, Clause("3.3", "5.1"), "Schubverzerrungen");
    constexpr int second_note_x = Annex_Switch_X + 40;
    // Both buttons write to Shear_Lag_Note, which holds the number of the chosen note itself, 2 or
    // 3, and not an index. They stand in the row of "(1)", as y moves on only with the next
    // heading.
    Add_Radio_Button_to_View_Area(rows.Area, Annex_Switch_X, y, "2", ANNEX_FONT_TEXT, black, 2, &part.Shear_Lag_Note,
                                  Annex_Active(rows.Edit));
    Add_Radio_Button_to_View_Area(rows.Area, second_note_x, y, "3", ANNEX_FONT_TEXT, black, 3, &part.Shear_Lag_Note,
                                  Annex_Active(rows.Edit));
    y = rows.Heading(y, "(1)", "Anmerkungen");
    y = rows.Heading(y, Clause("5.1", "7.1"), "Schubbeulen");
    return rows.Factor(y, "(2)", "┴", "", &part.Eta, "Beiwert");
}

int Add_Fatigue_Rows(const ANNEX_ROWS& rows, int y, NAD_EC3_8& part)
{
    y = rows.Heading(y, "3", "Bemessungskonzepte");
    y = rows.Heading(y, "(7)", "Teilsicherheitsbeiwerte für", "die Ermüdungsfestigkeit");
    // Titles the columns of both pairs below: the low consequence is the left field, the high one
    // the right.
    y = rows.Parameter_Text(y, "     Schadensfolgen       ", "  niedrig             hoch");
    y = rows.Pair(y, Low_Fatigue_Field_X, &part.Gamma_Mf_Tolerant_Low, &part.Gamma_Mf_Tolerant_High, Annex_Two_Decimals,
                  "Schadenstoleranz");
    return rows.Pair(y, Low_Fatigue_Field_X, &part.Gamma_Mf_Safe_Life_Low, &part.Gamma_Mf_Safe_Life_High,
                     Annex_Two_Decimals, "Versagen ohne Vorankündigung");
}

} // namespace

int Add_NAD_EC3_Row(int area, int y, int height, const char* clause, const char* parameter, const char* explanation,
                    int font)
{
    constexpr int above = 10, above_small = 8;
    // The first value depends on the font, the second on the height: small font with height 1
    // gives {8, 2}, another font with height 20 gives {10, 0}.
    const ANNEX_ROW_BOX box = {font == ANNEX_FONT_SMALL ? above_small : above, height == 1 ? 2 : 0};
    return Add_Annex_Row(area, y, height, box, clause, parameter, explanation, font);
}

void Build_NAD_EC3_Sheet(int area, int* y, NAD_EC3_1* part, int edit)
{
    Select_NAD_EC3_Output_Groups();
    // With a null y or part nothing is added and the caller's y stays as it was. Otherwise *y is
    // both the start and the result, ready for the next sheet.
    if (!y || !part) {
        return;
    }
    const ANNEX_ROWS rows = {area, edit != 0};
    *y = Add_Section(area, *y, "EN 1993-1-1 (Eurocode 3, Grundnorm)", EC3_SECTION_BASIC,
                     [&](int top) { return Add_Basic_Rows(rows, top, *part); });
    // The fire factor is a member of NAD_EC3_1, which is why this section is built here and not
    // with the other parts.
    if (On(EC3_GROUP_FIRE)) {
        *y = Add_Section(area, *y, "EN 1993-1-2 (Eurocode 3, Brandfall)", EC3_SECTION_FIRE, [&](int top) {
            top = rows.Heading(top, "2.3", "Mechanisches Verhalten");
            return rows.Factor(top, "(1)", "└", "M,fi", &part->Gamma_M_fi, "Materialsicherheit (Brandfall)");
        });
    }
}

void Build_NAD_EC3_Parts_Sheet(int area, int* y, NAD_EC3_8* part, int edit)
{
    Select_NAD_EC3_Output_Groups();
    if (!y || !part) {
        return;
    }
    const ANNEX_ROWS rows = {area, edit != 0};
    // All three groups must be on. A section whose condition fails leaves *y unchanged, so the
    // next one moves up without a gap.
    if (On(EC3_GROUP_PARTIAL_FACTORS) && On(EC3_GROUP_JOINT_WORDING) && On(EC3_GROUP_JOINTS)) {
        *y = Add_Section(area, *y, "EN 1993-1-8 (Eurocode 3, Anschlüsse)", EC3_SECTION_JOINTS,
                         [&](int top) { return Add_Joint_Rows(rows, top, *part); });
    }
    if (On(EC3_GROUP_PLATES)) {
        *y = Add_Section(area, *y, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)", EC3_SECTION_PLATES,
                         [&](int top) { return Add_Plate_Rows(rows, top, *part); });
    }
    if (On(EC3_GROUP_FATIGUE)) {
        *y = Add_Section(area, *y, "EN 1993-1-9 (Eurocode 3, Ermüdung)", EC3_SECTION_FATIGUE,
                         [&](int top) { return Add_Fatigue_Rows(rows, top, *part); });
    }
    if (On(EC3_GROUP_CRANES)) {
        *y = Add_Section(area, *y, "EN 1993-6 (Eurocode 3, Kranbahnen)", EC3_SECTION_CRANES, [&](int top) {
            top = rows.Heading(top, "7.5", "Elastisches Verhalten");
            return rows.Factor(top, "(1)", "└", "M,ser", &part->Gamma_M_ser, "Materialsicherheit (GZG)");
        });
    }
}

void Build_NAD_EC3_Page(int area, NAD_EC3* block, int edit)
{
    // Clearing and refreshing happen even for a null block, which therefore leaves an empty page
    // instead of the previous content.
    Clear_View_Area(area);
    if (block) {
        int y = Page_Top;
        Build_NAD_EC3_Sheet(area, &y, &block->Part_1, edit);
        Build_NAD_EC3_Parts_Sheet(area, &y, &block->Part_8, edit);
    }
    Refresh_View_Area(area);
}
