#include "connections/bolts/slip_resistance.h"

#include "connections/bolts/preload.h"
#include "connections/bolts/resistance_conventions.h"
#include "connections/bolts/slip_resistance_sls.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/preload_texts.h"

#include <cstdio>
#include <string>

namespace {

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

const SLIP_LIMIT_STATE& State_of(const SLIP_INPUTS& in)
{
    return in.Serviceability ? Serviceability : Ultimate;
}

void Write_Inputs(const SLIP_TERMS& t, std::FILE* list)
{
    const SLIP_LIMIT_STATE& state = State_of(t.Inputs);
    Write_OLI_Text(list, "%s%s\n", OLI_Line_Prefix, state.Inputs_Heading);
    Write_OLI_Text(list, "%s%s", OLI_Line_Prefix, Hole_Text(t.Inputs.Hole_Type, state.Hole_Axis_in_Words).c_str());
    Write_OLI_Text(list, "  ê  Beiwert k╬\\s╬r = %.2lf\n", t.K_s);
    Write_OLI_Text(list, "%sAnzahl Reibflächen n = %d\n", OLI_Line_Prefix, t.Inputs.Friction_Surfaces);
    // EN 1993-1-8 Table 3.7: the friction class of the surfaces gives the slip factor μ.
    Write_OLI_Text(list, "%sGleitflächenklasse %s  ê  Reibungszahl ã = %.2lf\n", OLI_Line_Prefix,
                   Get_Slip_Class_Letter(t.Inputs.Slip_Class), t.Mu);
}

/// The formula of F_s,Rd after the preload, with the tension of the same limit state that the formula uses
/// (at serviceability F_t,Ed,ser, so that the line can be checked by hand).
void Write_Resistance(const SLIP_TERMS& t, std::FILE* list, int detail)
{
    const SLIP_LIMIT_STATE& state = State_of(t.Inputs);
    const char* x = OLI_Times_Sign;
    if (t.Tension) {
        Write_OLI_Text(list, ",  Zugkraft %s = %.3lf kN\n", state.Tension_Name, t.Inputs.F_t_Ed * Kilo);
        Write_OLI_Text(list, "%sGleitwiderstand im %s (kombinierte Scher- und Zugbeanspr.)%s\n", OLI_Line_Prefix,
                       state.State, Detail_Colon(detail));
        Write_OLI_Text(list, "%s  %s = (k╬\\s╬r%sn%sã%s(F╬\\p,C╬r-0.8%s%s)) / %s = %.2lf kN", OLI_Line_Prefix,
                       state.Resistance_Name, x, x, x, x, state.Tension_Name, state.Gamma_Name, t.F_s_Rd * Kilo);
    } else {
        Write_OLI_Text(list, "\n");
        Write_OLI_Text(list, "%sGleitwiderstand im %s%s %s = (k╬\\s╬r%sn%sã%sF╬\\p,C╬r) / %s = %.2lf kN",
                       OLI_Line_Prefix, state.State, Detail_Colon(detail), state.Resistance_Name, x, x, x,
                       state.Gamma_Name, t.F_s_Rd * Kilo);
    }
}

int Calc_Slip_Resistance_at(bool serviceability, BOLTED_LAP_JOINT* joint, std::FILE* list, int detail)
{
    if (const int refused = Slip_Check_Refusal(joint, list); refused != Slip_Check_Goes_On) {
        return refused;
    }
    BOLTED_LAP_JOINT& j = *joint;
    const SLIP_TERMS terms = Slip_Terms(Slip_Inputs(j, serviceability));
    Write_Slip_Terms(terms, list, detail);
    const SLIP_LIMIT_STATE& state = State_of(terms.Inputs);
    j.Results.*state.F_s_Rd = terms.F_s_Rd;
    if (terms.Status == SLIP_NO_PARTIAL_FACTOR) {
        return 1;
    }
    j.Results.F_p_C = terms.Inputs.Preload.F_p_C;
    if (terms.Status == SLIP_NO_CLAMPING) {
        return 1;
    }
    return terms.F_s_Rd < Negative_Resistance ? 1 : 0;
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
        Write_Not_Slip_Resistant(list);
        return 1;
    }
    return Slip_Check_Goes_On;
}

void Write_Not_Slip_Resistant(std::FILE* list)
{
    Write_OLI_Red_Message_Line(list, "Schraube nicht gleitfest (kontrolliert voll) vorgespannt");
}

SLIP_PRELOAD_TERMS Slip_Preload_Terms(const FASTENER& f)
{
    SLIP_PRELOAD_TERMS t;
    t.F_ub = f.F_ub;
    t.A_s = f.A_s;
    // A given preload is used up to 0.7 f_ub A_s, which the bolts are not tightened beyond.
    const materials_detail::GIVEN_PRELOAD_TERMS given = materials_detail::Given_Preload_Terms(f.F_pC, f.F_ub, f.A_s);
    t.Computed = given.F_p_C;
    t.Given = f.F_pC > Zero_Resistance ? f.F_pC : 0.0;
    t.Given_Used = f.F_pC > Zero_Resistance && given.Within;
    t.F_p_C = t.Given_Used ? f.F_pC : t.Computed;
    return t;
}

