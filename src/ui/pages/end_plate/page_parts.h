#pragma once
// Shared pieces of the end-plate pages: the page pen, grey lines, value rows with a symbol and its index, and the
// profile-type tests the pages ask.

#include "ui/widgets/fragments/fragment_pen.h"

struct END_PLATE;

/// A number row of the pages: label at x, symbol at sx with its index (small font, 8 px right, 2 px lower), the
/// field at fx and the unit at ux.
struct VALUE_ROW_PLACE
{
    int Label_X, Symbol_X, Field_X, Unit_X;
};
void Add_Value_Row(const FRAGMENT_PEN& pen, const VALUE_ROW_PLACE& place, int y, const char* label, const char* symbol,
                   const char* index, double* value, const char* format, const char* unit, int* flag,
                   VIEW_CHANGE_FUNCTION clamp, int colour);
/// The width in px of the first n characters of a text in a page font.
int Label_Width(const char* text, int n, int font);
/// A value the page shows but does not edit (computed by the geometry check or automatic), as a text in its colour.
void Add_Read_Only_Number(const FRAGMENT_PEN& pen, int x, int y, double value, const char* format, int colour);
/// A grey line across.
void Add_Grey_Line(int area, int x1, int x2, int y);
/// Flat bar, round bar, rectangular or circular hollow section: no short welds to neglect.
bool Is_Solid_or_Hollow_Profile(int type);
/// A clamp of the contact share in percent.
void Clamp_0_to_100(std::intptr_t value);
/// A clamp of the regular bolt counts.
void Clamp_0_to_20(std::intptr_t value);
/// A joint temperature in °C below the ambient 20 °C becomes 20 °C.
void Clamp_at_Least_20(std::intptr_t value);
