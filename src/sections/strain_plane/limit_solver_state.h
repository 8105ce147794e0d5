#pragma once
// Common ground of the strain-plane solvers (equilibrium, limit plane, limit parameter, limit load,
// reinforcement): the current problem that their residual functions read, the options and status
// conventions, the reference resistances and energy scaling of forces, the orthonormal basis that
// turns "resultant parallel to the load" into equations, and evaluation statistics.
//
// One solve runs at a time: the residual functions have the hybrid solver's fixed signature and
// find their problem in the module-level Limit_Solver_State.

#include "sections/strain_plane/hybrid_powell.h"
#include "sections/strain_plane/section.h"

struct LIMIT_PARAMETER;

/// Tolerance and iteration limit of a solve. The solve has converged when the sum of squares of
/// the residuals is at most tolerance²; the hybrid solver's step tolerance is tolerance · 0.001.
struct EQUILIBRIUM_OPTIONS
{
    double tolerance = 0.0001;
    int max_iterations = 100;
};

/// Options of the callers in the thin-walled analysis and the task drivers.
constexpr EQUILIBRIUM_OPTIONS Fine_Equilibrium_Options{1e-6, 100};

/// Solver status: info of the hybrid solver + 1; 0 = converged by the residual test.
enum SOLVER_STATUS : int
{
    Solver_Converged = 0,
    Solver_Improper_Input = 1,
    Solver_Step_Only = 2,
    Solver_Iteration_Limit = 3,
    Solver_Step_Too_Small = 4,
    Solver_No_Progress = 5,
};

struct LIMIT_SOLVER_STATE
{
    XMASQUE_SECTION* section = nullptr;
    double group_factor = 1.0;
    const FORCE_VECTOR* target = nullptr; ///< moved to the reference point and scaled as the solver needs
    double ref_y = 0.0;
    double ref_z = 0.0;
    double scale_n = 1.0;
    double scale_my = 1.0;
    double scale_mz = 1.0;
    double scale_b = 1.0;
    FORCE_VECTOR direction;
    FORCE_VECTOR basis_1;
    FORCE_VECTOR basis_2;
    FORCE_VECTOR basis_3;
    int basis_ready = 0;
    double tolerance_sq = 1e-8;
    double angle_weight_n = 1.0;
    double angle_weight_m = 1.0;
    double target_moment = 0.0;
};

extern LIMIT_SOLVER_STATE Limit_Solver_State;
/// Utilisation of the limit strains that the limit residuals drive to (1.0 between solves).
extern double Target_Utilisation;
/// Residual set of the limit parameter solve: 2 the direction residuals, others the angle residuals.
extern int Limit_Parameter_Mode;

struct SOLVER_STATISTICS
{
    int enabled = 0;
    int residual_evaluations = 0;
    int jacobian_evaluations = 0;
};
extern SOLVER_STATISTICS Solver_Statistics;

void Reset_Solver_Statistics();
void Get_Solver_Statistics(int* residual_evaluations, int* jacobian_evaluations);
int Set_Solver_Statistics_Switch(int on);
void Count_Residual_Evaluation();
void Count_Jacobian_Evaluation();

/// Magnitudes of axial force, moments and bimoment that the section can carry, at least those of
/// F, and the point (y_r, z_r) where the axial resistance acts.
void Calc_Reference_Resistances(XMASQUE_SECTION* section, const FORCE_VECTOR* F, double x, FORCE_VECTOR* ref,
                                double* y_r, double* z_r);
/// Scale factors that give the target F unit elastic energy norm (section of Limit_Solver_State).
void Set_Equilibrium_Scaling(const FORCE_VECTOR* F);
/// Unit direction of F (or of the current target when F is null) and three orthonormal vectors to it.
void Build_Residual_Basis(const FORCE_VECTOR* F);
/// The two direction residuals of the resultant R in N-My-Mz space (R is moved to the reference point).
void Calc_Direction_Residuals(const LIMIT_PARAMETER* param, FORCE_VECTOR* R, double r[2]);
/// Moves and scales R in place; with r the two angle residuals to the target.
void Calc_Angle_Residuals(FORCE_VECTOR* R, double r[2]);

/// F with its moments about the reference point of Limit_Solver_State: My - z_r N, Mz + y_r N.
FORCE_VECTOR Move_to_Reference(const FORCE_VECTOR& F);
/// F moved and scaled with the factors of Limit_Solver_State.
FORCE_VECTOR Move_and_Scale(const FORCE_VECTOR& F);

/// Cartesian variables of the hybrid solve: x1 = -eps0, x2 = kappa cos alpha, x3 = kappa sin alpha, x4 = omega.
void Plane_to_Variables(const STRAIN_PLANE& p, double* x, int n);
STRAIN_PLANE Plane_from_Variables(const double* x, int n);

/// Work length of Solve_Nonlinear_Equations for n unknowns as the solvers pass it.
int Solver_Work_Length(int n);

/// Runs the hybrid driver with n unknowns in x (at most 4). Returns the status info + 1; the final
/// residual norm and the iteration count go to the outputs.
int Run_Hybrid_Solve(const NONLINEAR_RESIDUAL& residual, int n, double* x, double tolerance, int max_iterations,
                     double* residual_norm, int* iterations);

/// Sum of squares of r[0..n-1].
double Sum_of_Squares(const double* r, int n);
