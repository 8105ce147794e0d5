#include "connections/bolts/lap_joint_special_proofs.h"

#include "connections/bolts/concrete_cone.h"
#include "connections/bolts/resistance_conventions.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/fastener_resistance.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Indent_Step = 0.3; ///< cm
constexpr double Tolerance = 0.001;
constexpr double Pry_Out_k8 = 1.0;     ///< the lower value of k8 (EN 1992-4), on the safe side for every h_ef
constexpr double Combined_Limit = 1.2; ///< EN 1992-4: (N/N_Rd + V/V_Rd)/1.2 <= 1
constexpr int Double_Shear = 2;

double Shear_per_Plane(const BOLTED_LAP_JOINT& j)
{
    return j.Shear_Planes == Double_Shear ? j.F_v_Ed / 2.0 : j.F_v_Ed;
}
const char* Shear_Symbol(const BOLTED_LAP_JOINT& j)
{
    return j.Shear_Planes == Double_Shear ? "(F╬\\v,Ed╬r/2)" : "F╬\\v,Ed╬r";
}

void Write_Gamma_Mc(std::FILE* list, int detail, double gamma_Mc)
{
    Write_OLI_Text(list, detail == DETAIL_LINE ? ",  └╬\\Mc╬r = %.2lf\n" : ",  └╬\\Mc╬r = └╬\\c╬r = %.2lf\n", gamma_Mc);
}

} // namespace

