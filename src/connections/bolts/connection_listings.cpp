// The input listings of the tension, shear and bearing connections.

#include "connections/bolts/bearing_connection.h"
#include "connections/bolts/bolted_lap_joint.h"
#include "connections/bolts/resistance_conventions.h"
#include "connections/bolts/shear_connection.h"
#include "connections/bolts/tension_connection.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "sections/profiles/profile_report.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/material_texts.h"

#include <cmath>

namespace {

constexpr double Indent_Step = 0.3; ///< cm
// Lengths up to this value count as not entered and are left out of the listing.
constexpr double Given = 0.001;     ///< mm
/// Print_Fastener modes of the connections: tension, shear with and without tension, bearing.
constexpr int Fastener_Mode_Tension = 133;
constexpr int Fastener_Mode_Shear_with_Tension = 1;
constexpr int Fastener_Mode_Shear = 2;
constexpr int Fastener_Mode_Bearing = 5;
/// Print_Plate mask: thickness and material.
constexpr int Plate_Listing_Mask = 65;
/// Legs of an angle differing by more than this (mm) make the connected leg worth naming.
constexpr double Angle_Leg_Tolerance = 0.01;

/// A heading line and its block, one indent step deeper.
template <typename BODY>
void Indented_Block(std::FILE* list, const char* heading, BODY body)
{
    // The heading is written before the indent starts, so it stays at the outer level; it has to
    // bring its own line end. Blocks can be nested, each adding one step.
    Write_OLI_Text(list, "%s%s", OLI_Line_Prefix, heading);
    // This has to be a named object: it lasts until the function ends and so covers body(), while
    // an unnamed temporary would be gone before body() runs.
    const OLI_INDENT indented(Indent_Step);
    body();
}

// Completes a line of safety factors that the caller has left open, telling whether the values are
// the standard ones or the user's, and ends it. Further factors have to be written before this
// call.
void Write_Factor_Origin(std::FILE* list, int use_eurocode_values)
{
    Write_OLI_Text(list, use_eurocode_values != 0 ? "  (genormt)" : "  (benutzerdefiniert)");
    Write_OLI_Text(list, "\n");
}

/// "Randabstand e = .. mm,  Lochabstand p = .. mm" of one direction.
void Write_Distances(std::FILE* list, const char* edge_format, double e, const char* pitch_format, double p)
{
    // The prefix and line end are written in any case, so callers first make sure that at least
    // one of the two distances is given. With e = 40 and p = 0 only the edge distance appears,
    // without a comma.
    Write_OLI_Text(list, "%s", OLI_Line_Prefix);
    if (e > Given) {
        // The text passed in is itself the format string, so it has to contain exactly one
        // conversion for a double.
        Write_OLI_Text(list, edge_format, e);
    }
    if (e > Given && p > Given) {
        Write_OLI_Text(list, ",  ");
    }
    if (p > Given) {
        Write_OLI_Text(list, pitch_format, p);
    }
    Write_OLI_Text(list, "\n");
}

} // namespace

void Print_Bolted_Tension_Connection(const BOLTED_TENSION_CONNECTION* connection, std::FILE* list, int detail)
{
    // Without a list there is nothing to do, since the listing is the only result.
    if (connection == nullptr || list == nullptr) {
        return;
    }
    const BOLTED_TENSION_CONNECTION& c = *connection;
    // The -1 stands where the shear listing passes 0 or 1 for the thread position, which has no
    // meaning for a bolt in pure tension. The bearing listing does the same.
    Indented_Block(list, "Verbindungsmittel:\n",
                   [&] { Print_Fastener(&c.Fastener, -1, Fastener_Mode_Tension, list, detail); });
    Indented_Block(list, "Anschlussblech:\n", [&] { Print_Plate(&c.Plate, list, Plate_Listing_Mask, detail, "p"); });
    // The sentence is put together piece by piece on one line, so the pieces carry their own
    // blanks and only the last call ends it. With both checks chosen it reads "Nachweis gegen
    // Zugversagen und Durchstanzen, ...".
    Write_OLI_Text(list, "%sNachweis gegen ", OLI_Line_Prefix);
    if (c.Check_Tension != 0) {
        Write_OLI_Text(list, "Zugversagen");
    }
    if (c.Check_Tension != 0 && c.Check_Punching != 0) {
        Write_OLI_Text(list, " und ");
    }
    if (c.Check_Punching != 0) {
        Write_OLI_Text(list, "Durchstanzen");
    }
    // The wording follows the preload flag of the fastener, while the letter comes from the
    // category.
    Write_OLI_Text(list, ", %svorgespannte Zugverbindung (Kategorie %s)", c.Fastener.Preloaded != 0 ? "" : "nicht ",
                   Get_Category_Letter(c.Category));
    Write_OLI_Text(list, "\n");
    // A single bolt is the plain case and is not mentioned; the shear listing follows the same
    // rule.
    if (c.Bolt_Count > 1) {
        Write_OLI_Text(list, "%sAnzahl Schrauben n╬\\s╬r = %d\n", OLI_Line_Prefix, c.Bolt_Count);
    }
    Write_OLI_Text(list, "%sMaterialsicherheitsbeiwerte:  └╬\\M2╬r = %.2lf", OLI_Line_Prefix, c.Gamma_M2);
    if (c.Fastener.Slip_Resistant != 0) {
        Write_OLI_Text(list, ",  └╬\\M7╬r = %.2lf", c.Gamma_M7);
    }
    Write_Factor_Origin(list, c.Use_Eurocode_Values);
}

