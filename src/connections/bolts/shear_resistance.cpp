/*
 * Forms the design shear resistance of one fastener per shear plane and prints how it came about,
 * with calculation and text kept apart. Calc_Shear_Resistance_per_Plane gathers the joint's data
 * through Shear_Inputs, has Shear_Terms turn it into a record, passes that to Write_Shear_Terms
 * and stores the final force in the joint. The record keeps its inputs and the force after each
 * step, so the text shows the same numbers that were calculated. Reductions run in a fixed order,
 * packing, clearance, long joint, each acting on the force left by the one before.
 */
#include "connections/bolts/shear_resistance.h"

#include "connections/bolts/resistance_conventions.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/bolt_tables.h"

#include <algorithm>
#include <numbers>

namespace {

constexpr double Alpha_v_High = 0.6; ///< EN 1993-1-8 Table 3.4: shank, and threads of 4.6, 5.6, 8.8
constexpr double Alpha_v_Low = 0.5;  ///< threads of 4.8, 5.8, 6.8, 10.9 and the stainless classes
constexpr double Two_mm_Factor = 0.85;
constexpr double Rivet_Alpha = 0.6;
constexpr double Untested_Anchor_Factor = 0.85; ///< round steel anchors without suitability tests
constexpr double Least_Packing = 0.01;          ///< mm: a thinner packing plate is none

/// Threads in the shear plane: α_v = 0.6 for 4.6, 5.6 and 8.8, else 0.5.
double Threaded_Alpha_v(int grade)
{
    return grade == BOLT_CLASS_4_6 || grade == BOLT_CLASS_5_6 || grade == BOLT_CLASS_8_8 ? Alpha_v_High : Alpha_v_Low;
}

double Circle_Area(double d)
{
    return std::numbers::pi * d * d / 4.0;
}

/// α_v and the area of a bolt or injection bolt, or of an anchor bolt of a threaded rod or ribbed bar: with its
/// threads in the plane α_b = 0.44 − 0.0003 f_yb, f_yb within 235..640 N/mm² (EN 1992-4 (7.35)).
void Form_Bolt_Basic(const SHEAR_INPUTS& in, SHEAR_TERMS& t)
{
    // The shank case is tested before the kind, so an anchor with its threads outside the shear
    // plane takes 0.6 on the full area like a bolt.
    if (!in.Threads_in_Plane) {
        t.Form = SHEAR_SHANK;
        t.Alpha = Alpha_v_High;
        t.Area = in.A;
    } else if (in.Kind == FASTENER_ANCHOR) {
        constexpr double fyb_min = 235.0, fyb_max = 640.0;
        t.Form = SHEAR_ANCHOR_THREADS;
        // The limited strength is stored so that the printed f_yb is the one that gives the
        // printed α. For example, f_yb = 900 is cut to 640 and α = 0.44 − 0.192 = 0.248.
        t.F_yb = std::clamp(in.F_yb, fyb_min, fyb_max);
        t.Alpha = 0.44 - 0.0003 * t.F_yb;
        t.Area = in.A_s;
    } else {
        t.Form = SHEAR_THREADS;
        t.Alpha = Threaded_Alpha_v(in.Table_Grade);
        t.Area = in.A_s;
    }
    // For threads of class 10.9 with A_s = 244.8 mm² and γ_M2 = 1.25 this is 0.5 · 1000 · 244.8 /
    // 1.25 = 97920 N.
    t.F_Basic = Divide_by_Gamma(t.Alpha * in.F_ub * t.Area, in.Gamma_M2);
}

/// Rivets: 0.6 f_ur A0 / γ_M2 with the hole's area; pins (EN 1993-1-8 Table 3.10) α f_up A / γ_M2, a pin made as a
/// bolt with α_v of its threads.
void Form_Part_Basic(const SHEAR_INPUTS& in, SHEAR_TERMS& t)
{
    const bool rivet = in.Kind == FASTENER_RIVET;
    t.Form = rivet ? SHEAR_RIVET : SHEAR_PIN;
    // The rivet test comes first, so the pin option has no effect on a rivet. A plain pin shares
    // the 0.6 of the rivets, while a pin made as a bolt is treated as if its threads lay in the
    // shear plane, whatever Threads_in_Plane says.
    t.Alpha = rivet || !in.Pin_Is_Bolt ? Rivet_Alpha : Threaded_Alpha_v(in.Table_Grade);
    t.Area = Circle_Area(in.Part_D);
    t.F_Basic = Divide_by_Gamma(t.Alpha * in.Part_F_u * t.Area, in.Gamma_M2);
}

/// The packing plate, then for bolts, rivets and injection bolts the 0.85 of 2 mm clearances and the long joint.
void Apply_Reductions(const SHEAR_INPUTS& in, double F, bool packing, bool clearance_and_length, SHEAR_TERMS& t)
{
    // F is a local running force: each step reads it and leaves its own result in it, while the
    // record keeps the values in between for the text.
    if (packing) {
        // Set even when there is no plate. Packing_Terms then hands F through unchanged, so
        // Packing.F_Reduced is a valid starting force for the clearance text.
        t.Packing_Checked = true;
        t.Packing =
            Packing_Terms(in.Has_Packing && in.Packing_Thickness > Least_Packing, in.D, in.Packing_Thickness, F);
        F = t.Packing.F_Reduced;
    }
    if (clearance_and_length) {
        t.Clearance_Reduced = in.Clearance_Factor < 1.0;
        // Filled without a reduction too, because the long-joint step below takes this value as
        // its input.
        t.F_Clearance = t.Clearance_Reduced ? F * in.Clearance_Factor : F;
        t.Long_Joint_Checked = true;
        t.Long_Joint = Long_Joint_Terms(in.P1, in.Joint_Length, in.D, t.F_Clearance);
        F = t.Long_Joint.F_Reduced;
    }
    // With both flags false, as for a plain pin, the basic resistance passes through unchanged.
    t.F_v_Rd = F;
}

// ---- texts ----

/// The bolt's area with the three decimals of the bolt's data, A_s of M20 2.448 cm²: rounded to 2.45, it gave
/// F_v,Rd = 98.00 kN for the 97.92 kN printed.
void Write_Basic_Inputs(const SHEAR_TERMS& t, std::FILE* list)
{
    const SHEAR_INPUTS& in = t.Inputs;
    switch (t.Form) {
    case SHEAR_SHANK:
        Write_OLI_Text(list, "%sSchaft in der Scherfuge:  ║╬\\v╬r = %.1lf,  A = %.3lf cm²\n", OLI_Line_Prefix, t.Alpha,
                       t.Area * Square_Centimetre);
        break;
    case SHEAR_THREADS:
        Write_OLI_Text(list, "%sGewinde in der Scherfuge: ║╬\\v╬r = %.1lf", OLI_Line_Prefix, t.Alpha);
        // User strengths have no class name, so the class is left out of the line for them.
        if (in.Grade_Name != nullptr) {
            Write_OLI_Text(list, " für FK %s", in.Grade_Name);
        }
        Write_OLI_Text(list, ",  A = %.3lf cm²\n", t.Area * Square_Centimetre);
        break;
    case SHEAR_ANCHOR_THREADS:
        Write_OLI_Text(list,
                       "%sAnkerschraube:  ║╬\\v╬r = 0.44-0.0003%sf╬\\yb╬r = %.3lf,  f╬\\yb╬r = %.1lf N/mm²,  A = "
                       "%.3lf cm²\n",
                       OLI_Line_Prefix, OLI_Times_Sign, t.Alpha, t.F_yb, t.Area * Square_Centimetre);
        break;
    case SHEAR_RIVET:
        Write_OLI_Text(list, "%sQuerschnittsfläche des Nietlochs:  A╬\\0╬r = ╔%sd╬\\0╬r²/4 = %.2lf cm²\n",
                       OLI_Line_Prefix, OLI_Times_Sign, t.Area * Square_Centimetre);
        break;
    // Reached by pins alone: the headed anchor, the other form without a case, is handled by
    // Write_Shear_Terms before this function is called.
    default:
        Write_OLI_Text(list, "%sQuerschnittsfläche %s:  A = ╔%sd²/4 = %.2lf cm²\n", OLI_Line_Prefix,
                       in.Pin_Is_Bolt ? "der Schraube" : "des Bolzens", OLI_Times_Sign, t.Area * Square_Centimetre);
        break;
    }
}

void Write_Bolt_Line(const SHEAR_TERMS& t, std::FILE* list, int detail)
{
    Write_OLI_Text(list, "%sAbschertragfähigkeit", OLI_Line_Prefix);
    // The value is per plane in either case; the words are added when there is more than one plane
    // and the distinction matters.
    if (t.Inputs.Shear_Planes > 1) {
        Write_OLI_Text(list, " je Scherfuge%s", Detail_Colon(detail));
    }
    Write_OLI_Text(list, " F╬\\v,Rd╬r = ");
    Write_OLI_Text(list, "║╬\\v╬r%sf╬\\ub╬r%sA / └╬\\M2╬r = %.2lf kN", OLI_Times_Sign, OLI_Times_Sign,
                   t.F_Basic * Kilo);
    // At this level Write_Basic_Inputs has not run, so α_v is given here. At higher levels it
    // already stands in the line above, and f_ub is shown in its place.
    if (detail == DETAIL_LINE) {
        Write_OLI_Text(list, ",  ║╬\\v╬r = %.2lf", t.Alpha);
    } else {
        Write_OLI_Text(list, ",  f╬\\ub╬r = %.1lf N/mm²", t.Inputs.F_ub);
    }
    Write_OLI_Text(list, "\n");
}

void Write_Part_Line(const SHEAR_TERMS& t, std::FILE* list, int detail)
{
    if (t.Form == SHEAR_RIVET) {
        Write_OLI_Text(list,
                       "%sAbschertragfähigkeit je Scherfuge%s F╬\\v,Rd╬r = (0.6%sf╬\\ur╬r%sA╬\\0╬r) / └╬\\M2╬r = "
                       "%.2lf kN",
                       OLI_Line_Prefix, Detail_Colon(detail), OLI_Times_Sign, OLI_Times_Sign, t.F_Basic * Kilo);
        if (detail >= DETAIL_INPUTS) {
            Write_OLI_Text(list, ",  f╬\\ur╬r = %.1lf N/mm²", t.Inputs.Part_F_u);
        }
    } else {
        Write_OLI_Text(
            list, "%sAbschertragfähigkeit je Scherfuge%s F╬\\v,Rd╬r = (%.1lf%sf╬\\up╬r%sA) / └╬\\M2╬r = %.2lf kN",
            OLI_Line_Prefix, Detail_Colon(detail), t.Alpha, OLI_Times_Sign, OLI_Times_Sign, t.F_Basic * Kilo);
        if (detail >= DETAIL_INPUTS) {
            Write_OLI_Text(list, ",  f╬\\up╬r = %.1lf N/mm²", t.Inputs.Part_F_u);
        }
    }
    Write_OLI_Text(list, "\n");
}

/// A pin made as a bolt names its layer a separating layer.
void Write_Packing(const SHEAR_TERMS& t, std::FILE* list, int detail)
{
    const PACKING_TERMS& p = t.Packing;
    if (!p.Present) {
        return;
    }
    const char* label = t.Inputs.Kind == FASTENER_PIN ? "Trennschicht" : "Futterblech";
    // A plate too thin to reduce is mentioned from DETAIL_INPUTS on; a reducing plate is reported
    // at lower detail too, because it changes the result.
    if (!p.Reduces) {
        if (detail >= DETAIL_INPUTS) {
            Write_OLI_Text(list, "%s%s", OLI_Line_Prefix, label);
            Write_OLI_Text(list, " mit t╬\\p╬r ¾ d/3 = %.1lf mm  ê  keine Abminderung\n", p.D / 3.0);
        }
        return;
    }
    Write_OLI_Text(list, "%s%s", OLI_Line_Prefix, label);
    Write_OLI_Text(list, " mit t╬\\p╬r = %.1lf mm > d/3 = %.1lf mm:  Abminderungsfaktor ╗╬\\p╬r", p.T_p, p.D / 3.0);
    if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, " = 9%sd/(8%sd+3%st╬\\p╬r)", OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign);
    }
    Write_OLI_Text(list, " = %.2lf  ê  F╬\\v,Rd╬r = %.3lf kN\n", p.Beta_p, p.F_Reduced * Kilo);
}

