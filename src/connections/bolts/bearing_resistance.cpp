/*
 * Forms the bearing resistance of one fastener in one plate of a lap joint and writes its
 * derivation to the list. Calc_Bearing_Resistance drives it: Bearing_Inputs flattens the joint
 * into plain values, Bearing_Terms computes from these alone, Write_Bearing_Terms prints the
 * finished terms, and the result goes back into the joint. The two editions of the rule have their
 * own factor functions, which both deliver α_b and a factor k to a common path of limits and
 * reductions. Forces are in N and are scaled to kN only when printed. The writers take their
 * numbers from the terms, so a changed rule needs its text changed beside it.
 */
#include "connections/bolts/bearing_resistance.h"

#include "base/rounding.h"
#include "connections/bolts/resistance_conventions.h"
#include "connections/bolts/shear_resistance.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/steel_grades.h"

#include <algorithm>

namespace {

constexpr double Given_Distance = 0.1;            ///< mm: an end distance or pitch at or below this is not given
constexpr double Given_Across = Negligible_Value; ///< mm: an edge distance or spacing across the force

// Any value other than LAP_PLATE_2 selects plate 1; Bearing_Inputs and Bearing_Result choose in
// the same way, so distances, plate and result belong together.
const STEEL_PLATE& Selected_Plate(const BOLTED_LAP_JOINT& joint, int plate)
{
    return plate == LAP_PLATE_2 ? joint.Plate_2 : joint.Plate_1;
}

/// Half the countersink depth is no bearing thickness: of the head in plate 1, of the nut in plate 2, and in a
/// double-lap joint the larger one in the middle plate (plate 2).
double Countersink_Deduction(const FASTENER& f, int plate, int shear_planes, bool later_edition)
{
    // A countersunk rivet loses thickness only under the later edition, bolts and anchors under
    // both.
    const bool applies = (f.Kind == FASTENER_BOLT && f.Countersunk != 0) ||
                         (f.Kind == FASTENER_ANCHOR && f.Countersunk != 0) ||
                         (f.Kind == FASTENER_RIVET && f.Countersunk != 0 && later_edition);
    if (!applies) {
        return 0.0;
    }
    // With T_ks = 12 and T_ms = 8, two shear planes take 6 mm off plate 2 and nothing off plate 1;
    // any other number of planes takes 6 mm off plate 1 and 4 mm off plate 2.
    if (shear_planes == 2) {
        return plate == LAP_PLATE_2 ? 0.5 * std::max(f.T_ks, f.T_ms) : 0.0;
    }
    return 0.5 * (plate == LAP_PLATE_2 ? f.T_ms : f.T_ks);
}

// The printed f_u is the value Bearing_Inputs has already reduced; this line only explains where
// it comes from.
void Write_Stainless_Line(const BEARING_INPUTS& in, std::FILE* list)
{
    Write_OLI_Text(list, "%s  mit f╬\\u╬r = 0.5%sf╬\\y╬r + 0.6%sf╬\\u╬r = %.1lf N/mm² ¾ f╬\\u╬r  (Edelstahl)\n",
                   OLI_Line_Prefix, OLI_Times_Sign, OLI_Times_Sign, in.Fu);
}

/// The decimals of a bearing factor (α_d, α_b, k_1, f_ub/f_u): two for a value such as 3.00 or 2.50, up to five for a
/// ratio of distances, so that F_b,Rd follows from the printed factors (α_b = 45/26 printed 1.73 gave 406.90 kN for
/// the 407.08 kN taken).
int Factor_Places(double factor)
{
    constexpr int fewest = 2, most = 5;
    return Exact_Decimals(factor, fewest, most);
}

/// The ratio f_ub/f_u, 0 without a plate strength.
double Strength_Ratio(const BEARING_INPUTS& in)
{
    // A ratio of 0 makes α_b 0 in both editions, so a plate without a strength ends with no
    // bearing resistance instead of a division by zero.
    return in.Fu > 0.0 ? in.Fub / in.Fu : 0.0;
}

void Write_Alpha_Terms_2005(const BEARING_INPUTS& in, const BEARING_TERMS_2005& t, std::FILE* list)
{
    if (t.Inner) {
        Write_OLI_Text(list,
                       "%sin Kraftrichtung wirkend:  ║╬\\d,i╬r = p╬\\1╬r/(3%sd╬\\0╬r)-1/4 = %.*lf  (innen "
                       "liegende%s)\n",
                       OLI_Line_Prefix, OLI_Times_Sign, Factor_Places(t.Alpha_d_Inner), t.Alpha_d_Inner, in.Label);
    }
    if (t.End) {
        Write_OLI_Text(list,
                       "%sin Kraftrichtung wirkend:  ║╬\\d,a╬r = e╬\\1╬r/(3%sd╬\\0╬r) = %.*lf  (am Rand "
                       "liegende%s)\n",
                       OLI_Line_Prefix, OLI_Times_Sign, Factor_Places(t.Alpha_d_End), t.Alpha_d_End, in.Label);
    }
    // With neither p1 nor e1 given there is no α_d to compare, so α_b is stated alone; otherwise
    // the line names the terms of the minimum.
    if (!t.Inner && !t.End) {
        Write_OLI_Text(list, "%sin Kraftrichtung wirkend:  ║╬\\b╬r = %.*lf\n", OLI_Line_Prefix,
                       Factor_Places(t.Alpha_b), t.Alpha_b);
    } else {
        Write_OLI_Text(list,
                       "%s  ê  ║╬\\b╬r = %.*lf  (der kleinste Wert von  ║╬\\d╬r  oder  f╬\\ub╬r/f╬\\u╬r = %.*lf  "
                       "oder  1.0)\n",
                       OLI_Line_Prefix, Factor_Places(t.Alpha_b), t.Alpha_b, Factor_Places(t.Strength_Ratio),
                       t.Strength_Ratio);
    }
    if (in.Stainless) {
        Write_Stainless_Line(in, list);
    }
}

void Write_K1_Terms_2005(const BEARING_INPUTS& in, const BEARING_TERMS_2005& t, std::FILE* list)
{
    if (t.Spacing) {
        Write_OLI_Text(list,
                       "%squer zur Kraftrichtung wirkend:  k╬\\1,i╬r = 1.4%sp╬\\2╬r/d╬\\0╬r-1.7 = %.*lf  (innen "
                       "liegende%s)\n",
                       OLI_Line_Prefix, OLI_Times_Sign, Factor_Places(t.K1_Inner), t.K1_Inner, in.Label);
    }
    if (t.Edge) {
        // The minimum only where the spacing gives a second term.
        char terms[160];
        // Builds the formula to match the value chosen below: "min(2.8·e2/d0-1.7, 1.4·p2/d0-1.7)"
        // with a spacing, the first term alone without one. Both must test t.Spacing, or the
        // printed formula would not give the printed number.
        std::snprintf(terms, sizeof terms, "%s2.8%se╬\\2╬r/d╬\\0╬r-1.7%s%s%s%s", t.Spacing ? "min(" : "",
                      OLI_Times_Sign, t.Spacing ? ", 1.4" : "", t.Spacing ? OLI_Times_Sign : "",
                      t.Spacing ? "p╬\\2╬r/d╬\\0╬r-1.7" : "", t.Spacing ? ")" : "");
        const double k1_a = t.Spacing ? std::min(t.K1_Inner, t.K1_Edge) : t.K1_Edge;
        Write_OLI_Text(list, "%squer zur Kraftrichtung wirkend:  k╬\\1,a╬r = %s = %.*lf  (am Rand liegende%s)\n",
                       OLI_Line_Prefix, terms, Factor_Places(k1_a), k1_a, in.Label);
    }
    // The same test as in Bearing_Terms_2005, so the comparison with 2.5 is printed just where K1
    // was formed from a distance.
    if (in.P2 > Given_Distance || in.E2 > Given_Distance) {
        Write_OLI_Text(list, "%s  ê  k╬\\1╬r = %.*lf  (der kleinste Wert von  k╬\\1╬r  oder  2.5)\n", OLI_Line_Prefix,
                       Factor_Places(t.K1), t.K1);
    } else {
        Write_OLI_Text(list, "%squer zur Kraftrichtung wirkend:  k╬\\1╬r = %.*lf\n", OLI_Line_Prefix,
                       Factor_Places(t.K1), t.K1);
    }
}

/// The slot factor k_b of slotted holes across the force (1 for other holes).
void Form_Slot_Factor(int hole_type, BEARING_TERMS_2025& t)
{
    // The long slot needs Alpha_b to be set already, with the deformation limit in it. α_b = 1.6
    // gives 0.375 · 1.6 + 0.15 = 0.75; at α_b = 2.0 the formula reaches 0.9, so the change to the
    // fixed maximum makes no jump. K_b_Unlimited is kept for the text.
    constexpr double k_b_short = 0.9, k_b_max = 0.9, alpha_limit = 2.0;
    if (hole_type == HOLE_SHORT_SLOT_ACROSS) {
        t.K_b = k_b_short;
    } else if (hole_type == HOLE_LONG_SLOT_ACROSS) {
        t.K_b_Unlimited = 0.375 * t.Alpha_b + 0.15;
        t.K_b = t.Alpha_b <= alpha_limit ? t.K_b_Unlimited : k_b_max;
    }
}

/// The factor beside α_b by its edition's name: k1 of EN 1993-1-8:2005 Table 3.4, k_m of the later edition.
const char* Bearing_Factor_Name(const BEARING_INPUTS& in)
{
    return in.Later_Edition ? "k╬\\m╬r" : "k╬\\1╬r";
}

/// EN 1993-1-8 3.6.1(10): single-lap joints with one bolt row get k · α_b <= 1.5.
void Apply_Single_Row_Limit(const BEARING_INPUTS& in, BEARING_TERMS& t)
{
    constexpr double single_row_limit = 1.5, no_pitch = 0.001;
    // The product is stored with and without the limit, because the text shows both. K and Alpha_b
    // themselves stay as they were: k = 2.5 and α_b = 0.8 give 2.0 unlimited and 1.5 after the
    // limit.
    t.K_Alpha_Unlimited = t.K_Alpha = t.K * t.Alpha_b;
    const bool bolt = in.Kind == FASTENER_BOLT || in.Kind == FASTENER_INJECTION_BOLT;
    // A pitch of 0.001 mm or more means a second bolt in the force direction, which lifts the
    // limit. The joint must also have one shear plane and carry the single-row option.
    if (!bolt || in.P1 >= no_pitch || in.Shear_Planes != 1 || !in.Single_Lap_One_Row) {
        return;
    }
    t.Single_Row_Limited = true;
    t.K_Alpha = std::min(t.K_Alpha_Unlimited, single_row_limit);
}

/// The hole reductions of the earlier edition, the edge bolt of the later one; rivets take neither.
void Apply_Hole_Reductions(const BEARING_INPUTS& in, BEARING_TERMS& t)
{
    // Each path out of this function has to set F_Hole, since Bearing_Terms goes on from it and
    // not from F_Basic.
    double F = t.F_Basic;
    if (in.Kind == FASTENER_RIVET) {
        t.F_Hole = F;
        return;
    }
    if (!in.Later_Edition) {
        constexpr double slot_factor = 0.6, oversize_factor = 0.8;
        // The two factors exclude each other and the slot comes first: 100 kN becomes 60 kN for a
        // slot across the force or 80 kN for a large clearance, never 48 kN.
        if (Is_Slot_Across_Force(in.Hole_Type)) {
            t.Slot_Reduced = true;
            F *= slot_factor;
        } else if (in.Large_Clearance_Reduces) {
            t.Clearance_Reduced = true;
            F *= oversize_factor;
        }
        t.F_Hole = F;
        return;
    }
    // Slots take no edge check here; theirs is the factor k_b, already contained in K.
    const bool round_hole = in.Hole_Type == HOLE_NORMAL || in.Hole_Type == HOLE_OVERSIZE;
    if (round_hole && in.E2 > Given_Across) {
        t.Edge_Bolt = true;
        // Tension resistance of the plate strips beside the hole. With e2 = 30, d0 = 22, t = 10
        // mm, f_u = 360 N/mm² and γ_M2 = 1.25 it is 2 · 19 · 10 · 360 / 1.25 = 109440 N. An edge
        // distance below d0/2 would turn it negative, hence the floor at 0.
        t.N_u_Rd = std::max(0.0, Divide_by_Gamma(2.0 * (in.E2 - in.D0 / 2.0) * in.T * in.Fu, in.Gamma_M2));
        F = std::min(F, t.N_u_Rd);
    }
    t.F_Hole = F;
}

// ---- texts ----

void Write_Terms_2025(const BEARING_INPUTS& in, const BEARING_TERMS_2025& t, std::FILE* list)
{
    if (in.Kind == FASTENER_BOLT && Is_Slot_Across_Force(in.Hole_Type)) {
        Write_OLI_Text(list, "%sSchraube mit Langloch quer zur Kraftrichtung: Lochdurchmesser d╬\\0╬r = %.1lf mm\n",
                       OLI_Line_Prefix, in.D0);
    } else if (in.Hole_Type == HOLE_OVERSIZE) {
        Write_OLI_Text(list, "%sSchraube mit übergro▀em Loch: Lochdurchmesser d╬\\0╬r = %.1lf mm\n", OLI_Line_Prefix,
                       in.D0);
    }
    if (t.Inner) {
        Write_OLI_Text(list, "%sinnen liegende%s:  ║╬\\d,i╬r = p╬\\1╬r/d╬\\0╬r-1/2 = %.*lf\n", OLI_Line_Prefix,
                       in.Label, Factor_Places(t.Alpha_d_Inner), t.Alpha_d_Inner);
    }
    if (t.End) {
        Write_OLI_Text(list, "%sam Rand liegende%s:  ║╬\\d,a╬r = e╬\\1╬r/d╬\\0╬r = %.*lf\n", OLI_Line_Prefix, in.Label,
                       Factor_Places(t.Alpha_d_End), t.Alpha_d_End);
    }
    if (!t.Inner && !t.End) {
        Write_OLI_Text(list, "%s║╬\\b╬r = %.1lf\n", OLI_Line_Prefix, t.Alpha_b_Unlimited);
    } else {
        Write_OLI_Text(list,
                       "%s  ê  ║╬\\b╬r = %.*lf  (der kleinste Wert von  ║╬\\d,i╬r, ║╬\\d,a╬r  oder  "
                       "3%sf╬\\ub╬r/f╬\\u╬r = %.*lf  oder  3.0)\n",
                       OLI_Line_Prefix, Factor_Places(t.Alpha_b_Unlimited), t.Alpha_b_Unlimited, OLI_Times_Sign,
                       Factor_Places(t.Strength_Ratio), t.Strength_Ratio);
    }
    if (in.Stainless) {
        Write_Stainless_Line(in, list);
    }
    // The lines above show α_b before this limit, from Alpha_b_Unlimited; from here on the limited
    // value counts.
    if (in.Deformation_Limit) {
        Write_OLI_Text(list, "%sBegrenzung der Lochleibungsverformung: ║╬\\b╬r = %.1lf\n", OLI_Line_Prefix, t.Alpha_b);
    }
    Write_OLI_Text(list,
                   in.High_Strength_Plate ? "%shochfestes Material  ê  k╬\\m╬r = %.1lf\n"
                                          : "%snormale Schraube k╬\\m╬r = %.1lf\n",
                   OLI_Line_Prefix, t.K_m);
    // The slot texts leave their line open; the k_m line at the end of this function completes it
    // with the product k_m · k_b and the line break.
    if (in.Hole_Type == HOLE_SHORT_SLOT_ACROSS) {
        Write_OLI_Text(list, "%skurzes Langloch  ê  k╬\\b╬r = %.1lf", OLI_Line_Prefix, t.K_b);
    } else if (in.Hole_Type == HOLE_LONG_SLOT_ACROSS) {
        constexpr double k_b_max = 0.9;
        Write_OLI_Text(list, "%slanges Langloch  ê  k╬\\b╬r = 0.375%s║╬\\b╬r+0.15 = %.3lf", OLI_Line_Prefix,
                       OLI_Times_Sign, t.K_b_Unlimited);
        if (t.K_b < k_b_max) {
            Write_OLI_Text(list, " ¾ 0.9");
        } else {
            Write_OLI_Text(list, " > 0.9  ê  k╬\\b╬r = %.1lf", t.K_b);
        }
    }
    if (Is_Slot_Across_Force(in.Hole_Type)) {
        Write_OLI_Text(list, "  ê  k╬\\m╬r = %.1lf\n", t.K);
    }
}

void Write_Single_Row_Limit(const BEARING_TERMS& t, std::FILE* list)
{
    constexpr double single_row_limit = 1.5;
    const char* k = Bearing_Factor_Name(t.Inputs);
    const double product = t.K_Alpha_Unlimited;
    Write_OLI_Text(list,
                   "%s1-schnittiger Anschluss mit nur einer Schraubenreihe in Kraftrichtung:  %s%s║╬\\b╬r = "
                   "%.2lf %s 1.5",
                   OLI_Line_Prefix, k, OLI_Times_Sign, product, Get_Compare_Sign_LE(float(product), 1.5f));
    // The product is printed in any case, but the replacement by 1.5 only where the limit really
    // lowers it.
    if (product > single_row_limit) {
        Write_OLI_Text(list, "  ê  %s%s║╬\\b╬r = %.2lf", k, OLI_Times_Sign, single_row_limit);
    }
    Write_OLI_Text(list, "\n");
}

void Write_Bearing_Line(const BEARING_TERMS& t, std::FILE* list, int detail)
{
    const BEARING_INPUTS& in = t.Inputs;
    const char* k = Bearing_Factor_Name(in);
    // Prints F_Basic, the value before the hole, packing and long-joint reductions. Their own
    // lines follow and carry the value on from there.
    Write_OLI_Text(list,
                   "%sLochleibungstragfähigkeit%s F╬\\b,Rd╬r = (%s%s║╬\\b╬r%sf╬\\u╬r%sd%st) / └╬\\M2╬r = %.2lf kN",
                   OLI_Line_Prefix, Detail_Colon(detail), k, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign,
                   OLI_Times_Sign, t.F_Basic * Kilo);
    // At this detail no derivation was printed, so the factors are given here: the product where
    // the single-row limit replaced it, else k and α_b separately. Higher details have shown them
    // already and get the inputs instead.
    if (detail == DETAIL_LINE) {
        if (t.Single_Row_Limited) {
            Write_OLI_Text(list, ",  %s%s║╬\\b╬r = %.*lf", k, OLI_Times_Sign, Factor_Places(t.K_Alpha), t.K_Alpha);
        } else {
            Write_OLI_Text(list, ",  %s = %.*lf,  ║╬\\b╬r = %.*lf", k, Factor_Places(t.K), t.K,
                           Factor_Places(t.Alpha_b), t.Alpha_b);
        }
    } else {
        Write_OLI_Text(list, ",  f╬\\u╬r = %.1lf N/mm²%s,  t = %.1lf mm", in.Fu, in.Stainless ? " (s.o.)" : "", in.T);
        if (in.Countersunk_Deducted) {
            Write_OLI_Text(list, " (Senkschraube)");
        } else {
            Write_OLI_Text(list, ",  d = %.1lf mm", in.D);
        }
    }
    Write_OLI_Text(list, "\n");
}

void Write_Hole_Reductions(const BEARING_TERMS& t, std::FILE* list, int detail)
{
    if (t.Slot_Reduced) {
        Write_OLI_Text(list,
                       "%sLangloch quer zur Kraftrichtung  ê  Lochleibungstragfähigkeit wird mit 0.6 abgemindert "
                       "(F╬\\b,Rd╬r = %.2lf kN)\n",
                       OLI_Line_Prefix, t.F_Hole * Kilo);
    } else if (t.Clearance_Reduced) {
        Write_OLI_Text(list,
                       "%sGroßes Lochspiel  ê  Lochleibungstragfähigkeit wird mit 0.8 abgemindert (F╬\\b,Rd╬r = "
                       "%.2lf kN)\n",
                       OLI_Line_Prefix, t.F_Hole * Kilo);
    }
    // The reductions by 0.6 and 0.8 are shown at every detail that prints; the edge-bolt
    // comparison needs the input level, even where it governs.
    if (!t.Edge_Bolt || detail < DETAIL_INPUTS) {
        return;
    }
    Write_OLI_Text(list,
                   "%sRandschraube quer zur Kraftrichtung:  N╬\\u,Rd╬r = 2%s(e╬\\2╬r-d╬\\0╬r/2)%st%sf╬\\u╬r/└╬\\M2╬r "
                   "= %.2lf kN",
                   OLI_Line_Prefix, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, t.N_u_Rd * Kilo);
    Write_OLI_Text(list, " %s F╬\\b,Rd╬r", Get_Compare_Sign_LE(float(t.N_u_Rd), float(t.F_Basic)));
    // Compares with F_Basic because F_Hole already holds the smaller of the two and would hide
    // which one governs.
    if (t.F_Basic <= t.N_u_Rd) {
        Write_OLI_Text(list, "  %s", Get_Purple_Ok_Mark());
    } else {
        // No-break spaces (U+00A0): the consequence stays on the line of its arrow.
        Write_OLI_Text(list, "  ê\u00a0\u00a0F╬\\b,Rd╬r\u00a0=\u00a0%.2lf\u00a0kN", t.N_u_Rd * Kilo);
    }
    Write_OLI_Text(list, "\n");
}

/// EN 1993-1-8 3.6.1(12) for the bearing resistance.
void Write_Bearing_Packing(const PACKING_TERMS& p, std::FILE* list, int detail)
{
    if (!p.Present) {
        return;
    }
    // A packing too thin to reduce anything is worth a line only at the input level, while a
    // reduction is always reported.
    if (!p.Reduces) {
        if (detail >= DETAIL_INPUTS) {
            Write_OLI_Text(list, "%sFutterblech mit t╬\\p╬r ¾ d/3 = %.1lf mm  ê  keine Abminderung\n", OLI_Line_Prefix,
                           p.D / 3.0);
        }
        return;
    }
    // For d = 20 and t_p = 10 mm the limit d/3 is 6.7 mm, and the printed formula gives 9 · 20 /
    // (8 · 20 + 3 · 10) = 180/190 = 0.947.
    Write_OLI_Text(list, "%sFutterblech mit t╬\\p╬r = %.1lf mm > d/3 = %.1lf mm:  ╗╬\\p╬r", OLI_Line_Prefix, p.T_p,
                   p.D / 3.0);
    if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, " = 9%sd/(8%sd+3%st╬\\p╬r)", OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign);
    }
    Write_OLI_Text(list, " = %.3lf  ê  F╬\\b,Rd╬r = %.2lf kN\n", p.Beta_p, p.F_Reduced * Kilo);
}

