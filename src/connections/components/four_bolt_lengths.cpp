/*
 * Computes the circular and non-circular effective lengths of a T-stub row with four bolts, two on
 * each side of the web, by one of three methods, and writes the formulas to the list.
 * Calc_Eff_Lengths_Four_Bolts clears the row's results, turns its distances into FOUR_BOLT_TERMS
 * and picks a row function by the flags individual, beside_stiffener and inner. A row function
 * mostly gathers CANDIDATE values, and Least_Candidate takes their minimum and writes them out.
 * Results go back into the T_STUB_ROW, where a length of 0 means that the method has no rule for
 * the row or that a needed distance or α was missing. The last two functions write the text that
 * names the method.
 */
#include "connections/components/four_bolt_lengths.h"

#include "connections/components/alpha_factor.h"
#include "connections/components/component_text.h"
#include "connections/components/length_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

using components_detail::INDENTED_BLOCK;
using components_detail::Write_Formula;

namespace {

constexpr double Pi = std::numbers::pi;
// Find_Alpha reports failure for an α below this, and the lengths that depend on α then keep the 0
// set on entry.
constexpr double Alpha_Missing = 0.001;

/// The terms of the four-bolt rules for one row.
struct FOUR_BOLT_TERMS
{
    // Across half the plate, w3 runs from the edge to the outer bolt, w2 from the outer to the
    // inner bolt, and w1 is the full gap between the two inner bolts. All lengths are in mm.
    double m, m2, p, w1, w2, w3, e_x, m_x, b_p, b_st, a_st;
};

// Maps the row's names to those of the four-bolt formulas: w becomes w2, e becomes w3 and e1
// becomes e_x. w1 is what the plate width leaves over: b_p = 300, w = 40 and e = 30 give 300 -
// 2(40 + 30) = 160. Without a plate width w1 turns negative, which matters only to the extension
// row, the one user of w1.
FOUR_BOLT_TERMS Terms_of(const T_STUB_ROW& r)
{
    // The values are matched to the fields by position and all are doubles, so a changed field
    // order would still compile and silently mix up distances.
    return {r.m, r.m2, r.p, r.b_p - 2.0 * (r.w + r.e), r.w, r.e, r.e1, r.m_x, r.b_p, r.b_st, r.a_st};
}

/// One candidate of a minimum: its value, whether the rule has it, whether it takes part, and its formula line.
struct CANDIDATE
{
    // The defaults describe an empty slot. An array may therefore keep a gap where a rule does not
    // apply, and the later candidates keep their numbers.
    double value = 0.0;
    bool exists = false;
    bool takes_part = false;
    std::string line;
};

/// A formula line with the times sign in every "%s" after the prefix and the value at the end.
template <typename... ARGS>
std::string Format_Line(const char* format, ARGS... values)
{
    // The line prefix fills the first "%s" of the format, so callers pass arguments only for what
    // follows it. Their number and types must match the format by hand, since it reaches snprintf
    // as a runtime string. A line longer than the buffer is cut off.
    char text[OLI_TEXT_LIMIT];
    std::snprintf(text, sizeof text, format, OLI_Line_Prefix, values...);
    return text;
}

/// The least candidate that takes part (0 when none does), with the candidate lines (detail 2) and the result line
/// that names every positive candidate.
double Least_Candidate(const CANDIDATE* candidates, int count, const char* name, const char* kind, std::FILE* list,
                       int detail)
{
    // 0 doubles as "nothing found yet". This works because Candidate lets only positive values
    // take part, so a real minimum is never 0.
    double least = 0.0;
    for (int i = 0; i < count; ++i) {
        if (candidates[i].takes_part && (least == 0.0 || candidates[i].value < least)) {
            least = candidates[i].value;
        }
    }
    // The minimum is complete before this exit, so the level of detail affects only the text and
    // not the result.
    if (list == nullptr || detail < DETAIL_LINE) {
        return least;
    }
    if (detail >= DETAIL_INPUTS) {
        for (int i = 0; i < count; ++i) {
            if (candidates[i].exists) {
                // The line is already formatted, so it is passed as an argument and not as the
                // format itself.
                Write_OLI_Text(list, "%s", candidates[i].line.c_str());
            }
        }
    }
    Write_OLI_Text(list, "%sl╬\\eff,%s╬r", OLI_Line_Prefix, name);
    if (detail >= DETAIL_INPUTS) {
        // The first candidate is named without a test, so slot 0 must always be filled. The others
        // are named by slot number: with slot 2 empty the list reads 1, 3, 4. A candidate that
        // exists but was kept out of the minimum is still named if its value is positive.
        Write_OLI_Text(list, " = min(l╬\\eff,%s,1╬r", kind);
        for (int i = 1; i < count; ++i) {
            if (candidates[i].exists && candidates[i].value > 0.0) {
                Write_OLI_Text(list, ", l╬\\eff,%s,%d╬r", kind, i + 1);
            }
        }
        Write_OLI_Text(list, ")");
    }
    Write_OLI_Text(list, " = %.1lf mm\n", least);
    return least;
}

// A value of 0 or less, as from a distance that was not given, keeps its formula line but cannot
// become the minimum.
CANDIDATE Candidate(double value, std::string line)
{
    return {value, true, value > 0.0, std::move(line)};
}

/// α of the inner row beside the stiffener, whose distance to the flange edge is that of the inner bolt axis
/// (w2 + w3); false (and α's own note in the list) when none is found.
bool Find_Alpha(T_STUB_ROW& r, const FOUR_BOLT_TERMS& t, std::FILE* list, int detail)
{
    if (list != nullptr && detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, "%sAbstand der inneren Schraubenachse vom Flanschrand e = %.1lf mm\n", OLI_Line_Prefix,
                       t.w2 + t.w3);
    }
    // α is stored in the row even when it counts as not found. The edge distance passed on is the
    // sum, so w2 = 40 and w3 = 30 give e = 70.
    r.alpha = Calc_Alpha_Stiffened_Flange(list, detail, t.m, t.w2 + t.w3, t.m2);
    return r.alpha >= Alpha_Missing;
}

