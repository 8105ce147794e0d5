#pragma once
// The dimensioned picture of the end plate at the head of the input echo: plate outline, cut-out, the beam at its
// position and rotation, the axes, reference points, bolts with their numbers and designations, dimension chains,
// the rotation angle and the designations of plate, profile, steel and bolts. The same drawing goes into the
// position's plot file, created anew on every run.

#include <cstdio>
#include <string>

struct END_PLATE;

/// Draws the picture into the list and the plot file; nothing without a list, and no picture when neither plate
/// nor profile has an extent.
void Write_Joint_Picture(const END_PLATE& joint, std::FILE* list);
