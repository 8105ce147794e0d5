/*
 * Checks a welded joint in two passes: one calculates and changes the joint, the other only
 * prints. Find_Welded_Lap_Joint_Check clears old results, validates, calculates the welds of the
 * joint's kind, adds the packing plate rule for fillet welds and last of all records the verdict.
 * What the printing needs is copied into the findings, so Write_Welded_Lap_Joint_Check works
 * without the joint. Check_Welded_Lap_Joint runs both passes and reduces the outcome to 0 or 1.
 */
#include "connections/welds/welded_lap_joint_check.h"

#include "base/rounding.h"
#include "connections/bolts/resistance_conventions.h"
#include "connections/welds/weld_resistance_checks.h"
#include "connections/welds/weld_strengths.h"
#include "connections/welds/weld_throat_forces.h"
#include "connections/welds/welded_lap_joint_validation.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/partial_factors_annex.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// One tolerance serves millimetres, degrees, line forces and utilisations alike.
constexpr double Tolerance = 0.001;
constexpr double No_Angle = 0.1; ///< degrees
constexpr double Right_Angle = 90.0;
constexpr double Indent_Step = 0.3;   ///< cm
constexpr double Verdict_Space = 0.3; ///< cm
constexpr double Millimetres_per_Metre = 1000.0;

bool Is_Inclined(double theta)
{
    // At 90° both welds of a pair meet the plate under the same angle, and up to 0.1° the joint
    // counts as in line; in both cases one calculation is enough.
    return theta > No_Angle && std::fabs(theta - Right_Angle) > Tolerance;
}

/// Raises the left indent for a block and lowers it again.
struct INDENT_BLOCK
{
    // The indent found on entry is put back as it was, so nested blocks unwind correctly in
    // reverse order.
    double Saved;
    bool Active;
    explicit INDENT_BLOCK(bool active) : Saved(Get_OLI_Left_Indent()), Active(active)
    {
        if (Active) {
            Set_OLI_Left_Indent(Saved + Indent_Step);
        }
    }
    // Runs at the end of the enclosing scope, so the indent is restored on every way out of it.
    ~INDENT_BLOCK()
    {
        if (Active) {
            Set_OLI_Left_Indent(Saved);
        }
    }
};

void Write_Angle_Line(std::FILE* list, bool heading, double theta)
{
    if (list != nullptr) {
        Write_OLI_Text(list, "%s%sSchweißnahtwinkel ┌ = %.1lf°:\n", OLI_Line_Prefix, heading ? "╬H" : "", theta);
    }
}

/// A weld of the joint under the angle θ, which the check sets for it.
WELDED_LAP_WELD Find_Weld(WELDED_LAP_JOINT& j, bool butt, bool angle_shown)
{
    WELDED_LAP_WELD w;
    w.Angle_Shown = angle_shown;
    // The angle is kept by value because the callers change Opening_Angle between two welds and
    // then restore it.
    w.Angle = j.Weld.Opening_Angle;
    w.Resistance = butt ? Find_Butt_Weld_Resistance(j) : Find_Weld_Resistance(j);
    return w;
}

void Find_Fillet(WELDED_LAP_JOINT& j, WELDED_LAP_JOINT_CHECK_FINDINGS& f)
{
    const double theta = j.Weld.Opening_Angle;
    // A single weld, or a pair without inclination, is calculated once and printed without an
    // angle line.
    if (j.Weld_Side != WELD_BOTH_SIDES || !Is_Inclined(theta)) {
        f.Welds[f.Weld_Count++] = Find_Weld(j, false, false);
        return;
    }
    // The two welds of an inclined plate meet it under θ and 180° − θ.
    f.Welds[f.Weld_Count++] = Find_Weld(j, false, true);
    // For θ = 60° the second weld is calculated under 120°. The calculation reads the angle from
    // the joint, so it is changed there for the time of the call.
    j.Weld.Opening_Angle = 180.0 - theta;
    f.Welds[f.Weld_Count++] = Find_Weld(j, false, true);
    // Find_Packing_Plate reads the opening angle later and needs the original one.
    j.Weld.Opening_Angle = theta;
}

