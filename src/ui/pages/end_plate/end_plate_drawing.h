#pragma once
// The screen drawing of the joint seen on the end plate, shown by the standards, end-plate and FE pages: the plate
// (rectangular, round or polygonal), optionally the FE mesh, the cut-out, the beam section at its position and
// rotation with its axes and reference point, and the bolts with heads and washers.
//
// A page computes the scale when it builds its drawing item, sets the four drawing switches of the record
// (Draw_Centroid, Draw_Extent, Draw_Bolts_Marked, Draw_FE_Mesh) and adds Draw_End_Plate_Item as a drawing
// callback with the record as its user data. Plate coordinates (mm from the top-left corner, x right, y down) map
// to screen points (x0 + s·x, y0 + s·y), s = Drawing_Scale.

struct END_PLATE;

extern double Drawing_Scale;      ///< px per mm, set by Compute_Drawing_Scale
extern int Drawing_Height;        ///< px
extern int Number_Outline_Points; ///< 1 while the end-plate page draws: outline corners get their numbers

/// Sets Drawing_Scale and Drawing_Height for a drawing that fits into width × height px (0 without an extent).
void Compute_Drawing_Scale(const END_PLATE* record, int width, int height);
/// The drawing callback (rectangle in screen pixels, the record in sheet units as user data). Converts the record
/// to calculation units for the drawing and back afterwards.
void Draw_End_Plate_Item(int x1, int y1, int x2, int y2, void* record);
