#pragma once
// Choosing a file: a sheet with the folder, its subfolders and the files that match the
// pattern, and a name field. Paths are the file system's bytes (UTF-8 names on this
// desktop); the dialog shows them, and takes typed names, in code page 850.
//
//     InitNVOGetFileNameEx("Dateiname", start folder, "alle Dateien (*.*)", "*.*", 261);
//     char name[261];
//     if (NVOGetFileNameEx(File_Dialog_Read, name)) ... name holds the chosen path

#include <string>
#include <vector>

/// Dialog flags: reading asks for a file that exists (bit 0x1000), writing takes any name.
constexpr int File_Dialog_Read = 4105;
constexpr int File_Dialog_Write = 8196;
constexpr int File_Must_Exist = 0x1000;

/// Sets the title, the start folder, the filter's description and pattern ("*.dat", "*.*")
/// and the capacity of the caller's name buffer (with its zero). Answers 1.
int InitNVOGetFileNameEx(const char* title, const char* start_folder, const char* filter_text, const char* pattern,
                         int capacity);
/// Shows the dialog; answers 1 with the chosen path in `name` (cut to the capacity), or 0
/// when the user cancelled. The next dialog starts in the chosen file's folder.
int NVOGetFileNameEx(int flags, char* name);

/// The entries the dialog lists for a folder: subfolders first as "[name]" (with "[..]"
/// above them unless at the root), then the files matching the pattern, each sorted.
std::vector<std::string> List_Folder_Entries(const std::string& folder, const std::string& pattern);
/// Whether a file name matches a pattern of '*' and '?' (case ignored, as the desktop does).
bool Name_Matches_Pattern(const std::string& name, const std::string& pattern);
