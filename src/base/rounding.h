#pragma once
// The program's one rounding rule for comparing, printing and storing computed values.
//
// Most callers ask whether a difference is zero at n decimals: Round_to_Decimals(fabs(a - b), 4) == 0.

/// The value that stands for an infinite value or for no result, with its sign, throughout the program.
constexpr double No_Result_Value = 1e100;

/// x rounded to n decimals as floor(x * 10^n + 0.5) / 10^n, formed in extended precision so that the stored double
/// decides: 2.675 gives 2.67 at n = 2 (the double lies below 2.675), halves round upwards for both signs (-2.5 gives
/// -2). From n = 14 on, x + 10^-(n + 6) is printed with n decimals and read back. A negative n rounds to tens,
/// hundreds, ... in the same way (n = -2: 1250 gives 1300).
double Round_to_Decimals(double x, int n);

/// The decimals, from `fewest` to `most`, with which x prints exactly (within 5e-7): a value of a table keeps its few
/// (0.100 at three), one interpolated or derived gets `most`, so that the terms of a printed product give its printed
/// result.
int Exact_Decimals(double x, int fewest, int most);

/// A ratio within this of 1 is an action equal to its resistance; the rest is floating-point noise.
constexpr double Utilisation_Noise = 1e-9;
/// The least utilisation that reads as exceeded at the three decimals by which utilisations are printed.
constexpr double Least_Exceeded_Utilisation = 1.001;

/// The one value by which a utilisation U = E_d / R_d is stored, printed with three decimals and judged (it holds at
/// U <= 1): within Utilisation_Noise of 1 it is exactly 1; above that and below 1.001, where "%.3f" would print
/// "1.000" for an action above its resistance, it is raised to 1.001, so that the figure, the signs, the mark and
/// the verdict all read exceeded. Every other value, NaN and the failure codes included, is returned unchanged.
double Judged_Utilisation(double U);
