#pragma once
// The FE solve of one load combination in three steps: prepared from the end-plate record (the plate model and its
// line loads, and the model without preloads where a slip resistance takes the combination's applied tension),
// solved, and taken into the record. Preparing and taking read and write the record and the output list and belong
// to the calculating thread; the solve touches neither, and with its messages deferred it reports nothing, so that
// it may run on a worker thread.

#include "end_plate/analysis/fe_model.h"
#include "end_plate/analysis/fe_result_files.h"
#include "end_plate/analysis/plate_frame.h"
#include "end_plate/analysis/solver_front_end.h"

#include <cstdio>
#include <string>
#include <vector>

struct END_PLATE;

/// The tension that the load applies to each bolt, in kN (EN 1993-1-8 3.9.2), when a slip resistance is formed with
/// it; empty when none is needed or the model holds no preload (then it is the bolt force itself).
struct APPLIED_TENSION
{
    bool Needed = false; ///< a slip resistance is formed with the applied tension of this combination
    bool Failed = false; ///< the model without preloads could not be built or its results not be read
    std::vector<double> Forces;
};

struct FE_COMBINATION_SOLVE
{
    // What is solved: a function of the record's inputs and the combination's forces alone.
    int Combination = 0; ///< 0-based
    int Bolt_Count = 0;
    PLATE_FRAME Frame;
    /// false when the combination is not analysed: a plate that cannot be meshed, a bolt without plastic reserve, a
    /// beam that gives no line loads.
    bool Solvable = false;
    FE_MODEL Model;
    FE_LINE_LOADS Loads;
    /// The bolts are preloaded and a slip resistance takes the applied tension: the model without preloads is solved
    /// first (Tension_Built false when it could not be built).
    bool Tension_Solve = false;
    bool Tension_Built = false;
    FE_MODEL Tension_Model;
    FE_LINE_LOADS Tension_Loads;

    // What the solve found.
    FE_START_STATES Starts; ///< the combination's end states: handed in before the solve, handed back after it
    APPLIED_TENSION Applied;
    FE_SOLUTION Solution;
    std::vector<FE_SOLVE_MESSAGE> Messages; ///< the solve's messages, where it deferred them
};

/// The solve of the combination as the record asks for it now; with an output list, a print switch and a detail level
/// of at least 1 the line loads are described in the list.
void Prepare_FE_Combination_Solve(END_PLATE& end_plate, int combination, std::FILE* output, int detail, int print,
                                  FE_COMBINATION_SOLVE& solve);
/// Whether two prepared solves solve the same: then they find the same, to the bit, from the same start states.
bool Same_FE_Solve_Inputs(const FE_COMBINATION_SOLVE& a, const FE_COMBINATION_SOLVE& b);
/// Solves the prepared combination under the file base from its start states, reporting its messages or deferring
/// them into the solve's Messages.
void Solve_FE_Combination(FE_COMBINATION_SOLVE& solve, const std::string& file_base, bool defer_messages);
