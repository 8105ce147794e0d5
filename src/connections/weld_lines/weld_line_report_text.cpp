// The report of the weld line check between its section values and its result: the weld list, the design
// values, the distribution to the welds, the end points, the stresses in the end points with their extremes, and
// the check of every point (EN 1993-1-8 4.5.3).

#include "connections/bolts/resistance_conventions.h"
#include "connections/weld_lines/weld_line_section.h"
#include "connections/welds/welded_lap_joint_check.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr double Indent_cm = 0.3;
constexpr double Space_cm = 0.3;
/// The width of one character tab of unit code 2: the list's grid of 96 characters in the 17 cm text width.
constexpr double Tab_Step_cm = 17.0 / 96.0;
// Slots numbered 0 or less, or above this limit, are left out of every listing that goes through
// For_Numbered_Slots.
constexpr int Max_Listed_Number = 12;
// The lines carry their shares in N and Nmm, while LINE_FORCES is printed unscaled in kN and kNm.
// Only values taken from a WELD_LINE need these factors.
constexpr double N_to_kN = 0.001, Nmm_to_kNm = 1e-6;

/// The slots of a weld number in the order of the report (round sections: slot 0 only).
template <typename F>
void For_Numbered_Slots(const WELD_LINE_CHECK& rec, const LINE_SECTION& s, F&& visit)
{
    // A round section has its single ring in slot 0, so its weld number is not consulted.
    if (Is_Round_Weld_Type(rec.profile.type)) {
        if (s.lines[0].present) {
            visit(0);
        }
        return;
    }
    // The number runs outside and the slot inside, so the output ascends by weld number however
    // the slots are numbered. Slots sharing a number are all visited, in slot order. The scan is
    // short enough to need no sorting.
    for (int number = 1; number <= Max_Listed_Number; ++number) {
        for (int slot = 0; slot < Weld_Slot_Count; ++slot) {
            if (rec.number[slot] == number && s.lines[slot].present) {
                visit(slot);
            }
        }
    }
}

bool Used(const WELD_POINT& pt)
{
    // A clearly negative Z marks an entry of the point array that holds no point. The small
    // tolerance keeps a point at Z = 0, the top edge, when rounding has left it slightly below
    // zero.
    return pt.Z > -Zero_Value;
}

/// The slots whose points the symmetric case shows only once.
bool Shows_First_Point_Only(const LINE_SECTION& s, int slot)
{
    // Slots 0 and 3 have no mirror partner in Get_Mirror_Partner, while 1 and 4 are partners that
    // others refer to. In all four the second end repeats the first by symmetry, so the tables and
    // checks drop it.
    return s.symmetric && (slot == 0 || slot == 1 || slot == 3 || slot == 4);
}

// Base and offsets both count in character tabs, not in cm. The buffer holds eight positions, so a
// caller may pass at most eight offsets; the longest list here has six.
void Set_Character_Tabs(double base, std::initializer_list<double> offsets)
{
    double positions[8];
    int n = 0;
    for (double o : offsets) {
        positions[n++] = base + o;
    }
    Set_OLI_Tabs(OLI_UNIT_CODE_2, nullptr, positions, n);
}

double Tab_Base(int detail)
{
    // Converts cm to characters: an indent of 0.3 cm is 0.3 / (17 / 96), about 1.7 characters.
    // From detail 2 on the base includes the extra indent, because Write_Stresses sets its columns
    // before it opens that indent.
    return (Get_OLI_Left_Indent() + (detail >= 2 ? Indent_cm : 0.0)) / Tab_Step_cm;
}

/// The columns of the stress rows and of the compact check rows from k on: σ_w,x, τ_w,y, τ_w,z and the result 19
/// characters (3.4 cm) apart, wide enough for "σ_w,x = -176.27 N/mm²", so that every value stays in its column and
/// "⇒ U_w = 1.064 > 1 nicht ok !!" in the last one ends within the line, never leaving "1 ok" or "ok !!" on a line
/// of its own.
void Set_Stress_Columns(int detail, double k)
{
    constexpr double column = 19.0, point = 8.0; // "Naht 10, " before "Pkt."
    // With k = 14 the offsets are 8, 14, 33, 52 and 71; with k = 24 they are 8, 24, 43, 62 and 81.
    // The rows advance by tab characters alone, so a row has to emit a tab for an empty column
    // too, or its later values slip to the left.
    Set_Character_Tabs(Tab_Base(detail), {point, k, k + column, k + 2 * column, k + 3 * column});
}

} // namespace

// Serves both the list beside the picture and the plain list. The caller sets the tabs beforehand:
// three for the picture, whose rows start with a tab that carries them past the drawing, and two
// otherwise.
void Write_Weld_List(const WELD_LINE_CHECK& rec, const LINE_SECTION& s, std::FILE* list, bool beside_picture)
{
    const char* element = Weld_Element_Name(rec);
    For_Numbered_Slots(rec, s, [&](int slot) {
        const WELD_LINE& line = s.lines[slot];
        // A line may be present and still have no first point; it then gets no row.
        if (!Used(line.points[0])) {
            return;
        }
        Write_OLI_Text(list, beside_picture ? "%s╬t%s %d: " : "%s%s %d: ", OLI_Line_Prefix, element, rec.number[slot]);
        // The partner is a slot index, so it has to go through rec.number to become the weld
        // number the reader sees. Throat and length are printed only at the partner.
        const int partner = Get_Mirror_Partner(s, slot);
        if (partner >= 0) {
            Write_OLI_Text(list, "╬tsiehe %s %d", element, rec.number[partner]);
        } else {
            Write_OLI_Text(list, "╬ta╬\\w╬r = %.1lf mm╬tl╬\\w╬r = %.1lf mm", line.a, line.l);
        }
        Write_OLI_Text(list, "\n");
    });
}

