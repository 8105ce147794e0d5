#include "connections/bolts/shear_connection.h"

#include "connections/bolts/bolted_lap_joint.h"
#include "connections/bolts/connection_verdict.h"
#include "connections/bolts/resistance_conventions.h"
#include "connections/bolts/shear_resistance.h"
#include "connections/bolts/slip_resistance.h"
#include "connections/bolts/tension_resistance.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/partial_factors_annex.h"

#include <algorithm>

namespace {

bool Threads_in_Plane(const BOLTED_SHEAR_CONNECTION& c)
{
    return (c.Thread_Options & SHEAR_THREADS_IN_PLANE) != 0;
}

/// The lap joint of one bolt with the connection's factors.
void Prepare_Joint(const BOLTED_SHEAR_CONNECTION& c, PARTIAL_FACTORS& factors, BOLTED_LAP_JOINT& joint)
{
    Init_Bolted_Lap_Joint(&joint);
    joint.Factors = &factors;
    Copy_Fastener(&c.Fastener, &joint.Fastener);
}

void Write_Group_Line(const BOLTED_SHEAR_CONNECTION& c, bool slip, std::FILE* list, int detail)
{
    const int n = c.Bolt_Count, m = c.Shear_Planes;
    if (detail < DETAIL_LINE) {
        Write_OLI_Text(list, "%sF╬\\v,Rd╬r = %.2lf kN\n", OLI_Line_Prefix, c.Shear_Resistance * Kilo);
        return;
    }
    if (n >= 2) {
        Write_OLI_Text(list, "%sAbschertragfähigkeit für %d Schraube%s (%d-schnittig):  ▓F╬\\v,Rd╬r = %d%s",
                       OLI_Line_Prefix, n, "n", m, n, OLI_Times_Sign);
    } else if (m >= 2) {
        Write_OLI_Text(list, "%sAbschertragfähigkeit je Schraube (%d-schnittig):  ▓F╬\\v,Rd╬r = ", OLI_Line_Prefix, m);
    } else {
        return;
    }
    // F_s,Rd holds the friction surfaces already (k_s·n·μ·F_p,C/γ_M3, EN 1993-1-8 (3.6)); F_v,Rd is per shear plane.
    if (m >= 2 && !slip) {
        Write_OLI_Text(list, "%d%s", m, OLI_Times_Sign);
    }
    Write_OLI_Text(list, "F╬\\%s,Rd╬r = %.2lf kN\n", slip ? "s" : "v", c.Shear_Resistance * Kilo);
}

/// Shear or slip of the group; returns the result and sets done when the check ends there.
int Check_Shear_Part(BOLTED_SHEAR_CONNECTION& c, std::FILE* list, int detail, bool& done)
{
    PARTIAL_FACTORS factors;
    Reset_Partial_Factors(&factors);
    factors.Gamma_M2 = c.Gamma_M2;
    factors.Gamma_M3 = c.Gamma_M3;
    BOLTED_LAP_JOINT joint;
    Prepare_Joint(c, factors, joint);
    joint.Packing_Thickness = c.Packing_Thickness;
    joint.Has_Packing = c.Packing_Thickness > 0.001 ? 1 : 0;
    if (Threads_in_Plane(c)) {
        joint.Options |= LAP_THREADS_IN_SHEAR_PLANE;
    }
    joint.Shear_Category = c.Shear_Category;
    if (EC3_NAD_Version != 0) {
        // EN 1993-1-8 3.8 under the later edition: p1 = L_j / 2 lets the long-joint factor act from L_j > 0.2 mm.
        joint.Joint_Length = c.Joint_Length;
        joint.P1 = 0.5 * c.Joint_Length;
    }
    const bool slip = c.Fastener.Slip_Resistant != 0;
    done = false;
    if (!slip) {
        if (list != nullptr && detail >= DETAIL_INPUTS) {
            Write_OLI_Text(list, "%sKategorie der Scherverbindung %s:\n", OLI_Line_Prefix,
                           Get_Category_Letter(c.Shear_Category));
        }
        const int result = Calc_Shear_Resistance_per_Plane(&joint, list, detail);
        if (joint.Results.F_v_Rd < Zero_Resistance) {
            done = true;
            return result;
        }
        c.Shear_Resistance = c.Shear_Planes * c.Bolt_Count * joint.Results.F_v_Rd;
    } else {
        joint.Shear_Planes = c.Shear_Planes;
        joint.F_t_Ed = c.Has_Tension != 0 ? c.F_t_Ed : 0.0;
        joint.Slip_Class = c.Slip_Class;
        if (list != nullptr && detail >= DETAIL_LINE) {
            Write_OLI_Text(list, "%sKategorie der Scherverbindung %s,  Gleitflächenklasse %s:\n", OLI_Line_Prefix,
                           Get_Category_Letter(c.Shear_Category), Get_Slip_Class_Letter(c.Slip_Class));
        }
        const int result = Calc_Slip_Resistance(&joint, list, detail);
        if (joint.Results.F_s_Rd < Zero_Resistance) {
            done = true;
            return result;
        }
        c.Shear_Resistance = c.Bolt_Count * joint.Results.F_s_Rd;
    }
    if (list != nullptr) {
        Write_Group_Line(c, slip, list, detail);
    }
    return Write_Connection_Verdict(c.Shear_Resistance, list);
}

int Check_Tension_Part(BOLTED_SHEAR_CONNECTION& c, std::FILE* list, int detail)
{
    PARTIAL_FACTORS factors;
    Reset_Partial_Factors(&factors);
    factors.Gamma_M2 = c.Gamma_M2;
    BOLTED_LAP_JOINT joint;
    Prepare_Joint(c, factors, joint);
    joint.Tension_Category = c.Tension_Category;
    if (list != nullptr && detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, "%sKategorie der Zugverbindung %s:\n", OLI_Line_Prefix,
                       Get_Category_Letter(c.Tension_Category));
    }
    if (Calc_Tension_Resistance_with_Pullout(&joint, list, detail) != 0) {
        if (list != nullptr) {
            Write_OLI_Text(list, "%s╬HWiderstand = 0 %s\n", OLI_Line_Prefix, Get_Purple_Alarm_Mark());
        }
        return 1;
    }
    const int n = c.Bolt_Count;
    c.Tension_Resistance = n * joint.Results.F_t_Rd;
    if (list != nullptr && detail < DETAIL_LINE) {
        Write_OLI_Text(list, "%sF╬\\t,Rd╬r = %.2lf kN\n", OLI_Line_Prefix, c.Tension_Resistance * Kilo);
    } else if (list != nullptr && n >= 2) {
        Write_OLI_Text(list, "%sZugtragfähigkeit für %d Schrauben:  ▓F╬\\t,Rd╬r = %d%sF╬\\t,Rd╬r = %.2lf kN\n",
                       OLI_Line_Prefix, n, n, OLI_Times_Sign, c.Tension_Resistance * Kilo);
    }
    return Write_Connection_Verdict(c.Tension_Resistance, list);
}

} // namespace

