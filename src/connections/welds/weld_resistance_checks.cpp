/*
 * Checks the resistance of fillet and butt welds of a lap joint and prints the steps. A Find_
 * function calculates, stores its results in the joint and returns findings with a copy of that
 * joint; the Write_ functions then print from the findings alone, so calculation and output can be
 * separated. The joint's options choose the simplified or the directional method, while a butt
 * weld that resists as its plate takes a path of its own. Compared conditions only raise U_Max, so
 * it carries over between calls on the same joint; throat forces that cannot be determined
 * overwrite it with Weld_Undetermined_Utilisation.
 */
#include "connections/welds/weld_resistance_checks.h"

#include "base/rounding.h"

#include "connections/bolts/resistance_conventions.h"
#include "connections/welds/weld_strengths.h"
#include "connections/welds/weld_throat_forces.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <algorithm>
#include <cmath>

namespace {

// One limit for stresses, line forces, lengths and angles: smaller amounts count as zero.
constexpr double Tolerance = 0.001;
constexpr double Millimetres_per_Metre = 1000.0;

/// A compared condition raises the joint's maximum utilisation.
void Raise_U_Max(WELDED_LAP_JOINT& j, const WELD_CONDITION& c)
{
    // The other states have no utilisation that could be compared, so they leave U_Max alone.
    if (c.State == WELD_CONDITION_COMPARED) {
        j.U_Max = std::max(j.U_Max, c.U);
    }
}

/// The findings with the joint as the check leaves it: the writer prints this weld's state, not that of a later weld
/// of the pair.
WELD_RESISTANCE_FINDINGS Found_as_Left(const WELDED_LAP_JOINT& j, WELD_RESISTANCE_FINDINGS f, bool holds)
{
    // The joint is copied at this moment. Changes made to it afterwards, such as putting back a
    // butt weld's throat, no longer reach the findings.
    f.Joint = j;
    f.Holds = holds;
    return f;
}

bool Marks(const WELDED_LAP_JOINT& j)
{
    // The option is a prohibition, so the marks are printed when the bit is not set.
    return (j.Options & WELD_NO_MARKS) == 0;
}

/// The utilisation behind a comparison text.
void Write_Utilisation(double U, bool marks, std::FILE* list, const char* u_label)
{
    // The label becomes the index of U; sign, limit and mark all derive from the same U, so they
    // agree with each other.
    Write_OLI_Text(list, "U╬\\%s╬r = %.3lf  %s  %s", u_label, U, Get_Utilisation_Sign(U), Get_Utilisation_Limit(U));
    if (marks) {
        Write_OLI_Text(list, "  %s", Get_Utilisation_Mark(U));
    }
    Write_OLI_Text(list, "\n");
}

void Write_Error(std::FILE* list, const char* symbol)
{
    Write_OLI_Text(list, "%s╬HFehler╬r: %s < 0 %s\n", OLI_Line_Prefix, symbol, Get_Red_Alarm_Mark());
}

void Write_Not_Carried_Out(std::FILE* list, const char* symbol)
{
    Write_OLI_Text(list, "%s%s = 0  ê  Nachweis wird nicht geführt %s\n", OLI_Line_Prefix, symbol,
                   Get_Purple_Alarm_Mark());
}

/// The line of a condition that ends without a comparison; false where it is compared.
bool Write_Uncompared(const WELD_CONDITION& c, std::FILE* list, const char* action_symbol,
                      const char* resistance_symbol)
{
    switch (c.State) {
    case WELD_CONDITION_NEGATIVE_ACTION:
        Write_Error(list, action_symbol);
        return true;
    case WELD_CONDITION_NEGATIVE_RESISTANCE:
        Write_Error(list, resistance_symbol);
        return true;
    case WELD_CONDITION_NO_RESISTANCE:
        Write_Not_Carried_Out(list, resistance_symbol);
        return true;
    default:
        // A condition that does not apply prints nothing but still returns true, so the caller
        // writes no comparison for it.
        return c.State != WELD_CONDITION_COMPARED;
    }
}

/// The line resistance alone, for a check without loads at the least detail.
void Write_Resistance_Summary(const WELDED_LAP_JOINT& j, std::FILE* list)
{
    Write_OLI_Text(list, "%sTragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = %.2lf kN/m\n", OLI_Line_Prefix,
                   j.F_w_Rd * Kilo);
}

/// The simplified method (EN 1993-1-8 4.5.3.3): F_w,Ed of the loads against F_w,Rd = f_vw,d a.
WELD_RESISTANCE_FINDINGS Find_Simplified(WELDED_LAP_JOINT& j)
{
    WELD_RESISTANCE_FINDINGS f;
    f.Method = WELD_METHOD_SIMPLIFIED;
    f.Loads = j.Verify_Loads != 0;
    if (f.Loads) {
        // The resultant is stored in the joint before its status is tested, because the later
        // steps and the writer read the joint.
        f.Resultant = Weld_Resultant_Force(j);
        Store_Weld_Resultant_Force(j, f.Resultant);
        if (f.Resultant.Status != WELD_THROAT_FOUND) {
            // Without a resultant there is nothing to compare: the check ends as not holding, and
            // no resistance is calculated.
            j.U_Max = Weld_Undetermined_Utilisation;
            return Found_as_Left(j, f, false);
        }
    }
    f.Simplified = Simplified_Weld_Resistance(j);
    j.f_vw_d = f.Simplified.f_vw_d;
    j.F_w_Rd = f.Simplified.F_w_Rd;
    if (!f.Loads) {
        // Without loads only the sign of the resistance can speak against the weld.
        return Found_as_Left(j, f, j.F_w_Rd >= Negative_Resistance);
    }
    // Compares the F_w_Ed now standing in the joint with the resistance just stored there.
    f.Condition = Weld_Line_Force_Condition(j.F_w_Ed, j.F_w_Rd);
    Raise_U_Max(j, f.Condition);
    return Found_as_Left(j, f, !f.Condition.Fails());
}

// Follows the path of Find_Simplified and stops where that one stopped, so no terms are printed
// that were never calculated.
void Write_Simplified(const WELD_RESISTANCE_FINDINGS& f, std::FILE* list, int detail, const char* u_label)
{
    const WELDED_LAP_JOINT& j = f.Joint;
    if (f.Loads) {
        Write_Weld_Resultant_Force(j, f.Resultant, list, detail);
        if (f.Resultant.Status != WELD_THROAT_FOUND) {
            return;
        }
    }
    Write_Simplified_Weld_Resistance_Terms(j, f.Simplified, list, detail);
    if (!f.Loads) {
        // Below the detail of a single line the result would otherwise go unmentioned, as there is
        // no comparison without loads.
        if (list != nullptr && detail < DETAIL_LINE) {
            Write_Resistance_Summary(j, list);
        }
        return;
    }
    Write_Line_Force_Condition(f.Condition, Marks(j), u_label, list);
}

// Prints f_1w,d and, above the line detail, where its values come from.
void Write_Condition_1_Strength(const WELDED_LAP_JOINT& j, const WELD_STRENGTH_BASIS& basis, std::FILE* list,
                                int detail)
{
    Write_OLI_Text(list, "%sTragfähigkeit einer Kehlnaht (Bed.1):  ", OLI_Line_Prefix);
    Write_OLI_Text(list, "f╬\\1w,d╬r = f╬\\u%s╬r / (╗╬\\w╬r%s└╬\\M2╬r) = %.1lf N/mm²", basis.Modified ? ",mod" : "",
                   OLI_Times_Sign, j.f_1w_d);
    if (detail != DETAIL_LINE) {
        // The modified strength mixes plate and filler metal: f_u = 800 and f_u,FM = 700 give 0.25
        // x 800 + 0.75 x 700 = 725 N/mm².
        if (basis.Modified) {
            Write_OLI_Text(list, "\n%s  f╬\\u,mod╬r = 0.25%sf╬\\u╬r+0.75%sf╬\\u,FM╬r = %.1lf N/mm²", OLI_Line_Prefix,
                           OLI_Times_Sign, OLI_Times_Sign, basis.F_u);
        } else {
            Write_OLI_Text(list, ",  f╬\\u╬r = %.1lf N/mm²", basis.F_u);
        }
        Write_OLI_Text(list, ",  ╗╬\\w╬r = %.2lf", basis.Beta_w);
        Write_OLI_Text(list, " (Blech %d)", basis.Plate_Index);
    }
    Write_OLI_Text(list, "\n");
}

// Prints f_2w,d, which has neither β_w nor a modified index in its formula.
void Write_Condition_2_Strength(const WELDED_LAP_JOINT& j, const WELD_STRENGTH_BASIS& basis, std::FILE* list,
                                int detail)
{
    Write_OLI_Text(list, "%sTragfähigkeit einer Kehlnaht (Bed.2):  ", OLI_Line_Prefix);
    Write_OLI_Text(list, "f╬\\2w,d╬r = 0.9%sf╬\\u╬r / └╬\\M2╬r = %.1lf N/mm²", OLI_Times_Sign, j.f_2w_d);
    if (detail != DETAIL_LINE) {
        Write_OLI_Text(list, ",  f╬\\u╬r = %.1lf N/mm²", basis.F_u);
        Write_OLI_Text(list, " (Blech %d)", basis.Plate_Index);
    }
    Write_OLI_Text(list, "\n");
}

/// One condition of the directional method: stress against strength.
void Write_Stress_Condition(const WELD_CONDITION& c, bool marks, const char* stress_symbol, const char* strength_symbol,
                            std::FILE* list, const char* u_label)
{
    // A condition without a comparison has had its line written by now, or needs none.
    if (Write_Uncompared(c, list, stress_symbol, strength_symbol)) {
        return;
    }
    // The sign is chosen from values rounded to float, so a difference in the last digits of a
    // double does not decide it.
    Write_OLI_Text(list, "%s%s = %.1lf N/mm²  %s  %s = %.1lf N/mm²  ê  ", OLI_Line_Prefix, stress_symbol, c.Action,
                   Get_Compare_Sign_LE(float(c.Action), float(c.Resistance)), strength_symbol, c.Resistance);
    Write_Utilisation(c.U, marks, list, u_label);
}

/// The two conditions of the directional method as the terms found them.
void Write_Directional_Terms(const WELDED_LAP_JOINT& j, const DIRECTIONAL_WELD_TERMS& t, std::FILE* list, int detail,
                             const char* u_label)
{
    if (list == nullptr) {
        return;
    }
    const char* s = OLI_Perpendicular_Sign;
    const char* p = OLI_Parallel_Sign;
    if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, "%sBedingung 1:\n", OLI_Line_Prefix);
    }
    // The first condition shows its derivation from the line detail on, the second only from the
    // inputs detail on. The comparison itself is written at every detail.
    if (detail >= DETAIL_LINE) {
        Write_OLI_Text(list, "%s╠╬\\1,w,Ed╬r = (╠╬\\%s╬r² + 3%s(Í╬\\%s╬r² + Í╬\\%s╬r²))╬/1/2╬r = %.1lf N/mm²\n",
                       OLI_Line_Prefix, s, OLI_Times_Sign, s, p, t.Condition_1.Action);
        Write_Condition_1_Strength(j, t.Basis, list, detail);
    }
    Write_Stress_Condition(t.Condition_1, Marks(j), "╠╬\\1,w,Ed╬r", "f╬\\1w,d╬r", list, u_label);
    // Without a stress perpendicular to the throat the second condition says nothing, and the
    // output ends with the first.
    if (t.Condition_2.State == WELD_CONDITION_NOT_APPLICABLE) {
        return;
    }
    if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, "%sBedingung 2:\n", OLI_Line_Prefix);
        Write_OLI_Text(list, "%s╠╬\\2,w,Ed╬r = |╠╬\\%s╬r| = %.1lf N/mm²\n", OLI_Line_Prefix, s, t.Condition_2.Action);
        Write_Condition_2_Strength(j, t.Basis, list, detail);
    }
    Write_Stress_Condition(t.Condition_2, Marks(j), "╠╬\\2,w,Ed╬r", "f╬\\2w,d╬r", list, u_label);
}

