#include "end_plate/checks/combination_check.h"

#include "end_plate/analysis/fe_analysis.h"
#include "end_plate/analysis/fe_model.h"
#include "end_plate/analysis/fe_progress.h"
#include "end_plate/analysis/mesh_size.h"
#include "end_plate/checks/check_sections.h"
#include "end_plate/checks/combination_bolt_checks.h"
#include "end_plate/checks/joint_section_checks.h"
#include "end_plate/checks/plate_evaluation.h"
#include "end_plate/checks/result_snapshot.h"
#include "end_plate/checks/single_bolt_checks.h"
#include "end_plate/fe_results/result_envelopes.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/report/abort_question.h"
#include "end_plate/report/result_summary.h"
#include "geometry/scalar_routines.h"
#include "report/text/headings.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/steel_material.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

/// Solver codes that the check reports by name.
constexpr int Solver_Edge_Strain_Exceeded = 13;
constexpr int Solver_Outside_Plate = 21;
/// cm of the bolt result positions per mm.
constexpr double Centimetre_per_Millimetre = 0.1;

int Snapshot_Initialised = 0;
int FE_Progress_Request = 0;

/// Restores the heading level and clears the caller's flags on every normal return.
struct CHECK_EXIT
{
    int* first_of_run;
    int* progress_request;
    bool restore_level;
    int level;

    int Return(int result) const
    {
        if (first_of_run != nullptr) {
            *first_of_run = 0;
        }
        if (progress_request != nullptr) {
            *progress_request = 0;
        }
        if (restore_level) {
            OLI_Heading_Level = level;
        }
        return result;
    }
};

void Renew_Snapshot(const END_PLATE& joint)
{
    Reset_End_Plate(&Saved_End_Plate);
    Take_Result_Snapshot(joint);
}

/// The result arrays of a new run: the mesh clamped to the FE limits, one cleared record per combination.
void Build_Result_Arrays(END_PLATE& joint)
{
    END_PLATE_FE_RESULTS& results = joint.FE_Results;
    const int largest = FE_Mesh_Element_Limit(joint);
    results.Result_Mesh_X = Clamp_FE_Element_Count(joint.Elements_X, largest);
    results.Result_Mesh_Y = Clamp_FE_Element_Count(joint.Elements_Y, largest);
    const int bolts = std::clamp(joint.Bolt_Count, 0, Max_End_Plate_Bolts);
    Alloc_Result_Arrays(results, joint.Combination_Count, bolts);
    for (int i = 0; i < static_cast<int>(results.Bolt_Results.size()) && i < bolts; ++i) {
        results.Bolt_Results[i].X = Centimetre_per_Millimetre * joint.Bolts[i].X;
        results.Bolt_Results[i].Y = Centimetre_per_Millimetre * joint.Bolts[i].Y;
    }
    for (FE_NODE_RESULT& node : results.Node_Results) {
        Update_Node_Result_Envelope(nullptr, &node.Envelope, nullptr, Plate_Envelope_Initialise);
    }
    for (FE_ELEMENT_RESULT& element : results.Element_Results) {
        Update_Element_Result_Envelope(nullptr, &element.Envelope, nullptr, Plate_Envelope_Initialise);
    }
    for (BOLT_RESULT& bolt : results.Bolt_Results) {
        Update_Bolt_Result_Envelope(nullptr, &bolt.Envelope, nullptr, Bolt_Envelope_Initialise);
    }
    const std::size_t n = static_cast<std::size_t>(std::max(joint.Combination_Count, 0));
    joint.Combination_Results.assign(n, COMBINATION_RESULT{});
    joint.Load_Increase_Results.assign(n, LOAD_INCREASE_RESULT{});
}

/// The preload that makes the plate model work without external forces.
double Preload_of(const END_PLATE& joint)
{
    if (joint.Uniform_Bolts_Used != 0 || joint.Bolt_Arrangement != BOLTS_FREE) {
        return joint.Template_Preload;
    }
    for (int i = 0; i < std::clamp(joint.Bolt_Count, 0, Max_End_Plate_Bolts); ++i) {
        if (joint.Bolts[i].Preload > 0.0) {
            return joint.Bolts[i].Preload;
        }
    }
    return 0.0;
}

bool Loads_the_Plate(const END_PLATE& joint, const LOAD_COMBINATION& c)
{
    return !Is_Negligible_Force(c.N) || !Is_Negligible_Moment(c.M_y) || !Is_Negligible_Moment(c.M_z) ||
           Preload_of(joint) > Negligible_Value;
}

