#pragma once
// Small numeric routines that share the conventions of Round_to_Decimals: 1e100 with a sign (No_Result_Value of
// base/rounding.h) stands for an infinite value or no result.

#include "base/rounding.h"

/// a / b when |b| is above 0 at n decimals; else +1e100 for a of 0 or more and -1e100 otherwise.
double Safe_Divide(double a, double b, int n);

/// Safe_Divide at 10 decimals.
double Safe_Divide_10(double a, double b);

/// a to the power b for a above 0 (a * a for b = 2); 0 for a of 0 or less.
double Power_of_Positive(double a, double b);

/// The number of decimal digits of n, counted while n / 10^k at 8 decimals is at least 1: 9 gives 1, 10 gives 2,
/// 999999995 gives 10 (it rounds up at 8 decimals); 0 and every negative n give 1.
int Count_Digits(int n);

/// A root of f between a and b by at most 100 halvings, within the tolerance; -1e100 when f(a) and f(b) have the same
/// sign or one of them is 0. An interval already within the tolerance gives its middle.
double Find_Root_by_Bisection(double (*f)(double), double a, double b, double tolerance);
