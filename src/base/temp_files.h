#pragma once
// Temporary files in the desktop's "TEMP" folder.
//
// A temporary name is made by creating its file exclusively, so that no other process can take the same name
// between its making and its use; the empty file stays until its owner removes it. Names begin with "NVO" in the
// "TEMP" folder, or with "NVO_" in the system's temporary folder when "TEMP" is unset or unusable, and end in ".TMP".
//
// Up to Temp_File_Slot_Count temporary files can be open through Open_Temp_File at a time; Close_Temp_File closes and
// removes them. Main thread only.

#include <cstdio>

constexpr int Temp_File_Slot_Count = 5;

/// Creates a new, empty temporary file, writes its name (at most 260 characters) into destination, which holds at
/// least 261 bytes, and returns destination. Null for a null destination or when no file could be made. The file is
/// the caller's to remove.
char* Make_Temp_File_Name(char* destination);

/// Makes a temporary file as above, opens it with the fopen mode and keeps stream and name in the first free slot.
/// Null when all slots are busy, no file could be made or it could not be opened (the file is then removed again).
std::FILE* Open_Temp_File(const char* mode);

/// Closes a stream that Open_Temp_File opened, frees its slot and removes its file: 1 when the close succeeded, else
/// 0. A stream that no slot holds (or null) gives 0 and is not closed.
int Close_Temp_File(std::FILE* stream);