void Find_Butt(WELDED_LAP_JOINT& j, WELDED_LAP_JOINT_CHECK_FINDINGS& f)
{
    const double theta = j.Weld.Opening_Angle;
    const bool partial_pair = j.Weld.Full_Penetration == 0 && j.Weld_Side == WELD_BOTH_SIDES;
    // An in-line joint keeps its angle: 180° would no longer be recognised as in line when the
    // forces are decomposed.
    if (theta > No_Angle) {
        j.Weld.Opening_Angle = 180.0 - theta;
    }
    // For θ = 60° this weld is calculated under 120°. It is the only one for full penetration or a
    // one-sided weld; its angle is printed only when a second weld follows for comparison.
    f.Welds[f.Weld_Count++] = Find_Weld(j, true, partial_pair && Is_Inclined(j.Weld.Opening_Angle));
    j.Weld.Opening_Angle = theta;
    // The other side of a pair without full penetration, now under the original angle. At 90° both
    // sides are equal and the second calculation is left out.
    if (partial_pair && Is_Inclined(theta)) {
        f.Welds[f.Weld_Count++] = Find_Weld(j, true, true);
    }
}

/// The design line force on a plug weld, F_w,Rd of its hole and F_w,Ed against it.
PLUG_WELD_CHECK Find_Plug(WELDED_LAP_JOINT& j)
{
    PLUG_WELD_CHECK p;
    // Without loads to verify only the resistance is calculated, and no utilisation arises.
    p.Loads = j.Verify_Loads != 0;
    if (p.Loads) {
        p.From_Internal_Forces = j.Force_Input == WELD_INTERNAL_FORCES;
        if (p.From_Internal_Forces) {
            p.Resultant = Weld_Resultant_Force(j);
            Store_Weld_Resultant_Force(j, p.Resultant);
            // The copy is taken after storing, so that the writer finds the throat forces in it.
            p.Joint = j;
            if (p.Resultant.Status != WELD_THROAT_FOUND) {
                j.U_Max = Weld_Undetermined_Utilisation;
                p.Holds = false;
                // The strength and the plug terms stay unset on this way out; Write_Plug stops at
                // the same condition and does not print them.
                return p;
            }
        } else {
            // A given stress of 80 N/mm² on a = 4 mm becomes 320 000 N/m; a given line force is
            // taken as it is.
            j.F_w_Ed = j.Force_Input == WELD_STRESSES ? Millimetres_per_Metre * j.f_w_Ed_Input * j.Weld.Throat
                                                      : j.F_w_Ed_Input;
        }
    }
    p.Basis = Get_Weld_Strength_Basis(j);
    j.f_vw_d = Simplified_Weld_Shear_Strength(p.Basis, Get_Weld_Gamma_M2(j));
    p.Filler_Strength = j.Weld.Filler_Strength;
    // A force of 0 makes Plug_Weld_Terms leave out the comparison, so only the resistance is
    // filled in.
    p.Terms = Plug_Weld_Terms(j.Weld.Hole_Diameter, j.Weld.Hole_Length, j.f_vw_d, p.Loads ? j.F_w_Ed : 0.0);
    j.Plug_Area = p.Terms.Area;
    j.F_w_Rd = p.Terms.F_w_Rd;
    // U_Max is raised only by a comparison that took place, and never lowered.
    if (p.Terms.Condition.State == WELD_CONDITION_COMPARED) {
        j.U_Max = std::max(j.U_Max, p.Terms.Condition.U);
    }
    p.Holds = !p.Terms.Condition.Fails();
    return p;
}

/// The welds of the joint's kind; false when a resistance failed.
bool Find_Welds(WELDED_LAP_JOINT& j, WELDED_LAP_JOINT_CHECK_FINDINGS& f)
{
    switch (j.Weld.Kind) {
    case WELD_FILLET:
        Find_Fillet(j, f);
        break;
    case WELD_SLOT:
        f.Welds[f.Weld_Count++] = Find_Weld(j, false, false);
        break;
    case WELD_BUTT:
        Find_Butt(j, f);
        break;
    // Kinds without a case of their own are calculated as plug welds. This relies on the caller
    // having refused values outside the range of known kinds.
    default:
        f.Plug = Find_Plug(j);
        return f.Plug.Holds;
    }
    // The welds are all calculated before they are judged, so a failure of the first does not keep
    // the second out of the printout.
    return std::all_of(f.Welds, f.Welds + f.Weld_Count, [](const WELDED_LAP_WELD& w) { return w.Resistance.Holds; });
}

