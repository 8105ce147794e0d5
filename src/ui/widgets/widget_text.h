#pragma once
// Text adders of the widget area. Each places a text (a view-area item) at content pixels
// (x, y) of the current widget area, y the baseline unless an adder takes a vertical mode,
// and answers the pixel width it used so that callers lay out rows from left to right. With
// no widget area selected they add nothing and answer 0.
//
// Active flags: the caller's int, nonzero draws in the widget text colour, zero in the
// inactive grey; a null pointer counts as active.
//
// Texts may hold the output list's inline marks, "╬C<n> text╬c" (colour) and "╬B text╬b"
// (bold); only the marked text counts for the width.

#include "ui/toolkit/view_area.h"

/// Width in the font in force of a text that may hold marks.
int Measure_Marked_Text_Width(const char* text);
/// Width as the adders count it: (w + 3 when w > 0) + (2 when the flags have a style bit),
/// w measured in the font of the flags without style bits.
int Styled_Text_Width(const char* text, int font_flags);
/// The marked width of a text in the font of the flags without their style bits.
int Plain_Text_Width(const char* text, int font_flags);
/// Width of a choice list of `count` texts `stride` bytes apart: trunc(widest / 8) * 8 + 33.
int Calc_Choice_List_Width(const char* entries, int stride, int count, int font_flags);

/// Vertical modes of labels: y is the top, the middle, or (any other value) the baseline.
enum LABEL_VERTICAL : int
{
    LABEL_TOP = 0,
    LABEL_MIDDLE = 4,
    LABEL_BASELINE = 8,
};
/// Horizontal alignment of labels: x is the left end, the right end or the centre.
enum LABEL_ALIGN : int
{
    LABEL_LEFT = 0,
    LABEL_RIGHT = 1,
    LABEL_CENTRE = 4,
};

int Add_Widget_Text(int x, int y, const char* text, const int* active);
/// Unguarded: callers test the widget area first.
int Add_Widget_Text_Flag(int x, int y, const char* text, int active);
int Add_Widget_Text_Printf(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
int Add_Widget_Shadow_Text(int x, int y, const char* text, const int* active);
int Add_Widget_Shadow_Text_Printf(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
int Add_Widget_Small_Text(int x, int y, const char* text, const int* active);
int Add_Widget_Small_Bold_Text(int x, int y, const char* text, const int* active);
int Add_Widget_Label(int x, int y, const char* text, int vertical, int align, const int* active);
/// Main text in the base font plus the style bits, the index one pixel lower in the small font.
int Add_Widget_Indexed_Label(int x, int y, const char* text, const char* index, int vertical, int align,
                             const int* active);
int Draw_Indexed_Label(int x, int y, const char* text, const char* index, int vertical, int align, const int* active);
int Add_Widget_Indexed_Text(int x, int y, const char* text, const char* index, const int* active);
int Draw_Indexed_Text(int x, int y, const char* text, const char* index, const int* active);
int Add_Widget_Bold_Indexed_Text(int x, int y, const char* text, const char* index, const int* active);
/// Main text, subscript index and the exponent raised 5 px.
int Add_Widget_Text_Index_Exponent(int x, int y, const char* text, const char* index, const char* exponent,
                                   const int* active);
/// Unguarded: the text centred on x.
int Add_Widget_Text_Centred_At(int x, int y, const char* text, const int* active);
/// Centred between the left and right edge of the current area's registered rectangle (the
/// area's visible width when it has no entry).
int Add_Widget_Centred_Text(int y, const char* text, const int* active);
int Add_Widget_Area_Centred_Text(int y, const char* text, const int* active);
/// The text and, when active, a hot spot over it that writes `value` into `target`.
int Add_Widget_Text_Hot_Spot(int x, int y, const char* text, VALUE_WORD* target, VALUE_WORD value, const int* active);
/// Unguarded form of the same (blue links).
int Add_Widget_Link_Text(int x, int y, const char* text, VALUE_WORD* target, VALUE_WORD value, const int* active);
int Add_Widget_Underlined_Text(int x, int y, const char* text, const int* active);
int Add_Widget_Boxed_Text(int x, int y, const char* text, const int* active);
int Add_Widget_Boxed_Shadow_Text(int x, int y, const char* text, const int* active);
