/*
 * Turns the resistances of single fasteners into one group resistance for shear with bearing and
 * one for tension, and prints them as German report text. Raw arrays become spans, a calculation
 * that prints nothing fills a terms record, and a writer prints from that record alone, so results
 * can be had without a list. One plastic-or-elastic decision, taken from the shear and bearing
 * values, governs both sums. Slip-resistant fasteners take a shorter path with a plain sum. The
 * writers share the global left indent of the report and put it back before they return.
 */
#include "connections/bolts/fastener_group.h"

#include "connections/bolts/resistance_conventions.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/steel_grades.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr double Indent_Step = 0.3; ///< cm
// Slack in the ratio check, so that rounding in equal resistances does not deny redistribution; a
// tension sum up to this value is not printed.
constexpr double Tolerance = 0.001; ///< N

/// The heading of the group; returns the indent to restore.
double Write_Heading(bool slip_resistant, int n, std::FILE* list, int detail)
{
    // The indent is global state: the heading goes one step in (saved + 0.3 cm), the lines below
    // it two (saved + 0.6 cm). Under DETAIL_INPUTS it stays untouched, and restoring the saved
    // value is then harmless.
    const double saved = Get_OLI_Left_Indent();
    const char* suffix = slip_resistant ? " (gleitfest)" : "";
    if (detail >= DETAIL_INPUTS) {
        Set_OLI_Left_Indent(saved + Indent_Step);
    }
    const char* underline = detail >= DETAIL_LINE ? "╬_" : "";
    // At DETAIL_COMPUTE the heading stays open after the colon, so that the resistance follows on
    // the same line.
    const char* end = detail == DETAIL_COMPUTE ? ": " : "\n";
    Write_OLI_Text(list, "%s%sVerbindungsmittelgruppe mit %d Verbindungsmitteln%s%s", OLI_Line_Prefix, underline, n,
                   suffix, end);
    if (detail >= DETAIL_INPUTS) {
        Set_OLI_Left_Indent(saved + 2.0 * Indent_Step);
    }
    return saved;
}

/// The n resistances of an array, none for a null array.
std::span<const double> Resistances(int n, const double* values)
{
    // A count below 1 must end here, since the cast below would turn a negative n into a huge
    // size.
    if (values == nullptr || n < 1) {
        return {};
    }
    return {values, static_cast<std::size_t>(n)};
}

// The spans only refer to the caller's arrays, which must outlive the use of the record. A null
// array becomes an empty span, by which Fastener_Group_Terms later sees that this resistance is
// not given.
FASTENER_GROUP_INPUTS Group_Inputs(int n, double f_y, const double* F_v_Rd, const double* F_b_Rd, const double* F_t_Rd,
                                   int plastic_allowed)
{
    FASTENER_GROUP_INPUTS in;
    in.N = n;
    in.F_y = f_y;
    in.F_v_Rd = Resistances(n, F_v_Rd);
    in.F_b_Rd = Resistances(n, F_b_Rd);
    in.F_t_Rd = Resistances(n, F_t_Rd);
    in.Plastic_Allowed = plastic_allowed != 0;
    in.Later_Edition = EC3_NAD_Version == 1;
    return in;
}

/// Σ R_i with plastic redistribution, else n · min R_i.
double Group_Sum(bool plastic, std::span<const double> R)
{
    // Resistances of 40, 50 and 60 kN give 150 kN plastic, but 3 · 40 = 120 kN elastic, where the
    // weakest fastener limits all. An empty span gives 0, because the huge start value is
    // multiplied by a size of 0.
    double sum = 0.0, smallest = std::numeric_limits<double>::max();
    for (const double R_i : R) {
        sum += R_i;
        smallest = std::min(smallest, R_i);
    }
    return plastic ? sum : static_cast<double>(R.size()) * smallest;
}

} // namespace

FASTENER_GROUP_RESISTANCE Fastener_Group_Terms(const FASTENER_GROUP_INPUTS& in)
{
    FASTENER_GROUP_RESISTANCE r;
    r.N = in.N;
    if (in.N < 1) {
        return r;
    }
    const std::size_t n = static_cast<std::size_t>(in.N);
    // Shear needs both arrays in full length; with one of them missing, Shear stays 0 and
    // Has_Shear tells the writer to leave it out.
    r.Has_Shear = in.F_v_Rd.size() >= n && in.F_b_Rd.size() >= n;
    r.Has_Tension = in.F_t_Rd.size() >= n;
    // EN 1993-1-8 3.7(1): plastic redistribution when the shear resistance is not below the bearing resistance;
    // the later edition allows 0.8 of it for steels up to S460.
    r.Ratio_Factor = in.Later_Edition && !Is_High_Strength_Yield(in.F_y) ? 0.8 : 1.0;
    r.Plastic = in.Plastic_Allowed && r.Has_Shear;
    // One fastener that misses the ratio makes the whole group elastic. With F_v,Rd = 100 kN and
    // F_b,Rd = 120 kN the factor 0.8 asks for 96 kN and passes, the factor 1.0 asks for 120 kN and
    // fails. Without shear data the group is elastic from the start, its tension included.
    for (std::size_t i = 0; r.Plastic && i < n; ++i) {
        r.Plastic = in.F_v_Rd[i] >= r.Ratio_Factor * in.F_b_Rd[i] - Tolerance;
    }
    if (r.Has_Shear) {
        std::vector<double> R(n);
        for (std::size_t i = 0; i < n; ++i) {
            // The weaker mode is taken for each fastener before summing, so different fasteners
            // may be governed by different modes.
            R[i] = std::min(in.F_b_Rd[i], in.F_v_Rd[i]);
        }
        r.Shear = Group_Sum(r.Plastic, R);
    }
    if (r.Has_Tension) {
        // Has_Tension guarantees the n values that first(n) requires; values beyond n are ignored.
        r.Tension = Group_Sum(r.Plastic, in.F_t_Rd.first(n));
    }
    return r;
}