/// The strengths of both conditions, for a check without loads.
void Write_Directional_Strengths(const WELDED_LAP_JOINT& j, const WELD_STRENGTH_BASIS& basis, std::FILE* list,
                                 int detail)
{
    // At higher detail each strength gets its derivation; below it both share one line.
    if (detail >= DETAIL_LINE) {
        Write_Condition_1_Strength(j, basis, list, detail);
        Write_Condition_2_Strength(j, basis, list, detail);
        return;
    }
    Write_OLI_Text(list, "%sTragfähigkeiten einer Schweißnaht:", OLI_Line_Prefix);
    Write_OLI_Text(list, "  f╬\\1w,d╬r = %.1lf N/mm²", j.f_1w_d);
    Write_OLI_Text(list, ", f╬\\2w,d╬r = %.1lf N/mm²", j.f_2w_d);
    Write_OLI_Text(list, "\n");
}

/// The directional method (EN 1993-1-8 4.5.3.2(6)): the stresses on the throat, given or of the loads, against
/// both conditions; without loads the strengths alone.
WELD_RESISTANCE_FINDINGS Find_Directional(WELDED_LAP_JOINT& j)
{
    WELD_RESISTANCE_FINDINGS f;
    f.Method = WELD_METHOD_DIRECTIONAL;
    f.Loads = j.Verify_Loads != 0;
    // Strength basis and partial factor do not depend on the loads, so they are found once for
    // both branches.
    const WELD_STRENGTH_BASIS basis = Get_Weld_Strength_Basis(j);
    const double gamma_M2 = Get_Weld_Gamma_M2(j);
    if (!f.Loads) {
        // Zero stresses go in because only the strengths are wanted; the utilisations of these
        // conditions are not used.
        f.Directional = Directional_Weld_Terms(0.0, 0.0, 0.0, basis, gamma_M2);
        j.f_1w_d = f.Directional.Condition_1.Resistance;
        j.f_2w_d = f.Directional.Condition_2.Resistance;
        return Found_as_Left(j, f, true);
    }
    // Given stresses stand in the joint; otherwise they come from the loads.
    f.From_Loads = j.Force_Input != WELD_STRESSES;
    if (f.From_Loads) {
        f.Stresses = Weld_Throat_Stresses(j);
        Store_Weld_Throat_Stresses(j, f.Stresses);
        if (f.Stresses.Status != WELD_THROAT_FOUND) {
            // Clears the stress of an earlier check, so that it does not stand beside the
            // undetermined utilisation.
            j.Sigma_1_w_Ed = 0.0;
            j.U_Max = Weld_Undetermined_Utilisation;
            return Found_as_Left(j, f, false);
        }
    }
    // The stresses are read from the joint, where they were either given by the user or stored
    // just above.
    const DIRECTIONAL_WELD_TERMS& t = f.Directional =
        Directional_Weld_Terms(j.Sigma_Perp, j.Tau_Perp, j.Tau_Par, basis, gamma_M2);
    j.f_1w_d = t.Condition_1.Resistance;
    j.f_2w_d = t.Condition_2.Resistance;
    j.Sigma_1_w_Ed = t.Condition_1.Action;
    j.Sigma_2_w_Ed = t.Condition_2.Action;
    // Both conditions count, and U_Max keeps the larger: utilisations of 0.80 and 0.65 raise a
    // smaller U_Max to 0.80.
    Raise_U_Max(j, t.Condition_1);
    Raise_U_Max(j, t.Condition_2);
    // Holding means that neither condition fails in the sense of Fails(). A utilisation above 1
    // does not show here but in U_Max.
    return Found_as_Left(j, f, !t.Condition_1.Fails() && !t.Condition_2.Fails());
}

