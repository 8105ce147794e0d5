// Check_Fastener: normalises the options of a fastener, fills its dimensions and strengths from the bolt tables and
// reports what EN 1993-1-8 and the German national annex do not allow.

#include "standards/materials/fastener.h"

#include "host/sheets/message_box.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/validation_notes.h"
#include "report/text/verdict_marks.h"
#include "standards/annex/nad_record.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/steel_grades.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <numbers>
#include <string>

namespace {

/// Where the check notes what it finds.
struct OUTPUT
{
    // Held by reference, so the notes must outlive this object. The public entry points keep them
    // in a local variable and write them out after the check has returned.
    VALIDATION_NOTES& Notes;
};

/// Space after an annex note in the list (cm).
constexpr double Note_Space = 0.3;
// Lengths in mm below this count as not given or zero, so a rest of rounding in a diameter,
// thickness or sunk depth is not taken for a real dimension.
constexpr double Tiny_Length = 0.001;
/// A user f_ub below f_yb by less than this is taken as f_yb = f_ub (N/mm²).
constexpr double Strength_Rounding = 0.1;
/// A user bolt can be preloaded above this tensile strength (EN 1993-1-8 3.1.2: classes 8.8 and 10.9).
constexpr double Preloadable_F_ub = 700.1;
/// Anchor strengths: f_yb at least 235 N/mm²; above 640 N/mm² not in shear; above 900 N/mm² not at all.
constexpr double Anchor_Min_F_yb = 234.999;
// The added 0.001 lets a steel of exactly 640 N/mm² pass a plain > comparison; Anchor_Max_F_yb
// does the same for 900, and the 234.999 above for 235.
constexpr double Anchor_Shear_Max_F_yb = 640.001;
constexpr double Anchor_Max_F_yb = 900.001;
/// Anchor plates: diameter at least 1.5 d, counted at most up to d + 6 t_h.
constexpr double Anchor_Plate_Min_Factor = 1.5;
constexpr double Anchor_Plate_Spread = 6.0;
/// Embedment depths of anchors (mm): M5 at least 30, larger sizes at least 40.
constexpr double Anchor_Min_Embedment_M5 = 30.0;
constexpr double Anchor_Min_Embedment = 40.0;
/// The largest diameters of stainless bolts by class 50, 70, 80 (mm, with tolerance).
constexpr double Stainless_Max_D[] = {39.1, 24.1, 20.1};
/// Plate-steel rivets of the S235 class: f_ur 400 N/mm².
constexpr double Rivet_S235_F_u = 400.0;

// Adds to the list without affecting the error code; callers use it directly for remarks that
// leave the fastener usable.
void Write_Line(const OUTPUT& out, const char* text, int mark)
{
    out.Notes.Add_Line(text, mark);
}

void Show_Box(const OUTPUT& out, const char* text)
{
    out.Notes.Add_Box(text);
}

/// An error: the list line with the red alarm mark and the message box.
void Error(const OUTPUT& out, const char* box, const char* line)
{
    Write_Line(out, line, VALIDATION_RED_ALARM);
    Show_Box(out, box);
}

// Declared separately to carry the format attribute, which makes the compiler check the arguments
// of each call against its format string.
const char* Text(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Formats into one of four static buffers used in turn, so a result stays valid during the next
// three calls and is overwritten by the fourth. That is enough for Error with two texts, or for a
// Size_Text nested in another Text; a result needed for longer has to be copied, as Class_Refusal
// does by returning a std::string. Longer texts are cut at OLI_TEXT_LIMIT.
const char* Text(const char* format, ...)
{
    static char ring[4][OLI_TEXT_LIMIT];
    static int next = 0;
    char* text = ring[next];
    next = (next + 1) % 4;
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, OLI_TEXT_LIMIT, format, arguments);
    va_end(arguments);
    return text;
}

// Without an annex record this is false, and so is Other_Annex_Active: the two are not opposites,
// and with no record neither the German restrictions nor the material note apply.
bool German_Annex_Rules()
{
    const NAD_EC3* block = Get_NAD_EC3();
    return block != nullptr && block->Rules_Flag != 0;
}

/// An annex is active whose rules are not the German ones: pins and rivets of materials 0 and 1 follow the German
/// annex all the same, which the list notes.
bool Other_Annex_Active()
{
    const NAD_EC3* block = Get_NAD_EC3();
    return block != nullptr && block->Rules_Flag == 0;
}

bool Is_M12_or_M14(const FASTENER& f)
{
    // The size index of a user-defined bolt is merely the nearest standard size, set by
    // Find_Nearest_Standard_Values, so it must not count as a real M12 or M14.
    return f.User_Size == 0 && (f.Size_Index == BOLT_M12 || f.Size_Index == BOLT_M14);
}

bool Is_Slot(int hole_type)
{
    // Relies on the four slot types being numbered consecutively from the short slot across to the
    // long slot along. A new hole type inserted between them would be treated as a slot.
    return hole_type >= HOLE_SHORT_SLOT_ACROSS && hole_type <= HOLE_LONG_SLOT_ALONG;
}

const char* Size_Text(const FASTENER& f)
{
    return f.User_Size != 0 ? Text("d = %.1lf mm", f.D) : Text("M%.0lf", f.D);
}

/// The annex note on pin and rivet materials 0 and 1, followed by a small space.
void Write_Annex_Material_Note(const OUTPUT& out, const char* what)
{
    if (!Other_Annex_Active()) {
        return;
    }
    out.Notes.Add_Line(std::string(what) + " entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)");
    out.Notes.Add_Space(Note_Space);
}

/// German annex: only the grades of the given class predicates are allowed for plate-steel pins and rivets.
int Check_Annex_Plate_Grade(const OUTPUT& out, const STEEL_MATERIAL& m, bool allowed, const char* box_end)
{
    // User-defined strengths are exempt because no grade name stands behind them that could be
    // refused.
    if (!German_Annex_Rules() || m.User_Values != 0 || allowed) {
        return 0;
    }
    const char* name = Get_Steel_Grade_Name(0, m.Grade_Index);
    Error(out, Text("NA-DE: Stahlgüte %s nicht zugelassen%s", name, box_end),
          Text("NA-DE: Stahlgüte %s nicht zugelassen", name));
    return 1;
}

// For a rivet, Plate.T holds the hole diameter and Plate.Material the rivet steel; the bolt fields
// for size and class play no part. Options that make no sense for a rivet are cleared first, then
// strengths are found and the diameter is checked. Strengths are filled in even where an error is
// reported.
int Check_Rivet(FASTENER& f, const OUTPUT& out)
{
    int error = 0;
    f.Threaded_Hole = f.Preloadable = f.Hole_Type = f.Fitted_Bolt = 0;
    if (EC3_NAD_Version == 0) {
        f.Countersunk = 0;
    } else if (f.Countersunk != 0) {
        // A countersunk rivet gets the same sunk depth at both ends, so a separately given T_ms is
        // overwritten.
        f.T_ms = f.T_ks;
    }
    STEEL_MATERIAL& m = f.Plate.Material;
    if (f.Material_Index == FASTENER_MATERIAL_PLATE) {
        error |= Find_Steel_Material_Errors(m, f.Plate.T, "", out.Notes);
        if (m.User_Values == 0 && Is_S235_Class_Grade(m.Nearest_Grade)) {
            // Assigned after the material check, so that this value is the one left in m.Fu.
            // Bolt_Tension_Inputs later reads it as f_ur.
            m.Fu = Rivet_S235_F_u;
        }
        error |= Check_Annex_Plate_Grade(out, m, Is_S235_Class_Grade(m.Grade_Index) != 0, "");
    } else if (const FASTENER_STEEL_ROW* steel = Get_Rivet_Steel(f.Material_Index)) {
        Write_Annex_Material_Note(out, "Nietwerkstoff");
        m.Fy = steel->F_y;
        m.Fu = steel->F_u;
    }
    if (f.Plate.T < Tiny_Length) {
        Error(out, Text("Nietlochdurchmesser = %.1lf mm", f.Plate.T),
              Text("Nietlochdurchmesser = %.1lf mm", f.Plate.T));
        error = 1;
    }
    return error;
}

// Injection bolts are made preloadable whatever the input said; whether they really are preloaded
// is decided later by strength in Decide_Preload. Slots turn into oversize holes, while normal and
// oversize holes stay as they are.
void Normalise_Injection_Bolt(FASTENER& f)
{
    f.Preloadable = 1;
    f.Threaded_Hole = f.Fitted_Bolt = f.Countersunk = 0;
    if (Is_Slot(f.Hole_Type)) {
        f.Hole_Type = HOLE_OVERSIZE;
    }
}

// Resolves contradicting options silently, in a fixed order of precedence: a user size rules out a
// fitted bolt, a fitted bolt rules out a threaded hole, and a countersunk or threaded bolt forces
// a normal hole. The order matters because each step tests flags that earlier ones may have
// cleared. It has to run before Fill_Dimensions, which reads these flags to choose table values.
void Normalise_Bolt(FASTENER& f)
{
    if (f.User_Size != 0) {
        f.Fitted_Bolt = 0;
    }
    if (f.Fitted_Bolt != 0) {
        f.Threaded_Hole = 0;
        f.Hole_Type = HOLE_NORMAL;
        f.Clearance_2mm = 0;
        if (EC3_NAD_Version == 1 && f.Countersunk != 0) {
            f.T_ms = 0.0;
        }
    }
    if (f.Countersunk != 0) {
        f.Hole_Type = HOLE_NORMAL;
        if (EC3_NAD_Version == 0) {
            f.Clearance_2mm = 0;
        } else {
            // With T_ms at zero, Fill_Dimensions keeps the nut height in T_m, so here the
            // countersink concerns the head side alone.
            f.T_ms = 0.0;
            if (!Is_M12_or_M14(f) || f.Threaded_Hole != 0) {
                f.Clearance_2mm = 0;
            }
        }
    } else if (f.Threaded_Hole != 0) {
        f.Hole_Type = HOLE_NORMAL;
        f.Clearance_2mm = 0;
    } else if (EC3_NAD_Version == 1) {
        // The 2 mm clearance survives just for a standard M12 or M14 in a normal hole; in an
        // oversize or slotted hole the flag is dropped.
        if (f.Hole_Type != HOLE_NORMAL || !Is_M12_or_M14(f)) {
            f.Clearance_2mm = 0;
        }
    } else {
        f.Clearance_2mm = 0;
        if (f.Slip_Resistant == 0) {
            // Long slots need a slip-resistant connection in the first edition of EN 1993-1-8.
            if (f.Hole_Type == HOLE_LONG_SLOT_ACROSS) {
                f.Hole_Type = HOLE_SHORT_SLOT_ACROSS;
            } else if (f.Hole_Type == HOLE_LONG_SLOT_ALONG) {
                f.Hole_Type = HOLE_SHORT_SLOT_ALONG;
            }
        }
    }
}

/// Injection and anchor bolts need M12 at least.
int Check_Small_Size(const FASTENER& f, const OUTPUT& out)
{
    // The comparison relies on the sizes below M12 having the indices 0 to BOLT_M10. A negative
    // index and a user size are passed over, so a user diameter is not tested here.
    if (f.User_Size != 0 || f.Size_Index > BOLT_M10 || f.Size_Index < 0) {
        return 0;
    }
    const char* size = Get_Bolt_Size_Name(f.Size_Index);
    Error(out, Text("Schraubengröße %s nicht zugelassen\n", size), Text("Schraubengröße %s nicht zugelassen", size));
    return 1;
}

// Called just for hole types above HOLE_NORMAL, so the default case stands for the two long slots.
double Table_Hole_Extra(const FASTENER& f)
{
    const BOLT_SIZE_ROW& row = Get_Bolt_Size_Row(f.Size_Index);
    switch (f.Hole_Type) {
    case HOLE_OVERSIZE:
        return row.Clearance_Oversize;
    case HOLE_SHORT_SLOT_ACROSS:
    case HOLE_SHORT_SLOT_ALONG:
        return row.Short_Slot_Extra;
    default:
        return row.Long_Slot_Extra;
    }
}

// Must run before Fill_Strengths, which needs D and Clearance for the thickness of anchor plate
// steel and D for the elongation of a bolt class. For a user size the given dimensions stay, areas
// included, and just the corrections after the table block apply.
void Fill_Dimensions(FASTENER& f)
{
    if (f.User_Size == 0) {
        const int size = f.Size_Index;
        const int high = f.Preloadable;
        f.D = Get_Bolt_Diameter(size, f.D, f.Fitted_Bolt);
        f.Clearance =
            Get_Bolt_Clearance(size, f.Clearance, f.Fitted_Bolt, f.Clearance_2mm, f.Hole_Type == HOLE_OVERSIZE ? 1 : 0);
        // Gross area of the shank, taken from the D set above: D = 20 mm gives 314.2 mm². The
        // smaller stress area A_s comes from the table instead.
        f.A = std::numbers::pi / 4.0 * f.D * f.D;
        f.A_s = Get_Bolt_Stress_Area(size, f.A_s);
        f.S = Get_Bolt_Width_Across_Flats(size, f.S, high);
        f.E_corner = Get_Bolt_Width_Across_Corners(size, f.E_corner, high);
        f.T_p = Get_Washer_Thickness(size, f.T_p, high);
        f.D_p = Get_Washer_Diameter(size, f.D_p, high);
        f.T_k = Get_Bolt_Head_Height(size, f.T_k, high);
        f.T_m = Get_Nut_Height(size, f.T_m, high);
    }
    // Given dimensions too: a head or nut wider across its corners than its hexagon allows would enlarge the
    // punching diameter d_m = (s + e) / 2 of EN 1993-1-8 Table 3.4.
    f.E_corner = Limit_Width_Across_Corners(f.S, f.E_corner);
    // Starts at one side and is raised to two for anchors and for oversize or slotted holes;
    // Decide_Preload may raise it later for preloaded bolts. Bolt_Elongation_Terms uses the count.
    f.Washer_Sides = 1;
    if (f.Kind == FASTENER_ANCHOR) {
        f.Washer_Sides = 2;
        // An anchor has a nut height in place of a head height; this has to follow the table
        // lookup of T_m.
        f.T_k = f.T_m;
    }
    if (f.Countersunk != 0) {
        // A given sunk depth replaces the height of head or nut. A depth of zero means that this
        // end is not sunk, and the normal height stays.
        if (f.T_ks > Tiny_Length) {
            f.T_k = f.T_ks;
        }
        if (f.T_ms > Tiny_Length) {
            f.T_m = f.T_ms;
        }
    }
    if (f.Hole_Type > HOLE_NORMAL) {
        f.Washer_Sides = 2;
        // Table values replace the given extra for standard sizes with version 1; otherwise the
        // user's value stays. In either case the next step raises it to at least Clearance.
        if (EC3_NAD_Version == 1 && f.User_Size == 0) {
            f.Hole_Extra = Table_Hole_Extra(f);
        }
        f.Hole_Extra = std::max(f.Hole_Extra, f.Clearance);
    }
    if (f.Countersunk != 0 && f.D_ks < f.D + f.Clearance) {
        // A countersink narrower than the hole cannot be meant, so the mean of the two hexagon
        // widths is used: s = 30 and e = 34 give 32 mm. E_corner must already have been limited
        // above.
        f.D_ks = (f.S + f.E_corner) / 2.0;
    }
}

/// The words for a strength class of the tables that the fastener's kind or the German annex does not allow.
std::string Class_Refusal(const FASTENER& f)
{
    const int g = f.Grade_Index;
    const char* name = Get_Bolt_Grade_Name(g);
    if (f.Kind == FASTENER_BOLT) {
        // The three classes are refused for ordinary bolts under the German annex alone; without
        // it no class of an ordinary bolt is refused here.
        if (German_Annex_Rules() && (g == BOLT_CLASS_4_8 || g == BOLT_CLASS_5_8 || g == BOLT_CLASS_6_8)) {
            return Text("NA-DE: Schraubenklasse %s nicht zugelassen", name);
        }
        return {};
    }
    // Injection bolts have a list of allowed classes, the other branch a list of excluded ones.
    // That branch serves anchors, since the callers pass bolt-like kinds only.
    const bool allowed = f.Kind == FASTENER_INJECTION_BOLT ? g == BOLT_CLASS_8_8 || g == BOLT_CLASS_10_9
                                                           : g != BOLT_CLASS_10_9 && !Is_Stainless_Bolt_Class(g);
    return allowed ? std::string() : Text("Schraubenklasse %s nicht zugelassen", name);
}

// Returns 1 for a refused class but leaves the class in place, so the caller can still fill in
// strengths and go on to find further errors.
int Check_Class_Allowed(FASTENER& f, const OUTPUT& out)
{
    if (const std::string refusal = Class_Refusal(f); !refusal.empty()) {
        Error(out, refusal.c_str(), refusal.c_str());
        return 1;
    }
    if (f.Kind == FASTENER_BOLT && EC3_NAD_Version == 0 && Is_Stainless_Bolt_Class(f.Grade_Index)) {
        // Cleared before Decide_Preload runs, so a class 80 bolt is not denied its preload there
        // because of a countersink.
        f.Countersunk = 0;
    }
    return 0;
}

/// A user's strengths whose f_ub lies below f_yb by the rounding or more: refused; by less f_yb is taken as f_ub.
bool User_Strengths_Refused(const FASTENER& f)
{
    // With f_yb = 640, an f_ub of 639.8 is refused because 639.9 is still below 640. An f_ub of
    // 639.95 gives 640.05 and is accepted, and Fill_Strengths then lowers f_yb to 639.95.
    return f.F_ub + Strength_Rounding <= f.F_yb;
}

/// Whether the strengths come from the anchor steel tables or the anchor's plate steel, not from a bolt class.
bool Anchor_Steel_Strengths(const FASTENER& f)
{
    // Has to match the first two branches of Fill_Strengths: for these anchors neither a bolt
    // class nor user strengths are used, so Refused_Fastener_Values must not report them.
    return f.Kind == FASTENER_ANCHOR &&
           (Get_Anchor_Steel(f.Material_Index) != nullptr || f.Material_Index == FASTENER_MATERIAL_PLATE);
}

// Takes the strengths from the first source that applies: the anchor steel table, the anchor's
// plate steel, the user's own values, then the bolt class. For an anchor with one of the first
// two, User_Grade has no effect.
int Fill_Strengths(FASTENER& f, const OUTPUT& out)
{
    int error = 0;
    const bool anchor = f.Kind == FASTENER_ANCHOR;
    if (anchor && Get_Anchor_Steel(f.Material_Index) != nullptr) {
        const FASTENER_STEEL_ROW& steel = *Get_Anchor_Steel(f.Material_Index);
        f.F_yb = steel.F_y;
        f.F_ub = steel.F_u;
        f.Elongation = steel.Elongation;
        return 0;
    }
    if (anchor && f.Material_Index == FASTENER_MATERIAL_PLATE) {
        STEEL_MATERIAL& m = f.Plate.Material;
        // The hole diameter D + Clearance is passed as the material thickness, which is why the
        // dimensions must be known by now.
        error |= Find_Steel_Material_Errors(m, f.D + f.Clearance, "", out.Notes);
        f.F_yb = m.Fy;
        f.F_ub = m.Fu;
        f.Elongation = Get_Steel_Elongation(m.User_Values, m.Grade_Index, 1);
        return error;
    }
    if (f.User_Grade != 0) {
        if (f.F_ub < f.F_yb) {
            if (User_Strengths_Refused(f)) {
                Error(out, "Streckgrenze > Zugfestigkeit", "Streckgrenze > Zugfestigkeit");
                error = 1;
            } else {
                f.F_yb = f.F_ub;
            }
        }
        return error;
    }
    // A refused class does not stop the lookup: the fastener still gets the strengths of that
    // class, and the error is carried in the return value.
    error |= Check_Class_Allowed(f, out);
    f.F_yb = Get_Bolt_fyb(f.Grade_Index, f.F_yb);
    f.F_ub = Get_Bolt_fub(f.Grade_Index, f.F_ub);
    // Stainless classes and negative indices keep the elongation they already have.
    if (f.Grade_Index >= 0 && f.Grade_Index < BOLT_CLASS_STAINLESS_50) {
        f.Elongation = Get_Bolt_Elongation(f.Grade_Index, f.D, 0.0, f.Elongation);
    }
    return error;
}

// The upper limits act in two stages. An f_yb of 800 gets the purple remark about shear but
// returns 0; 950 gets the same remark and an error as well. A value below 235 is an error at once.
int Check_Anchor_Strength(const FASTENER& f, const OUTPUT& out)
{
    const char* text = "Festigkeit der Ankerschrauben nicht zugelassen";
    int error = 0;
    if (f.F_yb < Anchor_Min_F_yb) {
        Error(out, text, text);
        error = 1;
    }
    if (f.F_yb > Anchor_Shear_Max_F_yb) {
        Write_Line(out, "Festigkeit der Ankerschrauben bei Scherbeanspruchung nicht zugelassen",
                   VALIDATION_PURPLE_MARK);
        if (f.F_yb > Anchor_Max_F_yb) {
            Error(out, text, text);
            error = 1;
        }
    }
    return error;
}

/// Stainless bolts are made up to a size by class: the words for a bolt too large for its class.
std::string Stainless_Size_Refusal(const FASTENER& f)
{
    // The class test must come before the array access, as it keeps the index within the three
    // entries; this needs classes 50, 70 and 80 numbered in sequence. A class 70 bolt with D = 24
    // passes against 24.1, one with D = 27 is refused.
    if (f.Kind != FASTENER_BOLT || !Is_Stainless_Bolt_Class(f.Grade_Index) ||
        f.D <= Stainless_Max_D[f.Grade_Index - BOLT_CLASS_STAINLESS_50]) {
        return {};
    }
    return Text("Edelstahl FK %s: Schraubengröße %s nicht zugelassen", Get_Bolt_Grade_Name(f.Grade_Index),
                Size_Text(f));
}

/// 1 when the stainless bolt is too large for its class.
int Check_Stainless_Size(const FASTENER& f, const OUTPUT& out)
{
    const std::string refusal = Stainless_Size_Refusal(f);
    if (refusal.empty()) {
        return 0;
    }
    Error(out, refusal.c_str(), refusal.c_str());
    return 1;
}

// User strengths are judged by f_ub, because their class index is just an approximation: 800 N/mm²
// qualifies, 700 does not. Standard classes are judged by name.
bool Strength_Allows_Preload(const FASTENER& f)
{
    if (f.User_Grade != 0) {
        return f.F_ub > Preloadable_F_ub;
    }
    return f.Grade_Index == BOLT_CLASS_8_8 || f.Grade_Index == BOLT_CLASS_10_9 ||
           f.Grade_Index == BOLT_CLASS_STAINLESS_80;
}

// Turns the wish in Preloadable into the result in Preloaded, which needs a suitable strength and
// no countersink. Without preload a slip-resistant connection is impossible, so Slip_Resistant is
// cleared with it. The remarks written here do not count as errors.
void Decide_Preload(FASTENER& f, const OUTPUT& out, bool never_preloaded)
{
    if (!never_preloaded && f.Preloadable != 0 && Strength_Allows_Preload(f)) {
        if (f.Countersunk != 0) {
            const char* text = "Senkschraube: Vorspannung der Schraube nicht möglich";
            Show_Box(out, text);
            Write_Line(out, text, VALIDATION_NO_MARK);
            // Leaves the branch without returning, so the statements at the end also clear
            // Preloaded and Slip_Resistant.
            f.Preloadable = 0;
        } else {
            f.Preloaded = 1;
            if (f.Threaded_Hole != 0) {
                Write_Line(out,
                           "Schraube mit planmäßiger Vorspannung im Bohrloch mit Gewinde: spezieller Nachweis "
                           "erforderlich",
                           VALIDATION_PURPLE_MARK);
            }
            // Preloaded bolts of standard size get washers on both sides, except where the thread
            // sits in the part itself and there is no nut. User sizes keep the count from
            // Fill_Dimensions.
            if (f.User_Size == 0 && !(f.Kind == FASTENER_BOLT && f.Threaded_Hole != 0)) {
                f.Washer_Sides = 2;
            }
            return;
        }
    }
    f.Preloaded = 0;
    f.Slip_Resistant = 0;
}

int Check_Anchor_Plate(FASTENER& f, const OUTPUT& out)
{
    int error = 0;
    if (f.Anchor_Head_Plate != 0) {
        if (f.Anchor_Plate_Diameter < Anchor_Plate_Min_Factor * f.D + Tiny_Length) {
            Error(out, "Ankerschraube mit Ankerplatte/Kopfbolzen: Durchmesser ¾ 1.5d\n",
                  Text("Ankerschraube mit Ankerplatte/Kopfbolzen: Durchmesser ¾ 1.5%sd", OLI_Times_Sign));
            error = 1;
        }
        if (f.Anchor_Plate_Thickness < Tiny_Length) {
            Error(out, "Ankerschraube mit Ankerplatte/Kopfbolzen: Dicke = 0\n",
                  "Ankerschraube mit Ankerplatte/Kopfbolzen: Dicke = 0");
            error = 1;
        }
    }
    // Caps the diameter that counts after the given one has been judged: d = 20 and a thickness of
    // 10 allow 80 mm, so a plate of 100 mm is stored as 80. The cap applies without a head plate
    // too.
    f.Anchor_Plate_Diameter = std::min(f.Anchor_Plate_Diameter, f.D + Anchor_Plate_Spread * f.Anchor_Plate_Thickness);
    return error;
}

/// The candidate nearest to value; ties keep the candidate named first.
template <std::size_t N>
int Nearest_of(const int (&candidates)[N], double value, double (*value_of)(int))
{
    int nearest = candidates[0];
    double best = std::fabs(value_of(nearest) - value);
    for (int candidate : candidates) {
        const double difference = std::fabs(value_of(candidate) - value);
        // The strict comparison is what keeps the earlier candidate on a tie, so the order of the
        // lists passed in decides such cases.
        if (difference < best) {
            best = difference;
            nearest = candidate;
        }
    }
    return nearest;
}

// Class_F_ub and Size_D adapt the table rows to the function pointer that Nearest_of expects.
double Class_F_ub(int grade)
{
    return Get_Bolt_Class_Row(grade).F_ub;
}

double Size_D(int size)
{
    return Get_Bolt_Size_Row(size).D;
}

// Gives user-defined bolts the index of a similar standard class and size, for code that needs an
// index. The user's strengths and dimensions themselves are not changed. Both indices are then
// remembered as the last ones used.
void Find_Nearest_Standard_Values(FASTENER& f)
{
    if (f.User_Grade != 0) {
        // Classes 4.8 and 5.8 are left out because they share f_ub with 4.6 and 5.6 and could not
        // be told apart by it. An f_ub of 700 lies midway between 6.8 and 8.8 and gives 6.8, the
        // one listed first.
        constexpr int Carbon_Classes[] = {BOLT_CLASS_4_6, BOLT_CLASS_5_6, BOLT_CLASS_6_8, BOLT_CLASS_8_8,
                                          BOLT_CLASS_10_9};
        constexpr int Stainless_Classes[] = {BOLT_CLASS_STAINLESS_50, BOLT_CLASS_STAINLESS_70, BOLT_CLASS_STAINLESS_80};
        f.Grade_Index = f.Grade_Index < BOLT_CLASS_STAINLESS_50 ? Nearest_of(Carbon_Classes, f.F_ub, Class_F_ub)
                                                                : Nearest_of(Stainless_Classes, f.F_ub, Class_F_ub);
    }
    f.Last_Grade_Index = f.Grade_Index;
    if (f.User_Size != 0) {
        // The order settles ties: 13 mm gives M12, but 15 mm gives M16, because M14 stands near
        // the end of the list.
        constexpr int Sizes[] = {BOLT_M5,  BOLT_M6,  BOLT_M8,  BOLT_M10, BOLT_M12, BOLT_M16, BOLT_M20,
                                 BOLT_M22, BOLT_M24, BOLT_M27, BOLT_M30, BOLT_M36, BOLT_M14, BOLT_M18};
        f.Size_Index = Nearest_of(Sizes, f.D, Size_D);
    }
    f.Last_Size_Index = f.Size_Index;
}

// Runs the steps in an order they depend on: normalised options select the dimensions, dimensions
// feed the strengths, strengths decide on preload, and the nearest standard values come last.
// Errors are collected over the steps, so one call reports as many as it finds.
int Check_Bolt_Like(FASTENER& f, const OUTPUT& out)
{
    int error = 0;
    if (f.Kind == FASTENER_ANCHOR) {
        f.Preloadable = f.Fitted_Bolt = f.Countersunk = 0;
        f.Hole_Type = HOLE_NORMAL;
        f.Threaded_Hole = 1;
    } else if (f.Kind == FASTENER_INJECTION_BOLT) {
        Normalise_Injection_Bolt(f);
    } else {
        Normalise_Bolt(f);
    }
    // Ordinary bolts may be smaller than M12, so the size check is left to injection and anchor
    // bolts.
    if (f.Kind != FASTENER_BOLT) {
        error |= Check_Small_Size(f, out);
    }
    Fill_Dimensions(f);
    error |= Fill_Strengths(f, out);
    if (f.Kind == FASTENER_ANCHOR) {
        error |= Check_Anchor_Strength(f, out);
    }
    bool never_preloaded = false;
    if (f.Kind == FASTENER_BOLT && Is_Stainless_Bolt_Class(f.Grade_Index)) {
        error |= Check_Stainless_Size(f, out);
        // Of the stainless classes just class 80 may be preloaded. This also holds for user
        // strengths, where f_ub alone might qualify a bolt entered under class 50 or 70.
        never_preloaded = f.Grade_Index != BOLT_CLASS_STAINLESS_80;
    }
    Decide_Preload(f, out, never_preloaded);
    if (f.Kind == FASTENER_ANCHOR) {
        error |= Check_Anchor_Plate(f, out);
    }
    Find_Nearest_Standard_Values(f);
    if (f.Kind == FASTENER_ANCHOR) {
        // Needs the size index just found, so that a user-defined anchor of 5 mm also falls under
        // M5. A shorter Thread_Length is raised without a note: 25 mm becomes 30 for M5 and 40 for
        // other sizes.
        const double minimum = f.Size_Index == BOLT_M5 ? Anchor_Min_Embedment_M5 : Anchor_Min_Embedment;
        f.Thread_Length = std::max(f.Thread_Length, minimum);
    }
    return error;
}

} // namespace

