#pragma once
// Steps shared by the profile sketch and the editor profile sketch.
#include <cstdio>

/// A filled point of diameter 0.1 cm with its letter 0.15 cm to the right ("S" centroid, "M" shear centre); scale in
/// model mm per picture cm. Colour and pattern are the caller's.
void Draw_Sketch_Point_Mark(double y, double z, double scale, const char* name);

/// The records that open the picture of a self-scaling sketch: extended records, dimension style 6, text style 9,
/// width 1, solid lines, dots at dimension ends and the drawing colour.
void Write_Sketch_Picture_Opening();

/// Ends the picture of a self-scaling sketch and moves the list below it.
void End_Sketch_Picture(std::FILE* list);
