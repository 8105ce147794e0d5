/*
 * Seeks a factor whose trial utilisation falls in the window by running a small state machine. The
 * start step either finishes at once or picks the decreasing or increasing phase; these look for
 * one point below and one above the target, and refinement or bracketing then narrows the interval
 * between them. Phases pass their points on through one shared search object and return the phase
 * to run next. A separate function lifts the utilisation of failed checks, which the phases rely
 * on to tell a real upper point from an artificial one.
 */
#include "end_plate/checks/load_increase_search.h"

#include "geometry/brent_root.h"

#include <algorithm>
#include <cmath>

namespace {

struct POINT
{
    double f = -1.0; // a factor of -1 stands for "no point"
    double U = -1.0;
};

// Both ends belong to the window, so 0.975 and 1.0 are hits, while the -1 of a missing utilisation
// is not.
bool Is_In_Window(double U)
{
    return U >= Load_Increase_Window_Low && U <= Load_Increase_Window_High;
}

// Transitions only lead forward in this order, so a phase runs at most once and a search costs at
// most 401 trials: one at the start and 100 in each of four phases.
enum PHASE : int
{
    PHASE_DECREASING,
    PHASE_INCREASING,
    PHASE_REFINEMENT,
    PHASE_BRACKETING,
    PHASE_DONE,
};

// Keeps a reference to the trial function, which must outlive the search. The lower and upper
// points have to be set before refinement or bracketing is entered.
struct SEARCH
{
    explicit SEARCH(const LOAD_INCREASE_CHECK& trial_check) : check(trial_check) {}

