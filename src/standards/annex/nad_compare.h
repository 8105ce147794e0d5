#pragma once
// Equality of annex values: annex blocks compare equal when every real agrees within
// NAD_Value_Tolerance (the text form keeps six decimals).

/// The largest difference of two reals that still counts as equal.
constexpr double NAD_Value_Tolerance = 0.0001;

/// Whether |a - b| <= NAD_Value_Tolerance.
bool Same_NAD_Value(double a, double b);

/// Whether the first n values of both arrays agree pairwise.
bool Same_NAD_Values(const double* a, const double* b, int n);
