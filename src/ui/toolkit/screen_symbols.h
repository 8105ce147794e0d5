#pragma once
// Small symbols drawn straight on the screen by the input pages: regular polygons and
// rings, filled rectangles, aligned texts, straight and curved arrows, fillets, bars with
// pinned ends and sectors. Colours are screen colour indices; coordinates are screen
// pixels with y growing downward. A routine that sets a colour puts the previous one back
// (except Draw_Screen_Pinned_Bar). Computed coordinates are truncated toward zero unless a
// routine says otherwise. Directions given as angles snap their cosine and sine to 0, 1 or
// -1 within 0.001, so that axis-parallel symbols come out exact.

/// The most corners a polygon may have; more draw nothing.
constexpr int Screen_Polygon_Corners = 64;

/// A regular polygon of n corners, corner 0 at (x + radius, y); filled when fill >= 0,
/// outlined when neither the width nor the line colour is negative.
void Draw_Screen_Polygon(int x, int y, int radius, int n, int fill, int line_width, int line_colour);
/// The polygon, or a ring of 2n + 2 points when 0 < r < R (or R < r < 0).
void Draw_Screen_Regular_Polygon(int x, int y, int outer_radius, int inner_radius, int n, int fill, int line_width,
                                 int line_colour);
/// The filled quadrilateral over two corners; nothing for a negative colour.
void Draw_Screen_Rectangle(int x1, int y1, int x2, int y2, int colour);

/// Font kinds of Draw_Screen_Text_Aligned.
enum SCREEN_TEXT_KIND : int
{
    SCREEN_TEXT_NORMAL = 0, ///< font 0x1000, 6.5 px a character
    SCREEN_TEXT_SMALL = 1,  ///< font 0x1002, 4.5 px a character
    SCREEN_TEXT_WIDE = 2,   ///< font 0x1001, 8 px a character
};
/// A text at (x, y); with right_align 1 it ends at x (by its nominal character width).
void Draw_Screen_Text_Aligned(int x, int y, const char* text, int right_align, int colour, int kind);

/// An arrow from (x, y) of length L toward (-cos phi, sin phi), with a filled head and a label.
void Draw_Screen_Arrow(int x, int y, int length, const char* label, double phi);
void Draw_Screen_Arrow_Head(int x, int y, double phi);
void Draw_Screen_Centred_Arrow(int x, int y, int length, int head_at_first_end, const char* label, double phi);
void Draw_Screen_Curved_Arrow(int x, int y, int size, int head_at_second_end, const char* label, double phi);

/// The area between the corner (x, y) and a concave quarter arc of radius R; quadrant 0 to 3.
void Draw_Screen_Fillet(int x, int y, int radius, int quadrant, int fill, int line_width);
/// A bar with a pinned disc at each end and a label placed by the mode (0, 1, 2).
void Draw_Screen_Pinned_Bar(int x1, int y1, int x2, int y2, const char* label, int label_mode);
/// A sector of a circle in steps of 11.25 degrees; angles in degrees.
void Draw_Screen_Sector(int x, int y, int radius, double start, double sweep, int fill, int line_colour,
                        int line_width);