void Write_Clearance(const SHEAR_TERMS& t, std::FILE* list)
{
    if (!t.Clearance_Reduced) {
        return;
    }
    // The clearance factor acted on the force after the packing step, so the text must start from
    // that force and not from F_Basic.
    const double before = t.Packing_Checked ? t.Packing.F_Reduced : t.F_Basic;
    Write_OLI_Text(list, "%sM12-Schraube mit vergrößertem Lochspiel von maximal 2 mm:  ", OLI_Line_Prefix);
    Write_OLI_Text(list, "F╬\\v,Rd╬r = %.1lf%s%.2lf = %.2lf kN\n", t.Inputs.Clearance_Factor, OLI_Times_Sign,
                   before * Kilo, t.F_Clearance * Kilo);
}

} // namespace

// Returns F unchanged with Applies false when there is no pitch, when the joint is no longer than
// one pitch, or when d is not positive. The last test also protects the division by d below.
LONG_JOINT_TERMS Long_Joint_Terms(double p1, double L_j, double d, double F)
{
    constexpr double min_pitch = 0.1, length_tolerance = 0.001, beta_min = 0.75, no_reduction = 0.999;
    LONG_JOINT_TERMS t;
    t.F = t.F_Reduced = F;
    if (p1 <= min_pitch || L_j <= p1 + length_tolerance || d <= 0.0) {
        return t;
    }
    t.Applies = true;
    // EN 1993-1-8 (3.5): β_Lf = 1 − (L_j − 15 d)/(200 d), 0.75 <= β_Lf <= 1.0.
    const double x = (15.0 * d - L_j) * 0.005 / d;
    // x is the change from 1 and turns negative once L_j exceeds 15 d. With d = 20 and L_j = 700
    // mm, x = (300 − 700) · 0.005 / 20 = −0.1, giving 0.9.
    t.Unlimited = 1.0 + x;
    // The lower limit takes over for joints longer than 65 d, which is 1300 mm for d = 20.
    t.Limited = x < -(1.0 - beta_min);
    t.Beta = t.Limited ? beta_min : t.Unlimited;
    // Joints shorter than 15 d give a value above 1, for instance 1.025 for d = 20 and L_j = 200
    // mm. This test keeps such a value from raising the force, and also ignores reductions of no
    // more than 0.1 %.
    t.Reduces = t.Beta < no_reduction;
    if (t.Reduces) {
        t.F_Reduced = F * t.Beta;
    }
    return t;
}

