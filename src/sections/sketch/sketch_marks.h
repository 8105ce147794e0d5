#pragma once
// Steps shared by the profile sketch and the editor profile sketch.
#include <cstdio>

/// Where the letter of a point mark stands: it begins this far right of the point, picture cm, centred on its height.
inline constexpr double Sketch_Mark_Text_Offset = 0.15;
/// The arrows of a named axis cross at the centroid: one down, one to the left, picture cm; their names at the tips.
inline constexpr double Sketch_Named_Cross_Length = 0.5;
/// A shear centre nearer the centroid than this (mm, either way) gets no mark "M" of its own.
inline constexpr double Sketch_Least_Mark_Offset = 0.1;

/// A filled point of diameter 0.1 cm with its letter 0.15 cm to the right ("S" centroid, "M" shear centre); scale in
/// model mm per picture cm. Colour and pattern are the caller's.
void Draw_Sketch_Point_Mark(double y, double z, double scale, const char* name);

/// The records that open the picture of a self-scaling sketch: extended records, dimension style 6, text style 9,
/// width 1, solid lines, dots at dimension ends and the drawing colour.
void Write_Sketch_Picture_Opening();

/// Ends the picture of a self-scaling sketch and moves the list below it.
void End_Sketch_Picture(std::FILE* list);
