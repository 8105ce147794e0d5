/*
 * Forms the resistance of an injection bolt's resin and those of an anchor in concrete, each as a
 * record that its own writer turns into German list text. The forming functions read the joint by
 * const reference and store nothing in it. The interaction takes the pry-out and cone resistances
 * from the joint's results, so these must be filled in before it is formed. Where a record's
 * Applies is false, its later fields keep their defaults and its writer prints nothing. Forces are
 * held in N and printed in kN.
 */
#include "connections/bolts/lap_joint_special_proofs.h"

#include "connections/bolts/concrete_cone.h"
#include "connections/bolts/lap_joint_proof.h"
#include "connections/bolts/resistance_conventions.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/fastener_resistance.h"

#include <algorithm>
#include <cmath>

namespace {

// One threshold for several units: a force in N, a bolt length in mm and a plain utilisation.
constexpr double Tolerance = 0.001;
constexpr double Pry_Out_k8 = 1.0;     ///< the lower value of k8 (EN 1992-4), on the safe side for every h_ef
constexpr double Combined_Limit = 1.2; ///< EN 1992-4: (N/N_Rd + V/V_Rd)/1.2 <= 1
constexpr int Double_Shear = 2;

// Only a plane count of exactly 2 halves the force; any other count passes F_v,Ed on whole.
// Shear_Symbol makes the same choice for the printed formula, so the two must change together.
double Shear_per_Plane(const BOLTED_LAP_JOINT& j)
{
    return j.Shear_Planes == Double_Shear ? j.F_v_Ed / 2.0 : j.F_v_Ed;
}
const char* Shear_Symbol(const BOLTED_LAP_JOINT& j)
{
    return j.Shear_Planes == Double_Shear ? "(F╬\\v,Ed╬r/2)" : "F╬\\v,Ed╬r";
}

// Ends the line that its caller has left open after the design resistance. Level 1 gets the short
// form, any other level the one that also names γ_c.
void Write_Gamma_Mc(std::FILE* list, int detail, double gamma_Mc)
{
    Write_OLI_Text(list, detail == DETAIL_LINE ? ",  └╬\\Mc╬r = %.2lf\n" : ",  └╬\\Mc╬r = └╬\\c╬r = %.2lf\n", gamma_Mc);
}

} // namespace

RESIN_BEARING Calc_Resin_Bearing(const BOLTED_LAP_JOINT& joint)
{
    const FASTENER& f = joint.Fastener;
    RESIN_BEARING r;
    r.Oversize = f.Hole_Type == HOLE_OVERSIZE;
    r.D = f.D;
    r.Serviceability = joint.Shear_Category == CATEGORY_B;
    // EN 1993-1-8 3.6.2: k_t = 1.0 at serviceability (category B), 1.2 at the ultimate limit state.
    r.k_t = r.Serviceability ? 1.0 : 1.2;
    // Only clearance beyond the nominal one reduces k_s: 3 mm more gives 1 - 0.1 * 3 = 0.7. From
    // 10 mm on nothing is left, and 12 mm would give -0.2. The sign is noted before the clamp, so
    // that the list can still report it.
    r.k_s = r.Oversize ? 1.0 - 0.1 * (f.Hole_Extra - Nominal_Clearance(f)) : 1.0;
    r.k_s_Negative = r.k_s < 0.0;
    r.k_s = std::max(r.k_s, 0.0);
    const double t1 = joint.Plate_1.T, t2 = joint.Plate_2.T, d = f.D;
    // Without a second plate the ratio is 0, which leads into the branch for ratios up to 1.0: β =
    // 4/3 and t_b from plate 1 alone.
    const double ratio = t2 > 0.0 ? t1 / t2 : 0.0;
    r.Thickness_Ratio = ratio;
    // EN 1993-1-8 Table 3.5: β and t_b,resin by the ratio of the plate thicknesses.
    if (ratio >= 2.0) {
        r.Beta = 1.0;
        r.t_b = std::min(2.0 * t2, 1.5 * d);
    } else {
        r.t_b = std::min(t1, 1.5 * d);
        // The straight line joins the two fixed values without a jump: 4/3 at ratio 1 and 1.0 at
        // ratio 2. For t1 = 15, t2 = 10 and d = 20 the ratio is 1.5, β = 5/3 - 0.5 = 1.167 and t_b
        // = min(15, 30) = 15 mm.
        r.Beta = ratio <= 1.0 ? 4.0 / 3.0 : 5.0 / 3.0 - ratio / 3.0;
    }
    if (EC3_NAD_Version == 1) {
        // Long injection bolts: the later edition limits the bearing length of the resin to 3 d.
        r.L_b = Calc_Bolt_Elongation_Length(f, joint.Shear_Planes * t2 + t1, nullptr, 0);
        if (r.L_b > 3.0 * d + Tolerance && 3.0 * d < r.t_b) {
            r.t_b = 3.0 * d;
            r.Long_Bolt = true;
        }
    }
    const double gamma_M4 = joint.Factors != nullptr ? joint.Factors->Gamma_M4 : 0.0;
    // Plate.L of the fastener stands in the place of f_b,resin here; it is not used as a length.
    // Without partial factors, 0 is handed on as γ_M4.
    r.F = Divide_by_Gamma(r.k_t * r.k_s * r.Beta * f.Plate.L * d * r.t_b, gamma_M4);
    return r;
}