void Write_Weld(const WELDED_LAP_WELD& w, std::FILE* list, bool heading, int detail, const char* u_label)
{
    if (w.Angle_Shown) {
        Write_Angle_Line(list, heading, w.Angle);
    }
    Write_Weld_Resistance(w.Resistance, list, detail, u_label);
}

void Write_Welds(const WELDED_LAP_JOINT_CHECK_FINDINGS& f, std::FILE* list, int detail, const char* u_label)
{
    for (int i = 0; i < f.Weld_Count; ++i) {
        Write_Weld(f.Welds[i], list, list != nullptr && detail > DETAIL_LINE, detail, u_label);
    }
}

void Write_Plug_Weld_Terms(const PLUG_WELD_TERMS& t, bool marks, std::FILE* list, int detail, const char* u_label)
{
    if (list == nullptr) {
        return;
    }
    if (detail >= DETAIL_LINE) {
        Write_OLI_Text(list, "%swirksame Schweißnahtfläche:  A╬\\w╬r = ╔%sd²/4 + (l-d)%sd = %.2lf cm²\n",
                       OLI_Line_Prefix, OLI_Times_Sign, OLI_Times_Sign, t.Area * Square_Centimetre);
        Write_OLI_Text(list,
                       "%sTragfähigkeit bezogen auf die Nahtlänge:  F╬\\w,Rd╬r = f╬\\vw,d╬r%sA╬\\w╬r/(╔%sd+2%s(l-d)) = "
                       "%.2lf kN/m",
                       OLI_Line_Prefix, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, t.F_w_Rd * Kilo);
        // The one-line form shows the strength here because Write_Plug prints its derivation only
        // from DETAIL_INPUTS on.
        if (detail == DETAIL_LINE) {
            Write_OLI_Text(list, ",  f╬\\vw,d╬r = %.1lf N/mm²", t.f_vw_d);
        }
        Write_OLI_Text(list, "\n");
    }
    // The comparison is written at every detail level.
    Write_Line_Force_Condition(t.Condition, marks, u_label, list);
}

void Write_Plug(const PLUG_WELD_CHECK& p, bool marks, std::FILE* list, int detail, const char* u_label)
{
    if (p.From_Internal_Forces) {
        Write_Weld_Resultant_Force(p.Joint, p.Resultant, list, detail);
        // Mirrors the early return of Find_Plug: without a resultant there are no strength or plug
        // terms to show.
        if (p.Resultant.Status != WELD_THROAT_FOUND) {
            return;
        }
    }
    // Passing a null list suppresses the derivation of the strength at lower detail.
    Write_Simplified_Weld_Strength(p.Basis, p.Terms.f_vw_d, p.Filler_Strength,
                                   list != nullptr && detail >= DETAIL_INPUTS ? list : nullptr);
    Write_Plug_Weld_Terms(p.Terms, marks, list, detail, u_label);
}

void Write_Butt_Heading(bool full_penetration, std::FILE* list)
{
    Write_OLI_Text(list, "%s╬HTragfähigkeit einer ", OLI_Line_Prefix);
    if (!full_penetration) {
        Write_OLI_Text(list, "nicht ");
    }
    Write_OLI_Text(list, "durchgeschweißten Stumpfnaht\n");
}

