#pragma once
// The search for the load-increase factor f_U of one load combination: the factor by which all six internal forces
// can be multiplied before the governing utilisation of the joint reaches 1. The complete check of the combination
// (with its plate FE analysis) is treated as a function U(f) and a factor is sought whose utilisation lies in the
// window 0.975 <= U <= 1.0.
//
// Every trial costs a full FE analysis, so the first guesses use the proportionality of utilisation and load (1/U,
// 1.1/U, 0.9/U) and the plastic lower bound U_pl,min as a hint; a nearly proportional check is then bracketed by the
// first trial and solved by one secant step. Four phases follow one another (decreasing, increasing, Brent's root
// finding on U - 0.9875, bracketing), each limited to 100 trials. A check that fails for a reason other than the
// loads fails at every factor: the decreasing phase gives up below a factor of 1/1000, and the increasing phase ends
// as after its last trial once its points lie closer than 1/1000 of their factor.
//
// A failed check never yields the factor: the caller lifts its utilisation strictly above 1 (see
// Lift_Failed_Trial_Utilisation), so it can bound the search from above but never lie inside the window.

#include <functional>

/// The target window of the search utilisation and the aim of the interpolation (its middle).
inline constexpr double Load_Increase_Window_Low = 0.975;
inline constexpr double Load_Increase_Window_High = 1.0;
inline constexpr double Load_Increase_Target = 0.9875;
inline constexpr double Load_Increase_Half_Width = 0.0125;
/// Utilisations at or below this count as "no utilisation".
inline constexpr double Load_Increase_No_Utilisation = 0.001;
/// Trials allowed in each phase of the search.
inline constexpr int Load_Increase_Phase_Trials = 100;
/// The smallest factor tried. Where the forces must come down further, the joint carries less than a thousandth of
/// them, and a check that still fails there fails for a reason other than the loads (a section that cannot be
/// checked, a plate that cannot be meshed): halving on would repeat the same failed check up to the trial limit.
inline constexpr double Load_Increase_Minimum_Factor = 1e-3;
/// Factors that differ by less than this part of theirs are one for the report (U_f = 1/f_U is printed with three
/// decimals). When the increasing phase has closed in on its lower point this far, every factor left between its
/// points is the lower one: trials on would repeat the check that failed above it.
inline constexpr double Load_Increase_Factor_Resolution = 1e-3;

/// The outcome of one trial at a factor.
struct LOAD_INCREASE_TRIAL
{
    double Utilisation = 0.0; ///< the search utilisation U(f); strictly above 1 for a failed check
    int Status = 0;           ///< nonzero: a failed check whose utilisation was lifted above 1
    int Abort = 0;            ///< negative: the user aborted the FE analysis (the code to hand on)
};

/// One trial: the check of the combination with its six forces multiplied by the factor.
using LOAD_INCREASE_CHECK = std::function<LOAD_INCREASE_TRIAL(double factor)>;

/// The state the search leaves, and what it returns.
struct LOAD_INCREASE_OUTCOME
{
    double Factor = 0.0;      ///< f_U; -1 when the search gave up
    double Utilisation = 0.0; ///< 1/f_U; -1 when the search gave up
    int Found = 0;            ///< 1 when the search concluded (in any of its states)
    int Result = 0;           ///< 0, or the negative code of a user abort
};

/// Makes the utilisation of a failed check count as above 1: with all bolts plastified max(U, f + 1), else, below
/// 1, max(U, 1 + 0.1 f); a value that rounding leaves at 1 or below is raised to the next double above 1. A failed
/// check whose utilisation is already above 1 takes status 0 (it bounds the search like a passed one); the others
/// keep the check's result as status. A passed check (check_result 0) is returned unchanged with status 0.
double Lift_Failed_Trial_Utilisation(double utilisation, int check_result, bool all_bolts_plastified, double factor,
                                     int* status);

/// The search. previous_result is the result of the plain check of the unscaled combination, unscaled_utilisation
/// its search utilisation (without U_pl,min) and min_plastic its U_pl,min. A negative previous_result is returned
/// at once with a cleared outcome; an abort in the first trial at 0.9/U_pl,min also leaves the outcome cleared; an
/// abort in any later trial gives up (-1, -1, Found 1). In each case Result carries the abort code.
LOAD_INCREASE_OUTCOME Search_Load_Increase_Factor(const LOAD_INCREASE_CHECK& check, int previous_result,
                                                  double unscaled_utilisation, double min_plastic);