/// EN 1993-1-8 Table 3.10: F_b,Rd = 1.5 t d f_y / γ_M0 with the smaller yield strength of plate and pin.
void Write_Pin_Bearing(const BEARING_TERMS& t, std::FILE* list, int detail)
{
    // Takes the final F_b_Rd directly, as Bearing_Terms returns for a pin before any reduction.
    Write_OLI_Text(list, "%sLochleibungstragfähigkeit%s F╬\\b,Rd╬r = (1.5%sf╬\\y,min╬r%sd%st) / └╬\\M0╬r = %.2lf kN",
                   OLI_Line_Prefix, Detail_Colon(detail), OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign,
                   t.F_b_Rd * Kilo);
    if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, ",  f╬\\y,min╬r = %.1lf N/mm²,  t = %.1lf mm", t.Pin_F_y_min, t.Inputs.T);
    }
    Write_OLI_Text(list, "\n");
}

// Returns a reference into the joint, so assigning to it stores the result of the chosen plate and
// leaves that of the other one alone.
double& Bearing_Result(BOLTED_LAP_JOINT& joint, int plate)
{
    return plate == LAP_PLATE_2 ? joint.Results.F_b_Rd_2 : joint.Results.F_b_Rd;
}

} // namespace

// Factors of the earlier edition. For d0 = 22, e1 = 40, p1 = 70, e2 = 30, p2 = 55 mm and f_ub/f_u
// = 800/360: α_d is 0.81 inside and 0.61 at the end, so α_b = 0.61; k1 is 1.80 from the spacing
// and 2.12 from the edge, so K1 = 1.80. D0 divides and must not be zero.
BEARING_TERMS_2005 Bearing_Terms_2005(const BEARING_INPUTS& in)
{
    BEARING_TERMS_2005 t;
    t.Strength_Ratio = Strength_Ratio(in);
    // The ratio f_ub/f_u limits α_b also where neither e1 nor p1 is given.
    t.Alpha_b = std::min(1.0, t.Strength_Ratio);
    t.Inner = in.P1 > Given_Distance;
    t.End = in.E1 > Given_Distance;
    if (t.Inner) {
        t.Alpha_d_Inner = in.P1 / (3.0 * in.D0) - 0.25;
        t.Alpha_b = std::min(t.Alpha_b, t.Alpha_d_Inner);
    }
    if (t.End) {
        t.Alpha_d_End = in.E1 / (3.0 * in.D0);
        t.Alpha_b = std::min(t.Alpha_b, t.Alpha_d_End);
    }
    constexpr double k1_max = 2.5;
    t.Spacing = in.P2 > Given_Across;
    t.Edge = in.E2 > Given_Across;
    // Both are formed even without a distance and are then -1.7, so they may be used only behind
    // Spacing and Edge.
    t.K1_Inner = 1.4 * in.P2 / in.D0 - 1.7;
    t.K1_Edge = 2.8 * in.E2 / in.D0 - 1.7;
    double k1 = k1_max;
    if (t.Spacing) {
        k1 = t.K1_Inner;
    }
    if (t.Edge) {
        k1 = t.Spacing ? std::min(k1, t.K1_Edge) : t.K1_Edge;
    }
    // Without a distance across the force K1 is the full 2.5; with one, 2.5 remains the upper
    // bound.
    const bool given = in.P2 > Given_Distance || in.E2 > Given_Distance;
    t.K1 = given ? std::min(k1, k1_max) : k1_max;
    return t;
}

