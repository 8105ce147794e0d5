#include "connections/bolts/bolted_lap_joint_check.h"

#include "connections/bolts/bearing_resistance.h"
#include "connections/bolts/block_tearing.h"
#include "connections/bolts/bolted_lap_joint_validation.h"
#include "connections/bolts/lap_joint_proof.h"
#include "connections/bolts/lap_joint_special_proofs.h"
#include "connections/bolts/pin_connection_check.h"
#include "connections/bolts/punching_resistance.h"
#include "connections/bolts/resistance_conventions.h"
#include "connections/bolts/shear_resistance.h"
#include "connections/bolts/slip_resistance.h"
#include "connections/bolts/slip_resistance_sls.h"
#include "connections/bolts/tension_resistance.h"
#include "connections/bolts/threaded_hole_engagement.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"

#include <cmath>

namespace {

constexpr double Indent_Step = 0.3;   ///< cm
constexpr double Verdict_Space = 0.3; ///< cm
constexpr double Tolerance = 0.001;
constexpr double Min_Net_Area = 0.1; ///< mm²
constexpr double Largest_Shown_U = 999.999;
constexpr int Double_Shear = 2;

bool Double_Shear_Joint(const BOLTED_LAP_JOINT& j)
{
    return j.Shear_Planes == Double_Shear;
}

/// The shear action on one plane: F_v,Ed/2 in double shear.
double Shear_per_Plane(const BOLTED_LAP_JOINT& j)
{
    return Double_Shear_Joint(j) ? j.F_v_Ed / 2.0 : j.F_v_Ed;
}

/// A heading over a whole category, at level 2 and above, with its indent.
struct CATEGORY_BLOCK
{
    double Saved;
    bool Active;
    CATEGORY_BLOCK(const LAP_CHECK_RUN& run, const char* heading)
        : Saved(Get_OLI_Left_Indent()), Active(run.List != nullptr && run.Detail >= DETAIL_INPUTS)
    {
        if (Active) {
            Write_OLI_Text(run.List, "%s╬H%s\n", OLI_Line_Prefix, heading);
            Set_OLI_Left_Indent(Saved + Indent_Step);
        }
    }
    ~CATEGORY_BLOCK()
    {
        if (Active) {
            Set_OLI_Left_Indent(Saved);
        }
    }
    CATEGORY_BLOCK(const CATEGORY_BLOCK&) = delete;
    CATEGORY_BLOCK& operator=(const CATEGORY_BLOCK&) = delete;
};

void Proof_Shear(const LAP_CHECK_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    const bool half = Double_Shear_Joint(j) && j.Has_Loads != 0;
    const double indent = Begin_Lap_Proof(run, "Abscheren", false, half ? "╬r  ╬S(mit F╬\\v,Ed╬r╬S/2)" : nullptr);
    const int e = Calc_Shear_Resistance_per_Plane(&j, run.List, run.Detail);
    Judge_Lap_Proof(run, {"F╬\\v,Ed╬r", "F╬\\v,Rd╬r", Double_Shear_Joint(j)}, e, j.Results.F_v_Rd, Shear_per_Plane(j),
                    LAP_SHEAR_SIDE);
    End_Lap_Proof(indent);
}

void Proof_Bearing_1(const LAP_CHECK_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    const FASTENER& f = j.Fastener;
    char title[80] = "Lochleibung";
    if ((j.Options & LAP_PLATE_2_UNCHECKED) == 0 && run.Detail != DETAIL_COMPUTE) {
        std::snprintf(title, sizeof title, "Lochleibung von %s und %s",
                      f.Kind == FASTENER_ANCHOR ? "Stahlplatte" : "Blech 1",
                      f.Kind == FASTENER_RIVET ? "Niet" : "Schraube");
    }
    const double indent = Begin_Lap_Proof(run, title, false, nullptr);
    const int e = Calc_Bearing_Resistance(&j, run.List, run.Detail, LAP_PLATE_1);
    Judge_Lap_Proof(run, {"F╬\\v,Ed╬r", "F╬\\b,Rd╬r"}, e, j.Results.F_b_Rd, j.F_v_Ed, LAP_BEARING);
    End_Lap_Proof(indent);
}

void Proof_Bearing_2(const LAP_CHECK_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    const double indent = Get_OLI_Left_Indent();
    if (run.List != nullptr && run.Detail >= DETAIL_LINE) {
        const bool slip_category = j.Shear_Category == CATEGORY_B || j.Shear_Category == CATEGORY_C;
        const char* fastener = j.Fastener.Kind == FASTENER_RIVET && !slip_category ? "Niet" : "Schraube";
        Write_OLI_Text(run.List, "%s╬_Lochleibung von Blech 2 und %s╬r", OLI_Line_Prefix, fastener);
        if (Double_Shear_Joint(j) && j.Has_Loads != 0) {
            Write_OLI_Text(run.List, "  ╬S(mit F╬\\v,Ed╬r╬S/2)");
        }
        Write_OLI_Text(run.List, "\n");
        if (run.Detail >= DETAIL_INPUTS) {
            Set_OLI_Left_Indent(indent + Indent_Step);
        }
    }
    const int e = Calc_Bearing_Resistance(&j, run.List, run.Detail, LAP_PLATE_2);
    Judge_Lap_Proof(run, {"F╬\\v,Ed╬r", "F╬\\b,Rd╬r", Double_Shear_Joint(j)}, e, j.Results.F_b_Rd_2, Shear_per_Plane(j),
                    LAP_BEARING);
    End_Lap_Proof(indent);
}

void Proof_Bearing(const LAP_CHECK_RUN& run)
{
    const BOLTED_LAP_JOINT& j = run.J;
    Proof_Bearing_1(run);
    if ((j.Options & LAP_PLATE_2_UNCHECKED) == 0 && j.Fastener.Kind != FASTENER_ANCHOR) {
        Proof_Bearing_2(run);
    }
}

/// A proof whose resistance comes from one resistance function and is judged against one design force.
struct RESISTANCE_PROOF
{
    const char* Title; ///< null: no title
    int (*Resistance_Function)(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail);
    LAP_PROOF_LINE Line;
    double LAP_JOINT_RESULTS::*Resistance;
    double BOLTED_LAP_JOINT::*Action;
    int Bits;
};

void Run_Resistance_Proof(const LAP_CHECK_RUN& run, const RESISTANCE_PROOF& proof)
{
    BOLTED_LAP_JOINT& j = run.J;
    const double indent = Begin_Lap_Proof(run, proof.Title, false, nullptr);
    const int e = proof.Resistance_Function(&j, run.List, run.Detail);
    Judge_Lap_Proof(run, proof.Line, e, j.Results.*proof.Resistance, j.*proof.Action, proof.Bits);
    End_Lap_Proof(indent);
}

void Proof_Slip_SLS(const LAP_CHECK_RUN& run)
{
    Run_Resistance_Proof(run, {"Gleiten",
                               Calc_Slip_Resistance_SLS,
                               {"F╬\\v,Ed,ser╬r", "F╬\\s,Rd,ser╬r"},
                               &LAP_JOINT_RESULTS::F_s_Rd_ser,
                               &BOLTED_LAP_JOINT::F_v_Ed_ser,
                               LAP_SHEAR_SIDE});
}

void Proof_Slip(const LAP_CHECK_RUN& run)
{
    Run_Resistance_Proof(run, {"Gleiten",
                               Calc_Slip_Resistance,
                               {"F╬\\v,Ed╬r", "F╬\\s,Rd╬r"},
                               &LAP_JOINT_RESULTS::F_s_Rd,
                               &BOLTED_LAP_JOINT::F_v_Ed,
                               LAP_SHEAR_SIDE});
}

/// EN 1993-1-8 Table 3.2, category C: N_net,Rd = A_net f_y / γ_M0 along the critical tear line.
void Proof_Net_Section(const LAP_CHECK_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    const double indent = Begin_Lap_Proof(run, "Querschnittsversagen", false, nullptr);
    const double f_y = j.Plate_1.Material.Fy;
    const double N = Divide_by_Gamma(j.Net_Area * f_y, j.Factors->Gamma_M0);
    j.Results.N_net_Rd = N;
    std::FILE* list = run.List;
    if (list != nullptr && run.Detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list,
                       "%sBemessungswert des plastischen Widerstands des Nettoquerschnitts längs der kritischen "
                       "Risslinie:\n",
                       OLI_Line_Prefix);
    }
    if (list != nullptr && run.Detail >= DETAIL_LINE) {
        Write_OLI_Text(list, "%splastischer Zugwiderstand N╬\\net,Rd╬r = (A╬\\net╬r%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN",
                       OLI_Line_Prefix, OLI_Times_Sign, N * Kilo);
        if (run.Detail >= DETAIL_INPUTS) {
            Write_OLI_Text(list, ",  f╬\\y╬r = %.1lf N/mm²", f_y);
        }
        Write_OLI_Text(list, "\n");
    }
    Judge_Lap_Proof(run, {"▓F╬\\v,Ed╬r", "N╬\\net,Rd╬r"}, N < Negative_Resistance ? 1 : 0, N, j.Sum_F_v_Ed,
                    LAP_BOTH_SIDES);
    End_Lap_Proof(indent);
}

