#pragma once
// Sketch of a cross-section-editor profile (kind PROFILE_EDITOR) in an output-list picture: a set of closed polygons
// (solid polygons and holes) or of sheet lines (plates between nodes with thickness, sagitta and fillets), filled and
// outlined, with point and line numbers, two overall dimensions, the input axes and the marks of the centroid "S"
// and the shear centre "M" with the section's axes and its principal axes. Editor coordinates enter with y negated.
#include "sections/sketch/profile_sketch.h"

/// Arguments and result as Sketch_Profile. Option bits: Sketch_No_Inner_Outline leaves the edges, point numbers and
/// numbers of the holes out; Sketch_Editor_Axes leaves the point and line numbers and the input axes out. A given
/// scale with marks or dimensions draws unturned.
double Sketch_Editor_Profile(PROFILE_SKETCH* sketch, std::FILE* list, int options, int marks, int dimensions);
