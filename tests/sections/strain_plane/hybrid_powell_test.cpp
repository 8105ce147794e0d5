/*
 * Checks the nonlinear equation solver on two small systems with known roots, on its input checks
 * and limits, and on its callback protocol. The solver calls one residual function for everything
 * and tells it through a flag whether it wants function values, the Jacobian or a look at the
 * proposed step; a negative flag set by the callback ends the run and comes back as info. Solve()
 * supplies the arrays and gathers the results. Tests that need the exact work length or the
 * changed iteration limit call the solver directly.
 */
#include "sections/strain_plane/hybrid_powell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

/// Rosenbrock's function as a system: f1 = 10 (x2 - x1^2), f2 = 1 - x1; root (1, 1).
void Rosenbrock(int, const double* x, double* fvec, double* fjac, int ldfjac, int& flag)
{
    if (flag == Residual_Values) {
        fvec[0] = 10.0 * (x[1] - x[0] * x[0]);
        fvec[1] = 1.0 - x[0];
    } else if (flag == Residual_Jacobian) {
        // The Jacobian is stored by columns: entries 0 and 1 are the derivatives by the first
        // unknown, those from ldfjac on by the second. Any other flag leaves all arguments
        // untouched.
        fjac[0] = -20.0 * x[0];
        fjac[1] = -1.0;
        fjac[ldfjac] = 10.0;
        fjac[ldfjac + 1] = 0.0;
    }
}

/// Powell's singular function (four unknowns, singular Jacobian at the root 0).
void Powell_Singular(int, const double* x, double* fvec, double* fjac, int ldfjac, int& flag)
{
    const double s5 = std::sqrt(5.0);
    const double s10 = std::sqrt(10.0);
    if (flag == Residual_Values) {
        fvec[0] = x[0] + 10.0 * x[1];
        fvec[1] = s5 * (x[2] - x[3]);
        fvec[2] = (x[1] - 2.0 * x[2]) * (x[1] - 2.0 * x[2]);
        fvec[3] = s10 * (x[0] - x[3]) * (x[0] - x[3]);
    } else if (flag == Residual_Jacobian) {
        auto j = [&](int i, int k) -> double& { return fjac[i + k * ldfjac]; };
        // Only eight of the sixteen entries are assigned below, so the others have to be cleared
        // first.
        for (int i = 0; i < 4; ++i) {
            for (int k = 0; k < 4; ++k) {
                j(i, k) = 0.0;
            }
        }
        j(0, 0) = 1.0;
        j(0, 1) = 10.0;
        j(1, 2) = s5;
        j(1, 3) = -s5;
        // Rows 2 and 3 come from squares, so their derivatives vanish together with the residuals
        // at the root. This makes the Jacobian singular there.
        j(2, 1) = 2.0 * (x[1] - 2.0 * x[2]);
        j(2, 2) = -4.0 * (x[1] - 2.0 * x[2]);
        j(3, 0) = 2.0 * s10 * (x[0] - x[3]);
        j(3, 3) = -2.0 * s10 * (x[0] - x[3]);
    }
}

struct SOLVE
{
    std::vector<double> x;
    std::vector<double> fvec;
    // Starting values outside the expected results, so a result the solver failed to write would
    // show.
    int info = -99;
    int iterations = -1;
};

// Takes the start vector by value, because the solver overwrites it with the solution. The limit
// is a copy as well, so a value the solver puts in its place does not reach the caller.
SOLVE Solve(const NONLINEAR_RESIDUAL& f, std::vector<double> x, double tol, int maxfev)
{
    const int n = static_cast<int>(x.size());
    SOLVE s;
    s.fvec.assign(n, 0.0);
    std::vector<double> fjac(n * n), wa(Hybrid_Work_Length(n));
    Solve_Nonlinear_Equations(f, n, x.data(), s.fvec.data(), fjac.data(), n, tol, maxfev, s.info, wa.data(),
                              static_cast<int>(wa.size()), s.iterations);
    s.x = x;
    return s;
}

TEST(HybridPowell, SolvesRosenbrockFromTheClassicStart)
{
    const SOLVE s = Solve(Rosenbrock, {-1.2, 1.0}, 1e-10, 0);
    EXPECT_EQ(s.info, Hybrid_Step_Converged);
    EXPECT_NEAR(s.x[0], 1.0, 1e-9);
    EXPECT_NEAR(s.x[1], 1.0, 1e-9);
    EXPECT_GT(s.iterations, 1);
}

TEST(HybridPowell, SolvesPowellsSingularFunction)
{
    const SOLVE s = Solve(Powell_Singular, {3.0, -1.0, 0.0, 1.0}, 1e-10, 0);
    // Convergence is slow towards a singular root, so any end code from step convergence upwards
    // is accepted and the roots are checked only to 1e-4.
    EXPECT_GE(s.info, Hybrid_Step_Converged);
    for (double v : s.x) {
        EXPECT_NEAR(v, 0.0, 1e-4);
    }
}

TEST(HybridPowell, ImproperInputCallsNothing)
{
    int calls = 0;
    auto counting = [&](int, const double*, double*, double*, int, int&) { ++calls; };
    // The negative tolerance must be refused before the first evaluation, which the call counter
    // proves.
    const SOLVE s = Solve(counting, {1.0, 2.0}, -1.0, 0);
    EXPECT_EQ(s.info, Hybrid_Improper_Input);
    EXPECT_EQ(s.iterations, 0);
    EXPECT_EQ(calls, 0);

    // Two unknowns need 15 work values, as the next test uses; 14 must be refused in the same way.
    std::vector<double> x{1.0, 2.0}, fvec(2), fjac(4), wa(14);
    int maxfev = 0, info = -1, iterations = -1;
    Solve_Nonlinear_Equations(counting, 2, x.data(), fvec.data(), fjac.data(), 2, 1e-8, maxfev, info, wa.data(), 14,
                              iterations);
    EXPECT_EQ(info, Hybrid_Improper_Input) << "work array one short";
    EXPECT_EQ(calls, 0);
}

