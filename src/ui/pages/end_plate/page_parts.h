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
// The change callbacks of the joint's own fields. Each holds its field within the range that the reader of the
// position's data file accepts (end_plate_field_ranges), in the units the page shows.

/// A clamp of the contact share in percent.
void Clamp_0_to_100(std::intptr_t value);
/// The columns or rows of a regular arrangement, 0 .. Max_Bolt_Spacings.
void Clamp_Bolt_Lines(std::intptr_t value);
/// A joint temperature in °C: below the ambient 20 °C it becomes 20 °C, above the field's largest that one.
void Clamp_Joint_Temperature(std::intptr_t value);
/// The bolts on a circle, 0 .. Max_End_Plate_Bolts.
void Clamp_Circle_Bolts(std::intptr_t value);
/// A spring stiffness in kN/cm.
void Clamp_Spring_Stiffness(std::intptr_t value);
/// A preload in kN.
void Clamp_Preload(std::intptr_t value);
/// The modulus of the plate's bedding in kN/cm³.
void Clamp_Bedding_Modulus(std::intptr_t value);
/// The largest plastic edge strain in per mille.
void Clamp_Edge_Strain(std::intptr_t value);
/// A count of elements, at least 1.
void Clamp_Element_Count(std::intptr_t value);
/// The tolerance of the iteration in per mille, at least 1 ‰.
void Clamp_Tolerance(std::intptr_t value);
/// The most iteration steps, at least 1.
void Clamp_Iterations(std::intptr_t value);
