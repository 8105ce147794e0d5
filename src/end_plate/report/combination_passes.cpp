// The passes of the joint's output list over its load combinations: the heading of each combination, its check,
// the load-increase search and the bookkeeping of failures and aborts.

#include "end_plate/analysis/fe_analysis.h"
#include "end_plate/analysis/fe_progress.h"
#include "end_plate/analysis/fe_solves_ahead.h"
#include "end_plate/checks/combination_check.h"
#include "end_plate/checks/load_increase.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/report/output_list_steps.h"
#include "end_plate/report/utilisation_limits.h"
#include "host/print/list_directives.h"
#include "report/text/headings.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

/// Room kept on the page for the start of a combination, cm.
constexpr float Combination_Reserve = 6.0f;
/// Bookmark kinds that the list keeps without an entry: before a combination heading, and after its section.
constexpr int Bookmark_Before_Combination = 19;
constexpr int Bookmark_After_Combination = 20;

/// The heading "Lk 3: name" of a combination in the first pass.
void Write_Combination_Heading(OUTPUT_LIST_RUN& run, int index)
{
    std::FILE* list = run.List;
    OLI_Heading_Level = 1;
    End_OLI_Paragraph(list);
    OLI_reserveSpaceCM(list, Combination_Reserve);
    char name[Load_Combination_Name_Size];
    std::snprintf(name, sizeof name, "%s", run.Joint.Combinations[index].Name);
    Trim_Blanks(name);
    OLI_setBookmark(list, Bookmark_Before_Combination, "");
    if (name[0] != '\0') {
        Write_OLI_Heading_Styled(list, OLI_Heading_Level, OLI_BOOKMARK_OPEN_GROUP, "Lk %d: %s", index + 1,
                                 Format_Grey_Text(name));
    } else {
        Write_OLI_Heading_Styled(list, OLI_Heading_Level, OLI_BOOKMARK_OPEN_GROUP, "Lk %d", index + 1);
    }
    ++OLI_Heading_Level;
    Add_OLI_Vertical_Space(0.3);
}

/// Whether the pass checks combination i: every loaded one, the first of the pass and the last of the array.
bool Is_Checked_in_Pass(const OUTPUT_LIST_RUN& run, int i, int start)
{
    if (run.Abort_Number != 0) {
        return false;
    }
    const bool first = i == start;
    const bool last = i == run.Joint.Combination_Count - 1;
    return first || last || Has_Load(run.Joint.Combinations[i]);
}

/// The load-increase search of combination i, silent, under the busy animation. Returns the close_progress of the
/// check that follows.
int Search_Load_Increase(OUTPUT_LIST_RUN& run, int i)
{
    END_PLATE& joint = run.Joint;
    Busy_Thread_Mode = 1;
    run.Progress_Request = 1;
    const int plain =
        Check_Load_Combination(joint, i, &run.First_of_Run, &run.Progress_Request, 0, 0, nullptr, 0, run.Position);
    if (plain < 0) {
        run.Abort_Number = i + 1;
    }
    if (joint.Load_Increase_Results[i].Found == 0) {
        if (Find_Load_Increase_Factor(joint, i, plain, run.Position) < 0) {
            run.Abort_Number = i + 1;
        }
    }
    Close_FE_Progress_Display();
    Busy_Thread_Mode = 0;
    run.Progress_Request = 1;
    return 1;
}

/// The factor line of the load-increase search after the check of combination i.
void Write_Load_Increase_Factor(const OUTPUT_LIST_RUN& run, std::FILE* list, int i)
{
    const END_PLATE& joint = run.Joint;
    const LOAD_INCREASE_RESULT& li = joint.Load_Increase_Results[i];
    if (!li.Found || li.Factor <= Utilisation_Present_Limit) {
        return;
    }
    Write_OLI_Text(list, "%s%sLasterhöhungsfaktor zum Erreichen der maximalen Tragfähigkeit", OLI_Line_Prefix, "");
    Write_OLI_Text(list, " Lk %d╬r  f╬\\U╬r = %.3lf", i + 1, li.Factor);
    Write_OLI_Text(list, "  ê  U╬\\f╬r = %.3lf\n", li.Utilisation);
    Write_OLI_Text(list, "\n");
    if (run.Detail_Level >= 1) {
        if (joint.Print_Options.intermediate_results) {
            Write_OLI_Text(list, "%sFaktorisierte Schnittgrößen: ", OLI_Line_Prefix);
            Write_Load_Combination_Forces(joint.Combinations[i], joint.Loads_Unit, li.Factor, list);
            Write_OLI_Text(list, "\n");
        }
        Add_OLI_Vertical_Space(0.3);
    }
}

