/*
 * Forms the tension resistance of one fastener from its steel and, for anchors, from the bond or
 * pull-out in the concrete. The entry point collects the inputs from the joint, has the terms
 * formed, prints them and only then stores the result in the joint. The steel part has to come
 * first, because the concrete part is compared with it and can only lower the result. The stored
 * result is also an input: the steel of a headed anchor or anchor plate is compared with the value
 * already in the result block. Forces are held in N and turned into kN only for printing.
 */
#include "connections/bolts/tension_resistance.h"

#include "connections/bolts/anchor_steel.h"
#include "connections/bolts/resistance_conventions.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "standards/annex/nad_record.h"
#include "standards/materials/concrete_values.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Concrete_Strength_Cap = 60.0; ///< N/mm²
constexpr double Difference_Shown = 1.0;       ///< N: resistances closer than this are not compared in the text
constexpr double Difference_Compared = 10.0;   ///< N: a steel resistance this close to the stored one replaces it
constexpr int Persistent_Situation = 0;        ///< γ_c of the persistent and transient design situation
constexpr int Anchor_Threaded_Rod = 0;         ///< anchor kinds of FASTENER::Anchor_Head_Plate
constexpr int Anchor_Headed = 1;
constexpr double Normal_Concrete_Density = 2200.0; ///< kg/m³

/// N_Rd,s = 0.9 f_uk A_s / γ_Ms of a headed anchor or anchor plate; the result block's F_t,Rd is replaced when it is
/// 0 or larger.
void Form_Anchor_Steel(const TENSION_INPUTS& in, TENSION_TERMS& t)
{
    ANCHOR_STEEL_TERMS& s = t.Steel_Terms;
    s.N_Rk_s = 0.9 * in.F_uk * in.A_s;
    // The stored result is the starting value, so it stays in force when N_Rk,s is not positive.
    t.F_t_Rd = in.Previous_F_t_Rd;
    if (s.N_Rk_s > Zero_Resistance) {
        s.Formed = true;
        s.Gamma_Ms = Calc_Anchor_Gamma_Ms(in.F_uk, in.F_yk);
        s.N_Rd_s = s.N_Rk_s / s.Gamma_Ms;
        const double F = in.Previous_F_t_Rd;
        // The text compares N_Rd,s with the stored value, unless that lies less than 10 N from
        // N_Rk,s. With N_Rk,s = 150000 N, a stored 149995 N is replaced by 150000 N, while a
        // stored 120000 N is shown as it is.
        s.Shown = std::fabs(F - s.N_Rk_s) >= Difference_Compared ? F : s.N_Rk_s;
        // A stored value of about zero counts as not yet calculated; otherwise the smaller one
        // wins. With N_Rd,s = 80000 N, a stored 100000 N becomes 80000 N, but a stored 60000 N
        // remains.
        if (std::fabs(F) < Zero_Resistance || s.N_Rd_s < F) {
            t.F_t_Rd = s.N_Rd_s;
        }
    }
    // Steel keeps the value from before the concrete comparison, which may lower F_t_Rd
    // afterwards; the writers need both.
    t.Steel = t.F_t_Rd;
}

