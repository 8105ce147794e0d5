#include "shell/report_road.h"

#include "base/base_path.h"
#include "base/signals.h"
#include "end_plate/analysis/fe_progress.h"
#include "end_plate/model/end_plate.h"
#include "host/sheets/message_box.h"
#include "host/system/code_page.h"
#include "host/system/file_copy.h"
#include "shell/batch_progress.h"
#include "shell/command_line.h"
#include "shell/output_list_driver.h"
#include "shell/position_files.h"
#include "shell/program_state.h"
#include "shell/start_up.h"
#include "shell/unit_drivers.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <unistd.h>

namespace {

/// The report's PDF for a message: the position's name, as the caller named it.
std::string Report_PDF_Path()
{
    const char* path = Make_Base_Path(Report_PDF_Name().c_str());
    return path != nullptr ? path : Get_Base_Path() + Report_PDF_Name();
}

/// The position's data file for a message, as the caller named it.
std::string Data_File_Path_for_Message()
{
    const char* path = Make_Base_Path(Data_File_Name.c_str());
    return Convert_UTF8_to_CP850(path != nullptr ? path : (Get_Base_Path() + Data_File_Name).c_str());
}

void Tell_Not_Written(const std::string& cause)
{
    Init_Message();
    Set_Message_Title("Bericht nicht geschrieben");
    Fill_Message(cause.c_str());
    Fill_Message("Ausgabeliste und PDF bleiben, wie sie waren.");
    Draw_Message();
}

/// Typesets the finished list into a PDF beside the report's; true with `pdf` held. A failure is told, except a stop.
bool Typeset_Finished_List(const FINISHED_LIST& list, print::FINISHED_PDF& pdf)
{
    // Read piece by piece: a long detailed list would not fit in memory whole.
    const print::PDF_RESULT result =
        print::Finish_List_File_PDF(list.Written_Path, Report_PDF_Path(), pdf, [] { return Signal_Pending() != 0; });
    switch (result.Status) {
    case print::PDF_STATUS::Ok:
        return true;
    case print::PDF_STATUS::Stopped:
        return false;
    case print::PDF_STATUS::Ok_With_Gaps: // the list was written just now: a gap is a fault, not a report
        print::Drop_Finished_PDF(pdf);
        break;
    case print::PDF_STATUS::Cannot_Read:
        Tell_Not_Written("Die neue Ausgabeliste kann nicht gelesen werden: " +
                         Convert_UTF8_to_CP850(list.Written_Path.c_str()));
        return false;
    case print::PDF_STATUS::Not_A_List:
    case print::PDF_STATUS::Cannot_Write:
        break;
    }
    Tell_Not_Written(result.Message);
    return false;
}

/// True when the FE working files of a combination could not be written in this run: the disk, not the joint,
/// stopped its calculation.
bool Working_Files_Failed()
{
    for (const FE_COMBINATION_SUMMARY& summary : Cur_End_Plate.FE_Results.FE_Combination_Results) {
        if ((summary.Flags & FE_SUMMARY_WORKING_FILES_FAILED) != 0) {
            return true;
        }
    }
    return false;
}

void Tell_Calculation_Not_Made()
{
    Init_Message();
    Set_Message_Title("Berechnung unvollständig");
    Fill_Message("Die Arbeitsdateien der FE-Berechnung konnten nicht geschrieben werden: nicht jede "
                 "Lastkombination wurde berechnet.");
    Fill_Message("Ausgabeliste und PDF nennen den Grund.");
    Draw_Message();
}

} // namespace

std::string Report_PDF_Name()
{
    return Format_File_Id_Suffix(File_Id) + ".pdf";
}

bool Put_Report_in_Place(const FINISHED_LIST& list, print::FINISHED_PDF& pdf)
{
    if (::unlink(pdf.Target_Path.c_str()) != 0 && errno != ENOENT) {
        Tell_Not_Written("Das alte PDF kann nicht ersetzt werden: " + Convert_UTF8_to_CP850(pdf.Target_Path.c_str()) +
                         " (" + std::strerror(errno) + ")");
        print::Drop_Finished_PDF(pdf);
        std::remove(list.Written_Path.c_str());
        return false;
    }
    if (std::rename(list.Written_Path.c_str(), list.Target_Path.c_str()) != 0) {
        Tell_Not_Written("Die Ausgabeliste kann nicht ersetzt werden: " +
                         Convert_UTF8_to_CP850(list.Target_Path.c_str()) + " (" + std::strerror(errno) + ")");
        print::Drop_Finished_PDF(pdf);
        std::remove(list.Written_Path.c_str());
        return false;
    }
    const std::string target = pdf.Target_Path;
    const int error = print::Place_Finished_PDF(pdf);
    if (error != 0) {
        Init_Message();
        Set_Message_Title("Schreibfehler");
        Fill_Message(("Das PDF kann nicht an seinen Platz gebracht werden: " + Convert_UTF8_to_CP850(target.c_str()) +
                      " (" + std::strerror(error) + ")")
                         .c_str());
        Fill_Message("Die Ausgabeliste ist neu; ein PDF liegt nicht neben ihr.");
        Draw_Message();
        return false;
    }
    return true;
}

int Run_Report_Road()
{
    const LOAD_RESULT loaded = Load_Position_Data();
    if (loaded == LOAD_RESULT::New_Position) {
        // A report is of the joint in the file named; without that file there is nothing to report, and the reset
        // record is no joint of the user's.
        Tell_Not_Written("Die Positionsdatei gibt es nicht: " + Data_File_Path_for_Message());
        return Exit_Report_Not_Written;
    }
    if (loaded == LOAD_RESULT::Read_Error) {
        Remove_Temp_Files();
        return Exit_Report_Not_Written;
    }
    Set_FE_Abort_Callback(Signal_Pending);
    Install_Batch_Progress();
    Recalculate_Position();
    FINISHED_LIST list;
    const bool listed = !Signal_Pending() && Write_Output_List_Unplaced(list) == 0;
    Remove_Temp_Files();
    print::FINISHED_PDF pdf;
    const bool complete = listed && Typeset_Finished_List(list, pdf) && !Signal_Pending();
    if (listed && !complete) {
        print::Drop_Finished_PDF(pdf);
        std::remove(list.Written_Path.c_str());
    }
    // A request to stop ends here, before anything was put in place.
    Show_Signal_Sheet();
    if (!complete) {
        return Exit_Report_Not_Written;
    }
    const bool calculated = !Working_Files_Failed();
    if (!Put_Report_in_Place(list, pdf)) {
        return Exit_Report_Not_Written;
    }
    if (!calculated) {
        Tell_Calculation_Not_Made();
        return Exit_Calculation_Not_Made;
    }
    return Exit_Batch_Finished;
}