namespace {

void Write_Torsion_Note(std::FILE* list)
{
    Write_OLI_Text(list, "%sDas Torsionsmoment kann von dem Linienquerschnitt nicht aufgenommen werden %s\n",
                   OLI_Line_Prefix, Get_Red_Alarm_Mark());
}

// The torsional moment comes as an argument of its own and is not read from s.forces, so the
// report shows the moment the caller gives, also when the section has dropped it.
void Write_Design_Values(const WELD_LINE_CHECK& rec, const LINE_SECTION& s, const WELD_LINE_REPORT& report, double M_x)
{
    std::FILE* list = report.list;
    Write_OLI_Text(list, "%s╬HBemessungsgrößen bezogen auf den Schwerpunkt des Profils:\n", OLI_Line_Prefix);
    const OLI_INDENT indent(Indent_cm, report.detail != 1);
    const LINE_FORCES& f = s.forces;
    struct ITEM
    {
        const char* format;
        double value;
    };
    // Forces and moments alternate so that each force stands beside a moment. Each format takes
    // exactly one double, since the loop below passes it straight to the writer with a single
    // value.
    const ITEM items[] = {{"N╬\\Ed╬r = %.2lf kN", f.N},     {"M╬\\y,Ed╬r = %.2lf kNm", f.M_y},
                          {"V╬\\z,Ed╬r = %.2lf kN", f.V_z}, {"M╬\\z,Ed╬r = %.2lf kNm", f.M_z},
                          {"V╬\\y,Ed╬r = %.2lf kN", f.V_y}, {"M╬\\x,Ed╬r = %.2lf kNm", M_x}};
    Write_OLI_Text(list, "%s", OLI_Line_Prefix);
    // Stays empty until the first value is printed, so that skipped zero values leave no stray
    // comma at the start or in the middle of the line.
    const char* separator = "";
    for (const ITEM& item : items) {
        if (std::fabs(item.value) > Zero_Value) {
            Write_OLI_Text(list, "%s", separator);
            Write_OLI_Text(list, item.format, item.value);
            separator = ",  ";
        }
    }
    Write_OLI_Text(list, "\n");
    if (std::fabs(M_x) > Zero_Value) {
        // The order matters: a dropped torsion is reported as not carried before any formula is
        // considered. After that a positive I_wt means the welds act as open strips, and only what
        // is left can be the closed-section case, which gets its warning unless the welds run all
        // round.
        if (s.torsion_dropped) {
            Write_Torsion_Note(list);
        } else if (s.I_wt > Zero_Value) {
            // I_wt is kept in mm to the fourth power and printed in cm to the fourth power: 20000
            // becomes 2.00.
            Write_OLI_Text(list,
                           "%sTorsion: Nähte als offene dünnwandige Streifen nach St. Venant,  Í╬\\w,T╬r = "
                           "M╬\\x,Ed╬r%sa / I╬\\w,t╬r,  I╬\\w,t╬r = ▓l%sa╬/3╬r/3 = %.2lf cm╬/4╬r\n",
                           OLI_Line_Prefix, OLI_Times_Sign, OLI_Times_Sign, s.I_wt * 1e-4);
        } else if (rec.all_round == 0) {
            Write_OLI_Purple_Warning_Line(
                list, "Das Torsionswiderstandsmoments W╬\\t,w╬r wird für ein geschlossenes Hohlprofil ermittelt");
        }
    }
}

void Write_Distribution(const WELD_LINE_CHECK& rec, const LINE_SECTION& s, const WELD_LINE_REPORT& report)
{
    std::FILE* list = report.list;
    Add_OLI_Vertical_Space(Space_cm);
    Write_OLI_Text(list, "%s╬HSchnittgrößenverteilung:\n", OLI_Line_Prefix);
    const OLI_INDENT indent(Indent_cm, report.detail != 1);
    Set_Character_Tabs(Tab_Base(report.detail), {7, 21, 35, 49, 63, 77});
    const char* element = Weld_Element_Name(rec);
    For_Numbered_Slots(rec, s, [&](int slot) {
        const WELD_LINE& l = s.lines[slot];
        // N is shown without its sign, the other values keep theirs. An N of -12500 N prints as
        // 12.50 kN, an M_y of 3000000 Nmm as 3.00 kNm. The order has to match the formats array
        // below, as both are read with the same index.
        const double values[] = {std::fabs(l.N) * N_to_kN, l.M_y * Nmm_to_kNm, l.M_z * Nmm_to_kNm, l.V_y * N_to_kN,
                                 l.V_z * N_to_kN};
        const int partner = Get_Mirror_Partner(s, slot);
        // A mirrored weld always gets its row, as a reference to its partner. Any other weld is
        // left out when all five values are zero after conversion to kN and kNm.
        bool any = partner >= 0;
        for (double v : values) {
            any = any || std::fabs(v) > Zero_Value;
        }
        if (!any) {
            return;
        }
        Write_OLI_Text(list, "%s%s %d: ", OLI_Line_Prefix, element, rec.number[slot]);
        if (partner >= 0) {
            Write_OLI_Text(list, "╬tsiehe %s %d\n", element, rec.number[partner]);
            return;
        }
        static const char* const formats[] = {"╬tN╬\\w╬r = %.2lf kN ", "╬tM╬\\y,w╬r = %.2lf kNm ",
                                              "╬tM╬\\z,w╬r = %.2lf kNm ", "╬tV╬\\y,w╬r = %.2lf kN ",
                                              "╬tV╬\\z,w╬r = %.2lf kN "};
        for (int i = 0; i < 5; ++i) {
            // A zero value prints neither text nor tab, so the values after it move one column to
            // the left. That is harmless here because each value carries its own name; the stress
            // rows hold their columns open instead.
            if (std::fabs(values[i]) > Zero_Value) {
                Write_OLI_Text(list, formats[i], values[i]);
            }
        }
        Write_OLI_Text(list, "\n");
    });
    Clear_OLI_Tabs();
}

void Write_End_Points(const WELD_LINE_CHECK& rec, const LINE_SECTION& s, const WELD_LINE_REPORT& report)
{
    std::FILE* list = report.list;
    // The tabs are set before the indent is opened, so the indent is added to the base by hand.
    // This table is written only from detail 2 on, where Tab_Base would give the same base.
    Set_Character_Tabs((Get_OLI_Left_Indent() + Indent_cm) / Tab_Step_cm, {7, 13, 27});
    Add_OLI_Vertical_Space(Space_cm);
    Write_OLI_Text(list, "%s╬HEndpunkte der %s:\n", OLI_Line_Prefix, Weld_Elements_Name(rec));
    const OLI_INDENT indent(Indent_cm, true);
    For_Numbered_Slots(rec, s, [&](int slot) {
        // Mirrored welds are passed over without a reference row, unlike in the weld list and the
        // stress table.
        if (Get_Mirror_Partner(s, slot) >= 0) {
            return;
        }
        bool first = true;
        for (int i = 0; i < Max_Line_Points; ++i) {
            const WELD_POINT& pt = s.lines[slot].points[i];
            // The flag is cleared only after a row has been written, so unused entries ahead of
            // the first real point do not use up the one row a symmetric weld is allowed.
            if (!Used(pt) || (!first && Shows_First_Point_Only(s, slot))) {
                continue;
            }
            if (first) {
                Write_OLI_Text(list, "%s%s %d, ", OLI_Line_Prefix, Weld_Element_Name(rec), rec.number[slot]);
            }
            // The printed number is the index in the point array, the same one the picture writes
            // beside the dot, so gaps in the numbering can occur where an entry is unused.
            Write_OLI_Text(list, "╬tPkt. %d: ╬ty' = %.1lf mm ╬tz' = %.1lf mm\n", i, pt.y, pt.Z);
            first = false;
        }
    });
    Clear_OLI_Tabs();
}

void Write_Moved_Moments(const LINE_FORCES& f, std::FILE* list)
{
    // The moments differ from the given ones only where the centroid of the lines lies off the
    // profile's centroid and N acts. With N = 100 kN and z_w = 10 mm the shift is 1 kNm, so M_y =
    // 5 kNm is printed as 4.00 kNm. Unchanged moments are not repeated.
    const bool y_moved = std::fabs(f.M_wy - f.M_y) > Zero_Value, z_moved = std::fabs(f.M_wz - f.M_z) > Zero_Value;
    if (y_moved) {
        // When both moments have moved they share one line: the first ends in a comma instead of a
        // line break, and the second then leaves out the line prefix.
        Write_OLI_Text(list, "%sM╬\\w,y╬r = M╬\\y,Ed╬r - N╬\\Ed╬r%sz╬\\w╬r = %.2lf kNm%s", OLI_Line_Prefix,
                       OLI_Times_Sign, f.M_wy, z_moved ? ",  " : "\n");
    }
    if (z_moved) {
        // σ = −M_z·y/I_z: N at the profile's centroid adds N·y_w about the lines' centroid.
        Write_OLI_Text(list, "%sM╬\\w,z╬r = M╬\\z,Ed╬r + N╬\\Ed╬r%sy╬\\w╬r = %.2lf kNm\n",
                       y_moved ? "" : OLI_Line_Prefix, OLI_Times_Sign, f.M_wz);
    }
}

// Writes the stresses of one point into the columns set by Set_Stress_Columns; the caller has
// already written the weld and point number. A value that is zero at this point but belongs to a
// column in use leaves an empty tab, so the values of different points stay below each other.
void Write_Point_Row(const WELD_LINE_CHECK& rec, const LINE_SECTION& s, int slot, const WELD_POINT& pt, std::FILE* list)
{
    const LINE_FORCES& f = s.forces;
    // Torsion shows up either as the one stress of a closed ring or as strips with their own I_wt.
    // In both cases the shear names get a V to tell the part of the shear forces from the
    // torsional part.
    const bool torsion = std::fabs(s.tau_T) > Zero_Value || s.I_wt > Zero_Value;
    const char* V = torsion ? "V" : "";
    // Decided from the forces of the whole section and not from this point, so every row of the
    // table makes the same choice.
    const bool sigma_column =
        std::fabs(f.N) > Zero_Value || std::fabs(f.M_wy) > Zero_Value || std::fabs(f.M_wz) > Zero_Value;
    if (std::fabs(pt.sigma_wx) > Zero_Value) {
        Write_OLI_Text(list, "╬t╠╬\\w,x╬r = %.2lf N/mm² ", pt.sigma_wx);
    } else if (sigma_column) {
        Write_OLI_Text(list, "╬t ");
    }
    if (Is_Round_Weld_Type(rec.profile.type)) {
        // With a total of 35 N/mm² and a torsional stress of 10, the row shows 25 for the shear
        // force, 10 for torsion and 35 as their sum.
        const double tau_V = pt.tau_wz - s.tau_T; // the ring's stress carries the torsion already
        Write_OLI_Text(list, "╬tÍ╬\\w,%st╬r = %.2lf N/mm² ", V, torsion ? tau_V : pt.tau_wz);
        if (torsion) {
            Write_OLI_Text(list, "╬tÍ╬\\w,T╬r = %.2lf N/mm² ╬tê  Í╬\\w,t+T╬r = %.2lf N/mm²", s.tau_T, pt.tau_wz);
        }
    } else {
        // Torsion opens both shear columns, since it can leave a stress in either direction even
        // when no shear force acts there.
        const bool y_column = std::fabs(f.V_y) > Zero_Value || std::fabs(f.M_x) > Zero_Value;
        const bool z_column = std::fabs(f.V_z) > Zero_Value || std::fabs(f.M_x) > Zero_Value;
        // The columns of V hold the shear of the shear forces alone; the ring of a flat bar or hollow section has
        // added its torsion to the point already, and the τ_w,T column shows it.
        const RING_SHEAR ring = Ring_Torsion_Shear(rec.profile.type, slot, s.tau_T);
        const double tau_y = pt.tau_wy - ring.tau_wy, tau_z = pt.tau_wz - ring.tau_wz;
        if (std::fabs(tau_y) > Zero_Value) {
            Write_OLI_Text(list, "╬tÍ╬\\w,%sy╬r = %.2lf N/mm² ", V, tau_y);
        } else if (y_column) {
            Write_OLI_Text(list, "╬t ");
        }
        if (std::fabs(tau_z) > Zero_Value) {
            Write_OLI_Text(list, "╬tÍ╬\\w,%sz╬r = %.2lf N/mm² ", V, tau_z);
        } else if (z_column) {
            Write_OLI_Text(list, "╬t ");
        }
        // the torsion follows the table in a line of its own (Write_Torsion_Stresses): a fifth column does not fit
    }
    if (pt.contact) {
        Write_OLI_Text(list, "  (Druckkontakt)");
    }
    Write_OLI_Text(list, "\n");
}

/// The torsional shear of the welds under the stress table (not for round sections, whose table has its column):
/// the ring's one value or each weld's strip value, which the check adds along the weld.
/// Where the ring's point of the largest utilisation lies, which no single stress puts at its place.
void Write_Ring_Peak_Place(const WELD_LINE_CHECK& rec, const LINE_SECTION& s, std::FILE* list)
{
    // The ring keeps its most utilised place in a reserved entry of the point array of slot 0. The
    // entry counts as unused when no such place was set, and then nothing is printed.
    const WELD_POINT& pt = s.lines[0].points[Ring_Peak_Point];
    if (!Is_Round_Weld_Type(rec.profile.type) || !Used(pt)) {
        return;
    }
    // A point's y already counts from the centroid, but its Z counts from the top edge, so only Z
    // is shifted: with z_s = 50 mm a Z of 80 mm is printed as z = 30 mm. The end point table
    // prints Z unshifted, as z'.
    Write_OLI_Text(list, "%sPkt. %d: größte Ausnutzung am Umfang, bei y = %.1lf mm, z = %.1lf mm (ab Schwerpunkt)\n",
                   OLI_Line_Prefix, Ring_Peak_Point, pt.y, pt.Z - rec.profile.values.z_s);
}

void Write_Torsion_Stresses(const WELD_LINE_CHECK& rec, const LINE_SECTION& s, std::FILE* list)
{
    if (Is_Round_Weld_Type(rec.profile.type)) {
        return;
    }
    // Tells stresses stored with the individual welds from a single value held by the section.
    bool per_weld = false;
    for (const WELD_LINE& line : s.lines) {
        per_weld = per_weld || (line.present && line.tau_T > Zero_Value);
    }
    // In open strips the stress grows with the throat, so each weld needs its own value. Mirrored
    // welds are listed here as well. Without I_wt a single value holds for every weld, and the
    // other branch prints its magnitude.
    if (per_weld && s.I_wt > Zero_Value) {
        Write_OLI_Text(list, "%sÍ╬\\w,T╬r = M╬\\x,Ed╬r%sa / I╬\\w,t╬r längs der Naht:", OLI_Line_Prefix,
                       OLI_Times_Sign);
        const char* separator = " ";
        For_Numbered_Slots(rec, s, [&](int slot) {
            if (s.lines[slot].tau_T > Zero_Value) {
                Write_OLI_Text(list, "%s%s %d: %.2lf N/mm²", separator, Weld_Element_Name(rec), rec.number[slot],
                               s.lines[slot].tau_T);
                separator = ", ";
            }
        });
        Write_OLI_Text(list, "\n");
    } else if (per_weld || std::fabs(s.tau_T) > Zero_Value) {
        Write_OLI_Text(list, "%sÍ╬\\w,T╬r = M╬\\x,Ed╬r / W╬\\w,t╬r = %.2lf N/mm² längs jeder Naht\n", OLI_Line_Prefix,
                       std::fabs(s.tau_T));
    }
}

void Write_Stresses(const WELD_LINE_CHECK& rec, const LINE_SECTION& s, const WELD_LINE_REPORT& report)
{
    std::FILE* list = report.list;
    const bool round = Is_Round_Weld_Type(rec.profile.type);
    // A ring under torsion fills four columns, the last "⇒ τ_w,t+T = -10.23 N/mm²": they start where the other
    // sections' do, so that the last ends within the line and its value stays beside its name.
    const bool ring_torsion = round && (std::fabs(s.tau_T) > Zero_Value || s.I_wt > Zero_Value);
    // A round section without torsion, and any section at detail 0, starts its stresses at 24;
    // everything else starts at 14. The tabs have to be set before the indent below, because
    // Tab_Base already allows for it.
    const double k = !ring_torsion && (round || report.detail == 0) ? 24 : 14;
    Set_Stress_Columns(report.detail, k);
    const bool detailed = report.detail >= 2;
    if (detailed) {
        Add_OLI_Vertical_Space(Space_cm);
        if (rec.profile.type == PROFILE_CHS) {
            Write_OLI_Text(list, "%s╬HMaximale Spannungen im Linienquerschnitt:\n", OLI_Line_Prefix);
        } else {
            Write_OLI_Text(list, "%s╬HSpannungen in den Endpunkten der %s:\n", OLI_Line_Prefix,
                           Weld_Elements_Name(rec));
        }
    }
    const OLI_INDENT indent(Indent_cm, detailed);
    Write_Moved_Moments(s.forces, list);
    const char* element = Weld_Element_Name(rec);
    For_Numbered_Slots(rec, s, [&](int slot) {
        const int partner = Get_Mirror_Partner(s, slot);
        bool first = true;
        for (int i = 0; i < Max_Line_Points; ++i) {
            const WELD_POINT& pt = s.lines[slot].points[i];
            // A mirrored weld gets one row with the reference, and a symmetric one shows its first
            // point only. Both rules start to apply once a used point has been met.
            if (!Used(pt) || (!first && (Shows_First_Point_Only(s, slot) || partner >= 0))) {
                continue;
            }
            if (first) {
                Write_OLI_Text(list, "%s%s %d, ", OLI_Line_Prefix, element, rec.number[slot]);
            }
            // Cleared before the partner branch, which leaves the pass early; otherwise the
            // reference would be repeated for each further point of the weld.
            first = false;
            if (partner >= 0) {
                Write_OLI_Text(list, "╬tsiehe %s %d\n", element, rec.number[partner]);
                continue;
            }
            Write_OLI_Text(list, "╬tPkt. %d: ", i);
            Write_Point_Row(rec, s, slot, pt, list);
        }
    });
    Write_Ring_Peak_Place(rec, s, list);
    Write_Torsion_Stresses(rec, s, list);
}

// Takes in every used point of the numbered welds, including those the stress table leaves out for
// symmetry.
void Write_Extremes(const WELD_LINE_CHECK& rec, const LINE_SECTION& s, const WELD_LINE_REPORT& report)
{
    std::FILE* list = report.list;
    double max_sigma = 0.0, min_sigma = 0.0, max_tau_y = 0.0, max_tau_z = 0.0;
    bool any = false;
    For_Numbered_Slots(rec, s, [&](int slot) {
        for (const WELD_POINT& pt : s.lines[slot].points) {
            if (!Used(pt)) {
                continue;
            }
            // The first point sets all four values instead of being compared with zero. With
            // stresses of -50 and -20 the maximum is therefore -20, where a start from zero would
            // report a tension-free 0 that occurs nowhere. Without any point the zeros are
            // printed.
            max_sigma = any ? std::fmax(max_sigma, pt.sigma_wx) : pt.sigma_wx;
            min_sigma = any ? std::fmin(min_sigma, pt.sigma_wx) : pt.sigma_wx;
            max_tau_y = any ? std::fmax(max_tau_y, pt.tau_wy) : pt.tau_wy;
            max_tau_z = any ? std::fmax(max_tau_z, pt.tau_wz) : pt.tau_wz;
            any = true;
        }
    });
    if (report.detail == 1) {
        Write_OLI_Text(list, "%s╬HExtremale Spannungen:\n%s", OLI_Line_Prefix, OLI_Line_Prefix);
    } else {
        Write_OLI_Text(list, "%sExtremale Spannungen  ", OLI_Line_Prefix);
    }
    Write_OLI_Text(list, "╠╬\\w,x,max╬r = %.1lf N/mm²  ╠╬\\w,x,min╬r = %.1lf N/mm²", max_sigma, min_sigma);
    // A ring keeps its tangential shear in tau_wz, so the one value covers it. The other sections
    // name a shear direction only if a shear force acts in it.
    if (Is_Round_Weld_Type(rec.profile.type)) {
        Write_OLI_Text(list, "  Í╬\\w,t,max╬r = %.1lf N/mm²", max_tau_z);
    } else {
        if (std::fabs(s.forces.V_y) > Zero_Value) {
            Write_OLI_Text(list, "  Í╬\\w,y,max╬r = %.1lf N/mm²", max_tau_y);
        }
        if (std::fabs(s.forces.V_z) > Zero_Value) {
            Write_OLI_Text(list, "  Í╬\\w,z,max╬r = %.1lf N/mm²", max_tau_z);
        }
    }
    Write_OLI_Text(list, "\n");
}

// Names the direction in the weld plane at right angles to the line: z for a line along y, y for
// one along z, and radial for a ring. Along_Index is its counterpart.
const char* Across_Index(const WELD_LINE& line)
{
    return line.direction == LINE_RING ? "r" : (line.direction == LINE_ALONG_Y ? "z" : "y");
}

const char* Along_Index(const WELD_LINE& line)
{
    return line.direction == LINE_RING ? "t" : (line.direction == LINE_ALONG_Y ? "y" : "z");
}

// The detailed form of one point's check: the stresses on the throat plane, how they combine into
// the stresses being checked, then the findings. It only prints; joint and found have to be filled
// by the caller with the same theta, which is in radians.
void Write_Point_Check_Block(const WELD_LINE_CHECK& rec, const LINE_SECTION& s, int slot, int index,
                             const WELDED_LAP_JOINT& joint, const WELDED_LAP_JOINT_CHECK_FINDINGS& found, double theta,
                             std::FILE* list)
{
    const WELD_LINE& line = s.lines[slot];
    const WELD_POINT& pt = line.points[index];
    if (Is_Round_Weld_Type(rec.profile.type)) {
        Write_OLI_Text(list, "%s╬HNachweis für Pkt. %d:\n", OLI_Line_Prefix, index);
    } else {
        Write_OLI_Text(list, "%s╬HNachweis für Naht %d, Pkt. %d:\n", OLI_Line_Prefix, rec.number[slot], index);
    }
    const OLI_INDENT indent(Indent_cm, true);
    const double tau_across = line.across_is_z ? pt.tau_wz : pt.tau_wy;
    Write_OLI_Text(list, "%sSpannungen auf der wirksamen Nahtfläche (║ = %.0lf°", OLI_Line_Prefix,
                   theta * 180.0 / std::numbers::pi);
    // Compared with exact zero, unlike the tables: this only decides whether a symbol is
    // explained, and even a tiny stress that enters the formulas needs its definition.
    if (pt.sigma_wx != 0.0) {
        Write_OLI_Text(list, ",  ╠╬\\w╬r = ╠╬\\w,x╬r");
    }
    if (tau_across != 0.0) {
        Write_OLI_Text(list, ",  Í╬\\w╬r = Í╬\\w,%s╬r", Across_Index(line));
    }
    Write_OLI_Text(list, "):\n");
    if (rec.directional_method != 0) {
        const char* times = OLI_Times_Sign;
        // With theta at 45°, a normal stress of 100 N/mm² and no shear across the weld, both
        // perpendicular components come to 70.7 N/mm². The shear term is added to the formula only
        // if there is such shear. The text built for it is a temporary that lives until the write
        // call has returned, so its pointer stays valid there.
        if (joint.Sigma_Perp != 0.0) {
            Write_OLI_Text(
                list, "%s╠╬\\%s╬r = ╠╬\\w╬r%scos(║)%s = %.1lf N/mm²\n", OLI_Line_Prefix, OLI_Perpendicular_Sign, times,
                tau_across != 0.0 ? (std::string(" - Í╬\\w╬r") + times + "sin(║)").c_str() : "", joint.Sigma_Perp);
        }
        if (joint.Tau_Perp != 0.0) {
            Write_OLI_Text(
                list, "%sÍ╬\\%s╬r = ╠╬\\w╬r%ssin(║)%s = %.1lf N/mm²\n", OLI_Line_Prefix, OLI_Perpendicular_Sign, times,
                tau_across != 0.0 ? (std::string(" + Í╬\\w╬r") + times + "cos(║)").c_str() : "", joint.Tau_Perp);
        }
        // With strip torsion the magnitude of the shear is taken first, as torsion is assumed to
        // act in the same sense. Without it the stress keeps its sign.
        if (joint.Tau_Par != 0.0 && line.tau_T > Zero_Value) {
            Write_OLI_Text(list, "%sÍ╬\\%s╬r = |Í╬\\w,%s╬r| + Í╬\\w,T╬r = %.1lf N/mm²\n", OLI_Line_Prefix,
                           OLI_Parallel_Sign, Along_Index(line), std::fabs(joint.Tau_Par));
        } else if (joint.Tau_Par != 0.0) {
            Write_OLI_Text(list, "%sÍ╬\\%s╬r = Í╬\\w,%s╬r = %.1lf N/mm²\n", OLI_Line_Prefix, OLI_Parallel_Sign,
                           Along_Index(line), joint.Tau_Par);
        }
    } else {
        // with torsion the shear along the weld is |τ_w| + τ_w,T
        const bool torsion = line.tau_T > Zero_Value;
        const bool along_y = !line.across_is_z;
        if (pt.tau_wy == 0.0 && pt.tau_wz == 0.0 && !torsion) {
            Write_OLI_Text(list, "%s╠╬\\w,Ed╬r = ╠╬\\w,x╬r", OLI_Line_Prefix);
        } else {
            Write_OLI_Text(list, "%s╠╬\\w,Ed╬r = (╠╬\\w,x╬r²", OLI_Line_Prefix);
            if (torsion && along_y) {
                Write_OLI_Text(list, " + (|Í╬\\w,y╬r| + Í╬\\w,T╬r)²");
            } else if (pt.tau_wy != 0.0) {
                Write_OLI_Text(list, " + Í╬\\w,y╬r²");
            }
            if (torsion && !along_y) {
                Write_OLI_Text(list, " + (|Í╬\\w,z╬r| + Í╬\\w,T╬r)²");
            } else if (pt.tau_wz != 0.0) {
                Write_OLI_Text(list, " + Í╬\\w,z╬r²");
            }
            Write_OLI_Text(list, ")╬/1/2╬r");
        }
        // The result is the value handed to the check, not one recomputed from the printed terms.
        Write_OLI_Text(list, " = %.1lf N/mm²\n", joint.f_w_Ed_Input);
    }
    Write_Welded_Lap_Joint_Check(found, list, DETAIL_INPUTS, 0, "");
}

// The compact form of a point's check. It relies on the columns set by Write_Weld_Check_Heading
// and follows the stress table's rule for empty columns, but prints the shear as checked, without
// taking the ring's torsion out again.
void Write_Point_Check_Row(const WELD_LINE_CHECK& rec, const LINE_SECTION& s, int slot, int index, bool first,
                           std::FILE* list)
{
    const WELD_POINT& pt = s.lines[slot].points[index];
    const bool round = Is_Round_Weld_Type(rec.profile.type);
    if (round) {
        Write_OLI_Text(list, "%sPkt. %d: ", OLI_Line_Prefix, index);
    } else {
        // The weld is named in its first row only; the later rows start with the tab and so line
        // up below it.
        if (first) {
            Write_OLI_Text(list, "%sNaht %d, ", OLI_Line_Prefix, rec.number[slot]);
        }
        Write_OLI_Text(list, "╬tPkt. %d: ", index);
    }
    const LINE_FORCES& f = s.forces;
    if (std::fabs(pt.sigma_wx) > Zero_Value) {
        Write_OLI_Text(list, "╬t╠╬\\w,x╬r = %.2lf N/mm² ", pt.sigma_wx);
    } else if (std::fabs(f.N) > Zero_Value || std::fabs(f.M_wy) > Zero_Value || std::fabs(f.M_wz) > Zero_Value) {
        Write_OLI_Text(list, "╬t ");
    }
    if (round) {
        Write_OLI_Text(list, "╬tÍ╬\\w,t╬r = %.2lf N/mm² ", pt.tau_wz);
    } else {
        const double shear[2] = {pt.tau_wy, pt.tau_wz};
        const bool column[2] = {std::fabs(f.V_y) > Zero_Value || std::fabs(f.M_x) > Zero_Value,
                                std::fabs(f.V_z) > Zero_Value || std::fabs(f.M_x) > Zero_Value};
        for (int i = 0; i < 2; ++i) {
            if (std::fabs(shear[i]) > Zero_Value) {
                Write_OLI_Text(list, "╬tÍ╬\\w,%s╬r = %.2lf N/mm² ", i == 0 ? "y" : "z", shear[i]);
            } else if (column[i]) {
                Write_OLI_Text(list, "╬t ");
            }
        }
    }
    // A failed point gets the verdict without a figure, whatever U holds. A point with no
    // utilisation gets neither.
    if (pt.failed) {
        Write_OLI_Text(list, "╬t%snicht ok !!%s", Get_Red_Colour_Markup(), Get_Colour_Reset_Markup());
    } else if (pt.U > Zero_Value) {
        // Single spaces: the last column keeps its verdict on the line.
        Write_OLI_Text(list, "╬tê U╬\\w╬r = %.3lf %s %s %s", pt.U, Get_Utilisation_Sign(pt.U),
                       Get_Utilisation_Limit(pt.U), Get_Utilisation_Mark(pt.U));
    }
    Write_OLI_Text(list, "\n");
}

} // namespace