/// EN 1992-1-1 (8.2): the bond of a threaded rod or ribbed bar in poor bond conditions, η1 = 0.7.
ANCHOR_BOND_TERMS Anchor_Bond_Terms(const TENSION_INPUTS& in)
{
    ANCHOR_BOND_TERMS b;
    b.F_ck = std::min(in.F_ck, Concrete_Strength_Cap);
    // The limit lies just above 32 mm so that a 32 mm bar still gets η2 = 1.0 despite rounding. A
    // 40 mm bar gets (132 - 40) / 100 = 0.92.
    constexpr double large_bar = 32.001;
    b.Eta_2 = in.D < large_bar ? 1.0 : (132.0 - in.D) / 100.0;
    // f_ctm of normal-weight concrete of strength f_ck, from its class alone.
    b.F_ctm = Calc_Concrete_Tensile_Strength(-1, -1, b.F_ck, Normal_Concrete_Density, 0.0);
    // The factor 0.7 turns the mean tensile strength into its lower characteristic value. With
    // f_ctm = 2.9, α_ct = 1.0 and γ_c = 1.5 the result is 1.35 N/mm². Without a γ_c it is 0, which
    // Limit_by_Concrete treats as no resistance.
    b.F_ctd = in.Gamma_c > 0.0 ? 0.7 * b.F_ctm * in.Alpha_ct / in.Gamma_c : 0.0;
    b.F_bd_Strength = 2.25 * b.Eta_1 * b.Eta_2 * b.F_ctd;
    b.Length = in.Anchorage_Length;
    // 4 A_s / d stands for the perimeter: for a full round section it equals π d, and with the
    // stress area of a thread it is smaller. For d = 20 mm and A_s = 245 mm² it is 49 mm, so f_bd
    // = 2.13 N/mm² over 400 mm gives about 41.7 kN.
    b.F_bd = in.D > 0.0 ? b.F_bd_Strength * 4.0 * b.Length * in.A_s / in.D : 0.0;
    return b;
}

/// EN 1992-4 (7.11): pull-out of the head, N_Rk,p = k2 A_h f_ck with k2 = 7.5 and d_h,eff <= d + 6 t_h.
ANCHOR_PULL_OUT_TERMS Anchor_Pull_Out_Terms(const TENSION_INPUTS& in)
{
    ANCHOR_PULL_OUT_TERMS p;
    p.F_ck = std::min(in.F_ck, Concrete_Strength_Cap);
    // A thin head spreads the load only over a limited width. With d = 20 mm and t_h = 10 mm, a
    // 100 mm head counts as 80 mm.
    const double d_h = std::min(in.Head_Diameter, in.D + 6.0 * in.Head_Thickness);
    // Only the ring around the shaft bears on the concrete. An effective diameter of 80 mm and a
    // 20 mm shaft leave 4712 mm², which in concrete of 30 N/mm² gives N_Rk,p = 7.5 * 4712 * 30,
    // about 1060 kN.
    p.A_h = std::numbers::pi / 4.0 * (d_h * d_h - in.D * in.D);
    p.N_Rk_p = p.K2 * p.A_h * p.F_ck;
    p.Gamma_c = in.Gamma_c;
    p.N_Rd_p = p.Gamma_c > 0.0 ? p.N_Rk_p / p.Gamma_c : 0.0;
    return p;
}

/// The bond or pull-out governs where both it and the steel give a resistance.
void Limit_by_Concrete(double concrete, TENSION_TERMS& t)
{
    // A concrete value of zero means that it could not be formed, for example without γ_c, and
    // must not pull the result down to zero. Nor does the concrete stand in for a missing steel
    // resistance.
    if (t.Steel > Zero_Resistance && concrete > Zero_Resistance) {
        // The flag says that the two were compared, not that the concrete governs; it makes the
        // writers print the final line.
        t.Concrete_Limits = true;
        t.F_t_Rd = std::min(t.F_t_Rd, concrete);
    }
}

// ---- texts ----

