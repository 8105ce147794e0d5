/*
 * Solves n nonlinear equations by taking bounded steps on a linear model kept as QR factors. The
 * driver cuts one work array into vectors and calls the full solver, which checks the input and
 * then iterates. An outer loop evaluates and factors the Jacobian; an inner loop takes trial steps
 * and corrects the factors cheaply until a step asks for a new Jacobian or a stop. Everything
 * travels in one HYBRID_RUN whose work vectors are reused, so their meaning depends on the order
 * of the calls. A negative flag from the residual function ends the iteration and becomes the info
 * code.
 */
#include "sections/strain_plane/hybrid_powell.h"

#include "sections/strain_plane/hybrid_powell_steps.h"

#include <algorithm>
#include <cmath>

namespace {

// Trust-region control of the method.
constexpr double Ratio_Poor = 0.1;            // below: shrink the step bound, count a failure
constexpr double Ratio_Good = 0.5;            // at or above: the bound may grow
constexpr double Ratio_Accept = 0.0001;       // at or above: the step is taken
constexpr double Reduction_Slow_Iter = 0.001; // actual reduction below: a slow iteration
constexpr double Reduction_Slow_Jac = 0.1;    // actual reduction below after a fresh Jacobian: slow
constexpr int Slow_Iterations_Limit = 10;
constexpr int Slow_Jacobians_Limit = 5;
constexpr int Failures_Before_New_Jacobian = 2;
constexpr int Scale_From_Jacobian = 1; // mode 1: variables scaled by the Jacobian's column norms
constexpr int Scale_Given = 2;         // mode 2: the caller's diag stays as given

// Constants of the overflow-safe norm: squares of components between them are summed directly.
constexpr double Norm_Dwarf = 3.834e-20;
constexpr double Norm_Giant = 1.304e19;

/// The solver's arguments and working values for one call.
struct HYBRID_RUN
{
    const NONLINEAR_RESIDUAL& residual;
    int n;
    double* x;
    double* fvec;
    double* fjac;
    int ldfjac;
    double xtol;
    int maxfev;
    double* diag;
    int mode;
    double factor;
    int nprint;
    double* r;
    double* qtf;
    // The work vectors change meaning. After Factor_QR, wa1 is the diagonal of R and wa2 the
    // column norms; in a trial step wa1 is the step, wa2 the trial point, wa3 first the scaled
    // step and then the model residual, and wa4 the new residuals.
    double* wa1;
    double* wa2;
    double* wa3;
    double* wa4;

