// Load factor of the method of partial internal forces: the method's limits are not proportional to the load, so
// the factor lambda on the whole force set at which the section is just fully used (U in [0.995, 1]) is searched:
// scaling down or up to bracket it, then Brent's method, with regula falsi as the fall-back.

#include "sections/checks/tsv_partial_forces.h"

#include "base/text_output.h"
#include "geometry/brent_root.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

// Utilisation at or below which no search is started: the load is so small that the factor would
// be very large and of no use to the result.
constexpr double Lower_Limit = 0.005;
constexpr double Band_Low = 0.995, Band_High = 1.0;
// The same band written as centre and half width, 0.9975 ± 0.0025, because the root search needs a
// function that changes sign inside the band.
constexpr double Band_Centre = 0.9975, Band_Half_Width = 0.0025;
constexpr int Trial_Limit = 100;
// Aims a little below full use when scaling down and a little above it when scaling up, so that
// one step tends to land on the far side of U = 1 and closes the bracket.
constexpr double Scale_Down = 0.9;
constexpr double Scale_Up = 1.1;
constexpr double Doubling = 2.0;
// Keeps a regula falsi step at least 2 % of the interval away from either end, so a strongly
// curved U cannot stall the search at one bracket.
constexpr double Fraction_Low = 0.02, Fraction_High = 0.98;
constexpr double Relative_Root_Tolerance = 2e-12, Absolute_Root_Tolerance = 5e-13;
constexpr double Overflow_Limit = 990000.0;

// One point of the curve U(lambda). Lambda multiplies the given forces, so 1 is the real load.
struct POINT
{
    double lambda;
    double U;
};

// Outcome of one scaled evaluation. Without all four stage bits, U is merely the largest partial
// utilisation reached before the method stopped, so it may show that the load is too high but is
// not used as a bracket value.
struct TRIAL
{
    bool ok;
    bool complete;
    double U;
};

bool In_Band(double U)
{
    return U >= Band_Low && U <= Band_High;
}

// Keeps references to the forces and the section, which must outlive the search. The outcome is
// left in Answer and Lower; both stay empty if the first trial fails while scaling down.
class LOAD_SEARCH
{
  public:
    LOAD_SEARCH(const TSV_FORCES& forces, const double* yield_pair, const TSV_SECTION& section)
        : forces_(forces), yield_pair_(yield_pair), section_(section)
    {}

    TRIAL Trial(double lambda) const
    {
        // Scales all eight forces together on a copy, since the factor is defined on the whole set
        // and later trials start again from the unscaled forces.
        TSV_FORCES F = forces_;
        for (double* v : {&F.N, &F.V_y, &F.V_z, &F.T_p, &F.M_y, &F.M_z, &F.T_w, &F.B}) {
            *v *= lambda;
        }
        TSV_SECTION_RESULT r;
        const bool ok = Calc_TSV_Partial_Forces(&F, yield_pair_, &section_, &r, nullptr) != 0;
        return {ok, (r.Flags & TSV_Stages) == TSV_Stages, Effective_TSV_Utilisation(r)};
    }

    // Set only from a trial whose U was checked to lie in the band.
    std::optional<double> Answer;
    // Best known load with U <= 1, the fallback when no Answer is found. Trials inside Brent do
    // not update it.
    std::optional<POINT> Lower;

    /// U_0 > 1: scale down until U <= 1.
    void Scale_Down_from(double U_0, bool complete)
    {
        std::optional<POINT> upper;
        if (complete) {
            upper = POINT{1.0, U_0};
        }
        double lambda = 1.0, U = U_0;
        for (int i = 0; i < Trial_Limit; ++i) {
            // U belongs to the forces already scaled by lambda, whereas 1 / U is taken as a factor
            // on the original ones. From U = 2 at lambda 1 the next lambda is 0.45; if U is still
            // 1.2 there, 1 / 1.2 is not below 0.45 and lambda is halved to 0.225.
            lambda = 1.0 / U < lambda ? Scale_Down / U : lambda / 2;
            const TRIAL t = Trial(lambda);
            if (!t.ok) {
                return;
            }
            U = t.U;
            if (U <= 1.0) {
                if (In_Band(U)) {
                    Answer = lambda;
                    return;
                }
                Lower = POINT{lambda, U};
                // Without a complete trial above 1 there is no usable upper bracket, so the search
                // goes back up from the point just found.
                if (upper) {
                    Refine(*Lower, *upper);
                } else {
                    Scale_Up_from(*Lower);
                }
                return;
            }
            if (t.complete && (!upper || U < upper->U)) {
                upper = POINT{lambda, U};
            }
        }
    }