void Write_Directional(const WELD_RESISTANCE_FINDINGS& f, std::FILE* list, int detail, const char* u_label)
{
    const WELDED_LAP_JOINT& j = f.Joint;
    if (!f.Loads) {
        // Unlike the functions called further down, the strength texts do not test the list
        // themselves.
        if (list != nullptr) {
            Write_Directional_Strengths(j, f.Directional.Basis, list, detail);
        }
        return;
    }
    if (f.From_Loads) {
        Write_Weld_Throat_Stresses(j, f.Stresses, list, detail);
        // The reason has been left to the stress output above; the terms were not calculated in
        // this case.
        if (f.Stresses.Status != WELD_THROAT_FOUND) {
            return;
        }
    }
    Write_Directional_Terms(j, f.Directional, list, detail, u_label);
}

/// The line "σ = ... (with the given stresses)" and the design line force of a butt weld by the directional method.
void Write_Butt_Weld_Stress(const WELDED_LAP_JOINT& j, double sigma, std::FILE* list, int detail)
{
    const char* s = OLI_Perpendicular_Sign;
    const char* p = OLI_Parallel_Sign;
    Write_OLI_Text(list, "%s╠ = (╠╬\\%s╬r² + 3%s(Í╬\\%s╬r² + Í╬\\%s╬r²))╬/1/2╬r = %.1lf N/mm²", OLI_Line_Prefix, s,
                   OLI_Times_Sign, s, p, sigma);
    // The addition "mit ..." would stand without any value if none of the three exceeded the
    // tolerance.
    const bool given = j.Sigma_Perp > Tolerance || j.Tau_Perp > Tolerance || j.Tau_Par > Tolerance;
    if (detail != DETAIL_LINE && j.Force_Input == WELD_STRESSES && given) {
        Write_OLI_Text(list, "  mit ");
        bool first = true;
        // Values, formats and indices belong together by position; each format takes its index
        // text first and its value second.
        const double values[] = {j.Sigma_Perp, j.Tau_Perp, j.Tau_Par};
        const char* formats[] = {"╠╬\\%s╬r = %.1lf N/mm²", "Í╬\\%s╬r = %.1lf N/mm²", "Í╬\\%s╬r = %.1lf N/mm²"};
        const char* indices[] = {s, s, p};
        for (int i = 0; i < 3; ++i) {
            if (values[i] > Tolerance) {
                // The first value actually printed gets no comma, even if earlier ones were
                // skipped as zero.
                Write_OLI_Text(list, "%s", first ? "" : ", ");
                Write_OLI_Text(list, formats[i], indices[i], values[i]);
                first = false;
            }
        }
    }
    Write_OLI_Text(list, "\n");
}