    int nfev = 0;
    int njev = 0;
    int iterations = 0;
    int flag = 0;
    // Doubles as "no verdict yet" during the iteration: Take_Trial_Step goes on as long as info
    // still has this value.
    int info = Hybrid_Improper_Input;
    // Upper bound on the norm of the step after scaling by diag.
    double delta = 0.0;
    double xnorm = 0.0;
    double fnorm = 0.0;
    bool singular = false;
    int successes = 0;
    int failures = 0;
    int slow_iterations = 0;
    int slow_jacobians = 0;
};

// The packed triangle needs n(n+1)/2 places, 10 for n = 4. Given scales must be positive, since a
// zero would drop its variable from the step norm; in mode 1 diag is output and is not checked.
bool Is_Input_Proper(const HYBRID_RUN& run, int lr)
{
    if (run.n <= 0 || run.ldfjac < run.n || run.xtol < 0.0 || run.maxfev <= 0 || run.factor <= 0.0 ||
        lr < run.n * (run.n + 1) / 2) {
        return false;
    }
    if (run.mode == Scale_Given) {
        return std::all_of(run.diag, run.diag + run.n, [](double d) { return d > 0.0; });
    }
    return true;
}

/// Calls the residual function; returns false when it asked to stop.
bool Call(HYBRID_RUN& run, int request, const double* x, double* fvec)
{
    run.flag = request;
    run.residual(run.n, x, fvec, run.fjac, run.ldfjac, run.flag);
    return run.flag >= 0;
}

/// Evaluates the Jacobian, factors it as Q R, stores R packed and forms qtf = Q^T fvec and Q itself.
bool Factor_Jacobian(HYBRID_RUN& run)
{
    const int n = run.n;
    if (!Call(run, Residual_Jacobian, run.x, run.fvec)) {
        return false;
    }
    ++run.njev;
    Factor_QR(n, run.fjac, run.ldfjac, run.wa1, run.wa2);

    // The count stays at 1 until a step is accepted, so a second Jacobian before that sets the
    // step bound afresh.
    if (run.iterations == 1) {
        if (run.mode == Scale_From_Jacobian) {
            for (int j = 0; j < n; ++j) {
                // A zero column would give scale 0, so 1 is used instead.
                run.diag[j] = run.wa2[j] != 0.0 ? run.wa2[j] : 1.0;
            }
        }
        for (int j = 0; j < n; ++j) {
            run.wa3[j] = run.diag[j] * run.x[j];
        }
        run.xnorm = Scaled_Euclidean_Norm(n, run.wa3);
        // With factor 100 and unit scales, x = (3, 4) gives a bound of 500. A start at the origin
        // has norm 0 and would allow no step, hence the bare factor.
        run.delta = run.factor * run.xnorm;
        if (run.delta == 0.0) {
            run.delta = run.factor;
        }
    }

    // qtf = Q^T fvec by applying the reflectors in turn.
    std::copy(run.fvec, run.fvec + n, run.qtf);
    for (int j = 0; j < n; ++j) {
        const double vjj = run.fjac[j + j * run.ldfjac];
        if (vjj == 0.0) {
            continue;
        }
        double sum = 0.0;
        for (int i = j; i < n; ++i) {
            sum += run.fjac[i + j * run.ldfjac] * run.qtf[i];
        }
        // Each reflector adds a multiple of its own vector v, stored in column j from the diagonal
        // down. A zero vjj marks a column without a reflector.
        const double t = -sum / vjj;
        for (int i = j; i < n; ++i) {
            run.qtf[i] += run.fjac[i + j * run.ldfjac] * t;
        }
    }

    run.singular = false;
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < j; ++i) {
            run.r[Packed_Index(n, i, j)] = run.fjac[i + j * run.ldfjac];
        }
        // The diagonal of fjac belongs to the reflectors, so R's diagonal comes from wa1. R has to
        // be packed before Form_Q overwrites fjac with Q.
        run.r[Packed_Index(n, j, j)] = run.wa1[j];
        if (run.wa1[j] == 0.0) {
            run.singular = true;
        }
    }
    Form_Q(n, run.fjac, run.ldfjac, run.wa1);

    if (run.mode == Scale_From_Jacobian) {
        for (int j = 0; j < n; ++j) {
            // Scales only grow, so a variable whose column shrinks later does not suddenly get
            // longer steps.
            run.diag[j] = std::max(run.diag[j], run.wa2[j]);
        }
    }
    return true;
}

/// Relative reduction 1 - (new/old)^2 of a norm, or `otherwise` when the norm did not fall.
double Reduction(double new_norm, double old_norm, double otherwise)
{
    // A fall from 10 to 5 gives 0.75. A NaN norm fails the comparison too and yields `otherwise`,
    // so such a trial point counts as no reduction.
    return new_norm < old_norm ? 1.0 - (new_norm / old_norm) * (new_norm / old_norm) : otherwise;
}

/// Norm of the linear model's residual qtf + R p for the step p in wa1, left in wa3.
double Predicted_Norm(HYBRID_RUN& run)
{
    const int n = run.n;
    for (int i = 0; i < n; ++i) {
        double sum = 0.0;
        for (int j = i; j < n; ++j) {
            sum += run.r[Packed_Index(n, i, j)] * run.wa1[j];
        }
        // Overwrites the scaled step in wa3, so its norm must be taken before this call.
        // Update_Factors later reads the model residual left here.
        run.wa3[i] = run.qtf[i] + sum;
    }
    return Scaled_Euclidean_Norm(n, run.wa3);
}

