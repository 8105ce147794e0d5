#pragma once
// The accepted excess of the print options ("Toleranz", 0 to 10 %): one rule by which every line and the verdict
// judge a utilisation U = E_d / R_d against 1 and against 1 + tolerance.
//
// The lines of a list learn the tolerance in one way: the writer of the list sets the accepted excess for the span
// of its run (ACCEPTED_EXCESS_SCOPE), and every utilisation mark of report/text/verdict_marks.h reads it. Outside
// such a span it is 0, and a utilisation above 1 reads exceeded.

/// The largest utilisation that holds: 1, raised by the accepted excess (per cent).
double Accepted_Utilisation_Limit(double tolerance_percent);
/// One rule for both limits: U holds at U <= Accepted_Utilisation_Limit, within floating-point noise, so that
/// U = 1 + tolerance holds as U = 1 holds without one. A failure code (below -0.001), NaN or infinity never holds.
bool Utilisation_Holds(double U, double tolerance_percent);
/// A utilisation above 1 that holds only by the tolerance: its lines must say so.
bool Held_by_Tolerance(double U, double tolerance_percent);

/// The accepted excess (per cent) by which the lines now being written mark their utilisations; 0 outside a run.
double Get_Accepted_Excess();

/// Sets the accepted excess of the lines for its lifetime and restores the one before; the lines then judge by
/// Utilisation_Holds with it, as the verdict does with the print options' tolerance.
class ACCEPTED_EXCESS_SCOPE
{
  public:
    explicit ACCEPTED_EXCESS_SCOPE(double tolerance_percent);
    ~ACCEPTED_EXCESS_SCOPE();
    ACCEPTED_EXCESS_SCOPE(const ACCEPTED_EXCESS_SCOPE&) = delete;
    ACCEPTED_EXCESS_SCOPE& operator=(const ACCEPTED_EXCESS_SCOPE&) = delete;

  private:
    double before_;
};
