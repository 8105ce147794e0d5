/*
 * Writes a member profile as text lines and tables to an output list. Write_Profile_Report
 * branches on the kind of profile: an editor section goes through Check_Profile to
 * Write_Editor_Report, the others get a heading, their dimensions and, on request, values that
 * Check_Profile has just refreshed. The helpers read those values in mm units and convert them to
 * cm as they print. Several helpers leave their line open, so the next one must continue or close
 * it. Left indent, text style, table flags and the plastic moduli flag are state outside the
 * functions, which makes the order of the calls matter. Write_Editor_Profile_Tables stands apart
 * and prints node and line arrays handed in by its caller.
 */
#include "sections/profiles/profile_report.h"

#include "host/print/list_directives.h"
#include "report/text/list_file.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "sections/profiles/general_section_values.h"
#include "sections/profiles/profile_check.h"
#include "sections/profiles/profile_dimension_texts.h"
#include "sections/profiles/profile_library.h"
#include "standards/materials/material_texts.h"

#include <cmath>
#include <cstring>
#include <string>

using namespace profile_report_detail;

namespace {

constexpr double Report_Indent = 0.3; ///< cm
// Factors from powers of mm to the same powers of cm: an area of 5380 mm² times 0.01 prints as
// 53.80 cm².
constexpr double to_cm2 = 0.01, to_cm3 = 0.001, to_cm4 = 1e-4, to_cm6 = 1e-6, to_cm = 0.1;
constexpr int Values_per_Line = 6;

// The type indexes the name table unchecked, so the caller must bring it into range first.
// Trimming works on a local copy, which leaves the shared table as it is.
std::string Type_Name(int type)
{
    char name[Profile_Type_Name_Size];
    std::memcpy(name, Profile_Type_Names[type], sizeof name);
    Trim_Blanks(name);
    return name;
}

/// Values of the short form: after A, I_y, I_z each further item counts one; six items fill a line.
void Write_Short_Values(std::FILE* f, const STEEL_PROFILE& p)
{
    const PROFILE_VALUES& v = p.values;
    Write_OLI_Text(f, "%sA = %.2lf cm²", P(), v.A * to_cm2);
    Write_OLI_Text(f, ", I╬\\y╬r = %.2lf cm╬/4╬r, I╬\\z╬r = %.2lf cm╬/4╬r", v.I_y * to_cm4, v.I_z * to_cm4);
    // A, I_y and I_z are already on the line, so three places are left. With I_yz, alpha and I_T
    // all present the count reaches 6, and y_s then opens a new line and is its first item.
    int items = 3;
    // Separator and value are written together or not at all, so a skipped value leaves no stray
    // comma and uses up no place. The break comes before an item, never after one, which keeps a
    // full last line from being followed by an empty one.
    const auto next = [&](bool apply, const auto& write) {
        if (!apply)
            return;
        if (items >= Values_per_Line) {
            Write_OLI_Text(f, "\n%s", P());
            items = 0;
        } else {
            Write_OLI_Text(f, ", ");
        }
        ++items;
        write();
    };
    // I_yz is tested in mm⁴, before conversion, whereas I_T below is tested in cm⁴. Keep the unit
    // in mind when changing a limit.
    next(std::fabs(v.I_yz) > 0.01, [&] { Write_OLI_Text(f, "I╬\\yz╬r = %.2lf cm╬/4╬r", v.I_yz * to_cm4); });
    next(std::fabs(v.alpha) > 0.01, [&] { Write_OLI_Text(f, "║ = %.2lf°", v.alpha); });
    next(v.I_T * to_cm4 > 0.001, [&] { Write_OLI_Text(f, "I╬\\T╬r = %.2lf cm╬/4╬r", v.I_T * to_cm4); });
    next(std::fabs(v.y_s) > 0.01, [&] { Write_OLI_Text(f, "y╬\\s╬r = %.1lf mm", v.y_s); });
    next(std::fabs(v.z_s) > 0.01, [&] { Write_OLI_Text(f, "z╬\\s╬r = %.1lf mm", v.z_s); });
    // Both shear centre distances go out as one item and count once, even if just one of them is
    // above the limit.
    next(std::fabs(v.y_M) > 0.01 || std::fabs(v.z_M) > 0.01,
         [&] { Write_OLI_Text(f, "y╬\\M╬r = %.1lf mm, z╬\\M╬r = %.1lf mm", v.y_M, v.z_M); });
    Write_OLI_Text(f, "\n");
}

/// Principal second moments with φ = arctan(−2 I_yz / (I_y − I_z)), and the stored angle.
void Write_Principal_Line(std::FILE* f, const PROFILE_VALUES& v)
{
    // d is the difference and m the mean of the two moments. With I_y = 500, I_z = 100 and I_yz =
    // -150, d = 400 and m = 300, phi = arctan(0.75) = 36.87°, hence I_1 = 300 + 160 + 90 = 550 and
    // I_2 = 50. The sum of 600 is kept.
    const double d = v.I_y - v.I_z, m = (v.I_y + v.I_z) / 2.0;
    // For equal moments the quotient would divide by zero, so phi is set to its limit of 90° with
    // the sign of -I_yz. I_1 then becomes m + |I_yz|, the larger moment. For I_y below I_z the
    // arctangent stays within ±90° and I_1 is the smaller one, so I_1 does not always mean the
    // maximum.
    const double phi = d != 0.0 ? std::atan(-2.0 * v.I_yz / d) : std::copysign(M_PI / 2.0, -v.I_yz);
    const double I_1 = m + d / 2.0 * std::cos(phi) - v.I_yz * std::sin(phi);
    const double I_2 = m - d / 2.0 * std::cos(phi) + v.I_yz * std::sin(phi);
    // Starts with a line break because the caller has left the line of the second moments open,
    // and leaves its own line open for the caller to close.
    Write_OLI_Text(f, "\n%sHauptträgheitsmomente I╬\\┴╬r = %.2lf cm╬/4╬r, I╬\\Ë╬r = %.2lf cm╬/4╬r", P(), I_1 * to_cm4,
                   I_2 * to_cm4);
    // The printed angle is the stored alpha, not phi, which is the doubled angle used just for the
    // two moments.
    Write_OLI_Text(f, ", Hauptachsendrehwinkel ║ = %.2lf°", v.alpha);
}

// Picks the wording for the clear web depth and flange widths by profile type. Flat bars, round
// bars and circular hollow sections have neither and get no line. Where top and bottom widths are
// equal, one value stands for both.
void Write_Clear_Dimensions(std::FILE* f, const STEEL_PROFILE& p)
{
    const PROFILE_VALUES& v = p.values;
    const bool equal = Equal(v.c_fo, v.c_fu);
    switch (p.type) {
    case PROFILE_FLAT:
    case PROFILE_ROUND_BAR:
    case PROFILE_CHS:
        return;
    case PROFILE_TROUGH:
        Write_OLI_Text(f, "%slichte Profilhöhe d╬\\w╬r = %.1lf mm, lichte Flanschbreite c╬\\f╬r = %.1lf mm\n", P(),
                       v.d_w, v.c_fo);
        return;
    case PROFILE_BOX:
        Write_OLI_Text(f, "%slichte Profilhöhe d╬\\w╬r = %.1lf mm, ", P(), v.d_w);
        if (equal) {
            Write_OLI_Text(f, "lichte Flanschbreite c╬\\f╬r = %.1lf mm\n", v.c_fo);
        } else {
            Write_OLI_Text(f, "lichte Flanschbreiten c╬\\fo╬r = %.1lf mm, c╬\\fu╬r = %.1lf mm\n", v.c_fo, v.c_fu);
        }
        return;
    default:
        Write_OLI_Text(f, "%sSteghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = %.1lf mm\n", P(), v.d_w);
        // A rectangular hollow section has one clear flange width between its webs, while the
        // remaining types here are described by the width of one flange side, hence the different
        // texts.
        if (p.type == PROFILE_RHS) {
            if (equal) {
                Write_OLI_Text(f, "%sFlanschbreite ohne Ausrundung/Schweißnaht c╬\\f╬r = %.1lf mm\n", P(), v.c_fo);
            } else {
                Write_OLI_Text(
                    f, "%sFlanschbreiten ohne Ausrundung/Schweißnaht c╬\\fo╬r = %.1lf mm, c╬\\fu╬r = %.1lf mm\n", P(),
                    v.c_fo, v.c_fu);
            }
        } else if (equal) {
            Write_OLI_Text(f, "%sBreite einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\f╬r = %.1lf mm\n", P(),
                           v.c_fo);
        } else {
            Write_OLI_Text(f,
                           "%sBreiten einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\fo╬r = %.1lf mm, "
                           "c╬\\fu╬r = %.1lf mm\n",
                           P(), v.c_fo, v.c_fu);
        }
        return;
    }
}

// The perimeter is added only above 0.1 mm, so a section without a stored one shows the area
// alone.
void Write_Area_Line(std::FILE* f, const PROFILE_VALUES& v)
{
    Write_OLI_Text(f, "%sQuerschnittsfläche A = %.2lf cm²", P(), v.A * to_cm2);
    if (v.U > 0.1)
        Write_OLI_Text(f, ", Umfang U = %.2lf cm", v.U * to_cm);
    Write_OLI_Text(f, "\n");
}

// Writes without any test. The callers decide whether the distance is worth a line, from 0.01 mm
// for library and parametric profiles and from 0.1 mm for editor sections.
void Write_Shear_Centre_Line(std::FILE* f, const PROFILE_VALUES& v)
{
    Write_OLI_Text(f, "%sAbstand des Schubmittelpunkts vom Schwerpunkt y╬\\M╬r = %.1lf mm, z╬\\M╬r = %.1lf mm\n", P(),
                   v.y_M, v.z_M);
}

// Each constant is tested after conversion and has its own line: I_T needs more than 0.001 cm⁴,
// which is 10 mm⁴, and I_w more than 0.001 cm⁶, which is 1000 mm⁶. A section with torsional but no
// warping stiffness gets just the first line.
void Write_Torsion_Lines(std::FILE* f, const PROFILE_VALUES& v)
{
    if (v.I_T * to_cm4 > 0.001)
        Write_OLI_Text(f, "%sTorsionsträgheitsmoment I╬\\T╬r = %.2lf cm╬/4╬r\n", P(), v.I_T * to_cm4);
    if (v.I_w * to_cm6 > 0.001)
        Write_OLI_Text(f, "%sWölbträgheitsmoment I╬\\ð╬r = %.2lf cm╬/6╬r\n", P(), v.I_w * to_cm6);
}

// Expects values already refreshed by Check_Profile with the plastic moduli flag set, as
// Write_Profile_Report does just before the call.
void Write_Long_Values(std::FILE* f, const STEEL_PROFILE& p)
{
    const PROFILE_VALUES& v = p.values;
    Write_Clear_Dimensions(f, p);
    // Angles and channels get the horizontal centroid distance as well, measured from the upper
    // left. The other types get the distance from the top alone.
    if (p.type == PROFILE_ANGLE || p.type == PROFILE_C || p.type == PROFILE_U) {
        Write_OLI_Text(f, "%sSchwerpunktabstand von links oben y╬\\s╬r = %.1lf mm, z╬\\s╬r = %.1lf mm\n", P(), v.y_s,
                       v.z_s);
    } else {
        Write_OLI_Text(f, "%sSchwerpunktabstand von oben z╬\\s╬r = %.1lf mm\n", P(), v.z_s);
    }
    if (std::fabs(v.y_M) > 0.01 || std::fabs(v.z_M) > 0.01)
        Write_Shear_Centre_Line(f, v);
    Write_Area_Line(f, v);
    Write_OLI_Text(f, "%sFlächenträgheitsmomente I╬\\y╬r = %.2lf cm╬/4╬r, I╬\\z╬r = %.2lf cm╬/4╬r", P(), v.I_y * to_cm4,
                   v.I_z * to_cm4);
    if (std::fabs(v.I_yz) > 0.01)
        Write_OLI_Text(f, ", I╬\\yz╬r = %.2lf cm╬/4╬r", v.I_yz * to_cm4);
    if (std::fabs(v.alpha) > 0.01)
        Write_Principal_Line(f, v);
    // Closes the line of the second moments or, if the principal moments were written, the line
    // that they left open.
    Write_OLI_Text(f, "\n");
    // One modulus above the limit is enough to print the pair, so the other may appear as 0.00.
    // The elastic-plastic pair below follows the same rule.
    if (v.W_pl_y * to_cm3 > 0.001 || v.W_pl_z * to_cm3 > 0.001) {
        Write_OLI_Text(f, "%splastische Widerstandsmomente W╬\\pl,y╬r = %.2lf cm·, W╬\\pl,z╬r = %.2lf cm·\n", P(),
                       v.W_pl_y * to_cm3, v.W_pl_z * to_cm3);
    }
    if (v.W_ep_y * to_cm3 > 0.001 || v.W_ep_z * to_cm3 > 0.001) {
        Write_OLI_Text(f,
                       "%selastisch-plastische Widerstandsmomente (für semi-kompakte Querschnitte der Klasse 3) "
                       "W╬\\ep,y╬r = %.2lf cm·, W╬\\ep,z╬r = %.2lf cm·\n",
                       P(), v.W_ep_y * to_cm3, v.W_ep_z * to_cm3);
    }
    Write_OLI_Text(f, "%swirksame Schubflächen A╬\\vy╬r = %.2lf cm², A╬\\vz╬r = %.2lf cm²\n", P(), v.A_vy * to_cm2,
                   v.A_vz * to_cm2);
    Write_Torsion_Lines(f, v);
}

constexpr int Legend_Style = 3, Body_Style = 4;
constexpr unsigned Table_Flags_Open = 640, Table_Flags_Closed = 896;
constexpr int Rows_per_Page_Column = 20;
// Limit below which a sagitta, a thickness difference or a radius counts as zero, both when
// choosing table columns and when filling sagitta cells.
constexpr double Small_Value = 0.001;

// Must be paired with End_Legend, which restores the body style. The list items written between
// the two calls form the legend of the table that follows.
void Begin_Legend(std::FILE* f)
{
    End_OLI_Paragraph(f);
    Set_OLI_Text_Style(Legend_Style);
    Write_OLI_Text(f, "%s", P());
}

// Restores the body style and sets the flags for the table, so it has to run before the first
// #SHOWTABLE record.
void End_Legend(std::FILE* f)
{
    Write_OLI_Text(f, "\n");
    Set_OLI_Text_Style(Body_Style);
    End_OLI_Paragraph(f);
    OLI_setFlags(f, Table_Flags_Open);
}

// Ends the table text but leaves the table flags alone, because a second table may follow
// directly.
void End_Table(std::FILE* f)
{
    Print_OLI_Record(f, "#END_OF_TEXT\n");
    OLI_setYPositionCM(f, 1, -0.5f);
}

/// The points of a thick-walled editor section: coordinates, arc values, cut-out numbers.
void Write_Point_Table(std::FILE* f, const STEEL_PROFILE& p)
{
    // The optional columns are settled before anything is written, since legend, column positions,
    // heading and every row must agree on them. One curved point is enough to give all rows a
    // sagitta column.
    bool has_s = false, has_nr = false;
    for (const PROFILE_NODE& n : p.nodes) {
        has_s = has_s || std::fabs(n.sagitta) > Small_Value;
        has_nr = has_nr || n.polygon > 0;
    }
    Begin_Legend(f);
    // Counting up only for items really written keeps the legend numbers consecutive when an
    // optional item is left out.
    int item = 0;
    Write_OLI_List_Item(f, item++, 3, "y╬\\p╬r,z╬\\p╬r: Koordinaten der Querschnittspunkte (aus K7-PRYM)");
    if (has_s)
        Write_OLI_List_Item(f, item++, 3, "s╬\\p╬r: bezogener Stich (bei Kreisbögen)");
    if (has_nr)
        Write_OLI_List_Item(f, item++, 3, "Nr: Nummer einer Aussparung");
    End_Legend(f);
    // The last number must match the count of values on the line beginning with 4.4 below: three,
    // or four with the cut-out column.
    Print_OLI_Record(f, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 %d", has_nr ? 4 : 3);
    if (int(p.nodes.size()) > Rows_per_Page_Column)
        Print_OLI_Record(f, " 0 0 0 0 0 0 0 %d", 2);
    // Each value cell is 8 characters wide, and the point number takes the first 5. Two
    // coordinates give 16 + 4.5 = 20.5, a sagitta column moves this to 28.5, and the 4 characters
    // of the cut-out number add 4 more, giving 32.5. Changing a cell format means changing these
    // positions too.
    const double w = 8.0 * (2 + (has_s ? 1 : 0));
    Print_OLI_Record(f, "\n4.4 4.6 %.1lf", w + 4.5);
    if (has_nr)
        Print_OLI_Record(f, " %.1lf", w + 8.5);
    Print_OLI_Record(f, "\n     %s%s%s%s\n", "     y╬\\p╬r ", "     z╬\\p╬r ", has_s ? "     s╬\\p╬r " : "",
                     has_nr ? "  Nr" : "");
    Print_OLI_Record(f, "          mm      mm %s%s\n", has_s ? "        " : "", has_nr ? "    " : "");
    for (const PROFILE_NODE& n : p.nodes) {
        Print_OLI_Record(f, " %-4d %7.1lf %7.1lf", n.id, n.y, n.z);
        if (has_s) {
            // A straight point gets eight blanks instead of 0.000, the full cell width, so that
            // the cut-out number after it stays in its column.
            if (std::fabs(n.sagitta) < Small_Value) {
                Print_OLI_Record(f, "        ");
            } else {
                Print_OLI_Record(f, " %7.3lf", n.sagitta);
            }
        }
        if (has_nr) {
            // Just a negative number leaves the cell blank; a 0 is printed.
            if (n.polygon < 0) {
                Print_OLI_Record(f, "    ");
            } else {
                Print_OLI_Record(f, "  %2d", n.polygon);
            }
        }
        Print_OLI_Record(f, "\n");
    }
    End_Table(f);
    OLI_setFlags(f, Table_Flags_Closed);
}

// Expects Check_Profile to have succeeded on the profile. The switch with_values governs only the
// point table here; the section values are written in either case.
void Write_Editor_Report(STEEL_PROFILE& p, std::FILE* f, int long_form, int with_values)
{
    const PROFILE_VALUES& v = p.values;
    const EDITOR_VALUES& e = p.editor;
    const bool shear_areas = v.A_vy * to_cm2 > 0.001 || v.A_vz * to_cm2 > 0.001;
    const bool shear_centre = std::fabs(v.y_M) > 0.1 || std::fabs(v.z_M) > 0.1;
    if (long_form == 0) {
        Write_OLI_Text(f, "%sh = %.1lf mm, b = %.1lf mm, A = %.2lf cm², y╬\\s╬r = %.1lf mm, z╬\\s╬r = %.1lf mm", P(),
                       e.height, e.width, v.A * to_cm2, v.y_s, v.z_s);
        if (shear_centre)
            Write_OLI_Text(f, ", y╬\\M╬r = %.1lf mm, z╬\\M╬r = %.1lf mm", v.y_M, v.z_M);
        Write_OLI_Text(f, "\n%sI╬\\y╬r = %.2lf cm╬/4╬r, I╬\\z╬r = %.2lf cm╬/4╬r", P(), v.I_y * to_cm4, v.I_z * to_cm4);
        // 100 mm⁴ is 0.01 cm⁴, the smallest step that two decimals can show.
        if (std::fabs(v.I_yz) > 100.0)
            Write_OLI_Text(f, ", I╬\\yz╬r = %.2lf cm╬/4╬r", v.I_yz * to_cm4);
        if (std::fabs(v.alpha) > 0.01)
            Write_OLI_Text(f, ", ║ = %.2lf°", v.alpha);
        if (shear_areas)
            Write_OLI_Text(f, ", A╬\\v┴╬r = %.2lf cm², A╬\\vË╬r = %.2lf cm²", v.A_vy * to_cm2, v.A_vz * to_cm2);
        if (v.I_T * to_cm4 > 0.001)
            Write_OLI_Text(f, ", I╬\\T╬r = %.2lf cm╬/4╬r", v.I_T * to_cm4);
        if (v.I_w * to_cm6 > 0.001)
            Write_OLI_Text(f, ", I╬\\ð╬r = %.2lf cm╬/6╬r", v.I_w * to_cm6);
        Write_OLI_Text(f, "\n");
        return;
    }
    // Only sections with a nonzero object type have their points listed here. The table comes
    // first, ahead of all text lines of the long form.
    if (p.object_type != 0 && with_values != 0 && !p.nodes.empty())
        Write_Point_Table(f, p);
    Write_OLI_Text(f, "%sProfilhöhe, -breite h = %.1lf mm, b = %.1lf mm\n", P(), e.height, e.width);
    Write_OLI_Text(f, "%sSchwerpunkt y╬\\s╬r = %.1lf mm, z╬\\s╬r = %.1lf mm\n", P(), v.y_s, v.z_s);
    if (shear_centre)
        Write_Shear_Centre_Line(f, v);
    Write_Area_Line(f, v);
    Write_OLI_Text(f, "%sFlächenträgheitsmomente I╬\\y╬r = %.2lf cm╬/4╬r, I╬\\z╬r = %.2lf cm╬/4╬r", P(), v.I_y * to_cm4,
                   v.I_z * to_cm4);
    if (std::fabs(v.I_yz) > 100.0)
        Write_OLI_Text(f, ", I╬\\yz╬r = %.2lf cm╬/4╬r", v.I_yz * to_cm4);
    if (std::fabs(v.alpha) > 0.01)
        Write_Principal_Line(f, v);
    Write_OLI_Text(f, "\n");
    if (shear_areas) {
        // The same two areas are printed either way; only the axis symbols change. Once the axes
        // are turned by more than 0.01° they carry the symbols used for the principal moments,
        // otherwise y and z.
        if (std::fabs(v.alpha) > 0.01) {
            Write_OLI_Text(f, "%swirksame Schubflächen A╬\\v┴╬r = %.2lf cm², A╬\\vË╬r = %.2lf cm²\n", P(),
                           v.A_vy * to_cm2, v.A_vz * to_cm2);
        } else {
            Write_OLI_Text(f, "%swirksame Schubflächen A╬\\vy╬r = %.2lf cm², A╬\\vz╬r = %.2lf cm²\n", P(),
                           v.A_vy * to_cm2, v.A_vz * to_cm2);
        }
    }
    Write_Torsion_Lines(f, v);
}

// The lowest flag bit decides whether anything is written, and the detail bits are passed on
// masked. Flags of 0x5 write the text with detail 0x4, while 0x4 alone writes nothing.
void Write_Steel(const STEEL_PROFILE& p, std::FILE* f, int with_values, int flags)
{
    if ((flags & Profile_Report_Steel) != 0)
        Print_Steel_Material_Guarded(&p.steel, f, flags & Profile_Report_Steel_Details, with_values, "");
}

/// The stored dimensions of a library profile differed from the library's, which the calculation took.
void Write_Library_Dimensions_Note(std::FILE* f, const STEEL_PROFILE& p)
{
    if (p.library_dimensions_taken != 0) {
        Write_OLI_Text(f,
                       "%sDie gespeicherten Abmessungen weichen von der Profiltabelle ab: gerechnet wird mit den "
                       "Werten der Profiltabelle %s\n",
                       P(), Get_Purple_Alarm_Mark());
    }
}

} // namespace

// The profile is not const because Check_Profile works on it, so a caller may find its values
// changed afterwards.
void Write_Profile_Report(STEEL_PROFILE* profile, std::FILE* file, int long_form, int with_values, int flags)
{
    if (profile == nullptr || file == nullptr)
        return;
    STEEL_PROFILE& p = *profile;
    if (p.kind == PROFILE_EDITOR) {
        // Editor sections are checked even when no values are asked for, as their report consists
        // of calculated values. A nonzero result replaces the report by an error line, but the
        // steel text still follows.
        if (Check_Profile(&p, nullptr, 0, "") != 0) {
            Write_OLI_Data_Check_Error_Line(file, "des Profils");
        } else {
            Write_Editor_Report(p, file, long_form, with_values);
        }
        Write_Steel(p, file, with_values, flags);
        return;
    }
    if (p.kind == PROFILE_LIBRARY) {
        char name[Profile_Name_Size];
        std::memcpy(name, p.name, sizeof name);
        // Termination is forced because the stored name may fill its whole field; in that case its
        // last character is dropped.
        name[Profile_Name_Size - 1] = 0;
        Trim_Blanks(name);
        Write_OLI_Text(file, "%sProfil  %s", P(), name);
        if (Is_Missing_Library_Name(name))
            Write_OLI_Text(file, " (nicht in der Profilbibliothek enthalten) %s", Get_Red_Alarm_Mark());
        // Without values a library profile is identified by its name alone, so dimensions are
        // skipped and long_form has no effect. The steel text continues the name line after a
        // comma. This exit lies before the indent is raised, so there is nothing to restore.
        if (with_values == 0) {
            if ((flags & Profile_Report_Steel) != 0) {
                Write_OLI_Text(file, ", ");
                Write_Steel(p, file, with_values, flags);
            } else {
                Write_OLI_Text(file, "\n");
            }
            Write_Library_Dimensions_Note(file, p);
            return;
        }
        Write_OLI_Text(file, "\n");
        Write_Library_Dimensions_Note(file, p);
    } else {
        // An out-of-range type, say -1, is replaced by the default so that the name lookup stays
        // inside its table. The message about the impossible profile follows further down.
        const int type = (p.type >= 0 && p.type < Profile_Type_Count) ? p.type : PROFILE_DEFAULT;
        Write_OLI_Text(file, "%sProfilparameter (%s):\n", P(), Type_Name(type).c_str());
    }
    // Raised for everything below the heading. Each exit after this point has to take the same
    // amount off again, or the rest of the list would stay shifted.
    Set_OLI_Left_Indent(Get_OLI_Left_Indent() + Report_Indent);
    // The default type itself is rejected too, so the dimension writers see only real types within
    // the table range.
    if (p.type <= PROFILE_DEFAULT || p.type >= Profile_Type_Count) {
        Write_OLI_Text(file, "%s╬HProfil nicht möglich %s\n", P(), Get_Red_Alarm_Mark());
        Set_OLI_Left_Indent(Get_OLI_Left_Indent() - Report_Indent);
        return;
    }
    if (long_form == 0) {
        Write_Short_Dimensions(file, p, with_values, flags); // a flat bar leaves its line open for the steel text
    } else {
        Write_Long_Dimensions(file, p);
        const int type = p.type;
        // Bars, hollow sections and the trough get no line on rolled or welded make. A box does
        // get one, as it is not in this list.
        if (type != PROFILE_FLAT && type != PROFILE_ROUND_BAR && type != PROFILE_RHS && type != PROFILE_CHS &&
            type != PROFILE_TROUGH)
            Write_Rolled_or_Welded_Line(file, p);
    }
    if (with_values != 0) {
        // The flag is raised just around this check, so that it also supplies the plastic moduli,
        // and is then set to 0 whatever it was before. The values must be refreshed here, ahead of
        // the writers that read them.
        Set_Plastic_Moduli_Flag(1);
        Check_Profile(&p, nullptr, 0, "");
        Set_Plastic_Moduli_Flag(0);
        if (long_form == 0) {
            Write_Short_Values(file, p);
        } else {
            Write_Long_Values(file, p);
        }
    }
    Write_Steel(p, file, with_values, flags);
    Set_OLI_Left_Indent(Get_OLI_Left_Indent() - Report_Indent);
}

void Write_Editor_Profile_Tables(const PROFILE_NODE* nodes, int node_count, const PROFILE_LINE* lines, int line_count,
                                 std::FILE* file)
{
    // A line count below 1 suppresses the node table as well, not just the line table.
    if (file == nullptr || nodes == nullptr || node_count < 1 || line_count < 1)
        return;
    // One decision for both tables keeps their layout alike: with 5 nodes and 25 lines the short
    // node table gets the additional fields too.
    const bool many = node_count > Rows_per_Page_Column || line_count > Rows_per_Page_Column;
    Begin_Legend(file);
    Write_OLI_List_Item(file, 0, 3, "y╬\\p╬r,z╬\\p╬r: Koordinaten der Knotenpunkte (aus K7-PRYM)");
    End_Legend(file);
    Print_OLI_Record(file, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 %d", 2);
    if (many)
        Print_OLI_Record(file, " 0 0 0 0 0 0 0 %d", 2);
    Print_OLI_Record(file, "\n4.4 4.6\n     %s%s\n     %s%s\n", "     y╬\\p╬r ", "     z╬\\p╬r ", "     mm ",
                     "     mm ");
    for (int i = 0; i < node_count; ++i)
        Print_OLI_Record(file, " %-4d %7.1lf %7.1lf\n", nodes[i].id, nodes[i].y, nodes[i].z);
    End_Table(file);
    if (lines == nullptr)
        return;
    // The scan over all lines comes first because legend, heading and rows depend on the same
    // three switches. A single tapered plate turns the thickness into two columns for every line.
    bool varying = false, sagittas = false, radii = false;
    for (int i = 0; i < line_count; ++i) {
        const PROFILE_LINE& l = lines[i];
        varying = varying || std::fabs(l.t_start - l.t_end) > Small_Value;
        sagittas = sagittas || std::fabs(l.sagitta) > Small_Value;
        for (const double r : {l.r_start_left, l.r_start_right, l.r_end_left, l.r_end_right})
            radii = radii || std::fabs(r) > Small_Value;
    }
    Begin_Legend(file);
    int item = 0;
    Write_OLI_List_Item(file, item++, 3, "p╬\\a╬r,p╬\\e╬r: Punktnummern am Anfang,Ende");
    Write_OLI_List_Item(file, item++, 3, varying ? "d╬\\a╬r,d╬\\e╬r: Blechdicke am Anfang,Ende" : "d: Blechdicke");
    if (sagittas)
        Write_OLI_List_Item(file, item++, 3, "s: bezogener Stich (bei Kreisbögen)");
    if (radii) {
        Write_OLI_List_Item(file, item++, 3,
                            "r╬\\al╬r,r╬\\ar╬r,r╬\\el╬r,r╬\\er╬r: Ausrundungsradien am Anfang,Ende links,rechts");
    }
    End_Legend(file);
    // Counts the optional 8-character columns that stand between the first thickness and the
    // radii.
    const int k = (varying ? 1 : 0) + (sagittas ? 1 : 0);
    Print_OLI_Record(file, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 %d", radii ? 5 : 4);
    if (many)
        Print_OLI_Record(file, " 0 0 0 0 0 0 0 %d", 2);
    // The line number and two node numbers take 15 characters, hence 14.5. With one thickness the
    // next position is 22.5; with tapered and curved plates k is 2 and it is 38.5. Four radii of 8
    // characters add 32, which is where 46.5 = 14.5 + 32 comes from.
    Print_OLI_Record(file, "\n4.4 4.6 %.1lf %.1lf", 14.5, 14.5 + 8.0 * (1 + k));
    if (radii)
        Print_OLI_Record(file, " %.1lf", 46.5 + 8.0 * (1 + k));
    Print_OLI_Record(file, "\n     %s%s", "   p╬\\a╬r", "   p╬\\e╬r");
    Print_OLI_Record(file, "%s", varying ? "     d╬\\a╬r      d╬\\e╬r " : "     d  ");
    if (sagittas)
        Print_OLI_Record(file, "     s  ");
    if (radii)
        Print_OLI_Record(file, "    r╬\\al╬r     r╬\\ar╬r     r╬\\el╬r     r╬\\er╬r ");
    Print_OLI_Record(file, "\n               %s%s%s\n", varying ? "     mm      mm " : "     mm ",
                     sagittas ? "        " : "", radii ? "                                " : "");
    for (int i = 0; i < line_count; ++i) {
        const PROFILE_LINE& l = lines[i];
        // The start thickness serves as the only one when no line is tapered, as both ends then
        // agree within 0.001.
        Print_OLI_Record(file, " %-4d %4d %4d %7.2lf", l.id, l.start_node, l.end_node, l.t_start);
        if (varying)
            Print_OLI_Record(file, " %7.2lf", l.t_end);
        if (sagittas) {
            if (std::fabs(l.sagitta) < Small_Value) {
                Print_OLI_Record(file, "        ");
            } else {
                Print_OLI_Record(file, " %7.3lf", l.sagitta);
            }
        }
        // Unlike the sagitta, zero radii are printed as numbers, so a line without fillets shows
        // 0.00 four times.
        if (radii) {
            Print_OLI_Record(file, " %7.2lf %7.2lf %7.2lf %7.2lf", l.r_start_left, l.r_start_right, l.r_end_left,
                             l.r_end_right);
        }
        Print_OLI_Record(file, "\n");
    }
    End_Table(file);
    // Set once after the second table, since End_Legend has set the open flags before each of the
    // two.
    OLI_setFlags(file, Table_Flags_Closed);
}
