/*
 * Writes the position's list from the shared record Cur_End_Plate, which is put into calculation
 * units for the writing and back into sheet units afterwards. Both whole-list entries and the
 * short list run through one routine; they differ in the space reserved, the print options and
 * whether the finished list takes its place at once. The short list changes the print options in
 * the record itself, so it copies them first and puts them back before the viewer opens.
 */
#include "shell/output_list_driver.h"

#include "base/base_path.h"
#include "base/signals.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/report/output_list.h"
#include "host/sheets/message_box.h"
#include "host/system/code_page.h"
#include "host/system/file_copy.h"
#include "host/viewer/quick_view.h"
#include "report/print_options/print_options.h"
#include "report/text/list_file.h"
#include "report/text/position_header.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "shell/library_profile_check.h"
#include "shell/position_files.h"
#include "shell/program_state.h"
#include "shell/unit_drivers.h"

#include <cstdio>

namespace {

constexpr int Continue_List = 1; ///< no page break before the contents block

void Tell_List_Not_Written()
{
    if (!Batch_Mode) {
        return;
    }
    const char* path = Make_Base_Path(Output_List_File_Name.c_str());
    Init_Message();
    Set_Message_Title("Schreibfehler");
    Fill_Message(("Die Ausgabeliste kann nicht geschrieben werden: " + Convert_UTF8_to_CP850(path ? path : "") +
                  Write_Failure_Text(Last_OLI_Write_Error()))
                     .c_str());
    Draw_Message();
}

/// Opens the list, calculates and writes it, closes it: in its place, or finished beside it when `finished` is
/// given. 0 written, 1 not.
int Write_List_with_Reserve(double reserve_cm, FINISHED_LIST* finished = nullptr)
{
    // Every way out below converts back exactly once; a return without it would leave calculation
    // units on the page.
    Convert_Position_from_Sheet_Units(&Cur_End_Plate);
    std::FILE* list = Open_OLI_File(Position_Number.c_str(), Position_Title.c_str(), Continue_List, reserve_cm,
                                    Cur_End_Plate.Print_Options.suppress_numbering);
    // Stays 1 when the list cannot be opened, so that case is reported like a failed close.
    int failed = 1;
    if (list != nullptr) {
        // Both red lines are written ahead of the results, so the reader meets the reservation
        // before the numbers.
        if (Position_File_Held_No_Joint()) {
            Write_OLI_Red_Message_Line(list, "Die Positionsdatei enthält keinen Anschluss: berechnet ist der "
                                             "voreingestellte Anschluss.");
        }
        if (!Last_Library_Profile_Problem().empty()) {
            Write_OLI_Red_Message_Line(list, OLI_Plain_Text(Last_Library_Profile_Problem()).c_str());
        }
        Write_End_Plate_Output_List(&Cur_End_Plate, list, Open_Position_Context());
        // Asked after the calculation but before the list is closed, since closing would replace
        // the last one. This way out returns 1 without the write error message, as nothing failed
        // in writing.
        if (Batch_Mode && Signal_Pending()) {
            // The run was told to stop and its calculation broke off: the last whole list stays, so that it and the
            // PDF made from it still agree.
            Abandon_OLI_File(list);
            Convert_Position_to_Sheet_Units(&Cur_End_Plate);
            return 1;
        }
        failed = finished != nullptr ? Finish_OLI_File(list, *finished) : Close_OLI_File(list);
    }
    Convert_Position_to_Sheet_Units(&Cur_End_Plate);
    if (failed) {
        Tell_List_Not_Written();
    }
    return failed;
}

// Overwrites the options in place; the caller must hold a copy to restore.
void Set_Governing_List_Options(OLI_PROPS& options)
{
    options.graphics = 0;
    options.extra_info = 0;
    options.safety_factors = 0;
    options.input_params = 0;
    options.nad_params = 0;
    options.regulations = 0;
    options.design_values = 1;
    options.intermediate_results = 1;
    options.sketches = 1;
    options.result_detail = OLI_RESULTS_GOVERNING_COMBINATION;
}

} // namespace

namespace {

double List_Reserve_cm()
{
    // Any nonzero graphics option reserves 16 cm, zero reserves 6 cm.
    const bool picture = Cur_End_Plate.Print_Options.graphics != 0;
    return picture ? LIST_RESERVE_WITH_PICTURE_CM : LIST_RESERVE_WITHOUT_PICTURE_CM;
}

} // namespace

int Write_Output_List()
{
    return Write_List_with_Reserve(List_Reserve_cm());
}

int Write_Output_List_Unplaced(FINISHED_LIST& finished)
{
    return Write_List_with_Reserve(List_Reserve_cm(), &finished);
}

void Show_Governing_Combination_List()
{
    OLI_PROPS kept;
    Copy_OLI_Props(Cur_End_Plate.Print_Options, kept);
    Set_Governing_List_Options(Cur_End_Plate.Print_Options);
    // The graphics option is 0 by now, so the smaller reserve fits. The result is not tested, so
    // the options below are restored after a failure too.
    Write_List_with_Reserve(LIST_RESERVE_WITHOUT_PICTURE_CM);
    Copy_OLI_Props(kept, Cur_End_Plate.Print_Options);
    // One more than the path limit, for the terminating zero.
    char path[Base_Path_Limit + 1];
    Build_Base_Path(path, Output_List_File_Name.c_str(), sizeof path);
    Quick_OLI_View(Component_Key.c_str(), path);
}
