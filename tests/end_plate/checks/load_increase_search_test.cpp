#include "end_plate/checks/load_increase_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

/// A check whose utilisation is a function of the factor, recording the factors tried.
struct MODEL_CHECK
{
    explicit MODEL_CHECK(std::function<double(double)> utilisation) : U(std::move(utilisation)) {}

    std::function<double(double)> U;
    std::vector<double> factors;
    int fail_from_trial = -1; ///< trials from this one on are failed checks (utilisation lifted)
    int abort_at_trial = -1;  ///< this trial is aborted by the user

    LOAD_INCREASE_CHECK Check()
    {
        return [this](double f) {
            const int trial = static_cast<int>(factors.size());
            factors.push_back(f);
            LOAD_INCREASE_TRIAL result;
            if (trial == abort_at_trial) {
                result.Abort = -3;
                result.Utilisation = -1.0;
                return result;
            }
            const int check_result = fail_from_trial >= 0 && trial >= fail_from_trial ? 1 : 0;
            result.Utilisation = Lift_Failed_Trial_Utilisation(U(f), check_result, false, f, &result.Status);
            return result;
        };
    }
};

TEST(LoadIncreaseSearch, ProportionalChecksAreSolvedInTwoTrials)
{
    // U(f) = 0.5 f: 1.1/0.5 = 2.2 gives U = 1.1, then the secant step lands on 0.9875/0.5 = 1.975.
    MODEL_CHECK half([](double f) { return 0.5 * f; });
    const LOAD_INCREASE_OUTCOME up = Search_Load_Increase_Factor(half.Check(), 0, 0.5, 0.0);
    ASSERT_EQ(half.factors.size(), 2u);
    EXPECT_DOUBLE_EQ(half.factors[0], 2.2);
    EXPECT_NEAR(half.factors[1], 1.975, 1e-12);
    EXPECT_NEAR(up.Factor, 1.975, 1e-12);
    EXPECT_NEAR(up.Utilisation, 1.0 / 1.975, 1e-12);
    EXPECT_EQ(up.Found, 1);
    EXPECT_EQ(up.Result, 0);

    // U(f) = 2 f: 0.9 · 1/2 = 0.45 gives U = 0.9, then 0.9875/2 = 0.49375.
    MODEL_CHECK twice([](double f) { return 2.0 * f; });
    const LOAD_INCREASE_OUTCOME down = Search_Load_Increase_Factor(twice.Check(), 0, 2.0, 0.0);
    ASSERT_EQ(twice.factors.size(), 2u);
    EXPECT_DOUBLE_EQ(twice.factors[0], 0.45);
    EXPECT_NEAR(down.Factor, 0.49375, 1e-12);
    EXPECT_NEAR(down.Utilisation, 1.0 / 0.49375, 1e-9);
}

TEST(LoadIncreaseSearch, FoundFactorBracketsTheLimitOfNonlinearChecks)
{
    struct CASE
    {
        const char* name;
        std::function<double(double)> U;
        double U0;
    };
    const std::vector<CASE> cases = {
        {"convex", [](double f) { return 0.3 * std::pow(f, 1.5); }, 0.3},
        {"concave", [](double f) { return 0.4 * std::sqrt(f); }, 0.4},
        {"overloaded", [](double f) { return 1.8 * f * f; }, 1.8},
        {"offset", [](double f) { return 0.2 + 0.1 * f; }, 0.3},
        {"plateau", [](double f) { return f < 3.0 ? 0.1 * f : 0.3 + 0.4 * (f - 3.0); }, 0.1},
    };
    for (const CASE& c : cases) {
        MODEL_CHECK model(c.U);
        const LOAD_INCREASE_OUTCOME outcome = Search_Load_Increase_Factor(model.Check(), 0, c.U0, 0.0);
        ASSERT_GT(outcome.Factor, 0.0) << c.name;
        const double U = c.U(outcome.Factor);
        EXPECT_GE(U, Load_Increase_Window_Low) << c.name;
        EXPECT_LE(U, Load_Increase_Window_High) << c.name;
        EXPECT_DOUBLE_EQ(outcome.Utilisation, 1.0 / outcome.Factor) << c.name;
        EXPECT_LT(model.factors.size(), 20u) << c.name;
    }
}

