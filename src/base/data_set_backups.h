#pragma once
// Backups of a data set that is being edited.
//
// Beside the data lie a temporary backup ("<folder><name>.bak", written while editing), a calculation backup
// ("<folder><name>.clcbak") and a comparison file ("<folder><name>.cmp", the current data written for a byte-wise
// comparison). The owner of the data hands in a reader (reads a data set from an open stream, 0 on success) and a
// writer (writes the current data to an open stream, 0 on success). Backups are written beside themselves and renamed
// into place, so an interrupted write never leaves a broken backup.
//
// While backups are switched off every operation that touches a backup does nothing and answers 1 (or null).
// Results otherwise: 0 success or identical, 1 failure or different, unless stated.

#include <cstdio>

using DATA_SET_READER = int (*)(std::FILE* stream);
using DATA_SET_WRITER = int (*)(std::FILE* stream);

/// Stores the functions and builds the three backup paths from folder and name; stores the reference and second
/// paths when given.
void Set_Backup_Names(DATA_SET_READER reader, DATA_SET_WRITER writer, const char* folder, const char* name,
                      const char* reference_path, const char* second_path);

/// The same, with the reference and second paths given as names inside the folder.
void Set_Backup_Names_in_Dir(DATA_SET_READER reader, DATA_SET_WRITER writer, const char* folder, const char* name,
                             const char* reference_name, const char* second_name);

/// Both switch the backups off for the rest of the run.
void Disable_Backups();
void Stop_Backups();

/// 1 when the temporary backup exists.
int Backup_Exists();
/// 1 when the file exists.
int Data_File_Exists(const char* path);

/// Write the current data through the writer into the temporary backup, the calculation backup or the path: the
/// writer's result; 1 without a writer.
int Write_Backup();
int Write_Calc_Backup();
int Write_Backup_to_Path(const char* path);

/// The temporary backup opened for reading; null when it is missing.
std::FILE* Open_Backup();

/// Open the existing file and hand the stream to the reader, which owns it from then on: the reader's result; 1 when
/// the file is missing or cannot be opened.
int Read_Backup_with_Reader(DATA_SET_READER reader);
int Read_Calc_Backup_with_Reader(DATA_SET_READER reader);
int Read_File_with_Reader(DATA_SET_READER reader, const char* path);

/// 0 when both files exist and hold the same bytes, else 1.
int Compare_Files(const char* path_a, const char* path_b);
int Files_Differ(const char* path_a, const char* path_b);

/// Write the current data into the comparison file and compare the named file with it: 0 identical, 1 different or
/// failed.
int Compare_File_with_Current_Data(const char* path);
int Compare_Backup_with_Current_Data();
int Compare_Reference_with_Current_Data();
/// The same for the calculation backup; 1 when a second path is set and that file does not exist.
int Compare_Calc_Backup_with_Current_Data();

/// Remove the backup files (all three for the last); always 0.
int Remove_Backup();
int Remove_Calc_Backup();
int Remove_All_Backups();

/// At start-up: when a temporary backup differs from the current data (it was left by an irregular end), asks the
/// user whether to load it instead of the regular data; on yes reads it through the reader. Removes the backups
/// afterwards. 1 when the backup was to be loaded but could not be read (after an error message), else 0.
int Offer_Temporary_Backup();

/// Copies the file at source to target byte by byte: 0 on success, 1 when either cannot be opened.
int Copy_Data_File(const char* target_path, const char* source_path);

/// The same on prefix + name paths (base/base_path.h); 1 also when a path is too long.
int Copy_Base_Data_File(const char* target_name, const char* source_name);
