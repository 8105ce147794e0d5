#pragma once
// Symbols of structural sketches in output-list pictures: level marks, the ground-level mark, the support
// triangle with an optional hinge and base line, and the hatched ground line. Points are model units, the size S
// picture units; the level and support symbols stay upright on paper in windows that run backwards. Rotation
// angles are degrees, a positive angle turning the symbol clockwise.

/// The triangle standing with its apex on the level, filled or white, and the level's text.
void Draw_OLI_Level_Mark(double x, double y, const char* text, int filled, double S);
/// The same on a level line of line_length times S, with a second text at the line.
void Draw_OLI_Level_Mark_with_Line(double x, double y, double line_length, const char* text1, const char* text2,
                                   int fill_pattern, double S);
/// A filled level mark with two short lines under its apex.
void Draw_OLI_Ground_Level_Mark(double x, double y, const char* text, double S);
/// The support triangle with its apex at (x, y); `hinge` adds the hinge circle, `base_line` the line under it.
void Draw_OLI_Support_Symbol(double x, double y, double angle, int fill_pattern, int hinge, int base_line, double S);
/// A ground line of 0.3 S centred at (x, y) with six strokes above it.
void Draw_OLI_Ground_Hatch(double x, double y, double angle, double S);