void Shear_Category_Proofs(const LAP_CHECK_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    const bool anchor = j.Fastener.Kind == FASTENER_ANCHOR;
    if (j.Shear_Category == CATEGORY_A) {
        const CATEGORY_BLOCK block(run, anchor ? "Scher-/Lochleibungsverbindung"
                                               : "Scherverbindung Kategorie A:  Scher-/Lochleibungsverbindung");
        if (j.Check_Shear != 0) {
            Proof_Shear(run);
        }
        if (j.Check_Bearing != 0) {
            Proof_Bearing(run);
        }
    } else if (j.Shear_Category == CATEGORY_B) {
        const CATEGORY_BLOCK block(run, "Scherverbindung Kategorie B:  Gleitfeste Verbindung im GZG");
        if (j.Check_Shear != 0) {
            Proof_Shear(run);
        }
        if (j.Check_Bearing != 0) {
            Proof_Bearing(run);
        }
        if (j.Check_Slip != 0) {
            Proof_Slip_SLS(run);
        }
    } else if (j.Shear_Category == CATEGORY_C) {
        const CATEGORY_BLOCK block(run, "Scherverbindung Kategorie C:  Gleitfeste Verbindung im GZT");
        if (j.Check_Slip != 0) {
            Proof_Slip(run);
        }
        // The later edition drops the bearing proof of category C.
        if (j.Check_Bearing != 0 && EC3_NAD_Version == 0) {
            Proof_Bearing(run);
        }
        if (j.Check_Net_Section != 0 && j.Net_Area > Min_Net_Area) {
            Proof_Net_Section(run);
        }
    }
}