    /// U below the band: scale up until U exceeds 1, bisecting after an incomplete trial.
    void Scale_Up_from(POINT lower)
    {
        Lower = lower;
        std::optional<double> lambda_high;
        double lambda = lower.lambda, U = lower.U;
        for (int i = 0; i < Trial_Limit; ++i) {
            if (!lambda_high) {
                // From lambda 1 with U = 0.5 the next trial is 1.1 / 0.5 = 2.2. If U is 0.8 there,
                // 1 / 0.8 does not exceed 2.2, so lambda doubles to 4.4. The test on U <= 0 also
                // avoids the division by zero.
                lambda = U <= 0.0 || 1.0 / U <= lambda ? Doubling * lambda : Scale_Up / U;
            } else {
                lambda = (Lower->lambda + *lambda_high) / 2;
            }
            const TRIAL t = Trial(lambda);
            if (!t.ok) {
                return;
            }
            U = t.U;
            if (U <= 1.0) {
                if (U > Lower->U) {
                    Lower = POINT{lambda, U};
                    if (In_Band(U)) {
                        Answer = lambda;
                        return;
                    }
                }
            } else if (t.complete) {
                Refine(*Lower, POINT{lambda, U});
                return;
            } else {
                // The load is too high but its U is only partial, so it bounds lambda without
                // serving as a bracket for Refine; the following trials bisect below it.
                lambda_high = lambda;
            }
        }
    }

    /// Between a lower bracket below the band and an upper bracket above 1.
    void Refine(POINT lower, POINT upper)
    {
        Lower = lower;
        // Both methods start from the same bracket, as Brent works on its own copy.
        if (Brent(lower, upper)) {
            return;
        }
        Regula_Falsi(lower, upper);
    }

  private:
    /// Brent's method on g = U - 0.9975; true when it ends in the band.
    bool Brent(POINT lower, POINT upper)
    {
        BRENT_BRACKET s = Start_Brent_Bracket(lower.lambda, lower.U - Band_Centre, upper.lambda, upper.U - Band_Centre);
        for (int i = 0; i < Trial_Limit; ++i) {
            const double xm = Order_Brent_Bracket(s);
            const double tol = Relative_Root_Tolerance * std::fabs(s.b) + Absolute_Root_Tolerance;
            if (std::fabs(xm) <= tol || s.fb == 0.0) {
                return false;
            }
            const double b = Next_Brent_Argument(s, tol);
            const TRIAL t = Trial(b);
            // An incomplete U does not continue the curve being interpolated, so Brent gives up
            // and leaves the bracket to Regula_Falsi.
            if (!t.ok || !t.complete) {
                return false;
            }
            s.fb = t.U - Band_Centre;
            if (std::fabs(s.fb) <= Band_Half_Width) {
                // Checked again on U itself, because rounding in the subtraction can admit a value
                // just outside the band.
                if (In_Band(t.U)) {
                    Answer = b;
                    return true;
                }
                return false;
            }
        }
        return false;
    }

