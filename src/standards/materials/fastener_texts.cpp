// Print_Fastener: the complete description of a fastener in the output list.

#include "standards/materials/material_texts.h"

#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/preload_texts.h"

#include <cmath>

using namespace materials_detail;

namespace {

// Extra indent for the blocks of strengths and dimensions, handed to OLI_INDENT.
constexpr double Block_Indent = 0.3; // cm
// Lengths in mm up to this count as zero or equal, so rounding noise prints neither a countersink
// depth nor a thread length and raises no clearance mark.
constexpr double Tiny_Length = 0.001;
// A preload must exceed this to count as given; at or below it a slip-resistant bolt is described
// as fully preloaded.
constexpr double Force_Given = 0.1; // N
/// User bolts above this f_ub count as high-strength bolts of the preloadable set (N/mm²).
constexpr double HV_F_ub = 700.1;
constexpr double kN = 0.001;
// Turns mm² into cm²: a stress area of 245 mm² is printed as 2.450 cm².
constexpr double cm2 = 0.01;

// The default branch stands for the anchor, so a kind outside the list would also be called one;
// Print_Fastener rejects such kinds before calling.
const char* Kind_Name(const FASTENER& f)
{
    switch (f.Kind) {
    case FASTENER_BOLT:
        return "Schraube";
    case FASTENER_RIVET:
        return "Niet";
    case FASTENER_INJECTION_BOLT:
        return "Injektionsschraube";
    case FASTENER_PIN:
        return f.Replaceable != 0 ? "Bolzen, austauschbar" : "Bolzen";
    default:
        return "Ankerschraube";
    }
}

/// The unit of the elongation: per cent for the bolt classes, per mille of strain ("ë" is the byte drawn as ‰) for
/// the reinforcing steels and plate steels of anchors.
const char* Elongation_Unit(const FASTENER& f)
{
    const bool steel_anchor = f.Kind == FASTENER_ANCHOR && f.Material_Index < FASTENER_MATERIAL_BOLT_CLASS;
    // The single percent sign is right here because the unit is passed as a %s argument and is not
    // part of the format string.
    return steel_anchor ? " ë" : " %";
}

void Write_Elongation_Line(const FASTENER& f, std::FILE* list)
{
    Write_OLI_Text(list, "%sBruchdehnung ¥╬\\ub╬r = %.1lf%s\n", OLI_Line_Prefix, f.Elongation, Elongation_Unit(f));
}

// The index completes both symbols: "r" gives f_yr and f_ur for a rivet, "p" gives f_yp and f_up
// for a pin.
void Write_Strength_Lines(std::FILE* list, const char* index, double fy, double fu)
{
    const OLI_INDENT indented(Block_Indent);
    Write_OLI_Text(list, "%schar. Streckgrenze f╬\\y%s╬r = %.1lf N/mm²\n", OLI_Line_Prefix, index, fy);
    Write_OLI_Text(list, "%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n", OLI_Line_Prefix, index, fu);
}

// Writes one depth, both with a comma between them, or nothing when both are at most Tiny_Length.
// It adds no brackets, prefix or line end, because the callers set it inside their own brackets.
void Write_Countersink_Depths(const FASTENER& f, std::FILE* list)
{
    const bool head = f.T_ks > Tiny_Length;
    const bool nut = f.T_ms > Tiny_Length;
    if (head) {
        Write_OLI_Text(list, "t╬\\k,s╬r = %.1lf mm", f.T_ks);
    }
    if (head && nut) {
        Write_OLI_Text(list, ", ");
    }
    if (nut) {
        Write_OLI_Text(list, "t╬\\m,s╬r = %.1lf mm", f.T_ms);
    }
}

// Writes the whole rivet description, line end included, since Print_Fastener returns straight
// after it. The steel is either a plate material, printed by the general steel routine, or a rivet
// steel found by its index; strengths of the latter appear only with detail.
void Print_Rivet(const FASTENER& f, std::FILE* list, int detail)
{
    if (detail != 0) {
        Write_OLI_Text(list, "\n");
    }
    if (f.Material_Index == FASTENER_MATERIAL_PLATE) {
        Print_Steel_Material_Guarded(&f.Plate.Material, list, 0, detail, "r");
    } else {
        Write_OLI_Text(list, "%sNietwerkstoff: %s\n", OLI_Line_Prefix, Get_Rivet_Steel_Name(f.Material_Index));
        if (detail != 0) {
            Write_OLI_Text(list, "%sRechenparameter:\n", OLI_Line_Prefix);
            Write_Strength_Lines(list, "r", f.Plate.Material.Fy, f.Plate.Material.Fu);
        }
    }
    // For a rivet, Plate.T holds the hole diameter d0 and not a plate thickness.
    Write_OLI_Text(list, "%sDurchmesser des Nietlochs d╬\\0╬r = %.1lf mm", OLI_Line_Prefix, f.Plate.T);
    if (f.Countersunk != 0) {
        Write_OLI_Text(list, ", Senkniet (");
        Write_Countersink_Depths(f, list);
        Write_OLI_Text(list, ")");
    }
    Write_OLI_Text(list, "\n");
}

// Built like Print_Rivet and likewise the last output for its kind. The plate record is reused
// here: B is the pin diameter and T the diameter of its hole.
void Print_Pin(const FASTENER& f, std::FILE* list, int detail)
{
    if (detail != 0) {
        Write_OLI_Text(list, "\n");
    }
    if (f.Material_Index == FASTENER_MATERIAL_PLATE) {
        Print_Steel_Material_Guarded(&f.Plate.Material, list, 0, detail, "p");
    } else {
        Write_OLI_Text(list, "%sBolzenwerkstoff: %s\n", OLI_Line_Prefix, Get_Pin_Steel_Name(f.Material_Index));
        if (detail != 0) {
            Write_OLI_Text(list, "%sRechenparameter:\n", OLI_Line_Prefix);
            Write_Strength_Lines(list, "p", f.Plate.Material.Fy, f.Plate.Material.Fu);
        }
    }
    Write_OLI_Text(list, "%sDurchmesser des Bolzens d = %.1lf mm\n", OLI_Line_Prefix, f.Plate.B);
    Write_OLI_Text(list, "%sDurchmesser des Bolzenlochs d╬\\0╬r = %.1lf mm\n", OLI_Line_Prefix, f.Plate.T);
}

/// The strength part of bolts and injection bolts (and anchors of a bolt class); true when a new line was begun.
bool Print_Bolt_Strength(const FASTENER& f, std::FILE* list, int options, int detail)
{
    const bool stainless = Is_Stainless_Bolt_Class(f.Grade_Index);
    // A user grade has no class name to show, so its strengths are the only description and are
    // printed even at detail 0.
    if (f.User_Grade == 0) {
        Write_OLI_Text(list, "Festigkeitsklasse %s%s", Get_Bolt_Grade_Name(f.Grade_Index),
                       stainless ? " (Edelstahl)" : "");
    }
    // Leaves the line open after the class name. The false result makes Print_Size_Part go on with
    // a comma, as in "Festigkeitsklasse 8.8, Schraubengröße M20".
    if (detail == 0 && f.User_Grade == 0) {
        return false;
    }
    Write_OLI_Text(list, "\n%s%s", OLI_Line_Prefix, f.User_Grade != 0 ? "Festigkeiten:\n" : "Rechenparameter:\n");
    const OLI_INDENT indented(Block_Indent);
    Write_OLI_Text(list, "%schar. Streckgrenze f╬\\yb╬r = %.1lf N/mm²\n", OLI_Line_Prefix, f.F_yb);
    Write_OLI_Text(list, "%schar. Zugfestigkeit f╬\\ub╬r = %.1lf N/mm²\n", OLI_Line_Prefix, f.F_ub);
    // Injection bolts share this function but get no elongation line, whatever the options say.
    const bool elongation_kind = f.Kind == FASTENER_BOLT || f.Kind == FASTENER_ANCHOR;
    if (elongation_kind && (options & FASTENER_PRINT_ELONGATION)) {
        // For a stainless class the elongation depends on the bolt length, so a note replaces the
        // number. A user grade brings its own value and prints it.
        if (stainless && f.User_Grade == 0) {
            Write_OLI_Text(list, "%sEdelstahl: Bruchdehnung abhänigig von der Schraubenlänge\n", OLI_Line_Prefix);
        } else {
            Write_Elongation_Line(f, list);
        }
    }
    return true;
}

/// Anchors: the design and the steel; true when a new line was begun.
bool Print_Anchor_Material(const FASTENER& f, std::FILE* list, int options, int detail)
{
    if (f.Anchor_Head_Plate != 0) {
        Write_OLI_Text(list,
                       "%sAusführung mit Ankerplatte/Kopfbolzen, Durchmesser d╬\\h╬r = %.1lf mm, Dicke t╬\\h╬r = "
                       "%.1lf mm\n",
                       OLI_Line_Prefix, f.Anchor_Plate_Diameter, f.Anchor_Plate_Thickness);
    } else {
        Write_OLI_Text(list, "%sAusführung als Rippenstahl/Gewindestange %s Eignungsprüfungen\n", OLI_Line_Prefix,
                       f.Anchor_Tested != 0 ? "mit" : "ohne");
    }
    // The plate case must be handled first: it leaves the function before the index is compared
    // with the bolt classes or looked up among the reinforcing steels.
    if (f.Material_Index == FASTENER_MATERIAL_PLATE) {
        Print_Steel_Material_Guarded(&f.Plate.Material, list, 0, detail, "b");
        return true;
    }
    if (f.Material_Index >= FASTENER_MATERIAL_BOLT_CLASS) {
        // Print_Bolt_Strength starts in the middle of a line with the class name, so the prefix
        // has to be written here.
        Write_OLI_Text(list, "%s", OLI_Line_Prefix);
        return Print_Bolt_Strength(f, list, options, detail);
    }
    Write_OLI_Text(list, "%sBewehrungsstahl %s", OLI_Line_Prefix, Get_Anchor_Steel_Name(f.Material_Index));
    if (detail == 0) {
        // As with a bolt class at detail 0, the line stays open and the size follows after a
        // comma.
        return false;
    }
    Write_OLI_Text(list, "\n%sRechenparameter:\n", OLI_Line_Prefix);
    const OLI_INDENT indented(Block_Indent);
    Write_OLI_Text(list, "%schar. Streckgrenze f╬\\yb╬r = %.1lf N/mm²\n", OLI_Line_Prefix, f.F_yb);
    Write_OLI_Text(list, "%schar. Zugfestigkeit f╬\\ub╬r = %.1lf N/mm²\n", OLI_Line_Prefix, f.F_ub);
    if (options & FASTENER_PRINT_ELONGATION) {
        Write_Elongation_Line(f, list);
    }
    return true;
}

// new_line is the result of the strength part: true starts with the line prefix, false continues
// the open line with a comma. The line is left open at the end for the preload part or the line
// end in Print_Hole_Line.
void Print_Size_Part(const FASTENER& f, std::FILE* list, bool new_line)
{
    Write_OLI_Text(list, "%s", new_line ? OLI_Line_Prefix : ", ");
    if (f.User_Size != 0) {
        Write_OLI_Text(list, "Schraubengröße nicht normiert");
    } else {
        Write_OLI_Text(list, "Schraubengröße %s", Get_Bolt_Size_Name(f.Size_Index));
    }
    // Only one remark is written, in this order of precedence: fitted bolt, threaded hole, 2 mm
    // clearance. A fitted bolt in a threaded hole therefore shows only "Passschraube".
    if (f.Fitted_Bolt != 0) {
        Write_OLI_Text(list, ", Passschraube");
    } else if (f.Threaded_Hole != 0) {
        if (f.Kind == FASTENER_ANCHOR) {
            // For an anchor Thread_Length is the embedment depth and is printed even when zero;
            // for other bolts it is the threaded length and appears only above Tiny_Length.
            Write_OLI_Text(list, ", Einbindetiefe úe = %.1lf mm", f.Thread_Length);
        } else {
            Write_OLI_Text(list, ", Bohrloch mit Gewinde");
            if (f.Thread_Length > Tiny_Length) {
                Write_OLI_Text(list, " (úe = %.1lf mm)", f.Thread_Length);
            }
        }
    } else if (f.User_Size == 0 && (f.Size_Index == BOLT_M12 || f.Size_Index == BOLT_M14) &&
               f.Hole_Type == HOLE_NORMAL && f.Clearance_2mm != 0) {
        // M12 and M14 normally have 1 mm clearance in a normal hole, so the larger 2 mm is worth
        // naming; for other sizes the flag is ignored.
        Write_OLI_Text(list, ", 2 mm Lochspiel");
    }
}

// Continues the open line with countersink, width across flats and preload. A bolt that is not
// preloadable ends after "normale Schlüsselweite", so its preload flags never reach the text.
void Print_Preload_Part(const FASTENER& f, std::FILE* list, int detail)
{
    if (f.Countersunk != 0) {
        Write_OLI_Text(list, "\n%sSenkschraube (", OLI_Line_Prefix);
        Write_Countersink_Depths(f, list);
        Write_OLI_Text(list, ")");
    }
    Write_OLI_Text(list, ", ");
    if (f.Preloadable == 0) {
        Write_OLI_Text(list, "normale Schlüsselweite");
        return;
    }
    Write_OLI_Text(list, "große Schlüsselweite");
    // A user grade has no class index to go by and is judged by its strength: f_ub = 800 counts as
    // high-strength, 700 does not. Table grades count only as 8.8 or 10.9.
    const bool hv =
        f.User_Grade != 0 ? f.F_ub > HV_F_ub : f.Grade_Index == BOLT_CLASS_8_8 || f.Grade_Index == BOLT_CLASS_10_9;
    if (hv) {
        Write_OLI_Text(list, " (HV-Schraube)");
    }
    const bool stainless = Is_Stainless_Bolt_Class(f.Grade_Index);
    // The order of the branches matters: a given preload comes before the full one, and both
    // before the plain preloaded case, so a slip-resistant bolt never gets the information texts
    // below.
    if (f.Slip_Resistant != 0 && f.F_pC > Force_Given) {
        Write_OLI_Text(list, ", gleitfeste Verbindung (kontrolliert vorgespannt)");
        Write_Given_Preload_Terms(Given_Preload_Terms(f.F_pC, f.F_ub, f.A_s), list, detail);
    } else if (f.Slip_Resistant != 0) {
        Write_OLI_Text(list, ", gleitfeste Verbindung (kontrolliert voll vorgespannt)");
        Write_OLI_Text(list, "\n%sVorspannkraft ", OLI_Line_Prefix);
        // Called for the text it writes to the list; the returned force is not used. The same
        // holds for the two calls below.
        Preload_Fp_C(f.F_ub, f.A_s, 0.0, list, detail);
    } else if (f.Preloaded != 0) {
        Write_OLI_Text(list, ", vorgespannt");
        if (!stainless) {
            Write_OLI_Text(list, " (zur Info: Regelvorspannkraft ");
            Preload_Fp_C_Star(f.F_yb, f.A_s, list, detail);
            Write_OLI_Text(list, ")");
        }
    } else if (!stainless) {
        Write_OLI_Text(list, " (zur Info: Vorspannkraft gegen Lockern ");
        Half_Preload_Fp_C_Star(f.F_yb, f.A_s, list, detail);
        Write_OLI_Text(list, ")");
    }
}

const char* Hole_Name(const FASTENER& f)
{
    // Short and long slots are told apart only for slip-resistant connections or when
    // EC3_NAD_Version is 1; otherwise both are just "Langloch" with their direction.
    const bool long_slots = f.Slip_Resistant != 0 || EC3_NAD_Version == 1;
    switch (f.Hole_Type) {
    case HOLE_OVERSIZE:
        return "übergroßes Loch";
    case HOLE_SHORT_SLOT_ACROSS:
        return long_slots ? "kurzes Langloch quer zur Kraftrichtung" : "Langloch quer zur Kraftrichtung";
    case HOLE_SHORT_SLOT_ALONG:
        return long_slots ? "kurzes Langloch in Kraftrichtung" : "Langloch in Kraftrichtung";
    case HOLE_LONG_SLOT_ACROSS:
        return long_slots ? "großes Langloch quer zur Kraftrichtung" : "Langloch quer zur Kraftrichtung";
    // Also catches HOLE_NORMAL, so the caller must deal with normal holes before asking for a
    // name.
    default:
        return long_slots ? "großes Langloch in Kraftrichtung" : "Langloch in Kraftrichtung";
    }
}

void Print_Hole_Line(const FASTENER& f, std::FILE* list, int detail)
{
    // Ends the line left open by the size or preload part, and so must be written even when the
    // early return below follows.
    Write_OLI_Text(list, "\n");
    if (f.Hole_Type == HOLE_NORMAL) {
        if (detail == 0 && f.User_Size == 0) {
            return;
        }
        Write_OLI_Text(list, "%snormales Lochspiel", OLI_Line_Prefix);
        // The table row of Size_Index is read for user sizes too, so the index must be valid there
        // as well. With a table clearance of 2.0 mm, a user clearance of 2.0005 mm passes unmarked
        // and 2.5 mm gets the alarm mark.
        const double normal = Get_Bolt_Size_Row(f.Size_Index).Clearance_Normal;
        if (f.User_Size != 0 && f.Clearance > normal + Tiny_Length) {
            Write_OLI_Text(list, " (Nennlochspiel úd = %.1lf mm > %.1lf mm %s)", f.Clearance, normal,
                           Get_Purple_Alarm_Mark());
        }
    } else {
        Write_OLI_Text(list, "%s%s", OLI_Line_Prefix, Hole_Name(f));
        if (f.Hole_Type == HOLE_OVERSIZE) {
            Write_OLI_Text(list, " (Lochspiel úd╬\\groß╬r = %.1lf mm)", f.Hole_Extra);
        } else {
            // The slot length is the shank diameter plus the extra: d = 20 mm and Hole_Extra = 6
            // mm give 26 mm. For an oversize hole the extra itself is the clearance.
            Write_OLI_Text(list, " (Lochlänge d╬\\L╬r = %.1lf mm)", f.D + f.Hole_Extra);
        }
    }
    Write_OLI_Text(list, "\n");
}

void Print_Dimensions(const FASTENER& f, std::FILE* list)
{
    Write_OLI_Text(list, "%s%s", OLI_Line_Prefix, f.User_Size != 0 ? "Abmessungen:\n" : "Rechenparameter:\n");
    const OLI_INDENT indented(Block_Indent);
    // Read after the indent object is created, so that the lines use the prefix valid inside the
    // block; keep this order.
    const char* p = OLI_Line_Prefix;
    Write_OLI_Text(list, "%sSchaftdurchmesser d = %.1lf mm,", p, f.D);
    // The hole diameter is d plus the nominal clearance, 20 + 2 = 22 mm. Hole_Extra is not
    // included; it appears only in the hole line.
    Write_OLI_Text(list, "  Nennlochspiel úd = %.1lf mm  ê  Lochdurchmesser d╬\\0╬r = %.1lf mm\n", f.Clearance,
                   f.D + f.Clearance);
    Write_OLI_Text(list, "%sBruttoquerschnittsfläche (Schaft) A = %.3lf cm²\n", p, f.A * cm2);
    Write_OLI_Text(list, "%sSpannungsquerschnittsfläche A╬\\s╬r = %.3lf cm²\n", p, f.A_s * cm2);
    // The same fields S and E_corner describe the nut of an anchor and the head of a bolt. Anchors
    // also omit the head height and the washer sides.
    const bool anchor = f.Kind == FASTENER_ANCHOR;
    if (anchor) {
        Write_OLI_Text(list, "%sDurchmesser der Schraubenmutter (Schlüsselweite) d╬\\s╬r = %.2lf mm\n", p, f.S);
        Write_OLI_Text(list, "%sDurchmesser der Schraubenmutter (Eckenmaß) d╬\\e╬r = %.2lf mm\n", p, f.E_corner);
    } else {
        Write_OLI_Text(list, "%sDurchmesser des Schraubenkopfes (Schlüsselweite) d╬\\s╬r = %.2lf mm\n", p, f.S);
        Write_OLI_Text(list, "%sDurchmesser des Schraubenkopfes (Eckenmaß) d╬\\e╬r = %.2lf mm\n", p, f.E_corner);
        Write_OLI_Text(list, "%sSchraubenkopfhöhe t╬\\k╬r = %.1lf mm\n", p, f.T_k);
    }
    Write_OLI_Text(list, "%sHöhe der Mutter t╬\\m╬r = %.1lf mm\n", p, f.T_m);
    Write_OLI_Text(list, "%sDurchmesser der Unterlegscheibe d╬\\p╬r = %.1lf mm\n", p, f.D_p);
    Write_OLI_Text(list, "%sBlechdicke der Unterlegscheibe t╬\\p╬r = %.1lf mm\n", p, f.T_p);
    if (!anchor) {
        Write_OLI_Text(list, "%sUnterlegscheibe %sseitig\n", p, f.Washer_Sides == 2 ? "beid" : "ein");
    }
}

} // namespace

