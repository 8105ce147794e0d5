/*
 * Determines the resistance of a group of equal bolts in tension from bolt failure and plate
 * punching, and keeps the input record ready for that. A check runs in two stages: a terms record
 * is computed without printing, then a writer turns it into text, and the results are stored in
 * the connection. The calculation borrows the lap joint's tension and punching routines by filling
 * a temporary joint. It takes the partial factors as they stand in the record, so they have to be
 * refreshed beforehand when the annex values are wanted.
 */
#include "connections/bolts/tension_connection.h"

#include "connections/bolts/bolted_lap_joint.h"
#include "connections/bolts/connection_verdict.h"
#include "connections/bolts/punching_resistance.h"
#include "connections/bolts/resistance_conventions.h"
#include "connections/bolts/tension_resistance.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/partial_factors_annex.h"
#include "standards/materials/steel_material.h"

#include <algorithm>

namespace {

constexpr double Default_Plate_Thickness = 20.0; ///< mm

/// The checks that give a resistance. A plate that cannot punch (a bolt in a tapped hole) has no punching
/// resistance to enter the minimum.
int Checks_of(const BOLTED_TENSION_CONNECTION& c)
{
    const bool punching = c.Check_Punching != 0 && Punching_Applies(c.Fastener);
    if (c.Check_Tension != 0) {
        return punching ? TENSION_CHECKS_BOTH : TENSION_CHECKS_TENSION;
    }
    return c.Check_Punching != 0 ? TENSION_CHECKS_PUNCHING : TENSION_CHECKS_NEITHER;
}

// Below the formula level one short line names the resistance and, for several bolts, their
// number. From that level on, the group formula is written instead. The resistance already
// includes the bolt count, so it is only converted to kN here.
void Write_Resistance_Text(const TENSION_CONNECTION_TERMS& t, std::FILE* list, int detail)
{
    const int checks = t.Checks;
    const int n = t.Bolt_Count;
    const double R = t.Resistance * Kilo;
    if (detail < DETAIL_LINE) {
        switch (checks) {
        case TENSION_CHECKS_PUNCHING:
            Write_OLI_Text(list, "%sDurchstanztragfähigkeit B╬\\p,Rd╬r = %.2lf kN", OLI_Line_Prefix, R);
            break;
        case TENSION_CHECKS_BOTH:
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
    // For one bolt the texts of the parts already give each resistance, so only the minimum of two
    // checks needs a line of its own.
    if (n == 1) {
        if (checks == TENSION_CHECKS_BOTH) {
            Write_OLI_Text(list,
                           "%sZug-/Durchstanztragfähigkeit:  F╬\\tp,Rd╬r = min(F╬\\t,Rd╬r, B╬\\p,Rd╬r) = %.2lf kN\n",
                           OLI_Line_Prefix, R);
        }
        return;
    }
    switch (checks) {
    case TENSION_CHECKS_TENSION:
        Write_OLI_Text(list, "%sZugtragfähigkeit für %d Schrauben:  ▓F╬\\t,Rd╬r = %d%sF╬\\t,Rd╬r = %.2lf kN\n",
                       OLI_Line_Prefix, n, n, OLI_Times_Sign, R);
        break;
    case TENSION_CHECKS_BOTH:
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

// Leaves a blank record; the member resets have to follow the assignment, which would overwrite
// them.
void Init_Bolted_Tension_Connection(BOLTED_TENSION_CONNECTION* connection)
{
    if (connection == nullptr) {
        return;
    }
    *connection = BOLTED_TENSION_CONNECTION{};
    Reset_Fastener(&connection->Fastener);
    Reset_Plate(&connection->Plate);
}

// Clears the results only; the inputs stay.
void Reset_Tension_Connection_Result(BOLTED_TENSION_CONNECTION* connection)
{
    if (connection != nullptr) {
        connection->Resistance = connection->F_t_Rd = connection->B_p_Rd = 0.0;
    }
}

// With the switch off, the factors entered in the record are kept.
void Refresh_Tension_Connection_Factors(BOLTED_TENSION_CONNECTION* connection)
{
    if (connection == nullptr || connection->Use_Eurocode_Values == 0) {
        return;
    }
    const PARTIAL_FACTORS factors = Get_EN1993_Partial_Factors();
    connection->Gamma_M2 = factors.Gamma_M2;
    connection->Gamma_M7 = factors.Gamma_M7;
}

// The blank record has to come first, since it would wipe the defaults set below. It also switches
// the annex values on, so the refresh at the end fills both factors.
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

// This can change the connection, because the search for errors normalises it first.
int Validate_Bolted_Tension_Connection(BOLTED_TENSION_CONNECTION* connection, std::FILE* list, int /*unused*/,
                                       int show_messages)
{
    if (connection == nullptr) {
        return 0;
    }
    VALIDATION_NOTES notes;
    const int error = Find_Tension_Connection_Errors(*connection, notes);
    Write_Validation_Notes(notes, list, show_messages);
    return error;
}

int Find_Tension_Connection_Errors(BOLTED_TENSION_CONNECTION& c, VALIDATION_NOTES& notes)
{
    // Cleared before the fastener is examined, so that check sees a bolt without the
    // slip-resistant flag.
    c.Fastener.Slip_Resistant = 0;
    // A count of 0 or −3 becomes 1 without a note.
    c.Bolt_Count = std::max(c.Bolt_Count, 1);
    // Both checks run before their answers are joined, so one pass collects the notes on fastener
    // and plate.
    const int fastener = Find_Fastener_Errors(c.Fastener, notes);
    const int plate =
        Find_Plate_Errors(c.Plate, PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL, "Anschlussblech: ", notes);
    return fastener != 0 || plate != 0 ? 1 : 0;
}

// Forms the parts for one bolt, takes the governing one and multiplies it by the bolt count. The
// connection is not changed or normalised here: a bolt count of 0 would give a resistance of 0.
TENSION_CONNECTION_TERMS Tension_Connection_Terms(const BOLTED_TENSION_CONNECTION& c, bool later_edition)
{
    TENSION_CONNECTION_TERMS t;
    t.Category = c.Category;
    t.Check_Tension = c.Check_Tension != 0;
    t.Check_Punching = c.Check_Punching != 0;
    t.Bolt_Count = c.Bolt_Count;
    PARTIAL_FACTORS factors;
    Reset_Partial_Factors(&factors);
    factors.Gamma_M2 = c.Gamma_M2;
    factors.Gamma_M7 = c.Gamma_M7;
    BOLTED_LAP_JOINT joint;
    Init_Bolted_Lap_Joint(&joint);
    // The joint only points to these local factors, so neither it nor the pointer may outlive this
    // function.
    joint.Factors = &factors;
    Copy_Fastener(&c.Fastener, &joint.Fastener);
    // The single plate stands on both sides of the joint, so either side gives the same thickness
    // and material.
    Copy_Plate(&c.Plate, &joint.Plate_1);
    Copy_Plate(&c.Plate, &joint.Plate_2);
    joint.Tension_Rupture = c.Tension_Rupture;
    joint.Tension_Category = c.Category;
    double F_t_Rd = 0.0, B_p_Rd = 0.0; // a part not formed stays 0
    if (t.Check_Tension) {
        t.Tension = Tension_Terms(Tension_Inputs(joint, later_edition));
        // A tension part that was not formed counts as 0 N. That is no failure in the test below,
        // but it pulls the minimum, and so the group resistance, down to 0.
        if (t.Tension.Status == TENSION_FORMED) {
            F_t_Rd = t.Tension.F_t_Rd;
        }
    }
    if (t.Check_Punching && Punching_Applies(c.Fastener)) {
        t.Punching_Formed = true;
        t.Punching = Punching_Terms(Punching_Inputs(joint, later_edition));
        B_p_Rd = t.Punching.B_p_Rd;
    }
    t.Failed = (t.Check_Tension && F_t_Rd < Negative_Resistance) || (t.Punching_Formed && B_p_Rd < Negative_Resistance);
    // Leaving here keeps the resistances at 0 and the checks at neither, while the part terms
    // remain for the writer.
    if (t.Failed) {
        return t;
    }
    t.F_t_Rd = t.Check_Tension ? F_t_Rd : 0.0;
    t.B_p_Rd = t.Check_Punching ? B_p_Rd : 0.0;
    t.Checks = Checks_of(c);
    double single = 0.0;
    switch (t.Checks) {
    case TENSION_CHECKS_BOTH:
        // The weaker mode governs each bolt: 176 kN in tension and 250 kN in punching give 176 kN,
        // so four bolts carry 704 kN.
        single = std::min(F_t_Rd, B_p_Rd);
        break;
    case TENSION_CHECKS_TENSION:
        single = F_t_Rd;
        break;
    // With neither check switched on, the punching value is still 0, and so is the resistance.
    default:
        single = B_p_Rd;
        break;
    }
    t.Resistance = t.Bolt_Count * single;
    return t;
}

void Write_Tension_Connection_Terms(const TENSION_CONNECTION_TERMS& t, std::FILE* list, int detail)
{
    if (list == nullptr) {
        return;
    }
    if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, "%sKategorie der Zugverbindung %s:\n", OLI_Line_Prefix, Get_Category_Letter(t.Category));
    }
    if (t.Check_Tension) {
        Write_Tension_Terms(t.Tension, list, detail);
    }
    if (t.Punching_Formed) {
        Write_Punching_Terms(t.Punching, list, detail);
    }
    // After a failure the resistance line is left out, but the verdict still follows with a
    // resistance of 0.
    if (!t.Failed) {
        Write_Resistance_Text(t, list, detail);
    }
    Write_Connection_Verdict(t.Resistance, list);
}

// The global annex setting chooses the edition here, which leaves the calculation itself free of
// that state. Results are stored on failure too, so zeros replace those of an earlier run.
int Check_Bolted_Tension_Connection(BOLTED_TENSION_CONNECTION* connection, std::FILE* list, int detail)
{
    if (connection == nullptr) {
        return 1;
    }
    BOLTED_TENSION_CONNECTION& c = *connection;
    const TENSION_CONNECTION_TERMS terms = Tension_Connection_Terms(c, EC3_NAD_Version != 0);
    Write_Tension_Connection_Terms(terms, list, detail);
    c.Resistance = terms.Resistance;
    c.F_t_Rd = terms.F_t_Rd;
    c.B_p_Rd = terms.B_p_Rd;
    return terms.Resistance < Zero_Resistance ? 1 : 0;
}

void Copy_Bolted_Tension_Connection(const BOLTED_TENSION_CONNECTION* source, BOLTED_TENSION_CONNECTION* target)
{
    if (target == nullptr) {
        return;
    }
    // The target is blanked before the source is looked at, so a null source leaves an initialised
    // record.
    Init_Bolted_Tension_Connection(target);
    if (source == nullptr) {
        return;
    }
    *target = *source;
    Copy_Fastener(&source->Fastener, &target->Fastener);
    Copy_Plate(&source->Plate, &target->Plate);
    // The assignment above brought the results along; clearing them means the copy has to be
    // checked itself.
    target->Resistance = target->F_t_Rd = target->B_p_Rd = 0.0;
}