/// EN 1993-1-8 3.6.1(5): with M12 and M14 bolts in 2 mm clearance holes the shear resistance must stay below the
/// bearing resistance.
void M12_Rule(const LAP_CHECK_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    const LAP_JOINT_RESULTS& r = j.Results;
    if (r.F_v_Rd <= Tolerance || r.F_b_Rd <= Tolerance || Calc_Shear_Reduction_Factor(j.Fastener, nullptr) != 1) {
        return;
    }
    const double F_b_min = r.F_b_Rd_2 > Tolerance && r.F_b_Rd_2 < r.F_b_Rd ? r.F_b_Rd_2 : r.F_b_Rd;
    const bool ok = r.F_v_Rd < F_b_min;
    if (!ok) {
        j.Result_Flags |= LAP_SHEAR_SIDE;
    }
    std::FILE* list = run.List;
    if (list == nullptr) {
        return;
    }
    const double outer = Get_OLI_Left_Indent();
    if (run.Detail >= DETAIL_INPUTS) {
        Set_OLI_Left_Indent(outer + Indent_Step);
    }
    const double indent =
        Begin_Lap_Proof(run, "M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm", false, nullptr);
    Write_OLI_Text(list, "%s", OLI_Line_Prefix);
    if (ok) {
        Write_OLI_Text(list, "F╬\\v,Rd╬r = %.2lf kN ¾ %.2lf kN = F╬\\b,Rd╬r  %s", r.F_v_Rd * Kilo, F_b_min * Kilo,
                       Get_Ok_Mark());
    } else {
        Write_OLI_Text(list, "F╬\\v,Rd╬r = %.2lf kN > %.2lf kN = F╬\\b,Rd╬r  %s", r.F_v_Rd * Kilo, F_b_min * Kilo,
                       Get_Not_Ok_Mark());
    }
    Write_OLI_Text(list, "\n");
    End_Lap_Proof(indent);
    Set_OLI_Left_Indent(outer);
}

