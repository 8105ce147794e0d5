#pragma once
// Stiffness coefficients k_i of the basic components of EN 1993-1-8 Table 6.11 for one side of a joint and, in
// the tension zone, for one bolt row. The component results (effective lengths, m, β, the active components) come
// from the side's JOINT_SIDE_RESULT, which the resistance calculation of the joint fills.
//
// Coefficients are lengths in mm; Rigid_Stiffness stands for an infinitely stiff or inactive component and
// Stiffness_Error for a coefficient that cannot be formed.

#include "connections/joint/joint_record.h"
#include "connections/joint/joint_side_result.h"

#include <cstdio>

inline constexpr double Rigid_Stiffness = 1e20;
inline constexpr double Stiffness_Error = -1.0;

/// 1 when component n takes part: bit n − 1 of the active set (the four-bolt forms 41 and 51 use the bits of 4, 5).
int Is_Component_Active(const JOINT_SIDE_RESULT& result, int component);

/// k_i of the component (BASIC_COMPONENT) for the row (0 for the first) of the side: Rigid_Stiffness for an
/// infinitely stiff or inactive component, 0 for a bolt row that takes no part, Stiffness_Error when it cannot be
/// formed; a null result gives Stiffness_Error. detail above 1 writes a heading and the inputs, 1 the result lines.
double Calc_Stiffness_Coefficient(const JOINT_GEOMETRY& geometry, int side, int row, int component,
                                  const JOINT_SIDE_RESULT* result, std::FILE* list, int detail);
