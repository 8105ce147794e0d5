/*
 * Brings one lap joint record into a consistent state and reports input errors to a listing, to
 * message boxes or to both. The entry function wraps the record, the outputs and an error flag in
 * a CONTEXT that the steps share. Pins take a short path of their own; other kinds are first
 * normalised, then pass hints, category checks, fastener and plate checks and the spacing check as
 * far as these apply to them. Normalising has to come first, because the later steps read the
 * categories, shear planes and options it sets. Errors do not stop the run, so one pass can list
 * several, and a closing line sums them up.
 */
#include "connections/bolts/bolted_lap_joint_validation.h"

#include "connections/bolts/lap_joint_spacings.h"
#include "connections/bolts/resistance_conventions.h"
#include "host/sheets/message_box.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/concrete_values.h"

#include <algorithm>

namespace {

// Lengths at or below this count as not entered, so the checks that depend on them are skipped; it
// also serves as the margin when embedment is compared with the plate thickness.
constexpr double Tolerance = 0.001;     ///< mm
constexpr double Min_Thickness = 1.0;   ///< mm
constexpr double Concrete_Cover = 30.0; ///< mm below the anchor's end: h_min = h_ef + 30 mm + t_h
constexpr double Vertical_Space = 0.3;  ///< cm
// Highest index allowed in Slip_Class when EC3_NAD_Version is 0; other versions allow one class
// more.
constexpr int Highest_Slip_Class_Earlier = 3;
constexpr int Highest_Slip_Class_Later = 4;
constexpr int Slip_Class_D = 3;
// Upper end of the accepted grade range. The class tests compare grades by order, so they rely on
// the BOLT_CLASS values being numbered in the sequence of the table.
constexpr int Max_Table_Class = BOLT_CLASS_STAINLESS_80;

// State of one validation run. J refers to the caller's record, so normalising changes it
// directly. Error is set to 1 by failing steps and is not reset here, which lets later steps see
// whether anything before them failed.
struct CONTEXT
{
    BOLTED_LAP_JOINT& J;
    std::FILE* List;
    int Show;
    int Error = 0;
};

/// An error: its line (with the red mark at its end unless unmarked) and its message box.
void Refuse(CONTEXT& c, const char* line, const char* box, bool marked = true)
{
    // The flag is set before any output, so an error counts even when there is neither a list nor
    // a message box.
    c.Error = 1;
    if (c.List != nullptr && marked) {
        Write_OLI_Text(c.List, "%s%s %s\n", OLI_Line_Prefix, line, Get_Red_Alarm_Mark());
    } else if (c.List != nullptr) {
        Write_OLI_Text(c.List, "%s%s\n", OLI_Line_Prefix, line);
    }
    if (c.Show != 0) {
        PrintMessage("%s", box);
    }
}

int Class_Index(const FASTENER& f)
{
    return Table_Grade(f);
}
bool Is_Table_Class(const FASTENER& f)
{
    // A negative grade is rejected as well as one beyond the table, so both ends have to be
    // tested.
    const int grade = Class_Index(f);
    return grade >= 0 && grade <= Max_Table_Class;
}
bool Is_Preloadable_Class(const FASTENER& f)
{
    const int grade = Class_Index(f);
    return grade >= BOLT_CLASS_8_8 && grade <= Max_Table_Class;
}

void Normalise_Bolt(CONTEXT& c)
{
    BOLTED_LAP_JOINT& j = c.J;
    // In a fitted bolt the shank has to lie in the shear plane, so threads there contradict the
    // input. The option is reported but not cleared.
    if (j.Fastener.Fitted_Bolt != 0 && (j.Options & LAP_THREADS_IN_SHEAR_PLANE) != 0) {
        Refuse(c, "Bei Passschrauben liegt der Schaft in der Scherfuge",
               "Bei Passschrauben liegt der Schaft in der Scherfuge !");
    }
    // A tapped hole holds the thread in the second part itself, so there is one shear plane and
    // the thread lies in it, whatever was entered.
    if (j.Fastener.Threaded_Hole != 0) {
        j.Shear_Planes = 1;
        j.Options |= LAP_THREADS_IN_SHEAR_PLANE;
    }
}

void Normalise_Rivet(CONTEXT& c)
{
    BOLTED_LAP_JOINT& j = c.J;
    // Categories B, C and E depend on controlled preload, which rivets do not provide, so they
    // fall back to the plain shear and tension categories. Other values stay as they are.
    if (j.Shear_Category == CATEGORY_B || j.Shear_Category == CATEGORY_C) {
        j.Shear_Category = CATEGORY_A;
    }
    if (j.Tension_Category == CATEGORY_E) {
        j.Tension_Category = CATEGORY_D;
    }
    // Both pitches being practically zero is what identifies a single rivet. With P1 = 60 and P2 =
    // 0 there is a second rivet in the line of force, and the joint is accepted.
    if (j.Shear_Planes == 1 && j.P1 < Tolerance && j.P2 < Tolerance) {
        // EN 1993-1-8 3.6.1(10): single rivets in single-lap joints are not to be used.
        Refuse(c, "Einschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden",
               "Einschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden!");
    }
    j.Check_Net_Section = 0;
    if (j.Fastener.Threaded_Hole != 0) {
        j.Options |= LAP_THREADS_IN_SHEAR_PLANE;
    }
}

// Reduces the record to what applies to an anchor: one shear plane, no second edge distances, no
// joint length and none of the optional checks. It reports nothing, so it needs only the record
// and not the CONTEXT.
void Normalise_Anchor(BOLTED_LAP_JOINT& j)
{
    if (j.Shear_Category == CATEGORY_B || j.Shear_Category == CATEGORY_C) {
        j.Shear_Category = CATEGORY_A;
    }
    if (j.Tension_Category == CATEGORY_E) {
        j.Tension_Category = CATEGORY_D;
    }
    j.Shear_Planes = 1;
    j.E2_2 = j.E1_2 = j.Joint_Length = 0.0;
    j.Bearing_Deformation_Limit = j.Check_Punching = j.Check_Net_Section = j.Check_Slip = 0;
    // The member reaches 1.5 h_ef beyond the anchors on every side, so that no edge reduces the cone.
    const double h_ef = j.Fastener.Thread_Length;
    // Thread_Length holds the embedment depth h_ef. With h_ef = 100 mm and P1 = 150 mm, B becomes
    // 3 · 100 + 150 = 450 mm, that is 150 mm beyond the anchors on both sides. Entered values of B
    // and L are overwritten.
    j.Plate_2.B = 3.0 * h_ef + j.P1;
    j.Plate_2.L = 3.0 * h_ef + j.P2;
    if (j.Fastener.Threaded_Hole != 0) {
        j.Options |= LAP_THREADS_IN_SHEAR_PLANE;
    }
}

/// Preloaded bolts in category A or D are allowed, but usually the slip-resistant or preloaded categories are meant.
bool Write_Hints(CONTEXT& c)
{
    const BOLTED_LAP_JOINT& j = c.J;
    const FASTENER& f = j.Fastener;
    const bool slip_hint = f.Slip_Resistant != 0 && j.Shear_Category == CATEGORY_A;
    const bool preload_hint = (f.Preloaded != 0 || j.Shear_Category == CATEGORY_B || j.Shear_Category == CATEGORY_C) &&
                              j.Tension_Category == CATEGORY_D;
    if (c.List != nullptr && slip_hint) {
        Write_OLI_Text(c.List, "%sgleitfeste Verbindung: i.A. Schernachweis nach Kategorie B oder C erforderlich %s\n",
                       OLI_Line_Prefix, Get_Purple_Alarm_Mark());
    }
    // A slip hint implies shear category A, so both halves of the condition amount to
    // preload_hint. The two hint lines can therefore appear together.
    if (c.List != nullptr &&
        ((slip_hint && f.Preloaded != 0 && j.Tension_Category == CATEGORY_D) || (!slip_hint && preload_hint))) {
        Write_OLI_Text(c.List, "%svorgespannte Verbindung: i.A. Zugnachweis nach Kategorie E erforderlich %s\n",
                       OLI_Line_Prefix, Get_Purple_Alarm_Mark());
    }
    return slip_hint || preload_hint;
}

void Check_Countersunk_and_Tapped(CONTEXT& c)
{
    BOLTED_LAP_JOINT& j = c.J;
    const FASTENER& f = j.Fastener;
    const double t1 = j.Plate_1.T, t2 = j.Plate_2.T;
    if (f.Countersunk != 0) {
        // At least 1 mm of plate has to remain beyond the countersunk depth: with T_ks = 6 mm, a
        // plate of 6.5 mm is refused and one of 7 mm passes. A missing thickness is skipped here
        // and caught by the plate checks.
        if (f.T_ks > Tolerance && t1 > Tolerance && t1 < f.T_ks + 1.0) {
            Refuse(c, "Senkschraube: t╬\\k,s╬r > t╬\\1╬r - 1 mm", "Senkschraube: tk,s > t1 - 1 mm !!");
        }
        if (f.T_ms > Tolerance && t2 > Tolerance && t2 < f.T_ms + 1.0) {
            Refuse(c, "Senkschraube: t╬\\m,s╬r > t╬\\2╬r - 1 mm", "Senkschraube: tm,s > t2 - 1 mm !!");
        }
    }
    if (f.Threaded_Hole == 0) {
        return;
    }
    j.Shear_Planes = 1;
    // The thread cannot engage over more length than the second part is thick. Thread_Length is
    // the engaged length for bolts and the embedment for anchors, hence the two wordings.
    if (t2 > Tolerance && f.Thread_Length > t2 + Tolerance) {
        if (f.Kind == FASTENER_ANCHOR) {
            Refuse(c, "Ankerschraube: Verankerungstiefe úe > t╬\\f╬r", "Ankerschraube: Verankerungstiefe úe > tf !!");
        } else {
            Refuse(c, "Schraube im Bohrloch mit Gewinde: úe > t╬\\2╬r", "Schraube im Bohrloch mit Gewinde: úe > t2 !!");
        }
    }
}

// Checks the chosen categories against strength class and preload, then brings the slip class into
// the range of the active annex. Shear and tension are judged separately, so one joint can give
// errors for both.
void Check_Categories(CONTEXT& c)
{
    BOLTED_LAP_JOINT& j = c.J;
    const FASTENER& f = j.Fastener;
    if (j.Shear_Category == CATEGORY_A && !Is_Table_Class(f)) {
        Refuse(c, "Kategorie A: Fehler Festigkeitsklasse", "Kategorie A: Fehler Festigkeitsklasse !!");
    }
    if (j.Shear_Category == CATEGORY_B || j.Shear_Category == CATEGORY_C) {
        // Preloaded categories need class 8.8 or higher, whereas A and D accept the whole table.
        if (!Is_Preloadable_Class(f)) {
            Refuse(c, "Kategorie B/C: Fehler Festigkeitsklasse", "Kategorie B/C: Fehler Festigkeitsklasse !!");
        }
        if (f.Slip_Resistant == 0) {
            Refuse(c, "Kategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt",
                   "Kategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt !!");
        }
    }
    if (j.Tension_Category == CATEGORY_D && !Is_Table_Class(f)) {
        Refuse(c, "Kategorie D: Fehler Festigkeitsklasse", "Kategorie D: Fehler Festigkeitsklasse !!");
    }
    if (j.Tension_Category == CATEGORY_E) {
        if (!Is_Preloadable_Class(f)) {
            Refuse(c, "Kategorie E: Fehler Festigkeitsklasse", "Kategorie E: Fehler Festigkeitsklasse !!");
        }
        if (f.Preloaded == 0) {
            Refuse(c, "Kategorie E: Fehler - Schraube nicht vorgespannt",
                   "Kategorie E: Fehler - Schraube nicht vorgespannt !!");
        }
    }
    // For version 0, entries of -1 and 7 become 0 and 3; for other versions they become 3 and 4.
    // Afterwards the index fits the table in either case.
    if (EC3_NAD_Version == 0) {
        j.Slip_Class = std::clamp(j.Slip_Class, 0, Highest_Slip_Class_Earlier);
    } else if (j.Slip_Class < 0) {
        // No class of the table: take class D, whose slip factor μ = 0.2 is the smallest.
        j.Slip_Class = Slip_Class_D;
    } else {
        j.Slip_Class = std::min(j.Slip_Class, Highest_Slip_Class_Later);
    }
}

// The same text serves the listing and the message box, and the listing line carries no red mark.
void Check_Thicknesses(CONTEXT& c, const char* box)
{
    if (c.J.Plate_1.T < Min_Thickness || c.J.Plate_2.T < Min_Thickness) {
        Refuse(c, box, box, false);
    }
}

void Check_Anchor_Parts(CONTEXT& c)
{
    BOLTED_LAP_JOINT& j = c.J;
    j.Fixity_Degree = std::clamp(j.Fixity_Degree, 1.0, 2.0);
    if (Check_Plate(&j.Plate_1, c.List, c.Show, PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL, "Stahlplatte: ") != 0) {
        c.Error = 1;
    }
    // Plate_2 is the concrete member here, so it gets its values from the concrete class instead
    // of passing through the steel plate check.
    Set_Concrete_Values_by_Class(&j.Plate_2);
    const double t1 = j.Plate_1.T, t2 = j.Plate_2.T;
    if (t1 < Min_Thickness) {
        Refuse(c, "Fehler in der Stahlplattendicke", "Fehler in der Stahlplattendicke", false);
    }
    if (t2 < Min_Thickness) {
        Refuse(c, "Fehler in der Dicke des Betonquerschnitts", "Fehler in der Dicke des Betonquerschnitts", false);
    }
    // The minimum thickness is judged only if nothing has failed so far, including errors from
    // earlier steps, since h_min is built from the fastener's own input.
    if (t1 < Min_Thickness || t2 < Min_Thickness || c.Error != 0) {
        return;
    }
    const FASTENER& f = j.Fastener;
    const double t_h = f.Anchor_Head_Plate == 1 ? f.Anchor_Plate_Thickness : 0.0;
    // With h_ef = 120 mm and a head plate of 10 mm, h_min = 120 + 30 + 10 = 160 mm. Without a head
    // plate the last term is zero and 150 mm is enough.
    const double h_min = f.Thread_Length + Concrete_Cover + t_h;
    if (t2 < h_min) {
        c.Error = 1;
        if (c.List != nullptr) {
            Write_OLI_Text(c.List, "%sFehler: Dicke des Betonquerschnitts < %.1lf mm %s\n", OLI_Line_Prefix, h_min,
                           Get_Red_Alarm_Mark());
        }
        if (c.Show != 0) {
            PrintMessage("Fehler: Dicke des Betonquerschnitts < %.1lf mm !!", h_min);
        }
    }
}

void Check_Fastener_and_Plates(CONTEXT& c)
{
    BOLTED_LAP_JOINT& j = c.J;
    // Results are collected instead of returned at once, so faults in the fastener and in both
    // plates are reported in the same run.
    if (Check_Fastener(&j.Fastener, c.List, c.Show) != 0) {
        c.Error = 1;
    }
    if (j.Fastener.Kind == FASTENER_ANCHOR) {
        Check_Anchor_Parts(c);
        return;
    }
    constexpr int mask = PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL;
    if (Check_Plate(&j.Plate_1, c.List, c.Show, mask, "Blech 1: ") != 0) {
        c.Error = 1;
    }
    if (Check_Plate(&j.Plate_2, c.List, c.Show, mask, "Blech 2: ") != 0) {
        c.Error = 1;
    }
    Check_Thicknesses(c, "Fehler in den Blechdicken");
}

void Validate_Pin(CONTEXT& c)
{
    BOLTED_LAP_JOINT& j = c.J;
    // A pin connection is treated as double shear whatever was entered. Categories, hints and
    // spacings are not looked at on this path.
    j.Shear_Planes = 2;
    if (Check_Pin_Material(&j.Fastener, c.List, c.Show) != 0) {
        c.Error = 1;
    }
    constexpr int mask = PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL;
    if (Check_Plate(&j.Plate_1, c.List, c.Show, mask, "Augenblech 1: ") != 0) {
        c.Error = 1;
    }
    if (Check_Plate(&j.Plate_2, c.List, c.Show, mask, "Augenblech 2: ") != 0) {
        c.Error = 1;
    }
    Check_Thicknesses(c, "Fehler in den Blechdicken");
}

} // namespace

