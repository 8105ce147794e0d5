#pragma once
// The limit state along a load direction with two variables: every ultimate strain state is a pair
// (angle, parameter 0 ... 33) (strain_range.h); this solve finds the pair whose forces point in the
// direction of the load F. It also supplies the start pair of the direct limit solve.

#include "sections/strain_plane/limit_solver_state.h"
#include "sections/strain_plane/strain_range.h"

struct LIMIT_PARAMETER_RESULT
{
    double angle = 0.0;     ///< in: start angle with Limit_Parameter_Use_Start; out: in [0, 2π)
    double parameter = 0.0; ///< in: start parameter; out: the solution
    FORCE_VECTOR forces;    ///< at the solution pair
    double residual_norm = 0.0;
    int iterations = 0;
    double load_factor = 0.0; ///< (F·R)/(F·F) over N, My and Mz
    int status = Solver_Improper_Input;
};

constexpr int Limit_Parameter_Use_Start = 0x1;

int Solve_Limit_Parameter(XMASQUE_SECTION* section, const FORCE_VECTOR* F, const EQUILIBRIUM_OPTIONS* options, double x,
                          const FORCE_VECTOR* ref, double y_r, double z_r, LIMIT_PARAMETER_RESULT* result, int flags);
void Calc_Limit_Start_Parameter(XMASQUE_SECTION* section, const FORCE_VECTOR* F, double x, double y_r, double z_r,
                                LIMIT_PARAMETER* out);
/// Solve_Limit_Parameter after the load scaling of the limit load search.
int Search_Limit_Parameter_Load(XMASQUE_SECTION* section, const FORCE_VECTOR* F, double x,
                                const EQUILIBRIUM_OPTIONS* options, LIMIT_PARAMETER_RESULT* result, int flags);

void Limit_Parameter_Residuals(int n, const double* x, double* fvec, double* fjac, int ldfjac, int& flag);
void Limit_Parameter_Angle_Residuals(int n, const double* x, double* fvec, double* fjac, int ldfjac, int& flag);
