#pragma once
// The desktop's command line of the module:
//
//   stirnplatte KEY ICON-ID FILE-ID POS-ID [-refresh [-pdf]]
//
// KEY is the component's id and the path prefix of the position's files, FILE-ID the number NN of its files
// ("KEY_NN.INP"), POS-ID numbers the plot file. "-refresh" asks for the batch road: load, recalculate, rewrite the
// output list and end, without a screen; "-pdf" after it also writes the list's PDF ("KEY_NN.pdf") and puts both in
// place together (shell/report_road.h). The icon id is read and not used.

#include <string>

/// What the command line asks for.
enum class COMMAND_LINE_STATUS
{
    Usage, ///< fewer than four arguments after the program's name
    Ok,
};

struct COMMAND_LINE
{
    COMMAND_LINE_STATUS Status = COMMAND_LINE_STATUS::Usage;
    std::string Program_Name;  ///< argument 0, for the usage line
    std::string Component_Key; ///< argument 1, cut to COMPONENT_KEY_LIMIT characters
    int Icon_Id = 0;           ///< argument 2
    int File_Id = 0;           ///< argument 3
    int Position_Id = 0;       ///< argument 4
    bool Batch = false;        ///< the first word of argument 5 is "-refresh"
    bool Report = false;       ///< Batch, and the first word of argument 6 is "-pdf"
};

/// Reads the arguments; a number argument that does not begin with a number reads as 0, further arguments beyond
/// the sixth are ignored.
COMMAND_LINE Parse_Command_Line(int argument_count, const char* const* arguments);

/// The value of a number argument as the desktop's "%d" reads it: leading white space, an optional sign and digits;
/// 0 when it does not begin with a number or does not fit an int.
int Read_Number_Argument(const char* argument);

/// Prints "usage: NAME Bauteilkennung Icon-Id File-Id Pos-Id" on standard output.
void Print_Usage(const char* program_name);

/// Stores the command line in the run's state (shell/program_state.h): key, numbers, Batch_Mode, the base path of
/// the position's files and the names of the data file, output list, position header and plot file.
void Apply_Command_Line(const COMMAND_LINE& command_line);

/// "_NN" of the file number, the shared part of every position file's name.
std::string Format_File_Id_Suffix(int file_id);
