#pragma once
// Writing the position's output list ("_NN.OLI"): the whole list, and the short list of the governing combination
// that the results tab opens in the viewer.

#include "report/text/list_file.h"

/// Space reserved at the top of the first page, cm: room for the joint's picture, or for the title only.
inline constexpr double LIST_RESERVE_WITH_PICTURE_CM = 16.0;
inline constexpr double LIST_RESERVE_WITHOUT_PICTURE_CM = 6.0;

/// Calculates every combination of Cur_End_Plate and writes the list (the record converted to calculation units and
/// back interactively). 0 written; 1 when the list could not be created or written, which in batch mode is one line
/// on stderr (interactively it is left to the caller: the viewer then shows the last list).
int Write_Output_List();

/// As Write_Output_List, but the whole list is left beside the list it is to replace (FINISHED_LIST of
/// report/text/list_file.h), for the report road that puts it in place together with its PDF. 0 written; 1 not, also
/// when the run was told to stop (nothing is then left beside the list).
int Write_Output_List_Unplaced(FINISHED_LIST& finished);

/// Writes the short list of the governing combination (no pictures, no input echo, the intermediate results and
/// sketches on) and opens it in the viewer; the print options are left exactly as they were.
void Show_Governing_Combination_List();
