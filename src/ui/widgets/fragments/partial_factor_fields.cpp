// The partial-factor fragment: "Materialsicherheit", the switch "genormt" and one row per factor of the mask.

#include "host/system/current_object.h"
#include "report/pictures/gui_colours.h"
#include "standards/materials/partial_factors.h"
#include "ui/widgets/field_callbacks.h"
#include "ui/widgets/fragments/fragment_pen.h"
#include "ui/widgets/fragments/material_fragments.h"

#include <string>

namespace {

// One factor the fragment can show. The member pointer lets a single loop edit the matching field
// of whichever record is passed in.
struct FACTOR_ROW
{
    const char* Index;
    double PARTIAL_FACTORS::*Field;
    // One shared bit is enough to show the row, so a single mask bit can select several rows: 0x40
    // shows M0 (0x154), M2 (0x73) and M6,ser (0x40).
    int Bits;
    const char* Long_Label;
    int Leader_Dots; ///< 0: no leader
    const char* Short_Label;
};

// Rows appear on the page in the order of this table, which is why M5 stands behind M6,ser.
constexpr FACTOR_ROW Factor_Rows[] = {
    {"M0", &PARTIAL_FACTORS::Gamma_M0, 0x154, "Beanspruchbarkeit von Querschnitten", 13, "Querschnitte"},
    {"M1", &PARTIAL_FACTORS::Gamma_M1, 0x8, "Beanspruchbarkeit von Bauteilen bei Stabilitätsversagen", 0, "Stabilität"},
    {"M2", &PARTIAL_FACTORS::Gamma_M2, 0x73, "Beanspruchbarkeit von Verbindungsmitteln", 9, "Verbindungsmittel"},
    {"M3", &PARTIAL_FACTORS::Gamma_M3, 0x100, "Gleitfestigkeit von Schraubverbindungen (Kategorie C)  ", 0,
     "Schrauben (Kat. C)"},
    {"M3,ser", &PARTIAL_FACTORS::Gamma_M3_ser, 0x80, "Gleitfestigkeit von Schraubverbindungen im GZG (Kat. B)", 0,
     "Schrauben (Kat. B)"},
    {"M4", &PARTIAL_FACTORS::Gamma_M4, 0x20, "Lochleibungsbeanspruchbarkeit von Injektionsschrauben  ", 0,
     "Injektionsschrauben"},
    {"M6,ser", &PARTIAL_FACTORS::Gamma_M6_ser, 0x40, "Beanspruchbarkeit von Bolzen im GZG", 13, "Bolzen"},
    {"M5", &PARTIAL_FACTORS::Gamma_M5, 0x1000, "Beanspruchbarkeit von Hohlprofilverbindungen", 6, ""},
    {"M7", &PARTIAL_FACTORS::Gamma_M7, 0x200, "Vorspannung hochfester Schrauben", 15, "Vorspannung"},
    {"M,ser", &PARTIAL_FACTORS::Gamma_M_ser, 0x400, "Gebrauchstauglichkeit", 26, "Gebrauchstauglichkeit"},
    {"M,fi", &PARTIAL_FACTORS::Gamma_M_fi, 0x800, "Beanspruchbarkeit von Bauteilen im Brandfall", 7, "Brandfall"},
    {"Mu", &PARTIAL_FACTORS::Gamma_Mu, 0x2000, "Beanspruchbarkeit der Verankerung", 7, "Verankerung"},
};

/// The application number of the joint programs that write "für Anschlüsse" behind the heading.
constexpr int Joint_Application = 145;

// Pixel offsets from the fragment's left edge, not screen positions.
struct COLUMNS
{
    int Symbol, Field, End;
};

// Picks the columns from the rows that the mask can show, so that the fields line up over all of
// them. For example 0x7 with long labels shares no bit with 0x128 or 0x480 and gives 325, 360,
// 425; 0x80 gives 310, 360, 425.
COLUMNS Columns_of(int mask, int long_labels)
{
    if (long_labels == 0) {
        return {165, 200, 265};
    }
    // The bits 0x8, 0x20 and 0x100 belong to rows with the longest labels, and a mask of 0 shows
    // every row, so these cases move the field column from 360 to 385.
    const bool wide = mask == 0 || (mask & 0x128) != 0;
    const bool long_symbol = long_labels > 0 && (mask & 0x480) != 0;
    if (wide) {
        // The bits 0x80 and 0x400 select M3,ser and M,ser, whose long indices need the symbol 15
        // px further left to stay clear of the field.
        const bool far = long_labels > 0 && (mask == 0 || (mask & 0x480) != 0);
        return {far ? 335 : 350, 385, 450};
    }
    return {long_symbol ? 310 : 325, 360, 425};
}

// Dots separated by blanks, without a blank in front: 3 gives ". . .", and 0 gives an empty text.
std::string Leader(int dots)
{
    std::string text;
    for (int i = 0; i < dots; ++i) {
        text += i == 0 ? "." : " .";
    }
    return text;
}

} // namespace

