#pragma once
// Lines of numbers in text files.
//
// Per value the readers skip white space and read one number: doubles as "%lf" reads them, integers as "%i" does, so
// that 0x1F reads as 31 and 017 as 15. A text that does not start with a number (or an integer outside the int range)
// ends the reading; after a number the rest of its token up to the next white space is skipped, so "1,5" reads as 1.
// Values that are not read are set to 0.

#include <cstdio>

/// Reads one line and parses up to n doubles from its first Number_Line_Limit characters (the rest of a longer line
/// is skipped). 1 when a line was read, 0 at the end of the file or for a null stream (all n values 0 then).
int Read_Double_Line(std::FILE* stream, double* values, int n);

/// As Read_Double_Line for integers.
int Read_Int_Line(std::FILE* stream, int* values, int n);

/// Reads up to n doubles across line ends and stops at the first value that cannot be read; returns the count read.
/// 0 for a null stream, null values or n below 1.
int Scan_Doubles(std::FILE* stream, double* values, int n);

/// As Scan_Doubles for integers.
int Scan_Ints(std::FILE* stream, int* values, int n);

/// The characters of a line that Read_Double_Line and Read_Int_Line parse.
constexpr int Number_Line_Limit = 199;
