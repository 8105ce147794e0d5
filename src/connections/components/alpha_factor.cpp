/*
 * Determines the factor α of a stiffened column flange or end plate from the distances m, e and
 * m2. When EC3_NAD_Version is not 0, a closed formula with bounds gives it directly. Otherwise α
 * belongs to the curve that passes through the point (λ1, λ2), and four methods are tried in turn:
 * the bounding curves, bisection, a digitised figure and a fine step search. The result can also
 * be -1 when no α can be given, or 0 when the formula lacks a usable m2, and callers must tell
 * these from a real factor.
 */
#include "connections/components/alpha_factor.h"

#include "connections/bolts/resistance_conventions.h"
#include "connections/components/component_text.h"
#include "geometry/scalar_routines.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Min_Distance = 0.001; ///< mm
constexpr double Alpha_None = -1.0;

constexpr double Alpha_Lowest = 4.45;
constexpr double Alpha_Highest = 8.0;

// ---- Edition 1: the closed formula ----------------------------------------------------------------------------

double Alpha_by_Formula(std::FILE* list, int detail, double m, double e, double m2)
{
    constexpr double upper_term = 4.0;      // α = 4 + term is capped at 8 above this term
    constexpr double upper_text_term = 4.1; // the cap is named only when it changes α noticeably
    constexpr double lower_text_margin = 0.1;
    const double lower = 4.0 + 1.25 * e / m;
    // The squared cube root is the power 2/3. For m = 40, e = 50 and m2 = 40 the term is 2.09 and
    // α = 6.09; with m2 = 10 the term grows to 5.26 and α is capped at 8; with m2 = 80 the sum
    // 5.31 falls below the lower bound, and α becomes 5.56.
    const double term = 1.67 * (e / m) * std::pow(std::cbrt(m / m2), 2.0);
    double alpha = 4.0 + term;
    const bool upper_bound = alpha >= lower && term > upper_term;
    const bool lower_bound = alpha < lower;
    if (upper_bound) {
        alpha = Alpha_Highest;
    } else if (lower_bound) {
        alpha = lower;
    }
    // α is complete before any text is considered, so a silent call returns the same value.
    if (list == nullptr || detail < DETAIL_LINE) {
        return alpha;
    }
    // At this level the title has left its line open, and the value finishes it.
    if (detail == DETAIL_LINE) {
        Write_OLI_Text(list, " ║ = %.2lf\n", alpha);
        return alpha;
    }
    Write_OLI_Text(list, "%s║ = 4+1.67%se/m%s(m/m╬\\2╬r)╬/2/3╬r = %.2lf", OLI_Line_Prefix, OLI_Times_Sign,
                   OLI_Times_Sign, 4.0 + term);
    if (upper_bound && term > upper_text_term) {
        Write_OLI_Text(list, " > %.0lf  ê  ║ = %.0lf", Alpha_Highest, Alpha_Highest);
    }
    if (lower_bound && 4.0 + term < lower - lower_text_margin) {
        Write_OLI_Text(list, " < 4+1.25%se/m = %.2lf  ê  ║ = %.2lf", OLI_Times_Sign, lower, lower);
    }
    Write_OLI_Text(list, ", e = %.1lf mm, m = %.1lf mm, m╬\\2╬r = %.1lf mm\n", e, m, m2);
    return alpha;
}

// ---- Edition 0: the curves of Figure 6.11 -----------------------------------------------------------------------

/// λ1 of the curve of α at λ2: λ1,lim = 1.25/(α − 2.75), λ2,lim = α λ1,lim / 2, and towards λ2 = 0 the curve rises
/// to λ1 = 1 with the exponent α/√2. tolerance narrows the range of the rising branch (the step search uses it).
double Curve_Lambda_1(double alpha, double lambda_2, double tolerance)
{
    // α must stay above 2.75, where the denominator vanishes. For α = 6 the limits are λ1 = 0.385
    // and λ2 = 1.154.
    const double lim_1 = 1.25 / (alpha - 2.75);
    const double lim_2 = alpha * lim_1 / 2.0;
    // The branch also keeps the base of the power positive; beyond the limit the curve is a
    // vertical line at constant λ1.
    if (lambda_2 < lim_2 - tolerance) {
        return lim_1 + (1.0 - lim_1) * std::pow((lim_2 - lambda_2) / lim_2, alpha / std::numbers::sqrt2);
    }
    return lim_1;
}

