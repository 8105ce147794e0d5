#pragma once
// Picture primitives coloured by Plot_Palette index. Each but the band saves and restores the
// graphic state around its records, so it leaves the picture as it found it.
// Coordinates and lengths are as the picture writer takes them; angles in degrees.
//
// To apply the colour of index i: for a set palette entry 0..29, Set_OLI_Fill_Colour_RGB with its
// components (the viewer draws lines and fills in that colour); otherwise the current colour stays.
// Line widths are written as " 4 w".

/// Nothing when the index or the width is negative.
void Draw_OLI_Line_Coloured(double x1, double y1, double x2, double y2, int palette_index, int line_width);
/// A circle of radius r: filled when the fill index is 0 or more; outlined (an arc over 360
/// degrees) always, in the line index's colour and width when the width is 0 or more.
void Draw_OLI_Circle_Marker(double x, double y, double radius, int fill_index, int fill_pattern, int line_width,
                            int line_index);
/// A band of the width along the segment, filled only while colour output is on, with its centre
/// line when the switch is set; below a width of 0.01 only the line. No state of its own.
void Draw_OLI_Band(double x1, double y1, double x2, double y2, double width, int centre_line);
/// A regular polygon of n corners (the first at (x + R, y)), or a ring when 0 < r < R; filled in
/// the fill colour and outlined (width 2) unless both the width and the line index are negative.
/// Nothing for a negative fill index, for n above 64 or below 1.
void Draw_OLI_Regular_Polygon(double x, double y, double outer_radius, double inner_radius, int corners, int fill_index,
                              int fill_pattern, int line_width, int line_index);
/// A circular segment sampled every 11.25 degrees, counted from the negative x direction: filled
/// when the fill index is 0 or more, its chords drawn as bands when the line index is 0 or more.
void Draw_OLI_Arc_Segment(double x, double y, double radius, double start, double sweep, int fill_index,
                          int fill_pattern, int line_index, double band_width, int centre_line);
/// A bar label "4î12/15": count, the diameter sign 0x8C, the bar size times 10 and the spacing,
/// centred on (x, y) in a white box.
void Draw_OLI_Bar_Label(double x, double y, int count, double size, double spacing);
