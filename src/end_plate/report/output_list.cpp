// The output list of the joint: the order of its parts and the passes over the combinations.

#include "end_plate/report/output_list.h"

#include "base/messages.h"
#include "end_plate/analysis/fe_progress.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_geometry.h"
#include "end_plate/report/output_list_steps.h"
#include "end_plate/report/result_summary.h"
#include "host/print/list_directives.h"
#include "report/print_options/accepted_excess.h"
#include "report/text/headings.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/partial_factors_annex.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

/// Room kept on the page before a main section and before the detailed combination, cm.
constexpr float Section_Reserve = 3.0f;
constexpr float Detail_Reserve = 5.0f;
/// Bookmark kind before the heading of the detailed combination.
constexpr int Bookmark_Before_Combination = 19;

int Detail_Level_of(int result_detail)
{
    return result_detail >= OLI_RESULTS_MINIMAL && result_detail <= OLI_RESULTS_DETAILED ? result_detail
                                                                                         : OLI_RESULTS_STANDARD;
}

/// The combinations multiplied by Force_Factor for the run; the unscaled forces come back when the run ends, on
/// every path, so that the detail pass and the summary see the same forces as the table.
class SCALED_COMBINATIONS
{
  public:
    explicit SCALED_COMBINATIONS(END_PLATE& joint) : Joint(joint)
    {
        if (!Force_Factor_Applies(joint.Force_Factor)) {
            return;
        }
        Unscaled.resize(joint.Combinations.size());
        for (std::size_t c = 0; c < joint.Combinations.size(); ++c) {
            Copy_Load_Combination(&joint.Combinations[c], &Unscaled[c]);
            Scale_Load_Combination(&joint.Combinations[c], joint.Force_Factor);
        }
    }
    ~SCALED_COMBINATIONS()
    {
        for (std::size_t c = 0; c < Unscaled.size() && c < Joint.Combinations.size(); ++c) {
            Copy_Load_Combination(&Unscaled[c], &Joint.Combinations[c]);
        }
    }
    SCALED_COMBINATIONS(const SCALED_COMBINATIONS&) = delete;
    SCALED_COMBINATIONS& operator=(const SCALED_COMBINATIONS&) = delete;

  private:
    END_PLATE& Joint;
    std::vector<LOAD_COMBINATION> Unscaled;
};

/// Fresh, cleared result records for every combination.
void Prepare_Result_Records(END_PLATE& joint)
{
    const std::size_t n = static_cast<std::size_t>(std::max(joint.Combination_Count, 0));
    joint.Combination_Results.assign(n, COMBINATION_RESULT{});
    joint.Load_Increase_Results.assign(n, LOAD_INCREASE_RESULT{});
}

/// The geometry check at the head of the calculation; true when the input cannot be calculated.
bool Has_Input_Error(OUTPUT_LIST_RUN& run)
{
    END_PLATE& joint = run.Joint;
    if (Check_End_Plate_Geometry(&joint, run.List, run.Detail_Level, Batch_Mode ? 0 : 1) == 0) {
        return false;
    }
    if (run.List) {
        Write_OLI_Text(run.List, "%s╬H%sFehler in den Eingabedaten !!%s\n", OLI_Line_Prefix, Get_Red_Colour_Markup(),
                       Get_Colour_Reset_Markup());
        Add_OLI_Vertical_Space(0.3);
    }
    joint.Results_Error = 1;
    joint.Max_Utilisation = -1.0;
    return true;
}

/// True when no combination carries a load; the list then says so.
bool Has_No_Load(const OUTPUT_LIST_RUN& run)
{
    if (run.Joint.Combination_Count >= 1 && Check_Loads_Present(&run.Joint)) {
        return false;
    }
    if (run.List) {
        Write_OLI_Text(run.List, "%skeine Belastung vorhanden  ê  Nachweise werden nicht geführt %s\n", OLI_Line_Prefix,
                       Get_Purple_Alarm_Mark());
        Add_OLI_Vertical_Space(0.3);
    }
    return true;
}

/// The heading "Endergebnis" with its table block (not in the governing-combination mode).
void Write_Result_Heading(std::FILE* list)
{
    End_OLI_Paragraph(list);
    OLI_reserveSpaceCM(list, Section_Reserve);
    OLI_Heading_Level = 1;
    Write_OLI_Heading_Styled(list, OLI_Heading_Level, OLI_BOOKMARK_ENTRY, "Endergebnis");
    ++OLI_Heading_Level;
    std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n\n#END_OF_TEXT\n", list);
    OLI_setYPositionCM(list, 1, -0.7f);
    Reset_OLI_Para_Format();
    OLI_reserveSpaceCM(list, Section_Reserve);
}

/// The summary after the first pass; false when the run ends here (no list).
bool Summarise_First_Pass(OUTPUT_LIST_RUN& run)
{
    END_PLATE& joint = run.Joint;
    std::FILE* list = run.List;
    if (run.Abort_Number != 0) {
        joint.Results_Error = 1;
        if (list) {
            Write_OLI_Red_Message_Line(list, "***** Programmabbruch durch den Anwender *****");
        }
        Write_Result_Summary(joint, nullptr);
        return list != nullptr;
    }
    if (!list) {
        Write_Result_Summary(joint, nullptr);
        if (joint.Results_Error && run.First_Failed >= 0) {
            joint.Governing_Combination = run.First_Failed + 1;
        }
        return false;
    }
    if (joint.Print_Options.result_detail != OLI_RESULTS_GOVERNING_COMBINATION) {
        Write_Result_Heading(list);
    }
    Write_Result_Summary(joint, list);
    if (joint.Results_Error) {
        Add_OLI_Vertical_Space(0.3);
        // The list's items start with a blank; the line puts its own after "s.".
        const std::size_t first = run.Failure_List.find_first_not_of(' ');
        Clear_OLI_Tabs();
        Write_OLI_Proof_Impossible_Line(list, first == std::string::npos ? "" : run.Failure_List.c_str() + first);
        if (run.First_Failed >= 0) {
            joint.Governing_Combination = run.First_Failed + 1;
        }
    }
    Add_OLI_Vertical_Space(0.3);
    return true;
}