/// The headings of the weld kinds and their welds.
void Write_Weld_Checks(const WELDED_LAP_JOINT_CHECK_FINDINGS& f, std::FILE* list, int detail, const char* u_label)
{
    const bool heading = list != nullptr && detail > DETAIL_LINE;
    switch (f.Kind) {
    case WELD_FILLET: {
        if (heading) {
            Write_OLI_Text(list, "%s╬HTragfähigkeit einer Kehlnaht\n", OLI_Line_Prefix);
        }
        // The indent lasts until the closing brace of this case, so Write_Welds has to stay inside
        // it. The braces also keep the later case labels from jumping over this initialisation,
        // which C++ does not allow.
        const INDENT_BLOCK indent(heading);
        Write_Welds(f, list, detail, u_label);
        break;
    }
    case WELD_SLOT:
        if (heading) {
            Write_OLI_Text(list, "%s╬HTragfähigkeit einer Schlitznaht\n", OLI_Line_Prefix);
        }
        Write_Welds(f, list, detail, u_label);
        break;
    case WELD_BUTT:
        if (heading) {
            Write_Butt_Heading(f.Full_Penetration, list);
        }
        Write_Welds(f, list, detail, u_label);
        break;
    default:
        if (heading) {
            Write_OLI_Text(list, "%s╬HTragfähigkeit von Lochschweißungen\n", OLI_Line_Prefix);
        }
        Write_Plug(f.Plug, f.Marks, list, detail, u_label);
        break;
    }
}

void Write_Packing_Throat(const PACKING_WELD_TERMS& t, std::FILE* list)
{
    // The throat is either scaled by the utilisation or, without one, taken in full; the text
    // follows the choice made in Packing_Weld_Terms.
    if (t.From_Utilisation) {
        Write_OLI_Text(list,
                       "%serforderliche Schweißnahtdicke a╬\\erf╬r = U╬\\max╬r%sa = %.1lf mm,  U╬\\max╬r = %.3lf\n",
                       OLI_Line_Prefix, OLI_Times_Sign, t.Load_Throat, t.U_Max);
    } else {
        Write_OLI_Text(list, "%sSchweißnahtdicke a╬\\erf╬r = a = %.1lf mm\n", OLI_Line_Prefix, t.Load_Throat);
    }
    if (t.Raised_to_Minimum) {
        Write_OLI_Text(list, "%sNahtdicke a╬\\erf╬r = %.1lf mm < %.1lf mm  ê  a╬\\erf╬r = %.1lf mm\n", OLI_Line_Prefix,
                       t.Load_Throat, Least_Packing_Weld_Throat, Least_Packing_Weld_Throat);
    }
    Write_OLI_Text(list,
                   "%serforderliche Schenkellänge der Schweißnaht a╬\\1╬r = a╬\\erf╬r/cos(┌/2) = %.1lf mm,  "
                   "cos(┌/2) = %.3lf\n",
                   OLI_Line_Prefix, t.Leg, t.Cosine);
}

/// A packing at least as thick as the weld's leg a_1 is welded on its own; a thinner one adds its thickness to the
/// leg of the weld through it.
void Write_Packing_Welds(const PACKING_WELD_TERMS& t, std::FILE* list, int detail)
{
    if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list,
                       t.Separate ? "%sFutterblechdicke ‗ erforderliche Schenkellänge der Schweißnaht  ê  \n"
                                  : "%sFutterblechdicke < erforderliche Schenkellänge der Schweißnaht  ê  \n",
                       OLI_Line_Prefix);
    }
    Write_OLI_Text(list, "%s%s", OLI_Line_Prefix, detail == DETAIL_LINE ? "" : "  ");
    if (t.Separate) {
        Write_OLI_Text(list,
                       "Verbindung der Bauteile mit dem Futterblech mittels separater Schweißnähte der Dicke 2 x "
                       "a╬\\erf╬r = 2 x %.1lf mm.\n",
                       t.a_erf);
    } else {
        Write_OLI_Text(list,
                       "erforderliche Schweißnahtdicke  a╬\\erf╬r = (a╬\\1╬r+t╬\\p╬r)%scos(┌/2) = %.1lf mm,  "
                       "a╬\\1╬r = %.1lf mm\n",
                       OLI_Times_Sign, t.Required_Throat, t.Leg);
    }
}

