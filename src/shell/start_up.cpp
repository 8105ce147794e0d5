#include "shell/start_up.h"

#include "base/signals.h"
#include "end_plate/analysis/fe_progress.h"
#include "end_plate/model/end_plate.h"
#include "host/screen/fonts.h"
#include "host/screen/input.h"
#include "host/screen/screen.h"
#include "host/sheets/message_box.h"
#include "host/sheets/prop_sheet.h"
#include "host/system/environment.h"
#include "report/text/position_header.h"
#include "report/text/text_records.h"
#include "report/text/wrapped_text.h"
#include "sections/checks/check_settings.h"
#include "sections/profiles/editor_files.h"
#include "shell/batch_progress.h"
#include "shell/command_line.h"
#include "shell/main_sheet.h"
#include "shell/output_list_driver.h"
#include "shell/position_files.h"
#include "shell/program_state.h"
#include "shell/report_road.h"
#include "shell/run_guard.h"
#include "shell/unit_drivers.h"
#include "standards/annex/nad_designations.h"
#include "ui/toolkit/screen_services.h"

#include <cstdlib>

namespace {

/// Internal forces about the section's y-z axes, turned into its principal axes.
constexpr int Section_Axes_y_z_to_Principal = 2;

void Set_Shared_Switches()
{
    Single_Welds_Enabled = 1;
    Program_Variant_Level = 2;
    Program_Variant_Flag_2 = 1;
    Program_Variant_Flag_1 = 1;
}

/// The services every road needs: the annex edition follows the record, and list texts are wrapped by the sheet
/// font's widths, which need no window, so that a list reads the same from the batch and from the editor.
void Install_Common_Services()
{
    Install_EC3_NAD_Version_Listener(Follow_EC3_NAD_Version);
    Install_OLI_Text_Measure(Sheet_Text_Width);
}

} // namespace

void Init_Exchange_File_Names()
{
    const std::string suffix = Format_File_Id_Suffix(File_Id);
    Set_Conversion_File_Extension((suffix + ".DVP").c_str());
    Set_Editor_Input_File_Name((suffix + ".PYN").c_str());
}

void Quit_Program()
{
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    std::exit(Exit_Not_Saved);
}

int Run_Batch_Road()
{
    if (Load_Position_Data() == LOAD_RESULT::Read_Error) {
        Remove_Temp_Files(); // the backups that the load made
        return Exit_Batch_Finished;
    }
    // Nobody can answer a question here: an interrupt stops the plate solver at its next poll, and the signal's
    // answer without a screen ends the run (exit code 0, as after a break).
    Set_FE_Abort_Callback(Signal_Pending);
    Install_Batch_Progress();
    Recalculate_Position();
    if (!Signal_Pending()) {
        Write_Output_List();
    }
    // The backups of the exchange files go also when the run was told to stop: nothing was changed here.
    Remove_Temp_Files();
    Show_Signal_Sheet();
    return Exit_Batch_Finished;
}

int Run_Module(int argument_count, const char* const* arguments)
{
    const COMMAND_LINE command_line = Parse_Command_Line(argument_count, arguments);
    if (command_line.Status == COMMAND_LINE_STATUS::Usage) {
        Print_Usage(command_line.Program_Name.c_str());
        return Exit_Not_Saved;
    }
    Apply_Command_Line(command_line);
    if (command_line.Report) {
        End_with_Parent_Process(); // from the start, also while it waits for the position
    }
    Read_Position_Header(Component_Key.c_str());
    const char* program_directory = NVOGetEnv("EXEC");
    if (program_directory == nullptr) {
        return Exit_Not_Saved;
    }
    Program_Directory = program_directory;
    Init_Host_Stdio_and_Wheel();
    Init_RFont();
    Install_Signal_Handler(Quit_Program);
    // The editor waits for the mouse also outside the sheets' event loop (while a page's field is edited): a
    // request to end is answered there too.
    Set_Input_Wait_Hook(Answer_Termination_Request);
    Init_Exchange_File_Names();
    Set_Shared_Switches();
    Set_Section_Axis_Type(Section_Axes_y_z_to_Principal);
    Install_Common_Services();
    if (!Batch_Mode) {
        return Run_Editor();
    }
    if (!Take_Position_for_Run()) {
        return Exit_Position_Busy;
    }
    const int result = command_line.Report ? Run_Report_Road() : Run_Batch_Road();
    Release_Position();
    return result;
}
