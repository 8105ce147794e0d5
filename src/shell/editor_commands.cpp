#include "shell/editor_commands.h"

#include "base/base_path.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/report/output_list.h"
#include "host/sheets/help_view.h"
#include "host/sheets/message_box.h"
#include "host/viewer/quick_view.h"
#include "report/text/list_file.h"
#include "shell/exchange/exchange.h"
#include "shell/gathered_messages.h"
#include "shell/main_sheet.h"
#include "shell/output_list_driver.h"
#include "shell/position_files.h"
#include "shell/print_question.h"
#include "shell/program_state.h"
#include "shell/start_up.h"
#include "shell/tab_pages.h"
#include "shell/unit_drivers.h"
#include "standards/materials/partial_factors_annex.h"
#include "ui/pages/annex/nad_selection_sheet.h"
#include "ui/pages/editor/host_tools.h"
#include "ui/pages/editor/shell_dialogs.h"
#include "ui/pages/end_plate/end_plate_tables.h"
#include "ui/pages/end_plate/loads_table.h"
#include "ui/toolkit/icon_toolbar.h"
#include "ui/widgets/print_control_sheet.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

void Tell_List_Not_Written()
{
    Init_Message();
    Set_Message_Title("Ausgabeliste");
    Fill_Message("Die Ausgabeliste konnte nicht geschrieben werden.");
    Fill_Message("Es wird keine ältere Liste an ihrer Stelle gezeigt.");
    Draw_Message();
}

std::string Output_List_Path()
{
    char path[Base_Path_Limit + 1];
    Build_Base_Path(path, Output_List_File_Name.c_str(), sizeof path);
    return path;
}

/// Whether the list's PDF comes next anyway (a print writes it), or is left to follow the list here.
enum class PDF_AFTER_LIST
{
    Follows,
    Kept_in_Step
};

/// A PDF beside a list just written shows an earlier state: it is written anew from the list, and when that fails it
/// goes, so that no PDF beside the position differs from its list and data. The user is told of a removal.
void Keep_PDF_in_Step(const std::string& list)
{
    const std::string pdf = PDF_Path_for_List(list);
    if (!Stamp_of_File(pdf).Present) {
        return;
    }
    bool written = false;
    const std::string said = Write_List_PDF_Beside(list, &written);
    if (written) {
        return;
    }
    std::error_code error;
    std::filesystem::remove(pdf, error);
    Init_Message();
    Set_Message_Title("PDF");
    Fill_Message("Das PDF der Ausgabeliste konnte nicht neu geschrieben werden:");
    Fill_Message(said.c_str());
    const std::string fate = error ? "Das PDF des früheren Stands liegt noch neben der Position: "
                                   : "Das PDF des früheren Stands wurde entfernt: ";
    Fill_Message((fate + pdf).c_str());
    Draw_Message();
}

/// Writes the list; tells the user when it could not be written, so that no older list is taken for it. A PDF beside
/// it follows the list unless a print writes it next.
bool Write_Fresh_Output_List(PDF_AFTER_LIST pdf = PDF_AFTER_LIST::Kept_in_Step)
{
    if (Write_Output_List() != 0) {
        Tell_List_Not_Written();
        return false;
    }
    if (pdf == PDF_AFTER_LIST::Kept_in_Step) {
        Keep_PDF_in_Step(Output_List_Path());
    }
    return true;
}

void Show_List(bool on_paper)
{
    if (Ask_Before_Printing_Many == 1 && Confirm_Print_of_Many_Combinations() == 0) {
        return;
    }
    if (!Write_Fresh_Output_List(on_paper ? PDF_AFTER_LIST::Follows : PDF_AFTER_LIST::Kept_in_Step)) {
        return;
    }
    const std::string path = Output_List_Path();
    if (on_paper) {
        Quick_OLI_Print(Component_Key.c_str(), path.c_str());
    } else {
        Quick_OLI_View(Component_Key.c_str(), path.c_str());
    }
}

void Plot()
{
    if (Write_Fresh_Output_List()) {
        Run_Plan_Editing(Component_Key.c_str(), nullptr);
    }
}

/// "sichern": the data file; its success is said by a note on the page, which waits for no click (a box would take the
/// user's next click for its OK), its failure by a box.
void Save_Temporarily(EDITOR_SESSION& session)
{
    constexpr int Silent = 0;
    if (Save_Position_Data(Silent) == 0) {
        session.Temporarily_Saved = 1;
        Show_Page_Note("Der aktuelle Datenzustand wurde gesichert.");
    }
}

/// "speichern und beenden": the list and the data file; a failure is reported and the edit goes on.
bool Save_and_End(EDITOR_SESSION& session)
{
    if (!Write_Fresh_Output_List()) {
        return true;
    }
    constexpr int Silent = 0;
    if (Save_Position_Data(Silent) != 0) {
        return true;
    }
    session.Result = Exit_Saved;
    return false;
}

