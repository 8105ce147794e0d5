#pragma once
// Numeric table cells written into the open line of the current paragraph (a report writes the line's first text
// with Write_OLI_Text and ends it the same way). Every cell begins with one blank and uses the data formatter.

#include <cstdio>

/// A column maximum below this switches a utilisation or ratio cell to the plain number.
inline constexpr double OLI_PLAIN_CELL_MAXIMUM = -1.1;

/// A utilisation above 1 that the accepted excess now set (report/print_options/accepted_excess.h) does not hold: the
/// one rule by which a table paints a utilisation red and marks it "> 1", as the check lines and the verdict judge it.
bool Is_Exceeded_Utilisation(double value);
/// The mark behind a row's utilisation: " > 1" in red where it is exceeded, the short form of the tolerance
/// (" ≤ 1+5%") where it lies above 1 and the accepted excess holds it, nothing otherwise.
void Write_OLI_Utilisation_Mark(std::FILE* file, double value);

/// Utilisation: red where it is exceeded (Is_Exceeded_Utilisation, the limit the verdict judges by), underlined where
/// it is the column maximum, "---" about zero, the red word "Fehler" for a negative value.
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
