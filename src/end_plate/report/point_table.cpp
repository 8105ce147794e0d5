// The corner table of a polygonal plate or cut-out.

#include "end_plate/model/end_plate.h"
#include "end_plate/report/joint_listing.h"
#include "host/print/list_directives.h"
#include "report/tables/table_cells.h"
#include "report/text/text_records.h"

#include <algorithm>
#include <cstdio>

// Prints one row per corner, numbered from 1, with its X and Y in mm. The corner count is clamped
// to 0..Max_Outline_Corners first, so a corrupt count cannot read past the points; an empty
// polygon or a null list returns before any list flag is changed.
void Write_Point_Table(const OUTLINE_POLYGON& polygon, const char* subscript, std::FILE* list)
{
    const int n = std::clamp(polygon.Count, 0, Max_Outline_Corners);
    if (!list || n == 0) {
        return;
    }
    // The subscript padded to three characters keeps both column heads equally wide.
    char index[4];
    // Cuts a longer subscript to three characters plus the terminator; null counts as empty.
    std::snprintf(index, sizeof index, "%s", subscript ? subscript : "");
    Pad_String(index, sizeof index);
    OLI_setFlags(list, 0x280);
    std::fprintf(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 %d", 3);
    std::fprintf(list, "\n4.4 4.6");
    std::fprintf(list, " %.1lf", 18.5);
    std::fprintf(list, "\n");
    std::fprintf(list, "     ");
    std::fprintf(list, "    x╬\\%-2s╬r", index);
    std::fprintf(list, "    y╬\\%-2s╬r", index);
    std::fprintf(list, "\n");
    std::fprintf(list, " Pkt.    mm     mm ");
    for (int k = 0; k < n; ++k) {
        std::fprintf(list, "\n %-4d", k + 1);
        Write_OLI_Cell_6_1(list, polygon.Points[k].X);
        Write_OLI_Cell_6_1(list, polygon.Points[k].Y);
    }
    std::fprintf(list, "\n#END_OF_TEXT\n");
    OLI_setYPositionCM(list, 1, -0.5f);
    // Ends the 0x280 setting made for the table and returns to 0x380, the value Write_List_Head
    // sets.
    OLI_setFlags(list, 0x380);
}
