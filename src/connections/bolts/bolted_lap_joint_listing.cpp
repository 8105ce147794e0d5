/*
 * Writes the input of a lap joint as indented German text: the fastener, then the connected parts,
 * then the proofs. The fastener kind picks the branch: an anchor gets a steel plate and a concrete
 * section, a pin gets eye bars and its own proof list, and the other kinds share plates and
 * categories. The joint is only read, and each call appends to the list, so call order is the
 * order of the text. The functions share the writer's left indent, which INDENT raises and
 * restores. Nothing is validated here, hence the range checks on categories and slip class.
 */
#include "connections/bolts/bolted_lap_joint_check.h"

#include "connections/bolts/resistance_conventions.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/material_texts.h"

#include <array>
#include <string>

namespace {

constexpr double Indent_Step = 0.3;    ///< cm
constexpr double Tolerance = 0.001;    ///< mm
constexpr double Min_Pitch = 0.1;      ///< mm
// Areas up to this size count as not entered and get no line.
constexpr double Min_Net_Area = 0.1;   ///< mm²
constexpr double Row_Tolerance = 0.01; ///< mm
constexpr int Plate_Flags = 0x45;
// Differs from Plate_Flags only by the cleared bit 0x01. It goes with the extended listing, in
// which Print_Plates writes the steel material by thickness in a separate call.
constexpr int Plate_Flags_Extended = 0x44;
constexpr int Concrete_Flags = 0x240;
// Indexed by Slip_Class together with Slip_Letters, so both arrays must keep the same order.
// Indices 2 and 4 both print class C, and the factor, 0.30 or 0.35, tells them apart.
constexpr std::array<double, Slip_Class_Count> Slip_Factors = {0.5, 0.4, 0.3, 0.2, 0.35};
constexpr std::array<const char*, Slip_Class_Count> Slip_Letters = {"A", "B", "C", "D", "C"};

/// Raises the left indent for a block and lowers it again.
struct INDENT
{
    // The absolute indent found on entry, so nested blocks return to their own level: from 0.6 cm
    // an inner block goes to 0.9 cm and then back to 0.6 cm.
    double Saved;
    // The object needs a name where it is used. An unnamed temporary would be destroyed at the end
    // of its statement, and the block would print without the indent.
    INDENT() : Saved(Get_OLI_Left_Indent()) { Set_OLI_Left_Indent(Saved + Indent_Step); }
    ~INDENT() { Set_OLI_Left_Indent(Saved); }
    // Copying is barred because the destructor of a copy would reset the indent a second time,
    // possibly in the middle of another block.
    INDENT(const INDENT&) = delete;
    INDENT& operator=(const INDENT&) = delete;
};

// Gives the noun that follows "je" in the force lines. The results are string literals, so callers
// may keep the pointer. FASTENER_BOLT has no case of its own and takes the default.
const char* Kind_Name(int kind)
{
    switch (kind) {
    case FASTENER_RIVET:
        return "Niet";
    case FASTENER_INJECTION_BOLT:
        return "Injektionsschraube";
    case FASTENER_PIN:
        return "Bolzen";
    case FASTENER_ANCHOR:
        return "";
    default:
        return "Schraube";
    }
}

int Plate_Mask(const BOLTED_LAP_JOINT& j)
{
    // An anchor joint keeps the normal flags even in the extended listing, since
    // Print_Anchor_Parts makes no separate call for the material.
    if (j.Extended_Listing != 0 && j.Fastener.Kind != FASTENER_ANCHOR) {
        return Plate_Flags_Extended;
    }
    return Plate_Flags;
}

void Print_Anchor_Parts(const BOLTED_LAP_JOINT& j, std::FILE* list, int detail)
{
    Write_OLI_Text(list, "%s╬HAnschlusselemente\n", OLI_Line_Prefix);
    const INDENT indent;
    Write_OLI_Text(list, "%sStahlplatte mit ", OLI_Line_Prefix);
    Print_Plate(&j.Plate_1, list, Plate_Mask(j), detail, "p");
    if (j.Has_Packing != 0) {
        Write_OLI_Text(list, "%sMörtelschicht mit Dicke t╬\\m╬r = %.1lf mm", OLI_Line_Prefix, j.Packing_Thickness);
        // The fixity degree appears only with a mortar layer and an anchor head plate together. It
        // continues the line of the mortar thickness, which is why the line break is written after
        // this condition.
        if (j.Fastener.Anchor_Head_Plate > 0) {
            Write_OLI_Text(list, ",  Einspanngrad der Ankerschraube ║╬\\M╬r = %.2lf", j.Fixity_Degree);
        }
        Write_OLI_Text(list, "\n");
    }
    Write_OLI_Text(list, "%sBetonquerschnitt mit ", OLI_Line_Prefix);
    Print_Plate(&j.Plate_2, list, Concrete_Flags, detail, "f");
    Write_OLI_Text(list, "\n");
    // Writes the required width and length as formulas and puts the entered Plate_2.B and
    // Plate_2.L behind them for the reader to compare; nothing is calculated here. P1 adds its row
    // term to the width and P2 to the length, and a pitch of 0.01 mm or less leaves the term out.
    Write_OLI_Text(list, "%sHinweis: Querschnittsbreite > 3%súe", OLI_Line_Prefix, OLI_Times_Sign);
    if (j.P1 > Row_Tolerance) {
        Write_OLI_Text(list, "+(n╬\\s1╬r-1)%sp╬\\1╬r", OLI_Times_Sign);
    }
    Write_OLI_Text(list, " = %.1lf mm, Länge > 3%súe", j.Plate_2.B, OLI_Times_Sign);
    if (j.P2 > Row_Tolerance) {
        Write_OLI_Text(list, "+(n╬\\s2╬r-1)%sp╬\\2╬r", OLI_Times_Sign);
    }
    Write_OLI_Text(list, " = %.1lf mm %s\n", j.Plate_2.L, Get_Purple_Alarm_Mark());
}

void Print_Plates(const BOLTED_LAP_JOINT& j, std::FILE* list, int detail)
{
    const bool pin = j.Fastener.Kind == FASTENER_PIN;
    Write_OLI_Text(list, "%s╬HAnschlussbleche\n", OLI_Line_Prefix);
    const INDENT indent;
    const char* name = pin ? "Augenstab" : "Blech";
    Write_OLI_Text(list, "%s%s 1%s mit ", OLI_Line_Prefix, name,
                   (j.Options & LAP_PLATE_1_UNCHECKED) != 0 ? " (ohne Nachweis)" : "");
    Print_Plate(&j.Plate_1, list, Plate_Mask(j), detail, "1");
    Write_OLI_Text(list, "%s%s 2%s mit ", OLI_Line_Prefix, name,
                   (j.Options & LAP_PLATE_2_UNCHECKED) != 0 ? " (ohne Nachweis)" : "");
    Print_Plate(&j.Plate_2, list, Plate_Mask(j), detail, "2");
    // A pin joint shows no packing plate, even if Has_Packing is set.
    if (!pin && j.Has_Packing != 0) {
        Write_OLI_Text(list, "%sFutterblech mit Dicke t╬\\p╬r = %.1lf mm\n", OLI_Line_Prefix, j.Packing_Thickness);
    }
    if (j.Extended_Listing != 0) {
        const char* index = pin ? "p" : j.Fastener.Kind == FASTENER_RIVET ? "r" : "";
        Print_Steel_Material_by_Thickness(&j.Plate_1.Material, list, Plate_Mask(j), detail, index);
    }
    if (!pin) {
        return;
    }
    Write_OLI_Text(list, "%sBiegung:  Lochspiel zwischen den Augenstäben út = %.1lf mm\n", OLI_Line_Prefix,
                   j.Eye_Bar_Clearance);
    // With geometry option 0 the stored edge distances stay out of the listing; options 1 and 2
    // both print them.
    if (j.Eye_Bar_Geometry > 0) {
        Write_OLI_Text(list, "%sGeometrie:  Abstand der Bolzenachse zum Zugrand e╬\\1╬r = %.1lf mm\n", OLI_Line_Prefix,
                       j.E1_1);
        Write_OLI_Text(list, "%sGeometrie:  Abstand der Bolzenachse zum seitl. Rand e╬\\2╬r = %.1lf mm\n",
                       OLI_Line_Prefix, j.E2_1);
    }
}

void Print_Pin_Proofs(const BOLTED_LAP_JOINT& j, std::FILE* list)
{
    // Without design forces the whole section is dropped, including its heading and the line on
    // the geometry option.
    if (j.Has_Loads == 0) {
        return;
    }
    Write_OLI_Text(list, "%s╬HNachweise\n", OLI_Line_Prefix);
    const INDENT indent;
    const char* each = Kind_Name(j.Fastener.Kind);
    // For a pin the field F_v_Ed carries the tensile force in the plate, hence the symbol F_Ed in
    // place of F_v,Ed.
    Write_OLI_Text(list, "%sBemessungswert der einwirkenden Zugkraft im Blech je %s F╬\\Ed╬r = %.1lf kN\n",
                   OLI_Line_Prefix, each, j.F_v_Ed * Kilo);
    // EN 1993-1-8 asks for additional serviceability checks if a pin is to be replaceable, so the
    // serviceability force matters only then.
    if (j.Fastener.Replaceable != 0) {
        Write_OLI_Text(list,
                       "%sBemessungswert der einwirkenden Zugkraft im Blech (GZG) je %s F╬\\Ed,ser╬r = %.1lf kN\n",
                       OLI_Line_Prefix, each, j.F_v_Ed_ser * Kilo);
    }
    if (j.Eye_Bar_Geometry >= 1) {
        Write_OLI_Text(list, "%sGeometrische Anforderungen an Augenstäbe mit %s\n", OLI_Line_Prefix,
                       j.Eye_Bar_Geometry == 1 ? "Möglichkeit A: Dicke und Lochdurchmesser sind vorgegeben"
                                               : "Möglichkeit B: Geometrie ist vorgegeben");
    }
}

/// "(Abscheren, Lochleibungsversagen, ...)" of the proofs switched on in the category.
std::string Category_Proofs(const BOLTED_LAP_JOINT& j)
{
    // Stays empty if no proof applies, and the caller's line then goes straight from the letter to
    // the colon. A switch alone is not enough: slip counts only in categories B and C, the net
    // section only in C. With every switch on, category A gives " (Abscheren,
    // Lochleibungsversagen)".
    std::string names;
    const auto add = [&names](const char* name) {
        // The first name opens the bracket and later ones add a comma, so testing for an empty
        // text below is enough to know whether a bracket needs closing.
        names += names.empty() ? " (" : ", ";
        names += name;
    };
    const bool slip_category = j.Shear_Category == CATEGORY_B || j.Shear_Category == CATEGORY_C;
    if (j.Check_Shear != 0) {
        add("Abscheren");
    }
    if (j.Check_Bearing != 0) {
        add("Lochleibungsversagen");
    }
    if (j.Check_Slip != 0 && slip_category) {
        add("Gleiten");
    }
    if (j.Check_Net_Section != 0 && j.Shear_Category == CATEGORY_C) {
        add("Querschnittsversagen");
    }
    if (!names.empty()) {
        names += ")";
    }
    return names;
}

void Print_Bearing_Geometry(const BOLTED_LAP_JOINT& j, std::FILE* list)
{
    // Distances up to 0.001 mm count as not entered. If that holds for all three, the block
    // disappears together with its heading.
    if (j.E1_1 > Tolerance || j.E1_2 > Tolerance || j.P1 > Tolerance) {
        Write_OLI_Text(list, "%sLochleibung in Kraftrichtung:\n", OLI_Line_Prefix);
        const INDENT indent;
        Write_OLI_Text(list, "%s", OLI_Line_Prefix);
        // Remembers whether an edge distance precedes the pitch, which decides the separator. E1_1
        // = 0, E1_2 = 40 and P1 = 70 print the second edge distance without a leading comma, then
        // ",  " and the pitch.
        const bool e = j.E1_1 > Tolerance || j.E1_2 > Tolerance;
        if (e) {
            Write_OLI_Text(list, "Randabstand ");
        }
        if (j.E1_1 > Tolerance) {
            Write_OLI_Text(list, "e╬\\1,1╬r = %.1lf mm", j.E1_1);
        }
        if (j.E1_2 > Tolerance) {
            Write_OLI_Text(list, "%se╬\\1,2╬r = %.1lf mm", j.E1_1 > Tolerance ? ", " : "", j.E1_2);
        }
        if (j.P1 > Tolerance) {
            Write_OLI_Text(list, "%sLochabstand p╬\\1╬r = %.1lf mm", e ? ",  " : "", j.P1);
        }
        Write_OLI_Text(list, "\n");
        // A joint length of just one pitch means two bolts in line and gets no remark: with P1 =
        // 70, a Joint_Length of 70 prints nothing, while 210 does. The first test keeps out joints
        // without a real pitch.
        if (j.P1 > Min_Pitch && j.Joint_Length > j.P1 + Tolerance) {
            Write_OLI_Text(list, "%slanger Anschluss mit L╬\\j╬r = %.1lf mm\n", OLI_Line_Prefix, j.Joint_Length);
        }
    }
    if (j.E2_1 > Tolerance || j.E2_2 > Tolerance || j.P2 > Tolerance) {
        Write_OLI_Text(list, "%sLochleibung quer zur Kraftrichtung:\n", OLI_Line_Prefix);
        const INDENT indent;
        Write_OLI_Text(list, "%s", OLI_Line_Prefix);
        if (j.E2_1 > Tolerance) {
            Write_OLI_Text(list, "e╬\\2,1╬r = %.1lf mm", j.E2_1);
        }
        if (j.E2_2 > Tolerance) {
            Write_OLI_Text(list, "%se╬\\2,2╬r = %.1lf mm", j.E2_1 > Tolerance ? ", " : "", j.E2_2);
        }
        if (j.P2 > Tolerance) {
            const bool e = j.E2_1 > Tolerance || j.E2_2 > Tolerance;
            Write_OLI_Text(list, "%sLochabstand p╬\\2╬r = %.1lf mm", e ? ",  " : "", j.P2);
        }
        Write_OLI_Text(list, "\n");
    }
    const int kind = j.Fastener.Kind;
    // The option flag alone does not bring up this remark. An entered P1 would mean more than one
    // row in the direction of force, and a second shear plane would mean the joint is not single
    // lap.
    if ((kind == FASTENER_BOLT || kind == FASTENER_INJECTION_BOLT) && j.P1 < Tolerance && j.Shear_Planes == 1 &&
        (j.Options & LAP_SINGLE_LAP_ONE_ROW) != 0) {
        Write_OLI_Text(list, "%sLochleibung:  einschnittiger Anschluss mit nur einer Schraubenreihe in Kraftrichtung\n",
                       OLI_Line_Prefix);
    }
    if (j.Bearing_Deformation_Limit != 0) {
        Write_OLI_Text(list, "%sLochleibung:  Begrenzung der Lochleibungsverformung\n", OLI_Line_Prefix);
    }
}

void Print_Shear_Category(const BOLTED_LAP_JOINT& j, std::FILE* list)
{
    const char* each = Kind_Name(j.Fastener.Kind);
    // Counts up from 'A', so category number 1 gives A and 3 gives C. The category must therefore
    // be at least 1, which Print_Proofs ensures before it calls.
    const char letter = static_cast<char>('A' + j.Shear_Category - 1);
    Write_OLI_Text(list, "%sScherverbindung Kategorie %c%s:\n", OLI_Line_Prefix, letter, Category_Proofs(j).c_str());
    const INDENT indent;
    if (j.Has_Loads != 0) {
        Write_OLI_Text(list, "%sBemessungswert der einwirkenden Scherkraft je %s F╬\\v,Ed╬r = %.1lf kN\n",
                       OLI_Line_Prefix, each, j.F_v_Ed * Kilo);
        // Category B is slip-resistant at serviceability, so the serviceability force is listed
        // for it alone.
        if (j.Shear_Category == CATEGORY_B) {
            Write_OLI_Text(list, "%sBemessungswert der einwirkenden Scherkraft (GZG) je %s F╬\\v,Ed,ser╬r = %.1lf kN\n",
                           OLI_Line_Prefix, each, j.F_v_Ed_ser * Kilo);
        }
        // Category C also compares the summed bolt shear with the resistance of the net section,
        // which needs this total.
        if (j.Shear_Category == CATEGORY_C) {
            Write_OLI_Text(list, "%sSumme der einwirkenden Scherkräfte je %s ▓F╬\\v,Ed╬r = %.1lf kN\n", OLI_Line_Prefix,
                           each, j.Sum_F_v_Ed * Kilo);
        }
    }
    if (j.Fastener.Kind == FASTENER_BOLT) {
        Write_OLI_Text(list,
                       (j.Options & LAP_THREADS_IN_SHEAR_PLANE) != 0
                           ? "%sAbscheren:  Gewinde der Schraube liegt in der Scherfuge\n"
                           : "%sAbscheren:  Schaft der Schraube liegt in der Scherfuge\n",
                       OLI_Line_Prefix);
    }
    if (j.Check_Bearing != 0) {
        Print_Bearing_Geometry(j, list);
    }
    const bool slip_category = j.Shear_Category == CATEGORY_B || j.Shear_Category == CATEGORY_C;
    if (j.Check_Slip != 0 && slip_category) {
        // A class outside the tables falls back to index 0, printed as class A with 0.50. The
        // range is tested on the signed value, because a negative number cast to size_t would
        // become a huge index.
        const auto slip =
            static_cast<std::size_t>(j.Slip_Class >= 0 && j.Slip_Class < Slip_Class_Count ? j.Slip_Class : 0);
        Write_OLI_Text(list, "%sGleiten:  Gleitflächenklasse %s (Reibungszahl ã = %.2lf)\n", OLI_Line_Prefix,
                       Slip_Letters[slip], Slip_Factors[slip]);
        // The threshold applies to the stored area in mm²; the conversion to cm² happens only for
        // the output.
        if (j.Shear_Category == CATEGORY_C && j.Net_Area > Min_Net_Area) {
            Write_OLI_Text(list,
                           "%sGleiten:  Nettofläche längs der kritischen Risslinie durch die Löcher A╬\\net╬r = %.3lf "
                           "cm²\n",
                           OLI_Line_Prefix, j.Net_Area * Square_Centimetre);
        }
    }
    if (j.Spacings_Unchecked != 0) {
        Write_OLI_Text(list, "Rand-/Lochabstände werden ╬_nicht╬r überprüft !\n");
    }
}

void Print_Tension_Category(const BOLTED_LAP_JOINT& j, std::FILE* list)
{
    const char* each = Kind_Name(j.Fastener.Kind);
    const char letter = static_cast<char>('A' + j.Tension_Category - 1);
    Write_OLI_Text(list, "%sZugverbindung Kategorie %c", OLI_Line_Prefix, letter);
    // Without forces the line ends after the letter and has no colon, since no indented block
    // follows.
    if (j.Has_Loads == 0) {
        Write_OLI_Text(list, "\n");
        return;
    }
    Write_OLI_Text(list, "%s:\n", j.Check_Punching != 0 ? " (Zug, Durchstanzen)" : " (Zug)");
    const INDENT indent;
    Write_OLI_Text(list, "%sBemessungswert der einwirkenden Zugkraft je %s F╬\\t,Ed╬r = %.1lf kN\n", OLI_Line_Prefix,
                   each, j.F_t_Ed * Kilo);
    // Tests the shear category, not the tension category: the slip resistance of category B is
    // checked at serviceability and is reduced by the tension acting at the same level.
    if (j.Shear_Category == CATEGORY_B) {
        Write_OLI_Text(list, "%sBemessungswert der einwirkenden Zugkraft (GZG) je %s F╬\\t,Ed,ser╬r = %.1lf kN\n",
                       OLI_Line_Prefix, each, j.F_t_Ed_ser * Kilo);
    }
}

void Print_Connected_Part_Proofs(const BOLTED_LAP_JOINT& j, std::FILE* list)
{
    const char* each = Kind_Name(j.Fastener.Kind);
    if (j.Check_Block_Tearing != 0) {
        Write_OLI_Text(list, "%sBlockversagen von Schraubengruppen:\n", OLI_Line_Prefix);
        const INDENT indent;
        // Only the force line depends on Has_Loads. The areas below describe geometry and are
        // listed without loads as well.
        if (j.Has_Loads != 0) {
            Write_OLI_Text(list, "%sBemessungswert der einwirkenden Schubkraft je %s V╬\\eff,Ed╬r = %.1lf kN\n",
                           OLI_Line_Prefix, each, j.V_eff_Ed * Kilo);
        }
        Write_OLI_Text(list, "%szugbeanspruchte Nettofläche des Blechs A╬\\nt╬r = %.1lf mm²\n", OLI_Line_Prefix,
                       j.Block_A_nt);
        Write_OLI_Text(list, "%sschubbeanspruchte Nettofläche des Blechs A╬\\nv╬r = %.1lf mm²\n", OLI_Line_Prefix,
                       j.Block_A_nv);
        // The gross shear area is listed only under this setting; the net areas above appear under
        // every setting.
        if (EC3_NAD_Version == 1) {
            Write_OLI_Text(list, "%sschubbeanspruchte Bruttofläche des Blechs A╬\\gv╬r = %.1lf mm²\n", OLI_Line_Prefix,
                           j.Block_A_gv);
        }
        Write_OLI_Text(list,
                       (j.Options & LAP_CONCENTRIC_BLOCK) != 0
                           ? "%ssymmetrisch angeordnete Schraubengruppe unter zentrischer Belastung\n"
                           : "%sSchraubengruppe unter exzentrischer Belastung\n",
                       OLI_Line_Prefix);
    }
    if (j.Check_Angle != 0) {
        Write_OLI_Text(list, "%sEinseitig angeschlossene Winkel unter Zugbelastung:\n", OLI_Line_Prefix);
        const INDENT indent;
        if (j.Has_Loads != 0) {
            Write_OLI_Text(list, "%sBemessungswert der einwirkenden Normalkraft je %s N╬\\Ed╬r = %.1lf kN\n",
                           OLI_Line_Prefix, each, j.N_Ed * Kilo);
        }
        // Bolt count and net area are printed with or without loads, as in the block tearing part.
        Write_OLI_Text(list, "%sAnzahl Schrauben je Schraubenreihe n = %d\n", OLI_Line_Prefix, j.Angle_Bolts_per_Row);
        Write_OLI_Text(list, "%sNettofläche des Winkels A╬\\net,L╬r = %.1lf mm²\n", OLI_Line_Prefix, j.Angle_Net_Area);
    }
}

void Print_Proofs(const BOLTED_LAP_JOINT& j, std::FILE* list)
{
    Write_OLI_Text(list, "%s╬HNachweise\n", OLI_Line_Prefix);
    const INDENT indent;
    // Any number of planes other than 1 is printed as double shear.
    Write_OLI_Text(list, j.Shear_Planes == 1 ? "%seinschnittiger Anschluss\n" : "%szweischnittiger Anschluss\n",
                   OLI_Line_Prefix);
    const int kind = j.Fastener.Kind;
    // The range test protects the letter that is computed from the category; a joint without a
    // shear category simply skips this part. The tension category below is guarded in the same
    // way.
    if (j.Shear_Category > CATEGORY_NONE && j.Shear_Category < Connection_Category_Count) {
        Print_Shear_Category(j, list);
    }
    // An injection bolt ends here, before the tension category and the proofs of the connected
    // parts. A rivet still gets its tension category but neither block tearing nor the angle.
    if (kind == FASTENER_INJECTION_BOLT) {
        return;
    }
    if (j.Tension_Category > CATEGORY_NONE && j.Tension_Category < Connection_Category_Count) {
        Print_Tension_Category(j, list);
    }
    if (kind != FASTENER_RIVET) {
        Print_Connected_Part_Proofs(j, list);
    }
}

} // namespace

void Print_Bolted_Lap_Joint(const BOLTED_LAP_JOINT* joint, std::FILE* list, int detail)
{
    // A null joint or list ends the call before anything is written or the indent is touched.
    if (joint == nullptr || list == nullptr) {
        return;
    }
    const BOLTED_LAP_JOINT& j = *joint;
    Write_OLI_Text(list, "%s╬HVerbindungsmittel\n", OLI_Line_Prefix);
    {
        // The enclosing braces end this indent before the next heading. Without them the connected
        // parts and the proofs would stand one step too far to the right.
        const INDENT indent;
        Print_Fastener(&j.Fastener, -1, 0, list, detail);
    }
    if (j.Fastener.Kind == FASTENER_ANCHOR) {
        Print_Anchor_Parts(j, list, detail);
    } else {
        Print_Plates(j, list, detail);
    }
    // A pin has no shear or tension category in the listing, so it takes its own proof list;
    // anchors go through Print_Proofs like bolts.
    if (j.Fastener.Kind == FASTENER_PIN) {
        Print_Pin_Proofs(j, list);
    } else {
        Print_Proofs(j, list);
    }
}
