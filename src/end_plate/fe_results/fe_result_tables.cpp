/*
 * Checks a table request and passes it either to the envelope writers or to those of a single
 * combination, the plate table going out before the bolt table in both cases.
 */
#include "end_plate/fe_results/fe_result_tables.h"

#include "end_plate/fe_results/fe_bolt_tables.h"
#include "end_plate/fe_results/fe_plate_tables.h"

void Write_End_Plate_Force_Tables(int index, int count, const END_PLATE_FE_RESULTS* results, int flags, std::FILE* file,
                                  int at_nodes, int plastic_bolts, int intermediate)
{
    if (file == nullptr || results == nullptr || (flags & FE_Table_Wanted) == 0)
        return;
    const fe_tables::PLATE_TABLE_REQUEST request = {flags, at_nodes != 0, intermediate != 0};
    // Either bit is enough. The index is not looked at on this path, so a negative one does not
    // stop the envelope tables.
    if ((flags & (FE_Table_Envelope | FE_Table_Envelope_2)) != 0) {
        if (count < 1)
            return;
        fe_tables::Write_Envelope_Plate_Table(file, *results, count, request);
        fe_tables::Write_Envelope_Bolt_Table(file, *results, count, flags, plastic_bolts != 0);
        return;
    }
    if (index < 0)
        return;
    fe_tables::Write_Plate_Table(file, *results, index, request);
    fe_tables::Write_Bolt_Table(file, *results, index, flags);
}
