#pragma once
// Copying and replacing files so that a target is never left half written.
//
// A user's file is replaced by writing beside it, syncing and renaming over it: a crash or a full disc leaves either
// the old file or the new one, never a mixture.

#include <string>

/// Copies the file at source_path to target_path byte by byte: the copy is written beside the target under a fresh
/// name, synced and renamed over the target, so that a failure leaves the target as it was. With fail_if_exists
/// non-zero an existing target makes the copy fail. 1 on success, 0 on failure.
int Copy_File_Replacing(const char* source_path, const char* target_path, int fail_if_exists);

/// Replaces target_path by the finished file at written_path: gives it the target's permissions, syncs it and
/// renames it over the target. On failure the
/// written file is removed and 0 returned; 1 on success.
int Replace_File_by_Written(const char* written_path, const char* target_path);

/// The first half of Replace_File_by_Written: gives the finished file at written_path the permissions of
/// target_path (or those of a new file) and syncs it. 1 on success, 0 on failure (the file is left).
int Sync_Written_File(const char* written_path, const char* target_path);

/// Creates an empty file of a fresh name beside path ("path.XXXXXX.part", six letters or digits) exclusively and
/// returns its name, or the empty text when none can be made. Nothing locks it: Remove_Stale_Beside_Files of
/// host/system/file_copy.h takes it for a leftover, so name files this way only under the position's lock.
std::string Create_File_Beside(const char* path);
