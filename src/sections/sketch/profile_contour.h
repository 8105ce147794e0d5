#pragma once
// The outline of a steel profile as one closed polygon: straight faces, root and toe radii as quarter arcs of five
// inner points, and on welded profiles the sharp web-flange corner between the two weld-leg points. Used to draw
// the beam on the end plate, to find the profile's extent, to test whether profile and bolts lie on the plate and
// to size the FE mesh. Lengths mm; z grows from the profile's top face towards its bottom face.
#include "sections/profiles/steel_profile.h"

/// Room of the caller's point arrays.
inline constexpr int Profile_Contour_Size = 10000;

/// Builds the outline of the profile placed at the origin (y0, z0) (null pointers: (0, 0)), with the orientation
/// switches (flip: angles, tees and cut tees; mirror: flat bars, angles and Z sections) and turned by the angle in
/// degrees about the type's pivot. inner: the inner outline of hollow rectangles, tubes and boxes instead of the
/// outer one. Writes the count and the points; a type without an outline gives 0 and leaves the arrays as they
/// were. When both origin pointers are given the origin is turned with the outline and written back, and so is
/// the reference point.
void Build_Profile_Contour(const STEEL_PROFILE* profile, int flip, int mirror, int inner, double* origin_y,
                           double* origin_z, double angle, int* count, double y[], double z[], double* reference_y,
                           double* reference_z);

/// The m inner points of a quarter arc: point k = 1..m at a = (q + k) 90/(m + 1) degrees lies at
/// (cy + ry sin a, cz - rz cos a) and goes to index k - 1; a negative direction reverses the order.
void Get_Arc_Points(double y[], double z[], int q, double cy, double cz, double ry, double rz, int direction, int m);
/// Get_Arc_Points with 5 points (15-degree steps; quarters q = 0, 6, 12, 18) and 3 points (22.5 degrees; 0, 4, 8, 12).
void Get_Arc_Points_5(double y[], double z[], int q, double cy, double cz, double ry, double rz, int direction);
void Get_Arc_Points_3(double y[], double z[], int q, double cy, double cz, double ry, double rz, int direction);
