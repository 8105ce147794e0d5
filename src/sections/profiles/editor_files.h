#pragma once
// The sections of Editor_Sections outside the run: the editor input file, from which the current-section builder
// reads the thin-walled lines of an editor section ("#Q%06d" blocks of list-directed records ending in " /"), and
// the conversion file, which keeps the whole exchange texts so that a later run restores the list in its order
// ("DALVO-PRYM-ConversionFile V.1", then one "@SYNC%d@" block per section). Both lie beside the position under
// its whole prefix, so two positions of one folder never share one.

#include "sections/profiles/editor_sections.h"

#include <cstdio>
#include <string>

inline constexpr int Editor_Setting_Length = 99;
inline constexpr const char* Default_Editor_Input_File_Name = "PRYM.EIN";
inline constexpr const char* Default_Conversion_File_Extension = ".DVP";
inline constexpr const char* Default_Editor_Caller_Name = "K7-MUNT";
inline constexpr const char* Conversion_File_Title = "DALVO-PRYM-ConversionFile V.1";

/// Each stores at most 99 characters and returns the setting; null changes nothing and returns null.
const char* Set_Editor_Input_File_Name(const char* name);
const char* Set_Conversion_File_Extension(const char* extension);
const char* Set_Editor_Caller_Name(const char* name);
const char* Get_Editor_Input_File_Name();
const char* Get_Conversion_File_Extension();
const char* Get_Editor_Caller_Name();

/// The prefix of the editor's files: the position's whole prefix; without a position one of this process in the
/// temporary folder.
std::string Get_Editor_File_Prefix();
/// The editor input file: prefix + its setting.
std::string Get_Editor_Input_File_Path();
/// The position's file suffix "_NN" as start-up hands it with the editor input file name; empty before.
std::string Get_Position_File_Suffix();

/// The link with the editor: set once per run by the profile-manager link; also switches the thin-walled analysis
/// to its extended mode.
void Enable_Editor_Link();
/// 1 when the editor ("K7-PRYM/P.EXE" below the folder of "EXEC") and its model program can be run; tested afresh.
int Is_Section_Editor_Installed();
/// 0 while the link is off; else whether the editor is installed, tested once for the run.
int Is_Editor_Link_Active();

/// The editor input file opened with the fopen mode; null when it cannot be opened.
std::FILE* Open_Editor_Input_File(const char* mode);
/// Writes one block per listed section. 0 written; 1 when the file cannot be created (a message box says so) or a
/// write fails.
int Write_Editor_Input_File();
/// Writes the blocks of all listed sections to an open file; false when a write fails. For the file above and tests.
bool Write_Editor_Input_Blocks(std::FILE* file, bool extended);

/// The conversion file's path: the editor file prefix, the number n when n >= 0, the extension.
std::string Get_Conversion_File_Path(int n);
/// Removes the file of number n and writes all listed sections to it; an empty list leaves no file. 0 done, 1 when
/// the file cannot be created (a message box says so) or a write fails.
int Write_Conversion_File(int n);
/// Replaces the whole list by the sections of the file of number n, in its order (none for a missing file). The
/// number of sections read.
int Read_Conversion_File(int n);
/// Removes prefix + "*" + extension except prefix + extension itself.
void Remove_Numbered_Conversion_Files();
/// Puts prefix + n + extension in place of prefix + extension; 0 on success.
int Restore_Numbered_Conversion_File(int n);
/// Removes the editor input file and the conversion file at the paths they were written to.
void Remove_Editor_Working_Files();

/// Runs the editor on the section (mode 1 thin-walled, 2 thick-walled) and returns it filled with the edited
/// result: the given section unchanged when the editor ended without saving, a new listed section when none was
/// given, null when the editor is not installed (a message box says so).
EDITOR_SECTION_PTR Spawn_Section_Editor(int mode, const EDITOR_SECTION_PTR& section);
