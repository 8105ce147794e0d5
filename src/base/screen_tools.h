#pragma once
// The screen helpers that the subsystems share: text widths for laying out view areas and widgets, a rubber
// rectangle that follows the mouse, and the quiet look of single buttons.

/// The width in pixels of a text in the font in force; 0 for a null text.
int Measure_Text_Width(const char* text);
/// The same in the given font (FONT_FLAGS), which is selected for the measurement only.
int Measure_Text_Width_in_Font(const char* text, int font);

/// Draws a rectangle from (x, y) to the mouse in exclusive-or mode while the left button is held, and leaves the
/// last corner in (*x2, *y2). The rectangle is erased when the button is released.
void Track_Rubber_Rectangle(int x, int y, int* x2, int* y2);

/// A host button without frame that keeps its look while it is used; `snap` gives it the highlighted face, a
/// comment becomes its tooltip.
void Style_Single_Button(int button, int snap, const char* comment);