void Proof_Tension(const LAP_CHECK_RUN& run)
{
    const bool rivet = run.J.Fastener.Kind == FASTENER_RIVET;
    Run_Resistance_Proof(run, {rivet ? nullptr : "Zugversagen",
                               Calc_Tension_Resistance_with_Pullout,
                               {"F╬\\t,Ed╬r", "F╬\\t,Rd╬r"},
                               &LAP_JOINT_RESULTS::F_t_Rd,
                               &BOLTED_LAP_JOINT::F_t_Ed,
                               LAP_TENSION_SIDE});
}

void Proof_Punching(const LAP_CHECK_RUN& run)
{
    Run_Resistance_Proof(run, {"Durchstanzen",
                               Calc_Punching_Resistance,
                               {"F╬\\t,Ed╬r", "B╬\\p,Rd╬r"},
                               &LAP_JOINT_RESULTS::B_p_Rd,
                               &BOLTED_LAP_JOINT::F_t_Ed,
                               LAP_PUNCHING});
}

void Tension_Category_Proofs(const LAP_CHECK_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    const bool anchor = j.Fastener.Kind == FASTENER_ANCHOR;
    const bool rivet = j.Fastener.Kind == FASTENER_RIVET;
    if (j.Tension_Category != CATEGORY_D && j.Tension_Category != CATEGORY_E) {
        return;
    }
    if (j.Tension_Category == CATEGORY_D) {
        j.Fastener.Preloaded = 0;
    }
    const CATEGORY_BLOCK block(run, j.Tension_Category == CATEGORY_E ? "Zugverbindung Kategorie E:  Vorgespannt"
                                    : anchor                         ? "Zugverbindung"
                                                                     : "Zugverbindung Kategorie D:  Nicht vorgespannt");
    if (j.Check_Tension != 0) {
        Proof_Tension(run);
    }
    if (j.Check_Punching != 0 && !(rivet && EC3_NAD_Version == 0)) {
        Proof_Punching(run);
    }
}