void Write_Butt_Weld_Load(const WELDED_LAP_JOINT& j, std::FILE* list)
{
    Write_OLI_Text(list, "%sBelastung F╬\\w,Ed╬r = ╠%sa = %.2lf kN/m\n", OLI_Line_Prefix, OLI_Times_Sign,
                   j.F_w_Ed * Kilo);
}

// Finds the line force on the plate in one of three ways: from the combined throat stresses, from
// a given resultant stress, or from the resultant of the line forces. t is the plate's thickness
// in mm.
BUTT_WELD_ACTION Butt_Weld_Action(WELDED_LAP_JOINT& j, double t)
{
    BUTT_WELD_ACTION action;
    // The weld is the plate (EN 1993-1-8, 4.7.1(1)): from internal forces its stresses combine as the plate's,
    // σ = (σ⊥² + 3 (τ⊥² + τ∥²))^½ (EN 1993-1-1, (6.1)), under either method. The simplified method's resultant of
    // the line forces would let the plate carry shear up to f_y, √3 times its shear strength. A given resultant line
    // force or stress stays the user's.
    action.Directional = (j.Options & WELD_DIRECTIONAL_METHOD) != 0 || j.Force_Input == WELD_INTERNAL_FORCES;
    if (action.Directional) {
        if (j.Force_Input != WELD_STRESSES) {
            action.Stresses = Weld_Throat_Stresses(j);
            // The stresses have to be in the joint before they are combined below; given stresses
            // are there from the start.
            Store_Weld_Throat_Stresses(j, action.Stresses);
            if (action.Stresses.Status != WELD_THROAT_FOUND) {
                // The caller tests Found and gives the joint the undetermined utilisation.
                action.Found = false;
                return action;
            }
        }
        action.Sigma = Equivalent_Weld_Stress(j.Sigma_Perp, j.Tau_Perp, j.Tau_Par);
        // A stress of 100 N/mm² on a 10 mm plate gives 1000 x 100 x 10 = 1000000 N/m, printed as
        // 1000 kN/m.
        action.F_w_Ed = Butt_Weld_Line_Force(action.Sigma, t);
        return action;
    }
    if (j.Force_Input == WELD_STRESSES) {
        action.F_w_Ed = Butt_Weld_Line_Force(j.f_w_Ed_Input, t);
        return action;
    }
    // Internal forces, and given line forces, whose resultant is the given F_w,Ed.
    action.Resultant = Weld_Resultant_Force(j);
    Store_Weld_Resultant_Force(j, action.Resultant);
    // Here the line force is passed on even when it was not found, so Found must be read before
    // F_w_Ed is used.
    action.Found = action.Resultant.Status == WELD_THROAT_FOUND;
    action.F_w_Ed = action.Resultant.F_w_Ed;
    return action;
}

