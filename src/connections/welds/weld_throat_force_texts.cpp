// The texts of the throat forces of a welded lap joint: the share of each weld, the line forces at the root, their
// components on the throat area, the stresses and the resultant (EN 1993-1-8 4.5.3).

#include "connections/welds/weld_throat_force_terms.h"

#include "connections/bolts/resistance_conventions.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <cmath>

namespace weld_throat {
namespace {

/// N/m: given line forces below this print as 0.00 kN/m and are left out of their line.
constexpr double Shown_Line_Force = 10.0;

// Shows how the loads are divided between the two welds of a pair. The halves are formed only for
// printing, and the joint keeps the full loads. Cases other than the two pair cases write nothing.
void Write_Share_Line(const WELDED_LAP_JOINT& j, const WELD_LOAD_TERMS& terms, std::FILE* list)
{
    if (terms.Case == LOAD_CASE::Shared_Pair) {
        const double loads[] = {j.N_Ed, j.M_p_Ed, j.V_p_Ed, j.V_s_Ed};
        int present = 0;
        // Counts the loads that will be printed, because the separator must know beforehand
        // whether all four appear.
        for (double load : loads) {
            present += std::fabs(load) > Load_Given ? 1 : 0;
        }
        Write_OLI_Text(list, "%sje Naht: ", OLI_Line_Prefix);
        int written = 0;
        // Has to be called right before each entry: the first call writes nothing, later ones a
        // comma. With all four loads present the fourth moves to a new line, so N, M and V
        // parallel stand above V perpendicular.
        auto separator = [&]() {
            if (written == 3 && present == 4) {
                Write_OLI_Text(list, ",\n%s", OLI_Line_Prefix);
            } else if (written > 0) {
                Write_OLI_Text(list, ", ");
            }
            ++written;
        };
        if (std::fabs(j.N_Ed) > Load_Given) {
            separator();
            // The joint's loads are in N and N·m, so one factor serves forces and moments alike:
            // 120,000 N prints as 60.00 kN.
            Write_OLI_Text(list, "N╬\\Ed╬r = N╬\\Ed╬r/2 = %.2lf kN", j.N_Ed / 2.0 * Kilo);
        }
        if (std::fabs(j.M_p_Ed) > Load_Given) {
            separator();
            Write_OLI_Text(list, "M╬\\%s,Ed╬r = M╬\\%s,Ed╬r/2 = %.2lf kNm", OLI_Parallel_Sign, OLI_Parallel_Sign,
                           j.M_p_Ed / 2.0 * Kilo);
        }
        if (std::fabs(j.V_p_Ed) > Load_Given) {
            separator();
            Write_OLI_Text(list, "V╬\\%s,Ed╬r = V╬\\%s,Ed╬r/2 = %.2lf kN", OLI_Parallel_Sign, OLI_Parallel_Sign,
                           j.V_p_Ed / 2.0 * Kilo);
        }
        if (std::fabs(j.V_s_Ed) > Load_Given) {
            separator();
            Write_OLI_Text(list, "V╬\\%s,Ed╬r = V╬\\%s,Ed╬r/2 = %.2lf kN", OLI_Perpendicular_Sign,
                           OLI_Perpendicular_Sign, j.V_s_Ed / 2.0 * Kilo);
        }
        Write_OLI_Text(list, "\n");
        return;
    }
    if (terms.Case == LOAD_CASE::One_of_Pair) {
        Write_OLI_Text(list, "%szweiseitige Naht, nur eine Seite wird betrachtet\n", OLI_Line_Prefix);
        // Only N and the moment M_s_Ed are halved for one weld of a pair. M_p_Ed is left out
        // because it acts as a force couple on the two welds, adding on one side and relieving the
        // other; Write_Normal_Force_Line shows it with its sign.
        if (std::fabs(j.N_Ed) > Load_Given || std::fabs(j.M_s_Ed) > Load_Given) {
            Write_OLI_Text(list, "%sje Naht: ", OLI_Line_Prefix);
            if (std::fabs(j.N_Ed) > Load_Given) {
                Write_OLI_Text(list, "N╬\\Ed╬r = N╬\\Ed╬r/2 = %.2lf kN", j.N_Ed / 2.0 * Kilo);
            }
            if (std::fabs(j.M_s_Ed) > Load_Given) {
                // The comma depends on N having been written, so a moment alone starts the line
                // cleanly.
                Write_OLI_Text(list, "%sM╬\\%s,Ed╬r = M╬\\%s,Ed╬r/2 = %.2lf kNm",
                               std::fabs(j.N_Ed) > Load_Given ? ",  " : "", OLI_Perpendicular_Sign,
                               OLI_Perpendicular_Sign, j.M_s_Ed / 2.0 * Kilo);
            }
            Write_OLI_Text(list, "\n");
        }
    }
}

// Assembles the formula from the loads that are present and puts the finished F_N_l behind it. The
// value is not recalculated, so the conditions here must follow the way the line force was
// computed, or the formula and its number would disagree.
void Write_Normal_Force_Line(const WELDED_LAP_JOINT& j, const WELD_LOAD_TERMS& terms, double F_N_l, std::FILE* list)
{
    const bool N = std::fabs(j.N_Ed) > Load_Given;
    // For a one-sided weld this moment is already contained in the eccentricity moment that
    // Write_Root_Forces prints, so listing it here would count it twice.
    const bool M_p = std::fabs(j.M_p_Ed) > Load_Given && terms.Case != LOAD_CASE::Eccentric_Single;
    const bool eccentric = terms.Case == LOAD_CASE::Eccentric_Single && terms.Eccentric_Root;
    const bool M_s = std::fabs(j.M_s_Ed) > Load_Given;
    Write_OLI_Text(list, "%sF╬\\N,Ed╬r = ", OLI_Line_Prefix);
    if (!M_p && !eccentric && !M_s) {
        // F_N_l is in N/mm, which is numerically the same as kN/m, so it is printed without a
        // factor.
        Write_OLI_Text(list, "N╬\\Ed╬r / l╬\\eff╬r = %.2lf kN/m\n", F_N_l);
        return;
    }
    Write_OLI_Text(list, "(");
    bool first = true;
    // Joins the terms: it writes a plus sign before each one except the first and so must run
    // immediately before the term's text.
    auto plus = [&]() {
        if (!first) {
            Write_OLI_Text(list, " + ");
        }
        first = false;
    };
    if (N) {
        plus();
        Write_OLI_Text(list, "N╬\\Ed╬r%s", terms.Case == LOAD_CASE::One_of_Pair ? "/2" : "");
    }
    if (M_p) {
        switch (terms.Case) {
        // The butt weld bends like a plate section: the edge stress 6M/(l·t²) times the thickness
        // t leaves 6M/t per length l, the length being divided out at the end of the line.
        case LOAD_CASE::Full_Butt:
            plus();
            Write_OLI_Text(list, "M╬\\%s,Ed╬r%s6/t╬\\2╬r", OLI_Parallel_Sign, OLI_Times_Sign);
            break;
        case LOAD_CASE::One_of_Pair:
            // This term brings its own sign, since bending relieves one side of the pair, so
            // plus() cannot be used. The flag is still cleared, because a following M_s_Ed term
            // needs its plus sign even when N is absent.
            if (first) {
                first = false;
            }
            Write_OLI_Text(list, " %s M╬\\%s,Ed╬r/t╬\\2╬r", terms.Plus_Side ? "+" : "-", OLI_Parallel_Sign);
            break;
        // A pair of welds takes the moment as a couple with the lever arm t_2, hence M/t_2 without
        // the factor 6. Eccentric_Single does not get here because M_p is false for it.
        default:
            plus();
            Write_OLI_Text(list, "M╬\\%s,Ed╬r/t╬\\2╬r", OLI_Parallel_Sign);
            break;
        }
    }
    if (eccentric) {
        plus();
        Write_OLI_Text(list, "úM╬\\%s,Ed╬r/a", OLI_Parallel_Sign);
    }
    if (M_s) {
        plus();
        // Bending along the weld length, with the section modulus proportional to l²/6: one l
        // stands in this term, the other in the common division after the bracket.
        Write_OLI_Text(list, "M╬\\%s,Ed╬r%s6/l╬\\eff╬r", OLI_Perpendicular_Sign, OLI_Times_Sign);
    }
    Write_OLI_Text(list, ")");
    Write_OLI_Text(list, " / l╬\\eff╬r = %.2lf kN/m\n", F_N_l);
}

/// The forces on the throat area in one line (the print detail of one line a check).
void Write_Throat_Force_Line(const WELDED_LAP_JOINT& j, std::FILE* list)
{
    constexpr int Components = 3;
    const double values[Components] = {j.F_Sigma_Perp, j.F_Tau_Perp, j.F_Tau_Par};
    // Nothing is written when all three components vanish, so no heading is left without values.
    if (std::fabs(values[0]) <= Tolerance && std::fabs(values[1]) <= Tolerance && std::fabs(values[2]) <= Tolerance) {
        return;
    }
    Write_OLI_Text(list, "%sKräfte auf der wirksamen Nahtfläche: ", OLI_Line_Prefix);
    bool first = true;
    // The three arrays run in parallel and must keep the same order. The two shear formats are
    // identical, and only the index sign tells perpendicular from parallel.
    const char* symbols[Components] = {"F╬\\Ed╬r(╠╬\\%s╬r) = %.2lf kN/m", "F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN/m",
                                       "F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN/m"};
    const char* indices[Components] = {OLI_Perpendicular_Sign, OLI_Perpendicular_Sign, OLI_Parallel_Sign};
    for (int i = 0; i < Components; ++i) {
        if (std::fabs(values[i]) > Tolerance) {
            Write_OLI_Text(list, "%s", first ? "" : ", ");
            // The joint's components are in N/m, unlike the N/mm of LINE_FORCES, and therefore
            // need the factor for kN/m.
            Write_OLI_Text(list, symbols[i], indices[i], values[i] * Kilo);
            first = false;
        }
    }
    Write_OLI_Text(list, "\n");
}

/// The largest line forces at the root of the weld (or on its face), from the loads.
void Write_Root_Forces(const WELDED_LAP_JOINT& j, const WELD_LOAD_TERMS& terms, const LINE_FORCES& f, std::FILE* list)
{
    // Comes first because the formulas below build on the shares of the single weld.
    if (terms.Case == LOAD_CASE::Shared_Pair || terms.Case == LOAD_CASE::One_of_Pair) {
        Write_Share_Line(j, terms, list);
    }
    Write_OLI_Text(list, "%sBemessungswerte der ", OLI_Line_Prefix);
    // Only fillet welds and butt welds without full penetration get the wording that refers to the
    // root point.
    const bool root = j.Weld.Kind == WELD_FILLET || (j.Weld.Kind == WELD_BUTT && j.Weld.Full_Penetration == 0);
    if (root) {
        Write_OLI_Text(list, "im Wurzelpunkt wirkenden ");
    }
    Write_OLI_Text(list, "maximalen Kräfte:\n");
    if (terms.Case == LOAD_CASE::Eccentric_Single) {
        if (terms.Eccentric_Root) {
            // The sign is reversed against Plus_Side: on the side where plate bending adds to N,
            // the moment is subtracted from N·t_2/2. Delta_M is in N·mm, not N·m like the joint's
            // moments, so it takes a different factor: 50 kN with t_2 = 10 mm and no moment give
            // 250,000 N·mm, or 0.25 kNm.
            Write_OLI_Text(list,
                           "%sMoment aus Lastexzentrizität úM╬\\%s,Ed╬r = N╬\\Ed╬r%st╬\\2╬r/2 %s M╬\\%s,Ed╬r = %.2lf "
                           "kNm\n",
                           OLI_Line_Prefix, OLI_Parallel_Sign, OLI_Times_Sign, terms.Plus_Side ? "-" : "+",
                           OLI_Parallel_Sign, terms.Delta_M * Kilonewton_Metre);
        } else {
            Write_OLI_Text(list,
                           "%sMoment aus Lastexzentrizität wird nicht berücksichtigt (kein Zug in der Nahtwurzel)\n",
                           OLI_Line_Prefix);
        }
    }
    // Compared without an absolute value, here and for the two shears below: a line force that is
    // zero or negative gets no line.
    if (f.F_N_l > Tolerance) {
        Write_Normal_Force_Line(j, terms, f.F_N_l, list);
    }
    if (f.F_Vp_l > Tolerance) {
        Write_OLI_Text(list, "%sF╬\\V%s,Ed╬r = V╬\\%s,Ed╬r / l╬\\eff╬r = %.2lf kN/m\n", OLI_Line_Prefix,
                       OLI_Parallel_Sign, OLI_Parallel_Sign, f.F_Vp_l);
    }
    if (f.F_Vs_l > Tolerance) {
        Write_OLI_Text(list, "%sF╬\\V%s,Ed╬r = V╬\\%s,Ed╬r / l╬\\eff╬r = %.2lf kN/m\n", OLI_Line_Prefix,
                       OLI_Perpendicular_Sign, OLI_Perpendicular_Sign, f.F_Vs_l);
    }
}

/// The line forces turned onto the throat area by the angle theta of the decomposition (EN 1993-1-8 4.5.3.2).
void Write_Throat_Components(const WELDED_LAP_JOINT& j, const WELD_LOAD_TERMS& terms, const LINE_FORCES& f,
                             std::FILE* list)
{
    // Slot and plug welds carry shear only, so their text has neither an angle nor a normal
    // component, and the shears stand unturned.
    const bool shear_only = terms.Case == LOAD_CASE::Shear_Only;
    const char* s = OLI_Perpendicular_Sign;
    const char* p = OLI_Parallel_Sign;
    if (shear_only) {
        Write_OLI_Text(list, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte:\n",
                       OLI_Line_Prefix);
    } else {
        Write_OLI_Text(list, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte (║ = %.2lf°):\n",
                       OLI_Line_Prefix, f.Theta);
        // The normal component is F_N·sin θ + F_V·cos θ with the perpendicular shear. At 45° with
        // 100 and 40 kN/m that is 140 · 0.7071 = 98.99 kN/m.
        if (std::fabs(j.F_Sigma_Perp) > Tolerance) {
            Write_OLI_Text(list, "%sF╬\\Ed╬r(╠╬\\%s╬r) = F╬\\N,Ed╬r%ssin(║)", OLI_Line_Prefix, s, OLI_Times_Sign);
            // Same condition as in Write_Root_Forces, so the formula names the perpendicular shear
            // only if its own line was printed above.
            if (f.F_Vs_l > Tolerance) {
                Write_OLI_Text(list, " + F╬\\V%s,Ed╬r%scos(║)", s, OLI_Times_Sign);
            }
            Write_OLI_Text(list, " = %.2lf kN/m\n", j.F_Sigma_Perp * Kilo);
        } else {
            Write_OLI_Text(list, "%sF╬\\Ed╬r(╠╬\\%s╬r) = 0\n", OLI_Line_Prefix, s);
        }
    }
    // Here the shear counts against the normal force: the same 100 and 40 kN/m at 45° leave 60 ·
    // 0.7071 = 42.43 kN/m. The difference can be negative, hence the absolute value, and equal
    // forces at 45° cancel to the line with 0.
    if (std::fabs(j.F_Tau_Perp) > Tolerance) {
        if (shear_only) {
            Write_OLI_Text(list, "%sF╬\\Ed╬r(Í╬\\%s╬r) = F╬\\V%s,Ed╬r = %.2lf kN/m\n", OLI_Line_Prefix, s, s,
                           j.F_Tau_Perp * Kilo);
        } else {
            Write_OLI_Text(list, "%sF╬\\Ed╬r(Í╬\\%s╬r) = F╬\\N,Ed╬r%scos(║)", OLI_Line_Prefix, s, OLI_Times_Sign);
            if (f.F_Vs_l > Tolerance) {
                Write_OLI_Text(list, " - F╬\\V%s,Ed╬r%ssin(║)", s, OLI_Times_Sign);
            }
            Write_OLI_Text(list, " = %.2lf kN/m\n", j.F_Tau_Perp * Kilo);
        }
    } else {
        Write_OLI_Text(list, "%sF╬\\Ed╬r(Í╬\\%s╬r) = 0\n", OLI_Line_Prefix, s);
    }
    // The parallel shear lies along the weld axis, about which the forces are turned, so the angle
    // does not change it.
    if (std::fabs(j.F_Tau_Par) > Tolerance) {
        Write_OLI_Text(list, "%sF╬\\Ed╬r(Í╬\\%s╬r) = F╬\\V%s,Ed╬r = %.2lf kN/m\n", OLI_Line_Prefix, p, p,
                       j.F_Tau_Par * Kilo);
    } else {
        Write_OLI_Text(list, "%sF╬\\Ed╬r(Í╬\\%s╬r) = 0\n", OLI_Line_Prefix, p);
    }
}

} // namespace

// The formulas come from terms and f but the component values from j, so all three must belong to
// the same finished calculation. Any detail other than DETAIL_LINE gets the long form.
void Write_Throat_Force_Texts(const WELDED_LAP_JOINT& j, const WELD_LOAD_TERMS& terms, const LINE_FORCES& f,
                              std::FILE* list, int detail)
{
    if (detail == DETAIL_LINE) {
        Write_Throat_Force_Line(j, list);
        return;
    }
    Write_Root_Forces(j, terms, f, list);
    Write_Throat_Components(j, terms, f, list);
}

// Accepts a null list and then writes nothing. The failure line itself appears at any detail, and
// only the heading is kept for the longer form. The heading must end in a line break, as the two
// heading constants do, because none is added here.
void Write_No_Throat_Line(std::FILE* list, int detail, const char* heading, const char* text)
{
    if (list == nullptr) {
        return;
    }
    if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, "%s%s", OLI_Line_Prefix, heading);
    }
    Write_OLI_Text(list, "%swirksame Nahtdicke = 0  ê  %s %s\n", OLI_Line_Prefix, text, Get_Red_Alarm_Mark());
}