/// The given throat against the required one.
void Write_Required_Throat(const WELDED_LAP_JOINT_CHECK_FINDINGS& f, std::FILE* list)
{
    const PACKING_WELD_TERMS& t = f.Packing;
    const double a = f.Given_Throat;
    // The sign compares float values, so differences beyond about seven digits vanish. The mark
    // after it does not follow the sign but t.Holds().
    Write_OLI_Text(list, "%sNahtdicke a = %.1lf mm  %s  a╬\\erf╬r = %.1lf mm", OLI_Line_Prefix, a,
                   Get_Compare_Sign_LE(float(a), float(t.Required_Throat)), t.Required_Throat);
    // WELD_NO_MARKS drops only the ok mark; a shortfall is marked in any case.
    if (!t.Holds()) {
        Write_OLI_Text(list, "  %s", Get_Not_Ok_Mark());
    } else if (f.Marks) {
        Write_OLI_Text(list, "  %s", Get_Ok_Mark());
    }
    Write_OLI_Text(list, "\n");
}

void Write_Packing_Plate(const WELDED_LAP_JOINT_CHECK_FINDINGS& f, std::FILE* list, int detail)
{
    const PACKING_WELD_TERMS& t = f.Packing;
    Write_OLI_Text(list, "%s╬HSchweißen mit Futterblechen\n", OLI_Line_Prefix);
    // Holds the indent for the rest of the function.
    const INDENT_BLOCK indent(true);
    if (detail > DETAIL_LINE && std::fabs(t.Angle - Right_Angle) > Tolerance) {
        Write_OLI_Text(list, "%sminimaler Neidungswinkel ┌ = %.0lf°\n", OLI_Line_Prefix, t.Angle);
    }
    Write_Packing_Throat(t, list);
    Write_Packing_Welds(t, list, detail);
    // With loads the given throat is compared with the required one; without loads only the
    // required throat is of interest.
    if (f.Loads) {
        Write_Required_Throat(f, list);
    } else if (detail < DETAIL_LINE) {
        Write_OLI_Text(list, t.Separate ? "%s2 x a╬\\erf╬r = 2 x %.1lf mm\n" : "%sa╬\\erf╬r = %.1lf mm\n",
                       OLI_Line_Prefix, t.Required_Throat);
    }
}

/// Welding with a packing plate (EN 1993-1-8 4.4): a shortfall of the throat is an error of the joint.
void Find_Packing_Plate(WELDED_LAP_JOINT& j, WELDED_LAP_JOINT_CHECK_FINDINGS& f)
{
    f.Packing_Checked = true;
    // The required throat is scaled by U_Max, so this has to run after the welds are calculated.
    f.Packing = Packing_Weld_Terms(j.Weld.Opening_Angle, j.Weld_Side == WELD_BOTH_SIDES, j.Weld.Throat, j.U_Max,
                                   j.Packing_Thickness);
    j.Required_Throat = f.Packing.Required_Throat;
    // A shortfall sets the error flag alone: U_Max keeps the utilisation of the welds and the
    // findings are not marked as failed.
    if (j.Verify_Loads != 0 && !f.Packing.Holds()) {
        j.Result_Flags |= WELD_RESULT_ERROR;
    }
}

void Write_Verdict(const WELDED_LAP_JOINT_CHECK_FINDINGS& f, std::FILE* list, int detail)
{
    if (!f.Verdict_Shown || list == nullptr) {
        return;
    }
    // Just below Weld_Undetermined_Utilisation, so that the value 1000 is not printed as a
    // utilisation; the lower bound does the same for 0 and for the -1 of a failed check.
    constexpr double undetermined_limit = 999.999;
    if (detail >= DETAIL_LINE && f.U_Max > Tolerance && f.U_Max < undetermined_limit) {
        Add_OLI_Vertical_Space(Verdict_Space);
        Write_OLI_Text(list, "%s", OLI_Line_Prefix);
        if (detail == DETAIL_LINE) {
            Write_OLI_Text(list, "maximale Ausnutzung U╬\\max╬r");
        } else {
            Write_OLI_Text(list, "╬H");
            Write_OLI_Text(list, "maximale Ausnutzung U╬\\max╬r");
            Write_OLI_Text(list, "╬H");
        }
        Write_OLI_Text(list, " = %.3lf  %s", f.U_Max, Utilisation_Comparison(f.U_Max).c_str());
        Write_OLI_Text(list, "\n");
    }
    Add_OLI_Vertical_Space(Verdict_Space);
    // The error flag is needed besides U_Max because a throat too small for the packing plate can
    // occur with a utilisation below 1. Exactly 1.0 still passes.
    const bool failed = f.U_Max < -Tolerance || f.U_Max > 1.0 || (f.Result_Flags & WELD_RESULT_ERROR) != 0;
    Write_OLI_Text(list, "%s╬B%s\n", OLI_Line_Prefix,
                   failed ? Get_Capacity_Not_Ensured_Text() : Get_Proof_Fulfilled_Text());
    Write_OLI_EC3_Condition_Note(list);
}