void Write_Fastener_Group_Terms(const FASTENER_GROUP_RESISTANCE& r, std::FILE* list, int detail)
{
    // A single fastener gets no group text, though its terms are still calculated. This return
    // must stay ahead of Write_Heading, which moves the indent.
    if (list == nullptr || r.N < 2 || (!r.Has_Shear && !r.Has_Tension)) {
        return;
    }
    const double saved = Write_Heading(false, r.N, list, detail);
    if (r.Has_Shear) {
        if (detail >= DETAIL_LINE && r.Plastic) {
            Write_OLI_Text(list,
                           "%splastische Umverteilung:  ▓F╬\\v,Rd╬r = ▓min(F╬\\b,Rd,i╬r,F╬\\v,Rd,i╬r) = %.2lf kN\n",
                           OLI_Line_Prefix, r.Shear * Kilo);
        } else if (detail >= DETAIL_LINE) {
            Write_OLI_Text(
                list, "%selastische Verteilung:  ▓F╬\\v,Rd╬r = min(F╬\\b,Rd,i╬r,F╬\\v,Rd,i╬r)%sn╬\\s╬r = %.2lf kN\n",
                OLI_Line_Prefix, OLI_Times_Sign, r.Shear * Kilo);
        }
        Write_OLI_Text(list, "%sTragfähigkeit%s ▓F╬\\v,Rd╬r", OLI_Line_Prefix, Detail_Colon(detail));
        Write_OLI_Text(list, " = %.2lf kN\n", r.Shear * Kilo);
    }
    if (r.Has_Tension && r.Tension > Tolerance && detail >= DETAIL_LINE) {
        if (r.Plastic) {
            Write_OLI_Text(list, "%splastische Umverteilung:  ▓F╬\\t,Rd╬r = ▓F╬\\t,Rd,i╬r = %.2lf kN\n",
                           OLI_Line_Prefix, r.Tension * Kilo);
        } else {
            Write_OLI_Text(list, "%selastische Verteilung:  ▓F╬\\t,Rd╬r = min(F╬\\t,Rd,i╬r)%sn╬\\s╬r = %.2lf kN\n",
                           OLI_Line_Prefix, OLI_Times_Sign, r.Tension * Kilo);
        }
    }
    Set_OLI_Left_Indent(saved);
}

// The count comes from the span itself, so a null array ends as N = 0 and Given = false, and
// nothing is printed. There is no elastic variant: the resistances are added whatever their ratio.
SLIP_RESISTANT_GROUP_TERMS Slip_Resistant_Group_Terms(std::span<const double> F_s_Rd)
{
    SLIP_RESISTANT_GROUP_TERMS t;
    t.N = static_cast<int>(F_s_Rd.size());
    t.Given = !F_s_Rd.empty();
    for (const double F : F_s_Rd) {
        t.Sum += F;
    }
    return t;
}

void Write_Slip_Resistant_Group_Terms(const SLIP_RESISTANT_GROUP_TERMS& t, std::FILE* list, int detail)
{
    if (list == nullptr || t.N < 2 || !t.Given) {
        return;
    }
    const double saved = Write_Heading(true, t.N, list, detail);
    if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, "%sgleitfest:  ▓F╬\\t,Rd╬r = ▓F╬\\s,Rd,i╬r = %.2lf kN\n", OLI_Line_Prefix, t.Sum * Kilo);
    }
    Set_OLI_Left_Indent(saved);
}

FASTENER_GROUP_RESISTANCE Calc_Fastener_Group_Resistance(int n, double f_y, const double* F_v_Rd, const double* F_b_Rd,
                                                         const double* F_t_Rd, int plastic_allowed)
{
    return Fastener_Group_Terms(Group_Inputs(n, f_y, F_v_Rd, F_b_Rd, F_t_Rd, plastic_allowed));
}

// Calculates the terms anew from the arrays, so the text agrees with
// Calc_Fastener_Group_Resistance only for the same arguments and the same annex edition in force.
void Write_Fastener_Group_Resistance(int n, double f_y, const double* F_v_Rd, const double* F_b_Rd,
                                     const double* F_t_Rd, int plastic_allowed, std::FILE* list, int detail)
{
    Write_Fastener_Group_Terms(Calc_Fastener_Group_Resistance(n, f_y, F_v_Rd, F_b_Rd, F_t_Rd, plastic_allowed), list,
                               detail);
}

void Write_Slip_Resistant_Group_Resistance(int n, const double* F_s_Rd, std::FILE* list, int detail)
{
    Write_Slip_Resistant_Group_Terms(Slip_Resistant_Group_Terms(Resistances(n, F_s_Rd)), list, detail);
}