void Init_Bolted_Shear_Connection(BOLTED_SHEAR_CONNECTION* connection)
{
    if (connection == nullptr) {
        return;
    }
    *connection = BOLTED_SHEAR_CONNECTION{};
    Reset_Fastener(&connection->Fastener);
}

void Reset_Shear_Connection_Results(BOLTED_SHEAR_CONNECTION* connection)
{
    if (connection != nullptr) {
        connection->Shear_Resistance = 0.0;
        connection->Tension_Resistance = 0.0;
    }
}

void Refresh_Shear_Connection_Factors(BOLTED_SHEAR_CONNECTION* connection)
{
    if (connection == nullptr || connection->Use_Eurocode_Values == 0) {
        return;
    }
    const PARTIAL_FACTORS factors = Get_EN1993_Partial_Factors();
    connection->Gamma_M2 = factors.Gamma_M2;
    connection->Gamma_M3 = factors.Gamma_M3;
}

void Reset_Shear_Connection_to_Defaults(BOLTED_SHEAR_CONNECTION* connection)
{
    if (connection == nullptr) {
        return;
    }
    Init_Bolted_Shear_Connection(connection);
    Reset_Fastener_to_Defaults(&connection->Fastener);
    Refresh_Shear_Connection_Factors(connection);
}

int Validate_Bolted_Shear_Connection(BOLTED_SHEAR_CONNECTION* connection, std::FILE* list, int /*unused*/,
                                     int show_messages)
{
    if (connection == nullptr) {
        return 0;
    }
    BOLTED_SHEAR_CONNECTION& c = *connection;
    c.Bolt_Count = std::max(c.Bolt_Count, 1);
    int error = Check_Fastener(&c.Fastener, list, show_messages) != 0 ? 1 : 0;
    if (c.Thread_Options != 0 && !Threads_in_Plane(c)) {
        error = 1;
    }
    if (c.Fastener.Fitted_Bolt != 0 && Threads_in_Plane(c)) {
        error = 1;
    }
    c.Shear_Category = c.Fastener.Slip_Resistant != 0 ? CATEGORY_C : CATEGORY_A;
    c.Tension_Category = c.Fastener.Preloaded != 0 ? CATEGORY_E : CATEGORY_D;
    return error;
}

int Check_Bolted_Shear_Connection(BOLTED_SHEAR_CONNECTION* connection, std::FILE* list, int detail)
{
    if (connection == nullptr) {
        return 1;
    }
    BOLTED_SHEAR_CONNECTION& c = *connection;
    c.Shear_Resistance = 0.0;
    c.Tension_Resistance = 0.0;
    bool done = false;
    const int shear = Check_Shear_Part(c, list, detail, done);
    if (done || c.Has_Tension == 0) {
        return shear;
    }
    return Check_Tension_Part(c, list, detail);
}

void Copy_Bolted_Shear_Connection(const BOLTED_SHEAR_CONNECTION* source, BOLTED_SHEAR_CONNECTION* target)
{
    if (target == nullptr) {
        return;
    }
    Init_Bolted_Shear_Connection(target);
    if (source == nullptr) {
        return;
    }
    *target = *source;
    Copy_Fastener(&source->Fastener, &target->Fastener);
    target->Shear_Resistance = 0.0;
    target->Tension_Resistance = 0.0;
}
