// Import of a beam-to-column joint or splice of the family's joint program ("K7-EC3GW#export.dat" in TEMP).

#include "shell/exchange/exchange.h"

#include "connections/joint/joint_data_check.h"
#include "connections/joint/joint_defaults.h"
#include "connections/joint/joint_file.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_geometry.h"
#include "end_plate/model/load_combinations.h"
#include "host/sheets/message_box.h"
#include "report/text/text_records.h"
#include "sections/profiles/profile_text_record.h"
#include "shell/exchange/exchange_files.h"
#include "shell/exchange/joint_mapping.h"
#include "shell/position_files.h"
#include "shell/unit_drivers.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace exchange_detail;

namespace {

void Tell_Refused(int refusal)
{
    Init_Message();
    Fill_Message("Die Daten konnten nicht importiert werden.");
    switch (refusal) {
    case JOINT_NO_END_PLATE:
        Fill_Message("Der exportierte Anschluss ist keine Stirnplattenverbindung.");
        break;
    case JOINT_LOAD_VARIANT:
        Fill_Message("Die Schnittgrößen senkrecht zur Anschlussebene können nicht übernommen werden.");
        Fill_Message("Bitte exportieren Sie die Schnittgrößen an der Anschlussfläche in Richtung der Systemachsen.");
        break;
    default:
        Fill_Message("Die Schraubenreihen des Anschlusses passen nicht auf die Stirnplatte.");
        break;
    }
    Fill_Message("Der bisherige Datenzustand bleibt erhalten.");
    Draw_Message();
}

/// What the red alarm mark of an error line reads without its mark-up.
constexpr const char* Red_Alarm_Text = "!!";

/// The data check of the joint, its error lines collected without mark-up; true when it found an error.
bool Joint_Check_Failed(JOINT& joint, std::vector<std::string>& lines)
{
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* list = open_memstream(&buffer, &size);
    if (list == nullptr) {
        return Check_Joint_Data(&joint.Geometry, 0, nullptr, 0, 0) != 0;
    }
    constexpr int Message_Detail = 1;
    const bool failed = Check_Joint_Data(&joint.Geometry, 0, list, Message_Detail, 0) != 0;
    std::fclose(list);
    std::string text(buffer, size);
    std::free(buffer);
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        Strip_OLI_Markup(line.data(), 1, 0);
        line.resize(std::strlen(line.c_str()));
        // The error lines end with the red alarm mark; the list's layout directives and notes stay behind.
        const std::size_t mark = line.rfind(Red_Alarm_Text);
        if (mark != std::string::npos && mark + std::strlen(Red_Alarm_Text) == line.size()) {
            line.resize(mark);
            const std::size_t first = line.find_first_not_of(' ');
            if (first != std::string::npos) {
                lines.push_back(line.substr(first, line.find_last_not_of(' ') + 1 - first));
            }
        }
        start = end + 1;
    }
    return failed;
}

void Tell_Check_Failed(const std::vector<std::string>& lines)
{
    Init_Message();
    Fill_Message("Die Daten konnten nicht importiert werden.");
    Fill_Message("Der Datencheck des Anschlusses meldet Fehler:");
    for (const std::string& line : lines) {
        Fill_Message(line.c_str());
    }
    Fill_Message("Der bisherige Datenzustand bleibt erhalten.");
    Draw_Message();
}

void Tell_Unreadable()
{
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message("Die Daten können nicht gelesen werden!");
    if (*Get_Profile_Read_Refusal() != '\0') {
        Fill_Message(Get_Profile_Read_Refusal()); // the profile field that refused the file
    }
    Draw_Message();
}

/// Reads the joint; false when it cannot be read (the user is told).
bool Read_Joint(const std::string& path, JOINT& joint)
{
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr) {
        Tell_Import_Failed("Fehler bei der Dateiöffnung");
        return false;
    }
    Data_Imported = 1;
    Init_Joint(&joint);
    const int read = Read_Joint_Record(file, &joint);
    std::fclose(file);
    if (read == JOINT_READ_ERROR) {
        Tell_Unreadable();
        return false;
    }
    if (read == JOINT_READ_EMPTY_RECORD) {
        // A record of a version below 0 holds no joint: the default joint would replace the position's.
        Tell_Import_Failed("Die Exportdatei enthält keinen Anschluss.");
        return false;
    }
    return true;
}

} // namespace

int Import_Beam_Column_Joint()
{
    const std::string source = Get_Exchange_Temp_Path(Joint_Import_Name);
    if (source.empty()) {
        Tell_Import_Failed(nullptr);
        return EXCHANGE_FAILED;
    }
    auto joint = std::make_unique<JOINT>();
    if (!Read_Joint(source, *joint)) {
        return EXCHANGE_FAILED;
    }
    bool two_sided = false;
    const int side = Choose_Joint_Side(*joint, &two_sided);
    // The reader checked the joint already; the second check completes the working values of the sides (the check
    // is not idempotent, and the joint program exports after both). A joint that fails it is not taken: its values
    // (a plate 1e300 mm thick, a negative row pitch) would reach the calculation unchecked.
    std::vector<std::string> check_lines;
    if (Joint_Check_Failed(*joint, check_lines)) {
        Tell_Check_Failed(check_lines);
        return EXCHANGE_FAILED;
    }
    const int refusal = Check_Joint_Importable(*joint, side);
    if (refusal != JOINT_IMPORTABLE) {
        Tell_Refused(refusal);
        return EXCHANGE_FAILED;
    }
    if (two_sided) {
        PrintMessage("Es wurde eine beidseitige Träger-Stützen-Verbindung exportiert.\nIn diesem Programm wird der "
                     "rechtsseitige Anschluss als Trägerstoß berechnet!");
    }
    // The side is mapped into a copy, so that the position changes only as a whole.
    Convert_Position_from_Sheet_Units(&Cur_End_Plate);
    auto record = std::make_unique<END_PLATE>(Cur_End_Plate);
    std::vector<std::string> notes;
    Map_Joint_to_End_Plate(*joint, side, *record, notes);
    for (int i = 0; i < record->Combination_Count && i < int(record->Combinations.size()); ++i) {
        if (!Forces_within_Table(record->Combinations[i])) {
            Convert_Position_to_Sheet_Units(&Cur_End_Plate);
            Tell_Import_Failed("Die Schnittgrößen des Anschlusses übersteigen 999999.99 kN bzw. kNm.");
            return EXCHANGE_FAILED;
        }
    }
    for (const std::string& note : notes) {
        PrintMessage("%s", note.c_str());
    }
    Cur_End_Plate = std::move(*record);
    Check_End_Plate_Geometry(&Cur_End_Plate, nullptr, 0, 1);
    Convert_Position_to_Sheet_Units(&Cur_End_Plate);
    Forget_No_Joint();
    Tell("Die Daten wurden erfolgreich importiert.");
    return EXCHANGE_DONE;
}