void Write_Long_Joint_Terms(const LONG_JOINT_TERMS& t, const char* letter, std::FILE* list, int detail)
{
    if (list == nullptr || detail < DETAIL_LINE || !t.Applies) {
        return;
    }
    Write_OLI_Text(list, "%slanger Anschluss in Kraftrichtung:  ", OLI_Line_Prefix);
    Write_OLI_Text(list, "╗╬\\Lf╬r");
    if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, " = 1-(L╬\\j╬r-15%sd)/(200%sd)", OLI_Times_Sign, OLI_Times_Sign);
        // The value before the limit is shown first, so that the reader can follow why 0.75
        // replaces it.
        Write_OLI_Text(list, " = %.3lf", t.Unlimited);
        if (t.Limited) {
            Write_OLI_Text(list, " < 0.75 = ╗╬\\Lf╬r");
        }
    } else {
        Write_OLI_Text(list, " = %.3lf", t.Beta);
    }
    if (!t.Reduces) {
        if (detail >= DETAIL_INPUTS) {
            Write_OLI_Text(list, " ‗ 1");
        }
        Write_OLI_Text(list, "  ê  keine Abminderung\n");
    } else {
        Write_OLI_Text(list, "  ê  F╬\\%s,Rd╬r = ╗╬\\Lf╬r%s%.2lf = %.2lf kN\n", letter, OLI_Times_Sign, t.F * Kilo,
                       t.F_Reduced * Kilo);
    }
}