namespace {

// For a pin, Plate.B holds the diameter and Plate.Material the pin steel. A material index that is
// neither plate steel nor in the pin table leaves the strengths as they were.
int Check_Pin(FASTENER& f, const OUTPUT& out)
{
    int error = 0;
    f.Hole_Type = HOLE_NORMAL;
    f.Fitted_Bolt = f.Countersunk = 0;
    STEEL_MATERIAL& m = f.Plate.Material;
    if (f.Material_Index == FASTENER_MATERIAL_PLATE) {
        error |= Find_Steel_Material_Errors(m, f.Plate.B, "", out.Notes);
        // Pins may use S235 and S355 class grades under the German annex, while Check_Rivet
        // accepts the S235 class alone.
        const bool allowed = Is_S235_Class_Grade(m.Grade_Index) != 0 || Is_S355_Class_Grade(m.Grade_Index) != 0;
        error |= Check_Annex_Plate_Grade(out, m, allowed, "\n");
    } else if (const FASTENER_STEEL_ROW* steel = Get_Pin_Steel(f.Material_Index)) {
        Write_Annex_Material_Note(out, "Bolzenwerkstoff");
        m.Fy = steel->F_y;
        m.Fu = steel->F_u;
    }
    if (f.Plate.B < Tiny_Length) {
        Error(out, Text("Bolzendurchmesser = %.1lf mm", f.Plate.B), Text("Bolzendurchmesser = %.1lf mm", f.Plate.B));
        error = 1;
    }
    // The second plate dimension is raised to at least the diameter, after the diameter has been
    // checked.
    f.Plate.T = std::max(f.Plate.T, f.Plate.B);
    return error;
}

} // namespace