/// The two bounding curves, with the constants as the figure gives them.
double Curve_4_45(double lambda_2)
{
    // These are the limits of Curve_Lambda_1 worked out for α = 4.45: 1.25 / 1.70 = 0.7353 and
    // 4.45 * 0.7353 / 2 = 1.636, with rise = 1 - lim_1. A change to the general formula has to be
    // repeated here.
    constexpr double lim_1 = 0.7352941176470588;
    constexpr double lim_2 = 1.6360294117647058;
    constexpr double rise = 0.26470588235294124;
    if (lambda_2 < lim_2) {
        return lim_1 + rise * std::pow((lim_2 - lambda_2) / lim_2, Alpha_Lowest / std::numbers::sqrt2);
    }
    return lim_1;
}
double Curve_8(double lambda_2)
{
    // Likewise for α = 8: 1.25 / 5.25 = 0.2381, 8 * 0.2381 / 2 = 0.9524, and 1.05 is the
    // reciprocal of the latter.
    constexpr double lim_1 = 0.23809523809523808;
    constexpr double lim_2 = 0.9523809523809523;
    constexpr double rise = 0.7619047619047619;
    constexpr double inverse_lim_2 = 1.05;
    if (lambda_2 < lim_2) {
        return lim_1 + rise * std::pow((lim_2 - lambda_2) * inverse_lim_2, Alpha_Highest / std::numbers::sqrt2);
    }
    return lim_1;
}

/// Bisection on α between the bounding curves; false without convergence.
bool Alpha_by_Bisection(double lambda_1, double lambda_2, double& alpha)
{
    constexpr int max_halvings = 100;
    constexpr double relative_tolerance = 0.001;
    // The point must lie between the two bounding curves, which the caller has tested; otherwise
    // the range holds no solution.
    double lo = Alpha_Lowest;
    double hi = Alpha_Highest;
    for (int i = 0; i < max_halvings; ++i) {
        alpha = 0.5 * (lo + hi);
        const double curve = Curve_Lambda_1(alpha, lambda_2, 0.0);
        // The tolerance is relative to λ1, so at λ1 = 0.5 the curve must come within 0.0005.
        if (std::fabs(curve - lambda_1) / lambda_1 < relative_tolerance) {
            return true;
        }
        // At a fixed λ2 the curves move to smaller λ1 as α grows, so a curve right of the point
        // means that α is still too small. For λ1 = λ2 = 0.5 the first trial, 6.225, gives 0.407,
        // and the search goes on below 6.225.
        if (curve > lambda_1) {
            lo = alpha;
        } else {
            hi = alpha;
        }
    }
    return false;
}

/// The digitised Figure 6.11: λ1 where the curve of α crosses λ2 = row/10; −1 where it does not.
constexpr int Figure_Columns = 9;
constexpr int Figure_Rows = 15;
// α falls from column to column, so the λ1 values of a row rise from left to right; the search in
// Alpha_by_Figure relies on this order.
constexpr double Figure_Alphas[Figure_Columns] = {8.0, 7.0, 6.2832, 6.0, 5.5, 5.0, 4.75, 4.5, 4.45};
constexpr double Figure_Lambda_1[Figure_Rows][Figure_Columns] = {
    {-1, -1, -1, -1, -1, -1, -1, -1, -1},
    {0.58, 0.68, 0.75, 0.82, 0.84, 0.88, -1, -1, -1},
    {0.39, 0.50, 0.60, 0.68, 0.73, 0.80, 0.84, 0.90, -1},
    {0.29, 0.40, 0.51, 0.58, 0.64, 0.73, 0.78, 0.84, 0.86},
    {0.24, 0.34, 0.44, 0.51, 0.58, 0.68, 0.75, 0.81, 0.83},
    {0.23, 0.30, 0.40, 0.46, 0.54, 0.63, 0.71, 0.79, 0.81},
    {0.23, 0.29, 0.37, 0.43, 0.51, 0.61, 0.69, 0.77, 0.79},
    {0.23, 0.29, 0.35, 0.40, 0.48, 0.59, 0.67, 0.76, 0.78},
    {0.23, 0.29, 0.35, 0.39, 0.47, 0.57, 0.66, 0.74, 0.76},
    {0.23, 0.29, 0.35, 0.39, 0.47, 0.56, 0.65, 0.73, 0.76},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.56, 0.64, 0.72, 0.75},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.56, 0.64, 0.72, 0.74},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.55, 0.63, 0.71, 0.74},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.55, 0.62, 0.71, 0.73},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.55, 0.62, 0.70, 0.73},
};
constexpr double Figure_Row_Step = 0.1;