// ---- Rows in a group and single rows away from the flange (textbook only) -------------------------------------

void Group_Inner(T_STUB_ROW& r, const FOUR_BOLT_TERMS& t, std::FILE* list, int detail, bool beside)
{
    const char* x = OLI_Times_Sign;
    // Both circular patterns hold with and without a stiffener beside the row. Only the result
    // fields and the non-circular length differ below.
    const CANDIDATE cp[] = {
        Candidate(2.0 * Pi * t.m + 2.0 * t.w2 + 2.0 * t.p,
                  Format_Line("%sl╬\\eff,cp,1╬r = 2%s╔%sm + 2%sw╬\\2╬r + 2%sp = %.1lf mm\n", x, x, x, x,
                              2.0 * Pi * t.m + 2.0 * t.w2 + 2.0 * t.p)),
        Candidate(Pi * t.m + 2.0 * (t.w2 + t.w3) + t.p,
                  Format_Line("%sl╬\\eff,cp,2╬r = ╔%sm + 2%s(w╬\\2╬r+w╬\\3╬r) + p = %.1lf mm\n", x, x,
                              Pi * t.m + 2.0 * (t.w2 + t.w3) + t.p)),
    };
    if (!beside) {
        Write_Formula(list, detail, "%sandere innere Schraubenreihe\n");
        // The label is written before this object is created, so that only the formulas are
        // indented. It needs a name: an unnamed temporary would end with its own statement instead
        // of lasting to the end of the function.
        const INDENTED_BLOCK block(list != nullptr && detail >= DETAIL_INPUTS);
        r.leff_cp_i = Least_Candidate(cp, 2, "cp,i", "cp", list, detail);
        r.leff_nc_i = 4.0 * t.m + 1.25 * (t.w2 + t.w3) + t.p;
        Write_Formula(list, detail, "%sl╬\\eff,nc,i╬r = 4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r) + p = %.1lf mm\n", x, x,
                      r.leff_nc_i);
        return;
    }
    Write_Formula(list, detail, "%sandere innere Schraubenreihe neben einer Steife\n");
    const INDENTED_BLOCK block(list != nullptr && detail >= DETAIL_INPUTS);
    // α is sought before any length is stored, so without it both the circular and the
    // non-circular length of this row stay 0.
    if (!Find_Alpha(r, t, list, detail)) {
        return;
    }
    r.leff_cp_si = Least_Candidate(cp, 2, "cp,si", "cp", list, detail);
    r.leff_nc_si = r.alpha * t.m + t.p;
    Write_Formula(list, detail, "%sl╬\\eff,nc,i╬r = ║%sm + p = %.1lf mm\n", x, r.leff_nc_si);
}

