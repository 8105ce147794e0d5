// The result summary "Endergebnis": the maximum of every check group over all combinations, the overall line, the
// load-increase line and the verdict.

#include "end_plate/report/result_summary.h"

#include "end_plate/analysis/mesh_size.h"
#include "end_plate/checks/check_sections.h"
#include "end_plate/fe_results/fe_result_tables.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_geometry.h"
#include "end_plate/report/joint_findings.h"
#include "end_plate/report/summary_scan.h"
#include "end_plate/report/utilisation_limits.h"
#include "report/print_options/accepted_excess.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "standards/annex/nad_list.h"

#include <cstdio>
#include <string>

namespace {

/// Tab stop of the maximum lines, in characters: behind the longest subject, "Maximale Ausnutzung der Schrauben aus
/// Dehnung [Lk 100]", so that no value line wraps.
constexpr double Summary_Tab_Stop = 56.0;
/// Vertical space around the verdict, cm.
constexpr double Verdict_Space = 0.3;
/// Room for one warning line with its figures.
constexpr int Warning_Text_Size = 192;

/// Table selections of the FE result tables (bits of Write_End_Plate_Force_Tables).
constexpr int Force_Tables_FE_Only = 0x000E;
constexpr int Force_Tables_Plate = 0x100E;
constexpr int Force_Tables_Plate_and_Bolts = 0x300E;
constexpr int Force_Tables_Optimised = 0x4000;

/// One group of the summary: which utilisation it scans and how it names itself.
struct SUMMARY_GROUP
{
    const char* Subject;       ///< "der Stirnplatte" in "Maximale Ausnutzung der Stirnplatte"
    const char* Error_Subject; ///< the subject of the error line
    const char* Symbol;        ///< "U╬\\p╬r"
    int Error_Bits;            ///< bits of COMBINATION_RESULT::Error that make the group fail
    double COMBINATION_RESULT::*First;
    double COMBINATION_RESULT::*Second; ///< a second value of the same combination, or null
};

constexpr SUMMARY_GROUP Plate_Group = {"der Stirnplatte",       "der Stirnplatte",          "U╬\\p╬r",
                                       COMBINATION_FE_UNUSABLE, &COMBINATION_RESULT::Plate, nullptr};
constexpr SUMMARY_GROUP Bolt_Strain_Group = {
    "der Schrauben aus Dehnung", "der Schrauben (Dehnung)",        "U╬\\wt,s╬r",
    COMBINATION_FE_UNUSABLE,     &COMBINATION_RESULT::Bolt_Strain, nullptr};
constexpr SUMMARY_GROUP Bolts_Group = {
    "der Schrauben", "der Schrauben", "U╬\\s╬r", COMBINATION_BOLT_CHECK_IMPOSSIBLE, &COMBINATION_RESULT::Bolts,
    nullptr};
constexpr SUMMARY_GROUP Beam_Group = {"des Trägers",
                                      "des Trägers",
                                      "(U╬\\q╬r,U╬\\ct╬r)",
                                      0,
                                      &COMBINATION_RESULT::Section,
                                      &COMBINATION_RESULT::Section_c_t};
constexpr SUMMARY_GROUP Welds_Group = {
    "der Schweißnähte", "der Schweißnähte", "U╬\\w╬r", 0, &COMBINATION_RESULT::Welds, nullptr};

void Set_Summary_Tab()
{
    const double position = Summary_Tab_Stop;
    Set_OLI_Tabs(OLI_UNIT_CODE_2, nullptr, &position, 1);
}

/// The extra lines of a failed plate: why the FE results of the combination are unusable.
void Write_Plate_Failure_Reasons(std::FILE* list, int error, int number)
{
    if (error & COMBINATION_EDGE_STRAIN_EXCEEDED) {
        Write_OLI_Text(list,
                       "%sMaximale Randdehnung der Stirnplatte bei der plastischen Berechnung überschritten [Lk %d] "
                       "!!\n",
                       OLI_Line_Prefix, number);
    }
    if (error & COMBINATION_OUTSIDE_PLATE) {
        Write_OLI_Text(list, "%sProfil oder Schrauben liegen nicht in der Stirnplatte [Lk %d] !!\n", OLI_Line_Prefix,
                       number);
    }
}

/// Scans one group over all combinations. A combination whose check of this group failed (its error bits, or a
/// failure code in the value) gets the error line and ends the group without a maximum line: a failure is shown,
/// never folded into a maximum.
void Summarise_Group(const END_PLATE& joint, const SUMMARY_GROUP& group, std::FILE* list)
{
    double maximum = 0.0;
    int governing = -1;
    const int n = Summary_Combination_Count(joint);
    for (int c = 0; c < n; ++c) {
        const COMBINATION_RESULT& r = joint.Combination_Results[c];
        const double first = r.*group.First;
        const double second = group.Second ? r.*group.Second : 0.0;
        if ((r.Error & group.Error_Bits) || Is_Failed_Utilisation(first) || Is_Failed_Utilisation(second)) {
            char text[96];
            std::snprintf(text, sizeof text, "%s [Lk %d]", group.Error_Subject, c + 1);
            Write_OLI_Calculation_Error_Line(list, text);
            if (&group == &Plate_Group) {
                Write_Plate_Failure_Reasons(list, r.Error, c + 1);
            }
            // The failure itself reaches the verdict through the overall maximum (Find_Overall_Maximum), with or
            // without this line.
            return;
        }
        for (double u : {first, second}) {
            if (u > maximum) {
                maximum = u;
                governing = c + 1;
            }
        }
    }
    if (maximum > Utilisation_Present_Limit) {
        Write_OLI_Text(list, "%sMaximale Ausnutzung %s [Lk %d]╬r ╬tmax %s", OLI_Line_Prefix, group.Subject, governing,
                       group.Symbol);
        Write_Utilisation_Tail(list, maximum);
    }
}

/// The FE result tables of all combinations, written ahead of the plate's maximum.
void Write_Joint_Force_Tables(const END_PLATE& joint, std::FILE* list)
{
    int flags = Force_Tables_Plate;
    if (joint.Check_Mode == CHECK_MODE_FE_ONLY) {
        flags = Force_Tables_FE_Only;
    } else if (joint.Check_Bolts) {
        flags = Force_Tables_Plate_and_Bolts;
    }
    if (joint.Print_Options.design_values) {
        flags |= Force_Tables_Optimised;
    }
    const bool plastic_bolts =
        joint.Check_Mode != CHECK_MODE_FE_ONLY && joint.Check_Bolts && joint.Plastic_Bolts &&
        (joint.Min_Elastic_Tension || joint.Min_Plastic_Utilisation || joint.Plastic_Bolt_Force_Utilisation);
    End_OLI_Paragraph(list);
    Write_End_Plate_Force_Tables(-1, joint.Combination_Count, &joint.FE_Results, flags, list, joint.FE_Option_1,
                                 plastic_bolts ? 1 : 0, joint.Print_Options.intermediate_results);
    Set_Summary_Tab();
}

/// The purple warning when the FE iteration of some combination ended above its tolerance.
void Warn_FE_Accuracy(const END_PLATE& joint, std::FILE* list)
{
    if (FE_Accuracy_Exceeded(joint)) {
        Write_OLI_Purple_Warning_Line(list, "FEM: Genauigkeitsgrenze bei der iterativen Berechnung überschritten");
    }
    if (Thick_Plate_Shear_Unsure(joint)) {
        char text[Warning_Text_Size];
        std::snprintf(text, sizeof text,
                      "FEM: Stirnplatte dicker als %.1f mm, deren FE-Netz die Querkraft an den Wandenden des Profils "
                      "nicht auflöst: die Ausnutzung kann bis zu %.0f %% unterschätzt sein",
                      FE_Plate_Shear_Thickness(), 100.0 * (Thick_Plate_Shear_Margin - 1.0));
        Write_OLI_Purple_Warning_Line(list, text);
    }
}

void Summarise_Groups(const END_PLATE& joint, std::FILE* list)
{
    if (joint.Check_Plate_Stress) {
        if (!joint.Load_Increase) {
            Write_Joint_Force_Tables(joint, list);
        }
        Summarise_Group(joint, Plate_Group, list);
    }
    // The bolts' strains and forces come from the same FE results as the plate's stresses, and a pass names their
    // accuracy whether the plate is checked or not: the warning follows the plate's maximum, or stands in its place.
    Warn_FE_Accuracy(joint, list);
    Summarise_Group(joint, Bolt_Strain_Group, list);
    if (joint.Check_Bolts) {
        Summarise_Group(joint, Bolts_Group, list);
    }
    if (joint.Check_Section) {
        Summarise_Group(joint, Beam_Group, list);
    }
    if (joint.Check_Welds) {
        Summarise_Group(joint, Welds_Group, list);
    }
}

bool Bolt_Elongation_Exceeded(const END_PLATE& joint)
{
    const int n = Summary_Combination_Count(joint);
    for (int c = 0; c < n; ++c) {
        // The verdict's rule: an elongation that the accepted excess holds is no failure of the bolt.
        if (!Utilisation_Holds(joint.Combination_Results[c].Bolt_Strain, joint.Print_Options.tolerance_percent)) {
            return true;
        }
    }
    return false;
}

/// "[Lk 3] " when more than one combination exists and one governs.
void Write_Governing_Number(const END_PLATE& joint, std::FILE* list, int governing)
{
    if (joint.Combination_Count > 1 && governing > 0) {
        Write_OLI_Text(list, "[Lk %d] ", governing);
    }
}

void Write_Overall_Line(const END_PLATE& joint, std::FILE* list, int detail)
{
    Write_OLI_Text(list, "%s╬HMaximale Ausnutzung ", OLI_Line_Prefix);
    Write_Governing_Number(joint, list, joint.Governing_Combination);
    Write_OLI_Text(list, "%smax U", detail >= 1 ? "╬t" : "");
    Write_Utilisation_Tail(list, joint.Max_Utilisation);
}

void Write_Load_Increase_Line(const END_PLATE& joint, std::FILE* list, int detail)
{
    const double u = joint.Max_Load_Increase_Utilisation;
    Write_OLI_Text(list, "%s╬HMaximale Ausnutzung aus Laststeigerung ", OLI_Line_Prefix);
    Write_Governing_Number(joint, list, joint.Governing_Load_Increase_Combination);
    Write_OLI_Text(list, "%smax U╬\\f╬r╬H", detail >= 1 ? "╬t" : "");
    Write_Utilisation_Tail(list, u);
}

/// The verdict of the judgement. A proof that holds only on a condition the program cannot check says so in the
/// verdict's own line, never as a plain "Nachweis erbracht"; at the minimal detail a plain pass is not printed.
void Write_Verdict(const JOINT_JUDGEMENT& judgement, std::FILE* list, int detail)
{
    const std::string condition = judgement.Proviso.empty() ? std::string() : ", " + judgement.Proviso;
    switch (judgement.Verdict) {
    case VERDICT_FULFILLED:
        if (detail < 1 && judgement.Proviso.empty()) {
            return;
        }
        Add_OLI_Vertical_Space(Verdict_Space);
        Write_OLI_Text(list, "%s╬B%s╬r%s\n", OLI_Line_Prefix, Get_Proof_Fulfilled_Text(), condition.c_str());
        return;
    case VERDICT_FULFILLED_WITH_TOLERANCE:
        // The tolerance as it was accepted: 0.4 % must not read as "0 %" beside a utilisation of 1.003.
        Add_OLI_Vertical_Space(Verdict_Space);
        Write_OLI_Text(list, "%s╬B%s╬r  (%g%% Toleranz)%s\n", OLI_Line_Prefix, Get_Proof_Fulfilled_Text(),
                       judgement.Tolerance_Percent, condition.c_str());
        return;
    case VERDICT_NOT_ENSURED:
        Add_OLI_Vertical_Space(Verdict_Space);
        Write_OLI_Text(list, "%s╬B%s\n", OLI_Line_Prefix, Get_Capacity_Not_Ensured_Text());
        return;
    case VERDICT_NO_PROOF:
        Add_OLI_Vertical_Space(Verdict_Space);
        Write_OLI_Text(list, "%s╬B%s╬r\n", OLI_Line_Prefix,
                       Format_Purple_Text("Kein Nachweis geführt: keine Schnittgröße wurde einer Tragfähigkeit "
                                          "gegenübergestellt"));
        return;
    }
}

/// The printed part after the scans: the overall and load-increase lines, the verdict and the notes.
void Write_Summary_Lines(const END_PLATE& joint, std::FILE* list, int detail)
{
    const bool failed = joint.Results_Error != 0 || Is_Failed_Utilisation(joint.Max_Utilisation) ||
                        joint.Max_Utilisation > Utilisation_Overflow_Limit;
    if (!failed && joint.Max_Utilisation > Utilisation_Present_Limit) {
        Write_Overall_Line(joint, list, detail);
    }
    if (joint.Max_Load_Increase_Utilisation > Utilisation_Present_Limit) {
        Write_Load_Increase_Line(joint, list, detail);
    }
    // The search gave up: the reserve of the joint is unknown, which the list must say. Its failure code is a judged
    // value like the overall one; the larger of the two would drop it.
    const bool increase_failed = joint.Load_Increase && Is_Failed_Utilisation(joint.Max_Load_Increase_Utilisation);
    if (increase_failed) {
        char text[64];
        std::snprintf(text, sizeof text, "der Laststeigerung [Lk %d]", joint.Governing_Load_Increase_Combination);
        Write_OLI_Calculation_Error_Line(list, text);
    }
    // Checked with the recommended values in place of a user annex that could not be read: nothing is proved.
    const NAD_LOAD_FAILURE* annex = NAD_Load_Failure();
    if (annex != nullptr) {
        const std::string line =
            "nationaler Anhang \"" + OLI_Plain_Text(annex->Name) + "\" nicht lesbar: " + OLI_Plain_Text(annex->Reason);
        Write_OLI_Red_Message_Line(list, line.c_str());
    }
    // Bolts inside a closed hollow section cannot be fitted without access holes: the joint as drawn proves nothing.
    const std::string unfit = Bolts_inside_Closed_Section_Text(joint);
    if (!unfit.empty()) {
        Write_OLI_Red_Message_Line(list, (unfit + ": ohne Montageöffnungen nicht einbaubar").c_str());
    }
    // The verdict is the judgement of what the checks found, whatever this list has printed. A proviso naming the
    // maxima of the bolt distances or the conditions of EN 1993-1-8 is followed by the first maximum exceeded and the
    // condition it leaves open, at every detail level.
    const JOINT_FINDINGS findings = Collect_Findings(joint);
    const JOINT_JUDGEMENT judgement = Judge_Findings(findings);
    Write_Verdict(judgement, list, detail);
    if (!judgement.Proviso.empty() && findings.Spacing_Maxima_Exceeded) {
        Write_Spacing_Excess(list, findings.Spacing_Excess);
    }
    if (!judgement.Proviso.empty() && findings.EC3_Conditions_Unmet) {
        Write_Unmet_Throat_Minima(list, findings.Unmet_Throat, "Schweißnähte: ");
    }
    // Below the standard detail no group is summarised, and with them went the accuracy warning that the proviso
    // names: it follows the verdict.
    if (!judgement.Proviso.empty() && findings.FE_Accuracy_Unsure && detail < 1) {
        Warn_FE_Accuracy(joint, list);
    }
    if (Bolt_Elongation_Exceeded(joint)) {
        Write_OLI_Red_Message_Line(list, "zul. Schraubendehnung überschritten: Versagen der Schraube, System instabil");
    }
    Write_OLI_EC3_Condition_Note(list);
}

} // namespace

void Write_Result_Summary(END_PLATE& joint, std::FILE* list)
{
    // The summary's lines and its verdict judge by the one tolerance, also where the summary is written alone.
    const ACCEPTED_EXCESS_SCOPE accepted_excess(joint.Print_Options.tolerance_percent);
    int detail = joint.Print_Options.result_detail;
    if (detail >= OLI_RESULTS_TABULAR) {
        detail = OLI_RESULTS_STANDARD;
    }
    if (list) {
        Set_Summary_Tab();
        if (detail >= 1) {
            Summarise_Groups(joint, list);
        }
    }
    Find_Overall_Maximum(joint);
    Find_Load_Increase_Maximum(joint);
    if (!list) {
        return;
    }
    Write_Summary_Lines(joint, list, detail);
}
