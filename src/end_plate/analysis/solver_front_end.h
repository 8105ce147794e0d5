#pragma once
// The solver front end: splits the line loads into strips within the solver's limits, writes the model file, runs the
// plate solver in this process and repeats the solve with relaxed settings when the iteration does not converge or
// the system is unstable. Errors become German messages; the solve's results come back as a value.

#include "end_plate/analysis/fe_result_files.h"

#include <span>
#include <string>
#include <vector>

/// Codes beyond the solver's own.
enum FE_FRONT_END_CODE : int
{
    FE_TOO_MANY_LINE_LOADS = 1001,
    FE_TOO_MANY_ANCHORS = 1002,
};

/// A message of a solve kept for the calculating thread to report: a solve on a worker thread reports nothing itself.
struct FE_SOLVE_MESSAGE
{
    enum KIND
    {
        ERROR,      ///< reported with Report_Error, or collected in a table slot (the message mode)
        INSTABILITY ///< the notice that a singular system is solved again with restrained anchors
    };
    KIND Kind = ERROR;
    int Message_Mode = -1;
    std::string Text;
};

struct FE_SOLVE_OPTIONS
{
    /// Path prefix of the model file and of the solver's files (FE_Working_Base of the position's file number).
    std::string File_Base;
    /// Below 0 errors are reported with Report_Error; 0 or above they are collected in that table slot.
    int Message_Mode = -1;
    /// The strength that turns the attempt's comparison stresses into utilisations in the retry rule of kinds other
    /// than the end plate, kN/cm².
    double Design_Strength = 0.0;
    /// false when the caller reads the anchors alone: the element and node records are not smoothed, and the
    /// solution's smoothed records stay empty.
    bool Smooth_Records = true;
    /// The end states of the solve's sequence (the solves of one combination), from which its attempts may start and
    /// to which they add their own; none are taken or kept without them.
    FE_START_STATES* Starts = nullptr;
    /// Where set, the solve's messages are appended here for Report_FE_Solve_Messages, not reported.
    std::vector<FE_SOLVE_MESSAGE>* Deferred_Messages = nullptr;
};

/// Solves the model with the line loads: the code (0, a solver code, 1001, 1002, or a negative code on abort), the
/// sums and the tolerance of the last attempt, the model as solved and what the solver found. The model file and the
/// solver's files lie under options.File_Base until the caller deletes them.
FE_SOLUTION Solve_Plate(const FE_MODEL& model, const FE_LINE_LOADS& loads, const FE_SOLVE_OPTIONS& options);

/// Reports kept messages as the solve would have reported them itself.
void Report_FE_Solve_Messages(std::span<const FE_SOLVE_MESSAGE> messages);

/// The message text of a solver or front-end code (" zu wenig Speicher" ...).
const char* FE_Error_Code_Text(int code);
