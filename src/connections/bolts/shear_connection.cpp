/*
 * Checks a bolted connection in shear or slip and, unless the shear part ends the check, in
 * tension as well. Each part sets up a temporary lap joint for one bolt, takes the resistance of
 * that bolt from the shear, slip or tension functions and multiplies it up to the group. The
 * results land in one terms record, which the writers print and from which
 * Check_Bolted_Shear_Connection stores the two group resistances. Find_Shear_Connection_Errors has
 * to run before the check, because it sets the categories and the minimum bolt count that the
 * terms read.
 */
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
    // Initialising comes first, as it sets the starting state that the next lines overwrite. The
    // joint then keeps a pointer to factors, so the caller's factors must live as long as the
    // joint is used.
    Init_Bolted_Lap_Joint(&joint);
    joint.Factors = &factors;
    Copy_Fastener(&c.Fastener, &joint.Fastener);
}

// Writes the resistance of the whole group. From DETAIL_LINE on, a single bolt with one shear
// plane gets no line, as its group value is that of the bolt itself. Four bolts in double shear
// read F_v,Rd = 4×2×F_v,Rd.
void Write_Group_Line(const SHEAR_CONNECTION_TERMS& t, std::FILE* list, int detail)
{
    const int n = t.Bolt_Count, m = t.Shear_Planes;
    if (detail < DETAIL_LINE) {
        Write_OLI_Text(list, "%sF╬\\v,Rd╬r = %.2lf kN\n", OLI_Line_Prefix, t.Shear_Resistance * Kilo);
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
    if (m >= 2 && !t.Slip) {
        Write_OLI_Text(list, "%d%s", m, OLI_Times_Sign);
    }
    Write_OLI_Text(list, "F╬\\%s,Rd╬r = %.2lf kN\n", t.Slip ? "s" : "v", t.Shear_Resistance * Kilo);
}

/// Shear or slip of one bolt and of the group; sets Shear_Only when the check ends there.
void Form_Shear_Part(const BOLTED_SHEAR_CONNECTION& c, bool later_edition, SHEAR_CONNECTION_TERMS& t)
{
    PARTIAL_FACTORS factors;
    // Starts from the reset values; only γ_M2 and γ_M3 are then taken from the connection.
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
    if (later_edition) {
        // EN 1993-1-8 3.8 under the later edition: p1 = L_j / 2 lets the long-joint factor act from L_j > 0.2 mm.
        joint.Joint_Length = c.Joint_Length;
        joint.P1 = 0.5 * c.Joint_Length;
    }
    double single = 0.0;
    if (!t.Slip) {
        // The number of shear planes is not passed to the joint in this branch: F_v_Rd is needed
        // per plane and is multiplied by the planes further down.
        t.Shear = Shear_Terms(Shear_Inputs(joint));
        single = t.Shear.F_v_Rd;
        t.Shear_Result = single < Negative_Resistance ? 1 : 0;
    } else if (c.Fastener.Kind != FASTENER_RIVET) {
        joint.Shear_Planes = c.Shear_Planes;
        joint.F_t_Ed = c.Has_Tension != 0 ? c.F_t_Ed : 0.0;
        joint.Slip_Class = c.Slip_Class;
        t.Slip_Formed = true;
        t.Slip_Terms = Slip_Terms(Slip_Inputs(joint, false));
        single = t.Slip_Terms.F_s_Rd;
        t.Shear_Result = t.Slip_Terms.Status != SLIP_FORMED || single < Negative_Resistance ? 1 : 0;
    }
    if (single < Zero_Resistance) {
        return;
    }
    // With 4 bolts, 2 planes and 94 kN per bolt and plane the group gets 752 kN. A slip resistance
    // of 94 kN per bolt gives 376 kN, as it includes its friction surfaces already.
    t.Shear_Resistance = (t.Slip ? 1 : c.Shear_Planes) * c.Bolt_Count * single;
    t.Shear_Only = c.Has_Tension == 0;
}

/// F_t,Rd of one bolt and of the group.
void Form_Tension_Part(const BOLTED_SHEAR_CONNECTION& c, bool later_edition, SHEAR_CONNECTION_TERMS& t)
{
    PARTIAL_FACTORS factors;
    Reset_Partial_Factors(&factors);
    factors.Gamma_M2 = c.Gamma_M2;
    BOLTED_LAP_JOINT joint;
    Prepare_Joint(c, factors, joint);
    joint.Tension_Category = c.Tension_Category;
    t.Tension_Checked = true;
    t.Tension = Tension_Terms(Tension_Inputs(joint, later_edition));
    // Kinds without a tension rule keep the lap joint's initial F_t,Rd of 0.
    const double F_t_Rd = t.Tension.Status == TENSION_FORMED ? t.Tension.F_t_Rd : 0.0;
    // Only a negative value beyond the tolerance fails here. An F_t,Rd of 0 passes and yields a
    // group resistance of 0, which Shear_Connection_Terms then turns into Result 1.
    t.Tension_Failed = F_t_Rd < Negative_Resistance;
    if (!t.Tension_Failed) {
        t.Tension_Resistance = c.Bolt_Count * F_t_Rd;
    }
}

void Write_Shear_Part(const SHEAR_CONNECTION_TERMS& t, std::FILE* list, int detail)
{
    if (!t.Slip) {
        if (detail >= DETAIL_INPUTS) {
            Write_OLI_Text(list, "%sKategorie der Scherverbindung %s:\n", OLI_Line_Prefix,
                           Get_Category_Letter(t.Shear_Category));
        }
        Write_Shear_Terms(t.Shear, list, detail);
        return;
    }
    if (detail >= DETAIL_LINE) {
        Write_OLI_Text(list, "%sKategorie der Scherverbindung %s,  Gleitflächenklasse %s:\n", OLI_Line_Prefix,
                       Get_Category_Letter(t.Shear_Category), Get_Slip_Class_Letter(t.Slip_Class));
    }
    // Without formed terms, as with a rivet, the category line above is all that this part prints.
    if (t.Slip_Formed) {
        Write_Slip_Terms(t.Slip_Terms, list, detail);
    }
}

void Write_Tension_Part(const SHEAR_CONNECTION_TERMS& t, std::FILE* list, int detail)
{
    if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, "%sKategorie der Zugverbindung %s:\n", OLI_Line_Prefix,
                       Get_Category_Letter(t.Tension_Category));
    }
    Write_Tension_Terms(t.Tension, list, detail);
    // After a failure the alarm line takes the place of the group line and the verdict.
    if (t.Tension_Failed) {
        Write_OLI_Text(list, "%s╬HWiderstand = 0 %s\n", OLI_Line_Prefix, Get_Purple_Alarm_Mark());
        return;
    }
    const int n = t.Bolt_Count;
    if (detail < DETAIL_LINE) {
        Write_OLI_Text(list, "%sF╬\\t,Rd╬r = %.2lf kN\n", OLI_Line_Prefix, t.Tension_Resistance * Kilo);
    } else if (n >= 2) {
        Write_OLI_Text(list, "%sZugtragfähigkeit für %d Schrauben:  ▓F╬\\t,Rd╬r = %d%sF╬\\t,Rd╬r = %.2lf kN\n",
                       OLI_Line_Prefix, n, n, OLI_Times_Sign, t.Tension_Resistance * Kilo);
    }
    Write_Connection_Verdict(t.Tension_Resistance, list);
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

