#pragma once
// The version text of a program of the family: the first line of the file VERSION in the program's folder under the
// folder named by the environment variable "EXEC".

/// The first line (at most 255 characters, without its line end), in a buffer of its own that the next call
/// overwrites; for every '<' in a later line the two characters behind it replace the last two characters of the text
/// (a text shorter than two characters keeps its form). Null when "EXEC" is not set or the file cannot be opened.
const char* Read_Program_Version(const char* program_folder);
