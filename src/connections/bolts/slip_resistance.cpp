#include "connections/bolts/slip_resistance.h"

#include "connections/bolts/preload.h"
#include "connections/bolts/resistance_conventions.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/bolt_tables.h"

namespace {

constexpr double Given_Preload_Tolerance = 0.1; ///< N: a given preload up to the computed one plus this is used

void Write_Hole_Line(const FASTENER& f, double k_s, int n, std::FILE* list)
{
    Write_OLI_Text(list, "%sBemessungswert des Gleitwiderstands:\n", OLI_Line_Prefix);
    Write_OLI_Text(list, "%s", OLI_Line_Prefix);
    switch (f.Hole_Type) {
    case HOLE_NORMAL:
        Write_OLI_Text(list, "normales Lochspiel");
        break;
    case HOLE_OVERSIZE:
        Write_OLI_Text(list, "übergroßes Loch");
        break;
    case HOLE_SHORT_SLOT_ACROSS:
    case HOLE_SHORT_SLOT_ALONG:
        Write_OLI_Text(list, "kurzes Langloch %s zur Kraftrichtung",
                       f.Hole_Type == HOLE_SHORT_SLOT_ACROSS ? OLI_Perpendicular_Sign : OLI_Parallel_Sign);
        break;
    default:
        Write_OLI_Text(list, "großes Langloch %s zur Kraftrichtung",
                       f.Hole_Type == HOLE_LONG_SLOT_ACROSS ? OLI_Perpendicular_Sign : OLI_Parallel_Sign);
        break;
    }
    Write_OLI_Text(list, "  ê  Beiwert k╬\\s╬r = %.2lf\n", k_s);
    Write_OLI_Text(list, "%sAnzahl Reibflächen n = %d\n", OLI_Line_Prefix, n);
}

} // namespace

int Slip_Check_Refusal(const BOLTED_LAP_JOINT* joint, std::FILE* list)
{
    if (joint == nullptr || joint->Factors == nullptr) {
        return 1;
    }
    if (joint->Fastener.Kind == FASTENER_RIVET) {
        return 0;
    }
    if (joint->Fastener.Slip_Resistant == 0) {
        Write_OLI_Red_Message_Line(list, "Schraube nicht gleitfest (kontrolliert voll) vorgespannt");
        return 1;
    }
    return Slip_Check_Goes_On;
}

double Calc_Slip_Preload(const FASTENER& f, std::FILE* list, int detail)
{
    std::FILE* text = detail >= DETAIL_LINE ? list : nullptr;
    const double computed = Calc_Preload_Fp_C(f.F_ub, f.A_s, 0.0, nullptr, detail);
    if (f.F_pC > Zero_Resistance && f.F_pC < computed + Given_Preload_Tolerance) {
        if (text != nullptr) {
            Write_OLI_Text(text, "F╬\\p,C╬r = %.1lf kN", f.F_pC * Kilo);
        }
        return f.F_pC;
    }
    return Calc_Preload_Fp_C(f.F_ub, f.A_s, 0.0, text, detail);
}

int Calc_Slip_Resistance(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail)
{
    if (const int refused = Slip_Check_Refusal(joint, list); refused != Slip_Check_Goes_On) {
        return refused;
    }
    BOLTED_LAP_JOINT& j = *joint;
    const FASTENER& f = j.Fastener;
    const double gamma_M3 = j.Factors->Gamma_M3;
    constexpr double min_gamma = 0.001;
    if (gamma_M3 < min_gamma) {
        // Without γ_M3 the resistance would be unbounded: no slip resistance can be claimed.
        Write_OLI_Red_Message_Line(list, "└╬\\M3╬r = 0: Gleitwiderstand nicht ermittelbar");
        j.Results.F_s_Rd = 0.0;
        return 1;
    }
    const int n = j.Shear_Planes;
    const double k_s = Get_Slip_Hole_Factor(f.Hole_Type);
    const double mu = Get_Slip_Factor(j.Slip_Class);
    if (list != nullptr && detail >= DETAIL_INPUTS) {
        Write_Hole_Line(f, k_s, n, list);
    }
    if (list != nullptr && detail >= DETAIL_LINE) {
        Write_OLI_Text(list, "%sVorspannkraft ", OLI_Line_Prefix);
    }
    const double F_p_C = Calc_Slip_Preload(f, list, detail);
    j.Results.F_p_C = F_p_C;
    const bool tension = f.Kind == FASTENER_BOLT && j.F_t_Ed > Zero_Resistance && j.Tension_Category >= CATEGORY_A;
    const bool text = list != nullptr && detail >= DETAIL_LINE;
    double F_s_Rd = 0.0;
    if (!tension) {
        // EN 1993-1-8 (3.6): F_s,Rd = k_s n μ F_p,C / γ_M3.
        F_s_Rd = k_s * n * mu * F_p_C / gamma_M3;
        if (text) {
            Write_OLI_Text(list, "\n");
            Write_OLI_Text(
                list, "%sGleitwiderstand im GZT%s F╬\\s,Rd╬r = (k╬\\s╬r%sn%sã%sF╬\\p,C╬r) / └╬\\M3╬r = %.2lf kN",
                OLI_Line_Prefix, Detail_Colon(detail), OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, F_s_Rd * Kilo);
        }
    } else {
        // EN 1993-1-8 (3.8a): F_s,Rd = k_s n μ (F_p,C − 0.8 F_t,Ed) / γ_M3.
        F_s_Rd = k_s * n * mu * (F_p_C - 0.8 * j.F_t_Ed) / gamma_M3;
        if (text) {
            Write_OLI_Text(list, ",  Zugkraft F╬\\t,Ed╬r = %.1lf kN\n", j.F_t_Ed * Kilo);
            Write_OLI_Text(list, "%sGleitwiderstand im GZT (kombinierte Scher- und Zugbeanspr.)%s\n", OLI_Line_Prefix,
                           Detail_Colon(detail));
            Write_OLI_Text(list, "%s  F╬\\s,Rd╬r = (k╬\\s╬r%sn%sã%s(F╬\\p,C╬r-0.8%sF╬\\t,Ed╬r)) / └╬\\M3╬r = %.2lf kN",
                           OLI_Line_Prefix, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign,
                           F_s_Rd * Kilo);
        }
    }
    if (text && detail == DETAIL_LINE) {
        Write_OLI_Text(list, ",  k╬\\s╬r = %.2lf,  n = %d", k_s, n);
    }
    j.Results.F_s_Rd = F_s_Rd;
    if (text) {
        Write_OLI_Text(list, "\n");
    }
    return F_s_Rd < Negative_Resistance ? 1 : 0;
}