/// The joint as the check leaves it, for the packing plate and the verdict.
void Keep_Verdict(const WELDED_LAP_JOINT& j, WELDED_LAP_JOINT_CHECK_FINDINGS& f)
{
    // Has to run after the last change to U_Max and Result_Flags, since the verdict is printed
    // from these copies.
    f.Verdict_Shown = j.Verify_Loads != 0 && j.Print_Verdict != 0;
    f.U_Max = j.U_Max;
    f.Result_Flags = j.Result_Flags;
}

} // namespace

PLUG_WELD_TERMS Plug_Weld_Terms(double d, double l, double f_vw_d, double F_w_Ed)
{
    PLUG_WELD_TERMS t;
    // A length not above the diameter counts as a round hole with no straight part.
    const double extra = std::max(l - d, 0.0);
    // Two half circles and a rectangle: d = 20 mm and l = 50 mm give (15.71 + 30) × 20 = 914 mm²
    // and a perimeter of 62.8 + 60 = 122.8 mm.
    t.Area = (std::numbers::pi * d / 4.0 + extra) * d;
    t.Perimeter = std::numbers::pi * d + 2.0 * extra;
    t.f_vw_d = f_vw_d;
    // Spreads the area resistance over the perimeter: 914 mm² at 200 N/mm² over 122.8 mm is about
    // 1488 N/mm, or 1 488 000 N/m. A hole without a perimeter gets 0 instead of a division by
    // zero.
    t.F_w_Rd = t.Perimeter > 0.0 ? Millimetres_per_Metre * f_vw_d * t.Area / t.Perimeter : 0.0;
    if (F_w_Ed > Tolerance) {
        t.Condition = Weld_Line_Force_Condition(F_w_Ed, t.F_w_Rd);
    }
    return t;
}

PACKING_WELD_TERMS Packing_Weld_Terms(double theta, bool both_sides, double a, double U_max, double t_p)
{
    PACKING_WELD_TERMS t;
    // Of the two welds of an inclined plate the one of the smaller angle governs.
    t.Angle = both_sides && theta > Right_Angle ? 180.0 - theta : theta;
    // Half the angle in radians; at 90° the cosine is 0.707.
    t.Cosine = std::cos(t.Angle / 2.0 * std::numbers::pi / 180.0);
    t.U_Max = U_max;
    t.From_Utilisation = U_max >= Tolerance;
    // The throat may shrink in proportion to the utilisation: a = 6 mm at U_max = 0.8 needs 4.8
    // mm. Without a utilisation the full throat is taken.
    t.Load_Throat = t.From_Utilisation ? a * U_max : a;
    t.Raised_to_Minimum = t.Load_Throat < Least_Packing_Weld_Throat - Tolerance;
    t.a_erf = t.Raised_to_Minimum ? Least_Packing_Weld_Throat : t.Load_Throat;
    // 4.8 mm at 90° gives a leg of 4.8 / 0.707 = 6.79 mm, provided the minimum did not raise the
    // throat.
    t.Leg = t.Cosine > 0.0 ? t.a_erf / t.Cosine : t.a_erf;
    t.Separate = t_p >= t.Leg - Tolerance;
    // With a leg of 6.79 mm, a packing of 10 mm is welded separately and needs 4.8 mm; one of 4 mm
    // needs (6.79 + 4) × 0.707 = 7.63 mm.
    t.Required_Throat = t.Separate ? t.a_erf : (t.Leg + t_p) * t.Cosine;
    // 7.63 mm required against a = 6 mm is a ratio of about 1.27. Without a throat the ratio is
    // set to 1000 instead of dividing by zero.
    t.Ratio = a > Tolerance ? Judged_Utilisation(t.Required_Throat / a) : Weld_Undetermined_Utilisation;
    return t;
}