/// EN 1993-1-8 Table 3.4: F_v,Ed/F_v,Rd + F_t,Ed/(1.4 F_t,Rd) <= 1; anchors with a head the squares of EN 1992-4.
void Interaction_Shear_Tension(const LAP_CHECK_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    LAP_JOINT_RESULTS& r = j.Results;
    if (j.Has_Loads == 0 || r.F_v_Rd <= Tolerance || r.F_t_Rd <= Tolerance) {
        return;
    }
    const FASTENER& f = j.Fastener;
    const bool anchor = f.Kind == FASTENER_ANCHOR;
    const bool headed = anchor && f.Anchor_Head_Plate > 0;
    const char* title = headed   ? "Kombination von Querlast mit Zug (Stahlbruch)"
                        : anchor ? "Kombination von Abscheren und Zug (Stahlbruch)"
                                 : "Kombination von Abscheren und Zug";
    const double indent = Begin_Lap_Proof(run, title, true, nullptr);
    const double r_v = Shear_per_Plane(j) / r.F_v_Rd;
    const double r_t = j.F_t_Ed / r.F_t_Rd;
    const char* V = Double_Shear_Joint(j) ? "(F╬\\v,Ed╬r/2)" : "F╬\\v,Ed╬r";
    std::FILE* list = run.List;
    if (headed && j.Has_Packing != 0 && j.Packing_Thickness > Tolerance + 0.5 * f.D) {
        // Shear with a lever arm (EN 1992-4) is checked through the steel shear resistance alone.
        if (list != nullptr) {
            Write_OLI_Text(list, "%sQuerlast mit Hebelarm: Nachweis nicht erforderlich\n", OLI_Line_Prefix);
        }
        r.U_Shear_Tension = 0.0;
        End_Lap_Proof(indent);
        return;
    }
    constexpr double one_over_1_4 = 1.0 / Shear_Tension_Interaction_Divisor;
    const double U_raw = headed ? r_v * r_v + r_t * r_t : r_v + r_t * one_over_1_4;
    r.U_Shear_Tension = U_raw;
    const double U = Round_Utilisation(U_raw);
    if (U < Negative_Resistance) {
        if (list != nullptr) {
            Write_OLI_Text(list, "%s╬HFehler╬r: Ausnutzung U < 0 %s\n", OLI_Line_Prefix, Get_Red_Alarm_Mark());
        }
        j.Result_Flags |= LAP_BOTH_SIDES;
    } else if (U > Tolerance) {
        if (list != nullptr) {
            if (headed) {
                Write_OLI_Text(list, "%s(%s/F╬\\v,Rd╬r)² + (F╬\\t,Ed╬r/F╬\\t,Rd╬r)² = %.3lf", OLI_Line_Prefix, V, U);
            } else {
                Write_OLI_Text(list, "%s%s/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4%sF╬\\t,Rd╬r) = %.3lf", OLI_Line_Prefix, V,
                               OLI_Times_Sign, U);
            }
            Write_OLI_Text(list, "  %s\n", Utilisation_Comparison(U).c_str());
        }
        Keep_Utilisation(j, U);
    }
    End_Lap_Proof(indent);
}

void Proof_Block_Tearing(const LAP_CHECK_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    const double indent = Begin_Lap_Proof(run, "Blockversagen von Schraubengruppen", true, nullptr);
    std::FILE* list = run.List;
    if (list != nullptr && run.Detail >= DETAIL_LINE) {
        Write_OLI_Text(list, "%s╬SSchubversagen in Kombination mit Zugversagen des Blechs\n", OLI_Line_Prefix);
    }
    if (list != nullptr && run.Detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, "%sBemessungswert für den Widerstand gegen Blockversagen:\n", OLI_Line_Prefix);
    }
    const STEEL_MATERIAL& m = j.Plate_1.Material;
    // The areas enter in place of the lengths with the thickness 1.
    BLOCK_TEARING_INPUTS block;
    block.Concentric = (j.Options & LAP_CONCENTRIC_BLOCK) != 0;
    block.T = 1.0;
    block.L_nt = j.Block_A_nt;
    block.L_nv = j.Block_A_nv;
    block.L_gv = j.Block_A_gv;
    block.F_y = m.Fy;
    block.F_u = m.Fu;
    block.Gamma_M0 = j.Factors->Gamma_M0;
    block.Gamma_M2 = j.Factors->Gamma_M2;
    block.Later_Edition = EC3_NAD_Version != 0;
    const BLOCK_TEARING_TERMS terms = Block_Tearing_Terms(block);
    Write_Block_Tearing_Terms(terms, Group_Block_Heading(terms.Concentric), list, run.Detail);
    const double V = terms.V_eff_Rd;
    j.Results.V_eff_Rd = V;
    Judge_Lap_Proof(run, {"V╬\\eff,Ed╬r", "V╬\\eff,Rd╬r"}, V < Negative_Resistance ? 1 : 0, V, j.V_eff_Ed, LAP_FAILED);
    End_Lap_Proof(indent);
}

