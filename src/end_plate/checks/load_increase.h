#pragma once
// The load-increase factor of a load combination of the joint ("Gesamttragfähigkeit aus Laststeigerung"): the
// factor by which all six internal forces can be multiplied before the governing utilisation reaches 1, found by
// repeating the complete check of the combination with scaled forces (load_increase_search.h). The outcome goes
// into the combination's LOAD_INCREASE_RESULT: Factor f_U and Utilisation 1/f_U.

#include "base/position_context.h"

struct END_PLATE;
struct COMBINATION_RESULT;

/// The search utilisation of a checked combination: the largest of the plate stress, the contact pressure, the
/// bolt strain (above 1 taken as 1 + ln U, so that a strain well past its limit still counts but does not
/// dominate), the bolts, the section and the welds, each only above 0.001; -1 when none is.
double Load_Increase_Utilisation(const COMBINATION_RESULT& result);

/// One trial: the combination's forces set to the unscaled ones times factor, then checked without a list. The
/// search utilisation goes to *utilisation (a failed check lifted above 1), the check's result to *status when
/// given. Returns the negative abort code of the check (utilisation -1), else 0. `position` names the check's FE
/// working files.
int Scale_and_Check_Combination(END_PLATE& joint, int index, int* first_of_run, int* progress_request,
                                int take_snapshot, int close_progress, double factor, double* utilisation, int* status,
                                const POSITION_CONTEXT& position = {});

/// The search for combination index, after its plain check returned previous_result (its COMBINATION_RESULT must
/// still hold that check's values). Returns previous_result when that is negative, the abort code of an aborted
/// trial, else 0. The combination's forces are unscaled again on return, bit for bit. `position` names the trials'
/// FE working files.
int Find_Load_Increase_Factor(END_PLATE& joint, int index, int previous_result, const POSITION_CONTEXT& position = {});
