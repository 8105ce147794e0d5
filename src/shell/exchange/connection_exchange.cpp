// Export of the welded connection of the beam to the plate for the family's connection program
// ("K7-EC3KA#export.dat" in TEMP: one WELD_CONNECTION record followed by the national annex).

#include "shell/exchange/exchange.h"

#include "end_plate/model/connection_export.h"
#include "end_plate/model/end_plate.h"
#include "host/sheets/message_box.h"
#include "host/system/code_page.h"
#include "shell/exchange/exchange_files.h"
#include "shell/unit_drivers.h"
#include "standards/annex/nad_position_data.h"

#include <memory>
#include <string>

using namespace exchange_detail;

namespace {

// Maps Cur_End_Plate to a weld connection record and writes it, with the annex, to a file in TEMP.
// The position is in calculation units just for the mapping and returns to sheet units before the
// outcome is looked at. The section file is put in place first and the data file written last, and
// the user is told of success only once the new file has replaced the old.
void Tell_Exported(const WELD_CONNECTION& connection, const std::string& target)
{
    Init_Message();
    Fill_Message("Die Daten wurden erfolgreich exportiert nach");
    Fill_Message(Convert_UTF8_to_CP850(target).c_str());
    if (connection.geometry.profile.kind != PROFILE_EDITOR) {
        Fill_Message("------");
        Fill_Message("Zur weiteren Bearbeitung im Programm K7-EC3KA beachten Sie bitte,");
        Fill_Message("dass im Programm K7-EC3NO die Lasteinleitung durch eine umlaufende Schweißnaht erfolgt.");
        Fill_Message("Im Programm K7-EC3KA sollten daher keine Einzelnähte entfernt werden.");
    }
    Draw_Message();
}

} // namespace

int Export_to_Connection_Program()
{
    // This runs before the unit conversion, so a return here leaves the position in sheet units
    // with nothing to undo. Prepare_Export has already told the user why.
    const std::string target = Prepare_Export(Connection_Export_Name, Connection_Export_Section_Name);
    if (target.empty()) {
        return EXCHANGE_FAILED;
    }
    Convert_Position_from_Sheet_Units(&Cur_End_Plate);
    auto connection = std::make_unique<WELD_CONNECTION>();
    Init_Weld_Connection(connection.get());
    Alloc_Weld_Load_Cases(connection.get(), Cur_End_Plate.Combination_Count);
    const int mapped = Map_to_Connection_Export(&Cur_End_Plate, connection.get());
    // Converting back comes before the test of mapped; a return placed between the two conversions
    // would leave the position in calculation units.
    Convert_Position_to_Sheet_Units(&Cur_End_Plate);
    if (mapped != 0) {
        Tell_Export_Failed(nullptr);
        return EXCHANGE_FAILED;
    }
    const bool exported = Write_Export_File(target, [&](std::FILE* stream) {
        return Write_Weld_Connection(stream, connection.get()) == 0 && Save_NAD_with_Data(stream, 0) == 0;
    });
    // Write_Export_File has reported the failure itself; a message here would be a second one.
    if (!exported) {
        return EXCHANGE_FAILED;
    }
    Tell_Exported(*connection, target);
    return EXCHANGE_DONE;
}
