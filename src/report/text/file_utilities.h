#pragma once
// Small file functions used around the output list.

/// Copies a text file. 0 on success; 1 when the source does not exist, a file cannot be opened, or writing or
/// closing the copy fails (then reported as an error message, and the target keeps what it held).
int Copy_File(const char* source_path, const char* target_path);

/// The folder of a path made absolute, with its trailing separator, in a buffer that the next call overwrites; ""
/// for null or a path longer than 260 characters.
const char* Get_Directory_of_Path(const char* path);
