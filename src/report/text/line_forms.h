#pragma once
// Ready line forms of the text writer: single lines, title lines, formula lines with raised exponents, text at one
// tab position, and a formula line marked "!!" at the right edge.
//
// Each has two outputs: above format level 334 a paragraph (the text, then the end of the paragraph); at 334 or
// below an older one-line "#SHOWTABLE" block. Texts are formatted by the report formatter into at most 254
// characters and always get a line end. A null file writes nothing.

#include <cstdio>
#include <string>

void Write_OLI_Text_Line(std::FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Write_OLI_Text_Line_Always(std::FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Write_OLI_Title_Line(std::FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
/// With the zero-trimming switch, 3.500 prints 3.5 and 2.000 prints 2; the bytes of squared and cubed become
/// raised 2 and 3.
void Write_OLI_Formula_Line(std::FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
/// A formula line, followed at the right edge of the page by a bold "!!" unless no_mark.
void Write_OLI_Formula_Line_Marked(std::FILE* file, const char* text, int no_mark);

/// The text at one tab stop (cm) in the formula style.
void Write_OLI_Text_at_Tab(std::FILE* file, double position, const char* text);
void Write_OLI_Formatted_at_Tab(std::FILE* file, double position, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

/// The program's version line near the right edge ("K7-EC314 Version: ???" when it cannot be read).
void Write_OLI_Program_Version_Line(std::FILE* file, const char* program_folder);

/// The formula text as written: zeros trimmed (with the switch) and squared and cubed raised.
std::string Prepare_OLI_Formula_Text(const char* text);
