#pragma once
// National annex files.
//
// Shipped annexes lie in "%DATA%\NAD\<name>.NAD" ("Standard" for the recommended values,
// "Deutschland" for the German annex), the user's annexes, made with the annex editor, in
// "%DRAM%\NADS\<n>.NAD" numbered from 1 without gaps. An annex file (code page 850) is
//     "NAD/Version 1", an empty line,
//     " %d «%s» %d" with the id, the name and the rules flag,
//     then "\n\n#EC0\n" and the EN 1990 block, "#EC2" EN 1992, "#EC3" EN 1993, "#EC5"
//     EN 1995, "#EC6" EN 1996 and "#EC9" EN 1999, each with its own version.
// A block whose keyword is missing keeps the values the record had.

#include "standards/annex/nad_record.h"

#include <cstdio>
#include <string>

/// Writes the whole annex file; 0 written, 1 on a write error or a null file or record.
int Write_NAD_File(std::FILE* stream, const NAD_PARAMETERS* record);

/// Reads an annex file into the record: 1 when read, 0 when the first line is not
/// "NAD/Version" with a number, the head line is damaged, or a block that is present cannot
/// be read completely; the record is then unchanged. Blocks of older versions are read
/// with what their version holds. Names longer than the record holds are cut.
int Read_NAD_File(std::FILE* stream, NAD_PARAMETERS* record);

/// Why the last Read_NAD_File or Load_NAD failed, in the user's words (German); empty after a
/// file was read.
const std::string& Last_NAD_Read_Error();

/// The path of user annex n (n > 0) or of the shipped annex `file_name` (n == 0); empty
/// when the folder's variable ("DRAM" or "DATA") is not set.
std::string NAD_File_Path(int file_number, const char* file_name);

/// Loads user annex n (n > 0) or the shipped annex `file_name` (n == 0) into the record and
/// passes the rules flag to the blocks: 1 when read, 0 otherwise.
int Load_NAD(int file_number, const char* file_name, NAD_PARAMETERS* record);

/// The EN 1991 values of the annex by its name (user values for n > 0, shipped ones for
/// n == 0), with the annex's rules flag applied.
void Load_NAD_EC1_of_Annex(int file_number, NAD_PARAMETERS* record);

/// Writes user annex n, or deletes it for a null record. 0 when "DRAM" is not set or the
/// file cannot be written; else 1. The file is written beside its place and renamed.
int Save_User_NAD(int file_number, const NAD_PARAMETERS* record);

/// Writes a record to a file of that path, replacing it safely: 1 written, 0 failed.
int Write_NAD_File_to_Path(const std::string& path, const NAD_PARAMETERS* record);

/// Writes the active annex to prefix + "_EC2.NAD"; 0 when the file cannot be written, else 1.
int Write_Current_NAD_File(const char* prefix);
