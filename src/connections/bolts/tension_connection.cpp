#include "connections/bolts/tension_connection.h"

#include "connections/bolts/bolted_lap_joint.h"
#include "connections/bolts/connection_verdict.h"
#include "connections/bolts/punching_resistance.h"
#include "connections/bolts/resistance_conventions.h"
#include "connections/bolts/tension_resistance.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/partial_factors_annex.h"
#include "standards/materials/steel_material.h"

#include <algorithm>

namespace {

constexpr double Default_Plate_Thickness = 20.0; ///< mm

enum class TENSION_CHECKS
{
    Neither,
    Tension,
    Punching,
    Both,
};

/// The checks that give a resistance. A plate that cannot punch (a bolt in a tapped hole) has no punching
/// resistance to enter the minimum.
TENSION_CHECKS Checks_of(const BOLTED_TENSION_CONNECTION& c)
{
    const bool punching = c.Check_Punching != 0 && Punching_Applies(c.Fastener);
    if (c.Check_Tension != 0) {
        return punching ? TENSION_CHECKS::Both : TENSION_CHECKS::Tension;
    }
    return c.Check_Punching != 0 ? TENSION_CHECKS::Punching : TENSION_CHECKS::Neither;
}

void Write_Resistance_Text(const BOLTED_TENSION_CONNECTION& c, TENSION_CHECKS checks, std::FILE* list, int detail)
{
    const int n = c.Bolt_Count;
    const double R = c.Resistance * Kilo;
    if (detail < DETAIL_LINE) {
        switch (checks) {
        case TENSION_CHECKS::Punching:
            Write_OLI_Text(list, "%sDurchstanztragfähigkeit B╬\\p,Rd╬r = %.2lf kN", OLI_Line_Prefix, R);
            break;
        case TENSION_CHECKS::Both:
            Write_OLI_Text(list, "%sZug-/Durchstanztragfähigkeit F╬\\tp,Rd╬r = %.2lf kN", OLI_Line_Prefix, R);
            break;
        default:
            Write_OLI_Text(list, "%sZugtragfähigkeit F╬\\t,Rd╬r = %.2lf kN", OLI_Line_Prefix, R);
            break;
        }
        if (n > 1) {
            Write_OLI_Text(list, "  (%d Schrauben)", n);
        }
        Write_OLI_Text(list, "\n");
        return;
    }
    if (n == 1) {
        if (checks == TENSION_CHECKS::Both) {
            Write_OLI_Text(list,
                           "%sZug-/Durchstanztragfähigkeit:  F╬\\tp,Rd╬r = min(F╬\\t,Rd╬r, B╬\\p,Rd╬r) = %.2lf kN\n",
                           OLI_Line_Prefix, R);
        }
        return;
    }
    switch (checks) {
    case TENSION_CHECKS::Tension:
        Write_OLI_Text(list, "%sZugtragfähigkeit für %d Schrauben:  ▓F╬\\t,Rd╬r = %d%sF╬\\t,Rd╬r = %.2lf kN\n",
                       OLI_Line_Prefix, n, n, OLI_Times_Sign, R);
        break;
    case TENSION_CHECKS::Both:
        Write_OLI_Text(list,
                       "%sZug-/Durchstanztragfähigkeit für %d Schrauben:  ▓F╬\\tp,Rd╬r = %d%smin(F╬\\t,Rd╬r, "
                       "B╬\\p,Rd╬r) = %.2lf kN\n",
                       OLI_Line_Prefix, n, n, OLI_Times_Sign, R);
        break;
    default:
        Write_OLI_Text(list, "%sDurchstanztragfähigkeit für %d Schrauben:  ▓B╬\\p,Rd╬r = %d%sB╬\\p,Rd╬r = %.2lf kN\n",
                       OLI_Line_Prefix, n, n, OLI_Times_Sign, R);
        break;
    }
}

} // namespace

void Init_Bolted_Tension_Connection(BOLTED_TENSION_CONNECTION* connection)
{
    if (connection == nullptr) {
        return;
    }
    *connection = BOLTED_TENSION_CONNECTION{};
    Reset_Fastener(&connection->Fastener);
    Reset_Plate(&connection->Plate);
}

void Reset_Tension_Connection_Result(BOLTED_TENSION_CONNECTION* connection)
{
    if (connection != nullptr) {
        connection->Resistance = 0.0;
    }
}

