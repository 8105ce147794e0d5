#pragma once
// The solver front end: names the exchange files of the position, splits the line loads into strips within the
// solver's limits, writes the model file, runs the plate solver in this process and repeats the solve with relaxed
// settings when the iteration does not converge or the system is unstable. Errors become German messages.

#include "end_plate/analysis/fe_model.h"

#include <string>

/// Results of a solve: the solver's 13 sums and the tolerance of the last attempt.
inline constexpr int FE_Front_End_Result_Count = 14;
inline constexpr int FE_Result_Tolerance = 13;

/// Codes beyond the solver's own.
enum FE_FRONT_END_CODE : int
{
    FE_TOO_MANY_LINE_LOADS = 1001,
    FE_TOO_MANY_ANCHORS = 1002,
};

/// Every model solved is copied here; Cur_FE_Model points at it.
extern FE_MODEL Saved_FE_Model;
/// The text of the last error code.
extern std::string FE_Error_Text;
/// Why the working files could not be written the last time they could not (their folder, a full disk).
extern std::string FE_Working_Files_Error_Text;

/// Solves the model: file number below 0 gives no suffix; message mode below 0 reports errors with Report_Error,
/// 0 or above collects them in that table slot. results (may be null) receives FE_Front_End_Result_Count values;
/// attempt (may be null) the attempt counter. Returns 0, a solver code, 1001, 1002, or a negative code on abort.
int Solve_Plate_FE(int file_number, FE_MODEL& model, const FE_LINE_LOADS& loads, double design_strength,
                   int message_mode, double* results, int combination_offset, int* attempt);

/// The message text of a solver or front-end code (" zu wenig Speicher" ...).
const char* FE_Error_Code_Text(int code);