/// The list and the PDF beside the position describe the data file once the edit ends without saving. When either
/// was written during the edit (preview, print, plot, the governing combination) or the data were saved for the time
/// being, the list is written anew from the saved data and so is a PDF written meanwhile; without saved data (a new
/// position) what the edit wrote goes again.
void Report_Files_from_Saved_Data(const EDITOR_SESSION& session)
{
    const std::string list = Output_List_Path();
    const std::string pdf = PDF_Path_for_List(list);
    const bool list_written = !(Stamp_of_File(list) == session.List_at_Start);
    const bool pdf_written = !(Stamp_of_File(pdf) == session.PDF_at_Start);
    if (!session.Temporarily_Saved && !list_written && !pdf_written) {
        return;
    }
    if (Load_Position_Data() == LOAD_RESULT::New_Position) {
        std::error_code ignored;
        if (list_written) {
            std::filesystem::remove(list, ignored);
        }
        if (pdf_written) {
            std::filesystem::remove(pdf, ignored);
        }
        return;
    }
    Recalculate_after_Change();
    if (Write_Output_List() == 0) {
        Keep_PDF_in_Step(list);
    }
}

/// "beenden ohne zu speichern": the list and PDF from the saved data; the exchange files go back to their state at
/// load.
bool End_without_Saving(EDITOR_SESSION& session)
{
    Report_Files_from_Saved_Data(session);
    Restore_Exchange_Backups();
    session.Result = session.Temporarily_Saved ? Exit_Saved : Exit_Not_Saved;
    return false;
}

bool End_Edit(EDITOR_SESSION& session)
{
    switch (Run_End_of_Edit_Dialog()) {
    case END_EDIT_SAVE:
        return Save_and_End(session);
    case END_EDIT_WITHOUT_SAVE:
        return End_without_Saving(session);
    default:
        return true;
    }
}

} // namespace

REPORT_FILE_STAMP Stamp_of_File(const std::string& path)
{
    std::error_code error;
    REPORT_FILE_STAMP stamp;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error || !std::filesystem::is_regular_file(status)) {
        return stamp;
    }
    stamp.Present = true;
    stamp.Size = std::filesystem::file_size(path, error);
    stamp.Time = std::filesystem::last_write_time(path, error);
    return stamp;
}

EDITOR_SESSION Begin_Editor_Session()
{
    EDITOR_SESSION session;
    const std::string list = Output_List_Path();
    session.List_at_Start = Stamp_of_File(list);
    session.PDF_at_Start = Stamp_of_File(PDF_Path_for_List(list));
    return session;
}

const char* Tab_Help_Topic(int tab)
{
    static char topic[24];
    std::snprintf(topic, sizeof topic, "ec314_register%d", tab >= First_Tab && tab <= Last_Tab ? tab : First_Tab);
    return topic;
}

bool Run_Toolbar_Command(int command, EDITOR_SESSION& session)
{
    switch (command) {
    case COMMAND_PRINT_SETTINGS:
        Edit_Print_Control(Cur_End_Plate.Print_Options);
        break;
    case COMMAND_PREVIEW:
        Show_List(false);
        break;
    case COMMAND_PRINT:
        Show_List(true);
        break;
    case COMMAND_PLOT:
        Plot();
        break;
    case COMMAND_SAVE:
        Save_Temporarily(session);
        break;
    case COMMAND_HELP:
        Helpview(Tab_Help_Topic(Current_Tab));
        break;
    case COMMAND_END:
        return End_Edit(session);
    case COMMAND_NATIONAL_ANNEX:
        Choose_NAD();
        Set_Partial_Factors_from_NAD(&Cur_End_Plate.Partial_Factors);
        break;
    default:
        break;
    }
    return true;
}

void Recalculate_after_Change()
{
    Run_Exchange_Requests();
    Convert_Record_from_Sheet_Units(&Cur_End_Plate);
    Recalculate_Position();
    Convert_Record_to_Sheet_Units(&Cur_End_Plate);
}

void Calculate_All_Combinations()
{
    // The findings of the data check come in one box, once the check is done.
    const GATHERED_MESSAGE_BOXES findings;
    Convert_Position_from_Sheet_Units(&Cur_End_Plate);
    Write_End_Plate_Output_List(&Cur_End_Plate, nullptr, Open_Position_Context());
    Convert_Position_to_Sheet_Units(&Cur_End_Plate);
}

bool Page_Tables_Take_Event(int tab)
{
    if (tab == TAB_LOADS) {
        return Import_Internal_Forces(Open_Position_Context()) != 0;
    }
    if (tab != TAB_END_PLATE) {
        return false;
    }
    // Each handler answers 0 when the event was not in its table (the bolt handler -1 for a field it edited).
    return Handle_Bolt_Table_Event() != 0 || Handle_Plate_Polygon_Table_Event() != 0 ||
           Handle_Cutout_Polygon_Table_Event() != 0;
}