// Returns the slot that a mirrored slot repeats, or -1 when it has to be reported itself. For slot
// 10 that is slot 8. No partner has a partner of its own, so a reference never leads to another
// reference.
int Get_Mirror_Partner(const LINE_SECTION& s, int slot)
{
    if (!s.symmetric) {
        return -1;
    }
    switch (slot) {
    case 5:
        return 1;
    case 6:
        return 2;
    case 7:
        return 4;
    case 10:
        return 8;
    case 11:
        return 9;
    default:
        return -1;
    }
}

const char* Weld_Element_Name(const WELD_LINE_CHECK& rec)
{
    // A negative check mode means that plain lines are evaluated rather than welds, so the wording
    // changes throughout the report.
    return rec.check_mode < 0 ? "Linie" : "Naht";
}

const char* Weld_Elements_Name(const WELD_LINE_CHECK& rec)
{
    return rec.check_mode < 0 ? "Linien" : "Nähte";
}

void Write_Weld_List_and_Design_Values(const WELD_LINE_CHECK& rec, const LINE_SECTION& s,
                                       const WELD_LINE_REPORT& report, double M_x_given)
{
    // With printing off, the note on torsion that cannot be carried still goes out, provided there
    // is a list to write to.
    if (!report.Printing()) {
        if (report.list != nullptr && s.torsion_dropped) {
            Write_Torsion_Note(report.list); // never hidden by the detail level
        }
        return;
    }
    std::FILE* list = report.list;
    if (report.detail >= 2) {
        Add_OLI_Vertical_Space(Space_cm);
    }
    // The picture function writes the weld list itself and returns false, before any output, when
    // the profile has no sketch or there is no list. Only then does the plain list below follow,
    // so the list appears exactly once.
    if (report.sketches != 0 && Write_Weld_Line_Picture(rec, s, report)) {
        Write_Design_Values(rec, s, report, M_x_given);
        return;
    }
    const double tabs[2] = {1.5, 4.0};
    Set_OLI_Tabs(OLI_UNIT_TAB_CENTIMETRES, nullptr, tabs, 2);
    Write_OLI_Text(list, "%s╬H%s:\n", OLI_Line_Prefix, rec.check_mode < 0 ? "Querschnittslinien" : "Schweißnähte");
    {
        // The block ends the life of the indent object before the tabs are cleared and the design
        // values open their own.
        const OLI_INDENT indent(Indent_cm, report.detail != 1);
        Write_Weld_List(rec, s, list, false);
    }
    Clear_OLI_Tabs();
    if (report.detail != 1) {
        Add_OLI_Vertical_Space(Space_cm);
    }
    Write_Design_Values(rec, s, report, M_x_given);
}

