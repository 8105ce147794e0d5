#pragma once
// The calculation and the output list of a welded connection: every load case checked (cross-section and welds),
// the governing case and the maximum utilisation, and with a list the title, the input protocol with a picture of
// the profile and its welds, the checks of the cases, the result table, the final verdict, the annex parameters and
// the standards applied. The connection's own print options (OLI_PROPS) choose what is printed.

#include "connections/welds/weld_connection.h"

#include <cstdio>

/// Calculates every case; with a list writes the whole output. The connection receives the results, maximum
/// utilisation, maximum c/t utilisation, governing case and error flag.
void Write_Weld_Connection_Output_List(WELD_CONNECTION* connection, std::FILE* list);

/// The table of the cases' forces and utilisations; nothing without a list.
void Write_Weld_Connection_Result_Table(const WELD_CONNECTION* connection, std::FILE* list);
