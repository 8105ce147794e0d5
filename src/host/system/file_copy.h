#pragma once
// Copying and removing files for the program and the desktop. Both paths go through
// Resolve_Host_Path, so names written with backslashes and in any case are found.

#include <optional>
#include <string>
#include <string_view>

/// Copies `source` to `target`. With `fail_if_exists` non-zero an existing target is
/// left alone and the copy fails. The copy is written beside the target, synced and then
/// renamed over it, so a target is either the old file or the whole new one.
/// Returns 1 on success, 0 on failure (source unreadable, target folder not writable,
/// disk full); a failed copy leaves no file behind.
int NVOCopyFile(const char* source, const char* target, int fail_if_exists);

/// Removes a file; 1 when it was removed, 0 when it could not be (missing, a folder).
int NVORemoveFile(const char* path);

/// Creates a new file beside path, named path + "." + six letters or digits + ".part", exclusively, and keeps it
/// open and locked: its descriptor, with name set; -1 with name empty when none can be made. The lock tells
/// Remove_Stale_Beside_Files that its writer is still at work; it ends when the descriptor is closed.
int Create_Locked_File_Beside(const char* path, std::string& name);

/// True when name is the name of a file written beside the file target_name (both without folders).
bool Is_Beside_File_Name(std::string_view name, std::string_view target_name);

/// Removes the files written beside target_path that their writer left behind (killed, power cut): those that no
/// writer holds locked. The number removed.
int Remove_Stale_Beside_Files(const char* target_path);

/// The file that replacing path must replace: where its chain of symbolic links ends (a link is never replaced by a
/// file of its own), or path itself when it is no link. A link to a file not there yet gives that file's path.
std::string Replacement_Target(const std::string& path);

/// True when the file exists and is marked read-only: no one may write it, or this user may not. Replacing it by
/// renaming would go round that mark, so the writers refuse.
bool Is_Write_Protected(const std::string& path);

/// Why a file could not be written, for the user (code page 850), from the errno of the failure: " (kein Platz mehr
/// auf dem Datenträger)" and the like, with a leading blank; empty for 0.
std::string Write_Failure_Text(int error);

/// The whole file at path, its bytes as they are; nothing when it cannot be opened or read.
std::optional<std::string> Read_Whole_File(const std::string& path);
