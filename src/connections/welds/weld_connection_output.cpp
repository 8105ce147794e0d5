// The calculation and the output list of a welded connection.

#include "connections/welds/weld_connection_output.h"

#include "connections/welds/weld_connection_checks.h"
#include "connections/welds/weld_connection_geometry.h"
#include "connections/welds/weld_connection_picture.h"
#include "host/print/list_directives.h"
#include "host/sheets/message_box.h"
#include "host/system/current_object.h"
#include "report/print_options/accepted_excess.h"
#include "report/print_options/remarks.h"
#include "report/text/headings.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "sections/profiles/profile_report.h"
#include "standards/annex/nad_designations.h"
#include "standards/annex/nad_ec3_output.h"
#include "standards/annex/nad_list.h"
#include "standards/materials/material_texts.h"
#include "standards/materials/partial_factors_annex.h"
#include "standards/materials/steel_grades.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

namespace {

// Checks the welded connection of a profile to a plate for its load cases and writes a German
// report to a list, or only calculates when the list is null. The entry function at the end
// prepares the caller's connection, copies it into a file-wide working copy, prints the input,
// admits the cases and checks them. The maximum is then formed from the stored results, and the
// final sections read it, so they have to come after the checks. Results go back to the caller
// last. The working copy and the global heading level are shared state, so one run must finish
// before another starts.
constexpr double Block_Space = 0.3;  ///< cm
constexpr float Heading_Room = 3.0F; ///< cm kept free below a heading
// The small margin below zero keeps a rounding residue such as -0.0002 from counting as a failure,
// while the -1.0 stored for an unchecked case does count.
constexpr double Failure = -0.001;   ///< a utilisation below: failed
// Also the threshold for the contact share, where 0.001 means 0.1 % of the stresses.
constexpr double Shown = 0.001;      ///< a utilisation above: computed
// A maximum below this prints an error line in the final result. Between this value and Shown
// neither the maximum nor the error line is printed.
constexpr double Error_Maximum = -0.1;
constexpr unsigned Output_Flags = 896;
/// Host applications whose output differs: the connection program of the family and one without a title.
constexpr int Application_Without_Condition = 156;
// This host also ends the run early when no case carries a load, so it gets no final sections
// then.
constexpr int Application_Without_Title = 167;
/// Result details: a table, the governing case, one chosen case.
constexpr int Result_Table = 3, Result_Governing = 4, Result_Chosen = 5;
/// Bookmark kinds of the case headings.
constexpr int Bookmark_Case = 19, Bookmark_Close = 17, Bookmark_End = 20, Heading_Style_Case = 16;
/// Standards of the title and the regulations (Standard_Designation, NAD_Document_Title).
constexpr unsigned Standard_DIN18800 = 25, Standard_EC3_1_8 = 13;
// Printed in this order under the regulations; the last code is also the one named in the title.
constexpr int Documents_EC3[] = {11, 12, 13};

/// The working copy the checks run on; the caller's connection receives the results.
WELD_CONNECTION Working;

// Maps the result detail of the print options to the detail of the checks: 3 and 4 become 1, 5
// becomes 2, and other values, such as 0, pass unchanged.
int Check_Detail(const OLI_PROPS& p)
{
    switch (p.result_detail) {
    case 1:
    case 2:
        return p.result_detail;
    case Result_Table:
    case Result_Governing:
        return 1;
    case Result_Chosen:
        return 2;
    default:
        return p.result_detail;
    }
}

// The length is bounded by size, so a fixed field filled to its last byte without a terminator is
// not read past its end. Only blanks are cut: "  ab " has first = 2 and last = 3, which gives the
// two characters "ab". A field of blanks gives an empty string.
std::string Trimmed(const char* text, std::size_t size)
{
    std::string s(text, strnlen(text, size));
    const std::size_t first = s.find_first_not_of(' ');
    const std::size_t last = s.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

// The names are indexed by the weld kind, so their order must match the enumeration. A kind added
// to the count without a name here would leave a null entry, which callers pass on as text. A
// value outside the range gives an empty name.
const char* Weld_Kind_Name(int kind)
{
    constexpr const char* Names[Connection_Weld_Kind_Count] = {"Kehlnaht", "Schlitznaht", "Stumpfnaht",
                                                               "Lochschweißung", "sonstige Naht"};
    return kind >= 0 && kind < Connection_Weld_Kind_Count ? Names[kind] : "";
}

// Wider than a test for CONNECTION_BUTT_WELD: slot, plug and other welds count here too. Code that
// needs the real butt weld compares with the constant itself.
bool Is_Butt_Type(int kind)
{
    return kind != CONNECTION_FILLET_WELD;
}

void Write_Title(const WELD_CONNECTION& c, std::FILE* list)
{
    Write_OLI_Text(list, "Schweißnahtanschluss\n");
    if (c.standard == WELD_STANDARD_DIN18800) {
        Write_OLI_Text(list, "  ╬S%s", Standard_Designation(Standard_DIN18800, 1, 1));
    } else {
        Write_OLI_Text(list, "  ╬S%s, NA: %s", Standard_Designation(Standard_EC3_1_8, 1, 1),
                       OLI_Plain_Text(NAD_Display_Name()).c_str());
    }
    Write_OLI_Text(list, "\n");
    Add_OLI_Vertical_Space(Block_Space);
    Write_OLI_Remarks(list, c.print_options.remarks.c_str());
}

// Prints a steel only when profile and plate share it. With separate steels, Write_Geometry asks
// for the plate's material on the plate line instead.
void Write_Materials(const WELD_CONNECTION& c, std::FILE* list)
{
    const WELD_CONNECTION_GEOMETRY& g = c.geometry;
    const OLI_PROPS& p = c.print_options;
    const bool butt = Is_Butt_Type(g.weld_kind);
    if (g.common_material != 0) {
        Write_OLI_Text(list, "%s╬HMaterial\n", OLI_Line_Prefix);
        Print_Steel_Material_by_Thickness(&g.common_steel, list, butt ? 1 : 3, p.extra_info, "");
    }
    if (c.standard == WELD_STANDARD_EC3) {
        // All four conditions must hold: one steel of ordinary strength, in the plate or in the
        // profile, is enough to drop the filler metal from the list even when its flag is set.
        if (EC3_NAD_Version != 0 && g.high_strength_filler != 0 &&
            Is_High_Strength_Steel(Grade_Yield_Strength(g.plate.Material)) &&
            Is_High_Strength_Steel(Grade_Yield_Strength(g.profile.steel))) {
            Write_OLI_Text(list, "%s╬HSchweißnähte\n", OLI_Line_Prefix);
            Write_OLI_Text(list, "%sSchweißzusatzwerkstoff bei hochfesten Blechen", OLI_Line_Prefix);
            // A strength entered by the user is always printed, since no class name stands for it;
            // the strength of a named class appears only with the extra information.
            if (g.own_filler_strength != 0) {
                Write_OLI_Text(list, ": Zugfestigkeit f╬\\u,FM╬r = %.1lf N/mm²", g.f_u_FM);
            } else {
                Write_OLI_Text(list, " %s", Get_Filler_Metal_Name(g.filler_class));
                if (p.extra_info != 0) {
                    Write_OLI_Text(list, " Zugfestigkeit f╬\\u,FM╬r = %.1lf N/mm²", g.f_u_FM);
                }
            }
            Write_OLI_Text(list, "\n");
        }
        // Under EC3 the factors come as a group with its own heading; the other standard has one
        // material factor and needs a single line.
        if (p.safety_factors != 0) {
            Write_OLI_Text(list, "%s╬HMaterialsicherheitsbeiwerte\n", OLI_Line_Prefix);
            Print_Partial_Factors(&c.partial_factors, list, 6);
        }
    } else if (p.safety_factors != 0) {
        Write_OLI_Text(list, "%sMaterialsicherheitsbeiwert └╬\\M╬r = %.2lf\n", OLI_Line_Prefix, c.material_factor);
    }
}

// Takes the connection as non-const because the profile and the plate are handed on by non-const
// pointer.
void Write_Geometry(WELD_CONNECTION& c, std::FILE* list, int detail)
{
    WELD_CONNECTION_GEOMETRY& g = c.geometry;
    const bool butt = Is_Butt_Type(g.weld_kind);
    Write_OLI_Text(list, "%s╬HGeometrie\n", OLI_Line_Prefix);
    Write_Profile_Report(&g.profile, list, detail, c.print_options.extra_info, 0);
    Write_OLI_Text(list, "%sPlatte: ", OLI_Line_Prefix);
    // With a common material the steel already stands in the material block, so the mask asks for
    // the thickness alone.
    const int mask =
        g.common_material != 0 ? PLATE_CHECK_THICKNESS : (butt ? PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL : 67);
    Print_Plate(&g.plate, list, mask, c.print_options.extra_info, "p");
}

// The share is a fraction: 0.25 is printed as 25%. Nothing is written at or below 0.001, so
// callers need no test of their own.
void Write_Contact_Share(const WELD_CONNECTION_GEOMETRY& g, std::FILE* list, bool own_line)
{
    if (g.contact_share > Shown) {
        // Both formats take the same two arguments. When the text continues a line the prefix
        // becomes an empty string, so the first %s must stay in both.
        Write_OLI_Text(list,
                       own_line ? "%s%.0lf%% Abtrag der Spannungen über Druckkontakt\n"
                                : "%s,  %.0lf%% Abtrag der Spannungen über Druckkontakt",
                       own_line ? OLI_Line_Prefix : "", 100.0 * g.contact_share);
    }
}

// The line is built from pieces and closed with one line break on each path, so a new piece must
// not end the line itself.
void Write_All_Round_Welds(const WELD_CONNECTION& c, std::FILE* list)
{
    const WELD_CONNECTION_GEOMETRY& g = c.geometry;
    const std::string kind = Weld_Kind_Name(g.weld_kind);
    // A butt weld is finished here, before the contact share. Without full penetration the line
    // reads "umlaufende, nicht durchgeschweißte Stumpfnaht: a_w = 5.0 mm"; with it there is no
    // throat to state and the text stops after the name.
    if (g.weld_kind == CONNECTION_BUTT_WELD) {
        Write_OLI_Text(list, "%s%sdurchgeschweißte %s", OLI_Line_Prefix,
                       g.full_penetration == 0 ? "umlaufende, nicht " : "", kind.c_str());
        if (g.full_penetration == 0) {
            Write_OLI_Text(list, ": a╬\\w╬r = %.1lf mm", g.a_w1);
        }
        Write_OLI_Text(list, "\n");
        return;
    }
    Write_OLI_Text(list, "%sumlaufende %s: ", OLI_Line_Prefix, kind.c_str());
    const int type = g.profile.type;
    // Separate throats are listed only for EC3 and standard profiles outside flats, round bars and
    // circular hollow sections. Everything else shows a_w1 as the one throat.
    const bool flanges = c.standard == WELD_STANDARD_EC3 && g.profile.kind != PROFILE_EDITOR && type != PROFILE_FLAT &&
                         type != PROFILE_ROUND_BAR && type != PROFILE_CHS;
    if (flanges) {
        Write_OLI_Text(list, "a╬\\w,%s╬r = %.1lf mm, ", "2", g.a_w2);
        // A throat of 0.1 mm or less counts as not given and is left out between the other two.
        if (g.a_wfu > 0.1) {
            Write_OLI_Text(list, "a╬\\w,fu╬r = %.1lf mm, ", g.a_wfu);
        }
        Write_OLI_Text(list, "a╬\\w,%s╬r = %.1lf mm", "1", g.a_w1);
    } else {
        Write_OLI_Text(list, "a╬\\w╬r = %.1lf mm", g.a_w1);
    }
    Write_Contact_Share(g, list, false);
    // For a section from the profile editor the short_pieces flag means that the throat follows
    // the plate thickness. For standard profiles the same flag is read by Short_Pieces_Left_Out
    // with another meaning.
    if (g.profile.kind == PROFILE_EDITOR && g.weld_kind == CONNECTION_FILLET_WELD && g.short_pieces != 0) {
        // After a contact share the note starts on a new line; otherwise a comma continues the
        // current one. That format has no placeholder, so the extra argument is just an empty
        // string.
        Write_OLI_Text(list, g.contact_share > Shown ? "\n%s" : ",", g.contact_share > Shown ? OLI_Line_Prefix : "");
        Write_OLI_Text(list, "  die Nahtdicke ist proportional an die Blechdicke angepasst");
    }
    Write_OLI_Text(list, "\n");
}

// Lists the welds that are placed one by one, as opposed to a weld all round. The contact share
// then gets its own line, because the weld list has already ended with a break.
void Write_Single_Welds(const WELD_CONNECTION& c, std::FILE* list)
{
    const WELD_CONNECTION_GEOMETRY& g = c.geometry;
    Write_OLI_Text(list, "%sSchweißnähte als %s", OLI_Line_Prefix, Weld_Kind_Name(g.weld_kind));
    if (Is_Butt_Type(g.weld_kind)) {
        Write_OLI_Text(list, g.full_penetration != 0 ? " (durchgeschweißt)" : " (nicht durchgeschweißt)");
    } else if (g.full_length != 0) {
        Write_OLI_Text(list, " (voll ausgeführt)");
    }
    Write_OLI_Text(list, ":\n%s", OLI_Line_Prefix);
    constexpr int Welds_per_Line = 3;
    int shown = 0;
    // The outer loop runs over the weld numbers and the inner one over the storage slots, so the
    // welds appear in the order of their numbers wherever they are stored. Numbers start at 1, so
    // a slot numbered 0 is never listed; two slots with the same number are both listed, in slot
    // order.
    for (int number = 1; number <= Weld_Slot_Count; ++number) {
        for (int slot = 0; slot < Weld_Slot_Count; ++slot) {
            if (g.numbers[slot] != number || g.throats[slot] <= 0.01) {
                continue;
            }
            // The break is written before the fourth, seventh and later such welds and not after
            // the third, so a list of exactly three leaves no empty line behind.
            if (shown > 0 && shown % Welds_per_Line == 0) {
                Write_OLI_Text(list, "\n%s", OLI_Line_Prefix);
            }
            Write_OLI_Text(list, "a╬\\w%d╬r = %.1lf mm, ", number, g.throats[slot]);
            Write_OLI_Text(list, "l╬\\w%d╬r = %.1lf mm ╬t", number, g.lengths[slot]);
            ++shown;
        }
    }
    Write_OLI_Text(list, "\n");
    Write_Contact_Share(g, list, true);
}

/// All round a standard open section may leave its short weld pieces out of the calculation.
bool Short_Pieces_Left_Out(const WELD_CONNECTION_GEOMETRY& g)
{
    // Sections from the profile editor are excluded because their short_pieces flag controls the
    // note on proportional throats in Write_All_Round_Welds.
    const int type = g.profile.type;
    const bool standard = g.profile.kind != PROFILE_EDITOR;
    return standard && type != PROFILE_ROUND_BAR && type != PROFILE_RHS && type != PROFILE_CHS && g.all_round != 0 &&
           g.short_pieces != 0;
}

/// The constructive rules of the welds (EN 1993-1-8, 4.5.2 and 4.5.1) that the user switched off: a pass leaves them
/// to the engineer, also where the note on the short pieces takes the list's line. A fully penetrated butt weld has
/// neither rule.
struct UNCHECKED_WELD_RULES
{
    // True means that the check is switched off and still has to be done elsewhere, so the
    // defaults stand for a fully checked weld.
    bool Thickness = false, Length = false;
};

// The single source for both the notes in the resistance block and the proviso behind the verdict,
// so the two cannot name different rules.
UNCHECKED_WELD_RULES Unchecked_Weld_Rules(const WELD_CONNECTION_GEOMETRY& g)
{
    UNCHECKED_WELD_RULES u;
    // Only the real butt weld is exempt. Another weld kind with full_penetration set still goes
    // through the flags below.
    if (g.weld_kind == CONNECTION_BUTT_WELD && g.full_penetration != 0) {
        return u;
    }
    u.Thickness = g.skip_thickness_check != 0;
    // The length applies to single welds alone. With a weld all round the flag is ignored, even if
    // it is still set from an earlier input.
    u.Length = g.all_round == 0 && g.skip_length_check != 0;
    return u;
}

/// ", sofern die Dicke und die Länge der Schweißnähte separat nachgewiesen sind" after a pass; empty without one.
std::string Proviso_of(const WELD_CONNECTION_GEOMETRY& g)
{
    // Write_Final_Result also uses the empty answer to decide whether it has to leave the bold
    // face.
    const UNCHECKED_WELD_RULES u = Unchecked_Weld_Rules(g);
    if (!u.Thickness && !u.Length) {
        return std::string();
    }
    // Two rules need the plural verb "sind" and a single one "ist", so both conditional texts test
    // the same pair of flags.
    const char* parts = u.Thickness && u.Length ? "die Dicke und die Länge" : u.Thickness ? "die Dicke" : "die Länge";
    return std::string(", sofern ") + parts + " der Schweißnähte separat nachgewiesen " +
           (u.Thickness && u.Length ? "sind" : "ist");
}

void Write_Resistance_Notes(const WELD_CONNECTION& c, std::FILE* list)
{
    const WELD_CONNECTION_GEOMETRY& g = c.geometry;
    Write_OLI_Text(list, "%s╬HTragfähigkeit\n%s", OLI_Line_Prefix, OLI_Line_Prefix);
    if (c.section_check != 0) {
        // Only EC3 has the plastic method; under the other standard the text says elastic whatever
        // section_method holds.
        const bool plastic = c.standard == WELD_STANDARD_EC3 && c.section_method == 1;
        // The format adds the ending: "plastische" plus "r" gives "plastischer
        // Querschnittsnachweis". The weld method below gets its "en" in the same way.
        Write_OLI_Text(list, "%sr Querschnittsnachweis\n", plastic ? "plastische" : "elastische");
    }
    if (c.standard != WELD_STANDARD_EC3) {
        return;
    }
    // A fully penetrated butt weld has no weld check to describe, so the method line and the notes
    // on short pieces, thickness and length are skipped. The line on the shear distribution stays.
    const bool full_butt = g.weld_kind == CONNECTION_BUTT_WELD && g.full_penetration != 0;
    if (!full_butt) {
        Write_OLI_Text(list, "%sSchweißnahtnachweis mit dem %sen Verfahren\n", OLI_Line_Prefix,
                       c.weld_method == 1 ? "richtungsbezogen" : "vereinfacht");
    }
    const int type = g.profile.type;
    const bool standard = g.profile.kind != PROFILE_EDITOR;
    if (standard && type != PROFILE_ROUND_BAR && type != PROFILE_CHS) {
        constexpr const char* Shear_Texts[] = {
            "%sDie Querkraftaufteilung erfolgt konventionell, indem die horizontalen Nähte V╬\\y╬r, die vertikalen "
            "V╬\\z╬r übernehmen.\n",
            "%sDie Querkraftaufteilung erfolgt über die Steifigkeiten der Einzelnähte.\n",
            "%sDie Querkraftaufteilung erfolgt einheitlich zur Berechnung der Momenten- und "
            "Normalkraftverteilung.\n"};
        // The value indexes the three texts above, so it is forced into 0 to 2: 5 selects the last
        // text and -1 the first.
        const int method = std::clamp(g.shear_distribution, 0, 2);
        Write_OLI_Text(list, Shear_Texts[method], OLI_Line_Prefix);
    }
    if (full_butt) {
        return;
    }
    const UNCHECKED_WELD_RULES unchecked = Unchecked_Weld_Rules(g);
    // The note on short pieces takes the place of the thickness note. The switched-off thickness
    // check is still named in the proviso of the verdict, which does not depend on this branch.
    if (Short_Pieces_Left_Out(g)) {
        Write_OLI_Text(list, "%sBei umlaufender %s werden kurze Nahtstücke rechnerisch nicht berücksichtigt.\n",
                       OLI_Line_Prefix, Weld_Kind_Name(g.weld_kind));
    } else if (unchecked.Thickness) {
        Write_OLI_Text(list, "%sDie Dicke der Schweißnähte wird nicht überprüft.\n", OLI_Line_Prefix);
    }
    if (unchecked.Length) {
        Write_OLI_Text(list, "%sDie Länge der Schweißnähte wird nicht überprüft.\n", OLI_Line_Prefix);
    }
}

// The heading and blocks depend on input_params while the picture depends on graphics, so a
// picture can appear without any protocol.
void Write_Input_Protocol(WELD_CONNECTION& c, std::FILE* list, int detail)
{
    const OLI_PROPS& p = c.print_options;
    if (p.input_params != 0) {
        End_OLI_Paragraph(list);
        OLI_reserveSpaceCM(list, Heading_Room);
        Write_OLI_Heading_Styled(list, 1, 0, "Eingabeprotokoll");
        // Headings written inside the protocol are nested below its own heading. The level goes
        // back to 1 at the end; the early return in between is taken only when the level was not
        // raised.
        OLI_Heading_Level = 2;
        Add_OLI_Vertical_Space(Block_Space);
    }
    if (p.graphics != 0) {
        Write_Weld_Connection_Picture(c, list);
    }
    if (p.input_params == 0) {
        return;
    }
    Write_Materials(c, list);
    Write_Geometry(c, list, detail);
    if (c.geometry.all_round != 0) {
        Write_All_Round_Welds(c, list);
    } else {
        Write_Single_Welds(c, list);
    }
    Write_Resistance_Notes(c, list);
    // The load case list is left out when the result table is requested.
    if (p.result_detail != Result_Table) {
        Write_Weld_Load_Case_List(&c, list, detail);
    }
    OLI_Heading_Level = 1;
}

/// What the checks of one case found, from which the case is written.
struct CASE_FINDINGS
{
    // Kept from the silent run, because the run that makes the text later does not decide whether
    // the error line is written.
    int Section = Section_Check_Ok; ///< the result of the section check
    // Filled by Find_Weld_Connection_Welds and printed later by Write_Weld_Connection_Welds
    // without a new calculation.
    WELD_CONNECTION_WELDS Welds;
    bool Ok = true; ///< no check failed
};

/// The report options of the weld check at a detail of the case.
WELD_LINE_REPORT Weld_Report(const OLI_PROPS& p, std::FILE* list, int detail)
{
    // Sketches and intermediate results are dropped at detail 0, whatever the options say.
    // Check_Case applies the same rule to its own arguments, so a change must be made in both
    // places.
    WELD_LINE_REPORT report;
    report.list = list;
    report.detail = detail;
    report.extra = p.extra_info;
    report.sketches = detail > 0 ? p.sketches : 0;
    report.inter = detail > 0 ? p.intermediate_results : 0;
    return report;
}

// The check functions are handed the result record and no case index, so the forces must be in the
// record before they run. Both check paths call this first.
void Take_Forces(const WELD_LOAD_CASE& lc, WELD_CONNECTION_RESULT& r)
{
    r.N = lc.N;
    r.M_y = lc.M_y;
    r.M_z = lc.M_z;
    r.V_y = lc.V_y;
    r.V_z = lc.V_z;
    r.M_x = lc.M_x;
}

// Raises the global heading level for the text of the case. Each call needs a later
// Write_Case_End, otherwise all following headings slip one level deeper. The index is 0-based and
// printed from 1: index 0 is "Lk 1".
void Write_Case_Heading(const WELD_LOAD_CASE& lc, int i, std::FILE* list, const char* suffix)
{
    End_OLI_Paragraph(list);
    OLI_setBookmark(list, Bookmark_Case, nullptr);
    // The size is that of the whole array, so this holds only while the name is a fixed array in
    // the load case and not a pointer.
    const std::string name = Trimmed(lc.name, sizeof lc.name);
    if (name.empty()) {
        Write_OLI_Heading_Styled(list, OLI_Heading_Level, Heading_Style_Case, "Lk %d%s", i + 1, suffix);
    } else {
        Write_OLI_Heading_Styled(list, OLI_Heading_Level, Heading_Style_Case, "Lk %d%s: %s", i + 1, suffix,
                                 Format_Grey_Text(name.c_str()));
    }
    ++OLI_Heading_Level;
    Add_OLI_Vertical_Space(Block_Space);
}

// Takes back the level raised by Write_Case_Heading. The closing bookmark is set at the level of
// the case and the end bookmark after the level has dropped.
void Write_Case_End(std::FILE* list)
{
    End_OLI_Paragraph(list);
    OLI_setBookmark(list, Bookmark_Close, nullptr);
    --OLI_Heading_Level;
    OLI_setBookmark(list, Bookmark_End, nullptr);
}

// Shows a message box for an unusable profile name only, and none in batch mode. Write_Case does
// not call it, so the second run of the section check repeats no message.
void Tell_Section_Failure(int section)
{
    if (section == Section_Check_Bad_Name && Batch_Mode == 0) {
        PrintMessage("Fehler bei der Profilbezeichnung\nBitte wählen Sie das Profil erneut aus !");
    }
}

/// The checks of one case: the section (under EN 1993) and the welds, written as they run when a list is given.
/// false when a check failed.
bool Check_Case(int i, std::FILE* list, int detail)
{
    // The index is not tested: it must be valid for both the results and the load cases.
    WELD_CONNECTION& c = Working;
    WELD_CONNECTION_RESULT& r = c.results[static_cast<std::size_t>(i)];
    const WELD_LOAD_CASE& lc = c.load_cases[static_cast<std::size_t>(i)];
    const OLI_PROPS& p = c.print_options;
    if (list != nullptr) {
        Write_Case_Heading(lc, i, list, "");
    }
    Take_Forces(lc, r);
    bool ok = true;
    if (c.standard == WELD_STANDARD_EC3) {
        if (c.section_check != 0) {
            const int section = Check_Weld_Connection_Section(&c, &r, list, detail);
            // A failed section check does not end the case. The welds are checked all the same, so
            // the list shows both outcomes.
            if (section != Section_Check_Ok) {
                ok = false;
                Tell_Section_Failure(section);
                if (list != nullptr) {
                    Write_OLI_Calculation_Error_Line(list, "der Querschnittstragfähigkeit");
                }
            }
        }
        const int sketches = detail > 0 ? p.sketches : 0;
        const int intermediate = detail > 0 ? p.intermediate_results : 0;
        // Any value other than 0 means that the weld check could not be completed.
        if (Check_Weld_Connection_Welds(&c, &r, list, detail, sketches, intermediate) != 0) {
            ok = false;
            if (list != nullptr) {
                Write_OLI_Calculation_Error_Line(list, "des Schweißnahtnachweises");
            }
        }
    } else {
        // DIN 18800 checks are not part of this program: the case stays unchecked and counts as failed.
        r.U_section = r.U_welds = -1.0;
        ok = false;
        if (list != nullptr) {
            Write_OLI_Calculation_Error_Line(list, "nach DIN 18800 (nicht verfügbar)");
        }
    }
    if (list != nullptr) {
        Write_Case_End(list);
    }
    return ok;
}

/// The checks of one case without text; the weld check keeps what a list with the options of shown prints.
CASE_FINDINGS Find_Case(int i, const WELD_LINE_REPORT& shown)
{
    // Runs the same checks in the same order as Check_Case but writes nothing. A change to the
    // steps of one belongs in the other, or the result would depend on the chosen result detail.
    WELD_CONNECTION& c = Working;
    WELD_CONNECTION_RESULT& r = c.results[static_cast<std::size_t>(i)];
    Take_Forces(c.load_cases[static_cast<std::size_t>(i)], r);
    CASE_FINDINGS f;
    if (c.standard != WELD_STANDARD_EC3) {
        // DIN 18800 checks are not part of this program: the case stays unchecked and counts as failed.
        r.U_section = r.U_welds = -1.0;
        f.Ok = false;
        return f;
    }
    if (c.section_check != 0) {
        f.Section = Check_Weld_Connection_Section(&c, &r, nullptr, shown.detail);
        if (f.Section != Section_Check_Ok) {
            f.Ok = false;
            Tell_Section_Failure(f.Section);
        }
    }
    // The report options are passed although nothing is printed, because they decide what is kept
    // for the later text.
    if (Find_Weld_Connection_Welds(c, r, shown, f.Welds) != 0) {
        f.Ok = false;
    }
    return f;
}

/// The case as its checks found it. The section check's text is still made as it calculates: it runs again with
/// the list, on a copy of the case's result, and the results of the first run stand.
void Write_Case(int i, const CASE_FINDINGS& f, std::FILE* list, int detail, const char* suffix)
{
    // Needs the findings of this same case, and a detail equal to the one given to Find_Case. Both
    // details come from Shown_Case_Detail.
    WELD_CONNECTION& c = Working;
    const WELD_LOAD_CASE& lc = c.load_cases[static_cast<std::size_t>(i)];
    Write_Case_Heading(lc, i, list, suffix);
    if (c.standard == WELD_STANDARD_EC3) {
        if (c.section_check != 0) {
            WELD_CONNECTION_RESULT text_run = c.results[static_cast<std::size_t>(i)];
            Check_Weld_Connection_Section(&c, &text_run, list, detail);
            // The outcome of the first run decides on the error line; the return value of the
            // second run is ignored.
            if (f.Section != Section_Check_Ok) {
                Write_OLI_Calculation_Error_Line(list, "der Querschnittstragfähigkeit");
            }
        }
        Write_Weld_Connection_Welds(f.Welds, Weld_Report(c.print_options, list, detail));
        if (f.Welds.Result != 0) {
            Write_OLI_Calculation_Error_Line(list, "des Schweißnahtnachweises");
        }
    } else {
        Write_OLI_Calculation_Error_Line(list, "nach DIN 18800 (nicht verfügbar)");
    }
    Write_Case_End(list);
}

/// The figure of a case by which the governing case is found: a failure, else the larger utilisation.
double Governing_Figure(const WELD_CONNECTION_RESULT& r)
{
    // The smaller value is tested first so that a failure is not hidden by the other check: 0.6
    // and 0.8 give 0.8, but -1.0 and 0.8 give -1.0.
    const double smaller = std::min(r.U_section, r.U_welds);
    return smaller < Failure ? smaller : std::max(r.U_section, r.U_welds);
}

// Sets the governing case as a 1-based number, or -1 when no case has a figure above zero.
void Find_Maximum(WELD_CONNECTION& c)
{
    c.max_utilisation = 0.0;
    c.governing_case = -1;
    // Limited by the number of results as well as the number of cases, so a result list that is
    // too short is not read past its end.
    for (int i = 0; i < static_cast<int>(c.results.size()) && i < c.load_case_count; ++i) {
        const double U = Governing_Figure(c.results[static_cast<std::size_t>(i)]);
        // The first failure governs and ends the search: figures of 0.5, -1.0 and 0.9 give a
        // maximum of -1.0 in case 2, although case 3 is larger.
        if (U < Failure) {
            c.max_utilisation = U;
            c.governing_case = i + 1;
            break;
        }
        // Strictly larger, so the first of several equal cases governs. Check_All_Cases relies on
        // the same rule when it keeps its findings.
        if (U > c.max_utilisation) {
            c.max_utilisation = U;
            c.governing_case = i + 1;
        }
    }
    // The c/t ratio is searched separately, so its maximum may belong to another case than the
    // governing one. No case number is stored for it.
    c.max_c_t_utilisation = 0.0;
    for (int i = 0; i < static_cast<int>(c.results.size()) && i < c.load_case_count; ++i) {
        const double U = c.results[static_cast<std::size_t>(i)].U_c_t;
        if (U < Failure) {
            c.max_c_t_utilisation = U;
            break;
        }
        c.max_c_t_utilisation = std::max(c.max_c_t_utilisation, U);
    }
}

void Write_Final_Result(const WELD_CONNECTION& c, std::FILE* list, int detail)
{
    End_OLI_Paragraph(list);
    OLI_reserveSpaceCM(list, Heading_Room);
    Write_OLI_Heading_Styled(list, 1, 0, "Endergebnis");
    Add_OLI_Vertical_Space(Block_Space);
    const char* mark = detail > 0 ? "╬H" : "";
    const double U = c.max_utilisation;
    if (U > Shown) {
        const double tabs[] = {23.0, 34.0};
        Set_OLI_Tabs(OLI_UNIT_CODE_2, nullptr, tabs, 2);
        Write_OLI_Text(list, "%s%sMaximale Ausnutzung", OLI_Line_Prefix, mark);
        // With a single case there is nothing to tell apart, so the case number is left out.
        if (c.load_case_count > 1) {
            Write_OLI_Text(list, " [Lk %d]", c.governing_case);
        }
        Write_OLI_Text(list, ":╬r ");
        Write_OLI_Text(list, "╬tTragfähigkeit  ╬tmax U = %.3lf  %s\n", U, Utilisation_Comparison(U).c_str());
        // Nested below the maximum utilisation, so the c/t line does not appear after a failed
        // calculation.
        if (c.max_c_t_utilisation > Shown) {
            Write_OLI_Text(list, "╬tc/t-Verhältnis ╬tmax U = %.3lf  %s\n", c.max_c_t_utilisation,
                           Utilisation_Comparison(c.max_c_t_utilisation).c_str());
        }
    } else if (U < Error_Maximum) {
        Write_OLI_Calculation_Error_Line(list, "der maximalen Ausnutzung");
    }
    const double tolerance = c.print_options.tolerance_percent;
    // Under a user annex that could not be read the checks held the recommended values: nothing is proved.
    const NAD_LOAD_FAILURE* annex = c.standard == WELD_STANDARD_DIN18800 ? nullptr : NAD_Load_Failure();
    if (annex != nullptr) {
        const std::string line =
            "nationaler Anhang \"" + OLI_Plain_Text(annex->Name) + "\" nicht lesbar: " + OLI_Plain_Text(annex->Reason);
        Write_OLI_Red_Message_Line(list, line.c_str());
    }
    // One rule for the lines and the verdict: U holds up to and including 1 + tolerance (Utilisation_Holds), and the
    // tolerance is printed as it was accepted, 0.4 % not as "0 %".
    if (!Utilisation_Holds(U, 0.0) || c.error != 0 || annex != nullptr) {
        Add_OLI_Vertical_Space(Block_Space);
        // With a tolerance of 3, a U of 1.02 is accepted and printed with the note "(3%
        // Toleranz)", while 1.05 is not. An error or an unreadable annex rules out a pass even at
        // 0.8.
        if (c.error == 0 && annex == nullptr && Utilisation_Holds(U, tolerance)) {
            Write_OLI_Text(list, "%s╬B%s╬r  (%g%% Toleranz)%s\n", OLI_Line_Prefix, Get_Proof_Fulfilled_Text(),
                           tolerance, Proviso_of(c.geometry).c_str());
        } else {
            Write_OLI_Text(list, "%s╬B%s\n", OLI_Line_Prefix, Get_Capacity_Not_Ensured_Text());
        }
    } else if (detail > 0) {
        // A plain pass gets its verdict line only above detail 0. The tolerance and failure lines
        // above are written at every detail.
        Add_OLI_Vertical_Space(Block_Space);
        // The plain pass ends bold, as it always has; a proviso follows in the normal face.
        const std::string proviso = Proviso_of(c.geometry);
        Write_OLI_Text(list, "%s╬B%s%s%s\n", OLI_Line_Prefix, Get_Proof_Fulfilled_Text(), proviso.empty() ? "" : "╬r",
                       proviso.c_str());
    }
    Write_OLI_EC3_Condition_Note(list);
}

// The two sections depend on separate options, so the regulations may follow without the annex
// parameters and the other way round.
void Write_Closing_Sections(const WELD_CONNECTION& c, std::FILE* list)
{
    const OLI_PROPS& p = c.print_options;
    if (p.nad_params != 0) {
        End_OLI_Paragraph(list);
        Write_OLI_Heading_Styled(list, 1, 0, "Ausgewählte Bemessungsparameter des nationalen Anhangs");
        Print_NAD_EC3_1_Parameters(list);
    }
    if (p.regulations == 0) {
        return;
    }
    End_OLI_Paragraph(list);
    Write_OLI_Heading_Styled(list, 1, 0, "Vorschriften");
    Add_OLI_Vertical_Space(Block_Space);
    auto write_document = [list](int code) {
        // Cleared to null so that a title line left unset is printed as an empty line. The
        // answered count must not exceed the capacity of the array.
        const char* lines[NAD_Title_Line_Capacity] = {};
        const int n = NAD_Document_Title(code, lines);
        for (int k = 0; k < n; ++k) {
            Write_OLI_Text(list, "%s%s\n", OLI_Line_Prefix, lines[k] != nullptr ? lines[k] : "");
        }
        Add_OLI_Vertical_Space(Block_Space);
    };
    if (c.standard == WELD_STANDARD_DIN18800) {
        write_document(static_cast<int>(Standard_DIN18800));
    } else {
        for (const int code : Documents_EC3) {
            write_document(code);
        }
    }
}

/// The case printed in detail after the summary, 0-based; -1 for none.
int Detailed_Case(const WELD_CONNECTION& c)
{
    // For the governing case this reads governing_case, so it gives a valid answer only after
    // Find_Maximum has run.
    const OLI_PROPS& p = c.print_options;
    int chosen = -1;
    if ((p.result_detail == Result_Table || p.result_detail == Result_Chosen) && p.combination_detail < 0) {
        // A negative combination_detail names a case by its 1-based number: -3 gives 3 - 1 = 2,
        // the index of the third case.
        chosen = -p.combination_detail - 1;
    } else if (p.result_detail == Result_Governing) {
        chosen = c.governing_case - 1;
    }
    // Also catches a missing governing case, where -1 has become -2, and a case number beyond the
    // list.
    return chosen >= 0 && chosen < c.load_case_count ? chosen : -1;
}

// Brings back results only. Changes that the checks make to the input in the working copy, such as
// its geometry, do not reach the caller here.
void Copy_Results_Back(WELD_CONNECTION& c)
{
    c.max_utilisation = Working.max_utilisation;
    c.governing_case = Working.governing_case;
    c.error = Working.error;
    c.max_c_t_utilisation = Working.max_c_t_utilisation;
    c.nonzero_cases = Working.nonzero_cases;
    c.results = Working.results;
}

/// The working copy of the connection, made ready for the checks; answers the host's application number.
int Prepare_Working_Copy(WELD_CONNECTION& c)
{
    // The steps up to the copy work on the caller's connection, so both hold the same cases and
    // the results copied back later fit by index. The edition counts only under EC3; the other
    // standard always sets version 0.
    Set_EC3_NAD_Version(c.standard == WELD_STANDARD_EC3 && c.edition != 0 ? 1 : 0);
    // Overwrites the partial factors in the caller's connection, and it comes after the version
    // has been set.
    Set_Partial_Factors_from_NAD(&c.partial_factors);
    // A silent run whose answer is not used. Admit_Cases repeats the check on the working copy,
    // reports errors and decides on the admission.
    Check_Weld_Connection_Geometry(&c.geometry, nullptr, 0);
    Remove_Zero_Weld_Load_Cases(&c);
    Reset_Weld_Connection_Results(&c);
    Copy_Weld_Connection(&c, &Working);
    const int application = CurOb_Application_Number();
    if (application == Application_Without_Condition) {
        EC3_Condition_Pending = 0;
    }
    Working.nonzero_cases = 0;
    for (int i = 0; i < Working.load_case_count; ++i) {
        Working.nonzero_cases += Is_Weld_Load_Case_Nonzero(&Working, i);
    }
    return application;
}

enum class ADMISSION
{
    Admitted,
    Refused,  ///< bad input or a profile without checks
    // Kept apart from Refused because one host application ends the run on this answer alone.
    Unloaded, ///< no case carries a load
};

/// Whether the cases can be checked; the list says why not.
ADMISSION Admit_Cases(std::FILE* list)
{
    // Comes first because it is the only refusal that sets the error flag. Message boxes are
    // allowed outside batch mode only, also when no list is given.
    if (Check_Weld_Connection_Geometry(&Working.geometry, list, Batch_Mode == 0 ? 1 : 0) != 0) {
        if (list != nullptr) {
            Add_OLI_Vertical_Space(Block_Space);
            Write_OLI_Text(list, "%s╬HFehler in den Eingabedaten %s\n", OLI_Line_Prefix, Get_Red_Alarm_Mark());
            Add_OLI_Vertical_Space(Block_Space);
        }
        Working.error = 1;
        return ADMISSION::Refused;
    }
    if (Working.standard == WELD_STANDARD_DIN18800 && Working.geometry.profile.type == PROFILE_Z) {
        if (list != nullptr) {
            Write_OLI_Text(list, "%sProfil nicht implementiert  ê  Nachweise werden nicht geführt %s\n",
                           OLI_Line_Prefix, Get_Purple_Alarm_Mark());
        }
        // The error flag stays as it was: the input is valid, there is just no check for this
        // profile under this standard.
        return ADMISSION::Refused;
    }
    if (Working.nonzero_cases == 0) {
        if (list != nullptr) {
            Write_OLI_Text(list, "%skeine Belastung vorhanden  ê  Nachweise werden nicht geführt %s\n", OLI_Line_Prefix,
                           Get_Purple_Alarm_Mark());
        }
        return ADMISSION::Unloaded;
    }
    return ADMISSION::Admitted;
}

constexpr int Chosen_Case_Detail = 2, Governing_Case_Detail = 1;

/// The detail at which the case shown after the summary is written.
int Shown_Case_Detail(const OLI_PROPS& p)
{
    // Asked once when the findings are kept and once when they are written, so that both use the
    // same detail.
    return p.result_detail == Result_Chosen ? Chosen_Case_Detail : Governing_Case_Detail;
}

/// The case written in full after the summary, as its checks found it.
struct SHOWN_CASE
{
    // Stays -1 when no case was kept, which matches no valid answer of Detailed_Case.
    int Index = -1;
    CASE_FINDINGS Findings;
};

/// Checks every case once. With the cases listed each is written as it is checked; otherwise the case to be shown
/// after the summary keeps its findings: the chosen one, or the governing one as Find_Maximum will find it (the
/// first failure, else the first of the largest utilisation).
SHOWN_CASE Check_All_Cases(const OLI_PROPS& p, std::FILE* list, int detail)
{
    SHOWN_CASE shown;
    // Depends on the result detail alone. Without a list the cases still run through Check_Case,
    // which then writes nothing.
    const bool print_cases =
        p.result_detail != Result_Table && p.result_detail != Result_Governing && p.result_detail != Result_Chosen;
    if (print_cases) {
        for (int i = 0; i < Working.load_case_count; ++i) {
            if (!Check_Case(i, list, detail)) {
                Working.error = 1;
            }
        }
        Find_Maximum(Working);
        return shown;
    }
    const WELD_LINE_REPORT shown_report = Weld_Report(p, list, Shown_Case_Detail(p));
    // The governing case is not known before all cases have been checked, so it is tracked in the
    // loop. A case chosen by number is known from the start.
    const int chosen = p.result_detail == Result_Governing ? -1 : Detailed_Case(Working);
    double largest = 0.0;
    bool failure = false;
    for (int i = 0; i < Working.load_case_count; ++i) {
        CASE_FINDINGS found = Find_Case(i, shown_report);
        if (!found.Ok) {
            Working.error = 1;
        }
        bool keep = i == chosen;
        // Follows Find_Maximum step by step: it starts at 0, needs a strictly larger figure and
        // accepts no case after the first failure. The loop still runs on, so that the remaining
        // cases get their results for the table and the caller.
        if (p.result_detail == Result_Governing && !failure && i < static_cast<int>(Working.results.size())) {
            const double U = Governing_Figure(Working.results[static_cast<std::size_t>(i)]);
            failure = U < Failure;
            keep = failure || U > largest;
            // With figures of 0.4, 0.9 and 0.7 the first case is kept, then replaced by the
            // second, and the third changes nothing.
            largest = keep ? U : largest;
        }
        if (keep) {
            shown.Index = i;
            // Moved, not copied, so found must not be read after this line. Only the findings of
            // one case are held at a time.
            shown.Findings = std::move(found);
        }
    }
    // Must come before Write_List_End, which reads the maximum and the governing case from the
    // working copy.
    Find_Maximum(Working);
    return shown;
}

/// The result table, the final result and the closing sections, then the case chosen to be shown in full.
void Write_List_End(const OLI_PROPS& p, bool calculated, const SHOWN_CASE& shown, std::FILE* list, int detail)
{
    if (p.result_detail == Result_Table) {
        End_OLI_Paragraph(list);
        OLI_reserveSpaceCM(list, Heading_Room);
        Write_OLI_Heading_Styled(list, 1, 0, "Ergebnistabelle");
        Write_Weld_Connection_Result_Table(&Working, list);
    }
    // Without a loaded case there is no verdict, only the note already written by Admit_Cases.
    if (Working.nonzero_cases > 0) {
        Write_Final_Result(Working, list, detail);
    }
    Write_Closing_Sections(Working, list);
    // If the checks did not run there are no findings to print, whatever the options ask for.
    const int chosen = calculated ? Detailed_Case(Working) : -1;
    // The findings must belong to the case about to be written. If the two searches for the
    // governing case ever differed, the case would be left out and not printed with the wrong
    // findings.
    if (chosen >= 0 && chosen == shown.Index) {
        End_OLI_Paragraph(list);
        OLI_reserveSpaceCM(list, Heading_Room);
        // The heading of the case is written at the global level, so it is set to the top level
        // first.
        OLI_Heading_Level = 1;
        // The suffix gives a heading such as "Lk 2 (maßgebend)".
        const bool governing = p.result_detail == Result_Governing && p.combination_detail >= 1;
        Write_Case(chosen, shown.Findings, list, Shown_Case_Detail(p), governing ? " (maßgebend)" : "");
        Add_OLI_Vertical_Space(Block_Space);
        Write_OLI_EC3_Condition_Note(list);
    }
    End_OLI_Paragraph(list);
    Reset_OLI_Para_Format();
}

} // namespace

// The entry point. A null list still runs all checks and returns the results; a null connection
// does nothing. The connection is changed beyond its results, since zero load cases are removed
// and the partial factors are replaced.
void Write_Weld_Connection_Output_List(WELD_CONNECTION* connection, std::FILE* list)
{
    if (connection == nullptr) {
        return;
    }
    WELD_CONNECTION& c = *connection;
    const int application = Prepare_Working_Copy(c);
    const OLI_PROPS& p = Working.print_options;
    // Read from the working copy, so it must come after Prepare_Working_Copy.
    const int detail = Check_Detail(p);
    // Every line of the list marks its utilisation by the tolerance of the print options, as the verdict does.
    const ACCEPTED_EXCESS_SCOPE accepted_excess(p.tolerance_percent);
    if (list != nullptr) {
        OLI_setFlags(list, Output_Flags);
        if (application != Application_Without_Title) {
            Write_Title(Working, list);
        }
        Write_Input_Protocol(Working, list, detail);
    }
    // Called without a list too, because its answer decides whether anything is calculated.
    const ADMISSION admission = Admit_Cases(list);
    // Leaves before the closing sections, but the caller still gets the state of this run in place
    // of old results.
    if (admission == ADMISSION::Unloaded && application == Application_Without_Title) {
        Copy_Results_Back(c);
        return;
    }
    const bool calculate = admission == ADMISSION::Admitted;
    SHOWN_CASE shown;
    if (calculate) {
        shown = Check_All_Cases(p, list, detail);
    }
    // Also reached when the cases were not admitted: the closing sections are then still written,
    // without a detailed case.
    if (list != nullptr) {
        Write_List_End(p, calculate, shown, list, detail);
    }
    Copy_Results_Back(c);
}