void Update_Step_Bound(HYBRID_RUN& run, double ratio, double pnorm)
{
    // Separate from acceptance: a ratio of 0.05 halves the bound and counts as a failure, yet the
    // step is still taken because it exceeds Ratio_Accept.
    if (ratio < Ratio_Poor) {
        run.successes = 0;
        ++run.failures;
        run.delta *= 0.5;
        return;
    }
    run.failures = 0;
    ++run.successes;
    // A middling ratio lets the bound grow only from the second success in a row. With pnorm 3 a
    // bound of 5 becomes 6, while one of 10 stays.
    if (ratio >= Ratio_Good || run.successes > 1) {
        run.delta = std::max(run.delta, pnorm / 0.5);
    }
    // The model predicted almost exactly, so the bound is set to twice the step even if that
    // lowers it: pnorm 3 turns 10 into 6.
    if (std::abs(ratio - 1.0) <= Ratio_Poor) {
        run.delta = pnorm / 0.5;
    }
}

/// Broyden's rank-one update of Q, R and qtf after a step p (wa1) with new residuals wa4.
void Update_Factors(HYBRID_RUN& run, double ratio, double pnorm)
{
    const int n = run.n;
    for (int j = 0; j < n; ++j) {
        double sum = 0.0;
        for (int i = 0; i < n; ++i) {
            sum += run.fjac[i + j * run.ldfjac] * run.wa4[i];
        }
        // Here fjac holds Q and sum is a component of Q^T times the new residuals. wa2 becomes the
        // model's error per unit of scaled step and wa1 the matching direction, so that the
        // corrected model reproduces the residuals just observed for this step.
        run.wa2[j] = (sum - run.wa3[j]) / pnorm;
        run.wa1[j] = run.diag[j] * ((run.diag[j] * run.wa1[j]) / pnorm);
        // After a rejected step x and fvec stay as they were, so qtf must too. The factors are
        // still corrected, since the failed trial also tells something about the functions.
        if (ratio >= Ratio_Accept) {
            run.qtf[j] = sum;
        }
    }
    run.singular = Update_Triangle_Rank_One(n, run.r, run.wa1, run.wa2, run.wa3);
    // Q and qtf get the same rotations as R, which keeps the product Q R and the relation qtf =
    // Q^T fvec intact.
    Apply_Update_Rotations(n, n, run.fjac, run.ldfjac, run.wa2, run.wa3);
    Apply_Update_Rotations(1, n, run.qtf, 1, run.wa2, run.wa3);
}

// What the inner loop does next: leave the solver, drop the factors for a fresh Jacobian, or try
// again with the updated ones.
enum class INNER_OUTCOME
{
    Stop,
    New_Jacobian,
    Go_On,
};