void Print_Bolted_Shear_Connection(const BOLTED_SHEAR_CONNECTION* connection, std::FILE* list, int detail)
{
    if (connection == nullptr || list == nullptr) {
        return;
    }
    const BOLTED_SHEAR_CONNECTION& c = *connection;
    // Reduces the option bits to a plain 0 or 1, so that other bits in Thread_Options do not reach
    // Print_Fastener.
    const int thread = (c.Thread_Options & SHEAR_THREADS_IN_PLANE) != 0 ? 1 : 0;
    // The mode tells Print_Fastener whether the bolt also carries tension, in line with the
    // tension force listed further down.
    Print_Fastener(&c.Fastener, thread, c.Has_Tension != 0 ? Fastener_Mode_Shear_with_Tension : Fastener_Mode_Shear,
                   list, detail);
    Write_OLI_Text(list, "%s%d-schnittige Verbindung", OLI_Line_Prefix, c.Shear_Planes);
    if (c.Packing_Thickness > Given) {
        Write_OLI_Text(list, " mit Futterblech, Blechdicke t╬\\p╬r = %.1lf mm", c.Packing_Thickness);
    }
    Write_OLI_Text(list, "\n");
    // The joint length is listed only when given; whether it reduces the resistance is not decided
    // here.
    if (c.Joint_Length > Given) {
        Write_OLI_Text(list,
                       "%slanger Anschluss in Kraftrichtung: Abstand zwischen erster und letzter Schraube L╬\\j╬r = "
                       "%.1lf mm\n",
                       OLI_Line_Prefix, c.Joint_Length);
    }
    // Slip class and friction coefficient matter only for slip-resistant bolts. Letter and factor
    // are both looked up from the same index, so they match.
    if (c.Fastener.Slip_Resistant != 0) {
        Write_OLI_Text(list, "%sGleiten:  Gleitflächenklasse %s (Reibungszahl ã = %.2lf)\n", OLI_Line_Prefix,
                       Get_Slip_Class_Letter(c.Slip_Class), Get_Slip_Factor(c.Slip_Class));
    }
    if (c.Has_Tension != 0) {
        Write_OLI_Text(list, "%sAbscheren mit Zug", OLI_Line_Prefix);
        // The force is held in N and listed in kN: 50000 N appears as 50.0 kN.
        Write_OLI_Text(list, ",  Zugkraft je Schraube F╬\\t,Ed╬r = %.1lf kN", c.F_t_Ed * Kilo);
        Write_OLI_Text(list, "\n");
    }
    if (c.Bolt_Count > 1) {
        Write_OLI_Text(list, "%sAnzahl Schrauben n╬\\s╬r = %d\n", OLI_Line_Prefix, c.Bolt_Count);
    }
    Write_OLI_Text(list, "%sMaterialsicherheitsbeiwerte:  └╬\\M2╬r = %.2lf", OLI_Line_Prefix, c.Gamma_M2);
    // γ_M3 belongs to slip resistance, so it is listed only for bolts that are both preloaded and
    // slip-resistant.
    if (c.Fastener.Preloaded != 0 && c.Fastener.Slip_Resistant != 0) {
        Write_OLI_Text(list, ",  └╬\\M3╬r = %.2lf", c.Gamma_M3);
    }
    Write_Factor_Origin(list, c.Use_Eurocode_Values);
}