TEST(LoadIncreaseSearch, StartShortcutsAndPlasticHint)
{
    // Inside the window after a passed check: no trial.
    MODEL_CHECK none([](double f) { return 0.98 * f; });
    LOAD_INCREASE_OUTCOME outcome = Search_Load_Increase_Factor(none.Check(), 0, 0.98, 0.0);
    EXPECT_TRUE(none.factors.empty());
    EXPECT_NEAR(outcome.Factor, 1.0 / 0.98, 1e-12);
    EXPECT_DOUBLE_EQ(outcome.Utilisation, 0.98);

    // The same utilisation after a failed plain check is not taken on trust: trials from 1.1/0.98, and Brent's
    // first swap brings back the factor 1.
    MODEL_CHECK again([](double f) { return 0.98 * f; });
    outcome = Search_Load_Increase_Factor(again.Check(), 1, 0.98, 0.0);
    ASSERT_FALSE(again.factors.empty());
    EXPECT_NEAR(again.factors[0], 1.1 / 0.98, 1e-12);
    EXPECT_DOUBLE_EQ(outcome.Factor, 1.0);
    EXPECT_DOUBLE_EQ(outcome.Utilisation, 1.0);

    // No utilisation at all and no plastic hint: Factor 1, U0 kept, no trial.
    MODEL_CHECK empty([](double) { return -1.0; });
    outcome = Search_Load_Increase_Factor(empty.Check(), 0, -1.0, 0.0);
    EXPECT_TRUE(empty.factors.empty());
    EXPECT_DOUBLE_EQ(outcome.Factor, 1.0);
    EXPECT_DOUBLE_EQ(outcome.Utilisation, -1.0);
    EXPECT_EQ(outcome.Found, 1);

    // U_pl,min = 2: the first trial at 0.9/2 = 0.45 already lies in the window for U(f) = 2.2 f.
    MODEL_CHECK hinted([](double f) { return 2.2 * f; });
    outcome = Search_Load_Increase_Factor(hinted.Check(), 0, 2.2, 2.0);
    ASSERT_EQ(hinted.factors.size(), 1u);
    EXPECT_DOUBLE_EQ(outcome.Factor, 0.45);
    EXPECT_NEAR(outcome.Utilisation, 1.0 / 0.45, 1e-12);
}