void Write_Resin_Bearing(const RESIN_BEARING& r, std::FILE* list, int detail)
{
    if (list == nullptr) {
        return;
    }
    if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, "%s%s", OLI_Line_Prefix, r.Oversize ? "übergroßes Loch" : "normales Lochspiel");
        if (r.Oversize) {
            Write_OLI_Text(list, "  ê  Beiwert k╬\\s╬r = 1-0.1%s(úd╬\\groß╬r-úd) = %.3lf", OLI_Times_Sign, r.k_s);
        } else {
            Write_OLI_Text(list, "  ê  Beiwert k╬\\s╬r = %.1lf", r.k_s);
        }
        if (r.k_s_Negative) {
            Write_OLI_Text(list, " < 0  ê  ks = 0");
        }
        Write_OLI_Text(list, "\n");
        Write_OLI_Text(list, "%sBeiwerte für t╬\\1╬r/t╬\\2╬r = %.2lf:  ╗ = %.3lf,  t╬\\b,resin╬r = %.1lf mm\n",
                       OLI_Line_Prefix, r.Thickness_Ratio, r.Beta, r.t_b);
        if (r.Long_Bolt) {
            Write_OLI_Text(list,
                           "%slange Injektionsschraube mit L╬\\b╬r = %.1lf mm > 3%sd = %.1lf mm  ê  t╬\\b,resin╬r = "
                           "%.1lf mm\n",
                           OLI_Line_Prefix, r.L_b, OLI_Times_Sign, 3.0 * r.D, 3.0 * r.D);
        }
    }
    if (detail >= DETAIL_LINE) {
        const char* x = OLI_Times_Sign;
        Write_OLI_Text(list,
                       "%sLochleibungstragfähigkeit%s F╬\\b,Rd,resin╬r = "
                       "(k╬\\t╬r%sk╬\\s╬r%sd%st╬\\b,resin╬r%s╗%sf╬\\b,resin╬r) / └╬\\M4╬r = %.2lf kN",
                       OLI_Line_Prefix, Detail_Colon(detail), x, x, x, x, x, r.F * Kilo);
        // At level 1 the factor lines above were not printed, so k_t and k_s are added to the end
        // of this line. Higher levels give k_t a line of its own with the limit state.
        if (detail == DETAIL_LINE) {
            Write_OLI_Text(list, ",  k╬\\t╬r = %.2lf,  k╬\\s╬r = %.2lf\n", r.k_t, r.k_s);
        } else {
            Write_OLI_Text(list, "\n%s  mit k╬\\t╬r = %.1lf  (%s)\n", OLI_Line_Prefix, r.k_t,
                           r.Serviceability ? "GZG" : "GZT");
        }
    }
}