// The end row of a group, textbook method only. With m = 30, w2 = 40, e_x = 50 and p = 80 the
// circular candidates are 428.5, 708.5 and 394.2, so the third governs.
void Group_End(T_STUB_ROW& r, const FOUR_BOLT_TERMS& t, std::FILE* list, int detail)
{
    const char* x = OLI_Times_Sign;
    Write_Formula(list, detail, "%sandere äußere Schraubenreihe\n");
    const INDENTED_BLOCK block(list != nullptr && detail >= DETAIL_INPUTS);
    const double cp1 = 2.0 * Pi * t.m + 2.0 * t.w2 + 2.0 * t.p;
    const double cp2 = 2.0 * Pi * t.m + 4.0 * t.e_x + 4.0 * t.p;
    const double cp3 = Pi * t.m + 2.0 * t.e_x + 2.0 * t.p + t.w2;
    const CANDIDATE cp[] = {
        Candidate(cp1, Format_Line("%sl╬\\eff,cp,1╬r = 2%s╔%sm + 2%sw╬\\2╬r + 2%sp = %.1lf mm\n", x, x, x, x, cp1)),
        Candidate(cp2, Format_Line("%sl╬\\eff,cp,2╬r = 2%s╔%sm + 4%se╬\\1╬r + 4%sp = %.1lf mm\n", x, x, x, x, cp2)),
        Candidate(cp3, Format_Line("%sl╬\\eff,cp,3╬r = ╔%sm + 2%se╬\\1╬r + 2%sp + w╬\\2╬r = %.1lf mm\n", x, x, x, cp3)),
    };
    r.leff_cp_a = Least_Candidate(cp, 3, "cp,a", "cp", list, detail);
    r.leff_nc_a = 2.0 * t.m + 0.625 * (t.w2 + t.w3) + t.e_x;
    Write_Formula(list, detail, "%sl╬\\eff,nc,a╬r = 2%sm + 0.625%s(w╬\\2╬r+w╬\\3╬r) + e╬\\1╬r = %.1lf mm\n", x, x,
                  r.leff_nc_a);
}

// With m = 30, w2 = 40 and w3 = 30 the circular candidates are 377.0, 268.5 and 234.2, so the
// third governs. It falls below the second as soon as πm exceeds 2 w3, here 94.2 against 60.
void Individual_Inner(T_STUB_ROW& r, const FOUR_BOLT_TERMS& t, std::FILE* list, int detail)
{
    const char* x = OLI_Times_Sign;
    Write_Formula(list, detail, "%sandere innere Schraubenreihe\n");
    const INDENTED_BLOCK block(list != nullptr && detail >= DETAIL_INPUTS);
    const double cp1 = 4.0 * Pi * t.m;
    const double cp2 = 2.0 * (Pi * t.m + t.w2);
    const double cp3 = Pi * t.m + 2.0 * (t.w2 + t.w3);
    const CANDIDATE cp[] = {
        Candidate(cp1, Format_Line("%sl╬\\eff,cp,1╬r = 4%s╔%sm = %.1lf mm\n", x, x, cp1)),
        Candidate(cp2, Format_Line("%sl╬\\eff,cp,2╬r = 2%s(╔%sm + w╬\\2╬r) = %.1lf mm\n", x, x, cp2)),
        Candidate(cp3, Format_Line("%sl╬\\eff,cp,3╬r = ╔%sm + 2%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n", x, x, cp3)),
    };
    r.leff_cp_i = Least_Candidate(cp, 3, "cp,i", "cp", list, detail);
    r.leff_nc_i = 4.0 * t.m + 1.25 * (t.w2 + t.w3);
    Write_Formula(list, detail, "%sl╬\\eff,nc,i╬r = 4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n", x, x, r.leff_nc_i);
}