// Thickness, diameter and force are recorded even without a reduction, because Write_Packing
// prints d/3 for thin plates as well. For d = 20 and t_p = 10 mm, 10 > 6.67 and β_p = 180 / (160 +
// 30) = 0.947.
PACKING_TERMS Packing_Terms(bool present, double d, double t_p, double F)
{
    PACKING_TERMS t;
    t.Present = present;
    t.T_p = t_p;
    t.D = d;
    t.F = t.F_Reduced = F;
    if (present && Packing_Reduces(d, t_p)) {
        t.Reduces = true;
        t.Beta_p = Packing_Factor(d, t_p);
        t.F_Reduced = F * t.Beta_p;
    }
    return t;
}

// The record starts as SHEAR_NO_FASTENER with a resistance of 0. Each early return leaves that
// zero in place, and Status tells the writer why; SHEAR_FORMED is set at the end, once a force
// exists.
SHEAR_TERMS Shear_Terms(const SHEAR_INPUTS& in)
{
    SHEAR_TERMS t;
    t.Inputs = in;
    switch (in.Kind) {
    case FASTENER_BOLT:
    case FASTENER_INJECTION_BOLT:
        // A factor below 1 means that the 2 mm rule covers the hole, so the calculation goes on
        // with the reduction instead of stopping here.
        if (in.Large_Clearance && in.Clearance_Factor >= 1.0) {
            t.Status = SHEAR_LARGE_CLEARANCE;
            return t;
        }
        // Limited to plain bolts: an injection bolt in such a slot still gets its shear
        // resistance.
        if (in.Kind == FASTENER_BOLT && in.Slot_along_Force) {
            t.Status = SHEAR_SLOT_ALONG;
            return t;
        }
        Form_Bolt_Basic(in, t);
        Apply_Reductions(in, t.F_Basic, true, true, t);
        break;
    case FASTENER_RIVET:
        Form_Part_Basic(in, t);
        Apply_Reductions(in, t.F_Basic, true, true, t);
        break;
    case FASTENER_PIN:
        Form_Part_Basic(in, t);
        // Pins skip the clearance and long-joint steps, and the packing step applies just to a pin
        // made as a bolt.
        Apply_Reductions(in, t.F_Basic, in.Pin_Is_Bolt, false, t);
        break;
    case FASTENER_ANCHOR:
        // The steel failure of a headed anchor is a complete result of its own, so neither the
        // basic formula nor the reductions are applied to it.
        if (in.Anchor_Head) {
            t.Form = SHEAR_ANCHOR_STEEL;
            t.Anchor_Steel = Anchor_Shear_Terms(in.Anchor);
            t.F_v_Rd = t.Anchor_Steel.V_Rd_s;
            break;
        }
        Form_Bolt_Basic(in, t);
        t.Untested_Anchor = !in.Anchor_Tested;
        // Round steel without suitability tests keeps 85 %, so 50 kN becomes 42.5 kN. This is the
        // one reduction here for anchors without a head.
        t.F_Anchor = t.Untested_Anchor ? t.F_Basic * Untested_Anchor_Factor : t.F_Basic;
        t.F_v_Rd = t.F_Anchor;
        break;
    default:
        // Returns before the status is set, so an unknown kind stays SHEAR_NO_FASTENER and prints
        // nothing.
        return t;
    }
    t.Status = SHEAR_FORMED;
    return t;
}