RESIN_BEARING Calc_Resin_Bearing(const BOLTED_LAP_JOINT& joint)
{
    const FASTENER& f = joint.Fastener;
    RESIN_BEARING r;
    // EN 1993-1-8 3.6.2: k_t = 1.0 at serviceability (category B), 1.2 at the ultimate limit state.
    r.k_t = joint.Shear_Category == CATEGORY_B ? 1.0 : 1.2;
    r.k_s = f.Hole_Type == HOLE_OVERSIZE ? 1.0 - 0.1 * (f.Hole_Extra - Nominal_Clearance(f)) : 1.0;
    r.k_s_Negative = r.k_s < 0.0;
    r.k_s = std::max(r.k_s, 0.0);
    const double t1 = joint.Plate_1.T, t2 = joint.Plate_2.T, d = f.D;
    const double ratio = t2 > 0.0 ? t1 / t2 : 0.0;
    // EN 1993-1-8 Table 3.5: β and t_b,resin by the ratio of the plate thicknesses.
    if (ratio >= 2.0) {
        r.Beta = 1.0;
        r.t_b = std::min(2.0 * t2, 1.5 * d);
    } else {
        r.t_b = std::min(t1, 1.5 * d);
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
    r.F = Divide_by_Gamma(r.k_t * r.k_s * r.Beta * f.Plate.L * d * r.t_b, gamma_M4);
    return r;
}

void Check_Resin_Bearing(const LAP_CHECK_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    const FASTENER& f = j.Fastener;
    std::FILE* list = run.List;
    const OLI_INDENT outer(Indent_Step, list != nullptr && run.Detail >= DETAIL_INPUTS);
    const double indent = Begin_Lap_Proof(run, "Lochleibung des Injektionsharzes", false, nullptr);
    const RESIN_BEARING r = Calc_Resin_Bearing(j);
    j.Results.F_b_Rd_resin = r.F;
    if (list != nullptr && run.Detail >= DETAIL_INPUTS) {
        const bool oversize = f.Hole_Type == HOLE_OVERSIZE;
        Write_OLI_Text(list, "%s%s", OLI_Line_Prefix, oversize ? "übergroßes Loch" : "normales Lochspiel");
        if (oversize) {
            Write_OLI_Text(list, "  ê  Beiwert k╬\\s╬r = 1-0.1%s(úd╬\\groß╬r-úd) = %.3lf", OLI_Times_Sign, r.k_s);
        } else {
            Write_OLI_Text(list, "  ê  Beiwert k╬\\s╬r = %.1lf", r.k_s);
        }
        if (r.k_s_Negative) {
            Write_OLI_Text(list, " < 0  ê  ks = 0");
        }
        Write_OLI_Text(list, "\n");
        Write_OLI_Text(list, "%sBeiwerte für t╬\\1╬r/t╬\\2╬r = %.2lf:  ╗ = %.3lf,  t╬\\b,resin╬r = %.1lf mm\n",
                       OLI_Line_Prefix, j.Plate_2.T > 0.0 ? j.Plate_1.T / j.Plate_2.T : 0.0, r.Beta, r.t_b);
        if (r.Long_Bolt) {
            Write_OLI_Text(list,
                           "%slange Injektionsschraube mit L╬\\b╬r = %.1lf mm > 3%sd = %.1lf mm  ê  t╬\\b,resin╬r = "
                           "%.1lf mm\n",
                           OLI_Line_Prefix, r.L_b, OLI_Times_Sign, 3.0 * f.D, 3.0 * f.D);
        }
    }
    if (list != nullptr && run.Detail >= DETAIL_LINE) {
        const char* x = OLI_Times_Sign;
        Write_OLI_Text(list,
                       "%sLochleibungstragfähigkeit%s F╬\\b,Rd,resin╬r = "
                       "(k╬\\t╬r%sk╬\\s╬r%sd%st╬\\b,resin╬r%s╗%sf╬\\b,resin╬r) / └╬\\M4╬r = %.2lf kN",
                       OLI_Line_Prefix, Detail_Colon(run.Detail), x, x, x, x, x, r.F * Kilo);
        if (run.Detail == DETAIL_LINE) {
            Write_OLI_Text(list, ",  k╬\\t╬r = %.2lf,  k╬\\s╬r = %.2lf\n", r.k_t, r.k_s);
        } else {
            Write_OLI_Text(list, "\n%s  mit k╬\\t╬r = %.1lf  (%s)\n", OLI_Line_Prefix, r.k_t,
                           j.Shear_Category == CATEGORY_B ? "GZG" : "GZT");
        }
    }
    Judge_Lap_Proof(run, {"F╬\\v,Ed╬r", "F╬\\b,Rd,resin╬r"}, r.F < Negative_Resistance ? 1 : 0, r.F, j.F_v_Ed,
                    LAP_BEARING);
    End_Lap_Proof(indent);
}

void Check_Anchor_Pry_Out(const LAP_CHECK_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    const int kind = j.Fastener.Anchor_Head_Plate;
    double N_Rk_c = Calc_Simplified_Cone_Resistance(j);
    if (kind == ANCHOR_BONDED) {
        N_Rk_c = std::min(N_Rk_c, Calc_Concrete_Cone_Resistance(j, CONE_BONDED, nullptr, 0));
    } else if (kind > ANCHOR_BONDED) {
        N_Rk_c = 0.0;
    }
    const double V_Rk = Pry_Out_k8 * N_Rk_c;
    if (V_Rk <= Tolerance) {
        return;
    }
    const double gamma_Mc = Get_Concrete_Gamma_Mc();
    const double V_Rd = Divide_by_Gamma(V_Rk, gamma_Mc);
    j.Results.V_Rd_cp = V_Rd;
    std::FILE* list = run.List;
    const double indent = Begin_Lap_Proof(run, "Betonausbruch auf der lastabgewandten Seite", true, nullptr);
    if (list != nullptr && kind <= ANCHOR_HEADED) {
        if (run.Detail == DETAIL_COMPUTE) {
            Write_OLI_Text(list, "V╬\\Rk,cp╬r = %.2lf kN", V_Rk * Kilo);
        } else {
            Write_OLI_Text(list, "%sWiderstand gegen Betonausbruch%s V╬\\Rk,cp╬r = k╬\\8╬r%sN╬\\Rk,c╬r = %.2lf kN",
                           OLI_Line_Prefix, Detail_Colon(run.Detail), OLI_Times_Sign, V_Rk * Kilo);
            Write_OLI_Text(list, ",  k╬\\8╬r = %.1lf", Pry_Out_k8);
            if (run.Detail == DETAIL_LINE) {
                Write_OLI_Text(list, ",  N╬\\Rk,c╬r = %.2lf kN\n", N_Rk_c * Kilo);
            } else {
                Write_OLI_Text(list, "\n%s  ", OLI_Line_Prefix);
                Calc_Concrete_Cone_Resistance(j, CONE_CONCRETE, list, run.Detail - 1);
                Write_OLI_Text(list, "\n");
            }
        }
    }
    if (list != nullptr && run.Detail >= DETAIL_LINE) {
        Write_OLI_Text(list, "%s  V╬\\Rd,cp╬r = V╬\\Rk,cp╬r/└╬\\Mc╬r = %.2lf kN", OLI_Line_Prefix, V_Rd * Kilo);
        Write_Gamma_Mc(list, run.Detail, gamma_Mc);
    }
    Judge_Lap_Proof(run, {"F╬\\v,Ed╬r", "V╬\\Rd,cp╬r", false, false}, 0, V_Rd, j.F_v_Ed, LAP_SHEAR_SIDE);
    End_Lap_Proof(indent);
}

void Check_Anchor_Concrete_Cone(const LAP_CHECK_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    const double N_Rk_c = Calc_Simplified_Cone_Resistance(j);
    if (N_Rk_c <= Tolerance) {
        return;
    }
    const double gamma_Mc = Get_Concrete_Gamma_Mc();
    const double N_Rd = Divide_by_Gamma(N_Rk_c, gamma_Mc);
    j.Results.N_Rd_c = N_Rd;
    std::FILE* list = run.List;
    const double indent = Begin_Lap_Proof(run, "kegelförmiger Betonausbruch", true, nullptr);
    if (list != nullptr) {
        Calc_Concrete_Cone_Resistance(j, CONE_CONCRETE, list, std::max(run.Detail, 0));
    }
    if (list != nullptr && run.Detail >= DETAIL_LINE) {
        Write_OLI_Text(list, "%s  N╬\\Rd,c╬r = N╬\\Rk,c╬r/└╬\\Mc╬r = %.2lf kN", OLI_Line_Prefix, N_Rd * Kilo);
        Write_Gamma_Mc(list, run.Detail, gamma_Mc);
    }
    Judge_Lap_Proof(run, {"F╬\\t,Ed╬r", "N╬\\Rd,c╬r", false, false}, 0, N_Rd, j.F_t_Ed, LAP_TENSION_SIDE);
    End_Lap_Proof(indent);
}

void Check_Anchor_Concrete_Interaction(const LAP_CHECK_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    LAP_JOINT_RESULTS& r = j.Results;
    if (j.Has_Loads == 0 || r.V_Rd_cp <= Tolerance || r.N_Rd_c <= Tolerance) {
        return;
    }
    const double r_N = j.F_t_Ed / r.N_Rd_c;
    const double r_V = Shear_per_Plane(j) / r.V_Rd_cp;
    // EN 1992-4: either form may be used, the smaller governs.
    const double U1 = Round_Utilisation(r_V * std::sqrt(std::max(r_V, 0.0)) + r_N * std::sqrt(std::max(r_N, 0.0)));
    const double U2 = Round_Utilisation((r_N + r_V) / Combined_Limit);
    double U = U1;
    if (U1 > Tolerance) {
        U = std::min(U1, U2);
    } else if (U2 > Tolerance) {
        U = U2;
    }
    const double indent = Begin_Lap_Proof(run, "Kombination von Querlast mit Zug (Betonbruch)", true, nullptr);
    std::FILE* list = run.List;
    const bool negative = r_N < -Tolerance || r_V < -Tolerance;
    if (negative) {
        if (list != nullptr) {
            Write_OLI_Text(list, "%s╬HFehler╬r: Ausnutzung U < 0 %s\n", OLI_Line_Prefix, Get_Red_Alarm_Mark());
        }
        j.Result_Flags |= LAP_BOTH_SIDES;
        End_Lap_Proof(indent);
        return;
    }
    if (list != nullptr) {
        const char* V = Shear_Symbol(j);
        if (U1 > Tolerance) {
            Write_OLI_Text(list, "%s(%s/V╬\\Rd,cp╬r)╬/1.5╬r + (F╬\\t,Ed╬r/N╬\\Rd,c╬r)╬/1.5╬r = %.3lf", OLI_Line_Prefix,
                           V, U1);
        }
        if (U2 > Tolerance) {
            Write_OLI_Text(list, "  oder  (%s/V╬\\Rd,cp╬r + F╬\\t,Ed╬r/N╬\\Rd,c╬r)/1.2 = %.3lf\n", V, U2);
        }
        Write_OLI_Text(list, "%s ê  Ausnutzung U = %.3lf  %s\n", OLI_Line_Prefix, U, Utilisation_Comparison(U).c_str());
    }
    Keep_Utilisation(j, U);
    End_Lap_Proof(indent);
}