void Refresh_Tension_Connection_Factors(BOLTED_TENSION_CONNECTION* connection)
{
    if (connection == nullptr || connection->Use_Eurocode_Values == 0) {
        return;
    }
    const PARTIAL_FACTORS factors = Get_EN1993_Partial_Factors();
    connection->Gamma_M2 = factors.Gamma_M2;
    connection->Gamma_M7 = factors.Gamma_M7;
}

void Reset_Tension_Connection_to_Defaults(BOLTED_TENSION_CONNECTION* connection)
{
    if (connection == nullptr) {
        return;
    }
    Init_Bolted_Tension_Connection(connection);
    Reset_Fastener_to_Defaults(&connection->Fastener);
    connection->Plate.T = Default_Plate_Thickness;
    Reset_and_Check_Steel_Material(&connection->Plate.Material);
    Refresh_Tension_Connection_Factors(connection);
}

int Validate_Bolted_Tension_Connection(BOLTED_TENSION_CONNECTION* connection, std::FILE* list, int /*unused*/,
                                       int show_messages)
{
    if (connection == nullptr) {
        return 0;
    }
    BOLTED_TENSION_CONNECTION& c = *connection;
    c.Fastener.Slip_Resistant = 0;
    c.Bolt_Count = std::max(c.Bolt_Count, 1);
    const int fastener = Check_Fastener(&c.Fastener, list, show_messages);
    const int plate =
        Check_Plate(&c.Plate, list, show_messages, PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL, "Anschlussblech: ");
    return fastener != 0 || plate != 0 ? 1 : 0;
}

int Check_Bolted_Tension_Connection(BOLTED_TENSION_CONNECTION* connection, std::FILE* list, int detail)
{
    if (connection == nullptr) {
        return 1;
    }
    BOLTED_TENSION_CONNECTION& c = *connection;
    c.Resistance = 0.0;
    PARTIAL_FACTORS factors;
    Reset_Partial_Factors(&factors);
    factors.Gamma_M2 = c.Gamma_M2;
    factors.Gamma_M7 = c.Gamma_M7;
    BOLTED_LAP_JOINT joint;
    Init_Bolted_Lap_Joint(&joint);
    joint.Factors = &factors;
    Copy_Fastener(&c.Fastener, &joint.Fastener);
    Copy_Plate(&c.Plate, &joint.Plate_1);
    Copy_Plate(&c.Plate, &joint.Plate_2);
    joint.Tension_Rupture = c.Tension_Rupture;
    joint.Tension_Category = c.Category;
    if (list != nullptr && detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, "%sKategorie der Zugverbindung %s:\n", OLI_Line_Prefix, Get_Category_Letter(c.Category));
    }
    if (c.Check_Tension != 0 && Calc_Tension_Resistance_with_Pullout(&joint, list, detail) != 0) {
        if (c.Check_Punching != 0) {
            Calc_Punching_Resistance(&joint, list, detail);
        }
        return Write_Connection_Verdict(c.Resistance, list);
    }
    if (c.Check_Punching != 0 && Calc_Punching_Resistance(&joint, list, detail) != 0) {
        return Write_Connection_Verdict(c.Resistance, list);
    }
    const TENSION_CHECKS checks = Checks_of(c);
    double single = 0.0;
    switch (checks) {
    case TENSION_CHECKS::Both:
        single = std::min(joint.Results.F_t_Rd, joint.Results.B_p_Rd);
        break;
    case TENSION_CHECKS::Tension:
        single = joint.Results.F_t_Rd;
        break;
    default:
        single = joint.Results.B_p_Rd;
        break;
    }
    c.Resistance = c.Bolt_Count * single;
    if (list == nullptr) {
        return c.Resistance < Zero_Resistance ? 1 : 0;
    }
    Write_Resistance_Text(c, checks, list, detail);
    return Write_Connection_Verdict(c.Resistance, list);
}

void Copy_Bolted_Tension_Connection(const BOLTED_TENSION_CONNECTION* source, BOLTED_TENSION_CONNECTION* target)
{
    if (target == nullptr) {
        return;
    }
    Init_Bolted_Tension_Connection(target);
    if (source == nullptr) {
        return;
    }
    *target = *source;
    Copy_Fastener(&source->Fastener, &target->Fastener);
    Copy_Plate(&source->Plate, &target->Plate);
    target->Resistance = 0.0;
}