// Repeats the branches of Butt_Weld_Action; a new kind of force input has to be added in both
// places.
void Write_Butt_Weld_Action(const WELDED_LAP_JOINT& j, const BUTT_WELD_ACTION& action, std::FILE* list, int detail)
{
    const bool text = list != nullptr && detail >= DETAIL_LINE;
    if (action.Directional) {
        if (j.Force_Input != WELD_STRESSES) {
            // Called whether or not the stresses were found; the status goes along in
            // action.Stresses.
            Write_Weld_Throat_Stresses(j, action.Stresses, list, detail);
        }
        // Without found stresses Sigma and the line force have no meaning and are not printed.
        if (action.Found && text) {
            Write_Butt_Weld_Stress(j, action.Sigma, list, detail);
            Write_Butt_Weld_Load(j, list);
        }
        return;
    }
    if (j.Force_Input == WELD_STRESSES) {
        if (text) {
            Write_Butt_Weld_Load(j, list);
        }
        return;
    }
    Write_Weld_Resultant_Force(j, action.Resultant, list, detail);
}

/// A butt weld that resists as its plate, with its throat taken as the plate's thickness.
void Write_As_Plate(const WELD_RESISTANCE_FINDINGS& f, std::FILE* list, int detail, const char* u_label)
{
    const WELDED_LAP_JOINT& j = f.Joint;
    // The joint in the findings holds the plate's thickness as its throat, so the throat the user
    // entered comes from Given_Throat.
    if (f.Butt.Reaches_Through && list != nullptr && detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, "%sDie Naht ist durchgeschweißt (a = %.1lf mm)\n", OLI_Line_Prefix, f.Given_Throat);
    }
    // The strength was not calculated in this case, so the output ends with the action.
    if (!f.Butt_Action.Found) {
        Write_Butt_Weld_Action(j, f.Butt_Action, list, detail);
        return;
    }
    if (f.Loads) {
        Write_Butt_Weld_Action(j, f.Butt_Action, list, detail);
    }
    Write_Butt_Weld_Strength(f.Butt_Strength, list, detail);
    // Without loads, or with a negligible line force, the strength stands alone.
    if (f.Compared) {
        Write_Line_Force_Condition(f.Condition, Marks(j), u_label, list);
    }
}

} // namespace

