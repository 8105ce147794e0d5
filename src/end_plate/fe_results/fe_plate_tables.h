#pragma once
// The plate tables of the FE results: per combination at the nodes or elements, and the envelope tables.

#include "end_plate/model/fe_result_records.h"

#include <cstdio>

namespace fe_tables {

/// What the plate tables of one call show.
struct PLATE_TABLE_REQUEST
{
    int flags = 0;        ///< FE_TABLE_FLAG bits
    bool at_nodes = true; ///< node tables, else element tables
    bool intermediate = false;
};

void Write_Plate_Table(std::FILE* file, const END_PLATE_FE_RESULTS& results, int combination,
                       const PLATE_TABLE_REQUEST& request);
void Write_Envelope_Plate_Table(std::FILE* file, const END_PLATE_FE_RESULTS& results, int count,
                                const PLATE_TABLE_REQUEST& request);

} // namespace fe_tables
