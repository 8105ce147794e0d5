#pragma once
// The complete design check of one load combination of an end-plate joint: the plate FE results (reused from the
// result snapshot or computed by the FE analysis), the evaluation of the end plate, the bolts (EN 1993-1-8), the
// beam cross-section and the welds at the joint, and the total utilisation, recorded in the combination's
// COMBINATION_RESULT. Given an output list it writes the sections "Stirnplatte", "Schrauben", "Träger",
// "Schweißnähte" and "Gesamt" at the detail level chosen by the caller:
//   detail <= 0  only the titles, error lines and result lines (with the list's heading numbering restarted at 0)
//   detail 1     also the design values, FE plots and tables, bolt summaries; with Intermediate_Results the FE
//                summary and the point section of the bolts
//   detail >= 2  also the detailed bolt checks with their resistance texts.
//
// Utilisations: 1.0 is fully used, 0 not checked, -1 not possible. A check that fails or cannot be made makes
// Total -1 and the result 1: it is never reported as held.

#include "base/position_context.h"

#include <cstdio>

struct END_PLATE;

/// Checks combination index (0-based).
///   first_of_run: when it points to a nonzero value the result arrays are built anew; set to 0 on return.
///   progress_request: when it points to a nonzero value the FE analysis opens its progress display and lays the
///     mesh (the first analysis of a run); set to 0 on return.
///   take_snapshot: renew the result snapshot after the FE part (the output list asks for its last combination).
///   close_progress: handed to the FE analysis, which closes its display when done.
///   position: names the FE analysis's working files (the position's file number).
/// Returns a negative value when the user aborted the FE analysis (the flags are then left as they are), 0 when
/// every check was made and the total is not negative, 1 when a check failed or was not possible.
int Check_Load_Combination(END_PLATE& joint, int index, int* first_of_run, int* progress_request, int take_snapshot,
                           int close_progress, std::FILE* list, int detail, const POSITION_CONTEXT& position = {});

/// Whether the check of combination index would solve the plate: the combination loads it and no stored FE results
/// fit it.
bool Needs_FE_Analysis(const END_PLATE& joint, int index);