void Write_Shear_Terms(const SHEAR_TERMS& t, std::FILE* list, int detail)
{
    // Must stay ahead of the detail test below, since the anchor writer also has text at detail 0,
    // which that test would suppress.
    if (t.Status == SHEAR_FORMED && t.Form == SHEAR_ANCHOR_STEEL) {
        Write_Anchor_Shear_Terms(t.Anchor_Steel, list, detail);
        return;
    }
    if (list == nullptr || detail < DETAIL_LINE) {
        return;
    }
    if (t.Status == SHEAR_LARGE_CLEARANCE) {
        Write_OLI_Purple_Warning_Line(list,
                                      "Bei Schraubenlöchern mit großem Lochspiel ist Abscheren gesondert nachzuweisen");
        return;
    }
    if (t.Status == SHEAR_SLOT_ALONG) {
        if (detail >= DETAIL_INPUTS) {
            Write_OLI_Text(list, "%sLangloch in Kraftrichtung: Abschernachweis nicht erforderlich\n", OLI_Line_Prefix);
        }
        return;
    }
    if (t.Status != SHEAR_FORMED) {
        return;
    }
    // From here the lines follow the order of the calculation, so each printed force is the
    // starting value of the next step.
    if (detail >= DETAIL_INPUTS) {
        Write_Basic_Inputs(t, list);
    }
    if (t.Form == SHEAR_RIVET || t.Form == SHEAR_PIN) {
        Write_Part_Line(t, list, detail);
    } else {
        Write_Bolt_Line(t, list, detail);
    }
    if (t.Untested_Anchor) {
        Write_OLI_Text(list, "%sAnkerschraube aus Rundstahl ohne Eignungsprüfungen:  F╬\\v,Rd╬r%s0.85 = %.2lf kN\n",
                       OLI_Line_Prefix, OLI_Times_Sign, t.F_Anchor * Kilo);
    }
    if (t.Packing_Checked) {
        Write_Packing(t, list, detail);
    }
    // Needs no condition here: the function returns at once when no clearance reduction was made.
    Write_Clearance(t, list);
    if (t.Long_Joint_Checked) {
        Write_Long_Joint_Terms(t.Long_Joint, "v", list, detail);
    }
}