void Write_Line_Stress_Tables(const WELD_LINE_CHECK& rec, const LINE_SECTION& s, const WELD_LINE_REPORT& report)
{
    if (report.list == nullptr) {
        return;
    }
    // Governs the distribution and the extremes only. The stress table below is written whenever
    // there is a list, so a caller that wants no table has to leave this function out.
    const bool printing = report.Printing();
    if (printing && report.inter != 0) {
        Write_Distribution(rec, s, report);
        if (rec.shear_method == SHEAR_CONVENTIONAL) {
            Write_OLI_Text(report.list, "%saus konventioneller Querkraftaufteilung:", OLI_Line_Prefix);
            // A shear force is named only if some weld area was formed to carry it in that
            // direction.
            if (s.A_wy_formed > Zero_Value) {
                Write_OLI_Text(report.list, "  V╬\\y,w╬r = %.2lf kN", s.forces.V_y);
            }
            if (s.A_wz_formed > Zero_Value) {
                Write_OLI_Text(report.list, "  V╬\\z,w╬r = %.2lf kN", s.forces.V_z);
            }
            Write_OLI_Text(report.list, "\n");
        }
    }
    if (report.detail >= 2 && report.extra != 0 && report.inter != 0 && !Is_Round_Weld_Type(rec.profile.type)) {
        Write_End_Points(rec, s, report);
    }
    // Sets its own columns, which is why the distribution and the end points, each with tabs of
    // their own, have to be finished first. It leaves the columns set; they are cleared at the end
    // of this function.
    Write_Stresses(rec, s, report);
    if (printing && report.extra != 0) {
        Write_Extremes(rec, s, report);
    }
    Clear_OLI_Tabs();
}

