#pragma once
// The automatic FE mesh of the end plate: a regular grid over the plate's width b and length l whose elements are
// small against what the plate must resolve: the bolts' edge distances and clear washer spacings, the distances
// between bolts, profile and plate edges, the profile's plate thicknesses and the opening of a hollow profile.

#include <cstdio>

struct END_PLATE;

/// With Mesh_Auto on: chooses the element sizes, stores Elements_X, Elements_Y (at least 20 each) and
/// Element_Size_X, Element_Size_Y, and warns (in the list, and in a box when `box` is set outside Batch_Mode) when a
/// count exceeds its limit (FE_Mesh_Element_Limit). Returns 1 when a count exceeds it (stored all the same), else 0
/// (also when the switch is off or the geometry gives no size; the counts then stay).
int Check_FE_Mesh_Size(END_PLATE* end_plate, std::FILE* output, int box);

/// The most elements a direction of the joint's mesh is solved with: 800 for the automatic mesh of a plate thicker
/// than FE_Plate_Shear_Thickness, whose shear needs elements of 1 mm across the walls, else the solver's 200.
int FE_Mesh_Element_Limit(const END_PLATE& end_plate);

/// Whether the automatic mesh asks for more elements than its limit in a direction: the solver then takes fewer, and
/// the accuracy the mesh was chosen for is not reached.
bool FE_Mesh_Exceeds_Solver(const END_PLATE& end_plate);

/// The plate thickness beyond which the plate's shear peaks where a web ends on a flange, 0.5 to 2 mm inside the
/// flange's mid-line, mm (20.8).
double FE_Plate_Shear_Thickness();

/// Whether the plate is thicker than FE_Plate_Shear_Thickness and its mesh, with the stored element sizes, does not
/// resolve that peak: its elements across the flanges are larger than 1.15 mm (a plate longer than 920 mm there, a mesh
/// beyond FE_Fine_Max_Mesh elements in all, or a mesh of the user's), or the profile has no wall beside its centroid
/// along an axis of the plate (a turned one, a round tube), and gets no mesh for that peak. The mesh then may read the
/// peak up to 4 % low.
bool FE_Mesh_Coarse_for_Plate_Shear(END_PLATE& end_plate);
