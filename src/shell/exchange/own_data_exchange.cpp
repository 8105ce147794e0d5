// Export and import of the position's own record between positions ("K7-EC3NO#export.dat" in TEMP).

#include "shell/exchange/exchange.h"

#include "base/data_set_backups.h"
#include "base/file_copy.h"
#include "base/refused_field.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_file.h"
#include "end_plate/model/end_plate_geometry.h"
#include "host/sheets/message_box.h"
#include "host/system/code_page.h"
#include "report/text/text_records.h"
#include "sections/profiles/profile_text_record.h"
#include "shell/data_file_diagnosis.h"
#include "shell/exchange/exchange_files.h"
#include "shell/position_files.h"
#include "shell/unit_drivers.h"
#include "standards/annex/nad_position_data.h"

#include <memory>

using namespace exchange_detail;

namespace {

bool Write_Own_Export(std::FILE* file)
{
    return Write_End_Plate_Record(file, &Cur_End_Plate) == 0 && Save_NAD_with_Data(file, 0) == 0;
}

/// The line and the word at which the reader stopped and, for a value outside its page's range, the field.
std::string Read_Failure_Cause(std::FILE* file)
{
    const long stopped = std::ftell(file);
    const std::string& field = Refused_Field();
    return Describe_Read_Failure(file, stopped, End_Plate_Data_Version) + (field.empty() ? "" : " (" + field + ")");
}

void Tell_Unreadable(const std::string& cause)
{
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message("Die Daten können nicht gelesen werden!");
    Fill_Message(cause.c_str());
    if (*Get_Profile_Read_Refusal() != '\0' && Refused_Field().empty()) {
        Fill_Message(Get_Profile_Read_Refusal()); // the profile's reason where no field is named beside the line
    }
    Fill_Message("Der bisherige Datenzustand bleibt erhalten.");
    Draw_Message();
}

} // namespace

int Export_Own_Data()
{
    const std::string target = Prepare_Export(Own_Export_Name, Own_Export_Section_Name);
    if (target.empty()) {
        return EXCHANGE_FAILED;
    }
    const bool exported = Write_Export_File(target, [](std::FILE* stream) {
        Convert_Position_from_Sheet_Units(&Cur_End_Plate);
        const bool written = Write_Own_Export(stream);
        Convert_Position_to_Sheet_Units(&Cur_End_Plate);
        return written;
    });
    if (!exported) {
        return EXCHANGE_FAILED;
    }
    Init_Message();
    Fill_Message("Die Daten wurden erfolgreich exportiert nach");
    Fill_Message(Convert_UTF8_to_CP850(target).c_str());
    Draw_Message();
    return EXCHANGE_DONE;
}

int Import_Own_Data()
{
    const std::string source = Get_Exchange_Temp_Path(Own_Export_Name);
    if (source.empty()) {
        Tell_Import_Failed(nullptr);
        return EXCHANGE_FAILED;
    }
    std::FILE* file = std::fopen(source.c_str(), "r");
    if (file == nullptr) {
        Tell_Import_Failed("Fehler bei der Dateiöffnung");
        return EXCHANGE_FAILED;
    }
    // A record of a version below 0 holds no joint: importing it would replace the position by the default joint.
    int version = 0;
    if (Peek_Record_Version(file, &version) && version < 0) {
        std::fclose(file);
        Tell_Import_Failed("Die Exportdatei enthält keinen Anschluss.");
        return EXCHANGE_FAILED;
    }
    // Read into a record of its own: a file that cannot be read leaves the position as it is.
    auto imported = std::make_unique<END_PLATE>();
    Reset_End_Plate(imported.get());
    Data_Imported = 1;
    const bool read = Read_End_Plate_Record(file, imported.get()) == 0;
    if (!read) {
        const std::string cause = Read_Failure_Cause(file);
        std::fclose(file);
        Tell_Unreadable(cause);
        return EXCHANGE_FAILED;
    }
    // Only now the section file of the export replaces the position's: the record read refers to it.
    const std::string section = Get_Exchange_Temp_Path(Own_Export_Section_Name);
    const std::string position_section = Position_Section_File();
    if (Data_File_Exists(section.c_str()) != 0 && !position_section.empty() &&
        Copy_File_Replacing(section.c_str(), position_section.c_str(), 0) == 0) {
        std::fclose(file);
        Tell_Import_Failed("Die Querschnittsdatei kann nicht kopiert werden.");
        return EXCHANGE_FAILED;
    }
    Read_NAD_Section_of_Data(file);
    std::fclose(file);
    Convert_Position_from_Sheet_Units(&Cur_End_Plate);
    Cur_End_Plate = std::move(*imported);
    Check_End_Plate_Geometry(&Cur_End_Plate, nullptr, 0, 0);
    Convert_Position_to_Sheet_Units(&Cur_End_Plate);
    Forget_No_Joint();
    Tell("Die Daten wurden erfolgreich importiert.");
    return EXCHANGE_DONE;
}