// Checks the fastener as a pin without looking at its Kind, which the caller has to ensure. A null
// pointer counts as no error.
int Check_Pin_Material(FASTENER* fastener, std::FILE* list, int show_messages)
{
    if (fastener == nullptr) {
        return 0;
    }
    VALIDATION_NOTES notes;
    const int error = Check_Pin(*fastener, OUTPUT{notes});
    Write_Validation_Notes(notes, list, show_messages);
    return error;
}

// Answers which input values the check would refuse, without changing the fastener or writing a
// note. It shares the refusal functions with the check, so both use the same rules and words.
// Kinds that are not bolt-like, and anchors whose strengths come from a steel, return the
// untouched default.
FASTENER_REFUSALS Refused_Fastener_Values(const FASTENER& f)
{
    FASTENER_REFUSALS refused;
    const bool bolt_like = f.Kind == FASTENER_BOLT || f.Kind == FASTENER_INJECTION_BOLT || f.Kind == FASTENER_ANCHOR;
    if (!bolt_like || Anchor_Steel_Strengths(f)) {
        return refused;
    }
    if (f.User_Grade != 0) {
        refused.Strength = User_Strengths_Refused(f) ? "Streckgrenze > Zugfestigkeit" : "";
    } else {
        refused.Grade = Class_Refusal(f);
    }
    refused.Stainless_Size = Stainless_Size_Refusal(f);
    return refused;
}

// Changes the fastener while checking it: options are normalised and derived values overwritten,
// so callers should read the fields afterwards. The notes are just collected, which lets a caller
// decide where they go. An unknown kind returns 1 without a note.
int Find_Fastener_Errors(FASTENER& f, VALIDATION_NOTES& notes)
{
    const OUTPUT out{notes};
    switch (f.Kind) {
    case FASTENER_PIN:
        return Check_Pin(f, out);
    case FASTENER_RIVET:
        return Check_Rivet(f, out);
    case FASTENER_BOLT:
    case FASTENER_INJECTION_BOLT:
    case FASTENER_ANCHOR:
        return Check_Bolt_Like(f, out);
    default:
        // Not a kind of fastener: nothing can be filled in.
        return 1;
    }
}

// Collects first and writes after the check is complete; list and show_messages have no influence
// on the result. A null fastener returns 0 and writes nothing.
int Check_Fastener(FASTENER* fastener, std::FILE* list, int show_messages)
{
    if (fastener == nullptr) {
        return 0;
    }
    VALIDATION_NOTES notes;
    const int error = Find_Fastener_Errors(*fastener, notes);
    Write_Validation_Notes(notes, list, show_messages);
    return error;
}
