#pragma once
// Numeric table cells written into the open line of the current paragraph (a report writes the line's first text
// with Write_OLI_Text and ends it the same way). Every cell begins with one blank and uses the data formatter.

#include <cstdio>

/// A column maximum below this switches a utilisation or ratio cell to the plain number.
inline constexpr double OLI_PLAIN_CELL_MAXIMUM = -1.1;

/// Utilisation: red above 1.0 (the limit the verdict judges by), underlined where it is the column maximum, "---" about
/// zero, the red word "Fehler" for a negative value.
void Write_OLI_Utilisation_Cell(std::FILE* file, double column_maximum, double value);
/// The same with two decimals, never red.
void Write_OLI_Ratio_Cell(std::FILE* file, double column_maximum, double value);
/// A value underlined when it lies within 0.001 (0.0001) of the column minimum or maximum.
void Write_OLI_Extreme_Cell_2(std::FILE* file, double minimum, double maximum, double value);
void Write_OLI_Extreme_Cell_3(std::FILE* file, double minimum, double maximum, double value);

void Write_OLI_Cell_8_1(std::FILE* file, double value);
void Write_OLI_Cell_7_1(std::FILE* file, double value);
void Write_OLI_Cell_6_1(std::FILE* file, double value);
void Write_OLI_Cell_4_1(std::FILE* file, double value);
void Write_OLI_Cell_9_2(std::FILE* file, double value);
