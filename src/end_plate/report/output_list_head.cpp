// The head of the joint's output list: title, remarks, the input echo, the notes on the methods and the joint
// temperature of the fire situation.

#include "end_plate/model/end_plate.h"
#include "end_plate/report/joint_findings.h"
#include "end_plate/report/joint_listing.h"
#include "end_plate/report/joint_picture.h"
#include "end_plate/report/output_list_steps.h"
#include "fire/fire_reductions.h"
#include "fire/steel_heating.h"
#include "host/print/list_directives.h"
#include "report/pictures/palette.h"
#include "report/print_options/remarks.h"
#include "report/text/headings.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "standards/annex/nad_designations.h"
#include "standards/annex/nad_list.h"
#include "standards/materials/material_texts.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float Section_Reserve = 3.0f;
/// Two reduction factors this close are one.
constexpr double Same_Factor = 1e-9;
/// Designation code of EN 1993-1-8.
constexpr unsigned EN_1993_1_8 = 13;
/// Rows of the material texts: with and without the modulus line (sections of the cross-section editor).
constexpr int Steel_Rows_Library = 0x7;
constexpr int Steel_Rows_Editor = 0x5;
/// Rows of the partial factors: γ_M0 and γ_M2, and γ_M,fi in the fire situation.
constexpr int Factor_Rows_Persistent = 0x7;
constexpr int Factor_Rows_Fire = FACTOR_ROW_M_FI;
/// A preload above this (N) makes the bolts preloaded.
constexpr double Preload_Present = 0.001;
constexpr double N_to_kN = 0.001;
/// Options of the fastener text in the input echo: the elongation beside user strengths, and bits 0x1 and 0x4.
constexpr int Fastener_Text_Options = 0x45;

bool Is_Editor_Section(const END_PLATE& joint)
{
    return joint.Profile.kind == PROFILE_EDITOR;
}

bool Is_Preloaded(const END_PLATE& joint)
{
    for (int b = 0; b < joint.Bolt_Count && b < Max_End_Plate_Bolts; ++b) {
        if (joint.Bolts[b].Preload > Preload_Present) {
            return true;
        }
    }
    return false;
}

void Write_Title(const END_PLATE& joint, std::FILE* list)
{
    Write_OLI_Text(list, "geschraubter Stirnplattenstoß");
    Write_OLI_Text(list, "  ╬S%s, NA: %s", Standard_Designation(EN_1993_1_8, 1, 1),
                   OLI_Plain_Text(NAD_Display_Name()).c_str());
    Write_OLI_Text(list, "\n");
    if (const NAD_LOAD_FAILURE* annex = NAD_Load_Failure()) {
        const std::string line = "Der nationale Anhang \"" + OLI_Plain_Text(annex->Name) +
                                 "\" konnte nicht gelesen werden (" + OLI_Plain_Text(annex->Reason) +
                                 "). Gerechnet wird mit den empfohlenen Werten; die Nachweise gelten nicht.";
        Write_OLI_Red_Message_Line(list, line.c_str());
    }
    Add_OLI_Vertical_Space(0.3);
    Write_OLI_Remarks(list, joint.Print_Options.remarks.c_str());
}

void Write_Bolt_Echo(const OUTPUT_LIST_RUN& run)
{
    const END_PLATE& joint = run.Joint;
    std::FILE* list = run.List;
    Write_OLI_Text(list, "%s╬HSchrauben\n", OLI_Line_Prefix);
    if (Is_Preloaded(joint)) {
        Write_OLI_Text(list, "%sDie Schrauben sind mit der Kraft F╬\\p,C╬r", OLI_Line_Prefix);
        if (joint.Uniform_Bolts) {
            Write_OLI_Text(list, " = %.1lf kN", joint.Bolts[0].Preload * N_to_kN);
        }
        Write_OLI_Text(list, " vorzuspannen %s\n", Get_Purple_Alarm_Mark());
    }
    if (joint.Uniform_Bolts || joint.Bolt_Arrangement != BOLTS_FREE) {
        // A slip-resistant bolt is described with the preload it is tightened to, the one its slip resistance takes
        // (against the largest, 0.7 f_ub A_s of EN 1993-1-8 (3.7)), not with a second value beside it.
        FASTENER shown;
        Copy_Fastener(&joint.Bolt_Template, &shown);
        constexpr double preload_given = 0.01; // N
        if (shown.Slip_Resistant != 0 && shown.F_pC <= preload_given && joint.Template_Preload > preload_given) {
            shown.F_pC = joint.Template_Preload;
        }
        Print_Fastener(&shown, joint.Thread_in_Shear_Plane, Fastener_Text_Options, list,
                       joint.Print_Options.extra_info);
    } else {
        Write_OLI_Text(list, "%s%s in der Scherfuge\n", OLI_Line_Prefix,
                       joint.Thread_in_Shear_Plane == 1 ? "Gewinde" : "Schaft");
        End_OLI_Paragraph(list);
        Write_Bolt_Data_Table(joint, list, BOLT_TABLE_OUTPUT_LIST);
    }
}