// A resistance of exactly zero gives 0 instead of a division by zero. Weld_Stress_Condition sorts
// out resistances near zero beforehand. An action of 150 against 200 goes to the judgement as
// 0.75.
double Weld_Utilisation(double action, double resistance)
{
    return resistance != 0.0 ? Judged_Utilisation(action / resistance) : 0.0;
}

// Tells whether the condition speaks against the weld apart from its utilisation. A compared
// condition returns false even with U = 1.2, so callers must look at U or U_Max as well.
bool WELD_CONDITION::Fails() const
{
    switch (State) {
    case WELD_CONDITION_NEGATIVE_ACTION:
    case WELD_CONDITION_NEGATIVE_RESISTANCE:
        return true;
    case WELD_CONDITION_NO_RESISTANCE:
        // A missing resistance does no harm as long as there is practically nothing to resist.
        return Action > Tolerance;
    default:
        return false;
    }
}

// Sorts by the strength first: -0.5 is negative, 0.0005 is no resistance, 200 is compared. Only
// the compared state calculates U. The sign of the stress is not tested here.
WELD_CONDITION Weld_Stress_Condition(double stress, double strength)
{
    WELD_CONDITION c;
    c.Action = stress;
    c.Resistance = strength;
    if (strength < -Tolerance) {
        c.State = WELD_CONDITION_NEGATIVE_RESISTANCE;
    } else if (strength < Tolerance) {
        c.State = WELD_CONDITION_NO_RESISTANCE;
    } else {
        c.State = WELD_CONDITION_COMPARED;
        c.U = Weld_Utilisation(stress, strength);
    }
    return c;
}

// Adds the test for a negative action, which comes first: if both values are negative, the action
// is reported.
WELD_CONDITION Weld_Line_Force_Condition(double F_w_Ed, double F_w_Rd)
{
    if (F_w_Ed < -Tolerance) {
        WELD_CONDITION c;
        c.Action = F_w_Ed;
        c.Resistance = F_w_Rd;
        c.State = WELD_CONDITION_NEGATIVE_ACTION;
        return c;
    }
    return Weld_Stress_Condition(F_w_Ed, F_w_Rd);
}

// Writes nothing without a list. Action and resistance are kept in N/m and printed in kN/m.
void Write_Line_Force_Condition(const WELD_CONDITION& c, bool marks, const char* u_label, std::FILE* list)
{
    if (list == nullptr || Write_Uncompared(c, list, "F╬\\w,Ed╬r", "F╬\\w,Rd╬r")) {
        return;
    }
    Write_OLI_Text(list, "%sF╬\\w,Ed╬r = %.2lf kN/m  %s  F╬\\w,Rd╬r = %.2lf kN/m  ê  ", OLI_Line_Prefix,
                   c.Action * Kilo, Get_Compare_Sign_LE(float(c.Action), float(c.Resistance)), c.Resistance * Kilo);
    Write_Utilisation(c.U, marks, list, u_label);
}

