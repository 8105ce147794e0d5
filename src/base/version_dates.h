#pragma once
// Version dates at the end of a program's version text ("... 2.1 03.2024"): a number, one character, a number, one
// character and a word behind the last blank, compared by the second number, then the first, then the word.

/// The date behind the last blank of the text (the search starts at the second-last character, so a trailing blank
/// is not the one): the two numbers (0 when not read) and the first three characters of the word, zero-filled to
/// four bytes ("???" when not read). A text without a blank is read from its start.
void Parse_Version_Date(const char* text, int* first, int* second, char word[4]);

/// 1 when a is later, -1 when b is later, by the second numbers, then the first numbers; when both are equal, the
/// sign of the comparison of the two words.
int Compare_Version_Dates(const char* a, const char* b);

/// The second number of the date behind the last blank of the program's version text (base/program_version.h),
/// the year in "MM.YYYY". 0 when the text is shorter than 3 characters or has no blank; when the version text cannot
/// be read, the result of the previous call (0 at first).
int Read_Version_Date(const char* program_folder);
