#pragma once
// The strain plane whose integrated forces equal given forces F = (N, My, Mz, B): the equilibrium
// state of a section under a load, found by the hybrid method in the variables (-eps0, kappa_y,
// kappa_z[, omega]). A second entry falls back on the limit state of the load direction.

#include "sections/strain_plane/limit_solver_state.h"

struct EQUILIBRIUM_RESULT
{
    STRAIN_PLANE plane;         ///< in: the start plane with Equilibrium_Use_Start; out: the solution
    double residual_norm = 0.0; ///< of the final (scaled) residuals
    int iterations = 0;         ///< hybrid iterations, summed over all solves of the call
    int status = Solver_Improper_Input;
};

enum EQUILIBRIUM_FLAG : int
{
    Equilibrium_Use_Start = 0x1, ///< the result's plane is the start value
    Equilibrium_No_Fallback = 0x2,
};

int Solve_Strain_Plane_Equilibrium(XMASQUE_SECTION* section, const FORCE_VECTOR* F, double x,
                                   const EQUILIBRIUM_OPTIONS* options, EQUILIBRIUM_RESULT* result, int flags);
/// As above; when the direct solve fails, restarts from scaled copies of the load direction's limit
/// plane. A limit load factor of 0 is no solution.
int Solve_Strain_Plane_for_Forces(XMASQUE_SECTION* section, const FORCE_VECTOR* F, double x,
                                  const EQUILIBRIUM_OPTIONS* options, EQUILIBRIUM_RESULT* result, int flags);
int Calc_Strain_Plane_for_Forces(XMASQUE_SECTION* section, const FORCE_VECTOR* F, STRAIN_PLANE* out);
/// The start plane for the load F (unscaled) on the section of Limit_Solver_State.
void Calc_Elastic_Start_Plane(const FORCE_VECTOR* F, STRAIN_PLANE* out);

/// The residual functions of the three- and four-variable solves.
void Equilibrium_Residuals_3(int n, const double* x, double* fvec, double* fjac, int ldfjac, int& flag);
void Equilibrium_Residuals_4(int n, const double* x, double* fvec, double* fjac, int ldfjac, int& flag);