bool Figure_Applies(double lambda_1, double lambda_2)
{
    constexpr double max_lambda_1 = 0.9;
    constexpr double min_lambda_2 = 0.02;
    // 1.4 is the last row of the table, 14 * 0.1, so the lookup does not go beyond the digitised
    // range.
    constexpr double max_lambda_2 = 1.4;
    return !(lambda_1 > max_lambda_1 || lambda_2 < min_lambda_2 || lambda_2 > max_lambda_2);
}

/// λ1 of column i in the band between rows k−1 and k at λ2; false where the curve does not cross the band.
bool Figure_Crossing(int k, int i, double lambda_2, double& lambda_1)
{
    const double upper = Figure_Lambda_1[k][i];
    const double lower = Figure_Lambda_1[k - 1][i];
    // The -1 entries are markers, not coordinates, and must be sorted out before interpolating.
    if (upper < 0.0 || lower < 0.0) {
        return false;
    }
    // At λ2 = 0.25 the band lies between rows 2 and 3; the column of α = 6.0 has 0.68 and 0.58
    // there and crosses at 0.63.
    Interpolate_on_Segment(k * Figure_Row_Step, upper, (k - 1) * Figure_Row_Step, lower, lambda_2, lambda_1);
    return true;
}

double Alpha_by_Figure(double lambda_1, double lambda_2)
{
    constexpr double min_figure_lambda_1 = 0.23; // the curves of the figure end here
    constexpr double match = 0.01;
    // A point left of the figure is moved to its edge, so that it can still meet the first curves.
    const double point = std::max(lambda_1, min_figure_lambda_1);
    int k = 1;
    // Finds the band whose upper row is the first one above λ2: 0.25 gives k = 3. The loop stops
    // at the last row, so λ2 = 1.4 uses the band from 1.3 to 1.4.
    while (k < Figure_Rows - 1 && lambda_2 >= k * Figure_Row_Step) {
        ++k;
    }
    // This value remains when the point lies right of every crossing in the band.
    double alpha = Alpha_Lowest;
    for (int i = 0; i < Figure_Columns; ++i) {
        double crossing = 0.0;
        if (!Figure_Crossing(k, i, lambda_2, crossing)) {
            continue;
        }
        // Within 0.01 the point counts as lying on the curve, and its α is taken without
        // interpolation.
        if (std::fabs(crossing - point) < match) {
            alpha = Figure_Alphas[i];
            break;
        }
        // The first crossing right of the point closes the interval. For λ2 = 0.25 and λ1 = 0.60
        // the neighbours are 0.555 (α = 6.2832) and 0.63 (α = 6.0), which gives α = 6.11.
        if (point < crossing) {
            // Left of the first curve there is no neighbour to interpolate with, so α is the upper
            // limit.
            if (i == 0) {
                alpha = Alpha_Highest;
                break;
            }
            double previous = 0.0;
            if (Figure_Crossing(k, i - 1, lambda_2, previous) && previous > match) {
                Interpolate_on_Segment(crossing, Figure_Alphas[i], previous, Figure_Alphas[i - 1], point, alpha);
                break;
            }
        }
    }
    return std::clamp(alpha, Alpha_Lowest, Alpha_Highest);
}

/// Steps along the curve family from α = 2.76 for the curve through the point; false when none comes close.
bool Alpha_by_Step_Search(double lambda_1, double lambda_2, double& alpha)
{
    constexpr double start = 2.76;
    constexpr double step = 0.0001;
    // With this step the search reaches from 2.76 to about 12.76, and its result is not clamped to
    // the range of the figure.
    constexpr int max_steps = 100000;
    constexpr double branch_tolerance = 0.001;
    constexpr double stop_difference = 0.0001;
    constexpr double accept_difference = 0.001;
    double best = 1000.0;
    for (int i = 0; i < max_steps; ++i) {
        const double trial = start + i * step;
        const double difference = std::fabs(Curve_Lambda_1(trial, lambda_2, branch_tolerance) - lambda_1);
        // The best trial so far is kept in alpha even if it is rejected in the end, so the caller
        // must not use alpha after a false.
        if (difference < best) {
            best = difference;
            alpha = trial;
            if (best < stop_difference) {
                break;
            }
        }
    }
    // The search stops early within 0.0001 but still accepts a best match within 0.001.
    return best < accept_difference;
}