PRY_OUT_TERMS Pry_Out_Terms(const BOLTED_LAP_JOINT& j)
{
    PRY_OUT_TERMS t;
    t.Design_Kind = j.Fastener.Anchor_Head_Plate;
    t.Cone = Concrete_Cone_Terms(j);
    t.N_Rk_c = Calc_Simplified_Cone_Resistance(j);
    // The simplified cone value is only the starting point: a bonded anchor takes the smaller of
    // two resistances, and kinds numbered above it get 0, so that no pry-out proof is made for
    // them. The comparison relies on the numeric order of the anchor kinds.
    if (t.Design_Kind == ANCHOR_BONDED) {
        t.N_Rk_c = std::min(t.N_Rk_c, Calc_Concrete_Cone_Resistance(j, CONE_BONDED, nullptr, 0));
    } else if (t.Design_Kind > ANCHOR_BONDED) {
        t.N_Rk_c = 0.0;
    }
    t.k8 = Pry_Out_k8;
    t.V_Rk_cp = t.k8 * t.N_Rk_c;
    t.Applies = t.V_Rk_cp > Tolerance;
    if (!t.Applies) {
        return t;
    }
    t.Gamma_Mc = Get_Concrete_Gamma_Mc();
    t.V_Rd_cp = Divide_by_Gamma(t.V_Rk_cp, t.Gamma_Mc);
    return t;
}

void Write_Pry_Out_Terms(const PRY_OUT_TERMS& t, std::FILE* list, int detail)
{
    if (list == nullptr || !t.Applies) {
        return;
    }
    // Only kinds up to ANCHOR_HEADED get the lines of V_Rk,cp. Any other kind that applies prints
    // just the design value below, and nothing at level 0.
    if (t.Design_Kind <= ANCHOR_HEADED) {
        if (detail == DETAIL_COMPUTE) {
            // There is no line end here, so the next text written to the list continues this line.
            Write_OLI_Text(list, "V╬\\Rk,cp╬r = %.2lf kN", t.V_Rk_cp * Kilo);
        } else {
            Write_OLI_Text(list, "%sWiderstand gegen Betonausbruch%s V╬\\Rk,cp╬r = k╬\\8╬r%sN╬\\Rk,c╬r = %.2lf kN",
                           OLI_Line_Prefix, Detail_Colon(detail), OLI_Times_Sign, t.V_Rk_cp * Kilo);
            Write_OLI_Text(list, ",  k╬\\8╬r = %.1lf", t.k8);
            if (detail == DETAIL_LINE) {
                Write_OLI_Text(list, ",  N╬\\Rk,c╬r = %.2lf kN\n", t.N_Rk_c * Kilo);
            } else {
                Write_OLI_Text(list, "\n%s  ", OLI_Line_Prefix);
                // The cone is an intermediate result and is printed one level below the proof
                // itself.
                Write_Concrete_Cone_Terms(t.Cone, list, detail - 1);
                Write_OLI_Text(list, "\n");
            }
        }
    }
    if (detail >= DETAIL_LINE) {
        Write_OLI_Text(list, "%s  V╬\\Rd,cp╬r = V╬\\Rk,cp╬r/└╬\\Mc╬r = %.2lf kN", OLI_Line_Prefix, t.V_Rd_cp * Kilo);
        Write_Gamma_Mc(list, detail, t.Gamma_Mc);
    }
}

ANCHOR_CONE_TERMS Anchor_Cone_Terms(const BOLTED_LAP_JOINT& j)
{
    ANCHOR_CONE_TERMS t;
    t.Cone = Concrete_Cone_Terms(j);
    t.Applies = t.Cone.N > Tolerance;
    if (!t.Applies) {
        return t;
    }
    t.Gamma_Mc = Get_Concrete_Gamma_Mc();
    t.N_Rd_c = Divide_by_Gamma(t.Cone.N, t.Gamma_Mc);
    return t;
}

