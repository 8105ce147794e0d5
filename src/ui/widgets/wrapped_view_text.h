#pragma once
// A text drawn wrapped at a width into a view area, as the output list wraps user comments.

/// Draws the text's pieces as text items at (x, *y) in the font and colour; *y advances by
/// `line_step` for every piece, empty lines included. A line is broken after its last blank
/// that keeps it within `width_limit` pixels, or cut where no blank is.
void Add_Wrapped_Text_to_View_Area(int area, int x, int width_limit, int* y, const char* text, int font, int colour,
                                   int line_step);