bool Carries_Force(const LOAD_COMBINATION& c)
{
    return Has_Load(c) != 0 || c.F_t_Max > Negligible_Value;
}

/// No bolt tension in the combination: the FE analysis failed or did not run. Without this, the extremes and the
/// bolt forces of an earlier analysis of the same combination (kept in the record and its file) would be checked.
void Clear_Bolt_Tension(END_PLATE& joint, int index)
{
    for (BOLT_VALUES& bolt : Combination_Bolt_Values(joint.FE_Results, index)) {
        bolt.F_t = bolt.F_t_Applied = 0.0;
    }
    joint.Combinations[index].F_t_Min = joint.Combinations[index].F_t_Max = 0.0;
}

/// When the solver could not write its working files for the combination, now or when its stored results were
/// made: the sentence of its summary that names their folder and the cause; else null.
const std::string* Working_Files_Error(const END_PLATE& joint, int index)
{
    const auto& summaries = joint.FE_Results.FE_Combination_Results;
    if (index < 0 || index >= static_cast<int>(summaries.size())) {
        return nullptr;
    }
    const FE_COMBINATION_SUMMARY& summary = summaries[std::size_t(index)];
    return (summary.Flags & FE_SUMMARY_WORKING_FILES_FAILED) != 0 ? &summary.Working_Files_Error : nullptr;
}

/// The FE analysis failed: its reasons as list lines, no bolt tension, the plate and bolt checks not possible.
void Record_Failed_Analysis(END_PLATE& joint, int index, int solver_code, std::FILE* list, int detail)
{
    COMBINATION_RESULT& r = joint.Combination_Results[index];
    Write_Check_Error_Line(list, "Fehler bei der FE-Berechnung !!", 0);
    if (solver_code == Solver_Edge_Strain_Exceeded) {
        r.Error |= COMBINATION_EDGE_STRAIN_EXCEEDED;
        Write_Check_Error_Line(list, "Maximale Randdehnung bei der plastischen Berechnung überschritten !!", 0);
    } else if (solver_code == Solver_Outside_Plate) {
        r.Error |= COMBINATION_OUTSIDE_PLATE;
        Write_Check_Error_Line(list, "Profil oder Schrauben liegen nicht in der Stirnplatte !!", 0);
    } else if (const std::string* cause = Working_Files_Error(joint, index); cause != nullptr) {
        // The engineer must learn that the disk, not the joint, stopped the calculation.
        Write_Check_Error_Line(list, (*cause + " !!").c_str(), 0);
    }
    const auto& summaries = joint.FE_Results.FE_Combination_Results;
    const bool overloaded = index < static_cast<int>(summaries.size()) &&
                            (summaries[index].Flags & FE_SUMMARY_PLASTIC_BOLTS_OVERLOADED) != 0;
    Write_Check_Error_Line(list,
                           overloaded ? "plastische Tragfähigkeit der Schrauben überschritten !!"
                                      : "Schraubenkräfte nicht ermittelbar !!",
                           detail);
    Clear_Bolt_Tension(joint, index);
    r.Error |= COMBINATION_FE_UNUSABLE;
    if (joint.Check_Mode != CHECK_MODE_FE_ONLY) {
        r.Error |= (joint.Check_Plate_Stress != 0 ? COMBINATION_PLATE_CHECK_IMPOSSIBLE : 0) |
                   (joint.Check_Bolts != 0 ? COMBINATION_BOLT_CHECK_IMPOSSIBLE : 0);
    }
    r.Bolts = r.Plate = Failed_Utilisation;
}