// The second circular pattern governs while w2 is less than πm. The second non-circular one is
// half the first plus e_x, so it governs for a row close to the free end: m = 30 and w2 + w3 = 70
// give 207.5 and 103.75 + e_x, which is 153.75 for e_x = 50.
void Individual_End(T_STUB_ROW& r, const FOUR_BOLT_TERMS& t, std::FILE* list, int detail)
{
    const char* x = OLI_Times_Sign;
    Write_Formula(list, detail, "%sandere äußere Schraubenreihe\n");
    const INDENTED_BLOCK block(list != nullptr && detail >= DETAIL_INPUTS);
    const double cp1 = 4.0 * Pi * t.m;
    const double cp2 = 2.0 * Pi * t.m + 2.0 * t.w2;
    const CANDIDATE cp[] = {
        Candidate(cp1, Format_Line("%sl╬\\eff,cp,1╬r = 4%s╔%sm = %.1lf mm\n", x, x, cp1)),
        Candidate(cp2, Format_Line("%sl╬\\eff,cp,2╬r = 2%s╔%sm + 2%sw╬\\2╬r = %.1lf mm\n", x, x, x, cp2)),
    };
    r.leff_cp_a = Least_Candidate(cp, 2, "cp,a", "cp", list, detail);
    const double nc1 = 4.0 * t.m + 1.25 * (t.w2 + t.w3);
    const double nc2 = 2.0 * t.m + 0.625 * (t.w2 + t.w3) + t.e_x;
    const CANDIDATE nc[] = {
        Candidate(nc1, Format_Line("%sl╬\\eff,nc,1╬r = 4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n", x, x, nc1)),
        Candidate(nc2,
                  Format_Line("%sl╬\\eff,nc,2╬r = 2%sm + 0.625%s(w╬\\2╬r+w╬\\3╬r) + p╬\\1╬r = %.1lf mm\n", x, x, nc2)),
    };
    r.leff_nc_a = Least_Candidate(nc, 2, "nc,a", "nc", list, detail);
}

// ---- The inner row beside the tension flange or stiffener ----------------------------------------------------

/// The yield-line pattern of the thesis around the row next to the flange: 0 when the geometry admits none.
double Thesis_Yield_Line_Length(const FOUR_BOLT_TERMS& t, double& sin_beta, double& cos_alpha, double& sin_gamma)
{
    // The angles are returned for the list. They are zeroed first so that the caller prints
    // defined values when the function leaves early.
    sin_beta = cos_alpha = sin_gamma = 0.0;
    const double m = t.m;
    // k equals 4s - m. Hence cos²α = 1 - m/(4s), and with w2 + w3 not negative the cosine stays
    // below 1.
    const double k = 4.0 * t.w3 + 3.0 * m + 4.0 * t.w2;
    const double s = m + t.w2 + t.w3;
    const double a = 2.0 * (t.w2 + t.w3) + m;
    // Guards the division by s and the square roots below against negative or zero sums.
    if (k <= 0.0 || s <= 0.0) {
        return 0.0;
    }
    cos_alpha = 0.5 * std::sqrt(k / s);
    sin_beta = 0.5 * std::sqrt(k * m) / s;
    // Divides by m2, as does the final sum. The caller must have checked that m and m2 are
    // positive.
    const double gamma = std::atan(m / t.m2);
    sin_gamma = std::sin(gamma);
    if (sin_gamma <= 0.0 || cos_alpha <= 0.0 || sin_beta <= 0.0) {
        return 0.0;
    }
    // The clamp keeps a rounding error from putting a tiny negative number under the root, which
    // would turn the whole length into NaN.
    const double cos_beta = std::sqrt(std::max(0.0, 1.0 - sin_beta * sin_beta));
    const double sin_alpha = std::sqrt(std::max(0.0, 1.0 - cos_alpha * cos_alpha));
    // With m = m2 = 30, w2 = 40 and w3 = 30: k = 370, s = 100, a = 170, sin β = 0.527 and cos α =
    // 0.962. The bracket sums to 14.74 and the length is 15 times that, about 221.2 mm.
    return 0.5 * m *
           ((1.0 + cos_beta) / sin_beta + std::sqrt(m * m + t.m2 * t.m2) * sin_beta / (m * sin_gamma) +
            sin_alpha / cos_alpha + a * sin_beta / (cos_alpha * cos_alpha * m) + t.m2 / m + a / t.m2);
}