void Write_Anchor_Cone_Terms(const ANCHOR_CONE_TERMS& t, std::FILE* list, int detail)
{
    if (list == nullptr || !t.Applies) {
        return;
    }
    Write_Concrete_Cone_Terms(t.Cone, list, std::max(detail, 0));
    if (detail >= DETAIL_LINE) {
        Write_OLI_Text(list, "%s  N╬\\Rd,c╬r = N╬\\Rk,c╬r/└╬\\Mc╬r = %.2lf kN", OLI_Line_Prefix, t.N_Rd_c * Kilo);
        Write_Gamma_Mc(list, detail, t.Gamma_Mc);
    }
}

CONCRETE_INTERACTION_TERMS Concrete_Interaction_Terms(const BOLTED_LAP_JOINT& j)
{
    CONCRETE_INTERACTION_TERMS t;
    const LAP_JOINT_RESULTS& r = j.Results;
    // Both resistances are divisors below, so this test also keeps a zero out of the ratios.
    t.Applies = j.Has_Loads != 0 && r.V_Rd_cp > Tolerance && r.N_Rd_c > Tolerance;
    if (!t.Applies) {
        return t;
    }
    t.Shear_Symbol = Shear_Symbol(j);
    const double r_N = j.F_t_Ed / r.N_Rd_c;
    const double r_V = Shear_per_Plane(j) / r.V_Rd_cp;
    // EN 1992-4: either form may be used, the smaller governs.
    t.U1 = Round_Utilisation(r_V * std::sqrt(std::max(r_V, 0.0)) + r_N * std::sqrt(std::max(r_N, 0.0)));
    t.U2 = Round_Utilisation((r_N + r_V) / Combined_Limit);
    t.U = t.U1;
    // For very small ratios U1 vanishes before U2 does: 0.004 each gives about 0.0005 against
    // 0.0067. U2 is then taken, so that the result doesn't drop to nothing.
    if (t.U1 > Tolerance) {
        t.U = std::min(t.U1, t.U2);
    } else if (t.U2 > Tolerance) {
        t.U = t.U2;
    }
    t.Negative = r_N < -Tolerance || r_V < -Tolerance;
    return t;
}

void Write_Concrete_Interaction_Terms(const CONCRETE_INTERACTION_TERMS& t, std::FILE* list, int detail)
{
    if (list == nullptr || !t.Applies) {
        return;
    }
    // The title may change the indent, so each way out from here has to hand the old one to
    // End_Lap_Proof.
    const double indent =
        Write_Lap_Proof_Title(list, detail, "Kombination von Querlast mit Zug (Betonbruch)", true, nullptr);
    if (t.Negative) {
        Write_OLI_Text(list, "%s╬HFehler╬r: Ausnutzung U < 0 %s\n", OLI_Line_Prefix, Get_Red_Alarm_Mark());
        End_Lap_Proof(indent);
        return;
    }
    if (t.U1 > Tolerance) {
        Write_OLI_Text(list, "%s(%s/V╬\\Rd,cp╬r)╬/1.5╬r + (F╬\\t,Ed╬r/N╬\\Rd,c╬r)╬/1.5╬r = %.3lf", OLI_Line_Prefix,
                       t.Shear_Symbol, t.U1);
    }
    if (t.U2 > Tolerance) {
        // This second form also ends the line that the first one opened.
        Write_OLI_Text(list, "  oder  (%s/V╬\\Rd,cp╬r + F╬\\t,Ed╬r/N╬\\Rd,c╬r)/1.2 = %.3lf\n", t.Shear_Symbol, t.U2);
    }
    Write_OLI_Text(list, "%s ê  Ausnutzung U = %.3lf  %s\n", OLI_Line_Prefix, t.U, Utilisation_Comparison(t.U).c_str());
    End_Lap_Proof(indent);
}