void Add_Partial_Factor_Fields(PARTIAL_FACTORS* factors, int area, int x, int* y, int line_height, int gap, int unused,
                               int active, int label_colour, int mask, int long_labels)
{
    (void)gap;
    (void)unused;
    (void)label_colour;
    const FRAGMENT_PEN pen = FRAGMENT_PEN::For(area, active, GUI_Colour_Table.black);
    // This slot follows the active flag alone, so "genormt" can still be switched off while the
    // factor fields below are locked by it.
    int* fragment = Take_Enable_Flag(active != 0);
    const int headline = pen.Label();
    pen.Heading(x, *y, "Materialsicherheit", GUI_Colour_Table.black);
    int shift = 0;
    if (CurOb_Application_Number() == Joint_Application) {
        pen.Heading(x + 106, *y, "für Anschlüsse", GUI_Colour_Table.black);
        // Moves the bracket and the switch to the right, behind the longer heading.
        shift = 92;
    }
    pen.Text(x + 110 + shift, *y, "(", headline);
    Add_Check_Box_to_View_Area(area, x + 137 + shift, *y, "genormt)", Font_Normal(), headline,
                               &factors->Use_Eurocode_Values, fragment);
    // Factors taken from the national annex cannot be edited.
    const bool editable = active != 0 && factors->Use_Eurocode_Values == 0;
    // A second slot, because the number fields are locked by "genormt" as well as by the active
    // flag.
    int* fields = Take_Enable_Flag(editable);
    // The compact layout keeps its rows black even when they are locked; the other layouts show
    // locked rows in blue.
    const int row_colour = long_labels == 0 || editable ? GUI_Colour_Table.black : GUI_Colour_Table.blue;
    const COLUMNS columns = Columns_of(mask, long_labels);
    int row_y = *y + line_height + (long_labels == 0 ? 5 : 0);
    for (const FACTOR_ROW& row : Factor_Rows) {
        if (mask != 0 && (mask & row.Bits) == 0) {
            continue;
        }
        const char* label = long_labels > 0 ? row.Long_Label : row.Short_Label;
        pen.Text(x, row_y, label, row_colour);
        if (long_labels > 0 && row.Leader_Dots > 0) {
            // The leader is aligned by its right end, 10 px before the symbol, so its dots grow
            // back towards the label.
            Add_Text_to_View_Area(area, x + columns.Symbol - 10, row_y, Leader(row.Leader_Dots).c_str(), Font_Normal(),
                                  GUI_Colour_Table.grey, Align_Right_End);
        }
        pen.Text(x + columns.Symbol, row_y, "\xC0", row_colour);
        pen.Note(x + columns.Symbol + 8, row_y + 2, row.Index, row_colour);
        // The item keeps the address of the record's member for the later edit, so the record must
        // stay where it is as long as the page is in use.
        pen.Number(x + columns.Field, row_y, &(factors->*row.Field), "%6.2f", fields, Clamp_Partial_Factor, row_colour);
        pen.Text(x + columns.End, row_y, "", row_colour);
        row_y += line_height;
    }
    Take_Enable_Flag(active != 0);
    *y = row_y;
}