void Write_Anchor_Steel(const TENSION_TERMS& t, std::FILE* list, int detail)
{
    const ANCHOR_STEEL_TERMS& s = t.Steel_Terms;
    const bool text = detail >= DETAIL_LINE;
    // The short form leaves its line open, without a line feed.
    if (!text) {
        Write_OLI_Text(list, "N╬\\Rk,s╬r");
        Write_OLI_Text(list, " = %.2lf kN", s.N_Rk_s * Kilo);
        return;
    }
    Write_OLI_Text(list, "\n");
    Write_OLI_Text(list, "%sWiderstand gegen Stahlbruch%s ", OLI_Line_Prefix, Detail_Colon(detail));
    Write_OLI_Text(list, "N╬\\Rk,s╬r");
    Write_OLI_Text(list, " = 0.9%sf╬\\uk╬r%sA╬\\s╬r", OLI_Times_Sign, OLI_Times_Sign);
    Write_OLI_Text(list, " = %.2lf kN", s.N_Rk_s * Kilo);
    if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, ",  f╬\\uk╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²", t.Inputs.F_uk, t.Inputs.A_s);
    }
    // Without a positive N_Rk,s there is neither γ_Ms nor a design value to print.
    if (!s.Formed) {
        return;
    }
    Write_OLI_Text(list, "\n");
    Write_OLI_Text(list, "%s  N╬\\Rd,s╬r = N╬\\Rk,s╬r/└╬\\Ms╬r = %.2lf kN", OLI_Line_Prefix, s.N_Rd_s * Kilo);
    Write_OLI_Text(list, ",  ");
    Write_Anchor_Gamma_Ms_Text(list, t.Inputs.F_uk, t.Inputs.F_yk, s.Gamma_Ms);
    Write_OLI_Text(list, "\n");
    Write_OLI_Text(list, "%sZugtragfähigkeit einer Ankerschraube ", OLI_Line_Prefix);
    // The comparison is left out when there was no earlier result to compare with, or when both
    // values agree within 1 N.
    if (s.Shown > Zero_Resistance && std::fabs(s.Shown - s.N_Rd_s) > Difference_Shown) {
        Write_OLI_Text(list, "für N╬\\Rd,s╬r %s F╬\\t,Rd╬r: ", Get_Compare_Sign_LE(float(s.N_Rd_s), float(s.Shown)));
    }
    // This prints Steel rather than F_t_Rd, since the terms are complete by now and F_t_Rd may
    // already hold the lower concrete value, which belongs to the later line.
    Write_OLI_Text(list, "F╬\\t,Rd╬r = %.2lf kN\n", t.Steel * Kilo);
    Write_OLI_Text(list, "\n");
}

// Closes the bond and the pull-out text alike: other is the concrete resistance, steel the value
// before the comparison and F the smaller of the two.
void Write_Governing_Line(std::FILE* list, const char* symbol, double other, double steel, double F)
{
    Write_OLI_Text(list, "%sZugtragfähigkeit einer Ankerschraube ", OLI_Line_Prefix);
    if (std::fabs(steel - other) > Difference_Shown) {
        Write_OLI_Text(list, "für %s %s F╬\\t,Rd╬r: ", symbol, Get_Compare_Sign_LE(float(other), float(steel)));
    }
    Write_OLI_Text(list, "F╬\\t,Rd╬r = %.2lf kN\n", F * Kilo);
}

void Write_Anchor_Bond(const TENSION_TERMS& t, std::FILE* list, int detail)
{
    // Unlike the steel and pull-out texts, the bond has no short form.
    if (detail < DETAIL_LINE) {
        return;
    }
    const ANCHOR_BOND_TERMS& b = t.Bond_Terms;
    Write_OLI_Text(list, "\n");
    Write_OLI_Text(list, "%sVerbundtragfähigkeit einer Ankerschraube%s ", OLI_Line_Prefix, Detail_Colon(detail));
    Write_OLI_Text(list, "F╬\\bd╬r");
    Write_OLI_Text(list, " = úe%sAs%sf╬\\bd╬r%s4/d", OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign);
    Write_OLI_Text(list, " = %.2lf kN", b.F_bd * Kilo);
    if (detail == DETAIL_LINE) {
        Write_OLI_Text(list, ",  f╬\\bd╬r = %.2lf N/mm²", b.F_bd_Strength);
    } else {
        Write_OLI_Text(list, ",  úe = %.1lf mm", b.Length);
        Write_OLI_Text(list, "\n  ");
        Write_OLI_Text(list, "%sVerbundfestigkeit ", OLI_Line_Prefix);
        Write_OLI_Text(list, "f╬\\bd╬r");
        Write_OLI_Text(list, " = 2.25%s┴╬\\1╬r%s┴╬\\2╬r%sf╬\\ctd╬r", OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign);
        Write_OLI_Text(list, " = %.2lf N/mm²", b.F_bd_Strength);
        Write_OLI_Text(list, ", ┴╬\\1╬r = %.1lf (mäßiger Verbund)", b.Eta_1);
        Write_OLI_Text(list, ", ┴╬\\2╬r = %.1lf", b.Eta_2);
        Write_OLI_Text(list, ",  ");
        Write_OLI_Text(list, "f╬\\ctd╬r");
        Write_OLI_Text(list, " = %.2lf N/mm²", b.F_ctd);
    }
    Write_OLI_Text(list, "\n");
    // A bond that was not compared with the steel gets no final line, because it had no influence
    // on the result.
    if (t.Concrete_Limits) {
        Write_OLI_Text(list, "\n");
        Write_Governing_Line(list, "F╬\\bd╬r", b.F_bd, t.Steel, t.F_t_Rd);
    }
}