    const LOAD_INCREASE_CHECK& check;
    bool has_hint = false;
    double hint = 0.0;
    POINT current;      // the point a phase starts from
    POINT lower, upper; // the points a refinement or bracketing phase starts from
    LOAD_INCREASE_OUTCOME outcome;
};

// Reports 1/f rather than the utilisation of the trial: a factor of 0.8 gives 1.25. The factor
// must be positive.
PHASE Accept(SEARCH& search, double f)
{
    search.outcome = {f, 1.0 / f, 1, 0};
    return PHASE_DONE;
}

// Found is 1 here as well, so only the factor of -1 tells this outcome from a success.
PHASE Give_Up(SEARCH& search, int abort_code)
{
    search.outcome = {-1.0, -1.0, 1, abort_code};
    return PHASE_DONE;
}

/// Accepts the lower point when it is a usable factor inside the window, else gives up.
PHASE Accept_Lower_or_Give_Up(SEARCH& search, const POINT& lower)
{
    if (lower.f > 0.0 && Is_In_Window(lower.U)) {
        return Accept(search, lower.f);
    }
    return Give_Up(search, 0);
}

/// The proportional guess of the decreasing phase: 1/U, lowered to the hint; 0 when only halving applies.
double Decreasing_Guess(const SEARCH& search, double U, double last_f)
{
    // From factor 1, a U of 1.6 gives 0.625; a hint of 0.5 would replace it.
    if (U > 0.0) {
        const double f = 1.0 / U;
        return search.has_hint && search.hint < f ? search.hint : f;
    }
    return search.has_hint && search.hint < last_f ? search.hint : 0.0;
}

/// Below the last factor the guess is taken with a margin of 10 %, else the last factor is halved.
double Decreasing_Trial_Factor(double guess, double last_f)
{
    // The result is below the last factor in either case, so the phase keeps moving down: a guess
    // of 0.625 after factor 1 gives 0.5625, and a guess of 1.2 gives 0.5.
    constexpr double margin = 0.9;
    return guess > 0.0 && guess < last_f ? margin * guess : 0.5 * last_f;
}

PHASE Run_Decreasing_Phase(SEARCH& search)
{
    // Without a utilisation above 1 the start point is a failed check with no utilisation (-1). It
    // cannot serve as an upper point, so a low trial then leads to the increasing phase instead of
    // refinement.
    const bool has_upper = search.current.U > 1.0;
    POINT upper = has_upper ? search.current : POINT{};
    double last_f = search.current.f;
    double guess = Decreasing_Guess(search, search.current.U, last_f);
    for (int trial = 0; trial < Load_Increase_Phase_Trials; ++trial) {
        const double f = Decreasing_Trial_Factor(guess, last_f);
        // Pure halving from 1 tries factors down to 1/512 and stops before 1/1024.
        if (f < Load_Increase_Minimum_Factor) {
            return Give_Up(search, 0);
        }
        const LOAD_INCREASE_TRIAL result = search.check(f);
        if (result.Abort < 0) {
            return Give_Up(search, result.Abort);
        }
        const double U = result.Utilisation;
        if (Is_In_Window(U)) {
            return Accept(search, f);
        }
        if (U < Load_Increase_Window_Low) {
            search.current = {f, U};
            if (!has_upper) {
                return PHASE_INCREASING;
            }
            search.lower = {f, U};
            search.upper = upper;
            return PHASE_REFINEMENT;
        }
        // Only a real utilisation may tighten the upper point, because a lifted one is artificial
        // and would distort the interpolation that follows.
        if (has_upper && result.Status == 0 && U < upper.U) {
            upper = {f, U};
        }
        last_f = f;
        guess = Decreasing_Guess(search, U, last_f);
    }
    return Give_Up(search, 0);
}

// Raises the factor until a real utilisation above 1 closes the bracket. Failed checks with a
// lifted utilisation only limit the trials from above, and the phase goes on below them.
PHASE Run_Increasing_Phase(SEARCH& search)
{
    constexpr double w_min = 0.6, w_max = 0.9;
    constexpr double proportional_margin = 1.1;
    POINT lower = search.current;
    POINT upper;
    bool has_upper = false;
    POINT last = search.current;
    for (int trial = 0; trial < Load_Increase_Phase_Trials; ++trial) {
        if (has_upper && upper.f - lower.f < Load_Increase_Factor_Resolution * lower.f) {
            break;
        }
        double f = 0.0;
        if (has_upper) {
            // Interpolates towards U = 1, with the weight on the upper factor kept within 0.6 to
            // 0.9. Points (0.8, 0.7) and (1.2, 1.12) give a weight of 0.714 and a trial at 1.086.
            // The divisor is positive because lower.U is at most 1 and upper.U is above it.
            const double w = std::clamp((1.0 - lower.U) / (upper.U - lower.U), w_min, w_max);
            f = w * upper.f + (1.0 - w) * lower.f;
        } else if (last.U > 0.0 && 1.0 / last.U > last.f) {
            // Overshoots on purpose to obtain an upper point: U 0.5 at factor 1 leads to 2.2,
            // where a proportional check yields 1.1.
            f = proportional_margin / last.U;
        } else {
            f = 2.0 * last.f;
        }
        const LOAD_INCREASE_TRIAL result = search.check(f);
        if (result.Abort < 0) {
            return Give_Up(search, result.Abort);
        }
        const double U = result.Utilisation;
        last = {f, U};
        if (U <= 1.0) {
            // A trial that does not raise the utilisation leaves the lower point alone and only
            // steers the next guess through last.
            if (U > lower.U) {
                lower = {f, U};
                if (U >= Load_Increase_Window_Low) {
                    return Accept(search, f);
                }
            }
        } else if (result.Status != 0) {
            upper = {f, U};
            has_upper = true;
        } else {
            search.lower = lower;
            search.upper = {f, U};
            // Brent's method needs values of opposite sign at the two ends. A lower point above
            // 0.9875, possible only for the start point, would make both positive.
            return lower.U > Load_Increase_Target ? PHASE_BRACKETING : PHASE_REFINEMENT;
        }
    }
    return Accept_Lower_or_Give_Up(search, lower);
}

/// Brent's root finding on g(f) = U(f) - 0.9875 between the lower point (a) and the upper point (b).
PHASE Run_Refinement_Phase(SEARCH& search)
{
    constexpr double relative_tolerance = 2e-12;
    constexpr double absolute_tolerance = 5e-13;
    const double g_limit = Load_Increase_Window_High - Load_Increase_Target;
    // For points (1, 0.5) and (2.2, 1.1) the values are -0.4875 and 0.1125; a linear step lands on
    // 1.975, where a proportional check gives exactly the target.
    BRENT_BRACKET s = Start_Brent_Bracket(search.lower.f, search.lower.U - Load_Increase_Target, search.upper.f,
                                          search.upper.U - Load_Increase_Target);
    for (int evaluation = 0; evaluation < Load_Increase_Phase_Trials; ++evaluation) {
        const double xm = Order_Brent_Bracket(s);
        if (std::fabs(s.fb) <= Load_Increase_Half_Width) {
            // In floating point 1.0 - 0.9875 need not equal the half width to the last digit, so
            // this separate limit keeps a utilisation just above 1 from being accepted.
            if (s.fb > g_limit) {
                return PHASE_BRACKETING;
            }
            return s.b > 0.0 ? Accept(search, s.b) : Give_Up(search, 0);
        }
        const double tol1 = relative_tolerance * std::fabs(s.b) + absolute_tolerance;
        // The interval has shrunk to the tolerance without a hit, as when the utilisation jumps
        // across the window. Bracketing then starts again from the original points, which this
        // phase leaves unchanged.
        if (std::fabs(xm) <= tol1) {
            return PHASE_BRACKETING;
        }
        const LOAD_INCREASE_TRIAL result = search.check(Next_Brent_Argument(s, tol1));
        if (result.Abort < 0) {
            return Give_Up(search, result.Abort);
        }
        s.fb = result.Utilisation - Load_Increase_Target;
    }
    return PHASE_BRACKETING;
}

// Narrows the interval by interpolating towards U = 1, not 0.9875, and keeps lower.U <= 1 <
// upper.U throughout. The weight limits hold a trial at least 2 % of the interval away from both
// ends, so the interval shrinks even when one end hardly moves.
PHASE Run_Bracketing_Phase(SEARCH& search)
{
    constexpr double w_min = 0.02, w_max = 0.98;
    POINT lower = search.lower;
    POINT upper = search.upper;
    for (int trial = 0; trial < Load_Increase_Phase_Trials; ++trial) {
        const double w = std::clamp((1.0 - lower.U) / (upper.U - lower.U), w_min, w_max);
        double f = lower.f + w * (upper.f - lower.f);
        // Rounding can put the trial on an end point, which would repeat a known check; the middle
        // is tried instead.
        if (f <= lower.f || f >= upper.f) {
            f = 0.5 * (lower.f + upper.f);
        }
        const LOAD_INCREASE_TRIAL result = search.check(f);
        if (result.Abort < 0) {
            return Give_Up(search, result.Abort);
        }
        const double U = result.Utilisation;
        if (U >= upper.U || U <= lower.U) {
            return Accept_Lower_or_Give_Up(search, lower); // not monotonic: no factor is trusted between them
        }
        if (U <= 1.0) {
            lower = {f, U};
        } else {
            upper = {f, U};
        }
        // Tested after either end has moved, so a lower point that was in the window from the
        // start is accepted after the first consistent trial.
        if (Is_In_Window(lower.U)) {
            return lower.f > 0.0 ? Accept(search, lower.f) : Give_Up(search, 0);
        }
    }
    return Give_Up(search, 0);
}

/// The start: quick acceptance, the first trial below the plastic hint, and the choice of the first phase.
PHASE Start_Search(SEARCH& search, int previous_result, double U0, double min_plastic)
{
    // No trial is needed here: a passed check with U0 0.98 reports factor 1.0204 and U0 itself.
    if (previous_result == 0 && Is_In_Window(U0)) {
        search.outcome = {1.0 / U0, U0, 1, 0};
        return PHASE_DONE;
    }
    constexpr double hint_margin = 0.99, first_trial_margin = 0.9;
    search.has_hint = min_plastic > 0.0;
    // A plastic bound of 1.25 gives a hint of 0.792 and a first trial at 0.72.
    search.hint = search.has_hint ? hint_margin / min_plastic : 0.0;
    search.current = {1.0, U0};
    if (min_plastic > 1.0) {
        const double f1 = first_trial_margin / min_plastic;
        const LOAD_INCREASE_TRIAL result = search.check(f1);
        if (result.Abort < 0) {
            search.outcome = {0.0, 0.0, 0, result.Abort};
            return PHASE_DONE;
        }
        if (Is_In_Window(result.Utilisation)) {
            return Accept(search, f1);
        }
        // With practically no utilisation there is nothing to scale towards, so the factor just
        // checked is reported with its utilisation as it stands, not with 1/f.
        if (result.Utilisation <= Load_Increase_No_Utilisation) {
            search.outcome = {f1, result.Utilisation, 1, 0};
            return PHASE_DONE;
        }
        search.current = {f1, result.Utilisation};
    } else if (previous_result == 0 && U0 <= Load_Increase_No_Utilisation) {
        search.outcome = {1.0, U0, 1, 0};
        return PHASE_DONE;
    }
    // A utilisation of -1 goes to the decreasing phase just like one above 1.
    if (search.current.U >= 0.0 && search.current.U <= 1.0) {
        return PHASE_INCREASING;
    }
    return PHASE_DECREASING;
}

} // namespace

