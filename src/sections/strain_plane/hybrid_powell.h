#pragma once
// Powell's hybrid (dogleg trust-region) method for n nonlinear equations in n
// unknowns with a Jacobian supplied by the caller (M. J. D. Powell, "A hybrid
// method for nonlinear equations", 1970; the variant with Broyden rank-one
// updates of the QR factors described by Moré, Garbow and Hillstrom, "User
// guide for MINPACK-1", ANL-80-74, 1980).
//
// Beyond the published method the solver offers a step hook (the caller may
// shorten each dogleg step), keeps the trial point when the caller stops at it,
// and limits the number of iterations rather than of residual evaluations.
//
// The solver allocates nothing and reports nothing: all work space comes from
// the caller. One solve runs at a time per residual function state; the solver
// itself keeps no state between calls.

#include <functional>

/// Requests the solver makes of the residual function (its `flag` argument).
enum RESIDUAL_REQUEST : int
{
    Residual_Print = 0,    ///< progress report; made only when the print interval is positive
    Residual_Values = 1,   ///< residuals at x into fvec; fjac untouched
    Residual_Jacobian = 2, ///< Jacobian at x into fjac, column-major with leading dimension ldfjac
    Residual_Step = 3,     ///< fvec holds the dogleg vector d (the trial point is x - d); it may be changed in place
};

/// The residual function: (n, x, fvec, fjac, ldfjac, flag). Setting flag negative stops the solver,
/// which then reports that flag as its info code.
using NONLINEAR_RESIDUAL =
    std::function<void(int n, const double* x, double* fvec, double* fjac, int ldfjac, int& flag)>;

/// Information codes of the solver (negative values: the residual function's stop flag).
enum HYBRID_INFO : int
{
    Hybrid_Improper_Input = 0,
    Hybrid_Step_Converged = 1,   ///< relative change of x between two iterates at most xtol
    Hybrid_Iteration_Limit = 2,  ///< the iteration count reached the limit
    Hybrid_Xtol_Too_Small = 3,   ///< no further improvement in x is possible
    Hybrid_No_Progress_Jac = 4,  ///< five Jacobian evaluations without sufficient reduction
    Hybrid_No_Progress_Iter = 5, ///< ten iterations without sufficient reduction
};

/// Default iteration limit of the driver.
constexpr int Hybrid_Default_Iteration_Limit = 200;

/// Machine precision as the method's termination tests use it.
constexpr double Hybrid_Machine_Precision = 2.22044604926e-16;

/// Euclidean norm of x[0..n-1], safe against overflow and underflow of the squares.
double Scaled_Euclidean_Norm(int n, const double* x);

/// The full solver. x holds the start point on entry and the solution on return, fvec the residuals at
/// x, fjac the orthogonal factor Q of the last QR factorisation, r (lr >= n(n+1)/2) its upper triangle
/// stored row by row, qtf = Q^T fvec. mode 1 scales the variables by the Jacobian's column norms, mode 2
/// uses diag as given. The iteration count is 1 after the first residual evaluation and rises by one with
/// every accepted step; info 2 is given when it reaches maxfev. nfev and njev count evaluations.
void Solve_Hybrid_Powell_System(const NONLINEAR_RESIDUAL& residual, int n, double* x, double* fvec, double* fjac,
                                int ldfjac, double xtol, int maxfev, double* diag, int mode, double factor, int nprint,
                                int& info, int& nfev, int& njev, double* r, int lr, double* qtf, double* wa1,
                                double* wa2, double* wa3, double* wa4, int& iterations);

/// Minimum length of the driver's work array for n unknowns.
constexpr int Hybrid_Work_Length(int n)
{
    return n * (n + 13) / 2;
}

/// The driver all callers use: unit scaling, step bound factor 100, no printing, the work array wa of
/// length lwa >= n(n + 13)/2 cut into the solver's vectors. A maxfev below 1 becomes 200 and is written
/// back. Improper input (n < 1, ldfjac < n, tol < 0, lwa too short) gives info 0 without any call of
/// the residual function. info 5 is reported as 4. Returns info.
int Solve_Nonlinear_Equations(const NONLINEAR_RESIDUAL& residual, int n, double* x, double* fvec, double* fjac,
                              int ldfjac, double tol, int& maxfev, int& info, double* wa, int lwa, int& iterations);