/// Checks combination i; true when the pass ends here (the single combination of a detail pass).
bool Check_Combination(OUTPUT_LIST_RUN& run, int i, std::FILE* checks_list)
{
    END_PLATE& joint = run.Joint;
    const int take_snapshot = i == joint.Combination_Count - 1 ? 1 : 0;
    int close_progress = take_snapshot;
    // A combination that needs no check has no load to increase: the search would find no factor and fail.
    if (joint.Load_Increase && Has_Load(joint.Combinations[i])) {
        close_progress = Search_Load_Increase(run, i);
    }
    const int result = Check_Load_Combination(joint, i, &run.First_of_Run, &run.Progress_Request, take_snapshot,
                                              close_progress, checks_list, run.Detail_Level, run.Position);
    if (result < 0) {
        run.Abort_Number = i + 1;
    } else if (std::size_t(i) < joint.Combination_Results.size()) {
        joint.Combination_Results[std::size_t(i)].Calculated = 1;
    }
    if (checks_list) {
        Write_Load_Increase_Factor(run, checks_list, i);
    }
    if (result > 0 && run.Detail_Combination < 0) {
        Append_to_Failure_List(run.Failure_List, i + 1);
        joint.Results_Error = 1;
        if (run.First_Failed < 0) {
            run.First_Failed = i;
        }
    }
    if (checks_list) {
        End_OLI_Paragraph(checks_list);
        OLI_setBookmark(checks_list, OLI_BOOKMARK_CLOSE_GROUP, "");
        --OLI_Heading_Level;
        OLI_setBookmark(checks_list, Bookmark_After_Combination, "");
    }
    if (i == run.Detail_Combination) {
        Add_OLI_Vertical_Space(0.3);
        Write_OLI_EC3_Condition_Note(run.List);
        return true;
    }
    return false;
}

/// Queues the plate solves of the coming combinations from combination i on, as far as the solves ahead have room;
/// next is the first combination not yet looked at. The last solve of the pass, when no other is queued, is left to
/// its turn: on the calculating thread its parallel loops take every helper, on a worker they keep to it.
void Queue_Solves_Ahead(OUTPUT_LIST_RUN& run, int i, int start, int& next)
{
    std::vector<int> coming;
    next = std::max(next, i);
    for (int room = FE_Solve_Ahead_Room(); room > 0 && next < run.Joint.Combination_Count; ++next) {
        if (Is_Checked_in_Pass(run, next, start) && Needs_FE_Analysis(run.Joint, next)) {
            coming.push_back(next);
            --room;
        }
    }
    const bool last_alone = coming.size() == 1 && next == run.Joint.Combination_Count && FE_Solves_Queued() == 0;
    if (last_alone) {
        return;
    }
    for (const int j : coming) {
        Queue_FE_Solve_Ahead(run.Joint, j);
    }
}

} // namespace

void Run_Combination_Pass(OUTPUT_LIST_RUN& run, int start, std::FILE* checks_list)
{
    run.Abort_Number = 0;
    const bool first_pass = run.Detail_Combination < 0;
    // The first pass solves the plates of the coming combinations on worker threads while it checks and prints; the
    // detail pass checks one combination, whose results are mostly stored.
    std::optional<FE_SOLVES_AHEAD_SCOPE> ahead;
    if (first_pass) {
        ahead.emplace(run.Position);
    }
    int next_ahead = start;
    for (int i = start; i < run.Joint.Combination_Count; ++i) {
        if (!Is_Checked_in_Pass(run, i, start)) {
            // A combination without load is not checked: it carries nothing.
            if (run.Abort_Number == 0 && std::size_t(i) < run.Joint.Combination_Results.size()) {
                run.Joint.Combination_Results[std::size_t(i)].Calculated = 1;
            }
            continue;
        }
        // The window shows each combination, and Esc is heard, also where stored FE values make the check quick
        // and no solver polls.
        Show_Checked_Combination(i, run.Joint.Combination_Count, run.Joint.Max_Iterations);
        if (Poll_FE_Abort_Answer() < 0) {
            run.Abort_Number = i + 1;
            return;
        }
        if (first_pass) {
            Queue_Solves_Ahead(run, i, start, next_ahead);
        }
        if (first_pass && checks_list) {
            Write_Combination_Heading(run, i);
        }
        const bool pass_ends = Check_Combination(run, i, checks_list);
        // Its solves are done: what they kept for each other goes (a combination's start states may take megabytes).
        Forget_FE_Start_States(i);
        if (pass_ends) {
            return;
        }
    }
}