void Write_Anchor_Pull_Out(const TENSION_TERMS& t, std::FILE* list, int detail)
{
    const ANCHOR_PULL_OUT_TERMS& p = t.Pull_Out_Terms;
    if (detail < DETAIL_LINE) {
        Write_OLI_Text(list, "N╬\\Rk,p╬r");
        Write_OLI_Text(list, " = %.2lf kN", p.N_Rk_p * Kilo);
        return;
    }
    Write_OLI_Text(list, "\n");
    Write_OLI_Text(list, "%sWiderstand gegen Herausziehen%s ", OLI_Line_Prefix, Detail_Colon(detail));
    Write_OLI_Text(list, "N╬\\Rk,p╬r");
    Write_OLI_Text(list, " = k╬\\2╬r%sA╬\\h╬r%sf╬\\ck╬r", OLI_Times_Sign, OLI_Times_Sign);
    Write_OLI_Text(list, " = %.2lf kN", p.N_Rk_p * Kilo);
    Write_OLI_Text(list, ",  k╬\\2╬r = %.1lf,  A╬\\h╬r = %.2lf cm²", p.K2, p.A_h * Square_Centimetre);
    if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, ",  f╬\\ck╬r = %.1lf N/mm²", p.F_ck);
    }
    Write_OLI_Text(list, "\n");
    // The design value appears only at this level, although the final line below always compares
    // with N_Rd,p and not with the characteristic value printed above.
    if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, "%s  N╬\\Rd,p╬r = N╬\\Rk,p╬r/└╬\\Mc╬r = %.2lf kN,  └╬\\Mc╬r = └╬\\c╬r = %.2lf\n",
                       OLI_Line_Prefix, p.N_Rd_p * Kilo, p.Gamma_c);
    }
    if (t.Concrete_Limits) {
        Write_Governing_Line(list, "N╬\\Rd,p╬r", p.N_Rd_p, t.Steel, t.F_t_Rd);
    }
}

} // namespace

TENSION_TERMS Tension_Terms(const TENSION_INPUTS& in)
{
    TENSION_TERMS t;
    t.Inputs = in;
    // These kinds leave with F_t_Rd = 0, so a caller must look at Status before using the number.
    if (in.Kind == FASTENER_INJECTION_BOLT || in.Kind == FASTENER_PIN) {
        t.Status = TENSION_NOT_APPLICABLE;
        return t;
    }
    const bool anchor = in.Kind == FASTENER_ANCHOR;
    // The kind of anchor decides both parts. Head 0 takes the bolt formula and the bond, head 1
    // the anchor steel and the pull-out, and head 2 the anchor steel alone.
    t.Anchor_Steel = anchor && in.Anchor_Head != Anchor_Threaded_Rod;
    if (t.Anchor_Steel) {
        Form_Anchor_Steel(in, t);
    } else {
        t.Bolt = Bolt_Tension_Terms(in.Bolt);
        t.F_t_Rd = t.Steel = t.Bolt.F_t_Rd;
    }
    t.Bond = anchor && in.Anchor_Head == Anchor_Threaded_Rod;
    t.Pull_Out = anchor && in.Anchor_Head == Anchor_Headed;
    if (t.Bond) {
        t.Bond_Terms = Anchor_Bond_Terms(in);
        Limit_by_Concrete(t.Bond_Terms.F_bd, t);
    } else if (t.Pull_Out) {
        t.Pull_Out_Terms = Anchor_Pull_Out_Terms(in);
        Limit_by_Concrete(t.Pull_Out_Terms.N_Rd_p, t);
    }
    return t;
}

