#include "connections/bolts/slip_resistance.h"

#include "connections/bolts/preload.h"
#include "connections/bolts/resistance_conventions.h"
#include "connections/bolts/slip_resistance_sls.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/bolt_tables.h"

#include <cstdio>
#include <string>

namespace {

constexpr double Given_Preload_Tolerance = 0.1; ///< N: a given preload up to the computed one plus this is used
/// γ below this counts as missing.
constexpr double Min_Gamma = 0.001;

/// The hole in the list; a slot with its axis to the force by sign or in words.
std::string Hole_Text(int hole_type, bool axis_in_words)
{
    if (hole_type == HOLE_NORMAL) {
        return "normales Lochspiel";
    }
    if (hole_type == HOLE_OVERSIZE) {
        return "übergroßes Loch";
    }
    const bool short_slot = hole_type == HOLE_SHORT_SLOT_ACROSS || hole_type == HOLE_SHORT_SLOT_ALONG;
    const bool across = hole_type == HOLE_SHORT_SLOT_ACROSS || hole_type == HOLE_LONG_SLOT_ACROSS;
    const std::string slot = short_slot ? "kurzes Langloch" : "großes Langloch";
    if (axis_in_words) {
        return slot + ", Längsachse " + (across ? "quer" : "parallel") + " zur Kraftrichtung";
    }
    return slot + " " + (across ? OLI_Perpendicular_Sign : OLI_Parallel_Sign) + " zur Kraftrichtung";
}

/// What sets the slip resistance at the two limit states apart: the factor, the design tension that reduces the
/// preload, where the result goes, and their names in the list.
struct SLIP_LIMIT_STATE
{
    double PARTIAL_FACTORS::*Gamma;
    double BOLTED_LAP_JOINT::*F_t_Ed;
    double LAP_JOINT_RESULTS::*F_s_Rd;
    const char* Inputs_Heading;
    bool Hole_Axis_in_Words;     ///< a slot's axis in words, else by sign
    const char* State;           ///< "GZT" or "GZG"
    const char* Resistance_Name; ///< F_s,Rd or F_s,Rd,ser
    const char* Tension_Name;    ///< F_t,Ed or F_t,Ed,ser in the formula
    const char* Gamma_Name;      ///< γ_M3 or γ_M3,ser
};

/// EN 1993-1-8 3.9.1 and 3.9.2 at the ultimate limit state (categories B and C).
constexpr SLIP_LIMIT_STATE Ultimate{&PARTIAL_FACTORS::Gamma_M3,
                                    &BOLTED_LAP_JOINT::F_t_Ed,
                                    &LAP_JOINT_RESULTS::F_s_Rd,
                                    "Bemessungswert des Gleitwiderstands:",
                                    false,
                                    "GZT",
                                    "F╬\\s,Rd╬r",
                                    "F╬\\t,Ed╬r",
                                    "└╬\\M3╬r"};
/// The same at the serviceability limit state (category B).
constexpr SLIP_LIMIT_STATE Serviceability{&PARTIAL_FACTORS::Gamma_M3_ser,
                                          &BOLTED_LAP_JOINT::F_t_Ed_ser,
                                          &LAP_JOINT_RESULTS::F_s_Rd_ser,
                                          "Bemessungswert des Gleitwiderstands im GZG:",
                                          true,
                                          "GZG",
                                          "F╬\\s,Rd,ser╬r",
                                          "F╬\\t,Ed,ser╬r",
                                          "└╬\\M3,ser╬r"};

void Write_Inputs(const SLIP_LIMIT_STATE& state, const FASTENER& f, double k_s, int n, int friction_class, double mu,
                  std::FILE* list)
{
    Write_OLI_Text(list, "%s%s\n", OLI_Line_Prefix, state.Inputs_Heading);
    Write_OLI_Text(list, "%s%s", OLI_Line_Prefix, Hole_Text(f.Hole_Type, state.Hole_Axis_in_Words).c_str());
    Write_OLI_Text(list, "  ê  Beiwert k╬\\s╬r = %.2lf\n", k_s);
    Write_OLI_Text(list, "%sAnzahl Reibflächen n = %d\n", OLI_Line_Prefix, n);
    // EN 1993-1-8 Table 3.7: the friction class of the surfaces gives the slip factor μ.
    Write_OLI_Text(list, "%sGleitflächenklasse %s  ê  Reibungszahl ã = %.2lf\n", OLI_Line_Prefix,
                   Get_Slip_Class_Letter(friction_class), mu);
}

/// The formula of F_s,Rd after the preload, with the tension of the same limit state that the formula uses
/// (at serviceability F_t,Ed,ser, so that the line can be checked by hand).
void Write_Resistance(const SLIP_LIMIT_STATE& state, const BOLTED_LAP_JOINT& j, bool tension, double F_s_Rd,
                      std::FILE* list, int detail)
{
    const char* x = OLI_Times_Sign;
    if (tension) {
        Write_OLI_Text(list, ",  Zugkraft %s = %.1lf kN\n", state.Tension_Name, j.*state.F_t_Ed * Kilo);
        Write_OLI_Text(list, "%sGleitwiderstand im %s (kombinierte Scher- und Zugbeanspr.)%s\n", OLI_Line_Prefix,
                       state.State, Detail_Colon(detail));
        Write_OLI_Text(list, "%s  %s = (k╬\\s╬r%sn%sã%s(F╬\\p,C╬r-0.8%s%s)) / %s = %.2lf kN", OLI_Line_Prefix,
                       state.Resistance_Name, x, x, x, x, state.Tension_Name, state.Gamma_Name, F_s_Rd * Kilo);
    } else {
        Write_OLI_Text(list, "\n");
        Write_OLI_Text(list, "%sGleitwiderstand im %s%s %s = (k╬\\s╬r%sn%sã%sF╬\\p,C╬r) / %s = %.2lf kN",
                       OLI_Line_Prefix, state.State, Detail_Colon(detail), state.Resistance_Name, x, x, x,
                       state.Gamma_Name, F_s_Rd * Kilo);
    }
}

int Calc_Slip_Resistance_at(const SLIP_LIMIT_STATE& state, BOLTED_LAP_JOINT* joint, std::FILE* list, int detail)
{
    if (const int refused = Slip_Check_Refusal(joint, list); refused != Slip_Check_Goes_On) {
        return refused;
    }
    BOLTED_LAP_JOINT& j = *joint;
    const FASTENER& f = j.Fastener;
    const double gamma = (*j.Factors).*state.Gamma;
    if (gamma < Min_Gamma) {
        // Without the factor the resistance would be unbounded: no slip resistance can be claimed.
        Write_OLI_Red_Message_Line(list,
                                   (std::string(state.Gamma_Name) + " = 0: Gleitwiderstand nicht ermittelbar").c_str());
        j.Results.*state.F_s_Rd = 0.0;
        return 1;
    }
    const int n = j.Shear_Planes;
    const double k_s = Get_Slip_Hole_Factor(f.Hole_Type);
    const double mu = Get_Slip_Factor(j.Slip_Class);
    const bool text = list != nullptr && detail >= DETAIL_LINE;
    if (list != nullptr && detail >= DETAIL_INPUTS) {
        Write_Inputs(state, f, k_s, n, j.Slip_Class, mu, list);
    }
    if (text) {
        Write_OLI_Text(list, "%sVorspannkraft ", OLI_Line_Prefix);
    }
    const double F_p_C = Calc_Slip_Preload(f, list, detail);
    j.Results.F_p_C = F_p_C;
    const double F_t_Ed = j.*state.F_t_Ed;
    const bool tension = f.Kind == FASTENER_BOLT && F_t_Ed > Zero_Resistance && j.Tension_Category >= CATEGORY_A;
    // EN 1993-1-8 (3.6): F_s,Rd = k_s n μ F_p,C / γ_M3; with tension (3.8a) and (3.8b): F_p,C − 0.8 F_t,Ed.
    const double F_s_Rd = k_s * n * mu * (tension ? F_p_C - 0.8 * F_t_Ed : F_p_C) / gamma;
    if (text) {
        Write_Resistance(state, j, tension, F_s_Rd, list, detail);
        if (detail == DETAIL_LINE) {
            Write_OLI_Text(list, ",  k╬\\s╬r = %.2lf,  n = %d,  ã = %.2lf", k_s, n, mu);
        }
        Write_OLI_Text(list, ",  %s = %.2lf\n", state.Gamma_Name, gamma);
    }
    j.Results.*state.F_s_Rd = F_s_Rd;
    if (tension && F_p_C - 0.8 * F_t_Ed <= 0.0) {
        // The applied tension has taken the whole clamping force (3.8): the bolt has no slip resistance left.
        char line[160];
        std::snprintf(line, sizeof line,
                      "F╬\\t,Ed╬r = %.2lf kN ‗ F╬\\p,C╬r/0.8 = %.2lf kN: keine Klemmkraft, kein Gleitwiderstand",
                      F_t_Ed * Kilo, F_p_C / 0.8 * Kilo);
        Write_OLI_Red_Message_Line(list, line);
        return 1;
    }
    return F_s_Rd < Negative_Resistance ? 1 : 0;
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
    return Calc_Slip_Resistance_at(Ultimate, joint, list, detail);
}

int Calc_Slip_Resistance_SLS(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail)
{
    return Calc_Slip_Resistance_at(Serviceability, joint, list, detail);
}