namespace {

/// How the points of a butt weld that is not fully penetrated are checked: as a fillet weld, or where its throats
/// reach the middle of the plate from both sides, as the plate.
void Write_Partial_Butt_Method(const PARTIAL_BUTT_LINES& lines, std::FILE* list)
{
    const char* reaching = "beidseitig bis zur Blechmitte (a = t/2)";
    // Three cases: no weld reaches mid-plate and all are checked as fillets, all reach it and are
    // checked as the plate, or both kinds occur and the plate-like ones are listed by number.
    if (lines.As_Plate_Numbers.empty()) {
        Write_OLI_Text(list, "%s╬SEine nicht durchgeschweißte Stumpfnaht wird wie eine Kehlnaht nachgewiesen.\n",
                       OLI_Line_Prefix);
        return;
    }
    if (!lines.Any_as_Fillet) {
        Write_OLI_Text(list,
                       "%s╬SEine nicht durchgeschweißte Stumpfnaht, die %s reicht, wird wie das Blech "
                       "nachgewiesen.\n",
                       OLI_Line_Prefix, reaching);
        return;
    }
    const std::vector<int>& numbers = lines.As_Plate_Numbers;
    Write_OLI_Text(list, "%s╬SEine nicht durchgeschweißte Stumpfnaht wird wie eine Kehlnaht nachgewiesen; Naht",
                   OLI_Line_Prefix);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        Write_OLI_Text(list, "%s %d", i == 0 ? "" : ",", numbers[i]);
    }
    // The German verbs follow the count: the numbers 3 and 5 give "Naht 3, 5 reichen ... und
    // werden", a single 3 gives "Naht 3 reicht ... und wird".
    const bool one = numbers.size() == 1;
    Write_OLI_Text(list, " %s %s und %s wie das Blech nachgewiesen.\n", one ? "reicht" : "reichen", reaching,
                   one ? "wird" : "werden");
}

} // namespace