void Write_Tension_Terms(const TENSION_TERMS& t, std::FILE* list, int detail)
{
    if (list == nullptr || t.Status != TENSION_FORMED) {
        return;
    }
    if (detail >= DETAIL_LINE) {
        Write_OLI_Text(list, "%s", OLI_Line_Prefix);
        Write_OLI_Text(list,
                       t.Inputs.Kind == FASTENER_RIVET ? "Zugtragfähigkeit eines Niets%s "
                                                       : "Zugtragfähigkeit einer Schraube%s ",
                       Detail_Colon(detail));
    }
    // The steel of a headed anchor or plate is written at every level, whereas bolts, rivets and
    // threaded rods print nothing below DETAIL_LINE.
    if (t.Anchor_Steel) {
        Write_Anchor_Steel(t, list, detail);
    } else if (detail >= DETAIL_LINE) {
        Write_Bolt_Tension_Terms(t.Bolt, list, detail);
        Write_OLI_Text(list, "\n");
    }
    if (t.Bond) {
        Write_Anchor_Bond(t, list, detail);
    } else if (t.Pull_Out) {
        Write_Anchor_Pull_Out(t, list, detail);
    }
}

TENSION_INPUTS Tension_Inputs(const BOLTED_LAP_JOINT& joint, bool later_edition)
{
    const FASTENER& f = joint.Fastener;
    const PARTIAL_FACTORS* factors = joint.Factors;
    TENSION_INPUTS in;
    in.Kind = f.Kind;
    in.Anchor_Head = f.Anchor_Head_Plate;
    // Missing factors are passed on as 0 so that the inputs can still be formed; the entry point
    // below refuses such a joint beforehand.
    in.Bolt = Bolt_Tension_Inputs(f, joint.Tension_Rupture, factors != nullptr ? factors->Gamma_M2 : 0.0,
                                  factors != nullptr ? factors->Gamma_M7 : 0.0, later_edition);
    in.D = f.D;
    in.A_s = f.A_s;
    in.F_uk = f.F_ub;
    in.F_yk = f.F_yb;
    in.Head_Diameter = f.Anchor_Plate_Diameter;
    in.Head_Thickness = f.Anchor_Plate_Thickness;
    // Thread_Length serves as the anchorage length here.
    in.Anchorage_Length = f.Thread_Length;
    // The concrete member's characteristic strength is held in plate 2's current yield strength.
    in.F_ck = joint.Plate_2.Material.Fy;
    // For other fasteners both values stay 0, which does no harm because only the anchor formulas
    // read them.
    if (f.Kind == FASTENER_ANCHOR) {
        in.Gamma_c = Get_NAD_EC2()->Gamma_c[Persistent_Situation];
        in.Alpha_ct = Get_NAD_EC2()->Alpha_ct;
    }
    in.Previous_F_t_Rd = joint.Results.F_t_Rd;
    return in;
}

int Calc_Tension_Resistance_with_Pullout(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail)
{
    if (joint == nullptr || joint->Factors == nullptr) {
        return 1;
    }
    const TENSION_TERMS terms = Tension_Terms(Tension_Inputs(*joint, EC3_NAD_Version != 0));
    // This has to come before the store below: the terms hold F_t_Rd = 0 here and would erase the
    // joint's value.
    if (terms.Status == TENSION_NOT_APPLICABLE) {
        return 0;
    }
    Write_Tension_Terms(terms, list, detail);
    // The value is stored before it is judged, so a negative resistance stays in the joint even
    // when 1 is returned.
    joint->Results.F_t_Rd = terms.F_t_Rd;
    return terms.F_t_Rd < Negative_Resistance ? 1 : 0;
}
