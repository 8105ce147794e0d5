#pragma once
// The direct limit solve: the strain plane that uses the limit strains exactly to a target
// utilisation (normally 1) and whose resultant points in the direction of the load F. The ratio
// of that resultant to F is the limit load factor.

#include "sections/strain_plane/limit_solver_state.h"

/// Limit load factor when the load is zero or tiny against the resultant.
constexpr double Unbounded_Load_Factor = 1e10;

struct LIMIT_LOAD_RESULT
{
    STRAIN_PLANE plane;  ///< in: the start plane with Limit_Use_Start; out: the limit plane
    FORCE_VECTOR forces; ///< the resultants of `plane`
    double residual_norm = 0.0;
    int iterations = 0;        ///< hybrid iterations, summed over all solves of the call
    double load_factor = -1.0; ///< (F·R)/(F·F); -1 before any result exists
    double utilisation = 0.0;  ///< the utilisation the plane was solved for
    int status = Solver_Improper_Input;
};

enum LIMIT_FLAG : int
{
    Limit_Use_Start = 0x1,      ///< the result's plane holds a start value for the direct solve
    Limit_Direct_Only = 0x2,    ///< no further stage after the direct solve
    Limit_Skip_Parameter = 0x4, ///< direct solve, then the bracketing search
};

int Solve_Limit_Strain_Plane(XMASQUE_SECTION* section, const FORCE_VECTOR* F, const EQUILIBRIUM_OPTIONS* options,
                             double x, const FORCE_VECTOR* ref, double y_r, double z_r, LIMIT_LOAD_RESULT* result,
                             int flags, double target);

/// (F·R)/(F·F) over the first `components` components, Unbounded_Load_Factor when F is (nearly) zero.
double Calc_Load_Factor(const FORCE_VECTOR& F, const FORCE_VECTOR& R, int components);

void Limit_Plane_Residuals_3(int n, const double* x, double* fvec, double* fjac, int ldfjac, int& flag);
void Limit_Plane_Residuals_4(int n, const double* x, double* fvec, double* fjac, int ldfjac, int& flag);
