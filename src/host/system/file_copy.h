#pragma once
// Copying and removing files for the program and the desktop. Both paths go through
// Resolve_Host_Path, so names written with backslashes and in any case are found.

/// Copies `source` to `target`. With `fail_if_exists` non-zero an existing target is
/// left alone and the copy fails. The copy is written beside the target, synced and then
/// renamed over it, so a target is either the old file or the whole new one.
/// Returns 1 on success, 0 on failure (source unreadable, target folder not writable,
/// disk full); a failed copy leaves no file behind.
int NVOCopyFile(const char* source, const char* target, int fail_if_exists);

/// Removes a file; 1 when it was removed, 0 when it could not be (missing, a folder).
int NVORemoveFile(const char* path);
