/*
 * Builds the NAD_EC2 page as one column of rows, where each function takes the y of its first text
 * line and answers the y for whatever comes next. Build_NAD_EC2_Sheet selects the rule groups,
 * then adds up to three foldable sections, whose row functions run only while unfolded. Those
 * functions ask On() which clauses to show and compose them from the row shapes of EC2_ROWS.
 * Fields and radio buttons point straight into the block, and shared activity words decide whether
 * they can be changed. Within a row the box comes first and text, fields and pictures after it,
 * since a later box would cover them.
 */
#include "ui/pages/annex/nad_ec2_page.h"

#include "host/screen/colours.h"
#include "host/screen/fonts.h"
#include "standards/annex/nad_ec2.h"
#include "standards/annex/nad_ec2_groups.h"
#include "ui/pages/annex/annex_page_parts.h"
#include "ui/toolkit/view_area.h"

#include <algorithm>
#include <initializer_list>

// Indexed by NAD_EC2_SECTION and written by the check boxes in the section heads. The second
// section starts folded, the other two open.
int NAD_EC2_Section_Unfolded[EC2_SECTION_COUNT] = {1, 0, 1};

namespace {

using LINES = std::initializer_list<const char*>;

constexpr int Page_Top = 20;
constexpr int Field_Row = 18;
constexpr int Line = Annex_Line_Step;
/// The space from the last row of an unfolded section to the next section's title.
constexpr int Section_Gap = 24;
/// The radio buttons of a form choice and the pairs of fields.
constexpr int Choice_X = 55;
constexpr int Pair_Left_X = 76;
constexpr int Pair_Right_X = 136;
constexpr int Right_Field_X = 141;
constexpr int Coefficient_X = 121;
/// The space a picture of a form choice reaches above its first row's text line.
constexpr int Picture_Above = 10;
/// Under the German rules, the fire factors k and k_m are 1.0 (DIN EN 1992-1-2/NA).
constexpr double German_Fire_Factor = 1.0;

constexpr const char* F52 = "%5.2f";
constexpr const char* F53 = "%5.3f";
constexpr const char* F64 = "%6.4f";
constexpr const char* F42 = "%4.2f";

/// The page's activity words: the edit flag, and the word of items only shown.
int Edit_Flag = 0;
// Stays 0, so an item tied to it shows its value but cannot be changed, even while the page is
// being edited.
int Display_Only = 0;
// Stays 1, so sections can be folded on a page that is only displayed.
int Fold_Activity = 1;

// Reads the group table that Select_NAD_EC2_Groups fills at the start of a build, so it is
// meaningful only after that call.
bool On(NAD_EC2_GROUP group)
{
    return NAD_EC2_Groups[group] != 0;
}

int Row(int area, int y, int height, const char* clause, const char* symbol, const char* explanation, int font)
{
    return Add_NAD_EC2_Sheet_Row(area, y, height, clause, symbol, explanation, font);
}

/// The picture of the two forms of a parameter beside its two rows, the first at y; white is
/// left out. The pictures are 36 pixels high with their lines on the rows' text lines.
void Add_Form_Picture(int area, const char* picture, int y)
{
    // With the first text line at y = 100 the picture covers 90 to 125, the height of two rows of
    // 18 pixels.
    constexpr int height = 36, above = 10;
    constexpr int left = 206, right = 380;
    Add_Picture_to_View_Area(area, picture, left, y - above, right, y - above + height - 1,
                             Nearest_RGB_Color(255, 255, 255));
}

/// The rows of one page build.
struct EC2_ROWS
{
    int Area;
    // Read here only for Rules_Flag; the values reach the fields through the pointers that the row
    // functions pass in.
    const NAD_EC2& Block;

    // Room for the explanation lines plus 5 pixels, but at least one field row: an empty list
    // gives max(18, 5) = 18.
    static int Height_for(LINES lines) { return std::max(Field_Row, Line * static_cast<int>(lines.size()) + 5); }

    void Explain(int y, LINES lines) const
    {
        // These rows have height 0 and y is a local copy, so the caller's position does not move.
        // The space must already have been reserved, by Height_for or by rows built before.
        for (const char* line : lines) {
            Row(Area, y, 0, "", "", line, ANNEX_FONT_SMALL);
            y += Line;
        }
    }

    /// The clause of a group with its explanation lines.
    int Group(int y, const char* clause, LINES lines) const
    {
        // The box is built before the lines are written, and its end, not that of the text, is the
        // next position.
        const int end = Row(Area, y, Height_for(lines), clause, "", "", ANNEX_FONT_TEXT);
        Explain(y, lines);
        return end;
    }

    /// A row with a paragraph, a symbol, a field and explanation lines.
    int Parameter(int y, const char* paragraph, const char* letter, const char* subscript, double* value,
                  const char* format, LINES lines, int* active = &Edit_Flag, int field_x = Annex_Field_X) const
    {
        // The row is made high enough for all explanation lines, while paragraph, symbol and field
        // stand on its first line.
        const int end = Row(Area, y, Height_for(lines), paragraph, "", "", ANNEX_FONT_TEXT);
        Add_Annex_Symbol(Area, Annex_Parameter_X, y, letter, subscript);
        // A null value gives a row without a field, which serves for headings and for places where
        // a text replaces the number. The format is not used then and may be null too.
        if (value) {
            Add_Annex_Field(Area, field_x, y, value, format, active);
        }
        Explain(y, lines);
        return end;
    }

    /// A text in the parameter column behind a symbol.
    void Text_at(int x, int y, const char* text, int font = ANNEX_FONT_TEXT) const
    {
        Add_Text_to_View_Area(Area, x, y, text, font, Annex_Page_Colours().Black, 0);
    }

    /// A parameter given as a value or as the clause's formula with the coefficient x: two
    /// radio buttons on the choice and the field of x, the picture of both forms beside them.
    /// Under the German rules `german_text` (when given) replaces the second button's field.
    int Form_Choice(int y, const char* paragraph, const char* letter, const char* subscript, int* form, double* x,
                    const char* format, const char* picture, int* active = &Edit_Flag,
                    const char* first_text = "= Funktion von x", const char* german_text = nullptr) const
    {
        const int black = Annex_Page_Colours().Black;
        // Kept because y moves on with each row, while the symbol, the text and the picture still
        // refer to the first one.
        const int top = y;
        y = Row(Area, y, Field_Row, paragraph, "", "", ANNEX_FONT_TEXT);
        // Both buttons share the form variable, each with its own constant, so choosing one
        // releases the other.
        Add_Radio_Button_to_View_Area(Area, Choice_X, top, "    ", ANNEX_FONT_TEXT, black, EC2_FORM_VALUE, form,
                                      active);
        // The x behind the symbol depends on its letter and subscript; the text follows 3 pixels
        // later.
        const int behind = Add_Annex_Symbol(Area, Annex_Parameter_X, top, letter, subscript);
        // Both conditions are needed: a parameter without a German text keeps its field for x even
        // when Rules_Flag is set.
        const bool german = german_text && Block.Rules_Flag;
        Text_at(behind + 3, top, german ? "(Fkt. wird ignoriert)" : first_text, ANNEX_FONT_SMALL);
        const int second = y;
        y = Row(Area, y, Field_Row, "", "", "", ANNEX_FONT_TEXT);
        Add_Radio_Button_to_View_Area(Area, Choice_X, second, "    ", ANNEX_FONT_TEXT, black, EC2_FORM_FORMULA, form,
                                      active);
        if (german) {
            const int behind_symbol = Add_Annex_Symbol(Area, Annex_Parameter_X, second, letter, subscript);
            Text_at(behind_symbol + 3, second, german_text, ANNEX_FONT_SMALL);
        } else {
            Text_at(Annex_Parameter_X, second, "   mit x =");
            // This field stands on the second row, one Field_Row above the y answered at the end.
            // The torsion rows rely on that to place their own field here.
            Add_Annex_Field(Area, Annex_Field_X, second, x, format, active);
        }
        if (picture) {
            // Added after both rows, because it reaches across them and their boxes would
            // otherwise cover it.
            Add_Form_Picture(Area, picture, top);
        }
        return y;
    }

