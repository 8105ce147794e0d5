#pragma once
// The position's path prefix and the files named relative to it.
//
// Every file of a position lies beside it and is named by appending a suffix to one prefix, the component key that
// the desktop passes as the first argument ("/proj/POS7" + "_03.INP"). Set_Base_Path stores the prefix once at start;
// everything else composes prefix + name. A composed path longer than Base_Path_Limit characters is refused: the
// operation fails without touching any file. Names are opaque bytes; the file operations find a file whatever the case
// of its name (Resolve_Host_Path of host/system/host_path.h), as every file opener of the program does.
//
// No operation here reports a message; every failure is in its result. Main thread only.

#include <cstddef>
#include <cstdio>

/// The longest prefix and the longest composed path, in characters (a buffer holds one more for the terminator).
constexpr std::size_t Base_Path_Limit = 260;

/// Stores the key as the prefix, cut to its first Base_Path_Limit characters (null: the empty prefix), and derives
/// the prefix's folder: the part before the last slash or backslash; else, for a key with a colon, the part up to and
/// including the last colon ("D:POS7" gives "D:"); else the current working folder. Returns the prefix.
const char* Set_Base_Path(const char* key);

const char* Get_Base_Path();
const char* Get_Base_Dir();

/// Writes prefix + name into destination, at most capacity - 1 characters and a terminator. Returns destination when
/// the whole path fitted, null when it had to be cut (destination then holds the cut path); null for a null
/// destination or a capacity of 0.
char* Build_Base_Path(char* destination, const char* name, std::size_t capacity);

/// prefix + name in a buffer of this module that the next call overwrites; null when longer than Base_Path_Limit.
const char* Make_Base_Path(const char* name);

/// Opens prefix + name with the fopen mode; null when it cannot be opened or the path is too long.
std::FILE* Open_Base_File(const char* name, const char* mode);

/// 1 when prefix + name exists, else 0.
int Test_Base_File_Exists(const char* name);

/// Removes prefix + name: 0 when it was removed, 1 when the removal failed or the path is too long.
int Remove_Base_File(const char* name);

/// Renames prefix + old_name to prefix + new_name, replacing a file of the new name: 1 on success, 0 on failure.
int Rename_Base_File(const char* old_name, const char* new_name);

/// Copies prefix + source_name to prefix + target_name: 1 on success, 0 on failure. With fail_if_exists non-zero an
/// existing target is kept and the copy fails. The target is written beside itself and renamed over it when complete.
int Copy_Base_File(const char* source_name, const char* target_name, int fail_if_exists);

/// Removes every file that matches prefix + pattern ('*' and '?' in the name part, letters compared without case).
/// Returns the number of matching files, a failed removal included; -1 when the path is too long.
int Remove_Base_Files_Matching(const char* pattern);
