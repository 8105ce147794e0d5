#pragma once
// Replacing a text in a text file.

/// Replaces every occurrence of pattern in the file by replacement, scanning each line left to right without
/// overlap, and returns the number of replacements. The file is rewritten beside itself and renamed over itself, so
/// that it stays as it was on any failure. -1 for a null argument, a file that cannot be read or a rewrite that fails;
/// 0 for an empty pattern, the file untouched.
int Replace_Text_in_File(const char* path, const char* pattern, const char* replacement);