// Overwrites γ_M2 and γ_M3 with the values from Get_EN1993_Partial_Factors, but only while
// Use_Eurocode_Values is set; otherwise the connection keeps the factors it has.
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
    // The order matters: Init replaces the whole record, so the fastener defaults have to follow
    // it. The refresh reads Use_Eurocode_Values as Init left it.
    Init_Bolted_Shear_Connection(connection);
    Reset_Fastener_to_Defaults(&connection->Fastener);
    Refresh_Shear_Connection_Factors(connection);
}

// Besides reporting, this can change the connection, through Find_Shear_Connection_Errors. A null
// connection returns 0, the same as no error.
int Validate_Bolted_Shear_Connection(BOLTED_SHEAR_CONNECTION* connection, std::FILE* list, int /*unused*/,
                                     int show_messages)
{
    if (connection == nullptr) {
        return 0;
    }
    VALIDATION_NOTES notes;
    const int error = Find_Shear_Connection_Errors(*connection, notes);
    Write_Validation_Notes(notes, list, show_messages);
    return error;
}

// Returns 1 on an error and 0 otherwise, and also completes the connection: a bolt count below 1
// becomes 1, and the categories are derived from the fastener even when an error was found. It
// must run again after Slip_Resistant or Preloaded changes, or the categories lag behind.
int Find_Shear_Connection_Errors(BOLTED_SHEAR_CONNECTION& c, VALIDATION_NOTES& notes)
{
    c.Bolt_Count = std::max(c.Bolt_Count, 1);
    int error = Find_Fastener_Errors(c.Fastener, notes) != 0 ? 1 : 0;
    // Option bits are accepted only together with SHEAR_THREADS_IN_PLANE; a value of 0 means that
    // none are set.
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

SHEAR_CONNECTION_TERMS Shear_Connection_Terms(const BOLTED_SHEAR_CONNECTION& c, bool later_edition)
{
    SHEAR_CONNECTION_TERMS t;
    t.Slip = c.Fastener.Slip_Resistant != 0;
    t.Shear_Category = c.Shear_Category;
    t.Tension_Category = c.Tension_Category;
    t.Slip_Class = c.Slip_Class;
    t.Shear_Planes = c.Shear_Planes;
    t.Bolt_Count = c.Bolt_Count;
    Form_Shear_Part(c, later_edition, t);
    if (t.Shear_Only) {
        t.Result = t.Shear_Result;
        return t;
    }
    Form_Tension_Part(c, later_edition, t);
    t.Result = t.Tension_Failed || t.Tension_Resistance < Zero_Resistance ? 1 : 0;
    return t;
}

void Write_Shear_Connection_Terms(const SHEAR_CONNECTION_TERMS& t, std::FILE* list, int detail)
{
    if (list == nullptr) {
        return;
    }
    Write_Shear_Part(t, list, detail);
    if (t.Shear_Resistance < Zero_Resistance) {
        return; // no resistance: the caller treats it, without further text
    }
    Write_Group_Line(t, list, detail);
    Write_Connection_Verdict(t.Shear_Resistance, list);
    if (t.Tension_Checked) {
        Write_Tension_Part(t, list, detail);
    }
}

// Returns 1 for a null connection, so a missing record counts as a failed check. The list may be
// null: the terms are then computed and stored without any text.
int Check_Bolted_Shear_Connection(BOLTED_SHEAR_CONNECTION* connection, std::FILE* list, int detail)
{
    if (connection == nullptr) {
        return 1;
    }
    BOLTED_SHEAR_CONNECTION& c = *connection;
    const SHEAR_CONNECTION_TERMS terms = Shear_Connection_Terms(c, EC3_NAD_Version != 0);
    Write_Shear_Connection_Terms(terms, list, detail);
    c.Shear_Resistance = terms.Shear_Resistance;
    c.Tension_Resistance = terms.Tension_Resistance;
    return terms.Result;
}

void Copy_Bolted_Shear_Connection(const BOLTED_SHEAR_CONNECTION* source, BOLTED_SHEAR_CONNECTION* target)
{
    if (target == nullptr) {
        return;
    }
    // The target is initialised before the source is looked at, so a null source leaves a freshly
    // initialised connection. For the same reason source and target must be two different objects.
    Init_Bolted_Shear_Connection(target);
    if (source == nullptr) {
        return;
    }
    *target = *source;
    Copy_Fastener(&source->Fastener, &target->Fastener);
    // Results are not carried over: the copy holds 0 until it is checked itself.
    target->Shear_Resistance = 0.0;
    target->Tension_Resistance = 0.0;
}