void Write_Stress_Terms(const WELDED_LAP_JOINT& j, std::FILE* list, int detail)
{
    const char* s = OLI_Perpendicular_Sign;
    const char* p = OLI_Parallel_Sign;
    if (detail == DETAIL_LINE) {
        Write_OLI_Text(list, "%sSpannungen auf der wirksamen Nahtfläche:  ", OLI_Line_Prefix);
        bool first = true;
        const double values[] = {j.Sigma_Perp, j.Tau_Perp, j.Tau_Par};
        const char* formats[] = {"╠╬\\%s╬r = %.1lf N/mm²", "Í╬\\%s╬r = %.1lf N/mm²", "Í╬\\%s╬r = %.1lf N/mm²"};
        const char* indices[] = {s, s, p};
        for (int i = 0; i < 3; ++i) {
            // Stresses are compared without an absolute value, so only those of at least 0.001
            // N/mm² appear; the heading and the line break are written in any case.
            if (values[i] >= Tolerance) {
                Write_OLI_Text(list, "%s", first ? "" : ", ");
                Write_OLI_Text(list, formats[i], indices[i], values[i]);
                first = false;
            }
        }
        Write_OLI_Text(list, "\n");
        return;
    }
    // Given line forces are repeated before the stresses derived from them. This test uses the
    // same threshold as the loop below, so the heading is followed by at least one value.
    if (j.Force_Input == WELD_LINE_FORCES &&
        (std::fabs(j.F_Sigma_Perp) > Shown_Line_Force || std::fabs(j.F_Tau_Perp) > Shown_Line_Force ||
         std::fabs(j.F_Tau_Par) > Shown_Line_Force)) {
        Write_OLI_Text(list, "%sbezogene Nahtkräfte: ", OLI_Line_Prefix);
        bool first = true;
        const double values[] = {j.F_Sigma_Perp, j.F_Tau_Perp, j.F_Tau_Par};
        const char* formats[] = {"F╬\\Ed╬r(╠╬\\%s╬r) = F╬\\Ed╬r(╠╬\\%s╬r)/l╬\\eff╬r = %.2lf kN/m",
                                 "F╬\\Ed╬r(Í╬\\%s╬r) = F╬\\Ed╬r(Í╬\\%s╬r)/l╬\\eff╬r = %.2lf kN/m",
                                 "F╬\\Ed╬r(Í╬\\%s╬r) = F╬\\Ed╬r(Í╬\\%s╬r)/l╬\\eff╬r = %.2lf kN/m"};
        const char* indices[] = {s, s, p};
        for (int i = 0; i < 3; ++i) {
            if (std::fabs(values[i]) > Shown_Line_Force) {
                Write_OLI_Text(list, "%s", first ? "" : ", ");
                // These formats name the component on both sides of the equation, so the index
                // sign is passed twice, unlike in the one-line form above.
                Write_OLI_Text(list, formats[i], indices[i], indices[i], values[i] * Kilo);
                first = false;
            }
        }
        Write_OLI_Text(list, "\n");
    }
    Write_OLI_Text(list, "%s%s", OLI_Line_Prefix, Stress_Heading);
    // The heading ends with a line break, so the line of stresses needs its own prefix.
    Write_OLI_Text(list, "%s", OLI_Line_Prefix);
    // Each stress is the line force over the throat: 500 kN/m is 500 N/mm, and with a = 5 mm gives
    // 100 N/mm². Both branches end in the same punctuation, so the three parts form one line
    // whichever of them are zero.
    if (j.Sigma_Perp >= Tolerance) {
        Write_OLI_Text(list, "╠╬\\%s╬r = F╬\\Ed╬r(╠╬\\%s╬r)/a = %.1lf N/mm²,", s, s, j.Sigma_Perp);
    } else {
        Write_OLI_Text(list, "╠╬\\%s╬r = 0,", s);
    }
    if (j.Tau_Perp >= Tolerance) {
        Write_OLI_Text(list, " Í╬\\%s╬r = F╬\\Ed╬r(Í╬\\%s╬r)/a = %.1lf N/mm²,", s, s, j.Tau_Perp);
    } else {
        Write_OLI_Text(list, " Í╬\\%s╬r = 0,", s);
    }
    if (j.Tau_Par >= Tolerance) {
        Write_OLI_Text(list, " Í╬\\%s╬r = F╬\\Ed╬r(Í╬\\%s╬r)/a = %.1lf N/mm²\n", p, p, j.Tau_Par);
    } else {
        Write_OLI_Text(list, " Í╬\\%s╬r = 0\n", p);
    }
}

