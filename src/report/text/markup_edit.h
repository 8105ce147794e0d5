#pragma once
// Tests and replacements on the inline mark-up of list texts, and inline drawings inside a text line.
//
// The escape 0xCE starts a code; "╬r" ends every open code. A code is open at a place when it occurs before that
// place and no "╬r" follows its last occurrence there.

#include <cstddef>
#include <cstdio>

/// 1 when the code (the byte after the escape) is open at position, else 0.
int Is_OLI_Markup_Open(const char* text, char code, std::size_t position);
int Is_OLI_Lowered_Open(const char* text, std::size_t position);
int Is_OLI_Raised_Open(const char* text, std::size_t position);
int Is_OLI_Low_Code_Open(const char* text, std::size_t position);
int Is_OLI_Bold_Open(const char* text, std::size_t position);
int Is_OLI_S_Code_Open(const char* text, std::size_t position);

/// Replaces every occurrence of pattern by replacement, which is taken to end with "╬r": behind each replacement the
/// codes lowered, raised, low, underline, bold and small that were open there are written again. The result is cut
/// to size - 1 characters.
void Replace_in_OLI_Text(char* text, const char* pattern, const char* replacement, std::size_t size);

/// Inline drawings written into the open text line; fractions of the line box are clamped to 0 to 1.
void Write_OLI_Inline_Line(std::FILE* file, double a, double b, double c, double d);
void Write_OLI_Inline_Rule(std::FILE* file, double x);
void Write_OLI_Inline_Double_Rule(std::FILE* file, double x);
void Write_OLI_Inline_Area(std::FILE* file, int outline, int pattern, double a, double b, double c, double d);
void Write_OLI_Inline_Area_Full(std::FILE* file, int outline, int pattern);