/// α from the figure by the four roads in turn; the source note says which gave it. False when none did.
bool Alpha_by_Figure_Rule(double m, double e, double m2, std::FILE* list, int detail, double& alpha, const char*& note)
{
    // Both ratios share the denominator m + e: m = 40, e = 50 and m2 = 45 give λ1 = 0.444 and λ2 =
    // 0.5.
    const double lambda_1 = m / (m + e);
    const double lambda_2 = m2 / (m + e);
    if (list != nullptr && detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, "%sEingabewerte ┼╬\\1╬r = m / (m+e) = %.3lf,  ┼╬\\2╬r = m╬\\2╬r / (m+e) = %.3lf",
                       OLI_Line_Prefix, lambda_1, lambda_2);
    }
    note = " (berechnet)";
    // Points on or outside the bounding curves are settled first, because the bisection works only
    // between them.
    if (lambda_1 >= Curve_4_45(lambda_2)) {
        alpha = Alpha_Lowest;
        return true;
    }
    if (lambda_1 <= Curve_8(lambda_2)) {
        alpha = Alpha_Highest;
        return true;
    }
    if (Alpha_by_Bisection(lambda_1, lambda_2, alpha)) {
        return true;
    }
    if (Figure_Applies(lambda_1, lambda_2)) {
        note = " (s. Bild 6.11)";
        alpha = Alpha_by_Figure(lambda_1, lambda_2);
        return true;
    }
    note = " (Schrittverfahren über die Kurvenschar)";
    return Alpha_by_Step_Search(lambda_1, lambda_2, alpha);
}

// At DETAIL_LINE the title ends without a line feed so that the value can follow on the same line;
// with more detail it closes with a colon, and the derivation starts below.
void Write_Title(std::FILE* list, int detail)
{
    if (list == nullptr || detail < DETAIL_LINE) {
        return;
    }
    Write_OLI_Text(list, "%sBeiwert für ausgesteifte Stützenflansche/Stirnbleche", OLI_Line_Prefix);
    if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, ":\n");
    }
}

void Write_Not_Found(std::FILE* list, int detail)
{
    if (list == nullptr) {
        return;
    }
    if (detail >= DETAIL_LINE) {
        Write_OLI_Text(list, "\n%sBeiwert ║ ", OLI_Line_Prefix);
    } else {
        Write_OLI_Text(list, "%sBeiwert ║ für ausgesteifte Stützenflansche/Stirnbleche ", OLI_Line_Prefix);
    }
    Write_OLI_Text(list, "nicht ermittelbar !\n");
}

} // namespace

double Calc_Alpha_Stiffened_Flange(std::FILE* list, int detail, double m, double e, double m2)
{
    // Both lengths are divisors later on, alone or in their sum. This exit comes before the title,
    // so nothing is printed.
    if (m < Min_Distance || e < Min_Distance) {
        return Alpha_None;
    }
    // The formula divides by m2 and would grow without limit here. The curves divide only by m +
    // e, so edition 0 goes on with m2 = 0.
    if (EC3_NAD_Version != 0 && m2 <= Min_Distance) {
        return 0.0;
    }
    Write_Title(list, detail);
    // The block lives until the function returns and so spans the text of both editions.
    const components_detail::INDENTED_BLOCK block(list != nullptr && detail >= DETAIL_INPUTS);
    double alpha = Alpha_None;
    if (EC3_NAD_Version != 0) {
        alpha = Alpha_by_Formula(list, detail, m, e, m2);
    } else {
        const char* note = "";
        if (Alpha_by_Figure_Rule(m, e, m2, list, detail, alpha, note)) {
            if (list != nullptr && detail >= DETAIL_LINE) {
                Write_OLI_Text(list, "%s ║ = %.2lf%s\n", detail >= DETAIL_INPUTS ? "  ê " : "", alpha, note);
            }
        } else {
            // The searches may have left a trial value in alpha, which must not pass for a result.
            alpha = Alpha_None;
            Write_Not_Found(list, detail);
        }
    }
    return alpha;
}
