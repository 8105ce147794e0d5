#pragma once
// The data file of a position: the end-plate record as whitespace-separated text at data version 29, with its
// embedded records as sections of their own. The same text is the position's own export file. The shell opens and
// closes the file and appends the national-annex section.

#include <cstdio>

struct END_PLATE;

/// Writes the record; 0 on success, 1 when a write or a section writer failed (the rest is then not written).
int Write_End_Plate_Record(std::FILE* file, END_PLATE* record);
/// Reads versions 0 to 29 (and those above 9998, like 29). A negative version gives the default joint. 0 on
/// success; 1 on a missing or malformed value, a failing section reader, a count or index outside the record
/// (more than 200 bolts, 20 columns or rows, 64 outline corners) or a version from 30 to 9998. The record then
/// holds the reset values and what was read before the failure. Ends with the geometry check.
int Read_End_Plate_Record(std::FILE* file, END_PLATE* record);
