// The rules the joint reader applies to older records and to records of other members of the family.

#include "connections/joint/joint_file_rules.h"

#include "connections/joint/joint_copies.h"
#include "connections/joint/joint_defaults.h"
#include "connections/joint/joint_geometry_functions.h"
#include "exchange/family_switches.h"
#include "host/sheets/message_box.h"
#include "host/system/current_object.h"
#include "report/text/text_records.h"

#include <cmath>
#include <initializer_list>

namespace joint_detail {
namespace {

constexpr double Degrees_to_Radians = 0.017453292519943295;
// Lengths up to this value count as not entered, so a stored zero or a tiny remainder keeps the
// rules for plates, stiffeners and overhangs from acting on them.
constexpr double Length_Given = 0.1;
/// Tolerance of the stiffener length test of two-sided joints (mm).
constexpr double Length_Tolerance = 0.001;

/// Boxes and questions of these rules stay away in a batch run and on import.
bool May_Talk()
{
    // Only messages depend on this. The rules change the joint in the same way when it is false,
    // apart from the two questions, which then count as answered no.
    return !Batch_Mode && !Data_Imported;
}

// Shows the lines in one box without asking May_Talk, so the caller decides whether a box is
// allowed. Init_Message has to come before the first Fill_Message, and Draw_Message after the
// last.
void Show_Box(std::initializer_list<const char*> lines)
{
    Init_Message();
    for (const char* line : lines) {
        Fill_Message(line);
    }
    Draw_Message();
}

// The usual way to report a changed value: in a batch run or on import the text is dropped, while
// the change made by the caller stands.
void Note(std::initializer_list<const char*> lines)
{
    if (May_Talk()) {
        Show_Box(lines);
    }
}

/// A question left unasked is answered no: the option stays.
bool Asked_Yes(std::initializer_list<const char*> lines)
{
    // Leaves before the message is begun, so a silent run neither waits for an answer nor leaves a
    // half-filled box behind.
    if (!May_Talk()) {
        return false;
    }
    Init_Message();
    for (const char* line : lines) {
        Fill_Message(line);
    }
    // Only ANSWER_YES switches an option off; every other result keeps it.
    return Answer_is_Yes(ANSWER_NO) == ANSWER_YES;
}

// The joint kind alone is not enough: a beam splice counts only if side 0 is connected by splice
// plates. Side 1 is not looked at.
bool Is_Splice_Plate_Joint(const JOINT_GEOMETRY& g)
{
    return g.Joint_Kind == JOINT_BEAM_SPLICE && g.Side[0].Connection_Kind == CONNECTION_SPLICE_PLATES;
}

/// The sides in use: side 0 unless only side 1 is, side 1 when it is.
bool Side_Used(const JOINT_GEOMETRY& g, int side)
{
    // With both sides selected, each of the two tests is true. Loops over the sides need this
    // check because the record structure holds two sides even when one is in use.
    return side == 0 ? g.Side_Selection != JOINT_SIDES_1 : g.Side_Selection != JOINT_SIDES_0;
}

// Supplies the head plate data for frame corners of variant 1 or 2 with an end plate on side 0,
// provided the reader raised Old_Head_Plate_Flag. The thickness is taken from the plate that
// Get_T_Stub_Flange_Plate works out from the geometry, so the geometry of side 0 must already be
// read.
void Head_Plate_of_Old_Frame_Corners(JOINT& j, const JOINT_READ_CONTEXT& context)
{
    JOINT_GEOMETRY& g = j.Geometry;
    const JOINT_SIDE& s = g.Side[0];
    if (!(g.Joint_Variant == 1 || g.Joint_Variant == 2) || s.Connection_Kind != CONNECTION_END_PLATE ||
        !context.Old_Head_Plate_Flag) {
        return;
    }
    JOINT_STIFFENING_PLATE plate;
    Get_T_Stub_Flange_Plate(g, 0, 0, &plate);
    g.Tension_Plate_Thickness = plate.Plate.T;
    // An end plate that projects at the top makes the head plate ineffective: an overhang of 30
    // gives 0, an overhang of 0 gives 1.
    g.Head_Plate_Effective = s.End_Plate_Overhang_Top > Length_Given ? 0 : 1;
    // Both values are stored before this exit, so silent runs get the same joint. The box is only
    // for plates that have just been marked ineffective.
    if (g.Head_Plate_Effective || !May_Talk()) {
        return;
    }
    Init_Message();
    Fill_Message("Kopfplatte bei geschraubten Rahmenecken:");
    Fill_Message("Die Kopfplatte ist statisch nicht relevant und wird daher bei der Bemessung nicht berücksichtigt!");
    // The added lines appear when nothing else stiffens the corner. Variant 1 looks for column
    // stiffeners, variant 2 for a beam stiffener.
    if ((g.Joint_Variant == 1 && g.Column_Stiffener_Count == 0) ||
        (g.Joint_Variant == 2 && s.Beam_Stiffener_Kind == BEAM_STIFFENER_NONE)) {
        Fill_Message("------");
        Fill_Message("Aussteifend wirken nur Stegbleche und Stegsteifen.");
    }
    Draw_Message();
}

/// Old frame corners measured the intermediate stiffeners from the top of the end plate; they now count from the
/// upper column stiffener, which an effective head plate replaces.
void Intermediate_Stiffeners_of_Frame_Corners(JOINT_GEOMETRY& g)
{
    const double t = g.Tension_Plate_Thickness;
    // The shift applies only where an effective head plate of known thickness exists together with
    // column stiffeners. For old records Head_Plate_of_Old_Frame_Corners supplies the flag and the
    // thickness, so it has to run before this rule.
    if (g.Joint_Kind != JOINT_FRAME_CORNER || g.Joint_Variant != 1 || !g.Head_Plate_Effective || t <= Length_Given ||
        g.Column_Stiffener_Count <= 0) {
        return;
    }
    bool changed = false;
    for (int side = 0; side < 2; ++side) {
        JOINT_SIDE& s = g.Side[side];
        // A side without an intermediate stiffener, or with no distance entered, is passed over;
        // otherwise an empty distance would turn into a seemingly entered one.
        if (!Side_Used(g, side) || s.Connection_Kind != CONNECTION_END_PLATE || s.Intermediate_Stiffener <= 0 ||
            s.Intermediate_Stiffener_Distance <= Length_Given) {
            continue;
        }
        // Dividing the plate thickness by this cosine gives its extent along the end plate for an
        // inclined beam. A level beam uses exactly 1, whatever angle is still stored.
        const double c = s.Beam_Inclined ? std::cos(s.Beam_Inclination * Degrees_to_Radians) : 1.0;
        const double h = s.End_Plate_Overhang_Top;
        double& d = s.Intermediate_Stiffener_Distance;
        d = t / c > h ? d - h + t / (2.0 * c) : d + h - t / (2.0 * c);
        changed = true;
    }
    // Collected over both sides so that the user sees one note, even if two distances were
    // changed.
    if (changed) {
        Note({"Der Abstand der Zwischensteifen bezieht sich auf die oberen Stützensteifen.",
              "Ist die Kopfplatte 'statisch wirksam', wird sie maßgebend für den Abstand.",
              "Daher wurde Abstand der Zwischensteifen von den oberen Stützensteifen angepasst!"});
    }
}

void Two_Sided_Joints(JOINT_GEOMETRY& g)
{
    // Beam-to-column joints qualify in every variant, frame corners and column heads only in
    // variant 1.
    const bool kind =
        g.Joint_Kind == JOINT_BEAM_TO_COLUMN ||
        ((g.Joint_Kind == JOINT_FRAME_CORNER || g.Joint_Kind == JOINT_COLUMN_HEAD) && g.Joint_Variant == 1);
    if (!kind || g.Side_Selection != JOINT_SIDES_BOTH || g.Column_Stiffener_Count <= 0) {
        return;
    }
    // The distance is cleared along with the stiffener, so no stale length stays in the record.
    // The note is given for each side that had one.
    for (JOINT_SIDE& s : g.Side) {
        if (s.Intermediate_Stiffener > 0) {
            s.Intermediate_Stiffener = 0;
            s.Intermediate_Stiffener_Distance = 0.0;
            Note({"Bei zweiseitigen Anschlussknoten können Zwischensteifen nicht berücksichtigt werden!"});
        }
    }
    const STEEL_PROFILE& c = g.Column_Profile;
    double& l = g.Column_Stiffener.L;
    // A stiffener shorter than the clear height between the column flanges, less the cutout, loses
    // its length. With h = 300, flanges of 15 each and no cutout the limit is 270.001, so a length
    // of 200 becomes 0. A length that is already 0 is left alone without a note.
    if (l > Length_Given && l < c.h + Length_Tolerance - c.t_fo - c.t_fu - g.Column_Stiffener_Cutout) {
        l = 0.0;
        Note({"Bei zweiseitigen Anschlussknoten sind Stegsteifen stets zwischenliegend anzuordnen!"});
    }
}

void Local_Shear_Resistance_Question(JOINT& j)
{
    JOINT_GEOMETRY& g = j.Geometry;
    // There is nothing to ask if the option is already off, for a beam splice, or while
    // Joint_Option_1 is 0.
    if (j.Joint_Option_1 == 0 || g.Joint_Kind == JOINT_BEAM_SPLICE || !g.Local_Shear_Resistance) {
        return;
    }
    for (int side = 0; side < 2; ++side) {
        const int kind = g.Side[side].Connection_Kind;
        // Welded sides are affected in any case, end plates only with Joint_Option_8 set.
        const bool affected = kind == CONNECTION_WELDED || (kind == CONNECTION_END_PLATE && j.Joint_Option_8);
        if (!Side_Used(g, side) || !affected) {
            continue;
        }
        if (Asked_Yes({"Die Option zur Berücksichtigung der lokalen Schubtragfähigkeit betrifft nun",
                       "ebenfalls den Trägersteg. Daher kann es zu einer Erhöhung der Ausnutzung",
                       "gegenüber der Vorgängerversion kommen. Soll die Option deaktiviert werden?"})) {
            g.Local_Shear_Resistance = 0;
        }
        return; // asked at most once
    }
}

void Exporter_Level_Warning(const JOINT_READ_CONTEXT& context)
{
    const int application = CurOb_Application_Number();
    // Two applications compare the exporter's level with Program_Variant_Level, the separation
    // layer application with Program_Variant_Flag_2. Any other application never warns.
    const bool too_high =
        ((application == APPLICATION_NO_VARIANTS || application == APPLICATION_FRAME_CORNERS) &&
         context.Exporter_Level > Program_Variant_Level) ||
        (application == APPLICATION_SEPARATION_LAYER && context.Exporter_Level > Program_Variant_Flag_2);
    // May_Talk is not used here because an import must warn too; it has its own wording below.
    // Only a batch run stays silent.
    if (!too_high || Batch_Mode) {
        return;
    }
    if (Data_Imported) {
        PrintMessage("!! ACHTUNG !!\nDie Importdaten erfordern eine höhere Ausbaustufe des Programms\nDie Daten werden "
                     "ggf. nicht korrekt importiert.");
    } else {
        PrintMessage("!! ACHTUNG !!\nDie Eingabedaten erfordern eine höhere Ausbaustufe des Programms\nDie Daten "
                     "werden ggf. nicht korrekt eingelesen.");
    }
}

void Method_Notes(const JOINT& j, const JOINT_READ_CONTEXT& context)
{
    if (!May_Talk()) {
        return;
    }
    const int rv = context.Record_Version;
    // The limits overlap, so a record can raise several notes: version 10 with Joint_Option_7 set
    // gives the first, and also the third if the program level is above 0. The second needs that
    // option off and so never appears with the others.
    if (rv <= 11 && j.Joint_Option_7) {
        PrintMessage("*** Nachweis der Schweißnähte ***\nNach der konventionellen Methode werden die Querkräfte\njetzt "
                     "alleine von den Stegnähten übernommen.");
    }
    if (rv <= 13 && j.Joint_Option_9 && context.Old_Component_Switch && !j.Joint_Option_7) {
        PrintMessage("*** Grundkomponenten mit Teilschnittgrößen ***\nDie Berechnung der Grundkomponente 19 wird nicht "
                     "mehr unterstützt.\nAktivieren Sie bitte den Nachweis der Schweißnähte.");
    }
    if (rv <= 17 && Program_Variant_Level > 0 && j.Joint_Option_7) {
        PrintMessage("*** Schweißnahtnachweis bei Voute/Trägerneigung ***\nBisher wurden die Umlenkkräfte bei nicht "
                     "rechtwinkligen Verbindungen nicht berücksichtigt.\nJetzt erfolgt ein zusätzlicher Nachweis, der "
                     "deaktiviert werden kann (s. weitere Einstellugen)");
    }
}

/// The simplest program level holds one right-hand side with uniform rows of four bolts.
void Reduced_Program_Level(JOINT& j, const JOINT_READ_CONTEXT& context)
{
    JOINT_GEOMETRY& g = j.Geometry;
    // Applies only if the program runs at level 0 and the record comes from a higher level.
    if (Program_Variant_Level != 0 || context.Exporter_Level <= 0) {
        return;
    }
    // These boxes are meant for an interactive import, where May_Talk is false. That is why
    // Show_Box is called directly instead of Note.
    const bool box = Data_Imported && !Batch_Mode;
    if (g.Side_Selection == JOINT_SIDES_1) {
        Copy_Joint_Side(g.Side[1], g.Side[0]);
        if (box) {
            Show_Box({"In diese Programmversion können nur rechtsseitige Verbindungen geladen werden.",
                      "Die Geometrie wird angepasst, die Transformation der Schnittgrößen erfolgt jedoch nicht!"});
        }
    } else {
        Copy_Joint_Side(g.Side[0], g.Side[1]);
    }
    const JOINT_SIDE& s = g.Side[0];
    if (s.Bolts_per_Row != 4) {
        return;
    }
    for (int i = 0; i < s.Bolt_Row_Count && i < Joint_Max_Bolt_Rows; ++i) {
        if (s.Row_Bolt_Count[i] != 4) {
            if (box) {
                Show_Box({"In diese Programmversion können nur Stöße mit einer gleichmäßigen Anzahl",
                          "von 4 Schrauben je Reihe geladen werden. Die Geometrie wird angepasst."});
            }
            return;
        }
    }
}

// An end plate counts for every joint kind. A welded side counts too, except in a beam splice
// whose Connection_Option is 1.
bool Welded_Side_Counts_for_Local_Welds(const JOINT_GEOMETRY& g, const JOINT_SIDE& s)
{
    if (s.Connection_Kind == CONNECTION_END_PLATE) {
        return true;
    }
    return s.Connection_Kind == CONNECTION_WELDED && (g.Joint_Kind != JOINT_BEAM_SPLICE || s.Connection_Option != 1);
}

void Local_Weld_Resistance_Question(JOINT& j, const JOINT_READ_CONTEXT& context)
{
    JOINT_GEOMETRY& g = j.Geometry;
    // Asks only when a program of level 2 or more reads a record from level 1 or below, and the
    // option is still on.
    if (Program_Variant_Level < 2 || context.Exporter_Level > 1 ||
        CurOb_Application_Number() == APPLICATION_SEPARATION_LAYER || !g.Local_Weld_Resistance) {
        return;
    }
    // Both sides are examined before asking, so there is one question for the joint.
    bool affected = false;
    for (int side = 0; side < 2; ++side) {
        affected = affected || (Side_Used(g, side) && Welded_Side_Counts_for_Local_Welds(g, g.Side[side]));
    }
    if (affected && Asked_Yes({"Die Option zur Berücksichtigung der lokalen Schweißnahttragfähigkeit betrifft nun",
                               "sämtliche Grundkomponenten. Daher kann es zu einer Erhöhung der Ausnutzung",
                               "gegenüber der Vorgängerversion kommen. Soll die Option deaktiviert werden?"})) {
        g.Local_Weld_Resistance = 0;
    }
}

} // namespace

// Returns 0 if the joint's family matches what the caller expects and 1 if not. The result is the
// same in a batch run; only the message is left out.
int Refuse_Other_Splice_Family(const JOINT& joint, const JOINT_READ_CONTEXT& context)
{
    const bool is_splice = Is_Splice_Plate_Joint(joint.Geometry);
    if (context.Splice_Plate_Expected == (is_splice ? 1 : 0)) {
        return 0;
    }
    if (!Batch_Mode) {
        if (context.Splice_Plate_Expected) {
            PrintMessage("!! ACHTUNG !!\nDie Importdaten können nur aus dem Programm K7-EC3RU - Laschenstoß "
                         "übernommen werden!");
        } else {
            PrintMessage("!! ACHTUNG !!\nDie Importdaten können nicht aus dem Programm K7-EC3RU - Laschenstoß "
                         "übernommen werden!");
        }
    }
    return 1;
}

void Apply_Side_0_Rules(JOINT& j, const JOINT_READ_CONTEXT& context)
{
    const JOINT_GEOMETRY& g = j.Geometry;
    const int gv = context.Geometry_Version;
    // Purely a notice: no bolt group is changed here. It needs at least two bolt rows, since a
    // single row forms no group with another.
    if (gv <= 28 && g.Side[0].Connection_Kind == CONNECTION_END_PLATE && g.Side[0].Bolt_Row_Count > 1 && May_Talk()) {
        Init_Message();
        Fill_Message("Stirnblechanschluss:");
        Fill_Message("Sind mehrere Schraubenreihen vorgesehen, werden Schraubengruppen nun automatisch gebildet.");
        if (CurOb_Application_Number() != APPLICATION_SEPARATION_LAYER) {
            Fill_Message("--------------------");
            Fill_Message("Bei Aktivierung der Funktion 'weitere Einstellungen' (s. 1.Registerblatt) kann die");
            Fill_Message("automatische Generierung von Schraubengruppen (s. 'Schraubengruppen automatisch',");
            Fill_Message("2.Registerblatt) unterdrückt und der bisherige Zustand wieder hergestellt werden.");
        }
        Draw_Message();
    }
    if (CurOb_Application_Number() == APPLICATION_FRAME_CORNERS && gv <= 32) {
        Head_Plate_of_Old_Frame_Corners(j, context);
    }
}

// Brings the geometry up to date step by step. Each step has its own version limit, so an old
// record passes through several of them, and later steps build on values set by earlier ones.
void Apply_Geometry_Rules(JOINT& j, const JOINT_READ_CONTEXT& context)
{
    JOINT_GEOMETRY& g = j.Geometry;
    const int gv = context.Geometry_Version;
    // Symmetric ribs were the only ones before the switch was stored: 2 reads "at the lower flange only".
    constexpr int ribs_of_old_records = 2;
    if (gv <= 48) {
        g.Side[0].Rib_Symmetric = ribs_of_old_records;
    }
    if (gv >= 38 && gv <= 47) {
        g.Side[1].Rib_Symmetric = ribs_of_old_records;
    }
    // Has to come before the steps that loop over both sides, so that they find side 1 filled.
    if (gv <= 37) {
        Copy_Joint_Side(g.Side[0], g.Side[1]);
    }
    if (gv <= 41) {
        Intermediate_Stiffeners_of_Frame_Corners(g);
    }
    // Must follow the general rib rule above, which has just set side 0 to 2; in the other order
    // this 0 would be overwritten.
    if (gv <= 47 && g.Joint_Kind == JOINT_COLUMN_HEAD && g.Joint_Variant == 2) {
        g.Side[0].Rib_Symmetric = 0;
    }
    // Not tied to a version: a record with either of these settings gets Further_Settings switched
    // on.
    if (j.Further_Settings == 0 && (g.Reduce_Bolt_Resistance != 0 || g.Geometry_Option_3 == 0)) {
        j.Further_Settings = 1;
    }
    // Runs after the distance shift, so a two-sided frame corner with column stiffeners ends up
    // with its intermediate stiffeners removed, whatever was shifted before.
    if (gv <= 42) {
        Two_Sided_Joints(g);
    }
    if (gv <= 45 && CurOb_Application_Number() == APPLICATION_SEPARATION_LAYER &&
        g.Side[0].Separation_Layer == SEPARATION_LAYER_EARLIER_BEARING) {
        Note({"Fa. Calenberg Ingenieure GmbH stellt als thermische Trennschicht",
              "ein neues Kerncompactlager (Zulassung als Baulager bis 2029) zur Verfügung.",
              "Das bisherige Kerncompaktlager (Zulsaaung bis 2016) wird nicht mehr vertrieben."});
    }
    if (gv <= 49 && Program_Variant_Level >= 2) {
        Local_Shear_Resistance_Question(j);
    }
    if (gv <= 52) {
        // The old method value carries two meanings and must be read before it is overwritten: an
        // old 2 gives component flag 1 and method 1, an old 0 gives flag 0 and method 1.
        g.Normal_Force_in_Components = g.Interaction_Method > 0 ? 1 : 0;
        g.Interaction_Method = 1;
    }
}

void Apply_Option_Substitutes(JOINT& j, const JOINT_READ_CONTEXT& context, int option_22_before)
{
    const int rv = context.Record_Version;
    if (rv <= 3) {
        j.Joint_Option_1 = 1;
    }
    if (rv <= 9) {
        j.Further_Settings = 1;
    }
    if (rv <= 12) {
        // Older records are treated as having one fastener for the whole joint; the copy makes the
        // fastener of side 0 and that of the joint agree.
        j.Uniform_Fastener = 1;
        Copy_Fastener(&j.Geometry.Side[0].Fastener, &j.Fastener);
    }
    // True for an import from a lower level, for example exporter level 1 into program level 2.
    // Records loaded normally never meet it.
    const bool lower_exporter = Data_Imported && context.Exporter_Level < Program_Variant_Level;
    if (rv >= 15 && lower_exporter) {
        j.Further_Settings = 1;
    }
    if (rv >= 16 && lower_exporter) {
        // Puts back the value handed in by the caller, so the import does not decide this option.
        j.Joint_Option_22 = option_22_before;
    }
}

void Apply_Option_Rules(JOINT& j, const JOINT_READ_CONTEXT& context)
{
    JOINT_GEOMETRY& g = j.Geometry;
    const int application = CurOb_Application_Number();
    // The variant is fitted to the running application: frame corners have no variant 0, and the
    // application without variants accepts no positive one.
    if (application == APPLICATION_FRAME_CORNERS && g.Joint_Variant == 0) {
        g.Joint_Variant = 1;
    }
    if (application == APPLICATION_NO_VARIANTS && g.Joint_Variant > 0) {
        g.Joint_Variant = 0;
    }
    Exporter_Level_Warning(context);
    constexpr double column_end_given = 0.1;
    // An entered column end distance on side 0 turns Further_Settings on for these old records.
    if (context.Record_Version <= 10 && g.Joint_Kind == JOINT_BEAM_TO_COLUMN &&
        g.Side[0].Column_End_Distance > column_end_given) {
        j.Further_Settings = 1;
    }
    Method_Notes(j, context);
    Reduced_Program_Level(j, context);
}

void Apply_Last_Rules(JOINT& j, const JOINT_READ_CONTEXT& context)
{
    JOINT_GEOMETRY& g = j.Geometry;
    const bool head_without_option_20 = g.Joint_Kind == JOINT_COLUMN_HEAD && j.Joint_Option_20 == 0;
    // At level 0 only the column head rule applies; the bolt group note and the weld question are
    // for higher levels.
    if (Program_Variant_Level <= 0) {
        if (head_without_option_20) {
            j.Further_Settings = 1;
        }
        return;
    }
    const bool end_plate =
        g.Side[0].Connection_Kind == CONNECTION_END_PLATE || g.Side[1].Connection_Kind == CONNECTION_END_PLATE;
    // Tested before the column head rule below can set Further_Settings. In the other order, such
    // a joint would lose this note.
    if (j.Further_Settings == 0 && end_plate && g.Auto_Bolt_Groups && g.Bolt_Group_Method == 0) {
        Note({"Ein verbessertes Verfahren zur automatischen Bildung von Schraubengruppen wurde implementiert.",
              "------", "Um ältere Ergebnisse zu reproduzieren, kann die Einstellung geändert werden,",
              "indem der Schalter 'weitere Einstellungen' auf dem ersten Registerblatt gesetzt wird.",
              "Der Schalter zur Änderung des Verfahrens für 'Schraubengruppen automatisch bilden'",
              "befindet sich in den Registern zur Anschlussbeschreibung."});
    }
    if (head_without_option_20) {
        j.Further_Settings = 1;
    }
    Local_Weld_Resistance_Question(j, context);
}

} // namespace joint_detail
