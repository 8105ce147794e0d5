#pragma once
// Contour pictures of the FE results of the end plate.
//
// A picture shows the plate mesh coloured by one result quantity between the descriptor's bounds (the list viewer
// draws ten colour classes with a legend at the right), with the beam profile sketched at its place on the plate,
// the plate outline, the bolts and the cut-out; caption lines 1 to 3 stand above it and 4 to 6 below. Picture
// records of the mesh: " 72 lower upper" before the cells, one " 74" record of four corners (x, y, value) per
// element whose four nodes are valid, and " 22 16" before the profile sketch, " 22 1" before the mask and the
// cut-out. The picture works in mm, the result records in cm.

#include "end_plate/fe_results/fe_plot_descriptor.h"
#include "end_plate/fe_results/fe_result_access.h"

#include <cstdio>

/// One picture of the quantity code (the node and element codes of the FE result output) for the descriptor's
/// combinations into the list. The end plate gives the profile, the plate outline, the bolts and the cut-out.
/// Nothing without nodes or elements, or for a degenerate mesh. The descriptor's width or height is adjusted to
/// the plate's proportions.
void Write_FE_Result_Plot(std::FILE* file, FE_PLOT_DESCRIPTOR& descriptor, const END_PLATE_FE_RESULTS& results,
                          int code, const END_PLATE& plate);

/// Fits the descriptor's box to the plate's proportions as Write_FE_Result_Plot does; answers model cm per picture
/// cm, 0 when nothing would be drawn.
double Fit_FE_Plot_Box(FE_PLOT_DESCRIPTOR& descriptor, const END_PLATE_FE_RESULTS& results);
/// The room a picture of the descriptor keeps on the page, with its captions, cm.
double Get_FE_Plot_Reserve(const FE_PLOT_DESCRIPTOR& descriptor);

/// The profile, plate outline, bolts, mask and cut-out over the cells of an open picture; s is model cm per
/// picture cm.
void Sketch_End_Plate_over_Plot(std::FILE* file, const END_PLATE& plate, double s);
