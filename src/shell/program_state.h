#pragma once
// The run's own state: the position's key and file number from the command line, the names of its files, the program
// folder, and the switches that code shared with the family's sibling programs reads.
//
// Start-up fills these once (Apply_Command_Line of shell/command_line.h); everything else only reads them.

#include "base/position_context.h"
#include "exchange/family_switches.h"

#include <string>

/// The longest component key kept, in characters: the path limit of the position's files.
inline constexpr std::size_t COMPONENT_KEY_LIMIT = 260;

/// Argument 1, cut to COMPONENT_KEY_LIMIT characters: the desktop's id of the component and the path prefix of every
/// file of the position ("/proj/B12" names "/proj/B12_03.INP").
extern std::string Component_Key;
/// Argument 3: the number NN of the position's files ("_NN.INP"); 0 when the argument is not a number.
extern int File_Id;
/// The open position as the calculation and the pages receive it: its file number File_Id.
POSITION_CONTEXT Open_Position_Context();
/// Argument 4: the position's id, which only numbers the plot file; 0 when the argument is not a number.
extern int Position_Id;

/// "_NN.INP": the data file, relative to the key.
extern std::string Data_File_Name;
/// The value of "EXEC", the program folder, kept whole.
extern std::string Program_Directory;

/// Switches of code shared with sibling programs (Program_Variant_Level, Program_Variant_Flag_1 and _2): see
/// exchange/family_switches.h. This module fixes them at start-up (with Single_Welds_Enabled of the end-plate
/// record, 1); the joint and weld code tests them.
