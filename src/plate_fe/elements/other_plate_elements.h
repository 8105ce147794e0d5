#pragma once
// The plate elements besides the four-node Discrete Kirchhoff quadrilateral: the
// three-node Discrete Kirchhoff triangle (types 3 and 7, and 5, which gives no resultants:
// its result points carry tabulated values of their own) and the Reissner-Mindlin elements
// with assumed transverse shear strains (type 1, triangle; type 2, quadrilateral).
//
// Same conventions as plate_element.h; a triangle uses the first 3 nodes, 9 dofs and
// 45 packed entries of the arrays.

#include "plate_fe/elements/plate_element.h"

inline constexpr int MINDLIN_TRIANGLE = 1;
inline constexpr int MINDLIN_QUAD = 2;
inline constexpr int DISCRETE_KIRCHHOFF_TRIANGLE = 3;
inline constexpr int DISCRETE_KIRCHHOFF_TRIANGLE_ALIAS = 7;

/// Whether the type is built by this file (1, 2, 3, 5, 7).
bool Is_Other_Plate_Element(int type);

int Other_Element_Nodes(int type);

int Build_Other_Field_Transform(int type, const ELEMENT_XY& xy, int mode, FIELD_TRANSFORM& t);
int Calc_Other_Element_Stiffness(int type, const ELEMENT_XY& xy, const PLATE_MATERIAL& material,
                                 PACKED_ELEMENT_MATRIX& k);
int Calc_Other_Element_Resultants(int type, const ELEMENT_XY& xy, const PLATE_MATERIAL& material,
                                  const ELEMENT_VECTOR& u, CORNER_RESULTANTS& r);
int Calc_Other_Shear_from_Nodal_Moments(int type, const ELEMENT_XY& xy, CORNER_RESULTANTS& m);
