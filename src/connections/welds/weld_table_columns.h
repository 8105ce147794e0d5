#pragma once
// The force columns that the tables of a welded connection share: the list of its load cases and the result table.
// Internal to weld_connection_tables.cpp and weld_result_table.cpp.

#include "connections/welds/weld_connection.h"

#include <cstdio>
#include <string>

namespace weld_tables {

enum FORCE_COLUMN : int
{
    COLUMN_N = 0,
    COLUMN_M_Y,
    COLUMN_V_Z,
    COLUMN_M_Z,
    COLUMN_V_Y,
    COLUMN_M_X,
    Force_Column_Count
};

/// Display factors and units of the unit choices (the stored values are N and N·mm).
struct LOADS_DISPLAY
{
    double force = 1.0, moment = 1.0;
    const char* force_text = "";
    const char* force_table = "    ";
    const char* moment_text = "";
    const char* moment_table = "    ";
};

LOADS_DISPLAY Display_of(int unit);
bool Is_Moment(int column);
double Value_of(const WELD_LOAD_CASE& c, int column);
double Value_of(const WELD_CONNECTION_RESULT& r, int column);
/// The display factor of the column's unit.
double Factor_of(const LOADS_DISPLAY& d, int column);
/// The list symbols of the forces, N_Ed to M_x,Ed.
extern const char* const Column_Symbols[Force_Column_Count];
/// The name of a load case without its blanks.
std::string Trimmed_Name(const char* name);
/// The symbol of the weld forces right of a table, `left_cm` from the margin; `torsion` with M_x.
void Write_Symbol_Beside(std::FILE* list, bool torsion, float left_cm, double height_cm);

} // namespace weld_tables