    // Interpolates towards U = 1 rather than the band centre. With U = 0.8 at lambda 1 and U = 1.3
    // at 1.5 the fraction is 0.4 and the trial lambda 1.2.
    void Regula_Falsi(POINT lower, POINT upper)
    {
        for (int i = 0; i < Trial_Limit; ++i) {
            const double fraction = std::clamp((1 - lower.U) / (upper.U - lower.U), Fraction_Low, Fraction_High);
            double lambda = lower.lambda + fraction * (upper.lambda - lower.lambda);
            if (!(lambda > std::min(lower.lambda, upper.lambda) && lambda < std::max(lower.lambda, upper.lambda))) {
                lambda = (lower.lambda + upper.lambda) / 2;
            }
            const TRIAL t = Trial(lambda);
            // U must fall strictly between the bracket values; otherwise it does not rise steadily
            // here and interpolation has no basis. Lower still keeps the best point reached.
            if (!t.ok || !t.complete || !(t.U > lower.U && t.U < upper.U)) {
                return;
            }
            if (t.U <= 1.0) {
                lower = POINT{lambda, t.U};
                Lower = lower;
                if (In_Band(t.U)) {
                    Answer = lambda;
                    return;
                }
            } else {
                upper = POINT{lambda, t.U};
            }
        }
    }

    const TSV_FORCES& forces_;
    const double* yield_pair_;
    const TSV_SECTION& section_;
};

// Turns the factor into a utilisation, 1 / lambda. With a complete U of 0.7 and lambda 1.25 the
// result becomes 0.8; a complete U of 3 with lambda 0.5 is replaced by 2, so above 1 the load
// factor governs even when it is smaller.
void Apply_Load_Factor(const LOAD_SEARCH& search, TSV_SECTION_RESULT& r)
{
    const bool complete = (r.Flags & TSV_Complete) != 0;
    if (search.Answer && *search.Answer > 0.0) {
        const double U_pl = 1.0 / *search.Answer;
        if (complete) {
            if ((r.U <= 1.0 && U_pl > r.U) || (r.U > 1.0 && U_pl > 1.0)) {
                r.U = U_pl;
            }
        } else if (U_pl > 1.0) {
            // The evaluation broke off without a final U, so the load factor supplies it and marks
            // the result complete; the stage bits stay as they were.
            r.U = U_pl;
            r.Flags |= TSV_Complete;
        }
    } else if (search.Lower && search.Lower->lambda > 0.0) {
        // Lower is a load the section still carries, so 1 / lambda is a conservative utilisation
        // and may only raise U.
        const double U_pl = 1.0 / search.Lower->lambda;
        if (complete && U_pl > r.U) {
            r.U = U_pl;
        }
    }
}

} // namespace

int Calc_TSV_Load_Factor(const TSV_FORCES* forces, const double* yield_pair, const TSV_SECTION* section,
                         TSV_SECTION_RESULT* result)
{
    // With a result but no forces or section, the evaluator still resets the result and returns 1.
    if (forces == nullptr || section == nullptr || result == nullptr) {
        return result != nullptr ? Calc_TSV_Partial_Forces(forces, yield_pair, section, result, nullptr) : 0;
    }
    const TSV_FORCES copy = *forces;
    int search_allowed = 0;
    int ok = Calc_TSV_Partial_Forces(&copy, yield_pair, section, result, &search_allowed);
    const double U_0 = Effective_TSV_Utilisation(*result);
    const bool complete = (result->Flags & TSV_Stages) == TSV_Stages;
    LOAD_SEARCH search(copy, yield_pair, *section);
    const bool searched = ok != 0 && search_allowed != 0 && U_0 > Lower_Limit && !In_Band(U_0);
    if (searched) {
        if (U_0 > 1.0) {
            search.Scale_Down_from(U_0, complete);
        } else {
            search.Scale_Up_from(POINT{1.0, U_0});
        }
        // The result describes the real load, whatever the trials left behind.
        ok = Calc_TSV_Partial_Forces(&copy, yield_pair, section, result, nullptr);
        Apply_Load_Factor(search, *result);
    }
    if (result->U > Overflow_Limit) {
        Report_TSV_Overflow();
    }
    return ok;
}

void Report_TSV_Overflow()
{
    Print_Numeric_Diagnostic("tsv: result->U > 0.99e6\n");
}