double Lap_Joint_Hole_Diameter(const FASTENER& fastener)
{
    // For a rivet the hole diameter is kept in the thickness field of the fastener's Plate record.
    // Other kinds add the clearance: d = 20 mm with 2 mm clearance gives 22 mm.
    if (fastener.Kind == FASTENER_RIVET) {
        return fastener.Plate.T;
    }
    return fastener.D + Hole_Clearance(fastener);
}

int Validate_Bolted_Lap_Joint(BOLTED_LAP_JOINT* joint, std::FILE* list, int show)
{
    // The range test relies on the kinds being numbered without a break from FASTENER_BOLT to
    // FASTENER_ANCHOR.
    if (joint == nullptr || joint->Fastener.Kind < FASTENER_BOLT || joint->Fastener.Kind > FASTENER_ANCHOR) {
        return 0;
    }
    CONTEXT c{*joint, list, show};
    BOLTED_LAP_JOINT& j = *joint;
    const int kind = j.Fastener.Kind;
    j.Angle_Bolts_per_Row = std::max(j.Angle_Bolts_per_Row, 1);
    if (kind == FASTENER_PIN) {
        Validate_Pin(c);
    } else {
        if (kind == FASTENER_BOLT) {
            Normalise_Bolt(c);
        } else if (kind == FASTENER_INJECTION_BOLT) {
            // For injection bolts the thread position follows from the hole alone: the entered
            // option is cleared and set again only for a tapped hole.
            j.Options &= ~LAP_THREADS_IN_SHEAR_PLANE;
            if (j.Fastener.Threaded_Hole != 0) {
                j.Options |= LAP_THREADS_IN_SHEAR_PLANE;
            }
        } else if (kind == FASTENER_RIVET) {
            Normalise_Rivet(c);
        } else {
            Normalise_Anchor(j);
        }
        bool hint = false;
        if (kind == FASTENER_BOLT || kind == FASTENER_ANCHOR) {
            hint = Write_Hints(c);
            Check_Countersunk_and_Tapped(c);
        }
        if (kind == FASTENER_BOLT || kind == FASTENER_INJECTION_BOLT) {
            Check_Categories(c);
        }
        Check_Fastener_and_Plates(c);
        // Anchors have no spacing check, and a shear category below A switches it off for the
        // other kinds.
        const bool spacings = kind != FASTENER_ANCHOR && j.Shear_Category >= CATEGORY_A;
        if (spacings) {
            // The errors found so far are passed along, and a failure here adds to them without
            // replacing them.
            if (Check_Lap_Joint_Spacings(j, list, show, c.Error) != 0) {
                c.Error = 1;
            }
        } else if (list != nullptr && c.Error == 0 && hint) {
            Add_OLI_Vertical_Space(Vertical_Space);
        }
        // Adds the gap after a hint when the spacing step ran without error but Spacings_Unchecked
        // is set.
        if (spacings && c.Error == 0 && j.Spacings_Unchecked != 0 && hint && list != nullptr) {
            Add_OLI_Vertical_Space(Vertical_Space);
        }
    }
    if (c.Error != 0 && list != nullptr) {
        Write_OLI_Text(list, "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n",
                       OLI_Line_Prefix, Get_Red_Alarm_Mark());
    }
    return c.Error;
}
