#pragma once
// The output list of the joint: the one operation that turns a position into results. With a list it writes the
// title, the remarks, the input echo with the picture of the joint, the notes on the methods, the check of every
// load combination, the result summary "Endergebnis" and the closing sections on the national annex and the
// standards; with no list it runs the same calculation silently, which is how the results tab fills the result
// part of the record. Call it between Open_OLI_File and Close_OLI_File.
//
// The forces of the combinations are multiplied by Force_Factor for the whole run, the detail pass of the tabular
// modes included, and put back unscaled before the call returns. A user abort, a failed check and an input error
// all leave Results_Error set.

#include "base/position_context.h"

#include <cstdio>

struct END_PLATE;

/// Writes the output list of the joint, or only calculates with a null list. Nothing for a null joint. `position`
/// is the open position, whose file number names the FE analysis's working files.
void Write_End_Plate_Output_List(END_PLATE* joint, std::FILE* list, const POSITION_CONTEXT& position = {});