TEST(LoadIncreaseSearch, FailedChecksAreNeverAcceptedAsTheFactor)
{
    // A check that fails at every factor with a small utilisation (a section that cannot be checked): the lifted
    // values 1 + 0.1 f approach 1 from above as the factor is halved, but never enter the window. Halved from 1,
    // the factor is 1/512 after nine trials and would be 1/1024 < 1/1000 at the tenth: the search gives up there
    // instead of repeating the same failed check up to its trial limit.
    MODEL_CHECK failing([](double) { return 0.2; });
    failing.fail_from_trial = 0;
    LOAD_INCREASE_OUTCOME outcome = Search_Load_Increase_Factor(failing.Check(), 1, -1.0, 0.0);
    EXPECT_DOUBLE_EQ(outcome.Factor, -1.0);
    EXPECT_DOUBLE_EQ(outcome.Utilisation, -1.0);
    EXPECT_EQ(outcome.Found, 1);
    ASSERT_EQ(failing.factors.size(), 9u);
    EXPECT_DOUBLE_EQ(failing.factors.back(), 1.0 / 512.0);

    // The plain check failed at f = 1 with U = 0.6 and fails at every factor (the damage is not in the loads): the
    // increasing phase starts at (1, 0.6), tries 1.1/0.6 = 1.83 and closes in on f = 1 from above with failed trials.
    // Each closes the bracket to at most 0.9 of itself (w <= 0.9), so from 0.83 it is below 1/1000 of the factor
    // after at most ln(0.83/0.001)/ln(1/0.9) = 64 trials; the search gives up there, not after its 100.
    MODEL_CHECK always_failing([](double) { return 0.6; });
    always_failing.fail_from_trial = 0;
    outcome = Search_Load_Increase_Factor(always_failing.Check(), 1, 0.6, 0.0);
    EXPECT_DOUBLE_EQ(outcome.Factor, -1.0);
    EXPECT_EQ(outcome.Found, 1);
    EXPECT_LE(always_failing.factors.size(), 65u);
    EXPECT_NEAR(always_failing.factors.back(), 1.0, 1e-3);

    // A failed check that reports exactly 1.0 is lifted above the window as well.
    int status = 0;
    EXPECT_GT(Lift_Failed_Trial_Utilisation(1.0, 1, false, 1.0, &status), 1.0);
    EXPECT_EQ(status, 0);
    EXPECT_GT(Lift_Failed_Trial_Utilisation(0.5, 1, false, 1e-17, &status), 1.0);
    EXPECT_EQ(status, 1);
    EXPECT_DOUBLE_EQ(Lift_Failed_Trial_Utilisation(0.5, 1, true, 2.0, &status), 3.0);
    EXPECT_DOUBLE_EQ(Lift_Failed_Trial_Utilisation(0.5, 0, false, 2.0, &status), 0.5);

    // The check fails above f = 1.5 where its utilisation is only 0.75: a jump over the window, so no factor at
    // all rather than one of the failed trials.
    const LOAD_INCREASE_CHECK by_factor = [](double f) {
        LOAD_INCREASE_TRIAL result;
        result.Utilisation = Lift_Failed_Trial_Utilisation(0.5 * f, f > 1.5 ? 1 : 0, false, f, &result.Status);
        return result;
    };
    outcome = Search_Load_Increase_Factor(by_factor, 0, 0.5, 0.0);
    EXPECT_DOUBLE_EQ(outcome.Factor, -1.0);
}

TEST(LoadIncreaseSearch, JumpsAndAbortsEndTheSearch)
{
    // The utilisation jumps over the window: no factor is accepted.
    MODEL_CHECK jump([](double f) { return f < 1.9 ? 0.5 * f : 1.5; });
    LOAD_INCREASE_OUTCOME outcome = Search_Load_Increase_Factor(jump.Check(), 0, 0.5, 0.0);
    EXPECT_DOUBLE_EQ(outcome.Factor, -1.0);
    EXPECT_DOUBLE_EQ(outcome.Utilisation, -1.0);
    EXPECT_LE(jump.factors.size(), 4u * Load_Increase_Phase_Trials + 1u);

    // An abort in the first trial at 0.9/U_pl,min leaves the record cleared.
    MODEL_CHECK first([](double f) { return 2.2 * f; });
    first.abort_at_trial = 0;
    outcome = Search_Load_Increase_Factor(first.Check(), 0, 2.2, 2.0);
    EXPECT_EQ(outcome.Result, -3);
    EXPECT_EQ(outcome.Found, 0);
    EXPECT_DOUBLE_EQ(outcome.Factor, 0.0);

    // An abort in the refinement gives up with the abort code.
    MODEL_CHECK later([](double f) { return 0.5 * f; });
    later.abort_at_trial = 1;
    outcome = Search_Load_Increase_Factor(later.Check(), 0, 0.5, 0.0);
    EXPECT_EQ(outcome.Result, -3);
    EXPECT_EQ(outcome.Found, 1);
    EXPECT_DOUBLE_EQ(outcome.Factor, -1.0);

    // A negative plain check is handed back without any trial.
    MODEL_CHECK unused([](double f) { return f; });
    outcome = Search_Load_Increase_Factor(unused.Check(), -2, 0.5, 0.0);
    EXPECT_EQ(outcome.Result, -2);
    EXPECT_EQ(outcome.Found, 0);
    EXPECT_TRUE(unused.factors.empty());
}

} // namespace
