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

/// True when the record holds the values of an analysed combination: its flag word says "present", possibly
/// with "no plate material" added. An envelope that no combination entered holds none.
template <class VALUES>
bool Has_Values(const VALUES& record)
{
    return (record.Flags & ~FE_VALUES_NOT_CHECKED) == FE_VALUES_PRESENT;
}

/// Active in a combination: values present and plate material there.
template <class VALUES>
bool Is_Active(const VALUES& record)
{
    return Has_Values(record) && (record.Flags & FE_VALUES_NOT_CHECKED) == 0;
}

} // namespace fe_tables