// The methods part here. The thesis takes two circular patterns and a length from yield-line
// angles, without α. The textbook takes three circular patterns and the lesser of two non-circular
// lengths. The remaining method uses 4πm and αm alone.
void Inner_Beside(T_STUB_ROW& r, const FOUR_BOLT_TERMS& t, int method, std::FILE* list, int detail)
{
    const char* x = OLI_Times_Sign;
    Write_Formula(list, detail, "%sinnere Schraubenreihe neben dem Trägerzugflansch / der Zugsteife\n");
    const INDENTED_BLOCK block(list != nullptr && detail >= DETAIL_INPUTS);
    const bool distances = t.m > 0.0 && t.m2 > 0.0;
    const double cp_twice = 2.0 * (Pi * t.m + t.w2);
    const double cp_across = Pi * t.m + 2.0 * (t.w2 + t.w3);
    // The number in the label follows the slot the candidate gets below. The textbook puts 4πm
    // first, which moves this pattern from 1 to 2 and the next one from 2 to 3.
    const std::string twice_line = Format_Line("%sl╬\\eff,cp,%d╬r = 2%s(╔%sm + w╬\\2╬r) = %.1lf mm\n",
                                               method == FOUR_BOLT_THESIS ? 1 : 2, x, x, cp_twice);
    const std::string across_line = Format_Line("%sl╬\\eff,cp,%d╬r = ╔%sm + 2%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n",
                                                method == FOUR_BOLT_THESIS ? 2 : 3, x, x, cp_across);
    if (method == FOUR_BOLT_THESIS) {
        const CANDIDATE cp[] = {Candidate(cp_twice, twice_line), Candidate(cp_across, across_line)};
        r.leff_cp_si = Least_Candidate(cp, 2, "cp,si", "cp", list, detail);
        // The circular length needs neither m2 nor α and is already stored. If a distance is
        // missing, only the non-circular length stays 0; the same holds below when α is not found.
        if (!distances) {
            return;
        }
        double sin_beta = 0.0, cos_alpha = 0.0, sin_gamma = 0.0;
        r.leff_nc_si = Thesis_Yield_Line_Length(t, sin_beta, cos_alpha, sin_gamma);
        Write_Formula(list, detail, "%sl╬\\eff,nc,si╬r = %.1lf mm, sin(╗) = %.3lf,  cos(║) = %.3lf,  sin(└) = %.3lf\n",
                      r.leff_nc_si, sin_beta, cos_alpha, sin_gamma);
        return;
    }
    if (method == FOUR_BOLT_TEXTBOOK) {
        const double cp_ring = 4.0 * Pi * t.m;
        const CANDIDATE cp[] = {
            Candidate(cp_ring, Format_Line("%sl╬\\eff,cp,1╬r = 4%s╔%sm = %.1lf mm\n", x, x, cp_ring)),
            Candidate(cp_twice, twice_line), Candidate(cp_across, across_line)};
        r.leff_cp_si = Least_Candidate(cp, 3, "cp,si", "cp", list, detail);
    } else {
        r.leff_cp_si = 4.0 * Pi * t.m;
        Write_Formula(list, detail, "%sl╬\\eff,cp,si╬r = l╬\\eff,cp╬r = 4%s╔%sm = %.1lf mm\n", x, x, r.leff_cp_si);
    }
    if (!distances) {
        return;
    }
    if (!Find_Alpha(r, t, list, detail)) {
        return;
    }
    if (method == FOUR_BOLT_TEXTBOOK) {
        const double nc1 = r.alpha * t.m;
        const double nc2 = 4.0 * t.m + 1.25 * (t.w2 + t.w3);
        Write_Formula(list, detail, "%sl╬\\eff,nc,1╬r = ║%sm = %.1lf mm\n", x, nc1);
        Write_Formula(list, detail, "%sl╬\\eff,nc,2╬r = 4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n", x, x, nc2);
        // The second length caps the first at a large α. With m = 30 and w2 + w3 = 70 the cap is
        // 207.5, so α = 7.5 gives 207.5 and not 225.
        r.leff_nc_si = std::min(nc1, nc2);
        Write_Formula(list, detail, "%sl╬\\eff,nc,si╬r = min(l╬\\eff,nc,1╬r, l╬\\eff,nc,2╬r) = %.1lf mm\n",
                      r.leff_nc_si);
    } else {
        r.leff_nc_si = r.alpha * t.m;
        Write_Formula(list, detail, "%sl╬\\eff,nc,si╬r = l╬\\eff,nc╬r = ║%sm = %.1lf mm\n", x, r.leff_nc_si);
    }
}

