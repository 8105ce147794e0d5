#pragma once
// Input widgets of the widget area: check boxes, radio buttons, choice lists, text fields and
// number fields. Each takes the caller's three-state flag:
//   1  editable, in the widget text colour;
//  -1  display only: check boxes, radio buttons and text fields in the text colour, number
//      fields and choice lists 40 % lighter on a box in the field shade;
//   0  (any other) greyed out.
// x, y are the baseline position in content pixels. Each answers its width (0 when no widget
// area is selected) and records its rectangle (x, y - 13, x + width, y + 5) with the flag as
// state in Last_Widget_Rect, for a tooltip.
//
// Number fields may show a double in display units (times a factor); the sheets put it back
// when they are confirmed or closed (value_registries.h).

#include "ui/toolkit/view_area.h"

/// States of the three-state flag.
enum WIDGET_STATE_FLAG : int
{
    WIDGET_GREYED = 0,
    WIDGET_EDITABLE = 1,
    WIDGET_DISPLAY_ONLY = -1,
};

/// How much lighter display-only number fields and choice lists are, in percent.
constexpr double Display_Only_Lightening = 40;

int Add_Widget_Check_Box(int x, int y, const char* text, int* value, const int* flag);
int Add_Widget_Radio_Button(int x, int y, const char* text, int own_value, int* selection, int* flag);
/// Pictures are file names of the host's pictures: set/active, clear/active, set/inactive,
/// clear/inactive. Not guarded by the widget area; no width.
void Add_Widget_Picture_Check_Box(int area, double x, double y, int* value, const char* set_active,
                                  const char* clear_active, const char* set_inactive, const char* clear_inactive,
                                  int* active);
void Add_Widget_Picture_Radio_Button(int area, double x, double y, int own_value, int* selection,
                                     const char* selected_active, const char* clear_active,
                                     const char* selected_inactive, const char* clear_inactive, int* active);
/// `count` texts `stride` bytes apart; `colours` (or null) gives each entry's colour.
int Add_Widget_Choice_List(int x, int y, const char* entries, const int* colours, int stride, int count, int* index,
                           const int* flag);
int Add_Widget_Text_Field(int x, int y, char* buffer, int unused, const int* flag);
/// Rewrites the buffer to exactly n characters (padded with blanks or cut; n at most 266;
/// the buffer holds n + 1), then as the text field.
int Add_Widget_Padded_Text_Field(int x, int y, char* buffer, int n, const int* flag);
/// Padded to max(length, n) characters, visible width n characters.
int Add_Widget_Sized_Text_Field(int x, int y, char* buffer, int length, int n, const int* flag);
int Add_Widget_Float_Field(int x, int y, double* value, int width, int decimals, const int* flag);
int Add_Widget_Coloured_Float_Field(int x, int y, double* value, int width, int decimals, int colour, const int* flag);
int Add_Widget_Scaled_Float_Field(int x, int y, double* value, double factor, int width, int decimals, const int* flag);
/// The scaled field, then (in display units) a hint when a name is given and the value lies
/// beyond a limit at the field's decimals, and the value pulled into [minimum, maximum].
int Add_Widget_Limited_Float_Field(int x, int y, double* value, double factor, int width, int decimals, double minimum,
                                   double maximum, const char* name, const int* flag);
int Add_Widget_Labelled_Float_Field(int x, int y, const char* label, double* value, int width, int decimals,
                                    const char* unit, const int* flag);
int Add_Widget_Indexed_Float_Field(int x, int y, const char* label, const char* index, double* value, double factor,
                                   int width, int decimals, const char* unit, const int* flag);
int Add_Widget_Int_Field(int x, int y, int* value, int width, const int* flag);
int Add_Widget_Limited_Int_Field(int x, int y, int* value, int width, int minimum, int maximum, const int* flag);
/// A density in kg/m3, kept within 500 to 2200 while edited.
int Add_Widget_Density_Field(int x, int y, double* value, const int* active);