// Factors of the later edition, where α_b runs up to 3.0 and not 1.0. With d0 = 22, e1 = 40, p1 =
// 70 mm and f_ub/f_u = 800/360 the terms are 2.68 inside, 1.82 at the end and 6.67 from the
// strengths, so α_b = 1.82 before the deformation limit.
BEARING_TERMS_2025 Bearing_Terms_2025(const BEARING_INPUTS& in)
{
    BEARING_TERMS_2025 t;
    constexpr double alpha_max = 3.0;
    t.Strength_Ratio = 3.0 * Strength_Ratio(in);
    double alpha = std::min(alpha_max, t.Strength_Ratio);
    t.Inner = in.P1 > Given_Distance;
    t.End = in.E1 > Given_Distance;
    if (t.Inner) {
        t.Alpha_d_Inner = in.P1 / in.D0 - 0.5;
        alpha = std::min(alpha, t.Alpha_d_Inner);
    }
    if (t.End) {
        t.Alpha_d_End = in.E1 / in.D0;
        alpha = std::min(alpha, t.Alpha_d_End);
    }
    t.Alpha_b_Unlimited = alpha;
    if (in.Deformation_Limit) {
        constexpr double deformation_factor = 0.8, alpha_deformation = 2.0;
        // A high-strength plate is spared the factor 0.8 but not the cap of 2.0. In another plate
        // α = 1.82 becomes 1.45, and α = 2.68 becomes 2.14 and is then capped at 2.0.
        if (!in.High_Strength_Plate) {
            alpha *= deformation_factor;
        }
        alpha = std::min(alpha, alpha_deformation);
    }
    t.Alpha_b = alpha;
    t.K_m = in.High_Strength_Plate ? 0.9 : 1.0;
    // Must follow the assignment of Alpha_b, from which the factor of a long slot is formed.
    Form_Slot_Factor(in.Hole_Type, t);
    t.K = t.K_m * t.K_b;
    return t;
}

