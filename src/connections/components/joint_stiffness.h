#pragma once
// The steps of EN 1993-1-8 6.3 from the component coefficients to the rotational stiffness of a joint side: the
// effective stiffness of each bolt row of an end plate (6.3.3.1 (4)), the equivalent lever arm z_eq (6.3.3.1 (3)),
// the lever arm z by connection kind (6.2.7, Figure 6.15), the equivalent stiffness k_eq (6.3.3.1 (1)), and the
// initial and the secant rotational stiffness with the rotation for the design moment (6.3.1).

#include "connections/joint/joint_record.h"
#include "connections/joint/joint_side_result.h"

#include <cstdio>

/// k_eff,r of the row in mm: 1/Σ(1/k_i) of its tension components; Rigid_Stiffness when all are rigid, 0 for an
/// inactive row or a side without end plate, Stiffness_Error when a needed coefficient is missing.
double Calc_Effective_Row_Stiffness(const JOINT_GEOMETRY& geometry, int side, int row, const JOINT_SIDE_RESULT* result,
                                    std::FILE* list, int detail);
/// z_eq = Σ k_eff,r h_r² / Σ k_eff,r h_r over the tension rows, mm; Stiffness_Error when it cannot be formed.
double Calc_Equivalent_Lever_Arm(const JOINT_GEOMETRY& geometry, int side, const JOINT_SIDE_RESULT* result,
                                 std::FILE* list, int detail);
/// z of the connection kind in mm, with the distances of the tension and compression centres from the beam's
/// centroid (either output may be null). Null result: 0.
double Calc_Lever_Arm(const JOINT_GEOMETRY& geometry, int side, const JOINT_SIDE_RESULT* result, double* tension,
                      double* compression, std::FILE* list, int detail);
/// k_eq = Σ k_eff,r h_r / z_eq of an end plate, mm; 0 when it cannot be formed.
double Calc_Equivalent_Stiffness(const JOINT_GEOMETRY& geometry, int side, const JOINT_SIDE_RESULT* result,
                                 std::FILE* list, int detail);

/// S_j,ini, S_j,Rd (Nmm/rad) and the rotation φ_j,Ed (rad) of the side into results[side] (an array of the two
/// sides' results; null returns 0). Returns 0, or 1 after a calculation error line (nothing is stored then).
int Calc_Rotational_Stiffness(const JOINT& joint, int side, JOINT_SIDE_RESULT* results, std::FILE* list, int detail);