void Proof_Angle(const LAP_CHECK_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    std::FILE* list = run.List;
    const double indent = Begin_Lap_Proof(run, "Einseitig angeschlossene Winkel unter Zugbeanspruchung", true, nullptr);
    if (list != nullptr && run.Detail >= DETAIL_LINE) {
        Write_OLI_Text(list, "%s╬Sund andere unsymmetrisch angschlossene Bauteile\n", OLI_Line_Prefix);
    } else if (list != nullptr && run.Detail == DETAIL_COMPUTE) {
        Write_OLI_Text(list, "\n");
    }
    const int n = j.Angle_Bolts_per_Row;
    if (list != nullptr && run.Detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, "%sTragfähigkeit eines einseitg mit einer Schraubenreihe angeschlossenen Winkels:\n",
                       OLI_Line_Prefix);
        Write_OLI_Text(list, "%sAnschluss mit %d Schraube%s:\n", OLI_Line_Prefix, n, n >= 2 ? "n" : "");
    }
    const STEEL_MATERIAL& m = j.Plate_1.Material;
    const double d0 = j.Fastener.D + Hole_Clearance(j.Fastener);
    const double N = Calc_Angle_One_Leg_Resistance(n, j.E1_1, j.P1, j.E2_1, d0, j.Plate_1.T, j.Angle_Net_Area, m.Fy,
                                                   m.Fu, j.Factors->Gamma_M2, j.Check_Block_Tearing, list, run.Detail);
    j.Results.N_u_Rd = N;
    const double U =
        Judge_Lap_Proof(run, {"N╬\\Ed╬r", "N╬\\u,Rd╬r"}, N < Negative_Resistance ? 1 : 0, N, j.N_Ed, LAP_FAILED);
    if (U > 1.0 + Tolerance) {
        j.Result_Flags |= LAP_FAILED;
    }
    End_Lap_Proof(indent);
}

void Proof_Thread_Engagement(const LAP_CHECK_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    const double indent = Begin_Lap_Proof(run, "Einschraubtiefe bei Bohrlöchern mit Gewinde", true, nullptr);
    if (Check_Threaded_Hole_Engagement(j.Plate_2, j, run.List, run.Detail) != 0) {
        j.Result_Flags |= LAP_THREAD_ENGAGEMENT;
    }
    End_Lap_Proof(indent);
}

void Write_Summary(const LAP_CHECK_RUN& run, int governing_situation)
{
    const BOLTED_LAP_JOINT& j = run.J;
    std::FILE* list = run.List;
    const double U_max = j.Results.U_max;
    const bool failed = (j.Result_Flags & LAP_FAILED) != 0;
    if (U_max > Tolerance || failed) {
        Add_OLI_Vertical_Space(Verdict_Space);
        Write_OLI_Text(list, "%s%sMaximale Ausnutzung", OLI_Line_Prefix, run.Detail >= DETAIL_INPUTS ? "╬H" : "");
        if (U_max > Tolerance && U_max < Largest_Shown_U) {
            if (j.Fastener.Kind == FASTENER_PIN && EC3_NAD_Version == 1 && governing_situation >= 0) {
                Write_OLI_Text(list, " (Situation %d)", governing_situation + 1);
            }
            Write_OLI_Text(list, " U╬\\max╬r = %.3lf  %s\n", U_max, Utilisation_Comparison(U_max).c_str());
            if ((j.Result_Flags & LAP_PIN_GEOMETRY & ~LAP_FAILED) != 0) {
                Write_OLI_Red_Message_Line(list, "Voraussetzungen nicht erfüllt (Geometrie)");
            }
            if ((j.Result_Flags & LAP_THREAD_ENGAGEMENT & ~LAP_FAILED) != 0) {
                Write_OLI_Red_Message_Line(list, "Voraussetzungen nicht erfüllt (Einschraubtiefe)");
            }
        } else {
            Write_OLI_Text(list, " nicht ermittelbar\n");
        }
    }
    if (U_max < -Tolerance || U_max > 1.0 || failed) {
        Add_OLI_Vertical_Space(Verdict_Space);
        Write_OLI_Text(list, "%s╬B%s\n", OLI_Line_Prefix, Get_Capacity_Not_Ensured_Text());
    } else if (run.Detail >= DETAIL_LINE) {
        Add_OLI_Vertical_Space(Verdict_Space);
        Write_OLI_Text(list, "%s╬B%s\n", OLI_Line_Prefix, Get_Proof_Fulfilled_Text());
    }
    Write_OLI_EC3_Condition_Note(list);
}