// Each step starts from the force the step before left: single-row limit, basic value, hole
// reductions, packing, long joint. The intermediate forces are kept because the writers show them
// one after another. Pins, slots along the force and unknown kinds leave early with a Status that
// tells the writer which fields are filled.
BEARING_TERMS Bearing_Terms(const BEARING_INPUTS& in)
{
    BEARING_TERMS t;
    t.Inputs = in;
    // The range test relies on the fastener kinds being numbered without a foreign value between
    // FASTENER_BOLT and FASTENER_ANCHOR.
    if (in.Kind < FASTENER_BOLT || in.Kind > FASTENER_ANCHOR) {
        t.Status = BEARING_NO_RULE;
        return t;
    }
    if (in.Kind == FASTENER_PIN) {
        t.Status = BEARING_PIN;
        t.Pin_F_y_min = std::min(in.Fy, in.Pin_F_y);
        t.F_b_Rd = Divide_by_Gamma(1.5 * in.T * in.Pin_D * t.Pin_F_y_min, in.Gamma_M0);
        return t;
    }
    // No resistance is formed for this case; F_b_Rd keeps its initial value, and Status is what
    // tells it from a computed one.
    if (in.Kind == FASTENER_BOLT && Is_Slot_Along_Force(in.Hole_Type)) {
        t.Status = BEARING_SLOT_ALONG;
        return t;
    }
    if (in.Later_Edition) {
        t.Later = Bearing_Terms_2025(in);
        t.Alpha_b = t.Later.Alpha_b;
        t.K = t.Later.K;
    } else {
        t.Earlier = Bearing_Terms_2005(in);
        t.Alpha_b = t.Earlier.Alpha_b;
        t.K = t.Earlier.K1;
    }
    Apply_Single_Row_Limit(in, t);
    // With k = 1.80, α_b = 0.606, f_u = 360 N/mm², d = 20, t = 10 mm and γ_M2 = 1.25 this gives
    // about 62.8 kN.
    t.F_Basic = Divide_by_Gamma(t.K_Alpha * in.Fu * in.D * in.T, in.Gamma_M2);
    Apply_Hole_Reductions(in, t);
    double F = t.F_Hole;
    // Anchors skip the packing rule, but the long-joint step below is taken by them too.
    if (in.Kind != FASTENER_ANCHOR) {
        t.Packing_Checked = true;
        t.Packing = Packing_Terms(in.Has_Packing, in.Bolt_D, in.Packing_Thickness, F);
        F = t.Packing.F_Reduced;
    }
    t.Long_Joint = Long_Joint_Terms(in.P1, in.Joint_Length, in.Bolt_D, F);
    t.F_b_Rd = t.Long_Joint.F_Reduced;
    return t;
}

