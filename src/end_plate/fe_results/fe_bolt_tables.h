#pragma once
// The bolt tables of the FE results: per combination and the envelope over all combinations.

#include "end_plate/model/fe_result_records.h"

#include <cstdio>

namespace fe_tables {

/// Writes the bolt table of combination c for the flags (FE_TABLE_FLAG) when one of w_t, F_t and U_s is shown.
void Write_Bolt_Table(std::FILE* file, const END_PLATE_FE_RESULTS& results, int c, int flags);
/// Writes the envelope bolt table over count combinations when U_s is switched on and reaches 0.01; with
/// plastic_bolts the strain utilisation U_wt takes the place of U_t.
void Write_Envelope_Bolt_Table(std::FILE* file, const END_PLATE_FE_RESULTS& results, int count, int flags,
                               bool plastic_bolts);

} // namespace fe_tables
