#pragma once
// The rows of the EN 1993, EN 1996 and EN 1999 pages, built with the row boxes of
// Add_NAD_EC3_Row: a clause with its explanation, lines in the parameter column, and
// parameters with their symbol and number field.

#include "ui/pages/annex/annex_page_parts.h"

/// The height of a row with a number field.
constexpr int Annex_Field_Row = 18;
constexpr const char* Annex_Two_Decimals = "%5.2f";

/// The rows of one page build: its area and whether its fields may be changed.
struct ANNEX_ROWS
{
    int Area = -1;
    bool Edit = false;

    /// A clause with up to two lines of explanation; answers the y below the row.
    int Heading(int y, const char* clause, const char* line_1, const char* line_2 = nullptr) const;
    /// Explanation lines at y and below, without boxes of their own.
    void Explain(int y, const char* line_1, const char* line_2 = nullptr) const;
    /// Two rows of explanation only; answers the y below them.
    int Explanation_Rows(int y, const char* line_1, const char* line_2) const;
    /// One or two rows of text in the parameter column; answers the y below them.
    int Parameter_Text(int y, const char* line_1, const char* line_2 = nullptr) const;
    /// Two lines of text in the parameter column beside rows built already.
    void Parameter_Lines(int y, const char* line_1, const char* line_2) const;
    /// A symbol at x 67 with its field at field_x and one line of explanation. The field
    /// can be changed while the page edits and `editable` holds.
    int Factor(int y, const char* clause, const char* letter, const char* subscript, double* value,
               const char* explanation, const char* format = Annex_Two_Decimals, bool editable = true,
               int field_x = Annex_Field_X) const;
    /// A partial factor γ with its subscript.
    int Gamma(int y, const char* subscript, double* value, const char* explanation) const;
    /// Two fields side by side, the right one at x 136.
    int Pair(int y, int left_x, double* left, double* right, const char* format, const char* explanation) const;
};
