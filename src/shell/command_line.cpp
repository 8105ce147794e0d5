/*
 * Turns the argument vector into a COMMAND_LINE value and, in a separate step, copies that value
 * into the run's global state. Parsing touches no globals, so a caller can check Status first and
 * print the usage line instead of applying anything. Applying derives the file names from the file
 * and position numbers.
 */
#include "shell/command_line.h"

#include "base/base_path.h"
#include "report/text/list_file.h"
#include "report/text/position_header.h"
#include "report/text/text_records.h"
#include "shell/program_state.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

/// The program's name, the key, the icon id, the file id and the position id.
constexpr int REQUIRED_ARGUMENT_COUNT = 5;
constexpr int BATCH_ARGUMENT = 5;
constexpr const char* BATCH_SWITCH = "-refresh";
constexpr int REPORT_ARGUMENT = 6;
constexpr const char* REPORT_SWITCH = "-pdf";

/// The text of an argument up to its first white space (after leading white space).
std::string First_Word(const char* argument)
{
    const char* start = argument;
    // The cast matters: isspace is undefined for a negative char, which a non-ASCII letter can be.
    while (*start != '\0' && std::isspace(static_cast<unsigned char>(*start))) {
        ++start;
    }
    const char* end = start;
    while (*end != '\0' && !std::isspace(static_cast<unsigned char>(*end))) {
        ++end;
    }
    return std::string(start, end);
}

} // namespace

int Read_Number_Argument(const char* argument)
{
    if (argument == nullptr) {
        return 0;
    }
    char* end = nullptr;
    // strtol sets errno only on failure, so an old ERANGE would otherwise reject a good number.
    errno = 0;
    const long value = std::strtol(argument, &end, 10);
    // Trailing text is accepted: "12abc" gives 12, while "abc" leaves end at the start and gives
    // 0.
    if (end == argument || errno == ERANGE || value < INT_MIN || value > INT_MAX) {
        return 0;
    }
    return static_cast<int>(value);
}

COMMAND_LINE Parse_Command_Line(int argument_count, const char* const* arguments)
{
    COMMAND_LINE line;
    if (argument_count > 0 && arguments[0] != nullptr) {
        line.Program_Name = arguments[0];
    }
    // Status is still Usage here; past this check indices 1 to 4 exist.
    if (argument_count < REQUIRED_ARGUMENT_COUNT) {
        return line;
    }
    line.Status = COMMAND_LINE_STATUS::Ok;
    line.Component_Key = std::string(arguments[1]).substr(0, COMPONENT_KEY_LIMIT);
    line.Icon_Id = Read_Number_Argument(arguments[2]);
    line.File_Id = Read_Number_Argument(arguments[3]);
    line.Position_Id = Read_Number_Argument(arguments[4]);
    // The count is tested first, so the optional argument is read only when present.
    line.Batch = argument_count > BATCH_ARGUMENT && First_Word(arguments[BATCH_ARGUMENT]) == BATCH_SWITCH;
    line.Report =
        line.Batch && argument_count > REPORT_ARGUMENT && First_Word(arguments[REPORT_ARGUMENT]) == REPORT_SWITCH;
    return line;
}

void Print_Usage(const char* program_name)
{
    std::printf("usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n", program_name ? program_name : "");
}

std::string Format_File_Id_Suffix(int file_id)
{
    // The longest int gives "_-2147483648", 12 characters and the terminator. 7 gives "_07", 123
    // gives "_123".
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "_%02d", file_id);
    return suffix;
}

void Apply_Command_Line(const COMMAND_LINE& command_line)
{
    Component_Key = command_line.Component_Key;
    File_Id = command_line.File_Id;
    Position_Id = command_line.Position_Id;
    Batch_Mode = command_line.Batch ? 1 : 0;
    Set_Base_Path(Component_Key.c_str());
    const std::string suffix = Format_File_Id_Suffix(File_Id);
    Data_File_Name = suffix + ".INP";
    Output_List_File_Name = suffix + ".OLI";
    Position_Text_File_Name = suffix + ".TXT";
    // Exactly enough for "-2147483648.SPF" and its terminator; a longer format needs a larger
    // buffer.
    char plot_number[16];
    std::snprintf(plot_number, sizeof plot_number, "%04d.SPF", Position_Id);
    // Unlike the three names above, this one carries the key itself: "AB" and 7 give "AB0007.SPF".
    Plot_File_Name = Component_Key + plot_number;
}