void Print_Bolted_Bearing_Connection(const BOLTED_BEARING_CONNECTION* connection, std::FILE* list, int detail)
{
    if (connection == nullptr || list == nullptr) {
        return;
    }
    const BOLTED_BEARING_CONNECTION& c = *connection;
    constexpr double no_pitch = 0.01;
    Indented_Block(list, "Verbindungsmittel:\n",
                   [&] { Print_Fastener(&c.Fastener, -1, Fastener_Mode_Bearing, list, detail); });
    // The connected part is either a plain plate or an angle, and Check_Angle decides which. The
    // angle report sits in a second block and is therefore indented by two steps, 0.6 cm in all.
    Indented_Block(list, "Anschlussblech:\n", [&] {
        if (c.Check_Angle == 0) {
            Print_Plate(&c.Plate, list, Plate_Listing_Mask, detail, "");
            return;
        }
        Indented_Block(list, "einseitig angeschlossener Winkel:\n", [&] {
            STEEL_PROFILE angle;
            // The report is given a local copy, so the connection, which is only read here, stays
            // as it is.
            Copy_Profile(&c.Angle, &angle);
            Write_Profile_Report(&angle, list, 1, detail, 1);
            // With equal legs, such as 100 x 100, it makes no difference which one is connected.
            // For 100 x 75 the leg is named.
            if (std::fabs(c.Angle.h - c.Angle.b_o) > Angle_Leg_Tolerance) {
                Write_OLI_Text(list, "%sAnschluss des Winkelschenkels %d\n", OLI_Line_Prefix, c.Angle_Leg);
            }
        });
    });
    Write_OLI_Text(list, "%s%d-schnittige Verbindung", OLI_Line_Prefix, c.Shear_Planes);
    if (c.Packing_Thickness != 0.0) {
        Write_OLI_Text(list, " mit Futterblech, Blechdicke");
        Write_OLI_Text(list, " t╬\\p╬r = %.1lf mm", c.Packing_Thickness);
    }
    Write_OLI_Text(list, "\n");
    // The block needs an edge distance or a pitch in the direction of force. Without both, the row
    // count and the notes inside it are left out as well.
    if (c.E1 > Given || c.P1 > Given) {
        Indented_Block(list, "Lochleibung in Kraftrichtung:\n", [&] {
            if (c.Rows > 1) {
                Write_OLI_Text(list, "%sAnzahl Schraubenreihen n╬\\s1╬r = %d\n", OLI_Line_Prefix, c.Rows);
            }
            Write_Distances(list, "Randabstand e╬\\1╬r = %.1lf mm", c.E1, "Lochabstand p╬\\1╬r = %.1lf mm", c.P1);
            // The note requires that the rule is switched on, that there is one shear plane and
            // one row, and that no pitch contradicts the single row.
            if (c.Single_Row_Rule != 0 && c.Shear_Planes == 1 && c.Rows == 1 && c.P1 < no_pitch) {
                Write_OLI_Text(list, "%seinschnittige Verbindung mit nur einer Schraubenreihe\n", OLI_Line_Prefix);
            }
            // Unlike in the shear listing, the length alone is not enough: the long joint option
            // has to be chosen too.
            if (c.Long_Joint != 0 && c.Joint_Length > Given) {
                Write_OLI_Text(list,
                               "%slanger Anschluss: Abstand zwischen erster und letzter Schraube L╬\\j╬r = %.1lf mm\n",
                               OLI_Line_Prefix, c.Joint_Length);
            }
        });
    }
    // Counterpart of the block above for the direction across the force, with the same condition
    // on its two distances.
    if (c.E2 > Given || c.P2 > Given) {
        Indented_Block(list, "Lochleibung quer zur Kraftrichtung:\n", [&] {
            if (c.Bolts_per_Row > 1) {
                Write_OLI_Text(list, "%sAnzahl Schrauben je Schraubenreihe n╬\\s2╬r = %d\n", OLI_Line_Prefix,
                               c.Bolts_per_Row);
            }
            Write_Distances(list, "Randabstand e╬\\2╬r = %.1lf mm", c.E2, "Lochabstand p╬\\2╬r = %.1lf mm", c.P2);
        });
    }
    // This option and the next are listed only when switched on, so a missing line means that it
    // was not chosen.
    if (c.Bearing_Deformation_Limit != 0) {
        Write_OLI_Text(list, "%sBegrenzung der Lochleibungsverformung\n", OLI_Line_Prefix);
    }
    if (c.Check_Block_Tearing != 0) {
        Write_OLI_Text(list, "%sBlockversagen von Schraubengruppen\n", OLI_Line_Prefix);
    }
    // Bearing uses a single safety factor; the line stays open for its origin.
    Write_OLI_Text(list, "%sMaterialsicherheitsbeiwert:  └╬\\M2╬r = %.2lf", OLI_Line_Prefix, c.Gamma_M2);
    Write_Factor_Origin(list, c.Use_Eurocode_Values);
}
