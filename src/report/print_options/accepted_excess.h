#pragma once
// The accepted excess of the print options ("Toleranz", 0 to 10 %): one rule by which every line and the verdict
// judge a utilisation U = E_d / R_d against 1 and against 1 + tolerance.

/// The largest utilisation that holds: 1, raised by the accepted excess (per cent).
double Accepted_Utilisation_Limit(double tolerance_percent);
/// One rule for both limits: U holds at U <= Accepted_Utilisation_Limit, within floating-point noise, so that
/// U = 1 + tolerance holds as U = 1 holds without one. A failure code (below -0.001), NaN or infinity never holds.
bool Utilisation_Holds(double U, double tolerance_percent);
/// A utilisation above 1 that holds only by the tolerance: its lines must say so.
bool Held_by_Tolerance(double U, double tolerance_percent);
