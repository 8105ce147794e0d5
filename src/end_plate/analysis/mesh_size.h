#pragma once
// The automatic FE mesh of the end plate: a regular grid over the plate's width b and length l whose elements are
// small against what the plate must resolve: the bolts' edge distances and clear washer spacings, the distances
// between bolts, profile and plate edges, the profile's plate thicknesses and the opening of a hollow profile.

#include <cstdio>

struct END_PLATE;

/// With Mesh_Auto on: chooses the element sizes, stores Elements_X, Elements_Y (at least 20 each) and
/// Element_Size_X, Element_Size_Y, and warns (in the list, and in a box when `box` is set outside Batch_Mode) when a
/// count exceeds the solver's 200. Returns 1 when a count exceeds 200 (stored all the same), else 0 (also when the
/// switch is off or the geometry gives no size; the counts then stay).
int Check_FE_Mesh_Size(END_PLATE* end_plate, std::FILE* output, int box);

/// Whether the automatic mesh asks for more elements than the solver's 200 in a direction: the solver then takes
/// fewer, and the accuracy the mesh was chosen for is not reached.
bool FE_Mesh_Exceeds_Solver(const END_PLATE& end_plate);

/// The plate thickness beyond which the automatic mesh does not resolve the plate's shear where a web ends on a
/// flange, mm (20.8): there the elements shrink for that shear, but its peak lies 0.5 to 2 mm inside the flange's
/// mid-line, nearer than the solver's elements reach across long plates, and the mesh reads it up to 3.6 % low.
double FE_Plate_Shear_Thickness();

/// Whether the plate is thicker than FE_Plate_Shear_Thickness.
bool FE_Mesh_Coarse_for_Plate_Shear(const END_PLATE& end_plate);
