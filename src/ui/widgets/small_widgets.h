#pragma once
// Small clickable widgets of the input pages, each a picture or text with a hot spot in a view area. A click writes
// its value into the caller's target word; the caller acts on it.

#include "ui/toolkit/view_area.h"

/// A hot spot over the rectangle; with a text it shows the hand cursor and the text as its comment. Click: 1.
void Add_Labelled_Click_Field(int area, int x1, int y1, int x2, int y2, VALUE_WORD* target, const char* text);
/// The round action picture left of (x, y); a text is written at (x, y) and widens the hot spot by 6 px a
/// character, unless `text_only_as_comment` keeps it to the comment. Click: 1.
void Add_Action_Button(int area, int x, int y, VALUE_WORD* target, const char* text, int text_only_as_comment);
/// The same with the work picture; the text is always written.
void Add_Work_Button(int area, int x, int y, VALUE_WORD* target, const char* text);
/// Up and down arrows at (x, y - 12)-(x + 15, y + 5): a click on the upper half writes 1, on the lower half 2.
void Add_Up_Down_Button(int area, int x, int y, VALUE_WORD* target);
