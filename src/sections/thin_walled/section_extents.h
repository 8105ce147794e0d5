#pragma once
// Bounding box of the material of the current thin-walled section, and a rigid motion of the whole section.

#include "sections/thin_walled/thin_walled_section.h"

/// A rigid motion: shift by (dy, dz) in cm, then rotation by phi (radians) about the origin.
struct VIRE_MOTION
{
    double dy, dz, phi;
};

/// The extents of the section values when they are valid (y_min < y_max and z_min < z_max): result 0.
/// Otherwise computed here and returned only, not stored: result 1. The outline model takes the points of all
/// valid outline pieces (rebuilding topology and outlines), the centreline model the nodes widened by the half
/// thickness projected on the axes. Without lines all four are 0.
int Calc_VIRE_Section_Extents(double* y_min, double* z_min, double* y_max, double* z_max);

/// Moves every node and rebuilds the geometry of every line with both nodes. Outlines, packed copy and
/// results stay as they were: the section must be analysed again. Returns 1.
int Transform_VIRE_Section(const VIRE_MOTION& motion);

/// The centreline extents: the nodes of every line widened by its half mean thickness projected on the axes.
/// All four 0 without lines.
void Calc_VIRE_Centreline_Extents(double* y_min, double* z_min, double* y_max, double* z_max);
