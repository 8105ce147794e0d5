/*
 * Weighs the combination count and the chosen detail to decide whether the user is asked before a
 * long list is printed. The record leaves sheet units for the test and the dialog and returns to
 * them before the answer is handed back.
 */
#include "shell/print_question.h"

#include "end_plate/model/end_plate.h"
#include "report/print_options/print_options.h"
#include "shell/unit_drivers.h"
#include "ui/pages/editor/many_combinations_hint.h"
#include "ui/pages/editor/shell_dialogs.h"

int Ask_Before_Printing_Many = 1;

namespace {

constexpr int Hint_Width = 390;
constexpr int Hint_Height = 115;

} // namespace

int Confirm_Print_of_Many_Combinations()
{
    END_PLATE& record = Cur_End_Plate;
    Convert_Position_from_Sheet_Units(&record);
    const int detail = record.Print_Options.result_detail;
    int answer = 1;
    // Both conditions must hold, otherwise answer keeps its 1 and printing goes on.
    if (detail != OLI_RESULTS_TABULAR && detail != OLI_RESULTS_GOVERNING_COMBINATION &&
        record.Combination_Count > Combinations_Printed_without_Question) {
        answer =
            Run_Query_Dialog(QUERY_OK_FIRST, Hint_Width, Hint_Height, nullptr, nullptr, Draw_Many_Combinations_Hint);
        // Cleared whichever way the user answered, so a break counts as asked too.
        Ask_Before_Printing_Many = 0;
    }
    Convert_Position_to_Sheet_Units(&record);
    return answer;
}