WELDED_LAP_JOINT_CHECK_FINDINGS Find_Welded_Lap_Joint_Check(WELDED_LAP_JOINT& j)
{
    WELDED_LAP_JOINT_CHECK_FINDINGS f;
    // Clear_Welded_Lap_Joint_Results does not touch the flags, so they are reset separately. They
    // have to be 0 because they are only added to from here on.
    j.Result_Flags = 0;
    Clear_Welded_Lap_Joint_Results(j);
    // Factors that follow the annex are the annex's, taken once before every term that divides by them.
    if (j.Partial_Factors != nullptr && j.Partial_Factors->Use_Eurocode_Values != 0) {
        Set_Partial_Factors_from_NAD(j.Partial_Factors);
    }
    // "Verdict only" still validates and calculates: it only keeps both out of the list.
    f.Verdict_Only = (j.Options & WELD_VERDICT_ONLY) != 0;
    f.Known_Kind = j.Weld.Kind >= WELD_FILLET && j.Weld.Kind < Weld_Kind_Count;
    // Skipping the validation does not skip the test of the kind. The validation also sets the
    // effective length, so a caller that skips it has to supply that value.
    f.Validated = f.Known_Kind && j.Skip_Validation == 0;
    if (f.Validated) {
        f.Validation = Find_Welded_Lap_Joint_Errors(j);
    }
    f.Invalid = !f.Known_Kind || (f.Validated && f.Validation.Failed());
    f.Kind = j.Weld.Kind;
    f.Full_Penetration = j.Weld.Full_Penetration != 0;
    f.Loads = j.Verify_Loads != 0;
    f.Marks = (j.Options & WELD_NO_MARKS) == 0;
    f.Given_Throat = j.Weld.Throat;
    // Invalid input ends the check before a resistance is calculated, and the packing plate
    // follows only when the welds hold, as it builds on their utilisation.
    if (f.Invalid) {
        j.Result_Flags |= WELD_RESULT_ERROR;
        j.U_Max = Weld_Failed_Utilisation;
    } else if (!Find_Welds(j, f)) {
        f.Failed = true;
        j.Result_Flags |= WELD_RESULT_ERROR | WELD_RESULT_FAILURE;
        // Replaces any utilisation the welds have reached, so a failed check shows -1 in U_Max.
        j.U_Max = Weld_Failed_Utilisation;
    } else if (j.Weld.Kind == WELD_FILLET && j.Packing_Plate != 0) {
        Find_Packing_Plate(j, f);
    }
    Keep_Verdict(j, f);
    return f;
}

void Write_Welded_Lap_Joint_Check(const WELDED_LAP_JOINT_CHECK_FINDINGS& f, std::FILE* list, int detail,
                                  int show_messages, const char* u_label)
{
    // The null list silences the steps but not the verdict, which goes to the original list below.
    std::FILE* const steps = f.Verdict_Only ? nullptr : list;
    const char* label = u_label != nullptr ? u_label : "";
    if (f.Validated) {
        Write_Welded_Lap_Joint_Findings(f.Validation, steps, show_messages, detail > DETAIL_LINE ? 1 : 0);
    }
    if (!f.Invalid) {
        Write_Weld_Checks(f, steps, detail, label);
    }
    // Write_Packing_Plate writes without testing its list, so the test is made here.
    if (f.Packing_Checked && steps != nullptr) {
        Write_Packing_Plate(f, steps, detail);
    }
    Write_Verdict(f, list, detail);
}

int Check_Welded_Lap_Joint(WELDED_LAP_JOINT* joint, std::FILE* list, int detail, int show_messages, const char* u_label)
{
    // A null joint returns the same 1 as a failed check, and nothing is printed.
    if (joint == nullptr) {
        return 1;
    }
    const WELDED_LAP_JOINT_CHECK_FINDINGS f = Find_Welded_Lap_Joint_Check(*joint);
    Write_Welded_Lap_Joint_Check(f, list, detail, show_messages, u_label);
    // A throat too small for the packing plate still returns 0; it shows only in Result_Flags and
    // in the printed verdict.
    return f.Invalid || f.Failed ? 1 : 0;
}
