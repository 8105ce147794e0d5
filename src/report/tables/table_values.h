#pragma once
// Internals of the table writer shared by its files.

#include "report/tables/table_writer.h"

#include <string>
#include <vector>

struct OLI_TABLE_FOOTNOTE
{
    std::string Marker;
    std::string Text;
    double Value = 0.0;
    int Uses = 0;
};

bool Is_OLI_Special_Value(double value);
/// The value of a numeric column in a row, times the column's factor (special values unchanged).
double Get_OLI_Table_Value(const OLI_TABLE_COLUMN& column, int row);
std::string Format_OLI_Special_Value(double value);
OLI_BAR_RECORD Get_OLI_Bar_Record(const OLI_TABLE_COLUMN& column, int row);
std::string Format_OLI_Number(double value, int width, int decimals);
std::string Format_OLI_Bars(const OLI_BAR_RECORD& bars, bool underlined);
std::vector<OLI_TABLE_FOOTNOTE>& OLI_Table_Footnotes();