// ---- The extension row ----------------------------------------------------------------------------------------

void Write_Extension_Data(const T_STUB_ROW& r, const FOUR_BOLT_TERMS& t, std::FILE* list, int detail)
{
    if (list == nullptr || detail < DETAIL_INPUTS) {
        return;
    }
    Write_OLI_Text(list,
                   "%s╬Se╬\\x╬r╬S = %.1lf mm,  m╬\\x╬r╬S = %.1lf mm,  w╬\\3╬r╬S = %.1lf mm,  w╬\\2╬r╬S = %.1lf mm",
                   OLI_Line_Prefix, t.e_x, t.m_x, t.w3, t.w2);
    if (r.extension_stiffened != 0) {
        Write_OLI_Text(list, ",  ausgesteift");
    } else {
        Write_OLI_Text(list,
                       ",  w╬\\1╬r╬S = b╬\\p╬r╬S-2%s╬S(w╬\\2╬r╬S+w╬\\3╬r╬S) = %.1lf mm  mit  b╬\\p╬r╬S = %.1lf mm,  "
                       "b╬\\st╬r╬S = %.1lf mm",
                       OLI_Times_Sign, t.w1, t.b_p, t.b_st);
    }
    Write_OLI_Text(list, "\n");
}

// Works with m_x and e_x in place of m and m2, and needs no α. Patterns that involve w1, the gap
// between the inner bolts, apply only without an extension stiffener. Slots that do not apply stay
// empty, so slot i always carries the formula numbered i + 1.
void Extension_Row(T_STUB_ROW& r, const FOUR_BOLT_TERMS& t, int method, std::FILE* list, int detail)
{
    const char* x = OLI_Times_Sign;
    const bool open = r.extension_stiffened == 0;
    const bool thesis = method == FOUR_BOLT_THESIS;
    Write_Extension_Data(r, t, list, detail);
    Write_Formula(list, detail, "%säußere Schraubenreihe neben dem Trägerzugflansch / der Zugsteife\n");
    const INDENTED_BLOCK block(list != nullptr && detail >= DETAIL_INPUTS);
    const double m_x = t.m_x;
    const double e_x = t.e_x;
    CANDIDATE cp[6];
    cp[0] = Candidate(2.0 * (Pi * m_x + t.w2), Format_Line("%sl╬\\eff,cp,1╬r = 2%s(╔%sm╬\\x╬r + w╬\\2╬r) = %.1lf mm\n",
                                                           x, x, 2.0 * (Pi * m_x + t.w2)));
    if (open) {
        const double v = Pi * m_x + 2.0 * t.w2 + t.w1;
        cp[1] = Candidate(v, Format_Line("%sl╬\\eff,cp,2╬r = ╔%sm╬\\x╬r + 2%sw╬\\2╬r + w╬\\1╬r = %.1lf mm\n", x, x, v));
        // Takes part only when it is shorter than the first pattern, which happens when w1 is less
        // than πm_x. With m_x = 30, w2 = 40 and w1 = 160 it gives 334.2 against 268.5 and stays
        // out, but its line is still listed.
        cp[1].takes_part = cp[1].takes_part && v < cp[0].value;
    }
    const double v3 = Pi * m_x + 2.0 * (t.w2 + t.w3);
    cp[2] = Candidate(v3, Format_Line("%sl╬\\eff,cp,3╬r = ╔%sm╬\\x╬r + 2%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n", x, x, v3));
    // The thesis adds patterns that reach the free end of the plate and so contain e_x. The other
    // two methods have 4πm_x instead.
    if (thesis) {
        const double v4 = 0.5 * Pi * m_x + t.w2 + t.w3 + e_x;
        cp[3] = Candidate(
            v4, Format_Line("%sl╬\\eff,cp,4╬r = 0.5%s╔%sm╬\\x╬r + w╬\\2╬r + w╬\\3╬r + e╬\\x╬r = %.1lf mm\n", x, x, v4));
        if (open) {
            const double v5 = 0.5 * Pi * m_x + t.w2 + 0.5 * t.w1 + e_x;
            cp[4] = Candidate(
                v5, Format_Line("%sl╬\\eff,cp,5╬r = 0.5%s╔%sm╬\\x╬r + w╬\\2╬r + 0.5%sw╬\\1╬r + e╬\\x╬r = %.1lf mm\n", x,
                                x, x, v5));
        }
        const double v6 = Pi * m_x + t.w2 + 2.0 * e_x;
        cp[5] =
            Candidate(v6, Format_Line("%sl╬\\eff,cp,6╬r = ╔%sm╬\\x╬r + w╬\\2╬r + 2%se╬\\x╬r = %.1lf mm\n", x, x, v6));
    } else {
        const double v4 = 4.0 * Pi * m_x;
        cp[3] = Candidate(v4, Format_Line("%sl╬\\eff,cp,4╬r = 4%s╔%sm╬\\x╬r = %.1lf mm\n", x, x, v4));
    }
    CANDIDATE nc[5];
    const double n1 = 4.0 * m_x + 1.25 * e_x + t.w2;
    nc[0] =
        Candidate(n1, Format_Line("%sl╬\\eff,nc,1╬r = 4%sm╬\\x╬r + 1.25%se╬\\x╬r + w╬\\2╬r = %.1lf mm\n", x, x, n1));
    if (open) {
        const double n2 = 2.0 * m_x + 0.625 * e_x + t.w2 + 0.5 * t.w1;
        nc[1] = Candidate(
            n2, Format_Line("%sl╬\\eff,nc,2╬r = 2%sm╬\\x╬r + 0.625%se╬\\x╬r + w╬\\2╬r + 0.5%sw╬\\1╬r = %.1lf mm\n", x,
                            x, x, n2));
        // The same rule as for the second circular pattern: it counts only when below n1. With m_x
        // = 30, e_x = 50, w2 = 40 and w1 = 160 it is 211.25 against 222.5 and takes part.
        nc[1].takes_part = nc[1].takes_part && n2 < n1;
    }
    const double n3 = 2.0 * m_x + 0.625 * e_x + t.w2 + t.w3;
    nc[2] = Candidate(
        n3, Format_Line("%sl╬\\eff,nc,3╬r = 2%sm╬\\x╬r + 0.625%se╬\\x╬r + w╬\\2╬r + w╬\\3╬r = %.1lf mm\n", x, x, n3));
    if (thesis) {
        if (open) {
            // Bounded by half the plate width and by half the stiffener width plus a share of the
            // weld. If b_st and a_st are both 0 the value is 0, which Candidate keeps out of the
            // minimum.
            const double n4 = std::min(0.5 * t.b_p, 0.5 * t.b_st + 0.8 * std::numbers::sqrt2 * t.a_st);
            nc[3] = Candidate(
                n4,
                Format_Line("%sl╬\\eff,nc,4╬r = min(0.5%sb╬\\p╬r, 0.5%sb╬\\st╬r+0.8%s2╬/1/2╬r%sa╬\\st╬r) = %.1lf mm\n",
                            x, x, x, x, n4));
        }
    } else {
        const double n4 = 8.0 * m_x + 2.5 * e_x;
        nc[3] = Candidate(n4, Format_Line("%sl╬\\eff,nc,4╬r = 8%sm╬\\x╬r + 2.5%se╬\\x╬r = %.1lf mm\n", x, x, n4));
        if (open) {
            // This is half the plate width, because w1 is b_p less 2(w2 + w3): 40 + 30 + 80 = 150
            // for b_p = 300.
            const double n5 = t.w2 + t.w3 + 0.5 * t.w1;
            nc[4] =
                Candidate(n5, Format_Line("%sl╬\\eff,nc,5╬r = w╬\\2╬r + w╬\\3╬r + 0.5%sw╬\\1╬r = %.1lf mm\n", x, n5));
        }
    }
    // The full array sizes are passed, since empty slots neither take part nor get written.
    r.leff_cp_sa = Least_Candidate(cp, 6, "cp,sa", "cp", list, detail);
    r.leff_nc_sa = Least_Candidate(nc, 5, "nc,sa", "nc", list, detail);
}

} // namespace