void Write_Bearing_Terms(const BEARING_TERMS& t, std::FILE* list, int detail)
{
    // The list is optional: without one, or below the one-line detail, nothing is printed and the
    // terms stand unaffected.
    if (list == nullptr || detail < DETAIL_LINE) {
        return;
    }
    const BEARING_INPUTS& in = t.Inputs;
    if (t.Status == BEARING_NO_RULE) {
        return;
    }
    if (t.Status == BEARING_PIN) {
        Write_Pin_Bearing(t, list, detail);
        return;
    }
    if (t.Status == BEARING_SLOT_ALONG) {
        if (detail >= DETAIL_INPUTS) {
            Write_OLI_Text(list, "%sLangloch in Kraftrichtung: Lochleibungsnachweis nicht erforderlich\n",
                           OLI_Line_Prefix);
        }
        return;
    }
    // The factor texts come first because the bearing line relies on them; the edition chosen here
    // must be the one whose terms Bearing_Terms filled, the other set holds only initial values.
    if (detail >= DETAIL_INPUTS) {
        if (in.Later_Edition) {
            Write_Terms_2025(in, t.Later, list);
        } else {
            Write_Alpha_Terms_2005(in, t.Earlier, list);
            Write_K1_Terms_2005(in, t.Earlier, list);
        }
        if (t.Single_Row_Limited) {
            Write_Single_Row_Limit(t, list);
        }
    }
    Write_Bearing_Line(t, list, detail);
    Write_Hole_Reductions(t, list, detail);
    if (t.Packing_Checked) {
        Write_Bearing_Packing(t.Packing, list, detail);
    }
    Write_Long_Joint_Terms(t.Long_Joint, "b", list, detail);
}