void Run_Proofs(const LAP_CHECK_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    const int kind = j.Fastener.Kind;
    Shear_Category_Proofs(run);
    if (kind == FASTENER_BOLT) {
        M12_Rule(run);
    }
    if (kind == FASTENER_INJECTION_BOLT) {
        if (j.Check_Bearing != 0) {
            Check_Resin_Bearing(run);
        }
        return;
    }
    if (kind == FASTENER_ANCHOR) {
        Check_Anchor_Pry_Out(run);
    }
    Tension_Category_Proofs(run);
    if (kind == FASTENER_ANCHOR) {
        Check_Anchor_Concrete_Cone(run);
    }
    Interaction_Shear_Tension(run);
    if (kind == FASTENER_RIVET) {
        return;
    }
    if (kind == FASTENER_ANCHOR) {
        Check_Anchor_Concrete_Interaction(run);
    }
    if (j.Check_Block_Tearing != 0) {
        Proof_Block_Tearing(run);
    }
    if (j.Check_Angle != 0) {
        Proof_Angle(run);
    }
    if (j.Has_Loads != 0 && kind == FASTENER_BOLT && j.Fastener.Threaded_Hole != 0) {
        Proof_Thread_Engagement(run);
    }
}

/// A design force that no proof of the chosen categories takes up (no shear category, no tension category, or an
/// injection bolt, which gets no tension proofs) is left unchecked: such a joint gets no positive verdict, since a
/// connection must be shown to resist every action on it (EN 1993-1-8 3.4.1).
void Refuse_Unchecked_Forces(const LAP_CHECK_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    if (j.Has_Loads == 0) {
        return;
    }
    const bool shear_proofs =
        j.Shear_Category == CATEGORY_A || j.Shear_Category == CATEGORY_B || j.Shear_Category == CATEGORY_C;
    const bool tension_proofs = j.Fastener.Kind != FASTENER_INJECTION_BOLT &&
                                (j.Tension_Category == CATEGORY_D || j.Tension_Category == CATEGORY_E);
    const bool shear_unchecked = j.F_v_Ed > Tolerance && !shear_proofs;
    const bool tension_unchecked = j.F_t_Ed > Tolerance && !tension_proofs;
    if (!shear_unchecked && !tension_unchecked) {
        return;
    }
    if (run.List != nullptr) {
        if (shear_unchecked) {
            Write_OLI_Text(run.List, "%s╬HFehler╬r: für F╬\\v,Ed╬r wird kein Nachweis geführt %s\n", OLI_Line_Prefix,
                           Get_Red_Alarm_Mark());
        }
        if (tension_unchecked) {
            Write_OLI_Text(run.List, "%s╬HFehler╬r: für F╬\\t,Ed╬r wird kein Nachweis geführt %s\n", OLI_Line_Prefix,
                           Get_Red_Alarm_Mark());
        }
    }
    j.Result_Flags |= LAP_FAILED;
}

} // namespace

int Check_Bolted_Lap_Joint(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail)
{
    if (joint == nullptr || joint->Factors == nullptr) {
        return 1;
    }
    BOLTED_LAP_JOINT& j = *joint;
    j.Result_Flags = 0;
    j.Results = LAP_JOINT_RESULTS{};
    const LAP_CHECK_RUN run{j, list, detail};
    int governing = -1;
    if (Validate_Bolted_Lap_Joint(&j, list, 0) != 0) {
        j.Result_Flags |= LAP_FAILED;
        j.Results.U_max = Undetermined_Utilisation;
    } else if (Refuse_Negative_Design_Forces(run)) {
        // The error line stands for the proofs.
    } else if (j.Fastener.Kind == FASTENER_PIN) {
        Check_Pin_Connection(&j, &governing, list, detail);
    } else {
        Run_Proofs(run);
        Refuse_Unchecked_Forces(run);
    }
    if (j.Has_Loads != 0 && j.Write_Summary != 0 && list != nullptr) {
        Write_Summary(run, governing);
    }
    return (j.Result_Flags & LAP_FAILED) != 0 ? 1 : 0;
}