double Lift_Failed_Trial_Utilisation(double utilisation, int check_result, bool all_bolts_plastified, double factor,
                                     int* status)
{
    *status = check_result;
    if (check_result == 0) {
        return utilisation;
    }
    constexpr double failure_slope = 0.1;
    // With U 0.7 at factor 0.5 the result is 1.5 when all bolts are plastified, else 1.05. Both
    // forms grow with the factor, so interpolation still sees a rising function.
    double U = utilisation;
    if (all_bolts_plastified) {
        U = std::max(U, factor + 1.0);
    } else if (U < 1.0) {
        U = std::max(U, 1.0 + failure_slope * factor);
    } else {
        *status = 0;
    }
    // A failed check must stay above the window, also where 1 + 0.1 f rounds to 1 for a tiny factor.
    if (U <= Load_Increase_Window_High) {
        U = std::nextafter(Load_Increase_Window_High, 2.0);
    }
    return U;
}

LOAD_INCREASE_OUTCOME Search_Load_Increase_Factor(const LOAD_INCREASE_CHECK& check, int previous_result,
                                                  double unscaled_utilisation, double min_plastic)
{
    SEARCH search(check);
    if (previous_result < 0) {
        // The rest of the outcome keeps its defaults, so Found stays 0 and no trial is run.
        search.outcome.Result = previous_result;
        return search.outcome;
    }
    PHASE phase = Start_Search(search, previous_result, unscaled_utilisation, min_plastic);
    while (phase != PHASE_DONE) {
        switch (phase) {
        case PHASE_DECREASING:
            phase = Run_Decreasing_Phase(search);
            break;
        case PHASE_INCREASING:
            phase = Run_Increasing_Phase(search);
            break;
        case PHASE_REFINEMENT:
            phase = Run_Refinement_Phase(search);
            break;
        case PHASE_BRACKETING:
            phase = Run_Bracketing_Phase(search);
            break;
        case PHASE_DONE:
            break;
        }
    }
    return search.outcome;
}