void Write_Weld_Check_Heading(const WELD_LINE_CHECK& rec, const LINE_SECTION& s, const WELD_LINE_REPORT& report)
{
    if (!report.Printing()) {
        return;
    }
    std::FILE* list = report.list;
    if (report.detail >= 2) {
        Add_OLI_Vertical_Space(Space_cm);
    }
    Write_OLI_Text(list,
                   Is_Round_Weld_Type(rec.profile.type) ? "%s╬HNachweis des Linienquerschnitts:\n"
                                                        : "%s╬HNachweise in den Endpunkten der Nähte:\n",
                   OLI_Line_Prefix);
    if (rec.weld_kind == WELD_BUTT && rec.full_penetration == 0) {
        Write_Partial_Butt_Method(Partial_Butt_Lines(rec, s), list);
    }
    // The share is a fraction: 0.25 is printed as 25 %.
    if (rec.contact_share > Zero_Value) {
        Write_OLI_Text(list, "%s╬S%.0lf%% Spannungsabtrag über Druckkontakt\n", OLI_Line_Prefix,
                       100.0 * rec.contact_share);
    }
    // The compact report states torsion once, ahead of the rows. A ring has one value; for strips
    // the largest of the individual welds stands for all.
    if (report.detail == 1 && std::fabs(s.tau_T) > Zero_Value) {
        Write_OLI_Text(list, "%saus Torsion:  Í╬\\w,T╬r = %.2lf N/mm²\n", OLI_Line_Prefix, s.tau_T);
    } else if (report.detail == 1 && s.I_wt > Zero_Value) {
        double largest = 0.0;
        for (const WELD_LINE& line : s.lines) {
            largest = std::max(largest, line.tau_T);
        }
        Write_OLI_Text(list, "%saus Torsion:  max Í╬\\w,T╬r = %.2lf N/mm²\n", OLI_Line_Prefix, largest);
    }
    if (report.detail == 1) {
        // The rows of the compact check share the columns of the stress table.
        const double k = Is_Round_Weld_Type(rec.profile.type) ? 24 : 14;
        // The columns stay set on return for the rows that Write_Point_Check adds, so the heading
        // has to be written before the first point.
        Set_Stress_Columns(report.detail, k);
    }
}

// Called once for each point checked, and decides whether and in which form it appears. Mirrored
// welds are left out entirely, as their partner's check covers them.
void Write_Point_Check(const WELD_LINE_CHECK& rec, const LINE_SECTION& s, int slot, int index,
                       const WELDED_LAP_JOINT& joint, const WELDED_LAP_JOINT_CHECK_FINDINGS& found, double theta,
                       const WELD_LINE_REPORT& report)
{
    if (!report.Printing() || Get_Mirror_Partner(s, slot) >= 0) {
        return;
    }
    int first_used = -1;
    for (int i = 0; i < Max_Line_Points && first_used < 0; ++i) {
        const WELD_POINT& pt = s.lines[slot].points[i];
        // Looks for the first checked point and not merely the first used one. The caller
        // therefore has to set the flag before the call, or the compact row lacks its weld number
        // and a symmetric weld is not reported at all.
        if (pt.checked) {
            first_used = i;
        }
    }
    if (Shows_First_Point_Only(s, slot) && index != first_used) {
        return;
    }
    if (report.detail >= 2) {
        Write_Point_Check_Block(rec, s, slot, index, joint, found, theta, report.list);
    } else {
        Write_Point_Check_Row(rec, s, slot, index, index == first_used, report.list);
    }
}