/// The overall utilisation of every bolt: the largest of its strain, tension with punching, shear and bearing, each
/// shown in its row of the bolt table. With plastic bolts the plastic utilisations of the whole bolt group that the
/// bolts' utilisation takes in (U_pl,min, U_pl,s) are kept beside, for the tables' line of the group: the bolts'
/// utilisation of the summary is the larger of the rows and the group.
void Store_Bolt_Utilisations(END_PLATE& joint, int index)
{
    const COMBINATION_RESULT& r = joint.Combination_Results[index];
    END_PLATE_FE_RESULTS& results = joint.FE_Results;
    if (index < static_cast<int>(results.FE_Combination_Results.size())) {
        FE_COMBINATION_SUMMARY& summary = results.FE_Combination_Results[static_cast<std::size_t>(index)];
        const bool plastic = joint.Plastic_Bolts != 0;
        summary.Group_U_pl_Min = plastic && joint.Min_Plastic_Utilisation != 0 ? r.Min_Plastic : 0.0;
        summary.Group_U_pl_s = plastic && joint.Plastic_Bolt_Force_Utilisation != 0 ? r.Plastic_Bolt_Forces : 0.0;
    }
    const std::span<BOLT_VALUES> bolts = Combination_Bolt_Values(results, index);
    for (std::size_t i = 0; i < bolts.size(); ++i) {
        BOLT_VALUES& b = bolts[i];
        const bool failed = b.U_wt < Part_Failure_Threshold || b.U_t < Part_Failure_Threshold ||
                            b.U_vt < Part_Failure_Threshold || b.U_b < Part_Failure_Threshold;
        b.U_s = failed ? Failed_Utilisation : std::max({b.U_wt, b.U_vt, b.U_b, b.U_t});
        if (i < results.Bolt_Results.size()) {
            BOLT_VALUES* envelope = &results.Bolt_Results[i].Envelope;
            // By utilisation alone: an update by force first would let a later combination with more force and less
            // utilisation replace the governing one, which the envelope's utilisation rule never brings back.
            Update_Bolt_Result_Envelope(&b, envelope, nullptr, Bolt_Envelope_Utilisation);
        }
    }
}

/// The beam section and the welds. false when the welds could not be checked (the check ends at once).
bool Check_Beam_and_Welds(END_PLATE& joint, int index, bool& failed, std::FILE* list, int detail)
{
    const LOAD_COMBINATION& c = joint.Combinations[index];
    COMBINATION_RESULT& r = joint.Combination_Results[index];
    std::FILE* detail_list = detail >= 1 ? list : nullptr;
    if (joint.Check_Section != 0) {
        Open_Check_Section(list, "Träger");
        if (Check_Beam_Section_at_Joint(joint, c, r, detail_list, detail) != 0) {
            failed = true;
            Write_Check_Error_Line(list, "Fehler beim Querschnittsnachweis des Trägers !!", detail);
        }
        if (list != nullptr && r.Section > Negligible_Value) {
            Write_OLI_Text(list, "%s%sAusnutzung des Querschnitts╬r  U╬\\max╬r", OLI_Line_Prefix,
                           Result_Line_Mark(detail));
            Write_Utilisation_Tail(list, r.Section);
        }
        if (list != nullptr && r.Section_c_t > Negligible_Value) {
            Write_OLI_Text(list, "%s%sAusnutzung der c/t-Werte╬r  U╬\\c/t╬r", OLI_Line_Prefix,
                           Result_Line_Mark(detail));
            Write_Utilisation_Tail(list, r.Section_c_t);
        }
        Close_Check_Section(list);
    }
    if (joint.Check_Welds != 0) {
        Open_Check_Section(list, "Schweißnähte");
        const int welds = Check_Welds_at_Joint(joint, c, r, detail_list, detail >= 2 ? 1 : 0);
        if (welds != 0) {
            Write_Check_Error_Line(list, "Fehler beim Nachweis der Schweißnähte !!", detail);
        } else if (list != nullptr && r.Welds > Negligible_Value) {
            Write_OLI_Text(list, "%s%sAusnutzung der Schweißnähte╬r  U╬\\max╬r", OLI_Line_Prefix,
                           Result_Line_Mark(detail));
            Write_Utilisation_Tail(list, r.Welds);
        }
        Close_Check_Section(list);
        if (welds != 0) {
            return false;
        }
    }
    return true;
}

/// An end plate of a table grade thicker than its table has no strengths to check with (EN 1993-1-1 Table 3.1 ends
/// at 80 mm; EN 10025-2 gives S355 315 N/mm² at 80 < t <= 100 mm, not the 335 of the last range). A plate of its own
/// grade is refused with the input; one that takes the joint's uniform grade is refused here, before the plate,
/// bolt and weld checks take the last range's strengths for it. True when refused, with the reason in the list.
bool Refuse_Plate_beyond_Table(const END_PLATE& joint, std::FILE* list, int detail)
{
    const std::string reason = Table_Thickness_Refusal(joint.Plate.Material, joint.Plate.T);
    if (reason.empty()) {
        return false;
    }
    Open_Check_Section(list, "Stirnplatte");
    Write_Check_Error_Line(list, ("Stirnplatte: " + reason + " !!").c_str(), detail);
    Close_Check_Section(list);
    return true;
}

