#pragma once
// Tables of the list read back from a file, for the table viewer, and the
// viewer's colours.

#include "host/print/list_model.h"

#include <cstdio>

/// A table read from a list; free it with deleteOLITable.
struct OLI_TABLE
{
    print::LIST_TABLE Table;
};

/// Reads one "#SHOWTABLE" block from the file's position up to and with its
/// "#END_OF_TEXT". Null when the file holds no readable table there.
OLI_TABLE* readOLITableFromFILE(std::FILE* file);

/// Frees a table of readOLITableFromFILE; null does nothing.
void deleteOLITable(OLI_TABLE* table);

/// Colours of the table viewer, packed red + 256 green + 65536 blue.
struct OLI_TABLE_COLOURS
{
    int Head_Background = 0xEEEEEE;
    int Head_Text = 0x000000;
    int Body_Background = 0xFFFFFF;
    int Body_Text = 0x000000;
    int Rule = 0x595959;
};

/// Fills the record with the viewer's colours; non-zero when it filled it.
int getOLITableColours(OLI_TABLE_COLOURS* colours);
/// Makes the record the viewer's colours (for the rest of the run).
void setOLITableColours(const OLI_TABLE_COLOURS* colours);