/// One trial step of the inner iteration: dogleg, step hook, evaluation, acceptance and the
/// termination tests. Leaves run.info set when the solver must stop.
INNER_OUTCOME Take_Trial_Step(HYBRID_RUN& run, bool fresh_jacobian)
{
    const int n = run.n;
    if (run.nprint > 0 && (run.iterations - 1) % run.nprint == 0) {
        if (!Call(run, Residual_Print, run.x, run.fvec)) {
            return INNER_OUTCOME::Stop;
        }
    }
    Compute_Dogleg_Step(n, run.r, run.diag, run.qtf, run.delta, run.wa1, run.wa2, run.wa3);
    // The hook may shorten d; the step -d, the trial point and the scaled step follow the changed vector.
    if (!Call(run, Residual_Step, run.x, run.wa1)) {
        return INNER_OUTCOME::Stop;
    }
    for (int j = 0; j < n; ++j) {
        run.wa1[j] = -run.wa1[j];
        run.wa2[j] = run.x[j] + run.wa1[j];
        run.wa3[j] = run.diag[j] * run.wa1[j];
    }
    const double pnorm = Scaled_Euclidean_Norm(n, run.wa3);
    // Cuts the generous starting bound down to the step really made: a bound of 500 with pnorm 3
    // becomes 3.
    if (run.iterations == 1) {
        run.delta = std::min(run.delta, pnorm);
    }

    const bool go_on = Call(run, Residual_Values, run.wa2, run.wa4);
    ++run.nfev;
    if (!go_on) {
        // Stopped at the trial point: that point is the caller's answer.
        std::copy(run.wa2, run.wa2 + n, run.x);
        std::copy(run.wa4, run.wa4 + n, run.fvec);
        return INNER_OUTCOME::Stop;
    }
    const double fnorm1 = Scaled_Euclidean_Norm(n, run.wa4);
    // Without a fall in the norm the reduction is -1, which makes the ratio negative or 0 and so
    // rejects the step.
    const double actual = Reduction(fnorm1, run.fnorm, -1.0);
    const double predicted = Reduction(Predicted_Norm(run), run.fnorm, 0.0);
    const double ratio = predicted > 0.0 ? actual / predicted : 0.0;

    Update_Step_Bound(run, ratio, pnorm);
    // A rejected step leaves x, fvec and fnorm alone and is not counted as an iteration. maxfev
    // therefore limits accepted steps only; runs of rejected ones end through the slow-iteration
    // counter.
    if (ratio >= Ratio_Accept) {
        for (int j = 0; j < n; ++j) {
            run.x[j] = run.wa2[j];
            run.wa2[j] = run.diag[j] * run.x[j];
            run.fvec[j] = run.wa4[j];
        }
        run.xnorm = Scaled_Euclidean_Norm(n, run.wa2);
        run.fnorm = fnorm1;
        ++run.iterations;
    }
    run.slow_iterations = actual >= Reduction_Slow_Iter ? 0 : run.slow_iterations + 1;
    // Only the first step after a new Jacobian is judged here, as later ones work with updated
    // factors.
    if (fresh_jacobian) {
        run.slow_jacobians = actual >= Reduction_Slow_Jac ? 0 : run.slow_jacobians + 1;
    }

    // Comes first and returns at once, so convergence wins over the limits below. With xtol
    // 0.000001 and xnorm 5 the bound must have shrunk to 0.000005.
    if (run.delta <= run.xtol * run.xnorm || run.fnorm == 0.0) {
        run.info = Hybrid_Step_Converged;
        return INNER_OUTCOME::Stop;
    }
    // These tests do not return, so when several apply the last one decides the code.
    if (run.iterations >= run.maxfev) {
        run.info = Hybrid_Iteration_Limit;
    }
    // The step would be lost in the rounding of x: for xnorm 1 this needs pnorm of about 2.2e-15
    // or less and a bound of about 2.2e-14 or less.
    if (0.1 * std::max(0.1 * run.delta, pnorm) <= Hybrid_Machine_Precision * run.xnorm) {
        run.info = Hybrid_Xtol_Too_Small;
    }
    if (run.slow_jacobians == Slow_Jacobians_Limit) {
        run.info = Hybrid_No_Progress_Jac;
    }
    if (run.slow_iterations == Slow_Iterations_Limit) {
        run.info = Hybrid_No_Progress_Iter;
    }
    if (run.info != Hybrid_Improper_Input) {
        return INNER_OUTCOME::Stop;
    }
    // The factors are about to be rebuilt, so the update is skipped. A new Jacobian does not reset
    // the failure count, so a third failure in a row goes on with updates instead of asking again.
    if (run.failures == Failures_Before_New_Jacobian) {
        return INNER_OUTCOME::New_Jacobian;
    }
    Update_Factors(run, ratio, pnorm);
    return INNER_OUTCOME::Go_On;
}

void Iterate(HYBRID_RUN& run)
{
    // A stop at the start point returns with the evaluation and iteration counts still 0.
    if (!Call(run, Residual_Values, run.x, run.fvec)) {
        return;
    }
    run.nfev = 1;
    run.fnorm = Scaled_Euclidean_Norm(run.n, run.fvec);
    run.iterations = 1;
    for (;;) {
        if (!Factor_Jacobian(run)) {
            return;
        }
        bool fresh_jacobian = true;
        INNER_OUTCOME outcome = INNER_OUTCOME::Go_On;
        while (outcome == INNER_OUTCOME::Go_On) {
            outcome = Take_Trial_Step(run, fresh_jacobian);
            fresh_jacobian = false;
        }
        if (outcome == INNER_OUTCOME::Stop) {
            return;
        }
    }
}

} // namespace