TEST(HybridPowell, ZeroIterationLimitBecomesTwoHundred)
{
    std::vector<double> x{-1.2, 1.0}, fvec(2), fjac(4), wa(15);
    int maxfev = 0, info = 0, iterations = 0;
    Solve_Nonlinear_Equations(Rosenbrock, 2, x.data(), fvec.data(), fjac.data(), 2, 1e-8, maxfev, info, wa.data(), 15,
                              iterations);
    // The limit is passed by reference, and the solver writes the default it used back into it.
    EXPECT_EQ(maxfev, 200);
}

/// Rosenbrock with the Newton step known in closed form at the start: the first dogleg step is the full
/// Gauss-Newton step because the initial bound 100 |x0| is far larger.
TEST(HybridPowell, StopAtTheFirstTrialPointKeepsThatPoint)
{
    const std::vector<double> x0{-1.2, 1.0};
    int residual_calls = 0;
    auto stop_at_trial = [&](int n, const double* x, double* fvec, double* fjac, int ld, int& flag) {
        const bool values = flag == Residual_Values;
        Rosenbrock(n, x, fvec, fjac, ld, flag);
        // The first value request is for the start point, the second for the first trial point.
        // Jacobian requests do not advance the counter. The residuals are computed before the flag
        // is set, so fvec belongs to the point at which the run stops.
        if (values && ++residual_calls == 2) {
            flag = -1;
        }
    };
    const SOLVE s = Solve(stop_at_trial, x0, 1e-10, 0);
    // Newton: J d = f with J = [[24, 10], [-1, 0]], f = (-4.4, 2.2): d1 = -2.2, d2 = (-4.4 + 52.8)/10.
    EXPECT_EQ(s.info, -1);
    EXPECT_EQ(s.iterations, 1);
    // The step is subtracted: -1.2 + 2.2 = 1 and 1 - 4.84 = -3.84. There f1 = 10 (-3.84 - 1) =
    // -48.4, far more than at the start, yet the stopped run returns this point and its residuals.
    EXPECT_NEAR(s.x[0], 1.0, 1e-12);
    EXPECT_NEAR(s.x[1], 1.0 - 4.84, 1e-12);
    EXPECT_NEAR(s.fvec[0], 10.0 * (s.x[1] - 1.0), 1e-12);
    EXPECT_NEAR(s.fvec[1], 0.0, 1e-12);
}

TEST(HybridPowell, StepHookShortensTheStep)
{
    int residual_calls = 0;
    auto halving = [&](int n, const double* x, double* fvec, double* fjac, int ld, int& flag) {
        // For a step request fvec holds the proposed step, not residuals, and may be changed in
        // place. Returning here keeps the residual function from running and the counter from
        // advancing.
        if (flag == Residual_Step) {
            for (int i = 0; i < n; ++i) {
                fvec[i] *= 0.5;
            }
            return;
        }
        const bool values = flag == Residual_Values;
        Rosenbrock(n, x, fvec, fjac, ld, flag);
        if (values && ++residual_calls == 2) {
            flag = -1;
        }
    };
    const SOLVE s = Solve(halving, {-1.2, 1.0}, 1e-10, 0);
    // Half of the full step from the previous test: x1 = -0.1 and x2 = -1.42.
    EXPECT_NEAR(s.x[0], -1.2 + 0.5 * 2.2, 1e-12);
    EXPECT_NEAR(s.x[1], 1.0 - 0.5 * 4.84, 1e-12);

    // A hook that ignores the step request changes nothing.
    const SOLVE plain = Solve(Rosenbrock, {-1.2, 1.0}, 1e-10, 0);
    auto ignoring = [](int n, const double* x, double* fvec, double* fjac, int ld, int& flag) {
        if (flag != Residual_Step) {
            Rosenbrock(n, x, fvec, fjac, ld, flag);
        }
    };
    const SOLVE hooked = Solve(ignoring, {-1.2, 1.0}, 1e-10, 0);
    // Compared exactly, not within a tolerance: the additional request must not disturb a single
    // bit of the run.
    EXPECT_EQ(hooked.x, plain.x);
    EXPECT_EQ(hooked.iterations, plain.iterations);
}

TEST(HybridPowell, IterationLimitCountsAcceptedSteps)
{
    // The tolerance of 1e-14 is too strict to be met in three iterations on this slowly converging
    // system, so the limit ends the run.
    const SOLVE s = Solve(Powell_Singular, {3.0, -1.0, 0.0, 1.0}, 1e-14, 3);
    EXPECT_EQ(s.info, Hybrid_Iteration_Limit);
    EXPECT_EQ(s.iterations, 3);
}

TEST(HybridPowell, NormSurvivesHugeAndTinyComponents)
{
    const double huge[] = {3e200, 4e200};
    // Squaring directly would overflow, since 9e400 exceeds the range of double, and the tiny
    // squares of about 1e-399 would become zero. The 3-4-5 triangle gives the exact norm in each
    // case.
    EXPECT_DOUBLE_EQ(Scaled_Euclidean_Norm(2, huge), 5e200);
    const double tiny[] = {3e-200, 4e-200};
    EXPECT_DOUBLE_EQ(Scaled_Euclidean_Norm(2, tiny), 5e-200);
    const double mixed[] = {3.0, 4.0, 0.0};
    EXPECT_DOUBLE_EQ(Scaled_Euclidean_Norm(3, mixed), 5.0);
}

} // namespace