    /// A row of two fields at x 76 and 136 with a text in the explanation column.
    int Pair(int y, double* left, double* right, const char* explanation, const char* format = F52) const
    {
        // Pairs have no activity parameter: both fields always follow the edit flag.
        const int end = Row(Area, y, Field_Row, "", "", explanation, ANNEX_FONT_SMALL);
        Add_Annex_Field(Area, Pair_Left_X, y, left, format, &Edit_Flag);
        Add_Annex_Field(Area, Pair_Right_X, y, right, format, &Edit_Flag);
        return end;
    }

    /// A grey rule under column heads in the parameter column.
    void Rule(int y, int x1, int x2) const { Add_Line_to_View_Area(Area, x1, y, x2, y, Annex_Page_Colours().Rule); }
};

/// A row that holds only the picture of a form choice in the explanation column.
int Add_Picture_Row(const EC2_ROWS& rows, int y, const char* picture)
{
    // Moves the text line down so that the picture starts at the old y: from y = 200 the row's
    // line is at 210 and the picture covers 200 to 235.
    const int top = y + Picture_Above;
    y = Row(rows.Area, top, 2 * Field_Row, "", "", "", ANNEX_FONT_TEXT);
    Add_Form_Picture(rows.Area, picture, top);
    return y;
}

// Buildings ------------------------------------------------------------------------------

int Add_Partial_Factors(const EC2_ROWS& rows, int y, double* gamma_c, double* gamma_s, bool serviceability,
                        NAD_EC2& block)
{
    constexpr int gamma_c_x = 97, gamma_s_x = 156, rule_left = 67, rule_right = 186;
    static constexpr const char* situations[EC2_Situations] = {"ständig und vorübergehend", "Ermüdung", "Erdbeben",
                                                               "außergewöhnlich"};
    const int top = y;
    // A row without a field; its parameter column carries the two column heads and the rule added
    // next.
    y = rows.Parameter(y, "(1)", "", "", nullptr, nullptr,
                       {"im Grenzzustand der Tragfähigkeit", "Bemessungssituation:"});
    Add_Annex_Symbol(rows.Area, gamma_c_x, top, "└", "c");
    Add_Annex_Symbol(rows.Area, gamma_s_x, top, "└", "s");
    rows.Rule(top + 5, rule_left, rule_right);
    // Without the situations group only the first entry, "ständig und vorübergehend", is offered;
    // the other factors keep their values in the block.
    const int shown = On(EC2_GROUP_SITUATIONS) ? EC2_Situations : 1;
    for (int i = 0; i < shown; ++i) {
        y = rows.Pair(y, &gamma_c[i], &gamma_s[i], situations[i]);
    }
    // The serviceability factors come from the block itself, not through the two pointers, because
    // they exist once. The bridge section passes false and leaves them to the building section.
    if (serviceability) {
        const int second = y;
        y = rows.Parameter(y, "(2)", "", "", nullptr, nullptr, {"im Grenzzustand der", "Gebrauchstauglichkeit"});
        Add_Annex_Field(rows.Area, Pair_Left_X, second, &block.Gamma_c_ser, F52, &Edit_Flag);
        Add_Annex_Field(rows.Area, Pair_Right_X, second, &block.Gamma_s_ser, F52, &Edit_Flag);
    }
    return y;
}

int Add_Strength_Factors(const EC2_ROWS& rows, int y, NAD_EC2& b)
{
    // Static, because an initializer_list only refers to its array, and the array has to last
    // through all three groups below.
    static constexpr LINES heading = {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"};
    // Tests both coefficients first, so that the clause heading never stands without a row under
    // it.
    if (On(EC2_GROUP_BUILDINGS) && (On(EC2_GROUP_ALPHA_CC) || On(EC2_GROUP_ALPHA_CT))) {
        y = rows.Group(y, "3.1.6", heading);
        if (On(EC2_GROUP_ALPHA_CC)) {
            y = rows.Parameter(y, "(1)P", "Ó", "cc", &b.Alpha_cc, F52,
                               {"Abminderungsbeiwert für die", "Betondruckfestigkeit"});
        }
        if (On(EC2_GROUP_ALPHA_CT)) {
            y = rows.Parameter(y, "(2)P", "Ó", "ct", &b.Alpha_ct, F52,
                               {"Abminderungsbeiwert für die", "Betonzugfestigkeit"});
        }
    }
    // Lightweight and plain concrete have clauses of their own and do not depend on the buildings
    // group.
    if (On(EC2_GROUP_LIGHTWEIGHT)) {
        y = rows.Group(y, "11.3.5", heading);
        y = rows.Parameter(y, "(1)", "Ó", "lcc", &b.Alpha_lcc, F52,
                           {"Abminderungsbeiwert für die", "Betondruckfestigkeit bei", "Leichtbeton"});
        y = rows.Parameter(y, "(2)", "Ó", "lct", &b.Alpha_lct, F52,
                           {"Abminderungsbeiwert für die", "Betonzugfestigkeit bei", "Leichtbeton"});
    }
    if (On(EC2_GROUP_PLAIN)) {
        y = rows.Group(y, "12.3.1", heading);
        y = rows.Parameter(y, "(1)", "Ó", "cc,pl", &b.Alpha_cc_pl, F52,
                           {"Abminderungsbeiwert für die", "Betondruckfestigkeit bei", "unbewehrtem Beton"});
        y = rows.Parameter(y, "", "Ó", "ct,pl", &b.Alpha_ct_pl, F52,
                           {"Abminderungsbeiwert für die", "Betonzugfestigkeit bei", "unbewehrtem Beton"});
    }
    return y;
}

int Add_Cover_Rows(const EC2_ROWS& rows, int y, NAD_EC2& b, bool edit)
{
    constexpr int class_x = 59, c_min_x = 94, delta_x = 150, heads_rule_right = 197;
    const int black = Annex_Page_Colours().Black;
    y = rows.Group(y, "4.4.1.2", {"Mindestbetondeckung"});
    // The line of the column heads; the explanation is written from here once the class rows
    // exist.
    const int top = y;
    y = Row(rows.Area, y, Field_Row, "(5)", "", "", ANNEX_FONT_TEXT);
    rows.Text_at(class_x, top, "Exp.", ANNEX_FONT_SMALL);
    Add_Annex_Symbol(rows.Area, c_min_x + 4, top, "C", "min,dur");
    Add_Annex_Symbol(rows.Area, delta_x + 4, top, "úc", "dur,└");
    rows.Rule(top + 5, class_x, heads_rule_right);
    // One row per exposure class, with the name taken from the block and two fields in
    // centimetres: the minimum cover and the additional safety element.
    for (int i = 0; i < EC2_Exposure_Classes; ++i) {
        const int row_y = y;
        y = Row(rows.Area, y, Field_Row, "", "", "", ANNEX_FONT_TEXT);
        Add_Text_to_View_Area(rows.Area, class_x, row_y, b.Exposure_Class_Names[i], FONT_FIXED, black, 0);
        Add_Annex_Field(rows.Area, c_min_x, row_y, &b.C_min_dur[i], F52, &Edit_Flag);
        Add_Annex_Field(rows.Area, delta_x, row_y, &b.Delta_c_dur_gamma[i], F52, &Edit_Flag);
    }
    // Explanations reaching over later rows follow them, so that no row box covers them.
    rows.Explain(top, {"Mindestbetondeckung in Abhängig-", "keit von der Expositionsklasse [cm]"});
    // Only a page that cannot be edited names the requirement class S4 and the table. The two
    // lines continue below the first two, beside the class rows.
    if (!edit) {
        rows.Explain(top + 2 * Line, {"für die Anforderungsklasse S4", "(vgl. Tabelle 4.4N)"});
    }
    // Carries only the text of paragraph (6); its values are the right-hand column of the table
    // above.
    y = rows.Parameter(y, "(6)", "", "", nullptr, nullptr,
                       {"Mindestbetondeckung: additives", "Sicherheitselement [cm]"});
    y = rows.Parameter(y, "(7)", "úc", "dur,st", &b.Delta_c_dur_st, F52,
                       {"Mindestbetondeckung: Verwendung", "von rostfreiem Stahl [cm]"});
    y = rows.Parameter(y, "(8)", "úc", "dur,add", &b.Delta_c_dur_add, F52,
                       {"Mindestbetondeckung: Beton mit", "zusätzlichem Schutz [cm]"});
    y = rows.Group(y, "4.4.1.3", {"Vorhaltemaß"});
    return rows.Parameter(y, "(1)P", "úc", "dev", &b.Delta_c_dev, F52, {"Vorhaltemaß für die", "Betondeckung [cm]"});
}

int Add_Analysis_Rows(const EC2_ROWS& rows, int y, NAD_EC2& b)
{
    if (On(EC2_GROUP_IMPERFECTION)) {
        constexpr int one_over_x = 121;
        y = rows.Group(y, "5.2", {"Imperfektionen"});
        const int top = y;
        // The field holds the denominator, without decimals, and "1/" is written in front of it: a
        // stored 200 reads as 1/200. Code that needs the inclination has to take the reciprocal.
        y = rows.Parameter(y, "(5)", "░", "0", &b.Theta_0_Denominator, "%5.0f", {"Grundwert der Schiefstellung"},
                           &Edit_Flag, Right_Field_X);
        rows.Text_at(one_over_x, top, "1/");
    }
    if (On(EC2_GROUP_REDISTRIBUTION)) {
        static constexpr LINES explanation = {"Linear-elastische Berechnung mit", "begrenzter Umlagerung: Beiwerte",
                                              "zur Ermittlung des erlaubten", "Umlagerungsverhältnisses"};
        y = rows.Group(y, "5.5", {"Linear-elastische Berechnung mit", "begrenzter Umlagerung"});
        const int top = y;
        // The plain coefficients k1, k3, k5 and k6 come first as single rows without text of their
        // own; k2 and k4 follow because each needs a choice of form and a picture.
        y = rows.Parameter(y, "(4)", "k", "1", &b.K1_Redistribution, F52, {});
        y = rows.Parameter(y, "", "k", "3", &b.K3_Redistribution, F52, {});
        y = rows.Parameter(y, "", "k", "5", &b.K5_Redistribution, F52, {});
        y = rows.Parameter(y, "", "k", "6", &b.K6_Redistribution, F52, {});
        // The four lines run beside the four rows above, so they are written only after the last
        // of these boxes is in place.
        rows.Explain(top, explanation);
        y = rows.Form_Choice(y, "", "k", "2", &b.K2_Form, &b.K2_Redistribution, F52, "NAD\\NAD_Func1.bmp");
        y = rows.Form_Choice(y, "", "k", "4", &b.K4_Form, &b.K4_Redistribution, F52, "NAD\\NAD_Func1.bmp");
    }
    if (On(EC2_GROUP_SLENDERNESS)) {
        y = rows.Group(y, "5.8.3.1", {"Grenzwerte der Schlankheit für", "Einzeldruckglieder"});
        // Under the German rules the row only refers to the national annex. The stored form and
        // value of the slenderness limit stay untouched in the block.
        if (b.Rules_Flag) {
            const int top = y;
            y = rows.Parameter(y, "(1)", "┼", "lim", nullptr, nullptr, {});
            rows.Text_at(Annex_Field_X, top, "s. NA-DE");
        } else {
            y = rows.Form_Choice(y, "(1)", "┼", "lim", &b.Lambda_lim_Form, &b.Lambda_lim, F52, "NAD\\NAD_Func8.bmp");
        }
    }
    // The safety factor for the modulus of elasticity has its own group and appears independently
    // of the slenderness limit.
    if (On(EC2_GROUP_GAMMA_CE)) {
        y = rows.Group(y, "5.8.6",
                       {"Allgemeines Verfahren zur Ermittlung", "der Knicksicherheit (Th.II.O. im Zust.2)"});
        y = rows.Parameter(y, "(3)", "└", "cE", &b.Gamma_cE, F52,
                           {"Sicherheitsbeiwert für den E-Modul", "zur Berechnung von Formänderungen"});
    }
    return y;
}

/// C_Rd,c = x/γc: the field of x followed by "/γc".
int Add_C_Rd_c(const EC2_ROWS& rows, int y, const char* paragraph, const char* subscript, double* x, LINES lines)
{
    // The symbol behind the field belongs to the first text line, so that line is kept before y
    // moves on.
    const int top = y;
    y = rows.Parameter(y, paragraph, "C", subscript, x, F52, lines, &Edit_Flag, Coefficient_X);
    // Behind the field's frame: five characters of the fixed font of fields and its margins.
    constexpr int field_width = 5 * Fixed_Char_Width + 14;
    // The field is five characters wide, as in "%5.2f", plus 14 pixels of frame. At a character
    // width of 8, for example, that is 54 pixels, and the divisor starts at x = 121 + 54 = 175.
    const int behind = Coefficient_X + field_width;
    Add_Annex_Symbol(rows.Area, behind, top, "/└", "c");
    return y;
}

// At namespace scope because the clauses for normal and for lightweight concrete share these
// headings.
constexpr LINES Without_Links = {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"};
constexpr LINES With_Links = {"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung"};

/// EN 1992-1-1, 6.2.2 and 6.3.2(4): members without shear reinforcement, and the strength reduction for torsion.
int Add_Shear_without_Links_Rows(const EC2_ROWS& rows, int y, NAD_EC2& b)
{
    y = rows.Group(y, "6.2.2", Without_Links);
    // Only the resistance coefficients depend on the buildings group; the strength reduction
    // factor of paragraph (6) is shown either way.
    if (On(EC2_GROUP_BUILDINGS)) {
        y = Add_C_Rd_c(rows, y, "(1)", "Rd,c", &b.C_Rd_c, {"Beiwerte zur Ermittlung des", "Querkraftwiderstandes"});
        y = rows.Form_Choice(y, "", "v", "min", &b.V_min_Form, &b.V_min, F64, "NAD\\NAD_Func2a.bmp");
        y = rows.Parameter(y, "", "k", "1", &b.K1_Shear, F52, {});
    }
    y = rows.Parameter(y, "(6)", "", "", nullptr, nullptr, {"Festigkeitsabminderungsbeiwert", "für Querkraft"});
    y = rows.Form_Choice(y, "", "Ã", "", &b.Nu_Form, &b.Nu_Shear, F53, "NAD\\NAD_Func2b.bmp");
    if (On(EC2_GROUP_TORSION)) {
        y = rows.Group(y, "6.3.2(4)", {"Festigkeitsabminderungsbeiwert", "für Torsion"});
        // Torsion uses the same form variable as shear, so the whole choice is shown inactive and
        // the form can be changed only in the shear rows. The editable field for the torsion value
        // is then laid over the inactive one on the second row, at y - Field_Row.
        y = rows.Form_Choice(y, "", "Ã", "", &b.Nu_Form, &b.Nu_Torsion, F53, "NAD\\NAD_Func2b.bmp", &Display_Only);
        // The torsion value itself is the annex's; only the form is the shear row's.
        Add_Annex_Field(rows.Area, Annex_Field_X, y - Field_Row, &b.Nu_Torsion, F53, &Edit_Flag);
    }
    return y;
}

/// EN 1992-1-1, 11.6.1: lightweight concrete members without shear reinforcement.
int Add_Lightweight_Shear_Rows(const EC2_ROWS& rows, int y, NAD_EC2& b)
{
    y = rows.Group(y, "11.6.1", Without_Links);
    y = Add_C_Rd_c(rows, y, "(1)", "lRd,c", &b.C_lRd_c,
                   {"Beiwerte zur Ermittlung des Quer-", "kraftwiderstandes bei Leichtbeton"});
    // The lightweight forms and values are separate from those for normal concrete, so a change in
    // 6.2.2 does not carry over.
    y = rows.Form_Choice(y, "", "v", "l,min", &b.V_l_min_Form, &b.V_l_min, F64, "NAD\\NAD_Func2c.bmp");
    y = rows.Parameter(y, "", "k", "l1", &b.K_l1, F52, {});
    y = rows.Parameter(y, "(2)", "", "", nullptr, nullptr,
                       {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Querkraft"});
    y = rows.Form_Choice(y, "", "Ã", "l", &b.Nu_l_Form, &b.Nu_l_Shear, F53, "NAD\\NAD_Func2d.bmp");
    if (On(EC2_GROUP_LIGHTWEIGHT_TORSION)) {
        y = rows.Parameter(y, "", "", "", nullptr, nullptr,
                           {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Torsion"});
        y = rows.Form_Choice(y, "", "Ã", "l", &b.Nu_l_Form, &b.Nu_l_Torsion, F53, "NAD\\NAD_Func2d.bmp", &Display_Only);
        // Lies exactly over the inactive field that Form_Choice has just put on its second row. If
        // the height of that row changes, this offset has to change with it.
        Add_Annex_Field(rows.Area, Annex_Field_X, y - Field_Row, &b.Nu_l_Torsion, F53, &Edit_Flag);
    }
    return y;
}

/// EN 1992-1-1, 12.6.3: plain concrete; the German annex sets k_p itself.
int Add_Plain_Shear_Rows(const EC2_ROWS& rows, int y, NAD_EC2& b)
{
    y = rows.Group(y, "12.6.3", {"Querkraftbemesung, Bauteile aus", "unbewehrtem Beton"});
    const int top = y;
    // A null pointer suppresses the field under the German rules, and the reference text below
    // takes its place at the same x. K_p itself stays as it is.
    y = rows.Parameter(y, "(2)", "k", "p", b.Rules_Flag ? nullptr : &b.K_p, F52,
                       {"Beiwert für die Bemessungs-", "spannung"}, &Edit_Flag, Coefficient_X);
    if (b.Rules_Flag) {
        rows.Text_at(Coefficient_X, top, "s. NA-DE");
    }
    return y;
}

/// EN 1992-1-1, 6.2.3: members with shear reinforcement, the limits of the strut angle and the maximum resistance.
int Add_Shear_with_Links_Rows(const EC2_ROWS& rows, int y, NAD_EC2& b)
{
    constexpr int cot_field_x = 142;
    y = rows.Group(y, "6.2.3", With_Links);
    y = rows.Parameter(y, "(2)", "", "", nullptr, nullptr, {"Grenzen für die Druckstrebenneigung"});
    // The two limits are separate fields, and nothing here checks that the lower one stays below
    // the upper one.
    y = rows.Parameter(y, "", "min  cot ░", "", &b.Cot_Theta_Min, F52, {"untere Grenze"}, &Edit_Flag, cot_field_x);
    y = rows.Parameter(y, "", "max cot ░", "", &b.Cot_Theta_Max, F52, {"obere Grenze"}, &Edit_Flag, cot_field_x);
    y = rows.Parameter(y, "(3)", "", "", nullptr, nullptr,
                       {"Beiwerte zur Ermittlung der maximalen", "Querkrafttragfähigkeit"});
    y = rows.Parameter(y, "", "Ó", "cw", &b.Alpha_cw, F52,
                       {"Beiwert zur Berücksichtigung des", "Spannungszustands im Druckgurt"});
    const int top = y;
    // Called without a picture, because the explanation lines take up the column beside the two
    // buttons; the picture gets a row of its own afterwards.
    y = rows.Form_Choice(y, "", "Ã", "1", &b.Nu_1_Form, &b.Nu_1, F53, nullptr);
    rows.Explain(top, {"Festigkeitsabminderungsbeiwert für", "unter Querkraft gerissenem Beton"});
    return Add_Picture_Row(rows, y, "NAD\\NAD_Func7a.bmp");
}

/// EN 1992-1-1, 11.6.2: lightweight concrete members with shear reinforcement.
int Add_Lightweight_Links_Rows(const EC2_ROWS& rows, int y, NAD_EC2& b)
{
    y = rows.Group(y, "11.6.2", With_Links);
    const int top = y;
    // Built like the choice in 6.2.3: buttons first, then the text across both rows, then the
    // picture below.
    y = rows.Form_Choice(y, "(1)", "Ã", "1l", &b.Nu_1l_Form, &b.Nu_1l, F53, nullptr);
    rows.Explain(top, {"Festigkeitsabminderungsbeiwert für", "unter Querkraft geriss. Leichtbeton"});
    return Add_Picture_Row(rows, y, "NAD\\NAD_Func7b.bmp");
}

/// EN 1992-1-1, 6.2.4: shear between web and flanges.
int Add_Flange_Shear_Rows(const EC2_ROWS& rows, int y, NAD_EC2& b)
{
    y = rows.Group(y, "6.2.4", {"Schubkräfte zwischen Balkensteg", "und Gurten (Plattenbalken, Doppel-T)"});
    y = rows.Parameter(y, "(4)", "cot ░", "fz", &b.Cot_Theta_f_Tension, F52, {"Druckstrebenneigung für Zuggurte"});
    y = rows.Parameter(y, "", "cot ░", "fd", &b.Cot_Theta_f_Compression, F52, {"Druckstrebenneigung für Druckgurte"});
    // This coefficient belongs to the connection without additional reinforcement, unlike the two
    // strut angles above it.
    return rows.Parameter(y, "(6)", "k", "", &b.K_Flanges, F52,
                          {"Beiwert für die aufnehmbare Zug-", "spannung ohne Anschlussbewehrung"});
}

/// EN 1992-1-1, 6.2.5: shear at the interface between concretes cast at different times; c, mu and nu of each
/// surface category.
int Add_Joint_Shear_Rows(const EC2_ROWS& rows, int y, NAD_EC2& b)
{
    constexpr int Joint_Columns = 3;
    // The heads start 5 pixels to the right of their fields, and the columns are 48 pixels apart;
    // both lists must be moved together.
    constexpr int heads_x[Joint_Columns] = {67, 115, 163};
    constexpr int fields_x[Joint_Columns] = {62, 110, 158};
    const int black = Annex_Page_Colours().Black;
    y = rows.Group(y, "6.2.5", {"Schubkraftübertragung in Fugen"});
    const int top = y;
    // Three explanation lines make this row higher than one field row, which leaves its second
    // line free for the column heads.
    y = rows.Parameter(y, "(1)", "", "", nullptr, nullptr,
                       {"Rauhigkeitsbeiwerte c, ã und Ã", "in Abhängigkeit von der", "Oberflächenkategorie"});
    const char* heads[Joint_Columns] = {"c", "ã", "Ã"};
    for (int i = 0; i < Joint_Columns; ++i) {
        rows.Text_at(heads_x[i] + 8, top + Line, heads[i]);
    }
    // Runs from x = 67 to 163 + 34 = 197, 5 pixels below the line of the heads.
    rows.Rule(top + Line + 5, heads_x[0], heads_x[2] + 34);
    for (int i = 0; i < EC2_Joint_Surfaces; ++i) {
        const int row_y = y;
        y = Row(rows.Area, y, Field_Row, "", "", "", ANNEX_FONT_TEXT);
        // The coefficients lie in three parallel arrays, and index i is the same surface in each,
        // as it is in the list of names.
        double* values[Joint_Columns] = {&b.Joint_c[i], &b.Joint_mu[i], &b.Joint_nu[i]};
        for (int k = 0; k < Joint_Columns; ++k) {
            Add_Annex_Field(rows.Area, fields_x[k], row_y, values[k], F42, &Edit_Flag);
        }
        // Written after the row, so that its box does not cover the name in the explanation
        // column.
        Add_Text_to_View_Area(rows.Area, Annex_Explanation_X, row_y, b.Joint_Surface_Names[i], ANNEX_FONT_SMALL, black,
                              0);
    }
    return y;
}

// Runs only when the general shear group is on, so the finer groups tested here have no effect
// without it. The members without shear reinforcement come first for all kinds of concrete, then
// those with it.
int Add_Shear_Rows(const EC2_ROWS& rows, int y, NAD_EC2& b)
{
    y = Add_Shear_without_Links_Rows(rows, y, b);
    if (On(EC2_GROUP_LIGHTWEIGHT_SHEAR)) {
        y = Add_Lightweight_Shear_Rows(rows, y, b);
    }
    if (On(EC2_GROUP_PLAIN_SHEAR)) {
        y = Add_Plain_Shear_Rows(rows, y, b);
    }
    if (On(EC2_GROUP_BUILDINGS)) {
        y = Add_Shear_with_Links_Rows(rows, y, b);
    }
    if (On(EC2_GROUP_LIGHTWEIGHT_SHEAR)) {
        y = Add_Lightweight_Links_Rows(rows, y, b);
    }
    if (On(EC2_GROUP_FLANGES)) {
        y = Add_Flange_Shear_Rows(rows, y, b);
    }
    if (On(EC2_GROUP_JOINTS)) {
        y = Add_Joint_Shear_Rows(rows, y, b);
    }
    return y;
}

int Add_Fatigue_and_Serviceability_Rows(const EC2_ROWS& rows, int y, NAD_EC2& b)
{
    if (On(EC2_GROUP_FATIGUE)) {
        y = rows.Group(y, "6.8.4", {"Nachweis gegen Ermüdung für", "Beton- und Spannstahl"});
        y = rows.Parameter(y, "(1)", "└", "F,fat", &b.Gamma_F_fat, F52, {"Sicherheitsbeiwert für die", "Einwirkungen"});
        // Needs two groups at once: the fatigue check of the concrete itself appears only for
        // buildings, while the load factor above needs the fatigue group alone.
        if (On(EC2_GROUP_BUILDINGS)) {
            y = rows.Group(y, "6.8.7",
                           {"Nachweis gegen Ermüdung des", "Betons unter Druck- oder", "Querkraftbeanspruchung"});
            y = rows.Parameter(y, "(1)", "k", "1", &b.K1_Fatigue, F52,
                               {"Beiwert zur Ermittlung der", "Bemessungsfestigkeit des Betons"});
        }
    }
    if (On(EC2_GROUP_CRACKS)) {
        y = rows.Group(y, "7.3.4", {"Berechnung der Rissbreite"});
        const int top = y;
        y = rows.Parameter(y, "(3)", "k", "3", &b.K3_Cracks, F52, {});
        y = rows.Parameter(y, "", "k", "4", &b.K4_Cracks, F53, {});
        rows.Explain(top, {"Beiwerte zur Ermittlung des maximalen", "Rissabstands bei abgeschlossenem", "Rissbild"});
        // The two rows end at top + 36, but the three explanation lines need 3 * Line + 5. The
        // larger value wins, so the next group cannot run into the text.
        y = std::max(y, top + 3 * Line + 5);
    }
    if (On(EC2_GROUP_DEFLECTION)) {
        // The names serve as subscripts of K and have to be in the order of K_System, because
        // index i picks both.
        static constexpr const char* systems[EC2_Structural_Systems] = {"Einfeld", "Endfeld", "Mittelfeld",
                                                                        "Flachdecke", "Kragträger"};
        y = rows.Group(y, "7.4.2", {"Begrenzung der Verformungen", "ohne direkte Berechnung"});
        y = rows.Parameter(y, "(2)", "", "", nullptr, nullptr,
                           {"Biegeschlankheit:", "Beiwert zur Berücksichtigung des", "statischen Systems"});
        for (int i = 0; i < EC2_Structural_Systems; ++i) {
            // The field stands further right than usual, at x 141, behind the long subscript.
            y = rows.Parameter(y, "", "K", systems[i], &b.K_System[i], F52, {}, &Edit_Flag, Right_Field_X);
        }
    }
    if (On(EC2_GROUP_BAR_SPACING)) {
        y = rows.Group(y, "8.2", {"Stababstände von Betonstählen"});
        y = rows.Parameter(y, "(2)", "k", "1", &b.K1_Bar_Spacing, F52,
                           {"Beiwert für den lichten Abstand zw.", "parellelen Einzelstählen od. Stahllagen"});
    }
    return y;
}

int Add_Detailing_Rows(const EC2_ROWS& rows, int y, NAD_EC2& b)
{
    if (On(EC2_GROUP_BEAMS_MIN)) {
        y = rows.Group(y, "9.2.1.1", {"Mindestbewehrung für Balken [cm²]"});
        // With Rules_Flag set, the German text takes the place of the field for x, and the first
        // row says that the function is ignored. The two buttons stay active and still write the
        // form.
        y = rows.Form_Choice(y, "(1)", "A", "s,min", &b.As_min_Beams_Form, &b.As_min_Beams, F52, "NAD\\NAD_Func5.bmp",
                             &Edit_Flag, "= Funkt. von x", "s. NA-DE");
    }
    // The support moment share and the anchorage share below are single coefficients with three
    // decimals, each in a group of its own.
    if (On(EC2_GROUP_BETA_1)) {
        y = rows.Group(y, "9.2.1.2", {"Mindeststützmomente", "an gelenkigen Endauflagern"});
        y = rows.Parameter(y, "(1)", "╗", "1", &b.Beta_1, F53, {"Anteil des größten Feldmoments", "am Stützmoment"});
    }
    if (On(EC2_GROUP_BETA_2)) {
        y = rows.Group(y, "9.2.1.4", {"Verankerung der unteren", "Bewehrung an Endauflagern"});
        y = rows.Parameter(y, "(1)", "╗", "2", &b.Beta_2, F53,
                           {"Mindestanteil der Feldbewehrung", "an der unteren Bewehrung"});
    }
    if (On(EC2_GROUP_SHEAR_MIN)) {
        y = rows.Group(y, "9.2.2", {"Querkraftbewehrung"});
        y = rows.Parameter(y, "(5)", "", "", nullptr, nullptr, {"Mindestbewehrungsgrad der", "Querkraftbewehrung"});
        // The same German replacement as for the beams: the reference text instead of a field for
        // x.
        y = rows.Form_Choice(y, "", "╦", "w,min", &b.Rho_w_min_Form, &b.Rho_w_min, F53, "NAD\\NAD_Func6.bmp",
                             &Edit_Flag, "= Funkt. von x", "s. NA-DE");
    }
    return y;
}

/// 9.5.2(2): As,min of columns as a value or x N_Ed/f_yd, with its lower limit x A_c.
int Add_Column_Rows(const EC2_ROWS& rows, int y, int* form, double* as_min, double* lower)
{
    // Form and values arrive as pointers, so buildings and bridges share this layout but keep
    // their own numbers.
    y = rows.Group(y, "9.5.2", {"Mindestbewehrung für Stützen [cm²]"});
    // No German text is passed, so the field for x remains available under the German rules as
    // well.
    y = rows.Form_Choice(y, "(2)", "A", "s,min", form, as_min, F53, "NAD\\NAD_Func3a.bmp");
    // The lower limit's symbol starts where the choice's buttons stand, clear of its field.
    const int top = y;
    // The symbol is left empty here and added separately, because it has to start left of the
    // normal symbol column.
    y = rows.Parameter(y, "", "", "", lower, F53, {});
    Add_Annex_Symbol(rows.Area, Choice_X, top, "   min A", "s,min");
    constexpr int field_width = 5 * Fixed_Char_Width + 14;
    // The same width as in Add_C_Rd_c, five characters and 14 pixels, here counted from the normal
    // field position.
    const int behind = Annex_Field_X + field_width;
    Add_Annex_Symbol(rows.Area, behind, top, "A", "c");
    return y;
}

// Follows the clause numbers of the standard. Some row functions are guarded here, while those for
// strength, analysis, serviceability and detailing test their groups themselves and answer y
// unchanged when none is on.
int Add_Building_Rows(const EC2_ROWS& rows, int y, NAD_EC2& b, bool edit)
{
    if (On(EC2_GROUP_PARTIAL_FACTORS)) {
        y = rows.Group(y, "2.4.2.4", {"Teilsicherheitsbeiwerte für", "Beton und Betonstahl"});
        y = Add_Partial_Factors(rows, y, b.Gamma_c, b.Gamma_s, true, b);
    }
    y = Add_Strength_Factors(rows, y, b);
    if (On(EC2_GROUP_COVER)) {
        y = Add_Cover_Rows(rows, y, b, edit);
    }
    y = Add_Analysis_Rows(rows, y, b);
    if (On(EC2_GROUP_SHEAR)) {
        y = Add_Shear_Rows(rows, y, b);
    }
    y = Add_Fatigue_and_Serviceability_Rows(rows, y, b);
    y = Add_Detailing_Rows(rows, y, b);
    // The bridge section shows its own column rows, so the building version also requires the
    // buildings group.
    if (On(EC2_GROUP_COLUMNS_MIN) && On(EC2_GROUP_BUILDINGS)) {
        y = Add_Column_Rows(rows, y, &b.As_min_Columns_Form, &b.As_min_Columns, &b.As_min_Columns_Lower);
    }
    if (On(EC2_GROUP_WALLS_MIN)) {
        y = rows.Group(y, "9.6.2", {"Vertikale Mindestbewehrung", "für Wände [cm²]"});
        // The walls have no lower limit row, only the choice between the two forms.
        y = rows.Form_Choice(y, "(1)", "A", "s,vmin", &b.As_vmin_Walls_Form, &b.As_vmin_Walls, F53,
                             "NAD\\NAD_Func3b.bmp", &Edit_Flag, "= Funkt. von x", "s. NA-DE");
    }
    return y;
}

// Fire and bridges ---------------------------------------------------------------------------

int Add_Fire_Rows(const EC2_ROWS& rows, int y, NAD_EC2& b)
{
    const int black = Annex_Page_Colours().Black;
    y = rows.Group(y, "2.3", {"Bemessungswerte der", "Materialeigenschaften"});
    // Tied to Display_Only: the material factor for fire is shown for information and cannot be
    // changed here.
    y = rows.Parameter(y, "(2)", "└", "M,fi", &b.Gamma_M_fi, F52, {"Materialsicherheitsbeiwert"}, &Display_Only);
    y = rows.Group(y, "3.2.3", {"Betonstahl"});
    const int steel = y;
    y = rows.Parameter(y, "(5)", "Klasse", "", nullptr, nullptr, {"Betonstahl-Klasse"});
    // Steel_Class holds 0 for class N and 1 for class X.
    Add_Radio_Button_to_View_Area(rows.Area, 132, steel, "N", ANNEX_FONT_TEXT, black, 0, &b.Steel_Class, &Edit_Flag);
    Add_Radio_Button_to_View_Area(rows.Area, 182, steel, "X", ANNEX_FONT_TEXT, black, 1, &b.Steel_Class, &Edit_Flag);
    y = rows.Group(y, "3.3.3", {"thermische Leitfähigkeit des Betons"});
    const int limit = y;
    y = Row(rows.Area, y, Field_Row, "(1)", "", "", ANNEX_FONT_TEXT);
    // Lambda_c_Choice counts from 1: this button stores 1 for the limit value, the one in the next
    // row stores 2.
    Add_Radio_Button_to_View_Area(rows.Area, Choice_X, limit, "    ", ANNEX_FONT_TEXT, black, 1, &b.Lambda_c_Choice,
                                  &Edit_Flag);
    const int behind = Add_Annex_Symbol(rows.Area, Annex_Parameter_X, limit, "┼", "c");
    rows.Text_at(behind + 3, limit, "=  Grenzwert", ANNEX_FONT_SMALL);
    const int interpolation = y;
    y = Row(rows.Area, y, Field_Row, "", "", "", ANNEX_FONT_TEXT);
    Add_Radio_Button_to_View_Area(rows.Area, Choice_X, interpolation, "    ", ANNEX_FONT_TEXT, black, 2,
                                  &b.Lambda_c_Choice, &Edit_Flag);
    rows.Text_at(Annex_Parameter_X, interpolation, "   x    ");
    rows.Text_at(Annex_Parameter_X + 30, interpolation, "(Funktion wird ignoriert)", ANNEX_FONT_SMALL);
    // Placed from the first of the two rows, after both have been built, as in Form_Choice.
    Add_Form_Picture(rows.Area, "NAD\\NAD_Func4.bmp", limit);
    y = rows.Group(y, "6.1", {"Hochfester Beton"});
    const int high = y;
    y = rows.Parameter(y, "(5)", "Klasse", "", nullptr, nullptr, {"Beton-Klasse für hochfesten Beton"});
    constexpr int class_x[] = {127, 157, 187};
    const char* classes[] = {"1", "2", "3"};
    for (int i = 0; i < 3; ++i) {
        // The stored class is the printed number, not the index: the button at x 127 writes 1 and
        // the one at x 187 writes 3.
        Add_Radio_Button_to_View_Area(rows.Area, class_x[i], high, classes[i], ANNEX_FONT_TEXT, black, i + 1,
                                      &b.High_Strength_Class, &Edit_Flag);
    }
    // Under the German rules Build_NAD_EC2_Sheet sets both factors to 1.0 on each build, so an
    // entry would be lost; their fields are locked instead.
    int* german_fixed = b.Rules_Flag ? &Display_Only : &Edit_Flag;
    if (On(EC2_GROUP_FIRE_K)) {
        y = rows.Group(y, "6.4.2.1", {"Stützen und Wände"});
        y = rows.Parameter(y, "(3)", "   k     ", "", &b.K_High_Strength_Columns, F53,
                           {"Beiwert für die Querschnittsreduktion", "bei hochfestem Beton"}, german_fixed);
    }
    if (On(EC2_GROUP_FIRE_K_M)) {
        y = rows.Group(y, "6.4.2.2", {"Balken und Platten"});
        y = rows.Parameter(y, "(2)", "k", "m", &b.K_m, F53,
                           {"Beiwert für die Momententragfähigkeit", "bei hochfestem Beton"}, german_fixed);
    }
    return y;
}

int Add_Bridge_Rows(const EC2_ROWS& rows, int y, NAD_EC2& b)
{
    if (On(EC2_GROUP_PARTIAL_FACTORS)) {
        y = rows.Group(y, "2.4.2.4", {"Teilsicherheitsbeiwerte für", "Beton und Betonstahl nach Tab. 2.1DE"});
        // Uses the same table as the buildings with the bridge arrays, and passes false so that
        // the shared serviceability row is not repeated.
        y = Add_Partial_Factors(rows, y, b.Gamma_c_Bridges, b.Gamma_s_Bridges, false, b);
        y = rows.Group(y, "5.10.9",
                       {"Streuung der Vorspannkraft", "im Grenzz. d. Gebrauchstauglichkeit", "und der Ermüdung"});
        const int top = y;
        y = Row(rows.Area, y, Field_Row, "(1)P", "", "", ANNEX_FONT_TEXT);
        // The heads are set 12 pixels in from the left edges of the fields below them.
        Add_Annex_Symbol(rows.Area, Pair_Left_X + 12, top, "r", "sup");
        Add_Annex_Symbol(rows.Area, Pair_Right_X + 12, top, "r", "inf");
        y = rows.Pair(y, &b.R_sup[0], &b.R_inf[0], "sofortiger oder ohne Verbund");
        // The second pair of scatter factors, for subsequent bond, depends on the same group as
        // the additional design situations.
        if (On(EC2_GROUP_SITUATIONS)) {
            y = rows.Pair(y, &b.R_sup[1], &b.R_inf[1], "Nachträglicher Verbund");
        }
    }
    if (On(EC2_GROUP_ALPHA_CC) || On(EC2_GROUP_ALPHA_CT)) {
        y = rows.Group(y, "3.1.6", {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
        if (On(EC2_GROUP_ALPHA_CC)) {
            y = rows.Parameter(y, "(101)P", "Ó", "cc", &b.Alpha_cc_Bridges, F52,
                               {"Abminderungsbeiwert für die", "Betondruckfestigkeit"});
        }
        if (On(EC2_GROUP_ALPHA_CT)) {
            y = rows.Parameter(y, "(102)P", "Ó", "ct", &b.Alpha_ct_Bridges, F52,
                               {"Abminderungsbeiwert für die", "Betonzugfestigkeit"});
        }
    }
    // Bridges have their own coefficients throughout this block, so changing a shear value in the
    // building section leaves them as they are.
    if (On(EC2_GROUP_SHEAR)) {
        constexpr int cot_field_x = 142;
        y = rows.Group(y, "6.2.2", {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
        y = Add_C_Rd_c(rows, y, "(101)", "Rd,c", &b.C_Rd_c_Bridges,
                       {"Beiwerte zur Ermittlung des", "Querkraftwiderstandes"});
        y = rows.Form_Choice(y, "", "v", "min", &b.V_min_Form_Bridges, &b.V_min_Bridges, F64, "NAD\\NAD_Func2a.bmp");
        y = rows.Parameter(y, "", "k", "1", &b.K1_Bridges, F52, {});
        y = rows.Group(y, "6.2.3", {"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung"});
        y = rows.Parameter(y, "(2)", "", "", nullptr, nullptr, {"Grenzen für die Druckstrebenneigung"});
        y = rows.Parameter(y, "", "min  cot ░", "", &b.Cot_Theta_Min_Bridges, F52, {"untere Grenze"}, &Edit_Flag,
                           cot_field_x);
        y = rows.Parameter(y, "", "max cot ░", "", &b.Cot_Theta_Max_Bridges, F52, {"obere Grenze"}, &Edit_Flag,
                           cot_field_x);
        y = rows.Parameter(y, "(103)", "Ó", "cw", &b.Alpha_cw_Bridges, F52,
                           {"Beiwert zur Berücksichtigung des", "Spannungszustands im Druckgurt"});
        // Neither a picture nor an explanation goes with this choice; both appear with the
        // matching row in the building section.
        y = rows.Form_Choice(y, "", "Ã", "1", &b.Nu_1_Form_Bridges, &b.Nu_1_Bridges, F53, nullptr);
    }
    if (On(EC2_GROUP_FATIGUE)) {
        y = rows.Group(y, "6.8.7",
                       {"Nachweis gegen Ermüdung des", "Betons unter Druck- oder", "Querkraftbeanspruchung"});
        y = rows.Parameter(y, "(101)", "k", "1", &b.K1_Fatigue_Bridges, F52,
                           {"Beiwert zur Ermittlung der", "Bemessungsfestigkeit des Betons"});
    }
    // The stress limits are shown together with the compressive strength coefficient, under the
    // same group.
    if (On(EC2_GROUP_ALPHA_CC)) {
        y = rows.Group(y, "7.2", {"Begrenzung der Spannungen"});
        // The index is one less than the printed subscript: Stress_Limit_K[0] is k1 and
        // Stress_Limit_K[4] is k5.
        y = rows.Parameter(y, "(102)", "k", "1", &b.Stress_Limit_K[0], F52,
                           {"Faktor für zulässige", "Betondruckspannung"});
        y = rows.Parameter(y, "(3)", "k", "2", &b.Stress_Limit_K[1], F52,
                           {"Faktor fü Betondruckspannung", "(lineares Kriechen)"});
        y = rows.Parameter(y, "(5)", "k", "3", &b.Stress_Limit_K[2], F52, {"Faktor fü Stahlspannung"});
        y = rows.Parameter(y, "(5)", "k", "4", &b.Stress_Limit_K[3], F52,
                           {"Faktor fü Stahlspannung", "(infolge indirekter Einwirkung)"});
        y = rows.Parameter(y, "(5)", "k", "5", &b.Stress_Limit_K[4], F52, {"Faktor fü Spannstahlspannung"});
    }
    if (On(EC2_GROUP_COLUMNS_MIN)) {
        y = Add_Column_Rows(rows, y, &b.As_min_Columns_Form_Bridges, &b.As_min_Columns_Bridges,
                            &b.As_min_Columns_Lower_Bridges);
    }
    return y;
}

/// A section: its head, and when unfolded the column titles and the rows. Answers the y of
/// the next section's title.
template <typename ROWS>
int Add_Section(int area, int y, const char* title, NAD_EC2_SECTION section, ROWS rows)
{
    const int black = Annex_Page_Colours().Black;
    // The bar covers 20 pixel rows around the title's text line, from 13 above to 6 below.
    Add_Filled_Box_to_View_Area(area, Annex_Box_Left, y - 13, Annex_Box_Right, y + 6, Annex_Page_Colours().Head);
    // The check box writes the unfolded flag directly, but the rows follow only when the page is
    // built again.
    Add_Check_Box_to_View_Area(area, 26, y, title, ANNEX_FONT_TITLE, black, &NAD_EC2_Section_Unfolded[section],
                               &Fold_Activity);
    // A folded section never calls its row function and takes up just one section step, so the
    // sections below move up.
    if (!NAD_EC2_Section_Unfolded[section]) {
        return y + Annex_Section_Step;
    }
    // The rows start below the column titles, and the position they answer, plus the gap, becomes
    // the title line of the next section.
    return rows(Add_Annex_Column_Titles(area, y)) + Section_Gap;
}

} // namespace

// Each row of this page passes through here, so the one box shape given below applies to the whole
// page.
int Add_NAD_EC2_Sheet_Row(int area, int y, int height, const char* clause, const char* symbol, const char* explanation,
                          int font)
{
    constexpr ANNEX_ROW_BOX box = {5, 0};
    return Add_Annex_Row(area, y, height, box, clause, symbol, explanation, font);
}

void Build_NAD_EC2_Sheet(int area, NAD_EC2* block, int edit)
{
    // Must come before the first On(), otherwise the page would show the groups of an earlier
    // selection.
    Select_NAD_EC2_Groups();
    // Fields hold the address of this flag, so it is reduced to 0 or 1 here rather than passed
    // along as the caller gave it.
    Edit_Flag = edit ? 1 : 0;
    Clear_View_Area(area);
    // Fields and buttons keep pointing into the block after the build, so it has to outlive the
    // page. With null the area is left empty.
    if (block) {
        if (block->Rules_Flag) {
            // This writes to the caller's data even when the page is only displayed or the fire
            // section is hidden: any other value of the two factors is replaced by 1.0.
            block->K_High_Strength_Columns = German_Fire_Factor;
            block->K_m = German_Fire_Factor;
        }
        const EC2_ROWS rows = {area, *block};
        const bool editing = edit != 0;
        // The lambdas capture by reference, which holds because Add_Section calls them before it
        // returns.
        int y = Add_Section(area, Page_Top, "EN 1992-1-1 (Eurocode 2, Hochbau)", EC2_SECTION_BUILDINGS,
                            [&](int top) { return Add_Building_Rows(rows, top, *block, editing); });
        if (On(EC2_GROUP_FIRE)) {
            y = Add_Section(area, y, "EN 1992-1-2 (Eurocode 2, Brandfall)", EC2_SECTION_FIRE,
                            [&](int top) { return Add_Fire_Rows(rows, top, *block); });
        }
        // Without the fire group y is still the end of the building section, so the bridges move
        // up into its place.
        if (On(EC2_GROUP_BRIDGES)) {
            Add_Section(area, y, "EN 1992-2 (Eurocode 2, Betonbrücken)", EC2_SECTION_BRIDGES,
                        [&](int top) { return Add_Bridge_Rows(rows, top, *block); });
        }
    }
    Refresh_View_Area(area);
}