void Calc_Eff_Lengths_Four_Bolts(T_STUB_ROW* row, int method, std::FILE* list, int detail)
{
    if (row == nullptr) {
        return;
    }
    T_STUB_ROW& r = *row;
    // Clearing comes first because several paths below return without storing anything, and
    // lengths from an earlier call would otherwise remain. It leaves the input distances alone, so
    // the terms can be read afterwards.
    Clear_T_Stub_Row_Results(&r);
    const FOUR_BOLT_TERMS t = Terms_of(r);
    const bool textbook = method == FOUR_BOLT_TEXTBOOK;
    const bool beside = r.beside_stiffener != 0;
    if (r.individual == 0) {
        // Only the textbook has rules for rows in a group, and even it has none for an end row
        // beside the stiffener or flange. Such rows leave with lengths of 0 and no text.
        if (!textbook || (beside && r.inner == 0)) {
            return;
        }
        if (r.inner != 0) {
            Group_Inner(r, t, list, detail, beside);
        } else {
            Group_End(r, t, list, detail);
        }
        return;
    }
    // A single row beside the flange or stiffener is covered by every method. Away from it, only
    // the textbook goes on below.
    if (beside) {
        if (r.inner != 0) {
            Inner_Beside(r, t, method, list, detail);
        } else {
            Extension_Row(r, t, method, list, detail);
        }
        return;
    }
    if (!textbook) {
        return;
    }
    if (r.inner != 0) {
        Individual_Inner(r, t, list, detail);
    } else {
        Individual_End(r, t, list, detail);
    }
}