BEARING_INPUTS Bearing_Inputs(const BOLTED_LAP_JOINT& joint, int plate, bool later_edition)
{
    const FASTENER& f = joint.Fastener;
    const STEEL_PLATE& p = Selected_Plate(joint, plate);
    BEARING_INPUTS in;
    in.E1 = plate == LAP_PLATE_2 ? joint.E1_2 : joint.E1_1;
    in.E2 = plate == LAP_PLATE_2 ? joint.E2_2 : joint.E2_1;
    in.P1 = joint.P1;
    in.P2 = joint.P2;
    in.T = p.T;
    // A bolt screwed into plate 2 bears over its thread length, which replaces the plate
    // thickness. The countersink is deducted later, from whichever thickness was chosen here.
    if (plate == LAP_PLATE_2 && f.Kind == FASTENER_BOLT && f.Threaded_Hole != 0) {
        in.T = f.Thread_Length;
    }
    in.Fy = p.Material.Fy;
    in.Fu = p.Material.Fu;
    const bool rivet = f.Kind == FASTENER_RIVET;
    // A rivet keeps its strength and diameter in the fastener's Plate member, not in F_ub and D.
    // Bolt_D below is still f.D for every kind and serves the packing and long-joint rules.
    in.Fub = rivet ? f.Plate.Material.Fu : f.F_ub;
    in.D = rivet ? f.Plate.T : f.D;
    in.D0 = Get_Fastener_Hole_Diameter(f);
    // The ending completes "liegende" in the texts: "liegender Niet" or "liegende Schraube".
    in.Label = rivet ? "r Niet" : " Schraube";
    // Relies on the order of the bolt grades: each index after class 10.9 counts as stainless.
    in.Stainless = f.Kind == FASTENER_BOLT && f.Grade_Index > BOLT_CLASS_10_9;
    if (in.Stainless) {
        // For f_y = 220 and f_u = 520 N/mm² the sum is 110 + 312 = 422, which replaces 520. The
        // reduced value then also enters the ratio f_ub/f_u.
        in.Fu = std::min(in.Fu, 0.5 * in.Fy + 0.6 * in.Fu);
    }
    const double deduction = Countersink_Deduction(f, plate, joint.Shear_Planes, later_edition);
    in.T -= deduction;
    in.Countersunk_Deducted = deduction > 0.0;
    in.Later_Edition = later_edition;
    in.Kind = f.Kind;
    in.Hole_Type = f.Hole_Type;
    in.Large_Clearance_Reduces = Has_Large_Clearance(f) && Calc_Shear_Reduction_Factor(f, nullptr) == 0;
    // k_m = 0.9 belongs to the grade: a 45 mm plate of S460 (430 N/mm² at its thickness) is an S460 all the same.
    in.High_Strength_Plate = later_edition && Is_High_Strength_Yield(Grade_Yield_Strength(p.Material));
    in.Deformation_Limit = joint.Bearing_Deformation_Limit != 0;
    in.Single_Lap_One_Row = (joint.Options & LAP_SINGLE_LAP_ONE_ROW) != 0;
    in.Shear_Planes = joint.Shear_Planes;
    // Without factors both γ are passed on as 0; Calc_Bearing_Resistance refuses such a joint
    // before it gets here, other callers have to see to it themselves.
    in.Gamma_M2 = joint.Factors != nullptr ? joint.Factors->Gamma_M2 : 0.0;
    in.Gamma_M0 = joint.Factors != nullptr ? joint.Factors->Gamma_M0 : 0.0;
    // For a pin the diameter is the width B of the fastener's Plate member and the yield strength
    // that of its material.
    in.Pin_D = f.Plate.B;
    in.Pin_F_y = f.Plate.Material.Fy;
    in.Bolt_D = f.D;
    in.Has_Packing = joint.Has_Packing != 0;
    in.Packing_Thickness = joint.Packing_Thickness;
    in.Joint_Length = joint.Joint_Length;
    return in;
}

// Returns 1 for a missing joint or missing factors and for a resistance below Negative_Resistance,
// else 0. In that last case the value is stored all the same.
int Calc_Bearing_Resistance(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail, int plate)
{
    if (joint == nullptr || joint->Factors == nullptr) {
        return 1;
    }
    BOLTED_LAP_JOINT& j = *joint;
    const int kind = j.Fastener.Kind;
    // These are the kinds for which Bearing_Terms has no rule. Leaving here keeps the stored
    // result as it was, where going on would overwrite it.
    if (kind < FASTENER_BOLT || kind > FASTENER_ANCHOR) {
        return 0;
    }
    double& result = Bearing_Result(j, plate);
    // The edition is read from the global setting only at this point; the functions below get it
    // as an argument or through the inputs.
    const BEARING_TERMS terms = Bearing_Terms(Bearing_Inputs(j, plate, EC3_NAD_Version != 0));
    Write_Bearing_Terms(terms, list, detail);
    result = terms.F_b_Rd;
    return terms.F_b_Rd < Negative_Resistance ? 1 : 0;
}
