/*
 * Composes the typical rows of an annex page from the row, symbol and field helpers, all in the
 * view area Area. A row with a height is added first for its boxes, then symbols, fields and
 * explanations follow as items without boxes at the same y. Methods that answer an int hand back
 * the y for the next row, while Explain and Parameter_Lines only write texts and leave y to the
 * caller.
 */
#include "ui/pages/annex/annex_rows.h"

#include "ui/pages/annex/nad_ec3_page.h"

int ANNEX_ROWS::Heading(int y, const char* clause, const char* line_1, const char* line_2) const
{
    constexpr int gap_below_two_lines = 5;
    // Two lines need 2 * 13 + 5 = 31 pixels; a single line takes the ordinary field row height.
    const int height = line_2 ? 2 * Annex_Line_Step + gap_below_two_lines : Annex_Field_Row;
    const int end = Add_NAD_EC3_Row(Area, y, height, clause, "", "", ANNEX_FONT_TEXT);
    Explain(y, line_1, line_2);
    return end;
}

int ANNEX_ROWS::Explanation_Rows(int y, const char* line_1, const char* line_2) const
{
    // The y answered by the first row places the second, so each line gets boxes of its own.
    y = Add_NAD_EC3_Row(Area, y, Annex_Line_Step, "", "", line_1, ANNEX_FONT_SMALL);
    return Add_NAD_EC3_Row(Area, y, Annex_Line_Step, "", "", line_2, ANNEX_FONT_SMALL);
}

void ANNEX_ROWS::Explain(int y, const char* line_1, const char* line_2) const
{
    // Height 0 keeps this from adding boxes a second time over a row already laid out.
    Add_NAD_EC3_Row(Area, y, 0, "", "", line_1, ANNEX_FONT_SMALL);
    if (line_2) {
        Add_NAD_EC3_Row(Area, y + Annex_Line_Step, 0, "", "", line_2, ANNEX_FONT_SMALL);
    }
}

int ANNEX_ROWS::Parameter_Text(int y, const char* line_1, const char* line_2) const
{
    y = Add_NAD_EC3_Row(Area, y, Annex_Line_Step, "", line_1, "", ANNEX_FONT_SMALL);
    return line_2 ? Add_NAD_EC3_Row(Area, y, Annex_Line_Step, "", line_2, "", ANNEX_FONT_SMALL) : y;
}

void ANNEX_ROWS::Parameter_Lines(int y, const char* line_1, const char* line_2) const
{
    Add_NAD_EC3_Row(Area, y, 0, "", line_1, "", ANNEX_FONT_SMALL);
    Add_NAD_EC3_Row(Area, y + Annex_Line_Step, 0, "", line_2, "", ANNEX_FONT_SMALL);
}

int ANNEX_ROWS::Factor(int y, const char* clause, const char* letter, const char* subscript, double* value,
                       const char* explanation, const char* format, bool editable, int field_x) const
{
    const int end = Add_NAD_EC3_Row(Area, y, Annex_Field_Row, clause, "", "", ANNEX_FONT_TEXT);
    Add_Annex_Symbol(Area, Annex_Parameter_X, y, letter, subscript);
    // The field is active only when both the page-wide Edit and the row's own flag allow it.
    Add_Annex_Field(Area, field_x, y, value, format, Annex_Active(Edit && editable));
    Explain(y, explanation);
    return end;
}

int ANNEX_ROWS::Gamma(int y, const char* subscript, double* value, const char* explanation) const
{
    return Factor(y, "", "└", subscript, value, explanation);
}

int ANNEX_ROWS::Pair(int y, int left_x, double* left, double* right, const char* format, const char* explanation) const
{
    const int end = Add_NAD_EC3_Row(Area, y, Annex_Field_Row, "", "", "", ANNEX_FONT_TEXT);
    // Both fields follow Edit alone; the left one's x comes from the caller, the right one stands
    // in the usual field column.
    Add_Annex_Field(Area, left_x, y, left, format, Annex_Active(Edit));
    Add_Annex_Field(Area, Annex_Field_X, y, right, format, Annex_Active(Edit));
    Explain(y, explanation);
    return end;
}
