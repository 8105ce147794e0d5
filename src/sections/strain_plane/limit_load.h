#pragma once
// The limit load factor of a section for a load F = (N, My, Mz, B): the factor by which F can be
// multiplied until the section reaches its limit strains, with the limit strain plane and its
// forces. Three methods are tried in turn: the direct limit solve, the two-variable limit parameter
// solve and a bracketing search on the load factor with equilibrium solves.
//
// Callers: the plastic limit-stress method of the cross-section checks (F = (N, My·0.01, Mz·0.01,
// B·0.0001) from kN, kNcm and kNcm²) and the thin-walled analysis (options 1e-6, 100).

#include "sections/strain_plane/limit_plane.h"

/// Factor s by which a load tiny against the reference resistances is scaled up before the search
/// (1 for ordinary loads, at most 10⁶).
double Calc_Load_Scale(const FORCE_VECTOR& F, const FORCE_VECTOR& ref);

/// Returns 1 when the result holds a limit state. flags: LIMIT_FLAG; target: the utilisation to reach.
int Search_Strain_Plane_Limit_Load(XMASQUE_SECTION* section, const FORCE_VECTOR* F, double x,
                                   const EQUILIBRIUM_OPTIONS* options, LIMIT_LOAD_RESULT* result, int flags,
                                   double target);
/// The same with the target utilisation 1.
int Search_Strain_Plane_Limit_Load_Checked(XMASQUE_SECTION* section, const FORCE_VECTOR* F, double x,
                                           const EQUILIBRIUM_OPTIONS* options, LIMIT_LOAD_RESULT* result, int flags);
