/*
 * Computes the slip resistance of one preloaded bolt at the serviceability limit state and lists
 * the calculation as it goes. Shared refusals come first, then the partial factor, the hole and
 * slip factors, the preload and the formula with or without tension. Results go into the joint,
 * and the text depends on the list and the detail level, so the numbers are formed even without a
 * list.
 */
#include "connections/bolts/slip_resistance_sls.h"

#include "connections/bolts/resistance_conventions.h"
#include "connections/bolts/slip_resistance.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/bolt_tables.h"

namespace {

const char* Hole_Text(int hole_type)
{
    switch (hole_type) {
    case HOLE_NORMAL:
        return "normales Lochspiel";
    case HOLE_OVERSIZE:
        return "übergroßes Loch";
    case HOLE_SHORT_SLOT_ACROSS:
        return "kurzes Langloch, Längsachse quer zur Kraftrichtung";
    case HOLE_SHORT_SLOT_ALONG:
        return "kurzes Langloch, Längsachse parallel zur Kraftrichtung";
    case HOLE_LONG_SLOT_ACROSS:
        return "großes Langloch, Längsachse quer zur Kraftrichtung";
    // Takes the long slot along the force and also any value not named above.
    default:
        return "großes Langloch, Längsachse parallel zur Kraftrichtung";
    }
}

// Takes k_s and n from the caller, so the listing shows the very figures the formula uses.
void Write_Inputs(const FASTENER& f, double k_s, int n, std::FILE* list)
{
    Write_OLI_Text(list, "%sBemessungswert des Gleitwiderstands im GZG:\n", OLI_Line_Prefix);
    // The line stays open here; the factor k_s written next completes it.
    Write_OLI_Text(list, "%s%s", OLI_Line_Prefix, Hole_Text(f.Hole_Type));
    Write_OLI_Text(list, "  ê  Beiwert k╬\\s╬r = %.2lf\n", k_s);
    Write_OLI_Text(list, "%sAnzahl Reibflächen n = %d\n", OLI_Line_Prefix, n);
}

} // namespace

int Calc_Slip_Resistance_SLS(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail)
{
    // Past this point the joint and its factors are not null. A refusal leaves the stored results
    // as they were.
    if (const int refused = Slip_Check_Refusal(joint, list); refused != Slip_Check_Goes_On) {
        return refused;
    }
    BOLTED_LAP_JOINT& j = *joint;
    const FASTENER& f = j.Fastener;
    const double gamma = j.Factors->Gamma_M3_ser;
    constexpr double min_gamma = 0.001;
    if (gamma < min_gamma) {
        // Without γ_M3,ser the resistance would be unbounded: no slip resistance can be claimed.
        Write_OLI_Red_Message_Line(list, "└╬\\M3,ser╬r = 0: Gleitwiderstand nicht ermittelbar");
        j.Results.F_s_Rd_ser = 0.0;
        return 1;
    }
    const int n = j.Shear_Planes;
    const double k_s = Get_Slip_Hole_Factor(f.Hole_Type);
    const double mu = Get_Slip_Factor(j.Slip_Class);
    const bool text = list != nullptr && detail >= DETAIL_LINE;
    if (list != nullptr && detail >= DETAIL_INPUTS) {
        Write_Inputs(f, k_s, n, list);
    }
    // This lead-in has to precede the preload call, which gets the same list; the tension or line
    // end follows on the same line.
    if (text) {
        Write_OLI_Text(list, "%sVorspannkraft ", OLI_Line_Prefix);
    }
    const double F_p_C = Calc_Slip_Preload(f, list, detail);
    j.Results.F_p_C = F_p_C;
    // Without all three conditions the full preload counts.
    const bool tension = f.Kind == FASTENER_BOLT && j.F_t_Ed_ser > Zero_Resistance && j.Tension_Category >= CATEGORY_A;
    double F_s = 0.0;
    // With k_s = 1.0, n = 1, μ = 0.5, 172 kN preload, 50 kN tension and γ = 1.1: (172 − 40) · 0.5
    // / 1.1 = 60 kN.
    if (tension) {
        // EN 1993-1-8 (3.8b): F_s,Rd,ser = k_s n μ (F_p,C − 0.8 F_t,Ed,ser) / γ_M3,ser.
        F_s = k_s * n * mu * (F_p_C - 0.8 * j.F_t_Ed_ser) / gamma;
        if (text) {
            Write_OLI_Text(list, ",  Zugkraft F╬\\t,Ed╬r = %.1lf kN\n", j.F_t_Ed * Kilo);
            Write_OLI_Text(list, "%sGleitwiderstand im GZG (kombinierte Scher- und Zugbeanspr.)%s\n", OLI_Line_Prefix,
                           Detail_Colon(detail));
            Write_OLI_Text(list,
                           "%s  F╬\\s,Rd,ser╬r = (k╬\\s╬r%sn%sã%s(F╬\\p,C╬r-0.8%sF╬\\t,Ed,ser╬r)) / └╬\\M3,ser╬r = "
                           "%.2lf kN",
                           OLI_Line_Prefix, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, F_s * Kilo);
        }
    } else {
        // EN 1993-1-8 (3.6): F_s,Rd,ser = k_s n μ F_p,C / γ_M3,ser.
        F_s = k_s * n * mu * F_p_C / gamma;
        if (text) {
            Write_OLI_Text(list, "\n");
            Write_OLI_Text(list,
                           "%sGleitwiderstand im GZG%s F╬\\s,Rd,ser╬r = (k╬\\s╬r%sn%sã%sF╬\\p,C╬r) / └╬\\M3,ser╬r = "
                           "%.2lf kN",
                           OLI_Line_Prefix, Detail_Colon(detail), OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign,
                           F_s * Kilo);
        }
    }
    if (text) {
        // At this level the inputs block was skipped, so k_s and n are added here.
        if (detail == DETAIL_LINE) {
            Write_OLI_Text(list, ",  k╬\\s╬r = %.2lf,  n = %d", k_s, n);
        }
        Write_OLI_Text(list, "\n");
    }
    j.Results.F_s_Rd_ser = F_s;
    // Tension above F_p,C/0.8 turns the bracket negative, which gives 1.
    return F_s < Negative_Resistance ? 1 : 0;
}