const char* Get_Four_Bolt_Method_Source(int method)
{
    // The phrases are in the German dative because they are set after "nach" in the method note.
    // They are string literals, so the pointer stays valid and must not be freed.
    switch (method) {
    case FOUR_BOLT_RESEARCH_REPORT:
        return "dem Schlussbericht des AIF-Projekts 15059";
    case FOUR_BOLT_THESIS:
        return "dem Verfahren einer Dissertation zu Stirnblechverbindungen mit vier Schrauben je Schraubenreihe";
    default:
        return "dem Verfahren der Fachliteratur (Lehrbuch) für vier Schrauben je Schraubenreihe";
    }
}

void Write_Four_Bolt_Method_Note(int method, int connection_kind, std::FILE* list, int detail)
{
    if (list == nullptr) {
        return;
    }
    constexpr double tab_stop = 12.0;
    constexpr double space = 0.3; // cm
    // The tab stop must be set before the lines that use the tab mark. A null list has already
    // returned, so the tabs are then left untouched.
    Set_OLI_Tabs(OLI_UNIT_CODE_2, nullptr, &tab_stop, 1);
    const bool kind_named = connection_kind == FOUR_BOLT_IH4 || connection_kind == FOUR_BOLT_IH2;
    if (connection_kind == FOUR_BOLT_IH2) {
        Write_OLI_Text(list, "%sIH2-Anschluss: ", OLI_Line_Prefix);
        // At lower detail only the name of the connection kind is written. The line break after it
        // is written in either case, so the next text starts on its own line.
        if (detail > DETAIL_LINE) {
            Write_OLI_Text(list, "╬tStirnblechverbindung ohne Überstand mit vier Schrauben in einer Schraubenreihe "
                                 "mit Zugbelastung");
        }
        Write_OLI_Text(list, "\n");
    } else if (connection_kind == FOUR_BOLT_IH4) {
        Write_OLI_Text(list, "%sIH4-Anschluss: ", OLI_Line_Prefix);
        if (detail > DETAIL_LINE) {
            Write_OLI_Text(list, "╬tStirnblechverbindung mit Überstand mit je vier Schrauben in zwei "
                                 "Schraubenreihen mit Zugbelastung");
        }
        Write_OLI_Text(list, "\n");
    }
    // Under a named connection kind the line after it stands at the tab, beside the kind's description.
    Write_OLI_Text(list, "%s%sVerbindungen mit 4 Schrauben je Schraubenreihe werden im EC 3-1-8 ╬_nicht╬r behandelt.\n",
                   OLI_Line_Prefix, kind_named ? "╬t" : "");
    // Written for every connection kind and level of detail, so the list always names the
    // procedure used.
    Write_OLI_Text(list, "%sDie Bemessung erfolgt nach %s.\n", OLI_Line_Prefix, Get_Four_Bolt_Method_Source(method));
    Add_OLI_Vertical_Space(space);
}
