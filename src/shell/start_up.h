#pragma once
// The module's run from the desktop's command line to its exit code.
//
// Exit codes to the desktop: 0 when the arguments are missing, "EXEC" is unset, the user broke off or memory ran out;
// in batch mode ("-refresh") always 1, also when the data file could not be read (then with one line on stderr);
// with the report ("-refresh -pdf") 1 only when the list and its PDF were written anew (shell/report_road.h);
// interactively 1 when the data were saved (or saved temporarily), else 0.

/// Exit codes of the module.
enum MODULE_EXIT_CODE : int
{
    Exit_Not_Saved = 0,
    Exit_Saved = 1,
    Exit_Batch_Finished = 1,
};

/// Start-up in the desktop's order, then the batch road or the editor; returns the exit code.
int Run_Module(int argument_count, const char* const* arguments);

/// The batch road: load, recalculate, write the output list, remove the working files. Exit_Batch_Finished.
int Run_Batch_Road();

/// Hands the names of the cross-section editor's working files beside the position ("_NN.DVP", "_NN.PYN") to the
/// profiles. (The record's combinations and result arrays own their storage and start empty.)
void Init_Exchange_File_Names();

/// Ends the program from the signal sheet: closes sheets and screen, exit code 0. Does not return.
[[noreturn]] void Quit_Program();