// Copies what the resistance needs out of the joint, so that Shear_Terms depends on nothing else.
// Values that do not concern the kind at hand are filled as well and then not read.
SHEAR_INPUTS Shear_Inputs(const BOLTED_LAP_JOINT& joint)
{
    const FASTENER& f = joint.Fastener;
    SHEAR_INPUTS in;
    in.Kind = f.Kind;
    in.Threads_in_Plane = (joint.Options & LAP_THREADS_IN_SHEAR_PLANE) != 0;
    in.Pin_Is_Bolt = (joint.Options & LAP_PIN_IS_BOLT) != 0;
    in.Table_Grade = Table_Grade(f);
    // Null marks user strengths, whereas Table_Grade still supplies a class for the α_v rules.
    in.Grade_Name = f.User_Grade == 0 ? Get_Bolt_Grade_Name(f.Grade_Index) : nullptr;
    in.D = f.D;
    in.A = f.A;
    in.A_s = f.A_s;
    in.F_ub = f.F_ub;
    in.F_yb = f.F_yb;
    // A rivet's hole diameter and a pin's diameter, with their strengths, are held in the fastener's plate.
    in.Part_D = f.Kind == FASTENER_RIVET ? f.Plate.T : f.Plate.B;
    in.Part_F_u = f.Plate.Material.Fu;
    in.Large_Clearance = Has_Large_Clearance(f);
    in.Slot_along_Force = Is_Slot_Along_Force(f);
    Calc_Shear_Reduction_Factor(f, &in.Clearance_Factor);
    in.Anchor_Tested = f.Anchor_Tested != 0;
    in.Anchor_Head = f.Kind == FASTENER_ANCHOR && f.Anchor_Head_Plate != 0;
    // The anchor data is collected just for the case in which Shear_Terms reads it.
    if (in.Anchor_Head) {
        in.Anchor = Anchor_Shear_Inputs(joint);
    }
    in.Has_Packing = joint.Has_Packing != 0;
    in.Packing_Thickness = joint.Packing_Thickness;
    in.Shear_Planes = joint.Shear_Planes;
    in.P1 = joint.P1;
    in.Joint_Length = joint.Joint_Length;
    // Without factors γ_M2 becomes 0. Calc_Shear_Resistance_per_Plane refuses such a joint
    // beforehand, so this concerns direct callers.
    in.Gamma_M2 = joint.Factors != nullptr ? joint.Factors->Gamma_M2 : 0.0;
    return in;
}