int Form_Total(END_PLATE& joint, int index, bool failed, std::FILE* list)
{
    COMBINATION_RESULT& r = joint.Combination_Results[index];
    if (failed) {
        r.Total = Failed_Utilisation;
        return 1;
    }
    r.Total = Max_Combination_Utilisation(r);
    if (r.Total > Part_Failure_Threshold && (r.Section_c_t > r.Total || r.Section_c_t < Bolt_Failure_Threshold)) {
        r.Total = r.Section_c_t;
    }
    if (r.Total < Part_Failure_Threshold) {
        return 1;
    }
    if (list != nullptr && r.Total > Negligible_Value) {
        Open_Check_Section(list, "Gesamt");
        Write_OLI_Text(list, "%sAusnutzung Lk %d  U╬\\max╬r", OLI_Line_Prefix, index + 1);
        Write_Utilisation_Tail(list, r.Total);
        Close_Check_Section(list);
    }
    return 0;
}

} // namespace

bool Needs_FE_Analysis(const END_PLATE& joint, int index)
{
    return index >= 0 && index < static_cast<int>(joint.Combinations.size()) &&
           Loads_the_Plate(joint, joint.Combinations[std::size_t(index)]) && !Has_Stored_FE_Results(joint, index);
}

int Check_Load_Combination(END_PLATE& joint, int index, int* first_of_run, int* progress_request, int take_snapshot,
                           int close_progress, std::FILE* list, int detail, const POSITION_CONTEXT& position)
{
    const CHECK_EXIT exit{first_of_run, progress_request, detail <= 0 && list != nullptr, OLI_Heading_Level};
    if (exit.restore_level) {
        OLI_Heading_Level = 0;
    }
    if (Batch_Mode == 0) {
        Set_FE_Abort_Callback(Ask_Abort_Calculation);
    }
    if (Snapshot_Initialised == 0) {
        Renew_Snapshot(joint);
        Snapshot_Initialised = 1;
    }
    if (first_of_run != nullptr && *first_of_run != 0) {
        Build_Result_Arrays(joint);
        // A combination's solves start from its own end states only, so a position's list does not hang on what was
        // calculated before it, nor on the order of the solves.
        Forget_FE_Start_States();
    }
    if (index < 0 || index >= static_cast<int>(joint.Combinations.size()) ||
        index >= static_cast<int>(joint.Combination_Results.size())) {
        return exit.Return(1);
    }
    COMBINATION_RESULT& r = joint.Combination_Results[index];
    if (first_of_run == nullptr || *first_of_run == 0) {
        r = COMBINATION_RESULT{};
    }
    if (progress_request != nullptr && *progress_request != 0) {
        FE_Progress_Request = 1;
    }
    if (Refuse_Plate_beyond_Table(joint, list, detail)) {
        r.Total = Failed_Utilisation;
        return exit.Return(1);
    }
    LOAD_COMBINATION& c = joint.Combinations[index];
    bool failed = false;
    bool check_bolts = true;
    if (Loads_the_Plate(joint, c)) {
        Open_Check_Section(list, "Stirnplatte");
        if (detail >= 1) {
            Write_Design_Values(joint, c, DESIGN_VALUES_PLATE, 0.0, 0.0, list);
            Add_OLI_Vertical_Space(Check_Block_Space);
        }
        int status = 0, solver_code = 0;
        if (Find_Stored_FE_Results(joint, index, &status) == 0) {
            status = Run_End_Plate_FE_Analysis(FE_Progress_Request, close_progress, joint, index, list, detail,
                                               joint.Print_Options.intermediate_results, &solver_code, position);
            FE_Progress_Request = 0;
            if (status < 0) {
                Renew_Snapshot(joint);
                return status; // the user aborted: the caller's flags stay as they are
            }
        }
        if (status != 0) {
            Record_Failed_Analysis(joint, index, solver_code, list, detail);
            Close_Check_Section(list);
            failed = true;
            check_bolts = false;
        } else if (Evaluate_Combination_Plate(joint, index, list, detail) != 0) {
            failed = true;
            check_bolts = false;
        }
        if (take_snapshot != 0) {
            Update_Result_Snapshot(joint, index);
        }
    } else {
        Clear_Bolt_Tension(joint, index);
        if (take_snapshot != 0) {
            Update_Result_Snapshot(joint, index);
        }
    }
    if (check_bolts && Check_Combination_Bolts(joint, index, list, detail) != 0) {
        failed = true;
    }
    Store_Bolt_Utilisations(joint, index);
    if (joint.Check_Mode != CHECK_MODE_FE_ONLY && Carries_Force(c)) {
        if (!Check_Beam_and_Welds(joint, index, failed, list, detail)) {
            r.Total = Failed_Utilisation;
            return exit.Return(1);
        }
    }
    return exit.Return(Form_Total(joint, index, failed, list));
}