// The shear stresses enter with the factor 3 of the von Mises stress: 100, 50 and 0 N/mm² give the
// root of 10000 + 7500, or 132.3 N/mm². Signs drop out through the squares.
double Equivalent_Weld_Stress(double sigma_perp, double tau_perp, double tau_par)
{
    return std::sqrt(sigma_perp * sigma_perp + 3.0 * (tau_perp * tau_perp + tau_par * tau_par));
}

// Stress times thickness is a force per mm of weld; the factor 1000 turns it into N/m.
double Butt_Weld_Line_Force(double stress, double t)
{
    return Millimetres_per_Metre * stress * t;
}

// Decides whether a butt weld may be treated as its plate and with which thickness. That is so
// when it is marked as fully penetrated or when its throat fills the thickness.
BUTT_WELD_TERMS Butt_Weld_Terms(const WELDED_LAP_JOINT& j)
{
    BUTT_WELD_TERMS b;
    const WELD& w = j.Weld;
    // A joint in line is as strong as its thinner plate; otherwise the weld crosses plate 2.
    b.Plate_Thickness = w.Opening_Angle < Tolerance ? std::min(j.Plate_1.T, j.Plate_2.T) : j.Plate_2.T;
    if (w.Full_Penetration != 0) {
        b.As_Plate = true;
        return b;
    }
    // Two welds share the thickness, so 5 mm each fill a 10 mm plate, while a weld from one side
    // needs the full 10 mm.
    const double full_throat = j.Weld_Side == WELD_BOTH_SIDES ? b.Plate_Thickness / 2.0 : b.Plate_Thickness;
    // The comparison relies on the numeric order of the side constants: values below
    // WELD_BOTH_SIDES never count as reaching through. A throat of 4.9 mm where 5 mm are needed
    // does not either.
    b.Reaches_Through = j.Weld_Side >= WELD_BOTH_SIDES && std::fabs(w.Throat - full_throat) <= Tolerance;
    b.As_Plate = b.Reaches_Through;
    return b;
}

DIRECTIONAL_WELD_TERMS Directional_Weld_Terms(double sigma_perp, double tau_perp, double tau_par,
                                              const WELD_STRENGTH_BASIS& basis, double gamma_M2)
{
    DIRECTIONAL_WELD_TERMS t;
    t.Sigma_Perp = sigma_perp;
    t.Tau_Perp = tau_perp;
    t.Tau_Par = tau_par;
    t.Basis = basis;
    // EN 1993-1-8 (4.1): f_u / (β_w γ_M2) and 0.9 f_u / γ_M2.
    const double f_1w_d = basis.Beta_w > 0.0 ? Divide_by_Gamma(basis.F_u, basis.Beta_w * gamma_M2) : 0.0;
    // With f_u = 360, β_w = 0.8 and γ_M2 = 1.25 the strengths are 360 / 1.0 = 360 and 0.9 x 360 /
    // 1.25 = 259.2 N/mm². If β_w is not positive, the first strength is zero and its condition
    // ends without resistance.
    const double f_2w_d = Divide_by_Gamma(0.9 * basis.F_u, gamma_M2);
    const double sigma_1 = Equivalent_Weld_Stress(sigma_perp, tau_perp, tau_par);
    t.Condition_1 = Weld_Stress_Condition(sigma_1, f_1w_d);
    // The second condition takes the amount of the stress, so tension and compression are judged
    // alike.
    const double sigma_2 = std::fabs(sigma_perp);
    if (sigma_2 > Tolerance) {
        t.Condition_2 = Weld_Stress_Condition(sigma_2, f_2w_d);
    } else {
        // The state stays at its default, but the strength is still filled in: Find_Directional
        // reads it from here when there are no loads.
        t.Condition_2.Action = sigma_2;
        t.Condition_2.Resistance = f_2w_d;
    }
    return t;
}

// Returns 0 when the check holds and 1 when it fails or there is no joint. The results are stored
// in the joint with or without a list.
int Check_Weld_Resistance(WELDED_LAP_JOINT* joint, std::FILE* list, int detail, const char* u_label)
{
    if (joint == nullptr) {
        return 1;
    }
    const WELD_RESISTANCE_FINDINGS f = Find_Weld_Resistance(*joint);
    Write_Weld_Resistance(f, list, detail, u_label);
    return f.Holds ? 0 : 1;
}