// Two routes lead to the reduction: a user-sized M12 or M14 bolt whose hole clearance is measured,
// or the fastener's own 2 mm flag, which asks for neither size nor kind. Both need one of the
// listed classes, so 4.6 and 5.6 keep 1.0.
int Calc_Shear_Reduction_Factor(const FASTENER& fastener, double* factor)
{
    const int grade = Table_Grade(fastener);
    const bool reduced_class = grade == BOLT_CLASS_4_8 || grade == BOLT_CLASS_5_8 || grade == BOLT_CLASS_6_8 ||
                               grade == BOLT_CLASS_8_8 || grade == BOLT_CLASS_10_9;
    const int size = Table_Size(fastener);
    const double clearance = Hole_Clearance(fastener);
    // The extra 0.001 mm absorbs rounding at the limits: an M12 in a 13 mm hole (1.0 mm) stays
    // out, in a 14 mm hole (2.0 mm) it is included.
    constexpr double clearance_low = 1.001, clearance_high = 2.001;
    const bool user_small_bolt = fastener.Kind == FASTENER_BOLT && fastener.User_Size != 0 &&
                                 (size == BOLT_M12 || size == BOLT_M14) && clearance > clearance_low &&
                                 clearance < clearance_high;
    const bool applies = reduced_class && (user_small_bolt || fastener.Clearance_2mm != 0);
    if (factor != nullptr) {
        *factor = applies ? Two_mm_Factor : 1.0;
    }
    return applies ? 1 : 0;
}

// A null joint or missing factors return 1 before anything is written or stored.
int Calc_Shear_Resistance_per_Plane(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail)
{
    if (joint == nullptr || joint->Factors == nullptr) {
        return 1;
    }
    BOLTED_LAP_JOINT& j = *joint;
    const SHEAR_TERMS terms = Shear_Terms(Shear_Inputs(j));
    Write_Shear_Terms(terms, list, detail);
    // Stored even when negative, so a caller has to look at the return value before using it.
    j.Results.F_v_Rd = terms.F_v_Rd;
    // Zero counts as success, which lets the cases without a shear check pass. The caller must
    // tell such a zero from a real resistance.
    return terms.F_v_Rd < Negative_Resistance ? 1 : 0;
}

// Calculates and prints in one call for callers that need just the force. F comes back unchanged
// when the rule does not apply, and a null list suppresses the text without affecting the result.
double Calc_Long_Joint_Factor(const char* letter, std::FILE* list, int detail, double p1, double L_j, double d,
                              double F)
{
    const LONG_JOINT_TERMS terms = Long_Joint_Terms(p1, L_j, d, F);
    Write_Long_Joint_Terms(terms, letter, list, detail);
    return terms.F_Reduced;
}