double Scaled_Euclidean_Norm(int n, const double* x)
{
    // Three sums: small, intermediate and large components, the outer two scaled by their largest entry.
    double small_sum = 0.0;
    double mid_sum = 0.0;
    double large_sum = 0.0;
    double small_max = 0.0;
    double large_max = 0.0;
    // Dividing by n keeps the sum of n squares in range, not just each single square.
    const double giant = Norm_Giant / n;
    for (int i = 0; i < n; ++i) {
        const double a = std::abs(x[i]);
        if (a > Norm_Dwarf && a < giant) {
            mid_sum += a * a;
        } else if (a <= Norm_Dwarf) {
            if (a > small_max) {
                small_sum = 1.0 + small_sum * (small_max / a) * (small_max / a);
                small_max = a;
            } else if (a != 0.0) {
                // Zeros are skipped, because small_max may still be 0 and the quotient would be
                // 0/0.
                small_sum += (a / small_max) * (a / small_max);
            }
        } else if (a > large_max) {
            // A new largest entry rescales the old sum. For 1e200 and then 2e200 the sum goes from
            // 1 to 1 + 0.25, and the norm is 2e200 times the root of 1.25.
            large_sum = 1.0 + large_sum * (large_max / a) * (large_max / a);
            large_max = a;
        } else {
            large_sum += (a / large_max) * (a / large_max);
        }
    }
    if (large_sum != 0.0) {
        // Small components are negligible here and left out. Dividing by large_max twice avoids
        // its square, which could overflow.
        return large_max * std::sqrt(large_sum + (mid_sum / large_max) / large_max);
    }
    if (mid_sum != 0.0) {
        // Both forms give the root of mid_sum + small_max^2 * small_sum; factoring out the larger
        // quantity keeps the quotient at most 1.
        if (mid_sum >= small_max) {
            return std::sqrt(mid_sum * (1.0 + (small_max / mid_sum) * (small_max * small_sum)));
        }
        return std::sqrt(small_max * ((mid_sum / small_max) + (small_max * small_sum)));
    }
    return small_max * std::sqrt(small_sum);
}

void Solve_Hybrid_Powell_System(const NONLINEAR_RESIDUAL& residual, int n, double* x, double* fvec, double* fjac,
                                int ldfjac, double xtol, int maxfev, double* diag, int mode, double factor, int nprint,
                                int& info, int& nfev, int& njev, double* r, int lr, double* qtf, double* wa1,
                                double* wa2, double* wa3, double* wa4, int& iterations)
{
    HYBRID_RUN run{residual, n,      x,      fvec, fjac, ldfjac, xtol, maxfev, diag,
                   mode,     factor, nprint, r,    qtf,  wa1,    wa2,  wa3,    wa4};
    if (Is_Input_Proper(run, lr)) {
        Iterate(run);
        if (run.flag < 0) {
            run.info = run.flag;
        }
        if (run.nprint > 0) {
            // One last report, made even after a stop. info is already fixed, so a flag set in
            // this call changes nothing.
            Call(run, Residual_Print, run.x, run.fvec);
        }
    }
    // The outputs are written in every case; improper input gives info 0 and zero counts.
    info = run.info;
    nfev = run.nfev;
    njev = run.njev;
    iterations = run.iterations;
}

int Solve_Nonlinear_Equations(const NONLINEAR_RESIDUAL& residual, int n, double* x, double* fvec, double* fjac,
                              int ldfjac, double tol, int& maxfev, int& info, double* wa, int lwa, int& iterations)
{
    constexpr double Step_Bound_Factor = 100.0;
    info = Hybrid_Improper_Input;
    iterations = 0;
    if (n < 1 || ldfjac < n || tol < 0.0 || lwa < Hybrid_Work_Length(n)) {
        return info;
    }
    if (maxfev < 1) {
        maxfev = Hybrid_Default_Iteration_Limit;
    }
    double* diag = wa;
    // With unit scales in mode 2 the scaled norms are plain Euclidean norms of x and of the step.
    std::fill(diag, diag + n, 1.0);
    int nfev = 0;
    int njev = 0;
    // Six vectors of length n come first, then the packed triangle: for n = 4 that is 24 + 10 =
    // 34, exactly Hybrid_Work_Length(4). Changing an offset means changing that length too.
    Solve_Hybrid_Powell_System(residual, n, x, fvec, fjac, ldfjac, tol, maxfev, diag, Scale_Given, Step_Bound_Factor, 0,
                               info, nfev, njev, wa + 6 * n, n * (n + 1) / 2, wa + n, wa + 2 * n, wa + 3 * n,
                               wa + 4 * n, wa + 5 * n, iterations);
    if (info == Hybrid_No_Progress_Iter) {
        info = Hybrid_No_Progress_Jac;
    }
    return info;
}