// The same return values as Check_Weld_Resistance, with the plate path tried first.
int Check_Butt_Weld_Resistance(WELDED_LAP_JOINT* joint, std::FILE* list, int detail, const char* u_label)
{
    if (joint == nullptr) {
        return 1;
    }
    const WELD_RESISTANCE_FINDINGS f = Find_Butt_Weld_Resistance(*joint);
    Write_Weld_Resistance(f, list, detail, u_label);
    return f.Holds ? 0 : 1;
}

WELD_RESISTANCE_FINDINGS Find_Weld_Resistance(WELDED_LAP_JOINT& joint)
{
    // The option bit alone decides here; how the forces were entered plays its part within the
    // chosen method.
    return (joint.Options & WELD_DIRECTIONAL_METHOD) != 0 ? Find_Directional(joint) : Find_Simplified(joint);
}

WELD_RESISTANCE_FINDINGS Find_Butt_Weld_Resistance(WELDED_LAP_JOINT& joint)
{
    WELDED_LAP_JOINT& j = joint;
    const BUTT_WELD_TERMS b = Butt_Weld_Terms(j);
    // A weld that does not fill the plate's thickness is checked like a fillet weld, by the method
    // chosen in the options.
    if (!b.As_Plate) {
        return Find_Weld_Resistance(j);
    }
    WELD_RESISTANCE_FINDINGS f;
    f.Method = WELD_METHOD_AS_PLATE;
    f.Butt = b;
    // Kept because the throat is replaced for the length of the check. Every way out below has to
    // put it back, or the caller's weld would be changed for good.
    f.Given_Throat = j.Weld.Throat;
    // The weld resists as the plate: its throat is the plate's thickness for the check.
    j.Weld.Throat = b.Plate_Thickness;
    f.Loads = j.Verify_Loads != 0;
    if (f.Loads) {
        f.Butt_Action = Butt_Weld_Action(j, b.Plate_Thickness);
        // Stored for the comparison and for the copy in the findings, also when the action was not
        // found.
        j.F_w_Ed = f.Butt_Action.F_w_Ed;
    }
    if (!f.Butt_Action.Found) {
        j.U_Max = Weld_Undetermined_Utilisation;
        // The copy has to be taken before the throat is put back: the findings keep the plate's
        // thickness, the caller's joint gets its own throat again.
        f = Found_as_Left(j, f, false);
        j.Weld.Throat = f.Given_Throat;
        return f;
    }
    // The throat passed here is the plate's thickness set above, not the one the user entered.
    f.Butt_Strength = Butt_Weld_Strength_Terms(j, j.Weld.Throat);
    j.F_w_Rd = f.Butt_Strength.F_w_Rd;
    bool holds = j.F_w_Rd >= Negative_Resistance;
    // A line force within the tolerance is not compared, so it neither raises U_Max nor lets the
    // check fail.
    f.Compared = f.Loads && j.F_w_Ed > Tolerance;
    // The condition is filled in any case, but without loads it rests on whatever F_w_Ed the joint
    // already held; Compared has to be tested before it is used.
    f.Condition = Weld_Line_Force_Condition(j.F_w_Ed, j.F_w_Rd);
    if (f.Compared) {
        Raise_U_Max(j, f.Condition);
        // A negative resistance found above must not be undone by the condition, so both have to
        // hold.
        holds = holds && !f.Condition.Fails();
    }
    f = Found_as_Left(j, f, holds);
    j.Weld.Throat = f.Given_Throat;
    return f;
}

// Prints findings without calculating anew, so it can run later than the check and more than once.
// The list may be null; the functions below test it before they write.
void Write_Weld_Resistance(const WELD_RESISTANCE_FINDINGS& findings, std::FILE* list, int detail, const char* u_label)
{
    // The label goes into a %s, which must not receive a null pointer.
    const char* label = u_label != nullptr ? u_label : "";
    switch (findings.Method) {
    case WELD_METHOD_SIMPLIFIED:
        Write_Simplified(findings, list, detail, label);
        break;
    case WELD_METHOD_DIRECTIONAL:
        Write_Directional(findings, list, detail, label);
        break;
    // The plate path is the default branch, so a method added later would be written as a plate
    // until it has a case of its own.
    default:
        Write_As_Plate(findings, list, detail, label);
        break;
    }
}