void Write_Slip_Preload_Terms(const SLIP_PRELOAD_TERMS& t, std::FILE* list, int detail)
{
    if (list == nullptr || detail < DETAIL_LINE) {
        return;
    }
    if (t.Given_Used) {
        // To the newton, as the tension beside it: F_s,Rd follows from both (222.1 and 4.6 kN gave 87.37 kN for the
        // 87.36 kN taken).
        Write_OLI_Text(list, "F╬\\p,C╬r = %.3lf kN", t.F_p_C * Kilo);
    } else {
        materials_detail::Write_Preload_Fp_C(t.F_ub, t.A_s, 0.0, t.F_p_C, list, detail);
    }
}

SLIP_INPUTS Slip_Inputs(const BOLTED_LAP_JOINT& j, bool serviceability)
{
    const SLIP_LIMIT_STATE& state = serviceability ? Serviceability : Ultimate;
    const FASTENER& f = j.Fastener;
    SLIP_INPUTS in;
    in.Serviceability = serviceability;
    in.Hole_Type = f.Hole_Type;
    in.Friction_Surfaces = j.Shear_Planes;
    in.Slip_Class = j.Slip_Class;
    in.Preload = Slip_Preload_Terms(f);
    in.F_t_Ed = j.*state.F_t_Ed;
    in.Tension_Reduces = f.Kind == FASTENER_BOLT && j.Tension_Category >= CATEGORY_A;
    in.Gamma_M3 = j.Factors != nullptr ? (*j.Factors).*state.Gamma : 0.0;
    return in;
}

SLIP_TERMS Slip_Terms(const SLIP_INPUTS& in)
{
    SLIP_TERMS t;
    t.Inputs = in;
    if (in.Gamma_M3 < Min_Gamma) {
        // Without the factor the resistance would be unbounded: no slip resistance can be claimed.
        t.Status = SLIP_NO_PARTIAL_FACTOR;
        return t;
    }
    t.K_s = Get_Slip_Hole_Factor(in.Hole_Type);
    t.Mu = Get_Slip_Factor(in.Slip_Class);
    t.Tension = in.Tension_Reduces && in.F_t_Ed > Zero_Resistance;
    const double F_p_C = in.Preload.F_p_C;
    // EN 1993-1-8 (3.6): F_s,Rd = k_s n μ F_p,C / γ_M3; with tension (3.8a) and (3.8b): F_p,C − 0.8 F_t,Ed.
    t.Clamping = t.Tension ? F_p_C - 0.8 * in.F_t_Ed : F_p_C;
    t.F_s_Rd = t.K_s * in.Friction_Surfaces * t.Mu * t.Clamping / in.Gamma_M3;
    // The applied tension has taken the whole clamping force (3.8): the bolt has no slip resistance left.
    t.Status = t.Tension && t.Clamping <= 0.0 ? SLIP_NO_CLAMPING : SLIP_FORMED;
    return t;
}

void Write_Slip_Terms(const SLIP_TERMS& t, std::FILE* list, int detail)
{
    const SLIP_LIMIT_STATE& state = State_of(t.Inputs);
    if (t.Status == SLIP_NO_PARTIAL_FACTOR) {
        Write_OLI_Red_Message_Line(list,
                                   (std::string(state.Gamma_Name) + " = 0: Gleitwiderstand nicht ermittelbar").c_str());
        return;
    }
    if (list != nullptr && detail >= DETAIL_INPUTS) {
        Write_Inputs(t, list);
    }
    if (list != nullptr && detail >= DETAIL_LINE) {
        Write_OLI_Text(list, "%sVorspannkraft ", OLI_Line_Prefix);
        Write_Slip_Preload_Terms(t.Inputs.Preload, list, detail);
        Write_Resistance(t, list, detail);
        if (detail == DETAIL_LINE) {
            Write_OLI_Text(list, ",  k╬\\s╬r = %.2lf,  n = %d,  ã = %.2lf", t.K_s, t.Inputs.Friction_Surfaces, t.Mu);
        }
        Write_OLI_Text(list, ",  %s = %.2lf\n", state.Gamma_Name, t.Inputs.Gamma_M3);
    }
    if (t.Status == SLIP_NO_CLAMPING) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "F╬\\t,Ed╬r = %.2lf kN ‗ F╬\\p,C╬r/0.8 = %.2lf kN: keine Klemmkraft, kein Gleitwiderstand",
                      t.Inputs.F_t_Ed * Kilo, t.Inputs.Preload.F_p_C / 0.8 * Kilo);
        Write_OLI_Red_Message_Line(list, line);
    }
}

int Calc_Slip_Resistance(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail)
{
    return Calc_Slip_Resistance_at(false, joint, list, detail);
}

int Calc_Slip_Resistance_SLS(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail)
{
    return Calc_Slip_Resistance_at(true, joint, list, detail);
}