void Write_Input_Echo(const OUTPUT_LIST_RUN& run)
{
    const END_PLATE& joint = run.Joint;
    std::FILE* list = run.List;
    if (joint.Uniform_Steel) {
        Write_OLI_Text(list, "%s╬HStahlsorte\n", OLI_Line_Prefix);
        Print_Steel_Material_by_Thickness(&joint.Steel, list,
                                          Is_Editor_Section(joint) ? Steel_Rows_Editor : Steel_Rows_Library,
                                          joint.Print_Options.extra_info, "");
    }
    Write_Bolt_Echo(run);
    Write_Joint_Listing(joint, list, run.Detail_Level, joint.Print_Options.extra_info);
    Write_OLI_Text(list, "%s╬HSchnittgrößen╬r bezogen auf die Querschnittsachsen", OLI_Line_Prefix);
    if (joint.Design_Situation == SITUATION_FIRE) {
        Write_OLI_Text(list, " (Brandfall, außergewöhnliche Bemessungssituation)");
    }
    Write_OLI_Text(list, "\n");
    Write_Load_Combination_Table(&run.Joint, list);
}

/// The note on the plastic bolts: which of the plastic utilisations are not taken into account.
void Write_Plastic_Bolt_Note(const END_PLATE& joint, std::FILE* list)
{
    const bool min_plastic = joint.Min_Plastic_Utilisation != 0;
    const bool bolt_forces = joint.Plastic_Bolt_Force_Utilisation != 0;
    const bool elastic = joint.Min_Elastic_Tension != 0;
    Write_OLI_Text(list, "%sBei plastischer Berechnung der Schrauben wird ", OLI_Line_Prefix);
    if (elastic) {
        Write_OLI_Text(list, "deren elastische Zugtragfähigkeit nachgewiesen");
        if (min_plastic && bolt_forces) {
            Write_OLI_Text(list, ".\n");
            return;
        }
        Write_OLI_Text(list, " und\n%s", OLI_Line_Prefix);
    }
    if (!min_plastic) {
        Write_OLI_Text(list, "die minimale plastische Ausnutzung der Verbindung");
        if (!bolt_forces) {
            Write_OLI_Text(list, " sowie");
            if (elastic) {
                Write_OLI_Text(list, " ");
            } else {
                Write_OLI_Text(list, "\n%s", OLI_Line_Prefix);
            }
            Write_OLI_Text(list, "die plastische Ausnutzung der Schraubenzugkräfte");
        }
        Write_OLI_Text(list, " nicht berücksichtigt.\n");
    } else if (!bolt_forces) {
        Write_OLI_Text(list, "die plastische Ausnutzung der Schraubenzugkräfte");
        Write_OLI_Text(list, " nicht berücksichtigt.\n");
    }
}

/// k_b,θ between two stations of EN 1993-1-2, Table D.1 is interpolated linearly between them, and the table's row
/// at 150 °C is no station: a checker interpolating over that row reads up to 0.0005 more (124.8 °C: 0.96007 against
/// 0.95982). The line names the two stations taken and the digits the bolt resistances take.
void Write_Bolt_Factor_Stations(double theta, double k_b, std::FILE* list)
{
    const auto& stations = Fastener_Fire_Table_Temperatures;
    const auto above = std::upper_bound(stations.begin(), stations.end(), theta);
    if (above == stations.begin() || above == stations.end() || *(above - 1) == theta ||
        std::fabs(Calc_Bolt_Strength_Factor_Fire(theta) - k_b) > Same_Factor) {
        return;
    }
    const auto i = static_cast<std::size_t>(above - stations.begin());
    Write_OLI_Text(list,
                   "%s  k╬\\b,░╬r = %.5lf linear zwischen %.0lf °C (%.3lf) und %.0lf °C (%.3lf) nach EN 1993-1-2, "
                   "Tabelle D.1\n",
                   OLI_Line_Prefix, k_b, stations[i - 1], Bolt_k_b[i - 1], stations[i], Bolt_k_b[i]);
}