/// The combination that the tabular and governing modes print in detail, 0-based, or -1 for none.
int Choose_Detail_Combination(const OUTPUT_LIST_RUN& run)
{
    const END_PLATE& joint = run.Joint;
    const OLI_PROPS& options = joint.Print_Options;
    int number = 0;
    if (options.result_detail == OLI_RESULTS_TABULAR) {
        if (options.combination_detail >= 1) {
            number = joint.Governing_Combination;
        } else if (options.combination_detail < 0) {
            number = -options.combination_detail;
            if (run.Abort_Number != 0 && run.Abort_Number <= number) {
                number = 0;
            }
        }
    } else if (options.result_detail == OLI_RESULTS_GOVERNING_COMBINATION) {
        number = joint.Governing_Combination;
    }
    if (number < 1 || number > joint.Combination_Count) {
        return -1;
    }
    return number - 1;
}

/// The detail pass of one combination under its own heading.
void Run_Detail_Pass(OUTPUT_LIST_RUN& run, int k)
{
    std::FILE* list = run.List;
    End_OLI_Paragraph(list);
    OLI_reserveSpaceCM(list, Detail_Reserve);
    OLI_Heading_Level = 1;
    OLI_setBookmark(list, Bookmark_Before_Combination, "");
    const bool governing = run.Joint.Print_Options.combination_detail >= 1;
    Write_OLI_Heading_Styled(list, OLI_Heading_Level, OLI_BOOKMARK_OPEN_GROUP, "Lk %d%s", k + 1,
                             governing ? " (maßgebend)" : "");
    ++OLI_Heading_Level;
    Add_OLI_Vertical_Space(0.3);
    run.Detail_Combination = k;
    Run_Combination_Pass(run, k, list);
    if (run.Abort_Number != 0) {
        run.Joint.Results_Error = 1;
        Write_OLI_Red_Message_Line(list, "***** Programmabbruch durch den Anwender *****");
    }
}

void Calculate_Combinations(OUTPUT_LIST_RUN& run)
{
    END_PLATE& joint = run.Joint;
    const int result_detail = joint.Print_Options.result_detail;
    std::FILE* checks_list = result_detail <= OLI_RESULTS_DETAILED ? run.List : nullptr;
    const SCALED_COMBINATIONS scaled(joint);
    Run_Combination_Pass(run, 0, checks_list);
    if (checks_list) {
        End_OLI_Paragraph(checks_list);
    }
    if (result_detail == OLI_RESULTS_TABULAR && run.List) {
        End_OLI_Paragraph(run.List);
        Write_Utilisation_Table(joint, run.List);
    }
    if (!Summarise_First_Pass(run)) {
        return;
    }
    const int k = Choose_Detail_Combination(run);
    if (k >= 0) {
        Run_Detail_Pass(run, k);
    }
}

/// The plate solver's run switches messages off, so that a combination that fails is told in the list and not in a
/// box for each combination. When the run ends, on every path (the user's abort included), the progress display
/// closes and messages are on again as before, so that the editor's later messages are heard.
class CALCULATION_RUN_SCOPE
{
  public:
    CALCULATION_RUN_SCOPE() : messages_were_on_(Messages_Are_Enabled() != 0) {}
    ~CALCULATION_RUN_SCOPE()
    {
        Close_FE_Progress_Display();
        if (messages_were_on_) {
            Enable_Messages();
        }
    }
    CALCULATION_RUN_SCOPE(const CALCULATION_RUN_SCOPE&) = delete;
    CALCULATION_RUN_SCOPE& operator=(const CALCULATION_RUN_SCOPE&) = delete;

  private:
    bool messages_were_on_;
};

void Refresh_Partial_Factors(END_PLATE& joint)
{
    if (joint.Partial_Factors.Use_Eurocode_Values) {
        Set_Partial_Factors_from_NAD(&joint.Partial_Factors);
    }
}

} // namespace

void Write_End_Plate_Output_List(END_PLATE* joint_pointer, std::FILE* list, const POSITION_CONTEXT& position)
{
    if (!joint_pointer) {
        return;
    }
    END_PLATE& joint = *joint_pointer;
    const CALCULATION_RUN_SCOPE calculation_run;
    // Every check line of the list marks its utilisation by the tolerance of the print options, as the verdict does.
    const ACCEPTED_EXCESS_SCOPE accepted_excess(joint.Print_Options.tolerance_percent);
    EC3_Condition_Pending = 0;
    joint.Results_Error = 0;
    joint.Max_Utilisation = 0.0;
    joint.Governing_Combination = -1;
    OUTPUT_LIST_RUN run(joint, list, position);
    run.Detail_Level = Detail_Level_of(joint.Print_Options.result_detail);
    Refresh_Partial_Factors(joint);
    if (list) {
        Write_List_Head(run);
    }
    Prepare_Result_Records(joint);
    if (list) {
        Write_Method_Notes(run);
    }
    if (Has_Input_Error(run)) {
        Write_Closing_Sections(run);
        return;
    }
    if (list) {
        Write_Joint_Temperature(run);
    }
    if (!Has_No_Load(run)) {
        Calculate_Combinations(run);
    }
    Write_Closing_Sections(run);
}