// Rivets and pins are finished by their own functions. The other kinds pass through strength,
// size, preload and hole in fixed order, because these parts share one line and each relies on how
// the previous one left it.
void Print_Fastener(const FASTENER* fastener, int thread, int options, std::FILE* list, int detail)
{
    // The range check protects the choice of texts by kind below; an unusable record or a missing
    // list prints nothing at all.
    if (fastener == nullptr || list == nullptr || fastener->Kind < 0 || fastener->Kind >= Fastener_Kind_Count) {
        return;
    }
    const FASTENER& f = *fastener;
    Write_OLI_Text(list, "%s", OLI_Line_Prefix);
    // Any option flag suppresses the leading kind name, not only the part that the flag itself
    // controls.
    if (options == 0) {
        Write_OLI_Text(list, "%s: ", Kind_Name(f));
    }
    if (f.Kind == FASTENER_RIVET) {
        Print_Rivet(f, list, detail);
        return;
    }
    if (f.Kind == FASTENER_PIN) {
        Print_Pin(f, list, detail);
        return;
    }
    const bool new_line = f.Kind == FASTENER_ANCHOR ? Print_Anchor_Material(f, list, options, detail)
                                                    : Print_Bolt_Strength(f, list, options, detail);
    if ((options & FASTENER_PRINT_NO_SIZE) == 0) {
        Print_Size_Part(f, list, new_line);
    }
    if ((options & FASTENER_PRINT_NO_HOLE_PRELOAD) == 0) {
        Print_Preload_Part(f, list, detail);
    }
    Print_Hole_Line(f, list, detail);
    // A user size cannot be looked up by its name, so its dimensions are printed even at detail 0.
    if (detail != 0 || f.User_Size != 0) {
        Print_Dimensions(f, list);
    }
    if (f.Kind == FASTENER_INJECTION_BOLT) {
        // For injection bolts Plate.L carries the resin strength in N/mm², not a length.
        Write_OLI_Text(list, "%sFestigkeit des Injektionsharzes f╬\\b,resin╬r = %.1lf N/mm²\n", OLI_Line_Prefix,
                       f.Plate.L);
    }
    // A negative thread value leaves this line out; 0 means the shank lies in the shear plane, a
    // positive value the thread. Anchors and injection bolts never get the line.
    if (f.Kind == FASTENER_BOLT && thread >= 0) {
        Write_OLI_Text(list, "%s%s in der Scherfuge\n", OLI_Line_Prefix, thread != 0 ? "Gewinde" : "Schaft");
    }
}