void Write_Joint_Temperature_Line(const OUTPUT_LIST_RUN& run)
{
    const END_PLATE& joint = run.Joint;
    std::FILE* list = run.List;
    const bool bold = run.Detail_Level >= 2;
    const char* on = bold ? "╬H" : "";
    const char* off = bold ? "╬r" : "";
    Write_OLI_Text(list, "%s%sAnschlusstemperatur%s ", OLI_Line_Prefix, on, off);
    if (joint.Joint_Temperature_Ratio < -0.001) {
        Write_OLI_Text(list, "(Vorgabe) ");
    }
    Write_OLI_Text(list, "%s░%s", on, off);
    if (run.Detail_Level >= 1 && joint.Joint_Temperature_Ratio > 0.001) {
        if (bold) {
            Write_OLI_Text(list, " = f╬\\░╬r%sT╬\\a╬r", OLI_Times_Sign);
        }
        Write_OLI_Text(list, " = %.3lf%s%.1lf°C", joint.Joint_Temperature_Ratio, OLI_Times_Sign,
                       joint.Fire.steel_temperature);
    }
    Write_OLI_Text(list, " %s= %.1lf °C\n", on, joint.Joint_Temperature);
    if (bold) {
        // k_y,θ and k_E,θ are the factors of EN 1993-1-2 Table 3.1; the tensile strength at temperature is taken
        // as the yield strength there (no strain hardening), a ratio of each plate's own f_y/f_u and no factor of
        // the table. The tensile strength's rule opens the second line: at the end of the first it overran the
        // page and wrapped on its own.
        Write_OLI_Text(list,
                       "%sAbminderungsfaktoren der Tragfähigkeiten im Anschluss: Bleche k╬\\y,░╬r = %.3lf, "
                       "k╬\\E,░╬r = %.3lf,\n",
                       OLI_Line_Prefix, joint.Fire_Factor_fy, joint.Fire_Factor_E);
        Write_OLI_Text(list,
                       "%s  Zugfestigkeit f╬\\u,░╬r = f╬\\y,░╬r = k╬\\y,░╬r%sf╬\\y╬r, Schrauben k╬\\b,░╬r = %.3lf, "
                       "Schweißnähte k╬\\w,░╬r = %.3lf\n",
                       OLI_Line_Prefix, OLI_Times_Sign, joint.Bolt_Fire_Factor, joint.Weld_Fire_Factor);
        Write_Bolt_Factor_Stations(joint.Joint_Temperature, joint.Bolt_Fire_Factor, list);
    }
    if (run.Detail_Level >= 1) {
        Add_OLI_Vertical_Space(0.3);
    }
}

/// The joint's forces act at the centroid, and its shear forces are taken without the torsion that a shear centre
/// beside the centroid gives them (a channel, an angle, a tee): as if V passed through the shear centre. The list
/// says so where that matters, and a pass names it in its proviso.
void Write_Shear_Centre_Note(const END_PLATE& joint, std::FILE* list)
{
    if (!Shear_Centre_Torsion_Neglected(joint))
        return;
    const PROFILE_VALUES& v = joint.Profile.values;
    Write_OLI_Text(list,
                   "%sDie Querkräfte werden im Schubmittelpunkt angesetzt (y╬\\M╬r = %.1lf mm, z╬\\M╬r = %.1lf mm "
                   "vom Schwerpunkt): das Torsionsmoment aus seinem Abstand wird nicht berücksichtigt %s\n",
                   OLI_Line_Prefix, v.y_M, v.z_M, Get_Purple_Alarm_Mark());
}

/// The checks take a torsional moment as St. Venant torsion; on a section that warps its bimoment is not known at the
/// joint and its warping stresses are left out. The list says so, and a pass names it in its proviso.
void Write_Warping_Torsion_Note(const END_PLATE& joint, std::FILE* list)
{
    if (!Warping_Torsion_Neglected(joint))
        return;
    Write_OLI_Text(list,
                   "%sM╬\\x╬r wird als St. Venantsche Torsion angesetzt: die Wölbkrafttorsion wird nicht "
                   "berücksichtigt %s\n",
                   OLI_Line_Prefix, Get_Purple_Alarm_Mark());
}

} // namespace

