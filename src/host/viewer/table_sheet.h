#pragma once
// The table viewer of the output-list library: a table read from a list shown in a modal sheet.

#include "host/print/table_files.h"

/// Where and how big the table sheet is: flags, margins and the screen size the sheet may take, about a centre.
struct OLI_TABLE_GEOMETRY
{
    int Flags = 512;
    int Margin_X = 5, Margin_Y = 5;
    int Width = 0, Height = 0;        ///< 0: the screen less 12 pixels
    int Centre_X = -1, Centre_Y = -1; ///< -1: the screen centre
};

/// Shows the table in a sheet with the title until the user closes it; the head lines stay shaded above the rows,
/// which scroll. Answers 0, or -1 without a table or a screen.
int OLITablePropSheet(const char* title, int flags, const OLI_TABLE* table, const OLI_TABLE_GEOMETRY* geometry);
