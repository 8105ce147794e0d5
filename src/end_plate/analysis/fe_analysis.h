#pragma once
// The FE analysis of the end plate under one load combination: the plate model from the end-plate record (plate,
// material, mesh, bedding, the bolts as tension-only anchors, the FE parameters), the line loads of the beam, the
// solve, and the results copied into the record's FE result arrays (node, element and bolt values and the
// combination summary). The checks then add their stresses and utilisations to the same records.

#include "base/position_context.h"

#include <cstdio>

struct END_PLATE;
struct LINE_LOAD_SOURCE;

/// 1 when the checks mode is the plastic one ("Schnittgrößenermittlung (FEM) und Tragfähigkeitsnachweise
/// plastisch"), which also makes the plate plastic in the FE model.
int Is_Plastic_Analysis(const END_PLATE& end_plate);
/// Whether a bolt of the joint is preloaded: then a slip resistance takes its applied tension from a second solve
/// without preloads.
bool Any_Bolt_Preloaded(const END_PLATE& end_plate);

enum FE_ANALYSIS_RESULT : int
{
    FE_ANALYSED = 0,
    FE_NOT_ANALYSED = 1, ///< refused or failed: the combination's value records carry the failure flag
    // negative: the user aborted the solve (the solver's code)
};

/// Analyses combination `combination` (0-based). `first` marks the first call of a run: it switches messages off,
/// opens the progress display and lays the mesh into the node and element records; `last` closes the display.
/// The record's result arrays must be sized for the clamped mesh, the combinations and the bolts. With an output
/// list, `print` and `detail` >= 1 the line loads are described. code_out (may be null) receives the solver front
/// end's code. When a slip resistance is formed with the combination's applied tension (slip-resistant bolts outside
/// fire and the FE-only mode, N, M_y or M_z present) and the bolts are preloaded, the combination is solved once more
/// without preloads for the bolt values' F_t_Applied; a failure of that solve fails the combination.
/// The solves write their working files under FE_Working_Base of the position's file number and delete them before
/// returning: a position calculated at the same time under another number never meets them.
/// Returns FE_ANALYSED, FE_NOT_ANALYSED, or the negative abort code.
int Run_End_Plate_FE_Analysis(int first, int last, END_PLATE& end_plate, int combination, std::FILE* output, int detail,
                              int print, int* code_out, const POSITION_CONTEXT& position = {});

/// Forgets the end states that the solves of each combination keep for its later solves (the solve without
/// preloads, the solve, the trials of a load-increase search, in their order): a solve starts from its own
/// combination's states only, so that the combination's results are those of the joint and that combination alone,
/// whatever was calculated before. The first combination of a calculation forgets all, and the pass over the
/// combinations each one's once it is checked.
void Forget_FE_Start_States();
void Forget_FE_Start_States(int combination);

/// The line-load source of a combination of the record.
LINE_LOAD_SOURCE Make_Line_Load_Source(const END_PLATE& end_plate, int combination);