void Write_List_Head(OUTPUT_LIST_RUN& run)
{
    const END_PLATE& joint = run.Joint;
    const OLI_PROPS& options = joint.Print_Options;
    std::FILE* list = run.List;
    OLI_setFlags(list, 0x380);
    if (options.graphics || options.sketches) {
        Init_Plot_Palette();
    }
    Write_Title(joint, list);
    const bool echo = options.input_params || options.safety_factors;
    if (echo) {
        End_OLI_Paragraph(list);
        OLI_reserveSpaceCM(list, Section_Reserve);
        OLI_Heading_Level = 1;
        Write_OLI_Heading_Styled(list, OLI_Heading_Level, OLI_BOOKMARK_ENTRY, "Eingabeprotokoll");
        ++OLI_Heading_Level;
        Add_OLI_Vertical_Space(0.3);
    }
    if (options.graphics) {
        Write_Joint_Picture(joint, list);
    }
    if (options.input_params) {
        Write_Input_Echo(run);
    }
    if (options.safety_factors) {
        // Below the picture of the force directions beside the combinations: beside it the longest factor line
        // wrapped before its value ("... Lochleibung γM2" / "= 1.25") when few combinations left it there.
        OLI_setYPositionCM(list, 4, 0.0f);
        Write_OLI_Text(list, "%s╬HMaterialsicherheitsbeiwerte\n", OLI_Line_Prefix);
        Print_Partial_Factors(&joint.Partial_Factors, list,
                              joint.Design_Situation == SITUATION_FIRE ? Factor_Rows_Fire : Factor_Rows_Persistent);
    }
    if (echo) {
        Add_OLI_Vertical_Space(0.3);
        --OLI_Heading_Level;
    }
    End_OLI_Paragraph(list);
}

void Write_Method_Notes(const OUTPUT_LIST_RUN& run)
{
    const END_PLATE& joint = run.Joint;
    std::FILE* list = run.List;
    // Below the picture of the force directions beside the combinations: beside it the notes had the narrower line
    // and wrapped, in the fire case, whose one partial factor leaves the picture's foot unreached.
    OLI_setYPositionCM(list, 4, 0.0f);
    Write_OLI_Purple_Warning_Line(
        list, "Lokale Beanspruchungen insbesondere des Trägers und der Schweißnähte werden nicht berücksichtigt");
    Write_Shear_Centre_Note(joint, list);
    Write_Warping_Torsion_Note(joint, list);
    if (!joint.Check_Contact_Pressure) {
        Write_OLI_Text(list, "%sKontaktpressungen werden nicht überprüft %s\n", OLI_Line_Prefix, Get_Red_Alarm_Mark());
    }
    if (joint.Check_Mode == CHECK_MODE_PLASTIC) {
        if (!joint.Plastic_Bolt_Force_Utilisation) {
            Write_OLI_Text(list, "%sDie plastische Ausnutzung der Schraubenzugkräfte wird", OLI_Line_Prefix);
            Write_OLI_Text(list, " nicht berücksichtigt.\n");
        }
    } else if (joint.Plastic_Bolts &&
               !(joint.Min_Plastic_Utilisation && joint.Plastic_Bolt_Force_Utilisation && !joint.Min_Elastic_Tension)) {
        Write_Plastic_Bolt_Note(joint, list);
    }
    if (joint.Load_Increase) {
        Write_OLI_Text(list, "%sDie Tragfähigkeit aus Laststeigerung wird zusätzlich ermittelt.\n", OLI_Line_Prefix);
    }
    if (Is_Editor_Section(joint)) {
        Write_OLI_Text(list, "%sK7-PRYM-Querschnitte sind über ihre Mittellinien beschrieben.\n", OLI_Line_Prefix);
        Write_OLI_Text(list, "%sRand- und Schraubenabstände sind daher separat zu überprüfen %s\n", OLI_Line_Prefix,
                       Get_Purple_Alarm_Mark());
    }
    if (run.Detail_Level >= 1) {
        Add_OLI_Vertical_Space(0.3);
    }
}

void Write_Joint_Temperature(OUTPUT_LIST_RUN& run)
{
    END_PLATE& joint = run.Joint;
    if (!run.List || joint.Design_Situation != SITUATION_FIRE) {
        return;
    }
    if (run.Detail_Level >= 1) {
        Write_OLI_Text(run.List, "%s╬HTemperatur im Anschluss\n", OLI_Line_Prefix);
        if (joint.Fire.fire_curve != FIRE_TEMPERATURE_GIVEN) {
            Write_OLI_Text(run.List, "%sQuerschnittstemperatur:\n", OLI_Line_Prefix);
            // The geometry check calculated the member's temperature; the joint's reductions are its factors too.
            Write_Steel_Temperature(joint.Member_Fire_Terms, run.List, run.Detail_Level, joint.Print_Options.sketches);
        }
    }
    Write_Joint_Temperature_Line(run);
}