// Writes the root of the sum of squares with the result F passed in. F is printed without a factor
// and must therefore be in kN/m or N/mm, while the joint's components are in N/m. Components of 30
// and 40 kN/m belong to F = 50.
void Write_Resultant_Formula(const WELDED_LAP_JOINT& j, bool shear_only, double F, std::FILE* list, int detail)
{
    if (detail == DETAIL_LINE) {
        Write_OLI_Text(list, "%sresultierende Nahtkraft: ", OLI_Line_Prefix);
    } else {
        Write_OLI_Text(list, "%s%s%s", OLI_Line_Prefix, Resultant_Heading, OLI_Line_Prefix);
    }
    const char* s = OLI_Perpendicular_Sign;
    const char* p = OLI_Parallel_Sign;
    // The shear-only formula lists both shears even when one is zero; the general one below names
    // only the components above the tolerance.
    if (shear_only) {
        Write_OLI_Text(list, "F╬\\w,Ed╬r = (F╬\\Ed╬r(Í╬\\%s╬r)² + F╬\\Ed╬r(Í╬\\%s╬r)²)╬/1/2╬r", s, p);
    } else {
        Write_OLI_Text(list, "F╬\\w,Ed╬r = (");
        bool first = true;
        if (std::fabs(j.F_Sigma_Perp) > Tolerance) {
            Write_OLI_Text(list, "F╬\\Ed╬r(╠╬\\%s╬r)²", s);
            first = false;
        }
        // The flag decides on the plus sign, so a formula that lacks the normal component starts
        // with its first shear term.
        if (std::fabs(j.F_Tau_Perp) > Tolerance) {
            Write_OLI_Text(list, "%sF╬\\Ed╬r(Í╬\\%s╬r)²", first ? "" : " + ", s);
            first = false;
        }
        if (std::fabs(j.F_Tau_Par) > Tolerance) {
            Write_OLI_Text(list, "%sF╬\\Ed╬r(Í╬\\%s╬r)²", first ? "" : " + ", p);
        }
        Write_OLI_Text(list, ")╬/1/2╬r");
    }
    Write_OLI_Text(list, " = %.2lf kN/m\n", F);
}

} // namespace weld_throat
