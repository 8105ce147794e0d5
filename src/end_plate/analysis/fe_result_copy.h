#pragma once
// Copying the solver's results of one combination into the FE result arrays of the end-plate record, in the
// record's units: deflection −10·w in mm (lifting positive), moments kNm/m, shear forces 100·q in kN/m, pressures
// 10·b in N/mm².

#include "end_plate/analysis/fe_result_files.h"
#include "end_plate/analysis/plate_frame.h"
#include "end_plate/model/fe_result_records.h"

struct END_PLATE;

/// Sets the flag word of every node, element and bolt value record of the combination.
void Mark_FE_Combination(END_PLATE_FE_RESULTS& results, int combination, int flag);

/// Forgets the mesh laid into the records: the next results lay it again. The first combination of a run calls it.
void Reset_FE_Mesh_Layout();

/// Takes the results of a solve: once a run (from its first combination on, as soon as a solve holds a mesh) it lays
/// the mesh into the node and element records; with code 0 it copies the values and the summary. The model lies in
/// the plate frame's own axes: the places of the nodes and elements are turned into plate coordinates, the values stay
/// in the own axes. Returns 0 (analysed), 1 (failed: the records carry FE_VALUES_FAILED) or the negative abort code
/// (FE_VALUES_ABORTED).
int Take_FE_Results(END_PLATE& end_plate, int combination, const PLATE_FRAME& frame, const FE_SOLUTION& solution);
